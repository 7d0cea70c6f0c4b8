/*
 * Paints one entry of an owner-drawn list per call. DrawItem settles which kind of redraw is asked
 * for, fills the background according to the entry's state, then fetches the text and places it
 * through CentredText, using the height of the font selected in the device context.
 */
#include "velk/dialogs/create_idb/combox_new.h"

#include "platform/ui/gdi.h"

void CComboxNew::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    using velk::ui::CBrush;
    using velk::ui::CDC;
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    RECT area = drawItem->rcItem;
    const UINT action = drawItem->itemAction;
    const UINT state = drawItem->itemState;
    if (static_cast<int>(drawItem->itemID) == -1)
    {
        // Nothing chosen: only the focus shows.
        if (action & ODA_FOCUS)
            dc->DrawFocusRect(&area);
        return;
    }
    if (!(action & (ODA_DRAWENTIRE | ODA_SELECT)))
        return;
    if (state & ODS_DISABLED)
    {
        CBrush face;
        face.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        dc->FillRect(&area, &face);
    }
    dc->SetTextColor(RGB(0, 0, 0));
    if (state & ODS_SELECTED)
    {
        CBrush highlight;
        highlight.CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
        dc->FillRect(&area, &highlight);
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkMode(TRANSPARENT);
    }
    else if (action & ODA_SELECT)
    {
        CBrush white;
        white.CreateSolidBrush(RGB(255, 255, 255));
        dc->FillRect(&area, &white);
        dc->SetBkMode(TRANSPARENT);
    }
    CString text;
    GetLBText(static_cast<int>(drawItem->itemID), text);
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    RECT textArea = CentredText(area, metrics.tmHeight);
    dc->DrawText(text, &textArea, 0);
}

// The text is drawn from the top edge, so `top` does the centring and `bottom` just leaves room.
// An entry from 0 to 20 with characters 13 high gives top 0 + 7 / 2 = 3 and bottom 20 - 4 / 2 =
// 18.
RECT CComboxNew::CentredText(const RECT& entry, int charHeight)
{
    RECT text = entry;
    text.top = entry.top + (entry.bottom - entry.top - charHeight) / 2;
    text.bottom = entry.bottom - (entry.bottom - charHeight - text.top) / 2;
    return text;
}
