/*
 * Drives one radio page: it lays out the DUG bar, six rows of radio units or radio groups, TMAs
 * and antenna systems, and draws the cables between them. OnInitDialog picks the DUG layout and
 * binds the controls; UpdateRU_Widgets then decides which unit buttons show. Update turns the
 * cable and feeder objects into CableInfo records, one per way, and swaps the cable handlers after
 * the records have been read. CalculateConnectionsPoints fills the table of points that GetRU_Pos
 * and GetPortOffset combine into cable ends. The second-DUG links and candidate-port cables are
 * held apart from m_cables and are shown and hidden with the CPRI way.
 */
#include "velk/views/hw_mevu_view.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/ru_passive.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/view_module.h"

#include "common/registry_helpers.h"
#include "general/error_handler.h"
#include "general/shared_constants.h"
#include "platform/ui/gdi.h"

#include <algorithm>
#include <cstdlib>

using namespace velk::resources;
using velk::ui::CDC;
using velk::ui::CPen;

IMPLEMENT_DYNAMIC(CHW_Mevu_View, CHW_BaseView)

CHW_Mevu_View* CHW_Mevu_View::s_pCurrentView = nullptr;

namespace
{

// A unit whose name holds this word is handled as a member of a radio group: the group's first
// unit gets one button for the whole group, while other units get a button each.
constexpr const char* kVav = velk::constants::kRadioGroupTypeWord;
constexpr int kDataPortBase = 206; // "Data 1"; DUG port "RI A"
constexpr int kVavRowHeight = 47;
// Floor for an antenna row. A crowded antenna system may therefore stack its rows past its own
// box, for example 5 antennas at 16 need 80 pixels.
constexpr int kMinAntennaHeight = 16;
constexpr int kDuxShift = 12;
// Distance by which SetConnectionPoint moves cable heights from one unit row to another.
constexpr int kRowPitch = 91;
constexpr int kCandidateShift = 40;
// A TX feeder runs this far above the RX feeders to the same TMA.
constexpr int kTxFeederShift = -4;

// A way's box and its coloured label; the Filter label takes the TX way's black.
constexpr CHW_BaseView::WayLabel kWayBoxes[] = {
    {dwTX, IDC_HW_CHECK_TX, IDC_HW_LABEL_TX},       {dwRXA, IDC_HW_CHECK_RXA, IDC_HW_LABEL_RXA},
    {dwRXB, IDC_HW_CHECK_RXB, IDC_HW_LABEL_RXB},    {dwRXC, IDC_HW_CHECK_RXC, IDC_HW_LABEL_RXC},
    {dwRXD, IDC_HW_CHECK_RXD, IDC_HW_LABEL_RXD},    {dwPFWD, IDC_HW_CHECK_PFWD, IDC_HW_LABEL_PFWD},
    {dwPREF, IDC_HW_CHECK_PREF, IDC_HW_LABEL_PREF}, {dwTX, IDC_HW_CHECK_FILTER, IDC_HW_LABEL_FILTER},
};

// The order the paint draws the ways in; CPRI last, always.
constexpr DepWayID kPaintOrder[] = {dwTX, dwRXA, dwRXB, dwRXC, dwRXD, dwPFWD, dwPREF};

// The TMAs of each antenna system, by control id, as ArrangeRUs moves them with the system.
constexpr int kSystemTmas[CHW_Mevu_View::kPositions][4] = {
    {kHwTmaA_Ids[0], kHwTmaA_Ids[1], kHwTmaB_Ids[0], kHwTmaB_Ids[1]},
    {kHwTmaA_Ids[2], kHwTmaA_Ids[3], kHwTmaB_Ids[2], kHwTmaB_Ids[3]},
    {kHwTmaA_Ids[4], kHwTmaA_Ids[5], kHwTmaB_Ids[4], kHwTmaB_Ids[5]},
    {kHwTmaA_Ids[6], kHwTmaA_Ids[7], kHwTmaB_Ids[6], kHwTmaB_Ids[7]},
    {kHwTmaA_Ids[8], kHwTmaA_Ids[9], kHwTmaB_Ids[8], kHwTmaB_Ids[9]},
    {kHwTmaA_Ids[10], kHwTmaA_Ids[11], kHwTmaB_Ids[10], kHwTmaB_Ids[11]},
};

// The DUG layouts: the bar shown, the spare one, and which second-DUG boxes show.
struct DugLayoutRow
{
    // The bar that m_dug is bound to and that is shown; the spare is bound too, but hidden.
    UINT bar;
    UINT spare;
    bool boxes[CHW_Mevu_View::kSecondDugBoxes]; // 8869, 8122, 8870, 8871
};
// DugLayoutFor returns an index into this table, so the row order and its return values must
// change together. Row 0 is the layout without a second DUG.
constexpr DugLayoutRow kDugLayouts[] = {
    {IDC_HW_DUG_BAR, IDC_HW_DUG_BAR_LONG, {false, false, false, false}},
    {IDC_HW_DUG_BAR_LONG, IDC_HW_DUG_BAR, {false, false, true, false}},
    {IDC_HW_DUG_BAR, IDC_HW_DUG_BAR_LONG, {false, true, false, false}},
    {IDC_HW_DUG_BAR_LONG, IDC_HW_DUG_BAR, {false, true, true, false}},
    {IDC_HW_DUG_BAR_LONG, IDC_HW_DUG_BAR, {false, false, true, true}},
    {IDC_HW_DUG_BAR, IDC_HW_DUG_BAR_LONG, {true, true, false, false}},
};

bool Holds(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

// An empty part is refused, because the callers pass names that can be empty, such as the TRX name
// when there is no configuration object, and an empty part must not count as a match.
bool Begins(const CString& text, const CString& part)
{
    return !part.IsEmpty() && text.Find(part.GetString()) == 0;
}

// Bottom minus top, which is the pixel height in screen as well as in client coordinates.
int Height(const RECT& r)
{
    return r.bottom - r.top;
}

int Width(const RECT& r)
{
    return r.right - r.left;
}

// The number after the last blank of a unit text ("RUS 01 3" is 3).
int InstanceOf(const CString& unitText)
{
    // Without a blank ReverseFind gives -1 and the whole text is parsed. Text that does not start
    // with a number gives 0, so a result of 0 does not prove that the unit text had a number.
    return std::atoi(unitText.Mid(unitText.ReverseFind(' ') + 1).GetString());
}

// Guards the per-row arrays: instance numbers come from station data and texts, and must pass here
// before they index a row.
bool InRows(int n)
{
    return n >= 0 && n < CHW_Mevu_View::kPositions;
}

// The index of a control id in a row of ids; -1 when it is not there.
template <std::size_t N> int RowOf(const std::array<int, N>& ids, int id)
{
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

// The items of the connected units, bounded by the record's room whatever its counts say.
template <class Visit> void ForEachConnected(const ConnectedUnits& units, Visit&& visit)
{
    const int slots = std::min<int>(units.noOfSlots, int(std::size(units.slots)));
    for (int s = 0; s < slots; ++s)
    {
        const ConnectedUnitsSlot& slot = units.slots[s];
        // The entry count is cut to the array size in the same way as the slot count, so a record
        // claiming more entries than it has room for is not read past its end.
        const int entries = std::min<int>(slot.noOfEntries, int(std::size(slot.entries)));
        for (int e = 0; e < entries; ++e)
            visit(slot, slot.entries[e]);
    }
}

int RingEntries(const MFRing& ring)
{
    // Bounds the ring's own count by its array. The comparison is made in DWORD, so a huge count
    // is cut down before the conversion to int could turn it negative.
    return int(std::min<DWORD>(ring.number, DWORD(std::size(ring.entry))));
}

// The RE port text of a data-port code ("Data 1" for 206).
CString RePortText(int code)
{
    return g_rePortConvTableObj.ID_ToText(code - kDataPortBase, CT_PLAIN_LOOKUP);
}

// Appends without looking for duplicates, so a unit that lies on several ways appears several
// times in the target.
void AddWay(CArray<FuncId>& to, const CArray<FuncId, FuncId>& units)
{
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        to.Add(units[i]);
}

const CCablePage::Policy& MevuPolicy()
{
    // Built on the first call and kept for the life of the program, so the reference handed to the
    // base class constructor stays valid.
    static const CCablePage::Policy policy{
        {RGB(0, 0, 0), RGB(0, 128, 64), RGB(0, 0, 255), RGB(128, 0, 0), RGB(255, 128, 0)}, true};
    return policy;
}

} // namespace

CHW_Mevu_View::CHW_Mevu_View() : CHW_CablePageView(IDD_HW_MEVU_VIEW, MevuPolicy(), {kWayBoxes, kPaintOrder})
{
    BeginPage(s_pCurrentView);
}

// The extra cable handlers were built with a pointer to this page, so they go first, while the
// page is still whole.
CHW_Mevu_View::~CHW_Mevu_View()
{
    DeleteExtraCables();
    EndPage(s_pCurrentView, m_antennas);
}

// Drops just the handlers. The records in m_idl2Records and m_candidateRecords stay, and Update
// builds new handlers from them.
void CHW_Mevu_View::DeleteExtraCables()
{
    for (auto& cable : m_idl2Cables)
        cable.reset();
    m_candidateCables.clear();
}

// Collects the cables that m_cables does not hold. The pointers are borrowed and end with the next
// DeleteExtraCables, so callers use them at once. A layout on RI F gives the second link alone;
// one on RI E gives both links.
std::vector<CCable_Handler*> CHW_Mevu_View::ExtraCables() const
{
    std::vector<CCable_Handler*> extra;
    if (m_idl2OnRiE != 0 && m_idl2Cables[0])
        extra.push_back(m_idl2Cables[0].get());
    if ((m_idl2OnRiE != 0 || m_idl2OnRiF != 0) && m_idl2Cables[1])
        extra.push_back(m_idl2Cables[1].get());
    if (m_candidatePorts != 0)
        for (const auto& cable : m_candidateCables)
            extra.push_back(cable.get());
    return extra;
}

// Returns a reference so that OnCheckWay can write through it. A way outside dwCPRI to dwRXD is
// mapped to the dwCPRI slot, which keeps the index inside the range.
int& CHW_Mevu_View::WayState(DepWayID way)
{
    return m_wayStates[way >= dwCPRI && way <= dwRXD ? way : dwCPRI];
}

// Gives an empty text when there is no configuration object. The name is trimmed because callers
// append a number or a band to it and compare it by its parts.
CString CHW_Mevu_View::RE_Name(int number)
{
    CString name;
    if (CConfigObj* config = m_pObjectManager->GetConfigObj())
        config->GetRE_Name(name, number);
    name.Trim();
    return name;
}

// True for the one unit that stands for its group: the configuration must name it as the group's
// first and the group object must exist. With units 2 and 3 in one group, 2 passes and 3 does not,
// so the group is drawn once.
bool CHW_Mevu_View::IsFirstOfGroup(int number)
{
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    if (config == nullptr)
        return false;
    const int group = config->GetREGIndex(BYTE(number));
    return config->GetFirstREinREG(group) == number && m_pObjectManager->GetREG_Obj(group) != nullptr;
}

// Pairs each external unit, expected ones before prepared ones, with the first main unit it
// depends on. Units without a main unit, or with one outside the six rows, are left out, so
// callers may index m_external by main.instance without a further check.
std::vector<CHW_Mevu_View::ExternalAt> CHW_Mevu_View::ExternalUnits()
{
    std::vector<ExternalAt> all;
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr)
        return all;
    for (int selector : {int(fsExpected), int(fsPrepared)})
    {
        CArray<FuncId, FuncId> units;
        app->GetFuncs(ftRU_EXTERNAL, selector, units, CString());
        for (INT_PTR i = 0; i < units.GetSize(); ++i)
        {
            CArray<FuncId, FuncId> mains;
            app->GetDependentMainRU(ftRU_EXTERNAL, units[i].instance, mains);
            if (mains.GetSize() > 0 && InRows(mains[0].instance))
                all.push_back({units[i], mains[0]});
        }
    }
    return all;
}

// The order matters: the DUG layout is chosen before the bars and second-DUG boxes are bound, the
// DUx markers are bound and hidden before ChooseDuxMarkers may show them, and ArrangeRUs measures
// buttons that must already exist.
BOOL CHW_Mevu_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::OnInitDialog()");
    CApp* app = CObjectManager::GetApp();
    if (!VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN(TRUE);
    BeginInitDialog(m_viewRect);
    // Stays 0 unless both queries succeed, so a half-read count cannot pick a layout meant for 5
    // or 6 units.
    int radioUnits = 0;
    {
        CArray<FuncId, FuncId> expected, prepared;
        if (app->GetFuncs(ftRUS, fsExpected, expected, CString()) == srOK &&
            app->GetFuncs(ftRUS, fsPrepared, prepared, CString()) == srOK)
            radioUnits = int(expected.GetSize() + prepared.GetSize());
    }
    const StructRev rev = app->GetStructRev();
    // Below struct revision 41.0, or when the read fails, the layout and both link flags keep the
    // values they had.
    if (rev >= oms_kolm_struct_rev_41_0 && app->GetKolm_DU_IDL2_Data(m_idl2) == srOK)
    {
        m_dugLayout = DugLayoutFor(m_idl2, radioUnits);
        // Layouts 1 and 2 have one link, on RI F. Layouts 3 to 5 set the RI E flag instead, which
        // the rest of the page reads as both links being present.
        m_idl2OnRiF = m_dugLayout == 1 || m_dugLayout == 2 ? 1 : 0;
        m_idl2OnRiE = m_dugLayout >= 3 ? 1 : 0;
    }

    for (int n = 0; n < kPositions; ++n)
    {
        const int mode = n == 0 ? btfLineFeeds : btfUnchanged;
        m_ru[std::size_t(n)].InitializeTextButton(UINT(kHwTruIds[std::size_t(n)]), this, "RU", mode);
        m_vav[std::size_t(n)].InitializeTextButton(UINT(kHwVavIds[std::size_t(n)]), this, "RU", mode);
        m_external[std::size_t(n)].InitializeTextButton(UINT(kHwExternalRuIds[std::size_t(n)]), this,
                                                        "EXT RU", btfUnchanged);
        m_antSys[std::size_t(n)].InitializeTextButton(UINT(kHwMevuSystemIds[std::size_t(n)]), this,
                                                      "ANT\nSYS", btfLineFeeds);
        m_duxUpper[std::size_t(n)].InitializeTextButton(UINT(kHwDuxUpperIds[std::size_t(n)]), this, "DUx",
                                                        btfUnchanged);
        m_duxLower[std::size_t(n)].InitializeTextButton(UINT(kHwDuxLowerIds[std::size_t(n)]), this, "DUx",
                                                        btfUnchanged);
        m_duxUpper[std::size_t(n)].ShowWindow(SW_HIDE);
        m_duxLower[std::size_t(n)].ShowWindow(SW_HIDE);
    }
    // The A and B buttons are interleaved: position p has its A button at 2p and its B button at
    // 2p + 1, so position 3 uses 6 and 7.
    for (int p = 0; p < kTmaPositions; ++p)
    {
        m_tma[std::size_t(2 * p)].InitializeTextButton(UINT(kHwTmaA_Ids[std::size_t(p)]), this, "TMA",
                                                       btfUnchanged);
        m_tma[std::size_t(2 * p + 1)].InitializeTextButton(UINT(kHwTmaB_Ids[std::size_t(p)]), this, "TMA",
                                                           btfUnchanged);
    }
    const DugLayoutRow& layout = kDugLayouts[m_dugLayout];
    m_dug.InitializeTextButton(layout.bar, this, "DUG", btfVertical);
    m_spareDug.InitializeTextButton(layout.spare, this, "DUG", btfVertical);
    m_dug.ShowWindow(SW_SHOW);
    m_spareDug.ShowWindow(SW_HIDE);
    for (int b = 0; b < kSecondDugBoxes; ++b)
    {
        m_secondDug[std::size_t(b)].InitializeTextButton(UINT(kHwSecondDugIds[std::size_t(b)]), this, "DUG",
                                                         btfUnchanged);
        m_secondDug[std::size_t(b)].ShowWindow(layout.boxes[b] ? SW_SHOW : SW_HIDE);
    }
    m_dug.SetWgtType(ftDX, oetRU);
    m_dug.SetWgtInstance(0);

    // The candidate list must be loaded before the markers are chosen, since ChooseDuxMarkers
    // looks each unit up in it.
    if (LoadCandidateRI_Ports())
        ChooseDuxMarkers();
    ArrangeRUs();
    for (const ExternalAt& external : ExternalUnits())
    {
        // The button is the one in the main unit's row, but it carries the external unit's own
        // instance. If two external units share a main unit, the one listed later stays on the
        // button.
        CViewObjectButton& widget = m_external[std::size_t(external.main.instance)];
        widget.SetWgtType(ftRU_EXTERNAL, oetRU);
        widget.SetWgtInstance(external.unit.instance);
    }
    for (int k = 0; k < kPositions; ++k)
    {
        m_antSys[std::size_t(k)].SetWgtType(0, oetMiscObject);
        m_antSys[std::size_t(k)].SetWgtInstance(k);
        // The box size is kept here because UpdateRU_Widgets divides its height among the system's
        // antennas.
        m_antSys[std::size_t(k)].GetClientRect(&m_antSysSize[k]);
    }
    // GetPortOffset uses this width to move a cable end from one side of a radio unit to the
    // other.
    m_ru[0].GetClientRect(&m_ruSize);

    EndInitDialog(*this);
    VELK_RETURN(TRUE);
}

// One entry on port 211 gives layout 1 with 6 radio units, else 2. Two entries starting with port
// 210 give layout 3 with 5 units, 4 with 6, else 5. Anything else, including an empty record,
// gives 0. With two entries the second port is not looked at.
int CHW_Mevu_View::DugLayoutFor(const Kolm_DU_IDL2_Data& idl2, int radioUnits)
{
    if (idl2.numberOfEntries == 1 && idl2.port[0] == 211)
        return radioUnits == 6 ? 1 : 2;
    if (idl2.numberOfEntries == 2 && idl2.port[0] == 210)
        return radioUnits == 5 ? 3 : radioUnits == 6 ? 4 : 5;
    return 0;
}

// Worked examples: 4 and 4 give "ANT 4 ", 0 and 1 give "ANT 0, ANT 1 ", and 0 and 3 give "ANT 0 -
// ANT 3 ". A negative first number means that no antenna was found and gives an empty text.
CString CHW_Mevu_View::AntennaLine(int first, int last)
{
    // A group without antennas has no antenna line; one antenna is named once.
    CString line;
    if (first < 0)
        return line;
    if (first == last)
        line.Format("ANT %d ", first);
    else
        line.Format(last - first <= 2 ? "ANT %d, ANT %d " : "ANT %d - ANT %d ", first, last);
    return line;
}

BOOL CHW_Mevu_View::LoadCandidateRI_Ports()
{
    CApp* app = CObjectManager::GetApp();
    // Cleared before the read, so an old revision or a failed call leaves the page without
    // candidate cables.
    m_candidatePorts = 0;
    if (app != nullptr && app->GetStructRev() >= oms_kolm_struct_rev_48_0 &&
        app->GetKolm_Cadidate_RI_Port_List(m_candidates) == srOK)
    {
        // The count comes from the IDB: only the entries the list holds count.
        const INT_PTR held =
            std::min<INT_PTR>(INT_PTR(m_candidates.numberOfEntries), m_candidates.entries.GetSize());
        // Cutting the list to the agreed length lets the later loops run to entries.GetSize()
        // without looking at the count again. A count of 8 with 5 entries held ends as 5; a count
        // of 0 empties the list and leaves the flag at 0.
        m_candidates.entries.SetSize(held);
        m_candidatePorts = held > 0 ? 1 : 0;
    }
    return m_candidatePorts;
}

// Shows a DUx marker at each unit on the candidate list, above or below according to the data port
// already in use. The lower marker goes with a candidate cable to Data 2 and the upper one with
// Data 1, so this choice and the toData2 choice in Update must stay in step.
void CHW_Mevu_View::ChooseDuxMarkers()
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::ChooseDuxMarkers()");
    for (int i = 0; i < m_pObjectManager->GetNoOfRU(ftRUS); ++i)
    {
        if (m_pObjectManager->GetRUS_Obj(i) == nullptr)
            continue;
        const CString name = RE_Name(i);
        bool candidate = false;
        // The whole list is scanned and the hits are merged, so a unit listed twice is still
        // marked once.
        for (INT_PTR c = 0; c < m_candidates.entries.GetSize(); ++c)
            candidate = candidate || int(m_candidates.entries[c].instance) == i;
        if (!candidate)
            continue;
        ConnectedUnits units{};
        // When the radio chains can't be read the method ends here, and markers not yet shown stay
        // hidden.
        if (CObjectManager::GetRadioChains(units) != srOK)
            VELK_RETURN();
        // Two flags rather than one, because a unit may be connected on both ports or on neither.
        bool onData1 = false;
        bool offData1 = false;
        ForEachConnected(units,
                         [&](const ConnectedUnitsSlot&, const ConnectedUnitsEntry& item)
                         {
                             if (item.instance != i)
                                 return;
                             (Holds(RePortText(item.inPort), "Data 1") ? onData1 : offData1) = true;
                         });
        // Groups and single units differ when nothing is connected. A group tests offData1 and so
        // gets its lower marker; a single unit tests onData1 and so gets its upper one.
        if (Holds(name, kVav))
        {
            // A group's button is found through its control id, and -1 means that the id is not
            // one of the group buttons, in which case no marker is shown.
            const int row = RowOf(kHwVavIds, GetResourceID(ftREG, UINT(i)));
            if (row >= 0)
                (offData1 ? m_duxUpper : m_duxLower)[std::size_t(row)].ShowWindow(SW_SHOW);
        }
        else if (InRows(i))
        {
            (onData1 ? m_duxLower : m_duxUpper)[std::size_t(i)].ShowWindow(SW_SHOW);
        }
    }
    VELK_RETURN();
}

