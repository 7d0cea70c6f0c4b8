/*
 * Draws a cable on a page as a line, an arc or a bracket, tests whether the mouse is on it and
 * shows its tooltip. CommitCableInfo picks the shape and side and computes the geometry that
 * drawing and hit testing share, so it must run before the cable is made visible. ShowToolTip
 * handles a mouse position: it hides other cables' tooltips, waits for the mouse to rest and then
 * opens its own. The handlers share one module state with the list of live handlers, the last
 * tooltip point and an optional cursor source.
 */
#include "velk/views/cable_handler.h"

#include "velk/facade/app.h"
#include "velk/objects/base_object.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/feeder.h"

#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "general/general.h"
#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "platform/ui/gdi.h"
#include "platform/ui/system_metrics.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

using velk::ui::CDC;
using velk::ui::CPen;

using velk::ui::CPoint;
using velk::ui::CWnd;

IMPLEMENT_DYNAMIC(CCable_Handler, CWnd)

namespace
{

// How long the mouse must rest on a cable before its tooltip shows.
constexpr DWORD kRestMs = 100;
// The tooltip sits this far below the cursor.
constexpr int kTipBelowCursor = 15;
constexpr int kAutoPopMs = 30000;
// In Win32 tooltips, setting a maximum width is also what makes the line breaks in the text take
// effect.
constexpr int kTipWidth = 150;
// The ray of the hit test runs at least this far, as it always has.
constexpr int kRayEnd = 1000;
// A dotted arc or bracket is drawn 2 px wide.
constexpr int kCurvedDottedWidth = 2;
// The bracket's spine lies this far left of its ends. The limits in isMouseOnPolyline are written
// out around that distance, so both must change together.
constexpr int kBracketDepth = 5;

// State common to all handlers. The list does not own its entries: each handler adds itself when
// built and takes itself out when destroyed.
struct Module
{
    CArray<CCable_Handler*> handlers;
    CPoint lastToolTip{0, 0};
    CCable_Handler::CursorProbe probe;
};

// A function-local static is built on first use, so the state is ready whenever the first handler
// is created.
Module& TheModule()
{
    static Module module;
    return module;
}

// A probe that is set replaces the system cursor, and its result counts as success or failure in
// the same way.
BOOL ReadCursor(POINT* point)
{
    const CCable_Handler::CursorProbe& probe = TheModule().probe;
    return probe ? probe(point) : ::GetCursorPos(point);
}

bool BeginsWith(const CString& text, const char* prefix)
{
    return text.Find(prefix) == 0;
}

bool BeginsWithAny(const CString& text, std::initializer_list<const char*> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return BeginsWith(text, p); });
}

bool Holds(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

// The cable classes that run on the right of their widgets.
constexpr FuncType kRightSideTypes[] = {ftRRU_RXBP_RXA, ftRRU_RXBP_RXB, ftRUG_RUG_RXA, ftRUG_RUG_RXB,
                                        ftRUS_RUS_RXA,  ftRUS_RUS_RXB,  ftRRU_RRU_RXA, ftRRU_RRU_RXB};

// The port suffix of a radio's data port: its RI names become the radio's own.
CString DataPortSuffix(const CString& suffix)
{
    // The suffix is compared with its leading colon and blank, just as BuildCableInfo composes it;
    // another port name passes through unchanged.
    if (suffix == ": RI A")
        return ": Data 1";
    if (suffix == ": RI B")
        return ": Data 2";
    return suffix;
}

// A radio's unit text as the user knows it: its model's market name and its number (the RE group's
// for a VAV radio).
CString RadioEnd(CObjectManager* manager, const CString& unitText)
{
    const int n = CCable_Handler::TrailingNumber(unitText);
    CString name;
    // The number from the text stands unless the configuration turns it into a group index. If no
    // name is found, the result is two blanks and the number.
    int shown = n;
    CConfigObj* config = manager != nullptr ? manager->GetConfigObj() : nullptr;
    // A number that names no radio unit asks nothing of the configuration.
    if (config != nullptr && n < manager->GetNoOfRU(ftRUS))
    {
        // The VAV test looks at the converted market name, so the conversion has to come first.
        config->GetRE_Name(name, n);
        name.Trim();
        name = Convert_ruName_to_marketName(name);
        if (Holds(name, "VAV"))
            shown = config->GetREGIndex(BYTE(n));
    }
    CString text;
    text.Format("%s  %d", name.GetString(), shown);
    return text;
}

} // namespace

