// The ESB delay list dialog on the station's ESB object: its form against the template, the sorted
// list as Add and Remove edit it, Add's limits, the store, the automation check of the client's block
// and the entries by revision, ESB object and the station's capability.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/transmission/define_ESB_delay_dialog.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/shared_dialog_resources.h"

#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using Block = VelkDefineESB_DelayRun;

// Checks the delay list through three views of it: the rows shown in the dialog, the list stored
// on the ESB object, and the block handed in by automation. Rows, Stored and BlockOf write or
// build these as instance and delay pairs, so a whole list compares as one string such as 3:300
// 7:700. Dialogs are modal, so a script is queued before the call that opens the window, and Add
// queues a second one for the nested dialog. The tests that edit or store a list begin with
// EmptyListStation, while the entry test builds a new station for each case.
class DefineESB_DelayTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        // Only the registrant is bound here; each test builds its own station, since the entry
        // test needs different cabinet types and revisions.
        ASSERT_TRUE(operation::BindRegistrant(CDefineESBDelayDialog::kClassName,
                                              &CDefineESBDelayDialog::InitOperations));
    }
    void TearDown() override
    {
        // The capability table is global and would carry the entry test's setting into later
        // tests, so the key is removed whether or not the test has set it.
        g_Kolm_HasCapabilities.RemoveKey(CDefineESBDelayDialog::kCapability);
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineESBDelayDialog::kClassName, nullptr);
    }
    CESB_Obj* Esb() { return manager->GetESB_Obj(); }
    // The stored list as "instance:delay " pairs.
    std::string Stored()
    {
        // Keeps the order in which the object returns the list, so the tests see the stored order
        // itself. An empty list gives an empty string.
        ESB_DelayArray list;
        EXPECT_EQ(Esb()->GetDelayList(list), srOK);
        std::string out;
        for (int i = 0; i < list.GetSize(); ++i)
            out += std::to_string(list[i].masterTG_Instance) + ":" + std::to_string(list[i].esbDelay) + " ";
        return out;
    }
    static CConfigListCtrl& List(velk::ui::CDialog& d)
    {
        return *dynamic_cast<CConfigListCtrl*>(d.GetDlgItem(IDC_ESB_DELAY_LIST));
    }
    static std::string Rows(velk::ui::CDialog& d)
    {
        std::string out;
        for (int i = 0; i < List(d).GetItemCount(); ++i)
            out += std::string(List(d).GetItemText(i, 0).GetString()) + ":" +
                   List(d).GetItemText(i, 1).GetString() + " ";
        return out;
    }
    // Add with the TG delay dialog answering the pair.
    static void Add(velk::ui::CDialog& d, int instance, int delay)
    {
        // Queued before the click, because the click opens the TG delay dialog and returns only
        // when that has closed. If Add refused earlier and opened nothing, the script would stay
        // pending and meet the next dialog.
        velk::ui::ScriptDialog(
            [instance, delay](velk::ui::CDialog& ask)
            {
                ask.SetDlgItemText(IDC_TG_INSTANCE, std::to_string(instance).c_str());
                ask.SetDlgItemText(IDC_TG_DELAY, std::to_string(delay).c_str());
                ask.ClickDlgButton(IDOK);
            });
        d.ClickDlgButton(IDC_ESB_DELAY_ADD);
    }
    static void Click(velk::ui::CDialog& d, int row)
    {
        CConfigListCtrl& list = List(d);
        // Sets the state of every row, so exactly one is selected afterwards, or none when row is
        // -1.
        for (int r = 0; r < list.GetItemCount(); ++r)
            list.SetItemState(r, r == row ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
        // Setting the item state is followed by the notification that a mouse click would bring,
        // so the dialog can react to the new selection. It is sent, not posted: the Remove button
        // can be checked as soon as this returns, and the header may live on the stack.
        NMHDR header{list.GetSafeHwnd(), static_cast<UINT_PTR>(IDC_ESB_DELAY_LIST), NM_CLICK};
        d.SendMessage(WM_NOTIFY, static_cast<WPARAM>(IDC_ESB_DELAY_LIST), reinterpret_cast<LPARAM>(&header));
    }
    static bool Enabled(velk::ui::CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    HRESULT Run(int style, const Block& block)
    {
        // Style 0 and 2 store without a window; style 1 opens the dialog with the block's list.
        return Request(ID_DEFINE_FEEDER_AND_ESB_DELAY, Esb(), "ESB", style, block);
    }
    // The entries given, in use unless `inUse` says how many are.
    static Block BlockOf(std::initializer_list<std::pair<int, int>> entries, std::optional<int> inUse = {})
    {
        Block block;
        int i = 0;
        for (const auto& [instance, delay] : entries)
            block.entries[i++] = {WORD(instance), WORD(delay)};
        // A count given by the caller replaces the number of entries written, which lets a test
        // claim 16 or -1 entries, or fewer than it filled in. The entries themselves must fit the
        // block's array.
        block.inUse = inUse.value_or(i);
        return block;
    }
    // The station of the define tests with an empty delay list.
    void EmptyListStation()
    {
        Station(9, 40);
        ASSERT_NE(Esb(), nullptr);
        ASSERT_EQ(Esb()->SetDelayList(ESB_DelayArray()), srOK);
    }
};

// Add keeps the list sorted (an equal instance is refused), Remove follows the selection, OK stores
// the list; the form is shown with the three rows.
TEST_F(DefineESB_DelayTest, AddRemoveAndOkOnTheSortedList)
{
    EmptyListStation();
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    std::string table;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(std::string(d.GetWindowText().GetString()), "Define ESB Delay List");
            EXPECT_TRUE(Enabled(d, IDC_ESB_DELAY_ADD));
            EXPECT_FALSE(Enabled(d, IDC_ESB_DELAY_REMOVE));
            // Entered out of order on purpose: 7, then 3 before it, then 5 between them. The
            // second 5 is refused only after the TG delay dialog has been answered, and the first
            // delay, 500, stays.
            Add(d, 7, 700);
            Add(d, 3, 300);
            Add(d, 5, 500);
            Add(d, 5, 555);
            EXPECT_EQ(Rows(d), "3:300 5:500 7:700 ");
            table = velk_test::DialogControlTable(d);
            velk_test::ExpectTemplateGeometry(d);
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "define_esb_delay.png",
                velk::ui::test::SamplesOf({{14, 20, 134, 92}, {163, 20, 50, 14}, {163, 87, 50, 14}}));
            Click(d, 1);
            EXPECT_TRUE(Enabled(d, IDC_ESB_DELAY_REMOVE));
            // Clearing the selection must disable Remove again; row 1 is then selected once more,
            // so that 5:500 is the one removed.
            Click(d, -1);
            EXPECT_FALSE(Enabled(d, IDC_ESB_DELAY_REMOVE)) << "no row selected";
            Click(d, 1);
            d.ClickDlgButton(IDC_ESB_DELAY_REMOVE);
            EXPECT_FALSE(Enabled(d, IDC_ESB_DELAY_REMOVE));
            EXPECT_EQ(Rows(d), "3:300 7:700 ");
            d.ClickDlgButton(IDOK);
        });
    CDefineESBDelayDialog::Operate(Esb());
    // The main script and the four TG delay scripts have all been played, including the one for
    // the refused duplicate.
    EXPECT_EQ(velk::ui::PendingScripts(), 0);
    EXPECT_EQ(texts, std::vector<std::string>{"Delay for this instance already defined"});
    EXPECT_EQ(Stored(), "3:300 7:700 ");
    EXPECT_GOLDEN(table, "define_esb_delay.txt");

    // The next opening reads the stored list.
    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = Rows(d);
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineESBDelayDialog::Operate(Esb());
    EXPECT_EQ(shown, "3:300 7:700 ");
}

