/*
 * Lays out and draws a radio page of cabinet units, antennas and the cables between them.
 * OnInitDialog creates the widgets, hides those without a unit and binds the rest, while
 * ArrangeRUs shifts them to suit the radio configuration. CalculateConnectionsPoints stores widget
 * corners in m_points; Update builds cable records, hands them to m_cables and works out their
 * ends from m_points and the port maps, so both must be filled first. Internal radio ways are
 * derived from the ends of cables already placed. The tick boxes change m_wayStates and
 * m_internalWays, which decide what is shown.
 */
#include "velk/views/hw_fuvo_view.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/cdu.h"
#include "velk/objects/units/ru.h"
#include "velk/objects/units/ru_passive.h"
#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/hw_radio_family.h"
#include "velk/views/view_module.h"

#include "general/basic_config_info.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "platform/ui/gdi.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace velk::resources;
using velk::ui::CDC;
using velk::ui::CPen;
using velk::views::radio::Height;
using velk::views::radio::Width;

IMPLEMENT_DYNAMIC(CHW_Fuvo_View, CHW_BaseView)

CHW_Fuvo_View* CHW_Fuvo_View::s_pCurrentView = nullptr;

namespace
{

// The repaint areas reach this many pixels below the widget that bounds them, to take in cables
// that run lower than the widget itself.
constexpr int kUpdateRectDepth = 250;
// Distance between the tops of two antenna systems when more than three sectors are configured and
// ArrangeRUs stacks them in one column.
constexpr int kSectorRowPitch = 90;
// A TX feeder is drawn beside its RX feeders: above them from port 44 or an odd cabinet port, below
// from any other.
constexpr int kTxFeederShift = 5;
// SetFeederCableInfo gives a TMA of this type no bias injector, just as it gives none in the
// cabinets of UnitsByNumber.
constexpr int kTmaTypeWithoutBias = 4;

// A way's box and its coloured label; the Filter and internal-ways labels take the TX way's black.
constexpr CHW_BaseView::WayLabel kWayBoxes[] = {
    {dwTX, IDC_HW_CHECK_TX, IDC_HW_LABEL_TX},
    {dwRXA, IDC_HW_CHECK_RXA, IDC_HW_LABEL_RXA},
    {dwRXB, IDC_HW_CHECK_RXB, IDC_HW_LABEL_RXB},
    {dwRXC, IDC_HW_CHECK_RXC, IDC_HW_LABEL_RXC},
    {dwRXD, IDC_HW_CHECK_RXD, IDC_HW_LABEL_RXD},
    {dwPFWD, IDC_HW_CHECK_PFWD, IDC_HW_LABEL_PFWD},
    {dwPREF, IDC_HW_CHECK_PREF, IDC_HW_LABEL_PREF},
    {dwTX, IDC_HW_CHECK_FILTER, IDC_HW_LABEL_FILTER},
    {dwTX, IDC_HW_CHECK_INTERNAL_WAYS, IDC_HW_LABEL_INTERNAL_WAYS, true},
};

constexpr DepWayID kPaintOrder[] = {dwTX, dwRXA, dwRXB, dwRXC, dwRXD, dwPFWD, dwPREF};
// The ways that have internal radio ways shown by their boxes.
constexpr DepWayID kInternalWayBoxes[] = {dwTX, dwRXA, dwRXB, dwRXC, dwRXD};

// Ports whose TX feeder or cabinet cable runs above its RX ones; the even ones run below.
const char* const kUpperCabinetPorts[] = {"A1", "A3", "A5", "A7", "A9", "A11"};
// A cabinet port in neither list leaves its TX cable unshifted.
const char* const kLowerCabinetPorts[] = {"A2", "A4", "A6", "A8", "A10", "A12"};

// The port position maps: port code to a side letter and the offset from the widget's top ("-": none
// of its own). Rows whose value differs in cabinet type 20 give both.
struct PortRow
{
    // A row without a third value has the same position in every cabinet. In kCxuPorts, port 99 is
    // "R-" in general but "R8" in cabinet type 20.
    const char* code;
    const char* position;
    const char* positionIn20 = nullptr;
};
// Every row is on the right side, so a TRU cable starts at the widget's right edge; port 44, for
// example, reads "R6".
const PortRow kTruPorts[] = {
    {"1", "R12"},  {"2", "R32"},  {"19", "R12"},  {"20", "R18"},  {"44", "R6"},
    {"45", "R34"}, {"84", "R4"},  {"85", "R8"},   {"96", "R20"},  {"98", "R22"},
    {"97", "R24"}, {"99", "R24"}, {"100", "R30"}, {"151", "R34"}, {"152", "R40"},
};
const PortRow kCduPorts[] = {
    {"1", "L12"},  {"2", "L32"},  {"3", "R8"},   {"4", "R8"},   {"9", "R14"},  {"10", "R14"}, {"44", "R12"},
    {"45", "R28"}, {"48", "R28"}, {"61", "L4"},  {"74", "L4"},  {"75", "L36"}, {"77", "L38"}, {"78", "L18"},
    {"79", "L26"}, {"80", "R18"}, {"81", "R22"}, {"82", "R10"}, {"83", "R10"},
};
const PortRow kCnuPorts[] = {{"71", "L28"}};
// Used instead of kCduPorts when the unit's name contains an "L". The same code can change sides
// between the two: port 1 is "L12" there and "R4" here.
const PortRow kCduLPorts[] = {
    {"1", "R4"},   {"2", "R36"}, {"38", "L8"},  {"39", "L28"}, {"44", "R16"}, {"45", "R25"}, {"59", "L12"},
    {"60", "L24"}, {"61", "L4"}, {"62", "L32"}, {"74", "L32"}, {"75", "L32"}, {"78", "L14"}, {"147", "L22"},
};
// Also serves the splitters, except on a cable that runs from a CXU to a splitter, which takes
// kCxuSplitterPorts for both of its ends.
const PortRow kCxuPorts[] = {
    {"19", "L-"},       {"20", "L-"},         {"21", "L-"},  {"22", "L-"},  {"23", "L-"},  {"24", "L-"},
    {"99", "R-", "R8"}, {"100", "R-", "R28"}, {"101", "R-"}, {"102", "R-"}, {"103", "R-"}, {"104", "R-"},
    {"105", "L-"},      {"106", "L-"},        {"107", "L-"}, {"108", "L-"}, {"109", "L-"}, {"110", "L-"},
    {"159", "L-"},      {"160", "L-"},        {"161", "L-"}, {"162", "L-"}, {"163", "L-"}, {"164", "L-"},
    {"165", "L-"},      {"166", "L-"},        {"167", "L-"}, {"168", "L-"}, {"169", "L-"}, {"170", "L-"},
    {"171", "L-"},      {"172", "L-"},        {"173", "L-"}, {"174", "L-"}, {"175", "L-"}, {"176", "L-"},
    {"179", "L-"},      {"180", "L-"},        {"181", "L-"}, {"182", "L-"}, {"183", "L-"}, {"184", "L-"},
    {"185", "L-"},      {"186", "L-"},        {"187", "L-"}, {"188", "L-"},
};
const PortRow kCxuSplitterPorts[] = {
    {"159", "L25"},  {"161", "L35"},  {"167", "L215"}, {"169", "L225"}, {"160", "L155"}, {"162", "L165"},
    {"168", "L155"}, {"170", "L165"}, {"99", "R-"},    {"100", "R-"},   {"103", "R-"},   {"104", "R-"},
};
const PortRow kAsuPorts[] = {
    {"1", "L-"},   {"2", "L-"},   {"19", "L25"}, {"21", "L45"},   {"99", "R-"},
    {"100", "R-"}, {"103", "R-"}, {"104", "R-"}, {"107", "L150"}, {"109", "L125"},
};
const PortRow kHcuPorts[] = {
    {"1", "L-"},   {"2", "L-"},   {"61", "R-", "R14"}, {"62", "R-", "R22"}, {"76", "R-"},  {"77", "R-"},
    {"78", "L-"},  {"79", "L-"},  {"147", "L-"},       {"148", "L-"},       {"189", "L-"}, {"192", "L-"},
    {"193", "L-"}, {"194", "L-"}, {"196", "L-"},       {"197", "L-"},       {"198", "L-"},
};
const PortRow kMcpaPorts[] = {
    {"1", "L6"},   {"2", "L12"},  {"61", "R6"},  {"62", "R12"},
    {"76", "R18"}, {"77", "R24"}, {"78", "L18"}, {"79", "L24"},
};

bool Holds(const CString& text, const char* part)
{
    // Matches anywhere in the text, so a longer name has to be tested before a shorter one it
    // contains: "EXTERNAL_CDU" also holds "CDU".
    return text.Find(part) >= 0;
}

bool Begins(const CString& text, const CString& part)
{
    // An empty prefix matches nothing. TrxName() is empty without a config object, and without
    // this check every unit could then be taken for a radio unit.
    return !part.IsEmpty() && text.Find(part.GetString()) == 0;
}

template <std::size_t N> bool OneOf(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <std::size_t N> bool OneOf(const char* const (&list)[N], const CString& value)
{
    // Compares through CString, so the texts are compared and not the addresses of the literals.
    return std::any_of(std::begin(list), std::end(list), [&value](const char* t) { return value == t; });
}

// The cabinets whose radio units stand in the TRU rows by their number, not by their slot, and whose
// TMAs need no bias injector.
bool UnitsByNumber(CabinetType type)
{
    static constexpr int kTypes[] = {ctFazo,   ctGexo,   ctJabo,    ctHupe,    ctFazoV2,  ctGexoV2,
                                     ctHupeV2, ctJaboV2, ctKevoRUG, ctJiruRUG, ctJokaRUG, ctKixaRUG};
    return OneOf(kTypes, int(type));
}

bool WithDug(CabinetType type)
{
    // These four are also in UnitsByNumber. They caption the main unit "DUG" and have their ECUs
    // counted in place of CDUs.
    return type == ctKevoRUG || type == ctJiruRUG || type == ctJokaRUG || type == ctKixaRUG;
}

// The cabinets whose ports carry the feeders: the ones with a second cabinet beside the first.
bool Group11(CabinetType type)
{
    return type == ctBuxe || type == ctBuxeI || type == ctBuxeV3;
}

bool Group9(CabinetType type)
{
    return type == ctFuvo || type == ctFuvoV2 || type == ctFipoV3;
}

// The TRU row of a slot; -1 for a slot without one.
int TruRowOfSlot(int slot)
{
    // Several slots share a row because cabinets number their slots differently: slots 0, 41 and
    // 43 give row 0, slots 28 and 71 give row 2. UpdateRU_Widgets skips a unit whose row is -1.
    struct Row
    {
        int slot;
        int row;
    };
    static constexpr Row kRows[] = {{0, 0},  {41, 0}, {43, 0}, {14, 1}, {57, 1},
                                    {28, 2}, {71, 2}, {42, 3}, {56, 4}, {70, 5}};
    for (const Row& r : kRows)
        if (r.slot == slot)
            return r.row;
    return -1;
}

CString NameOf(CBaseObject* object)
{
    // A null object gives an empty name, so callers may pass on the result of a lookup unchecked.
    CString name;
    if (object != nullptr)
        object->GetName(name);
    return name;
}

void AddUnits(CArray<FuncId>& to, const CArray<FuncId, FuncId>& units)
{
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        to.Add(units[i]);
}

// A template because the unit lists it is given are of different array types. Type and instance
// must both match: CDU 1 is not found in a list that holds CDU 0 and TRX 1.
template <class List> bool HoldsUnit(const List& units, const FuncId& unit)
{
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        if (units[i].funcType == unit.funcType && units[i].instance == unit.instance)
            return true;
    return false;
}

const CCablePage::Policy& FuvoPolicy()
{
    // Built once on the first call and kept for the life of the program, so the reference handed
    // to the base class stays valid.
    static const CCablePage::Policy policy{
        {RGB(0, 0, 0), RGB(0, 128, 64), RGB(0, 0, 255), RGB(128, 0, 0), RGB(255, 128, 0)}, false};
    return policy;
}

} // namespace

CHW_Fuvo_View::CHW_Fuvo_View()
    : CHW_CablePageView(IDD_HW_FUVO_VIEW, FuvoPolicy(), {kWayBoxes, kPaintOrder, false})
{
    BeginPage(s_pCurrentView);
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    // Without an IDB the cabinet type and, further down, the radio configuration type keep their
    // initial values.
    if (idb != nullptr)
        m_cabinetType = idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet);
    m_subclassState = m_cabinetType;
    // The counts say how many TRU and CDU widgets stay visible: with 3, OnInitDialog hides the
    // fourth and later ones. Types not named here keep the members' initial counts, except that
    // the cabinets of UnitsByNumber show no CDU. UpdateRU_Widgets later replaces the CDU count
    // with the number of units found.
    switch (m_cabinetType)
    {
    case ctGavi:
    case ctDafo:
        m_truWidgetCount = m_cduWidgetCount = 3;
        break;
    case ctDuvi:
        m_truWidgetCount = m_cduWidgetCount = 1;
        break;
    case ctGilu_1:
        m_truWidgetCount = m_pObjectManager->GetNoOfRU(ftTRX);
        m_cduWidgetCount = 1;
        break;
    default:
        if (UnitsByNumber(m_cabinetType))
            m_cduWidgetCount = 0;
        break;
    }
    if (idb != nullptr)
        m_radioConfigType = idb->GetRadioConfigType();
}