CCable_Handler::CCable_Handler(CObjectManager* manager, velk::ui::CWnd* page, CableInfo& info, int& offset)
    : m_page(page), m_manager(manager), m_offset(offset)
{
    VELK_TRACE_FUNCTION("CCable_Handler::CCable_Handler()");
    TheModule().handlers.Add(this);
    // A window that is never shown: its handle names the tooltip's tool.
    auto* widget = new QWidget(page != nullptr ? page->GetWidget() : nullptr);
    widget->setGeometry(0, 0, 0, 0);
    widget->hide();
    // The window is attached before the tooltip is created, because the tooltip takes this handler
    // as its owner.
    Attach(widget, 0, page, WS_POPUP | WS_CHILD | WS_CLIPSIBLINGS);
    m_toolTip.Create(this, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP);
    // The handler keeps its own copy, so later changes to the caller's structure take effect only
    // through CommitCableInfo.
    m_info = info;
    if (m_manager != nullptr)
        m_cableObject = m_manager->GetRU_Obj(m_info.funcType, m_info.instance);
    // This registers the text with the tooltip and reads the cable object for a feeder's loss, so
    // it comes after both are set up.
    BuildText();
}

CCable_Handler::~CCable_Handler()
{
    ClearBand();
    CArray<CCable_Handler*>& handlers = TheModule().handlers;
    for (INT_PTR i = 0; i < handlers.GetSize(); ++i)
        if (handlers[i] == this)
        {
            // Removal shifts the later entries, and a handler is listed once, so the loop ends
            // here.
            handlers.RemoveAt(i);
            break;
        }
    // The window may be gone already, hence the handle check. The qualified name fixes which
    // DestroyWindow runs during destruction.
    if (GetSafeHwnd() != nullptr)
        CCable_Handler::DestroyWindow();
}

void CCable_Handler::BuildText()
{
    if (m_info.texts[CableInfo::kCableName] == "DUG_DUG")
        BuildIdl2DugCableInfo(m_info);
    else
        BuildCableInfo(m_info);
}

// CalcRomb allocates the points and the band owns them; RemoveAll by itself would drop the
// pointers and leak the points.
void CCable_Handler::ClearBand()
{
    for (INT_PTR i = 0; i < m_band.GetSize(); ++i)
        delete m_band[i];
    m_band.RemoveAll();
}

void CCable_Handler::CommitCableInfo(CableInfo& info)
{
    VELK_TRACE_FUNCTION("CCable_Handler::CommitCableInfo()");
    m_info = info;
    // Both shapes are cleared first, since a handler can be committed again with coordinates that
    // need another shape.
    m_arc = 0;
    m_polyline = 0;
    // Equal x values mean the ends lie one above the other. With both at 100 the cable is a
    // bracket for ftRUS_RUS_CPRI and an arc otherwise; from 100 to 240 it stays a straight line.
    if (m_info.startX == m_info.endX)
    {
        if (m_info.funcType == ftRUS_RUS_CPRI)
            m_polyline = 1;
        else
            m_arc = 1;
    }
    const CString& endA = m_info.texts[CableInfo::kEndA_Unit];
    const CString& endB = m_info.texts[CableInfo::kEndB_Unit];
    const bool rightType = std::find(std::begin(kRightSideTypes), std::end(kRightSideTypes),
                                     m_info.funcType) != std::end(kRightSideTypes);
    // The side affects arcs alone: lines ignore it and brackets open to the same side either way.
    // MCPA at end A counts just for an arc, while the other conditions are tested for each shape.
    m_rightSide = (m_arc != 0 && Holds(endA, "MCPA")) || Holds(endA, "DRU") || Holds(endB, "EXTERNAL_RRU") ||
                          Holds(endB, "EXTERNAL_RUG") || rightType || m_info.wayId == dwPFWD ||
                          m_info.wayId == dwPREF
                      ? 1
                      : 0;
    // This comes last because the coordinates depend on the shape and side chosen above.
    SetCoords(m_info.startX, m_info.startY, m_info.endX, m_info.endY);
}

