/*
 * Draws a radio page on which a main unit, remote radio units, TMAs and the antenna sectors are
 * joined by cables, one record per cable and radio way. Set-up places the buttons first; Update
 * then turns the configuration's cables and feeders into records, drops those without a place to
 * end at, and hands the rest to the cable handler m_cables. Each record next gets the coordinates
 * of its two ends, which the drawing methods read. Positions are relative to m_viewRect, so that
 * rectangle must be current before a place is computed. Hooks such as CalculateModelPoints,
 * ModelSecondEnd and ClassifyEnd supply what differs from one model of the page to another.
 */
#include "velk/views/hw_lezu_doka_view.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/ru_passive.h"
#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/view_module.h"

#include "general/error_handler.h"
#include "platform/ui/gdi.h"

#include <algorithm>
#include <cstdlib>

using namespace velk::resources;
using velk::ui::CDC;
using velk::ui::CPen;

IMPLEMENT_DYNAMIC(CHW_LezuDokaView, CHW_BaseView)

namespace
{

constexpr int kCaptionShift = 32;
// Half of kMarkerSize: a marker for a line end at y 100 starts at y 98.
constexpr int kMarkerLift = 2;
constexpr int kMarkerSize = 4;
constexpr int kTmaTypeWithoutBias = 4; // externally powered

constexpr CHW_BaseView::WayLabel kWayBoxes[] = {
    {dwTX, IDC_HW_CHECK_TX, IDC_HW_LABEL_TX},
    {dwRXA, IDC_HW_CHECK_RXA, IDC_HW_LABEL_RXA},
    {dwRXB, IDC_HW_CHECK_RXB, IDC_HW_LABEL_RXB},
};
constexpr DepWayID kPaintOrder[] = {dwTX, dwRXA, dwRXB};
constexpr DepWayID kDrawnWays[] = {dwTX, dwRXA, dwRXB};
constexpr std::array<int, 3> kCaptionIds = {IDC_HW_ANT_CAPTION_A, IDC_HW_ANT_CAPTION_B, IDC_HW_ANT_CAPTION_C};
constexpr std::array<int, 3> kFirstAntennaIds = {IDC_HW_ANTENNA_A, IDC_HW_ANTENNA_B, IDC_HW_ANTENNA_C};

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

int Width(const RECT& r)
{
    return r.right - r.left;
}

// The instance is widened to int before the comparison, so a caller's int is matched as it is and
// not cut down to the type of the field.
bool HoldsUnit(const CArray<FuncId, FuncId>& units, FuncType type, int instance)
{
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        if (units[i].funcType == type && int(units[i].instance) == instance)
            return true;
    return false;
}

const CCablePage::Policy& LezuDokaPolicy()
{
    // A local static is built on first use and lives to the end of the program, so the constructor
    // can hand the base class a reference to it.
    static const CCablePage::Policy policy{
        {RGB(0, 0, 0), RGB(0, 128, 64), RGB(0, 0, 255)}, false, RGB(207, 219, 240)};
    return policy;
}

} // namespace

CHW_LezuDokaView::CHW_LezuDokaView(UINT templateId)
    : CHW_CablePageView(templateId, LezuDokaPolicy(), {kWayBoxes, kPaintOrder})
{
    // TX starts as shown, which matches the TX box that OnInitDialog ticks; change the two
    // together.
    m_wayStates[dwTX] = 1;
    if (CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr)
        m_cabinetType = idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet);
}

CHW_LezuDokaView::~CHW_LezuDokaView()
{
    // The antenna lists hold raw pointers to objects that the page owns, so each list is deleted
    // here.
    for (CArray<AntRes*>& list : m_antennas)
        DeleteAntennas(list);
    m_cables.EmptyCableHandler();
}

// The first row with the port's name wins; a port that is not in the map gets the caller's
// fallback code.
CString CHW_LezuDokaView::PositionOf(std::span<const PortPosition> map, const CString& port,
                                     const char* fallback)
{
    for (const PortPosition& row : map)
        if (port == row.port)
            return row.code;
    return fallback;
}

// Gives an empty name when there is no configuration object, so callers must test for that before
// they search a unit's text for it.
CString CHW_LezuDokaView::TrxName()
{
    CConfigObj* config = m_pObjectManager != nullptr ? m_pObjectManager->GetConfigObj() : nullptr;
    return config != nullptr ? config->GetTRX_Name(int(m_cabinetType)) : CString();
}

CString CHW_LezuDokaView::NameOf(CBaseObject* object)
{
    CString name;
    if (object != nullptr)
        object->GetName(name);
    return name;
}

