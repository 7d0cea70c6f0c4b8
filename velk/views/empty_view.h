// The placeholder page of the view bar: the "Cabinet" and "Radio" pages while no IDB is loaded, a
// cabinet without a picture of its own (types 10 and 64) and the radio page of a configuration this
// terminal has no picture for.
#pragma once

#include "velk/resources/view_resources.h"
#include "velk/views/base_view.h"

class CEmptyView : public CBaseView
{
    DECLARE_DYNAMIC(CEmptyView)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_EMPTY_VIEW;

    // kCabinetPage or kRadioPage: the page it stands for.
    explicit CEmptyView(int pageKind);
    bool IsViewEnable() override { return true; }

protected:
    BOOL OnInitDialog() override;
    // The page has none of the page base's own handling: no context menu, scrolling or background
    // click, only the dialog's.
    void OnContextMenu(velk::ui::CWnd* wnd, velk::ui::CPoint point) override;
    void OnLButtonDown(UINT flags, velk::ui::CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar) override;
};
