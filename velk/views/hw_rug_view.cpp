/*
 * Lays out a cabinet page with one DUG, its radio units, external units, TMAs and antennas, and
 * keeps one record per cable between them. Update collects the records through callbacks, appends
 * a Y-link for the TRUs, drops records whose two ends carry the same name and hands the rest to
 * m_cables. An end is tied to a widget by its unit text: GetRU_Pos and GetPortOffset parse the
 * name and port code and look them up in m_points and the two port maps. Those points and maps
 * therefore have to be filled before CalculateCableConnectionPoints runs. Painting goes back
 * through FilterShowCable, which narrows the cables to the selected widget, and
 * ConnectViewObjects, which draws the port markers.
 */
#include "velk/views/hw_rug_view.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ru_passive.h"
#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/view_module.h"

#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "platform/ui/gdi.h"

#include <algorithm>
#include <cstdlib>

using namespace velk::resources;
using velk::ui::CDC;
using velk::ui::CPen;

IMPLEMENT_DYNAMIC(CHW_RUG_View, CHW_BaseView)

CHW_RUG_View* CHW_RUG_View::s_pCurrentView = nullptr;

namespace
{

// Extra pixels above the higher of the first radio unit and antenna system A in the right-hand
// update rectangle.
constexpr int kUpdateRectMargin = 2;
// A TX feeder to port 44 runs above its RX feeders, one to any other port below.
constexpr int kTxFeederShiftOn44 = -5;
constexpr int kTxFeederShift = 5;
// Used both in the page's policy and in GetColor, so a change here reaches the two together.
constexpr COLORREF kYLinkColour = RGB(128, 0, 128);
// A TMA of this type gets no bias injector flag in SetFeederCableInfo.
constexpr int kTmaTypeWithoutBias = 4;

// A way's box and its coloured label; the Filter label takes the TX way's black.
constexpr CHW_BaseView::WayLabel kWayBoxes[] = {
    {dwTX, IDC_HW_CHECK_TX, IDC_HW_LABEL_TX},    {dwRXA, IDC_HW_CHECK_RXA, IDC_HW_LABEL_RXA},
    {dwRXB, IDC_HW_CHECK_RXB, IDC_HW_LABEL_RXB}, {dwRXC, IDC_HW_CHECK_RXC, IDC_HW_LABEL_RXC},
    {dwRXD, IDC_HW_CHECK_RXD, IDC_HW_LABEL_RXD}, {dwTX, IDC_HW_CHECK_FILTER, IDC_HW_LABEL_FILTER},
};

// The ways the paint draws when their boxes are ticked; the Y-links (CPRI) always, last.
constexpr DepWayID kPaintOrder[] = {dwTX, dwRXA, dwRXB, dwRXC, dwRXD};

// The DUG's RI port of a RUG by the instance of the RUG's first unit.
struct DugRugPort
{
    int instance;
    const char* code;
    const char* name;
};
// The instances step by two because a RUG holds two TRXs: a RUG whose first unit has instance 4 is
// wired to port 208, RI C. An instance without a row leaves the port texts of the Y-link empty.
constexpr DugRugPort kDugRugPorts[] = {
    {0, "206", "RI A"}, {2, "207", "RI B"}, {4, "208", "RI C"},
    {6, "209", "RI D"}, {8, "210", "RI E"}, {10, "211", "RI F"},
};

// Port code on a radio unit and its place. A leading L moves the cable end to the left by the
// widget's width in GetPortOffset, and PortDy turns the place into a height. Of these ports only
// 206, where the Y-link ends, has an L.
const char* const kPortPositions[][2] = {
    {"1", "R12"},   {"2", "R32"},   {"19", "R12"},  {"20", "R18"},  {"44", "R6"},  {"45", "R34"},
    {"84", "R4"},   {"85", "R8"},   {"96", "R20"},  {"98", "R22"},  {"97", "R24"}, {"99", "R24"},
    {"100", "R30"}, {"151", "R34"}, {"152", "R40"}, {"206", "L22"},
};
const char* const kDugPorts[] = {"206", "207", "208", "209", "210", "211"};

// Unlike Begins this does not turn away an empty part, so SetConnectionPoint tests the TRX name
// for emptiness itself.
bool Holds(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

// An empty prefix matches nothing. TrxName can be empty, and a plain search could then take a DUG
// or an antenna for a radio unit.
bool Begins(const CString& text, const CString& part)
{
    return !part.IsEmpty() && text.Find(part.GetString()) == 0;
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

int Width(const RECT& r)
{
    return r.right - r.left;
}

// Guards the arrays that have one entry per position. The numbers tested come from TRU objects and
// from parsed unit texts, so they may lie outside.
bool InRows(int n)
{
    return n >= 0 && n < CHW_RUG_View::kPositions;
}

// Appends without looking for duplicates. FilterShowCable stops at the first match, so a repeated
// unit does not change its answer.
void AddUnits(CArray<FuncId>& to, const CArray<FuncId, FuncId>& units)
{
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        to.Add(units[i]);
}

// A null object gives an empty name, so callers can pass the result of a lookup straight in.
CString NameOf(CBaseObject* object)
{
    CString name;
    if (object != nullptr)
        object->GetName(name);
    return name;
}

// The policy is a function's static because the base class constructor needs it before the members
// of the page exist. It is built on the first call and shared after that.
const CCablePage::Policy& RugPolicy()
{
    static const CCablePage::Policy policy{
        {RGB(0, 0, 0), RGB(0, 128, 64), RGB(0, 0, 255), RGB(128, 0, 0), RGB(255, 128, 0), kYLinkColour},
        false};
    return policy;
}

} // namespace

CHW_RUG_View::CHW_RUG_View() : CHW_CablePageView(IDD_HW_RUG_VIEW, RugPolicy(), {kWayBoxes, kPaintOrder})
{
    BeginPage(s_pCurrentView);
    // The Y-links have no box in kWayBoxes that could tick them, so their way is switched on here.
    m_wayStates[dwCPRI] = 1;
    // Read once, at construction. SetFeederCableInfo chooses port names and bias injectors by it;
    // without an object manager or IDB the member keeps its initial value.
    if (CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr)
        m_cabinetType = idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet);
}

CHW_RUG_View::~CHW_RUG_View()
{
    EndPage(s_pCurrentView, m_antennas);
}

// The configured name of a radio unit. It is the widgets' caption and also the prefix by which a
// cable end is recognised as a radio unit, so without a config object, when it is empty, no end
// counts as one.
CString CHW_RUG_View::TrxName()
{
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    return config != nullptr ? config->GetTRX_Name(-1) : CString();
}

BOOL CHW_RUG_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_RUG_View::OnInitDialog()");
    BeginInitDialog(m_viewRect);
    m_dug.InitializeTextButton(IDC_HW_DXU, this, "DUG", btfVertical);
    const CString trx = TrxName();
    for (int n = 0; n < kPositions; ++n)
    {
        m_ru[std::size_t(n)].InitializeTextButton(UINT(kHwTruIds[std::size_t(n)]), this, trx,
                                                  n == 0 ? btfLineFeeds : btfUnchanged);
        m_external[std::size_t(n)].InitializeTextButton(UINT(kHwRugExternalRuIds[std::size_t(n)]), this,
                                                        "EXT " + trx, btfUnchanged);
    }
    for (int k = 0; k < kTmaWidgets; ++k)
        m_tma[std::size_t(k)].InitializeTextButton(UINT(kHwRugTmaIds[std::size_t(k)]), this, "TMA",
                                                   btfUnchanged);
    for (int s = 0; s < kPositions; ++s)
        m_antSys[std::size_t(s)].InitializeTextButton(UINT(kHwMevuSystemIds[std::size_t(s)]), this,
                                                      "ANT\nSYS", btfLineFeeds);
    // The pair ftDX and 0 is what AddDUG_RUG_Cables puts into the units of a Y-link, so a selected
    // DUG matches them in FilterShowCable.
    m_dug.SetWgtType(ftDX, oetRU);
    m_dug.SetWgtInstance(0);
    ArrangeRUs();
    // FillWidgetArray tests the same condition, so external widgets that were left unbound here do
    // not get into the widget array.
    if (m_pObjectManager->GetNoOfRU(ftRU_EXTERNAL) > 0)
        for (int n = 0; n < kPositions; ++n)
        {
            m_external[std::size_t(n)].SetWgtType(ftRU_EXTERNAL, oetRU);
            m_external[std::size_t(n)].SetWgtInstance(n);
        }
    // D, E and F stay unbound: a click on them selects A, B or C.
    for (int s = 0; s < 3; ++s)
    {
        m_antSys[std::size_t(s)].SetWgtType(0, oetMiscObject);
        m_antSys[std::size_t(s)].SetWgtInstance(s);
    }
    // Both sizes are needed later: GetPortOffset shifts left-hand ports by the radio unit's width,
    // and UpdateRU_Widgets divides the height of an antenna system among its antennas.
    m_ru[0].GetClientRect(&m_ruSize);
    for (int s = 0; s < kPositions; ++s)
        m_antSys[std::size_t(s)].GetClientRect(&m_antSysSize[s]);