// Reads the digits after the first blank: "Antenna 12" gives 12. A text without a blank is read
// from its start, so "TMA_A" gives 0, the same as instance 0.
int CHW_LezuDokaView::NumberOf(const CString& unit)
{
    const int blank = unit.Find(' ');
    return std::atoi((blank < 0 ? unit : unit.Mid(blank + 1)).GetString());
}

// The result is relative to the page's corner held in m_viewRect; after the page has moved,
// refresh that rectangle with GetWindowRect first.
RECT CHW_LezuDokaView::Place(int id)
{
    return PlaceOnPage(id, m_viewRect);
}

POINT CHW_LezuDokaView::CornerOf(int id)
{
    const RECT r = Place(id);
    return POINT{r.right, r.top};
}

// The middle of the left edge, where lines from the left arrive. The half is rounded down: top 40
// and height 21 give y 50.
POINT CHW_LezuDokaView::MiddleOf(int id)
{
    const RECT r = Place(id);
    return POINT{r.left, r.top + Height(r) / 2};
}

// The band is added only when BandCaption has a text for the unit's frequency; otherwise the head
// stands alone.
CString CHW_LezuDokaView::RruCaption(const CString& head, FuncType type, int instance)
{
    const CString band = BandCaption(GetFreqForRU(type, instance));
    return band.IsEmpty() ? head : head + band;
}

BOOL CHW_LezuDokaView::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_LezuDokaView::OnInitDialog()");
    BeforeInit();
    // Taken before any position is computed, as Place and the left margin subtract this corner.
    GetWindowRect(&m_viewRect);
    CheckDlgButton(IDC_HW_CHECK_TX, BST_CHECKED);
    m_mainUnit.InitializeTextButton(IDC_HW_MAIN_RU_REMOTE, this, MainUnitText(), btfUnchanged);
    for (std::size_t n = 0; n < m_rru.size(); ++n)
        m_rru[n].InitializeTextButton(UINT(kHwRemoteTruIds[n]), this, "RRU", btfUnchanged);
    for (int k = 0; k < kTmaWidgets; ++k)
        m_tma[std::size_t(k)].InitializeTextButton(UINT(kHwRugTmaIds[std::size_t(k)]), this, "TMA",
                                                   btfUnchanged);
    for (int s = 0; s < kSectors; ++s)
        m_antSys[std::size_t(s)].InitializeTextButton(UINT(kHwAntennaSystemIds[std::size_t(s)]), this,
                                                      "ANT\nSYS", btfLineFeeds);
    InitModelButtons();
    m_mainUnit.SetWgtType(ftDX, oetRU);
    m_mainUnit.SetWgtInstance(0);
    for (int s = 0; s < kSectors; ++s)
    {
        m_antSys[std::size_t(s)].SetWgtType(0, oetMiscObject);
        m_antSys[std::size_t(s)].SetWgtInstance(s);
    }
    // The sizes are measured before UpdateRU_Widgets, because PlaceAntennaButtons divides the
    // height of the antenna system box among its antennas.
    m_mainUnit.GetClientRect(&m_mainUnitSize);
    m_rru[0].GetClientRect(&m_rruSize);
    for (int s = 0; s < kSectors; ++s)
        m_antSys[std::size_t(s)].GetClientRect(&m_antSysSize[s]);
    RECT main;
    m_mainUnit.GetWindowRect(&main);
    // Half of the gap between the page's left edge and the main unit: a unit that starts at 40
    // gives 20. ConnectInMainRU_Wgt draws its vertical line this far left of the units.
    m_leftMargin = (main.left - m_viewRect.left) / 2;

    // The order matters from here on. The antenna lists must exist before their buttons are
    // placed, the buttons before the widget array collects them, and the TMAs and antennas must be
    // in place before Update, which drops cables whose end has no widget.
    CalculateConnectionsPoints();
    AddAntenna();
    UpdateRU_Widgets();
    FillWidgetArray();
    Update();
    SetUpdateRectangles();
    AfterInit();

    if (velk::ui::CWnd* owner = GetOwner() != nullptr ? GetOwner() : GetParent())
        owner->SetWindowText("Radio View");
    TakeExtentAndBindWidgets();
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    // The fault label and its box are hidden in every other state, and also when there is no IDB
    // object.
    const int shown = idb != nullptr && idb->GetVelk_State() == 5 ? SW_SHOW : SW_HIDE;
    for (int id : {int(IDC_HW_LABEL_FAULTS), int(IDC_HW_CHECK_FAULTS)})
        if (velk::ui::CWnd* faults = GetDlgItem(id))
            faults->ShowWindow(shown);
    ResetTooltips();
    // Set last, so that the flag is not raised while the page is still half built.
    m_initialised = 1;
    VELK_RETURN(TRUE);
}

void CHW_LezuDokaView::AddAntenna()
{
    AddAntennas(m_antennas, kSectors);
}

