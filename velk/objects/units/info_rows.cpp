/*
 * Renders rows in their order as text lines or map entries; in the map, a repeated label keeps its
 * last value.
 */
#include "info_rows.h"

void AppendInfoText(CString& info, const std::vector<InfoRow>& rows, const char* lineStart,
                    const char* lineEnd)
{
    for (const InfoRow& row : rows)
        info += lineStart + row.label + ": " + row.value + row.textUnit + lineEnd;
}

void AppendMacroInfo(CMapStringToString& map, const std::vector<InfoRow>& rows)
{
    for (const InfoRow& row : rows)
        map.SetAt(row.label, row.value + row.mapUnit);
}
