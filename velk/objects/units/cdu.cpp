#include "cdu.h"

#include "velk/objects/object_call.h"

#include <cstring>

CDU_Type CCDU_Obj::GetCDU_Type()
{
    VELK_TRACE_FUNCTION("CCDU_Obj::GetCDU_Type()");
    CString name;
    GetName(name);
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN(CDU_Type(-1));
    struct Row
    {
        char letter;
        char next; // after an "M"; 0 for the one-letter types
        CDU_Type type;
    };
    static constexpr Row kRows[] = {
        {'A', 0, cduA},    {'C', 0, cduC},    {'+', 0, cduCplus}, {'V', 0, cduV},    {'X', 0, cduX},
        {'G', 0, cduG},    {'F', 0, cduF},    {'L', 0, cduL},     {'N', 0, cduN},    {'J', 0, cduJ},
        {'T', 0, cduT},    {'K', 0, cduK},    {'M', 'A', cduMA},  {'M', 'B', cduMB}, {'M', 'C', cduMC},
        {'M', 'F', cduMF}, {'M', 'G', cduMG},
    };
    // The letters stand at positions 4 and 5, after "CDU-"; a shorter name is read no further.
    if (name.GetLength() > 4)
    {
        const char letter = name[4];
        const char next = name.GetLength() > 5 ? name[5] : '\0';
        for (const Row& row : kRows)
            if (row.letter == letter && (row.next == 0 || row.next == next))
                VELK_RETURN(row.type);
        if (letter == 'M' && next != '\0')
            VELK_RETURN(cduM);
    }
    VELK_TRACE_MSG("Default statement reached, CDU type unknown");
    VELK_RETURN(CDU_Type(-1));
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
    if (letter == '+')
        text = name.Mid(3, 2);
    else if ((letter == 'C' && next == '+') || (letter == 'M' && next != '\0' && std::strchr("ABCE", next)))
        text += next;
}
