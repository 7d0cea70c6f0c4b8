// A service object of the station software (group "SO"): the central functions and the TRX
// controllers.
#pragma once

#include "mo.h"

class CSO_Obj : public TOperTable<CSO_Obj, CMO_Obj>
{
public:
    static constexpr const char* kClassName = "CSO_Obj";
    CSO_Obj(const CString& typeText, int index, int monObjectKind, Velk_ObjectType velkObjectType);
    void GetInfo(CString& info) override;
};
