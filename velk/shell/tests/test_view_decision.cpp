/*
 * Checks the plan of property pages that is decided from a set of station facts, without creating
 * a window. Each test fills the facts, passes them to DecideViewPages, and compares the resulting
 * pages as text, so a wrong class, order, caption or id shows up as a readable difference. The
 * expected plans open with the system overview page and, unless the decision stopped early, end
 * with the object page; the cabinet and radio pages stand between them. One test calls
 * CabinetPageClass directly, to cover the type-to-page mapping apart from the rules that combine
 * cabinets.
 */
#include "velk/shell/view_decision.h"

#include "platform/ui/resources.h"
#include "velk/resources/velk_resources.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace velk::shell;

// Turns facts into plans and plans into strings for the tests below. The resources are registered
// anew before every test, so no test relies on an earlier one having run.
class ViewDecision : public ::testing::Test
{
protected:
    void SetUp() override { velk::resources::RegisterVelkResources(); }
    void TearDown() override { velk::ui::UnregisterResources(""); }

    // Takes the type as a plain number so that the tables can use raw type values; the cast does
    // not check that the number has an enumerator.
    static ViewCabinet Cabinet(int number, int type, bool cduD = false)
    {
        return {number, static_cast<CabinetType>(type), cduD};
    }
    // A local IDB with the cabinets; cabinet 0's type is the first one's.
    static ViewStationFacts Station(std::vector<ViewCabinet> cabinets)
    {
        // State 2 is the one in which these tests expect the cabinet list to shape the plan; the
        // fixed-page states have their own test.
        ViewStationFacts facts;
        facts.state = 2;
        facts.cabinets = std::move(cabinets);
        // The list may be empty, as in the "no cabinets" case. Calling front() would then be
        // undefined, so cabinet0Type keeps its default.
        if (!facts.cabinets.empty())
            facts.cabinet0Type = facts.cabinets.front().type;
        return facts;
    }
    // The plan as "class(argument) caption name command" lines (no argument shown for 0), the
    // template's own caption shown as "-".
    static std::string Text(const ViewPlan& plan)
    {
        std::string text;
        for (const ViewPagePlan& page : plan.pages)
        {
            text += page.className;
            // An argument of 0 is left out, so the page of cabinet 0 reads "CCabinetBira_View
            // Cabinet 0 ..." while that of cabinet 2 reads "CCabinetBira_CduD_View(2) Cabinet 2
            // ...".
            if (page.argument != 0)
                text += "(" + std::to_string(page.argument) + ")";
            text += " ";
            text += page.caption.IsEmpty() ? "-" : page.caption.GetString();
            text += " " + std::to_string(page.nameId) + " " + std::to_string(page.commandId) + "\n";
        }
        if (plan.stopped)
            text += "stopped\n";
        return text;
    }
    // The pages between the system overview page and the object page, by class.
    static std::string Classes(const ViewPlan& plan)
    {
        std::string text;
        // Starts at 1 to skip the overview page. A finished plan of 4 pages yields indexes 1 and
        // 2, leaving out the object page; a stopped plan has no object page, so its last page is
        // kept. Adding to i instead of subtracting from size() keeps the unsigned arithmetic from
        // wrapping on an empty plan.
        for (std::size_t i = 1; i + (plan.stopped ? 0 : 1) < plan.pages.size(); ++i)
            text += std::string(i > 1 ? " " : "") + plan.pages[i].className;
        return text;
    }
};

TEST_F(ViewDecision, StatesWithoutAnIdbGiveTheirFixedPages)
{
    ViewStationFacts facts;
    facts.state = 0;
    EXPECT_EQ(Text(DecideViewPages(facts)), "CSystemOverviewView - 8159 8160\n"
                                            "CObject_View - 8166 8171\n");
    // Both states give the same two empty pages, told apart by their argument: 1 for the cabinet
    // page and 2 for the radio page. The caption is a bare "Cabinet" because no cabinet is listed.
    for (int state : {1, 3})
    {
        facts.state = state;
        EXPECT_EQ(Text(DecideViewPages(facts)), "CSystemOverviewView - 8159 8160\n"
                                                "CEmptyView(1) Cabinet 8152 8158\n"
                                                "CEmptyView(2) Radio 8188 8191\n"
                                                "CObject_View - 8166 8171\n")
            << state;
    }
    // Only the page count is checked here.
    facts.state = 6;
    EXPECT_EQ(DecideViewPages(facts).pages.size(), 2u);
}

