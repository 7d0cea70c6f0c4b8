/*
 * Draws the cables between two BSU widgets and the antennas of systems A and B. Update turns the
 * feeder objects into CableInfo records, one for TX and one for RXA, and hands them to m_cables,
 * which places and draws them and answers the mouse. CalculateConnectionsPoints measures the BSU
 * widgets, and SetConnectionPoint combines those points with port codes and the antennas' controls
 * to get a cable's two ends. AfterScroll repeats the measuring without rebuilding the cables. A
 * way's check box sets its flag and repaints m_updateRect.
 */
#include "velk/views/hw_pico_view.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/ru_passive.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/view_module.h"

#include "general/error_handler.h"
#include "platform/ui/gdi.h"

#include <algorithm>
#include <cstdlib>

using namespace velk::resources;
using velk::ui::CDC;
using velk::ui::CPen;

IMPLEMENT_DYNAMIC(CHW_PicoView, CHW_BaseView)

CHW_PicoView* CHW_PicoView::s_pCurrentView = nullptr;

namespace
{

// The index of kBsuIds is the TRU number, and in the three tables below it is the antenna system,
// 0 for A and 1 for B. The loops of this page use the same numbers for m_bsu, m_antSys and
// m_antennas.
constexpr UINT kBsuIds[CHW_PicoView::kBsuWidgets] = {IDC_HW_PICO_BSU0, IDC_HW_PICO_BSU1};
constexpr UINT kSystemIds[CHW_PicoView::kSystems] = {IDC_HW_ANT_SYS_A, IDC_HW_ANT_SYS_B};
constexpr UINT kCaptionIds[CHW_PicoView::kSystems] = {IDC_HW_ANT_CAPTION_A, IDC_HW_ANT_CAPTION_B};
constexpr UINT kFirstAntennaIds[CHW_PicoView::kSystems] = {IDC_HW_ANTENNA_A, IDC_HW_ANTENNA_B};

// A way's box and its coloured label.
constexpr CHW_BaseView::WayLabel kWayBoxes[] = {
    {dwTX, IDC_HW_CHECK_TX, IDC_HW_LABEL_TX},
    {dwRXA, IDC_HW_CHECK_RXA, IDC_HW_LABEL_RXA},
    {dwRXB, IDC_HW_CHECK_RXB, IDC_HW_LABEL_RXB},
};

// The feeder classes whose TX cable runs apart from the RXA one.
constexpr FuncType kShiftedFeeders[] = {ftFEED_TXA_RXA, ftFEED_TXB_RXB, ftCAB_TXA_RXA, ftCAB_TXB_RXB};

// The policy is built at the first call and then lives until the program ends, so the reference
// stays valid for longer than any page.
const CCablePage::Policy& PicoPolicy()
{
    static const CCablePage::Policy policy{
        {CHW_BaseView::WayColour(dwTX), CHW_BaseView::WayColour(dwRXA), CHW_BaseView::WayColour(dwRXB)}};
    return policy;
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

// The number after the first blank of a unit text ("BSU 1" is 1), of the whole text without one.
int NumberOf(const CString& unitText)
{
    // For "BSU 1" the blank is at 3 and the text from 4 on gives 1. Where no digits follow, atoi
    // gives 0, which callers cannot tell from a real number 0.
    const int blank = unitText.Find(' ');
    return std::atoi(unitText.Mid(blank < 0 ? 0 : blank + 1).GetString());
}

} // namespace

CHW_PicoView::CHW_PicoView() : CHW_BaseView(IDD_HW_PICO_VIEW), m_cables(m_pObjectManager, this, PicoPolicy())
{
    s_pCurrentView = this;
    // Both callbacks capture this and the hook points at m_cables, so it is only usable as long as
    // the page lives.
    SetCableHook({&m_cables, [this] { AfterScroll(); }, [this] { InvalidateUpdateRect(); }});
}

CHW_PicoView::~CHW_PicoView()
{
    // The cables go before the antennas whose controls their ends were placed on.
    m_cables.EmptyCableHandler();
    ClearAntennas();
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
}

void CHW_PicoView::ClearAntennas()
{
    for (CArray<AntRes*>& list : m_antennas)
        DeleteAntennas(list);
}

bool CHW_PicoView::IsWayShown(DepWayID way) const
{
    switch (way)
    {
    case dwTX:
        return m_tx != 0;
    case dwRXA:
        return m_rxa != 0;
    case dwRXB:
        return m_rxb != 0;
    default:
        return false;
    }
}

BOOL CHW_PicoView::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_PicoView::OnInitDialog()");
    GetWindowRect(&m_viewRect);
    CheckDlgButton(IDC_HW_CHECK_TX, BST_CHECKED);
    // Update makes records for TX and RXA only, so an RXB box would have nothing to show.
    for (UINT id : {UINT(IDC_HW_CHECK_RXB), UINT(IDC_HW_LABEL_RXB)})
        if (velk::ui::CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(FALSE);
    for (int n = 0; n < kBsuWidgets; ++n)
        m_bsu[std::size_t(n)].InitializeTextButton(kBsuIds[n], this, "Kolm Hodu", btfUnchanged);
    for (int s = 0; s < kSystems; ++s)
    {
        m_antSys[std::size_t(s)].InitializeTextButton(kSystemIds[s], this, "ANT\nSYS", btfLineFeeds);
        m_antSys[std::size_t(s)].SetWgtType(0, oetMiscObject);
        m_antSys[std::size_t(s)].SetWgtInstance(s);
        m_antSys[std::size_t(s)].GetClientRect(&m_antSysSize[s]);
    }
    RECT bsu0;
    m_bsu[0].GetWindowRect(&bsu0);
    // Half the gap left of the first BSU, used as the length of the stubs: a BSU 80 pixels in puts
    // the bus at x 40.
    m_busOffset = (bsu0.left - m_viewRect.left) / 2;

    // The order of these calls matters. Update ends by placing the cables, and for that it needs
    // the BSU points, the port offsets and the antenna widgets, which AddAntenna and
    // UpdateRU_Widgets have to provide first.
    CalculateConnectionsPoints();
    InitPortNameMaps();
    AddAntenna();
    UpdateRU_Widgets();
    FillWidgetArray();
    Update();
    SetUpdateRectangles();

    if (velk::ui::CWnd* owner = GetOwner())
        owner->SetWindowText("Radio View");
    TakeExtentAndBindWidgets();
    ShowFaultsBox();
    ResetTooltips();
    m_initialised = 1;
    VELK_RETURN(TRUE);
}

void CHW_PicoView::AddAntenna()
{
    AddAntennas(m_antennas, kSystems);
}

void CHW_PicoView::UpdateRU_Widgets()
{
    VELK_TRACE_FUNCTION("CHW_PicoView::UpdateRU_Widgets()");
    for (int j = 0; j < m_pObjectManager->GetNoOfRU(ftTRX); ++j)
    {
        // TRU numbers without an object are passed over, and so are those beyond the two BSU
        // widgets, which would leave m_bsu.
        if (m_pObjectManager->GetTRU_Obj(j) == nullptr || j >= kBsuWidgets)
            continue;
        const CString band = GetFreqForRU(ftTRX, j);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        CViewObjectButton& widget = m_bsu[std::size_t(j)];
        // The widget is tied to ftBFU under the TRU's number, although the band shown on it was
        // read for ftTRX.
        widget.SetWgtType(ftBFU, oetMiscObject);
        widget.SetWgtInstance(j);
        // The whole caption is replaced, not extended, so the method can run again without the
        // band piling up.
        widget.SetText("Kolm Hodu\n" + BandCaption(band), btfLineFeeds);
    }
    for (int s = 0; s < kSystems; ++s)
    {
        CArray<AntRes*>& list = m_antennas[s];
        // The antennas of a system share the height of its box: 90 pixels and three antennas give
        // 30 each. The test for an empty list avoids a division by zero.
        const int share = list.GetSize() > 0 ? Height(m_antSysSize[s]) / int(list.GetSize()) : 0;
        RECT box;
        m_antSys[std::size_t(s)].GetWindowRect(&box);
        // GetWindowRect gives screen coordinates, while the antenna widgets are placed in those of
        // the page.
        ScreenToClient(&box);
        for (INT_PTR k = 0; k < list.GetSize(); ++k)
            PlaceAntennaWidget(*list[k], kFirstAntennaIds[s], int(k), box, share);
    }
    VELK_RETURN();
}

void CHW_PicoView::FillWidgetArray()
{
    m_pWidgetArray->RemoveAll();
    for (CViewObjectButton& w : m_bsu)
        m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_antSys)
        m_pWidgetArray->Add(&w);
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->widget != nullptr)
                m_pWidgetArray->Add(list[i]->widget);
}

