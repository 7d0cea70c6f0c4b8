// The hardware the station reports as detected, in a window of its own. The report is always built
// afresh: a request while the window is open replaces that window by a new one in the same place.
// The Create-IDB dialog's detected-hardware button calls the same callback.
#pragma once

#include "general/general.h"

class CBaseObject;

class CDisplayDetectedHW_InfoOperation
{
public:
    // The station's "Display D&etected HW Information" entry, registered anew at every update.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* station);
};
