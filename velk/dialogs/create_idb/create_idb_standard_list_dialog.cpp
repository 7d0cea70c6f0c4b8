/*
 * Lets the user pick one of the standard site configurations that the filter offers for a station
 * record, then builds an IDB from the record and opens it. The caller's ConfigParams is shared,
 * not copied: each choice of a row is written straight into it, the build reads it from there, and
 * cancelling sets the chosen fields back to open. In the dialog, OnInitDialog reads the entries
 * and fills the lists, UpdateText carries the current row into the record, and OnOK asks its
 * questions before BuildAndOpen runs. GetExactMatch and CreateMacro_IDB do the same work without
 * user choices, in that order, because the first leaves the matching entry in the record.
 */
#include "velk/dialogs/create_idb/create_idb_standard_list_dialog.h"

#include "velk/dialogs/create_idb/create_idb_build.h"
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/dialogs/create_idb/create_idb_system_list.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/operation/unit_define_registrations.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/trace.h"
#include "general/one_of.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/help.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>

using namespace velk::resources;

namespace
{

constexpr int kStandardMethod = 0;
constexpr int kParamFrequency = 5;

// Takes its argument by value, so the caller's text keeps its blanks. Only the space character is
// removed: "A B" and "AB" become equal, while a tab would still make a difference.
CString WithoutBlanks(CString text)
{
    text.Remove(' ');
    return text;
}

} // namespace

// The one living instance, set by Create and cleared by the destructor. The build and open calls
// take a plain function for their progress, and ProgressRpt finds its dialog through this pointer.
CCreateIDB_StandardListDialog* CCreateIDB_StandardListDialog::m_mySelf = nullptr;

// Answers null, with an error raised, while an earlier dialog still exists. The caller owns the
// result and must delete it before the next Create can succeed. `config` is kept as a pointer and
// written to, so it has to outlive the dialog.
CCreateIDB_StandardListDialog* CCreateIDB_StandardListDialog::Create(CIDB_Obj* idb, bool showActiveAntenna,
                                                                     ConfigParams* config, bool preselect,
                                                                     bool currentIDB, bool showSplitter)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::Create()");
    if (m_mySelf != nullptr)
    {
        VELK_RAISE("An object of class CCreateIDB_StandardListDialog has allready been created");
        VELK_ERROR_RETURN(nullptr);
    }
    m_mySelf = new CCreateIDB_StandardListDialog(idb, showActiveAntenna);
    m_mySelf->m_filterParams = config;
    m_mySelf->m_bPreselect = preselect;
    m_mySelf->m_bCurrentIDB = currentIDB;
    m_mySelf->m_bShowSplitter = showSplitter;
    VELK_RETURN(m_mySelf);
}

CCreateIDB_StandardListDialog::CCreateIDB_StandardListDialog(CIDB_Obj* idb, bool showActiveAntenna)
    : CDialog(IDD_CREATE_IDB_STANDARD_LIST, nullptr), m_pIDB_Obj(idb),
      m_bShowActiveAntenna(showActiveAntenna), m_idbFilter(idb)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB_STANDARD_LIST);
    // The layout starts from the client size the form opens with.
    const QRect client =
        m_template != nullptr ? velk::ui::DialogUnitsToPixels(0, 0, m_template->cx, m_template->cy) : QRect();
    // The sizes OnSize measures its differences from. The three widths start out equal but are
    // kept apart, because each list divides the growth by its own number and so uses it up at a
    // different moment.
    m_lastHeight = client.height();
    m_lastWidthCabinet = m_lastWidthSector = m_lastWidthSCC = client.width();
    // The choice is made once, here: answers installed later do not reach a dialog that already
    // exists.
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
}

// The record and the IDB object belong to others, so only the pointers are dropped. Clearing
// m_mySelf is what allows the next Create.
CCreateIDB_StandardListDialog::~CCreateIDB_StandardListDialog()
{
    DestroyWindow();
    if (m_mySelf == this)
        m_mySelf = nullptr;
    m_pIDB_Obj = nullptr;
    m_filterParams = nullptr;
}

const velk::ui::CommandMap* CCreateIDB_StandardListDialog::GetCommandMap() const
{
    using D = CCreateIDB_StandardListDialog;
    using namespace velk::ui;
    static const CommandMap map{CDialog::GetCommandMap(),
                                {
                                    OnNotifyOf<D>(NM_CLICK, IDC_SCC_LIST, &D::OnSelchangeConfigSelectScc),
                                    OnClicked<D>(IDC_RUN_WIZARD, &D::OnClickRunWizard),
                                }};
    return &map;
}

void CCreateIDB_StandardListDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Control(dx, IDC_SCC_LIST, m_SCCList);
    velk::ui::DDX_Control(dx, IDC_SELECTED_CABINETS, m_cabinetList);
    velk::ui::DDX_Control(dx, IDC_SELECTED_SECTORS, m_antennaSectorList);
}

