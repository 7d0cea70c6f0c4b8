/*
 * Runs the expert step of Create IDB on a ConfigParams record that the caller owns. OnInitDialog
 * asks the filter which basic configuration codes fit, fills a grid of combo boxes indexed by
 * sector and system, and writes the first choice of each filled box into the record. Later
 * selections go straight into the same record, so OnOK builds from it without collecting anything,
 * while OnCancel has to undo the writes. The static instance pointer limits the dialog to one at a
 * time and lets the plain progress callback find it. The install function at the end hooks the
 * dialog into the chain of sub-dialogs.
 */
#include "velk/dialogs/create_idb/create_idb_expert_list_dialog.h"

#include "velk/dialogs/create_idb/create_idb_build.h"
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/operation/unit_define_registrations.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/one_of.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

#include <algorithm>
#include <iterator>
#include <memory>

using namespace velk::resources;

namespace
{

constexpr int kExpertMethod = 1;
// The kind of question put to the filter. It equals the table number below only by value: this one
// goes to FilterConfigParams and FiltrateRestore, the other to GetBlockComment, so the two can
// change separately.
constexpr int kParamBasicConfig = 12;
constexpr int kBasicConfigTable = 12;

} // namespace

// Set by Create and cleared by the destructor. ProgressRpt depends on it as well, because the
// callback receives no object.
CCreateIDB_ExpertListDialog* CCreateIDB_ExpertListDialog::m_mySelf = nullptr;

// The caller owns the returned dialog and must delete it before the next Create, since only the
// destructor frees the single place.
CCreateIDB_ExpertListDialog* CCreateIDB_ExpertListDialog::Create(CIDB_Obj* idb, int, ConfigParams* config)
{
    VELK_TRACE_FUNCTION("CCreateIDB_ExpertListDialog::Create()");
    if (m_mySelf != nullptr)
    {
        VELK_RAISE("An instance of this class has already been created");
        VELK_ERROR_RETURN(nullptr);
    }
    m_mySelf = new CCreateIDB_ExpertListDialog(idb, config);
    VELK_RETURN(m_mySelf);
}

// The record is kept by pointer and not copied, so it must outlive the dialog, and every selection
// is visible to the caller at once.
CCreateIDB_ExpertListDialog::CCreateIDB_ExpertListDialog(CIDB_Obj* idb, ConfigParams* config)
    : CDialog(IDD_CREATE_IDB_EXPERT_LIST, nullptr), m_pIDB_Obj(idb), m_filterParams(config), m_idbFilter(idb)
{
    RegisterVelkResources();
    // An installed filter takes precedence over the member that asks the IDB object. The choice is
    // made once here, so installing another filter later does not affect a dialog that already
    // exists.
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
}

CCreateIDB_ExpertListDialog::~CCreateIDB_ExpertListDialog()
{
    DestroyWindow();
    // The check keeps an object that is not the registered instance from clearing the pointer of
    // the one that is.
    if (m_mySelf == this)
        m_mySelf = nullptr;
}

const velk::ui::CommandMap* CCreateIDB_ExpertListDialog::GetCommandMap() const
{
    using D = CCreateIDB_ExpertListDialog;
    // Built on the first call and shared by later instances. The captured this serves only to
    // fetch the base map during building; the handlers keep just s and j and receive the current
    // dialog as d, so nothing in the map refers to a dialog that has been deleted.
    static const velk::ui::CommandMap map = [this]
    {
        velk::ui::CommandMap built{CDialog::GetCommandMap(), {}};
        for (int s = 0; s < kSectors; ++s)
            for (int j = 0; j < kSystems; ++j)
            {
                const UINT id = static_cast<UINT>(kExpertBasicConfigIds[s][j]);
                built.entries.push_back({velk::ui::CommandKind::kCommand,
                                         id,
                                         id,
                                         CBN_SELCHANGE,
                                         [s, j](CObject& d, UINT)
                                         { static_cast<D&>(d).OnSelchangeAntSyst(s, j); },
                                         {},
                                         {}});
                // Focus has its own entry because moving between boxes changes no selection, yet
                // the description must follow the box in focus.
                built.entries.push_back({velk::ui::CommandKind::kCommand,
                                         id,
                                         id,
                                         CBN_SETFOCUS,
                                         [s, j](CObject& d, UINT)
                                         { static_cast<D&>(d).OnSetfocusAntSyst(s, j); },
                                         {},
                                         {}});
            }
        return built;
    }();
    return &map;
}

