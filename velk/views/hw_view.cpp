#include "velk/views/hw_view.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/cdu.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

#include "general/error_handler.h"

#include <algorithm>
#include <cstdlib>

using namespace velk::resources;
using velk::ui::CDC;
using velk::ui::CPen;

IMPLEMENT_DYNAMIC(CHW_View, CHW_BaseView)

CHW_View* CHW_View::s_pCurrentView = nullptr;

namespace
{

// The systems of the antenna lists, boxes and captions.
constexpr int kSystems = 3;
constexpr UINT kCaptionIds[kSystems] = {IDC_HW_ANT_CAPTION_A, IDC_HW_ANT_CAPTION_B, IDC_HW_ANT_CAPTION_C};
constexpr UINT kFirstAntennaIds[kSystems] = {IDC_HW_ANTENNA_A, IDC_HW_ANTENNA_B, IDC_HW_ANTENNA_C};

// A way kind and its name in the message of a way that cannot be read.
struct WayRow
{
    DepWayID kind;
    const char* name;
};
const WayRow kWays[] = {{dwTX, "TX"}, {dwRXA, "RXA"}, {dwRXB, "RXB"}, {dwPFWD, "PFWD"}, {dwPREF, "PREF"}};

// Each way kind's check box and its coloured label.
const CHW_BaseView::WayLabel kWayLabels[] = {
    {dwTX, IDC_HW_CHECK_TX, IDC_HW_LABEL_TX},       {dwRXA, IDC_HW_CHECK_RXA, IDC_HW_LABEL_RXA},
    {dwRXB, IDC_HW_CHECK_RXB, IDC_HW_LABEL_RXB},    {dwPFWD, IDC_HW_CHECK_PFWD, IDC_HW_LABEL_PFWD},
    {dwPREF, IDC_HW_CHECK_PREF, IDC_HW_LABEL_PREF},
};

// How far a kind's segments lie off the widgets' middles: TRU-CDU and CDU-antenna, and CDU-TMA.
struct OffsetRow
{
    DepWayID kind;
    int offset;
    int tmaOffset;
};
const OffsetRow kOffsets[] = {
    {dwTX, -5, -5}, {dwRXA, 0, 0}, {dwRXB, 5, -10}, {dwPFWD, -10, 0}, {dwPREF, 10, 0},
};

int OffsetOf(DepWayID kind, bool tma)
{
    for (const OffsetRow& row : kOffsets)
        if (row.kind == kind)
            return tma ? row.tmaOffset : row.offset;
    return 0;
}

// The kinds each family draws: the power ways run between TRUs and CDUs only.
bool FamilyDraws(CHW_View::Family family, DepWayID kind)
{
    return kind >= dwTX && (family == CHW_View::sfTRU_CDU ? kind <= dwPREF : kind <= dwRXB);
}

int Width(const RECT& r)
{
    return r.right - r.left;
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

CIDB_Obj* IdbOf(CObjectManager* manager)
{
    return manager != nullptr ? manager->GetIDB_Obj() : nullptr;
}

} // namespace

CHW_View::CHW_View() : CHW_BaseView(IDD_HW_VIEW)
{
    s_pCurrentView = this;
}

CHW_View::~CHW_View()
{
    ClearAntennasAndTmas();
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
}

void CHW_View::ClearAntennasAndTmas()
{
    for (CArray<AntRes*>& list : m_antennas)
        DeleteAntennas(list);
    for (CArray<TmaRes*>& list : m_tmas)
    {
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            delete list[i];
        list.RemoveAll();
    }
}

CHW_BaseView::LineList CHW_View::LinesOf(DepWayID kind)
{
    switch (kind)
    {
    case dwTX:
        return llTX;
    case dwRXA:
        return llRXA;
    case dwRXB:
        return llRXB;
    case dwPFWD:
        return llPFWD;
    default:
        return llPREF;
    }
}

BOOL CHW_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_View::OnInitDialog()");
    GetWindowRect(&m_pageRect);
    CheckDlgButton(IDC_HW_CHECK_TX, BST_CHECKED);
    m_dxu.InitializeTextButton(IDC_HW_DXU, this, "DXU", btfUnchanged);
    for (int k = 0; k < kTruWidgets; ++k)
        m_tru[std::size_t(k)].InitializeTextButton(UINT(kHwTruIds[std::size_t(k)]), this, "TRU",
                                                   k == 0 ? btfLineFeeds : btfUnchanged);
    for (int l = 0; l < kCduWidgets; ++l)
        m_cdu[std::size_t(l)].InitializeTextButton(UINT(kHwCduIds[std::size_t(l)]), this, "CDU",
                                                   btfUnchanged);
    for (int m = 0; m < kTmaWidgets; ++m)
    {
        m_tma[0][std::size_t(m)].InitializeTextButton(UINT(kHwTmaA_Ids[std::size_t(m)]), this, "TMA",
                                                      btfUnchanged);
        m_tma[1][std::size_t(m)].InitializeTextButton(UINT(kHwTmaB_Ids[std::size_t(m)]), this, "TMA",
                                                      btfUnchanged);
    }
    for (int s = 0; s < kSystems; ++s)
        m_antSys[std::size_t(s)].InitializeTextButton(UINT(kHwAntennaSystemIds[std::size_t(s)]), this,
                                                      "ANT\nSYS", btfLineFeeds);
    m_dxu.SetWgtType(ftDX, oetRU);
    m_dxu.SetWgtInstance(0);
    for (int s = 0; s < kSystems; ++s)
    {
        m_antSys[std::size_t(s)].SetWgtType(0, oetMiscObject);
        m_antSys[std::size_t(s)].SetWgtInstance(s);
    }
    m_tru[0].GetClientRect(&m_truSize);
    m_tru[kTruWidgets - 1].GetClientRect(&m_tru11Size);
    m_dxu.GetClientRect(&m_dxuSize);
    m_cdu[0].GetClientRect(&m_cduSize);
    m_antSys[0].GetClientRect(&m_antSysSize);
    RECT dxu;
    m_dxu.GetWindowRect(&dxu);
    m_busStubLength = (dxu.left - m_pageRect.left) / 2;

