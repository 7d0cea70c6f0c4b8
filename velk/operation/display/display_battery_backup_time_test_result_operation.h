// The battery backup-time test: the last result in a window of its own, of the unit that runs the
// test, which is the ECU or the DXU by the cabinet type.
#pragma once

#include "general/general.h"

class CBaseObject;

class CDisplayBatteryBackupTimeTestResultOperation
{
public:
    // The entry on the ECU or on the DXU by the cabinet type loaded; on neither for other types.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void OperateECU(CBaseObject* ecu);
    static void OperateDXU(CBaseObject* dxu);
};