// Lines each antenna system up with its radio unit when many sectors are in use. The caption, the
// system box and its four TMAs get the same shift, so they keep their places relative to each
// other.
void CHW_Mevu_View::ArrangeRUs()
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::ArrangeRUs()");
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (idb == nullptr)
        VELK_RETURN();
    int configured = 0;
    for (int sector = 0; sector < kPositions; ++sector)
    {
        CStringArray names;
        idb->GetCurrentBasicConfig(sector, names);
        bool known = false;
        // A sector counts as configured when one of its first four configuration names is known to
        // the conversion table; an ID of 0 means unknown.
        for (INT_PTR n = 0; n < names.GetSize() && n < 4; ++n)
            known = known || g_basicConfigTypeConvTableObj.TextToID(names[n]) != 0;
        configured += known ? 1 : 0;
    }
    // Four configured sectors are enough by themselves. Three are enough when the second-DUG links
    // use RI E.
    const bool level = configured > 3 || (configured == 3 && m_idl2OnRiE != 0);
    for (int s = 0; s < kPositions; ++s)
    {
        int dy = 0;
        if (level)
        {
            RECT ru, system;
            m_ru[std::size_t(s)].GetWindowRect(&ru);
            m_antSys[std::size_t(s)].GetWindowRect(&system);
            // Both rectangles are in screen coordinates, so the difference does not depend on
            // where the page is. A unit top of 260 and a system top of 300 give -40. It is
            // measured before the system is moved below.
            dy = ru.top - system.top;
        }
        SetRU_Position(kHwMevuCaptionIds[std::size_t(s)], 0, dy);
        SetRU_Position(kHwMevuSystemIds[std::size_t(s)], 0, dy);
        for (int tma : kSystemTmas[s])
            SetRU_Position(tma, 0, dy);
    }
    VELK_RETURN();
}