    Update();
    UpdateRU_Widgets();
    if (velk::ui::CWnd* owner = GetOwner())
        owner->SetWindowText("Radio View");
    FillWidgetArray();
    SetUpdateRectangles();
    CalculateConnectionsPoints();
    RECT client{};
    GetClientRect(&client);
    m_pageWidth = Width(client);
    m_pageHeight = Height(client);
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
        SetClientPtr(m_pWidgetArray->GetAt(i));
    ShowFaultsBox();
    VELK_RETURN(TRUE);
}

void CHW_View::FillWidgetArray()
{
    m_pWidgetArray->RemoveAll();
    m_pWidgetArray->Add(&m_dxu);
    for (CViewObjectButton& w : m_tru)
        m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_cdu)
        m_pWidgetArray->Add(&w);
    // The TMAs in the member order: A and B alternate.
    for (int m = 0; m < kTmaWidgets; ++m)
    {
        m_pWidgetArray->Add(&m_tma[0][std::size_t(m)]);
        m_pWidgetArray->Add(&m_tma[1][std::size_t(m)]);
    }
    for (CViewObjectButton& w : m_antSys)
        m_pWidgetArray->Add(&w);
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->widget != nullptr)
                m_pWidgetArray->Add(list[i]->widget);
}

void CHW_View::SetUpdateRectangles()
{
    GetWindowRect(&m_pageRect);
    auto place = [this](const velk::ui::CWnd& widget) { return PlaceOnPage(widget, m_pageRect); };
    const RECT tru0 = place(m_tru[0]);
    const RECT tru11 = place(m_tru[kTruWidgets - 1]);
    const RECT cdu0 = place(m_cdu[0]);
    const RECT cdu5 = place(m_cdu[kCduWidgets - 1]);
    const RECT boxA = place(m_antSys[0]);
    m_updateRect1 = RECT{tru0.right, tru0.top, cdu0.left, tru11.bottom};
    m_updateRect2 = RECT{cdu0.right, cdu0.top, boxA.left, cdu5.bottom};
}