// The station's list need not be in order: Add puts the entry before the first greater instance
// of the list as it was read.
TEST_F(DefineESB_DelayTest, AddOnAnUnorderedStoredListGoesBeforeTheFirstGreaterInstance)
{
    EmptyListStation();
    ESB_DelayArray stored;
    stored.Add(ESB_delay{20, 100});
    stored.Add(ESB_delay{4, 50});
    ASSERT_EQ(Esb()->SetDelayList(stored), srOK);
    std::string rows;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(Rows(d), "20:100 4:50 ");
            // For 7 the first greater instance is 20, at the front, so it goes there and not
            // between 4 and 20. For 30 there is none greater, so it goes to the end. The rows read
            // from the station keep their order and are stored in it.
            Add(d, 7, 70);
            Add(d, 30, 300);
            rows = Rows(d);
            d.ClickDlgButton(IDOK);
        });
    CDefineESBDelayDialog::Operate(Esb());
    EXPECT_EQ(rows, "7:70 20:100 4:50 30:300 ");
    EXPECT_EQ(Stored(), "7:70 20:100 4:50 30:300 ");
}

TEST_F(DefineESB_DelayTest, AddTakesTheFifteenthAndRefusesTheSixteenth)
{
    EmptyListStation();
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    int rows = 0;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // Instances 20 down to 6 with delays 0 to 14: all different, so no duplicate is
            // refused, and each goes to the front of the list.
            for (int i = 0; i < 15; ++i)
                Add(d, 20 - i, i);
            EXPECT_TRUE(texts.empty());
            // Clicked without a script for the TG delay dialog, because the limit is checked
            // before that dialog would open; a duplicate, in contrast, is found only after it.
            d.ClickDlgButton(IDC_ESB_DELAY_ADD);
            rows = List(d).GetItemCount();
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineESBDelayDialog::Operate(Esb());
    EXPECT_EQ(velk::ui::PendingScripts(), 0) << "no TG delay dialog for the sixteenth";
    EXPECT_EQ(rows, 15);
    EXPECT_EQ(texts, std::vector<std::string>{"Maximum number of ESB Delays already defined."});
    EXPECT_EQ(Stored(), "") << "Cancel stores nothing";
}

