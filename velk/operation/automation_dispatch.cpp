#include "velk/operation/automation_dispatch.h"

#include "velk/objects/base_object.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/compare_hw_and_idb_operation.h"
#include "velk/operation/display/display_kolm_log_operation.h"
#include "velk/operation/display/object_display_operations.h"
#include "velk/operation/field_config/field_config_operations.h"
#include "velk/operation/get_info.h"
#include "velk/operation/idb/create_idb_operations.h"
#include "velk/operation/idb/open_save_operations.h"
#include "velk/operation/link/connect_operations.h"
#include "velk/operation/maintenance/change_local_remote_operation.h"
#include "velk/operation/maintenance/reset_operation.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/quil_wizard_operation.h"
#include "velk/operation/unzip_operation.h"
#include "velk/operation/zip_operation.h"
#include "velk/resources/command_ids.h"

#include <array>

using namespace velk::resources;

namespace
{

using T = AutomationTarget;
using M = COperationManager;

const ParameterEntry kParameterEntries[] = {
    {ID_FIELD_CONFIG_ATTACH_INFORMATION, "AttachFieldConfig", &M::AttachFieldConfig},
    {ID_CHANGE_LOCAL_REMOTE_STATE, "ChangeLocalRemoteState", &M::ChangeLocalRemoteState},
    {ID_CHECK_IDB, "CheckIDB", &M::CheckIDB},
    {ID_CREATE_IDB, "CreateIDB", &M::CreateIDB},
    {ID_CONNECT, "ConnectVelk", &M::ConnectVelk},
    {ID_CREATE_ZIP, "CreateZip", &M::CreateZip},
    {ID_DEFINE_ALNA_TMA, "DefineTMA_Dialog", &M::DefineTMA_Dialog},
    {ID_DEFINE_BATTERY_PARAMETERS, "DefineBatteryParameters", &M::DefineBatteryParameters},
    {ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, "DefineBatteryBackupTimeTestParameters",
     &M::DefineBatteryBackupTimeTestParameters},
    {ID_DEFINE_LOSS, "DefineLoss", &M::DefineLoss},
    {ID_DEFINE_CLIMATE, "DefineClimate", &M::DefineClimate},
    {ID_DEFINE_FEEDER_AND_ESB_DELAY, "DefineDelay", &M::DefineDelay},
    {ID_DEFINE_GPS_PARAMETERS, "DefineGPSParameters", &M::DefineGPSParameters},
    {ID_DEFINE_HARDWARE_INFO, "DefineHardwareInfo", &M::DefineHardwareInfo},
    {ID_DEFINE_ALARM_INLETS, "DefineAlarmInlets", &M::DefineAlarmInlets},
    {ID_DEFINE_TRANSMISSION, "DefinePCM", &M::DefinePCM},
    {ID_DEFINE_TEI, "DefineTEI", &M::DefineTEI},
    {ID_DEFINE_TF_COMPENSATION, "DefineTF_Compensation", &M::DefineTF_Compensation},
    {ID_DEFINE_TNOM, "DefineTNOM", &M::DefineTNOM},
    {ID_DEFINE_VSWR_LIMITS, "DefineVSWR_Limits", &M::DefineVSWR_Limits},
    {ID_DEFINE_PRESENT_RUS, "DefinePresentRUs", &M::DefinePresentRUs},
    {ID_DEFINE_KOLM_IDENTITY, "DefineKolm_Identity", &M::DefineKolm_Identity},
    {ID_DEFINE_TF_HOLDOVER_MODE, "DefineTF_HoldoverMode", &M::DefineTF_HoldoverMode},
    {ID_DISPLAY_LOG, "DisplayLog", &M::DisplayLog},
    {ID_QUIL_WIZARD, "Quil_Wizard", &M::Quil_Wizard},
    {ID_FIELD_CONFIG_OPEN, "OpenFieldConfig", &M::OpenFieldConfig},
    {ID_GET_INFO, "GetInfo", &M::GetInfo},
    {ID_SITE_DATA_IMPORT, "ImportSiteSpecificData", &M::ImportSiteSpecificData},
    {ID_UNIT_MONITOR, "Monitor", &M::Monitor},
    {ID_OPEN_IDB, "OpenIDB", &M::OpenIDB},
    {ID_RESET, "Reset", &M::Reset},
    {ID_FIELD_CONFIG_SAVE, "SaveFieldConfig", &M::SaveFieldConfig},
    {ID_SAVE_IDB, "SaveIDB", &M::SaveIDB},
    {ID_SET_MEASUREMENT_REPORTS_ON_OFF, "SetMeasurmentReport", &M::SetMeasurmentReport},
    {ID_SET_SSQIU_ON_OFF, "SetSSQIU", &M::SetSSQIU},
    {ID_UNZIP, "Unzip", &M::Unzip},
    {ID_DEFINE_ANTENNA_SUPERVISION, "DefineAntennaSupervision", &M::DefineAntennaSupervision},
    {ID_DISPLAY_RX_PATH_IMBALANCE_HISTOGRAM, "DisplayRXPathImbalanceHistogram",
     &M::DisplayRXPathImbalanceHistogram},
    {ID_CHECK_BATTERY, "CheckBatteryBackupTime", &M::CheckBatteryBackupTime},
    {ID_DEFINE_CPRI, "DefineCPRI_Parameters", &M::DefineCPRI_Parameters},
    {ID_DEFINE_MCTR, "DefineMCTR_Configuration", &M::DefineMCTR_Configuration},
    {ID_DISPLAY_POST_MORTEM_LOG, "DisplayPostMortemLog", &M::DisplayPostMortemLog},
    {ID_DEFINE_NODE_PARAMETERS, "DefineNodeParameters", &M::DefineNodeParameters},
    {ID_DEFINE_RU_POSITION, "DefineCabinetLayout", &M::DefineCabinetLayout},
    {ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG, "DisplayListLoadModuleContainersLog",
     &M::DisplayListLoadModuleContainersLog},
    {ID_DEFINE_BATTERY_TEST_PARAMETERS, "DefineBatteryTestParameters", &M::DefineBatteryTestParameters},
    {ID_DEFINE_ALD_SYSTEM_SETUP, "DefineALDSystemSetup", &M::DefineALDSystemSetup},
    {ID_DISPLAY_ALD_DATA, "DisplayALDData", &M::DisplayALDData},
    {ID_DEFINE_ALD_DATA, "DefineALDData", &M::DefineALDData},
    {ID_DISPLAY_RE_ADDITIONAL_LOG, "DisplayREAdditionalLog", &M::DisplayREAdditionalLog},
    {ID_DEFINE_ECM_AND_EFUSES, "DefineECMandEfuses", &M::DefineECMandEfuses},
    {ID_DEFINE_NODE_GROUP, "DefineMSMMCPRIBaseSynch", &M::DefineMSMMCPRIBaseSynch},
};

const NamedTarget kLossTargets[] = {
    {"HLOUT_HLIN", T::kLossHLOUT_HLIN},   {"CAB_CAB_HLIO", T::kLossCAB_CAB_HLIO},
    {"FEED_RXA", T::kLossFeeder},         {"FEED_RXB", T::kLossFeeder},
    {"FEED_RXC", T::kLossFeeder},         {"FEED_TXA_RXA", T::kLossFeeder},
    {"FEED_TXB_RXB", T::kLossFeeder},     {"FEED_TXC_RXC", T::kLossFeeder},
    {"FEED_TXA", T::kLossFeeder},         {"FEED_TXB", T::kLossFeeder},
    {"FEED_TXC", T::kLossFeeder},         {"CAB_HLIN", T::kLossCAB_HLIN},
    {"CAB_HLOUT", T::kLossCAB_HLOUT},     {"CAB_RXA", T::kLossFeederCable},
    {"CAB_RXB", T::kLossFeederCable},     {"CAB_RXC", T::kLossFeederCable},
    {"CAB_TXA_RXA", T::kLossFeederCable}, {"CAB_TXB_RXB", T::kLossFeederCable},
    {"CAB_TXC_RXC", T::kLossFeederCable}, {"CAB_TXA", T::kLossFeederCable},
    {"CAB_TXB", T::kLossFeederCable},     {"CAB_TXC", T::kLossFeederCable},
    {"RRU_RXBP_RXA", T::kLossRRU_RXBP},   {"RRU_RXBP_RXB", T::kLossRRU_RXBP},
};

const NamedTarget kDelayTargets[] = {
    {"FEED_TXA", T::kDefineDelay},     {"FEED_TXA_RXA", T::kDefineDelay}, {"FEED_TXB", T::kDefineDelay},
    {"FEED_TXB_RXB", T::kDefineDelay}, {"ESB", T::kDefineESBDelay},
};

const NamedTarget kTEI_Targets[] = {
    {"DXU", T::kDefineTEI},
    {"DUG", T::kDefineTEI},
    // The object's type name, and the spelling the operation table holds.
    {"MICRO KOLM", T::kDefineTEI_Micro},
    {"MICRO Kolm", T::kDefineTEI_Micro},
};

const NamedTarget kHardwareInfoTargets[] = {
    {"Kolm_Buxe", T::kDefineHW_CabinetSub},
    {"Kolm_BuxeI", T::kDefineHW_CabinetSub},
    {"Kolm_Fuvo", T::kDefineHW_CabinetSub},
    {"Kolm_Fipo", T::kDefineHW_CabinetSub},
};

const NamedTarget kLocalRemoteTargets[] = {
    {"DXU", T::kChangeLocalRemoteDXU},   {"IXU", T::kChangeLocalRemoteDXU},
    {"DUG", T::kChangeLocalRemoteDUG},   {"TRU", T::kChangeLocalRemoteTRU},
    {"RRU", T::kChangeLocalRemoteTRU},   {"DRU", T::kChangeLocalRemoteTRU},
    {"Kolm", T::kChangeLocalRemoteKolm}, {"MICRO Kolm", T::kChangeLocalRemoteMicro},
};

// A menu callback as an automation entry: it runs with its own confirmation and reports nothing.
template <void (*Callback)(CBaseObject*)> bool MenuCallback(CBaseObject* object, VelkRun&, VelkResult&)
{
    Callback(object);
    return true;
}

const VelkFileRun* FileBlock(const VelkRun& block)
{
    return std::any_cast<VelkFileRun>(&block.values);
}

bool OpenIDB_Entry(CBaseObject* object, VelkRun& block, VelkResult&)
{
    const VelkFileRun* file = FileBlock(block);
    if (file == nullptr)
        return false;
    return COpenIDB_Operation::Operate(object, file->fileName);
}

bool SaveIDB_Entry(CBaseObject* object, VelkRun& block, VelkResult&)
{
    const VelkFileRun* file = FileBlock(block);
    if (file == nullptr)
        return false;
    return CSaveIDB_Operation::OperateSaveAs(object, file->fileName);
}

bool CreateIDB_Entry(CBaseObject* object, VelkRun& block, VelkResult& result)
{
    auto* values = std::any_cast<VelkCreateIDBRun>(&block.values);
    if (values == nullptr)
        return false;
    return CCreateIDB_StandardOperation::Operate(object, values, 0, &result.text);
}

bool ConnectEntry(CBaseObject* object, VelkRun& block, VelkResult&)
{
    auto* values = std::any_cast<VelkConnectRun>(&block.values);
    auto* terminal = dynamic_cast<CVelk_Obj*>(object);
    if (values == nullptr || terminal == nullptr)
        return false;
    int result = srOK;
    int connectResult = crNoError;
    const bool connected = CConnectKolm_Operation::Operate(terminal, values, &result, 1, &connectResult);
    // A controller's refusal says why (an incorrect password, say), beyond the link's result.
    values->result = connectResult != crNoError
                         ? g_ConnectResultTypeConvTableObj.ID_ToText(connectResult, CT_PLAIN_LOOKUP)
                         : g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP);
    return connected;
}

