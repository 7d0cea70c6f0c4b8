// The operation manager's side of an automation request: the wizard-step skip, the choice between the
// plain menu operation and the command's parameterised entry, the entries themselves (which target
// serves which object), the log archives and the start of the station configuration wizard.
#include "velk/operation/operation_manager.h"

#include "velk/objects/base_object.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/ru.h"
#include "velk/objects/units/tx_antenna.h"
#include "velk/operation/archive_password.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/command_ids.h"

#include <unistd.h>

using namespace velk::resources;

namespace
{

using T = AutomationTarget;
using velk::operation::ArchivePasswordMissingText;
using velk::operation::GetArchivePassword;

COperationManager::ConfigWizardStarter g_configWizardStarter = nullptr;

bool IsLogCommand(UINT commandId)
{
    return commandId == ID_DISPLAY_LOG || commandId == ID_DISPLAY_POST_MORTEM_LOG ||
           commandId == ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG || commandId == ID_DISPLAY_RE_ADDITIONAL_LOG;
}

bool TerminalHasIDB()
{
    CObjectManager* const manager = CObjectManager::Get();
    CVelk_Obj* const terminal = manager != nullptr ? manager->GetVelkObj() : nullptr;
    return terminal != nullptr && terminal->HasIDB();
}

// The unit's FuncType; false for an object that is no replaceable unit.
bool UnitFuncType(CBaseObject* object, int& funcType)
{
    auto* const unit = dynamic_cast<CRU_Obj*>(object);
    if (unit == nullptr)
        return false;
    funcType = unit->GetFuncType();
    return true;
}

// The commands whose entry runs the class's dialog and answers true once it ran, whatever the
// dialog's outcome; false only when no class serves the target.
bool RunDialog(T target, CBaseObject* object, VelkRun& block, VelkResult& result)
{
    if (!HasAutomationEntry(target))
        return RunAutomationEntry(target, object, block, result);
    RunAutomationEntry(target, object, block, result);
    return true;
}

// The name-dispatched commands: the target the block's object name selects, run by `run`; false for
// any other name.
using TargetRunner = bool (*)(T target, CBaseObject* object, VelkRun& block, VelkResult& result);
bool RunNamed(std::span<const NamedTarget> list, CBaseObject* object, VelkRun& block, VelkResult& result,
              TargetRunner run = &RunDialog)
{
    T target = T::kCount;
    if (!FindNamedTarget(list, block.objectName, target))
    {
        CString text;
        text.Format("No automation entry serves the object name \"%s\"\n", block.objectName.GetString());
        StoreError(TRACE_MESSAGE, VELK_SOURCE_FILE, __LINE__, text);
        return false;
    }
    return run(target, object, block, result);
}

CString BareName(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

// The log file into "<path>.zip" under the archive password, as one entry of its bare name. True with
// the archive's path; on any failure the partial archive is removed and `failure` says why.
bool ZipLog(const CString& logPath, CString& archivePath, CString& failure)
{
    CString password;
    if (!GetArchivePassword(password))
    {
        failure = ArchivePasswordMissingText();
        return false;
    }
    archivePath = logPath + ".zip";
    bool written = false;
    {
        CZlib_Manager zip;
        written =
            zip.OpenZip(archivePath, 0, password) && zip.AddFileToZip(logPath, BareName(logPath), nullptr);
        // Closing is what makes the archive whole; it counts even after a failed step (it releases it).
        written = zip.IsOpen() ? zip.CloseZip() && written : written;
    }
    password.Empty();
    if (!written)
    {
        ::unlink(archivePath.GetString());
        failure.Format("Could not write the archive %s", archivePath.GetString());
    }
    return written;
}

void RemoveLog(const CString& path)
{
    try
    {
        CFile::Remove(path);
    }
    catch (const CFileException&)
    {
        CString text;
        text.Format("Couldn't remove %s", path.GetString());
        StoreError(TRACE_MESSAGE, VELK_SOURCE_FILE, __LINE__, text);
        if (IsVelkTracesEnabled())
            LogStoredMessages();
    }
}

} // namespace

// ---- The request ----

bool COperationManager::AutomationCommand(CBaseObject* object, VelkRun& block, VelkResult& result)
{
    VELK_TRACE_FUNCTION("COperationManager::AutomationCommand()");
    UINT commandId = AutomationCommandId(block.operationIndex);
    if (!m_wizardFromCreate)
        for (int i = 0; i < m_wizardSteps.GetSize(); ++i)
        {
            const WizardSteps* const step = m_wizardSteps[i];
            if (static_cast<UINT>(step->nameID) != commandId || step->run != 0)
                continue;
            // Without an IDB there is nothing to skip to: Create IDB runs whatever its box says.
            if (commandId != ID_CREATE_IDB || TerminalHasIDB())
                VELK_RETURN(true);
            break;
        }
    if (object == nullptr)
        VELK_RETURN(false);
    if (commandId == ID_DISPLAY_INFORMATION && block.objectName == "IDB")
        commandId = ID_IDB_INFORMATION;

    const int count = object->GetNoOfOperations();
    for (int i = 0; i < count; ++i)
    {
        if (object->GetOperationNameID(i) != commandId)
            continue;
        if (g_visualMode == VELK_RUN_NORMAL)
        {
            RunPlainly(object, i, result);
            VELK_RETURN(true);
        }
        const HRESULT r = RunParameterDlg(block, result, commandId, object);
        if (r == S_OK)
            VELK_RETURN(true);
        if (r == E_NOTIMPL)
        {
            RunPlainly(object, i, result);
            VELK_RETURN(true);
        }
        // The entry does not depend on which of the object's operations carries the command: a
        // failed one is not run a second time for the next.
        break;
    }
    VELK_RETURN(false);
}

void COperationManager::RunPlainly(CBaseObject* object, int operation, VelkResult& result)
{
    ResetCancel();
    object->Operate(operation);
    if (m_cancel != 0)
        result.code = kAutomationCancelled;
}

HRESULT COperationManager::RunParameterDlg(VelkRun& block, VelkResult& result, UINT commandId,
                                           CBaseObject* object)
{
    VELK_TRACE_FUNCTION("COperationManager::RunParameterDlg()");
    const int count = object != nullptr ? object->GetNoOfOperations() : 0;
    bool enabled = false;
    for (int i = 0; i < count && !enabled; ++i)
        enabled = object->GetOperationNameID(i) == commandId && object->IsOperationEnabled(i);
    if (!enabled)
    {
        result.code = kAutomationNotOffered;
        VELK_RETURN(E_FAIL);
    }
    const ParameterEntry* const row = FindParameterEntry(commandId);
    if (row == nullptr)
        VELK_RETURN(E_NOTIMPL);
    const bool done = (this->*(row->member))(block, result, object);
    if (IsLogCommand(commandId))
    {
        CArray<CString> statuses;
        GetLogReadStatus(statuses);
        if (statuses.GetSize() > 0)
            result.code = kAutomationLogIncomplete;
    }
    VELK_RETURN(done ? S_OK : E_FAIL);
}

// ---- The station configuration wizard ----

COperationManager::ConfigWizardStarter COperationManager::SetConfigWizardStarter(ConfigWizardStarter starter)
{
    const ConfigWizardStarter old = g_configWizardStarter;
    g_configWizardStarter = starter;
    return old;
}

void COperationManager::RunKolmConfigWizard()
{
    VELK_TRACE_FUNCTION("COperationManager::RunKolmConfigWizard()");
    if (m_wizardRunning != 0)
        VELK_RETURN();
    m_wizardFromCreate = 1;
    if (g_configWizardStarter != nullptr)
        g_configWizardStarter();
    VELK_RETURN();
}

// ---- The entries that choose among targets ----

bool COperationManager::ChangeLocalRemoteState(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    return RunNamed(LocalRemoteTargets(), object, block, result);
}

bool COperationManager::DefineLoss(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    // The dialog's own answer: the loss stored, or the window left with OK.
    return RunNamed(LossTargets(), object, block, result, &RunAutomationEntry);
}

bool COperationManager::DefineDelay(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    // The dialog's own answer: the delays stored, or the window left with OK.
    return RunNamed(DelayTargets(), object, block, result, &RunAutomationEntry);
}

bool COperationManager::DefineTEI(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    // The dialog's own answer: the TEI stored, or its window left with OK.
    return RunNamed(TEI_Targets(), object, block, result, &RunAutomationEntry);
}

bool COperationManager::DefineHardwareInfo(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    T target = T::kDefineHW;
    FindNamedTarget(HardwareInfoTargets(), block.objectName, target);
    return RunDialog(target, object, block, result);
}

bool COperationManager::DefineTMA_Dialog(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    // The unit itself says which amplifier it is; the dialog's own answer: the values stored, or the
    // window left with OK.
    int funcType = -1;
    UnitFuncType(object, funcType);
    if (funcType == ftALNA_A)
        return RunAutomationEntry(T::kDefineTMA_A, object, block, result);
    if (funcType == ftALNA_B)
        return RunAutomationEntry(T::kDefineTMA_B, object, block, result);
    return false;
}

bool COperationManager::DefineVSWR_Limits(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    // The dialog's own answer: the limits stored, or the window left with OK.
    if (block.objectName == "ANTENNA SYSTEM")
        return RunAutomationEntry(T::kVSWR_AntennaSystem, object, block, result);
    if (block.objectName == "ANTENNA" && dynamic_cast<CTX_AntennaObj*>(object) != nullptr)
        return RunAutomationEntry(T::kVSWR_TX_Antenna, object, block, result);
    return false;
}

bool COperationManager::Reset(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    int funcType = -1;
    if (!UnitFuncType(object, funcType))
        return RunDialog(block.objectName == "Kolm" ? T::kResetKolm : T::kResetMicro, object, block, result);
    switch (funcType)
    {
    case ftDX:
        return RunDialog(block.objectName == "DUG" ? T::kResetDUG : T::kResetDXU, object, block, result);
    case ftTRX:
        return RunDialog(T::kResetTRU, object, block, result);
    case ftRUS:
        return RunDialog(T::kResetRUS, object, block, result);
    default:
        // No reset serves this unit: nothing ran, and the client hears so.
        return false;
    }
}

bool COperationManager::CreateIDB(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    ResetCancel();
    // A refused block or a failed build ends as a failure with its message as the text.
    if (!RunAutomationEntry(T::kCreateIDB_Standard, object, block, result))
        return false;
    result.code = m_cancel != 0 ? kAutomationCancelled : kAutomationDone;
    return true;
}

bool COperationManager::GetInfo(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    if (RunAutomationEntry(T::kGetInfo, object, block, result))
        result.code = kAutomationDone;
    return HasAutomationEntry(T::kGetInfo);
}

// ---- The log commands ----

bool COperationManager::DisplayLog(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    if (MainCabinetType() == ctHodu)
        return RunAutomationEntry(T::kLogMicro, object, block, result);
    int funcType = -1;
    if (!UnitFuncType(object, funcType))
        return false;
    switch (funcType)
    {
    case ftDX:
        return RunAutomationEntry(T::kLogDXU, object, block, result);
    case ftTRX:
        return RunAutomationEntry(T::kLogTRU, object, block, result);
    case ftECU:
        return RunAutomationEntry(T::kLogECU, object, block, result);
    case ftRUS:
        return RunAutomationEntry(T::kLogRUS, object, block, result);
    case 158:
        return RunAutomationEntry(T::kLogREG, object, block, result);
    default:
        return false;
    }
}

bool COperationManager::DisplayListLoadModuleContainersLog(VelkRun& block, VelkResult& result,
                                                           CBaseObject* object)
{
    return RunAutomationEntry(T::kListLoadModuleContainersLog, object, block, result);
}

bool COperationManager::DisplayPostMortemLog(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    return ArchiveUnitLog(T::kPostMortemLog, block, result, object);
}

bool COperationManager::DisplayREAdditionalLog(VelkRun& block, VelkResult& result, CBaseObject* object)
{
    return ArchiveUnitLog(T::kREAdditionalLog, block, result, object);
}

bool COperationManager::ArchiveUnitLog(AutomationTarget fetch, VelkRun& block, VelkResult& result,
                                       CBaseObject* object)
{
    VELK_TRACE_FUNCTION("COperationManager::ArchiveUnitLog()");
    int funcType = -1;
    if (!UnitFuncType(object, funcType) || (funcType != ftRUS && funcType != ftREG))
    {
        if (fetch == T::kPostMortemLog)
            result.text.Empty();
        VELK_RETURN(false);
    }
    result.text.Empty();
    if (!RunAutomationEntry(fetch, object, block, result) || result.text.IsEmpty())
        VELK_RETURN(false);
    const CString logPath = result.text;
    CString archivePath;
    CString failure;
    if (!ZipLog(logPath, archivePath, failure))
    {
        // The log stays where it is, and the client is told where.
        DisplayUserInfo(failure + "\r\nThe log is kept in " + logPath, MB_ICONEXCLAMATION, 0, true);
        VELK_RETURN(false);
    }
    result.text = archivePath;
    RemoveLog(logPath);
    VELK_RETURN(true);
}

// ---- The entries that run one class's entry ----

#define VELK_DIALOG_ENTRY(member, target)                                                                    \
    bool COperationManager::member(VelkRun& block, VelkResult& result, CBaseObject* object)                  \
    {                                                                                                        \
        return RunDialog(target, object, block, result);                                                     \
    }
#define VELK_RESULT_ENTRY(member, target)                                                                    \
    bool COperationManager::member(VelkRun& block, VelkResult& result, CBaseObject* object)                  \
    {                                                                                                        \
        return RunAutomationEntry(target, object, block, result);                                            \
    }

VELK_DIALOG_ENTRY(AttachFieldConfig, T::kAttachDocument)
VELK_DIALOG_ENTRY(CheckIDB, T::kCompareHW_AndIDB)
VELK_RESULT_ENTRY(ConnectVelk, T::kConnectKolm)
VELK_RESULT_ENTRY(CreateZip, T::kCreateZip)
VELK_RESULT_ENTRY(DefineBatteryParameters, T::kDefineBatteryParameters)
VELK_RESULT_ENTRY(DefineBatteryBackupTimeTestParameters, T::kDefineBatteryBackupTimeTest)
VELK_RESULT_ENTRY(DefineClimate, T::kDefineClimate)
VELK_RESULT_ENTRY(DefineGPSParameters, T::kDefineGPS)
VELK_DIALOG_ENTRY(DefineAlarmInlets, T::kDefineAlarmInlets)
VELK_RESULT_ENTRY(DefinePCM, T::kDefinePCM)
VELK_RESULT_ENTRY(DefineTF_Compensation, T::kDefineTF_Compensation)
VELK_RESULT_ENTRY(DefineTNOM, T::kDefineTNOM)
VELK_DIALOG_ENTRY(DefinePresentRUs, T::kDefinePresentRUs)
VELK_DIALOG_ENTRY(DefineKolm_Identity, T::kDefineKolmIdentity)
VELK_RESULT_ENTRY(DefineTF_HoldoverMode, T::kDefineTF_HoldoverMode)
VELK_RESULT_ENTRY(Quil_Wizard, T::kQuilWizard)
VELK_DIALOG_ENTRY(OpenFieldConfig, T::kOpenFieldConfig)
VELK_RESULT_ENTRY(ImportSiteSpecificData, T::kImportSiteSpecificData)
VELK_DIALOG_ENTRY(Monitor, T::kMonitorSetup)
VELK_RESULT_ENTRY(OpenIDB, T::kOpenIDB)
VELK_DIALOG_ENTRY(SaveFieldConfig, T::kSaveFieldConfig)
VELK_RESULT_ENTRY(SaveIDB, T::kSaveIDB)
VELK_DIALOG_ENTRY(SetMeasurmentReport, T::kSetMeasReport)
VELK_DIALOG_ENTRY(SetSSQIU, T::kSetSSQIU)
VELK_RESULT_ENTRY(Unzip, T::kUnzip)
VELK_DIALOG_ENTRY(DefineAntennaSupervision, T::kAntennaSupervision)
VELK_DIALOG_ENTRY(DisplayRXPathImbalanceHistogram, T::kRXPathImbalance)
VELK_RESULT_ENTRY(CheckBatteryBackupTime, T::kCheckBatteryBackupTime)
VELK_RESULT_ENTRY(DefineCPRI_Parameters, T::kDefineCPRI)
VELK_DIALOG_ENTRY(DefineMCTR_Configuration, T::kDefineMCTR)
VELK_RESULT_ENTRY(DefineNodeParameters, T::kDefineNodeParameters)
VELK_DIALOG_ENTRY(DefineCabinetLayout, T::kDefineCabinetLayout)
VELK_RESULT_ENTRY(DefineBatteryTestParameters, T::kDefineBatteryTestParameters)
VELK_DIALOG_ENTRY(DefineALDSystemSetup, T::kALDSystemSetup)
VELK_DIALOG_ENTRY(DisplayALDData, T::kDisplayALDData)
VELK_DIALOG_ENTRY(DefineALDData, T::kDefineALDData)
VELK_DIALOG_ENTRY(DefineECMandEfuses, T::kDefineECMandEfuses)
VELK_DIALOG_ENTRY(DefineMSMMCPRIBaseSynch, T::kMSMMCPRIBaseSynch)

#undef VELK_DIALOG_ENTRY
#undef VELK_RESULT_ENTRY