void CCable_Handler::SetCoords(int x1, int y1, int x2, int y2)
{
    ClearBand();
    if (m_arc == 0 && m_polyline == 0)
    {
        // Lines run from left to right whatever the order of the ends; the hit test relies on
        // m_start being the left one.
        const bool firstStarts = x1 < x2;
        m_start = firstStarts ? CPoint(x1, y1) : CPoint(x2, y2);
        m_end = firstStarts ? CPoint(x2, y2) : CPoint(x1, y1);
        // The offset keeps cables with different offsets apart. With 8, the start moves 8 to the
        // right and the end 4 to the left, except that a feeder's end stays on its point.
        m_start.x += m_offset;
        if (!m_info.Has(CableInfo::kFeederFlag))
            m_end.x -= m_offset / 2;
        CalcRomb();
        return;
    }
    const bool firstStarts = y1 < y2;
    m_start = firstStarts ? CPoint(x1, y1) : CPoint(x2, y2);
    m_end = firstStarts ? CPoint(x2, y2) : CPoint(x1, y1);
    // An arc on the right moves right and one on the left moves left, as does a bracket. At x 100
    // with offset 6 that gives 106 or 94.
    const int shift = m_rightSide != 0 && m_polyline == 0 ? m_offset : -m_offset;
    m_start.x += shift;
    m_end.x += shift;
    CalcPolygon();
}

void CCable_Handler::CalcRomb()
{
    // The upper edge lies 2 above the line but never above the page: y 10 gives 8, while y 1 gives
    // 0.
    const auto below = [](int y) { return y <= 1 ? 0 : y - 2; };
    m_corners[0] = CPoint(m_start.x, below(m_start.y));
    m_corners[1] = CPoint(m_end.x, below(m_end.y));
    m_corners[2] = CPoint(m_start.x, m_start.y + 2);
    m_corners[3] = CPoint(m_end.x, m_end.y + 2);
    // This order walks round the outline: upper left, lower left, lower right, upper right. Taken
    // as 0, 1, 2, 3 the edges would cross and the inside test would fail.
    for (int corner : {0, 2, 3, 1})
        m_band.Add(new CPoint(m_corners[corner]));
}

void CCable_Handler::CalcPolygon()
{
    m_top = m_end.y;
    m_bottom = m_start.y;
    // The arc's ellipse is two fifths as wide as it is high. From y 100 to 200 at x 50, d is -20,
    // so the sides become 30 and 70 after the swap and the centre stays at 50. A height below 5
    // gives d 0 and a flat ellipse.
    const int d = (m_start.y - m_end.y) / 5;
    m_right = m_start.x + d;
    m_left = m_end.x - d;
    if (m_left > m_right)
        std::swap(m_left, m_right);
    if (m_top > m_bottom)
        std::swap(m_top, m_bottom);
}

void CCable_Handler::SelectPen(CDC& dc, CPen& pen, bool curved) const
{
    // A fault overrides both the colour and the normal width; the geometric dotted pens below take
    // just the colour from it.
    const bool faulty = m_info.Has(CableInfo::kFaultyFlag);
    const COLORREF color = faulty ? RGB(255, 0, 0) : m_color;
    const int width = faulty ? 2 : m_penWidth;
    LOGBRUSH brush{BS_SOLID, color, 0};
    if (m_info.Has(CableInfo::kDottedGeometricFlag))
    {
        if (curved)
            pen.CreatePen(PS_GEOMETRIC | PS_DOT, kCurvedDottedWidth, &brush);
        else
            pen.CreatePen(PS_COSMETIC | PS_DOT | PS_ENDCAP_FLAT, 1, &brush);
    }
    else if (m_info.Has(CableInfo::kDottedFlag) && !curved)
    {
        pen.CreatePen(PS_DOT, width, color);
        // The gaps between dots then show the page. This changes the device context, so callers
        // that can get here save and restore its background mode; ArcOn passes curved as true and
        // cannot.
        dc.SetBkMode(TRANSPARENT);
    }
    else
    {
        pen.CreatePen(PS_SOLID, width, color);
    }
}

