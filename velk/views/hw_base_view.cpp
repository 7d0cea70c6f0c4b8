/*
 * Finds the faulty units of the station on request and marks them on a radio page, and holds the
 * steps the radio pages share for sorting, captioning and placing antennas, TMAs and cable ends. A
 * click on the faults box runs GetFaulty, which searches through the object manager and then
 * copies the objects' fault flags to the widgets and line records. Antenna records are gathered
 * per sector first, then given widgets, sorted and captioned, and placed; TMAs and feeder cables
 * take their positions from those widgets, so they come after. Many calls report failure through
 * the facade's pending error, not their result, so it is tested after them before any value is
 * used.
 */
#include "velk/views/hw_base_view.h"

#include "velk/facade/app.h"
#include "velk/objects/base_object.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/ru.h"
#include "velk/operation/operation_instance.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/cable_info.h"
#include "velk/views/cable_page.h"
#include "velk/views/view_module.h"

#include "general/config_params.h"
#include "general/conv_tables.h"
#include "platform/ui/gdi.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <span>

using namespace velk::resources;

IMPLEMENT_DYNAMIC(CHW_BaseView, CBaseView)

namespace
{

// The remote main units whose cabinet types have a widget table of their own.
constexpr int kRemoteCabinets[] = {ctHami, ctHeko, ctDiro, ctDezu, ctDoka, ctDokaV2};
// The function types the line records are not marked for: the widgets of the pages stand for them.
constexpr int kNotMarkedOnLines[] = {ftDX, ftTRX, ftCDU, ftANTENNA, ftDU,
                                     ftFU, ftCU,  ftCXU, ftRXD,     ftSplitter};
// The last function type MarkFaultyLines looks at; its loop includes this value. A type with a
// higher number would get no marks on its lines.
constexpr int kLastMarkedType = 162;

bool IsRemoteCabinet(int cabinetType)
{
    return std::find(std::begin(kRemoteCabinets), std::end(kRemoteCabinets), cabinetType) !=
           std::end(kRemoteCabinets);
}

// The widget table's rows but the TRUs' and the DXU's, which the cabinet type chooses.
constexpr int kAntennaIds[] = {IDC_HW_ANT_SYS_A, IDC_HW_ANT_SYS_B, IDC_HW_ANT_SYS_C};
constexpr int kCxuIds[] = {8266, 8267};
// The RXBP and external CD rows share controls: 8384 is instance 0 of both, while 8385 is RXBP
// instance 2 and external CD instance 1. A control id alone therefore does not tell which type of
// unit it shows; the widget's own type has to be asked.
constexpr int kRxBpIds[] = {8384, 8280, 8385};
constexpr int kHcIds[] = {8284};
constexpr int kExternalCdIds[] = {8384, 8385};
constexpr int kMcpaIds[] = {8348, 8349};
constexpr int kVavIds[] = {8376, 8371, 8372, 8373, 8374, 8375};

// One row ties function types to the controls that show them, with the unit's instance as the
// index into ids. The span only views its array, so that array must live as long as the table.
struct WidgetRow
{
    std::initializer_list<int> funcTypes;
    std::span<const int> ids;
};
const WidgetRow kWidgetRows[] = {
    {{ftCDU}, kHwCduIds},
    {{ftALNA_A}, kHwTmaA_Ids},
    {{ftALNA_B}, kHwTmaB_Ids},
    {{ftANTENNA}, kAntennaIds},
    {{ftDU}, kHwDuIds},
    {{ftFU}, kHwFuIds},
    {{ftCU}, kHwCuIds},
    {{ftCXU, ftSplitter}, kCxuIds},
    // The RXD and HCOMB widgets are the first six TRU places.
    {{ftRXD, ftHCOMB}, std::span<const int>(kHwTruIds).first(6)},
    {{ftRXBP}, kRxBpIds},
    {{ftHC}, kHcIds},
    {{ftCD_EXTERNAL}, kExternalCdIds},
    {{ftMCPA}, kMcpaIds},
    {{ftREG}, kVavIds},
};

// Gives -1 for an instance past the end of the table. The instance is unsigned, so a negative
// number converted on the way in becomes a huge one and ends up at -1 too.
int IdAt(std::span<const int> ids, UINT instance)
{
    return instance < ids.size() ? ids[instance] : -1;
}

// The stable sort of the radio pages: the elements of the smallest key first, each run in list
// order, walking the list again for every next key. The keys are small numbers (instances, table
// positions), so a run of empty keys costs one walk each, as it always has.
template <class T> void SortByKey(CArray<T, const T&>& list, const std::function<int(const T&)>& key)
{
    const INT_PTR count = list.GetSize();
    if (count == 0)
        return;
    // The search for the smallest key starts from the first element and not from 0, so negative
    // keys, such as a position of -1, sort correctly to the front.
    int current = key(list[0]);
    for (INT_PTR i = 1; i < count; ++i)
        current = std::min(current, key(list[i]));
    std::vector<T> sorted;
    sorted.reserve(std::size_t(count));
    // Marks by index which elements have been moved to the sorted list. The source list stays
    // untouched until the end, so the indexes stay valid through all the walks.
    std::vector<bool> taken(std::size_t(count), false);
    // Each walk takes the elements whose key equals current and notes the smallest key left over.
    // With the keys 2, 0, 2, 5 the first walk takes the 0 and finds 2 as the next key, the second
    // takes both 2s in list order, and the third takes the 5.
    while (INT_PTR(sorted.size()) < count)
    {
        // The next key that is present, so that wide gaps between keys cost nothing.
        int next = current;
        bool anyLeft = false;
        for (INT_PTR i = 0; i < count; ++i)
        {
            if (taken[std::size_t(i)])
                continue;
            const int k = key(list[i]);
            if (k == current)
            {
                sorted.push_back(list[i]);
                taken[std::size_t(i)] = true;
            }
            else if (!anyLeft || k < next)
            {
                // Everything not yet taken has a key above current, because current was the
                // smallest one left. The smallest of these is thus the right key for the next
                // walk.
                next = k;
                anyLeft = true;
            }
        }
        if (!anyLeft)
            break;
        current = next;
    }
    list.RemoveAll();
    for (const T& element : sorted)
        list.Add(element);
}

// The same for the FuncId lists the facade fills.
void SortFuncIds(CArray<FuncId, FuncId>& list)
{
    // SortByKey expects an array with a reference as its argument type, which is a different
    // template instance from the facade's lists. Hence the copy there and back; the units are
    // ordered by instance alone, whatever their function type.
    CArray<FuncId, const FuncId&> copy;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        copy.Add(list[i]);
    SortByKey<FuncId>(copy, [](const FuncId& f) { return int(f.instance); });
    list.RemoveAll();
    for (INT_PTR i = 0; i < copy.GetSize(); ++i)
        list.Add(copy[i]);
}

// The sort key of a TMA is its system's position in the conversion table, not the raw system id,
// so the order on the page follows the table.
int SystemPosition(const CHW_BaseView::TmaRes* tma)
{
    return g_antennaSystemConvTableObj.ID_ToIndex(tma->antennaSystem);
}

// The basic configurations of a sector whose id passes the test, in order.
template <class Count> void ForEachActiveConfig(CIDB_Obj& idb, int sector, Count&& count)
{
    // The sector's configurations arrive as names and are turned into ids one by one, without
    // filtering: the callback itself has to skip the ids that mean no configuration. A failed read
    // shows only as a pending error, which the caller tests after the walk.
    CStringArray names;
    idb.GetCurrentBasicConfig(sector, names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        count(g_basicConfigTypeConvTableObj.TextToID(names[i]));
}

// One search at a time; the dialog of the running one is closed when it ends, on every road.
class CFaultySearch : public COperationInstance<CFaultySearch>
{
public:
    // The progress function is registered last, when the dialog already exists, because
    // ProgressReport requires a dialog on every call. The destructor empties the slot again, so no
    // report can arrive through it after the search has ended.
    CFaultySearch()
    {
        m_progressDialog = CProgressDialog::Create(10000, 30, 1);
        m_progressDialog->Show(nullptr, 1, 0);
        m_progressDialog->SetWindowText("Searching Faulty RUs");
        m_progressDialog->SetValue(OperationText(IDS_TAKES_A_FEW_MINUTES));
        CBaseObject::SetProgressFunc(&CHW_BaseView::ProgressReport);
    }
    ~CFaultySearch() { CBaseObject::SetProgressFunc(nullptr); }
    static CProgressDialog* Dialog() { return RunningProgress(); }
};

struct WayColourRow
{
    DepWayID way;
    COLORREF colour;
};
const WayColourRow kWayColours[] = {
    {dwCPRI, RGB(128, 0, 128)}, {dwTX, RGB(0, 0, 0)},       {dwRXA, RGB(0, 128, 64)},
    {dwRXB, RGB(0, 0, 255)},    {dwPFWD, RGB(128, 128, 0)}, {dwPREF, RGB(128, 0, 128)},
    {dwRXC, RGB(128, 0, 0)},    {dwRXD, RGB(255, 128, 0)},
};

} // namespace

// A way without a row in the table gets black, the same colour as TX. CPRI and PREF also share one
// colour, so a colour cannot be mapped back to a way.
COLORREF CHW_BaseView::WayColour(DepWayID way)
{
    for (const WayColourRow& row : kWayColours)
        if (row.way == way)
            return row.colour;
    return RGB(0, 0, 0);
}

CHW_BaseView::CHW_BaseView(UINT templateId) : CBaseView(templateId)
{
    m_pageKind = kRadioPage;
}

// GetFaulty may still be on the stack while the page is destroyed. It holds its own shared copy of
// the m_alive flag, so the value written here can be read there after the page is gone.
CHW_BaseView::~CHW_BaseView()
{
    *m_alive = false;
    ClearLines({llTX, llRXA, llRXB, llList4, llList5, llPFWD, llPREF});
}

// The lists own their line records, so each record must sit in one list only; in two lists it
// would be deleted twice. Any pointer to a line kept elsewhere is dangling after this call.
void CHW_BaseView::ClearLines(std::initializer_list<LineList> lists)
{
    for (LineList list : lists)
    {
        for (INT_PTR i = 0; i < m_lines[list].GetSize(); ++i)
            delete m_lines[list][i];
        m_lines[list].RemoveAll();
    }
}

// The faults box and its label are of use only while connected, since the search reads the
// station. Without an IDB the state counts as undefined; with an error pending both controls stay
// as they are.
void CHW_BaseView::ShowFaultsBox()
{
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    const int state = idb != nullptr ? idb->GetVelk_State() : oms_kolm_velk_state_undefined;
    if (!facade::NoErrorPending())
        return;
    const int show = state == oms_kolm_velk_state_connected ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_HW_CHECK_FAULTS, IDC_HW_LABEL_FAULTS})
        if (velk::ui::CWnd* control = GetDlgItem(id))
            control->ShowWindow(show);
}