CHW_Fuvo_View::~CHW_Fuvo_View()
{
    EndPage(s_pCurrentView, m_antennas);
}

CString CHW_Fuvo_View::TrxName()
{
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    // The name is both the caption of the TRU widgets and the prefix by which cable ends are
    // recognised as radio units. It is empty when there is no config object.
    return config != nullptr ? config->GetTRX_Name(-1) : CString();
}

// Works in a fixed order: create the buttons, hide those without a unit, arrange the rest, bind
// them to unit type and instance, then measure them. A button has to exist before it can be
// hidden, moved or measured, so a new widget must be created in the first block.
BOOL CHW_Fuvo_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_Fuvo_View::OnInitDialog()");
    BeginInitDialog(m_viewRect);
    m_dxu.InitializeTextButton(IDC_HW_DXU, this, WithDug(m_cabinetType) ? "DUG" : "DXU", btfUnchanged);
    m_internal[iuCXU0].InitializeTextButton(IDC_HW_CXU_0, this, "CXU", btfVertical);
    m_internal[iuCXU1].InitializeTextButton(IDC_HW_CXU_1, this, "CXU", btfVertical);
    m_internal[iuSPLITTER0].InitializeTextButton(IDC_HW_SPLITTER_0, this, "SPLITTER", btfVertical);
    m_internal[iuSPLITTER1].InitializeTextButton(IDC_HW_SPLITTER_1, this, "SPLITTER", btfVertical);
    m_internal[iuSPLITTER2].InitializeTextButton(IDC_HW_SPLITTER_2, this, "SPLITTER", btfVertical);
    const CString trx = TrxName();
    for (int n = 0; n < kTrus; ++n)
        m_tru[std::size_t(n)].InitializeTextButton(UINT(kHwTruIds[std::size_t(n)]), this, trx,
                                                   n == 0 ? btfLineFeeds : btfUnchanged);
    for (int n = 0; n < kCdus; ++n)
        m_cdu[std::size_t(n)].InitializeTextButton(UINT(kHwCduIds[std::size_t(n)]), this, "CDU",
                                                   btfUnchanged);
    m_extCdu.InitializeTextButton(IDC_HW_CDU_EXT, this, "EXT_CDU", btfUnchanged);
    m_extDru[0].InitializeTextButton(IDC_HW_EXT_DRU_0, this, "EXT_DRU", btfUnchanged);
    m_extDru[1].InitializeTextButton(IDC_HW_EXT_DRU_1, this, "EXT_DRU", btfUnchanged);
    m_mcpa[0].InitializeTextButton(IDC_HW_MCPA_0, this, "MCPA", btfUnchanged);
    m_mcpa[1].InitializeTextButton(IDC_HW_MCPA_1, this, "MCPA", btfUnchanged);
    for (int k = 0; k < kTmaWidgets; ++k)
        m_tma[std::size_t(k)].InitializeTextButton(UINT(kHwRugTmaIds[std::size_t(k)]), this, "TMA",
                                                   btfUnchanged);
    for (int s = 0; s < kSystems; ++s)
        m_antSys[std::size_t(s)].InitializeTextButton(UINT(kHwMevuSystemIds[std::size_t(s)]), this,
                                                      "ANT\nSYS", btfLineFeeds);
    m_internal[iuHCU].InitializeTextButton(IDC_HW_HCU, this, "HCU", btfVertical);

    // The lower bound of 0 keeps a negative count from becoming an index before the start of the
    // array.
    for (int n = std::max(0, m_cduWidgetCount); n < kCdus; ++n)
        m_cdu[std::size_t(n)].SetInvisible();
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(FALSE);
    {
        // Prepared and expected CDUs are counted together. The sum also tells FillWidgetArray
        // whether to list three or six CDU widgets, so the two places have to agree on the limit
        // of four.
        CArray<FuncId, FuncId> prepared, expected;
        idb->GetFuncs(ftCDU, fsPrepared, prepared);
        idb->GetFuncs(ftCDU, fsExpected, expected);
        m_cduListCount = int(prepared.GetSize() + expected.GetSize());
    }
    if (m_cduListCount < 4)
        for (int n = 3; n < kCdus; ++n)
            m_cdu[std::size_t(n)].SetInvisible();
    m_dxu.SetWgtType(ftDX, oetRU);
    m_dxu.SetWgtInstance(0);
    const int s = m_pObjectManager->GetNoOfRU(ftSplitter);
    const int c = m_pObjectManager->GetNoOfRU(ftCXU);
    const int a = m_pObjectManager->GetNoOfRU(ftASU);
    const int h = m_pObjectManager->GetNoOfRU(ftHC);
    ArrangeRUs();

    // One to three splitters take the widgets in order. With two, widgets 0 and 1 are bound here
    // and widget 2 is hidden by the next block.
    if (s >= 1 && s <= 3)
        for (int n = 0; n < s; ++n)
        {
            CRadioViewObjectButton& w = m_internal[std::size_t(iuSPLITTER0 + n)];
            w.SetText("SPLITTER", btfVertical);
            w.SetWgtType(ftSplitter, oetRU);
            w.SetWgtInstance(n);
        }
    if (s == 1 || s == 2)
        for (int n = s; n < 3; ++n)
            m_internal[std::size_t(iuSPLITTER0 + n)].SetInvisible();
    // Two ASUs have no widgets of their own and take over the first two splitter widgets. This
    // comes after the splitter block, so when both kinds exist the ASU binding is the one that
    // stays.
    if (a == 2)
    {
        for (int n = 0; n < 2; ++n)
        {
            CRadioViewObjectButton& w = m_internal[std::size_t(iuSPLITTER0 + n)];
            w.SetText("ASU", btfVertical);
            w.SetWgtType(ftASU, oetRU);
            w.SetWgtInstance(n);
        }
        m_internal[iuSPLITTER2].SetInvisible();
    }
    // There are two CXU widgets, so a third or later CXU is not bound.
    if (c >= 1)
        for (int n = 0; n < std::min(c, 2); ++n)
        {
            m_internal[std::size_t(iuCXU0 + n)].SetWgtType(ftCXU, oetRU);
            m_internal[std::size_t(iuCXU0 + n)].SetWgtInstance(n);
        }
    if (c == 1)
        m_internal[iuCXU1].SetInvisible();
    if (c == 0)
    {
        m_internal[iuCXU0].SetInvisible();
        m_internal[iuCXU1].SetInvisible();
    }
    // The splitter widgets may be hidden together only when neither kind of unit that uses them is
    // there.
    if (s == 0 && a == 0)
        for (int n = iuSPLITTER0; n <= iuSPLITTER2; ++n)
            m_internal[std::size_t(n)].SetInvisible();

    // ASUs alone build their internal ways on SPLITTER 0 and 1 too: the box shows them as it does the
    // others'.
    CString caption = a > 0 ? "ASU" : "";
    // Joins the names of the kinds present with slashes in the order ASU, CXU, HCU, SPLITTER. Two
    // ASUs and one CXU give "ASU/CXU"; a kind with a count of 0 is left out.
    for (const auto& [count, text] : {std::pair{c, "CXU"}, std::pair{h, "HCU"}, std::pair{s, "SPLITTER"}})
        if (count > 0)
            caption += (caption.IsEmpty() ? "" : "/") + CString(text);
    velk::ui::CWnd* box = GetDlgItem(IDC_HW_CHECK_INTERNAL_WAYS);
    if (a > 0 || s > 0 || c > 0 || h > 0)
    {
        SetDlgItemText(IDC_HW_LABEL_INTERNAL_WAYS, caption);
        if (box != nullptr)
            box->EnableWindow(TRUE);
    }
    else if (box != nullptr)
        box->EnableWindow(FALSE);

    // FindAndSetExternalObjects reads the type and instance back from these widgets, so they must
    // be bound before it runs.
    if (m_pObjectManager->GetNoOfRU(ftCD_EXTERNAL) > 0)
    {
        m_extCdu.SetWgtType(ftCD_EXTERNAL, oetRU);
        m_extCdu.SetWgtInstance(0);
    }
    if (m_pObjectManager->GetNoOfRU(ftRU_EXTERNAL) > 0)
        for (int n = 0; n < 2; ++n)
        {
            m_extDru[std::size_t(n)].SetWgtType(ftRU_EXTERNAL, oetRU);
            m_extDru[std::size_t(n)].SetWgtInstance(n);
        }
    if (m_pObjectManager->GetNoOfRU(ftMCPA) == 0)
        for (CViewObjectButton& w : m_mcpa)
            w.SetInvisible();
    for (int n = std::max(0, m_truWidgetCount); n < kTrus; ++n)
        m_tru[std::size_t(n)].SetInvisible();
    for (int n = 0; n < 2; ++n)
    {
        m_mcpa[std::size_t(n)].SetWgtType(ftMCPA, oetRU);
        m_mcpa[std::size_t(n)].SetWgtInstance(n);
    }
    // D, E and F stay unbound: a click on them selects A, B or C.
    for (int n = 0; n < 3; ++n)
    {
        m_antSys[std::size_t(n)].SetWgtType(0, oetMiscObject);
        m_antSys[std::size_t(n)].SetWgtInstance(n);
    }
    m_internal[iuHCU].SetWgtType(ftHC, oetRU);
    m_internal[iuHCU].SetWgtInstance(0);

    // One widget of each kind is measured and stands for all of its kind; the CXU size also serves
    // the splitters and ASUs. GetPortOffset uses the widths to get from a widget's right edge to
    // its left edge.
    m_tru[0].GetClientRect(&m_truSize);
    m_dxu.GetClientRect(&m_dxuSize);
    m_internal[iuCXU0].GetClientRect(&m_cxuSize);
    m_internal[iuHCU].GetClientRect(&m_hcuSize);
    m_cdu[0].GetClientRect(&m_cduSize);
    m_extDru[0].GetClientRect(&m_extDruSize);
    m_mcpa[0].GetClientRect(&m_mcpaSize);
    for (int n = 0; n < kSystems; ++n)
        m_antSys[std::size_t(n)].GetClientRect(&m_antSysSize[n]);
    // The bus line runs in the middle of the margin left of the main unit: with the DXU at x = 40
    // the stubs are 20 px long.
    m_busOffset = (PlaceOnPage(IDC_HW_DXU, m_viewRect).left) / 2;

    // An error that stands leaves the page as it is; the faults of the IDB's data were reported and
    // taken back on their way, and the page is finished without what they spoiled.
    const bool finished = EndInitDialog(*this,
                                        [this]
                                        {
                                            // The internal ways are worked out from cables already
                                            // held in m_cables, so this step is handed to
                                            // EndInitDialog instead of being run directly at this
                                            // point.
                                            SetASU_CXU_HCU_SPLITTER_InternalRadioWays();
                                            return !VELK_FAILED();
                                        });
    if (!finished)
        VELK_ERROR_RETURN(FALSE);
    VELK_RETURN(TRUE);
}