BOOL CCreateIDB_StandardListDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    if (!VELK_REQUIRE_TEXT(m_filterParams != nullptr, "m_filterParams != NULL"))
        VELK_ERROR_RETURN(TRUE);
    // Until this is set OnSize only passes the size on to the base class and moves no control.
    m_bLayoutReady = true;
    struct Column
    {
        const char* heading;
        int width;
    };
    const Column cabinetColumns[] = {
        {"No", 60}, {"Type", 90}, {"Power", 180}, {"Climate", 180}, {"Cable", 100}};
    for (int c = 0; c < static_cast<int>(std::size(cabinetColumns)); ++c)
        m_cabinetList.InsertColumn(c, cabinetColumns[c].heading, LVCFMT_LEFT, cabinetColumns[c].width);
    InitAntennaSystemListColumns();
    const Column sccColumns[] = {{"SCC", 90}, {"No. of Ant.", 80}, {"", 85}};
    for (int c = 0; c < static_cast<int>(std::size(sccColumns)); ++c)
        m_SCCList.InsertColumn(c, sccColumns[c].heading, LVCFMT_LEFT, sccColumns[c].width);
    FillCabinetRows();
    // With a macro set and g_visualMode other than 1 nothing is asked here, and the list shows
    // whatever m_SCC_Data already holds.
    if (g_visualMode == 1 || m_macro == 0)
        GetSCC_Data();
    if (COperationManager::Get() != nullptr && COperationManager::Get()->IsWizardRunning())
    {
        CheckDlgButton(IDC_RUN_WIZARD, BST_CHECKED);
        Item(IDC_RUN_WIZARD)->EnableWindow(FALSE);
    }
    // Has to come after the entries are read, because GetCurrentConfig looks the current name up
    // in m_SCC_Data.
    if (m_bCurrentIDB)
        GetCurrentConfig();
    else
        m_remembered = previous_config::GetPreviousListConfig();

    for (INT_PTR i = 0; i < m_SCC_Data.GetSize(); ++i)
    {
        const SCC_Data& entry = m_SCC_Data[i];
        // The list keeps its rows in name order: the item data finds the entry.
        const int row = m_SCCList.InsertItem(static_cast<int>(i), entry.m_name.GetString());
        if (row < 0)
            continue;
        m_SCCList.SetItemData(row, static_cast<DWORD_PTR>(i));
        m_SCCList.SetItemText(row, 1, entry.m_noOfAntString.GetString());
        m_SCCList.SetItemText(row, 2, entry.m_remark.GetString());
    }
    // Row 0 is the fallback when nothing matches the remembered choice. All three columns must
    // agree, since one SCC name can stand in several rows with different antenna numbers or
    // remarks; of fully equal rows the last one wins.
    int candidate = 0;
    for (int row = 0; row < m_SCCList.GetItemCount(); ++row)
        if (m_SCCList.GetItemText(row, 0) == m_remembered.scc &&
            m_SCCList.GetItemText(row, 1) == m_remembered.noOfAnt &&
            m_SCCList.GetItemText(row, 2) == m_remembered.sccInfo)
            candidate = row;
    if (m_bPreselect || m_SCC_Data.GetSize() == 1)
    {
        if (g_visualMode == 1)
            Get_SCC_Index();
        m_SCCList.SetCurSel(candidate);
        if (m_SCCList.GetItemCount() > 0)
            m_SCCList.EnsureVisible(candidate, FALSE);
    }
    // Without a current row OK would build a record that holds no SCC.
    if (m_SCCList.GetCurSel() < 0)
        Item(IDOK)->EnableWindow(FALSE);
    // Writes the preselected entry into the record, so that OK can be pressed at once without a
    // click in the list.
    UpdateText();
    GotoDlgCtrl(&m_SCCList);
    // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move the
    // focus to its own default control.
    VELK_RETURN(FALSE);
}

void CCreateIDB_StandardListDialog::InitAntennaSystemListColumns()
{
    const ConfigParams& config = *m_filterParams;
    m_systemList.InitColumnData();
    m_antennaColumns.RemoveAll();
    // The first antenna system of sector 0 decides the column set for the whole list.
    if (config.antennaSector[0].antennaSystem[0].rbbTX > 0)
        SetRadioUnitColumns(m_antennaColumns, true);
    else
    {
        SetStandardColumns(m_antennaColumns, true, m_bShowSplitter);
        // Must stay behind the standard columns: OnSize counts on the antenna column being the
        // last one, after the splitter column if that is shown.
        if (m_bShowActiveAntenna)
            m_antennaColumns.Add(CreateIDB_SystemList::colAntenna);
    }
    m_systemList.ResetColumns();
    m_systemList.FillList(m_antennaSectorList, m_antennaColumns, config, -1);
}

