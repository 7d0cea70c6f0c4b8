// The SCU (support-system control unit): always resettable.
#pragma once

#include "ru_active.h"

class CSCU_Obj : public TOperTable<CSCU_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CSCU_Obj";
    explicit CSCU_Obj(int instance) : TOperTable("SCU", instance, ftSCU, -1, votNone) {}
    bool ResetSupported() override { return true; }
};
