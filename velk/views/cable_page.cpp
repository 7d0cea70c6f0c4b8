/*
 * Keeps a page's cables in one list per way and passes placing, painting, fault marking and mouse
 * work on to their handlers. AddCable fills the map; later changes go by copy, with a record read
 * from its handler, altered and committed back. On paint, ShowHideCable decides for each cable
 * whether it shows, lets the page draw the end markers and then sets the handler's visibility on
 * the same DC. Markers find a tooltip only after ResetTooltips has built one per policy colour.
 */
#include "velk/views/cable_page.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/ru.h"
#include "velk/views/view_object_button.h"

#include "common/registry_helpers.h"
#include "general/error_handler.h"
#include "general/shared_constants.h"
#include "platform/ui/gdi.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <array>
#include <utility>

using velk::ui::CDC;

namespace
{

constexpr int kMarkerToolId = 1;
// Both delays are in milliseconds: a marker's tip comes up almost at once and may stay for 30
// seconds.
constexpr int kInitialDelayMs = 1;
constexpr int kAutoPopMs = 30000;
// The cables of one external radio unit are hidden behind a radio-group model's cable to it: one
// place per unit number 0 to 5; a number beyond sets and finds no mark.
constexpr int kExternalUnitMarks = 6;

bool Holds(const CString& text, const char* part)
{
    // Find gives the position of the match, and 0 is a match at the very start, so the test must
    // include 0.
    return text.Find(part) >= 0;
}

// Whether one chain of connected units spans both instances (its first and last unit inclusive).
bool ChainSpans(const ConnectedUnits& units, int a, int b)
{
    // The slot count, like the entry count below, is capped at the array's size, so a larger count
    // cannot read past the end.
    const int slots = std::min<int>(units.noOfSlots, int(std::size(units.slots)));
    for (int i = 0; i < slots; ++i)
    {
        const ConnectedUnitsSlot& slot = units.slots[i];
        const int entries = std::min<int>(slot.noOfEntries, int(std::size(slot.entries)));
        if (entries == 0)
            continue;
        const int first = slot.entries[0].instance;
        const int last = slot.entries[entries - 1].instance;
        // Only the two ends are compared, as a range: a chain from 0 to 2 spans 1 and 2, but not 1
        // and 3.
        if (first <= a && a <= last && first <= b && b <= last)
            return true;
    }
    return false;
}

} // namespace

CCablePage::CCablePage(CObjectManager* manager, velk::ui::CWnd* page, Policy policy)
    : m_manager(manager), m_page(page), m_policy(std::move(policy))
{
}

CCablePage::~CCablePage()
{
    // The map holds bare pointers and would free neither lists nor handlers by itself.
    EmptyCableHandler();
}

void CCablePage::EmptyCableHandler()
{
    // Ways() gives a separate vector, so the lists can be deleted here while the map still holds
    // their pointers; RemoveAll then drops those before anything can look them up again.
    for (auto& [way, list] : Ways())
    {
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            delete list->GetAt(i);
        delete list;
    }
    m_cables.RemoveAll();
}

std::vector<std::pair<int, CArray<CCable_Handler*>*>> CCablePage::Ways() const
{
    std::vector<std::pair<int, CArray<CCable_Handler*>*>> ways;
    for (POSITION pos = m_cables.GetStartPosition(); pos != nullptr;)
    {
        WORD way = 0;
        void* list = nullptr;
        m_cables.GetNextAssoc(pos, way, list);
        ways.emplace_back(int(way), static_cast<CArray<CCable_Handler*>*>(list));
    }
    return ways;
}

CCable_Handler* CCablePage::AddCable(CableInfo& info, COLORREF colour)
{
    CArray<CCable_Handler*>* list = Way(info.wayId);
    // A way gets its list with its first cable, so the other methods must expect null from Way().
    if (list == nullptr)
    {
        list = new CArray<CCable_Handler*>();
        m_cables.SetAt(WORD(info.wayId), list);
    }
    int offset = info.Has(CableInfo::kBiasInjectorFlag) ? kBiasInjectorOffset : kCableOffset;
    auto* handler = new CCable_Handler(m_manager, m_page, info, offset);
    handler->SetColor(colour);
    list->Add(handler);
    // The page keeps ownership; the returned pointer is valid until EmptyCableHandler runs.
    return handler;
}

