/*
 * Runs the main Create-IDB dialog, in which a technician puts together a station's configuration,
 * and the path by which a macro supplies the same data in a block. Both work on one record,
 * m_ConfigData. Handlers change the record, often through a sub-dialog, and then rebuild the
 * lists, combos and button states from it, so the controls follow the record. UpdateCtrlLists has
 * to come before UpdateButtonState, because the button rules read the selected rows. OnOK leads
 * the record through the active antenna, cable length and configuration list steps. For a macro,
 * CheckMacroData must succeed before CreateMacro_IDB builds.
 */
#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/dialogs/create_idb/create_idb_current_config.h"
#include "velk/dialogs/create_idb/create_idb_dbb_list.h"
#include "general/one_of.h"

#include "velk/dialogs/create_idb/create_idb_standard_list_dialog.h"
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_detected_hw_info_operation.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/unit_define_registrations.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/general_log.h"
#include "general/shared_constants.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/resources.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using namespace velk::resources;

namespace
{

enum : int
{
    kStandard = 0,
    kExpert = 1,
};

// The filter's parameter kinds the rules ask.
enum : int
{
    kParamCabinetType = 1,
    kParamFrequency = 5,
    kParamActiveAntenna = 11,
    kParamTxCombining = 13,
};

bool HoldsIdb(int state)
{
    // OnOK asks this before it puts the station's name in the main window's title.
    return OneOf(state, {oms_kolm_velk_state_local, oms_kolm_velk_state_connected_local_IDB,
                         oms_kolm_velk_state_connected});
}

// A cabinet of these types feeds a splitter: the sector list shows the "Splitter" column.
bool HasSplitter(int cabinetType)
{
    // Compares the type as stored, not the folded one, so each V2 variant has to be listed by
    // itself.
    return OneOf(cabinetType,
                 {ctFazo, ctGexo, ctDoka, ctJabo, ctHupe, ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2, ctDokaV2});
}

CabinetType Folded(int cabinetType)
{
    return FoldedCabinetType(cabinetType);
}

CString QorvText(int id)
{
    // Entries are added to the Qorv list and later searched with FindStringExact by this same
    // text. Both sides must keep using this lookup, or the search finds nothing and entry 0 is
    // selected.
    return g_qorvEquipment_ConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP);
}

void Log(const char* text)
{
    // The source line in the log is the one of this helper, not of its caller, so the text has to
    // say where it came from.
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, text);
}

// One line of the dump: its label and the value.
void LogValue(const char* label, int value)
{
    CString line;
    line.Format("%s: %d", label, value);
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, line.GetString());
}

} // namespace

// The one live dialog: set by Create, reset by the destructor.
CCreateIDB_Dialog* CCreateIDB_Dialog::m_mySelf = nullptr;

// Gives out at most one dialog at a time. A second call while the first object lives raises an
// error and returns nullptr. The caller owns the object, and deleting it makes Create usable
// again.
CCreateIDB_Dialog* CCreateIDB_Dialog::Create(CIDB_Obj* idb, int unused, int method)
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::Create()");
    (void)unused;
    if (m_mySelf != nullptr)
    {
        VELK_RAISE("An instance of this class has already been created");
        VELK_ERROR_RETURN(nullptr);
    }
    m_mySelf = new CCreateIDB_Dialog(idb, method);
    VELK_RETURN(m_mySelf);
}

CCreateIDB_Dialog::CCreateIDB_Dialog(CIDB_Obj* idb, int method)
    : CDialog(IDD_CREATE_IDB, velk::ui::AfxGetMainWnd()), m_pIDB_Obj(idb),
      m_ConfigData(std::make_unique<ConfigParams>()), m_method(method),
      m_previousConfigKey(method == kExpert ? velk::constants::kExpertConfigKey
                                            : velk::constants::kConfigKey),
      m_idbFilter(idb)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB);
    // An installed filter goes before the dialog's own m_idbFilter. The choice is made here, at
    // construction, and m_filter merely points to the filter, so an installed one has to outlive
    // the dialog.
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
}

CCreateIDB_Dialog::~CCreateIDB_Dialog()
{
    m_pIDB_Obj = nullptr;
    if (m_mySelf == this)
        m_mySelf = nullptr;
}

INT_PTR CCreateIDB_Dialog::DoModal()
{
    return CDialog::DoModal();
}

namespace
{

// A value is wrong when its table has no text for it.
bool Known(CConversionTable& table, int id)
{
    // Rests on the exact text "Unknown". If a table used another word for a missing id, CheckValue
    // would let wrong values through.
    return table.ID_ToText(id, CT_PLAIN_LOOKUP) != "Unknown";
}

void CheckValue(CConversionTable& table, int value, const char* wrong, CString& errors)
{
    // The value is reported and left as it is. The texts add up, so one run names all the wrong
    // values and not just the first.
    if (!Known(table, value))
        errors += wrong;
}

// A count outside 1..max becomes 1, with its two-part line.
int CheckedCount(int supplied, int max, const char* what, CString& errors)
{
    // Example: 4 cabinets where 3 are allowed give "Illegal number of cabinets supplied. 4
    // cabinets supplied." and a count of 1. With 1 the caller's loops stay inside the arrays and
    // still check the first element.
    if (supplied >= 1 && supplied <= max)
        return supplied;
    errors.AppendFormat("Illegal number of %s supplied. ", what);
    errors.AppendFormat("%d %s supplied.\r\n", supplied, what);
    return 1;
}

// The block's per-sector antenna-system values and the tables that know them, in the order they are checked.
struct SystemValue
{
    // Pointers to members let one loop copy and check values of different names. The array is
    // indexed by sector, then by antenna system. A further parameter needs just a row in the table
    // below, provided it is an int array of this shape.
    int (VelkCreateIDBRun::*values)[3][4];
    int AntennaSystemParams::*field;
    CConversionTable* table;
    const char* wrong;
};

const SystemValue kSystemValues[] = {
    {&VelkCreateIDBRun::Frequency, &AntennaSystemParams::frequency, &g_systemTypeConvTableObj,
     "Unknown Frequency supplied.\r\n"},
    {&VelkCreateIDBRun::CDUType, &AntennaSystemParams::cduType, &g_CDU_TypeConvTableObj,
     "Unknown CDU type supplied.\r\n"},
    {&VelkCreateIDBRun::Duplexer, &AntennaSystemParams::duplexer, &g_duplexerTypeConvTableObj,
     "Unknown value for Duplexer supplied.\r\n"},
    {&VelkCreateIDBRun::TMA, &AntennaSystemParams::tma, &g_TMA_TypeConvTableObj,
     "Unknown value for TMA supplied.\r\n"},
    {&VelkCreateIDBRun::ActiveAntennaType, &AntennaSystemParams::activeAntennaType,
     &g_activeAntennaTypeConvTableObj, "Unknown value for Active antenna supplied.\r\n"},
    {&VelkCreateIDBRun::CombinerType, &AntennaSystemParams::txCombining, &g_tx_combiningTypeConvTableObj,
     "Unknown value for TX Combining supplied.\r\n"},
    {&VelkCreateIDBRun::RXAntennaSharing, &AntennaSystemParams::rxAntennaSharing,
     &g_rx_antSharingTypeConvTableObj, "Unknown value for RX antenna Sharing supplied.\r\n"},
    {&VelkCreateIDBRun::RXDiversity, &AntennaSystemParams::rxDiversity, &g_rx_diversityTypeConvTableObj,
     "Unknown value for RX Diversity supplied.\r\n"},
    {&VelkCreateIDBRun::SplitterType, &AntennaSystemParams::splitter, &g_splitterTypeConvTableObj,
     "Unknown value for Splitter supplied.\r\n"},
};

// Equal to the first dimension of the block's arrays; the sector loop may not go past it.
constexpr int kBlockSectors = 3;

} // namespace

// The largest count allowed for a first cabinet of this type: cabinets for kind 0, antenna sectors
// for kind 1, and 1 for another kind. A type of the newer series gets 1 cabinet and 3 sectors. For
// some types the dialog's own record decides between 3 and 4 cabinets, so the answer is not fixed
// by the arguments alone.
int CCreateIDB_Dialog::MaxNoOfCabsAndSectors(int cabinetType, int kind) const
{
    const CabinetType folded = Folded(cabinetType);
    const bool newer = GetKolm_Family(folded) == kfNewerSeries;
    if (kind == 0)
    {
        if (newer)
            return 1;
        if (OneOf(folded, {ctBemi, ctBira, ctBolu, ctFeso, ctGilu_1}))
            return 2;
        if (folded == ctGupa)
            return m_ConfigData->cabinet[0].cabinetType == ctHami ? 4 : 3;
        if (OneOf(folded, {ctHami, ctHeko, ctDiro}))
            return m_ConfigData->masterCabinetType != 0 ? 4 : 3;
        return 1;
    }
    if (kind == 1)
    {
        const bool three =
            newer || OneOf(folded, {ctBira, ctBolu,   ctFeso,   ctGupa,   ctFuvo,  ctBuxe,   ctHami,
                                    ctGavi, ctDafo,   ctHeko,   ctDiro,   ctFipo,  ctBuxeI,  ctGilu_1,
                                    ctFazo, ctGexo,   ctFuvoV2, ctFipoV2, ctJabo,  ctBuxeV3, ctFipoV3,
                                    ctHupe, ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2});
        return three ? 3 : 1;
    }
    return 1;
}