void CCreateIDB_StandardListDialog::FillCabinetRows()
{
    const ConfigParams& config = *m_filterParams;
    for (int c = 0; c < std::min(config.noOfCabinets, MAX_NO_OF_CABINETS); ++c)
    {
        const CabinetParams& cabinet = config.cabinet[c];
        // The folded type serves the skip below and the power text; the type column shows the
        // cabinet's own, unfolded type.
        const CabinetType folded = FoldedCabinetType(cabinet.cabinetType);
        // The second cabinet of a pair has no row of its own; the next keeps its own number.
        if (folded == ctGilu_7)
            continue;
        CString number;
        number.Format("%d", c);
        // After a skipped cabinet `c` runs ahead of the number of rows, so the texts go to the row
        // InsertItem answers. If cabinet 1 is skipped, cabinet 2 lands in row 1 but still shows
        // the number 2.
        const int row = m_cabinetList.InsertItem(c, number.GetString());
        m_cabinetList.SetItemText(
            row, 1, g_cabinetTypeConvTableObj.ID_ToText(cabinet.cabinetType, CT_PLAIN_LOOKUP).GetString());
        m_cabinetList.SetItemText(row, 2, CabinetPowerText(cabinet, folded).GetString());
        m_cabinetList.SetItemText(
            row, 3,
            g_climateSystemTypeConvTableObj.ID_ToText(cabinet.climateSystem, CT_PLAIN_LOOKUP).GetString());
        m_cabinetList.SetItemText(
            row, 4,
            c == 0
                ? "--"
                : g_cableLengthTypeConvTableObj.ID_ToText(cabinet.cableLength, CT_PLAIN_LOOKUP).GetString());
    }
}

// Finds the list entry that belongs to the IDB's current SCC and remembers its three texts in the
// entry's own spelling, as OnInitDialog compares them exactly with the rows.
void CCreateIDB_StandardListDialog::GetCurrentConfig()
{
    m_remembered = {};
    CString current = m_pIDB_Obj != nullptr ? m_pIDB_Obj->GetCurrentSCC_String() : CString();
    current.MakeLower();
    // Stays in place when no entry matches: then only the lower-case name is remembered, without
    // antenna number or remark.
    m_remembered.scc = current;
    // The database hands the name back in capitals and with its blanks: the entry is found whatever its
    // case and blanks.
    for (INT_PTR i = 0; i < m_SCC_Data.GetSize(); ++i)
        if (WithoutBlanks(m_SCC_Data[i].m_name).CompareNoCase(WithoutBlanks(current).GetString()) == 0)
            m_remembered = {m_SCC_Data[i].m_name, m_SCC_Data[i].m_noOfAntString, m_SCC_Data[i].m_remark};
}

// Carries the current row into the record and shows its description. Without entries or without a
// current row both the record and the shown text stay as they are.
void CCreateIDB_StandardListDialog::UpdateText()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::UpdateText()");
    if (!VELK_REQUIRE_TEXT(Item(IDC_SCC_DESCRIPTION) != nullptr && m_SCCList.GetSafeHwnd() != nullptr,
                           "m_pDescription != NULL && m_pSCClist != NULL"))
        VELK_ERROR_RETURN();
    const int current = m_SCCList.GetCurSel();
    if (m_SCC_Data.GetSize() == 0 || current < 0)
        VELK_RETURN();
    // The entry has to be in the record before the next call, because the comment is asked for
    // with the record and not with the row.
    SelectIntoRecord(static_cast<int>(m_SCCList.GetItemData(current)));
    CString comment;
    m_filter->GetSCC_Comment(*m_filterParams, comment);
    SetDlgItemText(IDC_SCC_DESCRIPTION, comment.GetString());
    VELK_RETURN();
}

void CCreateIDB_StandardListDialog::OnSelchangeConfigSelectScc(NMHDR*, LRESULT* result)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::OnSelchangeConfigSelectScc()");
    // Zero lets the list control go on with its default handling of the click.
    if (result != nullptr)
        *result = 0;
    if (!VELK_REQUIRE_TEXT(m_SCCList.GetSafeHwnd() != nullptr, "m_pSCClist != NULL"))
        VELK_ERROR_RETURN();
    // If the click leaves no current row, the first row is taken instead. The second query is
    // needed because an empty list has no row to fall back to; current then stays negative and OK
    // is disabled.
    int current = m_SCCList.UpdateCurSel();
    if (current < 0)
    {
        m_SCCList.SetCurSel(0);
        current = m_SCCList.UpdateCurSel();
    }
    if (current >= 0)
        UpdateText();
    Item(IDOK)->EnableWindow(current >= 0 ? TRUE : FALSE);
    VELK_RETURN();
}

