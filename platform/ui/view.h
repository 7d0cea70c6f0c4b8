// Views: the windows a frame shows in its client area (the pane AFX_IDW_PANE_FIRST). A frame makes
// its view by run-time class (CCreateContext::m_pNewViewClass, a class with DECLARE_DYNCREATE); a
// view deletes itself when its window goes, as the class library's views do.
//
// CFormView is a view made from a dialog template (its controls in resource order) that scrolls when
// the frame is smaller than its picture (the template's size, until SetScrollSizes says otherwise).
#pragma once

#include "platform/ui/frame_wnd.h"

// The mapping mode of a scroll view's sizes: device pixels, the only one the views use.
#define MM_TEXT 1

namespace velk::ui
{

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;
    // The view's window inside `parent` (a frame's client area).
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, CCreateContext* context = nullptr);
    virtual void OnInitialUpdate();
    BOOL DestroyWindow() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    BOOL m_bAutoDelete = TRUE;

protected:
    friend class CFrameWnd;
    friend class CMDIChildWnd;
    // With activate TRUE the view takes the focus when its frame is the active one.
    virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated);
    virtual void OnActivateFrame(UINT state, CFrameWnd* frame);
    virtual void OnDraw(CDC* dc);
    void PostNcDestroy() override;
    void OnPaint() override;
    int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) override;
};

class CFormView : public CView
{
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT templateId, HINSTANCE instance = nullptr);
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    // The controls filled (UpdateData(FALSE)) and the scroll sizes set to the template's size.
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    const DialogTemplate* GetTemplate() const { return m_template; }

    // The class library's scroll view: the picture's total size in pixels (MM_TEXT) and the page and
    // line steps (0: a tenth of the total, a tenth of the page).
    void SetScrollSizes(int mapMode, SIZE total, SIZE page = {0, 0}, SIZE line = {0, 0});
    // No scroll bars: the picture fits the window.
    void SetScaleToFitSize(SIZE total);
    CSize GetTotalSize() const { return m_total; }
    CPoint GetScrollPosition() const { return m_scroll; }
    CPoint GetDeviceScrollPosition() const { return m_scroll; }
    void ScrollToPosition(POINT position);

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    BOOL OnCommandHelp(WPARAM wParam, LPARAM lParam) override;
    void UpdateBars();
    void ScrollBy(int bar, UINT code, UINT pos);

    const DialogTemplate* m_template = nullptr;
    HINSTANCE m_instance = nullptr;
    CSize m_total;
    CSize m_page;
    CSize m_line;
    CPoint m_scroll;
    bool m_scaleToFit = false;
    bool m_sized = false;
};

} // namespace velk::ui
