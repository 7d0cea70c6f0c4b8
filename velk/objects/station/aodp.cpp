/*
 * Describes one digital path by its number: path 1 is named "DP-1", has object kind 19 (18 + 1)
 * and appears as "Digital Path 1".
 */
#include "aodp.h"

CAODP_Obj::CAODP_Obj(BYTE number) : TOperTable("", number, 18 + number, votNone), m_number(number)
{
    m_ownName.Format("%s-%d", "DP", int(number));
    m_name = m_ownName;
}

void CAODP_Obj::GetName(CString& name)
{
    name = m_ownName;
}

void CAODP_Obj::GetInfo(CString& info)
{
    AppendInfo(info, Numbered("Digital Path ", m_number), CString(), false);
}

void CAODP_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, Numbered("Digital Path ", m_number), CString(), false);
}
