// The SU (support unit): the services it provides and the units that reserve it, from the station's
// SU attributes; its physical-position entry stays out of its context menu, and "Set SU
// Administrative State" needs the state in both masks and the SU expected.
#pragma once

#include "ru_active.h"

class CSU_Obj : public TOperTable<CSU_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CSU_Obj";
    explicit CSU_Obj(int instance) : TOperTable("SU", instance, ftSU, -1, votSU) {}

    void GetInfo(CString& info) override;
    int GetItemType(int i) override;
    bool IsOperationEnabled(int i) override;
};