bool CompareEntry(CBaseObject* object, VelkRun&, VelkResult& result)
{
    CCompareHW_AndIDB_Operation::OperateWizard(object, result.map);
    return true;
}

// The log readers and fetchers hand back the log file's path, which the client reads as the result text.
bool LogEntry(CBaseObject* object, VelkRun&, VelkResult& result)
{
    return CDisplayKolm_LogOperation::OperateWizard(object, result.text);
}

bool PostMortemLogEntry(CBaseObject* object, VelkRun&, VelkResult& result)
{
    return CDisplayKolm_LogOperation::OperatePostMortemLog(object, result.text);
}

bool REAdditionalLogEntry(CBaseObject* object, VelkRun&, VelkResult& result)
{
    return CDisplayKolm_LogOperation::OperateREAdditionalLog(object, result.text);
}

bool ListLoadModuleContainersLogEntry(CBaseObject*, VelkRun&, VelkResult& result)
{
    return CDisplaySW_InformationOperation::OperateListLoadModuleContainersLog(result.text) != 0;
}

bool GetInfoEntry(CBaseObject* object, VelkRun&, VelkResult& result)
{
    return CGetInfo::OperateMacro(object, result.map);
}

// The automation objects' blocks travel in the request's values; a block of another type fails.
bool CreateZipEntry(CBaseObject* object, VelkRun& block, VelkResult&)
{
    const auto* values = std::any_cast<automation::ZipParameters>(&block.values);
    return values != nullptr && CZip_Operation::OperateWizardCreate(object, *values);
}

