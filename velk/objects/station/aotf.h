// The station's timing function.
#pragma once

#include "ao.h"

// Inherits Update, which looks up the main unit; the overrides here add only the MO text.
class CAOTF_Obj : public TOperTable<CAOTF_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOTF_Obj";
    CAOTF_Obj();
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
};