// Hides the buttons of both kinds, then shows one per single unit and one per group, and
// afterwards divides the antenna systems among their antennas. Hiding first matters because a row
// can change from a single unit to a group between calls.
void CHW_Mevu_View::UpdateRU_Widgets()
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::UpdateRU_Widgets()");
    CApp* app = CObjectManager::GetApp();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    if (!VELK_CHECK(app != NULL && config != NULL))
        VELK_ERROR_RETURN();
    for (int n = 0; n < kPositions; ++n)
    {
        m_ru[std::size_t(n)].ShowWindow(SW_HIDE);
        m_vav[std::size_t(n)].ShowWindow(SW_HIDE);
    }
    const bool terminating = app->GetStructRev() >= oms_kolm_struct_rev_36_0;
    MFRing ring{};
    // The ring is asked for from struct revision 36.0 on. When it is not read, no unit is marked
    // as terminating here and the buttons still appear.
    const bool ringRead = terminating && app->GetMFRing(ring) == srOK;
    for (int i = 0; i < kPositions; ++i)
    {
        if (m_pObjectManager->GetRUS_Obj(i) == nullptr)
            continue;
        const CString band = BandCaption(GetFreqForRU(ftRUS, i));
        const CString name = Convert_ruName_to_marketName(RE_Name(i));
        CViewObjectButton* shown = nullptr;
        if (!Holds(name, kVav))
        {
            shown = &m_ru[std::size_t(i)];
            shown->SetWgtType(ftRUS, oetRU);
            shown->SetWgtInstance(i);
            shown->SetText(band.IsEmpty() ? name : name + "\n" + band, btfLineFeeds);
        }
        else if (IsFirstOfGroup(i))
        {
            const int group = config->GetREGIndex(BYTE(i));
            CArray<FuncId, FuncId> units;
            m_pObjectManager->GetREG_Obj(group)->GetFuncIdList(units, ftNoUnit);
            // These are the first and last antennas in list order, not the smallest and largest
            // numbers, so the caption depends on the order GetFuncIdList gives.
            int first = -1;
            int last = -1;
            for (INT_PTR u = 0; u < units.GetSize(); ++u)
                if (units[u].funcType == ftANTENNA)
                {
                    if (first < 0)
                        first = units[u].instance;
                    last = units[u].instance;
                }
            CString text = name + "  " + band;
            const CString antennas = AntennaLine(first, last);
            if (!antennas.IsEmpty())
                text += "\n" + antennas;
            shown = &m_vav[std::size_t(i)];
            shown->SetWgtType(ftREG, oetRU);
            shown->SetWgtInstance(group);
            shown->SetText(text, btfLineFeeds);
        }
        // A later member of a group has no button of its own and is passed over.
        if (shown == nullptr)
            continue;
        shown->ShowWindow(SW_SHOW);
        if (ringRead)
            for (int e = 0; e < RingEntries(ring); ++e)
                if (int(ring.entry[e].instance) == i)
                    shown->SetTermRE(1);
    }

    int heights[kPositions];
    // Each antenna gets an equal share of its box: a box 96 high with 4 antennas gives 24. The
    // test for an empty list also avoids a division by zero.
    for (int k = 0; k < kPositions; ++k)
        heights[k] = m_antennas[k].GetSize() > 0 ? Height(m_antSysSize[k]) / int(m_antennas[k].GetSize()) : 0;
    // When the page is this full, the six systems share one row height taken from the first
    // system. A first share of 96 gives 24, while a share of 48 gives 12, which
    // ArrangeAntennaSystems raises to its minimum of 16.
    if ((m_antennas[2].GetSize() > 0 && m_idl2OnRiE != 0) || m_antennas[3].GetSize() > 0)
        std::fill(std::begin(heights), std::end(heights), heights[0] / 4);
    for (int k = 0; k < kPositions; ++k)
    {
        AddAntennasToAntennaSystem(m_antennas[k], UINT(kHwMevuFirstAntennaIds[std::size_t(k)]));
        ArrangeAntennaSystems(m_antennas[k], UINT(kHwMevuSystemIds[std::size_t(k)]), heights[k], k);
    }
    PlaceTmas(*this);
    VELK_RETURN();
}

void CHW_Mevu_View::AddAntenna()
{
    AddAntennas(m_antennas, kPositions);
}

