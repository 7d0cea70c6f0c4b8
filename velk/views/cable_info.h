// The cable record of the radio pages: one stretch of a radio way, where it is drawn and which
// functions lie on it. Records are copied and assigned whole.
#pragma once

#include "general/general.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

struct CableInfo
{
    // The flag bytes, in the record's order.
    enum Flag : int
    {
        kRxaRxbFlag = 0, // a feeder shared by the RXA and RXB ways
        kFaultyFlag = 1, // drawn red, 2 px wide
        kTmaBetweenFlag = 2,
        kFeederFlag = 3, // the tip shows its loss; end B is not shortened
        kBiasInjectorFlag = 4,
        kShownFlag = 5,
        kDottedGeometricFlag = 6,
        kDottedFlag = 7,
    };
    // The texts, in the record's order.
    enum Text : int
    {
        kEndA_Unit = 0,
        kEndA_PortCode = 1,
        kEndA_PortName = 2,
        kEndB_Unit = 3,
        kEndB_PortCode = 4,
        kEndB_PortName = 5,
        kCableName = 6,
    };

    DepWayID wayId = dwTX;
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    BYTE flags[8] = {0, 0, 0, 0, 0, 1, 0, 0};
    FuncType funcType = ftNoUnit; // the cable's own function; 163 none
    BYTE instance = 0;
    CString texts[7];
    CArray<FuncId> functions; // the cables and units on this way

    bool IsShown() const { return flags[kShownFlag] != 0; }
    bool Has(Flag flag) const { return flags[flag] != 0; }
};
