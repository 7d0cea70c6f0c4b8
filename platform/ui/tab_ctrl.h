// The tab control. With TCS_MULTILINE the tabs wrap into rows as the system's do: each row is filled
// left to right and stretched to the control's width, and the row of the selected tab is the one next
// to the display area. GetRowCount and GetItemRect answer the rows and each tab's rectangle (in the
// control's client coordinates); a click on a tab sends TCN_SELCHANGING and TCN_SELCHANGE to the
// parent (SetCurSel sends nothing).
#pragma once

#include "platform/ui/geometry.h"
#include "platform/ui/wnd.h"

#include <vector>

#define TCS_SINGLELINE 0x0000u
#define TCS_RAGGEDRIGHT 0x0800u
#define TCS_MULTILINE 0x0200u
#define TCS_FIXEDWIDTH 0x0400u
#define TCIF_TEXT 0x0001u
#define TCIF_IMAGE 0x0002u
#define TCIF_PARAM 0x0008u
#define AFX_IDC_TAB_CONTROL 0x3020

struct TCITEM
{
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

namespace velk::ui
{

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // At `index` (past the end: at the end); answers the index, -1 on failure.
    int InsertItem(int index, LPCSTR text);
    int InsertItem(int index, const TCITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItem(int index, const TCITEM* item);
    BOOL GetItem(int index, TCITEM* item) const;
    CString GetItemText(int index) const;
    int GetCurSel() const;
    // Answers the previous selection; -1 for an index that is not there.
    int SetCurSel(int index);
    int GetRowCount() const;
    BOOL GetItemRect(int index, RECT* rect) const;
    // larger FALSE: the display area inside a window rectangle; TRUE: the window for a display area.
    void AdjustRect(BOOL larger, RECT* rect) const;
    // The display area in the client coordinates of `parent` (where the pages of a tab dialog lie).
    CRect DisplayAreaIn(const CWnd& parent) const;
    int HitTest(POINT point) const;

    static QWidget* MakeWidget(DWORD style, QWidget* parent);

protected:
    bool AcceptsWidget(QWidget* widget) const override;
    void ConnectNotifications() override;
};

} // namespace velk::ui