// Stacks a system's antenna buttons from the top of its box. If the sector's radio belongs to a
// group, it also moves the group's button and its visible DUx markers to that top, and hides the
// antenna buttons.
void CHW_Mevu_View::ArrangeAntennaSystems(CArray<AntRes*>& list, UINT systemId, int height, int sector)
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::ArrangeAntennaSystems()");
    velk::ui::CWnd* system = GetDlgItem(int(systemId));
    if (system == nullptr || list.GetSize() == 0)
        VELK_RETURN();
    const int h = std::max(height, kMinAntennaHeight);
    RECT box;
    system->GetWindowRect(&box);
    ScreenToClient(&box);
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    bool sectorHasUnit = false;
    CString decidingName;
    for (INT_PTR n = 0; n < list.GetSize(); ++n)
    {
        CViewObjectButton* widget = list[n]->widget;
        if (widget == nullptr)
            continue;
        // Rows follow each other without a gap: with the box top at 100 and a height of 24, the
        // third button starts at 148.
        const int top = box.top + int(n) * h;
        widget->MoveWindow(box.left, top, Width(box), h, TRUE);
        // The search for the sector's radio runs once, with the first antenna, whose top is the
        // line that the group button is aligned to.
        if (n != 0 || idb == nullptr)
            continue;
        for (int i = 0; i < kPositions; ++i)
        {
            if (m_pObjectManager->GetRUS_Obj(i) == nullptr || idb->GetRUS_Sector(i) != sector)
                continue;
            sectorHasUnit = true;
            // Overwritten by each unit of the sector until a group's first unit ends the loop. In
            // a sector without such a unit the last one found decides whether the antennas are
            // hidden.
            decidingName = RE_Name(i);
            if (!Holds(decidingName, kVav) || !IsFirstOfGroup(i))
                continue;
            const int row = RowOf(kHwVavIds, GetResourceID(ftREG, UINT(i)));
            if (row < 0)
                break;
            RECT vav;
            m_vav[std::size_t(row)].GetWindowRect(&vav);
            ScreenToClient(&vav);
            m_vav[std::size_t(row)].MoveWindow(vav.left, top, Width(vav), kVavRowHeight, TRUE);
            for (bool upper : {true, false})
            {
                CViewObjectButton& marker = DuxMarker(row, upper);
                // Visibility set by ChooseDuxMarkers decides which markers move, so that method
                // has to run before this one.
                if (!marker.IsWindowVisible())
                    continue;
                RECT m;
                marker.GetWindowRect(&m);
                ScreenToClient(&m);
                // With the group's top at 100 and a marker 20 high, the upper marker goes to 88
                // and the lower one to 108.
                const int markerTop = upper ? top - kDuxShift : top + (Height(m) - kDuxShift);
                marker.MoveWindow(m.left, markerTop, Width(m), Height(m), TRUE);
            }
            break;
        }
    }
    // A group's button already names its antennas in its text, so separate antenna buttons would
    // repeat them. They are disabled as well as hidden, and brought back when the sector has a
    // single unit again.
    const bool hide = sectorHasUnit && Holds(decidingName, kVav);
    for (INT_PTR n = 0; n < list.GetSize(); ++n)
        if (CViewObjectButton* widget = list[n]->widget)
        {
            widget->EnableWindow(hide ? FALSE : TRUE);
            widget->ShowWindow(hide ? SW_HIDE : SW_SHOW);
        }
    VELK_RETURN();
}

// The array borrows pointers to members and to the antenna widgets, so it must be filled again
// after the antenna lists change. The spare DUG bar, the second-DUG boxes and the DUx markers are
// not put in it.
void CHW_Mevu_View::FillWidgetArray()
{
    m_pWidgetArray->RemoveAll();
    m_pWidgetArray->Add(&m_dug);
    for (CViewObjectButton& w : m_ru)
        m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_vav)
        m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_tma)
        m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_antSys)
        m_pWidgetArray->Add(&w);
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->widget != nullptr)
                m_pWidgetArray->Add(list[i]->widget);
    for (const ExternalAt& external : ExternalUnits())
        m_pWidgetArray->Add(&m_external[std::size_t(external.main.instance)]);
}

// Maps a port code to the place of the port on a button: a side letter, then the text PortDy turns
// into a height. Port 206 becomes "L13", so GetPortOffset puts it on the left side. The DUG has
// its own map because codes such as 206 appear in both with different places.
void CHW_Mevu_View::InitPortNameMaps()
{
    static const char* const kPorts[][2] = {
        {"44", "R6"},   {"45", "R40"},  {"19", "R12"},  {"20", "R16"},  {"199", "R20"}, {"100", "R24"},
        {"86", "R26"},  {"87", "R28"},  {"88", "R30"},  {"89", "R32"},  {"200", "R8"},  {"201", "R19"},
        {"212", "R30"}, {"213", "R40"}, {"202", "R20"}, {"204", "R26"}, {"206", "L13"}, {"207", "L31"},
    };
    for (const auto& row : kPorts)
        m_portPositions.SetAt(row[0], row[1]);
    for (const char* port : {"206", "207", "208", "209", "210", "211"})
        m_dugPortPositions.SetAt(port, "R-");
}

void CHW_Mevu_View::CalculateConnectionsPoints()
{
    // The page rectangle is read first because the points below are worked out relative to it, and
    // the page may have moved since the last call.
    GetWindowRect(&m_viewRect);
    const auto pointOf = [this](int id) { return ConnectionPointOf(id, m_viewRect); };
    m_points[0] = pointOf(IDC_HW_DUG_BAR);
    for (int n = 0; n < kPositions; ++n)
        m_points[kExternalPoint + n] = pointOf(kHwExternalRuIds[std::size_t(n)]);
    for (int i = 0; i < kPositions; ++i)
    {
        if (m_pObjectManager->GetRUS_Obj(i) == nullptr)
            continue;
        // A single unit's point is stored under kRuPoint and a group's under kVavPoint, at the row
        // of its first unit. Other members get no point; GetRU_Pos leads them to the first unit's.
        if (!Holds(RE_Name(i), kVav))
            m_points[kRuPoint + i] = pointOf(GetResourceID(ftRUS, UINT(i)));
        else if (IsFirstOfGroup(i))
        {
            m_points[kVavPoint + i] = pointOf(GetResourceID(ftREG, UINT(i)));
            // The shift is applied to a freshly computed point, so repeated calls do not add up.
            m_points[kVavPoint + i].x -= 46;
        }
    }
    // Slots 1 and 2 after kIdl2Point match the numbers that end "IDL2 DUG 1" and "IDL2 DUG 2",
    // which is how GetRU_Pos finds them.
    if (m_idl2OnRiE != 0)
        m_points[kIdl2Point + 1] = pointOf(kHwSecondDugIds[0]);
    if (m_idl2OnRiE != 0 || m_idl2OnRiF != 0)
        m_points[kIdl2Point + 2] = pointOf(kHwSecondDugIds[1]);
}

// Sets the areas where cables run: DUG to single units, units to antenna systems, and DUG to group
// buttons.
void CHW_Mevu_View::SetUpdateRectangles()
{
    GetWindowRect(&m_viewRect);
    const auto place = [this](int id) { return PlaceOnPage(id, m_viewRect); };
    const RECT dug = place(IDC_HW_DUG_BAR);
    const RECT ru0 = place(kHwTruIds[0]);
    const RECT ru5 = place(kHwTruIds[5]);
    const RECT sysA = place(IDC_HW_ANT_SYS_A);
    const RECT sysC = place(IDC_HW_ANT_SYS_C);
    const RECT vav5 = place(kHwVavIds[5]);
    m_updateRects[0] = RECT{dug.right, dug.top, ru5.left, ru5.bottom};
    // The top and bottom take the outer edge of both columns, because ArrangeRUs can move the
    // antenna systems to a different height from the units.
    m_updateRects[1] =
        RECT{ru0.right, std::min(ru0.top, sysA.top), sysC.left, std::max(ru5.bottom, sysC.bottom)};
    m_updateRects[2] = RECT{dug.right, dug.top, vav5.left, vav5.bottom};
}

// Reads the number after the first blank, or the whole text when there is none: "RUS 1" gives 1
// and "3" gives 3. An empty text, or nothing after the blank, gives -1.
int CHW_Mevu_View::GetREInstNo(const CString& text)
{
    if (text.IsEmpty())
        return -1;
    const int blank = text.Find(' ');
    if (blank < 0)
        return std::atoi(text.GetString());
    const CString rest = text.Mid(blank + 1);
    return rest.IsEmpty() ? -1 : std::atoi(rest.GetString());
}

bool CHW_Mevu_View::IsTermRE(int instance)
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::IsTermRE()");
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr || app->GetStructRev() < oms_kolm_struct_rev_36_0)
        VELK_RETURN(false);
    // A DUG without a REC has no ring.
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    // This ends as a failure rather than a plain false, and Update checks for a pending error
    // after its ring calls.
    if (idb == nullptr || !idb->HoldsREC())
        VELK_FAILURE_RETURN(false);
    MFRing ring{};
    if (app->GetMFRing(ring) != srOK)
    {
        VELK_DATA_ERROR("");
        VELK_ERROR_RETURN_RECOVER(false);
    }
    for (int e = 0; e < RingEntries(ring); ++e)
        if (ring.entry[e].funcType == ftRUS && int(ring.entry[e].instance) == instance)
            VELK_RETURN(true);
    VELK_RETURN(false);
}

// Tells whether this DUG port is the one the unit is actively served from. The port must equal the
// active path of the unit's ring entry, and the radio chains must show the unit behind that port.
// Update dots a DUG cable when the unit is in the ring but this answer is false.
bool CHW_Mevu_View::IsTermRE(int instance, int dugPort)
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::IsTermRE()");
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr || app->GetStructRev() < oms_kolm_struct_rev_36_0)
        VELK_RETURN(false);
    MFRing ring{};
    ConnectedUnits units{};
    if (app->GetMFRing(ring) != srOK || CObjectManager::GetRadioChains(units) != srOK)
    {
        VELK_DATA_ERROR("");
        VELK_ERROR_RETURN_RECOVER(false);
    }
    int active = -1;
    // Stops at the first ring entry of this unit that has a path; -1 is kept to mean that the unit
    // is not in the ring.
    for (int e = 0; e < RingEntries(ring) && active < 0; ++e)
        if (ring.entry[e].funcType == ftRUS && int(ring.entry[e].instance) == instance)
            active = ring.entry[e].activePath;
    if (active < 0 || dugPort != active)
        VELK_RETURN(false);
    bool found = false;
    ForEachConnected(units,
                     [&](const ConnectedUnitsSlot& slot, const ConnectedUnitsEntry& item)
                     {
                         // A slot's DUG port is read from its first entry, while the unit searched
                         // for may be any entry of the chain.
                         if (slot.entries[0].outPort == active && item.funcType == ftRUS &&
                             item.instance == instance)
                             found = true;
                     });
    VELK_RETURN(found);
}

