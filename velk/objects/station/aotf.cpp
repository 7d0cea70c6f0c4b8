/*
 * Supplies the timing function's fixed MO text to the shared builders, with no associated SO and
 * the main unit.
 */
#include "aotf.h"

CAOTF_Obj::CAOTF_Obj() : TOperTable("TF", -1, 16, votAO_TF) {}

void CAOTF_Obj::GetInfo(CString& info)
{
    AppendInfo(info, CString("Timing Function 0"), CString(), false);
}

void CAOTF_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, CString("Timing Function 0"), CString(), false);
}