void CHW_LezuDokaView::UpdateRU_Widgets()
{
    VELK_TRACE_FUNCTION("CHW_LezuDokaView::UpdateRU_Widgets()");
    m_mainUnit.SetWgtType(ftDX, oetRU);
    m_mainUnit.SetWgtInstance(0);
    // The hook may leave an error pending; the antennas and TMAs are then not placed.
    UpdateModelWidgets();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    PlaceAntennaButtons();
    // Hidden first, so that a TMA of an earlier configuration does not linger. EndsHavePlace reads
    // this visibility and refuses a cable to a hidden TMA.
    for (CViewObjectButton& tma : m_tma)
        tma.ShowWindow(SW_HIDE);
    PlaceTmas(*this, true);
    VELK_RETURN();
}

void CHW_LezuDokaView::PlaceAntennaButtons()
{
    for (int s = 0; s < kSectors; ++s)
    {
        CArray<AntRes*>& list = m_antennas[s];
        // A sector has fifteen antenna controls: the antennas past them have no button.
        while (list.GetSize() > kHwAntennasPerSystem)
        {
            CString text;
            text.Format("Antenna %d of sector %d has no button", list[kHwAntennasPerSystem]->instance, s);
            VELK_TRACE_MSG(text.GetString());
            // The list owns its antennas, so the object is deleted before its entry goes. The
            // index stays the same because later entries move down: with 17 antennas, index 15 is
            // removed twice.
            delete list[kHwAntennasPerSystem];
            list.RemoveAt(kHwAntennasPerSystem);
        }
        if (list.GetSize() == 0)
            continue;
        // The height of the box is split by whole-number division: 100 pixels and a share count of
        // 3 give 33 for each antenna, and the remainder is left over.
        const int share = Height(m_antSysSize[s]) / AntennaShare(s, int(list.GetSize()));
        const RECT box = Place(kHwAntennaSystemIds[std::size_t(s)]);
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            PlaceAntennaWidget(*list[i], UINT(kFirstAntennaIds[std::size_t(s)]), int(i), box, share);
    }
}

void CHW_LezuDokaView::FillWidgetArray()
{
    // Emptied first, so the method can run again without doubling entries. The array points at
    // members of the page and at the antennas' buttons, so it must be refilled whenever the
    // antenna lists change.
    m_pWidgetArray->RemoveAll();
    m_pWidgetArray->Add(&m_mainUnit);
    for (CViewObjectButton& w : m_rru)
        m_pWidgetArray->Add(&w);
    AddModelUnitWidgets();
    for (CViewObjectButton& w : m_tma)
        m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_antSys)
        m_pWidgetArray->Add(&w);
    AddModelLastWidgets();
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->widget != nullptr)
                m_pWidgetArray->Add(list[i]->widget);
}

void CHW_LezuDokaView::SetUpdateRectangles()
{
    GetWindowRect(&m_viewRect);
    const RECT main = Place(IDC_HW_MAIN_RU_REMOTE);
    const RECT last = Place(IDC_HW_ANT_SYS_C);
    const RECT lowest = Place(LowestBoxId());
    // Covers the strip between the right edge of the main unit and the left edge of the last
    // antenna system, down to the model's lowest box. Whatever is drawn outside it is not covered
    // by this rectangle.
    m_updateRect = RECT{main.right, main.top, last.left, lowest.bottom};
}

void CHW_LezuDokaView::CalculateConnectionsPoints()
{
    GetWindowRect(&m_viewRect);
    m_pointList.clear();
    const RECT main = Place(GetResourceID(ftDX, 0, int(m_cabinetType)));
    // The main unit's point must come first: ConnectInMainRU_Wgt takes the front of the list as
    // the main unit and the rest as branches.
    m_pointList.push_back(POINT{main.right, main.top + Height(main) / 2});
    CalculateModelPoints();
}

CViewObjectButton* CHW_LezuDokaView::GetTMAbutton(int funcType, int position)
{
    return TmaWidgetOf(m_tma, funcType, position);
}

int CHW_LezuDokaView::GetAntResId(int instance) const
{
    return AntResIdOf(m_antennas, kSectors, instance);
}

COLORREF CHW_LezuDokaView::GetColor(const CableInfo& info)
{
    // The fault colour goes before the way's colour. After that only the two receive ways have a
    // colour of their own; TX and other ways are black.
    if (info.Has(CableInfo::kFaultyFlag))
        return kFaultyColour;
    return info.wayId == dwRXA || info.wayId == dwRXB ? WayColour(info.wayId) : RGB(0, 0, 0);
}

