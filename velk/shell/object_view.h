// The "Object" page of the view bar: the object tree ("Objects" with "Misc", "MO" and "RU" split into
// "Active" and "Passive") beside the list of the selected group's objects with their type and
// presence. Selecting a row selects the object for the whole program; a splitter between tree and
// list sets the tree's width, which the view manager keeps in the settings.
#pragma once

#include "velk/resources/view_bar_resources.h"
#include "velk/views/base_view.h"

#include "platform/ui/list_ctrl.h"
#include "platform/ui/tree_ctrl.h"

#include <memory>
#include <vector>

class CObject_View : public CBaseView
{
    DECLARE_DYNCREATE(CObject_View)
public:
    static constexpr UINT kTemplate = velk::resources::kObjectViewTemplate;
    static constexpr UINT kLabelId = velk::resources::kObjectTypesLabel;
    static constexpr UINT kTreeId = velk::resources::kObjectTree;
    static constexpr UINT kListId = velk::resources::kObjectList;
    static constexpr UINT kItemImage = velk::resources::kObjectItemIcon;
    static constexpr UINT kSelectedItemImage = velk::resources::kObjectSelectedItemIcon;

    CObject_View();
    ~CObject_View() override;

    void SelectObject(CBaseObject* object) override;
    void Refresh() override;
    bool IsViewEnable() override { return true; }
    void ObjectsRemoved() override;
    // The tree width as text; false while it is negative.
    bool GetObjectTreeWidth(CString& width) const;

    velk::ui::CTreeCtrl& Tree() { return m_objectTree; }
    velk::ui::CListCtrl& List() { return m_objectList; }
    int TreeWidth() const { return m_objectTreeWidth; }
    bool OnSplitter() const { return m_splitter; }
    // The row text of an object as the list shows it, for a station of the given revision.
    static CString RowName(CBaseObject* object, StructRev revision);

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnContextMenu(velk::ui::CWnd* wnd, velk::ui::CPoint point) override;
    void OnLButtonDown(UINT flags, velk::ui::CPoint point) override;
    BOOL OnSetCursor(velk::ui::CWnd* wnd, UINT hitTest, UINT message) override;
    LRESULT OnNcHitTest(velk::ui::CPoint point) override;

private:
    using ObjectList = CArray<CBaseObject*>;

    void BuildTree();
    void BuildMoGroup();
    // Takes the managed objects' groups out of the tree; returns the "MO" item (null without a tree).
    HTREEITEM ClearMoGroup();
    HTREEITEM FindRootChild(const char* text) const;
    HTREEITEM InsertGroup(const char* text, HTREEITEM parent, ObjectList* objects);
    void ShowItem(HTREEITEM item);
    // False when a query failed: the rows so far stay.
    bool AppendRows(const ObjectList& objects);
    void AppendRow(CBaseObject* object, StructRev revision);
    CString PresentText(CBaseObject* object) const;
    void Layout();

    velk::ui::CListCtrl m_objectList;
    velk::ui::CTreeCtrl m_objectTree;
    ObjectList m_passiveObjects;
    ObjectList m_activeObjects;
    ObjectList m_miscObjects;
    std::vector<std::unique_ptr<ObjectList>> m_moLists;
    velk::ui::CImageList m_imageList;
    bool m_splitter = false;
    HCURSOR m_splitCursor = nullptr;
    int m_objectTreeWidth = 130;
    bool m_sortAscending[3] = {true, true, true};
    bool m_moSelected = false;
};