void CHW_BaseView::Refresh()
{
    VELK_TRACE_FUNCTION("CHW_BaseView::Refresh()");
    if (GetSafeHwnd() == nullptr || !IsWindowVisible())
        VELK_RETURN();
    ShowFaultsBox();
    VELK_RETURN();
}

// The page can be opened with a local IDB, with a connection that uses a local IDB, or with a full
// connection. Without an object manager the state is undefined and the page stays disabled.
bool CHW_BaseView::IsViewEnable()
{
    VELK_TRACE_FUNCTION("CHW_BaseView::IsViewEnable()");
    const int state =
        m_pObjectManager != nullptr ? m_pObjectManager->GetVelk_State() : oms_kolm_velk_state_undefined;
    VELK_RETURN(state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
                state == oms_kolm_velk_state_connected);
}

bool CHW_BaseView::IsSearching()
{
    return CFaultySearch::IsRunning();
}

// Acts on the state the faults box has now: ticked starts a search and marks what it finds,
// cleared takes the marks away. The box must therefore be switched before the call. markLines lets
// a page leave its line records unmarked; a micro station's lines are never marked here.
void CHW_BaseView::GetFaulty(bool markLines)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::GetFaulty()");
    // A click that reaches the page while the search pumps messages is turned away: the running
    // search owns the dialog, the progress slot and the marks.
    if (IsSearching())
        VELK_RETURN();
    // From here on each way out has to set the busy state back to 0, including the early return
    // for a page that was deleted during the search.
    velk::views::SetViewBusy(1);
    if (IsDlgButtonChecked(IDC_HW_CHECK_FAULTS) != 0)
    {
        // Copying the shared pointer keeps the flag itself alive even when the page that made it
        // is destroyed. Reading m_alive after the search instead would touch a deleted object.
        const std::shared_ptr<bool> alive = m_alive;
        const BOOL searched = SearchFaulty();
        // The pump of the search may have rebuilt the view bar and deleted this page.
        if (!*alive)
        {
            velk::views::SetViewBusy(0);
            VELK_RETURN();
        }
        // After a cancelled or failed search nothing is marked, so marks from an earlier search
        // stay as they were.
        if (searched)
        {
            MarkFaultyWidgets();
            if (m_microStation == 0 && markLines)
                MarkFaultyLines();
        }
    }
    else
        RestoreFaulty();
    velk::views::SetViewBusy(0);
    VELK_RETURN();
}

