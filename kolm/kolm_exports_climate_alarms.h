// The exports of the climate settings, and of the alarm inlets and alarm ports.
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_idb_records.h"
#include "kolm_reply_records.h"
#include "kolm_results.h"

// ---- Climate settings ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetClimateName(CString& name, int block);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ClimateControlMode(unsigned char* mode);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ClimateControlMode(unsigned char mode);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ClimateRegulationSystem(unsigned char& system);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ClimateRegulationSystem(unsigned char system);
// data in text form: the ids as "EE0026" (or "0"), the values as hexadecimal digits, two per byte.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetClimateControlValues(Kolm_ClimateControlData& data, int block);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetClimateCabinetParameters_26_0(
    unsigned char cabinet, ClimateSystemType climateSystem, unsigned char climate, CabinetType cabinetType,
    Kolm_ClimateRegulationSystem regulationSystem);
VELK_KOLM_API void Kolm_SetClimateKolmCabinetId_15_0(unsigned char cabinet, unsigned char id);

// ---- Alarm inlets and alarm ports ----

VELK_KOLM_API void Kolm_GetExtal(ExternalAlarmList& extalList);
VELK_KOLM_API void Kolm_GetARAE_Faults(ARAE_FaultList& araeList);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAlarmInlets(const ExternalAlarmList& extalList,
                                                       const ARAE_FaultList& araeList, const int& idbOnly);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAlarmPortCapabilities(AlarmPortConfiguration& config);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAlarmportPortConfigStatus(CByteArray& status);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAlarmPortConfiguration(AlarmPortConfiguration& config);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAlarmPortConfiguration(AlarmPortConfiguration& config);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config,
                                                                       bool updateCount);

// The exports of transmission and synchronisation, node control and external nodes, and the MCTR,
// sector and radio-configuration relations: the setters that reach the station write it first while the
// terminal holds the station's own IDB.

struct OMS_kolm_PCM_element_type
{
    BYTE pcmA = 0;
    BYTE pcmB = 0;
};

// Meaningful for T1 only.
struct OMS_kolm_LBO_element_type
{
    BYTE lboA = 0;
    BYTE lboB = 0;
};