// Fills the record from the macro's block and returns the error texts joined together; an empty
// text means that the values passed. The record is filled even when there are errors, so a caller
// must look at the text before using it.
CString CCreateIDB_Dialog::VelkCreateIDBRunToConfigParams(ConfigParams& config, const VelkCreateIDBRun& block)
{
    CString errors;
    // Reset first, so that a parameter the block does not describe stays undefined and keeps
    // nothing from an earlier use of the record.
    SetConfigParamsToUndefined(config);
    config.transmissionType = block.TransmissionInterface;
    CheckValue(g_transmissionInterfTypeConvTableObj, config.transmissionType,
               "Unknown Transmission Interface supplied.\r\n", errors);
    config.qorvType = block.Qorv_Equipment;
    CheckValue(g_qorvEquipment_ConvTableObj, config.qorvType, "Unknown Qorv equipment supplied.\r\n", errors);
    // The limits depend on the first cabinet's type, which is itself checked only in the loop
    // below. A wrong type can therefore bring a count error along with its own.
    config.noOfCabinets =
        CheckedCount(block.NoOfCabinets, MaxNoOfCabsAndSectors(block.CabinetType[0], 0), "cabinets", errors);
    config.noOfAntennaSectors = CheckedCount(
        block.NoOfAntennaSectors, MaxNoOfCabsAndSectors(block.CabinetType[0], 1), "antenna sectors", errors);
    config.masterCabinetType = block.MasterCabinetType;
    if (config.masterCabinetType != 0 && config.masterCabinetType != 1)
        errors += "Unknown Master cabinet type supplied.\r\n";
    for (int c = 0; c < config.noOfCabinets; ++c)
    {
        CabinetParams& cabinet = config.cabinet[c];
        cabinet.cabinetType = block.CabinetType[c];
        CheckValue(g_cabinetTypeConvTableObj, cabinet.cabinetType, "Unknown Cabinet type supplied.\r\n",
                   errors);
        // The dialog keeps the same rule by other means: UpdateTransmissionControls disables the
        // T1 button for this type.
        if (cabinet.cabinetType == ctBolu && config.transmissionType == titT1)
            errors += "Illegal transmission interface type for Kolm Bolu supplied.\r\n";
        cabinet.cableLength = block.InterCabinetCableLength[c];
        CheckValue(g_cableLengthTypeConvTableObj, cabinet.cableLength,
                   "Unknown Intercabinet cable length supplied.\r\n", errors);
        cabinet.climateSystem = block.ClimateSystem[c];
        CheckValue(g_climateSystemTypeConvTableObj, cabinet.climateSystem,
                   "Unknown Climate system supplied.\r\n", errors);
        cabinet.powerSystem = block.PowerSystem[c];
        CheckValue(g_powerSystemTypeConvTableObj, cabinet.powerSystem, "Unknown Power system supplied.\r\n",
                   errors);
    }
    // The block describes three sectors; a larger count was corrected above unless the station allows it.
    for (int s = 0; s < std::min(config.noOfAntennaSectors, kBlockSectors); ++s)
    {
        AntennaSectorParams& sector = config.antennaSector[s];
        sector.noOfAntennaSystems =
            CheckedCount(block.NoOfAntennaSystems[s], MAX_NO_OF_ANTENNA_SYSTEMS, "antenna systems", errors);
        for (int j = 0; j < sector.noOfAntennaSystems; ++j)
        {
            AntennaSystemParams& system = sector.antennaSystem[j];
            // The id comes from the position and is not part of the block: the first system gets
            // the table's id for index 0, the second the one for index 1.
            system.antennaSystemID = g_antennaSystemConvTableObj.IndexToID(j);
            CheckValue(g_antennaSystemConvTableObj, system.antennaSystemID,
                       "Unknown Antenna System type.\r\n", errors);
            for (const SystemValue& value : kSystemValues)
            {
                // For s = 1 and j = 2 the first table row copies block.Frequency[1][2] to the
                // frequency of the third antenna system in the second sector.
                system.*value.field = (block.*value.values)[s][j];
                CheckValue(*value.table, system.*value.field, value.wrong, errors);
            }
        }
    }
    return errors;
}

// Checks the block in two stages: first each value against its table, then, if those pass, the
// whole against the standard list, which must have an exact match. Only success changes the
// dialog's record; on wrong values the reasons are kept in m_macroMessage and shown.
bool CCreateIDB_Dialog::CheckMacroData(VelkCreateIDBRun& block)
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::CheckMacroData()");
    m_macroMessage.Empty();
    // The block comes from outside: its text need not end inside its field.
    const CString scc(std::string(block.SccStr, strnlen(block.SccStr, sizeof block.SccStr)).c_str());
    // Conversion and match work on this separate record, so a rejected block leaves m_ConfigData
    // as it was.
    ConfigParams candidate;
    CString errors = VelkCreateIDBRunToConfigParams(candidate, block);
    if (errors.IsEmpty())
    {
        const std::unique_ptr<CCreateIDB_StandardListDialog> list(CCreateIDB_StandardListDialog::Create(
            m_pIDB_Obj, false, &candidate, true, m_bCurrentIDB, m_bShowSplitter));
        // This return leaves m_macroMessage empty: the failure is not one of the supplied values.
        if (list == nullptr)
            VELK_ERROR_RETURN(false);
        list->SetMacro(m_macro);
        list->Set_SCC_str(scc);
        // Returns its complaints as text too, so they join the same message as the table checks.
        errors = list->GetExactMatch();
        if (errors.IsEmpty())
        {
            // Kept for later: CreateMacro_IDB hands it to its own list, and the configuration list
            // step passes it on.
            m_sccString = scc;
            // With a visual mode the record is filled from the block again; without one it takes
            // its values from the matched candidate.
            if (g_visualMode != 0)
                VelkCreateIDBRunToConfigParams(*m_ConfigData, block);
            else
                SetMacroParameters(*m_ConfigData, candidate);
        }
    }
    if (errors.IsEmpty())
        VELK_RETURN(true);
    // A reference, so the text put together here is also what remains in m_macroMessage after the
    // call.
    CString& message = m_macroMessage;
    velk::ui::LoadResourceString(nullptr, IDS_AUTOMATION_VALUES_WRONG, message);
    message += "\r\n\r\nThe following parameters were not correct:\r\n";
    message += errors;
    // Logged as well: without a visual mode the log is the only place it is seen.
    DisplayUserInfo(message.GetString(), MB_ICONINFORMATION, 0, true);
    VELK_RETURN(false);
}

// Builds the IDB without showing this dialog. It takes the record and the SCC text left by a
// successful CheckMacroData and therefore has to run after it.
bool CCreateIDB_Dialog::CreateMacro_IDB()
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::CreateMacro_IDB()");
    // The record holds what CheckMacroData matched; the list selects nothing itself.
    const std::unique_ptr<CCreateIDB_StandardListDialog> list(CCreateIDB_StandardListDialog::Create(
        m_pIDB_Obj, false, m_ConfigData.get(), true, m_bCurrentIDB, m_bShowSplitter));
    if (list == nullptr)
        VELK_ERROR_RETURN(false);
    list->Set_SCC_str(m_sccString);
    const bool built = list->CreateMacro_IDB() == srOK;
    // Emptied on success, so that no message of an earlier attempt is taken for this one.
    m_macroMessage = built ? CString() : list->FailureText();
    VELK_RETURN(built);
}

// Ties the control members to the template's controls. OnInitDialog uses those members only after
// its base class call.
void CCreateIDB_Dialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Control(dx, IDC_CABINET_LIST, m_cabinetList);
    velk::ui::DDX_Control(dx, IDC_ANTENNA_LIST, m_antennaSectorList);
    velk::ui::DDX_Control(dx, IDC_TRANSMISSION_E1, m_e1Button);
    velk::ui::DDX_Control(dx, IDC_TRANSMISSION_T1, m_t1Button);
    velk::ui::DDX_Control(dx, IDC_TRANSMISSION_INTERNAL, m_internalButton);
    velk::ui::DDX_Control(dx, IDC_QORV_COMBO, m_qorvCombo);
    velk::ui::DDX_Control(dx, IDC_DBB_COMBO, m_dbbCombo);
    velk::ui::DDX_Control(dx, IDC_SITE_CONFIG_LIST, m_siteConfigList);
}

