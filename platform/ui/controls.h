// The list box, the combo box, the progress bar and the scroll bar control. Notifications reach the
// parent as the system sends them: LBN_SELCHANGE / CBN_SELCHANGE only for what the user changes,
// never for SetCurSel.
#pragma once

#include "platform/ui/wnd.h"

#include <QRect>

#define LB_ERR (-1)
#define CB_ERR (-1)

namespace velk::ui
{

class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // At the end, or at its sorted place with LBS_SORT; answers the index.
    int AddString(LPCSTR text);
    // At `index` (-1: the end); answers the index, LB_ERR past the end.
    int InsertString(int index, LPCSTR text);
    // Answers the count left, LB_ERR for a bad index.
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    // LB_ERR when nothing is selected.
    int GetCurSel() const;
    // -1 clears the selection; LB_ERR for a bad index.
    int SetCurSel(int index);
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    int SetItemDataPtr(int index, void* data)
    {
        return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
    }
    int FindStringExact(int startAfter, LPCSTR text) const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
    // The multiple-selection list (LBS_EXTENDEDSEL): whether an item is selected (LB_ERR for a bad
    // index), selecting or deselecting one or, with -1, all, the count and the indexes in list order.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int maxItems, int* items) const;

protected:
    void ConnectNotifications() override;
    bool AcceptsWidget(QWidget* widget) const override;
};

class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCSTR text);
    int InsertString(int index, LPCSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int FindStringExact(int startAfter, LPCSTR text) const;
    // The first item beginning with `text` (no case) becomes the selection; answers it or CB_ERR.
    int SelectString(int startAfter, LPCSTR text);
    BOOL GetDroppedState() const;
    void ShowDropDown(BOOL show = TRUE);

protected:
    void ConnectNotifications() override;
    bool AcceptsWidget(QWidget* widget) const override;
};

class CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // 0..100 until set.
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // Answers the previous position; the position stays within the range.
    int SetPos(int pos);
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();

protected:
    bool AcceptsWidget(QWidget* widget) const override;

private:
    int m_step = 10;
};

class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetScrollPos() const;
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;

protected:
    void ConnectNotifications() override;
    bool AcceptsWidget(QWidget* widget) const override;
};

// The part of a control that draws its text: a label's contents, a button's or a check box's text area
// as the style lays it out; the whole control otherwise.
QRect TextArea(QWidget& widget);

} // namespace velk::ui
