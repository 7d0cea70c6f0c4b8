// Facts read once, printed two ways: a unit reads what its information shows into rows, then the
// information text and the macro map are both made from those rows, so that the two outputs never read
// the station twice or disagree on a value.
#pragma once

#include "general/general.h"

#include <vector>

// One fact: the information text's line (<lineStart><label>: <value><textUnit><lineEnd>) and the macro
// map's entry (<label> to <value><mapUnit>).
struct InfoRow
{
    CString label;
    CString value;
    const char* textUnit = "";
    const char* mapUnit = "";
};

void AppendInfoText(CString& info, const std::vector<InfoRow>& rows, const char* lineStart,
                    const char* lineEnd);
void AppendMacroInfo(CMapStringToString& map, const std::vector<InfoRow>& rows);