void CCreateIDB_StandardListDialog::OnClickRunWizard()
{
    m_bRunWizard = IsDlgButtonChecked(IDC_RUN_WIZARD) == BST_CHECKED;
}

// Answers true when the creation may go on. In any state other than the three listed nothing is
// asked and the mask stays 0, which means no data is re-used. A false answer leaves the dialog
// open with the choice intact.
bool CCreateIDB_StandardListDialog::AskReuseAndOverwrite(unsigned long& reuseMask)
{
    reuseMask = 0;
    const int state = m_pIDB_Obj->GetVelk_State();
    if (!OneOf(state, {oms_kolm_velk_state_local, oms_kolm_velk_state_connected_local_IDB,
                       oms_kolm_velk_state_connected}))
        return true;
    // The second button, No, is the default, so pressing Enter by habit neither re-uses nor
    // overwrites anything.
    constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    // No skips only the re-use dialog; the overwrite question below still follows, with a mask of
    // 0.
    if (DisplayUserInfo("Do you want to re-use the data in the previous configuration?", kQuestion) == IDYES)
    {
        const ConfigParams& config = *m_filterParams;
        const CreateIDB_SubDialogs& slots = GetCreateIDB_SubDialogs();
        if (!slots.siteDataReuse)
        {
            DialogNotAvailable("The re-use dialog");
            return false;
        }
        CreateIDB_ReuseRequest request;
        request.idb = m_pIDB_Obj;
        request.powerSystem = config.cabinet[0].powerSystem;
        request.cabinetType = config.cabinet[0].cabinetType;
        request.noOfAntennaSectors = config.noOfAntennaSectors;
        // Every slot of the arrays is visited, used or not. The flag can only fall from true to
        // false: one system with a cduType other than -4 is enough.
        for (const AntennaSectorParams& sector : config.antennaSector)
            for (const AntennaSystemParams& system : sector.antennaSystem)
                request.allCduJ = request.allCduJ && system.cduType == -4;
        // Runs with the cabinet, sector and allCduJ values already set; the record pointer, RE
        // types, dxType and title are filled in after it.
        if (slots.siteDataReuseChecks)
            slots.siteDataReuseChecks(m_pIDB_Obj, config, request);
        request.config = &config;
        // The count can be -1 for an undefined system, as SetFilterParams writes it; the clamp
        // turns that into no pass at all and keeps a large count inside the array. A type that
        // occurs on several REs is entered once for each of them.
        for (const AntennaSectorParams& sector : config.antennaSector)
            for (const AntennaSystemParams& system : sector.antennaSystem)
                for (int re = 0; re < std::clamp(system.maxNoOfRE, 0, MAX_NO_OF_RE); ++re)
                    if (system.re[re].reType >= 0 && system.re[re].reType <= 17)
                        request.reTypes.push_back(
                            g_reTypeConvTableObj.ID_ToText(system.re[re].reType, CT_PLAIN_LOOKUP));
        request.dxType = OneOf(config.cabinet[0].radioUnitTypeID, {rutRUS, rutTesk}) ? 4 : 0;
        request.title = "Re-use Site Specific Data";
        const CreateIDB_ReuseAnswer answer = slots.siteDataReuse(request);
        // Cancelling the re-use dialog stops the whole creation, and the overwrite question is not
        // asked.
        if (answer.result == IDCANCEL)
            return false;
        reuseMask = answer.mask;
    }
    return DisplayUserInfo(IDS_OVERWRITE_VELK_IDB, kQuestion) == IDYES;
}

// The dialog closes with IDOK even when the build fails; the caller learns the difference from
// Built().
void CCreateIDB_StandardListDialog::OnOK()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::OnOK()");
    // With a macro set and g_visualMode other than 1 the button is not looked up, and the null
    // pointer skips the disabling below.
    velk::ui::CWnd* ok = g_visualMode == 1 || m_macro == 0 ? Item(IDOK) : nullptr;
    // The re-use questions read the record: without one nothing is asked.
    if (!VELK_REQUIRE_TEXT(m_filterParams != nullptr, "m_filterParams != NULL"))
        VELK_ERROR_RETURN();
    unsigned long reuseMask = 0;
    if (!AskReuseAndOverwrite(reuseMask))
        VELK_RETURN();
    // Disabled only after the questions, so that a No leaves it usable, and before the build, so
    // that it cannot be pressed a second time while the build runs.
    if (ok != nullptr)
        ok->EnableWindow(FALSE);
    previous_config::SetPreviousListConfig(&m_SCCList, m_remembered);
    const int type = m_filterParams->cabinet[0].cabinetType;
    // The three cabinet types get extra code 1 here whatever the number of cabinets;
    // CreateMacro_IDB asks for a second cabinet too. Passing the record as the last argument also
    // enables the NGS step of BuildAndOpen.
    m_bBuilt = BuildAndOpen(OneOf(type, {ctHami, ctHeko, ctDiro}) ? 1 : 0, reuseMask, m_filterParams) == srOK;
    if (COperationManager::Get() != nullptr)
        COperationManager::Get()->Update();
    EndDialog(IDOK);
    VELK_RETURN();
}