BOOL CCreateIDB_Dialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::OnInitDialog()");
    CDialog::OnInitDialog();
    // "Internal" only shows the interface; the tip says why it cannot be chosen.
    m_internalButton.EnableWindow(FALSE);
    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    CString note;
    velk::ui::LoadResourceString(nullptr, IDS_INTERNAL_TRANSMISSION_NOTE, note);
    m_toolTip.AddTool(&m_internalButton, note.GetString());
    // The delays are in milliseconds: the tip shows almost at once and stays for 15 seconds. The
    // maximum width set below makes the long text wrap instead of running on in one line.
    m_toolTip.SetDelayTime(TTDT_AUTOPOP, 15000);
    m_toolTip.SetDelayTime(TTDT_INITIAL, 1);
    m_toolTip.SetMaxTipWidth(120);
    m_toolTip.SetTitle(TTI_WARNING, "Note:");

    m_cabinetList.InsertColumn(0, "No.", LVCFMT_LEFT, 30);
    m_cabinetList.InsertColumn(1, "Type", LVCFMT_LEFT, 90);
    m_cabinetList.InsertColumn(2, "Power System", LVCFMT_LEFT, 165);
    m_cabinetList.InsertColumn(3, "Climate System", LVCFMT_LEFT, 145);
    m_systemList.InitColumnData();
    InitAntennaSystemListColumns();
    if (m_method == kExpert)
        SetWindowText((GetWindowText() + " - Expert Method").GetString());
    // With a macro the record already holds what CheckMacroData stored; loading the previous
    // configuration would replace it.
    if (m_macro == 0)
        GetPreviousConfig();
    CheckDlgButton(IDC_DEFAULT_IDB, BST_CHECKED);
    FillQorvEquipmentCombo();
    // Has to come before UpdateButtonState: the classic rules enable OK only while one of the
    // transmission buttons is checked, and this call checks one.
    UpdateTransmissionControls();
    m_bCurrentIDB = false;
    int state = 0;
    // ReadVelkState stands first because it fills state; when it fails, the rest is not evaluated
    // and the choice stays disabled.
    Enable(IDC_CURRENT_IDB, ReadVelkState(state) && state != oms_kolm_velk_state_init &&
                                state != oms_kolm_velk_state_connected_no_IDB);
    UpdateCtrlLists();
    UpdateButtonState();
    // Last, because UpdateCtrlLists may put "Undefined" into this list; the fill empties it and
    // starts again from the record.
    FillDBBCombo();
    VELK_RETURN(TRUE);
}

const velk::ui::CommandMap* CCreateIDB_Dialog::GetCommandMap() const
{
    using D = CCreateIDB_Dialog;
    using namespace velk::ui;
    // Built at the first call and shared by later dialogs, so it may hold member function pointers
    // but nothing that belongs to one instance. The base class map goes in as the parent.
    static const CommandMap map{
        CDialog::GetCommandMap(),
        {
            OnClicked<D>(IDC_DEFAULT_IDB, &D::OnClickDefaultIDB),
            OnClicked<D>(IDC_CURRENT_IDB, &D::OnClickCurrentIDB),
            OnNotifyOf<D>(NM_CLICK, IDC_CABINET_LIST, &D::OnClickConfigureCabinet),
            OnNotifyOf<D>(NM_DBLCLK, IDC_CABINET_LIST, &D::OnDblclkConfigureCabinet),
            OnClicked<D>(IDC_CABINET_NEW, &D::OnConfigureCabinetNew),
            OnClicked<D>(IDC_CABINET_MODIFY, &D::OnConfigureCabinetModify),
            OnClicked<D>(IDC_CABINET_DELETE, &D::OnConfigureCabinetDelete),
            OnNotifyOf<D>(NM_CLICK, IDC_ANTENNA_LIST, &D::OnClickConfigureAntennaSystem),
            OnNotifyOf<D>(NM_DBLCLK, IDC_ANTENNA_LIST, &D::OnDblclkConfigureAntennaSystem),
            OnClicked<D>(IDC_SECTOR_NEW, &D::OnConfigureAntennaSystemNew),
            OnClicked<D>(IDC_SECTOR_MODIFY, &D::OnConfigureAntennaSystemModify),
            OnClicked<D>(IDC_SECTOR_DELETE, &D::OnConfigureAntennaSystemDelete),
            OnCommandOf<D>(IDC_DBB_COMBO, CBN_SELCHANGE, &D::OnSelchangeDBB),
            OnCommandOf<D>(IDC_QORV_COMBO, CBN_SELCHANGE, &D::OnSelchangeQorvEquipment),
            OnClicked<D>(IDC_TRANSMISSION_E1, &D::OnTransmissionE1_Click),
            OnClicked<D>(IDC_TRANSMISSION_T1, &D::OnTransmissionT1_Click),
            OnClicked<D>(IDC_TRANSMISSION_INTERNAL, &D::OnTransmissionInternalClick),
            OnClicked<D>(IDC_DISPLAY_DETECTED_HW, &D::OnClickDisplayDetectedHWInfo),
            OnClicked<D>(IDC_CLEAR_ALL, &D::OnClearAll),
        }};
    return &map;
}

BOOL CCreateIDB_Dialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

