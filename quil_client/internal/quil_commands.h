// The words of the Quil text protocol: every command text the client and the dialects send, the
// unit addresses, and the reply tags the session itself reads. Commands without a unit address get
// the address of the unit concerned in front.
#pragma once

namespace quil
{

// The connect handshake.
inline constexpr char kInit[] = "SELF:PLS>INIT";
inline constexpr char kProbeShort[] = "DX:PLS> mon_all on";
inline constexpr char kProbeLong[] = "DXU:PLS> mon_all on";
inline constexpr char kBaudRate[] = "DX:SIO>baudrate 115200";

// Unit addresses: the main unit, and the prefixes that the unit's number and ":" follow.
inline constexpr char kMainUnitShort[] = "DX:";
inline constexpr char kMainUnitLong[] = "DXU:";
inline constexpr char kTransceiverShort[] = "TRX";
inline constexpr char kTransceiverLong[] = "TRU";
inline constexpr char kEnergyControlShort[] = "EC";
inline constexpr char kEnergyControlLong[] = "ECU";
inline constexpr char kRadioUnitShort[] = "RE";
inline constexpr char kRadioUnitLong[] = "RUS";
// The fuse and support-unit services always address this one.
inline constexpr char kEnergyControlZero[] = "EC0:";

// Monitors.
inline constexpr char kMonitorList[] = "PLS>MONITOR LIST ";
inline constexpr char kMonitorEnable[] = "PLS>MONITOR ENABLE ";
inline constexpr char kFast[] = " FAST";
inline constexpr char kOnce[] = " ONCE";
inline constexpr char kFaultStatusMonitor[] = "O4";
inline constexpr char kMonitorDisableAll[] = "monitor disable *";
inline constexpr char kMonitorsAllOn[] = "mon_all on";
inline constexpr char kShell[] = "PLS>";

// Measurement and SSQIU reports; the all-timeslot forms are these without their last blank.
inline constexpr char kReportOn[] = "TFS1>REPORT ON ";
inline constexpr char kReportOff[] = "TFS1>REPORT OFF ";
inline constexpr char kSsqiuOn[] = "TFS3>SSQIU ON ";
inline constexpr char kSsqiuOff[] = "TFS3>SSQIU OFF ";

// Reset (start cause 1, or 7 for a radio unit) and the buttons.
inline constexpr char kHardwareReset[] = "PLS>HARDWARE RESET 1";
inline constexpr char kHardwareResetRadio[] = "PLS>HARDWARE RESET 7";
inline constexpr char kButtonLocal[] = "PLS>BUTTON LOCAL";
inline constexpr char kButtonLocalShort[] = "PLS>BUTTON LOCALVELK SHORT_TIME";
inline constexpr char kButtonLocalMedium[] = "PLS>BUTTON LOCALVELK MEDIUM_TIME";
inline constexpr char kButtonRemoteShort[] = "PLS>BUTTON REMOTEVELK SHORT_TIME";
inline constexpr char kButtonRemoteMedium[] = "PLS>BUTTON REMOTEVELK MEDIUM_TIME";

// Logs.
inline constexpr char kLogReadFile[] = "PLS>LOG READ FILE";
inline constexpr char kLogReadDetailedFile[] = "PLS>LOG READ DETAILED FILE";
inline constexpr char kLogReadCompress[] = "PLS>LOG READ COMPRESS";
inline constexpr char kLogReadDetailedCompress[] = "PLS>LOG READ DETAILED COMPRESS";
inline constexpr char kRpa[] = "PLS>RPA";
inline constexpr char kLogDestOff[] = "PLS>LOG DEST OFF";
inline constexpr char kLogDir[] = "PLS>LOG DIR";
inline constexpr char kRadioLogRead[] = "PLS>te log read";
inline constexpr char kRadioLogFreeze[] = "PLS>te log freeze";
inline constexpr char kRadioLogResume[] = "PLS>te log resume";
inline constexpr char kPostMortem[] = "PLS>pmd";
inline constexpr char kLoadModuleList[] = "PLS>lmclist";
// The radio unit's additional logs, in the order they are read.
inline constexpr const char* kRadioAdditionalLogs[] = {
    "PLS>carrierListHandler print",
    "PLS>fui get devstat",
    "PLS>fm getfaults",
    kLoadModuleList,
    "PLS>hwlog read",
    "PLS>fui get vswr",
    "PLS>antp devstat",
};
inline constexpr char kKeyAttributeRead[] = "PLS>FILE READ DXL ";
inline constexpr char kKeyAttributeRange[] = "%d-%d hex";

// Antenna line devices, SFP, electronic fuses and support units.
inline constexpr char kAldPrintSystem[] = "ALD>PrintSystem";
inline constexpr char kAldGetInformation[] = "ALD>GetInformation";
inline constexpr char kAldGetDeviceData[] = "ALD>GetDeviceData";
inline constexpr char kAldSetDeviceData[] = "ALD>SetDeviceData";
inline constexpr char kAldCalibrate[] = "ALD>Calibrate";
inline constexpr char kAldGetTilt[] = "ALD>GetTilt";
inline constexpr char kAldSetTilt[] = "ALD>SetTilt";
inline constexpr char kAldResetDevice[] = "ALD>ResetDevice";
inline constexpr char kAldSelfTest[] = "ALD>SelfTest";
inline constexpr char kAldClearActiveAlarms[] = "ALD>ClearActiveAlarms";
inline constexpr char kAldGetAlarmStatus[] = "ALD>GetAlarmStatus";
inline constexpr char kSfpMainUnit[] = "RIG>sfp";
inline constexpr char kSfpRadioUnit[] = "PLS>sfp";
inline constexpr char kGetEfuse[] = "EPS>GetEfuse";
inline constexpr char kGetEfuseSettings[] = "EPS>GetEfuseSettings";
inline constexpr char kSetEfuseSettings[] = "EPS>SetEfuseSettings";
inline constexpr char kGetSUAdminState[] = "SUCS>GetSUAdminState";
inline constexpr char kSetSUAdminState[] = "SUCS>SetSUAdminState";

// Reply tags both dialects' parsers read.
inline constexpr char kAckOk[] = "C:Ok";
inline constexpr char kAckOK[] = "C:OK";
inline constexpr char kDirectory[] = "Directory:";
inline constexpr char kStateError[] = "C:state error";
inline constexpr char kOperationFailed[] = "C:operation failed";

// The window messages of the link indications, in the order the session registers them.
inline constexpr char kUdataIndEvent[] = "wm_udata_ind_event";
inline constexpr char kEstIndEvent[] = "wm_est_ind_event";
inline constexpr char kRelIndEvent[] = "wm_rel_ind_event";
inline constexpr char kInfoIndEvent[] = "wm_rvelk_ip_info_event";

} // namespace quil