void CCreateIDB_StandardListDialog::OnCancel()
{
    // Also after a click beside the rows, which leaves no current row: the main dialog gets sector 1 back.
    if (m_bXYPlaceholder)
    {
        // Moves the system back from sector 2 before the loop below opens the fields, so that the
        // loop meets the record in its normal arrangement.
        SetFilterParams(false);
        m_bXYPlaceholder = false;
    }
    if (m_filterParams != nullptr)
    {
        ConfigParams& config = *m_filterParams;
        for (AntennaSectorParams& sector : config.antennaSector)
            for (AntennaSystemParams& system : sector.antennaSystem)
            {
                // The rows looked at so far have been written into the caller's record, so the
                // choice is set back to open (-1) in every system. Systems with an rbbTX of 1 or
                // more keep their TRX field.
                system.activeAntennaType = -1;
                system.basicConfig = -1;
                if (system.rbbTX < 1)
                    TrxField(config, system) = -1;
            }
        config.sccString = "";
    }
    EndDialog(IDCANCEL);
}

BOOL CCreateIDB_StandardListDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

void CCreateIDB_StandardListDialog::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize = {kMinTrackWidth, kMinTrackHeight};
    CDialog::OnGetMinMaxInfo(info);
}

namespace
{

// GetWindowRect answers screen coordinates, whereas MoveWindow of a child expects those of the
// dialog's client area. The control must exist, as the pointer is used unchecked.
velk::ui::CRect ClientRectOf(const velk::ui::CWnd& dialog, int id)
{
    velk::ui::CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

void Place(velk::ui::CWnd& dialog, int id, const velk::ui::CRect& rect)
{
    dialog.GetDlgItem(id)->MoveWindow(&rect);
}

void WidenColumns(velk::ui::CListCtrl& list, std::initializer_list<int> columns, int by)
{
    for (const int column : columns)
        list.SetColumnWidth(column, static_cast<short>(list.GetColumnWidth(column) + by));
}

} // namespace

// Stretches the three lists with the window. Each gets a third of the extra height: 600 to 630
// makes dH 10, the cabinet list grows by 10, the other two take over its new height, and the
// controls below move down accordingly.
void CCreateIDB_StandardListDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_bLayoutReady)
        return;
    using velk::ui::CRect;
    if (type != SIZE_MAXHIDE && (cx != m_lastWidthCabinet || cy != m_lastHeight) && cy >= m_minHeight)
    {
        // The integer divisions drop small changes, each at its own threshold. A window 7 wider
        // gives dCab 1, dSec 0 and dScc 1; the sector list keeps its old base width, so 2 more
        // pixels make 9 for it and its columns grow by 1.
        const int dH = (cy - m_lastHeight) / 3;
        const int dCab = (cx - m_lastWidthCabinet) / 5;
        const int dSec = (cx - m_lastWidthSector) / 9;
        const int dScc = (cx - m_lastWidthSCC) / 6;
        // A difference too small to move anything is kept for the next size.
        if (dH != 0)
            m_lastHeight = cy;
        if (dCab != 0)
            m_lastWidthCabinet = cx;
        if (dSec != 0)
            m_lastWidthSector = cx;
        if (dScc != 0)
            m_lastWidthSCC = cx;
        const int right = cx - 20;
        CRect cabinets = ClientRectOf(*this, IDC_SELECTED_CABINETS);
        cabinets.right = right;
        cabinets.bottom += dH;
        // Taken after the growth and used for all three lists, which keeps them equally high.
        const int height = cabinets.Height();
        Place(*this, IDC_SELECTED_CABINETS, cabinets);
        // From here on each control is placed from the edges of the ones before it, so the order
        // of these blocks matters.
        CRect label = ClientRectOf(*this, IDC_SECTOR_SETUP_LABEL);
        label.top = cabinets.bottom + 8;
        label.bottom = label.top + 16;
        Place(*this, IDC_SECTOR_SETUP_LABEL, label);
        CRect sectors = ClientRectOf(*this, IDC_SELECTED_SECTORS);
        sectors.top = label.bottom;
        sectors.right = right;
        sectors.bottom = sectors.top + height;
        Place(*this, IDC_SELECTED_SECTORS, sectors);
        CRect selected = ClientRectOf(*this, IDC_SELECTED_PARAMETERS);
        selected.right = right + 8;
        selected.bottom = sectors.bottom + 16;
        Place(*this, IDC_SELECTED_PARAMETERS, selected);
        CRect scc = ClientRectOf(*this, IDC_SCC_LIST);
        scc.top = selected.bottom + 30;
        // The SCC list takes the left third; the description fills the rest up to the right
        // margin.
        scc.right = right / 3;
        scc.bottom = scc.top + height;
        Place(*this, IDC_SCC_LIST, scc);
        const CRect description(scc.right + 30, scc.top, scc.right + 100, scc.top + 16);
        Place(*this, IDC_DESCRIPTION_LABEL, description);
        const CRect text(scc.right + 30, description.bottom, right, scc.bottom);
        Place(*this, IDC_SCC_DESCRIPTION, text);
        CRect choice = ClientRectOf(*this, IDC_SELECT_CONFIGURATION);
        choice.top = selected.bottom + 12;
        choice.right = right + 8;
        choice.bottom = text.bottom + 16;
        Place(*this, IDC_SELECT_CONFIGURATION, choice);
        CRect wizard = ClientRectOf(*this, IDC_RUN_WIZARD);
        const int wizardHeight = wizard.Height();
        wizard.top = choice.bottom + 12;
        wizard.bottom = wizard.top + wizardHeight;
        Place(*this, IDC_RUN_WIZARD, wizard);

        WidenColumns(m_cabinetList, {0, 1, 2, 3, 4}, dCab);
        WidenColumns(m_antennaSectorList, {0, 1, 2, 3, 4, 5, 6, 7}, dSec);
        // The optional columns follow the eight fixed ones. With both shown the splitter is column
        // 8 and the antenna column 9; without the splitter the antenna column is 8.
        int next = 8;
        if (m_bShowSplitter)
            WidenColumns(m_antennaSectorList, {next++}, dSec);
        if (m_bShowActiveAntenna)
            WidenColumns(m_antennaSectorList, {next}, dSec);
        WidenColumns(m_SCCList, {0, 1}, dScc);
    }
    // Done for every size, also when the lists stayed put, because the buttons are centred on the
    // width. With cx 600, OK covers 215 to 290 and Cancel 310 to 385, 10 to each side of the
    // middle.
    const int bottom = ClientRectOf(*this, IDC_SCC_DESCRIPTION).bottom;
    Item(IDOK)->MoveWindow(cx / 2 - 85, bottom + 25, 75, 23);
    Item(IDCANCEL)->MoveWindow(cx / 2 + 10, bottom + 25, 75, 23);
    const CRect cancel = ClientRectOf(*this, IDCANCEL);
    InvalidateRect(&cancel);
    UpdateWindow();
}