// Fills two parallel arrays: instances[k] is a ring unit and ports[k] is the port where its
// redundant path comes in. Results are appended, so the caller passes empty arrays. A unit can
// appear more than once.
void CHW_Mevu_View::GetRedundantPorts(CArray<int>& instances, CArray<int>& ports)
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::GetRedundantPorts()");
    CApp* app = CObjectManager::GetApp();
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    if (idb == nullptr || !idb->HoldsREC())
        VELK_FAILURE_RETURN();
    MFRing ring{};
    ConnectedUnits units{};
    if (app == nullptr || app->GetMFRing(ring) != srOK || CObjectManager::GetRadioChains(units) != srOK)
    {
        VELK_DATA_ERROR("");
        VELK_ERROR_RETURN_RECOVER();
    }
    for (int e = 0; e < RingEntries(ring); ++e)
        ForEachConnected(units,
                         [&](const ConnectedUnitsSlot& slot, const ConnectedUnitsEntry& item)
                         {
                             if (slot.entries[0].outPort == ring.entry[e].redundantPath &&
                                 item.funcType == ftRUS && item.instance == ring.entry[e].instance)
                             {
                                 instances.Add(int(ring.entry[e].instance));
                                 ports.Add(item.inPort);
                             }
                         });
    VELK_RETURN();
}

// Turns one end of a cable into a point by testing the unit text, and hands back the unit, the
// port code and the number it read. The order of the tests matters, since a group name is tried as
// a group before it can count as a single unit. A text that fits nothing gets the point of radio
// row 0.
POINT CHW_Mevu_View::GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit, CString& port)
{
    unit = info.texts[end == 0 ? CableInfo::kEndA_Unit : CableInfo::kEndB_Unit];
    port = info.texts[end == 0 ? CableInfo::kEndA_PortCode : CableInfo::kEndB_PortCode];
    instance = InstanceOf(unit);
    CApp* app = CObjectManager::GetApp();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    const bool newer = app != nullptr && app->GetStructRev() >= oms_kolm_struct_rev_35_0;
    const CString trx = config != nullptr ? config->GetTRX_Name(-1) : CString();
    POINT at = m_points[kRuPoint];
    if (Holds(unit, kVav) && newer)
    {
        // A cable to any member of a group ends at the group's one button: with units 2 and 3 in a
        // group, a cable to 3 uses the point of row 2.
        const int first =
            config != nullptr ? config->GetFirstREinREG(config->GetREGIndex(BYTE(instance))) : -1;
        if (InRows(first))
            at = m_points[kVavPoint + first];
    }
    else if ((!trx.IsEmpty() && Holds(unit, trx.GetString())) || Holds(unit, kVav) || Holds(unit, "RRU") ||
             Holds(unit, "Radio"))
    {
        if (InRows(instance))
            at = m_points[kRuPoint + instance];
    }
    else if (Begins(unit, "DUG"))
    {
        at = m_points[0];
    }
    else if (Holds(unit, "EXTERNAL_RU") && !(Holds(info.texts[CableInfo::kEndA_Unit], kVav) && newer))
    {
        // The external unit's box stands in the row of its main unit, so the row comes from the
        // main unit and not from the external unit's own number.
        CArray<FuncId, FuncId> mains;
        if (app != nullptr &&
            app->GetDependentMainRU(ftRU_EXTERNAL, UINT(std::max(instance, 0)), mains) == srOK &&
            mains.GetSize() > 0 && InRows(mains[0].instance))
            at = m_points[kExternalPoint + mains[0].instance];
    }
    else if (Begins(unit, "IDL2"))
    {
        if (instance == 1 || instance == 2)
            at = m_points[kIdl2Point + instance];
    }
    return at;
}

POINT CHW_Mevu_View::GetPortOffset(const CString& unit, const CString& port, int end)
{
    CApp* app = CObjectManager::GetApp();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    const bool newer = app != nullptr && app->GetStructRev() >= oms_kolm_struct_rev_35_0;
    const CString trx = config != nullptr ? config->GetTRX_Name(-1) : CString();
    bool radioKind =
        Begins(unit, trx) || (!newer && Begins(unit, kVav)) || Begins(unit, "IDL2") || Begins(unit, "RRU");
    // The cable may carry the market name instead of the configuration name. The last digit of the
    // unit text picks the radio, and the first word of its market name is compared; one digit is
    // enough for rows 0 to 5.
    if (!radioKind && Holds(trx, "RUS") && !unit.IsEmpty() && std::isdigit(BYTE(unit[unit.GetLength() - 1])))
    {
        CString market = Convert_ruName_to_marketName(RE_Name(unit[unit.GetLength() - 1] - '0'));
        const int blank = market.Find(' ');
        radioKind = Begins(unit, blank < 0 ? market : market.Left(blank));
    }
    CString code = "-1";
    if (radioKind)
    {
        if (!m_portPositions.Lookup(port.GetString(), code))
            code = "R22";
    }
    else if (Begins(unit, "DUG"))
    {
        if (!m_dugPortPositions.Lookup(port.GetString(), code))
            code = "R22";
    }
    else if (Holds(unit, "EXTERNAL_RU"))
    {
        // An unknown port on an external unit is placed by the end of the cable, on the right for
        // end A and on the left for end B.
        if (!m_portPositions.Lookup(port.GetString(), code))
            code = end == 0 ? "R22" : "L22";
    }
    POINT offset{0, 0};
    // A code on the left side moves the end back by one unit width. For port 206, code "L13", x
    // becomes minus the width of the radio button.
    if (radioKind && Begins(code, "L"))
        offset.x = -Width(m_ruSize);
    offset.y = PortDy(code);
    return offset;
}

// Places both ends of a cable that is not a feeder, then fills in missing heights. A Y of 0 counts
// as not set and takes the other end's height, so the line runs level.
void CHW_Mevu_View::SetConnectionPoint(CableInfo& info)
{
    CApp* app = CObjectManager::GetApp();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    const CString trx = config != nullptr ? config->GetTRX_Name(-1) : CString();
    PlaceCableEnds(info, *this);
    const CString& endA = info.texts[CableInfo::kEndA_Unit];
    const CString& endB = info.texts[CableInfo::kEndB_Unit];
    const CString& name = info.texts[CableInfo::kCableName];
    if (info.startY == 0 && !(Holds(endA, trx.GetString()) && !trx.IsEmpty()) && !Holds(endA, "CDU"))
    {
        const CString name2 = RE_Name(2);
        int extra = 0;
        if (Holds(endB, kVav) && (Holds(name2, "RUS") || Holds(name2, "RRU")) &&
            (info.endY == 276 || info.endY == 294) && Holds(name, "DUG_RUS") && app != nullptr &&
            app->GetStructRev() >= oms_kolm_struct_rev_35_0)
        {
            // The unit number moves the start by whole rows: unit 2 gives 0, unit 3 gives 91, and
            // unit 4 gives 2 * 91 + 91 = 273.
            const int d = CCable_Handler::TrailingNumber(endB);
            extra = (d - 2) * kRowPitch + (d == 4 ? kRowPitch : 0);
        }
        info.startY = info.endY + extra;
    }
    // Comes after the start has been settled, so an end without a height copies the final value.
    if (info.endY == 0 && !Holds(endB, "CDU"))
        info.endY = info.startY;
    if ((m_idl2OnRiE != 0 || m_idl2OnRiF != 0) && name == "DUG_DUG")
    {
        // Moves the link between the DUGs to the second DUG's row for the layout: 91 for layouts 1
        // and 3, 182 for layout 4, and none otherwise. Both ends move alike, so the slope is kept.
        const int shift = m_dugLayout == 1 || m_dugLayout == 3 ? kRowPitch
                          : m_dugLayout == 4                   ? 2 * kRowPitch
                                                               : 0;
        info.startY += shift;
        info.endY += shift;
    }
    // Moves the start of a candidate cable sideways, so that it can be told from an ordinary cable
    // leaving the same DUG port.
    if (m_candidatePorts != 0 && name == "DUG_RUS_NGS")
        info.startX += kCandidateShift;
}

// Feeders are placed first by their own rule; a cable that rule does not take falls through to
// SetConnectionPoint. The extra cables follow, as PlaceCables does not reach them.
void CHW_Mevu_View::CalculateCableConnectionPoints()
{
    m_cables.PlaceCables(
        [this](int, CableInfo& info)
        {
            if (!SetFeederConnectionPoint(info, *this, *this, m_viewRect, kTxFeederShift, kTxFeederShift))
                SetConnectionPoint(info);
        });
    if (m_cables.Ways().empty())
        return;
    for (CCable_Handler* handler : ExtraCables())
    {
        CableInfo info = handler->GetCableInfo();
        // SetConnectionPoint reads a height of 0 as not set, so the heights of an earlier pass are
        // cleared before the cable is placed again.
        info.startY = 0;
        info.endY = 0;
        SetConnectionPoint(info);
        handler->CommitCableInfo(info);
    }
}

COLORREF CHW_Mevu_View::GetColor(const CableInfo& info)
{
    // A fault outranks the way: a faulty cable is red whichever way it carries.
    return info.Has(CableInfo::kFaultyFlag) ? RGB(255, 0, 0) : WayColour(info.wayId);
}