bool UnzipEntry(CBaseObject*, VelkRun& block, VelkResult&)
{
    auto* values = std::any_cast<automation::UnzipParameters>(&block.values);
    return values != nullptr && CUnzip_Operation::OperateWizard(*values);
}

bool QuilWizardEntry(CBaseObject* object, VelkRun& block, VelkResult&)
{
    auto* values = std::any_cast<automation::QuilWizardParameters>(&block.values);
    return values != nullptr && CQuil_wizard_operation::Operate(object, *values);
}

bool OpenFieldConfigEntry(CBaseObject* object, VelkRun& block, VelkResult&)
{
    auto* values = std::any_cast<VelkFieldConfigRun>(&block.values);
    if (values == nullptr)
        return false;
    COpenFieldConfigOperation::Operate(object, *values);
    return true;
}

bool SaveFieldConfigEntry(CBaseObject* object, VelkRun& block, VelkResult&)
{
    auto* values = std::any_cast<VelkFieldConfigRun>(&block.values);
    if (values == nullptr)
        return false;
    CSaveFieldConfigOperation::Operate(object, *values);
    return true;
}

bool AttachEntry(CBaseObject* object, VelkRun& block, VelkResult&)
{
    const VelkFileRun* file = FileBlock(block);
    if (file == nullptr)
        return false;
    CAttachDocumentOperation::Operate(object, *file);
    return true;
}

