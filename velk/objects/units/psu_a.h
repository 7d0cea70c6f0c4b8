// The PSU_A (FuncType 136): a power supply unit the faulty-unit report names by a phrase, not by its
// own name, since the station does not tell which of the present supplies failed.
#pragma once

#include "ru_passive.h"

class CPSU_A_Obj : public TOperTable<CPSU_A_Obj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CPSU_A_Obj";
    explicit CPSU_A_Obj(int instance) : TOperTable("PSU_A", instance, ftPSU_A, -1, votNone) {}

    void GetFaltyRUString(CString& text) override; // 36: "One of the Present PSUs"
};