CArray<CCable_Handler*>* CCablePage::Way(int way)
{
    void* list = nullptr;
    // The negative test comes before the cast, which would turn -1 into the key 65535.
    if (way < 0 || !m_cables.Lookup(WORD(way), list))
        return nullptr;
    return static_cast<CArray<CCable_Handler*>*>(list);
}

void CCablePage::ResetTooltips()
{
    // Clearing destroys the old controls together with the marker squares registered on them. The
    // new ones are added in the order of markerColours, and MarkerTooltip relies on equal indexes
    // in both vectors.
    m_tooltips.clear();
    for (std::size_t i = 0; i < m_policy.markerColours.size(); ++i)
    {
        auto tip = std::make_unique<velk::ui::CToolTipCtrl>();
        tip->Create(m_page, 0);
        tip->Activate(TRUE);
        tip->SetDelayTime(TTDT_INITIAL, kInitialDelayMs);
        tip->SetDelayTime(TTDT_AUTOPOP, kAutoPopMs);
        m_tooltips.push_back(std::move(tip));
    }
}

void CCablePage::HideTooltips()
{
    for (auto& tip : m_tooltips)
        tip->Pop();
}

void CCablePage::RelayEvent(MSG* msg)
{
    for (auto& tip : m_tooltips)
        tip->RelayEvent(msg);
}

velk::ui::CToolTipCtrl* CCablePage::MarkerTooltip(COLORREF colour)
{
    // The second bound covers a page whose tooltips are not built yet: the answer is then null. If
    // a colour is listed twice, the first entry wins.
    for (std::size_t i = 0; i < m_policy.markerColours.size() && i < m_tooltips.size(); ++i)
        if (m_policy.markerColours[i] == colour)
            return m_tooltips[i].get();
    return nullptr;
}

void CCablePage::DrawConnectionMarker(CDC& dc, int x, int y, const CString& port, COLORREF colour,
                                      bool biasInjector)
{
    // Right and bottom are exclusive: at x 10 the square covers 10 to 13, and the bias-injector
    // box below 10 to 17.
    RECT square{x, y, x + 4, y + 4};
    CString text = port;
    if (biasInjector)
    {
        square.right = x + 8;
        velk::ui::CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
        velk::ui::CBrush fill(m_policy.biasInjectorFill);
        velk::ui::CPen* oldPen = dc.SelectObject(&frame);
        velk::ui::CBrush* oldBrush = dc.SelectObject(&fill);
        dc.Rectangle(&square);
        // The old brush and pen go back before `fill` and `frame` are destroyed, because a GDI
        // object must not be deleted while it is selected into a DC.
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
        // The port name is the station's text: an argument, never the format.
        text.Format("Bias Injector on %s", port.GetString());
    }
    else
    {
        dc.FillSolidRect(&square, colour);
    }
    // The tooltip goes by the cable's colour for a bias-injector box too, although the box is
    // filled with another one. Without a tooltip the marker stays drawn but explains nothing.
    velk::ui::CToolTipCtrl* tip = MarkerTooltip(colour);
    if (tip == nullptr)
    {
        VELK_TRACE_MSG("Default statement reached");
        return;
    }
    tip->AddTool(m_page, text.GetString(), &square, kMarkerToolId);
    tip->SetTipTextColor(colour);
}