// Draws through a client device context that lives for this call. Without a page there is nothing
// to draw on, whereas Draw uses the context it is given.
void CCable_Handler::DrawOnPage(void (CCable_Handler::*shape)(CDC&))
{
    if (m_visible == 0 || m_page == nullptr)
        return;
    velk::ui::CClientDC dc(m_page);
    (this->*shape)(dc);
}

void CCable_Handler::LineOn(CDC& dc)
{
    CPen pen;
    // The mode is read before SelectPen, which may change it.
    const int mode = dc.GetBkMode();
    SelectPen(dc, pen, false);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(m_start.x, m_start.y);
    dc.LineTo(m_end.x, m_end.y);
    // The old pen goes back before the local one is destroyed, since a GDI object must not be
    // deleted while it is selected.
    dc.SelectObject(old);
    dc.SetBkMode(mode);
}

void CCable_Handler::ArcOn(CDC& dc)
{
    CPen pen;
    // An arc passes true, so a plain dotted flag gives a solid pen here and just the geometric
    // flag gives dots.
    SelectPen(dc, pen, true);
    CPen* old = dc.SelectObject(&pen);
    // Counter-clockwise: top to bottom bulges left, bottom to top right.
    if (m_rightSide != 0)
        dc.Arc(m_left, m_top, m_right, m_bottom, m_start.x, m_bottom, m_start.x, m_top);
    else
        dc.Arc(m_left, m_top, m_right, m_bottom, m_start.x, m_top, m_start.x, m_bottom);
    dc.SelectObject(old);
}

void CCable_Handler::PolylineOn(CDC& dc)
{
    CPen pen;
    const int mode = dc.GetBkMode();
    // The bracket takes the arc's dotted-geometric pen and the line's dotted one.
    const bool geometric = m_info.Has(CableInfo::kDottedGeometricFlag);
    // The geometric flag doubles as the curved argument: with it the bracket gets the 2 px dotted
    // pen, without it a plain dotted flag still works.
    SelectPen(dc, pen, geometric);
    CPen* old = dc.SelectObject(&pen);
    const POINT points[4] = {{m_start.x, m_top},
                             {m_start.x - kBracketDepth, m_top},
                             {m_start.x - kBracketDepth, m_bottom},
                             {m_start.x, m_bottom}};
    dc.Polyline(points, 4);
    dc.SelectObject(old);
    dc.SetBkMode(mode);
}

void CCable_Handler::DrawLine()
{
    DrawOnPage(&CCable_Handler::LineOn);
}

void CCable_Handler::DrawArc()
{
    DrawOnPage(&CCable_Handler::ArcOn);
}

void CCable_Handler::DrawPolyline()
{
    DrawOnPage(&CCable_Handler::PolylineOn);
}

void CCable_Handler::Draw(CDC& dc)
{
    if (m_visible == 0)
        return;
    if (m_arc != 0)
        ArcOn(dc);
    else if (m_polyline != 0)
        PolylineOn(dc);
    else
        LineOn(dc);
}

void CCable_Handler::SetVisible(bool visible, CDC* dc)
{
    VELK_TRACE_FUNCTION("CCable_Handler::SetVisible()");
    m_visible = visible ? 1 : 0;
    // The flag in the stored info follows, so both records of visibility agree.
    m_info.flags[CableInfo::kShownFlag] = m_visible;
    // Hiding just clears the state. Nothing is erased here, so the drawn pixels stay until the
    // page is repainted.
    if (!visible)
        VELK_RETURN();
    if (dc != nullptr)
        Draw(*dc);
    else if (m_arc != 0)
        DrawArc();
    else if (m_polyline != 0)
        DrawPolyline();
    else
        DrawLine();
}