    EndInitDialog(*this);
    VELK_RETURN(TRUE);
}

void CHW_RUG_View::AddAntenna()
{
    AddAntennas(m_antennas, kPositions);
}

void CHW_RUG_View::UpdateRU_Widgets()
{
    VELK_TRACE_FUNCTION("CHW_RUG_View::UpdateRU_Widgets()");
    // Everything is hidden first, so a position whose TRU has gone does not keep its widget on the
    // page.
    for (CViewObjectButton& widget : m_ru)
        widget.ShowWindow(SW_HIDE);
    const CString trx = TrxName();
    for (int i = 0; i < m_pObjectManager->GetNoOfRU(ftTRX); ++i)
    {
        CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(i);
        if (tru == nullptr)
            continue;
        // The widget follows the TRU's own index, not the loop counter, so a gap in the numbering
        // leaves a gap in the column.
        const int position = tru->GetIndex();
        const CString band = BandCaption(GetFreqForRU(ftTRX, position));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (!InRows(position))
            continue;
        CViewObjectButton& widget = m_ru[std::size_t(position)];
        widget.SetWgtType(ftTRX, oetRU);
        widget.SetWgtInstance(position);
        widget.SetText(band.IsEmpty() ? trx : trx + "\n" + band, btfLineFeeds);
        widget.ShowWindow(SW_SHOW);
    }

    int heights[kPositions];
    // The height left for one antenna: a system 120 pixels high with two antennas gives 60. An
    // empty system gets 0, which also avoids a division by zero.
    for (int k = 0; k < kPositions; ++k)
        heights[k] = m_antennas[k].GetSize() > 0 ? Height(m_antSysSize[k]) / int(m_antennas[k].GetSize()) : 0;
    // Antennas in the fourth system mean that D, E and F share the places of A, B and C, so all
    // six get half of A's height: 60 for A becomes 30 throughout.
    if (heights[3] != 0)
        std::fill(std::begin(heights), std::end(heights), heights[0] / 2);
    for (int k = 0; k < kPositions; ++k)
        AddAntennasToAntennaSystem(m_antennas[k], UINT(kHwMevuFirstAntennaIds[std::size_t(k)]));
    int bottom = 0;
    // The bottom returned for one system goes into the call for the next, so the order of the
    // systems matters.
    for (int k = 0; k < kPositions; ++k)
        bottom = ArrangeAntennaSystems(m_antennas[k], IDC_HW_ANTENNA_REFERENCE,
                                       UINT(kHwMevuSystemIds[std::size_t(k)]), heights[k],
                                       UINT(kHwMevuCaptionIds[std::size_t(k)]), bottom);
    // Hidden ahead of PlaceTmas, so a TMA widget shown by an earlier call does not linger.
    for (CViewObjectButton& tma : m_tma)
        tma.ShowWindow(SW_HIDE);
    PlaceTmas(*this);
    VELK_RETURN();
}