// Describes a feeder by searching the dependency ways it lies on. End A is the unit that feeds it,
// end B the TMA or antenna at the far end, and the ways served are added to the caller's list.
// False means that the feeder could not be described, and Update then leaves it out.
bool CHW_Mevu_View::SetFeederCableInfo(CableInfo& info, CArray<DepWayID>& ways)
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::SetFeederCableInfo()");
    CApp* app = CObjectManager::GetApp();
    info.flags[CableInfo::kFeederFlag] = 1;
    info.flags[CableInfo::kTmaBetweenFlag] = 0;
    CArray<FuncId, const FuncId&> mains;
    CArray<DepWayID, const DepWayID&> mainWays;
    if (app == nullptr || !app->GetDependencyWaysForRU(info.funcType, info.instance, mains, mainWays))
        VELK_RETURN(false);
    // An empty list is reported here because the fallback below reads mains[0].
    if (mains.GetSize() == 0)
    {
        VELK_DATA_ERROR("funcIdList.GetSize() > 0");
        VELK_ERROR_RETURN_RECOVER(false);
    }
    const auto nameOf = [this](int type, int instance)
    {
        CString name;
        if (CRU_Obj* object = m_pObjectManager->GetRU_Obj(FuncType(type), instance))
            object->GetName(name);
        else if (CRU_Obj* radio = m_pObjectManager->GetRU_Obj(ftRUS, instance))
        {
            radio->GetName(name);
            name.Format("%s %d", name.Left(std::max(name.ReverseFind(' '), 0)).GetString(), instance);
        }
        return name;
    };
    const bool txFeeder = info.funcType == ftFEED_TXA || info.funcType == ftFEED_TXB;
    bool seen = false;
    bool found = false;
    CArray<FuncId, FuncId> endWay;
    for (INT_PTR i = 0; i < mains.GetSize() && i < mainWays.GetSize() && !found; ++i)
    {
        CArray<FuncId, FuncId> units;
        app->GetDependencyWay(mains[i].funcType, mains[i].instance, BYTE(mainWays[i]), units);
        bool passed = false;
        // The way is walked from the antenna end. Units met before the feeder are skipped; after
        // it, the first unit of an end kind is the one that feeds it. In a way of RXD, feeder,
        // antenna, the antenna is passed, the feeder noted and the RXD taken.
        for (INT_PTR u = units.GetSize() - 1; u >= 0 && !found; --u)
        {
            const FuncId& unit = units[u];
            if (unit.funcType == info.funcType && unit.instance == info.instance)
            {
                passed = seen = true;
                // The way that holds the feeder is kept, because its last units decide end B
                // further down.
                endWay = units;
                continue;
            }
            if (!passed)
                continue;
            // An MCTR ends the search just for a TX feeder on the TX way. On other ways the walk
            // goes on past it.
            const bool end = unit.funcType == ftRXD || unit.funcType == ftHCOMB ||
                             unit.funcType == ftRU_EXTERNAL ||
                             (mainWays[i] == dwTX && unit.funcType == ftMCTR && txFeeder);
            if (!end)
                continue;
            found = true;
            CString object;
            if (CRU_Obj* o = m_pObjectManager->GetRU_Obj(unit.funcType, unit.instance))
                o->GetName(object);
            else if (unit.funcType == ftRXD || unit.funcType == ftHCOMB || unit.funcType == ftMCTR)
                object = nameOf(ftRUS, unit.instance);
            info.texts[CableInfo::kEndA_Unit] = object;
            CStringArray names, numbers, others;
            app->GetPortNames(mains[i].funcType, mains[i].instance, BYTE(mainWays[i]), unit.funcType,
                              unit.instance, names, numbers, others);
            CString code, portName;
            // The TX way takes the last port listed. A receive way takes the one before the last,
            // or the single one there is: with ports P, Q and R, TX uses R and a receive way uses
            // Q.
            if (mainWays[i] == dwTX)
            {
                if (numbers.GetSize() > 0)
                    code = numbers[numbers.GetSize() - 1];
                if (names.GetSize() > 0)
                    portName = names[names.GetSize() - 1];
            }
            else if (names.GetSize() >= 2)
            {
                if (numbers.GetSize() >= 2)
                    code = numbers[numbers.GetSize() - 2];
                portName = names[names.GetSize() - 2];
            }
            else if (names.GetSize() == 1)
            {
                if (numbers.GetSize() > 0)
                    code = numbers[numbers.GetSize() - 1];
                portName = names[0];
            }
            info.texts[CableInfo::kEndA_PortCode] = code;
            info.texts[CableInfo::kEndA_PortName] = portName;
        }
    }
    if (!found)
    {
        // A receive feeder that no way contains is given up. A TX feeder, or one that was seen
        // without an end unit, gets a standard antenna port instead.
        if (!seen && !txFeeder)
            VELK_RETURN(false);
        const bool first = info.funcType == ftFEED_TXA;
        info.texts[CableInfo::kEndA_PortName] = first ? "TX/RX_ANT1" : "TX/RX_ANT2";
        // These codes are keys of the port map from InitPortNameMaps, where 44 is placed at "R6"
        // and 45 at "R40".
        info.texts[CableInfo::kEndA_PortCode] = first ? "44" : "45";
        // Two main instances belong to one radio unit here, so 4 and 5 both give unit 2.
        const int half = mains[0].instance / 2;
        CString name;
        if (CRU_Obj* o = m_pObjectManager->GetRU_Obj(mains[0].funcType, half))
            o->GetName(name);
        else if (mains[0].funcType == ftRXD || mains[0].funcType == ftHCOMB)
            name = nameOf(ftRUS, half);
        info.texts[CableInfo::kEndA_Unit] = name;
    }
    // Stations without radio groups name the group models' feeders by the single unit's model.
    const CString models =
        GetRegString(velk::constants::kVelkWindowsKey, velk::constants::kFeederModelList, "", 0);
    CStringArray list;
    // Running while start is at most the length keeps an empty item after a trailing comma: "A,B,"
    // gives A, B and an empty third item, which still makes a list of three.
    for (int start = 0; !models.IsEmpty() && start <= models.GetLength();)
    {
        int comma = models.Find(',', start);
        if (comma < 0)
            comma = models.GetLength();
        list.Add(models.Mid(start, comma - start).Trim());
        start = comma + 1;
    }
    // Needs exactly three names, the first two being replaced by the third. m_hasVavGroups must be
    // up to date by now; Update sets it before it reads the feeders.
    if (m_hasVavGroups == 0 && list.GetSize() == 3)
        for (int t : {CableInfo::kEndA_Unit, CableInfo::kEndB_Unit})
            for (int m = 0; m < 2; ++m)
                if (!list[m].IsEmpty() && Holds(info.texts[t], list[m].GetString()))
                    info.texts[t].Replace(list[m].GetString(), list[2].GetString());
    // If no way held the feeder, the first main unit's first way stands in for finding end B.
    if (endWay.GetSize() == 0 && mains.GetSize() > 0)
        app->GetDependencyWay(mains[0].funcType, mains[0].instance, BYTE(mainWays[0]), endWay);
    const INT_PTR last = endWay.GetSize() - 1;
    if (last >= 0 && endWay[last].funcType == ftANTENNA)
    {
        // With a TMA directly before the antenna the feeder stops at the TMA, and the flag records
        // that. Otherwise it runs to the antenna itself.
        if (last >= 1 && (endWay[last - 1].funcType == ftALNA_A || endWay[last - 1].funcType == ftALNA_B))
        {
            CString tma;
            if (CRU_Obj* o =
                    m_pObjectManager->GetRU_Obj(endWay[last - 1].funcType, endWay[last - 1].instance))
                o->GetName(tma);
            info.texts[CableInfo::kEndB_Unit] = tma;
            info.flags[CableInfo::kTmaBetweenFlag] = 1;
        }
        else
        {
            info.texts[CableInfo::kEndB_Unit].Format("Antenna %d", int(endWay[last].instance));
            info.texts[CableInfo::kEndB_PortCode] = "";
        }
    }
    info.startX = info.startY = info.endX = info.endY = 0;
    info.flags[CableInfo::kFaultyFlag] = 0;
    // Each way is added once even if several main units share it, because Update makes one record
    // per way in this list.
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

