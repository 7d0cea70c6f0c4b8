// The combining and distribution unit (CDU, FuncType 4): its type, read from the letters after "CDU-"
// in its name, and the power-supervision switch it shares with the FU.
#pragma once

#include "fu.h"

class CCDU_Obj : public TOperTable<CCDU_Obj, CRU_ActiveObj>, public CDU_PowerSupervision
{
public:
    static constexpr const char* kClassName = "CCDU_Obj";
    explicit CCDU_Obj(int instance)
        : TOperTable("CDU", instance, ftCDU, -1, votCDU), CDU_PowerSupervision(this)
    {
    }
    // The type by the letter after "CDU-" (and the one after an "M"); -1, noted in the trace, for a
    // letter of no type or a name that ends before it.
    CDU_Type GetCDU_Type();
    // The type letters ("C+", "MB", "A" ...); empty when the name cannot be read or ends before them.
    void GetCDU_Type(CString& text);
};
