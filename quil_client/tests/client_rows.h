// The client's table: every public method, its call, the dialect operation that must get it and the
// text it builds in each addressing, and what a station of the newer dialect receives for it (short
// addressing; the long is the same with the long unit prefixes), and what one of the older dialect
// receives. The recording dialect checks the first, the station simulator the others.
#pragma once

#include "quil_client/quil_client.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quiltest
{

using namespace std::string_literals;

struct MethodRow
{
    const char* method;
    std::function<int()> call;
    const char* operation;                // a dialect operation, or "link" for what the session sends itself
    std::optional<std::string> shortText; // none: nothing may be sent, and `refusal` is the answer
    std::optional<std::string> longText;
    int refusal = srOK;
    // The newer dialect's data units on the line, NULs counted, in order.
    std::vector<std::string> newDialect;
    // What a station of the older dialect receives at the call, answering it with 0; none: the old
    // dialect lacks the service, which answers 25 with nothing sent. Started monitors are read later,
    // by the dialect's worker.
    std::optional<std::vector<std::string>> oldDialect;
};

// Each call keeps its arguments in statics, so the rows can be run more than once.
inline std::vector<MethodRow> ClientMethodRows()
{
    static CString text, error, status, log, data = "A=1", state = "UNLOCKED";
    static CArray<CString> list, rejected;
    static FaultMonitorArray faults;
    static CByteArray timeslots;
    static CArray<int> fuses;
    static ALD_DevInfo info;
    static ALD_DevData devData;
    static EfuseStatus_data fuse;
    static Kolm_ALD_DependencyWay devices;
    static int areas = 0, tilt = 0;
    static unsigned char buffer[128]; // room for the hexadecimal text of 16 bytes (5 a byte and 1)
    static int handle = 0;
    timeslots.RemoveAll();
    timeslots.Add(7);
    fuses.RemoveAll();
    fuses.Add(1);
    fuses.Add(3);
    auto v = [](auto call)
    {
        return [call]
        {
            call();
            return 0;
        };
    };
    // clang-format off
    return {
        {"StartMonitor", [] { return g_Quil_Client.StartMonitor(ftTRX, 2, nullptr, &handle, "O19", true); }, "AddMonitor", "TRX2:PLS>MONITOR ENABLE O19 FAST"s, "TRU2:PLS>MONITOR ENABLE O19 FAST"s, srOK, {"TRX2:PLS>monitor disable *\0"s, "TRX2:PLS>mon_all on\0"s, "TRX2:PLS>MONITOR ENABLE O19 FAST\0\0"s}, std::vector<std::string>{}},
        {"StopMonitor", [] { return g_Quil_Client.StopMonitor(&handle); }, "RemoveMonitor", ""s, ""s, srOK, {"TRX2:PLS>MONITOR DISABLE O19 FAST\0\0"s}, std::vector<std::string>{}},
        {"StopAllMonitors", [] { return g_Quil_Client.StopAllMonitors(); }, "RemoveAllMonitors", ""s, ""s, srOK, {}, std::vector<std::string>{}},
        {"GetMonitorValue", [] { return g_Quil_Client.GetMonitorValue(ftECU, 1, "BATT", text); }, "GetMonitorValue", "EC1:PLS>MONITOR ENABLE BATT ONCE\0"s, "ECU1:PLS>MONITOR ENABLE BATT ONCE\0"s, srOK, {"EC1:PLS>monitor disable *\0"s, "EC1:PLS>mon_all on\0"s, "EC1:PLS>MONITOR ENABLE BATT ONCE\0\0"s}, std::vector<std::string>{"EC1:PLS>MONITOR ENABLE BATT ONCE\0\0"s}},
        {"GetMonitorList", [] { return g_Quil_Client.GetMonitorList(ftDX, 0, "", list); }, "GetMonitorList", "DX:PLS>MONITOR LIST \0"s, "DXU:PLS>MONITOR LIST \0"s, srOK, {"DX:PLS>MONITOR LIST \0\0"s}, std::vector<std::string>{"DX:PLS>MONITOR LIST \0\0"s}},
        {"GetFaultyRUs", [] { faults.RemoveAll(); FaultMonitorStruct e; e.funcType = ftRUS; e.instance = 3; e.monitorName = "RU_FAULT_STATUS"; faults.Add(e); return g_Quil_Client.GetFaultyRUs(faults, rejected); }, "GetFaultyRUs", "RE3:PLS>MONITOR ENABLE RU_FAULT_STATUS ONCE\0|"s, "RUS3:PLS>MONITOR ENABLE RU_FAULT_STATUS ONCE\0|"s, srOK, {"RE3:PLS>monitor disable *\0"s, "RE3:PLS>mon_all on\0"s, "RE3:PLS>MONITOR ENABLE RU_FAULT_STATUS ONCE\0\0"s}, std::vector<std::string>{"RE3:PLS>MONITOR ENABLE RU_FAULT_STATUS ONCE\0\0"s}},
        {"SetMeasurementReports", [] { return g_Quil_Client.SetMeasurementReports(ftTRX, 2, 5, 1); }, "EnableMeasurementReports", "TRX2:TFS1>REPORT ON 5\0"s, "TRU2:TFS1>REPORT ON 5\0"s, srOK, {"TRX2:TFS1>REPORT ON 5\0\0"s}, std::vector<std::string>{"TRX2:TFS1>REPORT ON 5\0\0"s}},
        {"SetMeasurementReports", [] { return g_Quil_Client.SetMeasurementReports(ftTRX, 2, 5, 0); }, "DisableMeasurementReports", "TRX2:TFS1>REPORT OFF 5\0"s, "TRU2:TFS1>REPORT OFF 5\0"s, srOK, {"TRX2:TFS1>REPORT OFF 5\0\0"s}, std::vector<std::string>{"TRX2:TFS1>REPORT OFF 5\0\0"s}},
        {"EnableMeasurementReports", [] { return g_Quil_Client.EnableMeasurementReports(ftTRX, 3, timeslots); }, "EnableMeasurementReports", "TRX3:TFS1>REPORT ON 7\0"s, "TRU3:TFS1>REPORT ON 7\0"s, srOK, {"TRX3:TFS1>REPORT ON 7\0\0"s}, std::vector<std::string>{"TRX3:TFS1>REPORT ON 7\0\0"s}},
        {"DisableMeasurementReports", [] { return g_Quil_Client.DisableMeasurementReports(ftTRX, 3, timeslots); }, "DisableMeasurementReports", "TRX3:TFS1>REPORT OFF 7\0"s, "TRU3:TFS1>REPORT OFF 7\0"s, srOK, {"TRX3:TFS1>REPORT OFF 7\0\0"s}, std::vector<std::string>{"TRX3:TFS1>REPORT OFF 7\0\0"s}},
        {"EnableAllMeasurementReports", [] { return g_Quil_Client.EnableAllMeasurementReports(ftTRX, 0); }, "EnableMeasurementReports", "TRX0:TFS1>REPORT ON"s, "TRU0:TFS1>REPORT ON"s, srOK, {"TRX0:TFS1>REPORT ON\0"s}, std::vector<std::string>{"TRX0:TFS1>REPORT ON\0"s}},
        {"DisableAllMeasurementReports", [] { return g_Quil_Client.DisableAllMeasurementReports(ftTRX, 0); }, "DisableMeasurementReports", "TRX0:TFS1>REPORT OFF"s, "TRU0:TFS1>REPORT OFF"s, srOK, {"TRX0:TFS1>REPORT OFF\0"s}, std::vector<std::string>{"TRX0:TFS1>REPORT OFF\0"s}},
        {"SetSSQIU", [] { return g_Quil_Client.SetSSQIU(ftTRX, 1, 6, 1); }, "EnableSSQIU", "TRX1:TFS3>SSQIU ON 6\0"s, "TRU1:TFS3>SSQIU ON 6\0"s, srOK, {"TRX1:TFS3>SSQIU ON 6\0\0"s}, std::vector<std::string>{"TRX1:TFS3>SSQIU ON 6\0\0"s}},
        {"SetSSQIU", [] { return g_Quil_Client.SetSSQIU(ftTRX, 1, 6, 0); }, "DisableSSQIU", "TRX1:TFS3>SSQIU OFF 6\0"s, "TRU1:TFS3>SSQIU OFF 6\0"s, srOK, {"TRX1:TFS3>SSQIU OFF 6\0\0"s}, std::vector<std::string>{"TRX1:TFS3>SSQIU OFF 6\0\0"s}},
        {"EnableSSQIU", [] { return g_Quil_Client.EnableSSQIU(ftTRX, 1, timeslots); }, "EnableSSQIU", "TRX1:TFS3>SSQIU ON 7\0"s, "TRU1:TFS3>SSQIU ON 7\0"s, srOK, {"TRX1:TFS3>SSQIU ON 7\0\0"s}, std::vector<std::string>{"TRX1:TFS3>SSQIU ON 7\0\0"s}},
        {"DisableSSQIU", [] { return g_Quil_Client.DisableSSQIU(ftTRX, 1, timeslots); }, "DisableSSQIU", "TRX1:TFS3>SSQIU OFF 7\0"s, "TRU1:TFS3>SSQIU OFF 7\0"s, srOK, {"TRX1:TFS3>SSQIU OFF 7\0\0"s}, std::vector<std::string>{"TRX1:TFS3>SSQIU OFF 7\0\0"s}},
        {"EnableAllSSQIU", [] { return g_Quil_Client.EnableAllSSQIU(ftTRX, 0); }, "EnableSSQIU", "TRX0:TFS3>SSQIU ON"s, "TRU0:TFS3>SSQIU ON"s, srOK, {"TRX0:TFS3>SSQIU ON\0"s}, std::vector<std::string>{"TRX0:TFS3>SSQIU ON\0"s}},
        {"DisableAllSSQIU", [] { return g_Quil_Client.DisableAllSSQIU(ftTRX, 0); }, "DisableSSQIU", "TRX0:TFS3>SSQIU OFF"s, "TRU0:TFS3>SSQIU OFF"s, srOK, {"TRX0:TFS3>SSQIU OFF\0"s}, std::vector<std::string>{"TRX0:TFS3>SSQIU OFF\0"s}},
        {"Reset", [] { return g_Quil_Client.Reset(ftRUS, 3); }, "link", "RE3:PLS>HARDWARE RESET 7\0\0"s, "RUS3:PLS>HARDWARE RESET 7\0\0"s, srOK, {"RE3:PLS>HARDWARE RESET 7\0\0"s}, std::vector<std::string>{"RE3:PLS>HARDWARE RESET 7\0\0"s}},
        {"Reset", [] { return g_Quil_Client.Reset(ftTRX, 1); }, "link", "TRX1:PLS>HARDWARE RESET 1\0\0"s, "TRU1:PLS>HARDWARE RESET 1\0\0"s, srOK, {"TRX1:PLS>HARDWARE RESET 1\0\0"s}, std::vector<std::string>{"TRX1:PLS>HARDWARE RESET 1\0\0"s}},
        {"SetLocalRemoteMode", [] { return g_Quil_Client.SetLocalRemoteMode(ftDX, 0); }, "SetLocalRemoteMode", "DX:PLS>BUTTON LOCAL\0"s, "DXU:PLS>BUTTON LOCAL\0"s, srOK, {"DX:PLS>BUTTON LOCAL\0\0"s}, std::vector<std::string>{"DX:PLS>BUTTON LOCAL\0\0"s}},
        {"SetMaintenanceMode", [] { return g_Quil_Client.SetMaintenanceMode(vtRemoteOverIP, mmtFullMaintenanceMode, ftDX, 0); }, "SetLocalRemoteMode", "DX:PLS>BUTTON REMOTEVELK MEDIUM_TIME\0"s, "DXU:PLS>BUTTON REMOTEVELK MEDIUM_TIME\0"s, srOK, {"DX:PLS>BUTTON REMOTEVELK MEDIUM_TIME\0\0"s}, std::vector<std::string>{"DX:PLS>BUTTON REMOTEVELK MEDIUM_TIME\0\0"s}},
        {"SetMaintenanceMode", [] { return g_Quil_Client.SetMaintenanceMode(vtRemote, mmtAlarmSuppressed, ftECU, 0); }, "SetLocalRemoteMode", "EC0:PLS>BUTTON REMOTEVELK SHORT_TIME\0"s, "ECU0:PLS>BUTTON REMOTEVELK SHORT_TIME\0"s, srOK, {"EC0:PLS>BUTTON REMOTEVELK SHORT_TIME\0\0"s}, std::vector<std::string>{"EC0:PLS>BUTTON REMOTEVELK SHORT_TIME\0\0"s}},
        {"SetMaintenanceMode", [] { return g_Quil_Client.SetMaintenanceMode(vtLocal, mmtAlarmSuppressed, ftTRX, 1); }, "SetLocalRemoteMode", "TRX1:PLS>BUTTON LOCALVELK SHORT_TIME\0"s, "TRU1:PLS>BUTTON LOCALVELK SHORT_TIME\0"s, srOK, {"TRX1:PLS>BUTTON LOCALVELK SHORT_TIME\0\0"s}, std::vector<std::string>{"TRX1:PLS>BUTTON LOCALVELK SHORT_TIME\0\0"s}},
        {"SetMaintenanceMode", [] { return g_Quil_Client.SetMaintenanceMode(vtLocal, mmtChangingState, ftTRX, 1); }, "SetLocalRemoteMode", "TRX1:PLS>BUTTON LOCALVELK MEDIUM_TIME\0"s, "TRU1:PLS>BUTTON LOCALVELK MEDIUM_TIME\0"s, srOK, {"TRX1:PLS>BUTTON LOCALVELK MEDIUM_TIME\0\0"s}, std::vector<std::string>{"TRX1:PLS>BUTTON LOCALVELK MEDIUM_TIME\0\0"s}},
        {"ReadKolm_Log", [] { return g_Quil_Client.ReadKolm_Log(ftTRX, 1, log, nullptr, latGeneral, false); }, "ReadCompressedKolm_Log", "TRX1:PLS>LOG READ COMPRESS\0"s, "TRU1:PLS>LOG READ COMPRESS\0"s, srOK, {"TRX1:PLS>LOG DEST OFF\0"s, "TRX1:PLS>LOG READ COMPRESS\0\0"s}, std::vector<std::string>{"TRX1:PLS>LOG READ FILE\0\0"s}},
        {"ReadKolm_Log", [] { return g_Quil_Client.ReadKolm_Log(ftDX, 0, log, nullptr, latDetailed, true); }, "ReadCompressedKolm_Log", "DX:PLS>LOG READ DETAILED COMPRESS\0"s, "DXU:PLS>LOG READ DETAILED COMPRESS\0"s, srOK, {"DX:PLS>LOG DEST OFF\0"s, "DX:PLS>RPA\0"s, "DX:PLS>LOG READ DETAILED COMPRESS\0\0"s}, std::vector<std::string>{"DX:PLS>LOG READ DETAILED FILE\0\0"s}},
        {"ReadKolm_Log", [] { return g_Quil_Client.ReadKolm_Log(ftRUS, 2, log, nullptr, latDetailed, true); }, "ReadRE_Log", "RE2:PLS>te log read\0"s, "RUS2:PLS>te log read\0"s, srOK, {"RE2:PLS>te log freeze\0"s, "RE2:PLS>te log read\0\0"s, "RE2:PLS>te log resume\0"s}, std::nullopt},
        {"ReadPostMortemLog", [] { return g_Quil_Client.ReadPostMortemLog(ftRUS, 1, log, nullptr); }, "ReadPostMortemLog", "RE1:PLS>pmd\0"s, "RUS1:PLS>pmd\0"s, srOK, {"RE1:PLS>pmd\0\0"s}, std::nullopt},
        {"ReadListLoadModuleContainersLog", [] { return g_Quil_Client.ReadListLoadModuleContainersLog(ftRUS, 1, log, nullptr); }, "ReadListLoadModuleContainersLog", "RE1:PLS>lmclist\0"s, "RUS1:PLS>lmclist\0"s, srOK, {"RE1:PLS>lmclist\0\0"s}, std::nullopt},
        {"ReadREAdditionalLog", [] { return g_Quil_Client.ReadREAdditionalLog(ftRUS, 4, log, nullptr); }, "ReadREAdditionalLog", "RE4:PLS>carrierListHandler print"s, "RUS4:PLS>carrierListHandler print"s, srOK, {"RE4:PLS>carrierListHandler print\0"s, "RE4:PLS>fui get devstat\0"s, "RE4:PLS>fm getfaults\0"s, "RE4:PLS>lmclist\0"s, "RE4:PLS>hwlog read\0"s, "RE4:PLS>fui get vswr\0"s, "RE4:PLS>antp devstat\0"s}, std::nullopt},
        {"GetKolm_LogAreas", [] { return g_Quil_Client.GetKolm_LogAreas(ftECU, 0, areas, nullptr); }, "GetLogDir", "EC0:PLS>LOG DIR\0"s, "ECU0:PLS>LOG DIR\0"s, srOK, {"EC0:PLS>LOG DIR\0\0"s}, std::nullopt},
        {"ReadKeyAttribute", [] { return g_Quil_Client.ReadKeyAttribute(0, 15, buffer, 15); }, "ReadDXL", "DX:PLS>FILE READ DXL 0-15 hex"s, std::nullopt, srNotImplemented, {"DX:PLS>FILE READ DXL 0-15 hex\0"s}, std::nullopt},
        {"GetConnectedALDs", [] { return g_Quil_Client.GetConnectedALDs(devices, error); }, "GetConnectedALDs", "DX:ALD>PrintSystem"s, std::nullopt, srNotImplemented, {"DX:ALD>PrintSystem\0"s}, std::nullopt},
        {"GetAISGDevInfo", [] { return g_Quil_Client.GetAISGDevInfo(info, 2, error); }, "GetAISGDevInfo", "DX:ALD>GetInformation.2"s, "DX:ALD>GetInformation.2"s, srOK, {"DX:ALD>GetInformation.2\0"s}, std::nullopt},
        {"GetAISGDevData", [] { return g_Quil_Client.GetAISGDevData(devData, 2, error); }, "GetAISGDevData", "DX:ALD>GetDeviceData.2"s, "DX:ALD>GetDeviceData.2"s, srOK, {"DX:ALD>GetDeviceData.2\0"s}, std::nullopt},
        {"SetAISGDevData", [] { return g_Quil_Client.SetAISGDevData(data, 2, error); }, "SetAISGDevData", "DX:ALD>SetDeviceData.2 A=1"s, "DX:ALD>SetDeviceData.2 A=1"s, srOK, {"DX:ALD>SetDeviceData.2 A=1\0"s}, std::nullopt},
        {"ALD_Calibrate", [] { return g_Quil_Client.ALD_Calibrate(1, error); }, "ALD_Calibrate", "DX:ALD>Calibrate.1"s, "DX:ALD>Calibrate.1"s, srOK, {"DX:ALD>Calibrate.1\0"s}, std::nullopt},
        {"SetTilt", [] { return g_Quil_Client.SetTilt(1, 40, error); }, "SetTilt", "DX:ALD>SetTilt.1 40"s, "DX:ALD>SetTilt.1 40"s, srOK, {"DX:ALD>SetTilt.1 40\0"s}, std::nullopt},
        {"GetTilt", [] { return g_Quil_Client.GetTilt(1, tilt, error); }, "GetTilt", "DX:ALD>GetTilt.1"s, "DX:ALD>GetTilt.1"s, srOK, {"DX:ALD>GetTilt.1\0"s}, std::nullopt},
        {"AisgResetSoftware", [] { return g_Quil_Client.AisgResetSoftware(3, error); }, "AisgResetSoftware", "DX:ALD>ResetDevice.3"s, "DX:ALD>ResetDevice.3"s, srOK, {"DX:ALD>ResetDevice.3\0"s}, std::nullopt},
        {"AisgSelfTest", [] { return g_Quil_Client.AisgSelfTest(3, error); }, "AisgSelfTest", "DX:ALD>SelfTest.3"s, "DX:ALD>SelfTest.3"s, srOK, {"DX:ALD>SelfTest.3\0"s}, std::nullopt},
        {"ClearActiveAlarms", [] { return g_Quil_Client.ClearActiveAlarms(4, error); }, "ClearActiveAlarms", "DX:ALD>ClearActiveAlarms.4"s, std::nullopt, srUndefined, {"DX:ALD>ClearActiveAlarms.4\0"s}, std::nullopt},
        {"GetAlarmStatus", [] { return g_Quil_Client.GetAlarmStatus(status, 4, error); }, "GetAlarmStatus", "DX:ALD>GetAlarmStatus.4"s, std::nullopt, srUndefined, {"DX:ALD>GetAlarmStatus.4\0"s}, std::nullopt},
        {"GetSfpInfo", [] { return g_Quil_Client.GetSfpInfo(FuncId{ftDX, 0}, 2, text, error); }, "GetSfpInfo", "DX:RIG>sfp c"s, "DX:RIG>sfp c"s, srOK, {"DX:RIG>sfp c\0"s}, std::nullopt},
        {"GetSfpInfo", [] { return g_Quil_Client.GetSfpInfo(FuncId{ftRUS, 1}, 0, text, error); }, "GetSfpInfo", "RE1:PLS>sfp 0"s, "RE1:PLS>sfp 0"s, srOK, {"RE1:PLS>sfp 0\0"s}, std::nullopt},
        {"GetEfuse", [] { return g_Quil_Client.GetEfuse(fuses, text, error); }, "GetEfuse", "EC0:EPS>GetEfuse 1 3 "s, "EC0:EPS>GetEfuse 1 3 "s, srOK, {"EC0:EPS>GetEfuse 1 3 \0"s}, std::nullopt},
        {"SetEfuseSettings", [] { return g_Quil_Client.SetEfuseSettings(2, estLoadType, 1, error); }, "SetEfuseSettings", "EC0:EPS>SetEfuseSettings 2 LoadType 1"s, "EC0:EPS>SetEfuseSettings 2 LoadType 1"s, srOK, {"EC0:EPS>SetEfuseSettings 2 LoadType 1\0"s}, std::nullopt},
        {"GetEfuseSettings", [] { return g_Quil_Client.GetEfuseSettings(2, fuse, error); }, "GetEfuseSettings", "EC0:EPS>GetEfuseSettings 2"s, "EC0:EPS>GetEfuseSettings 2"s, srOK, {"EC0:EPS>GetEfuseSettings 2\0"s}, std::nullopt},
        {"SetSUAdminState", [] { state = "UNLOCKED"; return g_Quil_Client.SetSUAdminState(1, state, error); }, "SetSUAdminState", "EC0:SUCS>SetSUAdminState 1 UNLOCKED"s, "EC0:SUCS>SetSUAdminState 1 UNLOCKED"s, srOK, {"EC0:SUCS>SetSUAdminState 1 UNLOCKED\0"s}, std::nullopt},
        {"GetSUAdminState", [] { return g_Quil_Client.GetSUAdminState(1, state, error); }, "GetSUAdminState", "EC0:SUCS>GetSUAdminState 1"s, "EC0:SUCS>GetSUAdminState 1"s, srOK, {"EC0:SUCS>GetSUAdminState 1\0"s}, std::nullopt},
        {"SendMsg", [] { return g_Quil_Client.SendMsg("SELF:PLS>HELP", 5000); }, "link", "SELF:PLS>HELP\0"s, "SELF:PLS>HELP\0"s, srOK, {"SELF:PLS>HELP\0"s}, std::vector<std::string>{"SELF:PLS>HELP\0"s}},
        {"NoMore", v([] { g_Quil_Client.NoMore(); }), "NoMore", "", "", srOK, {}, std::vector<std::string>{}},
    };
    // clang-format on
}

} // namespace quiltest
