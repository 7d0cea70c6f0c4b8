// The PSU (power supply unit); the representative of the small active-unit classes: its identity, a
// table of its own, and a reset only on the newer station family.
#pragma once

#include "ru_active.h"

// Whether the unit of this instance may be reset: the cabinet of the same number is of the newer
// station family (an unknown cabinet counts as newer, as its type 64 does).
bool ResetSupportedByCabinetFamily(int instance);

class CPSU_Obj : public TOperTable<CPSU_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CPSU_Obj";
    explicit CPSU_Obj(int instance) : TOperTable("PSU", instance, ftPSU, -1, votPSU) {}
    bool ResetSupported() override { return ResetSupportedByCabinetFamily(m_index); }
};
