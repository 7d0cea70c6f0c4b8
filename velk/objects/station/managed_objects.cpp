#include "managed_objects.h"

CAOTS_Obj::CAOTS_Obj(BYTE trx, BYTE timeslot)
    : TOperTable("TS", trx, 8 + timeslot, Velk_ObjectType(-1)), m_timeslot(timeslot)
{
    m_name.Format("TS%d-%d", int(trx), int(timeslot));
}