TEST_F(ViewDecision, EveryCabinetTypeGivesItsPage)
{
    // The page of each type 1 to 64 standing alone as cabinet 1, without and with a CDU-D.
    struct Row
    {
        int type;
        // An empty string means that the type has no page. In withCduD, a null means that the
        // CDU-D flag makes no difference and the same page is expected.
        const char* page;
        const char* withCduD;
    };
    const Row rows[] = {
        {1, "CCabinetBemi_View", nullptr},
        {2, "CCabinetBira_View", "CCabinetBira_CduD_View"},
        {3, "CCabinetBolu_View", "CCabinetBolu_CduD_View"},
        {4, "CCabinetFeso_View", "CCabinetFeso_CduD_View"},
        {5, "CCabinetGoba_View", nullptr},
        {6, "CCabinetGupa_View", nullptr},
        {7, "CCabinetHiva_View", nullptr},
        {8, "", nullptr},
        {9, "CCabinetFuvo_View", nullptr},
        {10, "CEmptyView", nullptr},
        {11, "CCabinetBuxe_View", nullptr},
        {12, "CCabinetHami_View", nullptr},
        {13, "CCabinetGavi_View", nullptr},
        {14, "CCabinetDafo_View", nullptr},
        {15, "CCabinetHami_View", nullptr},
        {16, "CCabinetHami_View", nullptr},
        {17, "CCabinetDuvi_View", nullptr},
        {18, "CCabinetFipo_View", nullptr},
        {19, "CCabinetBuxe_View", nullptr},
        {20, "CCabinetGilu_View", nullptr},
        {32, "CCabinetGexo_View", nullptr},
        {33, "CCabinetGexo_View", nullptr},
        {34, "CCabinetMainRemoteView", nullptr},
        {35, "CCabinetMainRemoteView", nullptr},
        {36, "CCabinetFuvo_View", nullptr},
        {37, "CCabinetFuvo_View", nullptr},
        {38, "CCabinetGexo_View", nullptr},
        {39, "CCabinetBuxe_View", nullptr},
        {40, "CCabinetFuvo_View", nullptr},
        {41, "CCabinetHiva_View", nullptr},
        {42, "CCabinetGexo_View", nullptr},
        {43, "CCabinetFazoV2_View", nullptr},
        {44, "CCabinetGexoV2_View", nullptr},
        {45, "CCabinetFazoV2_View", nullptr},
        {46, "CCabinetGexoV2_View", nullptr},
        {47, "CCabinetMainRemoteView", nullptr},
        {48, "CCabinetJoka_View", nullptr},
        {49, "", nullptr},
        {50, "CCabinetKevoV2_View", nullptr},
        {51, "CCabinetLafe_View", nullptr},
        {52, "CCabinetJiru_View", nullptr},
        {53, "CCabinetKevoV2_View", nullptr},
        {54, "CCabinetJiru_View", nullptr},
        {55, "CCabinetJoka_View", nullptr},
        {56, "CCabinetKixa_View", nullptr},
        {57, "CCabinetKoru_View", nullptr},
        {58, "CCabinetKixa_View", nullptr},
        {59, "CCabinetKalu_View", nullptr},
        {60, "CCabinetKalu_View", nullptr},
        {61, "CCabinetJufe_View", nullptr},
        {62, "CCabinetJufe_View", nullptr},
        {63, "CCabinetKusi_View", nullptr},
        {64, "CEmptyView", nullptr},
    };
    // The power system matters for types 50 and 53: with 45 they give the page in the table, with
    // 33 the one checked at the end of this test.
    const auto power = static_cast<PowerSystemType>(45);
    for (int type = 1; type <= 64; ++type)
    {
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (r.type == type)
                row = &r;
        const char* expected = row ? row->page : ""; // 21 to 31: none
        const char* page = CabinetPageClass(static_cast<CabinetType>(type), false, power);
        // EXPECT_STREQ treats a null pointer and an empty string as different, so a null result is
        // turned into "" to match the rows without a page.
        EXPECT_STREQ(page ? page : "", expected) << type;
        const char* withCduD = CabinetPageClass(static_cast<CabinetType>(type), true, power);
        // The && binds tighter than the ?:, so type 2 expects its CDU-D page, whereas type 5, and
        // a type without a row, expect the same result as without the flag.
        EXPECT_STREQ(withCduD ? withCduD : "", row && row->withCduD ? row->withCduD : expected) << type;
    }
    for (int type : {50, 53})
        EXPECT_STREQ(
            CabinetPageClass(static_cast<CabinetType>(type), false, static_cast<PowerSystemType>(33)),
            "CCabinetKevoV2_48_View");
}

