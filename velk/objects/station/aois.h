// The station's interface switch.
#pragma once

#include "ao.h"

// Inherits Update, which looks up the main unit; the overrides here add only the MO text.
class CAOIS_Obj : public TOperTable<CAOIS_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOIS_Obj";
    CAOIS_Obj();
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
};
