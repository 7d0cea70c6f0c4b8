// The define-dialog engine over its table of members: the registration by each row (one entry per
// class after any number of updates, one "&Define" header for two members, the entry of item type 4
// beside the popup item), the automation entry by run style and validity with the row's outcome,
// Reset, the managers' updates, the answer the client gets, and help with and without F1.
#include "define_fixture.h"

#include "velk/dialogs/define_dialog.h"
#include "velk/facade/app.h"
#include "velk/operation/operation_support.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/registrations.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/data_exchange.h"

#include "platform/ui/help.h"
#include "platform/ui/input.h"
#include "platform/ui/launcher.h"
#include "test_support/desktop_opener.h"
#include "tools/station_sim/station_model.h"

#include <algorithm>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using RunKind = define_dialog::Run;
using define_dialog::Variant;

// A member for the engine alone, on field rows: one value (1 to 99) in the TEI template's edit, kept
// in `stored` (its IDB); its row is whichever member kClassName names.
class CTestMember : public CDefineDialog<CTestMember, CBaseObject>
{
public:
    // Not const, so a test can put the engine on another row of the table. The values below are
    // static too, because Automate and ShowFor create the member themselves and a test has no
    // instance to set up beforehand.
    static inline const char* kClassName = "CDefineTEI_Dialog";
    static inline long stored = 5;
    // Anything but srOK makes Store refuse and leave `stored` as it was, which stands in for a
    // failed write.
    static inline ServiceResult storeResult = srOK;

    struct Values
    {
        int value = 0;
    };
    // Filled by the callback given to Automate, before the engine checks the values against the
    // field rows.
    Values m_macroValues;

    CTestMember() : CDefineDialog(IDD_DEFINE_TEI)
    {
        // The templates must be registered before the lookup on the next line can find this one.
        RegisterVelkResources();
        m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_TEI);
    }
    static std::span<const define_dialog::Field<Values>> Fields()
    {
        // The rows are static because the caller gets only a span over them. The text at the end
        // is the line a refused value leaves, in the error file or in a box, and the automation
        // test looks for it.
        static const define_dialog::Field<Values> fields[] = {define_dialog::FieldOf<&Values::value>(
            IDC_TEI_EDIT, 1, 99, {IDS_INVALID_TEI}, 0, "Value is outside 1-99\r\n")};
        return fields;
    }
    bool ObjectValues(Values& values)
    {
        values.value = static_cast<int>(stored);
        return true;
    }
    ServiceResult StoreValues(const Values& values)
    {
        // EndByResult turns the result into the dialog's fate: a success ends it, while a failure
        // shows this text followed by the result's own and leaves the dialog open.
        return EndByResult(Store(values.value), "Couldn't store!\r\n\r\n");
    }

protected:
    // A member of the class library's exchange shows its automation values through it.
    void DoDataExchange(velk::ui::CDataExchange* dx) override
    {
        // Only the direction from values to controls is handled. On saving, the edit must not
        // overwrite the automation values, since Reset shows them again. For rows with another
        // exchange nothing is done here.
        if (Row().exchange == define_dialog::Exchange::kClassLibrary && m_macro != 0 &&
            !dx->m_bSaveAndValidate)
            velk::ui::DDX_Text(dx, IDC_TEI_EDIT, m_macroValues.value);
    }
    CString TitleText() const override { return "Test for "; }
    std::span<const define_dialog::HelpGroup> HelpGroups() const override { return kGroups; }

private:
    static ServiceResult Store(long value)
    {
        // The value changes only on success, so a test can tell a refused store from one that was
        // carried out.
        if (storeResult == srOK)
            stored = value;
        return storeResult;
    }
    // The label and the edit both lead to the edit's help topic. A control outside the groups,
    // such as OK, gets the dialog's own topic.
    static constexpr define_dialog::HelpGroup kGroups[] = {{IDC_TEI_VALUE_LABEL, IDC_TEI_EDIT},
                                                           {IDC_TEI_EDIT, IDC_TEI_EDIT}};
};

// Two functions that do nothing, so that two members can be registered side by side; the tests
// look only at the entries and don't run them.
void MemberA(CBaseObject*) {}
void MemberB(CBaseObject*) {}

class DefineDialogTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        Station(9, 40);
        // The object exists only once the station is held, so it is fetched last.
        object = CObjectManager::Get()->GetDXU_Obj();
    }
    void TearDown() override
    {
        // Statics outlive the fixture, so each is put back here; otherwise the next test would
        // start on another row or with a store that fails.
        CTestMember::kClassName = "CDefineTEI_Dialog";
        CTestMember::stored = 5;
        CTestMember::storeResult = srOK;
        // The presenter set by NoteBoxes refers to vectors local to the test, which are gone by
        // now, so it must be replaced before another box can be shown.
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        DefineTest::TearDown();
    }
    // Every box from here on, its text and flags noted and answered OK, until TearDown.
    static void NoteBoxes(std::vector<std::string>& texts, std::vector<unsigned>& flags)
    {
        // The vectors are captured by reference and must live as long as this presenter is
        // installed. Texts and flags grow together, so the same index in both belongs to one box.
        velk::SetMessageBoxPresenter(
            [&texts, &flags](const char* text, const char*, unsigned type, unsigned)
            {
                texts.emplace_back(text);
                flags.push_back(type);
                return IDOK;
            });
    }
    CBaseObject* object = nullptr;
};

// What one automation call did.
struct Outcome
{
    bool window = false;
    std::string shown;      // the edit when the window opened
    std::string afterReset; // and after "Reset"
    long stored = 0;
    int boxes = 0;
    bool logged = false;
    int managerUpdates = 0;
    bool answer = false;
    // Compares every field, so a single EXPECT_EQ judges a whole run, and a field added later is
    // included without further work.
    bool operator==(const Outcome&) const = default;
};

// The test framework prints both outcomes through this when they differ; without it a failure
// would show only raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << "window " << o.window << " shown '" << o.shown << "' reset '" << o.afterReset << "' stored "
               << o.stored << " boxes " << o.boxes << " logged " << o.logged << " updates "
               << o.managerUpdates << " answer " << o.answer;
}