void CHW_View::CalculateConnectionsPoints()
{
    auto place = [this](const velk::ui::CWnd& widget) { return PlaceOnPage(widget, m_pageRect); };
    m_busPointCount = 0;
    INT_PTR next = 0;
    for (int k = 0; k < kTruWidgets; ++k)
    {
        const RECT r = place(m_tru[std::size_t(k)]);
        const int middle = r.top + Height(m_truSize) / 2;
        m_points[sfTRU_CDU][wrTRU][std::size_t(k)] = {r.right, middle};
        if (next < m_truList.GetSize() && m_truList[next].instance == k)
        {
            m_busStubPoints[m_busPointCount] = {r.left, middle};
            ++m_busPointCount;
            m_busPoints[m_busPointCount] = {r.left - m_busStubLength, r.top + Height(m_tru11Size) / 2};
            ++next;
        }
    }
    const RECT dxu = place(m_dxu);
    const int dxuMiddle = dxu.top + Height(m_dxuSize) / 2;
    m_busStubPoints[m_busPointCount] = {dxu.left, dxuMiddle};
    ++m_busPointCount;
    m_busPoints[0] = {dxu.left - m_busStubLength, dxuMiddle};

    const int cdus = std::min(m_cduWidgetCount, int(kCduWidgets));
    for (int l = 0; l < cdus; ++l)
    {
        const RECT r = place(m_cdu[std::size_t(l)]);
        const int middle = r.top + Height(m_cduSize) / 2;
        m_points[sfTRU_CDU][wrCDU][std::size_t(l)] = {r.left, middle};
        for (Family family : {sfCDU_TMA_A, sfCDU_TMA_B, sfCDU_Ant})
            m_points[family][wrCDU][std::size_t(l)] = {r.right, middle};
    }
    for (int m = 0; m < cdus; ++m)
    {
        const RECT a = place(m_tma[0][std::size_t(m)]);
        m_points[sfCDU_TMA_A][wrTMA_A][std::size_t(m)] = {a.left, a.top + Height(m_cduSize) / 2};
        const RECT b = place(m_tma[1][std::size_t(m)]);
        m_points[sfCDU_TMA_B][wrTMA_B][std::size_t(m)] = {b.left, b.top + Height(m_cduSize) / 2};
    }
    // Row 4: the antennas of A, then B, then C, by a running index.
    std::size_t running = 0;
    for (const CArray<AntRes*>& list : m_antennas)
    {
        const int n = int(list.GetSize());
        if (n == 0)
            continue;
        const int share = Height(m_antSysSize) / n;
        for (INT_PTR i = 0; i < list.GetSize() && running < std::size_t(kAntennaPoints); ++i, ++running)
        {
            if (list[i]->widget == nullptr || list[i]->widget->GetSafeHwnd() == nullptr)
                continue;
            const RECT r = place(*list[i]->widget);
            m_points[sfCDU_Ant][wrAntenna][running] = {r.left, r.top + share / 2 + n};
        }
    }
}

int CHW_View::AntennaPointOf(int instance) const
{
    int running = 0;
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i, ++running)
            if (list[i]->instance == instance)
                return running < kAntennaPoints ? running : -1;
    return -1;
}

const CHW_View::Point* CHW_View::PointOf(Family family, int row, int index) const
{
    if (row < 0 || row >= wrCount || index < 0)
        return nullptr;
    // The CDU and TMA points exist for the CDU widgets in use only; an IDB's CDU beyond them has none.
    const int cdus = std::min(m_cduWidgetCount, int(kCduWidgets));
    const int size = row == wrTRU ? kTruWidgets : row == wrAntenna ? kAntennaPoints : cdus;
    if (index >= size || (row == wrAntenna && family != sfCDU_Ant))
        return nullptr;
    return &m_points[family][std::size_t(row)][std::size_t(index)];
}

// ---- Drawing ----

void CHW_View::HalfEllipse(CDC& dc, const RECT& band, Point from, Point to)
{
    const Point upper = from.y <= to.y ? from : to;
    const Point lower = from.y <= to.y ? to : from;
    const int width = Width(band);
    const bool leftEdge = from.x == band.left;
    const int centre = leftEdge ? band.left : band.right;
    const RECT box{centre - width / 2, upper.y, centre + width / 2, lower.y};
    // Counter-clockwise from the lower point to the upper one bulges right, the other way left.
    if (leftEdge)
        dc.Arc(&box, POINT{lower.x, lower.y}, POINT{upper.x, upper.y});
    else
        dc.Arc(&box, POINT{upper.x, upper.y}, POINT{lower.x, lower.y});
}