// Lets the Kolm object read the station and set the fault flags on the unit objects; the widgets
// are not touched here. Returns FALSE for a missing manager, a pending error or a cancel. A cancel
// also ends in a disconnect.
BOOL CHW_BaseView::SearchFaulty()
{
    VELK_TRACE_FUNCTION("CHW_BaseView::SearchFaulty()");
    // The manager is kept in a local because the page, and m_pObjectManager with it, may be gone
    // once SetFaultyRUs returns.
    CObjectManager* const manager = m_pObjectManager;
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(manager->GetKolm_Obj() != NULL))
        VELK_ERROR_RETURN(FALSE);
    // The read-out pumps messages and may outlive the page: nothing of it is read after.
    const bool microStation = m_microStation != 0;
    // The result is declared outside the block so that the search object is destroyed before the
    // result is acted on. The dialog is closed and the progress slot empty by the time
    // CancelAndDisconnect runs.
    ServiceResult result = srOK;
    {
        const CFaultySearch search;
        result = manager->GetKolm_Obj()->SetFaultyRUs();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(FALSE);
    }
    if (result == srCancel)
    {
        CancelAndDisconnect(IDS_CANCELLED_DISCONNECT, manager->GetVelk_Obj());
        VELK_RETURN(FALSE);
    }
    // The micro station objects get their flag here, by asking each one with IsFaulty and storing
    // the answer, so that MarkFaultyWidgets can read GetFaulty for them as for any other object.
    if (microStation)
    {
        CArray<CBaseObject*> micros;
        manager->GetMiscObjs(kMicroStationObjects, micros);
        for (INT_PTR i = 0; i < micros.GetSize(); ++i)
        {
            micros[i]->SetFaulty(micros[i]->IsFaulty());
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(FALSE);
        }
    }
    VELK_RETURN(TRUE);
}

// Called with progress during the search. Both arguments are ignored; what counts is the returned
// dialog response, which carries the user's answer back to the running read-out.
int CHW_BaseView::ProgressReport(int, const CString&)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::ProgressReport()");
    CProgressDialog* const dialog = CFaultySearch::Dialog();
    if (!VELK_REQUIRE_TEXT(dialog != nullptr, "m_progressDialog != NULL"))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(dialog->GetResponse());
}

// Only adds marks: a widget whose object is no longer faulty keeps its old mark until
// RestoreFaulty runs. Widgets without an object are skipped, and those without a window are marked
// but not repainted.
BOOL CHW_BaseView::MarkFaultyWidgets()
{
    VELK_TRACE_FUNCTION("CHW_BaseView::MarkFaultyWidgets()");
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
    {
        CViewObjectButton* const widget = m_pWidgetArray->GetAt(i);
        CBaseObject* const object = widget->GetObjectPtr();
        if (object == nullptr || !object->GetFaulty())
            continue;
        SetFaultyState(widget);
        if (widget->GetSafeHwnd() != nullptr)
            widget->Invalidate(TRUE);
    }
    VELK_RETURN(TRUE);
}

// Goes through the unit types by number and marks the line records that carry the type and index
// of a faulty unit. Like the widget marks, these are only set here and are cleared by
// RestoreFaulty.
BOOL CHW_BaseView::MarkFaultyLines()
{
    VELK_TRACE_FUNCTION("CHW_BaseView::MarkFaultyLines()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(FALSE);
    for (int t = 0; t <= kLastMarkedType; ++t)
    {
        if (std::find(std::begin(kNotMarkedOnLines), std::end(kNotMarkedOnLines), t) !=
            std::end(kNotMarkedOnLines))
            continue;
        const int count = m_pObjectManager->GetNoOfRU(FuncType(t));
        for (int n = 0; n < count; ++n)
        {
            CRU_Obj* const unit = m_pObjectManager->GetRU_Obj(FuncType(t), n);
            if (unit == nullptr || !unit->GetFaulty())
                continue;
            // All lists are searched to the end, because one unit may have a line record in
            // several of them. The match uses the unit's own index and not the loop counter n, as
            // the two need not be equal.
            for (CArray<LineRU*>& list : m_lines)
                for (INT_PTR i = 0; i < list.GetSize(); ++i)
                    if (list[i]->FuncType == UINT(t) && list[i]->instance == unit->GetIndex())
                        list[i]->faulty = 1;
        }
    }
    VELK_RETURN(TRUE);
}

// Clears the marks on the page only. The fault flags of the objects stay set, so a later
// MarkFaultyWidgets would bring the same marks back without a new search.
BOOL CHW_BaseView::RestoreFaulty()
{
    VELK_TRACE_FUNCTION("CHW_BaseView::RestoreFaulty()");
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
    {
        CViewObjectButton* const widget = m_pWidgetArray->GetAt(i);
        if (widget->GetObjectPtr() == nullptr || widget->GetFaulty() == 0)
            continue;
        widget->SetFaulty(0);
        if (widget->GetSafeHwnd() != nullptr)
            widget->Invalidate(TRUE);
    }
    for (CArray<LineRU*>& list : m_lines)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            list[i]->faulty = 0;
    VELK_RETURN(TRUE);
}

void CHW_BaseView::SortRUArray(CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::SortRUArray()");
    SortFuncIds(units);
    VELK_RETURN();
}

void CHW_BaseView::SortAntennas(CArray<AntRes*>& antennas)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::SortAntennas()");
    SortByKey<AntRes*>(antennas, [](AntRes* const& a) { return a->instance; });
    VELK_RETURN();
}

