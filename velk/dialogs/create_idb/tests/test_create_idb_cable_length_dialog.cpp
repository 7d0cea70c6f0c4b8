// The cable length step: the stations it decides alone, the lists and what they write, the second
// list filtered again after the first, automation's preselection and Cancel.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_cable_length_dialog.h"

#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;

// Offers lengths for each link through the recording filter, runs the cable length step on a
// prepared record and checks the cableLength of each cabinet afterwards. Link 1 belongs to cabinet
// 1 and link 2 to cabinet 2, while cabinet 0 gets 0 or, on Cancel, -1. The second link is asked
// with the first link's length in the record, so the order of the steps shows in the filter's
// calls. Slots start at 7, a value none of the tests offer, which tells an untouched slot from a
// written one.
class CableLengthTest : public CreateIdbTest
{
protected:
    // The lengths the database offers for each link (the filter's index).
    void Offer(std::map<int, std::function<std::vector<int>(const ConfigParams&)>> links)
    {
        // Kept in the member because the callbacks below run later, while the dialog fills its
        // lists.
        offers = std::move(links);
        // A link without an entry offers nothing. The count is checked before the lookup, since
        // operator[] would add an empty function and calling that throws.
        filter.values = [this](const FilterCall& call)
        { return offers.count(call.index) ? offers[call.index](call.config) : std::vector<int>(); };
        // The number of matches is taken from the list itself, so the two answers cannot disagree.
        filter.answer = [this](const FilterCall& call)
        { return static_cast<int>(filter.values(call).size()); };
    }
    void Offer(const std::vector<int>& link1, const std::vector<int>& link2 = {})
    {
        Offer({{1, [link1](const ConfigParams&) { return link1; }},
               {2, [link2](const ConfigParams&) { return link2; }}});
    }
    // Builds a station of n cabinets and then sets the marker 7 in all slots, also those past n,
    // so that a write beyond the count can be noticed.
    static ConfigParams Cabinets(int n)
    {
        ConfigParams config;
        for (int c = 0; c < n; ++c)
            AddCabinet(config, ctHami);
        for (CabinetParams& cabinet : config.cabinet)
            cabinet.cableLength = 7;
        return config;
    }
    // The dialog on the record; the script runs in its window (none: it must not show one).
    INT_PTR Run(ConfigParams& config, const std::function<void(velk::ui::CDialog&)>& script = {},
                int macro = 0)
    {
        InstallCreateIDB_CableLengthDialog();
        // Without a script nothing is queued, as the caller expects the step to decide alone and
        // open no window.
        if (script)
            velk::ui::ScriptDialog(script);
        return GetCreateIDB_SubDialogs().cableLength(CObjectManager::Get()->GetIDB_Obj(), 0, &config, macro);
    }
    // Gives the selected entry's text, or an empty string when nothing is selected and GetCurSel
    // is negative.
    static std::string Current(velk::ui::CDialog& d, int id)
    {
        velk::ui::CComboBox& box = Combo(d, id);
        CString text;
        if (box.GetCurSel() >= 0)
            box.GetLBText(box.GetCurSel(), text);
        return text.GetString();
    }
    static bool Shown(velk::ui::CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }

    // Keyed by link number. The entries are functions of the record, so a link's list can depend
    // on a length chosen earlier.
    std::map<int, std::function<std::vector<int>(const ConfigParams&)>> offers;
};