BOOL CCreateIDB_Dialog::PreTranslateMessage(MSG* msg)
{
    // The tooltip control learns of mouse movement only from the messages passed on here; without
    // this the note would not appear.
    m_toolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// ---- Present setup ----

void CCreateIDB_Dialog::GetPreviousConfig()
{
    // Without an installed loader the record stays as it is. After OnClearAll that means an empty
    // configuration.
    if (const auto& load = GetCreateIDB_SubDialogs().getPreviousConfig)
        load(m_previousConfigKey, m_method, *m_ConfigData);
}

void CCreateIDB_Dialog::SetPreviousConfig()
{
    // The counterpart of GetPreviousConfig, under the same key and method, so that the standard
    // and expert methods each keep their own configuration.
    if (const auto& store = GetCreateIDB_SubDialogs().setPreviousConfig)
        store(m_previousConfigKey, m_method, *m_ConfigData);
}

// Rebuilds the record from the IDB in memory. It returns nothing: OnClickCurrentIDB goes on to
// show whatever the record holds, even after a failure.
void CCreateIDB_Dialog::GetCurrentConfig()
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::GetCurrentConfig()");
    CObjectManager* manager = CObjectManager::Get();
    CApp* app = CObjectManager::GetApp();
    // If one of the three is missing, nothing is read and the record stays as OnClearAll left it.
    if (!VELK_CHECK(m_pIDB_Obj != NULL) || !VELK_CHECK(manager != NULL) || !VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN();
    if (!ReadCurrentIDB(*m_ConfigData, m_method, *m_pIDB_Obj, *manager, *app))
    {
        // The record on show is only part of the station's: the technician must not take it for whole.
        DisplayUserInfo("\r\nThe current IDB could not be read completely.\r\nThe configuration shows only "
                        "what was read before the failure.\r\n",
                        MB_ICONWARNING, 0, false);
        VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

void CCreateIDB_Dialog::FillDBBCombo()
{
    ::FillDBBCombo(m_dbbCombo, *m_ConfigData, m_method, *m_filter);
}

// The DBB choice is redrawn in the site configuration list alone; the antenna sector list and the
// buttons are left as they are.
void CCreateIDB_Dialog::OnSelchangeDBB()
{
    m_ConfigData->dbb = SelectedDBB(m_dbbCombo);
    m_siteConfigList.DeleteAllItems();
    m_systemList.ResetColumns();
    m_systemList.FillList(m_siteConfigList, m_siteColumns, *m_ConfigData, -1);
}

void CCreateIDB_Dialog::OnClickDefaultIDB()
{
    // Cleared first, so nothing of the setup on show remains if no previous configuration can be
    // loaded. The refresh calls then run a second time, now on the loaded record.
    OnClearAll();
    GetPreviousConfig();
    FillQorvEquipmentCombo();
    UpdateTransmissionControls();
    UpdateCtrlLists();
    UpdateButtonState();
    m_bCurrentIDB = false;
    FillDBBCombo();
    Log("GetPreviousIDB");
    PrintConfigParams();
}

void CCreateIDB_Dialog::OnClickCurrentIDB()
{
    OnClearAll();
    GetCurrentConfig();
    FillQorvEquipmentCombo();
    UpdateTransmissionControls();
    UpdateCtrlLists();
    UpdateButtonState();
    // Passed on to the standard list and to the configuration list step, which thereby know where
    // the record started from.
    m_bCurrentIDB = true;
    FillDBBCombo();
    Log("GetCurrentIDB");
    PrintConfigParams();
}

// ---- Transmission and Qorv ----

void CCreateIDB_Dialog::FillQorvEquipmentCombo()
{
    const ConfigParams& config = *m_ConfigData;
    const int first = config.cabinet[0].cabinetType;
    m_qorvCombo.ResetContent();
    // These first cabinets take no Qorv equipment, so the single entry is shown disabled.
    if (OneOf(first, {ctBolu, ctGoba, ctGupa, ctHiva}))
    {
        m_qorvCombo.AddString(QorvText(qeNoQorv).GetString());
        m_qorvCombo.EnableWindow(FALSE);
    }
    else if (first == ctHodu)
        m_qorvCombo.AddString(QorvText(qeIntegrated).GetString());
    else
    {
        m_qorvCombo.AddString(QorvText(qeNoQorv).GetString());
        // Offered only when the record already has it: an existing choice can be kept, but not
        // made anew.
        if (config.qorvType == qePSTU)
            m_qorvCombo.AddString(QorvText(qePSTU).GetString());
        m_qorvCombo.AddString(QorvText(qeMoqa).GetString());
        m_qorvCombo.AddString(QorvText(qeOther).GetString());
        m_qorvCombo.EnableWindow(TRUE);
    }
    // This pair overrides the fuller list that the first cabinet alone would get above.
    if (OneOf(first, {ctHami, ctHeko}) && config.cabinet[1].cabinetType == ctGupa)
    {
        m_qorvCombo.ResetContent();
        m_qorvCombo.AddString(QorvText(qeNoQorv).GetString());
        m_qorvCombo.EnableWindow(FALSE);
    }
    // Provisional. The record's qorvType is not touched here, and callers go on to
    // UpdateTransmissionControls, which selects the entry that belongs to it.
    m_qorvCombo.SetCurSel(0);
}

void CCreateIDB_Dialog::OnSelchangeQorvEquipment()
{
    CString text = "No";
    if (const int selected = m_qorvCombo.GetCurSel(); selected >= 0)
        m_qorvCombo.GetLBText(selected, text);
    // The entry's text gives the id, because the entries and their positions differ with the first
    // cabinet. The transmission controls follow at once, since some equipment dictates the
    // interface.
    m_ConfigData->qorvType = g_qorvEquipment_ConvTableObj.TextToID(text);
    UpdateTransmissionControls();
}

// Brings the Qorv selection and the three transmission buttons into line with the record. It also
// writes to the record: qePSTU forces E1, qeIntegrated forces the internal interface, and a type
// without a button of its own becomes E1. The buttons are enabled first and disabled again at the
// end, where the cabinet or the equipment forbids a choice.
void CCreateIDB_Dialog::UpdateTransmissionControls()
{
    ConfigParams& config = *m_ConfigData;
    m_e1Button.EnableWindow(TRUE);
    m_t1Button.EnableWindow(TRUE);
    int entry = -1;
    switch (config.qorvType)
    {
    case qeNoQorv:
        entry = m_qorvCombo.FindStringExact(-1, QorvText(qeNoQorv).GetString());
        break;
    case qePSTU:
        entry = m_qorvCombo.FindStringExact(-1, QorvText(qePSTU).GetString());
        config.transmissionType = titE1;
        break;
    case qeIntegrated:
        entry = m_qorvCombo.FindStringExact(-1, QorvText(qeIntegrated).GetString());
        m_qorvCombo.EnableWindow(FALSE);
        config.transmissionType = titInternal3;
        break;
    case qeOther:
        entry = m_qorvCombo.FindStringExact(-1, QorvText(qeOther).GetString());
        break;
    case qeMoqa:
        entry = m_qorvCombo.FindStringExact(-1, QorvText(qeMoqa).GetString());
        break;
    default:
        break;
    }
    // Equipment that the list does not offer shows entry 0, while the record keeps its value.
    m_qorvCombo.SetCurSel(entry >= 0 ? entry : 0);
    switch (config.transmissionType)
    {
    case titT1:
        m_t1Button.SetCheck(BST_CHECKED);
        m_e1Button.SetCheck(BST_UNCHECKED);
        break;
    case titInternal:
    case titInternal3:
        m_internalButton.SetCheck(BST_CHECKED);
        m_t1Button.SetCheck(BST_UNCHECKED);
        m_e1Button.SetCheck(BST_UNCHECKED);
        break;
    // Covers E1 itself as well as any other value, so afterwards button and record agree.
    default:
        m_e1Button.SetCheck(BST_CHECKED);
        m_t1Button.SetCheck(BST_UNCHECKED);
        m_internalButton.SetCheck(BST_UNCHECKED);
        config.transmissionType = titE1;
        break;
    }
    if (config.cabinet[0].cabinetType == ctBolu)
        m_t1Button.EnableWindow(FALSE);
    // With this equipment or the internal interface the transmission is settled, so neither E1 nor
    // T1 can be chosen.
    if (config.qorvType == qePSTU || config.transmissionType == titInternal3)
    {
        m_e1Button.EnableWindow(FALSE);
        m_t1Button.EnableWindow(FALSE);
    }
}

void CCreateIDB_Dialog::OnTransmissionE1_Click()
{
    // The record changes only if the button is really checked when the handler runs; the T1
    // handler works the same way.
    if (m_e1Button.GetCheck() == BST_CHECKED)
        m_ConfigData->transmissionType = titE1;
}

void CCreateIDB_Dialog::OnTransmissionT1_Click()
{
    if (m_t1Button.GetCheck() == BST_CHECKED)
        m_ConfigData->transmissionType = titT1;
}

void CCreateIDB_Dialog::OnTransmissionInternalClick()
{
    if (m_internalButton.GetCheck() == BST_CHECKED)
        m_ConfigData->transmissionType = titInternal3;
}

// Empties the setup and refreshes the controls. It serves the Clear button and is also the first
// step of the Default and Current choices. The stored previous configuration is not touched, so it
// can still be loaded afterwards.
void CCreateIDB_Dialog::OnClearAll()
{
    m_ConfigData->Clear();
    // Set after Clear, so that an empty setup starts with E1, no Qorv equipment and no DBB.
    m_ConfigData->transmissionType = titE1;
    m_ConfigData->qorvType = qeNoQorv;
    m_ConfigData->dbb = 0;
    UpdateCtrlLists();
    FillDBBCombo();
    UpdateButtonState();
    FillQorvEquipmentCombo();
    UpdateTransmissionControls();
    m_t1Button.EnableWindow(TRUE);
    m_e1Button.EnableWindow(TRUE);
}

// Asks for the state and tells whether the answer can be used. The call returns only the state, so
// failure is recognised by a changed error status; an error already standing before the call does
// not count as a failure. The value is written to state even when the result is false.
bool CCreateIDB_Dialog::ReadVelkState(int& state) const
{
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr)
        return false;
    const int before = GetErrorStatus();
    state = app->GetVelk_State();
    return GetErrorStatus() == before;
}

void CCreateIDB_Dialog::OnClickDisplayDetectedHWInfo()
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::OnClickDisplayDetectedHWInfo()");
    int state = 0;
    if (!ReadVelkState(state))
        VELK_RETURN();
    // Detected hardware is asked for only in these two connected states, the same ones for which
    // UpdateButtonState enables the button.
    if (state == oms_kolm_velk_state_connected_no_IDB || state == oms_kolm_velk_state_connected_local_IDB)
    {
        CObjectManager* manager = CObjectManager::Get();
        CKolm_Obj* station = manager != nullptr ? manager->GetKolm_Obj() : nullptr;
        if (station == nullptr)
            VELK_RETURN();
        // Not every station can report its hardware, so the capability is asked before the
        // operation starts.
        if (station->GetKolm_Capabilities(kcDetectedHW) != 0)
            CDisplayDetectedHW_InfoOperation::Operate(station);
        else
            DisplayUserInfo("\r\nThe Kolm is not capable of getting the hardware information\r\n",
                            MB_ICONINFORMATION, 0, false);
    }
    else
        DisplayUserInfo("\r\nThe Velk is not connected to the Kolm\r\n", MB_ICONINFORMATION, 0, false);
    VELK_RETURN();
}

// ---- The lists ----

bool CCreateIDB_Dialog::FirstCabinetHasRadioUnits() const
{
    return ::FirstCabinetHasRadioUnits(*m_ConfigData);
}

// Sectors count for more than cabinets: once there is one, its rbbTX decides whether the setup
// uses radio units, and the first cabinet is asked only while there are none. The column layout
// and the choice of button rules both hang on this answer.
bool CCreateIDB_Dialog::IsRadioUnitConfig() const
{
    const ConfigParams& config = *m_ConfigData;
    if (config.noOfAntennaSectors >= 1)
        return config.antennaSector[0].antennaSystem[0].rbbTX >= 1;
    return FirstCabinetHasRadioUnits();
}

int CCreateIDB_Dialog::CabinetOfRow(int row) const
{
    if (row < 0 || row >= m_cabinetList.GetItemCount())
        return -1;
    // The row number cannot stand in for the cabinet index, because the standard method hides the
    // second cabinet of a pair. UpdateCtrlLists stores the index with each row.
    return static_cast<int>(m_cabinetList.GetItemData(row));
}

// Finds the sector and antenna system behind a list row by counting systems sector by sector. With
// 2, 1 and 3 systems, rows 0 and 1 belong to sector 0, row 2 to sector 1, and row 3 is system 0 of
// sector 2. A negative row or one past the last system returns false and leaves both outputs
// unchanged.
bool CCreateIDB_Dialog::SectorOfRow(int row, int& sector, int& system) const
{
    const ConfigParams& config = *m_ConfigData;
    int first = 0;
    for (int s = 0; s < std::min(config.noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++s)
    {
        const int systems =
            std::clamp(config.antennaSector[s].noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS);
        if (row >= first && row < first + systems)
        {
            sector = s;
            system = row - first;
            return true;
        }
        first += systems;
    }
    return false;
}

// Rebuilds the cabinet list, then the sector lists. This is more than display: it can also throw
// away sectors that do not match the cabinets, so callers must not count on their sectors
// surviving it.
void CCreateIDB_Dialog::UpdateCtrlLists()
{
    ConfigParams& config = *m_ConfigData;
    m_cabinetList.DeleteAllItems();
    // Worked out anew from the cabinets below; one with a splitter is enough.
    // InitAntennaSystemListColumns reads the result, so the cabinet loop has to run before it.
    m_bShowSplitter = false;
    int previous = -1;
    for (int i = 0; i < std::min(config.noOfCabinets, MAX_NO_OF_CABINETS); ++i)
    {
        const CabinetParams& cabinet = config.cabinet[i];
        // The second cabinet of a pair is added with the first and has no row of its own.
        if (m_method == kStandard && Folded(cabinet.cabinetType) == ctGilu_7)
            continue;
        CString number;
        number.Format("%d", previous < 0 ? 0 : previous + 1);
        const int row = m_cabinetList.InsertItem(m_cabinetList.GetItemCount(), number.GetString());
        // Rows and cabinets part where a pair has one row: every row names its cabinet.
        m_cabinetList.SetItemData(row, static_cast<DWORD_PTR>(i));
        const CabinetType type = static_cast<CabinetType>(cabinet.cabinetType);
        m_cabinetList.SetItemText(row, 1,
                                  g_cabinetTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP).GetString());
        m_cabinetList.SetItemText(row, 2, CabinetPowerText(cabinet, type).GetString());
        m_cabinetList.SetItemText(
            row, 3,
            g_climateSystemTypeConvTableObj.ID_ToText(cabinet.climateSystem, CT_PLAIN_LOOKUP).GetString());
        if (HasSplitter(type))
            m_bShowSplitter = true;
        previous = i;
    }
    // Refilling loses the selection. Taking the last row gives the Modify and Delete rules a
    // cabinet to work on.
    if (m_cabinetList.GetItemCount() > 0)
        m_cabinetList.SetCurSel(m_cabinetList.GetItemCount() - 1);

    // Two signs of the same thing: rbbTX of the first sector, and the type of the first cabinet.
    // If they disagree, for instance after the first cabinet was changed to a type with radio
    // units, the sectors are stale.
    const bool rbb = config.antennaSector[0].antennaSystem[0].rbbTX >= 1;
    const bool ru = FirstCabinetHasRadioUnits();
    bool oldRadioKind = false;
    if (OneOf(config.cabinet[0].cabinetType, {ctLafe, ctKoru, ctKusi}))
        for (const AntennaSectorParams& sector : config.antennaSector)
            for (const REParams& re : sector.antennaSystem[0].re)
                oldRadioKind = oldRadioKind || OneOf(re.reType, {0, 2, 10, 12});
    if (rbb != ru || oldRadioKind)
    {
        // The sectors no longer fit the cabinets: only the cabinets stay.
        CabinetParams cabinets[MAX_NO_OF_CABINETS];
        std::copy(std::begin(config.cabinet), std::end(config.cabinet), cabinets);
        const int master = config.masterCabinetType;
        const int count = config.noOfCabinets;
        // Clear empties the whole record, so what must survive was copied out before: the
        // cabinets, their count and the master type. Transmission, Qorv and DBB choices are not
        // put back.
        config.Clear();
        std::copy(std::begin(cabinets), std::end(cabinets), config.cabinet);
        config.masterCabinetType = master;
        config.noOfCabinets = count;
    }
    // After the clean-up, so that dropped sectors are not shown.
    InitAntennaSystemListColumns();
    if (config.antennaSector[0].antennaSystem[0].rbbTX == 0)
        m_antennaSectorList.SetCurSel(std::max(m_antennaSectorList.GetItemCount() - 1, 0));
}

void CCreateIDB_Dialog::InitAntennaSystemListColumns()
{
    // The columns depend on the method, the splitter and the kind of setup, so both lists lose
    // their rows and columns and are laid out again.
    const ConfigParams& config = *m_ConfigData;
    m_antennaColumns.RemoveAll();
    m_siteColumns.RemoveAll();
    m_antennaSectorList.DeleteAllItems();
    m_siteConfigList.DeleteAllItems();
    m_siteConfigList.EnableWindow(FALSE);
    // Column 0 goes each time because the later ones move down; counting an index upwards would
    // skip every other column.
    while (m_antennaSectorList.GetColumnCount() > 0)
        m_antennaSectorList.DeleteColumn(0);
    while (m_siteConfigList.GetColumnCount() > 0)
        m_siteConfigList.DeleteColumn(0);
    // The cabinet alone is enough for the radio unit layout; with neither sector nor cabinet the
    // classic layout is used.
    if (IsRadioUnitConfig() && (config.noOfAntennaSectors >= 1 || config.noOfCabinets >= 1))
    {
        SetRadioUnitColumns(m_antennaColumns, true);
        m_siteConfigList.EnableWindow(TRUE);
        SetSiteConfigColumns(m_siteColumns);
        m_systemList.ResetColumns();
        m_systemList.FillList(m_siteConfigList, m_siteColumns, config, -1);
    }
    else
    {
        if (m_method == kExpert)
            SetExpertColumns(m_antennaColumns, true, m_bShowSplitter);
        else
            SetStandardColumns(m_antennaColumns, true, m_bShowSplitter);
        // One "Undefined" at the top, however often the lists are refreshed.
        const CString undefined = g_DBB_TypeConvTableObj.ID_ToText(0, CT_PLAIN_LOOKUP);
        if (m_dbbCombo.FindStringExact(-1, undefined.GetString()) != 0)
            m_dbbCombo.InsertString(0, undefined.GetString());
        // The DBB choice belongs to radio unit setups. Here the list is fixed to its first entry
        // and disabled.
        m_dbbCombo.SetCurSel(0);
        m_dbbCombo.EnableWindow(FALSE);
    }
    // m_systemList fills both lists, so its columns are reset before each use; otherwise those of
    // the site list could carry over.
    m_systemList.ResetColumns();
    m_systemList.FillList(m_antennaSectorList, m_antennaColumns, config, -1);
}

// Shows the cabinet dialog for one slot of the record. The argument saved is null unless the
// caller has already altered the records; then it holds the cabinets to return to on Cancel. When
// the dialog cannot be made or prepared, the result is IDCANCEL.
INT_PTR CCreateIDB_Dialog::RunCabinetDialog(int cabinet, const CabinetParams* saved)
{
    const auto& make = GetCreateIDB_SubDialogs().cabinet;
    std::unique_ptr<ICreateIDB_CabinetDialog> dialog;
    if (make)
        dialog = make(m_pIDB_Obj, m_ConfigData.get(), m_method, cabinet);
    else
        DialogNotAvailable("The cabinet dialog");
    // Reached when no factory is installed and also when the factory returns no dialog.
    if (dialog == nullptr)
    {
        // No dialog to cancel: the records it would have put back are put back here.
        if (saved != nullptr)
            std::copy(saved, saved + MAX_NO_OF_CABINETS, m_ConfigData->cabinet);
        return IDCANCEL;
    }
    if (saved != nullptr)
    {
        // This copy lives only to the end of the block, so the dialog has to take over what it
        // needs during the call.
        CabinetParams records[MAX_NO_OF_CABINETS];
        std::copy(saved, saved + MAX_NO_OF_CABINETS, records);
        dialog->CCreateIDB_SaveOldType(records);
    }
    // This window is disabled while the child runs its own loop, which makes the child modal. It
    // is enabled again whether the loop ran or creation failed; otherwise the technician would
    // face a dead dialog.
    EnableWindow(FALSE);
    INT_PTR result = IDCANCEL;
    if (dialog->Create(IDD_CREATE_IDB_CABINET, this) && dialog->PrepareDialog() == 1)
        result = dialog->RunModalLoop();
    EnableWindow(TRUE);
    return result;
}

void CCreateIDB_Dialog::OnConfigureCabinetNew()
{
    ConfigParams& config = *m_ConfigData;
    // The DBB choice is dropped before the dialog opens, so it is gone even if the technician
    // cancels.
    config.dbb = 0;
    if (config.noOfCabinets >= MAX_NO_OF_CABINETS)
        return;
    // The new cabinet takes the slot after the last one: with 2 cabinets in the record, that is
    // index 2.
    if (RunCabinetDialog(config.noOfCabinets, nullptr) != IDOK)
        return;
    UpdateCtrlLists();
    FillDBBCombo();
    FillQorvEquipmentCombo();
    UpdateTransmissionControls();
    UpdateButtonState();
    // For these types the Qorv list has a single entry. Running the selection handler carries it
    // into the record, as though the technician had picked it, and sets the transmission to match.
    if (OneOf(config.cabinet[0].cabinetType, {ctHodu, ctBolu}))
        OnSelchangeQorvEquipment();
}

void CCreateIDB_Dialog::OnConfigureCabinetModify()
{
    ConfigParams& config = *m_ConfigData;
    const int cabinet = CabinetOfRow(m_cabinetList.GetCurSel());
    if (cabinet >= 0)
    {
        CabinetParams saved[MAX_NO_OF_CABINETS];
        std::copy(std::begin(config.cabinet), std::end(config.cabinet), saved);
        // The expert method chooses the first cabinet's type afresh; Cancel gives the old one back.
        const bool againFirst = m_method == kExpert && cabinet == 0;
        if (againFirst)
            config.cabinet[0].cabinetType = -1;
        // The result is not looked at: the refresh below shows the record as it now is, changed or
        // put back.
        RunCabinetDialog(cabinet, againFirst ? saved : nullptr);
    }
    UpdateCtrlLists();
    FillDBBCombo();
    FillQorvEquipmentCombo();
    UpdateTransmissionControls();
    UpdateButtonState();
}

void CCreateIDB_Dialog::OnConfigureCabinetDelete()
{
    ConfigParams& config = *m_ConfigData;
    const int i = CabinetOfRow(m_cabinetList.GetCurSel());
    if (i >= 0 && i < config.noOfCabinets)
    {
        // A cabinet that folds to the pair's first type takes its second with it.
        const int gone =
            Folded(config.cabinet[i].cabinetType) == ctGilu_1 ? std::min(2, config.noOfCabinets - i) : 1;
        // The cabinets behind move up and the freed slots become empty. Deleting a pair at index 0
        // of 3 cabinets gives gone = 2: cabinet 2 moves to slot 0 and the count becomes 1. The min
        // above keeps the count from going negative when the pair's second is absent.
        for (int j = i; j < MAX_NO_OF_CABINETS; ++j)
            config.cabinet[j] = j + gone < MAX_NO_OF_CABINETS ? config.cabinet[j + gone] : CabinetParams();
        config.noOfCabinets -= gone;
        m_bCabinetNewAllowed = true;
    }
    config.dbb = 0;
    UpdateCtrlLists();
    // Without a cabinet nothing restricts the equipment any more, so both choices return to their
    // starting values.
    if (config.noOfCabinets == 0)
    {
        config.qorvType = qeNoQorv;
        config.transmissionType = titE1;
    }
    FillQorvEquipmentCombo();
    UpdateTransmissionControls();
    UpdateButtonState();
}

void CCreateIDB_Dialog::OnConfigureAntennaSystemNew()
{
    ConfigParams& config = *m_ConfigData;
    if (config.noOfAntennaSectors >= MAX_NO_OF_ANTENNA_SECTORS)
        return;
    const CreateIDB_SubDialogs& dialogs = GetCreateIDB_SubDialogs();
    INT_PTR result = IDCANCEL;
    if (FirstCabinetHasRadioUnits())
    {
        // The index -1 asks for a new sector. The sector count is not changed here on this path,
        // unlike on the classic one.
        if (dialogs.rusSector)
            result = dialogs.rusSector(m_pIDB_Obj, m_ConfigData.get(), m_method, -1);
        else
            DialogNotAvailable("The RUS antenna sector dialog");
    }
    else
    {
        // Counted before the dialog opens, so that the record already includes the sector being
        // edited. With 2 sectors the new one has index 2 and the count is 3 meanwhile; Cancel
        // takes it back to 2.
        const int sector = config.noOfAntennaSectors++;
        if (dialogs.sector)
            result = dialogs.sector(m_pIDB_Obj, m_ConfigData.get(), m_method, sector, -1, m_bShowSplitter);
        else
            DialogNotAvailable("The antenna sector dialog");
        if (result == IDCANCEL)
            --config.noOfAntennaSectors;
        config.dbb = 0;
    }
    if (result != IDOK)
        return;
    FillDBBCombo();
    UpdateCtrlLists();
    UpdateButtonState();
}

void CCreateIDB_Dialog::OnConfigureAntennaSystemModify()
{
    const CreateIDB_SubDialogs& dialogs = GetCreateIDB_SubDialogs();
    const int row = m_antennaSectorList.GetCurSel();
    // The radio unit dialog gets the row as it is; the classic dialog below needs it split into
    // sector and system.
    if (FirstCabinetHasRadioUnits())
    {
        INT_PTR result = IDCANCEL;
        if (dialogs.rusSector)
            result = dialogs.rusSector(m_pIDB_Obj, m_ConfigData.get(), m_method, row);
        else
            DialogNotAvailable("The RUS antenna sector dialog");
        if (result == IDOK)
        {
            FillDBBCombo();
            UpdateCtrlLists();
            UpdateButtonState();
        }
        return;
    }
    // A double click arrives here without asking about the button, so the rule that disables
    // Modify is applied at this point as well.
    if (row < 0 || !IsEnabled(IDC_SECTOR_MODIFY))
        return;
    int sector = 0;
    int system = -1;
    if (!SectorOfRow(row, sector, system))
    {
        // A row outside the counted systems still shows its sector number in the first column.
        // That number is used, with -1 for the system, as for a new sector.
        sector = std::atoi(m_antennaSectorList.GetItemText(row, 0).GetString());
        system = -1;
    }
    if (dialogs.sector)
        dialogs.sector(m_pIDB_Obj, m_ConfigData.get(), m_method, sector, system, m_bShowSplitter);
    else
        DialogNotAvailable("The antenna sector dialog");
    UpdateCtrlLists();
    UpdateButtonState();
    FillDBBCombo();
}

void CCreateIDB_Dialog::OnConfigureAntennaSystemDelete()
{
    ConfigParams& config = *m_ConfigData;
    const int row = m_antennaSectorList.GetCurSel();
    if (row >= 0 && config.noOfAntennaSectors > 0)
    {
        // The first column holds the sector number, so the whole sector goes, whichever of its
        // antenna systems is selected.
        const int s = std::atoi(m_antennaSectorList.GetItemText(row, 0).GetString());
        // The later sectors move up one place. Deleting sector 0 of 3 moves 1 to 0 and 2 to 1; the
        // count becomes 2 and slot 2 is cleared. For the last sector there is nothing to move and
        // clearing is enough.
        if (s < MAX_NO_OF_ANTENNA_SECTORS - 1 && s < config.noOfAntennaSectors - 1)
            for (int j = s; j < MAX_NO_OF_ANTENNA_SECTORS - 1; ++j)
                config.antennaSector[j] = config.antennaSector[j + 1];
        --config.noOfAntennaSectors;
        config.antennaSector[config.noOfAntennaSectors].Clear();
        // After the move, because the systems that moved still carry the numbering of their old
        // places.
        RenumberAntennaSystems(config);
        m_bSectorNewAllowed = true;
    }
    UpdateCtrlLists();
    UpdateButtonState();
}

void CCreateIDB_Dialog::OnClickConfigureCabinet(NMHDR*, LRESULT* result)
{
    // The button rules read the list's current selection, so it is brought up to date before they
    // run.
    m_cabinetList.UpdateCurSel();
    UpdateButtonState();
    *result = 0;
}

void CCreateIDB_Dialog::OnClickConfigureAntennaSystem(NMHDR*, LRESULT* result)
{
    m_antennaSectorList.UpdateCurSel();
    UpdateButtonState();
    *result = 0;
}

void CCreateIDB_Dialog::OnDblclkConfigureCabinet(NMHDR*, LRESULT* result)
{
    // On a row a double click means Modify, elsewhere New. m_bCabinetNewAllowed holds the last
    // answer of the button rules, and OnConfigureCabinetNew itself refuses when the record is
    // full.
    if (m_cabinetList.GetCurSel() < 0 || m_ConfigData->noOfCabinets == 0)
    {
        if (m_bCabinetNewAllowed)
            OnConfigureCabinetNew();
    }
    else if (IsEnabled(IDC_CABINET_MODIFY))
        OnConfigureCabinetModify();
    *result = 0;
}

void CCreateIDB_Dialog::OnDblclkConfigureAntennaSystem(NMHDR*, LRESULT* result)
{
    // A new sector needs at least one cabinet. Whether an existing one may be changed is left to
    // the Modify handler.
    if (m_antennaSectorList.GetCurSel() >= 0 && m_ConfigData->noOfAntennaSectors >= 1)
        OnConfigureAntennaSystemModify();
    else if (m_bSectorNewAllowed && m_ConfigData->noOfCabinets >= 1)
        OnConfigureAntennaSystemNew();
    *result = 0;
}

// ---- The button rules ----

int CCreateIDB_Dialog::Ask(int param, int index, int flag)
{
    // Room for the filter's answers, which are dropped: the button rules need just the returned
    // number, where 0 means that nothing fits the setup.
    int values[ICreateIDB_Filter::kValueRoom] = {};
    return m_filter->FilterConfigParams(m_method, param, m_ConfigData.get(), index, values, flag);
}

void CCreateIDB_Dialog::Enable(int id, bool enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable ? TRUE : FALSE);
}