// Sorts by antenna system first and then, within one system, by tmaOrder. The second pass swaps
// neighbours only when their systems are equal, so it cannot undo the first; it relies on the TMAs
// of a system already lying side by side.
void CHW_BaseView::SortTmas(CArray<TmaRes*>& tmas)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::SortTmas()");
    SortByKey<TmaRes*>(tmas, [](TmaRes* const& t) { return SystemPosition(t); });
    const INT_PTR count = tmas.GetSize();
    for (INT_PTR j = 0; j + 1 < count; ++j)
        for (INT_PTR k = 1; k < count - j; ++k)
            if (SystemPosition(tmas[k]) == SystemPosition(tmas[k - 1]) &&
                tmas[k]->tmaOrder < tmas[k - 1]->tmaOrder)
            {
                TmaRes* const swap = tmas[k];
                tmas[k] = tmas[k - 1];
                tmas[k - 1] = swap;
            }
    VELK_RETURN();
}

// Expects the list as SortTmas leaves it, since shared systems are found by comparing neighbours.
// If each system has one TMA at most, its position is the system's own number, and systems outside
// 0 to 5 keep the position they had.
void CHW_BaseView::SetTmaPositions(CArray<TmaRes*>& tmas)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::SetTmaPositions()");
    bool shared = false;
    for (INT_PTR i = 1; i < tmas.GetSize(); ++i)
        shared = shared || SystemPosition(tmas[i]) == SystemPosition(tmas[i - 1]);
    if (!shared)
    {
        for (INT_PTR i = 0; i < tmas.GetSize(); ++i)
            if (tmas[i]->antennaSystem >= 0 && tmas[i]->antennaSystem <= 5)
                tmas[i]->tmaPosition = tmas[i]->antennaSystem;
        VELK_RETURN();
    }
    // The TMAs of A, B and C take consecutive positions across the three systems.
    int a = 0, b = 0, c = 0;
    // B starts where A ended, and C where B ended, or A if there is no B. Two TMAs on A, one on B
    // and one on C get the positions 0, 1, 2 and 3. This works only because A comes before B and B
    // before C in the sorted list.
    for (INT_PTR i = 0; i < tmas.GetSize(); ++i)
    {
        TmaRes& tma = *tmas[i];
        switch (tma.antennaSystem)
        {
        case 0:
            tma.tmaPosition = a++;
            break;
        case 1:
            if (b == 0)
                b = a;
            tma.tmaPosition = b++;
            break;
        case 2:
            if (c == 0)
                c = b != 0 ? b : a;
            tma.tmaPosition = c++;
            break;
        default:
            break;
        }
    }
    VELK_RETURN();
}

// Builds one caption per sector. Before structure revision 15.0 the captions are fixed and the
// last three are empty. From then on they list the active configurations of the sector, as numbers
// for the newer series and as letters for the others.
void CHW_BaseView::GetAntennaSystemString(CString& system0, CString& system1, CString& system2,
                                          CString& system3, CString& system4, CString& system5)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::GetAntennaSystemString()");
    CString* const captions[MAX_NO_OF_ANTENNA_SECTORS] = {&system0, &system1, &system2,
                                                          &system3, &system4, &system5};
    CIDB_Obj* const idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (rev < oms_kolm_struct_rev_15_0)
    {
        const char* const older[MAX_NO_OF_ANTENNA_SECTORS] = {
            "Antenna\nSystem A", "Antenna\nSystem B", "Antenna\nSystem C", "", "", ""};
        for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
            *captions[s] = older[s];
        VELK_RETURN();
    }
    const CabinetType cabinet = idb->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const bool newer = GetKolm_Family(cabinet) == kfNewerSeries;
    // The counter runs on across the sectors. With two active configurations in the first sector
    // and one in the second, the captions end in "A+B" and "C", or in "0+1" and "2" for the newer
    // series.
    int next = 0;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        CString& caption = *captions[s];
        caption = newer ? "Antenna\nSector " : "Antenna\nSystem ";
        ForEachActiveConfig(*idb, s,
                            [&](int id)
                            {
                                if (id == bcNoBasicConfig || id == bcNoRadioConfiguration)
                                    return;
                                CString system;
                                if (newer)
                                    system.Format("%d+", next);
                                else
                                    system.Format("%c+", char('A' + next));
                                ++next;
                                caption += system;
                            });
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Each entry was added with a plus behind it, so the last one is cut off here. A sector
        // without an active configuration has no plus and keeps just the caption's first words.
        const int plus = caption.ReverseFind('+');
        if (plus >= 0)
            caption = caption.Left(plus);
    }
    VELK_RETURN();
}

// Maps a unit to its control on the page. -1 means that the type or the instance has no control,
// while 0 is the answer for the DX of a cabinet that is not remote. Callers have to treat both as
// "no widget".
int CHW_BaseView::GetResourceID(UINT funcType, UINT instance, int cabinetType)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::GetResourceID()");
    if (funcType == UINT(ftDX))
        VELK_RETURN(IsRemoteCabinet(cabinetType) ? int(IDC_HW_MAIN_RU_REMOTE) : 0);
    if (funcType == UINT(ftTRX) || funcType == UINT(ftRUS))
        VELK_RETURN(IsRemoteCabinet(cabinetType) ? IdAt(kHwRemoteTruIds, instance)
                                                 : IdAt(kHwTruIds, instance));
    for (const WidgetRow& row : kWidgetRows)
        for (int type : row.funcTypes)
            if (UINT(type) == funcType)
                VELK_RETURN(IdAt(row.ids, instance));
    VELK_RETURN(-1);
}

// A system above 11 is looked up as system 0. A failure also returns 0, which is a valid sector,
// so the caller must test for a pending error before it uses the result.
int CHW_BaseView::GetSector(UINT antennaSystem)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::GetSector()");
    const int sector = CAntennaObj::SectorOfSystem(antennaSystem <= 11 ? int(antennaSystem) : 0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    VELK_RETURN(sector);
}

// Moves a control by an offset, not to a place: calling it twice moves the control twice. The
// offset is added in screen coordinates, which is fine because the conversion to the page's
// coordinates only shifts the rectangle.
void CHW_BaseView::SetRU_Position(int id, int dx, int dy)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::SetRU_Position()");
    velk::ui::CWnd* const control = GetDlgItem(id);
    if (control == nullptr)
        VELK_RETURN();
    RECT place;
    control->GetWindowRect(&place);
    place.left += dx;
    place.right += dx;
    place.top += dy;
    place.bottom += dy;
    ScreenToClient(&place);
    control->MoveWindow(&place, TRUE);
    VELK_RETURN();
}