void CCreateIDB_ExpertListDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Control(dx, IDC_SELECTED_CABINETS, m_cabinetList);
    velk::ui::DDX_Control(dx, IDC_EXPERT_SYSTEMS, m_antennaSectorList);
}

// Expects sector below kSectors and system below kSystems, and relies on the form having a combo
// box for every id in the table.
velk::ui::CComboBox& CCreateIDB_ExpertListDialog::List(int sector, int system) const
{
    return *static_cast<velk::ui::CComboBox*>(GetDlgItem(kExpertBasicConfigIds[sector][system]));
}

// Works in passes whose order matters: save the codes, fill the boxes, decide whether OK is
// possible, then preselect and store. Filling is finished before the first code is stored, so the
// questions see the record as the main dialog handed it over.
BOOL CCreateIDB_ExpertListDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCreateIDB_ExpertListDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    if (!VELK_REQUIRE_TEXT(m_filterParams != nullptr, "m_filterParams != NULL"))
        VELK_ERROR_RETURN(TRUE);
    ConfigParams& config = *m_filterParams;
    // Covers the whole grid and not just the configured sectors, because OnCancel writes the whole
    // grid back.
    for (int s = 0; s < kSectors; ++s)
        for (int j = 0; j < kSystems; ++j)
            m_openedBasicConfig[s][j] = config.antennaSector[s].antennaSystem[j].basicConfig;
    FillCabinetRows();
    InitAntennaSystemListColumns();
    const bool perSector = FirstCabinetHasRadioUnits(config);
    for (int s = 0; s < kSectors; ++s)
        for (int j = 0; j < kSystems; ++j)
        {
            // A frequency of -1 marks a place without an antenna system; its box stays empty and
            // its stored code is left alone.
            if (config.antennaSector[s].antennaSystem[j].frequency == -1)
                continue;
            int codes[kMaxCodes + 1] = {};
            int count = 0;
            // The classic question addresses a system by one flat index, so sector 2, system 1 is
            // asked as 2 * kSystems + 1. With radio units the answer holds for a whole sector, so
            // only the box of system 0 is filled and count stays 0 for the others.
            if (!perSector)
                count = m_filter->FilterConfigParams(kExpertMethod, kParamBasicConfig, &config,
                                                     kSystems * s + j, codes, 0);
            else if (j == 0)
                count = FilterSectorBasicConfigs(s, codes);
            velk::ui::CComboBox& list = List(s, j);
            // The clamp handles both ends: the filter can answer -1 when there is no IDB object,
            // and a count above kMaxCodes must not read past the buffer.
            for (int c = 0; c < std::clamp(count, 0, kMaxCodes); ++c)
            {
                const int entry = list.AddString(
                    g_basicConfigTypeConvTableObj.ID_ToText(codes[c], CT_PLAIN_LOOKUP).GetString());
                // The code is attached at the index AddString returned, which differs from c if
                // the box sorts its entries. Going through unsigned stops sign extension on 64
                // bits: -1 is held as 0xFFFFFFFF and is cast back to int as -1.
                list.SetItemData(entry, static_cast<DWORD_PTR>(static_cast<unsigned>(codes[c])));
            }
            if (count > 0)
                list.EnableWindow(TRUE);
        }
    velk::ui::CWnd* ok = GetDlgItem(IDOK);
    // Without a choice for the very first system there is nothing to build. Returning here also
    // skips the preselection, so the record stays as it was.
    if (List(0, 0).GetCount() == 0)
    {
        ok->EnableWindow(FALSE);
        VELK_RETURN(TRUE);
    }
    // Each configured sector needs at least one choice for its first system; a single empty one
    // blocks OK.
    for (int s = 0; s < std::clamp(config.noOfAntennaSectors, 0, kSectors); ++s)
        if (List(s, 0).GetCount() == 0)
            ok->EnableWindow(FALSE);
    for (int j = 0; j < kSystems; ++j)
        for (int s = 0; s < kSectors; ++s)
        {
            velk::ui::CComboBox& list = List(s, j);
            list.SetCurSel(0);
            // Must come before the disabling below, because StoreSelectedBasicConfig ignores a
            // disabled box. A box with one entry thus gets its code stored and is then greyed, as
            // there is nothing to choose; an empty box has no selection and stores nothing.
            StoreSelectedBasicConfig(list, s, j);
            if (list.GetCount() <= 1)
                list.EnableWindow(FALSE);
        }
    VELK_RETURN(TRUE);
}