struct TargetRow
{
    AutomationTarget target;
    const char* name;
    // The entry of a class of this library; null where the class installs its own.
    bool (*builtIn)(CBaseObject*, VelkRun&, VelkResult&);
};

// Every target, in the enumeration's order.
constexpr TargetRow kTargets[] = {
    {T::kAttachDocument, "CAttachDocumentOperation::Operate", AttachEntry},
    {T::kChangeLocalRemoteDXU, "CChangeLocalRemoteOperation::OperateDXU",
     MenuCallback<&CChangeLocalRemoteOperation::OperateDXU>},
    {T::kChangeLocalRemoteDUG, "CChangeLocalRemoteOperation::OperateDUG",
     MenuCallback<&CChangeLocalRemoteOperation::OperateDUG>},
    {T::kChangeLocalRemoteTRU, "CChangeLocalRemoteOperation::OperateTRU",
     MenuCallback<&CChangeLocalRemoteOperation::OperateTRU>},
    {T::kChangeLocalRemoteKolm, "CChangeLocalRemoteOperation::OperateKolm",
     MenuCallback<&CChangeLocalRemoteOperation::OperateKolm>},
    {T::kChangeLocalRemoteMicro, "CChangeLocalRemoteOperation::OperateMicro",
     MenuCallback<&CChangeLocalRemoteOperation::OperateMicro>},
    {T::kCompareHW_AndIDB, "CCompareHW_AndIDB_Operation::OperateWizard", CompareEntry},
    {T::kCreateIDB_Standard, "CCreateIDB_StandardOperation::Operate", CreateIDB_Entry},
    {T::kConnectKolm, "CConnectKolm_Operation::Operate", ConnectEntry},
    {T::kCreateZip, "CZip_Operation::OperateWizardCreate", CreateZipEntry},
    {T::kDefineTMA_A, "CDefineTMA_Dialog::Operate (CALNA_A_Obj)", nullptr},
    {T::kDefineTMA_B, "CDefineTMA_Dialog::Operate (CALNA_B_Obj)", nullptr},
    {T::kDefineBatteryParameters, "CDefineBatteryParametersDialog::Operate", nullptr},
    {T::kDefineBatteryBackupTimeTest, "CDefineBatteryBackupTimeTestDialog::Operate", nullptr},
    {T::kLossHLOUT_HLIN, "CDefineLossDialog::OperateOnCHLOUT_HLIN_Cable", nullptr},
    {T::kLossCAB_CAB_HLIO, "CDefineLossDialog::OperateOnCCAB_CAB_HLIO_Cable", nullptr},
    {T::kLossFeeder, "CDefineLossDialog::OperateOnCFeeder", nullptr},
    {T::kLossCAB_HLIN, "CDefineLossDialog::OperateOnCCAB_HLIN_Cable", nullptr},
    {T::kLossCAB_HLOUT, "CDefineLossDialog::OperateOnCCAB_HLOUT_Cable", nullptr},
    {T::kLossFeederCable, "CDefineLossDialog::OperateOnCFeederCable", nullptr},
    {T::kLossRRU_RXBP, "CDefineLossDialog::OperateOnCRRU_RXBP_Cable", nullptr},
    {T::kDefineClimate, "CDefineClimateDialog::Operate", nullptr},
    {T::kDefineDelay, "CDefineDelayDialog::Operate", nullptr},
    {T::kDefineESBDelay, "CDefineESBDelayDialog::Operate", nullptr},
    {T::kDefineGPS, "CDefineGPS_Dialog::Operate", nullptr},
    {T::kDefineHW, "CDefineHW_Dialog::Operate", nullptr},
    {T::kDefineHW_CabinetSub, "CDefineHW_Dialog::Operate_CabinetSub", nullptr},
    {T::kDefineAlarmInlets, "CDefineAlarmInletsDialog::Operate", nullptr},
    {T::kDefinePCM, "CDefinePCM_Dialog::Operate", nullptr},
    {T::kDefineTEI, "CDefineTEI_Dialog::Operate", nullptr},
    {T::kDefineTEI_Micro, "CDefineTEI_Dialog::OperateMicro", nullptr},
    {T::kDefineTF_Compensation, "CDefineTF_CompensationDialog::Operate", nullptr},
    {T::kDefineTNOM, "CDefineTNOM_Dialog::Operate", nullptr},
    {T::kVSWR_AntennaSystem, "CDefineVSWR_LimitsDialog::OperateOnAntennaSystem", nullptr},
    {T::kVSWR_TX_Antenna, "CDefineVSWR_LimitsDialog::OperateOnTX_Antenna", nullptr},
    {T::kDefinePresentRUs, "CDefinePresentRUs_Dialog::Operate", nullptr},
    {T::kDefineKolmIdentity, "CDefineKolm_IdentityDialog::Operate", nullptr},
    {T::kDefineTF_HoldoverMode, "CDefineTF_HoldoverModeDialog::Operate", nullptr},
    {T::kLogMicro, "CDisplayKolm_LogOperation::OperateWizard (micro station)", LogEntry},
    {T::kLogDXU, "CDisplayKolm_LogOperation::OperateWizard (DXU)", LogEntry},
    {T::kLogTRU, "CDisplayKolm_LogOperation::OperateWizard (TRU)", LogEntry},
    {T::kLogECU, "CDisplayKolm_LogOperation::OperateWizard (ECU)", LogEntry},
    {T::kLogRUS, "CDisplayKolm_LogOperation::OperateWizard (RUS)", LogEntry},
    {T::kLogREG, "CDisplayKolm_LogOperation::OperateWizard (REG)", LogEntry},
    {T::kQuilWizard, "CQuil_wizard_operation::Operate", QuilWizardEntry},
    {T::kOpenFieldConfig, "COpenFieldConfigOperation::Operate", OpenFieldConfigEntry},
    {T::kGetInfo, "CGetInfo::OperateMacro", GetInfoEntry},
    {T::kImportSiteSpecificData, "CImportSiteSpecificDataDialog::Operate", nullptr},
    {T::kMonitorSetup, "CMonitorSetupDialog::Operate", nullptr},
    {T::kOpenIDB, "COpenIDB_Operation::Operate", OpenIDB_Entry},
    {T::kResetDXU, "CResetOperation::OperateDXU", MenuCallback<&CResetOperation::OperateDXU>},
    {T::kResetDUG, "CResetOperation::OperateDUG", MenuCallback<&CResetOperation::OperateDUG>},
    {T::kResetTRU, "CResetOperation::OperateTRU", MenuCallback<&CResetOperation::OperateTRU>},
    {T::kResetRUS, "CResetOperation::OperateRUS", MenuCallback<&CResetOperation::OperateRUS>},
    {T::kResetKolm, "CResetOperation::OperateKolm", MenuCallback<&CResetOperation::OperateKolm>},
    {T::kResetMicro, "CResetOperation::OperateMicro", MenuCallback<&CResetOperation::OperateMicro>},
    {T::kSaveFieldConfig, "CSaveFieldConfigOperation::Operate", SaveFieldConfigEntry},
    {T::kSaveIDB, "CSaveIDB_Operation::OperateSaveAs", SaveIDB_Entry},
    {T::kSetMeasReport, "CSetMeasReportDialog::Operate", nullptr},
    {T::kSetSSQIU, "CSetSSQIU_Dialog::Operate", nullptr},
    {T::kUnzip, "CUnzip_Operation::OperateWizard", UnzipEntry},
    {T::kAntennaSupervision, "CDefineAntennaSupervisionDialog::Operate", nullptr},
    {T::kRXPathImbalance, "CDisplayRXPathImbalanceOperation::Operate", nullptr},
    {T::kCheckBatteryBackupTime, "CCheckBatteryBackupTimeDialog::Operate", nullptr},
    {T::kDefineCPRI, "CDefineCPRIDialog::Operate", nullptr},
    {T::kDefineMCTR, "CDefineMCTRDialog::Operate", nullptr},
    {T::kPostMortemLog, "CDisplayKolm_LogOperation::OperatePostMortemLog", PostMortemLogEntry},
    {T::kDefineNodeParameters, "CDefineNodeParametersDialog::Operate", nullptr},
    {T::kDefineCabinetLayout, "CDefineCabinetLayoutDialog::Operate", nullptr},
    {T::kListLoadModuleContainersLog, "CDisplaySW_InformationOperation::OperateListLoadModuleContainersLog",
     ListLoadModuleContainersLogEntry},
    {T::kDefineBatteryTestParameters, "CDefineBatteryTestParameters::Operate", nullptr},
    {T::kALDSystemSetup, "CDefineALDSystemSetup_Dialog::Operate", nullptr},
    {T::kDisplayALDData, "CDisplayALDData_Dialog::Operate", nullptr},
    {T::kDefineALDData, "CDefineALDDataOperations::Operate", nullptr},
    {T::kREAdditionalLog, "CDisplayKolm_LogOperation::OperateREAdditionalLog", REAdditionalLogEntry},
    {T::kDefineECMandEfuses, "CDefineECMandEfuseDialog::Operate", nullptr},
    {T::kMSMMCPRIBaseSynch, "CDefineMSMMCPRIBaseSynch_Dialog::Operate", nullptr},
};
static_assert(std::size(kTargets) == static_cast<std::size_t>(T::kCount), "one row per target");

