// The SHU (FuncType 145): its information text lists the external nodes of the station's node
// control when the station controls the support system (every SHU shows the same list).
#pragma once

#include "ru_passive.h"

class CSHU_Obj : public TOperTable<CSHU_Obj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CSHU_Obj";
    explicit CSHU_Obj(int instance) : TOperTable("SHU", instance, ftSHU, -1, votNone) {}

    void GetInfo(CString& info) override; // 13
};