void CHW_View::ConnectSegment(Family family, CDC& dc, DepWayID kind, const Segment& segment)
{
    int toRow = segment.toRow;
    int toIndex = segment.toIndex;
    // The antenna ends name the antenna's instance; its point is at its running index.
    if (family != sfTRU_CDU && toRow == wrAntenna)
        toIndex = AntennaPointOf(toIndex);
    const Point* fromPoint = PointOf(family, segment.fromRow, segment.fromIndex);
    if (fromPoint == nullptr)
        return;
    Point from = *fromPoint;
    Point to;
    if (family == sfCDU_TMA_A || family == sfCDU_TMA_B)
    {
        const Point* column = PointOf(family, toRow, segment.fromIndex);
        const Point* antenna = PointOf(sfCDU_Ant, wrAntenna, toIndex);
        if (column == nullptr || antenna == nullptr)
            return;
        to = {column->x, antenna->y};
    }
    else
    {
        const Point* end = PointOf(family, toRow, toIndex);
        if (end == nullptr)
            return;
        to = *end;
    }
    const bool tma = family == sfCDU_TMA_A || family == sfCDU_TMA_B;
    const int offset = OffsetOf(kind, tma);
    from.y += offset;
    to.y += offset;
    CPen pen(PS_SOLID, segment.faulty ? 2 : 1, segment.faulty ? kFaultyColour : WayColour(kind));
    CPen* const previous = dc.SelectObject(&pen);
    switch (family)
    {
    case sfTRU_CDU:
        if (from.x != to.x)
        {
            dc.MoveTo(from.x, from.y);
            dc.LineTo(to.x, to.y);
        }
        else
            HalfEllipse(dc, m_updateRect1, from, to);
        break;
    case sfCDU_Ant:
        if (from.x != to.x)
        {
            // Along the TMA column to the antenna, then across to the CDU.
            const int bend = to.x - Width(m_antSysSize);
            dc.MoveTo(to.x, to.y);
            dc.LineTo(bend, to.y);
            dc.MoveTo(from.x, from.y);
            dc.LineTo(bend, to.y);
        }
        else
            HalfEllipse(dc, m_updateRect2, from, to);
        break;
    default:
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
        break;
    }
    dc.SelectObject(previous);
}

void CHW_View::DrawConnections(Family family, CDC& dc, DepWayID kind)
{
    if (!FamilyDraws(family, kind))
        return;
    SegmentTable& table = m_tables[family][kind];
    if (family == sfTRU_CDU || family == sfCDU_Ant)
    {
        const int segmentClass = family == sfTRU_CDU ? scTRU_CDU : scCDU_Ant;
        for (int i = 0; i < table.count; ++i)
            table.records[i].faulty = 0;
        const CArray<LineRU*>& lines = Lines(LinesOf(kind));
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        {
            const LineRU& line = *lines[i];
            if (line.faulty && line.segmentClass == segmentClass && line.segmentIndex >= 0 &&
                line.segmentIndex < table.count)
                table.records[line.segmentIndex].faulty = 1;
        }
    }
    for (int i = 0; i < table.count; ++i)
        ConnectSegment(family, dc, kind, table.records[i]);
}

void CHW_View::ConnectInMainRU_Wgt(CDC& dc)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* const previous = dc.SelectObject(&pen);
    for (int i = 0; i < m_busPointCount; ++i)
    {
        dc.MoveTo(m_busStubPoints[i].x, m_busStubPoints[i].y);
        dc.LineTo(m_busStubPoints[i].x - m_busStubLength, m_busStubPoints[i].y);
    }
    for (int i = 1; i < m_busPointCount; ++i)
    {
        dc.MoveTo(m_busPoints[i - 1].x, m_busPoints[i - 1].y);
        dc.LineTo(m_busPoints[i].x, m_busPoints[i].y);
    }
    dc.SelectObject(previous);
}

void CHW_View::OnPaint()
{
    velk::ui::CPaintDC dc(this);
    SetUpdateRectangles();
    m_tru[0].GetClientRect(&m_truSize);
    m_cdu[0].GetClientRect(&m_cduSize);
    m_antSys[0].GetClientRect(&m_antSysSize);
    CalculateConnectionsPoints();
    for (DepWayID kind : {dwTX, dwRXA, dwRXB})
        if (m_wayFlags[kind] != 0)
            for (Family family : {sfTRU_CDU, sfCDU_TMA_A, sfCDU_TMA_B, sfCDU_Ant})
                DrawConnections(family, dc, kind);
    for (DepWayID kind : {dwPFWD, dwPREF})
        if (m_wayFlags[kind] != 0)
            DrawConnections(sfTRU_CDU, dc, kind);
    ConnectInMainRU_Wgt(dc);
}

// ---- Check boxes, labels and commands ----

void CHW_View::InvalidateBands()
{
    InvalidateRect(&m_updateRect1, TRUE);
    InvalidateRect(&m_updateRect2, TRUE);
}

