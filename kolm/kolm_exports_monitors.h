// The exports of the station's monitors and of the oscillator calibration.
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_results.h"

// ---- The station's monitors and the oscillator calibration ----

// The station node a monitor runs on, sent as one byte: 0 the DXU, 1 to 12 TRU 0 to 11, 13 and 14
// ECU 0 and 1. The protocol passes it through.
enum OMS_kolm_node_type : int
{
};

// Fire and forget: the station's reports arrive later through the monitor callback. A name longer
// than the request holds (30 characters) is not sent.
VELK_KOLM_API void Kolm_StartMonitor(char* const name, OMS_kolm_node_type node, unsigned short id,
                                     OMS_kolm_mon_datatype_type dataType);
// Sent only while connected; a monitor of a released link is gone anyway.
VELK_KOLM_API void Kolm_StopMonitor(unsigned short id, OMS_kolm_node_type node);
// Each waits for the station's reply and returns its result.
VELK_KOLM_API OMS_kolm_result_type Kolm_StartCalibrate();
VELK_KOLM_API OMS_kolm_result_type Kolm_StepCalibrate(short step);
// save: keep the calibrated value.
VELK_KOLM_API OMS_kolm_result_type Kolm_StopCalibrate(bool save);
