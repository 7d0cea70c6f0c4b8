// The property sheet of the view bar: a tab change selects the view, the context menu and F1 on the
// sheet belong to the active view, and a change in the number of tab rows lays the page out anew.
#pragma once

#include "platform/ui/property_sheet.h"

class CViewSheet : public velk::ui::CPropertySheet
{
    DECLARE_DYNAMIC(CViewSheet)
public:
    CViewSheet();
    ~CViewSheet() override;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    int GetTabRowCount() const { return m_tabRows; }

protected:
    void OnPaint() override;
    void OnContextMenu(velk::ui::CWnd* wnd, velk::ui::CPoint point) override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;

private:
    int m_tabRows = 0;
};
