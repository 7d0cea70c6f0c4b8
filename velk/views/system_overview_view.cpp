/*
 * Sets up a page of buttons for the objects of a site and keeps the link mark and the role
 * captions current. OnInitDialog reads the terminal type early, because the terminal's caption,
 * the visible link and its mark depend on it; it then gives the buttons their texts and object
 * types, fills the widget array and passes its entries to SetClientPtr. Clicks arrive in
 * OnCommand, which turns the control id into a button for the inherited click handlers. Refresh
 * reads the connection and the controller role again but reuses the terminal caption made at the
 * start.
 */
#include "velk/views/system_overview_view.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/resources/view_resources.h"

#include "outside/configure/configure.h"

#include <span>

using namespace velk::ui;
using namespace velk::resources;

IMPLEMENT_DYNCREATE(CSystemOverviewView, CBaseView)

namespace
{

// The object manager's types of the other station objects.
enum MiscType : int
{
    // These numbers go to SetWgtType together with oetMiscObject, so they are identifiers and
    // cannot be renumbered here alone.
    kStationObject = 1,
    kTerminalObject = 2,
    kAlarmsObject = 3,
    kTransmissionObject = 4,
    kIdbObject = 5,
    kExternalNodeObject = 9,
};

const char* const kControlledByOther = "\r\n(Controlled by \r\nother node)";

} // namespace

namespace velk::views
{

// The end is exclusive and drops the character before "Build". For "Ver R12A Build 7", start is 4,
// "Build" is found at 9 and end is 8, so Mid(4, 4) gives "R12A". An empty text has end 0 below
// start 3 and comes back as it is.
CString RevisionVersion(const CString& revision)
{
    const int ver = revision.Find("Ver");
    const int start = ver >= 0 ? ver + 4 : 3;
    const int build = revision.Find("Build");
    const int end = build >= 0 ? build - 1 : revision.GetLength();
    if (end <= start)
        return revision;
    return revision.Mid(start, end - start);
}

CString TerminalCaption(int terminalType, const CString& revision)
{
    const CString version = RevisionVersion(revision);
    switch (terminalType)
    {
    case 0:
        return "Velk\n" + version;
    case 2:
        return CString("Remote Velk\n") + "over IP" + " " + version;
    // Type 1 and any value other than 0 and 2 end here; the version then stands on the second line
    // after a space.
    default:
        return CString("Remote Velk\n") + " " + version;
    }
}

} // namespace velk::views

CSystemOverviewView::CSystemOverviewView() : CBaseView(kTemplate)
{
    m_pageKind = kSystemPage;
}

CSystemOverviewView::~CSystemOverviewView() = default;

bool CSystemOverviewView::IsNewerSeriesWithIdb()
{
    // A missing object manager, terminal, IDB or application gives false, so callers simply show
    // no role. A true result also means that GetApp was not null, which ControllerRole relies on.
    if (m_pObjectManager == nullptr)
        return false;
    CVelk_Obj* terminal = m_pObjectManager->GetVelk_Obj();
    if (terminal == nullptr || !terminal->HasIDB())
        return false;
    CApp* app = CObjectManager::GetApp();
    return app != nullptr && GetKolm_Family(app->GetCabinetType(kMainCabinet, CString())) == kfNewerSeries;
}

CString CSystemOverviewView::ControllerRole()
{
    if (!IsNewerSeriesWithIdb())
        return CString();
    return CObjectManager::GetApp()->IsSupportSystemController() ? "\r\n(Primary)" : "\r\n(Secondary)";
}

CString CSystemOverviewView::IdbCaption()
{
    // The role is added here whether or not the station is connected, unlike in StationCaption.
    return "Installation Data Base" + ControllerRole();
}

CString CSystemOverviewView::StationCaption()
{
    // The station's role is told while it is connected only.
    CApp* app = CObjectManager::GetApp();
    const bool connected = app != nullptr && app->GetVelk_State() == oms_kolm_velk_state_connected;
    return "GSM Node" + (connected ? ControllerRole() : CString());
}

UINT CSystemOverviewView::LinkMarkControl() const
{
    // Only type 0 has the local link; both remote kinds share one mark. The answer is meaningful
    // once OnInitDialog has set m_terminalType.
    return m_terminalType == 0 ? IDC_SYS_LOCAL_MARK : IDC_SYS_REMOTE_MARK;
}

