// The report list of the Create-IDB and delay dialogs: owner-drawn rows (the template gives the list
// LVS_OWNERDRAWFIXED) with a current row of its own, drawn in the highlight colours whether or not the
// list has the focus. Up and Down move the current row; a click makes the selected row current. A text
// wider than its column is cut and ends in "...".
#pragma once

#include "platform/ui/gdi.h"
#include "platform/ui/list_ctrl.h"

#include <string>
#include <unordered_map>

class CConfigListCtrl : public velk::ui::CListCtrl
{
public:
    // The current row, -1 for none.
    int GetCurSel() const { return m_curSel; }
    // Makes `row` current when it lies from -1 to the last row (else the current row stays) and
    // redraws the rows at once; answers the row, or the last row when `row` is not below the count.
    int SetCurSel(int row);
    // The first row the list itself holds selected, -1 for none.
    int GetSelectedItem() const;
    // Makes the selected row current; answers it.
    int UpdateCurSel();

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

    // The text as it fits into `width` pixels with `margin` to spare: whole, or cut from its end down to
    // one character and ended by "...".
    static CString FitText(velk::ui::CDC& dc, const CString& text, int width, int margin);

protected:
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, velk::ui::CPoint point) override;

private:
    // FitText of a text for its place in the font the rows are drawn in, kept from one paint to the
    // next: a repaint fits only the texts, widths or fonts it has not drawn before.
    CString Fitted(velk::ui::CDC& dc, const CString& text, int width, int margin);

    int m_curSel = -1;
    std::unordered_map<std::string, CString> m_fitted;
};
