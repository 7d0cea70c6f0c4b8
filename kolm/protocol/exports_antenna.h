// The station exports of the antenna side (supervision, antenna systems, RUS devices, RX mappings, TMA
// ports, ALDs), of the climate settings and of the alarm inlets and alarm ports. Every export tests its
// guards first; the setters that reach the station write it first while the terminal holds the
// station's own IDB, and the IDB is written only when the station accepted.
#pragma once

#include "general/conv_tables.h"
#include "kolm/dbh/idb/idb_radio_records.h"
#include "kolm/dbh/idb/idb_station_records.h"
#include "kolm/protocol/kolm_protocol_defs.h"
#include "platform/core/cstring.h"

#include <vector>

// One antenna supervision entry as the caller sees it: plain numbers. The setter replaces a value
// outside its range (and writes the replacement back into the caller's record).
struct Kolm_AntennaSupervisionEntry
{
    unsigned int pathImbalanceClass1 = 0;
    unsigned int pathImbalanceClass2 = 0;
    unsigned int supervisionWindowSize = 0;
    unsigned int minimumNumberOfMeasurements = 0;
};

// ---- Antenna supervision, antenna systems, RUS devices, RX mappings, TMA ports and ALDs ----

OMS_kolm_result_type Kolm_GetAntennaSupervisionInfo(unsigned char sector, unsigned char entry,
                                                    Kolm_AntennaSupervisionEntry* ant_supervision_info);
// Sectors 0 to 2 only: 10 for a higher one, nothing changed.
OMS_kolm_result_type Kolm_SetAntennaSupervisionInfo(unsigned char sector, unsigned char entry,
                                                    Kolm_AntennaSupervisionEntry* ant_supervision_info);
OMS_kolm_result_type Kolm_GetAntennaSystemType17_0(AntennaSystemType17_0Data& data);
OMS_kolm_result_type Kolm_SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data);
OMS_kolm_result_type
Kolm_GetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf);
OMS_kolm_result_type
Kolm_SetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf);
OMS_kolm_result_type Kolm_GetRUS_AntennaConfiguration(FuncId mainUnit,
                                                      MF_RUS_AntennaConfiguration& configuration);
OMS_kolm_result_type Kolm_SetRUS_AntennaConfiguration(FuncId mainUnit,
                                                      MF_RUS_AntennaConfiguration& configuration);
OMS_kolm_result_type Kolm_GetRUS_AntennaSystemDeviceInfo(unsigned char ruInstance, RUS_AntennaDevice& device);
OMS_kolm_result_type Kolm_SetRUS_AntennaSystemDeviceInfo(unsigned char ruInstance, RUS_AntennaDevice& device);
OMS_kolm_result_type Kolm_GetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
OMS_kolm_result_type Kolm_SetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
OMS_kolm_result_type Kolm_GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
OMS_kolm_result_type Kolm_SetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
void Kolm_GetTMAPortInfo(FuncType unit, unsigned char instance, FuncType tmaUnit, unsigned char tmaInstance,
                         CString& portName, int& flag);
OMS_kolm_result_type Kolm_GetALDEntries(int& noOfDevices);
OMS_kolm_result_type Kolm_GetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
OMS_kolm_result_type Kolm_SetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
OMS_kolm_result_type Kolm_GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
OMS_kolm_result_type Kolm_SetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
OMS_kolm_result_type Kolm_SetKolm_ALD_UniqueId(unsigned char aldNumber, CString& uniqueId);

// ---- Climate settings ----

OMS_kolm_result_type Kolm_GetClimateName(CString& name, int block);
OMS_kolm_result_type Kolm_GetKolm_ClimateControlMode(unsigned char* mode);
OMS_kolm_result_type Kolm_SetKolm_ClimateControlMode(unsigned char mode);
OMS_kolm_result_type Kolm_GetKolm_ClimateRegulationSystem(unsigned char& system);
OMS_kolm_result_type Kolm_SetKolm_ClimateRegulationSystem(unsigned char system);
// data in text form: the ids as "EE0026" (or "0"), the values as hexadecimal digits, two per byte.
OMS_kolm_result_type Kolm_SetClimateControlValues(Kolm_ClimateControlData& data, int block);
OMS_kolm_result_type Kolm_SetClimateCabinetParameters_26_0(unsigned char cabinet,
                                                           ClimateSystemType climateSystem,
                                                           unsigned char climate, CabinetType cabinetType,
                                                           Kolm_ClimateRegulationSystem regulationSystem);
void Kolm_SetClimateKolmCabinetId_15_0(unsigned char cabinet, unsigned char id);

// ---- Alarm inlets and alarm ports ----

void Kolm_GetExtal(ExternalAlarmList& extalList);
void Kolm_GetARAE_Faults(ARAE_FaultList& araeList);
OMS_kolm_result_type Kolm_SetAlarmInlets(const ExternalAlarmList& extalList, const ARAE_FaultList& araeList,
                                         const int& idbOnly);
OMS_kolm_result_type Kolm_GetAlarmPortCapabilities(AlarmPortConfiguration& config);
OMS_kolm_result_type Kolm_GetAlarmportPortConfigStatus(CByteArray& status);
OMS_kolm_result_type Kolm_GetAlarmPortConfiguration(AlarmPortConfiguration& config);
OMS_kolm_result_type Kolm_GetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config);
OMS_kolm_result_type Kolm_SetAlarmPortConfiguration(AlarmPortConfiguration& config);
OMS_kolm_result_type Kolm_SetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config, bool updateCount);

namespace kolm
{

// The supervision entry with every value outside its range replaced.
void ClampSupervisionEntry(Kolm_AntennaSupervisionEntry& entry);
// Element 19 rebuilt from the IDB's 79 supervision bytes, with the entry (sector, entry) replaced by
// the 6 bytes of `replacement`.
std::vector<BYTE> AntennaSupervisionElement(const BYTE* stored, BYTE sector, BYTE entry,
                                            const BYTE* replacement);

// The climate block in the IDB's form: ids packed into 4 bytes, values into their bytes. 10 (and
// `packed` unusable) when the block breaks the limits of its record.
OMS_kolm_result_type PackClimateControlData(const Kolm_ClimateControlData& text,
                                            Kolm_ClimateControlData& packed);
// The fans of the fan-group list: FAN i prepared for 2, expected for 3; all prepared without a
// support-system controller.
void ClimateFanLists(const FuncStateType (&fanGroupList)[8], DWORD supportSystemControl,
                     CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared);

// The external alarms of inlets 0 to 95 and 192 to 255, in their order (the older form's inlets).
ExternalAlarmList MainInlets(const ExternalAlarmList& alarms);
// Elements 26 and 37: the number of ports, then function type, instance, port instance and port id.
std::vector<BYTE> AlarmPortElement(const AlarmPortConfiguration& config);

} // namespace kolm
