/*
 * Describes one MCTR by its number: number 2 is named "MCTR-2", has object kind 25 (23 + 2) and
 * appears as "MCTR 2".
 */
#include "aomctr.h"

CAOMCTR_Obj::CAOMCTR_Obj(BYTE number) : TOperTable("", number, 23 + number, votNone), m_number(number)
{
    m_ownName.Format("%s-%d", "MCTR", int(number));
    m_name = m_ownName;
}

void CAOMCTR_Obj::GetName(CString& name)
{
    name = m_ownName;
}

void CAOMCTR_Obj::GetInfo(CString& info)
{
    AppendInfo(info, Numbered("MCTR ", m_number), CString(), false);
}

void CAOMCTR_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, Numbered("MCTR ", m_number), CString(), false);
}