void CSystemOverviewView::ShowLinkMark()
{
    // Without a manager or a terminal the link counts as not connected and the mark is shown. The
    // mark of the other link is not touched here, so it stays hidden as OnInitDialog left it.
    CVelk_Obj* terminal = m_pObjectManager != nullptr ? m_pObjectManager->GetVelk_Obj() : nullptr;
    const bool connected = terminal != nullptr && terminal->IsConnected();
    if (CWnd* mark = GetDlgItem(static_cast<int>(LinkMarkControl())))
        mark->ShowWindow(connected ? SW_HIDE : SW_SHOW);
}

BOOL CSystemOverviewView::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CSystemOverviewView::OnInitDialog()");
    CBaseView::OnInitDialog();

    // 1. The terminal's caption and the link of its kind.
    char revision[256] = {};
    // The buffer starts zeroed, so if no text is written the revision is empty and the caption
    // ends without a version.
    GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision);
    m_terminalType = CheckVelk_Type();
    m_velkCaption = velk::views::TerminalCaption(m_terminalType, revision);
    const bool local = m_terminalType == 0;
    // Named for the local case: with a local terminal the remote controls are hidden, otherwise
    // the three local ones are.
    const UINT hidden[] = {IDC_SYS_VELK_REMOTE, IDC_SYS_REMOTE_LINE_DOWN, IDC_SYS_REMOTE_LINE_ACROSS,
                           IDC_SYS_REMOTE_MARK};
    const UINT hiddenRemote[] = {IDC_SYS_LOCAL_MARK, IDC_SYS_LOCAL_LINE, IDC_SYS_VELK_LOCAL};
    for (UINT id : local ? std::span<const UINT>(hidden) : std::span<const UINT>(hiddenRemote))
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(SW_HIDE);
    m_velkButton.InitializeTextButton(local ? IDC_SYS_VELK_LOCAL : IDC_SYS_VELK_REMOTE, this, m_velkCaption,
                                      btfLineFeeds);

    // 2. The other buttons, with the controller's role.
    m_idbButton.InitializeTextButton(IDC_SYS_IDB, this, IdbCaption(), btfLineFeeds);
    m_kolmButton.InitializeTextButton(IDC_SYS_STATION, this, StationCaption(), btfLineFeeds);
    m_bscButton.InitializeTextButton(IDC_SYS_BSC, this, "BSC", btfUnchanged);
    // This note depends on the IDB and the controller role alone; the cabinet family, which
    // ControllerRole also asks for, plays no part.
    const bool otherController = m_pObjectManager != nullptr && m_pObjectManager->GetVelk_Obj() != nullptr &&
                                 m_pObjectManager->GetVelk_Obj()->HasIDB() &&
                                 !CObjectManager::GetApp()->IsSupportSystemController();
    m_alarmsButton.InitializeTextButton(IDC_SYS_ALARMS, this,
                                        CString("Alarm Inlets") + (otherController ? kControlledByOther : ""),
                                        btfLineFeeds);
    m_transmissionButton.InitializeTextButton(IDC_SYS_TRANSMISSION, this, "Transmission", btfUnchanged);
    for (int n = 0; n < kExternalNodes; ++n)
    {
        CString caption;
        caption.Format("Ext. Node %d", n + 1);
        // The external nodes' control ids must be consecutive, since ButtonOfControl recovers n by
        // subtracting the first id.
        m_extNodeButtons[n].InitializeTextButton(IDC_SYS_EXT_NODE_FIRST + static_cast<UINT>(n), this, caption,
                                                 btfUnchanged);
    }
    // A standing error ends the setup here, before the object types, the widget array and the page
    // size are set.
    if (VELK_FAILED())
        VELK_ERROR_RETURN(TRUE);

    // 3. The station's model.
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    // Without an IDB the type is ctUnknown, which leaves the model text as "Kolm" alone and hides
    // the external nodes in step 6.
    const CabinetType cabinet0 = idb != nullptr ? idb->GetCurrentCabinetType(kMainCabinet) : ctUnknown;
    CString model = "Kolm";
    if (cabinet0 != ctUnknown)
        model += " " + g_cabinetTypeConvTableObj.ID_ToText2(cabinet0);
    SetDlgItemText(IDC_SYS_MODEL, model);

    // 4. What each button stands for.
    m_kolmButton.SetWgtType(kStationObject, oetMiscObject);
    m_transmissionButton.SetWgtType(kTransmissionObject, oetMiscObject);
    m_alarmsButton.SetWgtType(kAlarmsObject, oetMiscObject);
    m_velkButton.SetWgtType(kTerminalObject, oetMiscObject);
    m_idbButton.SetWgtType(kIdbObject, oetMiscObject);
    for (CViewObjectButton* button :
         {&m_kolmButton, &m_transmissionButton, &m_alarmsButton, &m_velkButton, &m_idbButton})
        button->SetWgtInstance(0);
    for (int n = 0; n < kExternalNodes; ++n)
    {
        m_extNodeButtons[n].SetWgtType(kExternalNodeObject, oetMiscObject);
        // Instances count from 0 while captions count from 1, so "Ext. Node 1" is instance 0 and
        // "Ext. Node 7" is instance 6.
        m_extNodeButtons[n].SetWgtInstance(n);
    }
    FillWidgetArray();

    // 5. The mark on the link.
    ShowLinkMark();

    // 6. External nodes on the newer series only.
    const bool showNodes = cabinet0 != ctUnknown && GetKolm_Family(cabinet0) == kfNewerSeries;
    for (CViewObjectButton& node : m_extNodeButtons)
        node.ShowWindow(showNodes ? SW_SHOW : SW_HIDE);

    // 7. The page's size, and the binding.
    CRect client;
    GetClientRect(&client);
    m_pageWidth = client.Width();
    m_pageHeight = client.Height();
    // Hidden external nodes are in the array too and are bound like the others. The first error
    // stops the loop and leaves the later widgets unbound.
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
    {
        SetClientPtr(m_pWidgetArray->GetAt(i));
        if (VELK_FAILED())
            VELK_ERROR_RETURN(TRUE);
    }
    VELK_RETURN(TRUE);
}

