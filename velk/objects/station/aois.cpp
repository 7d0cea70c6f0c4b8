#include "aois.h"

CAOIS_Obj::CAOIS_Obj() : TOperTable("IS", -1, 17, Velk_ObjectType(12)) {}

void CAOIS_Obj::GetInfo(CString& info)
{
    AppendInfo(info, CString("Interface Switch 0"), CString(), false);
}

void CAOIS_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, CString("Interface Switch 0"), CString(), false);
}