// The one number reader of the family's fields, whole and decimal, over a range with negatives and
// over the 32-bit one: what each text gives (nullopt: no number in the range).
TEST(DefineNumberReader, WhatEachTextGives)
{
    // An empty optional means refused. Spaces round the number and a plus sign are accepted, but
    // an exponent, a hex prefix, trailing letters or a second number aren't, even where the
    // decimal reader could make sense of "1e3".
    const struct
    {
        const char* text;
        std::optional<long> whole;    // in -100..100
        std::optional<long> wide;     // in the 32-bit range
        std::optional<double> number; // decimal, in -100..100
    } rows[] = {
        {"12", 12, 12, 12.0},
        {" 12", 12, 12, 12.0},
        {"12 ", 12, 12, 12.0},
        {"+12", 12, 12, 12.0},
        {"12abc", {}, {}, {}},
        {"", {}, {}, {}},
        {"  ", {}, {}, {}},
        {"-", {}, {}, {}},
        {"-0", 0, 0, 0.0},
        {"2147483647", {}, 2147483647, {}},
        {"2147483648", {}, {}, {}},
        {"-2147483649", {}, {}, {}},
        {"99999999999999999999", {}, {}, {}},
        {"1e3", {}, {}, {}},
        {"12.5", {}, {}, 12.5},
        {"1 2", {}, {}, {}},
        {"0x10", {}, {}, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        // -7 lies inside every range and is no row's result, so if it is still there after a
        // refusal, the reader didn't write to its output.
        long whole = -7;
        EXPECT_EQ(define_dialog::ReadInteger(row.text, -100, 100, whole), row.whole.has_value());
        EXPECT_EQ(whole, row.whole.value_or(-7)) << "a refusal leaves the value";
        long wide = -7;
        // The range is that of 32 bits while the output is a long, whose width depends on the
        // platform. 2147483647 must pass and 2147483648 must be refused in either case.
        EXPECT_EQ(define_dialog::ReadInteger(row.text, INT32_MIN, INT32_MAX, wide), row.wide.has_value());
        EXPECT_EQ(wide, row.wide.value_or(-7));
        double number = -7;
        EXPECT_EQ(define_dialog::ReadDecimal(row.text, -100, 100, number), row.number.has_value());
        EXPECT_EQ(number, row.number.value_or(-7));
    }
}

// Each row of the table is run in three run styles with a good value (40) and a refused one (200).
// What happened is collected in one Outcome, and what should have happened is worked out from the
// row's own fields.
TEST_F(DefineDialogTest, EveryRowsAutomationEntryDoesItsRunStylesOutcome)
{
    for (const Variant& row : define_dialog::Variants())
    {
        // Such a row offers no automation entry, so there is nothing to call.
        if (row.entry == define_dialog::Entry::kNone)
            continue;
        CTestMember::kClassName = row.className;
        for (int style = 0; style <= 2; ++style)
            for (const bool valid : {true, false})
            {
                // The run before may have stored 40, so the starting value is set again for each
                // case.
                CTestMember::stored = 5;
                g_visualMode = static_cast<std::uint32_t>(style);
                Outcome got;
                std::vector<std::string> texts;
                std::vector<unsigned> flags;
                NoteBoxes(texts, flags);
                // The script is only used if the call opens a window, so `window` stays false for
                // a run without one. 77 is typed before Reset so that Reset has something to undo;
                // it must never be found in the store.
                velk::ui::ScriptDialog(
                    [&](velk::ui::CDialog& d)
                    {
                        got.window = true;
                        got.shown = d.GetDlgItemText(IDC_TEI_EDIT).GetString();
                        d.SetDlgItemText(IDC_TEI_EDIT, "77");
                        d.ClickDlgButton(IDC_DEFINE_RESET);
                        got.afterReset = d.GetDlgItemText(IDC_TEI_EDIT).GetString();
                        d.ClickDlgButton(IDOK);
                    });
                // Called only to discard the lines so far, so the call after the run returns just
                // the lines this run wrote.
                NewErrors();
                // The counter runs on over all cases, so only the difference belongs to this one.
                const int updatesBefore = operationUpdates;
                got.answer = CTestMember::Automate(object, "DXU",
                                                   [valid](CTestMember& member)
                                                   { member.m_macroValues.value = valid ? 40 : 200; });
                got.stored = CTestMember::stored;
                got.boxes = static_cast<int>(texts.size());
                got.logged = NewErrors().find("Value is outside 1-99") != std::string::npos;
                got.managerUpdates = operationUpdates - updatesBefore;
                // In a run without a window the script is still waiting and would otherwise act on
                // the next case's dialog.
                velk::ui::ClearScripts();

                Outcome want;
                // A valid value follows the row's table for the run style. A refused one does
                // nothing in style 0, and in the others it opens the dialog for the user to
                // correct.
                const RunKind run =
                    valid ? row.validRun[style] : (style == 0 ? RunKind::kNothing : RunKind::kDialog);
                want.window = run == RunKind::kDialog;
                // The window shows the automation values (Reset too) or, for refused ones, the IDB's.
                want.shown = want.window ? (valid ? "40" : "5") : "";
                want.afterReset = want.shown;
                // After Reset, OK stores what the window shows: 40 for valid values, and for
                // refused ones the 5 that was there already. Without a window a valid 40 is stored
                // directly.
                want.stored = run == RunKind::kNothing ? 5 : (valid ? 40 : 5);
                want.boxes = !valid && style != 0 ? 1 : 0;
                want.logged = !valid && style == 0;
                // The client hears success only for its own values. With 200 in style 1 the user's
                // OK does store 5, but the answer is still false.
                want.answer = valid && run != RunKind::kNothing;
                // Two of the kinds update the managers even when nothing was stored. kAfterOK does
                // so only when a window was open, because the script always closes that with OK.
                const bool updates = row.updates == define_dialog::Updates::kAlways ||
                                     row.updates == define_dialog::Updates::kAlwaysWithViews ||
                                     (row.updates == define_dialog::Updates::kAfterOK && want.window);
                want.managerUpdates = updates ? 1 : 0;
                EXPECT_EQ(got, want) << row.className << " run style " << style
                                     << (valid ? " valid" : " invalid");
                if (!valid && style != 0 && !texts.empty())
                {
                    // Rows with their own line show the field's text alone; for the others the
                    // general text about wrong automation values stands before it.
                    const bool own = row.checkText == define_dialog::CheckText::kOwnLine;
                    EXPECT_EQ(
                        texts[0],
                        (own ? "" : std::string(OperationText(IDS_AUTOMATION_VALUES_WRONG).GetString())) +
                            "Value is outside 1-99\r\n")
                        << row.className;
                    EXPECT_EQ(flags[0], row.checkBoxFlags) << row.className;
                }
            }
    }
    // The last presenter refers to vectors of a loop pass that is over, so it is replaced before
    // the test goes on.
    velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
    g_visualMode = 1;
}

TEST_F(DefineDialogTest, AFailedStoreIsReportedTheDialogStaysOpenAndTheClientHearsIt)
{
    CTestMember::storeResult = srError;
    std::vector<std::string> texts;
    // One box is expected, but two answers are set up, so a second box would be noted and fail the
    // comparison below instead of waiting for a user.
    velk::ui::NoteMessageBoxes(texts, 2);
    bool stillOpen = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // OK tries to store, gets srError and shows the box, and the dialog must still be
            // there afterwards. Only the Cancel that follows ends it and lets Automate return.
            d.ClickDlgButton(IDOK);
            stillOpen = !dynamic_cast<CTestMember&>(d).HasEnded();
            d.ClickDlgButton(IDCANCEL);
        });
    NewErrors();
    g_visualMode = 1;
    EXPECT_FALSE(CTestMember::Automate(object, "DXU", [](CTestMember& m) { m.m_macroValues.value = 40; }));
    EXPECT_TRUE(stillOpen) << "25 is reported, not taken for stored";
    // The member's own line comes first, then the result's text, in one box and not two.
    EXPECT_EQ(texts, (std::vector<std::string>{"Couldn't store!\r\n\r\nError\r\n"}));
    EXPECT_NE(NewErrors().find("CDefineTEI_Dialog: automation not carried out"), std::string::npos);
    // Without a window the same result fails the call and leaves its line.
    g_visualMode = 0;
    EXPECT_FALSE(CTestMember::Automate(object, "DXU", [](CTestMember& m) { m.m_macroValues.value = 40; }));
    EXPECT_NE(NewErrors().find("the values were not stored"), std::string::npos);
    g_visualMode = 1;
}

