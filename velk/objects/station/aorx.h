// The receiver of a TRX.
#pragma once

#include "ao.h"

// Overrides Update too, because the inherited one asks for the main unit instead of the TRX's.
class CAORX_Obj : public TOperTable<CAORX_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAORX_Obj";
    explicit CAORX_Obj(BYTE trx);
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
    void Update() override;
};
