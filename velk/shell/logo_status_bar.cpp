#include "velk/shell/logo_status_bar.h"

#include "platform/ui/gdi.h"

#include <algorithm>

using namespace velk::ui;

void CLogoStatusBar::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    if (GetItemID(static_cast<int>(drawItem->itemID)) != kLogoPane)
    {
        CStatusBar::DrawItem(drawItem);
        return;
    }
    CDC* target = CDC::FromHandle(drawItem->hDC);
    const CRect pane(drawItem->rcItem);
    CBitmap logo;
    if (!logo.LoadBitmap(kLogoBitmap))
        return;
    BITMAP info{};
    logo.GetBitmap(&info);
    CDC picture;
    picture.CreateCompatibleDC(target);
    CBitmap* oldPicture = picture.SelectObject(&logo);
    // The mask: set bits where the logo is white.
    CDC maskDc;
    maskDc.CreateCompatibleDC(target);
    CBitmap mask;
    mask.CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
    CBitmap* oldMask = maskDc.SelectObject(&mask);
    picture.SetBkColor(RGB(255, 255, 255));
    maskDc.BitBlt(0, 0, info.bmWidth, info.bmHeight, &picture, 0, 0, SRCCOPY);
    // The logo's white becomes black, so that OR leaves the pane's own colour there.
    picture.SetBkColor(RGB(0, 0, 0));
    picture.SetTextColor(RGB(255, 255, 255));
    picture.BitBlt(0, 0, info.bmWidth, info.bmHeight, &maskDc, 0, 0, SRCAND);
    // The pane's size, but no more than the logo has: outside the picture the mask would paint black.
    const int width = std::min(pane.Width(), static_cast<int>(info.bmWidth));
    const int height = std::min(pane.Height(), static_cast<int>(info.bmHeight));
    target->BitBlt(pane.left, pane.top, width, height, &maskDc, 0, 0, SRCAND);
    target->BitBlt(pane.left, pane.top, width, height, &picture, 0, 0, SRCPAINT);
    maskDc.SelectObject(oldMask);
    picture.SelectObject(oldPicture);
    mask.DeleteObject();
    logo.DeleteObject();
}
