// What the power and battery exports (kolm/kolm.h) are made of: the station writes of single
// elements, and the element data the setters send.
#pragma once

#include "kolm/kolm.h"

#include <vector>

// The station write of Kolm_SetKolm_Battery_Parameters_52 alone (element 44).
OMS_kolm_result_type WriteElement_BattertParameters52(Kolm_BatteryParameters52& data);
// The station write of Kolm_SetSharedCabinetParameters alone (element 42).
OMS_kolm_result_type WriteElement_SharedCabinetParameters(Kolm_SharedCabinetParameters& data);

namespace kolm
{

// The element data the setters send, built from the caller's records.
std::vector<BYTE> PowerSupplyElement(const Kolm_PowerSupply& data);
std::vector<BYTE> PowerDistributionElement(const Kolm_PowerDistribution& data);
std::vector<BYTE> BatteryParametersElement(const Kolm_BatteryParameters& data);
std::vector<BYTE> BatteryParameters52Element(const Kolm_BatteryParameters52& data);

} // namespace kolm