// The leading :: in the call is needed, since the plain name would find this member and not the
// free function.
void CCreateIDB_StandardListDialog::GetSCC_Data()
{
    ::GetSCC_Data(*m_filter, *m_filterParams, m_SCC_Data);
}

// Makes room for a configuration whose sector 1 has no radio. With true, the first antenna system
// of sector 1 moves to sector 2 and a placeholder takes its place; with false it moves back and
// sector 2 becomes undefined. The calls must alternate: a second true would copy the placeholder
// over the moved system. m_bXYPlaceholder records which state holds.
void CCreateIDB_StandardListDialog::SetFilterParams(bool set)
{
    ConfigParams& config = *m_filterParams;
    AntennaSystemParams& a1 = config.antennaSector[1].antennaSystem[0];
    AntennaSystemParams& a2 = config.antennaSector[2].antennaSystem[0];
    // The ten fields that travel with the antenna system; the TRX field is the last.
    const auto move = [&](AntennaSystemParams& to, AntennaSystemParams& from)
    {
        // A field missing from this list stays behind in the old sector. Whoever adds one must
        // also give it a placeholder value below.
        for (int AntennaSystemParams::*field :
             {&AntennaSystemParams::activeAntennaType, &AntennaSystemParams::cduType,
              &AntennaSystemParams::duplexer, &AntennaSystemParams::antennaSystemID,
              &AntennaSystemParams::frequency, &AntennaSystemParams::tma, &AntennaSystemParams::txCombining,
              &AntennaSystemParams::rxDiversity, &AntennaSystemParams::splitter})
            to.*field = from.*field;
        TrxField(config, to) = TrxField(config, from);
        // The RE count travels too where it is not the TRX field, so that moving back restores it.
        to.maxNoOfRE = from.maxNoOfRE;
    };
    if (set)
    {
        // Has to come first, as the assignments below overwrite the source. basicConfig does not
        // travel; SelectIntoRecord sets it from the entry right after the move.
        move(a2, a1);
        a2.basicConfig = -1;
        config.antennaSector[2].noOfAntennaSystems = 1;
        a1.activeAntennaType = -1;
        a1.basicConfig = bcNoRadioConfiguration;
        a1.cduType = 6;
        a1.duplexer = 0;
        a1.antennaSystemID = -1;
        TrxField(config, a1) = 0;
        a1.maxNoOfRE = 0;
        a1.frequency = -1;
        a1.tma = 0;
        a1.txCombining = 0;
        a1.rxDiversity = 0;
        a1.splitter = 0;
        return;
    }
    move(a1, a2);
    a1.basicConfig = -1;
    AntennaSystemParams undefined;
    // Both counts are set, because either of them can be the one TrxField picks for a system.
    undefined.noOfTRX = undefined.maxNoOfRE = -1;
    move(a2, undefined);
    a2.basicConfig = -1;
    config.antennaSector[2].noOfAntennaSystems = 0;
}