void CHW_PicoView::InitPortNameMaps()
{
    // A code is a letter followed by a distance in pixels down from the top of the BSU widget;
    // SetConnectionPoint drops the letter and adds the number.
    m_portPositions.SetAt("46", "R12");
    m_portPositions.SetAt("47", "R36");
}

void CHW_PicoView::CalculateConnectionsPoints()
{
    GetWindowRect(&m_viewRect);
    m_mainRU_Points.RemoveAll();
    for (int n = 0; n < kBsuWidgets; ++n)
    {
        const RECT r = PlaceOnPage(m_bsu[std::size_t(n)], m_viewRect);
        // The top right corner is kept because port offsets count downwards from the top. The bus
        // on the other side uses the middle of the left edge instead. A BSU from (80, 100) to
        // (160, 180) gives (160, 100) and (80, 140).
        m_connectionPoints[n] = POINT{r.right, r.top};
        m_mainRU_Points.Add(velk::ui::CPoint(r.left, (r.top + r.bottom) / 2));
    }
}

void CHW_PicoView::SetUpdateRectangles()
{
    GetWindowRect(&m_viewRect);
    const RECT bsu0 = PlaceOnPage(m_bsu[0], m_viewRect);
    const RECT systemB = PlaceOnPage(m_antSys[1], m_viewRect);
    // The area between the BSU widgets and the antenna systems, where the cables run.
    // InvalidateUpdateRect repaints this part alone, so it has to be set again when the widgets
    // move.
    m_updateRect = RECT{bsu0.right, bsu0.top, systemB.left, systemB.bottom};
}

