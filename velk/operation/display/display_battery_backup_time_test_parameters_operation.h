// The battery backup-time test: the station's test parameters in a window of their own. Offered
// while the IDB has batteries with a BFU or a BDM, from structure revision 94 on, on the older
// station family.
#pragma once

#include "general/general.h"

class CBaseObject;

class CDisplayBatteryBackupTimeTestParametersOperation
{
public:
    // The station's entry, removed and added again at every update under the condition.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* station);
    static bool Offered();
};