// Gathers the units that lie on a receive way from shortly before the given unit to the way's end,
// over all main units. New units are appended to out without clearing it, and one already there is
// not added again.
void CHW_BaseView::CollectDependencyWayUnits(const FuncId& unit, const CArray<FuncId, FuncId>& mainUnits,
                                             CArray<FuncId, FuncId>& out)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::CollectDependencyWayUnits()");
    CApp* const app = CObjectManager::GetApp();
    if (!VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN();
    // How many units before the given one are taken along: two normally, and for an ASU one or
    // none, depending on the cabinet type.
    int lead = 2;
    if (unit.funcType == ftASU)
        lead = m_subclassState == ctBuxe || m_subclassState == ctBuxeI || m_subclassState == ctBuxeV3 ? 1 : 0;
    for (const DepWayID way : {dwRXA, dwRXB})
        for (INT_PTR m = 0; m < mainUnits.GetSize(); ++m)
        {
            CArray<FuncId, FuncId> units;
            app->GetDependencyWay(mainUnits[m].funcType, mainUnits[m].instance, BYTE(way), units);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            INT_PTR at = -1;
            for (INT_PTR i = 0; i < units.GetSize() && at < 0; ++i)
                if (units[i] == unit)
                    at = i;
            if (at < 0)
                continue;
            // With the unit at index 3 of a way of five and a lead of 2, the units 1 to 4 are
            // taken. With the unit at index 1 the start would be -1 and is held at 0.
            for (INT_PTR i = std::max<INT_PTR>(0, at - lead); i < units.GetSize(); ++i)
            {
                bool known = false;
                for (INT_PTR k = 0; k < out.GetSize() && !known; ++k)
                    known = out[k] == units[i];
                if (!known)
                    out.Add(units[i]);
            }
        }
    VELK_RETURN();
}

// ---- Shared by the radio pages ----

void CHW_BaseView::TakeExtentAndBindWidgets()
{
    RECT client{};
    GetClientRect(&client);
    m_pageWidth = client.right - client.left;
    m_pageHeight = client.bottom - client.top;
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
        SetClientPtr(m_pWidgetArray->GetAt(i));
}

// SetCableEnds reads the entries 0 to 3 of both arrays without a check of its own, so it may be
// called only after this returned true. The number of ways is not tested.
bool CHW_BaseView::ReadCableConnections(CCableObj& cable, CStringArray& names, CStringArray& codes,
                                        CArray<DepWayID, DepWayID>& ways)
{
    cable.GetCableConnections(names, codes, ways);
    if (names.GetSize() != 4)
    {
        VELK_DATA_ERROR("portNames.GetSize() == 4");
        return false;
    }
    if (codes.GetSize() != 4)
    {
        VELK_DATA_ERROR("portCodes.GetSize() == 4");
        return false;
    }
    return true;
}

void CHW_BaseView::SetCableEnds(CableInfo& info, const CStringArray& names, const CStringArray& codes,
                                const CString& cableName)
{
    info.texts[CableInfo::kEndA_Unit] = names[0];
    info.texts[CableInfo::kEndA_PortCode] = codes[1];
    info.texts[CableInfo::kEndA_PortName] = names[1];
    info.texts[CableInfo::kEndB_Unit] = names[2];
    info.texts[CableInfo::kEndB_PortCode] = codes[3];
    info.texts[CableInfo::kEndB_PortName] = names[3];
    info.texts[CableInfo::kCableName] = cableName;
}

// The widget's rectangle is in screen coordinates, so pageRect must be too. A widget at screen x
// 340 on a page that starts at 300 gives a left edge of 40.
RECT CHW_BaseView::PlaceOnPage(const velk::ui::CWnd& widget, const RECT& pageRect)
{
    RECT r;
    widget.GetWindowRect(&r);
    return RECT{r.left - pageRect.left, r.top - pageRect.top, r.right - pageRect.left,
                r.bottom - pageRect.top};
}

// Each record owns its widget and the list owns the records. The window is destroyed before its
// button object is deleted. The list is empty afterwards and can be filled again.
void CHW_BaseView::DeleteAntennas(CArray<AntRes*>& antennas)
{
    for (INT_PTR i = 0; i < antennas.GetSize(); ++i)
    {
        if (antennas[i]->widget != nullptr && antennas[i]->widget->GetSafeHwnd() != nullptr)
            antennas[i]->widget->DestroyWindow();
        delete antennas[i]->widget;
        delete antennas[i];
    }
    antennas.RemoveAll();
}

CViewObjectButton* CHW_BaseView::AntennaWidgetOf(const CArray<AntRes*>* lists, int count, UINT id)
{
    for (int l = 0; l < count; ++l)
        for (INT_PTR i = 0; i < lists[l].GetSize(); ++i)
            if (UINT(lists[l][i]->controlId) == id)
                return lists[l][i]->widget;
    return nullptr;
}

// The button is made at the first call only and keeps the control id it got then, even if a later
// call passes another k. Caption, type and instance are set again each time, so a widget can be
// bound anew after its record changed.
void CHW_BaseView::BindAntennaWidget(AntRes& record, UINT firstId, int k)
{
    if (record.widget == nullptr)
    {
        record.controlId = int(firstId) + k;
        record.widget = new CViewObjectButton;
        record.widget->InitializeTextButton(UINT(record.controlId), this, "", btfUnchanged);
    }
    CString caption;
    caption.Format("ANT %d", record.instance);
    record.widget->SetText(caption, btfLineFeeds);
    record.widget->SetWgtType(ftANTENNA, oetRU);
    record.widget->SetWgtInstance(record.instance);
}

RECT CHW_BaseView::PlaceOnPage(int id, const RECT& pageRect)
{
    velk::ui::CWnd* widget = GetDlgItem(id);
    return widget != nullptr ? PlaceOnPage(*widget, pageRect) : RECT{};
}

POINT CHW_BaseView::ConnectionPointOf(int id, const RECT& pageRect)
{
    if (GetDlgItem(id) == nullptr)
        return POINT{0, 0};
    const RECT r = PlaceOnPage(id, pageRect);
    return POINT{r.right, r.top};
}

// Reads the number behind the first character of a position code: "A12" gives 12, and a code of
// one character gives 0. A dash in second place gives -1, so "A-5" is -1 and not -5.
int CHW_BaseView::PortDy(const CString& positionCode)
{
    if (positionCode.GetLength() > 1 && positionCode[1] == '-')
        return -1;
    return std::atoi(positionCode.Mid(1).GetString());
}