// Draws a tree on the left of the units: a short stub from each unit and one vertical line that
// joins them. The first point lies on the right edge of the main unit, so its width w is taken off
// to reach the left edge. With a point at x 140, w 100 and a margin of 20, the stub runs from 40
// to 20.
void CHW_LezuDokaView::ConnectInMainRU_Wgt(CDC& dc)
{
    if (m_pointList.empty())
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    const POINT p = m_pointList.front();
    const int w = Width(m_mainUnitSize);
    const int m = m_leftMargin;
    dc.MoveTo(p.x - w, p.y);
    dc.LineTo(p.x - w - m, p.y);
    // Starts at the main unit itself, so with no other point the vertical line has no length.
    POINT lowest{p.x - w, p.y};
    for (std::size_t i = 1; i < m_pointList.size(); ++i)
    {
        const POINT q = m_pointList[i];
        if (SkipsTreePoint(q))
            continue;
        dc.MoveTo(q);
        dc.LineTo(q.x - m, q.y);
        // Y grows downwards, so the greatest y is the lowest unit, where the vertical line ends.
        if (q.y > lowest.y)
            lowest = q;
    }
    dc.MoveTo(p.x - m - w, p.y);
    dc.LineTo(lowest.x - m, lowest.y);
    // The old pen goes back before the local pen is destroyed, as a pen must not be deleted while
    // it is selected.
    dc.SelectObject(old);
}

bool CHW_LezuDokaView::MarksAtOwnX(const CString& firstUnit) const
{
    return Holds(firstUnit, "RRU");
}

// Draws the port markers at the ends of one record. A slanted or horizontal feeder gets a marker
// at its first end only, with the bias injector if it has one; other cables get one at both ends.
void CHW_LezuDokaView::ConnectViewObjects(CDC& dc, const CableInfo& info)
{
    const COLORREF colour = GetColor(info);
    CPen pen(PS_SOLID, info.Has(CableInfo::kFaultyFlag) ? 2 : 1, colour);
    CPen* old = dc.SelectObject(&pen);
    const CString& portA = info.texts[CableInfo::kEndA_PortName];
    const CString& portB = info.texts[CableInfo::kEndB_PortName];
    const int x1 = info.startX, y1 = info.startY - kMarkerLift, x2 = info.endX, y2 = info.endY - kMarkerLift;
    if (x1 != x2 && info.Has(CableInfo::kFeederFlag))
        m_cables.DrawConnectionMarker(dc, x1, y1, portA, colour, info.Has(CableInfo::kBiasInjectorFlag));
    else if (x1 != x2)
    {
        m_cables.DrawConnectionMarker(dc, x1, y1, portA, colour, false);
        // A marker extends to the right of its x, so at a right-hand end it is moved left by its
        // size to stay outside the unit: an end at 300 is marked from 296.
        m_cables.DrawConnectionMarker(dc, x1 < x2 ? x2 - kMarkerSize : x2, y2, portB, colour, false);
    }
    else
    {
        // Both ends have the same x, so the direction of the cable does not tell on which side the
        // markers belong. They stand at the line itself for the units MarksAtOwnX names and for
        // the PFWD and PREF ways, and 4 pixels to the left otherwise.
        const bool own =
            MarksAtOwnX(info.texts[CableInfo::kEndA_Unit]) || info.wayId == dwPFWD || info.wayId == dwPREF;
        const int dx = own ? 0 : -kMarkerSize;
        m_cables.DrawConnectionMarker(dc, x1 + dx, y1, portA, colour, false);
        m_cables.DrawConnectionMarker(dc, x2 + dx, y2, portB, colour, false);
    }
    dc.SelectObject(old);
}

void CHW_LezuDokaView::ShowHideCable(CDC& dc, int way, bool show)
{
    m_cables.ShowHideCable(
        dc, way, show, 0, [](const CableInfo&, bool on) { return on; },
        [this](CDC& on, const CableInfo& info) { ConnectViewObjects(on, info); });
}

void CHW_LezuDokaView::FindFaults()
{
    GetFaulty(true);
}

// The argument is not needed: the area is only marked for repainting, whichever way the box was
// switched.
void CHW_LezuDokaView::ShowFaultyLines(bool)
{
    InvalidateUpdateRects();
}

CViewObjectButton* CHW_LezuDokaView::WidgetOf(UINT id)
{
    if (id == IDC_HW_MAIN_RU_REMOTE)
        return &m_mainUnit;
    for (std::size_t n = 0; n < m_rru.size(); ++n)
        if (UINT(kHwRemoteTruIds[n]) == id)
            return &m_rru[n];
    for (std::size_t n = 0; n < m_tma.size(); ++n)
        if (UINT(kHwRugTmaIds[n]) == id)
            return &m_tma[n];
    for (std::size_t s = 0; s < m_antSys.size(); ++s)
        if (UINT(kHwAntennaSystemIds[s]) == id)
            return &m_antSys[s];
    if (CViewObjectButton* widget = ModelWidgetOf(id))
        return widget;
    // The antennas' buttons are made at run time and kept in the lists, so they are looked up
    // last, after the fixed and the model's own ones.
    return AntennaWidgetOf(m_antennas, kSectors, id);
}