// The array holds plain pointers to members of the page and to the widgets of the antenna records,
// so it has to be filled again when the antenna lists change.
void CHW_RUG_View::FillWidgetArray()
{
    m_pWidgetArray->RemoveAll();
    m_pWidgetArray->Add(&m_dug);
    for (CViewObjectButton& w : m_ru)
        m_pWidgetArray->Add(&w);
    if (m_pObjectManager->GetNoOfRU(ftRU_EXTERNAL) > 0)
        for (CViewObjectButton& w : m_external)
            m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_tma)
        m_pWidgetArray->Add(&w);
    // Only A, B and C go in, the three systems that OnInitDialog bound.
    for (int s = 0; s < 3; ++s)
        m_pWidgetArray->Add(&m_antSys[std::size_t(s)]);
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->widget != nullptr)
                m_pWidgetArray->Add(list[i]->widget);
}

// Running this again is harmless, since SetAt replaces the value of a key that is present. Until
// it has run, GetPortOffset works with its fallback codes.
void CHW_RUG_View::InitPortNameMaps()
{
    for (const auto& row : kPortPositions)
        m_portPositions.SetAt(row[0], row[1]);
    // The DUG's ports share one place code, so PortDy is given the same text for the six of them.
    for (const char* port : kDugPorts)
        m_dugPortPositions.SetAt(port, "R-");
}

// Fills m_points: the DUG at 0, the radio units from kRuPoint and the external units from
// kExternalPoint, in each case plus the position. GetRU_Pos reads them by the same layout.
void CHW_RUG_View::CalculateConnectionsPoints()
{
    for (int id : kHwRugRiTextIds)
        if (velk::ui::CWnd* text = GetDlgItem(id))
            text->ShowWindow(SW_HIDE);
    // The points are worked out against the page's rectangle, so it is read anew before the first
    // of them.
    GetWindowRect(&m_viewRect);
    const auto pointOf = [this](int id) { return ConnectionPointOf(id, m_viewRect); };
    m_points[0] = pointOf(IDC_HW_DXU);
    for (int n = 0; n < kPositions; ++n)
        m_points[kExternalPoint + n] = pointOf(kHwRugExternalRuIds[std::size_t(n)]);
    // Positions without a TRU are passed over, and their entries in m_points keep what they held.
    for (int i = 0; i < m_pObjectManager->GetNoOfRU(ftTRX); ++i)
        if (CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(i); tru != nullptr && InRows(tru->GetIndex()))
            m_points[kRuPoint + tru->GetIndex()] = pointOf(GetResourceID(ftTRX, UINT(i)));
}

