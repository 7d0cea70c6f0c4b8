// One drawn cable of a cable-drawn radio page: a copy of its record, its shape (a line, a half
// ellipse or a bracket) and hit area from the end points, its pen, the hit test of the mouse, a
// tracking tooltip that explains the cable once the mouse rests on it, and the cable object's
// double-click operation. Every live handler is in one registry, so that showing one tooltip hides
// the others.
#pragma once

#include "velk/views/cable_info.h"

#include "platform/core/containers.h"
#include "platform/ui/gdi.h"
#include "platform/ui/tooltip_ctrl.h"
#include "platform/ui/wnd.h"

#include <functional>

class CObjectManager;
class CRU_Obj;

class CCable_Handler : public velk::ui::CWnd
{
    DECLARE_DYNAMIC(CCable_Handler)
public:
    using CPoint = velk::ui::CPoint;
    // `offset` shifts the cable off the widgets' edges (4, or 8 beside a bias-injector box).
    CCable_Handler(CObjectManager* manager, velk::ui::CWnd* page, CableInfo& info, int& offset);
    ~CCable_Handler() override;

    void CommitCableInfo(CableInfo& info);
    CableInfo GetCableInfo() const { return m_info; }
    void SetColor(COLORREF color);
    // Draws on `dc` when given (a page's paint holds the page's only painter), else on the page's DC.
    void SetVisible(bool visible, velk::ui::CDC* dc = nullptr);
    void SetCoords(int x1, int y1, int x2, int y2);
    void CalcRomb();
    void CalcPolygon();
    // On the page's DC (during its paint, what the paint draws).
    void DrawLine();
    void DrawArc();
    void DrawPolyline();
    // The shape as SetVisible draws it, on a DC the caller gives.
    void Draw(velk::ui::CDC& dc);

    bool isMouseOnCable(int x, int y);
    bool isMouseOnArc(int x, int y) const;
    bool isMouseOnPolyline(int x, int y) const;
    static int ccw(int x0, int y0, int x1, int y1, int x2, int y2);
    static bool intersect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // On every mouse move: 0 nothing changed, 1 this tooltip was shown or hidden, 2 another
    // handler's tooltip was hidden (the page asks again).
    int ShowToolTip(int x, int y, int rxaAndRxb);
    void DisplayToolTip(int x, int y);
    BOOL HideToolTip();
    static BOOL HideAllToolTips(CCable_Handler* spare);
    void DisplayInfo(int x, int y);
    void BuildCableInfo(CableInfo info);
    void BuildIdl2DugCableInfo(CableInfo info);

    // The number at the end of a unit text ("RUS 12" is 12); 0 when it ends in no digit.
    static int TrailingNumber(const CString& unitText);

    // The handler's state, for the pages and the tests.
    CPoint StartPoint() const { return m_start; }
    CPoint EndPoint() const { return m_end; }
    RECT Box() const { return RECT{m_left, m_top, m_right, m_bottom}; }
    bool IsArc() const { return m_arc != 0; }
    bool IsRightSide() const { return m_rightSide != 0; }
    bool IsPolyline() const { return m_polyline != 0; }
    bool IsVisible() const { return m_visible != 0; }
    bool IsToolTipShown() const { return m_toolTipShown != 0; }
    const CString& ToolTipText() const { return m_toolTipText; }
    velk::ui::CToolTipCtrl& ToolTip() { return m_toolTip; }
    COLORREF Color() const { return m_color; }
    // The shift off the widgets' edges it was made with.
    int CableOffset() const { return m_offset; }
    CRU_Obj* CableObject() const { return m_cableObject; }

    static const CArray<CCable_Handler*>& Handlers();
    static CPoint LastToolTipPoint();
    // The cursor in screen coordinates; GetCursorPos unless a test sets its own (null: again that).
    using CursorProbe = std::function<BOOL(POINT*)>;
    static void SetCursorProbe(CursorProbe probe);
    // The last tooltip point back to (0, 0) and the probe to GetCursorPos.
    static void ResetModule();

private:
    // The pen of the shape: colour and width by the faulty flag, style by the dotted flags.
    void SelectPen(velk::ui::CDC& dc, velk::ui::CPen& pen, bool curved) const;
    void DrawOnPage(void (CCable_Handler::*shape)(velk::ui::CDC&));
    void LineOn(velk::ui::CDC& dc);
    void ArcOn(velk::ui::CDC& dc);
    void PolylineOn(velk::ui::CDC& dc);
    void RegisterTool();
    void BuildText();
    void ClearBand();

    CPoint m_start;
    CPoint m_end;
    COLORREF m_color = 0;
    CString m_toolTipText;
    velk::ui::CWnd* m_page = nullptr;
    velk::ui::CToolTipCtrl m_toolTip;
    CObjectManager* m_manager = nullptr;
    CRU_Obj* m_cableObject = nullptr;
    CableInfo m_info;
    CArray<CPoint*> m_band;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    CPoint m_corners[4];
    int m_offset = 0;
    BYTE m_toolTipShown = 0;
    BYTE m_visible = 0;
    BYTE m_arc = 0;
    BYTE m_rightSide = 0;
    int m_penWidth = 1;
    BYTE m_polyline = 0;
};
