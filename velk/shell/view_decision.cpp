/*
 * Turns the facts gathered about a station into an ordered list of pages for the view bar, without
 * creating a window or a page. DecideViewPages puts the system overview first, then switches on
 * the terminal state: placeholders, real cabinet and radio pages, or neither, and closes with the
 * object page. Cabinet pages come from a table lookup by type, radio pages from a chain of tests
 * whose order decides which one wins. The one call back to the station is the reader of the main
 * unit's RU type; when it fails, the plan is marked as stopped and ends early.
 */
#include "velk/shell/view_decision.h"
#include "general/one_of.h"

#include "platform/ui/resources.h"
#include "velk/resources/view_bar_resources.h"

#include <algorithm>
#include <initializer_list>

namespace velk::shell
{
namespace
{

using namespace velk::resources;

// The cabinet types of one row of the cabinet-page table and its classes (the first with a CDU-D).
struct CabinetRow
{
    // A type belongs in one row, because the lookup takes the first row that holds it.
    std::initializer_list<int> types;
    const char* withCduD;
    const char* withoutCduD;
};

// The empty page of kind 1 stands for types 10 and 64; the types 8, 21 to 31, 49 and any other have
// no page.
const CabinetRow kCabinetRows[] = {
    {{1}, "CCabinetBemi_View", "CCabinetBemi_View"},
    {{2}, "CCabinetBira_CduD_View", "CCabinetBira_View"},
    {{3}, "CCabinetBolu_CduD_View", "CCabinetBolu_View"},
    {{4}, "CCabinetFeso_CduD_View", "CCabinetFeso_View"},
    {{5}, "CCabinetGoba_View", "CCabinetGoba_View"},
    {{6}, "CCabinetGupa_View", "CCabinetGupa_View"},
    {{7, 41}, "CCabinetHiva_View", "CCabinetHiva_View"},
    {{9, 36, 37, 40}, "CCabinetFuvo_View", "CCabinetFuvo_View"},
    {{10, 64}, kEmptyViewClass, kEmptyViewClass},
    {{11, 19, 39}, "CCabinetBuxe_View", "CCabinetBuxe_View"},
    {{12, 15, 16}, "CCabinetHami_View", "CCabinetHami_View"},
    {{13}, "CCabinetGavi_View", "CCabinetGavi_View"},
    {{14}, "CCabinetDafo_View", "CCabinetDafo_View"},
    {{17}, "CCabinetDuvi_View", "CCabinetDuvi_View"},
    {{18}, "CCabinetFipo_View", "CCabinetFipo_View"},
    {{20}, "CCabinetGilu_View", "CCabinetGilu_View"},
    {{32, 33, 38, 42}, "CCabinetGexo_View", "CCabinetGexo_View"},
    {{34, 35, 47}, "CCabinetMainRemoteView", "CCabinetMainRemoteView"},
    {{43, 45}, "CCabinetFazoV2_View", "CCabinetFazoV2_View"},
    {{44, 46}, "CCabinetGexoV2_View", "CCabinetGexoV2_View"},
    {{48, 55}, "CCabinetJoka_View", "CCabinetJoka_View"},
    {{51}, "CCabinetLafe_View", "CCabinetLafe_View"},
    {{52, 54}, "CCabinetJiru_View", "CCabinetJiru_View"},
    {{56, 58}, "CCabinetKixa_View", "CCabinetKixa_View"},
    {{57}, "CCabinetKoru_View", "CCabinetKoru_View"},
    {{59, 60}, "CCabinetKalu_View", "CCabinetKalu_View"},
    {{61, 62}, "CCabinetJufe_View", "CCabinetJufe_View"},
    {{63}, "CCabinetKusi_View", "CCabinetKusi_View"},
};

// Also stands in for the last cabinet's type when the list is empty; 64 lies just outside the
// range 50 to 63 tested there, so an empty list asks for no radio page.
constexpr int kUnknownCabinet = 64;

// Both ends belong to the range: 43 and 46 are both inside 43 to 46.
bool InRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

// Types 43 to 46 share one page.
bool SharesOnePage(int type)
{
    return InRange(type, 43, 46);
}

CString LoadText(UINT id)
{
    CString text;
    velk::ui::LoadResourceString(nullptr, id, text);
    return text;
}

// Radio pages share caption, name and command; they differ in the class and, for the empty page,
// in the kind passed as argument.
ViewPagePlan RadioPage(const char* className, int argument = 0)
{
    return {className, argument, LoadText(kRadioCaption), kRadioViewName, kRadioViewCommand};
}

void AddCabinetPages(const ViewStationFacts& facts, ViewPlan& plan)
{
    bool sharedPageMade = false;
    for (const ViewCabinet& cabinet : facts.cabinets)
    {
        // Cabinet 0's power system is passed for each cabinet, whatever its own number. A type
        // without a page adds no tab, and the loop goes on.
        const char* className = CabinetPageClass(cabinet.type, cabinet.hasCduD, facts.cabinet0Power);
        if (className == nullptr)
            continue;
        if (SharesOnePage(cabinet.type))
        {
            // The first cabinet of the group decides both class and number. With types 44 and 43
            // in that order, one CCabinetGexoV2_View is made, carrying the number of the type 44
            // cabinet.
            if (sharedPageMade)
                continue;
            sharedPageMade = true;
        }
        CString caption;
        caption.Format("%s %d", LoadText(kCabinetCaption).GetString(), cabinet.number);
        // The empty page that stands for a cabinet is made with its kind, the others with the number.
        const int argument = className == kEmptyViewClass ? 1 : cabinet.number;
        // The test for the empty page compares pointers, not text. It holds because the table rows
        // use the constant kEmptyViewClass itself; a row with its own "CEmptyView" literal could
        // fail the test and pass the cabinet number as the kind.
        plan.pages.push_back({className, argument, caption, CabinetViewName(cabinet.number),
                              CabinetViewCommand(cabinet.number)});
    }
}

// The radio page that follows the type of cabinet 0 and the station family; false when the main
// unit's RU type could not be read.
bool AddFamilyRadioPage(const ViewStationFacts& facts, ViewPlan& plan)
{
    // The tests run from special to general, so their order matters. A "V" configuration wins over
    // each type, and type 35 with a splitter must be caught before the plain 35 further down: with
    // a splitter it gives CHW_DokaV2_View, without one CHW_Lezu_View.
    const int t = facts.cabinet0Type;
    if (t == kUnknownCabinet || t == 10 || facts.basicConfigV)
        plan.pages.push_back(RadioPage(kEmptyViewClass, 2));
    else if (OneOf(t, {9, 11, 13, 14, 17, 18, 19, 20, 32, 33}) || InRange(t, 36, 40) || InRange(t, 42, 46))
        plan.pages.push_back(RadioPage("CHW_Fuvo_View"));
    else if (t == 47 || (t == 35 && facts.splitter))
        plan.pages.push_back(RadioPage("CHW_DokaV2_View"));
    else if (OneOf(t, {35, 34, 16, 15, 12}))
        plan.pages.push_back(RadioPage("CHW_Lezu_View"));
    else if (t == 41)
        plan.pages.push_back(RadioPage("CHW_PicoView"));
    else if (GetKolm_Family(facts.cabinet0Type) == kfNewerSeries)
    {
        // An unknown main unit is not a failure: the empty radio page takes the place and the plan
        // goes on to the object page.
        if (!facts.mainUnitKnown)
        {
            plan.pages.push_back(RadioPage(kEmptyViewClass, 2));
            return true;
        }
        // Without a reader the type counts as 255, which leads to CHW_Mevu_View below. An empty
        // result from the reader is different: it stops the plan.
        const std::optional<BYTE> ruType =
            facts.readMainUnitRuType ? facts.readMainUnitRuType() : std::optional<BYTE>(255);
        if (!ruType)
            return false;
        // Both conditions are needed: a "DUG" unit whose type came back as 255 still gets
        // CHW_Mevu_View.
        const bool rug = facts.mainUnitName.Find("DUG") >= 0 && *ruType == 0;
        plan.pages.push_back(RadioPage(rug ? "CHW_RUG_View" : "CHW_Mevu_View"));
    }
    else
        plan.pages.push_back(RadioPage("CHW_View"));
    return true;
}

// False when the main unit's RU type could not be read.
bool AddRadioPages(const ViewStationFacts& facts, ViewPlan& plan)
{
    // The three parts below are independent, so a station can get a CDU-D page, a micro page and a
    // family page side by side, in that order.
    const std::vector<ViewCabinet>& cabinets = facts.cabinets;
    auto any = [&cabinets](std::initializer_list<int> types)
    {
        return std::any_of(cabinets.begin(), cabinets.end(),
                           [&](const ViewCabinet& c) { return OneOf(c.type, types); });
    };

    // Prepared DUs are enough by themselves; expected ones count when there is no "V"
    // configuration.
    if (facts.preparedDUs || (facts.expectedDUs && !facts.basicConfigV))
        plan.pages.push_back(RadioPage("CHW_CduD_View"));

    const bool micro57 = any({5, 7});
    // Type 6 gives way to 12, 15 and 16, while 5 and 7 do not: cabinets {6, 12} get no micro page,
    // {5, 12} do.
    if (micro57 || (any({6}) && !any({12, 15, 16})))
        plan.pages.push_back(RadioPage("CHW_MicroView"));

    // List order matters here, since just the last cabinet is examined: {1, 41} asks for the
    // family page through this test, {41, 1} does not.
    const int last = cabinets.empty() ? kUnknownCabinet : static_cast<int>(cabinets.back().type);
    const bool lastWants =
        OneOf(last, {32, 33, 34, 35, 38}) || InRange(last, 41, 48) || InRange(last, 50, 63);
    if (!(facts.anyCDU || facts.basicConfigV || any({12}) || any({15, 16}) || lastWants))
        return true;
    // A station made up of types 5, 6 and 7 is done with its micro page. An empty list ends here
    // too, because any_of over nothing is false, even when a CDU is present.
    const bool beyondMicro = std::any_of(cabinets.begin(), cabinets.end(),
                                         [](const ViewCabinet& c) {
                                             return !OneOf(c.type, {5, 6, 7});
                                         });
    if (!beyondMicro)
        return true;
    return AddFamilyRadioPage(facts, plan);
}

} // namespace

// The two types handled first ignore hasCduD and are not looked up in the table, whose rows cannot
// express a choice by power system. Null means that the cabinet gets no tab.
const char* CabinetPageClass(CabinetType type, bool hasCduD, PowerSystemType cabinet0Power)
{
    // The power system of cabinet 0 gives these two their 48-volt page.
    if (type == ctKevoRUG || type == ctKevoRUS)
        return cabinet0Power == pstMinus48VDC_33 ? "CCabinetKevoV2_48_View" : "CCabinetKevoV2_View";
    for (const CabinetRow& row : kCabinetRows)
        if (OneOf(type, row.types))
            return hasCduD ? row.withCduD : row.withoutCduD;
    return nullptr;
}

// The plan holds at least the system overview page, which CViewManager::Rebuild relies on when it
// takes the first entry unchecked.
ViewPlan DecideViewPages(const ViewStationFacts& facts)
{
    ViewPlan plan;
    // The system overview page keeps its template's caption.
    plan.pages.push_back({kSystemOverviewClass, 0, "", kSystemViewName, kSystemViewCommand});
    switch (facts.state)
    {
    // In these states no cabinet is looked at: one empty page of kind 1 and one of kind 2 hold the
    // cabinet and radio places.
    case 1:
    case 3:
        plan.pages.push_back(
            {kEmptyViewClass, 1, LoadText(kCabinetCaption), kCabinetViewName, kCabinetViewCommand});
        plan.pages.push_back(
            {kEmptyViewClass, 2, LoadText(kRadioCaption), kRadioViewName, kRadioViewCommand});
        break;
    case 2:
    case 4:
    case 5:
        AddCabinetPages(facts, plan);
        if (!AddRadioPages(facts, plan))
        {
            // Pages added before the failure stay in the plan; the early return is what leaves out
            // the object page.
            plan.stopped = true;
            return plan;
        }
        break;
    default:
        break;
    }
    plan.pages.push_back({kObjectViewClass, 0, "", kObjectViewName, kObjectViewCommand});
    return plan;
}

} // namespace velk::shell