// ---- The cable lists ----

bool CHW_LezuDokaView::GetDepWaysForRU(FuncType funcType, int instance, CArray<FuncId>& mains,
                                       CArray<DepWayID>& ways)
{
    // Fills two parallel lists: entry i says that main unit mains[i] reaches the given unit on
    // ways[i]. A main unit can occur once per way: if main 0 holds the unit on TX and RXA and main
    // 1 on TX, the lists are 0, 1, 0 and TX, TX, RXA.
    VELK_TRACE_FUNCTION("CHW_LezuDokaView::GetDepWaysForRU()");
    mains.RemoveAll();
    ways.RemoveAll();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    if (!VELK_CHECK(config != NULL))
        VELK_ERROR_RETURN(false);
    CArray<FuncId, FuncId> units;
    config->GetDependentMainRUs(funcType, instance, units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // Way by way, so that the matches come ordered by way, each way in main-unit order.
    for (DepWayID way : kDrawnWays)
        for (INT_PTR m = 0; m < units.GetSize(); ++m)
        {
            CArray<FuncId, FuncId> wayUnits;
            config->GetDependencyWay(units[m].funcType, units[m].instance, BYTE(way), wayUnits);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
            if (HoldsUnit(wayUnits, funcType, instance))
            {
                mains.Add(units[m]);
                ways.Add(way);
            }
        }
    // False stands for "in no way" as well as for a failure, so a caller that must tell them apart
    // tests NoErrorPending, as Update does.
    VELK_RETURN(mains.GetSize() > 0);
}

// Appends to info.functions and does not clear it, so a copied record must be emptied first. Each
// main unit that uses the record's way adds itself and then the units of that way; a unit shared
// by two main units is therefore listed twice.
void CHW_LezuDokaView::AddWayUnits(CableInfo& info, const CArray<FuncId>& mains, const CArray<DepWayID>& ways)
{
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    for (INT_PTR m = 0; m < mains.GetSize() && m < ways.GetSize(); ++m)
    {
        if (ways[m] != info.wayId)
            continue;
        info.functions.Add(mains[m]);
        CArray<FuncId, FuncId> units;
        config->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(info.wayId), units);
        for (INT_PTR i = 0; i < units.GetSize(); ++i)
            info.functions.Add(units[i]);
    }
}

void CHW_LezuDokaView::AddFeederRecords(const CableInfo& info, const CArray<DepWayID>& ways,
                                        CArray<CableInfo>& records)
{
    CArray<FuncId> mains;
    CArray<DepWayID> mainWays;
    GetDepWaysForRU(info.funcType, info.instance, mains, mainWays);
    for (INT_PTR w = 0; w < ways.GetSize(); ++w)
    {
        // Each way gets its own copy with the same ends. The unit list is cleared because it
        // depends on the way.
        CableInfo record = info;
        record.wayId = ways[w];
        record.functions.RemoveAll();
        AddWayUnits(record, mains, mainWays);
        m_way3 = m_way3 || record.wayId == dwRXB;
        records.Add(record);
    }
}

