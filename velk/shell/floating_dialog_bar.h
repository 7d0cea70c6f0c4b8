// The view bar: a dialog bar docked at the left of the main window holding the view sheet. It keeps
// its width in the settings, lets the user drag its right edge, keeps the sheet and the active page
// filling the bar and moves the page down when the sheet's tabs wrap into more rows.
#pragma once

#include "platform/ui/control_bars.h"

class CViewSheet;

class CFloatingDialogBar : public velk::ui::CDialogBar
{
    DECLARE_DYNAMIC(CFloatingDialogBar)
public:
    CFloatingDialogBar();
    ~CFloatingDialogBar() override;

    // The dialog bar's creation; then the split cursor and the sheet object (its window comes with
    // CreatePropertySheet).
    BOOL Create(velk::ui::CWnd* parent, UINT templateId, UINT style, UINT id);
    // The sheet window as a visible child of the bar, 6 pixels inside the bar's client area.
    void CreatePropertySheet();
    // Takes the layout of the sheet, its tab control and the page, and applies it.
    void SetSizes();
    // The page area starts below the last of `rows` rows of tabs.
    void SetSizes(int rows);
    CViewSheet* GetPropertySheet() const { return m_PropertySheet; }
    // The docked width as the settings keep it; false when there is none.
    bool GetViewWidth(CString& width) const;
    velk::ui::CSize CalcDynamicLayout(int length, DWORD mode) override;

    // For the tests.
    int GetStoredViewWidth() const { return m_viewWidth; }
    velk::ui::CRect GetSizingStrip() const { return m_sizingStrip; }
    velk::ui::CSize GetFloatingSize() const { return m_floatingSize; }
    velk::ui::CRect GetPageRect() const { return m_pageRect; }

protected:
    LRESULT OnNcHitTest(velk::ui::CPoint point) override;
    BOOL OnSetCursor(velk::ui::CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, velk::ui::CPoint point) override;
    void OnLButtonDblClk(UINT flags, velk::ui::CPoint point) override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    static constexpr int kStripWidth = 18;
    static constexpr int kMinFloatingWidth = 180;
    static constexpr int kMinFloatingHeight = 130;
    static constexpr int kMinDockedWidth = 10;

    static int BarHeight(velk::ui::CControlBar* bar);

    velk::ui::CRect m_sizingStrip;
    int m_stripWidth = kStripWidth;
    HCURSOR m_splitCursor = nullptr;
    BOOL m_onStrip = FALSE;
    velk::ui::CSize m_floatingSize;
    int m_grabbedX = 0;
    int m_grabbedY = 0;
    int m_firstRowPageTop = 0;
    CViewSheet* m_PropertySheet = nullptr;
    velk::ui::CRect m_layoutClient;
    velk::ui::CRect m_pageRect;
    velk::ui::CRect m_sheetRect;
    velk::ui::CRect m_tabRect;
    int m_viewWidth = 0;
};