TEST_F(DefineESB_DelayTest, AutomationChecksTheBlockAndStoresItSorted)
{
    EmptyListStation();
    int windows = 0;
    // Would count a window if one opened. It is never played here and has to be cleared before the
    // refusals below queue scripts of their own.
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    EXPECT_EQ(Run(0, BlockOf({{7, 70}, {3, 30}, {5, 50}})), S_OK);
    EXPECT_EQ(Stored(), "3:30 5:50 7:70 ");
    // The largest accepted pair: instance 512 and delay 65535 are refused below.
    EXPECT_EQ(Run(2, BlockOf({{511, 65534}})), S_OK) << "run style 2 stores without a window too";
    EXPECT_EQ(Stored(), "511:65534 ");
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();

    Block full = BlockOf({});
    for (int i = 0; i < Block::kEntries; ++i)
        full.entries[i] = {WORD(i), WORD(i)};
    // Filled with 0:0 to 14:14 and all in use, the most a block may hold. Zero is therefore a
    // legal instance as well as a legal delay.
    full.inUse = Block::kEntries;
    const struct
    {
        const char* name;
        Block block;
        const char* message;
        bool logged;
    } refused[] = {
        {"16 in use", BlockOf({}, 16), "Maximum number of allowed Master TG ESB delays exceeded.", true},
        {"negative count", BlockOf({}, -1), "Maximum number of allowed Master TG ESB delays exceeded.", true},
        {"instance 512", BlockOf({{1, 1}, {512, 10}}), "TG-instance or ESB delay value out of range.", false},
        {"delay 65535", BlockOf({{1, 65535}}), "TG-instance or ESB delay value out of range.", false},
        {"duplicate", BlockOf({{4, 1}, {2, 2}, {4, 3}}), "ESB delay for this TG-instance is already defined.",
         false},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        // Called for its effect: errors from earlier steps are taken out, so the text read after
        // the run belongs to this case.
        NewErrors();
        EXPECT_EQ(Run(0, c.block), E_FAIL);
        const std::string errors = NewErrors();
        // Without a window a wrong count is written to the error log, while a value out of range
        // or a duplicate gives only E_FAIL; the comparison checks both ways.
        EXPECT_EQ(errors.find(c.message) != std::string::npos, c.logged) << errors;
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        // With a window the same message comes as a box, then the dialog opens all the same and is
        // cancelled here. The request still fails.
        velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); });
        EXPECT_EQ(Run(1, c.block), E_FAIL);
        EXPECT_EQ(texts, std::vector<std::string>{c.message});
        EXPECT_EQ(velk::ui::PendingScripts(), 0) << "the dialog with the stored list";
    }
    EXPECT_EQ(Run(0, full), S_OK) << "fifteen in use";
    // Only the first two pairs are compared, which are the first eight characters.
    EXPECT_EQ(Stored().substr(0, 8), "0:0 1:1 ");
    // Entries past the count are not read: a sixteenth duplicate there does not count.
    Block tail = BlockOf({{9, 9}, {9, 9}}, 1);
    EXPECT_EQ(Run(0, tail), S_OK);
    EXPECT_EQ(Stored(), "9:9 ");

    // The dialog with the block's list, sorted; OK stores it.
    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = Rows(d);
            d.ClickDlgButton(IDOK);
        });
    // The block comes as 8 then 6 and is already sorted when the dialog shows it. Ending with OK
    // makes the request return S_OK.
    EXPECT_EQ(Run(1, BlockOf({{8, 1}, {6, 2}})), S_OK);
    EXPECT_EQ(shown, "6:2 8:1 ");
    EXPECT_EQ(Stored(), "6:2 8:1 ");
}