TEST_F(DefineDialogTest, ARowsCapabilityGateStopsTheEntryWhileConnectedToAStationWithoutIt)
{
    // This row has a capability gate, which the call below meets with its last argument, the text
    // for the user.
    CTestMember::kClassName = "CDefineGPS_Dialog";
    std::vector<std::string> texts;
    std::vector<unsigned> flags;
    NoteBoxes(texts, flags);
    struct Case
    {
        int state;
        bool capable;
        int style;
        bool stored;
        bool told;
    };
    // A refusal is silent in style 0 and shown in a box in style 2, and neither stores anything.
    // With the capability, or without a connection, the value 40 goes through.
    const Case cases[] = {
        {5, false, 0, false, false},
        {5, false, 2, false, true},
        {5, true, 0, true, false},
        {2, false, 0, true, false}, // not connected: nothing to ask
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.capable << " " << c.style);
        CTestMember::stored = 5;
        texts.clear();
        flags.clear();
        SetState(c.state);
        g_Kolm_HasCapabilities.SetAt(kcGPS_ParametersConnected, c.capable);
        g_visualMode = static_cast<std::uint32_t>(c.style);
        const int updates = operationUpdates;
        EXPECT_EQ(CTestMember::Automate(
                      object, "Kolm", [](CTestMember& m) { m.m_macroValues.value = 40; }, "Not capable"),
                  c.stored);
        // Put back straight after the call, so a failed check below doesn't leave the style
        // changed.
        g_visualMode = 1;
        EXPECT_EQ(CTestMember::stored, c.stored ? 40 : 5);
        EXPECT_EQ(texts, c.told ? std::vector<std::string>{"Not capable"} : std::vector<std::string>{});
        EXPECT_EQ(flags, c.told ? std::vector<unsigned>{0u} : std::vector<unsigned>{}) << "box flags 0";
        EXPECT_EQ(operationUpdates - updates, c.stored ? 1 : 0)
            << "nothing is updated without the capability";
    }
    // The capability map and the connection state are global, so the key is removed and the state
    // set back to not connected for the tests that follow.
    g_Kolm_HasCapabilities.RemoveKey(kcGPS_ParametersConnected);
    SetState(2);
    velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
}