void CHW_View::OnCheckWay(DepWayID kind, int checkId)
{
    m_wayFlags[kind] = IsDlgButtonChecked(checkId) != 0 ? 1 : 0;
    InvalidateBands();
}

void CHW_View::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    if (const WayLabel* toggled = DrawWayLabel(drawItem, kWayLabels, std::size(kWayLabels)))
        OnCheckWay(toggled->way, int(toggled->check));
    CHW_BaseView::OnDrawItem(id, drawItem);
}

BOOL CHW_View::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (const WayLabel& row : kWayLabels)
        if (row.check == id && code == BN_CLICKED)
            OnCheckWay(row.way, int(row.check));
    CViewObjectButton* widget = nullptr;
    if (id == IDC_HW_DXU)
        widget = &m_dxu;
    for (int k = 0; k < kTruWidgets; ++k)
        if (UINT(kHwTruIds[std::size_t(k)]) == id)
            widget = &m_tru[std::size_t(k)];
    for (int l = 0; l < kCduWidgets; ++l)
        if (UINT(kHwCduIds[std::size_t(l)]) == id)
            widget = &m_cdu[std::size_t(l)];
    for (int m = 0; m < kTmaWidgets; ++m)
    {
        if (UINT(kHwTmaA_Ids[std::size_t(m)]) == id)
            widget = &m_tma[0][std::size_t(m)];
        if (UINT(kHwTmaB_Ids[std::size_t(m)]) == id)
            widget = &m_tma[1][std::size_t(m)];
    }
    for (int s = 0; s < kSystems; ++s)
        if (UINT(kHwAntennaSystemIds[std::size_t(s)]) == id)
            widget = &m_antSys[std::size_t(s)];
    if (widget == nullptr)
        widget = AntennaWidgetOf(m_antennas, kSystems, id);
    if (id == IDC_HW_LABEL_FAULTS || id == IDC_HW_CHECK_FAULTS)
    {
        GetFaulty(true);
        // The search pumps messages: a rebuild of the view bar may have deleted this page meanwhile.
        if (s_pCurrentView != this)
            return TRUE;
        InvalidateBands();
    }
    else if (widget != nullptr && code == BN_CLICKED)
        AnyButtonClick(widget);
    else if (widget != nullptr && code == BN_DOUBLECLICKED)
        AnyButtonDoubleClick(widget);
    return CHW_BaseView::OnCommand(wParam, lParam);
}

// ---- Update: the ways into segments and line records ----

bool CHW_View::Append(Family family, DepWayID kind, const Segment& segment)
{
    SegmentTable& table = m_tables[family][kind];
    if (table.count >= kSegmentsPerTable)
    {
        if (!m_dropTraced)
            VELK_TRACE_MSG("More radio way segments than a segment table holds: the rest are not drawn");
        m_dropTraced = true;
        return false;
    }
    table.records[table.count++] = segment;
    return true;
}

bool CHW_View::AddAntenna(int system, int instance)
{
    CArray<AntRes*>& list = m_antennas[system];
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i]->instance == instance)
            return true;
    if (list.GetSize() >= kHwAntennasPerSystem)
    {
        CString text;
        text.Format("Antenna %d is not shown: antenna system %c shows %d antennas", instance,
                    char('A' + system), kHwAntennasPerSystem);
        VELK_TRACE_MSG(text.GetString());
        return false;
    }
    auto* record = new AntRes;
    record->instance = instance;
    list.Add(record);
    return true;
}

