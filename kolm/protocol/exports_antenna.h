// What the antenna, climate and alarm exports (kolm/kolm.h) are made of: the ranges of the
// supervision entries, the climate block in the IDB's form, the fan lists and the alarm-port elements.
#pragma once

#include "general/conv_tables.h"
#include "kolm/kolm.h"
#include "platform/core/cstring.h"

#include <vector>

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
