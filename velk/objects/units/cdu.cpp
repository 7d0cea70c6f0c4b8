/*
 * Derives the CDU type from the unit's name, once as a number through the station's own letter
 * table and once as the letters themselves, picked by position.
 */
#include "cdu.h"

#include "velk/objects/object_call.h"
#include "velk/objects/station/station_objects.h"

#include <cstring>

CDU_Type CCDU_Obj::GetCDU_Type()
{
    VELK_TRACE_FUNCTION("CCDU_Obj::GetCDU_Type()");
    CString name;
    GetName(name);
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN(CDU_Type(-1));
    // One table of the letters after "CDU-" serves the unit and the station's checks.
    VELK_RETURN(CDU_Type(CKolm_Obj::GetCDU_Type(name)));
}

void CCDU_Obj::GetCDU_Type(CString& text)
{
    CString name;
    GetName(name);
    text.Empty();
    if (velk::ErrorPending() || name.GetLength() < 5)
        return;
    const char letter = name[4];
    text = CString(letter);
    const char next = name.GetLength() > 5 ? name[5] : '\0';
    // "CDUC+" has the plus at index 4 and gives "C+"; "CDU-C+" and "CDU-MB" take a second letter,
    // while "CDU-MX" stays "M". The test for '\0' is needed because strchr also finds the
    // terminator.
    if (letter == '+')
        text = name.Mid(3, 2);
    else if ((letter == 'C' && next == '+') || (letter == 'M' && next != '\0' && std::strchr("ABCE", next)))
        text += next;
}