// Finds both ends of a feeder and the ways it carries. The first end is the unit on the radio
// side, found by walking a way backwards from the antenna; the second is a TMA, an end chosen by
// the model, or the antenna. False means that the feeder is not to be drawn, with or without an
// error.
bool CHW_LezuDokaView::SetFeederCableInfo(CableInfo& info, CArray<DepWayID>& ways)
{
    VELK_TRACE_FUNCTION("CHW_LezuDokaView::SetFeederCableInfo()");
    info.flags[CableInfo::kFeederFlag] = 1;
    ways.RemoveAll();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    CApp* app = CObjectManager::GetApp();
    if (!VELK_CHECK(config != NULL && app != NULL))
        VELK_ERROR_RETURN(false);
    CArray<FuncId> mains;
    CArray<DepWayID> mainWays;
    if (!GetDepWaysForRU(info.funcType, info.instance, mains, mainWays))
        VELK_FAILURE_RETURN(false);
    if (mains.GetSize() == 0)
    {
        VELK_DATA_ERROR("funcIdList.GetSize() > 0");
        VELK_ERROR_RETURN_RECOVER(false);
    }

    bool met = false;
    bool found = false;
    FuncId other{};
    FuncId main{};
    FuncId wayMain{};
    CArray<FuncId, FuncId> units;
    // The loop stops at the first match, so info.wayId, wayMain and units still describe the
    // matching way afterwards. The steps below that look for a TMA or the antenna rely on this.
    for (INT_PTR i = 0; i < mains.GetSize() && !found; ++i)
    {
        info.wayId = mainWays[i];
        wayMain = mains[i];
        units.RemoveAll();
        config->GetDependencyWay(mains[i].funcType, mains[i].instance, BYTE(mainWays[i]), units);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        // The list runs from the radio side to the antenna. In a way of combiner, feeder and
        // antenna, the walk passes the antenna, meets the feeder, and then takes the combiner if
        // IsFeederEnd accepts its type.
        for (INT_PTR u = units.GetSize() - 1; u >= 0 && !found; --u)
        {
            if (units[u].funcType == info.funcType && units[u].instance == info.instance)
                met = true;
            else if (met && IsFeederEnd(units[u].funcType))
            {
                found = true;
                other = units[u];
                main = mains[i];
            }
        }
    }
    CStringArray names, codes, texts;
    if (found)
        config->GetPortNames(main.funcType, main.instance, BYTE(info.wayId), other.funcType, other.instance,
                             names, codes, texts);
    else if (!NoFeederEnd(info, mains, other, names, codes))
        VELK_FAILURE_RETURN(false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);

    CBaseObject* end = m_pObjectManager->GetRU_Obj(other.funcType, other.instance);
    // A receiver or combiner without an object of its own is shown as the TRX of the same
    // instance.
    if (end == nullptr && (other.funcType == ftRXD || other.funcType == ftHCOMB))
        end = m_pObjectManager->GetRU_Obj(ftTRX, other.instance);
    if (end != nullptr)
        info.texts[CableInfo::kEndA_Unit] = NameOf(end);
    AdjustFirstUnit(info);
    SetRadioSidePort(names, codes, info);

    info.flags[CableInfo::kBiasInjectorFlag] = 0;
    info.flags[CableInfo::kTmaBetweenFlag] = 0;
    // The way comes from the IDB: one without a unit before its antenna leaves no end to draw to.
    if (units.GetSize() < 2)
    {
        VELK_TRACE_MSG("A feeder whose way holds fewer than two units is not drawn");
        VELK_RETURN(false);
    }
    // The last unit is the antenna and the one before it decides the second end. For a way that
    // ends in TMA 3 and antenna 5, the feeder ends at TMA 3.
    const FuncId& beforeLast = units[units.GetSize() - 2];
    if (beforeLast.funcType == ftALNA_A || beforeLast.funcType == ftALNA_B)
    {
        info.flags[CableInfo::kTmaBetweenFlag] = 1;
        int type = 0;
        if (app->GetTMA_Type(beforeLast.funcType, BYTE(beforeLast.instance), type) != srOK)
            velk::RecoverInternalError(); // a TMA type not read: no bias injector
        else if (type != kTmaTypeWithoutBias)
            info.flags[CableInfo::kBiasInjectorFlag] = 1;
        info.texts[CableInfo::kEndB_Unit] =
            NameOf(m_pObjectManager->GetRU_Obj(beforeLast.funcType, beforeLast.instance));
    }
    else
    {
        // Three outcomes: the model rejects the feeder, leaves the end to this method, which then
        // names the antenna, or has settled the end itself, and the texts stay as they are.
        const SecondEnd own = ModelSecondEnd(info, units, wayMain, mains, other);
        if (own == kSkipFeeder)
            VELK_RETURN(false);
        if (own == kNoOwnEnd)
        {
            info.texts[CableInfo::kEndB_Unit].Format("Antenna %d", int(units[units.GetSize() - 1].instance));
            info.texts[CableInfo::kEndB_PortCode].Empty();
        }
    }
    // Keeps each way once, in the order of first appearance: TX, TX, RXA becomes TX, RXA. Without
    // this, a feeder shared by two main units would be drawn twice on the same way.
    for (INT_PTR w = 0; w < mainWays.GetSize(); ++w)
    {
        bool held = false;
        for (INT_PTR k = 0; k < ways.GetSize() && !held; ++k)
            held = ways[k] == mainWays[w];
        if (!held)
            ways.Add(mainWays[w]);
    }
    VELK_RETURN(true);
}

