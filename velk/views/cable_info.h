// The cable record of the radio pages: one stretch of a radio way, where it is drawn and which
// functions lie on it. Records are copied and assigned whole.
#pragma once

#include "general/general.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

struct CableInfo
{
    // The index of the shown flag among the flag bytes.
    static constexpr int kShownFlag = 5;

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
};
