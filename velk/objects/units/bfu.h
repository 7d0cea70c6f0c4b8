// The BFU (battery fuse unit): reset as the PSU, on the newer station family only.
#pragma once

#include "psu.h"

class CBFU_Obj : public TOperTable<CBFU_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CBFU_Obj";
    explicit CBFU_Obj(int instance) : TOperTable("BFU", instance, ftBFU, -1, votBFU) {}
    bool ResetSupported() override { return ResetSupportedByCabinetFamily(m_index); }
};