TEST_F(DefineDialogTest, EveryRowRegistersOneEntryPerClassUnderOneDefineHeader)
{
    // Only this entry names a second pair of ids, which is used by rows that place an item beside
    // the popup. `b` has none and serves to show that two members share one header.
    const define_dialog::MenuEntry a{ID_DEFINE_TEI,
                                     ID_DEFINE_TEI_FOOTER,
                                     &MemberA,
                                     2,
                                     0,
                                     ID_DEFINE_FEEDER_AND_ESB_DELAY,
                                     ID_DEFINE_FEEDER_AND_ESB_DELAY_FOOTER};
    const define_dialog::MenuEntry b{ID_DEFINE_TNOM, ID_DEFINE_TNOM_FOOTER, &MemberB, 18};
    for (const Variant& row : define_dialog::Variants())
    {
        // The entries belong to the class and not to the object, so those of the row before must
        // be cleared or they would be counted again.
        CDXU_Obj::DeleteAllOper();
        // The constructor's registration and three updates.
        for (int i = 0; i < 4; ++i)
        {
            define_dialog::RegisterEntry<CDXU_Obj>(row, a);
            define_dialog::RegisterEntry<CDXU_Obj>(row, b);
        }
        // Looking up an id that was never registered gives 0, so an entry that must be absent can
        // be compared like the others.
        std::map<UINT, int> count;
        std::map<UINT, std::pair<int, int>> kinds;
        for (int i = 0; i < object->GetNoOfOperations(); ++i)
        {
            ++count[object->GetOperationNameID(i)];
            kinds[object->GetOperationNameID(i)] = {object->GetItemType(i), object->GetPopupType(i)};
        }
        const bool plain = row.placement == define_dialog::Placement::kPlainItem;
        // Each pair is item type and popup type: a plain item is 0 and 0, one under the popup is 2
        // and 4, and the popup's header itself is 1 and 4.
        const std::pair<int, int> item = plain ? std::pair{0, 0} : std::pair{2, 4};
        EXPECT_EQ(count[ID_DEFINE_TEI], 1) << row.className;
        EXPECT_EQ(count[ID_DEFINE_TNOM], 1) << row.className;
        EXPECT_EQ(kinds[ID_DEFINE_TEI], item) << row.className;
        EXPECT_EQ(count[ID_DEFINE_POPUP], plain ? 0 : 1) << row.className << ": one header for both";
        if (!plain)
        {
            EXPECT_EQ(kinds[ID_DEFINE_POPUP], (std::pair{1, 4})) << row.className;
        }
        // A row that isn't placed beside must not add the second id, even though `a` names one.
        const bool beside = row.placement == define_dialog::Placement::kDefinePopupAndBeside;
        EXPECT_EQ(count[ID_DEFINE_FEEDER_AND_ESB_DELAY], beside ? 1 : 0) << row.className;
        if (beside)
        {
            // Left out of the context menu; the Define menu and automation find it enabled.
            EXPECT_EQ(kinds[ID_DEFINE_FEEDER_AND_ESB_DELAY], (std::pair{4, 4}));
            EXPECT_TRUE(COperationManager::Get()->IsOperationApplicable(ID_DEFINE_FEEDER_AND_ESB_DELAY));
            for (int i = 0; i < object->GetNoOfOperations(); ++i)
                if (object->GetOperationNameID(i) == ID_DEFINE_FEEDER_AND_ESB_DELAY)
                {
                    EXPECT_TRUE(object->IsOperationEnabled(i));
                }
        }
        // Not to be added (the row's condition fails): an entry that stood goes, unless registered once.
        define_dialog::RegisterEntry<CDXU_Obj>(row, a, false);
        // The last argument was false, so the member's condition no longer holds. A row that
        // registers at each update loses the entry, while one that registers only at construction
        // keeps it.
        int left = 0;
        for (int i = 0; i < object->GetNoOfOperations(); ++i)
            left += object->GetOperationNameID(i) == ID_DEFINE_TEI ? 1 : 0;
        EXPECT_EQ(left, row.registration == define_dialog::Registration::kOnceAtConstruction ? 1 : 0)
            << row.className;
    }
    // Leaves the class without entries of these functions for the tests that come later.
    CDXU_Obj::DeleteAllOper();
}

