// The rows of the global conversion tables as data, one group of tables per source file; InitGeneral
// appends them. Internal to general.
#pragma once

#include <span>

// One row as the tables list it; the three further texts are empty unless given.
struct ConvRow
{
    int id;
    const char* text;
    const char* giText = "";
    const char* altText = "";
    const char* altGiText = "";
};

using ConvRowSpan = std::span<const ConvRow>;

namespace conv_rows
{
// tables_result.cpp
extern const ConvRowSpan serviceResultType;
extern const ConvRowSpan connectResultType;
extern const ConvRowSpan connectResultTypeLog;
extern const ConvRowSpan disconnectReasonType;
extern const ConvRowSpan disconnectReasonTypeLog;
extern const ConvRowSpan kolm_SW_DownloadStatus;
extern const ConvRowSpan kolm_SW_DownloadResult;
extern const ConvRowSpan kolm_SW_FunctionalityType;
extern const ConvRowSpan loadableDXU_Type;
extern const ConvRowSpan configurationSourceType;
// tables_idb.cpp
extern const ConvRowSpan DBB_Type;
extern const ConvRowSpan connectionFieldType;
extern const ConvRowSpan keyAttributeType;
extern const ConvRowSpan depWayID;
// tables_alarm.cpp
extern const ConvRowSpan MO_Type;
extern const ConvRowSpan mo_StateType;
extern const ConvRowSpan faultMapType;
extern const ConvRowSpan alarmType;
extern const ConvRowSpan actionType;
extern const ConvRowSpan severityLevType;
extern const ConvRowSpan alarmID;
extern const ConvRowSpan araeFunctionalityType;
extern const ConvRowSpan araeFaultClassType;
// tables_monitor.cpp
extern const ConvRowSpan logicalMonitorNames;
extern const ConvRowSpan maintenanceModeType;
extern const ConvRowSpan RU_ModeType;
extern const ConvRowSpan testMode;
extern const ConvRowSpan duModeType;
extern const ConvRowSpan ngsModeType;
extern const ConvRowSpan modeType;
// tables_cabinet.cpp
extern const ConvRowSpan cabinetType;
extern const ConvRowSpan systemType;
extern const ConvRowSpan frequency;
extern const ConvRowSpan CDU_Type;
extern const ConvRowSpan kolm_Type;
// tables_transmission.cpp
extern const ConvRowSpan networkTopologyType;
extern const ConvRowSpan LBO_T1_Type;
extern const ConvRowSpan receiver_Sensitivity_Type;
extern const ConvRowSpan transmissionInterfType;
extern const ConvRowSpan CRC_4_Type;
extern const ConvRowSpan fdlUseType;
extern const ConvRowSpan timeslotUsageType;
extern const ConvRowSpan TNOM_Type;
extern const ConvRowSpan kolm_TF_HoldoverModeType;
extern const ConvRowSpan lineSpeedType;
extern const ConvRowSpan interfaceTypeType;
// tables_power.cpp
extern const ConvRowSpan powerSystemType;
extern const ConvRowSpan batteryBackupType;
extern const ConvRowSpan climateSystemType;
extern const ConvRowSpan climateProfileType;
extern const ConvRowSpan kolm_ClimateControlMode;
extern const ConvRowSpan chargingMode;
extern const ConvRowSpan batteryTestInitiation;
extern const ConvRowSpan batteryTestOutcome;
extern const ConvRowSpan pduWithECMType;
extern const ConvRowSpan supportSystemControllerType;
// tables_antenna.cpp
extern const ConvRowSpan antennaSystem;
extern const ConvRowSpan duplexerType;
extern const ConvRowSpan TMA_Type;
extern const ConvRowSpan antennaSystemDeviceType;
extern const ConvRowSpan activeAntennaType;
extern const ConvRowSpan TMA_ParameterType;
extern const ConvRowSpan vswrType;
extern const ConvRowSpan vswrClType;
extern const ConvRowSpan rusAntennaSystemVoltage;
extern const ConvRowSpan externalAntennaType;
extern const ConvRowSpan feederSupervisionType;
extern const ConvRowSpan crossCableType;
extern const ConvRowSpan cableLengthType;
extern const ConvRowSpan rePortALD;
extern const ConvRowSpan deviceTypeALD;
extern const ConvRowSpan connStatusALD;
// tables_radio.cpp
extern const ConvRowSpan reType;
extern const ConvRowSpan radioUnitType;
extern const ConvRowSpan fakeRUNames;
extern const ConvRowSpan tx_combiningType;
extern const ConvRowSpan rx_antSharingType;
extern const ConvRowSpan rx_diversityType;
extern const ConvRowSpan cascadingType;
extern const ConvRowSpan ringType;
extern const ConvRowSpan termRE;
extern const ConvRowSpan splitterType;
extern const ConvRowSpan combinerType;
extern const ConvRowSpan mixedType;
extern const ConvRowSpan rePort;
extern const ConvRowSpan radioAccessTechnologyType;
extern const ConvRowSpan MCPA_RedundancySwitchType;
// tables_site.cpp
extern const ConvRowSpan hubPosition;
extern const ConvRowSpan rackPosType;
extern const ConvRowSpan qorvEquipment;
extern const ConvRowSpan inletUsageType;
} // namespace conv_rows
