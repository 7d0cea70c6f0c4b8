// The exports of antenna supervision, antenna systems, RUS devices, RX mappings, TMA ports and ALDs.
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_exports_power.h"
#include "kolm_idb_records.h"
#include "kolm_reply_records.h"
#include "kolm_results.h"

// ---- Antenna supervision, antenna systems, RUS devices, RX mappings, TMA ports and ALDs ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetAntennaSupervisionInfo(
    unsigned char sector, unsigned char entry, Kolm_AntennaSupervisionEntry* ant_supervision_info);
// Sectors 0 to 2 only: 10 for a higher one, nothing changed.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAntennaSupervisionInfo(
    unsigned char sector, unsigned char entry, Kolm_AntennaSupervisionEntry* ant_supervision_info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAntennaSystemType17_0(AntennaSystemType17_0Data& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf);
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetRUS_AntennaConfiguration(FuncId mainUnit, MF_RUS_AntennaConfiguration& configuration);
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetRUS_AntennaConfiguration(FuncId mainUnit, MF_RUS_AntennaConfiguration& configuration);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRUS_AntennaSystemDeviceInfo(unsigned char ruInstance,
                                                                       RUS_AntennaDevice& device);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetRUS_AntennaSystemDeviceInfo(unsigned char ruInstance,
                                                                       RUS_AntennaDevice& device);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
VELK_KOLM_API void Kolm_GetTMAPortInfo(FuncType unit, unsigned char instance, FuncType tmaUnit,
                                       unsigned char tmaInstance, CString& portName, int& flag);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetALDEntries(int& noOfDevices);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ALD_UniqueId(unsigned char aldNumber, CString& uniqueId);
