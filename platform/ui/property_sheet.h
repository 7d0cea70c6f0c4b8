// Property sheets and pages. A page is a child dialog from its template (WS_CHILD is implied), made
// when the sheet first shows it; a modeless sheet (Create) is a child window with a tab control (id
// AFX_IDC_TAB_CONTROL) over the pages. The active index is the tab control's selection, as in the
// class library, so during TCN_SELCHANGE it is already the new one; the sheet's own handling of
// TCN_SELCHANGE then shows that page (a page whose OnKillActive answers FALSE keeps the sheet).
//
// A page is placed in the tab control's display area (AdjustRect) when it is activated; the sheet
// does not lay its children out again on its own when it is resized.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"

#include <vector>

namespace velk::ui
{

class CPropertySheet;

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0, HINSTANCE instance = nullptr);
    // The tab's text: the caption string, else the template's caption.
    CString GetCaption() const;
    CPropertySheet* GetSheet() const { return m_sheet; }

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();

protected:
    friend class CPropertySheet;
    QWidget* MakeDialogWidget(QWidget* parentWidget) override;
    bool IsChildDialog() const override { return true; }
    bool BuildPage(CPropertySheet* sheet);

    UINT m_captionId = 0;
    CPropertySheet* m_sheet = nullptr;
};

class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT captionId = 0, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    // The sheet as a child of `parent` (style -1: WS_CHILD | WS_VISIBLE), sized to hold its largest page.
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);
    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(CPropertyPage* page) const;
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const;
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    CTabCtrl* GetTabControl() const;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL DestroyWindow() override;

protected:
    // Where a page goes: the tab control's display area, in the sheet's client coordinates.
    CRect PageRect() const;
    // The page at `index` (already built) shown in the page area in place of `old`, and told so.
    void ShowActive(int index, CPropertyPage* page, CPropertyPage* old);

    std::vector<CPropertyPage*> m_pages;
    CTabCtrl m_tabs;
    CString m_caption;
    UINT m_startPage = 0;
    int m_active = -1;
};

} // namespace velk::ui