// Sets the colour for later drawing and for the tooltip text; the cable is not redrawn here.
void CCable_Handler::SetColor(COLORREF color)
{
    m_color = color;
    m_toolTip.SetTipTextColor(color);
}

// Tells which way the path through three points turns, as 1 or -1. For points on one line it tells
// where the third lies: from (0,0) to (10,0), x 5 gives 0, x 15 gives 1 and x -5 gives -1. The
// products are formed in 64 bits because large coordinates would overflow an int.
int CCable_Handler::ccw(int x0, int y0, int x1, int y1, int x2, int y2)
{
    const long long dx1 = x1 - x0;
    const long long dy1 = y1 - y0;
    const long long dx2 = x2 - x0;
    const long long dy2 = y2 - y0;
    if (dx1 * dy2 > dy1 * dx2)
        return 1;
    if (dx1 * dy2 < dy1 * dx2)
        return -1;
    if (dx1 * dx2 < 0 || dy1 * dy2 < 0)
        return -1;
    if (dx1 * dx1 + dy1 * dy1 < dx2 * dx2 + dy2 * dy2)
        return 1;
    return 0;
}

// Two segments meet when neither has both ends strictly on one side of the other. A product of 0
// counts too, so touching is meeting.
bool CCable_Handler::intersect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ccw(x1, y1, x2, y2, x3, y3) * ccw(x1, y1, x2, y2, x4, y4) <= 0 &&
           ccw(x3, y3, x4, y4, x1, y1) * ccw(x3, y3, x4, y4, x2, y2) <= 0;
}

bool CCable_Handler::isMouseOnCable(int x, int y)
{
    if (m_visible == 0)
        return false;
    if (m_arc != 0)
        return isMouseOnArc(x, y);
    if (m_polyline != 0)
        return isMouseOnPolyline(x, y);
    if (m_band.GetSize() == 0)
        return false;
    // The ray runs past the band's right end, however far right a scrolled page puts it.
    int rayEnd = std::max(kRayEnd, x);
    for (INT_PTR i = 0; i < m_band.GetSize(); ++i)
        rayEnd = std::max(rayEnd, int(m_band[i]->x) + 1);
    // The first point is appended again so that the loop also tests the closing edge; the copy is
    // deleted below, leaving the band as it was.
    m_band.Add(new CPoint(*m_band[0]));
    int count = 0;
    INT_PTR j = 0;
    for (INT_PTR i = 0; i < m_band.GetSize(); ++i)
    {
        const CPoint& p = *m_band[i];
        if (!intersect(p.x, p.y, p.x, p.y, x, y, rayEnd, y))
        {
            const CPoint& q = *m_band[j];
            if (intersect(p.x, p.y, q.x, q.y, x, y, rayEnd, y))
                ++count;
            j = i;
        }
    }
    // The array holds plain pointers, so the copy is deleted before the size drops and its address
    // is lost.
    delete m_band[m_band.GetSize() - 1];
    m_band.SetSize(m_band.GetSize() - 1);
    // An odd number of crossings means inside. For a band from x 10 to 100 around y 50, a ray from
    // (40,50) crosses just the right edge; one from (5,50) crosses two.
    return count % 2 == 1 && x >= m_start.x;
}

bool CCable_Handler::isMouseOnArc(int x, int y) const
{
    if (m_arc == 0)
        return false;
    // Just the drawn half counts, and m_start.x is the line that divides the ellipse.
    if (m_rightSide != 0 ? x < m_start.x : x > m_start.x)
        return false;
    const int cx = (m_left + m_right) / 2;
    const int cy = (m_top + m_bottom) / 2;
    const int rx = (m_right - m_left) / 2;
    const int ry = (m_bottom - m_top) / 2;
    // A flat ellipse has no outline to be on.
    if (rx == 0 || ry == 0)
        return false;
    // The value is 1 on the outline, and 0.2 allows roughly a tenth of the radius either way. With
    // centre x 50 and radius 20, at mid-height x 32 gives 0.81 and hits, while x 33 gives 0.72 and
    // misses.
    const double e =
        double(x - cx) * (x - cx) / (double(rx) * rx) + double(y - cy) * (y - cy) / (double(ry) * ry);
    return std::fabs(e - 1.0) < 0.2;
}