void CHW_PicoView::Update()
{
    VELK_TRACE_FUNCTION("CHW_PicoView::Update()");
    velk::views::SetViewBusy(1);
    CArray<CableInfo> records;
    CArray<CBaseObject*> feeders;
    m_pObjectManager->GetFeederObjects(feeders);
    for (INT_PTR i = 0; i < feeders.GetSize(); ++i)
    {
        // The list holds base pointers; an object that is not a CRU_PassiveObj gives null here and
        // gets no cable.
        auto* feeder = dynamic_cast<CRU_PassiveObj*>(feeders[i]);
        if (feeder == nullptr)
            continue;
        CableInfo info;
        info.funcType = feeder->GetFuncType();
        info.instance = BYTE(feeder->GetIndex());
        SetFeederCableInfo(info);
        feeder->GetName(info.texts[CableInfo::kCableName]);
        // The two records differ only in their way, so two feeders make four records and TX and
        // RXA can be shown separately.
        for (DepWayID way : {dwTX, dwRXA})
        {
            info.wayId = way;
            records.Add(info);
        }
    }
    // The old cables are dropped before the new ones are added; otherwise each update would leave
    // another set of the same cables behind.
    m_cables.EmptyCableHandler();
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
    {
        CableInfo& info = records.ElementAt(i);
        if (info.texts[CableInfo::kEndA_Unit] != info.texts[CableInfo::kEndB_Unit])
            m_cables.AddCable(info, GetColor(info));
    }
    velk::views::SetViewBusy(0);

    // The call fills six captions, though only the first two are used on this page.
    CString captions[MAX_NO_OF_ANTENNA_SECTORS];
    GetAntennaSystemString(captions[0], captions[1], captions[2], captions[3], captions[4], captions[5]);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (int s = 0; s < kSystems; ++s)
    {
        velk::ui::CWnd* caption = GetDlgItem(int(kCaptionIds[s]));
        if (m_antennas[s].GetSize() > 0)
        {
            SortAntennas(m_antennas[s]);
            if (caption != nullptr)
                caption->SetWindowText(captions[s].GetString());
        }
        else
        {
            // A system without antennas disappears together with its caption.
            m_antSys[std::size_t(s)].ShowWindow(SW_HIDE);
            if (caption != nullptr)
                caption->ShowWindow(SW_HIDE);
        }
    }
    // The new cables have no end points until this call, so it has to follow the AddCable loop.
    CalculateCableConnectionPoints();
    VELK_RETURN();
}

