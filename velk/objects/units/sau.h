// The SAU (support-system alarm unit): always resettable.
#pragma once

#include "ru_active.h"

class CSAU_Obj : public TOperTable<CSAU_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CSAU_Obj";
    explicit CSAU_Obj(int instance) : TOperTable("SAU", instance, ftSAU, -1, votNone) {}
    bool ResetSupported() override { return true; }
};
