/*
 * Replaces the caller's text with a fixed phrase, without asking the station.
 */
#include "psu_a.h"

#include "velk/objects/object_call.h"

void CPSU_A_Obj::GetFaltyRUString(CString& text)
{
    VELK_TRACE_FUNCTION("CPSU_A_Obj::GetFaltyRUString()");
    text = "One of the Present PSUs";
    VELK_RETURN();
}