// Rebuilds the page's cables in two stages: records are collected from the station first, and the
// old handlers are replaced afterwards. A failure while collecting returns early and leaves the
// shown cables as they were, so new calls that can fail belong before EmptyCableHandler.
void CHW_Mevu_View::Update()
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::Update()");
    CApp* app = CObjectManager::GetApp();
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(app != NULL && idb != NULL))
        VELK_ERROR_RETURN();
    const bool rx4 = idb->IsRX4way();
    const StructRev rev = app->GetStructRev();
    // Stays true when there is no radio unit at all, so the way boxes are disabled in that case
    // too.
    bool allVav = true;
    for (int n = 0; n < m_pObjectManager->GetNoOfRU(ftRUS); ++n)
        allVav = allVav && Holds(RE_Name(n), kVav);
    // Set before the feeders are read, since SetFeederCableInfo depends on it for renaming models.
    m_hasVavGroups = rev >= oms_kolm_struct_rev_35_0 && m_pObjectManager->GetNoOfRU(ftREG) > 0 ? 1 : 0;
    CArray<CableInfo> records;
    {
        velk::views::ViewBusyScope busy;
        CArray<CBaseObject*> cables;
        m_pObjectManager->GetCableObjects(cables);
        for (INT_PTR c = 0; c < cables.GetSize(); ++c)
        {
            auto* cable = dynamic_cast<CCableObj*>(cables[c]);
            if (cable == nullptr)
                continue;
            CStringArray names, codes;
            CArray<DepWayID, DepWayID> ways;
            // The names and codes come from the IDB: a cable that does not give four of each ends the
            // rebuild, reported, and the page keeps the cables it had.
            if (!ReadCableConnections(*cable, names, codes, ways))
                VELK_ERROR_RETURN_RECOVER();
            CString cableName;
            cable->GetName(cableName);
            CArray<FuncId, const FuncId&> mains;
            CArray<DepWayID, const DepWayID&> mainWays;
            app->GetDependencyWaysForRU(cable->GetFuncType(), BYTE(cable->GetIndex()), mains, mainWays);
            // A cable that serves several ways gives one record for each, so that each way can be
            // shown, hidden and coloured separately.
            for (INT_PTR w = 0; w < ways.GetSize(); ++w)
            {
                CableInfo info;
                info.wayId = ways[w];
                info.funcType = cable->GetFuncType();
                info.instance = BYTE(cable->GetIndex());
                SetCableEnds(info, names, codes, cableName);
                const CString& endA = info.texts[CableInfo::kEndA_Unit];
                const CString& endB = info.texts[CableInfo::kEndB_Unit];
                if (info.funcType == ftDUG_RUS)
                {
                    // Either end may be the DUG. The first one named "DUG 0" settles which port
                    // code is compared with the ring, and the loop stops there.
                    for (int dugEnd = 0; dugEnd < 2; ++dugEnd)
                    {
                        const CString& dug = dugEnd == 0 ? endA : endB;
                        const CString& re = dugEnd == 0 ? endB : endA;
                        const CString& dugCode = dugEnd == 0 ? codes[1] : codes[3];
                        if (dug != "DUG 0")
                            continue;
                        const int instance = GetREInstNo(re);
                        // Dotted means that the unit is in the ring but this DUG port is not the
                        // active path to it.
                        if (IsTermRE(instance) && !IsTermRE(instance, std::atoi(dugCode.GetString())))
                            info.flags[CableInfo::kDottedFlag] = 1;
                        break;
                    }
                }
                else if (info.funcType == ftRUS_RUS_CPRI && rev >= oms_kolm_struct_rev_35_0)
                {
                    CArray<int> instances, ports;
                    GetRedundantPorts(instances, ports);
                    // One matching end is enough: the cable is dotted when the unit number and
                    // port code at either end are those of a redundant path.
                    for (INT_PTR p = 0; p < instances.GetSize() && p < ports.GetSize(); ++p)
                        if ((GetREInstNo(endA) == instances[p] &&
                             std::atoi(codes[1].GetString()) == ports[p]) ||
                            (GetREInstNo(endB) == instances[p] &&
                             std::atoi(codes[3].GetString()) == ports[p]))
                            info.flags[CableInfo::kDottedFlag] = 1;
                }
                // The ring helpers return false or nothing on failure and leave the error pending,
                // so it is checked here before the record is used.
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                // A CPRI cable carries the whole radio, so its functions come from the radio's
                // MCTR over the ways from dwTX to dwRXD, and not just from the record's own way.
                if (info.funcType == ftDUG_RUS || info.funcType == ftRUS_RUS_CPRI)
                {
                    CRU_Obj* radio = nullptr;
                    for (int selector : {int(fsExpected), int(fsPrepared)})
                    {
                        CArray<FuncId, FuncId> units;
                        app->GetFuncs(ftRUS, selector, units, CString());
                        for (INT_PTR u = 0; u < units.GetSize() && radio == nullptr; ++u)
                            if (CRU_Obj* o = m_pObjectManager->GetRU_Obj(ftRUS, units[u].instance))
                            {
                                CString name;
                                o->GetName(name);
                                if (name == endB)
                                    radio = o;
                            }
                    }
                    // The cable names its radio "RUS 1" or "VAV 11 1" while the object's name spaces
                    // its number apart: the radio of end B's number stands in when no name equals it.
                    if (radio == nullptr)
                        radio = m_pObjectManager->GetRU_Obj(ftRUS, CCable_Handler::TrailingNumber(endB));
                    if (radio == nullptr)
                    {
                        VELK_DATA_ERROR("rusObj != NULL");
                        VELK_ERROR_RETURN_RECOVER();
                    }
                    CArray<FuncId, FuncId> list;
                    radio->GetFuncIdList(list, ftMCTR);
                    int mctr = -1;
                    for (INT_PTR u = 0; u < list.GetSize(); ++u)
                        if (list[u].funcType == ftMCTR)
                            mctr = list[u].instance;
                    if (mctr == -1)
                    {
                        VELK_DATA_ERROR("mctrInstance != -1");
                        VELK_ERROR_RETURN_RECOVER();
                    }
                    // Counts through the ways as bytes, which relies on the values from dwTX to
                    // dwRXD following each other without other ways between them.
                    for (BYTE way = dwTX; way <= dwRXD; ++way)
                    {
                        CArray<FuncId, FuncId> units;
                        app->GetDependencyWay(ftMCTR, UINT(mctr), way, units);
                        AddWay(info.functions, units);
                    }
                }
                else
                {
                    for (INT_PTR m = 0; m < mains.GetSize() && m < mainWays.GetSize(); ++m)
                        if (mainWays[m] == info.wayId)
                        {
                            CArray<FuncId, FuncId> units;
                            app->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(info.wayId),
                                                  units);
                            AddWay(info.functions, units);
                        }
                }
                // Each record ends with the DUG, so that a look-up by the DUG's function finds the
                // cable.
                info.functions.Add(FuncId{ftDX, 0});
                records.Add(info);
            }
        }

        // The second-DUG links have no cable object behind them, so their records are written by
        // hand. The texts matter: "IDL2 DUG n" selects the point in GetRU_Pos, and the name
        // "DUG_DUG" selects the row shift in SetConnectionPoint.
        const auto idl2Record = [](const char* port, const char* portName, const char* box)
        {
            CableInfo info;
            info.wayId = dwCPRI;
            info.texts[CableInfo::kEndA_Unit] = "DUG 0";
            info.texts[CableInfo::kEndA_PortCode] = port;
            info.texts[CableInfo::kEndA_PortName] = portName;
            info.texts[CableInfo::kEndB_Unit] = box;
            info.texts[CableInfo::kEndB_PortCode] = "207";
            info.texts[CableInfo::kEndB_PortName] = "RI B";
            info.texts[CableInfo::kCableName] = "DUG_DUG";
            return info;
        };
        if (m_idl2OnRiE != 0)
            m_idl2Records[0] = idl2Record("210", "RI E", "IDL2 DUG 1");
        if (m_idl2OnRiE != 0 || m_idl2OnRiF != 0)
            m_idl2Records[1] = idl2Record("211", "RI F", "IDL2 DUG 2");

        // The candidate records are built once. Later updates find the array filled and make just
        // new handlers from it.
        if (m_candidatePorts != 0 && m_candidateRecords.GetSize() == 0)
        {
            ConnectedUnits units{};
            const bool read = CObjectManager::GetRadioChains(units) == srOK;
            for (INT_PTR c = 0; c < m_candidates.entries.GetSize(); ++c)
            {
                const Cadidate_RI_Port& entry = m_candidates.entries[c];
                const CString name = RE_Name(int(entry.instance));
                bool onData1 = false;
                bool offData1 = false;
                if (read)
                    ForEachConnected(units,
                                     [&](const ConnectedUnitsSlot&, const ConnectedUnitsEntry& item)
                                     {
                                         if (item.instance == entry.instance)
                                             (RePortText(item.inPort) == "Data 1" ? onData1 : offData1) =
                                                 true;
                                     });
                // The candidate goes to the data port that is still free. A single unit already on
                // Data 1 gets port 207, "Data 2". A group gets 207 unless it has a connection on
                // another port, in which case it gets 206.
                bool toData2 = false;
                if (Holds(name, "RUS") || Holds(name, "RRU"))
                    toData2 = onData1;
                else if (Holds(name, kVav))
                    toData2 = !offData1;
                CableInfo info;
                info.wayId = dwCPRI;
                info.texts[CableInfo::kEndA_Unit] = "DUG 0";
                info.texts[CableInfo::kEndA_PortCode].Format("%u", unsigned(entry.candidatePort));
                info.texts[CableInfo::kEndB_Unit].Format("%s %u", name.GetString(), unsigned(entry.instance));
                info.texts[CableInfo::kEndB_PortCode] = toData2 ? "207" : "206";
                info.texts[CableInfo::kEndB_PortName] = toData2 ? "Data 2" : "Data 1";
                info.texts[CableInfo::kCableName] = "DUG_RUS_NGS";
                m_candidateRecords.Add(info);
            }
        }

        CArray<CBaseObject*> feeders;
        m_pObjectManager->GetFeederObjects(feeders);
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
                continue;
            feeder->GetName(info.texts[CableInfo::kCableName]);
            CArray<FuncId, const FuncId&> mains;
            CArray<DepWayID, const DepWayID&> mainWays;
            app->GetDependencyWaysForRU(info.funcType, info.instance, mains, mainWays);
            for (INT_PTR w = 0; w < ways.GetSize(); ++w)
            {
                CableInfo record = info;
                record.wayId = ways[w];
                record.functions.RemoveAll();
                for (INT_PTR m = 0; m < mains.GetSize() && m < mainWays.GetSize(); ++m)
                    if (mainWays[m] == ways[w])
                    {
                        CArray<FuncId, FuncId> units;
                        app->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(ways[w]), units);
                        AddWay(record.functions, units);
                    }
                record.functions.Add(FuncId{ftDX, 0});
                // Marks the receive ways of a feeder that serves three ways in all; its TX record
                // stays unmarked.
                record.flags[CableInfo::kRxaRxbFlag] = ways.GetSize() == 3 && ways[w] != dwTX ? 1 : 0;
                records.Add(record);
            }
        }
        // A station call that failed midway ends the rebuild as the failures above do.
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();

        // From here on the old cables are gone. The records are complete, so this stage just
        // builds handlers from them.
        m_cables.EmptyCableHandler();
        DeleteExtraCables();
        bool pfwd = false;
        bool pref = false;
        for (INT_PTR r = 0; r < records.GetSize(); ++r)
        {
            CableInfo& info = records.ElementAt(r);
            // A cable whose two ends name the same unit would have no line to draw.
            if (info.texts[CableInfo::kEndA_Unit] == info.texts[CableInfo::kEndB_Unit])
                continue;
            // Remapped before anything reads the way, since the PFWD and PREF boxes and the colour
            // below all depend on info.wayId.
            idb->ReMapDepWay(FuncId{info.funcType, info.instance}, info.wayId);
            pfwd = pfwd || info.wayId == dwPFWD;
            pref = pref || info.wayId == dwPREF;
            m_cables.AddCable(info, GetColor(info));
        }
        const auto extra = [this](CableInfo& info)
        {
            int offset = CCablePage::kCableOffset;
            auto handler = std::make_unique<CCable_Handler>(m_pObjectManager, this, info, offset);
            handler->SetColor(GetColor(info));
            return handler;
        };
        // The conditions are the same as in ExtraCables and for the records above; the three
        // places must agree on which link exists.
        if (m_idl2OnRiE != 0)
            m_idl2Cables[0] = extra(m_idl2Records[0]);
        if (m_idl2OnRiE != 0 || m_idl2OnRiF != 0)
            m_idl2Cables[1] = extra(m_idl2Records[1]);
        for (INT_PTR c = 0; c < m_candidateRecords.GetSize(); ++c)
            m_candidateCables.push_back(extra(m_candidateRecords.ElementAt(c)));

        const auto enable = [this](UINT id, bool on)
        {
            if (velk::ui::CWnd* box = GetDlgItem(int(id)))
                box->EnableWindow(on ? TRUE : FALSE);
        };
        for (UINT id : {UINT(IDC_HW_CHECK_TX), UINT(IDC_HW_CHECK_RXA), UINT(IDC_HW_CHECK_RXB)})
            enable(id, !allVav);
        // The box and the stored state are cleared together, so a disabled TX box does not leave
        // its cables switched on.
        if (allVav)
        {
            CheckDlgButton(IDC_HW_CHECK_TX, BST_UNCHECKED);
            m_wayStates[dwTX] = 0;
        }
        enable(IDC_HW_CHECK_RXC, rx4 && !allVav);
        enable(IDC_HW_CHECK_RXD, rx4 && !allVav);
        // These two boxes can be used just when some added cable carries the way.
        enable(IDC_HW_CHECK_PFWD, pfwd);
        enable(IDC_HW_CHECK_PREF, pref);
    }

    if (!CaptionAntennaSystems(m_antennas, kHwMevuSystemIds, kHwMevuCaptionIds))
        VELK_FAILURE_RETURN();

    for (CViewObjectButton& widget : m_external)
        widget.ShowWindow(SW_HIDE);
    for (const ExternalAt& external : ExternalUnits())
    {
        const FuncId& main = external.main;
        bool inGroup = false;
        // From struct revision 35.0 on, an external unit whose main unit belongs to a radio group
        // gets no box. The others are shown again after the hiding above.
        for (int g = 0; g < kPositions && rev >= oms_kolm_struct_rev_35_0 && !inGroup; ++g)
            if (CREG_Obj* group = m_pObjectManager->GetREG_Obj(g))
            {
                CArray<FuncId, FuncId> units;
                group->GetFuncIdList(units, ftNoUnit);
                for (INT_PTR u = 0; u < units.GetSize(); ++u)
                    inGroup =
                        inGroup || (units[u].funcType == main.funcType && units[u].instance == main.instance);
            }
        if (!inGroup)
            m_external[std::size_t(main.instance)].ShowWindow(SW_SHOW);
    }
    // Done last, when the new handlers exist, so that both the ordinary and the extra cables get
    // their points.
    CalculateCableConnectionPoints();
    VELK_RETURN();
}