// Two strips that hold cables: from the DUG to the radio units, where the Y-links run, and from
// the radio units to the antenna systems.
void CHW_RUG_View::SetUpdateRectangles()
{
    GetWindowRect(&m_viewRect);
    const auto place = [this](int id) { return PlaceOnPage(id, m_viewRect); };
    const RECT dug = place(IDC_HW_DXU);
    const RECT ru0 = place(kHwTruIds[0]);
    const RECT ru5 = place(kHwTruIds[5]);
    const RECT ext5 = place(kHwRugExternalRuIds[5]);
    const RECT sysA = place(IDC_HW_ANT_SYS_A);
    const RECT sysC = place(IDC_HW_ANT_SYS_C);
    m_updateRects[0] = RECT{dug.right, dug.top, ru5.left, ru5.bottom};
    // The top and bottom are taken from the outermost widgets, because the antenna system can
    // reach above the first radio unit and the external units below the last.
    m_updateRects[1] = RECT{ru0.right, std::min(ru0.top, sysA.top) - kUpdateRectMargin, sysC.left,
                            std::max(ru5.bottom, ext5.bottom)};
}

// Returns the widget's point for one end of a cable and hands back the unit text, its number and
// the port code, which GetPortOffset needs for the place on the widget.
POINT CHW_RUG_View::GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit, CString& port)
{
    unit = info.texts[end == 0 ? CableInfo::kEndA_Unit : CableInfo::kEndB_Unit];
    port = info.texts[end == 0 ? CableInfo::kEndA_PortCode : CableInfo::kEndB_PortCode];
    // The number follows the first blank: in "EXTERNAL_RU 2" the blank is at 11, the rest is "2",
    // and the point is kExternalPoint + 2. A text without a blank is parsed whole, so a bare name
    // gives 0.
    const int blank = unit.Find(' ');
    instance = std::atoi((blank < 0 ? unit : unit.Mid(blank + 1)).GetString());
    // The first radio unit's point stands in for a unit that is not recognised and for a number
    // outside the rows.
    POINT at = m_points[kRuPoint];
    if (Begins(unit, TrxName()))
    {
        if (InRows(instance))
            at = m_points[kRuPoint + instance];
    }
    else if (Holds(unit, "EXTERNAL_RU"))
    {
        if (InRows(instance))
            at = m_points[kExternalPoint + instance];
    }
    else if (Begins(unit, "DUG"))
    {
        at = m_points[0];
    }
    return at;
}

// The shift from a widget's point to the port. The port code is looked up as a place such as R12;
// a code without an entry falls back to a middle place, so the cable is still drawn.
POINT CHW_RUG_View::GetPortOffset(const CString& unit, const CString& port, int end)
{
    CString code = "-1";
    POINT offset{0, 0};
    if (Begins(unit, TrxName()))
    {
        if (!m_portPositions.Lookup(port.GetString(), code))
            code = "R22";
        // A port on the left side: the end moves one widget width to the left. The Y-link's 206
        // with L22 is such a case.
        if (Begins(code, "L"))
            offset.x = -Width(m_ruSize);
    }
    else if (Holds(unit, "EXTERNAL_RU"))
    {
        // Without an entry the side depends on the end of the cable: R22 for end A, L22 for end B.
        if (!m_portPositions.Lookup(port.GetString(), code))
            code = end == 0 ? "R22" : "L22";
    }
    else if (Begins(unit, "DUG"))
    {
        if (!m_dugPortPositions.Lookup(port.GetString(), code))
            code = "R22";
    }
    offset.y = PortDy(code);
    return offset;
}

CViewObjectButton* CHW_RUG_View::GetTMAbutton(int funcType, int position)
{
    return TmaWidgetOf(m_tma, funcType, position);
}

int CHW_RUG_View::GetAntResId(int instance) const
{
    return AntResIdOf(m_antennas, kPositions, instance);
}

// A y of 0 means that the end has not been placed. It then takes the other end's y, which makes
// the cable level: startY 0 and endY 140 become 140 and 140. A CDU at either end, or a radio unit
// at end A, keeps its 0.
void CHW_RUG_View::SetConnectionPoint(CableInfo& info)
{
    const CString trx = TrxName();
    PlaceCableEnds(info, *this);
    const CString& endA = info.texts[CableInfo::kEndA_Unit];
    const CString& endB = info.texts[CableInfo::kEndB_Unit];
    if (info.startY == 0 && !(Holds(endA, trx.GetString()) && !trx.IsEmpty()) && !Holds(endA, "CDU"))
        info.startY = info.endY;
    if (info.endY == 0 && !Holds(endB, "CDU"))
        info.endY = info.startY;
}

void CHW_RUG_View::CalculateCableConnectionPoints()
{
    // SetFeederConnectionPoint gets the first try; a record it declines is placed by its unit
    // texts. The two shifts keep a TX feeder 5 pixels clear of the RX feeders.
    m_cables.PlaceCables(
        [this](int, CableInfo& info)
        {
            if (!SetFeederConnectionPoint(info, *this, *this, m_viewRect, kTxFeederShiftOn44, kTxFeederShift))
                SetConnectionPoint(info);
        });
}

// The faulty colour wins over the way's. ConnectViewObjects asks again when it draws, so a flag
// set after the cable was added still shows.
COLORREF CHW_RUG_View::GetColor(const CableInfo& info)
{
    if (info.Has(CableInfo::kFaultyFlag))
        return kFaultyColour;
    switch (info.wayId)
    {
    case dwCPRI:
        return kYLinkColour;
    case dwRXA:
    case dwRXB:
    case dwRXC:
    case dwRXD:
        return WayColour(info.wayId);
    default:
        return RGB(0, 0, 0);
    }
}

