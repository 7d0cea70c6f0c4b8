// The central functions of the station software, run by the main unit.
#pragma once

#include "so.h"

class CSOCF_Obj : public TOperTable<CSOCF_Obj, CSO_Obj>
{
public:
    static constexpr const char* kClassName = "CSOCF_Obj";
    CSOCF_Obj();
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
    void Update() override;
};
