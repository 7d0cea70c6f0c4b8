// The image list and the tree control. Tree items are handles (HTREEITEM) that stay valid until the
// item is deleted; each carries its text, item data and two images of the tree's image list (one for
// the item, one for it while selected). TVI_SORT inserts among the siblings in order without regard
// to case. The parent hears TVN_SELCHANGED (also for SelectItem, with action TVC_UNKNOWN), NM_CLICK,
// NM_DBLCLK, NM_RCLICK and TVN_ITEMEXPANDED. Of the item states only TVIS_BOLD is kept (a bold label).
#pragma once

#include "platform/ui/wnd.h"

#include <cstdint>
#include <map>
#include <vector>

struct HTREEITEM__;
using HTREEITEM = HTREEITEM__*;

#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD)))
#define TVS_HASBUTTONS 0x0001u
#define TVS_HASLINES 0x0002u
#define TVS_LINESATROOT 0x0004u
#define TVS_EDITLABELS 0x0008u
#define TVS_DISABLEDRAGDROP 0x0010u
#define TVS_SHOWSELALWAYS 0x0020u
#define TVIF_TEXT 0x0001u
#define TVIF_IMAGE 0x0002u
#define TVIF_PARAM 0x0004u
#define TVIF_STATE 0x0008u
#define TVIF_HANDLE 0x0010u
#define TVIF_SELECTEDIMAGE 0x0020u
#define TVIS_BOLD 0x0010u
#define TVE_COLLAPSE 0x0001u
#define TVE_EXPAND 0x0002u
#define TVE_TOGGLE 0x0003u
#define TVGN_ROOT 0x0000u
#define TVGN_NEXT 0x0001u
#define TVGN_PREVIOUS 0x0002u
#define TVGN_PARENT 0x0003u
#define TVGN_CHILD 0x0004u
#define TVGN_CARET 0x0009u
#define TVSIL_NORMAL 0
#define TVC_UNKNOWN 0x0000u
#define TVC_BYMOUSE 0x0001u
#define TVC_BYKEYBOARD 0x0002u
#define TVHT_NOWHERE 0x0001u
#define TVHT_ONITEM 0x0046u
#define ILC_MASK 0x0001u
#define ILC_COLOR24 0x0018u
#define ILC_COLOR32 0x0020u

struct TVITEM
{
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};

struct NMTREEVIEW
{
    NMHDR hdr;
    UINT action;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};

class QImage;
class QTreeWidget;
class QTreeWidgetItem;

namespace velk::ui
{

class CBitmap;

#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u

class CImageList
{
public:
    CImageList() = default;
    // Pictures of cx x cy; `initial` and `grow` are accepted as the system takes them.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Answer the new image's index, -1 on failure. A bitmap may hold several images side by side;
    // pixels of `mask` colour are transparent.
    int Add(HICON icon);
    int Add(CBitmap* bitmap, COLORREF mask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    CSize GetSize() const { return m_size; }
    BOOL DeleteImageList();
    // The colour under the images' transparent pixels; CLR_NONE (at first) keeps them transparent.
    // Answers the colour of before.
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    // The picture of an image as it is drawn, over the background colour (a null picture for a bad
    // index).
    QImage GetImage(int index) const;

private:
    CSize m_size;
    COLORREF m_bkColor = CLR_NONE;
    std::vector<QImage> m_images;
};

class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    ~CTreeCtrl() override;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM param, HTREEITEM parent, HTREEITEM after);
    // With its children.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    // The states of `mask` set to those of `state`; FALSE for an unknown item.
    BOOL SetItemState(HTREEITEM item, UINT state, UINT stateMask);
    UINT GetItemState(HTREEITEM item, UINT stateMask) const;
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    // Sorts the children of `item` (TVI_ROOT: the top level) by text without regard to case, keeping
    // equal texts in their order; their own children move with them unsorted, and what was expanded or
    // selected stays so.
    BOOL SortChildren(HTREEITEM item);
    BOOL ItemHasChildren(HTREEITEM item) const;
    UINT GetCount() const;
    CImageList* SetImageList(CImageList* images, int which);
    CImageList* GetImageList(int which) const { return which == TVSIL_NORMAL ? m_images : nullptr; }
    HTREEITEM HitTest(POINT point, UINT* flags = nullptr) const;
    BOOL GetItemRect(HTREEITEM item, RECT* rect, BOOL textOnly) const;
    BOOL EnsureVisible(HTREEITEM item);

    static QWidget* MakeWidget(DWORD style, QWidget* parent);

protected:
    bool AcceptsWidget(QWidget* widget) const override;
    void ConnectNotifications() override;
    QTreeWidget* Tree() const;
    QTreeWidgetItem* ItemOf(HTREEITEM item) const;
    HTREEITEM HandleOf(QTreeWidgetItem* item) const;
    void ApplyImages(QTreeWidgetItem* item) const;
    void Forget(QTreeWidgetItem* item);
    TVITEM Describe(QTreeWidgetItem* item) const;

    CImageList* m_images = nullptr;
    std::map<std::uintptr_t, QTreeWidgetItem*> m_items;
    UINT m_selectAction = TVC_UNKNOWN;
};

} // namespace velk::ui