void CCablePage::ShowHideCable(CDC& dc, int way, bool show, StructRev revision, const CableFilter& filter,
                               const MarkerPainter& markers)
{
    VELK_TRACE_FUNCTION("CCablePage::ShowHideCable()");
    CArray<CCable_Handler*>* list = Way(way);
    if (list == nullptr)
        VELK_RETURN();
    const bool newer = revision >= oms_kolm_struct_rev_35_0;
    CString model;
    if (m_policy.radioGroupRules)
        model = GetRegString(velk::constants::kVelkWindowsKey, velk::constants::kRadioGroupMarkModel, "", 0);
    // The marks last for one call, so they link only cables of the same way.
    std::array<bool, kExternalUnitMarks> marks{};
    const auto markOf = [&marks](const CString& unit) -> bool*
    {
        // A unit text without a final digit counts as number 0 and so shares the mark of unit 0.
        const int n = CCable_Handler::TrailingNumber(unit);
        return n < kExternalUnitMarks ? &marks[std::size_t(n)] : nullptr;
    };
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
    {
        CCable_Handler* handler = list->GetAt(i);
        const CableInfo info = handler->GetCableInfo();
        bool shown = filter ? filter(info, show) : show;
        if (m_policy.radioGroupRules)
        {
            // These rules can only hide a cable, never show one the filter has refused.
            const CString& endA = info.texts[CableInfo::kEndA_Unit];
            const CString& endB = info.texts[CableInfo::kEndB_Unit];
            if (Holds(endA, velk::constants::kRadioGroupTypeWord) && info.funcType != ftDUG_RUS)
            {
                if (newer)
                    shown = false;
                // The mark is set even if this cable is itself hidden, and it acts only on cables
                // handled from here on, so list order matters. A cable from the model to
                // "EXTERNAL_RU 3" sets mark 3, and a later one starting at "EXTERNAL_RU 3" is
                // hidden from revision 35_0 on.
                if (!model.IsEmpty() && Holds(endA, model.GetString()) && Holds(endB, "EXTERNAL_RU"))
                    if (bool* mark = markOf(endB))
                        *mark = true;
            }
            if (Holds(endA, "EXTERNAL_RU") && newer)
                if (const bool* mark = markOf(endA); mark != nullptr && *mark)
                    shown = false;
        }
        if (shown && markers)
            markers(dc, info);
        // Hidden cables are passed on as well, so that the handler's state follows the decision.
        handler->SetVisible(shown, &dc);
    }
    VELK_RETURN();
}

void CCablePage::ShowHideExtraCable(CDC& dc, CCable_Handler& handler, bool show, const CableFilter& filter,
                                    const MarkerPainter& markers)
{
    const CableInfo info = handler.GetCableInfo();
    const bool shown = filter ? filter(info, show) : show;
    if (shown && markers)
        markers(dc, info);
    handler.SetVisible(shown, &dc);
}