void CHW_View::WalkSignalWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way)
{
    CIDB_Obj* const idb = IdbOf(m_pObjectManager);
    CArray<LineRU*>& lines = Lines(LinesOf(kind));
    const INT_PTR first = lines.GetSize();
    const int truCduCount = m_tables[sfTRU_CDU][kind].count;
    int cduAntSegment = -1;
    int state = 0;
    int previous = tru.instance;
    for (INT_PTR u = 0; u < way.GetSize(); ++u)
    {
        const FuncId& unit = way[u];
        if (state <= 3)
        {
            if (unit.funcType == ftCDU)
            {
                Append(sfTRU_CDU, kind, {state, previous, 0, wrCDU, unit.instance});
                state = 1;
                previous = unit.instance;
            }
            else if (unit.funcType == ftALNA_A && state == 1)
            {
                Append(sfCDU_TMA_A, kind, {wrCDU, previous, 0, wrTMA_A, 0});
                state = 2;
                previous = unit.instance;
            }
            else if (unit.funcType == ftALNA_B && state == 1)
            {
                Append(sfCDU_TMA_B, kind, {wrCDU, previous, 0, wrTMA_B, 0});
                state = 3;
                previous = unit.instance;
            }
            else if (unit.funcType == ftANTENNA && state >= 1 && idb != nullptr)
            {
                int system = 0;
                const bool known = idb->GetAntennaSystem(unit.instance, system) == srOK;
                if (!facade::NoErrorPending())
                    return;
                if (known && state == 1)
                {
                    // A system other than A, B or C has no antenna point: no segment for it.
                    if (system >= 0 && system < kSystems &&
                        Append(sfCDU_Ant, kind, {wrCDU, previous, 0, wrAntenna, unit.instance}))
                        cduAntSegment = m_tables[sfCDU_Ant][kind].count - 1;
                    state = 4;
                    previous = unit.instance;
                }
                else if (known)
                {
                    const int tmaFamily = state == 2 ? 0 : 1;
                    if (system >= 0 && system < kSystems)
                        AddAntenna(system, unit.instance);
                    SegmentTable& table = m_tables[state == 2 ? sfCDU_TMA_A : sfCDU_TMA_B][kind];
                    if (table.completion < table.count)
                        table.records[table.completion].toIndex = unit.instance;
                    ++table.completion;
                    const int sector = GetSector(UINT(system));
                    if (!facade::NoErrorPending())
                        return;
                    CArray<TmaRes*>& tmas = m_tmas[tmaFamily];
                    bool held = false;
                    for (INT_PTR i = 0; i < tmas.GetSize() && !held; ++i)
                        held = tmas[i]->sector == sector && tmas[i]->antennaSystem == system &&
                               tmas[i]->tmaOrder == unit.instance;
                    if (!held)
                        tmas.Add(new TmaRes{sector, unit.instance, 0, system});
                    state = 4;
                    previous = unit.instance;
                }
            }
        }
        lines.Add(new LineRU{UINT(unit.funcType), unit.instance, scNone, 0, 0});
    }
    ClassifyLines(LinesOf(kind), first, truCduCount, cduAntSegment);
}

void CHW_View::WalkPowerWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way)
{
    CArray<LineRU*>& lines = Lines(LinesOf(kind));
    const INT_PTR first = lines.GetSize();
    const int truCduCount = m_tables[sfTRU_CDU][kind].count;
    int previous = tru.instance;
    int fromRow = wrTRU;
    for (INT_PTR u = 0; u < way.GetSize(); ++u)
    {
        const FuncId& unit = way[u];
        if (unit.funcType == ftCDU)
        {
            Append(sfTRU_CDU, kind, {fromRow, previous, 0, wrCDU, unit.instance});
            fromRow = wrCDU;
            previous = unit.instance;
        }
        lines.Add(new LineRU{UINT(unit.funcType), unit.instance, scNone, 0, 0});
    }
    ClassifyLines(LinesOf(kind), first, truCduCount, -1);
}

void CHW_View::ClassifyLines(LineList list, INT_PTR first, int truCduCount, int cduAntSegment)
{
    CArray<LineRU*>& lines = m_lines[list];
    const INT_PTR end = lines.GetSize();
    const DepWayID kind = list == llTX     ? dwTX
                          : list == llRXA  ? dwRXA
                          : list == llRXB  ? dwRXB
                          : list == llPFWD ? dwPFWD
                                           : dwPREF;
    const int segments = m_tables[sfTRU_CDU][kind].count;
    int cdus = 0;
    INT_PTR lastCdu = -1;
    for (INT_PTR i = first; i < end; ++i)
        if (lines[i]->FuncType == UINT(ftCDU))
        {
            ++cdus;
            lastCdu = i;
        }
    // Class 1: a unit before a CDU points at the TRU-CDU segment that leaves it. Only an index of a
    // segment this way made: a way without CDU names none, and another TRU's would turn red.
    int index = truCduCount;
    int met = 0;
    for (INT_PTR i = first; i < end && (cdus == 0 || met < cdus); ++i)
    {
        if (lines[i]->FuncType == UINT(ftCDU))
        {
            ++index;
            ++met;
            continue;
        }
        if (index < segments && index >= truCduCount)
        {
            lines[i]->segmentClass = scTRU_CDU;
            lines[i]->segmentIndex = index;
        }
    }
    // Class 2: from the last CDU to before the antenna, the CDU-antenna segment of this way; a way
    // that made none (through a TMA, or without CDU) gives no class 2.
    if (cduAntSegment < 0 || lastCdu < 0)
        return;
    for (INT_PTR i = lastCdu; i < end && lines[i]->FuncType != UINT(ftANTENNA); ++i)
    {
        lines[i]->segmentClass = scCDU_Ant;
        lines[i]->segmentIndex = cduAntSegment;
    }
}