// Rebuilds all records from the object manager. Cables come first, then feeders; both are
// collected in one list before the handler is emptied and refilled from it.
void CHW_LezuDokaView::Update()
{
    VELK_TRACE_FUNCTION("CHW_LezuDokaView::Update()");
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    // Cleared for each rebuild and raised by any record on RXB; it decides at the end whether the
    // RXB box can be used.
    m_way3 = false;
    {
        // The busy state lasts until the end of this block, also when a return leaves it early.
        velk::views::ViewBusyScope busy;
        CArray<CableInfo> records;
        CArray<CBaseObject*> cables;
        m_pObjectManager->GetCableObjects(cables);
        for (INT_PTR c = 0; c < cables.GetSize(); ++c)
        {
            auto* cable = dynamic_cast<CCableObj*>(cables[c]);
            if (cable == nullptr || SkipsCable(cable->GetFuncType()))
                continue;
            CStringArray names, codes;
            CArray<DepWayID, DepWayID> ways;
            // The names and codes come from the IDB: a cable without four of each ends the rebuild,
            // reported, and the page has no cables.
            if (!ReadCableConnections(*cable, names, codes, ways))
                VELK_ERROR_RETURN_RECOVER();
            CString cableName;
            cable->GetName(cableName);
            CArray<FuncId> mains;
            CArray<DepWayID> mainWays;
            GetDepWaysForRU(cable->GetFuncType(), cable->GetIndex(), mains, mainWays);
            // A cable that lies in no way is no error and still gets its records, with an empty
            // unit list; only a pending error ends the rebuild.
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // One record per way, so a cable that carries TX and RXA gives two records with the
            // same ends, which can be shown and hidden separately.
            for (INT_PTR w = 0; w < ways.GetSize(); ++w)
            {
                CableInfo info;
                info.wayId = ways[w];
                info.funcType = cable->GetFuncType();
                info.instance = BYTE(cable->GetIndex());
                SetCableEnds(info, names, codes, cableName);
                AddWayUnits(info, mains, mainWays);
                m_way3 = m_way3 || info.wayId == dwRXB;
                records.Add(info);
            }
        }

        CArray<CBaseObject*> feeders;
        m_pObjectManager->GetFeederObjects(feeders);
        bool way3 = false;
        // The model may build all feeder records itself and report RXB through way3; the loop
        // below runs only when it declines.
        if (ModelFeederRecords(feeders, records, way3))
            m_way3 = m_way3 || way3;
        else
            for (INT_PTR f = 0; f < feeders.GetSize(); ++f)
            {
                auto* feeder = dynamic_cast<CRU_PassiveObj*>(feeders[f]);
                if (feeder == nullptr)
                    continue;
                CableInfo info;
                info.funcType = feeder->GetFuncType();
                info.instance = BYTE(feeder->GetIndex());
                CArray<DepWayID> ways;
                if (!SetFeederCableInfo(info, ways))
                {
                    // A feeder whose search failed is skipped; the others are drawn.
                    velk::RecoverInternalError();
                    continue;
                }
                feeder->GetName(info.texts[CableInfo::kCableName]);
                AddFeederRecords(info, ways, records);
            }

        m_cables.EmptyCableHandler();
        for (INT_PTR r = 0; r < records.GetSize(); ++r)
        {
            // A reference, so that what BeforeHandler changes is what EndsHavePlace tests and
            // AddCable receives.
            CableInfo& info = records.ElementAt(r);
            // A cable from a unit to itself has nothing to draw. Two empty names are equal too, so
            // a record without any end is dropped here as well.
            if (info.texts[CableInfo::kEndA_Unit] == info.texts[CableInfo::kEndB_Unit])
                continue;
            BeforeHandler(info);
            if (!EndsHavePlace(info))
                continue;
            m_cables.AddCable(info, GetColor(info));
        }
    }

    if (!CaptionAntennaSystems(m_antennas, kHwAntennaSystemIds, kCaptionIds))
        VELK_FAILURE_RETURN();
    for (int s = 0; s < kSectors; ++s)
        if (m_antennas[s].GetSize() > 0)
            SetRU_Position(kCaptionIds[std::size_t(s)], kCaptionShift, 0);
    // Must follow the refill, since it gives coordinates to the records that the handler holds
    // now.
    CalculateCableConnectionPoints();
    if (!m_way3)
        for (int id : {int(IDC_HW_CHECK_RXB), int(IDC_HW_LABEL_RXB)})
            if (velk::ui::CWnd* box = GetDlgItem(id))
                box->EnableWindow(FALSE);
    VELK_RETURN();
}

bool CHW_LezuDokaView::EndsHavePlace(const CableInfo& info)
{
    for (int t : {CableInfo::kEndA_Unit, CableInfo::kEndB_Unit})
    {
        const CString& unit = info.texts[t];
        const int n = NumberOf(unit);
        // Stands for "has a place": a unit that is neither a TMA nor an antenna keeps this pointer
        // and passes. A TMA needs a visible button and an antenna a control, or the pointer
        // becomes null and the cable is left out with a trace.
        const velk::ui::CWnd* widget = this;
        if (Holds(unit, "TMA_A") || Holds(unit, "TMA_B"))
        {
            const CViewObjectButton* tma = GetTMAbutton(Holds(unit, "TMA_A") ? ftALNA_A : ftALNA_B, n);
            widget = tma != nullptr && (tma->GetStyle() & WS_VISIBLE) != 0 ? tma : nullptr;
        }
        else if (Holds(unit, "Antenna"))
            widget = GetAntResId(n) != 0 ? GetDlgItem(GetAntResId(n)) : nullptr;
        if (widget == nullptr)
        {
            CString text;
            text.Format("The cable to %s has no widget to end at and is not drawn", unit.GetString());
            VELK_TRACE_MSG(text.GetString());
            return false;
        }
    }
    return true;
}