TEST_F(CableLengthTest, StationsWithoutAChoiceAreDecidedWithoutAWindow)
{
    // `lengths` is compared from cabinet 0 on and ends with one slot past the count, which must
    // still hold 7.
    struct Case
    {
        const char* label;
        int cabinets;
        std::vector<int> link1, link2;
        std::vector<int> lengths;
    };
    // Four cabinets get 0 throughout although both links have two lengths on offer, so there the
    // count decides and not the lists. With two or three cabinets a single length per link is what
    // makes the window needless: offers of 1 and 2 give 0, 1, 2.
    const Case cases[] = {
        {"one cabinet", 1, {1, 2}, {}, {0, 7}},
        {"four cabinets", 4, {1, 2}, {1, 2}, {0, 0, 0, 0, 7}},
        {"five cabinets", 5, {}, {}, {0, 0, 0, 0, 0, 7}},
        {"two cabinets, one length", 2, {3}, {}, {0, 3, 7}},
        {"three cabinets, one length each", 3, {1}, {2}, {0, 1, 2, 7}},
    };
    for (const Case& c : cases)
    {
        Offer(c.link1, c.link2);
        ConfigParams config = Cabinets(c.cabinets);
        EXPECT_EQ(Run(config), IDOK) << c.label;
        for (std::size_t i = 0; i < c.lengths.size(); ++i)
            EXPECT_EQ(config.cabinet[i].cableLength, c.lengths[i]) << c.label << " cabinet " << i;
    }
}

TEST_F(CableLengthTest, AnInvalidCountIsToldAndClosesWithOk)
{
    std::vector<std::string> texts;
    NoteBoxes(texts, 1);
    // Five cabinets were still accepted above; six are one too many.
    ConfigParams config = Cabinets(6);
    EXPECT_EQ(Run(config), IDOK);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Invalid configuration (CCreateIDB_CableLengthDialog::FilterCables())"}));
    // Cabinet 0 is written before the count is found invalid, while cabinet 1 keeps its 7. The
    // result is OK all the same.
    EXPECT_EQ(config.cabinet[0].cableLength, 0);
    EXPECT_EQ(config.cabinet[1].cableLength, 7);
}

TEST_F(CableLengthTest, TheFormAsItOpensForThreeCabinets)
{
    // More than one length for each link, so both lists are needed on the form.
    Offer({1, 2, 3}, {1, 2});
    ConfigParams config = Cabinets(3);
    Run(config,
        [&](velk::ui::CDialog& d)
        {
            velk_test::ExpectTemplateGeometry(d);
            EXPECT_GOLDEN(velk_test::DialogControlTable(d), "create_idb/cable_length_dialog.txt");
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "create_idb/cable_length_dialog.png",
                velk::ui::test::SamplesOf({{96, 8, 60, 12}, {96, 28, 60, 12}, {49, 52, 50, 14}}));
            d.ClickDlgButton(IDCANCEL);
        });
}