// Writes entry `index` into the record, rearranging sectors 1 and 2 first if the entry needs it.
// The index must be a valid one of m_SCC_Data; it is not a row number, as the rows are sorted.
void CCreateIDB_StandardListDialog::SelectIntoRecord(int index)
{
    ConfigParams& config = *m_filterParams;
    const SCC_Data& entry = m_SCC_Data[index];
    const bool emptySector1 = entry.m_basicConfig[1][0] == bcNoRadioConfiguration;
    // Moves only if the entry uses sector 2 and the record's sector 1 is not yet marked as without
    // radio. The last test matters when going from one such entry to another: without it the
    // placeholder itself would be moved over the real system.
    if (emptySector1 && entry.m_basicConfig[2][0] != -1 &&
        config.antennaSector[1].antennaSystem[0].basicConfig != bcNoRadioConfiguration)
    {
        SetFilterParams(true);
        m_bXYPlaceholder = true;
    }
    else if (m_bXYPlaceholder && !emptySector1)
    {
        SetFilterParams(false);
        m_bXYPlaceholder = false;
    }
    // Must follow the move: the entry describes the final arrangement, and a later move would
    // carry sector 1's TRX number over that of sector 2.
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
        {
            AntennaSystemParams& system = config.antennaSector[s].antennaSystem[a];
            system.basicConfig = entry.m_basicConfig[s][a];
            TrxField(config, system) = entry.m_maxNrTRX[s][a];
        }
    config.sccString = entry.m_name;
}

// Splits m_SCC_str at its first dash, so "ABC-3" asks for name "ABC" with antenna number "3";
// without a dash the whole text is the antenna number. Blanks are removed from the entry's name
// only and case counts, so the name must be given without blanks in the entry's spelling. The
// first match is written into the record and its index answered; -1 leaves the record unchanged.
int CCreateIDB_StandardListDialog::Get_SCC_Index()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::Get_SCC_Index()");
    const int dash = m_SCC_str.Find('-');
    const CString name = dash >= 0 ? m_SCC_str.Left(dash) : CString();
    const CString noOfAnt = dash >= 0 ? m_SCC_str.Mid(dash + 1) : m_SCC_str;
    for (INT_PTR i = 0; i < m_SCC_Data.GetSize(); ++i)
        if (WithoutBlanks(m_SCC_Data[i].m_name) == name && m_SCC_Data[i].m_noOfAntString == noOfAnt)
        {
            SelectIntoRecord(static_cast<int>(i));
            VELK_RETURN(static_cast<int>(i));
        }
    VELK_RETURN(-1);
}

// An empty answer means success, any other is the message to show. On success the matching entry
// is already in the record.
CString CCreateIDB_StandardListDialog::GetExactMatch()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::GetExactMatch()");
    int values[ICreateIDB_Filter::kValueRoom + 1];
    // The database offers the frequency of the first antenna system not yet chosen: asked with sector
    // 0's systems chosen, a complete station would have none left and always be refused. Asked with
    // them open, it tells whether the cabinets have any configuration; the SCC lookup checks the rest.
    ConfigParams cabinets = *m_filterParams;
    // Only the copy is cleared; the caller's record keeps its sector 0 for the SCC lookup below.
    cabinets.antennaSector[0].Clear();
    if (m_filter->FilterConfigParams(kStandardMethod, kParamFrequency, &cabinets, 0, values, 0) <= 0)
        VELK_RETURN(CString("No valid cabinet configuration found.\r\n"));
    // Fills m_SCC_Data, which Get_SCC_Index searches.
    GetSCC_Data();
    if (Get_SCC_Index() == -1)
        VELK_RETURN(CString("No valid antenna sector configuration found.\r\n"));
    VELK_RETURN(CString());
}

// Has the plain function form that the build and open calls take, and hands on to the living
// dialog; without one it answers 0.
int CCreateIDB_StandardListDialog::ProgressRpt(int percent, const CString& text)
{
    return m_mySelf != nullptr ? m_mySelf->ProgressReport(percent, text) : 0;
}