void CHW_PicoView::SetFeederCableInfo(CableInfo& info)
{
    info.flags[CableInfo::kFeederFlag] = 1;
    info.flags[CableInfo::kShownFlag] = 1;
    for (CableInfo::Flag flag : {CableInfo::kFaultyFlag, CableInfo::kTmaBetweenFlag,
                                 CableInfo::kBiasInjectorFlag, CableInfo::kDottedGeometricFlag})
        info.flags[flag] = 0;
    // This code must be a key of m_portPositions, or SetConnectionPoint falls back to its default
    // offset. The antenna end is placed without a port lookup.
    info.texts[CableInfo::kEndA_PortCode] = "46";
    info.texts[CableInfo::kEndA_PortName] = "TX/RX";
    info.texts[CableInfo::kEndB_PortCode] = "";
    info.texts[CableInfo::kEndB_PortName] = "";
    // The ends follow from the instance alone: feeder 0 joins BSU 0 to antenna 0, and any other
    // number joins BSU 1 to antenna 1.
    const bool first = info.instance == 0;
    info.texts[CableInfo::kEndA_Unit] = first ? "BSU 0" : "BSU 1";
    info.texts[CableInfo::kEndB_Unit] = first ? "Antenna 0" : "Antenna 1";
}

COLORREF CHW_PicoView::GetColor(const CableInfo& info)
{
    // A fault wins over the way's own colour. Ways other than RXA and RXB share the TX colour.
    if (info.Has(CableInfo::kFaultyFlag))
        return kFaultyColour;
    return info.wayId == dwRXA || info.wayId == dwRXB ? WayColour(info.wayId) : WayColour(dwTX);
}

POINT CHW_PicoView::GetRU_Pos(const CString& unitText, int number)
{
    CConfigObj* config = m_pObjectManager != nullptr ? m_pObjectManager->GetConfigObj() : nullptr;
    const CString trx = config != nullptr ? config->GetTRX_Name(-1) : CString();
    // The unit text has to begin with the configured TRX name. Without a configuration, with
    // another name or with a number above 1, the result is the point of the first BSU.
    if (!trx.IsEmpty() && unitText.Find(trx.GetString()) == 0)
    {
        if (number == 0 || number == 1)
            return m_connectionPoints[number];
        VELK_TRACE_MSG("Default statement reached");
    }
    else
    {
        VELK_TRACE_MSG("Unhandled else reached");
    }
    return m_connectionPoints[0];
}

int CHW_PicoView::GetAntResId(int instance) const
{
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->instance == instance)
                return list[i]->controlId;
    // 0 stands for "no such antenna"; SetConnectionPoint then relies on the null test of
    // GetDlgItem's result.
    return 0;
}