TEST_F(ViewDecision, CabinetPagesAreCaptionedAndNumberedOnePerCabinet)
{
    // Types 26 and 8 add nothing; the cabinet after them is captioned with its own number; 43 to 46
    // share the page of the first of them; each cabinet page has a command of its own.
    ViewStationFacts facts = Station({Cabinet(0, 2), Cabinet(1, 26), Cabinet(2, 2, true), Cabinet(3, 44),
                                      Cabinet(4, 8), Cabinet(5, 46), Cabinet(6, 43), Cabinet(7, 1)});
    facts.expectedDUs = true;
    const ViewPlan plan = DecideViewPages(facts);
    // The ids follow the cabinet number, not the position in the plan: cabinet 2 is the second
    // cabinet page but has name id 8155, two above the 8153 of cabinet 0. Cabinet 3 comes first of
    // the sharing group, so its type 44 picks the page class, and cabinets 5 and 6 add no page
    // although type 43 alone would give a different class.
    EXPECT_EQ(Text(plan), "CSystemOverviewView - 8159 8160\n"
                          "CCabinetBira_View Cabinet 0 8153 8173\n"
                          "CCabinetBira_CduD_View(2) Cabinet 2 8155 8177\n"
                          "CCabinetGexoV2_View(3) Cabinet 3 8156 8179\n"
                          "CCabinetBemi_View(7) Cabinet 7 8607 8657\n"
                          "CHW_CduD_View Radio 8188 8191\n"
                          "CObject_View - 8166 8171\n");

    // The empty page of a type-10 or 64 cabinet is made with its kind, and captioned as the cabinet.
    const ViewPlan empty = DecideViewPages(Station({Cabinet(4, 10)}));
    // Guards the access to pages[1] below, which would be out of range on a shorter plan.
    ASSERT_GE(empty.pages.size(), 2u);
    // Wraps the one page in a plan of its own so that Text can print it. The argument is the kind
    // 1, not the cabinet number 4, which appears only in the caption and ids.
    EXPECT_EQ(Text(ViewPlan{{empty.pages[1]}, false}), "CEmptyView(1) Cabinet 4 8157 8654\n");
}