// Turns the number of configured sectors and the radio configuration type into shifts: dy and ex
// for antennas and TMAs, gx for CDUs and MCPAs, and special ones for splitters and external units.
// The shifts are added to where a widget stands at that moment, so a second run would start from
// the already shifted layout.
void CHW_Fuvo_View::ArrangeRUs()
{
    VELK_TRACE_FUNCTION("CHW_Fuvo_View::ArrangeRUs()");
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    const CBasicConfig_Info info;
    // A sector counts as configured when one of its first four names is known to the conversion
    // table.
    int configured = 0;
    for (int sector = 0; sector < kSystems; ++sector)
    {
        CStringArray names;
        idb->GetCurrentBasicConfig(sector, names);
        bool counted = false;
        for (INT_PTR n = 0; n < names.GetSize() && n < 4 && !counted; ++n)
            counted = g_basicConfigTypeConvTableObj.TextToID(names[n]) != 0;
        if (!counted)
            continue;
        ++configured;
        // A counted sector has at least one name, so names[0] exists. One sector whose first name
        // maps to cduK is enough to set the flag for the whole page.
        const auto first = BasicConfigType(g_basicConfigTypeConvTableObj.TextToID(names[0]));
        if (info.GetCDU(first) == cduK)
            m_cduK = 1;
    }
    // These read the widget's current place on each call and so see the moves made before. Values
    // that must come from the untouched layout, such as dy, d and f, are taken before the first
    // move.
    const auto top = [this](int id) { return PlaceOnPage(id, m_viewRect).top; };
    const auto left = [this](int id) { return PlaceOnPage(id, m_viewRect).left; };
    const auto bottom = [this](int id) { return PlaceOnPage(id, m_viewRect).bottom; };
    // With one sector the antennas move by the distance from splitter 0's top to CDU 1's top; tops
    // at 120 and 200 give 80 px down. With two sectors system A ends level with splitter 0. Other
    // counts leave the height alone.
    const int dy = configured == 1   ? top(kHwCduIds[1]) - top(IDC_HW_SPLITTER_0)
                   : configured == 2 ? top(IDC_HW_SPLITTER_0) - top(IDC_HW_ANT_SYS_A)
                                     : 0;
    const bool group11 = Group11(m_cabinetType);
    const bool tmaCm = m_pObjectManager->GetNoOfRU(ftTMA_CM) > 0;
    // Adding d to splitter 0's left edge puts it in the HCU's column.
    const int d = left(IDC_HW_HCU) - left(IDC_HW_SPLITTER_0);
    // Brings the external CDU's bottom level with that of antenna system B; dy is included because
    // B itself is moved by dy further down.
    const int f = bottom(IDC_HW_ANT_SYS_B) - bottom(IDC_HW_CDU_EXT) + dy;
    int gx = 0;
    int ex = 0;
    const int r = m_radioConfigType;
    switch (r)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    {
        // Types 2 and 4 put the external CDU level with antenna system B, types 1 and 3 just 20 px
        // lower than before.
        const int extDy = r == 2 || r == 4 ? f : 20;
        // Types 3 and 4 move the splitters to the HCU's column, so the CDUs and MCPAs have to
        // follow by way of gx. In types 1 and 2 gx stays 0 and they keep their place.
        if (r >= 3)
        {
            SetRU_Position(IDC_HW_SPLITTER_0, d, 0);
            SetRU_Position(IDC_HW_SPLITTER_1, d + 30, 0);
            gx = d + 20;
        }
        // In types 3 and 4 this adds to the move above: splitter 1 goes d + 30 + 85 = d + 115 px
        // in a group 11 cabinet and d + 55 px in others.
        SetRU_Position(IDC_HW_SPLITTER_1, group11 ? 85 : 25, 0);
        const int extDx = r >= 3 ? (group11 ? 90 : 35) : (group11 ? 110 : 45);
        SetRU_Position(IDC_HW_CDU_EXT, extDx, extDy);
        if (r >= 3)
            ex = group11 ? (tmaCm ? 150 : 100) : (tmaCm ? 60 : 25);
        else
            ex = group11 ? (tmaCm ? 150 : 75) : (tmaCm ? 60 : 25);
        break;
    }
    case 5:
        // Puts the left edge of CDU 0 at 70 px right of splitter 0's. With edges at 200 and 350,
        // gx is 200 - 350 + 70 = -80.
        gx = left(IDC_HW_SPLITTER_0) - left(kHwCduIds[0]) + 70;
        break;
    case 6:
    case 7:
        // Here the CDUs close up over the splitter column, and the negative ex draws the antennas
        // left after them.
        gx = left(IDC_HW_SPLITTER_0) - left(kHwCduIds[0]) + 20;
        ex = group11 ? -75 : -100;
        break;
    case 8:
    case 9:
        SetRU_Position(IDC_HW_SPLITTER_1, 30, 0);
        SetRU_Position(IDC_HW_CDU_EXT, 60, r == 8 ? 10 : f);
        ex = 90;
        break;
    case 11:
        SetRU_Position(IDC_HW_SPLITTER_0, d, 0);
        SetRU_Position(IDC_HW_SPLITTER_1, d - 30, 0);
        // The third splitter and both external DRUs go together, 10 px to the right of the move
        // made by splitter 0.
        for (int id : {int(IDC_HW_SPLITTER_2), int(IDC_HW_EXT_DRU_0), int(IDC_HW_EXT_DRU_1)})
            SetRU_Position(id, d + 10, 0);
        gx = d + 20;
        break;
    default:
        // For other types the CDUs start 20 px right of the HCU's left edge and the antennas are
        // pulled in by 100 or 150 px.
        gx = left(IDC_HW_HCU) - left(kHwCduIds[0]) + 20;
        ex = group11 ? -100 : -150;
        break;
    }
    // MCPAs and CDUs share one shift, so their places relative to each other do not change.
    for (int id : {int(IDC_HW_MCPA_0), int(IDC_HW_MCPA_1), kHwCduIds[0], kHwCduIds[1], kHwCduIds[2],
                   kHwCduIds[3], kHwCduIds[4], kHwCduIds[5]})
        SetRU_Position(id, gx, 0);
    // Systems A, B and C move together with their captions. D, E and F are left where they are,
    // and are brought into line further down when more than three sectors are configured.
    for (int n = 0; n < 3; ++n)
    {
        SetRU_Position(kHwMevuCaptionIds[std::size_t(n)], ex, dy);
        SetRU_Position(kHwMevuSystemIds[std::size_t(n)], ex, dy);
    }
    for (int id : kHwRugTmaIds)
        SetRU_Position(id, ex, dy);

    if (configured > 3)
    {
        // Each row's top lies 90 px below the one above; D to F come left to A's column.
        const int dx = left(IDC_HW_ANT_SYS_A) - left(IDC_HW_ANT_SYS_D);
        // Row n is measured after row n - 1 has been moved, so the rows must be handled from the
        // top down. With the previous top at 50 and this one at 200 the shift is 50 - 200 + 90 =
        // -60, which puts this row at 140.
        for (int n = 1; n < kSystems; ++n)
        {
            const int shift = top(kHwMevuSystemIds[std::size_t(n - 1)]) -
                              top(kHwMevuSystemIds[std::size_t(n)]) + kSectorRowPitch;
            const int sideways = n >= 3 ? dx : 0;
            SetRU_Position(kHwMevuCaptionIds[std::size_t(n)], sideways, shift);
            SetRU_Position(kHwMevuSystemIds[std::size_t(n)], sideways, shift);
            // A sector has four TMA widgets, two positions with two branches each: sector 1 takes
            // k = 2 and 3, which are indices 4 to 7. They move vertically only.
            for (int k = 2 * n; k < 2 * n + 2; ++k)
                for (int branch = 0; branch < 2; ++branch)
                    SetRU_Position(kHwRugTmaIds[std::size_t(2 * k + branch)], 0, shift);
        }
    }
    // This has to come after the switch, because type 5 measures the CDU shift from splitter 0's
    // former column.
    if (r == 5 || r == 10)
        SetRU_Position(IDC_HW_SPLITTER_0, left(IDC_HW_CXU_0) - left(IDC_HW_SPLITTER_0), 0);
    if (m_cduK != 0 && m_pObjectManager->GetNoOfRU(ftCDU) > 3)
    {
        // The tops are saved before anything moves, since a move changes the place that a later
        // one would read. The pair {1, 3} gives CDU 1 the old top of CDU 3; CDUs 0 and 5 already
        // stand in the right row.
        int tops[kCdus];
        for (int n = 0; n < kCdus; ++n)
            tops[n] = top(kHwCduIds[std::size_t(n)]);
        // Rows from the top read 0, 1, 2, 3, 4, 5 instead of the template's 0, 3, 1, 4, 2, 5.
        const std::pair<int, int> moves[] = {{1, 3}, {2, 1}, {3, 4}, {4, 2}};
        for (const auto& [cdu, to] : moves)
            SetRU_Position(kHwCduIds[std::size_t(cdu)], 0, tops[to] - tops[cdu]);
    }
    VELK_RETURN();
}