// The first unit of the list decides. Both texts are emptied beforehand, so nothing from an
// earlier cable remains when the list is empty or no row fits; a first instance of 6 gives 209 and
// RI D.
void CHW_RUG_View::GetDugRugPorts(const CArray<FuncId, FuncId>& units, CString& portCode, CString& portName)
{
    portCode.Empty();
    portName.Empty();
    if (units.GetSize() == 0)
        return;
    for (const DugRugPort& row : kDugRugPorts)
        if (row.instance == int(units[0].instance))
        {
            portCode = row.code;
            portName = row.name;
        }
}

// mains and mainWays run in parallel: the way at an index belongs to the unit at the same index.
// Only pairs of the record's own way add units.
void CHW_RUG_View::AddWayUnits(CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                               const CArray<DepWayID, const DepWayID&>& mainWays)
{
    CApp* app = CObjectManager::GetApp();
    for (INT_PTR m = 0; m < mains.GetSize() && m < mainWays.GetSize(); ++m)
    {
        if (mainWays[m] != info.wayId)
            continue;
        // The unit is recorded under the index of its TRU, because FilterShowCable compares that
        // index: a TRX with instance 5 inside the TRU with index 2 goes in as 2.
        CTRU_Obj* tru = m_pObjectManager->GetContainingTRU_Obj(mains[m]);
        info.functions.Add(
            FuncId{mains[m].funcType, tru != nullptr ? BYTE(tru->GetIndex()) : mains[m].instance});
        // A fresh list for each main unit, so the units of one are not added again with the next.
        CArray<FuncId, FuncId> units;
        app->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(info.wayId), units);
        AddUnits(info.functions, units);
    }
}

// One record per TRU from the DUG to port 206 of the radio unit. Besides the two ends it lists the
// units of the TRU's ways, so that the Y-link stays visible when one of them is selected under the
// filter.
void CHW_RUG_View::AddDUG_RUG_Cables(CArray<CableInfo>& cables)
{
    VELK_TRACE_FUNCTION("CHW_RUG_View::AddDUG_RUG_Cables()");
    CApp* app = CObjectManager::GetApp();
    const CString dug = NameOf(m_pObjectManager->GetDXU_Obj());
    for (int i = 0; i < m_pObjectManager->GetNoOfTRUs(); ++i)
    {
        CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(i);
        if (tru == nullptr)
            continue;
        CArray<FuncId, FuncId> units;
        tru->GetFuncIdList(units, ftNoUnit);
        CableInfo info;
        info.wayId = dwCPRI;
        info.funcType = kYLinkType;
        info.instance = BYTE(tru->GetIndex());
        info.texts[CableInfo::kEndA_Unit] = dug;
        GetDugRugPorts(units, info.texts[CableInfo::kEndA_PortCode], info.texts[CableInfo::kEndA_PortName]);
        info.texts[CableInfo::kEndB_Unit] = NameOf(tru);
        info.texts[CableInfo::kEndB_PortCode] = "206";
        info.texts[CableInfo::kEndB_PortName] = "Y-Link";
        info.texts[CableInfo::kCableName] = "Y-Link";
        int trx = -1;
        // The loop runs to the end of the list, so with two TRXs in a RUG the later one supplies
        // the ways.
        for (INT_PTR u = 0; u < units.GetSize(); ++u)
            if (units[u].funcType == ftTRX)
                trx = int(units[u].instance);
        if (trx == -1)
        {
            // The TRU's units come from the IDB: the Y-links built so far stay, the update goes on.
            VELK_DATA_ERROR("trxInstance != -1");
            VELK_ERROR_RETURN_RECOVER();
        }
        // Counting through the ways relies on the ids from dwTX to dwRXD being consecutive.
        for (BYTE way = dwTX; way <= dwRXD; ++way)
        {
            CArray<FuncId, FuncId> wayUnits;
            if (app->GetDependencyWay(ftTRX, UINT(trx), way, wayUnits) != srOK)
                VELK_FAILURE_RETURN();
            AddUnits(info.functions, wayUnits);
        }
        // The two ends themselves are added by hand, the radio unit by its index, so that
        // selecting the DUG or the RUG finds the Y-link.
        info.functions.Add(FuncId{ftDX, 0});
        info.functions.Add(FuncId{ftTRX, BYTE(tru->GetIndex())});
        cables.Add(info);
    }
    VELK_RETURN();
}

