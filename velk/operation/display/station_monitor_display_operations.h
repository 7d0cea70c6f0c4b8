// The station object's entries that open the views of its named Quil monitors: the TRXC hardware
// allocation, the combined-cell and the MCTR configuration (offered while the IDB holds radio units)
// and the ALD status (offered while the IDB holds 1 to 50 ALD entries). Registered anew at every
// update; a second request brings the open view to the front.
#pragma once

#include "general/general.h"

class CBaseObject;

class CDisplayTRXC_HW_AllocationOperation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* station);
};

class CDisplayCC_ConfigurationOperation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* station);
};

class CDisplayMCTR_ConfigurationOperation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* station);
};

class CDisplayALD_StatusOperation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* station);
    // Whether the IDB holds ALD data: 1 to 50 entries.
    static bool Offered();
};

// Whether the IDB holds radio units (FuncType 151), expected or prepared.
bool IdbHoldsRadioUnits();