// Captions and binds the CDU and TRU widgets from the objects, then sizes and stacks the antennas
// and places the TMAs. A failed read of a frequency band ends the method before the antennas are
// laid out.
void CHW_Fuvo_View::UpdateRU_Widgets()
{
    VELK_TRACE_FUNCTION("CHW_Fuvo_View::UpdateRU_Widgets()");
    CApp* app = CObjectManager::GetApp();
    if (!VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN();
    // From here on the count is that of the units found, no longer the one set by the constructor.
    // GetCabinetPortPos tells layouts with two and three CDUs apart by it.
    m_cduWidgetCount = m_pObjectManager->GetNoOfRU(WithDug(m_cabinetType) ? ftECU : ftCDU);
    for (int j = 0; j < m_cduWidgetCount; ++j)
    {
        CCDU_Obj* cdu = m_pObjectManager->GetCDU_Obj(j);
        if (cdu == nullptr)
            continue;
        const CString band = BandCaption(GetFreqForRU(ftCDU, j));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (j >= kCdus)
        {
            // The CDUs come from the IDB: one past the widgets is reported, the page goes on without it.
            VELK_DATA_ERROR("tmpButton != NULL");
            VELK_ERROR_RETURN_RECOVER();
        }
        CViewObjectButton& widget = m_cdu[std::size_t(j)];
        CString type;
        cdu->GetCDU_Type(type);
        // The CDU's type is appended to the caption set when the button was created, giving "CDU-"
        // and the type, with the band on a second line if there is one.
        CString text = widget.GetText() + "-" + type;
        if (!band.IsEmpty())
            text += "\n" + band;
        widget.SetText(text, btfLineFeeds);
        widget.SetWgtType(ftCDU, oetRU);
        widget.SetWgtInstance(j);
    }

    const CString trx = TrxName();
    for (int i = 0; i < m_pObjectManager->GetNoOfRU(ftTRX); ++i)
    {
        CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(i);
        if (tru == nullptr)
            continue;
        // The loop counter finds the object, while the object's own index numbers the widget's
        // instance and the frequency lookup. The two can differ when a unit is absent.
        const int n = tru->GetIndex();
        CString name = trx;
        BYTE type = 0;
        // The TRU's unit type is that of its TRX 2n; a TRU numbered by a TRX alone, without that unit
        // in the IDB, keeps the plain name.
        CArray<FuncId, FuncId> own;
        tru->GetFuncIdList(own, ftNoUnit);
        // TRU n holds the TRX pair 2n and 2n + 1, so TRU 3 is asked for TRX 6. If that TRX is not
        // in the unit's list, type stays 0 and no prefix is added.
        if (HoldsUnit(own, FuncId{ftTRX, BYTE(2 * n)}))
            app->GetRU_Type8_0(ftTRX, 2 * n, type);
        if (type == 36)
            name = "s" + name;
        else if (type == 48 || type == 59)
            name = "E" + name;
        else if (type == 54)
        {
            // For this type the number alone does not decide: the "E" is added only when the
            // hardware name contains "EDRU", so the hardware data are read just for this case.
            CString product, revision, serial, freeText, hwName;
            app->GetHW_Info(ftTRX, 2 * n, product, revision, serial, freeText, hwName);
            if (Holds(hwName, "EDRU"))
                name = "E" + name;
        }
        const CString band = BandCaption(GetFreqForRU(ftTRX, n));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (!band.IsEmpty())
            name += "\n" + band;
        // Cabinets that number their units fill the rows in object order; the others go by slot,
        // so a unit in slot 14 lands in row 1 whatever its index is.
        const int row =
            UnitsByNumber(m_cabinetType) || m_cabinetType == ctGilu_1 ? i : TruRowOfSlot(tru->GetSlot());
        if (row < 0 || row >= kTrus)
            continue;
        CViewObjectButton& widget = m_tru[std::size_t(row)];
        widget.SetWgtType(ftTRX, oetRU);
        widget.SetWgtInstance(n);
        widget.SetText(name, btfLineFeeds);
    }

    int heights[kSystems];
    // An antenna gets an equal part of its system's box: 90 px shared by three antennas gives 30
    // each. An empty sector gets 0, which also avoids a division by zero.
    for (int k = 0; k < kSystems; ++k)
        heights[k] = m_antennas[k].GetSize() > 0 ? Height(m_antSysSize[k]) / int(m_antennas[k].GetSize()) : 0;
    // Once the fourth sector has antennas, up to six systems share the column, so every sector
    // takes half of sector A's antenna height: 30 px becomes 15.
    if (m_antennas[3].GetSize() > 0 && heights[3] > 0)
        std::fill(std::begin(heights), std::end(heights), heights[0] / 2);
    for (int k = 0; k < kSystems; ++k)
        AddAntennasToAntennaSystem(m_antennas[k], UINT(kHwMevuFirstAntennaIds[std::size_t(k)]));
    // The value returned for one system is passed to the next, so the systems have to be arranged
    // in sector order, starting from 0.
    int bottom = 0;
    for (int k = 0; k < kSystems; ++k)
        bottom = ArrangeAntennaSystems(m_antennas[k], IDC_HW_ANTENNA_REFERENCE,
                                       UINT(kHwMevuSystemIds[std::size_t(k)]), heights[k],
                                       UINT(kHwMevuCaptionIds[std::size_t(k)]), bottom);
    // All TMAs are hidden before placing, so one that was shown earlier and is no longer needed
    // does not linger.
    for (CViewObjectButton& tma : m_tma)
        tma.ShowWindow(SW_HIDE);
    PlaceTmas(*this);
    VELK_RETURN();
}

// Rebuilds the list of widgets from the units present. The array holds plain pointers to this
// page's members and to the antenna widgets, so it must be refilled after the antennas change.
void CHW_Fuvo_View::FillWidgetArray()
{
    m_pWidgetArray->RemoveAll();
    m_pWidgetArray->Add(&m_dxu);
    for (CViewObjectButton& w : m_tru)
        m_pWidgetArray->Add(&w);
    // The limit matches OnInitDialog, which hides the fourth and later CDU widgets when fewer than
    // four CDUs are listed.
    for (int n = 0; n < (m_cduListCount > 3 ? 6 : 3); ++n)
        m_pWidgetArray->Add(&m_cdu[std::size_t(n)]);
    const int c = m_pObjectManager->GetNoOfRU(ftCXU);
    if (c == 1)
        m_pWidgetArray->Add(&m_internal[iuCXU0]);
    else if (c == 2)
    {
        m_pWidgetArray->Add(&m_internal[iuCXU1]);
        m_pWidgetArray->Add(&m_internal[iuCXU0]);
    }
    if (m_pObjectManager->GetNoOfRU(ftCD_EXTERNAL) > 0)
        m_pWidgetArray->Add(&m_extCdu);
    if (m_pObjectManager->GetNoOfRU(ftRU_EXTERNAL) > 0)
        for (CViewObjectButton& w : m_extDru)
            m_pWidgetArray->Add(&w);
    const int s = m_pObjectManager->GetNoOfRU(ftSplitter);
    // Runs from the highest number down: two splitters add widget 1 and then widget 0. With none
    // the loop starts at -1 and adds nothing. The number is capped at the three widgets there are.
    for (int n = std::min(s, 3) - 1; n >= 0; --n)
        m_pWidgetArray->Add(&m_internal[std::size_t(iuSPLITTER0 + n)]);
    if (m_pObjectManager->GetNoOfRU(ftASU) == 2)
    {
        m_pWidgetArray->Add(&m_internal[iuSPLITTER0]);
        m_pWidgetArray->Add(&m_internal[iuSPLITTER1]);
    }
    for (CViewObjectButton& w : m_mcpa)
        m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_tma)
        m_pWidgetArray->Add(&w);
    // D, E and F are left out because A, B and C stand for them.
    for (int n = 0; n < 3; ++n)
        m_pWidgetArray->Add(&m_antSys[std::size_t(n)]);
    m_pWidgetArray->Add(&m_internal[iuHCU]);
    // An antenna record whose widget has not been made yet is passed over.
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->widget != nullptr)
                m_pWidgetArray->Add(list[i]->widget);
}

// Stores one connection point per unit, taken at its widget's right edge and top; drawing code
// subtracts the width to reach the left side. It must run after widgets have moved and before
// cables are placed, since cable ends are computed from m_points.
void CHW_Fuvo_View::CalculateConnectionsPoints()
{
    // Taken first because the points are expressed relative to the page's own window rectangle.
    GetWindowRect(&m_viewRect);
    const auto pointOf = [this](int id) { return ConnectionPointOf(id, m_viewRect); };
    m_mainPoints.RemoveAll();
    m_points[pDXU] = pointOf(IDC_HW_DXU);
    // The main unit has to be entry 0: ConnectInMainRU_Wgt starts the bus from it and measures
    // that entry with the DXU's size.
    m_mainPoints.Add(m_points[pDXU]);
    m_points[pCXU0] = pointOf(IDC_HW_CXU_0);
    m_points[pCXU1] = pointOf(IDC_HW_CXU_1);
    m_points[pSPLITTER0] = pointOf(IDC_HW_SPLITTER_0);
    m_points[pSPLITTER0 + 1] = pointOf(IDC_HW_SPLITTER_1);
    m_points[pSPLITTER0 + 2] = pointOf(IDC_HW_SPLITTER_2);
    m_points[pMCPA0] = pointOf(IDC_HW_MCPA_0);
    m_points[pMCPA1] = pointOf(IDC_HW_MCPA_1);
    m_points[pHCU] = pointOf(IDC_HW_HCU);
    m_points[pCDU_EXT] = pointOf(IDC_HW_CDU_EXT);
    m_points[pEXT_DRU0] = pointOf(IDC_HW_EXT_DRU_0);
    m_points[pEXT_DRU0 + 1] = pointOf(IDC_HW_EXT_DRU_1);
    // The resource id is looked up by the object's number, but the point is stored under the
    // unit's own index, which is the number that cable end names carry. An index past the widgets
    // is skipped to stay inside m_points.
    for (int i = 0; i < m_pObjectManager->GetNoOfRU(ftTRX); ++i)
        if (CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(i); tru != nullptr && tru->GetIndex() < kTrus)
        {
            m_points[pTRU0 + tru->GetIndex()] = pointOf(GetResourceID(ftTRX, UINT(i)));
            m_mainPoints.Add(m_points[pTRU0 + tru->GetIndex()]);
        }
    for (int j = 0; j < m_pObjectManager->GetNoOfRU(ftCDU); ++j)
        if (CCDU_Obj* cdu = m_pObjectManager->GetCDU_Obj(j); cdu != nullptr && cdu->GetIndex() < kCdus)
            m_points[pCDU0 + cdu->GetIndex()] = pointOf(GetResourceID(ftCDU, UINT(j)));
}

// Draws the bus that joins the main unit and the TRUs: a short stub to the left of each, then one
// line along the stub ends from the main unit to the last TRU in the list.
void CHW_Fuvo_View::ConnectInMainRU_Wgt(CDC& dc)
{
    if (m_mainPoints.GetSize() == 0)
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    const POINT dxu = m_mainPoints[0];
    // From the right edge back to the left edge, at half height. With x = 200, a width of 80 and a
    // bus offset of 20 the stub runs from 120 to 100.
    const POINT start{dxu.x - Width(m_dxuSize), dxu.y + Height(m_dxuSize) / 2};
    dc.MoveTo(start.x, start.y);
    dc.LineTo(start.x - m_busOffset, start.y);
    // With no TRU in the list this stays the end of the main unit's own stub, and the joining line
    // has no length.
    POINT last{start.x - m_busOffset, start.y};
    for (INT_PTR i = 1; i < m_mainPoints.GetSize(); ++i)
    {
        const POINT p{m_mainPoints[i].x - Width(m_truSize), m_mainPoints[i].y + Height(m_truSize) / 2};
        dc.MoveTo(p.x, p.y);
        dc.LineTo(p.x - m_busOffset, p.y);
        last = POINT{p.x - m_busOffset, p.y};
    }
    dc.MoveTo(start.x - m_busOffset, start.y);
    dc.LineTo(last.x, last.y);
    // The former pen must be back in the DC before the local pen is destroyed.
    dc.SelectObject(old);
}

void CHW_Fuvo_View::FindAndSetExternalObjects()
{
    VELK_TRACE_FUNCTION("CHW_Fuvo_View::FindAndSetExternalObjects()");
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr)
        VELK_RETURN();
    CArray<FuncId, FuncId> externals;
    // External CDUs take precedence: the external DRUs are looked at only when there is no
    // external CDU.
    if (m_pObjectManager->GetNoOfRU(ftCD_EXTERNAL) > 0)
    {
        externals.Add(FuncId{FuncType(m_extCdu.GetWgtType()), BYTE(m_extCdu.GetWgtInstance())});
        // ASU 1 is followed along with the external CDU, although no widget is bound to it as an
        // external unit.
        externals.Add(FuncId{ftASU, 1});
    }
    else if (m_pObjectManager->GetNoOfRU(ftRU_EXTERNAL) > 0)
        for (CViewObjectButton& w : m_extDru)
            externals.Add(FuncId{FuncType(w.GetWgtType()), BYTE(w.GetWgtInstance())});
    // Declared outside the loop, so the units found for one external unit are still in the list
    // when the next is handled, and each marking pass covers everything collected so far.
    CArray<FuncId, FuncId> collected;
    for (INT_PTR e = 0; e < externals.GetSize(); ++e)
    {
        CArray<FuncId, FuncId> mains;
        app->GetDependentMainRU(externals[e].funcType, externals[e].instance, mains);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        CollectDependencyWayUnits(externals[e], mains, collected);
        MarkExternalUnits(collected, m_cables);
    }
    VELK_RETURN();
}

// ---- Cables ----

void CHW_Fuvo_View::InitPortNameMaps()
{
    // The maps must be filled before cables are placed; with empty maps every port would fall back
    // to the default position of its unit kind.
    const bool in20 = m_cabinetType == ctGilu_1;
    const auto fill = [in20](CMapStringToString& map, const auto& rows)
    {
        // The special value is taken only in this cabinet and only where a row has one: port 61 of
        // an HCU then reads "R14" instead of "R-".
        for (const PortRow& row : rows)
            map.SetAt(row.code, in20 && row.positionIn20 != nullptr ? row.positionIn20 : row.position);
    };
    fill(m_cxuSplitterMap, kCxuSplitterPorts);
    fill(m_asuMap, kAsuPorts);
    fill(m_truMap, kTruPorts);
    fill(m_cduMap, kCduPorts);
    fill(m_cnuMap, kCnuPorts);
    fill(m_cxuMap, kCxuPorts);
    fill(m_hcuMap, kHcuPorts);
    fill(m_mcpaMap, kMcpaPorts);
    fill(m_cduLMap, kCduLPorts);
}