constexpr bool TargetsInOrder()
{
    for (std::size_t i = 0; i < std::size(kTargets); ++i)
        if (static_cast<std::size_t>(kTargets[i].target) != i)
            return false;
    return true;
}
static_assert(TargetsInOrder(), "the rows stand in the enumeration's order");

std::array<AutomationEntry, static_cast<std::size_t>(T::kCount)>& Entries()
{
    static std::array<AutomationEntry, static_cast<std::size_t>(T::kCount)> entries = []
    {
        std::array<AutomationEntry, static_cast<std::size_t>(T::kCount)> built;
        for (const TargetRow& row : kTargets)
            if (row.builtIn != nullptr)
                built[static_cast<std::size_t>(row.target)] = row.builtIn;
        return built;
    }();
    return entries;
}

bool Known(AutomationTarget target)
{
    return static_cast<int>(target) >= 0 && target < T::kCount;
}

} // namespace

const char* AutomationTargetName(AutomationTarget target)
{
    return Known(target) ? kTargets[static_cast<std::size_t>(target)].name : "";
}

AutomationEntry SetAutomationEntry(AutomationTarget target, AutomationEntry entry)
{
    if (!Known(target))
        return {};
    AutomationEntry old = std::move(Entries()[static_cast<std::size_t>(target)]);
    Entries()[static_cast<std::size_t>(target)] = std::move(entry);
    return old;
}