// Fills in a feeder's record: WalkFeeder follows it from the main units, end A is then named on
// the radio side and end B on the antenna side, and the distinct ways are handed back in `ways`.
// False when the ways cannot be read, when no main unit depends on the feeder, or when the walk
// met nothing and the feeder is not a TX one.
bool CHW_RUG_View::SetFeederCableInfo(CableInfo& info, CArray<DepWayID>& ways, CArray<CableInfo>& cables)
{
    VELK_TRACE_FUNCTION("CHW_RUG_View::SetFeederCableInfo()");
    CApp* app = CObjectManager::GetApp();
    info.flags[CableInfo::kFeederFlag] = 1;
    info.flags[CableInfo::kTmaBetweenFlag] = 0;
    ways.RemoveAll();
    CArray<FuncId, const FuncId&> mains;
    CArray<DepWayID, const DepWayID&> mainWays;
    if (app == nullptr || !app->GetDependencyWaysForRU(info.funcType, info.instance, mains, mainWays))
        VELK_RETURN(false);
    // mains[0] and mains[endPair] are read below, so an empty list has to end here.
    if (mains.GetSize() == 0)
    {
        VELK_DATA_ERROR("funcIdList.GetSize() > 0");
        VELK_ERROR_RETURN_RECOVER(false);
    }
    FeederWalk walk;
    WalkFeeder(info, mains, mainWays, cables, walk);
    const bool met = walk.met;
    CableInfo* continued = walk.continued;
    const FuncId* end = walk.endFound ? &walk.end : nullptr;
    const INT_PTR endPair = walk.endPair;
    const CArray<FuncId, FuncId>& walked = walk.walked;
    const bool family0 = GetKolm_Family(m_cabinetType) == kfOlderSeries;
    if (end == nullptr)
    {
        if (!met && info.funcType != ftFEED_TXA && info.funcType != ftFEED_TXB)
            VELK_RETURN(false);
        // Without an end unit the feeder's type decides the port: ftFEED_TXA gets 44, named
        // TX/RX_ANT1 in the older series and RF A otherwise; the rest get 45.
        const bool first = info.funcType == ftFEED_TXA;
        info.texts[CableInfo::kEndA_PortName] =
            first ? (family0 ? "TX/RX_ANT1" : "RF A") : (family0 ? "TX/RX_ANT2" : "RF B");
        info.texts[CableInfo::kEndA_PortCode] = first ? "44" : "45";
        if (CTRU_Obj* tru = m_pObjectManager->GetContainingTRU_Obj(mains[0]))
            info.texts[CableInfo::kEndA_Unit] = NameOf(tru);
    }
    else if (info.texts[CableInfo::kEndA_PortName].IsEmpty())
    {
        const FuncId& main = mains[endPair];
        CStringArray names, codes, others;
        app->GetPortNames(main.funcType, main.instance, BYTE(info.wayId), end->funcType, end->instance, names,
                          codes, others);
        // TRX, RXD and HCOMB units are parts of a TRU and take its name, which is the one
        // GetRU_Pos can place; other types are looked up as units of their own.
        CBaseObject* object = end->funcType == ftTRX || end->funcType == ftRXD || end->funcType == ftHCOMB
                                  ? m_pObjectManager->GetContainingTRU_Obj(*end)
                                  : m_pObjectManager->GetRU_Obj(end->funcType, end->instance);
        if (object != nullptr)
            info.texts[CableInfo::kEndA_Unit] = NameOf(object);
        // An RX feeder without a port before the TX one starts at an external RUG.
        if (!SetRadioSidePort(names, codes, info))
        {
            // Replaces the name set just above. The text has to contain EXTERNAL_RU, since
            // GetRU_Pos and GetPortOffset look for that part.
            info.texts[CableInfo::kEndA_Unit] = "EXTERNAL_RUG";
            info.texts[CableInfo::kEndA_PortCode] = "44";
            info.texts[CableInfo::kEndA_PortName] = "TX/RX1";
        }
    }
    info.flags[CableInfo::kBiasInjectorFlag] = 0;
    // The walked units end at the antenna, so a TMA, where there is one, is the last but one.
    const INT_PTR last = walked.GetSize() - 1;
    if (last >= 0 && walked[last].funcType == ftANTENNA)
    {
        const bool tma =
            last >= 1 && (walked[last - 1].funcType == ftALNA_A || walked[last - 1].funcType == ftALNA_B);
        if (!tma)
        {
            info.texts[CableInfo::kEndB_Unit].Format("Antenna %d", int(walked[last].instance));
            info.texts[CableInfo::kEndB_PortCode] = "";
        }
        else
        {
            const FuncId& unit = walked[last - 1];
            // When the feeder continues another cable, the TMA and bias flags go to that record,
            // while the name of end B is still written to this one.
            CableInfo& flagged = continued != nullptr ? *continued : info;
            flagged.flags[CableInfo::kTmaBetweenFlag] = 1;
            int type = 0;
            if (app->GetTMA_Type(unit.funcType, BYTE(unit.instance), type) != srOK)
                velk::RecoverInternalError(); // a TMA type not read: no bias injector, and no fault of the
                                              // page
            else if (type != kTmaTypeWithoutBias && !IsDUGwithRUG(m_cabinetType))
                flagged.flags[CableInfo::kBiasInjectorFlag] = 1;
            if (CBaseObject* object = m_pObjectManager->GetRU_Obj(unit.funcType, unit.instance))
                info.texts[CableInfo::kEndB_Unit] = NameOf(object);
        }
    }
    info.flags[CableInfo::kFaultyFlag] = 0;
    // Zero marks the ends as not yet placed, which is what SetConnectionPoint tests for.
    info.startX = info.startY = info.endX = info.endY = 0;
    // Collects each way once: main ways TX, RXA, TX give TX, RXA.
    for (INT_PTR w = 0; w < mainWays.GetSize(); ++w)
    {
        bool held = false;
        for (INT_PTR k = 0; k < ways.GetSize(); ++k)
            held = held || ways[k] == mainWays[w];
        if (!held)
            ways.Add(mainWays[w]);
    }
    VELK_RETURN(true);
}