// Records which units a cable serves, so that FilterShowCable can keep it when one of them is
// selected. The two lists are parallel: entry m of mainWays is the way of entry m of mains, and
// pairs on another way are skipped.
void CHW_Fuvo_View::AddWayUnits(CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                                const CArray<DepWayID, const DepWayID&>& mainWays)
{
    CApp* app = CObjectManager::GetApp();
    for (INT_PTR m = 0; m < mains.GetSize() && m < mainWays.GetSize(); ++m)
    {
        if (mainWays[m] != info.wayId)
            continue;
        // Two TRXs belong to one TRU, so halving the TRX number gives the TRU: TRX 4 and TRX 5
        // both become 2, the instance that TRU widget 2 is bound to.
        info.functions.Add(FuncId{mains[m].funcType, BYTE(mains[m].instance >> 1)});
        CArray<FuncId, FuncId> units;
        app->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(info.wayId), units);
        AddUnits(info.functions, units);
    }
}

// Rebuilds the cables from the current data: collect the records, replace the contents of
// m_cables, caption the antenna systems, set which boxes and widgets are available, and finally
// compute the cable ends. Placing comes last because it works on the cables held in m_cables.
void CHW_Fuvo_View::Update()
{
    VELK_TRACE_FUNCTION("CHW_Fuvo_View::Update()");
    CApp* app = CObjectManager::GetApp();
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(app != NULL && idb != NULL))
        VELK_ERROR_RETURN();
    const bool rx4 = idb->IsRX4way();
    bool pfwd = false;
    bool pref = false;
    {
        velk::views::ViewBusyScope busy;
        CArray<CableInfo> records;
        const auto wayUnits = [this](CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                                     const CArray<DepWayID, const DepWayID&>& mainWays)
        { AddWayUnits(info, mains, mainWays); };
        const auto feeder = [this](CableInfo& info, CArray<DepWayID>& ways, CArray<CableInfo>& built)
        { return SetFeederCableInfo(info, ways, built); };
        // A failure leaves the method before the handler is emptied, so the former cables stay in
        // place rather than half of a new set.
        if (!CollectCableRecords(records, wayUnits, feeder))
        {
            VELK_FAILURE_RETURN();
            VELK_RETURN();
        }

        m_cables.EmptyCableHandler();
        // The bias injectors have to be moved between records before these are handed to the cable
        // handler one by one.
        HandBiasInjectorsToTx(records);
        for (INT_PTR r = 0; r < records.GetSize(); ++r)
        {
            CableInfo& info = records.ElementAt(r);
            // A record whose two ends name the same unit has nothing to connect on the page.
            if (info.texts[CableInfo::kEndA_Unit] == info.texts[CableInfo::kEndB_Unit])
                continue;
            // Corrects the way in place, so it must precede the two flags, the colour and
            // AddCable, which all go by wayId.
            idb->ReMapDepWay(FuncId{info.funcType, info.instance}, info.wayId);
            pfwd = pfwd || info.wayId == dwPFWD;
            pref = pref || info.wayId == dwPREF;
            m_cables.AddCable(info, GetColor(info));
        }
    }

    if (!CaptionAntennaSystems(m_antennas, kHwMevuSystemIds, kHwMevuCaptionIds))
        VELK_FAILURE_RETURN();
    const auto enable = [this](int id, bool on)
    {
        if (velk::ui::CWnd* box = GetDlgItem(id))
            box->EnableWindow(on ? TRUE : FALSE);
    };
    // The RXC and RXD boxes follow the receive mode of the IDB, while PFWD and PREF are enabled
    // only if at least one cable of that way was added.
    enable(IDC_HW_CHECK_RXC, rx4);
    enable(IDC_HW_CHECK_RXD, rx4);
    enable(IDC_HW_CHECK_PFWD, pfwd);
    enable(IDC_HW_CHECK_PREF, pref);
    if (m_pObjectManager->GetNoOfRU(ftHC) == 0)
        m_internal[iuHCU].ShowWindow(SW_HIDE);
    if (m_pObjectManager->GetNoOfRU(ftCXU) == 0)
    {
        m_internal[iuCXU0].ShowWindow(SW_HIDE);
        m_internal[iuCXU1].ShowWindow(SW_HIDE);
    }
    if (m_pObjectManager->GetNoOfRU(ftCD_EXTERNAL) == 0)
        m_extCdu.ShowWindow(SW_HIDE);
    if (m_pObjectManager->GetNoOfRU(ftRU_EXTERNAL) == 0)
        for (CViewObjectButton& w : m_extDru)
            w.ShowWindow(SW_HIDE);
    // Needs the new cables in m_cables, and also m_points and the port maps filled beforehand.
    CalculateCableConnectionPoints();
    VELK_RETURN();
}

// Completes the record of one feeder: end A is the unit and port it leaves from, end B the
// antenna, TMA or cabinet it reaches. On success ways holds the distinct ways of the main units.
// Returns false when no starting unit can be told, so that the feeder is left out.
bool CHW_Fuvo_View::SetFeederCableInfo(CableInfo& info, CArray<DepWayID>& ways, CArray<CableInfo>& cables)
{
    VELK_TRACE_FUNCTION("CHW_Fuvo_View::SetFeederCableInfo()");
    CApp* app = CObjectManager::GetApp();
    // Taken as a feeder to the antenna at first; toCabinet below clears the flag again when the
    // cable turns out to end at another cabinet.
    info.flags[CableInfo::kFeederFlag] = 1;
    info.flags[CableInfo::kTmaBetweenFlag] = 0;
    ways.RemoveAll();
    CArray<FuncId, const FuncId&> mains;
    CArray<DepWayID, const DepWayID&> mainWays;
    if (app == nullptr || !app->GetDependencyWaysForRU(info.funcType, info.instance, mains, mainWays))
        VELK_RETURN(false);
    // The rest of the method reads mains[0] or mains[endPair] without a further check, so an empty
    // list must not get past this point.
    if (mains.GetSize() == 0)
    {
        VELK_DATA_ERROR("funcIdList.GetSize() > 0");
        VELK_ERROR_RETURN_RECOVER(false);
    }
    FeederWalk walk;
    WalkFeeder(info, mains, mainWays, cables, walk);
    const bool met = walk.met;
    const INT_PTR position = walk.position;
    CableInfo* continued = walk.continued;
    const FuncId* end = walk.endFound ? &walk.end : nullptr;
    const INT_PTR endPair = walk.endPair;
    const CArray<FuncId, FuncId>& walked = walk.walked;
    // Finds the object of a unit. A ftRXD or ftHCOMB without an object of its own is represented
    // by the TRX object of the same number.
    const auto unitName = [this](const FuncId& unit)
    {
        CBaseObject* object = m_pObjectManager->GetRU_Obj(unit.funcType, unit.instance);
        if (object == nullptr && (unit.funcType == ftRXD || unit.funcType == ftHCOMB))
            object = m_pObjectManager->GetRU_Obj(ftTRX, unit.instance);
        return object;
    };
    if (end != nullptr)
    {
        // A port name already present is kept, and with it the unit and code of end A.
        if (info.texts[CableInfo::kEndA_PortName].IsEmpty())
        {
            if (CBaseObject* object = unitName(*end))
                info.texts[CableInfo::kEndA_Unit] = NameOf(object);
            const FuncId& main = mains[endPair];
            CStringArray names, codes, others;
            app->GetPortNames(main.funcType, main.instance, BYTE(mainWays[endPair]), end->funcType,
                              end->instance, names, codes, others);
            // The lists come from the IDB: a code missing beside its name is empty.
            const auto at = [](const CStringArray& list, INT_PTR n)
            { return n >= 0 && n < list.GetSize() ? list[n] : CString(); };
            // TX takes the last port of the list and a receive way the one before it: of three
            // ports, TX uses index 2 and RXA index 1. With an empty TX list the index is -1, which
            // the helper answers with an empty text.
            if (mainWays[endPair] == dwTX)
            {
                info.texts[CableInfo::kEndA_PortCode] = at(codes, codes.GetSize() - 1);
                info.texts[CableInfo::kEndA_PortName] = at(names, names.GetSize() - 1);
            }
            else if (names.GetSize() >= 2)
            {
                info.texts[CableInfo::kEndA_PortCode] = at(codes, codes.GetSize() - 2);
                info.texts[CableInfo::kEndA_PortName] = names[names.GetSize() - 2];
            }
            else
            {
                // A receive way with fewer than two ports has no second-to-last one, so the feeder
                // is shown as leaving port 44 of the external CDU.
                info.texts[CableInfo::kEndA_Unit] = "EXTERNAL_CDU";
                info.texts[CableInfo::kEndA_PortCode] = "44";
                info.texts[CableInfo::kEndA_PortName] = "TX/RX1";
            }
        }
    }
    else if (met || info.funcType == ftFEED_TXA || info.funcType == ftFEED_TXB)
    {
        // No end unit was found, so the port follows from the feeder type alone: ftFEED_TXA uses
        // port 44 and the others port 45. The names depend on the cabinet family; the codes, which
        // decide the position, do not.
        const bool first = info.funcType == ftFEED_TXA;
        const bool newer = GetKolm_Family(m_cabinetType) == kfNewerSeries;
        info.texts[CableInfo::kEndA_PortName] =
            first ? (newer ? "RF A" : "TX/RX_ANT1") : (newer ? "RF B" : "TX/RX_ANT2");
        info.texts[CableInfo::kEndA_PortCode] = first ? "44" : "45";
        // The first main unit gives the start: TRX 3 is halved to unit 1.
        if (CBaseObject* object = unitName(FuncId{mains[0].funcType, BYTE(mains[0].instance >> 1)}))
            info.texts[CableInfo::kEndA_Unit] = NameOf(object);
    }
    else
        VELK_RETURN(false);
    info.flags[CableInfo::kBiasInjectorFlag] = 0;

    // Index of the unit that follows this feeder in the walked way. If it lies outside the list,
    // after becomes ftNoUnit and the cable is treated as one to a cabinet.
    const INT_PTR next = met ? position + 1 : 1;
    const INT_PTR last = walked.GetSize() - 1;
    const FuncType after = next >= 0 && next < walked.GetSize() ? walked[next].funcType : ftNoUnit;
    const bool toAntenna =
        after == ftANTENNA || after == ftALNA_A || after == ftALNA_B || after == ftFEED_RXC;
    if (toAntenna)
    {
        if (last >= 0 && walked[last].funcType == ftANTENNA)
        {
            // A TMA is the unit just before the antenna. In a list that ends with ftALNA_A and
            // ftANTENNA it is entry last - 1; a list that holds nothing but the antenna has none.
            const bool tma =
                last >= 1 && (walked[last - 1].funcType == ftALNA_A || walked[last - 1].funcType == ftALNA_B);
            if (!tma)
            {
                // The blank before the number matters: GetRU_Pos reads the instance from the text
                // after it, and the drawing code finds the antenna's widget by that number.
                info.texts[CableInfo::kEndB_Unit].Format("Antenna %d", int(walked[last].instance));
                info.texts[CableInfo::kEndB_PortCode] = "";
            }
            else
            {
                const FuncId& unit = walked[last - 1];
                // When the walk continued an earlier record, the TMA and bias flags belong on that
                // one, while the name of end B still goes into this record.
                CableInfo& flagged = continued != nullptr ? *continued : info;
                flagged.flags[CableInfo::kTmaBetweenFlag] = 1;
                int type = 0;
                if (app->GetTMA_Type(unit.funcType, BYTE(unit.instance), type) != srOK)
                    velk::RecoverInternalError(); // a TMA type not read: no bias injector
                else if (type != kTmaTypeWithoutBias && !UnitsByNumber(m_cabinetType))
                    flagged.flags[CableInfo::kBiasInjectorFlag] = 1;
                if (CBaseObject* object = m_pObjectManager->GetRU_Obj(unit.funcType, unit.instance))
                    info.texts[CableInfo::kEndB_Unit] = NameOf(object);
            }
        }
    }
    else
    {
        const int r = m_radioConfigType;
        // Ends the cable at a cabinet or ASU. A null port changes the unit name only and keeps the
        // port already recorded. Clearing the feeder flag makes ConnectViewObjects mark both ends
        // instead of just the first.
        const auto toCabinet = [&info](const char* unit, const char* port, const char* code)
        {
            info.texts[CableInfo::kEndB_Unit] = unit;
            if (port != nullptr)
            {
                info.texts[CableInfo::kEndB_PortName] = port;
                info.texts[CableInfo::kEndB_PortCode] = code;
            }
            info.flags[CableInfo::kFeederFlag] = 0;
        };
        if (Group11(m_cabinetType))
        {
            // RXA enters cabinet 1 at port A2 in types 1 and 3, RXB at port A6 in types 2 and 4.
            // In other types the unit is set but the port stays as it was.
            if (info.funcType == ftASU_CDU_RXA)
                toCabinet("Cabinet 1", r == 1 || r == 3 ? "A2" : nullptr, "A2");
            else if (info.funcType == ftASU_CDU_RXB)
                toCabinet("Cabinet 1", r == 2 || r == 4 ? "A6" : nullptr, "A6");
        }
        else if (Group9(m_cabinetType) && info.instance == 0)
        {
            // Only instance 0 is redirected here, and only in the types named; any other cable
            // keeps its end B and stays a feeder.
            if (info.funcType == ftASU_CDU_RXA && (r == 1 || r == 3))
                toCabinet("ASU 1", "Ant.S5", "2");
            else if (info.funcType == ftASU_CDU_RXB && (r == 2 || r == 4))
                toCabinet("ASU 1", "Ant.S1", "1");
        }
    }
    info.flags[CableInfo::kFaultyFlag] = 0;
    // A coordinate of 0 means "not placed yet" to the placing methods, which fill such a y from
    // the other end.
    info.startX = info.startY = info.endX = info.endY = 0;
    // Adds each way once, in the order of first appearance: TX, RXA, TX becomes TX, RXA.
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

// Finds the connection point of one cable end from its unit name, and hands back that name, its
// port code and the number read from it. A number out of range or an unknown name yields the first
// TRU's point.
POINT CHW_Fuvo_View::GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit, CString& port)
{
    unit = info.texts[end == 0 ? CableInfo::kEndA_Unit : CableInfo::kEndB_Unit];
    port = info.texts[end == 0 ? CableInfo::kEndA_PortCode : CableInfo::kEndB_PortCode];
    const int blank = unit.Find(' ');
    // "CDU 2" gives 2. A name without a blank is parsed whole, so "HCU" gives 0.
    instance = std::atoi((blank < 0 ? unit : unit.Mid(blank + 1)).GetString());
    const auto in = [&instance](int count) { return instance >= 0 && instance < count; };
    POINT at = m_points[pTRU0];
    // The order of these tests matters. The external units must come before "CDU", because
    // "EXTERNAL_CDU" contains that text and would otherwise be placed at an inner CDU.
    if (Begins(unit, TrxName()))
    {
        if (in(kTrus))
            at = m_points[pTRU0 + instance];
    }
    else if (Holds(unit, "EXTERNAL_CDU"))
        at = m_points[pCDU_EXT];
    else if (Holds(unit, "EXTERNAL_DRU"))
    {
        if (in(2))
            at = m_points[pEXT_DRU0 + instance];
    }
    else if (Holds(unit, "CDU") || Holds(unit, "CNU"))
    {
        // When CNUs and CDUs differ in number, CNU 1 sits at the place of CDU 2. The changed
        // number also goes back to the caller.
        if (unit == "CNU 1" && m_pObjectManager->GetNoOfRU(ftCN) != m_pObjectManager->GetNoOfRU(ftCDU))
            instance = 2;
        if (in(kCdus))
            at = m_points[pCDU0 + instance];
    }
    else if (Holds(unit, "CXU"))
    {
        if (in(2))
            at = m_points[pCXU0 + instance];
    }
    else if (Holds(unit, "SPLITTER") || Holds(unit, "ASU"))
    {
        // ASUs use the splitters' points because they are shown on the splitter widgets.
        if (in(3))
            at = m_points[pSPLITTER0 + instance];
    }
    else if (Holds(unit, "MCPA"))
    {
        if (in(2))
            at = m_points[pMCPA0 + instance];
    }
    else if (Holds(unit, "HCU"))
        at = m_points[pHCU];
    return at;
}