bool CCablePage::FilterShowCable(const CableInfo& info, bool show, const FilterState& state) const
{
    VELK_TRACE_FUNCTION("CCablePage::FilterShowCable()");
    // Without an active filter the request is answered unchanged, and a request to hide is never
    // turned into show. Past this point a cable with an empty function list is hidden.
    if (!state.filterOn || !show || state.selected == nullptr)
        VELK_RETURN(show);
    const int wantType = state.selected->GetWgtType();
    const int wantInstance = state.selected->GetWgtInstance();
    CConfigObj* config = m_manager != nullptr ? m_manager->GetConfigObj() : nullptr;
    // The radio unit of a number, or its group's when it is a radio-group unit.
    const auto unitOf = [config](int number, int& type, int& instance)
    {
        type = ftRUS;
        instance = number;
        // A negative number leaves here as a plain ftRUS, before the BYTE cast below could turn -1
        // into 255.
        if (config == nullptr || number < 0)
            return;
        CString name;
        config->GetRE_Name(name, number);
        if (Holds(name, velk::constants::kRadioGroupTypeWord))
        {
            type = ftREG;
            instance = config->GetREGIndex(BYTE(number));
        }
    };
    bool chainRead = false;
    ConnectedUnits chains{};
    for (INT_PTR i = 0; i < info.functions.GetSize(); ++i)
    {
        const FuncId& unit = info.functions[i];
        int type = unit.funcType;
        int instance = unit.instance;
        bool anyInstance = false;
        if (unit.funcType == ftMCTR || unit.funcType == ftRXD)
        {
            unitOf(config != nullptr ? config->GetTRU_Instance(unit.funcType, unit.instance) : -1, type,
                   instance);
        }
        else if (info.wayId == dwCPRI)
        {
            // The chains are read at most once per call, and only when a CPRI cable needs them. If
            // the read fails, the cable is hidden.
            if (!chainRead)
            {
                if (CObjectManager::GetRadioChains(chains) != srOK)
                    VELK_RETURN(false);
                chainRead = true;
            }
            const CString& endB = info.texts[CableInfo::kEndB_Unit];
            const CString& name = info.texts[CableInfo::kCableName];
            const int v = CCable_Handler::TrailingNumber(endB);
            if (!Holds(endB, velk::constants::kRadioGroupTypeWord) ||
                state.revision < oms_kolm_struct_rev_35_0 || Holds(name, "RUS_RUS"))
            {
                type = ftRUS;
                instance = v;
                // A cable in a chain shows for the other units of that chain too: with a chain
                // from 0 to 2, unit 1 selected and end B "RUS 2", v is 2 and the cable shows.
                anyInstance =
                    (Holds(name, "RUS_RUS") || Holds(name, "DUG_RUS")) && ChainSpans(chains, wantInstance, v);
            }
            else
            {
                type = ftREG;
                instance = config != nullptr ? config->GetREGIndex(BYTE(v)) : -1;
            }
        }
        if (anyInstance || (type == wantType && instance == wantInstance))
            VELK_RETURN(true);
    }
    VELK_RETURN(false);
}

void CCablePage::SetFaultyLines(bool faultyOn, const DecidingObject& decider)
{
    VELK_TRACE_FUNCTION("CCablePage::SetFaultyLines()");
    for (auto& [way, list] : Ways())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
        {
            CCable_Handler* handler = list->GetAt(i);
            // This is a copy, so a changed flag takes effect only through CommitCableInfo below.
            CableInfo info = handler->GetCableInfo();
            if (!faultyOn)
                info.flags[CableInfo::kFaultyFlag] = 0;
            else if (CRU_Obj* object = decider     ? decider(info)
                                       : m_manager ? m_manager->GetRU_Obj(info.funcType, info.instance)
                                                   : nullptr;
                     object != nullptr && object->GetFaulty())
                info.flags[CableInfo::kFaultyFlag] = 1;
            handler->CommitCableInfo(info);
        }
    VELK_RETURN();
}

void CCablePage::PlaceCables(const std::function<void(int way, CableInfo& info)>& place)
{
    for (int way = dwCPRI; way <= dwRXD; ++way)
    {
        CArray<CCable_Handler*>* list = Way(way);
        for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
        {
            CableInfo info = list->GetAt(i)->GetCableInfo();
            // A `place` that sets no y leaves 0 in the record, not the previous position.
            info.startY = 0;
            info.endY = 0;
            place(way, info);
            list->GetAt(i)->CommitCableInfo(info);
        }
    }
}

int CCablePage::MouseMove(int x, int y, int rxaAndRxb)
{
    for (auto& [way, list] : Ways())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            if (const int result = MouseMoveExtra(*list->GetAt(i), x, y, rxaAndRxb); result != 0)
                return result;
    return 0;
}

int CCablePage::MouseMoveExtra(CCable_Handler& handler, int x, int y, int rxaAndRxb)
{
    const int result = handler.ShowToolTip(x, y, rxaAndRxb);
    if (result == 0)
        return 0;
    HideTooltips();
    // After a 2 the other cable's tip is gone but this one's is not up yet, hence the second call.
    // Its answer is dropped and the caller still gets 2.
    if (result == 2)
        handler.ShowToolTip(x, y, rxaAndRxb);
    return result;
}

void CCablePage::DoubleClick(int x, int y)
{
    for (auto& [way, list] : Ways())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            list->GetAt(i)->DisplayInfo(x, y);
}