void CHW_RUG_View::Update()
{
    VELK_TRACE_FUNCTION("CHW_RUG_View::Update()");
    CApp* app = CObjectManager::GetApp();
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(app != NULL && idb != NULL))
        VELK_ERROR_RETURN();
    const bool rx4 = idb->IsRX4way();
    {
        // The busy scope covers the collecting and adding of the cables and ends with this block,
        // before the captions are set.
        velk::views::ViewBusyScope busy;
        CArray<CableInfo> records;
        const auto wayUnits = [this](CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                                     const CArray<DepWayID, const DepWayID&>& mainWays)
        { AddWayUnits(info, mains, mainWays); };
        const auto feeder = [this](CableInfo& info, CArray<DepWayID>& ways, CArray<CableInfo>& built)
        { return SetFeederCableInfo(info, ways, built); };
        if (!CollectCableRecords(records, wayUnits, feeder))
        {
            VELK_FAILURE_RETURN();
            VELK_RETURN();
        }

        // The old cables go only after the new records have been collected, so a failed collection
        // leaves the page's previous cables in place.
        m_cables.EmptyCableHandler();
        AddDUG_RUG_Cables(records);
        HandBiasInjectorsToTx(records);
        for (INT_PTR r = 0; r < records.GetSize(); ++r)
        {
            CableInfo& info = records.ElementAt(r);
            // Equal names mean that both ends lie on the same unit, or that neither was named;
            // there is nothing to draw between them.
            if (info.texts[CableInfo::kEndA_Unit] == info.texts[CableInfo::kEndB_Unit])
                continue;
            idb->ReMapDepWay(FuncId{info.funcType, info.instance}, info.wayId);
            m_cables.AddCable(info, GetColor(info));
        }
    }

    if (!CaptionAntennaSystems(m_antennas, kHwMevuSystemIds, kHwMevuCaptionIds))
        VELK_FAILURE_RETURN();
    for (UINT id : {UINT(IDC_HW_CHECK_RXC), UINT(IDC_HW_CHECK_RXD)})
        if (velk::ui::CWnd* box = GetDlgItem(int(id)))
            box->EnableWindow(rx4 ? TRUE : FALSE);

    for (CViewObjectButton& widget : m_external)
        widget.ShowWindow(SW_HIDE);
    for (int selector : {int(fsExpected), int(fsPrepared)})
    {
        CArray<FuncId, FuncId> units;
        app->GetFuncs(ftRU_EXTERNAL, selector, units, CString());
        for (INT_PTR i = 0; i < units.GetSize(); ++i)
        {
            // The first main unit picks the widget: instance 7 gives 7 / 2 = 3, and 11 gives 5,
            // the last one. A higher instance would index past the widgets and is passed over.
            CArray<FuncId, FuncId> mains;
            app->GetDependentMainRU(ftRU_EXTERNAL, units[i].instance, mains);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // Two TRXs to a RUG: the external unit hangs below the RUG of its TRX.
            if (mains.GetSize() > 0 && mains[0].instance <= 11)
                m_external[std::size_t(mains[0].instance / 2)].ShowWindow(SW_SHOW);
        }
    }
    // Comes after the cables have been added, since it places those that m_cables holds.
    CalculateCableConnectionPoints();
    VELK_RETURN();
}

void CHW_RUG_View::FindAndSetExternalObjects()
{
    VELK_TRACE_FUNCTION("CHW_RUG_View::FindAndSetExternalObjects()");
    CApp* app = CObjectManager::GetApp();
    // With no external units the widgets have not been bound, and their type and instance would
    // say nothing.
    if (app == nullptr || m_pObjectManager->GetNoOfRU(ftRU_EXTERNAL) == 0)
        VELK_RETURN();
    CArray<FuncId, FuncId> collected;
    for (CViewObjectButton& widget : m_external)
    {
        const FuncId unit{FuncType(widget.GetWgtType()), BYTE(widget.GetWgtInstance())};
        CArray<FuncId, FuncId> mains;
        app->GetDependentMainRU(unit.funcType, unit.instance, mains);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        CollectDependencyWayUnits(unit, mains, collected);
        MarkExternalUnits(collected, m_cables);
    }
    VELK_RETURN();
}