bool CCable_Handler::isMouseOnPolyline(int x, int y) const
{
    const int X = m_start.x;
    // The comparisons are strict: with X at 100 the arms accept x 94 to 101 within one pixel of
    // their y, and the spine, drawn at 95, accepts 94 to 96.
    const bool upper = X - 7 < x && x < X + 2 && m_top - 2 < y && y < m_top + 2;
    const bool spine = X - 7 < x && x < X - 3 && m_top - 2 < y && y < m_bottom + 2;
    const bool lower = X - 7 < x && x < X + 2 && m_bottom - 2 < y && y < m_bottom + 2;
    return upper || spine || lower;
}

// Returns 0 when no tooltip changed, 1 when this cable's tooltip was shown or hidden, and 2 when
// another cable's was hidden. After 2 this tooltip is still closed, and a further call is needed
// to open it.
int CCable_Handler::ShowToolTip(int x, int y, int rxaAndRxb)
{
    VELK_TRACE_FUNCTION("CCable_Handler::ShowToolTip()");
    if (m_visible == 0)
        VELK_RETURN(0);
    if (!isMouseOnCable(x, y))
    {
        if (m_toolTipShown != 0)
        {
            HideToolTip();
            VELK_RETURN(1);
        }
        VELK_RETURN(0);
    }
    // A feeder on both RX ways explains itself from its RXB copy only.
    if (m_info.Has(CableInfo::kRxaRxbFlag) && m_info.wayId == dwRXA && rxaAndRxb == 1)
        VELK_RETURN(0);
    if (m_toolTipShown != 0)
        VELK_RETURN(0);
    if (HideAllToolTips(this))
        VELK_RETURN(2);
    // Only a mouse that rests on the cable gets its tooltip.
    velk::WaitDispatchingTimers(kRestMs);
    // The position is read again after the wait and turned into page coordinates, the ones x and y
    // are in.
    POINT cursor{};
    if (!ReadCursor(&cursor) || m_page == nullptr)
        VELK_RETURN(0);
    m_page->ScreenToClient(&cursor);
    Module& module = TheModule();
    // A mouse that moved during the wait gets nothing. The last point is shared by all handlers,
    // so two tooltips in a row do not open at the same spot.
    if (cursor.x != x || cursor.y != y || (module.lastToolTip.x == x && module.lastToolTip.y == y))
        VELK_RETURN(0);
    module.lastToolTip = CPoint(x, y);
    DisplayToolTip(x, y);
    VELK_RETURN(1);
}

void CCable_Handler::DisplayToolTip(int x, int y)
{
    VELK_TRACE_FUNCTION("CCable_Handler::DisplayToolTip()");
    POINT at{x, y};
    if (m_page != nullptr)
        m_page->ClientToScreen(&at);
    // Positioned before it is activated, so it opens in the right place; if it is already open,
    // this just moves it.
    m_toolTip.TrackPosition(at.x, at.y + kTipBelowCursor);
    if (m_toolTipShown == 0)
    {
        // The text is rebuilt on each opening, so a feeder's loss is read afresh rather than kept
        // from construction.
        BuildText();
        m_toolTip.TrackActivate(TRUE, this);
    }
    m_toolTipShown = 1;
}

BOOL CCable_Handler::HideToolTip()
{
    if (m_toolTipShown == 0)
        return FALSE;
    // The flag is cleared so that a second call returns FALSE, which lets callers tell whether
    // something was really hidden.
    m_toolTipShown = 0;
    m_toolTip.TrackActivate(FALSE, this);
    return TRUE;
}

