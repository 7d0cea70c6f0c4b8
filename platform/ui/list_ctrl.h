// The list control in report view: columns, items with sub-item texts, item data and item states
// (LVIS_SELECTED, LVIS_FOCUSED), insertion at its sorted place with LVS_SORTASCENDING (without
// regard to case), and the notifications the parent gets: LVN_COLUMNCLICK, LVN_ITEMCHANGED, NM_CLICK
// (item -1 for a click below the rows, which clears the selection), NM_DBLCLK, NM_RCLICK.
//
// With LVS_OWNERDRAWFIXED every row is painted by its owner: WM_DRAWITEM (ODT_LISTVIEW, the row's
// bounds in client coordinates, ODS_SELECTED / ODS_FOCUS) reflected to DrawItem. Client coordinates
// include the header at the top, as the system's list has it.
#pragma once

#include "platform/ui/wnd.h"

class QTreeWidget;

#define LVS_ICON 0x0000u
#define LVS_REPORT 0x0001u
#define LVS_SMALLICON 0x0002u
#define LVS_LIST 0x0003u
#define LVS_SINGLESEL 0x0004u
#define LVS_SHOWSELALWAYS 0x0008u
#define LVS_SORTASCENDING 0x0010u
#define LVS_SORTDESCENDING 0x0020u
#define LVS_OWNERDRAWFIXED 0x0400u
#define LVS_NOCOLUMNHEADER 0x4000u
#define LVS_NOSORTHEADER 0x8000u
#define LVS_EX_GRIDLINES 0x0001u
#define LVS_EX_FULLROWSELECT 0x0020u

#define LVIF_TEXT 0x0001u
#define LVIF_IMAGE 0x0002u
#define LVIF_PARAM 0x0004u
#define LVIF_STATE 0x0008u
#define LVIS_FOCUSED 0x0001u
#define LVIS_SELECTED 0x0002u
#define LVNI_ALL 0x0000u
#define LVNI_FOCUSED 0x0001u
#define LVNI_SELECTED 0x0002u
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVCF_FMT 0x0001u
#define LVCF_WIDTH 0x0002u
#define LVCF_TEXT 0x0004u
#define LVCF_SUBITEM 0x0008u
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVHT_NOWHERE 0x0001u
#define LVHT_ONITEMLABEL 0x0004u
#define LVHT_ONITEM 0x000Eu

struct LVITEM
{
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

struct LVCOLUMN
{
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
};

struct NMLISTVIEW
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};

struct NMITEMACTIVATE
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};

namespace velk::ui
{

class CImageList;

class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Answers the column's index, -1 on failure; width -1: as wide as the heading.
    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    // FALSE when there is no such column.
    BOOL GetColumn(int column, LVCOLUMN* info) const;
    int GetColumnCount() const;
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);

    // At `index`, or at its sorted place with LVS_SORTASCENDING / LVS_SORTDESCENDING; answers it.
    int InsertItem(int index, LPCSTR text);
    int InsertItem(const LVITEM* item);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int item, int subItem, LPCSTR text);
    CString GetItemText(int item, int subItem) const;
    int GetItemText(int item, int subItem, LPSTR buffer, int length) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    // The next item after `start` (-1: from the first) with the flags' states.
    int GetNextItem(int start, UINT flags) const;
    int GetSelectedCount() const;
    // LVIR_BOUNDS: the whole row; LVIR_LABEL: column 0 past its image; LVIR_ICON: the image.
    BOOL GetItemRect(int item, RECT* rect, UINT code) const;
    BOOL GetSubItemRect(int item, int subItem, int code, RECT* rect) const;
    int HitTest(POINT point, UINT* flags = nullptr) const;
    BOOL EnsureVisible(int item, BOOL partialOk);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL RedrawItems(int first, int last);
    BOOL Update(int item);
    int GetStringWidth(LPCSTR text) const;
    CImageList* SetImageList(CImageList* images, int which);
    CImageList* GetImageList(int which) const;
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const { return m_extended; }

    static QWidget* MakeWidget(DWORD style, QWidget* parent);

protected:
    bool AcceptsWidget(QWidget* widget) const override;
    void ConnectNotifications() override;
    QTreeWidget* Tree() const;

    CImageList* m_small = nullptr;
    DWORD m_extended = 0;
};

} // namespace velk::ui