POINT CHW_Fuvo_View::GetPortOffset(const CString& unit, const CString& port, int end)
{
    // With a blank cable the rules that look at the other end do not apply: a CDU's left ports get
    // no sideways offset, and a splitter uses the plain CXU map.
    return GetPortOffset(CableInfo{}, unit, port, end);
}

// Gives the distance from a unit's connection point to one of its ports. The unit kind picks the
// map, the letter found there picks the side, and PortDy turns the code into the vertical part.
// Port 1 on a CDU reads "L12", so x goes back by the CDU's width.
POINT CHW_Fuvo_View::GetPortOffset(const CableInfo& info, const CString& unit, const CString& port, int end)
{
    CString code = "-1";
    POINT offset{0, 0};
    // The map of the unit kind, the default code of a port it lacks, and the width an "L" moves by.
    const auto use = [&](const CMapStringToString& map, const char* missing, int width)
    {
        // A port missing from the map gets a default on the side that faces the cable: with "22"
        // it is "R22" for end 0 and "L22" for end 1.
        if (!map.Lookup(port.GetString(), code))
            code = CString(end == 1 ? "L" : "R") + missing;
        // Connection points lie on the right edge, so only a left-hand port needs a horizontal
        // offset.
        if (Begins(code, "L"))
            offset.x = -width;
    };
    const CString& unitA = info.texts[CableInfo::kEndA_Unit];
    const CString& unitB = info.texts[CableInfo::kEndB_Unit];
    if (Begins(unit, TrxName()))
    {
        // Unlike the other kinds, a TRU's unknown port goes to the right side whichever end of the
        // cable it is.
        if (!m_truMap.Lookup(port.GetString(), code))
            code = "R22";
        if (Begins(code, "L"))
            offset.x = -Width(m_truSize);
    }
    else if (Holds(unit, "EXTERNAL_CDU"))
        use(m_cduMap, "22", Width(m_cduSize));
    else if (Holds(unit, "EXTERNAL_DRU"))
    {
        // External DRUs have no port map; the side depends on the cable end alone.
        code = end == 1 ? "L22" : "R22";
        offset.x = end == 1 ? -Width(m_extDruSize) : 0;
    }
    else if (Holds(unit, "CDU"))
    {
        // If end B has no port code, the width is passed as 0 and even a left-hand port stays at
        // the CDU's right edge.
        const bool lWidth = !info.texts[CableInfo::kEndB_PortCode].IsEmpty();
        use(Holds(unit, "L") ? m_cduLMap : m_cduMap, "22", lWidth ? Width(m_cduSize) : 0);
    }
    else if (Holds(unit, "CNU"))
        use(m_cnuMap, "22", Width(m_cduSize));
    else if (Holds(unit, "ASU"))
        use(m_asuMap, "100", Width(m_cxuSize));
    else if (Holds(unit, "CXU") || Holds(unit, "SPLITTER"))
        use(Holds(unitA, "CXU") && Holds(unitB, "SPLITTER") ? m_cxuSplitterMap : m_cxuMap, "100",
            Width(m_cxuSize));
    else if (Holds(unit, "HCU"))
        use(m_hcuMap, "100", Width(m_hcuSize));
    else if (Holds(unit, "MCPA"))
        use(m_mcpaMap, "22", Width(m_mcpaSize));
    offset.y = PortDy(code);
    return offset;
}

POINT CHW_Fuvo_View::GetCabinetPortPos(const CString& unit, const CString& port)
{
    // A y left at 0 tells the caller that the port has no height of its own here.
    POINT at{0, 0};
    const POINT cdu0 = m_points[pCDU0];
    const POINT cdu2 = m_points[pCDU0 + 2];
    const POINT ext = m_points[pCDU_EXT];
    const int w = Width(m_cduSize);
    const int r = m_radioConfigType;
    if (m_cabinetType == ctGilu_1)
        at.x = cdu0.x - w - 45;
    else if (Group9(m_cabinetType))
    {
        // Ports A3 to A5 of cabinet 0 are reached at the CDU's left edge, all others at its right
        // edge.
        const bool left = unit == "Cabinet 0" && (port == "A3" || port == "A4" || port == "A5");
        at.x = left ? cdu0.x - w : cdu0.x;
        // Heights count from CDU 0 or CDU 2. In type 9 ports A3 and A4 move to CDU 2, and in type
        // 8 port A5 moves to CDU 0.
        if (port == "A1")
            at.y = cdu0.y + 70;
        else if (port == "A2")
            at.y = cdu0.y + 60;
        else if (port == "A3")
            at.y = (r == 9 ? cdu2.y : cdu0.y) + 70;
        else if (port == "A4")
            at.y = (r == 9 ? cdu2.y : cdu0.y) + 60;
        else if (port == "A5")
            at.y = (r == 8 ? cdu0.y : cdu2.y) + 60;
        else if (port == "A6")
            at.y = cdu2.y + 70;
    }
    else if (Group11(m_cabinetType))
    {
        const bool cabinet1 = Holds(unit, "Cabinet 1");
        // The second cabinet's ports lie 35 px further right than those of the first.
        at.x = cdu0.x + (cabinet1 ? 70 : 35);
        // With this CDU kind, ports A7 and A8 depend on how many CDUs there are: A7 is 107 px
        // below CDU 0's top with two, 203 with three and 60 otherwise.
        const bool k2 = m_cduK != 0 && m_cduWidgetCount == 2;
        const bool k3 = m_cduK != 0 && m_cduWidgetCount == 3;
        struct Row
        {
            const char* port;
            int dy;
        };
        // Ports whose height does not depend on cabinet or configuration. A1, A2, A5, A7 and A8 do
        // depend on them and are handled by the branches below.
        static constexpr Row kRows[] = {{"A3", 107},  {"A4", 123},  {"A6", 219}, {"A9", 155},
                                        {"A10", 171}, {"A11", 250}, {"A12", 266}};
        if (port == "A1" && cabinet1)
            at = r == 2   ? POINT{ext.x + 25, ext.y + 28}
                 : r == 3 ? POINT{cdu0.x + 55, ext.y + 22}
                          : POINT{ext.x + 35, ext.y + 22};
        else if (port == "A1")
            at.y = cdu0.y + 12;
        else if (port == "A2")
        {
            // In type 2 port A2 is drawn at the external CDU, at the same point as port A1 of
            // cabinet 1.
            if (r == 2)
                at = POINT{ext.x + 25, ext.y + 28};
            else
                at.y = cdu0.y + 28;
        }
        else if (port == "A5")
        {
            if (cabinet1)
                at = POINT{ext.x + 35, ext.y + 22};
            else
                at.y = cdu0.y + 203;
        }
        else if (port == "A7")
            at.y = cdu0.y + (k2 ? 107 : k3 ? 203 : 60);
        else if (port == "A8")
            at.y = cdu0.y + (k2 ? 123 : k3 ? 219 : 76);
        else
            for (const Row& row : kRows)
                if (port == row.port)
                    at.y = cdu0.y + row.dy;
    }
    return at;
}