void CHW_BaseView::PlaceCableEnds(CableInfo& info, CableEnds& ends)
{
    // The start must be placed before the end, because an offset of -1 means "at the height of the
    // start". With a start at y 120 and such an offset the end also gets 120, which makes the
    // cable level.
    for (int end = 0; end < 2; ++end)
    {
        int n = 0;
        CString unit, port;
        const POINT at = ends.GetRU_Pos(info, end, n, unit, port);
        const POINT offset = ends.GetPortOffset(unit, port, end);
        (end == 0 ? info.startX : info.endX) = at.x + offset.x;
        (end == 0 ? info.startY : info.endY) = offset.y == -1 ? info.startY : at.y + offset.y;
    }
}

// The widgets lie in pairs, A before B for each position. Position 2 of a TMA B is therefore index
// 5, and an array of six widgets accepts the positions 0 to 2. Other types and positions give
// null.
CViewObjectButton* CHW_BaseView::TmaWidgetOf(std::span<CViewObjectButton> tmas, int funcType, int position)
{
    const int positions = int(tmas.size() / 2);
    if ((funcType != ftALNA_A && funcType != ftALNA_B) || position < 0 || position >= positions)
        return nullptr;
    return &tmas[std::size_t(2 * position + (funcType == ftALNA_B ? 1 : 0))];
}

// The result tells whether the command belongs to a way box or its label, not whether anything
// happened. Only a click on the box itself reaches the callback; commands from the label are taken
// and dropped.
bool CHW_BaseView::IsWayBoxCommand(UINT id, UINT code, const WayLabel* labels, std::size_t count,
                                   const std::function<void(const WayLabel& row)>& clicked)
{
    for (std::size_t i = 0; i < count; ++i)
        if (labels[i].check == id || labels[i].label == id)
        {
            if (labels[i].check == id && code == BN_CLICKED)
                clicked(labels[i]);
            return true;
        }
    return false;
}

bool CHW_BaseView::IsFeederCable(int funcType)
{
    static constexpr int kFeederTypes[] = {ftFEED_RXA,     ftFEED_RXB, ftFEED_TXA_RXA,
                                           ftFEED_TXB_RXB, ftFEED_TXA, ftFEED_TXB};
    return std::find(std::begin(kFeederTypes), std::end(kFeederTypes), funcType) != std::end(kFeederTypes);
}

// 0 stands for "no such antenna", and also for a record that has not been given a widget yet. If
// an instance appears more than once, the last one found wins.
int CHW_BaseView::AntResIdOf(const CArray<AntRes*>* lists, int count, int instance)
{
    int id = 0;
    for (int l = 0; l < count; ++l)
        for (INT_PTR i = 0; i < lists[l].GetSize(); ++i)
            if (lists[l][i]->instance == instance)
                id = lists[l][i]->controlId;
    return id;
}

// Finds the antenna a unit leads to. Of the first main unit's TX, RXA and RXB ways, the first that
// contains the unit is used, and the instance of the last unit on that way is returned. This
// counts on a way ending at its antenna.
int CHW_BaseView::GetAntennaInstance(const FuncId& unit)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::GetAntennaInstance()");
    CApp* app = CObjectManager::GetApp();
    CArray<FuncId, FuncId> mains;
    if (app != nullptr)
        app->GetDependentMainRU(unit.funcType, unit.instance, mains);
    // This also catches a missing app: the list then stays empty, so the loop below can use the
    // pointer without a test.
    if (mains.GetSize() == 0)
    {
        VELK_DATA_ERROR("funcIdList.GetSize() > 0");
        VELK_ERROR_RETURN_RECOVER(0);
    }
    for (BYTE way : {BYTE(dwTX), BYTE(dwRXA), BYTE(dwRXB)})
    {
        CArray<FuncId, FuncId> units;
        if (app->GetDependencyWay(mains[0].funcType, mains[0].instance, way, units) != srOK)
            continue;
        for (INT_PTR u = 0; u < units.GetSize(); ++u)
            if (units[u].funcType == unit.funcType && units[u].instance == unit.instance)
                VELK_RETURN(int(units[units.GetSize() - 1].instance));
    }
    // A unit that is on none of the three ways gets 0, which cannot be told apart from antenna
    // instance 0.
    VELK_RETURN(0);
}

// Antennas beyond kHwAntennasPerSystem stay in the list without a widget. Code that walks the list
// must therefore expect a null widget, as ArrangeAntennaSystems does.
void CHW_BaseView::AddAntennasToAntennaSystem(CArray<AntRes*>& list, UINT firstId)
{
    for (INT_PTR i = 0; i < list.GetSize() && i < kHwAntennasPerSystem; ++i)
        BindAntennaWidget(*list[i], firstId, int(i));
}

// Stacks the antennas of one system below what is already placed and returns the lower edge of the
// stack. Passing that value as bottom for the next system keeps the two apart. Without the needed
// controls, or without any widget, bottom comes back unchanged.
int CHW_BaseView::ArrangeAntennaSystems(CArray<AntRes*>& list, UINT referenceId, UINT systemId, int height,
                                        UINT captionId, int bottom)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::ArrangeAntennaSystems()");
    velk::ui::CWnd* reference = GetDlgItem(int(referenceId));
    velk::ui::CWnd* parent = reference != nullptr ? reference->GetParent() : nullptr;
    velk::ui::CWnd* system = GetDlgItem(int(systemId));
    velk::ui::CWnd* caption = GetDlgItem(int(captionId));
    if (parent == nullptr || system == nullptr || caption == nullptr)
        VELK_RETURN(bottom);
    const int h = height <= kMinAntennaStackHeight ? kMinAntennaStackHeight + 1 : height;
    RECT box, label;
    system->GetWindowRect(&box);
    parent->ScreenToClient(&box);
    caption->GetWindowRect(&label);
    const int captionHeight = label.bottom - label.top;
    int d = 0;
    // Caption and antennas move down together when the caption would reach above bottom. With
    // bottom 200, a box at 190 and a caption 20 high, d is 30 plus the gap, so the first antenna
    // starts at 220 plus the gap and the caption fits in between.
    if (box.top - captionHeight < bottom)
    {
        d = bottom + kAntennaCaptionGap + captionHeight - box.top;
        SetRU_Position(int(captionId), 0, d);
    }
    int end = bottom;
    for (INT_PTR n = 0; n < list.GetSize(); ++n)
    {
        CViewObjectButton* widget = list[n]->widget;
        if (widget == nullptr)
            continue;
        // The place follows the index in the list, so a record without a widget leaves its slot
        // free and does not pull the later ones up.
        const int top = box.top + d + int(n) * h;
        widget->MoveWindow(box.left, top, box.right - box.left, h, TRUE);
        widget->EnableWindow(TRUE);
        widget->ShowWindow(SW_SHOW);
        end = top + h;
    }
    VELK_RETURN(end);
}