bool CCreateIDB_Dialog::IsEnabled(int id) const
{
    // A control that does not exist counts as disabled.
    const CWnd* control = GetDlgItem(id);
    return control != nullptr && control->IsWindowEnabled() != FALSE;
}

// Moves the focus only if it is on the first control, so a technician working elsewhere is not
// disturbed. When the first control is about to be disabled, this has to be called beforehand,
// while it still has the focus.
void CCreateIDB_Dialog::MoveFocus(int from, int to)
{
    CWnd* focus = CWnd::GetFocus();
    if (focus != nullptr && focus == GetDlgItem(from))
        GotoDlgCtrl(GetDlgItem(to));
}

// Applies the cabinet rules, then the sector and OK rules for the kind of setup. If the state
// cannot be read, the detected hardware button keeps its present condition.
void CCreateIDB_Dialog::UpdateButtonState()
{
    UpdateCabinetButtonState();
    if (IsRadioUnitConfig())
        UpdateButtonStateRUS();
    else
        UpdateButtonStateClassic();
    int state = 0;
    if (ReadVelkState(state))
        Enable(IDC_DISPLAY_DETECTED_HW, state == oms_kolm_velk_state_connected_no_IDB ||
                                            state == oms_kolm_velk_state_connected_local_IDB);
}