// Places feeders and cables that touch a cabinet, which need the antenna widgets or cabinet port
// positions. Returning false means the ends were not placed and leaves them to SetConnectionPoint.
bool CHW_Fuvo_View::SetFeederConnectionPoint(CableInfo& info)
{
    const CString& unitA = info.texts[CableInfo::kEndA_Unit];
    const CString& unitB = info.texts[CableInfo::kEndB_Unit];
    const CString& codeA = info.texts[CableInfo::kEndA_PortCode];
    const CString& codeB = info.texts[CableInfo::kEndB_PortCode];
    if (!Holds(unitA, "Cabinet") && !Holds(unitB, "Cabinet") && !IsFeederCable(info.funcType))
        return false;
    // Moves a TX cable as a whole, so that it does not cover a receive cable on the same port. By
    // unit ports, code 44 goes 5 px up and any other 5 px down; by cabinet ports, A1 goes up and
    // A2 down. Other ways are left alone.
    const auto separate = [&info](const CString& code, bool byCabinetPorts)
    {
        if (info.wayId != dwTX)
            return;
        int shift = 0;
        if (byCabinetPorts)
            shift = OneOf(kUpperCabinetPorts, code)   ? -kTxFeederShift
                    : OneOf(kLowerCabinetPorts, code) ? kTxFeederShift
                                                      : 0;
        else
            shift = code == "44" ? -kTxFeederShift : kTxFeederShift;
        info.startY += shift;
        info.endY += shift;
    };
    int n = 0;
    CString unit, port;
    if (IsFeederCable(info.funcType))
    {
        // Called for the number and unit name of end B; the returned point is not used, since the
        // antenna or TMA widget itself gives the position.
        GetRU_Pos(info, 1, n, unit, port);
        velk::ui::CWnd* widget = nullptr;
        if (Holds(unit, "TMA_A"))
            widget = GetTMAbutton(ftALNA_A, n);
        else if (Holds(unit, "TMA_B"))
            widget = GetTMAbutton(ftALNA_B, n);
        else if (Holds(unit, "Antenna"))
            widget = GetDlgItem(GetAntResId(n));
        RECT r{};
        if (widget != nullptr)
            widget->GetWindowRect(&r);
        // The end is the middle of the widget's left edge in page coordinates. A widget at top 300
        // with height 40, on a page whose top is 100, gives y = 300 + 20 - 100 = 220.
        info.endX = r.left - m_viewRect.left;
        info.endY = r.top + Height(r) / 2 - m_viewRect.top;
        // Zero stands for a missing height elsewhere in the placing code, so a true 0 is moved by
        // one pixel.
        if (info.endY == 0)
            info.endY = 1;
        // In these cabinets the feeder leaves from a cabinet port, so its start does not depend on
        // where the unit's widget stands.
        if (Group11(m_cabinetType))
        {
            const POINT a = GetCabinetPortPos(unitA, codeA);
            info.startX = a.x;
            info.startY = a.y;
            separate(codeA, true);
        }
        else
        {
            const POINT a = GetRU_Pos(info, 0, n, unit, port);
            info.startX = a.x;
            // Only the port's height is used; horizontally the feeder starts at the unit's right
            // edge even for a left-hand port.
            info.startY = a.y + GetPortOffset(info, unit, port, 0).y;
            separate(codeA, false);
        }
        return true;
    }
    const int type = info.funcType;
    if (Group9(m_cabinetType) || Group11(m_cabinetType))
    {
        if (IsCAB_Cable(type))
        {
            for (int end = 0; end < 2; ++end)
            {
                const CString& name = end == 0 ? unitA : unitB;
                const CString& code = end == 0 ? codeA : codeB;
                int& x = end == 0 ? info.startX : info.endX;
                int& y = end == 0 ? info.startY : info.endY;
                if (Holds(name, "Cabinet"))
                {
                    const POINT p = GetCabinetPortPos(name, code);
                    x = p.x;
                    y = p.y;
                }
                else
                {
                    const POINT p = GetRU_Pos(info, end, n, unit, port);
                    // For the end at a unit only x is set. Its y comes from the cabinet end
                    // through the checks below, which makes the cable horizontal.
                    x = p.x + GetPortOffset(info, unit, port, end).x;
                }
            }
            if (info.startY == 0)
                info.startY = info.endY;
            if (info.endY == 0)
                info.endY = info.startY;
            // Comes after the missing height has been filled in, so that the TX shift reaches both
            // ends alike.
            separate(codeB, true);
            return true;
        }
        // These cables join two cabinet ports directly, so neither end needs a unit widget.
        if (type == ftASU_CDU_RXB || type == ftASU_CDU_RXA || type == ftSPLITTER_CXU_RXA ||
            type == ftSPLITTER_CXU_RXB)
        {
            const POINT a = GetCabinetPortPos(unitA, codeA);
            const POINT b = GetCabinetPortPos(unitB, codeB);
            info.startX = a.x;
            info.startY = a.y;
            info.endX = b.x;
            info.endY = b.y;
            return true;
        }
        return false;
    }
    if (m_cabinetType == ctGilu_1)
    {
        if (type == ftCAB_RXA || type == ftCAB_RXB || type == ftCAB_TXA || type == ftCAB_TXB)
        {
            // The unit's port fixes the height of the whole cable. The cabinet end adds just its
            // column, so the line is horizontal.
            const POINT b = GetRU_Pos(info, 1, n, unit, port);
            const POINT offset = GetPortOffset(info, unit, port, 1);
            info.endX = b.x + offset.x;
            info.endY = b.y + offset.y;
            info.startX = GetCabinetPortPos(unitA, codeA).x;
            info.startY = info.endY;
            return true;
        }
        if (type == ftCDU_HCU_TX || type == ftCDU_SPLITTER_RXA || type == ftCDU_SPLITTER_RXB)
        {
            // The same the other way round: the cable leaves the unit at its port's height and
            // ends in the cabinet column.
            const POINT a = GetRU_Pos(info, 0, n, unit, port);
            info.startX = a.x;
            info.startY = a.y + GetPortOffset(info, unit, port, 0).y;
            info.endX = GetCabinetPortPos(unitB, codeB).x;
            info.endY = info.startY;
            return true;
        }
    }
    return false;
}

// Places a cable between two unit widgets by adding the port offset to the unit's connection
// point. An offset of -1 stands for a port without a height of its own; such an end takes the
// start's y, so end 0 must be handled before end 1.
void CHW_Fuvo_View::SetConnectionPoint(CableInfo& info)
{
    for (int end = 0; end < 2; ++end)
    {
        int n = 0;
        CString unit, port;
        const POINT at = GetRU_Pos(info, end, n, unit, port);
        const POINT offset = GetPortOffset(info, unit, port, end);
        (end == 0 ? info.startX : info.endX) = at.x + offset.x;
        (end == 0 ? info.startY : info.endY) = offset.y == -1 ? info.startY : at.y + offset.y;
    }
    const CString trx = TrxName();
    const CString& endA = info.texts[CableInfo::kEndA_Unit];
    const CString& endB = info.texts[CableInfo::kEndB_Unit];
    // A start without a height is levelled with the other end. A TRX or CDU is exempt and keeps
    // its 0; an empty TRX name must not count as found in the text, hence the extra test.
    if (info.startY == 0 && !(!trx.IsEmpty() && Holds(endA, trx.GetString())) && !Holds(endA, "CDU"))
        info.startY = info.endY;
    if (info.endY == 0 && !Holds(endB, "CDU"))
        info.endY = info.startY;
}

void CHW_Fuvo_View::CalculateCableConnectionPoints()
{
    m_cables.PlaceCables(
        [this](int way, CableInfo& info)
        {
            // CPRI cables are never shown on this page: they keep their ends.
            if (way == dwCPRI)
                return;
            // The special placing is tried first; the general one would put cabinet ends, which
            // have no widget, at the first TRU.
            if (!SetFeederConnectionPoint(info))
                SetConnectionPoint(info);
        });
}

CViewObjectButton* CHW_Fuvo_View::GetTMAbutton(int funcType, int position)
{
    return TmaWidgetOf(m_tma, funcType, position);
}

int CHW_Fuvo_View::GetAntResId(int instance) const
{
    return AntResIdOf(m_antennas, kSystems, instance);
}

// ---- Internal radio ways, filters and drawing ----

POINT CHW_Fuvo_View::InternalPoint(const FuncId& unit) const
{
    // Instances past the last widget are held to it: CXU 4 uses CXU 1's point and splitter 5 that
    // of splitter 2. ASUs take the default branch because they share the splitter widgets.
    switch (unit.funcType)
    {
    case ftCXU:
        return m_points[pCXU0 + std::min<int>(unit.instance, 1)];
    case ftHC:
        return m_points[pHCU];
    default:
        return m_points[pSPLITTER0 + std::min<int>(unit.instance, 2)];
    }
}

// Searches the whole list and keeps the last match, so with several cables of the same type and
// number the one added last counts. The result is a copy, or empty if the way has no such cable.
std::optional<CableInfo> CHW_Fuvo_View::LastCableOf(DepWayID way, const FuncId& unit)
{
    std::optional<CableInfo> found;
    CArray<CCable_Handler*>* list = m_cables.Way(way);
    for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
    {
        CableInfo info = list->GetAt(i)->GetCableInfo();
        if (info.funcType == unit.funcType && info.instance == unit.instance)
            found = std::move(info);
    }
    return found;
}

// Finds the ways that pass through a unit. For each main unit it fetches the chain of units along
// the way, and wherever the given unit occurs it joins the cable before it to the one after it.
// The new records are added to ways; their coordinates are relative to the unit.
void CHW_Fuvo_View::CalculateInternalConnectionPoints(const FuncId& unit, DepWayID way,
                                                      CArray<CableInfo>& ways)
{
    VELK_TRACE_FUNCTION("CHW_Fuvo_View::CalculateInternalConnectionPoints()");
    CApp* app = CObjectManager::GetApp();
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(app != NULL && idb != NULL))
        VELK_ERROR_RETURN();
    CArray<FuncId, FuncId> mains;
    app->GetDependentMainRU(unit.funcType, unit.instance, mains);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const bool rx4 = idb->IsRX4way();
    for (INT_PTR m = 0; m < mains.GetSize(); ++m)
    {
        // With four-way receive the chains are asked for under RXA and RXB; ReMapDepWay then finds
        // for each neighbouring cable the way it is really drawn in.
        const DepWayID asked = rx4 && way == dwRXC ? dwRXA : rx4 && way == dwRXD ? dwRXB : way;
        CArray<FuncId, FuncId> units;
        app->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(asked), units);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR j = 0; j < units.GetSize(); ++j)
        {
            if (units[j].funcType != unit.funcType || units[j].instance != unit.instance)
                continue;
            // The ways come from the IDB: a unit without a cable on one side has no way inside it.
            if (j - 1 < 0 || j + 1 >= units.GetSize())
            {
                VELK_TRACE_MSG("a unit at the end of a dependency way has no internal radio way");
                continue;
            }
            // The two neighbours are remapped separately, each starting from the asked way,
            // because the cable going in and the one coming out may belong to different ways.
            DepWayID incomingWay = asked;
            idb->ReMapDepWay(units[j - 1], incomingWay);
            DepWayID outgoingWay = asked;
            idb->ReMapDepWay(units[j + 1], outgoingWay);
            const std::optional<CableInfo> out = LastCableOf(outgoingWay, units[j + 1]);
            // Without a cable leaving the unit there is no point to draw to, so this occurrence is
            // skipped.
            if (!out)
                continue;
            // Without an incoming cable the way starts at the unit's top.
            const CableInfo incoming = LastCableOf(incomingWay, units[j - 1]).value_or(CableInfo{});
            const POINT at = InternalPoint(unit);
            CableInfo record;
            record.wayId = incoming.wayId;
            record.startX = 0;
            // Heights are measured from the unit's own point and the width from one cable end to
            // the other. With the unit at y = 100, the cable in at (300, 125) and the cable out at
            // (330, 180), the way runs from (0, 25) to (30, 80). On an HCU the end lies one pixel
            // higher.
            record.startY = incoming.endY - at.y;
            record.endX = out->startX - incoming.endX;
            record.endY = out->startY - at.y - (unit.funcType == ftHC ? 1 : 0);
            // Starts hidden; EnableInternalRadioWay switches it on according to the tick boxes.
            record.flags[CableInfo::kShownFlag] = 0;
            record.texts[CableInfo::kCableName] = "Internal Connection";
            // Names the two cables the way connects, incoming first.
            record.functions.Add(FuncId{incoming.funcType, incoming.instance});
            record.functions.Add(FuncId{out->funcType, out->instance});
            ways.Add(record);
        }
    }
    VELK_RETURN();
}