TEST_F(CableLengthTest, ASecondLinkOfOneLengthStaysHiddenAndOkStoresIt)
{
    Offer({1, 2, 3}, {2});
    ConfigParams config = Cabinets(3);
    EXPECT_EQ(Run(config,
                  [&](velk::ui::CDialog& d)
                  {
                      // Fixes the texts for the codes used in these tests: 1 is "3 m", 2 is "8.5
                      // m" and 3 is "10 m".
                      EXPECT_EQ(Entries(d, IDC_CABLE1), (std::vector<std::string>{"3 m", "8.5 m", "10 m"}));
                      EXPECT_TRUE(Shown(d, IDC_CABLE1));
                      EXPECT_FALSE(Shown(d, IDC_CABLE2));
                      EXPECT_FALSE(Shown(d, IDC_CABLE2_LABEL));
                      // Position 2 is the third entry, code 3. No change message is sent, so the
                      // stored 3 shows that OK reads the list itself.
                      Combo(d, IDC_CABLE1).SetCurSel(2);
                      d.ClickDlgButton(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(config.cabinet[1].cableLength, 3);
    // The 2 comes from the hidden list, whose only entry counts as chosen.
    EXPECT_EQ(config.cabinet[2].cableLength, 2);
}

TEST_F(CableLengthTest, ChangingTheFirstLengthFiltersTheSecondLinkWithIt)
{
    // The second link offers the first link's length and "10 m".
    Offer({{1,
            [](const ConfigParams&) {
                return std::vector<int>{1, 2};
            }},
           {2, [](const ConfigParams& c) {
                // Reads the first link's length from the record it is asked with. It gives 1 and 3
                // at first, and 2 and 3 once "8.5 m" is chosen.
                return std::vector<int>{c.cabinet[1].cableLength, 3};
            }}});
    ConfigParams config = Cabinets(3);
    EXPECT_EQ(Run(config,
                  [&](velk::ui::CDialog& d)
                  {
                      EXPECT_EQ(Entries(d, IDC_CABLE2), (std::vector<std::string>{"3 m", "10 m"}));
                      EXPECT_TRUE(Shown(d, IDC_CABLE2));
                      velk::ui::CComboBox& first = Combo(d, IDC_CABLE1);
                      first.SetCurSel(1);
                      // Setting the selection from code does not notify the dialog as a user's
                      // choice would, so the message is sent by hand. Without it the second list
                      // would keep its old entries.
                      d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CABLE1, CBN_SELCHANGE),
                                    LPARAM(first.GetSafeHwnd()));
                      EXPECT_EQ(Entries(d, IDC_CABLE2), (std::vector<std::string>{"8.5 m", "10 m"}));
                      d.ClickDlgButton(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(filter.Of("Filter", 4).back().config.cabinet[1].cableLength, 2);
    EXPECT_EQ(config.cabinet[1].cableLength, 2);
    // Nobody chose in the second list: after the refill its first entry, now code 2, is the
    // selected one.
    EXPECT_EQ(config.cabinet[2].cableLength, 2);
}

TEST_F(CableLengthTest, AutomationPreselectsTheRecordsLengths)
{
    Offer({1, 2}, {1, 3});
    ConfigParams config = Cabinets(3);
    config.cabinet[1].cableLength = 2;
    config.cabinet[2].cableLength = 3;
    // The final 1 is the macro argument that turns the preselection on. The record's 2 and 3 are
    // second in their lists, so selecting the first entries would not pass.
    EXPECT_EQ(Run(
                  config,
                  [&](velk::ui::CDialog& d)
                  {
                      EXPECT_EQ(Current(d, IDC_CABLE1), "8.5 m");
                      EXPECT_EQ(Current(d, IDC_CABLE2), "10 m");
                      d.ClickDlgButton(IDOK);
                  },
                  1),
              IDOK);
    // The first list's choice is not in the record before the second link is asked.
    config.cabinet[1].cableLength = 3;
    Offer({1, 2}, {1, 3});
    Run(
        config, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); }, 1);
    // The record's 3 is not among the lengths 1 and 2 offered for the first link, yet the second
    // link was asked with it. A list entry written to the record beforehand would show here as 1
    // or 2.
    EXPECT_EQ(filter.Of("Filter", 4).back().config.cabinet[1].cableLength, 3);
}

TEST_F(CableLengthTest, CancelMarksOnlyTheFirstCabinet)
{
    Offer({1, 2}, {1, 3});
    ConfigParams config = Cabinets(3);
    EXPECT_EQ(Run(config, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); }), IDCANCEL);
    // The -1 in the first cabinet is the mark of a cancelled step. The length written for the
    // second link's question is not taken back, and the second link's own length is stored only by
    // OK, so cabinet 2 keeps its 7.
    EXPECT_EQ(config.cabinet[0].cableLength, -1);
    EXPECT_EQ(config.cabinet[1].cableLength, 1) << "as the second link was asked with it";
    EXPECT_EQ(config.cabinet[2].cableLength, 7);
}

TEST_F(CableLengthTest, ASecondDialogIsRefused)
{
    ConfigParams config = Cabinets(2);
    // Created but never run: its existence alone must block a second one, so it has to stay alive
    // until the next Create has been tried.
    CCreateIDB_CableLengthDialog* first =
        CCreateIDB_CableLengthDialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, &config);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CCreateIDB_CableLengthDialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, &config), nullptr);
    EXPECT_NE(NewErrors().find("An instance of this class has already been created"), std::string::npos);
    // The refusal was provoked on purpose, so its error is cleared once its text has been checked.
    ClearErrorStatus();
    delete first;
}

} // namespace