void CCreateIDB_Dialog::UpdateCabinetButtonState()
{
    const int n = m_ConfigData->noOfCabinets;
    const int row = m_cabinetList.GetCurSel();
    // With no cabinet only New makes sense, and the filter is not asked.
    if (n == 0)
    {
        MoveFocus(IDC_CABINET_DELETE, IDC_CABINET_NEW);
        Enable(IDC_CABINET_NEW, true);
        Enable(IDC_CABINET_MODIFY, false);
        Enable(IDC_CABINET_DELETE, false);
        m_bCabinetNewAllowed = true;
        return;
    }
    if (row < 0)
    {
        Enable(IDC_CABINET_MODIFY, false);
        Enable(IDC_CABINET_DELETE, false);
    }
    // A full record rules out New without a question to the filter, so this case is settled before
    // the filter is asked below.
    if (n >= MAX_NO_OF_CABINETS)
    {
        if (row >= 0)
        {
            MoveFocus(IDC_CABINET_NEW, IDC_CABINET_MODIFY);
            UpdateCabModifyButtonState(row);
            Enable(IDC_CABINET_DELETE, true);
        }
        Enable(IDC_CABINET_NEW, false);
        return;
    }
    if (row >= 0)
    {
        Enable(IDC_CABINET_DELETE, true);
        UpdateCabModifyButtonState(row);
    }
    // Asks for the types possible in the next slot: with 1 cabinet, index 1. No answer means that
    // no further cabinet fits those already chosen.
    if (Ask(kParamCabinetType, n, 0) > 0)
    {
        Enable(IDC_CABINET_NEW, true);
        m_bCabinetNewAllowed = true;
    }
    else
    {
        MoveFocus(IDC_CABINET_NEW, IDC_CABINET_MODIFY);
        Enable(IDC_CABINET_NEW, false);
        m_bCabinetNewAllowed = false;
    }
}

