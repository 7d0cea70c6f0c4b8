// The IFB (interface board) of cabinet types 43 to 46: its information is a fixed text whatever the
// IDB holds.
#pragma once

#include "ru_active.h"

class CIFB_Obj : public TOperTable<CIFB_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CIFB_Obj";
    explicit CIFB_Obj(int instance) : TOperTable("IFB", instance, ftPseudoUnit, -1, votNone) {}
    void GetInfo(CString& info) override;
};
