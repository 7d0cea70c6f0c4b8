// The station's LAPD concentrator.
#pragma once

#include "ao.h"

// Inherits Update, which looks up the main unit; the overrides here add only the MO text.
class CAOCON_Obj : public TOperTable<CAOCON_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOCON_Obj";
    CAOCON_Obj();
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
};