int CCreateIDB_StandardListDialog::ProgressReport(int percent, const CString& text)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::ProgressReport()");
    if (!VELK_REQUIRE_TEXT(m_progressDialog != nullptr, "m_progressDialog != NULL"))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(ReportBuildProgress(*m_progressDialog, m_bBuildPhase, percent, text));
}

// Builds the configuration file and, only if that succeeds, opens it as the new IDB; the result is
// that of the last step run. `openParams` may be null, which leaves out the NGS step. A failure is
// shown to the user here, so callers need not report it again.
ServiceResult CCreateIDB_StandardListDialog::BuildAndOpen(int extraCode, unsigned long reuseMask,
                                                          const ConfigParams* openParams)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::BuildAndOpen()");
    CString path;
    COperationManager::Get()->GetVelk_Path(path);
    path += "config.cfg";
    m_progressDialog = CProgressDialog::Create(10000, 30, 1);
    m_pIDB_Obj->CreateTmpInfoFile(*m_filterParams, 0);
    m_progressDialog->Show(nullptr, 0, 0);
    // Tells ProgressReport which of the two runs is reporting: true during BuildConfig, false
    // during Open.
    m_bBuildPhase = true;
    // Set before BuildConfig, which receives the code inside the record.
    m_filterParams->extraCode = extraCode;
    ServiceResult result = m_pIDB_Obj->BuildConfig(&ProgressRpt, *m_filterParams, path, 0);
    m_bBuildPhase = false;
    if (result == srOK)
    {
        result = m_pIDB_Obj->Open(&ProgressRpt, path, reuseMask, false, false, openParams);
        // The technician's build corrects the NGS configuration of the new IDB, opened or not.
        if (const auto& ngs = GetCreateIDB_SubDialogs().ngsReuse; ngs && openParams != nullptr)
            ngs(m_pIDB_Obj, *m_filterParams);
    }
    CloseProgress(m_progressDialog);
    m_failureText.Empty();
    if (result == srOK)
    {
        m_pIDB_Obj->ChangeIDB_OperState(0);
        CApp* app = CObjectManager::GetApp();
        // Asked only when data was re-used, for without a mask nothing was taken over from the
        // previous IDB.
        if (reuseMask != 0 && app != nullptr && app->GetCompareDB_Result(dbCompareNewHasUnitsOldLacks))
            DisplayUserInfo("The new IDB contains parameters that did not exist in the previous IDB.\r\n\r\n"
                            "Default values are set to these parameters.",
                            MB_OK);
    }
    else
    {
        m_failureText = OperationText(BuildFailureText(result));
        DisplayUserInfo(m_failureText.GetString(), MB_ICONEXCLAMATION);
    }
    VELK_RETURN(result);
}

// Builds from the record as it stands, without the re-use and overwrite questions: the mask is 0
// and the null record skips the NGS step.
ServiceResult CCreateIDB_StandardListDialog::CreateMacro_IDB()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::CreateMacro_IDB()");
    if (!VELK_REQUIRE_TEXT(m_filterParams != nullptr, "m_filterParams != NULL"))
        VELK_ERROR_RETURN(srError);
    const int type = m_filterParams->cabinet[0].cabinetType;
    // Without a window the extra code needs a second cabinet as well.
    const bool extra =
        (type == ctHami || type == ctHeko || type == ctDiro) && m_filterParams->noOfCabinets > 1;
    // A ctHami station with a single cabinet gets 0 here, while OnOK would give it 1.
    const ServiceResult result = BuildAndOpen(extra ? 1 : 0, 0, nullptr);
    COperationManager::Get()->Update();
    VELK_RETURN(result);
}

void InstallCreateIDB_StandardListDialog()
{
    // Works on a copy of the whole set and replaces one entry, so that the other dialogs already
    // installed stay in place.
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.configurationList = [](const CreateIDB_ListStep& step)
    {
        CreateIDB_ListOutcome outcome;
        // The pointer deletes the dialog at the end of each step, which frees m_mySelf for the
        // next one.
        const std::unique_ptr<CCreateIDB_StandardListDialog> list(CCreateIDB_StandardListDialog::Create(
            step.idb, step.showActiveAntenna, step.config, true, step.currentIDB, step.showSplitter));
        if (list == nullptr)
            return outcome;
        // The macro and the SCC text must be set before DoModal, since OnInitDialog reads the
        // macro and may look up the text.
        list->SetMacro(step.macro);
        list->Set_SCC_str(step.scc);
        outcome.result = list->DoModal();
        // Read after the window has closed but while the object still lives; its members outlast
        // the modal loop.
        outcome.built = list->Built();
        outcome.runWizard = list->RunKolmConfigWizard();
        return outcome;
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}