BOOL CCable_Handler::HideAllToolTips(CCable_Handler* spare)
{
    BOOL hid = FALSE;
    const CArray<CCable_Handler*>& handlers = TheModule().handlers;
    // The loop does not stop at the first one hidden. A null spare matches no handler, so it
    // leaves none out.
    for (INT_PTR i = 0; i < handlers.GetSize(); ++i)
        if (handlers[i] != spare && handlers[i]->HideToolTip())
            hid = TRUE;
    return hid;
}

void CCable_Handler::DisplayInfo(int x, int y)
{
    VELK_TRACE_FUNCTION("CCable_Handler::DisplayInfo()");
    // The double click goes to the cable's own object, and does nothing when the manager had none.
    if (m_visible != 0 && isMouseOnCable(x, y) && m_cableObject != nullptr)
        m_cableObject->DoubleClick();
}

int CCable_Handler::TrailingNumber(const CString& unitText)
{
    // Walks back over the digits at the end: "RUS 12" stops before the 1 and gives 12, and a text
    // without trailing digits gives 0.
    int first = unitText.GetLength();
    while (first > 0 && unitText[first - 1] >= '0' && unitText[first - 1] <= '9')
        --first;
    int n = 0;
    // Radio numbers are small; a run of digits that would overflow names none.
    for (int i = first; i < unitText.GetLength(); ++i)
    {
        // Tested before each multiplication: 999999 is still returned, but 1234567 has reached
        // 123456 before its last digit and gives 0.
        if (n > 100000)
            return 0;
        n = n * 10 + (unitText[i] - '0');
    }
    return n;
}

// The info is taken by value because the unit names are rewritten below; m_info keeps the original
// names, from which each rebuild starts again.
void CCable_Handler::BuildCableInfo(CableInfo info)
{
    VELK_TRACE_FUNCTION("CCable_Handler::BuildCableInfo()");
    CString& endA = info.texts[CableInfo::kEndA_Unit];
    CString& endB = info.texts[CableInfo::kEndB_Unit];
    const CString& cable = info.texts[CableInfo::kCableName];
    const CString& portA = info.texts[CableInfo::kEndA_PortName];
    const CString& portB = info.texts[CableInfo::kEndB_PortName];
    // The separator is part of the suffix, so an empty port leaves no stray colon behind the unit.
    const CString p = portB.IsEmpty() ? CString() : ": " + portB;
    // Starts equal to p and gets the data port names when end B is a radio; the CPRI and
    // DUG_RUS_NGS texts use it, the others keep p.
    CString q = p;
    const bool ngs = BeginsWith(cable, "DUG_RUS_NGS");
    if ((info.funcType == ftDUG_RUS || ngs) && BeginsWithAny(endB, {"RUS", "RRU", "VAV", "Radio"}))
    {
        q = DataPortSuffix(p);
        endB = RadioEnd(m_manager, endB);
    }
    if (info.funcType == ftRUS_RUS_CPRI && BeginsWithAny(endB, {"RUS", "RRU", "VAV"}) &&
        BeginsWithAny(endA, {"RUS", "RRU", "VAV"}))
    {
        q = DataPortSuffix(p);
        endB = RadioEnd(m_manager, endB);
        endA = RadioEnd(m_manager, endA);
    }
    const auto market = [&]()
    {
        endA = Convert_ruName_to_marketName(endA);
        endB = Convert_ruName_to_marketName(endB);
    };
    CString text;
    // Tested first, so a cable with this flag shows both ways together whatever its own way id
    // says.
    if (info.Has(CableInfo::kRxaRxbFlag))
    {
        market();
        text.Format("Cable: %s\r\nDependency way: %s\r\nConnection points:\r\n  %s: %s\r\n  %s%s",
                    cable.GetString(), "RXA/RXB", endA.GetString(), portA.GetString(), endB.GetString(),
                    p.GetString());
    }
    else if (info.wayId == dwCPRI && !Holds(cable, "DUG_RUS_NGS"))
    {
        market();
        text.Format("Cable: %s\r\nConnection points:\r\n  %s: %s\r\n  %s%s", cable.GetString(),
                    endA.GetString(), portA.GetString(), endB.GetString(), q.GetString());
    }
    else if (ngs)
    {
        text.Format("Cable: %s\r\nConnection points:\r\n  %s: %s\r\n  %s%s", cable.GetString(), "DUx",
                    "unknown", endB.GetString(), q.GetString());
    }
    else
    {
        market();
        const CString way = g_depWayIDConvTableObj.ID_ToText(info.wayId, CT_PLAIN_LOOKUP);
        text.Format("Cable: %s\r\nDependency way: %s\r\nConnection points:\r\n  %s: %s\r\n  %s%s",
                    cable.GetString(), way.GetString(), endA.GetString(), portA.GetString(), endB.GetString(),
                    p.GetString());
    }
    if (info.Has(CableInfo::kFeederFlag))
    {
        double loss = 0.0;
        // The loss line is left out when the object is missing, is no feeder or cannot give its
        // loss.
        if (auto* feeder = dynamic_cast<CFeederObj*>(m_cableObject);
            feeder != nullptr && feeder->GetLoss(loss) == srOK)
            text.AppendFormat("\r\nLoss: %3.3f dB", loss);
        CString model, line1, line2;
        // The model is compared with end A as rewritten above, not with the name in m_info.
        if (CIDB_Obj::GetInventoryNote(model, line1, line2) && BeginsWith(endA, model.GetString()))
            text += "\r\n\r\nNote:\r\n" + line1 + "\r\n" + line2;
    }
    m_toolTipText = text;
    RegisterTool();
}

