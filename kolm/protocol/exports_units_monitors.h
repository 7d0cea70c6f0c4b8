// The exports that start and stop the station's monitors and drive the oscillator calibration.
#pragma once

#include "kolm/protocol/kolm_protocol_defs.h"

// The station node a monitor runs on, sent as one byte: 0 the DXU, 1 to 12 TRU 0 to 11, 13 and 14
// ECU 0 and 1. The protocol passes it through.
enum OMS_kolm_node_type : int
{
};

// Fire and forget: the station's reports arrive later through the monitor callback. A name longer
// than the request holds (30 characters) is not sent.
void Kolm_StartMonitor(char* const name, OMS_kolm_node_type node, unsigned short id,
                       OMS_kolm_mon_datatype_type dataType);
// Sent only while connected; a monitor of a released link is gone anyway.
void Kolm_StopMonitor(unsigned short id, OMS_kolm_node_type node);
// Each waits for the station's reply and returns its result.
OMS_kolm_result_type Kolm_StartCalibrate();
OMS_kolm_result_type Kolm_StepCalibrate(short step);
// save: keep the calibrated value.
OMS_kolm_result_type Kolm_StopCalibrate(bool save);
