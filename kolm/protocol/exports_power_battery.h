// What the battery test exports (kolm/kolm.h) are made of: the station write of the test
// parameters alone, and the element data the setters send.
#pragma once

#include "kolm/kolm.h"

#include <vector>

// The station write of Kolm_SetKolm_BatteryTestParameters alone (element 35); 10 for more than twelve months.
OMS_kolm_result_type WirteElement_BatteryTestParameters(BatteryTestParameters& data);

namespace kolm
{

// The element data the setters send.
std::vector<BYTE> BatteryBackupTimeTestElement(const BatteryBackupTimeTestParameters& data);
std::vector<BYTE> BatteryTestParametersElement(const BatteryTestParameters& data);

} // namespace kolm
