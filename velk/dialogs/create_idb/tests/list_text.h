// A report list's texts for the Create-IDB tests: every row's cells joined by "|", and the headers.
#pragma once

#include "platform/ui/list_ctrl.h"

#include <string>
#include <vector>

namespace create_idb_test
{

inline std::vector<std::string> ListRows(const velk::ui::CListCtrl& list)
{
    std::vector<std::string> rows;
    for (int r = 0; r < list.GetItemCount(); ++r)
    {
        std::string row;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row += (c ? "|" : "") + std::string(list.GetItemText(r, c).GetString());
        rows.push_back(row);
    }
    return rows;
}

// Each header, with "/" and its width when `widths` is set.
inline std::vector<std::string> ListHeaders(const velk::ui::CListCtrl& list, bool widths)
{
    std::vector<std::string> headers;
    for (int c = 0; c < list.GetColumnCount(); ++c)
    {
        char text[64] = {};
        LVCOLUMN column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = text;
        column.cchTextMax = sizeof text;
        list.GetColumn(c, &column);
        headers.push_back(widths ? std::string(text) + "/" + std::to_string(column.cx) : std::string(text));
    }
    return headers;
}

} // namespace create_idb_test
