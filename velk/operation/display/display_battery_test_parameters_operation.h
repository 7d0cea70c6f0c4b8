// The newer family's battery test: the parameters the loaded IDB holds, in a window of their own.
#pragma once

#include "general/general.h"

class CBaseObject;

class CDisplayBatteryTestParametersOperation
{
public:
    static constexpr const char* kClassName = "CDisplayBatteryTestParametersOperation";

    // The station's entry, removed and added again at every update under the condition.
    static void InitOperations(int argument);
    static void Operate(CBaseObject* station);
};
