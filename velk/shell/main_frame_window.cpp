/*
 * Starts, lays out and closes the main window, and carries the managers' callbacks back to it.
 * Create loads the frame, whose OnCreate reads the stored size and makes the status bar; Init
 * relies on that bar when it adds the toolbar, the progress control and the managers. The static
 * callbacks reach the window through m_pMySelf, set in the constructor and cleared in the
 * destructor, and return early while it is null. Errors travel through a shared status that is
 * tested between steps. OnClose writes back the size, the maximised flag and the PCM flag that
 * OnCreate and Init read.
 */
#include "velk/shell/main_frame_window.h"

#include "common/common.h"
#include "general/general.h"
#include "outside/configure/configure.h"
#include "platform/ui/cursors.h"
#include "platform/ui/help.h"
#include "platform/ui/icons.h"
#include "platform/ui/resources.h"
#include "platform/ui/win_app.h"
#include "velk/facade/app.h"
#include "velk/objects/base_object.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_manager.h"
#include "velk/shell/about_dialog.h"
#include "velk/shell/shell_constants.h"
#include "velk/shell/splash.h"
#include "velk/shell/view_manager.h"
#include "velk/resources/command_ids.h"

#include <QMainWindow>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace velk::resources;
using namespace velk::ui;
using namespace velk::shell;

namespace
{

// Set by OnCreate while LoadFrame makes the window, so Create can choose how to show it once
// LoadFrame has returned.
bool g_bStartMaximized = false;
// Whether the command being enabled or run came from the menu bar (set) or from the selected
// object's context menu (clear).
bool g_bMainMenuMode = true;
// The cursor before the wait cursor, the window's enable state before the progress display, and the
// message line that the progress display hides.
HCURSOR g_previousCursor = nullptr;
// Hiding the progress display enables the window again only when this is true, so a window that
// was already disabled stays disabled.
bool g_wasEnabled = true;
CString g_hiddenMessage;

// The order fixes the pane numbers used below as bare indexes: 0 message, 1 progress, 2 terminal
// state, 3 selected object, 4 state icon, 5 logo. The count 6 is repeated in OnCreate and
// LayoutPanesOnResize and has to change with this table.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR,
                                ID_SEPARATOR, ID_SEPARATOR, CLogoStatusBar::kLogoPane};

// Reads digits up to the first other character: "640" gives 640, and text that starts with no
// number gives 0.
int ToNumber(const CString& text)
{
    return std::atoi(text.GetString());
}

} // namespace

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

CMainFrame* CMainFrame::m_pMySelf = nullptr;

CMainFrame::CMainFrame()
{
    // Set before the window exists, so that static functions called during its creation already
    // find the frame.
    m_pMySelf = this;
    LoadResourceString(nullptr, kFrameResource, m_strTitle);
    // Only the part before the first line break is the title: "Velk\nMore" gives "Velk", and a
    // string without a break is used whole. SetVelk_TitleText cuts the string in the same way.
    const int end = m_strTitle.Find('\n');
    if (end >= 0)
        m_strTitle = m_strTitle.Left(end);
    // One menu object serves the whole life of the frame. GetContextMenu has it built anew and
    // hands out this same pointer, so a caller must not delete it.
    m_pContextMenu = new CMenu;
    m_pContextMenu->CreatePopupMenu();
}

// The outside hooks are taken back first, so that they no longer lead to a frame being destroyed.
// The object manager is deleted after the operation and view managers, which work with its
// objects. Each pointer is cleared after its delete, because callbacks still find the frame
// through m_pMySelf until the end and test these pointers.
CMainFrame::~CMainFrame()
{
    SetMainFrame(nullptr);
    CKolm_Obj::SetMO_RebuiltFunc(nullptr);
    delete m_pOperationManager;
    m_pOperationManager = nullptr;
    delete m_pViewManager;
    m_pViewManager = nullptr;
    delete m_pObjectManager;
    m_pObjectManager = nullptr;
    delete m_pContextMenu;
    m_pContextMenu = nullptr;
    if (m_hStateIcon != nullptr)
        DestroyIcon(m_hStateIcon);
    ExitInstall();
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
}

CMainFrame* CMainFrame::Create(int cmdShow)
{
    if (m_pMySelf != nullptr)
        return m_pMySelf;
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(kFrameResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr))
    {
        delete frame;
        return nullptr;
    }
    // A stored maximised state overrides the caller's cmdShow. KeepOuterSize is then left out, as
    // it would give the maximised window the stored normal size.
    frame->ShowWindow(g_bStartMaximized ? SW_SHOWMAXIMIZED : cmdShow);
    frame->UpdateWindow();
    if (!g_bStartMaximized)
        frame->KeepOuterSize();
    SetMainFrame(frame);
    return frame;
}

