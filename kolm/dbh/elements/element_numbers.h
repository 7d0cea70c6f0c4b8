// The numbers by which other parts of the system know station-level elements: the Element ID that
// the configuration database's IDB text writer gives some of them, and the element number with which
// the station library sends an element's data bytes in its write-element request. Each row is named
// once here; the exports take their element numbers from the rows, and DBH_ElementNumbers() lists every
// row. The element classes themselves read and write whatever Element ID a record holds and never
// compare it.
#pragma once

#include <cstddef>
#include <span>

struct DBH_ElementNumber
{
    const char* className;    // the station-level element class, or nullptr (unit records, a text alone)
    int elementId;            // DBH_NO_ELEMENT_ID when no writer of the system gives one
    int stationElementNumber; // DBH_NO_STATION_ELEMENT_NUMBER when no write-element request carries it
    const char* sentBy;       // the station-library operation that sends it, or nullptr

    // The element number as the write-element request carries it.
    constexpr unsigned char Station() const { return static_cast<unsigned char>(stationElementNumber); }
};

constexpr int DBH_NO_ELEMENT_ID = -1;
constexpr int DBH_NO_STATION_ELEMENT_NUMBER = -1;

namespace dbh_element
{
// clang-format off
// power and battery
inline constexpr DBH_ElementNumber SystemVoltage{"CDBH_Kolm_SystemVoltage_Obj", 61, 12, "Kolm_SetSystemVoltage"};
inline constexpr DBH_ElementNumber BatteryTimeTest{"CDBH_Kolm_BatteryTimeTest_Obj", 70, 14, "Kolm_SetBatteryBackupTimeTestParameters"};
inline constexpr DBH_ElementNumber PowerSupply{"CDBH_Kolm_PowerSupply_26_0_Obj", 95, 22, "Kolm_SetPowerSupply"};
inline constexpr DBH_ElementNumber PowerDistribution{"CDBH_Kolm_PowerDistribution_26_0_Obj", 96, 23, "Kolm_SetPowerDistribution"};
inline constexpr DBH_ElementNumber BatteryParameters26{"CDBH_Kolm_BatteryParameters_26_0_Obj", 97, 24, "Kolm_SetBatteryParameters_26_0"};
inline constexpr DBH_ElementNumber BatteryParameters33{"CDBH_Kolm_BatteryParameters_33_0_Obj", 123, 34, "Kolm_SetKolm_SharedBattery"};
inline constexpr DBH_ElementNumber BatteryTestParameters{"CDBH_Kolm_BatteryTestParameters_Obj", 124, 35, "WirteElement_BatteryTestParameters"};
inline constexpr DBH_ElementNumber BatteryParameters34{"CDBH_Kolm_BatteryParameters_34_0_Obj", 125, 36, "Kolm_SetBatteryParameters_34_0"};
inline constexpr DBH_ElementNumber SharedCabinet{nullptr, DBH_NO_ELEMENT_ID, 42, "WriteElement_SharedCabinetParameters"};
inline constexpr DBH_ElementNumber PowerSystemSetup{"CDBH_Kolm_PowerSystemSetup_Obj", 146, 43, "Kolm_SetKolm_PowerSystemSetup"};
inline constexpr DBH_ElementNumber BatteryParameters52{"CDBH_Kolm_BatteryParameters_52_0_Obj", 147, 44, "WriteElement_BattertParameters52"};
// climate
inline constexpr DBH_ElementNumber ClimateControl9{"CDBH_Kolm_ClimateControl_9_0_Obj", 49, DBH_NO_STATION_ELEMENT_NUMBER, nullptr};
inline constexpr DBH_ElementNumber Environment{"CDBH_Kolm_EnvironmentObj", 85, DBH_NO_STATION_ELEMENT_NUMBER, nullptr};
inline constexpr DBH_ElementNumber ClimateControlMode{"CDBH_Kolm_ClimateControlMode_Obj", 114, 29, "Kolm_SetKolm_ClimateControlMode"};
inline constexpr DBH_ElementNumber ClimateRegulationSystem{"CDBH_Kolm_ClimateRegulationSystem_Obj", 141, 41, "Kolm_SetKolm_ClimateRegulationSystem"};
// cabinet parameters and profiles
inline constexpr DBH_ElementNumber CabinetParameters26{"CDBH_Kolm_CabinetParameters_26_0_Obj", 93, DBH_NO_STATION_ELEMENT_NUMBER, nullptr};
inline constexpr DBH_ElementNumber CabinetParametersProfiles26{"CDBH_Kolm_CabinetParametersProfiles_26_0_Obj", 94, DBH_NO_STATION_ELEMENT_NUMBER, nullptr};
inline constexpr DBH_ElementNumber CabinetParametersProfiles2{"CDBH_Kolm_CabinetParametersProfiles2_Obj", 115, DBH_NO_STATION_ELEMENT_NUMBER, nullptr};
// transmission and synchronisation
inline constexpr DBH_ElementNumber PcmElement{"CDBH_Kolm_Transm_Interf_Conf_Obj", DBH_NO_ELEMENT_ID, 1, "Kolm_SetPCM_Element"};
inline constexpr DBH_ElementNumber LboT1Element{"CDBH_Kolm_Transm_Interf_Conf_Obj", DBH_NO_ELEMENT_ID, 2, "Kolm_SetLBO_T1_Element"};
inline constexpr DBH_ElementNumber NetworkTopology{"CDBH_Kolm_Transm_Interf_Conf_Obj", DBH_NO_ELEMENT_ID, 3, "Kolm_SetNetworkTopElement"};
inline constexpr DBH_ElementNumber FdlUse{"CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj", DBH_NO_ELEMENT_ID, 4, "Kolm_SetFDL_Use"};
inline constexpr DBH_ElementNumber TnomInformation{"CDBH_Kolm_TNOM_Information_4_0_Obj", DBH_NO_ELEMENT_ID, 6, "Kolm_SetTNOM_Element"};
inline constexpr DBH_ElementNumber ReceiverSensitivity{"CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj", DBH_NO_ELEMENT_ID, 9, "Kolm_SetReceiver_Sensitivity_Element"};
inline constexpr DBH_ElementNumber TfCompensation{"CDBH_Kolm_TF_Compensation_7_0_Obj", DBH_NO_ELEMENT_ID, 10, "Kolm_SetTF_CompensationElement"};
inline constexpr DBH_ElementNumber PcmCD{"CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj", DBH_NO_ELEMENT_ID, 11, "Kolm_SetPCM_C_D_Element"};
inline constexpr DBH_ElementNumber GpsData{"CDBH_Kolm_GPS_Data_Obj", DBH_NO_ELEMENT_ID, 15, "Kolm_SetGPS_Data"};
inline constexpr DBH_ElementNumber TfHoldoverMode{"CDBH_Kolm_TF_HoldoverMode_Obj", DBH_NO_ELEMENT_ID, 16, "Kolm_SetKolm_TF_HoldoverMode"};
inline constexpr DBH_ElementNumber KolmIdentity{"CDBH_Kolm_Identity_Obj", DBH_NO_ELEMENT_ID, 17, "Kolm_SetKolm_Identity"};
inline constexpr DBH_ElementNumber EsbDelayList{"CDBH_Kolm_ESB_DelayList_19_0_Obj", DBH_NO_ELEMENT_ID, 18, "Kolm_SetESB_DelayList"};
inline constexpr DBH_ElementNumber TechnicianPresent{nullptr, DBH_NO_ELEMENT_ID, 33, "Kolm_ClearTechnicianPresent"};
// nodes
inline constexpr DBH_ElementNumber NodeControl26{"CDBH_Kolm_NodeControl_26_0_Obj", DBH_NO_ELEMENT_ID, 25, "WriteElement_NodeControl_26_0"};
inline constexpr DBH_ElementNumber NodeControl28{"CDBH_Kolm_NodeControl_28_0_Obj", DBH_NO_ELEMENT_ID, 27, "WriteElement_NodeControl_28_0"};
inline constexpr DBH_ElementNumber NodeInformation{nullptr, DBH_NO_ELEMENT_ID, 30, "WriteElement_NodeInformation"};
inline constexpr DBH_ElementNumber ExternalNodeInformation{"CDHB_Kolm_ExternalNode_Information_30_0_Obj", DBH_NO_ELEMENT_ID, 31, "WriteElement_ExternalNodeInformation"};
// antennas and alarm ports
inline constexpr DBH_ElementNumber AntennaSupervision{"CDBH_Kolm_AntennaSupervision_Obj", DBH_NO_ELEMENT_ID, 19, "Kolm_SetAntennaSupervisionInfo"};
inline constexpr DBH_ElementNumber AlarmPorts26{"CDBH_Kolm_AlarmPortConfiguration_26_0_obj", DBH_NO_ELEMENT_ID, 26, "Kolm_SetAlarmPortConfiguration"};
inline constexpr DBH_ElementNumber AlarmPorts35{"CDBH_Kolm_AlarmPortConfiguration_35_0_obj", DBH_NO_ELEMENT_ID, 37, "Kolm_SetAlarmPortConfiguration_35_0"};
// cabinets and site
inline constexpr DBH_ElementNumber HubPosition{"CDBH_Kolm_SSHWU_HubPosition_Obj", DBH_NO_ELEMENT_ID, 32, "WirteElement_SSHWU_HubPosition"};
inline constexpr DBH_ElementNumber EcCascadingOrder{"CDBH_Kolm_EC_CascadingOrderObj", DBH_NO_ELEMENT_ID, 40, "WriteElement_EC_CascadingOder"};
// clang-format on
} // namespace dbh_element

// Every row, in the order of the groups above.
std::span<const DBH_ElementNumber> DBH_ElementNumbers();

// The row of a class, or nullptr when the class has no number of its own here (the first row of a class
// that several rows name).
const DBH_ElementNumber* DBH_FindElementNumber(const char* className);