// Offered from revision 155 with an ESB object; connected only with the station's capability, then
// also in the connected states.
TEST_F(DefineESB_DelayTest, TheEntriesByRevisionObjectAndCapability)
{
    struct Case
    {
        const char* name;
        int cabinetType;
        OMS_kolm_struct_rev_type revision;
        int state;
        bool capable;
        const char* entries; // popup entry and the one beside it: enabled mask and item type
    };
    // First the cabinet type without an ESB object: a later build keeps the one it made.
    const Case cases[] = {
        {"no ESB object", 5, oms_kolm_struct_rev_19_0, 2, false, ""},
        {"revision 155", 9, oms_kolm_struct_rev_19_0, 2, false, "46404 m2 t2; 46078 m2 t4; "},
        {"revision 145", 9, oms_kolm_struct_rev_18_0, 2, false, ""},
        {"connected without 25", 9, oms_kolm_struct_rev_19_0, 5, false, ""},
        {"connected with 25", 9, oms_kolm_struct_rev_19_0, 5, true, "46404 m26 t2; 46078 m26 t4; "},
    };
    // Every case starts from a new station and operation manager. Capability and state are set
    // before the manager is created, since the entries are chosen for the conditions found then.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The old manager goes before the station is replaced; deleting a null pointer would do
        // nothing.
        delete COperationManager::Get();
        HoldStation(c.cabinetType, 0, c.revision, UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}}));
        manager->CreateObjects();
        EXPECT_EQ(Esb() != nullptr, c.cabinetType != 5);
        g_Kolm_HasCapabilities.SetAt(CDefineESBDelayDialog::kCapability, c.capable);
        SetState(c.state);
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        std::string entries;
        // The table belongs to the class and not to one object, so it can be read even in the case
        // where the station has no ESB object.
        const COperationTable& table = CESB_Obj::OperTable();
        for (int i = 0; i < table.OwnCount(); ++i)
        {
            const OperStruct& entry = table.Own(i);
            // Other entries of the table are passed over. The expected text relies on table order,
            // the popup entry first. Mask 26 is the 2 of the unconnected case with 8 and 16 added.
            if (entry.nameID == ID_DEFINE_DELAY || entry.nameID == ID_DEFINE_FEEDER_AND_ESB_DELAY)
                entries += std::to_string(entry.nameID) + " m" + std::to_string(entry.enabledMask) + " t" +
                           std::to_string(entry.itemType) + "; ";
        }
        EXPECT_EQ(entries, c.entries);
        // Leaves the connected state before the next case deletes the manager and builds another
        // station.
        SetState(2);
    }
}

} // namespace

namespace
{

// An entry goes after those of an equal or smaller instance, before the first greater one.
TEST(ESB_DelaySortedInsert, AfterItsEqualsBeforeTheGreater)
{
    // The delays number the insertions from 1 to 6, which makes entries of equal instance
    // distinguishable: 5:4 must follow 5:3, and 7:6 must follow 7:1. InsertSorted itself accepts
    // equal instances, so refusing a duplicate is left to its callers.
    std::vector<ESB_delay> entries;
    for (const ESB_delay& entry : {ESB_delay{7, 1}, ESB_delay{3, 2}, ESB_delay{5, 3}, ESB_delay{5, 4},
                                   ESB_delay{0, 5}, ESB_delay{7, 6}})
        CDefineESBDelayDialog::InsertSorted(entries, entry);
    std::string order;
    for (const ESB_delay& entry : entries)
        order += std::to_string(entry.masterTG_Instance) + ":" + std::to_string(entry.esbDelay) + " ";
    EXPECT_EQ(order, "0:5 3:2 5:3 5:4 7:1 7:6 ");
}

} // namespace