// A system with antennas is sorted by instance and gets its caption; an empty one has its frame
// and caption hidden. Nothing is shown again here, so controls hidden once stay hidden until other
// code shows them.
void CHW_BaseView::ShowHideAntennaSystem(CArray<AntRes*>& list, UINT systemId, UINT captionId,
                                         const CString& caption)
{
    velk::ui::CWnd* system = GetDlgItem(int(systemId));
    velk::ui::CWnd* label = GetDlgItem(int(captionId));
    if (list.GetSize() > 0)
    {
        SortAntennas(list);
        if (label != nullptr)
            label->SetWindowText(caption.GetString());
        return;
    }
    if (system != nullptr)
        system->ShowWindow(SW_HIDE);
    if (label != nullptr)
        label->ShowWindow(SW_HIDE);
}

// lists must hold at least as many entries as the shorter of the two id spans. On false no caption
// or list was touched, since the error test comes before the loop.
bool CHW_BaseView::CaptionAntennaSystems(CArray<AntRes*>* lists, std::span<const int> systemIds,
                                         std::span<const int> captionIds)
{
    CString captions[MAX_NO_OF_ANTENNA_SECTORS];
    GetAntennaSystemString(captions[0], captions[1], captions[2], captions[3], captions[4], captions[5]);
    if (!facade::NoErrorPending())
        return false;
    for (std::size_t s = 0; s < systemIds.size() && s < captionIds.size() && s < std::size(captions); ++s)
        ShowHideAntennaSystem(lists[s], UINT(systemIds[s]), UINT(captionIds[s]), captions[s]);
    return true;
}

// Puts each TMA directly to the left of its antenna and gives it the same size. It reads the
// antenna's present window position, so the antennas must have been placed before.
void CHW_BaseView::PlaceTmas(CableEnds& ends, bool hideWithoutAntenna)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::PlaceTmas()");
    CApp* app = CObjectManager::GetApp();
    if (!VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN();
    for (FuncType type : {ftALNA_A, ftALNA_B})
        for (int selector : {int(fsPrepared), int(fsExpected)})
        {
            CArray<FuncId, FuncId> units;
            app->GetFuncs(type, selector, units, CString());
            for (INT_PTR i = 0; i < units.GetSize(); ++i)
            {
                CViewObjectButton* button = ends.GetTMAbutton(type, units[i].instance);
                if (button == nullptr)
                {
                    // The TMA's number comes from the IDB: one past the widgets is reported, not fatal.
                    VELK_DATA_ERROR("tmpButton != NULL");
                    VELK_ERROR_RETURN_RECOVER();
                }
                button->SetWgtType(type, oetRU);
                button->SetWgtInstance(units[i].instance);
                const int antennaId = ends.GetAntResId(GetAntennaInstance(units[i]));
                // The widget already carries its type and instance at this point; it is only not
                // shown. Without hideWithoutAntenna it is shown at the place it has.
                if (antennaId == 0 && hideWithoutAntenna)
                {
                    VELK_TRACE_MSG("A TMA whose antenna has no widget is not shown");
                    continue;
                }
                if (velk::ui::CWnd* antenna = GetDlgItem(antennaId))
                {
                    RECT client;
                    antenna->GetWindowRect(&client);
                    ScreenToClient(&client);
                    // The antenna's width serves as the TMA's width as well: an antenna from x 400
                    // to 460 puts the TMA at 340 to 400, so the two touch.
                    const int width = client.right - client.left;
                    button->MoveWindow(client.left - width, client.top, width, client.bottom - client.top,
                                       TRUE);
                }
                button->ShowWindow(SW_SHOW);
            }
        }
    VELK_RETURN();
}

// Returns false for a cable that is no feeder, with info unchanged, so the caller can place its
// ends in another way. A feeder ends at the middle of the left edge of its TMA or antenna.
// viewRect must be in screen coordinates, like the widget's rectangle.
bool CHW_BaseView::SetFeederConnectionPoint(CableInfo& info, CableEnds& ends, velk::ui::CWnd& page,
                                            const RECT& viewRect, int txShiftOn44, int txShift)
{
    if (!IsFeederCable(info.funcType))
        return false;
    int n = 0;
    CString unit, port;
    ends.GetRU_Pos(info, 1, n, unit, port);
    velk::ui::CWnd* widget = nullptr;
    if (unit.Find("TMA_A") >= 0)
        widget = ends.GetTMAbutton(ftALNA_A, n);
    else if (unit.Find("TMA_B") >= 0)
        widget = ends.GetTMAbutton(ftALNA_B, n);
    else if (unit.Find("Antenna") >= 0)
        widget = page.GetDlgItem(ends.GetAntResId(n));
    RECT r{};
    if (widget != nullptr)
        widget->GetWindowRect(&r);
    info.endX = r.left - viewRect.left;
    info.endY = r.top + (r.bottom - r.top) / 2 - viewRect.top;
    if (info.endY == 0)
        info.endY = 1;
    // This call overwrites n, unit and port with those of the cable's start. The widget at the far
    // end has to be looked up before it.
    const POINT a = ends.GetRU_Pos(info, 0, n, unit, port);
    info.startX = a.x;
    info.startY = a.y + ends.GetPortOffset(unit, port, 0).y;
    if (info.wayId == dwTX)
    {
        const int shift = info.texts[CableInfo::kEndA_PortCode] == "44" ? txShiftOn44 : txShift;
        // Both ends move by the same amount, so the TX feeder keeps its slope and runs beside the
        // receive feeder instead of on top of it.
        info.startY += shift;
        info.endY += shift;
    }
    return true;
}

