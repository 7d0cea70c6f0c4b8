// The CPRI cable from one radio unit to the next (FuncType 157). Where the radio units form a
// multi-function ring, its information text tells whether the cable is on the active or the
// redundant path.
#pragma once

#include "cable.h"

class CRUS_RUS_CPRI_CableObj : public TOperTable<CRUS_RUS_CPRI_CableObj, CCableObj>
{
public:
    static constexpr const char* kClassName = "CRUS_RUS_CPRI_CableObj";
    using TOperTable::TOperTable;

    void GetInfo(CString& info) override; // 13

    // False when radio unit `instance`, with its port `rePort`, is among the units connected to the
    // digital unit's port `dugPort`: that end is on the redundant path. True when the connected
    // units cannot be read.
    bool isActiveCPRI(int instance, int rePort, int dugPort);
};