void CHW_PicoView::SetConnectionPoint(CableInfo& info)
{
    CConfigObj* config = m_pObjectManager != nullptr ? m_pObjectManager->GetConfigObj() : nullptr;
    const CString trx = config != nullptr ? config->GetTRX_Name(-1) : CString();
    const auto namesRadio = [&](const CString& text)
    { return !trx.IsEmpty() && text.Find(trx.GetString()) == 0; };
    int x = 0;
    int y = 0;
    CString code = "-1";
    for (int end = 0; end < 2; ++end)
    {
        const CString& unit = info.texts[end == 0 ? CableInfo::kEndA_Unit : CableInfo::kEndB_Unit];
        const CString& port = info.texts[end == 0 ? CableInfo::kEndA_PortCode : CableInfo::kEndB_PortCode];
        const int n = NumberOf(unit);
        if (namesRadio(unit) || unit.Find("Cabinet") >= 0)
        {
            const POINT at = GetRU_Pos(unit, n);
            x = at.x;
            y = at.y;
            // With the widget's top at y 100, port "46" gives "R12" and so y 112. A port that is
            // not in the map is put 22 pixels below the top.
            if (!m_portPositions.Lookup(port.GetString(), code))
                code = "R22";
        }
        else if (unit.Find("Antenna") >= 0)
        {
            x = 0;
            y = 0;
            if (velk::ui::CWnd* widget = GetDlgItem(GetAntResId(n)))
            {
                const RECT r = PlaceOnPage(*widget, m_viewRect);
                // An antenna is met at the middle of its left edge: top 60 and height 40 give y
                // 80, and the code "L0" adds nothing to it.
                x = r.left;
                y = r.top + Height(r) / 2;
            }
            // A y of 0 is read after the loop as an end without a position, so a real 0 is moved
            // to 1.
            if (y == 0)
                y = 1;
            code = "L0";
        }
        if (code.GetLength() > 1 && code[1] == '-')
            y = end == 0 ? info.endY : info.startY;
        else
            y += std::atoi(code.Mid(1).GetString());
        if (end == 0)
        {
            info.startX = x;
            info.startY = y;
        }
        else
        {
            info.endX = x;
            info.endY = y;
        }
    }
    // An end that got no height takes that of the other, which makes the cable level. Radio and
    // CDU ends are left as they are.
    if (info.startY == 0 && !namesRadio(info.texts[CableInfo::kEndA_Unit]) &&
        info.texts[CableInfo::kEndA_Unit].Find("CDU") < 0)
        info.startY = info.endY;
    if (info.endY == 0 && info.texts[CableInfo::kEndB_Unit].Find("CDU") < 0)
        info.endY = info.startY;
}

void CHW_PicoView::CalculateCableConnectionPoints()
{
    m_cables.PlaceCables(
        [this](int way, CableInfo& info)
        {
            // This writes both ends afresh from the widgets, so it must come before the shift. For
            // the same reason repeated calls do not add up the shifts.
            SetConnectionPoint(info);
            int shift = 0;
            // The shift keeps TX off the RXA cable of the same feeder. With port "46" both start
            // at y 112; TX moves 6 down to 118 and RXA stays. Both ends get the same shift, so the
            // cable keeps its slope.
            if (way == dwTX && std::find(std::begin(kShiftedFeeders), std::end(kShiftedFeeders),
                                         info.funcType) != std::end(kShiftedFeeders))
                shift = info.texts[CableInfo::kEndA_PortCode] == "44" ? -4 : 6;
            else if (way == dwRXB && info.funcType == ftFEED_TXA_RXA)
                shift = 12;
            info.startY += shift;
            info.endY += shift;
        });
}