int CHW_Mevu_View::GetAntResId(int instance) const
{
    return AntResIdOf(m_antennas, kPositions, instance);
}

CViewObjectButton* CHW_Mevu_View::GetTMAbutton(int funcType, int position)
{
    return TmaWidgetOf(m_tma, funcType, position);
}

// Marks the cables that lead to external units. The main units are read again because
// ExternalUnits keeps the first one, while the ways of the whole list are wanted here. Without an
// application object that list is empty, so the loop body does not run.
void CHW_Mevu_View::FindAndSetExternalObjects()
{
    VELK_TRACE_FUNCTION("CHW_Mevu_View::FindAndSetExternalObjects()");
    CApp* app = CObjectManager::GetApp();
    for (const ExternalAt& external : ExternalUnits())
    {
        CArray<FuncId, FuncId> mains;
        app->GetDependentMainRU(ftRU_EXTERNAL, external.unit.instance, mains);
        CArray<FuncId, FuncId> units;
        CollectDependencyWayUnits(external.unit, mains, units);
        MarkExternalUnits(units, m_cables);
    }
    VELK_RETURN();
}

// Draws the port markers at the two ends of a cable, in the cable's colour. The line itself is not
// drawn here.
void CHW_Mevu_View::ConnectViewObjects(CDC& dc, const CableInfo& info)
{
    const COLORREF colour = GetColor(info);
    CPen pen(PS_SOLID, info.Has(CableInfo::kFaultyFlag) ? 2 : 1, colour);
    CPen* old = dc.SelectObject(&pen);
    const CString& portA = info.texts[CableInfo::kEndA_PortName];
    const CString& portB = info.texts[CableInfo::kEndB_PortName];
    const int x1 = info.startX, y1 = info.startY, x2 = info.endX, y2 = info.endY;
    // On a vertical cable both markers sit 4 to the left of the line, except on the PFWD and PREF
    // ways and the unit-to-unit RXA and RXB cables, where they sit at the line's own x.
    if (x1 == x2)
    {
        const bool straight = info.wayId == dwPFWD || info.wayId == dwPREF ||
                              info.funcType == ftRUG_RUG_RXA || info.funcType == ftRUG_RUG_RXB ||
                              info.funcType == ftRUS_RUS_RXA || info.funcType == ftRUS_RUS_RXB;
        const int dx = straight ? 0 : -4;
        m_cables.DrawConnectionMarker(dc, x1 + dx, y1 - 2, portA, colour, false);
        m_cables.DrawConnectionMarker(dc, x2 + dx, y2 - 2, portB, colour, false);
    }
    else
    {
        m_cables.DrawConnectionMarker(dc, x1, y1 - 2, portA, colour, false);
        // A feeder gets no marker at end B. On other cables the marker is kept on the near side of
        // the end: a line from x 100 to 300 has it at 296, one from 300 to 100 has it at 100.
        if (!info.Has(CableInfo::kFeederFlag))
            m_cables.DrawConnectionMarker(dc, x1 < x2 ? x2 - 4 : x2, y2 - 2, portB, colour, false);
    }
    // The pen is a local object, so the old one must be back in the device context before the pen
    // is destroyed.
    dc.SelectObject(old);
}

bool CHW_Mevu_View::FilterShowCable(const CableInfo& info, bool show) const
{
    CApp* app = CObjectManager::GetApp();
    // Gathered anew on each call, so a change of the filter or of the selected button takes effect
    // at the next drawing.
    CCablePage::FilterState state{m_filter != 0, GetSelectedButton(),
                                  app != nullptr ? app->GetStructRev() : 0};
    return m_cables.FilterShowCable(info, show, state);
}

void CHW_Mevu_View::ShowHideCable(CDC& dc, int way, bool show)
{
    CApp* app = CObjectManager::GetApp();
    const StructRev rev = app != nullptr ? app->GetStructRev() : 0;
    const auto filter = [this](const CableInfo& info, bool on) { return FilterShowCable(info, on); };
    const auto markers = [this](CDC& on, const CableInfo& info) { ConnectViewObjects(on, info); };
    m_cables.ShowHideCable(dc, way, show, rev, filter, markers);
    // The extra cables are CPRI links outside m_cables, so they are drawn or removed together with
    // that way.
    if (way != dwCPRI)
        return;
    for (CCable_Handler* handler : ExtraCables())
        CCablePage::ShowHideExtraCable(dc, *handler, show, filter, markers);
}

void CHW_Mevu_View::OnCheckWay(DepWayID way, UINT check)
{
    // Stored before the drawing, which reads the new state back through WayState.
    WayState(way) = IsDlgButtonChecked(int(check)) != 0 ? 1 : 0;
    if (way != dwPFWD && way != dwPREF)
        ResetTooltips();
    {
        // The inner block releases the device context before the cable areas are invalidated for
        // repainting.
        velk::ui::CClientDC dc(this);
        ShowHideCable(dc, way, WayState(way) != 0);
    }
    InvalidateUpdateRects();
}

void CHW_Mevu_View::FindFaults()
{
    GetFaulty(true);
}

void CHW_Mevu_View::ShowFaultyLines(bool faultyOn)
{
    m_cables.SetFaultyLines(faultyOn);
    Invalidate();
}

// Finds the button for a control id; the first match among the fixed buttons wins, and the antenna
// widgets are searched when none of those fits. Null comes back when the id belongs to no button
// of the page.
CViewObjectButton* CHW_Mevu_View::WidgetOf(UINT id)
{
    CViewObjectButton* widget = nullptr;
    const auto find = [&widget, id](auto& widgets)
    {
        for (CViewObjectButton& w : widgets)
            if (widget == nullptr && w.GetSafeHwnd() != nullptr && UINT(w.GetDlgCtrlID()) == id)
                widget = &w;
    };
    find(m_ru);
    find(m_vav);
    find(m_external);
    find(m_tma);
    find(m_antSys);
    // The DUG bar is routed by the control it is bound to, long or short.
    if (m_dug.GetSafeHwnd() != nullptr && UINT(m_dug.GetDlgCtrlID()) == id)
        widget = &m_dug;
    if (widget == nullptr)
        widget = AntennaWidgetOf(m_antennas, kPositions, id);
    return widget;
}