TEST_F(DefineDialogTest, HelpGivesTheDialogsContextWithF1AndTheGroupsWithout)
{
    // In the order asked: the label and the edit give their group's topic, OK and Reset the
    // dialog's. F1 in the edit gives the dialog's too, although the edit has a group.
    const std::vector<std::string> opened =
        HelpOpened({"137103.html", "72274.html"},
                   [&]
                   {
                       velk::ui::ScriptDialog(
                           [&](velk::ui::CDialog& d)
                           {
                               AskHelp(d, {IDC_TEI_VALUE_LABEL, IDC_TEI_EDIT, IDOK, IDC_DEFINE_RESET});
                               velk::ui::SimulateKey(*d.GetDlgItem(IDC_TEI_EDIT), VK_F1);
                               d.ClickDlgButton(IDCANCEL);
                           });
                       // The dialog runs inside this call, so the script that asks for help and
                       // cancels must be set up before it.
                       CTestMember::ShowFor(object, "DXU");
                   });
    EXPECT_EQ(opened, (std::vector<std::string>{"72274.html", "72274.html", "137103.html", "137103.html",
                                                "137103.html"}));
}

} // namespace

namespace
{

// One list for the object, the member, the main frame, the boxes and the managers, because the
// test is about the order between them. It is global since some of those who write to it are plain
// functions without an object.
std::vector<std::string> g_journal;

// The object a writing member works on: its two disconnects are noted, the Quil link's answered as
// the test says.
class CJournalObject : public CBaseObject
{
public:
    CJournalObject() : CBaseObject("Journal", -1, 0, votNone) {}
    ServiceResult Disconnect(bool secondLink, int, bool forgetPassword) override
    {
        g_journal.push_back(std::string("disconnect link ") + (secondLink ? "1" : "0") +
                            (forgetPassword ? " forgetting the password" : ""));
        // Only the second link's answer can be changed; the first always reports success.
        return secondLink ? quilAnswer : srOK;
    }
    ServiceResult quilAnswer = srOK;
};

// A member whose OK is a station request answered late, under the progress dialog. While it waits
// the user's Cancel, Esc, close box and a second OK wait in the queue; the progress dialog's Cancel
// is pressed in its first report.
class CWritingMember : public CDefineDialog<CWritingMember, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CDefineTEI_Dialog";
    // Static, because ShowFor creates the member and it is gone when the test looks at the
    // results.
    static inline int writes = 0;
    static inline bool endedDuringWrite = false;

    CWritingMember() : CDefineDialog(IDD_DEFINE_TEI)
    {
        RegisterVelkResources();
        m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_TEI);
    }
    // The member has no automation values, so there is nothing to refuse.
    bool CheckMacroData() override { return true; }

