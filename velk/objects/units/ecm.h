// The ECM (energy control module) of a PDU of RU type 95: ECM instance i sits at PDU i / 32 as its
// module i % 32. Always resettable; nothing registers into its table.
#pragma once

#include "ru_active.h"

class CECM_Obj : public TOperTable<CECM_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CECM_Obj";
    explicit CECM_Obj(int instance) : TOperTable("ECM", instance, ftECM, -1, votECM) {}
    bool ResetSupported() override { return true; }
};
