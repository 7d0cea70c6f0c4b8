/*
 * Supplies the interface switch's fixed MO text to the shared builders, with no associated SO and
 * the main unit.
 */
#include "aois.h"

CAOIS_Obj::CAOIS_Obj() : TOperTable("IS", -1, 17, votAO_IS) {}

void CAOIS_Obj::GetInfo(CString& info)
{
    AppendInfo(info, CString("Interface Switch 0"), CString(), false);
}

void CAOIS_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, CString("Interface Switch 0"), CString(), false);
}