protected:
    CString TitleText() const override { return "Write for "; }
    void ShowValues() override {}
    void StoreControls() override
    {
        // The work is handed over as a function, and the call returns only after the progress
        // dialog has closed and a cancellation has been dealt with, so the last journal line comes
        // after the disconnects.
        const ServiceResult result =
            WriteWithProgress("Write", "Writing...",
                              [this]
                              {
                                  ++writes;
                                  const HWND self = GetSafeHwnd();
                                  // Posted messages only wait in the queue here; they are handled
                                  // while the read below waits for its answer. That is when a
                                  // dialog that didn't guard itself would close or start a second
                                  // write.
                                  for (UINT command : {UINT(IDCANCEL), UINT(IDOK)})
                                      ::PostMessage(self, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
                                  ::PostMessage(self, WM_CLOSE, 0, 0);
                                  ::PostMessage(CProgressDialog::GetProgressDialog()->GetSafeHwnd(),
                                                WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                                  const ServiceResult read = CObjectManager::GetApp()->ReadIDB();
                                  // Taken before the function returns, since the cancelled write
                                  // itself ends the dialog afterwards.
                                  endedDuringWrite = HasEnded();
                                  g_journal.push_back("write answered " + std::to_string(int(read)));
                                  return read;
                              });
        g_journal.push_back("write ended " + std::to_string(int(result)));
    }
};

class DefineWriteTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        idb_builder::ImageRequest request;
        // A single unit is enough, as the test only needs an IDB that can be read.
        request.units = {{dbh_MainFunction, 1, FuncType(0), 0}};
        // Connected without reading the station's IDB: the write below is a read of it.
        ConnectStationUnread(idb_builder::Build(request).image);
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, Views, CountRebuild, 4001),
                  nullptr);
        // Binds a registrant that only writes a line, so each update of the operation manager
        // shows up in the journal at its place.
        ASSERT_TRUE(operation::BindRegistrant("CDefineTNOM_Dialog", &Update));
        SetMainFrame(&journalFrame);
        // Connecting and creating the manager may already have written lines, so the journal is
        // cleared after them.
        g_journal.clear();
        CWritingMember::writes = 0;
        CWritingMember::endedDuringWrite = false;
        velk::SetMessageBoxPresenter(
            [](const char* text, const char*, unsigned type, unsigned)
            {
                g_journal.push_back("box " + std::to_string(type) + " " + text);
                return IDOK;
            });
    }
    void TearDown() override
    {
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        // The journal's frame is a member of this fixture and goes with it, so the usual frame
        // must be back before the base class takes the station down.
        SetMainFrame(&frame);
        DefineTest::TearDown();
    }
    static void Views() { g_journal.push_back("views"); }
    static void Update(int) { g_journal.push_back("operation manager update"); }
    // The main frame, noting what it is told in the journal.
    struct JournalFrame : IMainFrame
    {
        void SetVelk_TitleText(const CString& text) override
        {
            g_journal.push_back("title \"" + std::string(text.GetString()) + "\"");
        }
        void SetCommandState(int state, const CString& tip) override
        {
            g_journal.push_back("state " + std::to_string(state) + " \"" + tip.GetString() + "\"");
        }
    } journalFrame;
};

TEST_F(DefineWriteTest, ACancelledWriteEndsTheDialogAndTakesBothLinksDownInOrder)
{
    // The number is the type the presenter was given, so the box's look is checked along with its
    // text.
    const std::string cancelled = std::string("box 48 ") + OperationText(IDS_CANCELLED_DATA_SENT).GetString();
    // Both answers of the second link are tried, because the title is reset only when that
    // disconnect succeeded.
    for (const ServiceResult quilAnswer : {srOK, srError})
    {
        SCOPED_TRACE(int(quilAnswer));
        g_journal.clear();
        CJournalObject object;
        object.quilAnswer = quilAnswer;
        // The late answer keeps the read waiting long enough for the posted messages to be
        // handled; with a prompt one the write could be over before Cancel is seen. It is added
        // again for each pass.
        station.AddFault(*station_sim::ParseFault("late:400"));
        // The script presses only OK. Nothing else closes the dialog, so ShowFor returning at all
        // shows that the cancelled write ended it.
        velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
        EXPECT_EQ(CWritingMember::ShowFor(&object, "Unit"), IDCANCEL);
        EXPECT_EQ(CWritingMember::writes, 1) << "the second OK returned at once";
        EXPECT_FALSE(CWritingMember::endedDuringWrite)
            << "Cancel, Esc and the close box did nothing meanwhile";
        // Neither the progress dialog nor the function that reports to it may remain, or a later
        // request would report to a window that is gone.
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
        std::vector<std::string> want = {"write answered 2", cancelled,
                                         "disconnect link 0 forgetting the password",
                                         "disconnect link 1 forgetting the password"};
        // The bare title only when the Quil link's disconnect answered 0.
        if (quilAnswer == srOK)
            want.push_back("title \"\"");
        // The managers, the views, the status bar cleared; then the dialog's own update of the managers.
        want.insert(want.end(), {"operation manager update", "views", "state 0 \"\"", "write ended 2",
                                 "operation manager update"});
        EXPECT_EQ(g_journal, want);
        // The count is static and would otherwise be 2 in the second pass.
        CWritingMember::writes = 0;
    }
}

} // namespace