void CHW_PicoView::ConnectViewObjects(CDC& dc, const CableInfo& info)
{
    const COLORREF colour = GetColor(info);
    CPen pen(PS_SOLID, info.Has(CableInfo::kFaultyFlag) ? 2 : 1, colour);
    CPen* old = dc.SelectObject(&pen);
    const CString& portA = info.texts[CableInfo::kEndA_PortName];
    const CString& portB = info.texts[CableInfo::kEndB_PortName];
    const int x1 = info.startX, y1 = info.startY, x2 = info.endX, y2 = info.endY;
    if (x1 != x2 && info.Has(CableInfo::kFeederFlag))
    {
        // A feeder gets a marker at its first end only; other cables get one at both ends.
        m_cables.DrawConnectionMarker(dc, x1, y1 - 2, portA, colour, info.Has(CableInfo::kBiasInjectorFlag));
    }
    else if (x1 != x2)
    {
        m_cables.DrawConnectionMarker(dc, x1, y1 - 2, portA, colour, false);
        // When the cable comes from the left, the marker is set 4 pixels back from the end: x 300
        // gives 296. From the right it stays at the end itself.
        m_cables.DrawConnectionMarker(dc, x1 < x2 ? x2 - 4 : x2, y2 - 2, portB, colour, false);
    }
    else
    {
        const CString& endA = info.texts[CableInfo::kEndA_Unit];
        // This branch is for ends on the same x. Markers move 4 pixels to the left, except for
        // units named RRU or DRU and for the two power ways.
        const bool straight =
            endA.Find("RRU") >= 0 || endA.Find("DRU") >= 0 || info.wayId == dwPFWD || info.wayId == dwPREF;
        const int dx = straight ? 0 : -4;
        m_cables.DrawConnectionMarker(dc, x1 + dx, y1 - 2, portA, colour, false);
        m_cables.DrawConnectionMarker(dc, x2 + dx, y2 - 2, portB, colour, false);
    }
    // The pen is destroyed at the end of the method, and GDI requires that it is no longer
    // selected then.
    dc.SelectObject(old);
}

void CHW_PicoView::ConnectInMainRU_Wgt(CDC& dc)
{
    // The code below reads point 0, which an empty list does not have.
    if (m_mainRU_Points.GetSize() == 0)
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    INT_PTR lowest = 0;
    for (INT_PTR i = 0; i < m_mainRU_Points.GetSize(); ++i)
    {
        const velk::ui::CPoint& p = m_mainRU_Points[i];
        dc.MoveTo(p.x, p.y);
        dc.LineTo(p.x - m_busOffset, p.y);
        // y grows downwards, so the greatest y is the lowest BSU. With points at y 50 and 150, x
        // 80 and an offset of 40, the upright line runs from (40, 50) to (40, 150).
        if (p.y > m_mainRU_Points[lowest].y)
            lowest = i;
    }
    const velk::ui::CPoint& first = m_mainRU_Points[0];
    const velk::ui::CPoint& last = m_mainRU_Points[lowest];
    dc.MoveTo(first.x - m_busOffset, first.y);
    dc.LineTo(last.x - m_busOffset, last.y);
    dc.SelectObject(old);
}

void CHW_PicoView::ShowHideCable(CDC& dc, int way, bool show)
{
    // No filter and no radio-group rules: the revision plays no part.
    m_cables.ShowHideCable(dc, way, show, StructRev{}, {},
                           [this](CDC& on, const CableInfo& info) { ConnectViewObjects(on, info); });
}

void CHW_PicoView::ResetTooltips()
{
    m_cables.ResetTooltips();
}

void CHW_PicoView::HideTooltips()
{
    m_cables.HideTooltips();
}

void CHW_PicoView::InvalidateUpdateRect()
{
    InvalidateRect(&m_updateRect, TRUE);
}

void CHW_PicoView::OnPaint()
{
    // The paint DC is made before the test for a current page: it marks the area as painted, and
    // without it Windows would keep sending the paint message.
    velk::ui::CPaintDC dc(this);
    CHW_PicoView* view = s_pCurrentView;
    if (view == nullptr)
        return;
    view->ConnectInMainRU_Wgt(dc);
    for (DepWayID way : {dwTX, dwRXA, dwRXB})
        if (view->IsWayShown(way))
            view->ShowHideCable(dc, way, true);
}

