// The newer family's battery test: the station's last test results in a window of their own, asked of
// the main unit, which is a DUG or a DXU by its RU type.
#pragma once

#include "general/general.h"

class CBaseObject;

class CDisplayBatteryTestResultOperation
{
public:
    static constexpr const char* kClassName = "CDisplayBatteryTestResultOperation";

    // The entry on the DUG or on the DXU, removed from both and added to one at every update.
    static void InitOperations(int argument);
    static void OperateDUG(CBaseObject* dug);
    static void OperateDXU(CBaseObject* dxu);
};