// Draws the port markers of one cable in its colour. Where they go depends on the shape: a
// vertical cable, a feeder, or a cable between two columns.
void CHW_RUG_View::ConnectViewObjects(CDC& dc, const CableInfo& info)
{
    const COLORREF colour = GetColor(info);
    CPen pen(PS_SOLID, info.Has(CableInfo::kFaultyFlag) ? 2 : 1, colour);
    CPen* old = dc.SelectObject(&pen);
    const CString& portA = info.texts[CableInfo::kEndA_PortName];
    const CString& portB = info.texts[CableInfo::kEndB_PortName];
    const bool bias = info.Has(CableInfo::kBiasInjectorFlag);
    const int x1 = info.startX, y1 = info.startY, x2 = info.endX, y2 = info.endY;
    if (x1 == x2)
    {
        // On a vertical cable the markers move 4 pixels to the left, except for the RX links
        // between RUGs, which stay on the line and show no bias injector.
        const bool straight = info.funcType == ftRUG_RUG_RXA || info.funcType == ftRUG_RUG_RXB;
        const int dx = straight ? 0 : -4;
        m_cables.DrawConnectionMarker(dc, x1 + dx, y1 - 2, portA, colour, !straight && bias);
        m_cables.DrawConnectionMarker(dc, x2 + dx, y2 - 2, portB, colour, false);
    }
    else if (info.Has(CableInfo::kFeederFlag))
    {
        // A feeder is marked at its radio end only; the other end is an antenna or a TMA.
        m_cables.DrawConnectionMarker(dc, x1, y1 - 2, portA, colour, bias);
    }
    else
    {
        m_cables.DrawConnectionMarker(dc, x1, y1 - 2, portA, colour, bias);
        m_cables.DrawConnectionMarker(dc, x2 - 4, y2 - 2, portB, colour, bias);
        if (info.wayId != dwCPRI)
            m_cables.DrawConnectionMarker(dc, x1 < x2 ? x2 - 4 : x2, y2 - 2, portB, colour, false);
    }
    // The pen must not be destroyed while the device context still has it selected, so the
    // previous one goes back first.
    dc.SelectObject(old);
}

// The filter can hide a cable but not bring one back: `show` passes through unchanged when it is
// false, when the filter is off or when nothing is selected.
bool CHW_RUG_View::FilterShowCable(const CableInfo& info, bool show) const
{
    const CViewObjectButton* selected = GetSelectedButton();
    if (m_filter == 0 || !show || selected == nullptr)
        return show;
    const int type = selected->GetWgtType();
    int instance = selected->GetWgtInstance();
    // An RU widget stands for its TRU object, whose index the cables name.
    if (type == ftTRX)
    {
        CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(instance);
        instance = tru != nullptr ? tru->GetIndex() : 0;
    }
    // Type and instance must both match one of the units recorded for the cable.
    for (INT_PTR i = 0; i < info.functions.GetSize(); ++i)
        if (int(info.functions[i].funcType) == type && int(info.functions[i].instance) == instance)
            return true;
    return false;
}

void CHW_RUG_View::ShowHideCable(CDC& dc, int way, bool show)
{
    CApp* app = CObjectManager::GetApp();
    const StructRev rev = app != nullptr ? app->GetStructRev() : 0;
    // m_cables goes through the records and calls back twice: FilterShowCable for whether a cable
    // is shown, ConnectViewObjects for its markers.
    m_cables.ShowHideCable(
        dc, way, show, rev, [this](const CableInfo& info, bool on) { return FilterShowCable(info, on); },
        [this](CDC& on, const CableInfo& info) { ConnectViewObjects(on, info); });
}

void CHW_RUG_View::SetFaultyLines(bool faultyOn)
{
    // The callback gives m_cables the TRU that contains the cable's own unit.
    m_cables.SetFaultyLines(
        faultyOn,
        [this](const CableInfo& info) {
            return m_pObjectManager->GetContainingTRU_Obj(FuncId{info.funcType, info.instance});
        });
}

void CHW_RUG_View::FindFaults()
{
    GetFaulty(false);
}

void CHW_RUG_View::ShowFaultyLines(bool faultyOn)
{
    // The lines are changed before the rectangles are invalidated, so the repaint finds the new
    // state.
    SetFaultyLines(faultyOn);
    InvalidateUpdateRects();
}

// Finds the widget for a control id, null when there is none. A later group is searched only while
// nothing has been found. The id of system F, index 5, gives 5 % 3 = 2, the widget of C.
CViewObjectButton* CHW_RUG_View::WidgetOf(UINT id)
{
    CViewObjectButton* widget = nullptr;
    // The loop is bounded by the widgets, so the id table passed with them must have at least as
    // many entries.
    const auto find = [&widget, id](auto& widgets, const auto& ids)
    {
        for (std::size_t n = 0; n < widgets.size() && widget == nullptr; ++n)
            if (UINT(ids[n]) == id)
                widget = &widgets[n];
    };
    if (id == IDC_HW_DXU)
        widget = &m_dug;
    find(m_ru, kHwTruIds);
    find(m_external, kHwRugExternalRuIds);
    find(m_tma, kHwRugTmaIds);
    // D, E and F lie on A, B and C and stand for them.
    for (std::size_t s = 0; s < std::size_t(kPositions) && widget == nullptr; ++s)
        if (UINT(kHwMevuSystemIds[s]) == id)
            widget = &m_antSys[s % 3];
    if (widget == nullptr)
        widget = AntennaWidgetOf(m_antennas, kPositions, id);
    return widget;
}
