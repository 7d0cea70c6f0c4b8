// The transmitter of a TRX.
#pragma once

#include "ao.h"

// Overrides Update too, because the inherited one asks for the main unit instead of the TRX's.
class CAOTX_Obj : public TOperTable<CAOTX_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOTX_Obj";
    explicit CAOTX_Obj(BYTE trx);
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
    void Update() override;
};