void CCreateIDB_ExpertListDialog::FillCabinetRows()
{
    struct Column
    {
        const char* heading;
        int width;
    };
    static const Column kColumns[] = {
        {"No", 50}, {"Type", 90}, {"Power", 180}, {"Climate", 180}, {"Cable", 100}};
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c)
        m_cabinetList.InsertColumn(c, kColumns[c].heading, LVCFMT_LEFT, kColumns[c].width);
    const ConfigParams& config = *m_filterParams;
    // The count comes from the record, so it is clamped to the size of the cabinet array before it
    // is used as a bound.
    for (int c = 0; c < std::clamp(config.noOfCabinets, 0, MAX_NO_OF_CABINETS); ++c)
    {
        const CabinetParams& cabinet = config.cabinet[c];
        CString number;
        number.Format("%d", c);
        const int row = m_cabinetList.InsertItem(c, number.GetString());
        m_cabinetList.SetItemText(
            row, 1, g_cabinetTypeConvTableObj.ID_ToText(cabinet.cabinetType, CT_PLAIN_LOOKUP).GetString());
        m_cabinetList.SetItemText(row, 2, CabinetPowerText(cabinet, cabinet.cabinetType).GetString());
        m_cabinetList.SetItemText(
            row, 3,
            g_climateSystemTypeConvTableObj.ID_ToText(cabinet.climateSystem, CT_PLAIN_LOOKUP).GetString());
        // The first cabinet shows a dash in place of a cable length; the others show the text for
        // their stored value.
        m_cabinetList.SetItemText(
            row, 4,
            c == 0
                ? "--"
                : g_cableLengthTypeConvTableObj.ID_ToText(cabinet.cableLength, CT_PLAIN_LOOKUP).GetString());
    }
}

void CCreateIDB_ExpertListDialog::InitAntennaSystemListColumns()
{
    const ConfigParams& config = *m_filterParams;
    m_systemList.InitColumnData();
    m_antennaColumns.RemoveAll();
    // The first antenna system of sector 0 is the one a radio-unit station describes by its RBB.
    if (config.antennaSector[0].antennaSystem[0].rbbTX > 0)
        SetRadioUnitColumns(m_antennaColumns, true);
    else
        SetExpertColumns(m_antennaColumns, true, false);
    // The column set has to be chosen before this point, since FillList lays the rows out by it.
    m_systemList.ResetColumns();
    m_systemList.FillList(m_antennaSectorList, m_antennaColumns, config, -1);
}

// Works on a copy because the other sectors are emptied for the question. With three sectors and
// sector 1 asked, sectors 0 and 2 lose their systems in the copy while the user's record keeps
// them.
int CCreateIDB_ExpertListDialog::FilterSectorBasicConfigs(int sector, int* codes)
{
    ConfigParams copy = *m_filterParams;
    for (int s = 0; s < std::clamp(copy.noOfAntennaSectors, 0, kSectors); ++s)
    {
        if (s == sector)
            continue;
        copy.antennaSector[s].noOfAntennaSystems = 0;
        for (AntennaSystemParams& system : copy.antennaSector[s].antennaSystem)
            system.Clear();
    }
    copy.noOfAntennaSectors = 1;
    // The store runs the filter and the restore below reads its result, so the two calls belong
    // together in this order.
    m_filter->FiltrateStore(kExpertMethod, copy, 0, 0, 0);
    return m_filter->FiltrateRestore(kParamBasicConfig, codes, kMaxCodes, 0, 0);
}

void CCreateIDB_ExpertListDialog::StoreSelectedBasicConfig(velk::ui::CComboBox& list, int sector, int system)
{
    // A disabled box or one without a selection leaves the code in the record unchanged, so a
    // caller may pass any box of the grid.
    if (list.IsWindowEnabled() == FALSE || list.GetCurSel() < 0)
        return;
    m_filterParams->antennaSector[sector].antennaSystem[system].basicConfig =
        static_cast<int>(list.GetItemData(list.GetCurSel()));
}

// Runs for selections made by the user. SetCurSel sends no CBN_SELCHANGE, which is why
// OnInitDialog stores its preselected entries itself.
void CCreateIDB_ExpertListDialog::OnSelchangeAntSyst(int sector, int system)
{
    velk::ui::CComboBox& list = List(sector, system);
    int code = 0;
    if (list.GetCurSel() >= 0)
    {
        code = static_cast<int>(list.GetItemData(list.GetCurSel()));
        m_filterParams->antennaSector[sector].antennaSystem[system].basicConfig = code;
    }
    Describe(code);
}