POINT CHW_LezuDokaView::GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit, CString& port)
{
    unit = info.texts[end == 0 ? CableInfo::kEndA_Unit : CableInfo::kEndB_Unit];
    port = info.texts[end == 0 ? CableInfo::kEndA_PortCode : CableInfo::kEndB_PortCode];
    instance = NumberOf(unit);
    return GetRU_Pos(unit, instance);
}

POINT CHW_LezuDokaView::GetPortOffset(const CString& unit, const CString& port, int end)
{
    POINT at{0, 0};
    CString code = "-1";
    int shift = 0;
    ClassifyEnd(unit, port, end, NumberOf(unit), at, code, shift);
    // Only a code that begins with L moves the point, to the left by the shift; for other codes x
    // stays 0.
    return POINT{Begins(code, "L") ? -shift : 0, PortDy(code)};
}

// Works out x and y of both ends. A position code holds a letter for the side and then a vertical
// offset: "L12" moves x left by the shift and y down by 12. A "-" as second character means that
// the end has no height of its own and takes that of the other end.
void CHW_LezuDokaView::SetConnectionPoint(CableInfo& info)
{
    const CString trx = TrxName();
    POINT ref{0, 0};
    for (int end = 0; end < 2; ++end)
    {
        const CString& unit = info.texts[end == 0 ? CableInfo::kEndA_Unit : CableInfo::kEndB_Unit];
        const CString& port = info.texts[end == 0 ? CableInfo::kEndA_PortCode : CableInfo::kEndB_PortCode];
        const int n = NumberOf(unit);
        // Each end starts from no kind, so that one of no known kind never takes the other end's code.
        CString code = "-1";
        int shift = 0;
        velk::ui::CWnd* button = nullptr;
        if (Holds(unit, "TMA_A") || Holds(unit, "TMA_B"))
            button = GetTMAbutton(Holds(unit, "TMA_A") ? ftALNA_A : ftALNA_B, n);
        else if (Holds(unit, "Antenna"))
            button = GetAntResId(n) != 0 ? GetDlgItem(GetAntResId(n)) : nullptr;
        if (button != nullptr)
        {
            const RECT r = PlaceOnPage(*button, m_viewRect);
            ref = POINT{r.left, r.top + Height(r) / 2};
            // Zero marks a height that is not yet known, in the tests after the loop. A button
            // whose middle lies exactly at 0 is therefore moved to 1, or its height would be
            // replaced by the other end's.
            if (ref.y == 0)
                ref.y = 1;
            // The reference is already the middle of the button's left edge, so the code adds no
            // offset, and the shift is still 0.
            code = "L0";
        }
        else if (!Holds(unit, "TMA_A") && !Holds(unit, "TMA_B") && !Holds(unit, "Antenna"))
            ClassifyEnd(unit, port, end, n, ref, code, shift);
        const int x = ref.x - (Begins(code, "L") ? shift : 0);
        int& ex = end == 0 ? info.startX : info.endX;
        int& ey = end == 0 ? info.startY : info.endY;
        ex = x;
        if (code.GetLength() > 1 && code[1] == '-')
            ey = end == 0 ? info.endY : info.startY;
        else
            ey = ref.y + std::atoi(code.Mid(1).GetString());
    }
    const CString& first = info.texts[CableInfo::kEndA_Unit];
    // Fills in the missing height, which makes the cable horizontal. TRX and CDU ends are left at
    // 0. The empty-name test keeps a missing TRX name from counting as a match.
    if (info.startY == 0 && !(Holds(first, trx.GetString()) && !trx.IsEmpty()) && !Holds(first, "CDU"))
        info.startY = info.endY;
    if (info.endY == 0 && !Holds(info.texts[CableInfo::kEndB_Unit], "CDU"))
        info.endY = info.startY;
}

void CHW_LezuDokaView::CalculateCableConnectionPoints()
{
    // The page may have moved since the last call, and each place is computed from this corner.
    GetWindowRect(&m_viewRect);
    m_cables.PlaceCables(
        [this](int, CableInfo& info)
        {
            SetConnectionPoint(info);
            // Must come after SetConnectionPoint, which writes the coordinates of both ends anew
            // and would overwrite an offset made before it.
            WayOffsets(info);
        });
}
