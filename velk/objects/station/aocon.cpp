/*
 * Supplies the concentrator's fixed MO text to the shared builders, with no associated SO and the
 * main unit.
 */
#include "aocon.h"

CAOCON_Obj::CAOCON_Obj() : TOperTable("CON", -1, 22, votAO_CON) {}

void CAOCON_Obj::GetInfo(CString& info)
{
    AppendInfo(info, CString("LAPD Concentrator 0"), CString(), false);
}

void CAOCON_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, CString("LAPD Concentrator 0"), CString(), false);
}