bool HasAutomationEntry(AutomationTarget target)
{
    return Known(target) && static_cast<bool>(Entries()[static_cast<std::size_t>(target)]);
}

bool RunAutomationEntry(AutomationTarget target, CBaseObject* object, VelkRun& block, VelkResult& result)
{
    VELK_TRACE_FUNCTION("RunAutomationEntry()");
    if (!HasAutomationEntry(target))
    {
        CString text;
        text.Format("No automation entry for %s\n", AutomationTargetName(target));
        StoreError(TRACE_MESSAGE, VELK_SOURCE_FILE, __LINE__, text);
        VELK_RETURN(false);
    }
    // A copy: the entry may install another while it runs.
    const AutomationEntry entry = Entries()[static_cast<std::size_t>(target)];
    VELK_RETURN(entry(object, block, result));
}

void ResetAutomationEntries()
{
    for (const TargetRow& row : kTargets)
    {
        AutomationEntry entry;
        if (row.builtIn != nullptr)
            entry = row.builtIn;
        Entries()[static_cast<std::size_t>(row.target)] = std::move(entry);
    }
}

std::span<const ParameterEntry> ParameterEntries()
{
    return kParameterEntries;
}

const ParameterEntry* FindParameterEntry(UINT commandId)
{
    for (const ParameterEntry& row : kParameterEntries)
        if (row.commandId == commandId)
            return &row;
    return nullptr;
}

std::span<const NamedTarget> LossTargets()
{
    return kLossTargets;
}
std::span<const NamedTarget> DelayTargets()
{
    return kDelayTargets;
}
std::span<const NamedTarget> TEI_Targets()
{
    return kTEI_Targets;
}
std::span<const NamedTarget> HardwareInfoTargets()
{
    return kHardwareInfoTargets;
}
std::span<const NamedTarget> LocalRemoteTargets()
{
    return kLocalRemoteTargets;
}

bool FindNamedTarget(std::span<const NamedTarget> list, const CString& name, AutomationTarget& target)
{
    for (const NamedTarget& row : list)
        if (name == row.objectName)
        {
            target = row.target;
            return true;
        }
    return false;
}
