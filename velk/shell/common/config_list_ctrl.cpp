#include "velk/shell/common/config_list_ctrl.h"

#include <cstring>

namespace
{

// The drawing reads a row's texts into buffers of this size.
constexpr int kTextBuffer = 260;
// Column 0's text stands 2 pixels inside its label, the others' 6 inside their columns.
constexpr int kFirstOffset = 2;
constexpr int kOtherOffset = 6;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_NOCLIP;
constexpr std::size_t kMostFittedTexts = 8192;

} // namespace

int CConfigListCtrl::SetCurSel(int row)
{
    const int count = GetItemCount();
    if (row >= -1 && row <= count - 1)
        m_curSel = row;
    if (count > 0)
        RedrawItems(0, count - 1);
    UpdateWindow();
    return row < count ? row : count - 1;
}

int CConfigListCtrl::GetSelectedItem() const
{
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row)
        if (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            return row;
    return -1;
}

int CConfigListCtrl::UpdateCurSel()
{
    const int selected = GetSelectedItem();
    SetCurSel(selected);
    return selected;
}

void CConfigListCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_UP)
        SetCurSel(m_curSel - 1);
    else if (key == VK_DOWN)
        SetCurSel(m_curSel + 1);
    CListCtrl::OnKeyDown(key, repeat, flags);
}

void CConfigListCtrl::OnLButtonDown(UINT flags, velk::ui::CPoint point)
{
    CListCtrl::OnLButtonDown(flags, point);
    UpdateCurSel();
}

CString CConfigListCtrl::FitText(velk::ui::CDC& dc, const CString& text, int width, int margin)
{
    if (text.IsEmpty() || dc.GetTextExtent(text).cx + margin <= width)
        return text;
    static const CString dots = "...";
    const int dotsWidth = dc.GetTextExtent(dots).cx;
    // The longest leading part that fits beside the dots, down to one character. A longer part is never
    // narrower, so halving the range finds what cutting one character at a time would.
    int fits = 1;
    int low = 2;
    int high = text.GetLength();
    while (low <= high)
    {
        const int middle = low + (high - low) / 2;
        if (dc.GetTextExtent(text.Left(middle)).cx + dotsWidth + margin <= width)
        {
            fits = middle;
            low = middle + 1;
        }
        else
        {
            high = middle - 1;
        }
    }
    return text.Left(fits) + dots;
}

CString CConfigListCtrl::Fitted(velk::ui::CDC& dc, const CString& text, int width, int margin)
{
    LOGFONT font{};
    velk::ui::CFont* const current = dc.GetCurrentFont();
    if (current == nullptr || current->GetLogFont(&font) == 0)
        return FitText(dc, text, width, margin);
    std::string key(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    for (const long number :
         {long(width), long(margin), long(font.lfHeight), long(font.lfWeight), long(font.lfItalic)})
        key += '\0' + std::to_string(number);
    key += '\0';
    key.append(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    if (const auto found = m_fitted.find(key); found != m_fitted.end())
        return found->second;
    // The rows of a list number a few hundred; texts that are no longer shown are let go of at once.
    if (m_fitted.size() >= kMostFittedTexts)
        m_fitted.clear();
    return m_fitted.emplace(std::move(key), FitText(dc, text, width, margin)).first->second;
}

void CConfigListCtrl::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    using velk::ui::CRect;
    velk::ui::CDC* const dc = velk::ui::CDC::FromHandle(drawItem->hDC);
    if (dc == nullptr)
        return;
    const int row = static_cast<int>(drawItem->itemID);

    char buffer[kTextBuffer] = {};
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
    item.iItem = row;
    item.iSubItem = 0;
    item.pszText = buffer;
    item.cchTextMax = kTextBuffer;
    item.stateMask = 0xFFFF;
    GetItem(&item);
    const bool current = row == m_curSel;

    CRect bounds;
    CRect label;
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    GetItemRect(row, &label, LVIR_LABEL);
    CRect background = bounds;
    background.left = label.left;

    COLORREF previousText = 0;
    if (current)
    {
        velk::ui::CBrush highlight(GetSysColor(COLOR_HIGHLIGHT));
        dc->FillRect(&background, &highlight);
        previousText = dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->DrawFocusRect(&background);
    }
    else
    {
        velk::ui::CBrush window(GetSysColor(COLOR_WINDOW));
        dc->FillRect(&background, &window);
    }

    // The texts stand on the row's ground, not on boxes of their own.
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    CRect text = label;
    text.left += kFirstOffset;
    text.right -= kFirstOffset;
    dc->DrawText(Fitted(*dc, CString(buffer), text.Width(), 2 * kFirstOffset), &text, kTextFormat);

    CRect column = label;
    LVCOLUMN info{};
    info.mask = LVCF_WIDTH;
    for (int sub = 1; GetColumn(sub, &info); ++sub)
    {
        column.left = column.right;
        column.right += info.cx;
        char subText[kTextBuffer] = {};
        GetItemText(row, sub, subText, kTextBuffer);
        CRect place = column;
        place.left += kOtherOffset;
        place.right -= kOtherOffset;
        dc->DrawText(Fitted(*dc, CString(subText), place.Width(), 2 * kOtherOffset), &place, kTextFormat);
    }

    dc->SetBkMode(previousMode);
    if (current)
        dc->SetTextColor(previousText);
}