void CCreateIDB_Dialog::UpdateCabModifyButtonState(int row)
{
    // Enabled at first and withdrawn only if the filter finds no type for the cabinet.
    Enable(IDC_CABINET_MODIFY, true);
    if (row == -1)
        return;
    const int cabinet = CabinetOfRow(row);
    if (cabinet < 0)
        return;
    // Asked as though the cabinet and those after it were still to be chosen.
    ConfigParams& config = *m_ConfigData;
    CabinetParams saved[MAX_NO_OF_CABINETS];
    std::copy(std::begin(config.cabinet), std::end(config.cabinet), saved);
    const int count = config.noOfCabinets;
    // The real record is altered for the question. For cabinet 1 of 3 the count becomes 2, cabinet
    // 0 stays and the others are cleared. Cabinets and count must be put back below, so nothing
    // may return in between.
    config.noOfCabinets = cabinet + 1;
    for (int i = cabinet; i < MAX_NO_OF_CABINETS; ++i)
        config.cabinet[i].Clear();
    if (Ask(kParamCabinetType, cabinet, 1) == 0)
        Enable(IDC_CABINET_MODIFY, false);
    std::copy(std::begin(saved), std::end(saved), config.cabinet);
    config.noOfCabinets = count;
}

void CCreateIDB_Dialog::UpdateButtonStateRUS()
{
    const int n = m_ConfigData->noOfAntennaSectors;
    // Where the focus was before the buttons change: the toolkit takes it off a button it disables.
    const CWnd* focus = CWnd::GetFocus();
    const auto on = [&](int id) { return focus != nullptr && focus == GetDlgItem(id); };
    // The expert method needs just a sector. The standard method also needs at least one
    // configuration in the filter that matches the record, and the filter is asked only in that
    // case.
    const bool ok =
        n >= 1 && (m_method == kExpert || m_filter->FiltrateStore(kStandard, *m_ConfigData, 0, n, 0) >= 1);
    Enable(IDOK, ok);
    Enable(IDC_SECTOR_NEW, n == 0);
    Enable(IDC_SECTOR_DELETE, false);
    Enable(IDC_SECTOR_MODIFY, n >= 1);
    // If the button that had the focus is now disabled, the focus goes to one that is enabled: OK
    // when allowed, else New without sectors, else Modify.
    if ((on(IDOK) && !ok) || (on(IDC_SECTOR_NEW) && n != 0) || on(IDC_SECTOR_DELETE) ||
        (on(IDC_SECTOR_MODIFY) && n == 0))
        GotoDlgCtrl(GetDlgItem(ok ? int(IDOK) : n == 0 ? int(IDC_SECTOR_NEW) : int(IDC_SECTOR_MODIFY)));
}

void CCreateIDB_Dialog::UpdateButtonStateClassic()
{
    const ConfigParams& config = *m_ConfigData;
    const int n = config.noOfAntennaSectors;
    const int row = m_antennaSectorList.GetCurSel();
    // Enabled at first; the cases below withdraw it when no row is selected or no sector exists.
    Enable(IDC_SECTOR_DELETE, true);
    if (n >= 1 && row < 0)
    {
        Enable(IDC_SECTOR_MODIFY, false);
        Enable(IDC_SECTOR_DELETE, false);
    }
    if (n >= MAX_NO_OF_ANTENNA_SECTORS)
    {
        if (row >= 0)
        {
            MoveFocus(IDC_SECTOR_NEW, IDC_SECTOR_MODIFY);
            UpdateAntennaModifyButtonState(row);
        }
        Enable(IDC_SECTOR_NEW, false);
    }
    else if (n >= 1)
    {
        Enable(IDC_SECTOR_NEW, true);
        if (row >= 0)
            UpdateAntennaModifyButtonState(row);
        // The next sector is possible only if the filter still has a frequency for it. New was
        // enabled above and is withdrawn here if not.
        if (Ask(kParamFrequency, n, 0) != 0)
            m_bSectorNewAllowed = true;
        else
        {
            MoveFocus(IDC_SECTOR_NEW, IDC_SECTOR_MODIFY);
            Enable(IDC_SECTOR_NEW, false);
            m_bSectorNewAllowed = false;
        }
    }
    else
    {
        // A master cabinet, counted by masterCabinetType as 1, carries no sectors: one cabinet
        // that is the master gives 1 - 1 = 0, so no sector can be added.
        if (config.noOfCabinets - config.masterCabinetType > 0 && Ask(kParamFrequency, 0, 0) != 0)
        {
            Enable(IDC_SECTOR_NEW, true);
            m_bSectorNewAllowed = true;
            MoveFocus(IDC_SECTOR_DELETE, IDC_SECTOR_NEW);
        }
        else
        {
            MoveFocus(IDC_SECTOR_DELETE, IDC_CABINET_NEW);
            Enable(IDC_SECTOR_NEW, false);
            m_bSectorNewAllowed = false;
        }
        Enable(IDC_SECTOR_MODIFY, false);
        Enable(IDC_SECTOR_DELETE, false);
    }

    // A CDU D first sector, or sectors of different CDUs, take no change of a sector (save where an
    // extension cabinet of type 6 stands beside a first cabinet of type 12 or 15).
    const int c0 = config.antennaSector[0].antennaSystem[0].cduType;
    const int c1 = config.antennaSector[1].antennaSystem[0].cduType;
    const int c2 = config.antennaSector[2].antennaSystem[0].cduType;
    const bool extension = OneOf(config.cabinet[0].cabinetType, {ctHami, ctHeko}) &&
                           std::any_of(config.cabinet + 1, config.cabinet + 5,
                                       [](const CabinetParams& c) { return c.cabinetType == ctGupa; });
    constexpr int kCduD = 3;
    constexpr int kCduJ = -4;
    // This stands after the other sector rules because it overrides them. CDU types 1, 2 and 2
    // block Modify unless there is an extension; with -1 as the third they do not. A first sector
    // of type 3 blocks it as soon as the second has a CDU other than -1, extension or not.
    if ((c0 == kCduD && c1 != -1) ||
        (c0 != c1 && c2 != -1 && c0 != kCduJ && c1 != kCduJ && c2 != kCduJ && !extension))
    {
        Enable(IDC_SECTOR_MODIFY, false);
        GotoDlgCtrl(GetDlgItem(IDC_SECTOR_DELETE));
    }

    const bool checked = m_e1Button.GetCheck() == BST_CHECKED || m_t1Button.GetCheck() == BST_CHECKED ||
                         m_internalButton.GetCheck() == BST_CHECKED;
    // OK needs a cabinet besides the master, a sector, an active antenna answer from the filter
    // and a checked transmission button.
    Enable(IDOK, config.noOfCabinets - config.masterCabinetType >= 1 && n >= 1 &&
                     Ask(kParamActiveAntenna, 0, 0) >= 1 && checked);
}