void CCable_Handler::BuildIdl2DugCableInfo(CableInfo info)
{
    VELK_TRACE_FUNCTION("CCable_Handler::BuildIdl2DugCableInfo()");
    CString connected;
    CApp* app = CApp::GetAppObj();
    // The connected port is asked for from structure revision 186 on. With a lower revision, a
    // failed query or another mix of port and entry count, the text after "Connected DUG:" stays
    // empty.
    if (app != nullptr && app->GetStructRev() >= 186)
    {
        Kolm_DU_IDL2_Data data;
        if (app->GetKolm_DU_IDL2_Data(data) == srOK)
        {
            if (data.port[0] == 210 && data.numberOfEntries == 2)
                connected = "RI F";
            else if (data.port[0] == 211 && data.numberOfEntries == 1)
                connected = "RI E or RI F";
        }
    }
    m_toolTipText.Format("Cable: %s\r\nConnection points:\r\n  DUG 0: %s\r\n Connected DUG: %s",
                         info.texts[CableInfo::kCableName].GetString(),
                         info.texts[CableInfo::kEndA_PortName].GetString(), connected.GetString());
    RegisterTool();
}

void CCable_Handler::RegisterTool()
{
    // The tool is removed before it is added again, so a rebuilt text replaces the old one instead
    // of adding a second tool for the same window.
    m_toolTip.DelTool(this);
    m_toolTip.AddTool(this, m_toolTipText.GetString());
    m_toolTip.SetDelayTime(TTDT_AUTOPOP, kAutoPopMs);
    m_toolTip.SetMaxTipWidth(kTipWidth);
}

// This is the live list rather than a copy, so it changes as handlers are built and destroyed.
const CArray<CCable_Handler*>& CCable_Handler::Handlers()
{
    return TheModule().handlers;
}

CPoint CCable_Handler::LastToolTipPoint()
{
    return TheModule().lastToolTip;
}

// An empty probe brings the system cursor back.
void CCable_Handler::SetCursorProbe(CursorProbe probe)
{
    TheModule().probe = std::move(probe);
}

// Live handlers stay listed; clearing the list here would put their tooltips out of reach of
// HideAllToolTips.
void CCable_Handler::ResetModule()
{
    TheModule().lastToolTip = CPoint(0, 0);
    TheModule().probe = nullptr;
}