void CSystemOverviewView::FillWidgetArray()
{
    // Emptying first keeps a repeated call from listing a button twice. The array holds pointers
    // to members of this view, so its entries are valid only while the view lives. The BSC button
    // is not listed, so the loop over the array in OnInitDialog does not reach it.
    m_pWidgetArray->RemoveAll();
    for (CViewObjectButton* button :
         {&m_velkButton, &m_idbButton, &m_kolmButton, &m_alarmsButton, &m_transmissionButton})
        m_pWidgetArray->Add(button);
    for (CViewObjectButton& node : m_extNodeButtons)
        m_pWidgetArray->Add(&node);
}

CViewObjectButton* CSystemOverviewView::ButtonOfControl(UINT id)
{
    switch (id)
    {
    case IDC_SYS_IDB:
        return &m_idbButton;
    case IDC_SYS_VELK_LOCAL:
    // Both ids lead to the same object, because OnInitDialog attaches m_velkButton to just one of
    // the two controls.
    case IDC_SYS_VELK_REMOTE:
        return &m_velkButton;
    case IDC_SYS_ALARMS:
        return &m_alarmsButton;
    case IDC_SYS_BSC:
        return &m_bscButton;
    case IDC_SYS_TRANSMISSION:
        return &m_transmissionButton;
    case IDC_SYS_STATION:
        return &m_kolmButton;
    default:
        // With seven nodes, the first id plus 6 gives the last button and the first id plus 7
        // gives null.
        if (id >= IDC_SYS_EXT_NODE_FIRST && id < IDC_SYS_EXT_NODE_FIRST + kExternalNodes)
            return &m_extNodeButtons[id - IDC_SYS_EXT_NODE_FIRST];
        return nullptr;
    }
}

BOOL CSystemOverviewView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word holds the control id and the high word the notification code. The base class
    // gets the message afterwards in every case, including ids that belong to no button.
    if (CViewObjectButton* button = ButtonOfControl(LOWORD(wParam)))
    {
        if (HIWORD(wParam) == BN_CLICKED)
            AnyButtonClick(button);
        else if (HIWORD(wParam) == BN_DOUBLECLICKED)
            AnyButtonDoubleClick(button);
    }
    return CBaseView::OnCommand(wParam, lParam);
}

void CSystemOverviewView::Refresh()
{
    ShowLinkMark();
    // The stored caption is enough because the terminal type and the revision are read in
    // OnInitDialog only.
    m_velkButton.SetText(m_velkCaption, btfLineFeeds);
    UpdateSupportSystemInfo();
}

void CSystemOverviewView::UpdateSupportSystemInfo()
{
    // Both captions are built anew, since the controller role, and for the station also the
    // connection, may have changed since the last call.
    m_idbButton.SetText(IdbCaption(), btfLineFeeds);
    m_kolmButton.SetText(StationCaption(), btfLineFeeds);
    m_idbButton.Invalidate(TRUE);
    m_kolmButton.Invalidate(TRUE);
}