// Marks each unit once at most: its widget if it has one on the page, and only otherwise the first
// cable with the same type and instance.
void CHW_BaseView::MarkExternalUnits(const CArray<FuncId, FuncId>& units, CCablePage& cables)
{
    for (INT_PTR u = 0; u < units.GetSize(); ++u)
    {
        bool marked = false;
        for (INT_PTR w = 0; w < m_pWidgetArray->GetSize() && !marked; ++w)
        {
            CViewObjectButton* widget = m_pWidgetArray->GetAt(w);
            if (widget->GetWgtType() == int(units[u].funcType) &&
                widget->GetWgtInstance() == units[u].instance)
            {
                widget->SetExternal(1);
                marked = true;
            }
        }
        for (auto& [way, list] : cables.Ways())
            for (INT_PTR c = 0; c < list->GetSize() && !marked; ++c)
            {
                // info is a copy, so the flag takes effect only when CommitCableInfo hands it back
                // to the cable.
                CableInfo info = list->GetAt(c)->GetCableInfo();
                if (info.funcType == units[u].funcType && info.instance == units[u].instance)
                {
                    info.flags[CableInfo::kDottedGeometricFlag] = 1;
                    list->GetAt(c)->CommitCableInfo(info);
                    marked = true;
                }
            }
    }
}

// Adds a record for each antenna to the list of its sector. An instance already in the list is not
// added again, so repeated calls make no duplicates. Antennas of sectors beyond count are left
// out, and after an error the records added so far remain.
void CHW_BaseView::AddAntennas(CArray<AntRes*>* lists, int count)
{
    VELK_TRACE_FUNCTION("CHW_BaseView::AddAntennas()");
    CIDB_Obj* const idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    for (int n = 0; n < m_pObjectManager->GetNoOfRU(ftANTENNA); ++n)
    {
        CAntennaObj* antenna = m_pObjectManager->GetAntennaObj(n);
        if (antenna == nullptr)
            continue;
        const int instance = antenna->GetIndex();
        int system = 0;
        idb->GetAntennaSystem(instance, system);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        const int sector = GetSector(UINT(system));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (sector < 0 || sector >= count)
            continue;
        CArray<AntRes*>& list = lists[sector];
        bool held = false;
        for (INT_PTR i = 0; i < list.GetSize() && !held; ++i)
            held = list[i]->instance == instance;
        // The record starts without a control id or widget; BindAntennaWidget supplies both. The
        // list owns it until DeleteAntennas frees it.
        if (!held)
            list.Add(new AntRes{instance, 0, nullptr});
    }
    VELK_RETURN();
}

void CHW_BaseView::PlaceAntennaWidget(AntRes& record, UINT firstId, int k, const RECT& box, int share)
{
    BindAntennaWidget(record, firstId, k);
    // The box is divided into equal shares from the top: with a top of 50 and a share of 30, the
    // antenna with k 2 starts at 110.
    record.widget->MoveWindow(box.left, box.top + k * share, box.right - box.left, share, TRUE);
    record.widget->EnableWindow(TRUE);
    record.widget->ShowWindow(SW_SHOW);
}

// Serves the labels beside the way boxes, which the page draws itself and which switch their box
// when pressed. A row is returned only after such a press on a way label. Null covers the rest:
// painting, a foreign control, a disabled box and also a press on the faults label.
const CHW_BaseView::WayLabel* CHW_BaseView::DrawWayLabel(LPDRAWITEMSTRUCT drawItem, const WayLabel* labels,
                                                         std::size_t count, bool honourDisabled)
{
    if (drawItem == nullptr)
        return nullptr;
    const UINT control = drawItem->CtlID;
    const WayLabel* way = nullptr;
    for (std::size_t i = 0; i < count; ++i)
        if (labels[i].label == control)
            way = &labels[i];
    if (way == nullptr && control != IDC_HW_LABEL_FAULTS)
        return nullptr;
    const UINT check = way != nullptr ? way->check : UINT(IDC_HW_CHECK_FAULTS);
    const velk::ui::CWnd* box = GetDlgItem(int(check));
    const bool disabled = honourDisabled && box != nullptr && !box->IsWindowEnabled();
    // A selection message comes for the press and again for the release. Only the press has
    // ODS_SELECTED set, so the box is switched once per click.
    if ((drawItem->itemAction & ODA_SELECT) != 0 && (drawItem->itemState & ODS_SELECTED) != 0)
    {
        if (disabled)
            return nullptr;
        // CheckDlgButton sends no click notification, so IsWayBoxCommand will not see this change.
        // The caller has to act on the returned row itself.
        CheckDlgButton(int(check), IsDlgButtonChecked(int(check)) != 0 ? BST_UNCHECKED : BST_CHECKED);
        return way;
    }
    if ((drawItem->itemAction & ODA_DRAWENTIRE) != 0)
    {
        velk::ui::CDC* dc = velk::ui::CDC::FromHandle(drawItem->hDC);
        CString text;
        if (velk::ui::CWnd* label = GetDlgItem(int(control)))
            label->GetWindowText(text);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(disabled         ? kDisabledLabelColour
                         : way != nullptr ? WayColour(way->way)
                                          : kFaultyColour);
        RECT item = drawItem->rcItem;
        const UINT align = way != nullptr && way->leftAligned ? DT_LEFT : DT_CENTER;
        dc->DrawText(text, &item, align | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
    return nullptr;
}

BOOL CHW_BaseView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A marker tooltip that pops leaves its text over the cables.
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // repaint, and place in the handlers below, are called without a test of their own. Whoever
    // sets cables in the hook must have set both functions as well.
    if (m_cableHook.cables != nullptr && header != nullptr && header->code == TTN_POP)
        m_cableHook.repaint();
    return CBaseView::OnNotify(wParam, lParam, result);
}

// The cables see every message first, which their tooltips need to follow the mouse. The message
// still goes on to the base, whose answer decides.
BOOL CHW_BaseView::PreTranslateMessage(MSG* msg)
{
    if (m_cableHook.cables != nullptr)
        m_cableHook.cables->RelayEvent(msg);
    return CBaseView::PreTranslateMessage(msg);
}

void CHW_BaseView::OnHScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar)
{
    // The base scrolls first, so place works with the new scroll position.
    CBaseView::OnHScroll(code, pos, bar);
    if (m_cableHook.cables != nullptr)
        m_cableHook.place();
}

void CHW_BaseView::OnVScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar)
{
    CBaseView::OnVScroll(code, pos, bar);
    if (m_cableHook.cables != nullptr)
        m_cableHook.place();
}

void CHW_BaseView::OnSize(UINT type, int cx, int cy)
{
    CBaseView::OnSize(type, cx, cy);
    // Size messages also come while the window is being created. Until m_initialised is set there
    // is no finished layout to adjust, so only the base handles them.
    if (m_cableHook.cables == nullptr || m_initialised == 0)
        return;
    m_cableHook.place();
    Invalidate();
}