void CCreateIDB_Dialog::UpdateAntennaModifyButtonState(int row)
{
    Enable(IDC_SECTOR_MODIFY, true);
    if (row == -1)
        return;
    int s = 0;
    int system = 0;
    // The lookup serves to find the sector and to reject rows without one. Which of its systems is
    // selected plays no further part.
    if (!SectorOfRow(row, s, system))
    {
        Enable(IDC_SECTOR_MODIFY, false);
        return;
    }
    ConfigParams& config = *m_ConfigData;
    const AntennaSectorParams copy = config.antennaSector[s];
    // The question is put with the sector's last system still open. With 3 systems, index 2 and
    // above are cleared while the first two stay as conditions; with none, clearing starts at 0.
    // The sector is copied before and put back at the end, so the record is unchanged afterwards.
    for (int a = std::max(copy.noOfAntennaSystems - 1, 0); a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
        config.antennaSector[s].antennaSystem[a].Clear();
    const int answer = FirstCabinetHasRadioUnits() ? m_filter->FiltrateStore(m_method, config, 0, s, 0)
                                                   : Ask(kParamTxCombining, s, 1);
    if (answer == 0)
        Enable(IDC_SECTOR_MODIFY, false);
    config.antennaSector[s] = copy;
}

// ---- OK, Cancel and the dump ----

bool CCreateIDB_Dialog::RunActiveAntennaStep(bool& showActiveAntenna)
{
    // A radio unit setup has no active antenna step and passes at once, leaving showActiveAntenna
    // as the caller set it.
    if (FirstCabinetHasRadioUnits())
        return true;
    const auto& step = GetCreateIDB_SubDialogs().activeAntenna;
    if (!step)
    {
        // A missing dialog counts as a refusal: OnOK then stops and this dialog stays open.
        DialogNotAvailable("The active antenna dialog");
        return false;
    }
    // The macro number is handed on only in the standard method; the expert method passes 0. The
    // step reports through showActiveAntenna, which OnOK gives to the list step.
    return step(m_pIDB_Obj, m_method, &showActiveAntenna, m_ConfigData.get(),
                m_method == kStandard ? m_macro : 0) == IDOK;
}

bool CCreateIDB_Dialog::RunCableLengthStep()
{
    const auto& step = GetCreateIDB_SubDialogs().cableLength;
    if (!step)
    {
        DialogNotAvailable("The cable length dialog");
        return false;
    }
    // Anything other than OK ends the chain in OnOK, so the configuration list does not open.
    return step(m_pIDB_Obj, m_method, m_ConfigData.get(), m_method == kStandard ? m_macro : 0) == IDOK;
}

bool CCreateIDB_Dialog::RunConfigurationListStep(bool showActiveAntenna, bool& runWizard)
{
    const auto& step = GetCreateIDB_SubDialogs().configurationList;
    if (!step)
    {
        DialogNotAvailable("The configuration list dialog");
        return false;
    }
    CreateIDB_ListStep request;
    request.idb = m_pIDB_Obj;
    request.method = m_method;
    request.showActiveAntenna = showActiveAntenna;
    request.config = m_ConfigData.get();
    request.currentIDB = m_bCurrentIDB;
    request.showSplitter = m_bShowSplitter;
    request.scc = m_sccString;
    request.macro = m_macro;
    const CreateIDB_ListOutcome outcome = step(request);
    // The build is not part of this test: after OK with a failed build the function still returns
    // true and the dialog closes; only the wizard is withheld.
    if (outcome.result != IDOK)
        return false;
    // The wizard works on the IDB the list built: after a failed build it would start on the old one.
    runWizard = m_method == kStandard && outcome.built && outcome.runWizard;
    return true;
}

void CCreateIDB_Dialog::OnOK()
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::OnOK()");
    ConfigParams& config = *m_ConfigData;
    // Taken from the buttons, which have the last word over the record: E1 is looked at first,
    // then T1, and with neither checked the interface is the internal one.
    config.transmissionType = m_e1Button.GetCheck() == BST_CHECKED   ? titE1
                              : m_t1Button.GetCheck() == BST_CHECKED ? titT1
                                                                     : titInternal3;
    // Stored before the steps, so the setup is remembered even if the technician cancels one of
    // them.
    SetPreviousConfig();
    bool showActiveAntenna = false;
    bool runWizard = false;
    // The steps run in this order, and the first that refuses stops the rest and leaves this
    // dialog open. The active antenna answer is needed by the list step, so that step cannot come
    // earlier.
    if (RunActiveAntennaStep(showActiveAntenna) && RunCableLengthStep() &&
        RunConfigurationListStep(showActiveAntenna, runWizard))
        EndDialog(IDOK);
    // The code below runs whether or not the dialog was ended. runWizard is still false if a step
    // refused, so the wizard cannot start in that case.
    int state = 0;
    if (!ReadVelkState(state))
        VELK_RETURN();
    // The wizard starts only in the two states with a local IDB, and only if an operation manager
    // exists.
    if ((state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB) &&
        runWizard && COperationManager::Get() != nullptr)
        COperationManager::Get()->RunKolmConfigWizard();
    if (HoldsIdb(state))
    {
        Kolm_Identity identity;
        // The title is left alone when there is no application object or the identity cannot be
        // read.
        if (CApp* app = CObjectManager::GetApp(); app != nullptr && app->GetKolm_Identity(&identity) == srOK)
            if (IMainFrame* frame = GetMainFrame())
                frame->SetVelk_TitleText(identity.name.Trim());
    }
    VELK_RETURN();
}

void CCreateIDB_Dialog::OnCancel()
{
    // The operation manager, if there is one, is told of the cancellation before the dialog ends.
    if (COperationManager* manager = COperationManager::Get())
        manager->SetCancel();
    EndDialog(IDCANCEL);
}

void CCreateIDB_Dialog::PrintConfigParams()
{
    PrintCreateIDB_Config(*m_ConfigData, "****Print config param:****");
}

// Writes the configuration to the log, sector by sector. It shows just the first antenna system of
// each sector, so further systems of a classic setup do not appear.
void PrintCreateIDB_Config(const ConfigParams& config, const char* heading)
{
    Log(heading);
    // Both loops are limited by the array sizes as well as by the record's counts, so a count that
    // is too large does not read past the arrays.
    for (int s = 0; s < std::min(config.noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++s)
    {
        const AntennaSystemParams& as = config.antennaSector[s].antennaSystem[0];
        // Hides the parameter of the same name, which has been logged by now. It is used again for
        // the RE lines.
        CString heading;
        heading.Format("sector[%d]:", s);
        Log(heading.GetString());
        CString rbb;
        rbb.Format("  RBB: %s",
                   RBB_Id{as.rbbTX, as.rbbRX, as.rbbCPRI, static_cast<unsigned char>(as.rbbVariation)}
                       .Format()
                       .GetString());
        Log(rbb.GetString());
        LogValue("  rx diversity", as.rxDiversity);
        LogValue("  antenna Sharing", as.rxAntennaSharing);
        // Some labels differ from the fields they show: "RE" is maxNoOfRE, and "TMA" below is
        // antennaSystemDevice, not the tma field that the macro block fills.
        LogValue("  RE", as.maxNoOfRE);
        LogValue("  TMA", as.antennaSystemDevice);
        LogValue("  Internal Cascaded RBB", as.cascading);
        LogValue("  ring", as.ring);
        LogValue("  crossCableTypeID", as.crossCable);
        LogValue("  shared_rus", as.sharedRus);
        for (int r = 0; r < std::min(as.maxNoOfRE, MAX_NO_OF_RE); ++r)
        {
            const REParams& re = as.re[r];
            heading.Format("  RE[%d]:", r);
            Log(heading.GetString());
            LogValue("    reType", re.reType);
            LogValue("    instanceID", re.instanceID);
            LogValue("    parentID", re.parentID);
            LogValue("    numofTX", re.noOfTXInRE);
            LogValue("    numofTRXinMCTR_A", re.noOfTRXInMCTR[0]);
            LogValue("    numofTRXinMCTR_B", re.noOfTRXInMCTR[1]);
            LogValue("    numofTRXinMCTR_C", re.noOfTRXInMCTR[2]);
            LogValue("    numofTRXinMCTR_D", re.noOfTRXInMCTR[3]);
            LogValue("    mixedModeTypeID", re.mixedMode);
            LogValue("    mixedModeTypeinMCTR_A", re.mixedModeInMCTR[0]);
            LogValue("    mixedModeTypeinMCTR_B", re.mixedModeInMCTR[1]);
            LogValue("    mixedModeTypeinMCTR_C", re.mixedModeInMCTR[2]);
            LogValue("    mixedModeTypeinMCTR_D", re.mixedModeInMCTR[3]);
            LogValue("    sharedRusType", re.sharedRusType);
        }
    }
}

// Registers how the dialog is made, so that other code can get one through the ICreateIDB_Dialog
// interface. The unique_ptr takes over the object from Create; it is empty when a dialog already
// exists, so the receiver has to test it.
void InstallCreateIDB_Dialog()
{
    SetCreateIDB_DialogFactory(
        [](CIDB_Obj* idb, int unused, int method) -> std::unique_ptr<ICreateIDB_Dialog>
        { return std::unique_ptr<ICreateIDB_Dialog>(CCreateIDB_Dialog::Create(idb, unused, method)); });
}
