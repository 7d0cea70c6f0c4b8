// The Quil link client as the object model's tests see it: the real client underneath, with the
// link state, the release, the monitor values and the SFP answer the test sets.
#pragma once

#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/facade/quil_client_if.h"
#include "velk/objects/object_manager.h"

#include "kolm/kolm.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace objects_test
{

// Stands between the object model and the real client: a call is answered from what the test has
// set, or passed on to `inner`, and many calls are noted on the way. The choice is made anew at
// each call from the script flags, the filled maps and the hooks, so a test can change it halfway.
// The link state is kept apart from the real client: connecting through `inner` leaves `quilState`
// as it was, and only Disconnect or the test itself changes it. The noted lists grow over the
// whole life of the double, so a test that checks one step clears them before it.
struct QuilClientDouble : IQuil_Client
{
    // Bound once, when the double is made, and not owned by it. Being a reference, it also keeps
    // the double from being assigned, so a test resets the fields it changed one by one.
    IQuil_Client& inner = QuilClientAdapter();
    // Starts without a link. A test that needs the object model to see one sets this itself, since
    // neither Connect below writes it.
    Quil_StateType quilState = dstDisconnected;
    // What the test sees of the calls that matter here, in order.
    std::vector<std::string> calls;
    // Monitor values by monitor name.
    std::map<std::string, std::string> values;
    // GetMonitorValue fails as the client does without a link.
    bool raiseInValue = false;
    // With scripted monitors the lists, starts and stops are answered here: the names offered under
    // each group path, the answer of the list queries and of the starts.
    bool scriptMonitors = false;
    // Keyed by instance alone: radios of different FuncTypes with the same instance share one
    // entry. An instance missing here is read through the real client.
    std::map<int, std::string> moduleLogs;
    // A radio's module read answering this result instead (a cancel, a refusal).
    std::map<int, ServiceResult> moduleLogResults;
    // Station logs by instance: the result and the text a read gives; each read noted as "unit,
    // instance,area,first".
    std::map<int, std::pair<ServiceResult, std::string>> kolmLogs;
    std::vector<std::string> logReads;
    // The units the Quil link was asked to reset, as "unit,instance".
    std::vector<std::string> resets;
    std::map<std::string, std::vector<std::string>> offered;
    // Monitor lists answer `listResult`, the first `listResultTimes` of them when that is not negative;
    // a hook runs inside every scripted list.
    ServiceResult listResult = srOK;
    int listResultTimes = -1;
    // Runs after the names are added and before the result is chosen, so it can still change
    // `listResult` or `listResultTimes` for the very list it runs in.
    std::function<void()> insideList;
    // The answer of a scripted start whose name has no entry in `startResults`.
    ServiceResult startResult = srOK;
    // Starts of these names answer the given result instead; a hook runs inside every start.
    std::map<std::string, ServiceResult> startResults;
    // Called only with `scriptMonitors` set, after the start is noted and before its answer is
    // looked up, so what it writes to `startResults` counts for the same start.
    std::function<void()> insideStart;
    std::function<void()> insideStop;
    // With scripted units the buttons, logs, log areas and resets of a unit are noted in `calls` and
    // answered with `unitResult` (a log with `log`).
    bool scriptUnits = false;
    // One result for all scripted unit calls. It does not hold back the output: a log or an area
    // value is handed over even when this says the call failed.
    ServiceResult unitResult = srOK;
    std::string log;
    // Each communication mode set, and whether the manager had made its fixed objects by then.
    std::vector<std::string> modes;

    // The FuncType goes in as its number, so unit 151 with instance 0 gives "151,0". Expected
    // texts in the tests must use the numbers too.
    static std::string Unit(FuncType unit, int instance)
    {
        return std::to_string(unit) + "," + std::to_string(instance);
    }

    // The real client is not told and no release callback is called. A test that expects the
    // object model to react to a release has to report it itself.
    void Disconnect(int force) override
    {
        calls.push_back("Disconnect(" + std::to_string(force) + ")");
        quilState = dstDisconnected;
    }
    void SetCommunicationMode(int tcpIp) override
    {
        calls.push_back("SetCommunicationMode(" + std::to_string(tcpIp) + ")");
        // Get may give null here, as the mode can be set before a manager exists. That case counts
        // as "before objects", like a manager whose fixed objects are not made yet.
        CObjectManager* const manager = CObjectManager::Get();
        const bool objectsMade = manager != nullptr && manager->GetMiscOperationsObj() != nullptr;
        modes.push_back(std::to_string(tcpIp) + (objectsMade ? " after objects" : " before objects"));
        // Passed on after noting, unlike Disconnect, so the real client underneath has the same
        // mode as the object model asked for.
        inner.SetCommunicationMode(tcpIp);
    }
    void NoMore() override { calls.push_back("NoMore"); }
    ServiceResult GetMonitorValue(FuncType unit, int instance, const CString& name, CString& value) override
    {
        calls.push_back("GetMonitorValue(" + std::to_string(unit) + "," + std::to_string(instance) + "," +
                        name.GetString() + ")");
        // Looked up by name alone, so all units share the value. A name the test did not set gives
        // an empty text, and the lookup leaves an empty entry for it in `values`.
        value = values[name.GetString()].c_str();
        if (raiseInValue)
        {
            // Raises the error as well as returning the failure, so the case ends with an error
            // pending that it must clear. The value has already been written by then.
            VELK_RAISE("m_state == dstConnected");
            return srError;
        }
        return srOK;
    }
    // When set, the SFP reads are answered here.
    std::function<ServiceResult(FuncId unit, BYTE port, CString& information, CString& error)> sfp;
    ServiceResult GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& error) override
    {
        calls.push_back("GetSfpInfo(" + std::to_string(unit.funcType) + "," + std::to_string(unit.instance) +
                        "," + std::to_string(port) + ")");
        // The call is noted before this choice, so `calls` shows the read whether the hook or the
        // fixed "SFP" text answers it. The real client is never asked.
        if (sfp)
            return sfp(unit, port, information, error);
        information = "SFP";
        error = "";
        return srOK;
    }
    CString GetMainFunction(FuncType unit, int instance) override
    {
        // Tested for null, not for emptiness: an empty text is still an answer of the double. The
        // same text is given for every unit and instance.
        if (mainFunction != nullptr)
            return mainFunction;
        return inner.GetMainFunction(unit, instance);
    }
    ServiceResult Init(ProgressRptFunc progress, DisconnectedRptFunc release,
                       QuilClientMonitorRptFunc monitorReport) override
    {
        // The callbacks go to the real client alone. The scripted answers of the double call none
        // of them, so a scripted start brings no monitor report by itself.
        return inner.Init(progress, release, monitorReport);
    }
    ServiceResult Connect(unsigned int linkParam1, int ignored, unsigned int linkParam2, int linkParam3,
                          int baudRateRequest) override
    {
        return inner.Connect(linkParam1, ignored, linkParam2, linkParam3, baudRateRequest);
    }
    ServiceResult Connect(RVELKIP_Connection* connection) override { return inner.Connect(connection); }
    Quil_StateType GetQuil_State() override { return quilState; }
    void SetCancel(int cancel) override { inner.SetCancel(cancel); }
    ServiceResult StartMonitor(FuncType unit, int instance, void* owner, void* handle, const CString& name,
                               const bool& fast) override
    {
        if (!scriptMonitors)
            return inner.StartMonitor(unit, instance, owner, handle, name, fast);
        calls.push_back("StartMonitor(" + std::to_string(unit) + "," + std::to_string(instance) + "," +
                        name.GetString() + ")");
        if (insideStart)
            insideStart();
        // Looked up with find, so a name without an answer of its own leaves no entry behind. With
        // `startResult` srOK and an entry "A" set to srError, a start of "A" fails and a start of
        // "B" succeeds.
        const auto answer = startResults.find(name.GetString());
        return answer != startResults.end() ? answer->second : startResult;
    }
    ServiceResult StopMonitor(void* handle) override
    {
        if (!scriptMonitors)
            return inner.StopMonitor(handle);
        // Noted without the handle: `calls` tells how many stops came and when, not which monitor
        // each one ended. A scripted stop always succeeds.
        calls.push_back("StopMonitor");
        if (insideStop)
            insideStop();
        return srOK;
    }
    ServiceResult StopAllMonitors() override
    {
        if (!scriptMonitors)
            return inner.StopAllMonitors();
        calls.push_back("StopAllMonitors");
        return srOK;
    }
    bool StartQuilWizardSession(QuilWizardTextFunc text, QuilWizardEndFunc end) override
    {
        return inner.StartQuilWizardSession(text, end);
    }
    void EndQuilWizardSession() override { inner.EndQuilWizardSession(); }
    // The ALD, AISG, alarm and tilt calls are noted by name only and before they are passed on.
    // The note therefore stands even when the real client fails, and it does not tell the device.
    ServiceResult ALD_Calibrate(BYTE device, CString& error) override
    {
        calls.push_back("ALD_Calibrate");
        return inner.ALD_Calibrate(device, error);
    }
    ServiceResult AisgResetSoftware(int device, CString& error) override
    {
        calls.push_back("AisgResetSoftware");
        return inner.AisgResetSoftware(device, error);
    }
    ServiceResult AisgSelfTest(int device, CString& error) override
    {
        calls.push_back("AisgSelfTest");
        return inner.AisgSelfTest(device, error);
    }
    ServiceResult ClearActiveAlarms(int device, CString& error) override
    {
        calls.push_back("ClearActiveAlarms");
        return inner.ClearActiveAlarms(device, error);
    }
    // With scripted monitors the timeslot report switches answer this.
    ServiceResult reportResult = srOK;
    // Follows `scriptMonitors`, not `scriptUnits`, as do the other report and SSQIU switches.
    // Unscripted calls reach the real client and leave no note.
    ServiceResult EnableAllMeasurementReports(FuncType unit, int instance) override
    {
        if (!scriptMonitors)
            return inner.EnableAllMeasurementReports(unit, instance);
        calls.push_back("EnableAllMeasurementReports(" + std::to_string(unit) + "," +
                        std::to_string(instance) + ")");
        return reportResult;
    }
    ServiceResult EnableAllSSQIU(FuncType unit, int instance) override
    {
        if (!scriptMonitors)
            return inner.EnableAllSSQIU(unit, instance);
        calls.push_back("EnableAllSSQIU(" + std::to_string(unit) + "," + std::to_string(instance) + ")");
        return reportResult;
    }
    ServiceResult GetAISGDevData(ALD_DevData& data, int device, CString& error) override
    {
        calls.push_back("GetAISGDevData");
        return inner.GetAISGDevData(data, device, error);
    }
    ServiceResult GetAISGDevInfo(ALD_DevInfo& info, int device, CString& error) override
    {
        calls.push_back("GetAISGDevInfo");
        return inner.GetAISGDevInfo(info, device, error);
    }
    ServiceResult GetAlarmStatus(CString& status, int device, CString& error) override
    {
        calls.push_back("GetAlarmStatus");
        return inner.GetAlarmStatus(status, device, error);
    }
    ServiceResult GetMonitorList(FuncType unit, int instance, const CString& group,
                                 CArray<CString>& list) override
    {
        if (!scriptMonitors)
            return inner.GetMonitorList(unit, instance, group, list);
        calls.push_back("GetMonitorList(" + std::to_string(unit) + "," + std::to_string(instance) + "," +
                        group.GetString() + ")");
        // Names are added to whatever the caller's list already holds, and also when the result
        // below is a failure. A group path the test did not offer gives no names and gets an empty
        // entry.
        for (const std::string& name : offered[group.GetString()])
            list.Add(name.c_str());
        if (insideList)
            insideList();
        // With `listResult` srError and `listResultTimes` 2, the first two lists fail and count
        // down to 1 and 0, and every later one answers srOK. At -1 neither test applies, so every
        // list answers `listResult`.
        if (listResultTimes == 0)
            return srOK;
        if (listResultTimes > 0)
            --listResultTimes;
        return listResult;
    }
    ServiceResult ReadKolm_Log(FuncType unit, int instance, CString& log, ProgressRptFunc progress,
                               LogAreaType area, bool extraCommand) override
    {
        // Comes before the `scriptUnits` test: an instance with an entry is answered from it and
        // noted in `logReads` only, not in `calls`. The unit is noted but plays no part in the
        // lookup.
        if (const auto found = kolmLogs.find(instance); found != kolmLogs.end())
        {
            // The parts are unit, instance, area and the extra-command flag as 0 or 1, so unit 0,
            // instance 0, area 2 without the extra command gives "0,0,2,0".
            logReads.push_back(std::to_string(unit) + "," + std::to_string(instance) + "," +
                               std::to_string(int(area)) + "," + std::to_string(int(extraCommand)));
            log = found->second.second.c_str();
            return found->second.first;
        }
        if (scriptUnits)
        {
            calls.push_back("ReadKolm_Log(" + Unit(unit, instance) + "," + std::to_string(area) + "," +
                            std::to_string(extraCommand) + ")");
            // The parameter hides the field of the same name, so `this->` is needed to reach the
            // text the test set.
            log = this->log.c_str();
            return unitResult;
        }
        return inner.ReadKolm_Log(unit, instance, log, progress, area, extraCommand);
    }
    ServiceResult GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& error) override
    {
        return inner.GetConnectedALDs(devices, error);
    }
    ServiceResult GetEfuse(CArray<int>& fuses, CString& fuseText, CString& error) override
    {
        return inner.GetEfuse(fuses, fuseText, error);
    }
    ServiceResult GetEfuseSettings(int fuse, EfuseStatus_data& settings, CString& error) override
    {
        return inner.GetEfuseSettings(fuse, settings, error);
    }
    // When set, the fault-monitor reads are answered here, with the list as the object model sent it.
    std::function<ServiceResult(CArray<FaultMonitorStruct>&, CArray<CString>&)> faultyRUs;
    ServiceResult GetFaultyRUs(CArray<FaultMonitorStruct>& entries, CArray<CString>& rejected) override
    {
        // The hook gets the caller's own arrays, so what it writes to the entries or adds to the
        // rejected names is what the object model reads back. Nothing is noted in `calls`.
        if (faultyRUs)
            return faultyRUs(entries, rejected);
        return inner.GetFaultyRUs(entries, rejected);
    }
    ServiceResult ReadListLoadModuleContainersLog(FuncType unit, int instance, CString& log,
                                                  ProgressRptFunc progress) override
    {
        // Checked before the module texts, so an instance in both maps answers the result alone
        // and its log is left untouched.
        if (const auto refused = moduleLogResults.find(instance); refused != moduleLogResults.end())
            return refused->second;
        // A radio's loaded modules by instance, when the test lists them.
        if (const auto found = moduleLogs.find(instance); found != moduleLogs.end())
        {
            log = found->second.c_str();
            return srOK;
        }
        return inner.ReadListLoadModuleContainersLog(unit, instance, log, progress);
    }
    ServiceResult ReadPostMortemLog(FuncType unit, int instance, CString& log,
                                    ProgressRptFunc progress) override
    {
        return inner.ReadPostMortemLog(unit, instance, log, progress);
    }
    ServiceResult GetKolm_LogAreas(FuncType unit, int instance, int& areas, ProgressRptFunc progress) override
    {
        if (scriptUnits)
        {
            calls.push_back("GetKolm_LogAreas(" + Unit(unit, instance) + ")");
            // Set to the same value for every unit, and before `unitResult` is returned, so a
            // failing answer changes it too.
            areas = 3;
            return unitResult;
        }
        return inner.GetKolm_LogAreas(unit, instance, areas, progress);
    }
    ServiceResult ReadREAdditionalLog(FuncType unit, int instance, CString& log,
                                      ProgressRptFunc progress) override
    {
        return inner.ReadREAdditionalLog(unit, instance, log, progress);
    }
    ServiceResult GetSUAdminState(int supportUnit, CString& state, CString& error) override
    {
        return inner.GetSUAdminState(supportUnit, state, error);
    }
    ServiceResult GetTilt(BYTE device, int& tilt, CString& error) override
    {
        calls.push_back("GetTilt");
        return inner.GetTilt(device, tilt, error);
    }
    // When set, the software-file reads are answered here instead of by the client.
    std::function<ServiceResult(int first, int last, unsigned char* buffer, int size)> readKeyAttribute;
    // The main unit's second-link unit prefix the double answers ("DXU:"); null: the client's.
    const char* mainFunction = nullptr;
    ServiceResult ReadKeyAttribute(int first, int last, unsigned char* buffer, int size) override
    {
        // The hook fills the caller's buffer itself and must keep within `size`. The range and the
        // buffer arrive unchanged, and the read is not noted.
        if (readKeyAttribute)
            return readKeyAttribute(first, last, buffer, size);
        return inner.ReadKeyAttribute(first, last, buffer, size);
    }
    ServiceResult Reset(FuncType unit, int instance) override
    {
        // Noted before the choice, so `resets` holds scripted and forwarded resets alike. A
        // scripted one for unit 151, instance 0 appears twice: as "151,0" here and as
        // "Reset(151,0)" in `calls`.
        resets.push_back(std::to_string(unit) + "," + std::to_string(instance));
        if (scriptUnits)
        {
            calls.push_back("Reset(" + Unit(unit, instance) + ")");
            return unitResult;
        }
        return inner.Reset(unit, instance);
    }
    ServiceResult SendMsg(const CString& command, long timeoutMs) override
    {
        return inner.SendMsg(command, timeoutMs);
    }
    ServiceResult SetAISGDevData(CString& data, int device, CString& error) override
    {
        calls.push_back("SetAISGDevData");
        return inner.SetAISGDevData(data, device, error);
    }
    ServiceResult SetEfuseSettings(int fuse, Efuse_SettingType setting, int value, CString& error) override
    {
        return inner.SetEfuseSettings(fuse, setting, value, error);
    }
    ServiceResult SetLocalRemoteMode(FuncType unit, int instance) override
    {
        if (scriptUnits)
        {
            calls.push_back("SetLocalRemoteMode(" + Unit(unit, instance) + ")");
            return unitResult;
        }
        return inner.SetLocalRemoteMode(unit, instance);
    }
    ServiceResult SetMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, FuncType unit,
                                     int instance) override
    {
        if (scriptUnits)
        {
            // Terminal and mode come first and the unit last, in the order of the parameters:
            // terminal 1, mode 2, unit 0 and instance 3 give "SetMaintenanceMode(1,2,0,3)".
            calls.push_back("SetMaintenanceMode(" + std::to_string(terminal) + "," + std::to_string(mode) +
                            "," + Unit(unit, instance) + ")");
            return unitResult;
        }
        return inner.SetMaintenanceMode(terminal, mode, unit, instance);
    }
    ServiceResult SetMeasurementReports(FuncType unit, int instance, BYTE timeslot, int on) override
    {
        if (!scriptMonitors)
            return inner.SetMeasurementReports(unit, instance, timeslot, on);
        // The timeslot is a BYTE but is written as a decimal number, not as a character: unit 151,
        // instance 0, timeslot 7 switched on gives "SetMeasurementReports(151,0,7,1)".
        calls.push_back("SetMeasurementReports(" + Unit(unit, instance) + "," + std::to_string(timeslot) +
                        "," + std::to_string(on) + ")");
        return reportResult;
    }
    ServiceResult SetSSQIU(FuncType unit, int instance, BYTE timeslot, int on) override
    {
        if (!scriptMonitors)
            return inner.SetSSQIU(unit, instance, timeslot, on);
        calls.push_back("SetSSQIU(" + Unit(unit, instance) + "," + std::to_string(timeslot) + "," +
                        std::to_string(on) + ")");
        return reportResult;
    }
    ServiceResult SetSUAdminState(int supportUnit, CString& state, CString& error) override
    {
        return inner.SetSUAdminState(supportUnit, state, error);
    }
    ServiceResult SetTilt(BYTE device, int tilt, CString& error) override
    {
        // Only the name is noted, not the tilt asked for. A test that needs the value has to look
        // for it on the real client's side.
        calls.push_back("SetTilt");
        return inner.SetTilt(device, tilt, error);
    }
};

} // namespace objects_test