TEST_F(ViewDecision, RadioPagesFollowTheCabinetsTheFamilyAndTheUnits)
{
    struct Case
    {
        const char* what;
        ViewStationFacts facts;
        std::string pages;
    };
    // Works on a copy of the facts, so each case states only what differs and the shared bases
    // stay unchanged for the next case.
    auto with = [](ViewStationFacts facts, auto change)
    {
        change(facts);
        return facts;
    };
    const ViewStationFacts bira = Station({Cabinet(0, 2), Cabinet(1, 2, true)});
    // The base for the main unit cases: as it stands it gives CHW_RUG_View, and each variant
    // changes one fact and so loses that page.
    const ViewStationFacts family1 = with(Station({Cabinet(0, 52)}),
                                          [](ViewStationFacts& f)
                                          {
                                              f.mainUnitKnown = true;
                                              f.mainUnitName = "DUG 20";
                                              // The RU type is supplied through a callable with
                                              // three outcomes under test: a value, an empty
                                              // optional for a failed read, and no callable at all
                                              // for nothing written.
                                              f.readMainUnitRuType = [] { return std::optional<BYTE>(0); };
                                          });
    const Case cases[] = {
        {"an expected DU", with(bira, [](ViewStationFacts& f) { f.expectedDUs = true; }),
         "CCabinetBira_View CCabinetBira_CduD_View CHW_CduD_View"},
        {"an expected DU and a V configuration",
         with(bira,
              [](ViewStationFacts& f)
              {
                  // With a V configuration, an expected DU gives the empty radio page in place of
                  // CHW_CduD_View.
                  f.expectedDUs = true;
                  f.basicConfigV = true;
              }),
         "CCabinetBira_View CCabinetBira_CduD_View CEmptyView"},
        {"a prepared DU and a V configuration",
         with(bira,
              [](ViewStationFacts& f)
              {
                  // A prepared DU differs from an expected one here: CHW_CduD_View stays and the
                  // empty radio page is added after it.
                  f.preparedDUs = true;
                  f.basicConfigV = true;
              }),
         "CCabinetBira_View CCabinetBira_CduD_View CHW_CduD_View CEmptyView"},
        {"a CDU", with(bira, [](ViewStationFacts& f) { f.anyCDU = true; }),
         "CCabinetBira_View CCabinetBira_CduD_View CHW_View"},
        {"type 6 alone", Station({Cabinet(0, 6)}), "CCabinetGupa_View CHW_MicroView"},
        {"type 6 and 12", Station({Cabinet(0, 6), Cabinet(1, 12)}),
         "CCabinetGupa_View CCabinetHami_View CHW_View"},
        {"type 5 beside 12", Station({Cabinet(0, 12), Cabinet(1, 5)}),
         "CCabinetHami_View CCabinetGoba_View CHW_MicroView CHW_Lezu_View"},
        {"micro types only, with a CDU",
         with(Station({Cabinet(0, 7)}), [](ViewStationFacts& f) { f.anyCDU = true; }),
         "CCabinetHiva_View CHW_MicroView"},
        {"type 35 with a splitter",
         with(Station({Cabinet(0, 35)}), [](ViewStationFacts& f) { f.splitter = true; }),
         "CCabinetMainRemoteView CHW_DokaV2_View"},
        {"type 35 without a splitter", Station({Cabinet(0, 35)}), "CCabinetMainRemoteView CHW_Lezu_View"},
        {"type 47", Station({Cabinet(0, 47)}), "CCabinetMainRemoteView CHW_DokaV2_View"},
        {"type 41", Station({Cabinet(0, 41)}), "CCabinetHiva_View CHW_PicoView"},
        {"type 10 with a CDU", with(Station({Cabinet(0, 10)}), [](ViewStationFacts& f) { f.anyCDU = true; }),
         "CEmptyView CEmptyView"},
        {"type 1 without a reason", Station({Cabinet(0, 1)}), "CCabinetBemi_View"},
        {"family 1, a DUG of RU type 0", family1, "CCabinetJiru_View CHW_RUG_View"},
        {"family 1, a DUG of RU type 3",
         with(family1,
              [](ViewStationFacts& f) { f.readMainUnitRuType = [] { return std::optional<BYTE>(3); }; }),
         "CCabinetJiru_View CHW_Mevu_View"},
        {"family 1, nothing written", with(family1, [](ViewStationFacts& f) { f.readMainUnitRuType = {}; }),
         "CCabinetJiru_View CHW_Mevu_View"},
        {"family 1, another main unit", with(family1, [](ViewStationFacts& f) { f.mainUnitName = "DUS 41"; }),
         "CCabinetJiru_View CHW_Mevu_View"},
        {"family 1 without main unit", with(family1, [](ViewStationFacts& f) { f.mainUnitKnown = false; }),
         "CCabinetJiru_View CEmptyView"},
        {"family 0, a CDU", with(Station({Cabinet(0, 3)}), [](ViewStationFacts& f) { f.anyCDU = true; }),
         "CCabinetBolu_View CHW_View"},
        {"no cabinets, a CDU", with(Station({}), [](ViewStationFacts& f) { f.anyCDU = true; }), ""},
    };
    for (const Case& c : cases)
    {
        const ViewPlan plan = DecideViewPages(c.facts);
        EXPECT_EQ(Classes(plan), c.pages) << c.what;
        // Classes drops the last page only for a plan that was not stopped, so this also confirms
        // that the page left out above was the closing one.
        EXPECT_FALSE(plan.stopped) << c.what;
        for (std::size_t i = 1; i + 1 < plan.pages.size(); ++i)
            if (std::string(plan.pages[i].className).rfind("CHW_", 0) == 0 || plan.pages[i].argument == 2)
            {
                EXPECT_EQ(plan.pages[i].caption, "Radio") << c.what;
                EXPECT_EQ(plan.pages[i].nameId, 8188u) << c.what;
                // Radio pages share one name id and one command, even when a plan has two of them,
                // unlike cabinet pages.
                EXPECT_EQ(plan.pages[i].commandId, 8191u) << c.what;
            }
    }
}

TEST_F(ViewDecision, AFailedRuTypeReadStopsBeforeTheObjectPage)
{
    // The second cabinet shows that the cabinet pages are all in the plan before the failed read
    // ends it.
    ViewStationFacts facts = Station({Cabinet(0, 52), Cabinet(1, 57)});
    facts.mainUnitKnown = true;
    facts.mainUnitName = "DUG 20";
    facts.readMainUnitRuType = [] { return std::optional<BYTE>(); };
    const ViewPlan plan = DecideViewPages(facts);
    EXPECT_TRUE(plan.stopped);
    // For a stopped plan Classes keeps the last page, so an object page or a radio page added by
    // mistake would appear in this text.
    EXPECT_EQ(Classes(plan), "CCabinetJiru_View CCabinetKoru_View");
}

} // namespace