void CMainFrame::KeepOuterSize()
{
    // The outer size is the stored one, so that the size does not grow by the frame at every start.
    // The frame is known once the window's platform window is made (made here when it is not yet) on
    // some platforms, and once the window is shown on others.
    MainWindowWidget()->winId();
    CRect outer;
    GetWindowRect(&outer);
    // Where the frame is known early, the call from OnCreate has already set the size, and the
    // second call from Create ends here without moving the window again.
    if (outer.Width() == m_startWidth && outer.Height() == m_startHeight)
        return;
    SetWindowPos(nullptr, 0, 0, m_startWidth, m_startHeight, SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
}

int CMainFrame::OnCreate(CREATESTRUCT* create)
{
    InitInstall();
    // The maximised flag is stored as a number but width and height as text; OnClose writes them
    // in the same forms.
    g_bStartMaximized = GetRegDword(kWindowsKey, kVelkMaximized, 0, 0) != 0;
    // GetRegString answers the default for an empty text as well.
    m_nWidth = ToNumber(GetRegString(kWindowsKey, kVelkWidth, "640", 0));
    m_nHeight = ToNumber(GetRegString(kWindowsKey, kVelkHeight, "480", 0));
    // Copies, because OnSize overwrites m_nWidth and m_nHeight with the current outer size as soon
    // as the window is sized, while KeepOuterSize still needs the stored values.
    m_startWidth = m_nWidth;
    m_startHeight = m_nHeight;
    if (CMDIFrameWnd::OnCreate(create) == -1)
        return -1;
    // Sized while hidden, so that the status bar is made in a window of the stored size before
    // anything is shown.
    SetWindowPos(&wndTop, 0, 0, m_nWidth, m_nHeight, SWP_HIDEWINDOW);
    if (!m_wndStatusBar.CreateEx(this, SBARS_TOOLTIPS, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                                 AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 6))
        return -1;
    m_wndStatusBar.GetStatusBarCtrl().SetMinHeight(22);
    m_wndStatusBar.SetPaneInfo(5, CLogoStatusBar::kLogoPane, SBPS_OWNERDRAW | SBPS_NOBORDERS, 95);
    // Shown once at its outer size, where the frame is known before the window is shown: a size
    // changed after the showing lays out and paints the whole window a second time.
    if (!g_bStartMaximized)
        KeepOuterSize();
    CenterWindow();
    ShowWindow(SW_SHOW);
    CSplashWnd::ShowSplashScreen(this);
    // The three trace settings are narrowed to one byte each, so only the low eight bits count: a
    // stored 256 would act as 0.
    EnableTraces(static_cast<unsigned char>(GetRegDword(kTracesKey, kTracesEnabled, 0, 0)));
    EnableVelkTraces(static_cast<unsigned char>(GetRegDword(kTracesKey, kVelkTracesEnabled, 0, 0)));
    SetTraceLevel(static_cast<unsigned char>(GetRegDword(kTracesKey, kTracesType, 0, 0)));
    return 0;
}

// The expert button stays in production mode only. DeleteButton takes a position and not a command
// id, hence the lookup, which gives a negative index when the toolbar has no such button.
bool CMainFrame::LoadToolbarButtons()
{
    if (!m_wndToolBar.LoadToolBar(COperationManager::GetToolbar()))
        return false;
    if (!COperationManager::IsProductionMode())
    {
        const int index = m_wndToolBar.CommandToIndex(COperationManager::GetExpertButton());
        if (index >= 0)
            m_wndToolBar.GetToolBarCtrl().DeleteButton(index);
    }
    return true;
}

bool CMainFrame::Init()
{
    VELK_TRACE_FUNCTION("CMainFrame::Init()");
    char basePath[260] = {};
    GetFromFunc(VELK_INSTALL_REGISTRY_BASE_PATH, basePath, sizeof basePath);
    SetRegPath(basePath);
    // Must come before the progress control is made, since its place is worked out from pane 0's
    // rectangle.
    LayoutPanesAtStart();
    const bool toolbar = m_wndToolBar.CreateEx(this, TBSTYLE_FLAT | TBSTYLE_TRANSPARENT,
                                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER |
                                                   CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                                               CRect(0, 1, 0, 0), AFX_IDW_TOOLBAR) &&
                         LoadToolbarButtons();
    if (!toolbar)
    {
        StoreError(7, VELK_SOURCE_FILE, __LINE__, "Failed to create toolbar\n");
        if (IsVelkTracesEnabled())
            LogStoredMessages();
    }
    {
        RECT pane0;
        m_wndStatusBar.GetItemRect(0, &pane0);
        CRect client;
        GetClientRect(&client);
        // A strip 130 wide that ends one pixel before pane 0's right edge: with pane0.right 400 it
        // runs from 269 to 399. The pane's rectangle is relative to the bar and the control is a
        // child of the frame, so the vertical place is counted up from the client's bottom: client
        // 480 and pane bottom 22 give 460 to 480. Without WS_VISIBLE it stays hidden until
        // ShowProgressBar.
        const CRect place(pane0.right - 131, client.bottom - pane0.bottom + 2, pane0.right - 1,
                          client.bottom);
        m_wndProgress.Create(WS_CHILD, place, this, kProgressId);
    }
    EnableDocking(CBRS_ALIGN_ANY);
    if (toolbar)
    {
        m_wndToolBar.EnableDocking(CBRS_ALIGN_TOP);
        DockControlBar(&m_wndToolBar);
    }
    // For the remote-over-IP type the flag stays 0 here, and OnClose leaves the stored value
    // untouched.
    if (CheckVelk_Type() != kRemoteOverIp)
        m_bPcmActive = static_cast<int>(GetRegDword(kPcmKey, kPcmActive, 0, 0));

    // The managers report failure through the error status and not through their return value.
    // After the first error the next ones are not created and their pointers stay null, which is
    // why other methods test them.
    bool failed = false;
    m_pObjectManager = CObjectManager::Create(&CMainFrame::IDB_IsRemovedFunc, &CMainFrame::UpdateViewsFunc,
                                              &CMainFrame::DeleteToolbarButtonFunc);
    failed = GetErrorStatus() != 0;
    if (!failed)
    {
        m_pOperationManager = COperationManager::Create(
            [](int busy) { CMainFrame::SetBusy(busy); }, &CMainFrame::SetPos, &CMainFrame::ShowProgressBar,
            &CMainFrame::SetMessageFooterText, &CMainFrame::UpdateViewsFunc, &CMainFrame::RebuildViewsFunc,
            kFrameResource);
        failed = GetErrorStatus() != 0;
    }
    if (!failed)
    {
        m_pViewManager = CViewManager::Create(
            &CMainFrame::SetSelectedObjectFooterText, &CMainFrame::SetMessageFooterText, &m_wndStatusBar,
            &m_wndToolBar, &CMainFrame::GetContextMenu, &CMainFrame::SetBusy);
        failed = GetErrorStatus() != 0;
    }
    if (failed)
    {
        VELK_ERROR_SECTION();
        // The caller learns of the failure from the result alone, as the status is cleared here.
        // Managers already made are left to the destructor.
        ClearErrorStatus();
        VELK_RETURN(false);
    }
    // The station's managed objects are rebuilt when an MCTR report changes the TRX allocation: the
    // views that showed the old ones follow.
    CKolm_Obj::SetMO_RebuiltFunc(&CMainFrame::MO_RebuiltFunc);
    SetVelk_StateFooterText();
    InitGeneral();
    // The last FALSE asks for no delay, so the bar is hidden and shown again at once.
    // UpdateViewsFunc and RebuildViewsFunc do the same after their changes.
    ShowControlBar(&m_wndStatusBar, FALSE, FALSE);
    ShowControlBar(&m_wndStatusBar, TRUE, FALSE);
    VELK_RETURN(true);
}

// ---- Commands ----------------------------------------------------------------------------------------

const CommandMap* CMainFrame::GetCommandMap() const
{
    // Built at the first call and kept from then on. It links to the base frame's map, so commands
    // not listed here can still be found there.
    static const CommandMap map{
        CMDIFrameWnd::GetCommandMap(),
        {
            OnCommandId<CMainFrame>(ID_APP_ABOUT, &CMainFrame::OnAbout),
            OnCommandId<CMainFrame>(ID_WINDOW_CLOSE, &CMainFrame::OnWindowClose),
            OnCommandId<CMainFrame>(ID_WINDOW_CLOSE_ALL, &CMainFrame::OnWindowCloseAll),
            OnCommandId<CMainFrame>(ID_WINDOW_MINIMIZE_ALL, &CMainFrame::OnWindowMinimizeAll),
            OnCommandId<CMainFrame>(ID_HELP_FINDER, &CMainFrame::OnHelpContents),
            OnCommandId<CMainFrame>(ID_HELP_SEARCH, &CMainFrame::OnHelpSearch),
            OnCommandId<CMainFrame>(ID_OPTIONS, &CMainFrame::OnOptions),
            OnCommandId<CMainFrame>(ID_REMOTE_OPTIONS, &CMainFrame::OnRemoteOptions),
            OnCommandId<CMainFrame>(ID_WIZARDS, &CMainFrame::OnWizards),
        }};
    return &map;
}

void CMainFrame::OnAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CMainFrame::OnWindowClose()
{
    COperationManager::RemoveActiveView();
}

void CMainFrame::OnWindowCloseAll()
{
    COperationManager::RemoveAllViews();
}

void CMainFrame::OnWindowMinimizeAll()
{
    COperationManager::MinimizeAllViews();
}

bool CMainFrame::IsHelpInstalled()
{
    // Without its pages the help would open nothing at all: the user is told once what is missing.
    const std::string contents = velk::ui::ApplicationHelpContents();
    // With an error code passed in, a path that cannot be examined counts as missing help instead
    // of throwing.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(contents, ignored))
        return true;
    if (!m_helpMissingTold)
    {
        m_helpMissingTold = true;
        DisplayUserInfo(
            ("Help is not installed.\r\n (The help text " + velk::ui::HelpPlace(contents) + " is missing.)")
                .c_str(),
            MB_ICONINFORMATION);
    }
    return false;
}

void CMainFrame::OnHelpContents()
{
    if (IsHelpInstalled() && AfxGetApp() != nullptr)
        AfxGetApp()->HtmlHelp(0, 0x0000);
}

void CMainFrame::OnHelpSearch()
{
    // The older help file "velk.hlp", beside the compiled one, becomes the application's help file.
    const std::filesystem::path current(velk::ui::GetApplicationHelpFile());
    // Only the file name is replaced and the folder kept: "dir/x.chm" becomes "dir/velk.hlp".
    velk::ui::SetApplicationHelpFile((current.parent_path() / "velk.hlp").string());
    if (IsHelpInstalled() && AfxGetApp() != nullptr)
        AfxGetApp()->WinHelp(0, HELP_FINDER);
}

void CMainFrame::OpenDialog(UINT commandId)
{
    VELK_TRACE_FUNCTION("CMainFrame::OpenDialog()");
    if (!VELK_REQUIRE(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    CArray<CBaseObject*> objectList;
    m_pObjectManager->GetObjects(static_cast<int>(commandId), objectList);
    // Without a view manager there is no selection, and RunSingleObjectOperation chooses from the
    // list alone.
    CBaseObject* selected = m_pViewManager != nullptr ? m_pViewManager->GetSelectedObject() : nullptr;
    RunSingleObjectOperation(objectList, commandId, selected, g_bMainMenuMode);
    VELK_RETURN();
}

namespace
{

// Values of GetVelk_ObjectType. For these two kinds the first object of the list is not simply
// taken: the selection or the first enabled unit decides.
constexpr int kPduKind = 30;
constexpr int kSuKind = 34;

bool IsPduOrSu(const CBaseObject* object)
{
    return object->GetVelk_ObjectType() == kPduKind || object->GetVelk_ObjectType() == kSuKind;
}

} // namespace

// Picks one object, turns the command into an operation index on it and runs that index. From the
// menu bar the index found on the first PDU or SU is also used on the other units of the list, so
// units in one list must keep their operations in the same order.
void CMainFrame::RunSingleObjectOperation(CArray<CBaseObject*>& objectList, UINT commandId,
                                          CBaseObject* selected, bool mainMenuMode)
{
    VELK_TRACE_FUNCTION("CMainFrame::RunSingleObjectOperation()");
    if (!VELK_REQUIRE(objectList.GetSize() >= 1))
        VELK_ERROR_RETURN();
    CBaseObject* object = objectList[0];
    // From the context menu a PDU or SU command runs on the selected unit of the same kind.
    if (!mainMenuMode && selected != nullptr && object != nullptr &&
        ((object->GetVelk_ObjectType() == kPduKind && selected->GetVelk_ObjectType() == kPduKind) ||
         (object->GetVelk_ObjectType() == kSuKind && selected->GetVelk_ObjectType() == kSuKind)))
        object = selected;
    if (!VELK_REQUIRE(object != NULL))
        VELK_ERROR_RETURN();
    bool found = false;
    int index = 0;
    // An operation's footer text id is also its command id: with ids 10, 11 and 12, command 11
    // gives index 1.
    for (; index < object->GetNoOfOperations(); ++index)
        if (object->GetOperationFooterText(index) == commandId)
        {
            found = true;
            break;
        }
    // A command missing from the object's table is an error, while one that is there but disabled
    // is quietly not run.
    if (!VELK_REQUIRE(found == true))
        VELK_ERROR_RETURN();
    if (mainMenuMode && IsPduOrSu(object))
    {
        // From the menu bar: the first unit of the list on which the operation is enabled.
        for (INT_PTR i = 0; i < objectList.GetSize(); ++i)
            if (objectList[i] != nullptr && objectList[i]->IsOperationEnabled(index))
            {
                // One unit at most is operated: with unit 0 disabled and units 1 and 2 enabled,
                // unit 1 runs and the break leaves unit 2 alone.
                objectList[i]->Operate(index);
                break;
            }
    }
    else if (object->IsOperationEnabled(index))
        object->Operate(index);
    VELK_RETURN();
}

void CMainFrame::SetMainMenuMode(bool mainMenu)
{
    g_bMainMenuMode = mainMenu;
}

bool CMainFrame::IsMainMenuMode()
{
    return g_bMainMenuMode;
}

void CMainFrame::Velk_Operate(int index)
{
    VELK_TRACE_FUNCTION("CMainFrame::Velk_Operate()");
    if (!VELK_REQUIRE(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    if (m_pObjectManager->GetVelkObj() != nullptr)
        m_pObjectManager->GetVelkObj()->Velk_Operate(index);
    VELK_RETURN();
}

// ---- Size, activation, close -------------------------------------------------------------------------

void CMainFrame::OnSize(UINT type, int cx, int cy)
{
    CMDIFrameWnd::OnSize(type, cx, cy);
    // OnClose stores these members, so a minimised window's rectangle must not reach them; the
    // last size before minimising is kept.
    if (type != SIZE_MINIMIZED && !IsIconic())
    {
        CRect outer;
        GetWindowRect(&outer);
        m_nWidth = outer.Width();
        m_nHeight = outer.Height();
    }
    LayoutPanesOnResize();
}

int CMainFrame::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message)
{
    // While busy, the click may bring the window to the front but is then thrown away. SetBusy is
    // applied again to put back the wait cursor and the mouse capture.
    if (m_bBusy)
    {
        SetBusy(TRUE);
        return MA_ACTIVATEANDEAT;
    }
    return CMDIFrameWnd::OnMouseActivate(topParent, hitTest, message);
}

// The question comes first, as nothing has been changed yet when the user declines. After it the
// views and links are taken down, the settings saved, and the base class closes the window last,
// because the earlier steps still use the window and its managers.
void CMainFrame::OnClose()
{
    VELK_TRACE_FUNCTION("CMainFrame::OnClose()");
    if (!VELK_REQUIRE(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    // The IDB object's changed flag is the station library's, held in the states with an IDB only
    // (local IDB, connected with a local IDB, connected).
    CApp* app = CObjectManager::GetApp();
    // Without an application object the state is undefined, which makes holdsIdb false, so the
    // condition below stops before it uses the null pointer.
    const int state = app != nullptr ? app->GetVelk_State() : oms_kolm_velk_state_undefined;
    const bool holdsIdb = state == oms_kolm_velk_state_local ||
                          state == oms_kolm_velk_state_connected_local_IDB ||
                          state == oms_kolm_velk_state_connected;
    if (m_pObjectManager->GetIDB_Obj() != nullptr && holdsIdb && app->IsIDB_Changed() &&
        DisplayUserInfo("Do you want to exit without saving or installing the IDB ?",
                        MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        VELK_RETURN();
    // Not cleared again in this method, so OnMouseActivate eats clicks while the links go down.
    SetBusy(TRUE);
    if (m_pOperationManager != nullptr)
    {
        // The wait stands last because the links are only asked to go down by the disconnect
        // before it.
        m_pOperationManager->AnnihilateDisplayViews();
        m_pOperationManager->DisconnectOnVelk_Exit();
        m_pOperationManager->WaitWhileLinksGoDown(COperationManager::kLinksDownWaitMs);
    }
    // A fresh user has no such key yet, and the helpers write only into keys that exist.
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kWindowsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) == ERROR_SUCCESS)
        RegCloseKey(key);
    CString text;
    text.Format("%d", m_nWidth);
    SetRegValue(kWindowsKey, kVelkWidth, text, 0);
    text.Format("%d", m_nHeight);
    SetRegValue(kWindowsKey, kVelkHeight, text, 0);
    // No window of this thread is active when, for example, another program is in front; the frame
    // itself is then asked whether it is maximised.
    CWnd* active = CWnd::GetActiveWindow();
    if (active == nullptr)
        active = this;
    SetRegValue(kWindowsKey, kVelkMaximized, static_cast<DWORD>(active->IsZoomed() ? 1 : 0), 0);
    if (CheckVelk_Type() != kRemoteOverIp)
        SetRegValue(kPcmKey, kPcmActive, static_cast<DWORD>(m_bPcmActive), 0);
    CMDIFrameWnd::OnClose();
    VELK_RETURN();
}

// ---- Callbacks ----------------------------------------------------------------------------------------

void CMainFrame::IDB_IsRemovedFunc()
{
    if (m_pMySelf == nullptr)
        return;
    COperationManager::RemoveAllViews();
    // The pages paint and answer until the rebuild that follows: they must not reach a deleted object.
    if (m_pMySelf->m_pViewManager != nullptr)
        m_pMySelf->m_pViewManager->ObjectsRemoved();
}

void CMainFrame::UpdateViewsFunc()
{
    CMainFrame* frame = m_pMySelf;
    if (frame == nullptr)
        return;
    frame->SetVelk_StateFooterText();
    // An error stored by an earlier step skips the remaining ones and stays stored.
    if (GetErrorStatus() == 0 && frame->m_pViewManager != nullptr)
        frame->m_pViewManager->Update();
    if (GetErrorStatus() == 0)
    {
        frame->ShowControlBar(&frame->m_wndStatusBar, FALSE, FALSE);
        frame->ShowControlBar(&frame->m_wndStatusBar, TRUE, FALSE);
    }
}

void CMainFrame::RebuildViewsFunc()
{
    CMainFrame* frame = m_pMySelf;
    if (frame == nullptr)
        return;
    frame->SetVelk_StateFooterText();
    // Type 0 stands for no icon, so this removes the old state icon and its tip before the views
    // are rebuilt.
    if (GetErrorStatus() == 0)
        SetCommandStateInformation(0, "");
    if (GetErrorStatus() == 0 && frame->m_pViewManager != nullptr)
        frame->m_pViewManager->Rebuild();
    if (GetErrorStatus() == 0)
    {
        frame->ShowControlBar(&frame->m_wndStatusBar, FALSE, FALSE);
        frame->ShowControlBar(&frame->m_wndStatusBar, TRUE, FALSE);
    }
}

void CMainFrame::MO_RebuiltFunc()
{
    CMainFrame* frame = m_pMySelf;
    if (frame == nullptr)
        return;
    COperationManager::UpdateObjAssociateView();
    // The selection is dropped because it may still refer to an object that the rebuild replaced.
    if (GetErrorStatus() == 0 && frame->m_pViewManager != nullptr)
        frame->m_pViewManager->ClearSelectionAfterMOUpdate();
}

// The whole toolbar is loaded again first, so the list must name every button to be left out and
// not just new ones: a call with command 10 followed by one with 11 brings 10 back. The reload
// also restores the expert button, which is why it is removed here again.
void CMainFrame::DeleteToolbarButtonFunc(CArray<UINT>& commandIds)
{
    CMainFrame* frame = m_pMySelf;
    if (frame == nullptr || frame->m_wndToolBar.GetSafeHwnd() == nullptr)
        return;
    if (!frame->m_wndToolBar.LoadToolBar(COperationManager::GetToolbar()))
        return;
    for (int i = 0; i < commandIds.GetSize(); ++i)
    {
        // Looked up afresh for each command, since a deletion moves the later buttons: after
        // deleting position 2, the button at 5 stands at 4.
        const int index = frame->m_wndToolBar.CommandToIndex(commandIds[i]);
        if (index >= 0)
            frame->m_wndToolBar.GetToolBarCtrl().DeleteButton(index);
    }
    if (!COperationManager::IsProductionMode())
    {
        const int index = frame->m_wndToolBar.CommandToIndex(COperationManager::GetExpertButton());
        if (index >= 0)
            frame->m_wndToolBar.GetToolBarCtrl().DeleteButton(index);
    }
}

CMenu* CMainFrame::GetContextMenu()
{
    // Commands count as coming from the context menu from here on, until SetMainMenuMode sets the
    // flag again.
    g_bMainMenuMode = false;
    if (m_pMySelf == nullptr)
        return nullptr;
    m_pMySelf->BuildContextMenu();
    return m_pMySelf->m_pContextMenu;
}

// ---- Status bar and title ----------------------------------------------------------------------------

void CMainFrame::LayoutPanesAtStart()
{
    RECT bar;
    m_wndStatusBar.GetClientRect(&bar);
    // For a bar 965 wide, w is (965 - 165) / 4 = 200, and the panes get 400, 0, 200, 200, 10 and
    // 95.
    const int w = (bar.right - bar.left - 165) / 4;
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS, 2 * w);
    m_wndStatusBar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NOBORDERS, 0);
    m_wndStatusBar.SetPaneInfo(2, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(2), w);
    m_wndStatusBar.SetPaneInfo(3, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(3), w);
    m_wndStatusBar.SetPaneInfo(4, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(4), 10);
    m_wndStatusBar.SetPaneInfo(5, CLogoStatusBar::kLogoPane, SBPS_OWNERDRAW | SBPS_NOBORDERS, 95);
}

void CMainFrame::LayoutPanesOnResize()
{
    // A size message can arrive before OnCreate has made the bar and given it its panes; the pane
    // numbers below would then address nothing.
    if (m_wndStatusBar.GetSafeHwnd() == nullptr || m_wndStatusBar.GetCount() != 6)
        return;
    RECT bar;
    m_wndStatusBar.GetClientRect(&bar);
    // For a bar 965 wide, w is 895 / 4 = 223 after rounding down. Once the progress control
    // exists, panes 0, 2 and 3 get this width and pane 1 keeps its own.
    const int w = (bar.right - bar.left - 70) / 4;
    m_wndStatusBar.SetPaneInfo(2, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(2), w);
    m_wndStatusBar.SetPaneInfo(3, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(3), w);
    m_wndStatusBar.SetPaneInfo(4, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(4), 10);
    m_wndStatusBar.SetPaneInfo(5, CLogoStatusBar::kLogoPane, SBPS_OWNERDRAW | SBPS_NOBORDERS, 95);
    // Until Init has made the progress control there is nothing to place, so panes 0 and 1 get
    // their start-up widths: 2 * 200 = 400 and 0 for a bar 965 wide.
    if (m_wndProgress.GetSafeHwnd() == nullptr)
    {
        const int start = (bar.right - bar.left - 165) / 4;
        m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(0), 2 * start);
        m_wndStatusBar.SetPaneInfo(1, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(1), 0);
        return;
    }
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, m_wndStatusBar.GetPaneStyle(0), w);
    PlaceProgressAtPane0();
}

void CMainFrame::PlaceProgressAtPane0()
{
    RECT pane0;
    m_wndStatusBar.GetItemRect(0, &pane0);
    CRect client;
    GetClientRect(&client);
    m_wndProgress.MoveWindow(pane0.right - 131, client.bottom - pane0.bottom + 2, 130,
                             pane0.bottom - 2 - (client.bottom - client.bottom));
}

void CMainFrame::SetMessageFooterText(CString* text)
{
    if (m_pMySelf == nullptr || text == nullptr)
        return;
    m_pMySelf->m_wndStatusBar.SetPaneText(0, *text);
    // Paints at once, so the message appears even when a long operation follows and no paint
    // message is handled meanwhile.
    m_pMySelf->m_wndStatusBar.UpdateWindow();
}

void CMainFrame::SetSelectedObjectFooterText(CString* text)
{
    if (m_pMySelf == nullptr || text == nullptr)
        return;
    m_pMySelf->m_wndStatusBar.SetPaneText(3, *text);
    m_pMySelf->m_wndStatusBar.UpdateWindow();
}

void CMainFrame::SetVelk_StateFooterText()
{
    VELK_TRACE_FUNCTION("CMainFrame::SetVelk_StateFooterText()");
    if (!VELK_REQUIRE(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    CString text;
    m_pObjectManager->GetVelk_StateFooterText(text);
    m_wndStatusBar.SetPaneText(2, text);
    VELK_RETURN();
}

void CMainFrame::SetCommandStateInformation(int type, const CString& tip)
{
    CMainFrame* frame = m_pMySelf;
    if (frame == nullptr)
        return;
    if (frame->m_hStateIcon != nullptr)
    {
        // The pane lets go of the icon before it is destroyed, so the bar is not left with a dead
        // handle. The frame owns the icon, and the destructor destroys the last one.
        frame->m_wndStatusBar.GetStatusBarCtrl().SetIcon(4, nullptr);
        DestroyIcon(frame->m_hStateIcon);
        frame->m_hStateIcon = nullptr;
    }
    UINT icon = 0;
    switch (type)
    {
    case 1:
        icon = kIconState1;
        break;
    case 2:
        icon = kIconNotConsistent;
        break;
    case 3:
        icon = kIconState3;
        break;
    default:
        break;
    }
    if (icon != 0)
    {
        RECT pane;
        frame->m_wndStatusBar.GetItemRect(4, &pane);
        // The icon is two pixels smaller than the pane each way, so a pane 10 wide gives 8. A pane
        // narrower than that gives 0 and not a negative size.
        const int cx = pane.right - pane.left - 2;
        const int cy = pane.bottom - pane.top - 2;
        frame->m_hStateIcon = LoadImage(nullptr, MAKEINTRESOURCE(icon), IMAGE_ICON, cx > 0 ? cx : 0,
                                        cy > 0 ? cy : 0, LR_DEFAULTCOLOR);
    }
    // For a type other than 1, 2 or 3 the handle is null here and the pane stays without an icon;
    // the tip is set in either case.
    frame->m_wndStatusBar.GetStatusBarCtrl().SetIcon(4, frame->m_hStateIcon);
    frame->m_wndStatusBar.GetStatusBarCtrl().SetTipText(4, tip);
}

void CMainFrame::SetPos(int position)
{
    if (m_pMySelf != nullptr && m_pMySelf->m_wndProgress.GetSafeHwnd() != nullptr)
        m_pMySelf->m_wndProgress.SetPos(position);
}

void CMainFrame::ShowProgressBar(int show)
{
    CMainFrame* frame = m_pMySelf;
    if (frame == nullptr || frame->m_wndProgress.GetSafeHwnd() == nullptr)
        return;
    CLogoStatusBar& bar = frame->m_wndStatusBar;
    if (show)
    {
        // Kept before pane 0 is narrowed, and written back as the last step of hiding.
        g_hiddenMessage = bar.GetPaneText(0);
        frame->m_wndProgress.SetPos(0);
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        bar.GetPaneInfo(0, id, style, width);
        // Pane 0 gives half its width to pane 1: 400 becomes 200 and 200.
        bar.SetPaneInfo(0, id, style, width / 2);
        bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, width / 2);
        // Pane 1's rectangle is read just below and must already reflect the new widths.
        frame->RecalcLayout();
        RECT pane1;
        bar.GetItemRect(1, &pane1);
        CRect client;
        frame->GetClientRect(&client);
        frame->m_wndProgress.MoveWindow(pane1.left, client.bottom - pane1.bottom + 2,
                                        pane1.right - pane1.left, pane1.bottom - 2);
        frame->m_wndProgress.ShowWindow(SW_SHOW);
        g_wasEnabled = frame->IsWindowEnabled() != FALSE;
        // Blocks mouse and keyboard input to the window while the progress is shown; the hiding
        // branch lifts this.
        frame->EnableWindow(FALSE);
        return;
    }
    frame->m_wndProgress.SetPos(0);
    frame->m_wndProgress.ShowWindow(SW_HIDE);
    RECT client;
    bar.GetClientRect(&client);
    // Back to about the start-up width: a bar 965 wide gives 400, as LayoutPanesAtStart does. Here
    // the division is by 2 at once, so 968 gives 401 where the start-up gives 400.
    bar.SetPaneInfo(0, ID_SEPARATOR, bar.GetPaneStyle(0), (client.right - client.left - 165) / 2);
    bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NOBORDERS, 0);
    if (g_wasEnabled)
        frame->EnableWindow(TRUE);
    SetMessageFooterText(&g_hiddenMessage);
}

void CMainFrame::SetBusy(int busy)
{
    CMainFrame* frame = m_pMySelf;
    if (frame == nullptr)
        return;
    // Busy is a flag and not a count: a single call with 0 ends it, however many calls set it.
    const bool was = frame->m_bBusy != 0;
    frame->m_bBusy = busy ? 1 : 0;
    if (busy)
    {
        // Applied again while busy (an eaten click): the cursor before the first stays remembered.
        if (!was)
            g_previousCursor = GetCursor();
        SetCursor(AfxGetApp() != nullptr ? AfxGetApp()->LoadStandardCursor(IDC_WAIT) : nullptr);
        // With the capture the frame gets the mouse messages, so other windows of the program do
        // not change the wait cursor as the mouse passes over them.
        frame->SetCapture();
    }
    else
    {
        ReleaseCapture();
        SetCursor(g_previousCursor);
    }
}

void CMainFrame::SetVelk_TitleText(const CString& text)
{
    // The product name is read again from the resource because m_strTitle may already hold an
    // earlier text, which would otherwise pile up. " Site 5 " gives "Velk - Site 5", and blank
    // text gives "Velk" alone.
    CString product;
    LoadResourceString(nullptr, kFrameResource, product);
    const int end = product.Find('\n');
    if (end >= 0)
        product = product.Left(end);
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        m_strTitle = product;
    else
    {
        m_strTitle.Format("%s - %s", product.GetString(), trimmed.GetString());
        m_strTitle.Trim();
    }
    RefreshVelk_TitleText();
}

// m_strTitle holds the wanted title, so a call puts it back after something else has changed the
// window's text.
void CMainFrame::RefreshVelk_TitleText()
{
    SetWindowText(m_strTitle);
}