// Builds the internal ways of every widget that can have them and stores them in the widget.
// LastCableOf must find the cables already placed, so this has to run after Update.
void CHW_Fuvo_View::SetASU_CXU_HCU_SPLITTER_InternalRadioWays()
{
    VELK_TRACE_FUNCTION("CHW_Fuvo_View::SetASU_CXU_HCU_SPLITTER_InternalRadioWays()");
    struct Unit
    {
        FuncId unit;
        Internal widget;
    };
    // CXUs and the HCU have fixed widgets. The splitter widgets stand for ASUs when there are
    // exactly two of these, and for splitters otherwise; the choice must match the binding made in
    // OnInitDialog.
    std::vector<Unit> units = {{{ftCXU, 0}, iuCXU0}, {{ftCXU, 1}, iuCXU1}, {{ftHC, 0}, iuHCU}};
    if (m_pObjectManager->GetNoOfRU(ftASU) == 2)
        units.insert(units.end(), {{{ftASU, 0}, iuSPLITTER0}, {{ftASU, 1}, iuSPLITTER1}});
    else
        units.insert(
            units.end(),
            {{{ftSplitter, 0}, iuSPLITTER0}, {{ftSplitter, 1}, iuSPLITTER1}, {{ftSplitter, 2}, iuSPLITTER2}});
    for (const Unit& u : units)
    {
        CArray<CableInfo> ways;
        // Relies on the receive ways following TX in the enumeration up to dwRXD, the five ways
        // that kInternalWayBoxes lists.
        for (int way = dwTX; way <= dwRXD; ++way)
            CalculateInternalConnectionPoints(u.unit, DepWayID(way), ways);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Also done for a unit without ways, whose widget then gets an empty list.
        m_internal[std::size_t(u.widget)].SetRadioWays(ways);
    }
    VELK_RETURN();
}

// Passes each cable of the way to every internal widget, along with whether ways belonging to that
// cable should show. The unit filter is applied per cable, so one way may be shown for some cables
// and hidden for others.
void CHW_Fuvo_View::EnableInternalRadioWay(DepWayID way, bool on)
{
    CArray<CCable_Handler*>* list = m_cables.Way(way);
    for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
    {
        const CableInfo info = list->GetAt(i)->GetCableInfo();
        const bool show = FilterShowCable(info, on);
        for (CRadioViewObjectButton& widget : m_internal)
            widget.EnableRadioWay(info, show ? 1 : 0);
    }
}

void CHW_Fuvo_View::ApplyInternalWays()
{
    // An internal way shows only while both the internal-ways box and the box of its own way are
    // ticked.
    for (DepWayID way : kInternalWayBoxes)
        EnableInternalRadioWay(way, m_internalWays != 0 && m_wayStates[way] == 1);
}

void CHW_Fuvo_View::ReapplyFilter()
{
    // With the internal ways switched off there is nothing to filter: OnCheckInternalWays has
    // already disabled them.
    if (m_internalWays != 0)
        ApplyInternalWays();
}

COLORREF CHW_Fuvo_View::GetColor(const CableInfo& info)
{
    // A fault outranks the way's colour. Ways not listed below, TX among them, are drawn black.
    if (info.Has(CableInfo::kFaultyFlag))
        return kFaultyColour;
    switch (info.wayId)
    {
    case dwRXA:
    case dwRXB:
    case dwPFWD:
    case dwPREF:
    case dwRXC:
    case dwRXD:
        return WayColour(info.wayId);
    default:
        return RGB(0, 0, 0);
    }
}

// The filter can hide a cable but does not bring back one that is switched off. With no filter or
// no selected widget the requested state passes unchanged. Otherwise the selected unit must be
// among the cable's functions: with CDU 1 selected, a cable that lists only CDU 0 is hidden.
bool CHW_Fuvo_View::FilterShowCable(const CableInfo& info, bool show) const
{
    const CViewObjectButton* selected = GetSelectedButton();
    if (m_filter == 0 || !show || selected == nullptr)
        return show;
    const FuncId unit{FuncType(selected->GetWgtType()), BYTE(selected->GetWgtInstance())};
    return HoldsUnit(info.functions, unit);
}

void CHW_Fuvo_View::ShowHideCable(CDC& dc, int way, bool show)
{
    // The handler goes through the cables; the two callbacks supply the page's filter and its way
    // of marking the ends.
    m_cables.ShowHideCable(
        dc, way, show, 0, [this](const CableInfo& info, bool on) { return FilterShowCable(info, on); },
        [this](CDC& on, const CableInfo& info) { ConnectViewObjects(on, info); });
}

// Marks the ends of a cable with their port names, in the cable's colour. The marker positions
// depend on the direction of the cable and on whether it goes to an antenna.
void CHW_Fuvo_View::ConnectViewObjects(CDC& dc, const CableInfo& info)
{
    const COLORREF colour = GetColor(info);
    CPen pen(PS_SOLID, info.Has(CableInfo::kFaultyFlag) ? 2 : 1, colour);
    CPen* old = dc.SelectObject(&pen);
    const CString& portA = info.texts[CableInfo::kEndA_PortName];
    const CString& portB = info.texts[CableInfo::kEndB_PortName];
    const bool bias = info.Has(CableInfo::kBiasInjectorFlag);
    const int x1 = info.startX, y1 = info.startY, x2 = info.endX, y2 = info.endY;
    const CString& unitA = info.texts[CableInfo::kEndA_Unit];
    if (x1 == x2)
    {
        // On a vertical cable both markers are set 4 px to the left, except for the cables named
        // here, whose markers stay on the line and show no bias injector.
        const bool straight = Holds(unitA, "MCPA") || Holds(unitA, "DRU") || info.funcType == ftRUG_RUG_RXA ||
                              info.funcType == ftRUG_RUG_RXB || info.wayId == dwPFWD || info.wayId == dwPREF;
        const int dx = straight ? 0 : -4;
        m_cables.DrawConnectionMarker(dc, x1 + dx, y1 - 2, portA, colour, !straight && bias);
        m_cables.DrawConnectionMarker(dc, x2 + dx, y2 - 2, portB, colour, false);
    }
    else if (info.Has(CableInfo::kFeederFlag))
        m_cables.DrawConnectionMarker(dc, x1, y1 - 2, portA, colour, bias);
    else
    {
        m_cables.DrawConnectionMarker(dc, x1, y1 - 2, portA, colour, bias);
        // The end marker of a cable running to the right is set back by 4 px, so that it stays in
        // front of the widget: from 150 to 200 it is drawn at 196.
        m_cables.DrawConnectionMarker(dc, x1 < x2 ? x2 - 4 : x2, y2 - 2, portB, colour, false);
    }
    // Puts the former pen back before the local one goes out of scope.
    dc.SelectObject(old);
}

void CHW_Fuvo_View::PaintFirst(CDC& dc)
{
    ConnectInMainRU_Wgt(dc);
}

// Works out the four areas between the widget columns where cables run, so that a changed tick box
// repaints these instead of the whole page. They come from the widgets' current places and must be
// renewed after a move.
void CHW_Fuvo_View::SetUpdateRectangles()
{
    GetWindowRect(&m_viewRect);
    const auto place = [this](int id) { return PlaceOnPage(id, m_viewRect); };
    const RECT dxu = place(IDC_HW_DXU);
    const RECT mcpa0 = place(IDC_HW_MCPA_0);
    const RECT cdu0 = place(kHwCduIds[0]);
    const RECT cxu0 = place(IDC_HW_CXU_0);
    const RECT sysA = place(IDC_HW_ANT_SYS_A);
    const RECT sysC = place(IDC_HW_ANT_SYS_C);
    m_updateRects[0] = RECT{dxu.left, mcpa0.top, mcpa0.left, sysC.bottom + kUpdateRectDepth};
    // Starts at the higher of the MCPA and antenna tops, because ArrangeRUs can move either of
    // them above the other.
    m_updateRects[1] =
        RECT{cdu0.left, std::min(mcpa0.top, sysA.top), sysA.left, sysC.bottom + kUpdateRectDepth};
    m_updateRects[2] = RECT{dxu.right, dxu.top, cxu0.left, cxu0.bottom + kUpdateRectDepth};
    m_updateRects[3] = RECT{cxu0.right, cxu0.top, sysA.left, sysA.bottom + kUpdateRectDepth};
}

void CHW_Fuvo_View::OnCheckWay(DepWayID way, UINT check)
{
    // This box is listed under the TX way in kWayBoxes, so it has to be told apart by its id
    // before m_wayStates is written; otherwise it would switch the TX cables.
    if (check == IDC_HW_CHECK_INTERNAL_WAYS)
    {
        OnCheckInternalWays();
        return;
    }
    m_wayStates[way] = IsDlgButtonChecked(int(check)) != 0 ? 1 : 0;
    // PFWD and PREF have no internal ways, so for them only the cables are updated.
    const bool internal = std::find(std::begin(kInternalWayBoxes), std::end(kInternalWayBoxes), way) !=
                          std::end(kInternalWayBoxes);
    if (internal)
    {
        ResetTooltips();
        EnableInternalRadioWay(way, m_internalWays != 0 && m_wayStates[way] != 0);
        if (!facade::NoErrorPending())
            return;
    }
    // An unticked way's cables no longer answer the mouse either; the paint draws the ticked ones.
    {
        // The inner block releases the device context before the repaint is requested.
        velk::ui::CClientDC dc(this);
        ShowHideCable(dc, way, false);
    }
    InvalidateUpdateRects();
}

void CHW_Fuvo_View::OnCheckInternalWays()
{
    m_internalWays = IsDlgButtonChecked(IDC_HW_CHECK_INTERNAL_WAYS) != 0 ? 1 : 0;
    // Switching off clears the five ways whatever their own boxes say; switching on goes by those
    // boxes, so a way that is not ticked stays hidden.
    if (m_internalWays == 0)
        for (int way = dwTX; way <= dwRXD; ++way)
            EnableInternalRadioWay(DepWayID(way), false);
    else
        ApplyInternalWays();
    InvalidateUpdateRects();
}

void CHW_Fuvo_View::FindFaults()
{
    GetFaulty(false);
}

void CHW_Fuvo_View::ShowFaultyLines(bool faultyOn)
{
    m_cables.SetFaultyLines(faultyOn);
    InvalidateUpdateRects();
}

// Finds the widget that belongs to a control id, or null if no widget does. Main widgets are
// searched before the antennas, whose lists change at run time.
CViewObjectButton* CHW_Fuvo_View::WidgetOf(UINT id)
{
    CViewObjectButton* widget = nullptr;
    // Does nothing once a widget has been found, so the first match stands. The id list must be in
    // the same order as the widgets and at least as long, because one index serves both.
    const auto find = [&widget, id](auto& widgets, const auto& ids)
    {
        for (std::size_t n = 0; n < widgets.size() && widget == nullptr; ++n)
            if (UINT(ids[n]) == id)
                widget = &widgets[n];
    };
    if (id == IDC_HW_DXU)
        widget = &m_dxu;
    else if (id == IDC_HW_CDU_EXT)
        widget = &m_extCdu;
    find(m_tru, kHwTruIds);
    find(m_cdu, kHwCduIds);
    find(m_tma, kHwRugTmaIds);
    static constexpr std::array<int, 2> kMcpaIds = {IDC_HW_MCPA_0, IDC_HW_MCPA_1};
    static constexpr std::array<int, 2> kExtDruIds = {IDC_HW_EXT_DRU_0, IDC_HW_EXT_DRU_1};
    // The order must follow the Internal enumerators, since the position here is used as the index
    // into m_internal.
    static constexpr std::array<int, kInternalUnits> kInternalIds = {
        IDC_HW_CXU_0, IDC_HW_CXU_1, IDC_HW_HCU, IDC_HW_SPLITTER_0, IDC_HW_SPLITTER_1, IDC_HW_SPLITTER_2};
    find(m_mcpa, kMcpaIds);
    find(m_extDru, kExtDruIds);
    for (std::size_t n = 0; n < m_internal.size() && widget == nullptr; ++n)
        if (UINT(kInternalIds[n]) == id)
            widget = &m_internal[n];
    // D, E and F lie on A, B and C and stand for them.
    for (std::size_t s = 0; s < std::size_t(kSystems) && widget == nullptr; ++s)
        if (UINT(kHwMevuSystemIds[s]) == id)
            widget = &m_antSys[s % 3];
    if (widget == nullptr)
        widget = AntennaWidgetOf(m_antennas, kSystems, id);
    return widget;
}