void CHW_View::Update()
{
    VELK_TRACE_FUNCTION("CHW_View::Update()");
    ClearLines({llTX, llRXA, llRXB, llPFWD, llPREF});
    for (auto& family : m_tables)
        for (SegmentTable& table : family)
        {
            table.count = 0;
            table.completion = 0;
        }
    m_busPointCount = 0;
    m_dropTraced = false;
    m_truList.RemoveAll();
    ClearAntennasAndTmas();
    CIDB_Obj* const idb = IdbOf(m_pObjectManager);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();

    CArray<FuncId, FuncId> expected, others;
    idb->GetFuncs(ftANTENNA, 3, expected);
    if (facade::NoErrorPending())
        idb->GetFuncs(ftANTENNA, 2, others);
    if (facade::NoErrorPending())
    {
        for (const CArray<FuncId, FuncId>* list : {&expected, &others})
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
            {
                CAntennaObj* const antenna = m_pObjectManager->GetAntennaObj((*list)[i].instance);
                if (antenna == nullptr)
                    continue;
                const int system = antenna->GetAntennaSystemType();
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                if (system >= 0 && system < kSystems)
                    AddAntenna(system, (*list)[i].instance);
            }
    }
    else
        (void)velk::RecoverInternalError();

    expected.RemoveAll();
    others.RemoveAll();
    idb->GetFuncs(ftTRX, 3, expected);
    if (facade::NoErrorPending())
        idb->GetFuncs(ftTRX, 2, others);
    if (facade::NoErrorPending())
    {
        m_truList.Append(expected);
        m_truList.Append(others);
        for (INT_PTR t = 0; t < m_truList.GetSize(); ++t)
            for (const WayRow& row : kWays)
            {
                const FuncId tru = m_truList[t];
                CArray<FuncId, FuncId> way;
                if (idb->GetDependencyWay(ftTRX, tru.instance, BYTE(row.kind), way) != srOK)
                {
                    (void)velk::RecoverInternalError();
                    way.RemoveAll();
                    DisplayUserInfo(
                        BuildString("Couldn't get %s way for TRU %d", row.name, int(tru.instance)), 0, 0,
                        false);
                }
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                if (row.kind == dwPFWD || row.kind == dwPREF)
                    WalkPowerWay(tru, row.kind, way);
                else
                    WalkSignalWay(tru, row.kind, way);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
            }
    }
    else
        (void)velk::RecoverInternalError();

    for (int s = 0; s < kSystems; ++s)
    {
        if (m_antennas[s].GetSize() == 0)
        {
            if (velk::ui::CWnd* caption = GetDlgItem(int(kCaptionIds[s])))
                caption->ShowWindow(SW_HIDE);
        }
        else
            SortAntennas(m_antennas[s]);
    }
    for (CArray<TmaRes*>& tmas : m_tmas)
        if (tmas.GetSize() > 0)
        {
            SortTmas(tmas);
            SetTmaPositions(tmas);
        }
    VELK_RETURN();
}

// ---- The widgets' captions and places ----