// Only refreshes the description; the record is not written when a box merely gains focus.
void CCreateIDB_ExpertListDialog::OnSetfocusAntSyst(int sector, int system)
{
    velk::ui::CComboBox& list = List(sector, system);
    Describe(list.GetCurSel() >= 0 ? static_cast<int>(list.GetItemData(list.GetCurSel())) : 0);
}

// The result of GetBlockComment is not checked: if it fails without filling the text, the empty
// string removes the description of the previous code.
void CCreateIDB_ExpertListDialog::Describe(int code)
{
    CString text;
    m_filter->GetBlockComment(kBasicConfigTable, code, text);
    SetDlgItemText(IDC_SCC_DESCRIPTION, text.GetString());
}

// Returns 0 for a refusal, an empty dialog slot and a cancelled dialog alike, and OnOK builds in
// all three cases. The request is assembled from the record, not from the IDB being replaced.
unsigned long CCreateIDB_ExpertListDialog::AskReuse()
{
    // The second button is the default, so pressing Enter answers No.
    constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    if (DisplayUserInfo("Do you want to re-use the data from the previous configuration?", kQuestion) !=
        IDYES)
        return 0;
    const CreateIDB_SubDialogs& slots = GetCreateIDB_SubDialogs();
    if (!slots.siteDataReuse)
    {
        DialogNotAvailable("The re-use dialog");
        return 0;
    }
    const ConfigParams& config = *m_filterParams;
    CreateIDB_ReuseRequest request;
    request.idb = m_pIDB_Obj;
    request.powerSystem = config.cabinet[0].powerSystem;
    request.cabinetType = config.cabinet[0].cabinetType;
    // Unlike the standard list, the expert list tells neither the sectors nor the transmission.
    const int sectors = std::clamp(config.noOfAntennaSectors, 0, kSectors);
    for (int s = 0; s < sectors; ++s)
        for (int a = 0; a < std::clamp(config.antennaSector[s].noOfAntennaSystems, 0, kSystems); ++a)
            request.allCduJ = request.allCduJ && config.antennaSector[s].antennaSystem[a].cduType == -4;
    if (slots.siteDataReuseChecks)
        slots.siteDataReuseChecks(m_pIDB_Obj, config, request);
    for (int s = 0; s < sectors; ++s)
        for (int a = 0; a < std::clamp(config.antennaSector[s].noOfAntennaSystems, 0, kSystems); ++a)
        {
            const AntennaSystemParams& system = config.antennaSector[s].antennaSystem[a];
            // The cast folds two bounds into one test: -1 becomes a huge unsigned number and is
            // dropped like 18, while 0 to 17 are kept. Equal types are added once per record
            // entry, so the list can hold duplicates.
            for (int re = 0; re < std::clamp(system.maxNoOfRE, 0, MAX_NO_OF_RE); ++re)
                if (static_cast<unsigned>(system.re[re].reType) <= 17)
                    request.reTypes.push_back(
                        g_reTypeConvTableObj.ID_ToText(system.re[re].reType, CT_PLAIN_LOOKUP));
        }
    request.dxType = FirstCabinetHasRadioUnits(config) ? 4 : 0;
    request.title = "Re-use Site Specific Data";
    const CreateIDB_ReuseAnswer answer = slots.siteDataReuse(request);
    // A cancelled re-use builds all the same, without site data.
    return answer.result == IDOK ? answer.mask : 0;
}

