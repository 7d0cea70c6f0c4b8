/*
 * Describes one timeslot handler, with the TRX as the base index and the timeslot held separately.
 * Timeslot 3 of TRX 1 is named "TS3-1", has object kind 11 (8 + 3) and the associated SO "TRXC 1".
 */
#include "aots.h"

CAOTS_Obj::CAOTS_Obj(BYTE trx, BYTE timeslot)
    : TOperTable("", trx, 8 + timeslot, votAO_TS), m_timeslot(timeslot)
{
    m_ownName.Format("%s%d-%d", "TS", int(timeslot), int(trx));
    m_name = m_ownName;
}

void CAOTS_Obj::GetName(CString& name)
{
    name = m_ownName;
}

void CAOTS_Obj::GetInfo(CString& info)
{
    AppendInfo(info, Numbered("Time Slot handler ", m_timeslot), Numbered("TRXC ", m_index), true);
}

void CAOTS_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, Numbered("Time Slot handler ", m_timeslot), Numbered("TRXC ", m_index), true);
}

void CAOTS_Obj::Update()
{
    UpdateStatusParam("Executing on", ExecutingOn(true));
}