void CHW_View::UpdateRU_Widgets()
{
    VELK_TRACE_FUNCTION("CHW_View::UpdateRU_Widgets()");
    CIDB_Obj* const idb = IdbOf(m_pObjectManager);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();

    m_cduWidgetCount = m_pObjectManager->GetNoOfRU(ftCDU);
    for (int n = 0; n < m_cduWidgetCount; ++n)
    {
        CCDU_Obj* const cdu = m_pObjectManager->GetCDU_Obj(n);
        if (cdu == nullptr)
            continue;
        if (n >= kCduWidgets)
        {
            // The IDB's units decide this: its fault is reported, the page goes on without them.
            VELK_DATA_ERROR("tmpButton != NULL");
            VELK_FAILURE_RETURN();
        }
        CViewObjectButton& widget = m_cdu[std::size_t(n)];
        CString type;
        cdu->GetCDU_Type(type);
        CString caption = widget.GetText() + "-" + type;
        const CString band = GetFreqForRU(ftCDU, n);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (!band.IsEmpty())
            caption += "\n" + BandCaption(band);
        widget.SetText(caption, btfLineFeeds);
        widget.SetWgtType(ftCDU, oetRU);
        widget.SetWgtInstance(n);
    }

    CArray<FuncId, FuncId> trus, expectedTrus;
    idb->GetFuncs(ftTRX, 2, trus);
    if (facade::NoErrorPending())
        idb->GetFuncs(ftTRX, 3, expectedTrus);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    trus.Append(expectedTrus);
    for (INT_PTR i = 0; i < trus.GetSize(); ++i)
    {
        const int instance = trus[i].instance;
        if (instance >= kTruWidgets)
        {
            VELK_DATA_ERROR("tmpButton != NULL");
            VELK_FAILURE_RETURN();
        }
        CViewObjectButton& widget = m_tru[std::size_t(instance)];
        CString caption = velk::views::cabinet::TruTypeLetter(instance) + widget.GetText();
        const CString band = GetFreqForRU(ftTRX, instance);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (!band.IsEmpty())
            caption += "\n" + BandCaption(band);
        widget.SetText(caption, btfLineFeeds);
        widget.SetWgtType(ftTRX, oetRU);
        widget.SetWgtInstance(instance);
    }

    for (int family = 0; family < 2; ++family)
    {
        const FuncType type = family == 0 ? ftALNA_A : ftALNA_B;
        CArray<FuncId, FuncId> units, expectedUnits;
        idb->GetFuncs(type, 2, units);
        if (facade::NoErrorPending())
            idb->GetFuncs(type, 3, expectedUnits);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        units.Append(expectedUnits);
        SortRUArray(units);
        const CArray<TmaRes*>& tmas = m_tmas[family];
        for (INT_PTR j = 0; j < units.GetSize() && j < tmas.GetSize(); ++j)
        {
            const int position = tmas[j]->tmaPosition;
            if (position < 0 || position >= kTmaWidgets)
                continue;
            CViewObjectButton& widget = m_tma[std::size_t(family)][std::size_t(position)];
            widget.SetText(widget.GetText(), btfLineFeeds);
            widget.SetWgtType(type, oetRU);
            widget.SetWgtInstance(units[j].instance);
        }
        for (int m = 0; m < kTmaWidgets; ++m)
        {
            bool used = false;
            for (INT_PTR j = 0; j < tmas.GetSize() && !used; ++j)
                used = tmas[j]->tmaPosition == m;
            if (used)
                m_tma[std::size_t(family)][std::size_t(m)].SetVisible();
            else
                m_tma[std::size_t(family)][std::size_t(m)].SetInvisible();
        }
    }

    // One widget per antenna, the antennas of a system splitting its box into equal slices.
    RECT boxSize{};
    m_antSys[0].GetClientRect(&boxSize);
    int firstInstance[kSystems] = {0, 0, 0};
    int share[kSystems] = {0, 0, 0};
    for (int s = 0; s < kSystems; ++s)
    {
        CArray<AntRes*>& list = m_antennas[s];
        if (list.GetSize() == 0)
            continue;
        share[s] = Height(boxSize) / int(list.GetSize());
        firstInstance[s] = list[0]->instance;
        RECT box;
        m_antSys[std::size_t(s)].GetWindowRect(&box);
        ScreenToClient(&box);
        for (INT_PTR m = 0; m < list.GetSize(); ++m)
            PlaceAntennaWidget(*list[m], kFirstAntennaIds[s], int(m), box, share[s]);
    }

    for (int family = 0; family < 2; ++family)
    {
        const CArray<TmaRes*>& tmas = m_tmas[family];
        for (INT_PTR j = 0; j < tmas.GetSize(); ++j)
        {
            const TmaRes& tma = *tmas[j];
            const int system = tma.antennaSystem;
            if (tma.sector < 0 || tma.sector >= kSystems || tma.tmaPosition < 0 ||
                tma.tmaPosition >= kTmaWidgets || system < 0 || system >= kSystems || share[system] == 0)
                continue;
            RECT box;
            m_antSys[std::size_t(tma.sector)].GetWindowRect(&box);
            ScreenToClient(&box);
            const int top = box.top + (tma.tmaOrder - firstInstance[system]) * share[system];
            m_tma[std::size_t(family)][std::size_t(tma.tmaPosition)].MoveWindow(
                box.left - Width(box), top, Width(box), share[system], TRUE);
        }
    }
    VELK_RETURN();
}