// Both questions come before the build, since nothing has been changed until then and the user can
// still back out of the first. From the build on, success and failure both end the dialog with
// IDOK, and m_bBuilt tells them apart.
void CCreateIDB_ExpertListDialog::OnOK()
{
    VELK_TRACE_FUNCTION("CCreateIDB_ExpertListDialog::OnOK()");
    if (!VELK_REQUIRE_TEXT(m_filterParams != nullptr, "m_filterParams != NULL"))
        VELK_ERROR_RETURN();
    const bool idbPresent = OneOf(
        m_pIDB_Obj->GetVelk_State(),
        {oms_kolm_velk_state_local, oms_kolm_velk_state_connected_local_IDB, oms_kolm_velk_state_connected});
    // No keeps the list open, as the standard list does: the main dialog would otherwise take the
    // unbuilt IDB as made.
    if (idbPresent &&
        DisplayUserInfo(IDS_OVERWRITE_VELK_IDB, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        VELK_RETURN();
    // Disabled only after the overwrite question, so that answering No leaves the button usable.
    // It is not enabled again, which keeps a second press from starting another build before the
    // dialog ends.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    CString path;
    COperationManager::Get()->GetVelk_Path(path);
    path += "config.cfg";
    // Without an IDB to replace there is no site data to carry over, so the question is skipped
    // and the mask is 0.
    const unsigned long reuseMask = idbPresent ? AskReuse() : 0;

    // Has to exist before BuildConfig and Open run, because ProgressReport requires the pointer
    // when they call back.
    m_progressDialog = CProgressDialog::Create(10000, 30, 1);
    m_pIDB_Obj->CreateTmpInfoFile(*m_filterParams, kExpertMethod);
    m_progressDialog->Show(nullptr, 0, 0);
    // Raised around BuildConfig only. Both long calls share one callback, and this flag is what
    // tells ReportBuildProgress which of them is reporting.
    m_bBuildPhase = true;
    ServiceResult result = m_pIDB_Obj->BuildConfig(&ProgressRpt, *m_filterParams, path, kExpertMethod);
    m_bBuildPhase = false;
    // A failed build skips the opening and keeps its own result; otherwise the result of Open
    // decides the outcome.
    if (result == srOK)
    {
        result = m_pIDB_Obj->Open(&ProgressRpt, path, reuseMask, false, false, m_filterParams);
        if (const auto& ngs = GetCreateIDB_SubDialogs().ngsReuse; ngs)
            ngs(m_pIDB_Obj, *m_filterParams);
    }
    // Closed on both paths, and before the failure message so that the two windows do not show
    // together.
    CloseProgress(m_progressDialog);
    if (result == srOK)
    {
        m_pIDB_Obj->ChangeIDB_OperState(0);
        m_bBuilt = true;
    }
    else
        DisplayUserInfo(OperationText(BuildFailureText(result)).GetString(), MB_ICONEXCLAMATION);
    COperationManager::Get()->Update();
    EndDialog(IDOK);
    VELK_RETURN();
}

// Undoes the preselection as well as the user's choices: if a system came with code 7 and its box
// stored 9, it leaves with 7 again.
void CCreateIDB_ExpertListDialog::OnCancel()
{
    // The codes the lists wrote would narrow the main dialog's next questions.
    if (m_filterParams != nullptr)
        for (int s = 0; s < kSectors; ++s)
            for (int j = 0; j < kSystems; ++j)
                m_filterParams->antennaSector[s].antennaSystem[j].basicConfig = m_openedBasicConfig[s][j];
    EndDialog(IDCANCEL);
}

BOOL CCreateIDB_ExpertListDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

// Static so that it can be handed over as an ordinary function pointer; it reaches the dialog
// through m_mySelf and answers 0 when there is none.
int CCreateIDB_ExpertListDialog::ProgressRpt(int percent, const CString& text)
{
    return m_mySelf != nullptr ? m_mySelf->ProgressReport(percent, text) : 0;
}

int CCreateIDB_ExpertListDialog::ProgressReport(int percent, const CString& text)
{
    VELK_TRACE_FUNCTION("CCreateIDB_ExpertListDialog::ProgressReport()");
    if (!VELK_REQUIRE_TEXT(m_progressDialog != nullptr, "m_progressDialog != NULL"))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(ReportBuildProgress(*m_progressDialog, m_bBuildPhase, percent, text));
}

// Wraps the configuration list already in the slot instead of replacing it. Anything that later
// assigns the slot without wrapping it in turn would drop the expert list, so the standard list
// has to be installed first.
void InstallCreateIDB_ExpertListDialog()
{
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.configurationList = [standard = dialogs.configurationList](const CreateIDB_ListStep& step)
    {
        // Other methods go to the captured list; if that slot was empty, the caller gets a default
        // outcome.
        if (step.method != kExpertMethod)
            return standard ? standard(step) : CreateIDB_ListOutcome{};
        CreateIDB_ListOutcome outcome;
        // Deleting the dialog on leaving the handler clears the single instance, so the step can
        // be run again.
        const std::unique_ptr<CCreateIDB_ExpertListDialog> list(
            CCreateIDB_ExpertListDialog::Create(step.idb, 0, step.config));
        if (list == nullptr)
            return outcome;
        outcome.result = list->DoModal();
        outcome.built = list->Built();
        return outcome;
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}