void CHW_PicoView::OnCheckWay(DepWayID way, UINT check)
{
    const int state = IsDlgButtonChecked(int(check)) != 0 ? 1 : 0;
    (way == dwTX ? m_tx : way == dwRXA ? m_rxa : m_rxb) = state;
    ResetTooltips();
    {
        // The cable is taken off in both cases; a way that was just checked comes back through
        // OnPaint after the invalidation. The block releases the DC before that repaint is asked
        // for.
        velk::ui::CClientDC dc(this);
        ShowHideCable(dc, way, false);
    }
    InvalidateUpdateRect();
}

void CHW_PicoView::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    if (const WayLabel* toggled = DrawWayLabel(drawItem, kWayBoxes, std::size(kWayBoxes)))
        OnCheckWay(toggled->way, toggled->check);
    CHW_BaseView::OnDrawItem(id, drawItem);
}

BOOL CHW_PicoView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (const WayLabel& row : kWayBoxes)
        if (row.check == id)
        {
            if (code == BN_CLICKED)
                OnCheckWay(row.way, row.check);
            return CHW_BaseView::OnCommand(wParam, lParam);
        }
    // Clicks on the way labels take effect in OnDrawItem, so here they are only passed on.
    if (id == IDC_HW_LABEL_TX || id == IDC_HW_LABEL_RXA || id == IDC_HW_LABEL_RXB)
        return CHW_BaseView::OnCommand(wParam, lParam);
    if (id == IDC_HW_LABEL_FAULTS || id == IDC_HW_CHECK_FAULTS)
    {
        GetFaulty(true);
        // The search pumps messages: a rebuild of the view bar may have deleted this page meanwhile.
        if (s_pCurrentView != this)
            return TRUE;
        InvalidateUpdateRect();
        return CHW_BaseView::OnCommand(wParam, lParam);
    }
    CViewObjectButton* widget = nullptr;
    for (int n = 0; n < kBsuWidgets; ++n)
        if (kBsuIds[n] == id)
            widget = &m_bsu[std::size_t(n)];
    for (int s = 0; s < kSystems; ++s)
        if (kSystemIds[s] == id)
            widget = &m_antSys[std::size_t(s)];
    // Antenna widgets are not in the fixed id tables and are looked up in the antenna lists, after
    // the other widgets.
    if (widget == nullptr)
        widget = AntennaWidgetOf(m_antennas, kSystems, id);
    if (widget != nullptr && code == BN_CLICKED)
        AnyButtonClick(widget);
    else if (widget != nullptr && code == BN_DOUBLECLICKED)
        AnyButtonDoubleClick(widget);
    return CHW_BaseView::OnCommand(wParam, lParam);
}

void CHW_PicoView::OnMouseMove(UINT flags, velk::ui::CPoint point)
{
    // The pico page has no RXA-and-RXB feeders.
    if (m_cables.MouseMove(point.x, point.y, 0) != 0)
        InvalidateUpdateRect();
    CHW_BaseView::OnMouseMove(flags, point);
}

void CHW_PicoView::OnLButtonDown(UINT flags, velk::ui::CPoint point)
{
    CHW_BaseView::OnLButtonDown(flags, point);
    InvalidateUpdateRect();
}

void CHW_PicoView::OnLButtonDblClk(UINT, velk::ui::CPoint point)
{
    m_cables.DoubleClick(point.x, point.y);
}

void CHW_PicoView::AfterScroll()
{
    // The first two calls refresh m_viewRect and the BSU points. The last one measures from both,
    // so it has to come after them or the cables would end where the widgets stood before
    // scrolling.
    SetUpdateRectangles();
    CalculateConnectionsPoints();
    ResetTooltips();
    CalculateCableConnectionPoints();
}
