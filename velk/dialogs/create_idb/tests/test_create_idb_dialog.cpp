// The Create-IDB main dialog as it opens, its tool tip and help, the one instance, and how OK, Cancel
// and the log dump end.
#include "create_idb_fixture.h"

#include "general/general_log.h"
#include "kolm/kolm_exports_transmission.h"
#include "platform/core/messages.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/help.h"
#include "platform/ui/input.h"
#include "platform/ui/launcher.h"
#include "test_support/desktop_opener.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <QLabel>
#include <QMouseEvent>

#include <filesystem>
#include <fstream>

namespace
{

using create_idb_test::CreateIdbTest;
using namespace velk::resources;
using velk::ui::CRect;

// These words go into the golden table, so changing one means renewing main_dialog_controls.txt.
// Kinds without a case of their own all appear as "other".
const char* KindName(velk::ui::ControlKind kind)
{
    switch (kind)
    {
    case velk::ui::ControlKind::kStatic:
        return "static";
    case velk::ui::ControlKind::kButton:
        return "button";
    case velk::ui::ControlKind::kComboBox:
        return "combo";
    case velk::ui::ControlKind::kListView:
        return "list";
    default:
        return "other";
    }
}

// Every control of the template as the dialog shows it: id, kind, text, enabled, visible, and with
// `rects` its place in pixels.
std::string Table(CCreateIDB_Dialog& d, bool rects)
{
    // Template rows and live controls are matched by index: id and kind come from the row, text
    // and state from the control. This holds only while the dialog creates its controls in
    // template order. The loop ends with the shorter of the two lists.
    std::string out = "caption \"" + std::string(d.GetWindowText().GetString()) + "\"\n";
    const auto& rows = d.GetTemplate()->controls;
    const auto& controls = d.Controls();
    for (std::size_t i = 0; i < rows.size() && i < controls.size(); ++i)
    {
        velk::ui::CWnd* control = controls[i];
        out += std::to_string(rows[i].id) + "\t" + KindName(rows[i].kind) + "\t\"" +
               control->GetWindowText().GetString() + "\"\t" +
               (control->IsWindowEnabled() ? "enabled" : "disabled") + "\t" +
               (control->IsWindowVisible() ? "visible" : "hidden");
        if (rects)
        {
            CRect r;
            control->GetWindowRect(&r);
            // GetWindowRect gives screen coordinates. Made relative to the dialog, the numbers do
            // not depend on where the window happens to open.
            d.ScreenToClient(&r);
            out += "\t" + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                   std::to_string(r.Width()) + "x" + std::to_string(r.Height());
        }
        out += "\n";
    }
    return out;
}

TEST_F(CreateIdbTest, OpensWithEveryControlInPlaceInBothMethodsStatesAndRadioKinds)
{
    struct Case
    {
        const char* name;
        int method;
        int state;
        int radio;
    };
    // The cases pair method, state and radio kind in five combinations, not in every possible one.
    // The radio value also picks the cabinet: rutRUS goes with ctJokaRUS, 0 with ctHami.
    const Case cases[] = {
        {"standard, state 1, classic", 0, 1, 0}, {"standard, state 2, classic", 0, 2, 0},
        {"expert, state 2, classic", 1, 2, 0},   {"standard, state 2, RUS", 0, 2, rutRUS},
        {"expert, state 1, RUS", 1, 1, rutRUS},
    };
    filter.answer = [](const create_idb_test::FilterCall&) { return 1; };
    std::string golden;
    for (const Case& c : cases)
    {
        // Has to come before Open, since the test looks at the controls as they stand once the
        // dialog is open.
        SetState(c.state);
        ConfigParams config;
        AddCabinet(config, c.radio ? ctJokaRUS : ctHami, 0, 0, c.radio);
        const INT_PTR result = Open(
            config,
            [&](CCreateIDB_Dialog& d)
            {
                // The first case is recognised by its address, which works because the loop
                // variable is a reference; a copy would never match. Only that case writes pixel
                // places, so the golden file holds the layout once and the other cases add just
                // texts and states.
                golden += "== " + std::string(c.name) + "\n" + Table(d, &c == &cases[0]);
                if (&c != &cases[0])
                    return;
                // Each control where its row of dialog units puts it (a closed list is as high as its font).
                const auto& rows = d.GetTemplate()->controls;
                // Bounded by the template rows alone, so it needs a control for each row.
                for (std::size_t i = 0; i < rows.size(); ++i)
                {
                    CRect r;
                    d.Controls()[i]->GetWindowRect(&r);
                    d.ScreenToClient(&r);
                    const QRect expected =
                        velk::ui::DialogUnitsToPixels(rows[i].x, rows[i].y, rows[i].cx, rows[i].cy);
                    EXPECT_EQ(r.left, expected.x()) << rows[i].id;
                    EXPECT_EQ(r.top, expected.y()) << rows[i].id;
                    EXPECT_EQ(r.Width(), expected.width()) << rows[i].id;
                    // The template height of a combo box includes its drop-down part, while the
                    // window measured here is the closed box. Its height is therefore left out;
                    // its place and width are still checked.
                    if (rows[i].kind != velk::ui::ControlKind::kComboBox)
                    {
                        EXPECT_EQ(r.Height(), expected.height()) << rows[i].id;
                    }
                }
            },
            c.method);
        // The body presses no button, so the dialog must not end with IDOK by itself.
        EXPECT_EQ(result, IDCANCEL) << c.name;
    }
    // Compared once after the loop, because the golden file holds the tables of all the cases one
    // after another in this order.
    EXPECT_GOLDEN(golden, "create_idb/main_dialog_controls.txt");
}

TEST_F(CreateIdbTest, TwoCabinetsAndThreeSectorsAsTheTechnicianSeesThem)
{
    filter.answer = [](const create_idb_test::FilterCall&) { return 1; };
    ConfigParams config;
    AddCabinet(config, ctHami, 1, 1);
    AddCabinet(config, ctHami, 1, 1);
    AddSector(config, 2);
    AddSector(config, 1);
    AddSector(config, 2);
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             // The lists' frames and empty parts, the buttons' faces, the radio buttons and the combos.
             EXPECT_IMAGE_GOLDEN(d.Grab(), "create_idb/main_dialog.png",
                                 velk::ui::test::SamplesOf({{300, 100, 40, 10},
                                                            {300, 190, 40, 10},
                                                            {390, 50, 30, 10},
                                                            {390, 138, 30, 10},
                                                            {16, 220, 20, 8},
                                                            {326, 300, 46, 10}}));
         });
}

TEST_F(CreateIdbTest, TheInternalButtonsTipShowsTheNoteWhileItIsDisabled)
{
    Open(ConfigParams(),
         [&](CCreateIDB_Dialog& d)
         {
             QWidget* internal = d.GetDlgItem(IDC_TRANSMISSION_INTERNAL)->GetWidget();
             // The tip belongs to the disabled state, so the test stops here if a default
             // configuration ever enables the button.
             ASSERT_FALSE(internal->isEnabled());
             const QPoint at(4, 4);
             QMouseEvent move(QEvent::MouseMove, at, internal->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
             // Sent straight to the widget, so the test needs neither a real pointer nor the
             // window on top. The tip appears only after its delay, which is why the wait below
             // has to dispatch timers and not just sleep.
             QApplication::sendEvent(internal, &move);
             velk::WaitDispatchingTimers(USER_TIMER_MINIMUM);
             QWidget* tip = nullptr;
             // Qt::ToolTip is made of several bits, some of which other window types share, so the
             // masked value must equal the whole type; a test for non-zero would also match
             // ordinary windows. Asking for a child label picks the tip that is built from labels.
             for (QWidget* w : QApplication::topLevelWidgets())
                 if ((w->windowFlags() & Qt::ToolTip) == Qt::ToolTip && w->isVisible() &&
                     w->findChild<QLabel*>())
                     tip = w;
             ASSERT_NE(tip, nullptr) << "shown after the initial delay";
             EXPECT_LE(tip->width(), 120);
             std::vector<std::string> texts;
             bool warning = false;
             for (QLabel* label : tip->findChildren<QLabel*>())
             {
                 // Visibility is asked relative to the tip, so labels that the tip keeps hidden
                 // are not counted.
                 if (!label->isVisibleTo(tip))
                     continue;
                 // A label with a picture counts as the warning sign and adds no text; the others
                 // are collected in child order, which the expected vector follows.
                 if (!label->pixmap().isNull())
                     warning = true;
                 else
                     texts.push_back(label->text().toStdString());
             }
             EXPECT_TRUE(warning);
             EXPECT_EQ(
                 texts,
                 (std::vector<std::string>{
                     "Note:", "Transmission type Internal requires an Kolm equipped for IP transmission"}));
             // The same pointer is used after the wait, so this check expects the tip to be hidden
             // at the end of its time and still to exist.
             velk::WaitDispatchingTimers(15000);
             EXPECT_FALSE(tip->isVisible()) << "gone after 15 s";
         });
}

TEST_F(CreateIdbTest, F1OpensTheMainDialogsTopic)
{
    // Set up before the dialog opens, so that it is in place when F1 asks for a topic.
    const create_idb_test::HelpTopics topics(folder);
    // The key goes to a button inside the dialog, not to the dialog itself; the topic expected
    // below is still the one of the main dialog.
    Open(ConfigParams(),
         [&](CCreateIDB_Dialog& d) { velk::ui::SimulateKey(*d.GetDlgItem(IDC_CLEAR_ALL), VK_F1); });
    ASSERT_GT(topics.Count(), 0u);
    EXPECT_EQ(topics.Last(), "137072.html");
}

TEST_F(CreateIdbTest, ASecondDialogIsRefusedUntilTheFirstIsGone)
{
    CCreateIDB_Dialog* first = CCreateIDB_Dialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, 0);
    ASSERT_NE(first, nullptr);
    // A refusal shows in two ways, a null pointer and an entry in the error log, and the test
    // checks both.
    EXPECT_EQ(CCreateIDB_Dialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, 1), nullptr);
    EXPECT_NE(NewErrors().find("An instance of this class has already been created"), std::string::npos);
    // The refusal raised this error on purpose; it is cleared so that it does not count against
    // what follows.
    ClearErrorStatus();
    // Deleting the first dialog is what frees the single place. The next Create has the same
    // arguments as the refused one, so the only difference is that the first instance has gone.
    // The caller owns what Create returns and deletes it.
    delete first;
    CCreateIDB_Dialog* again = CCreateIDB_Dialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, 1);
    EXPECT_NE(again, nullptr);
    delete again;
}

namespace wizard
{
// Kept outside the fixture because Start has no parameter through which it could reach the test
// object. The value therefore outlives a test, and SetUp and the wizard test set it back to 0.
int starts = 0;
void Start()
{
    ++starts;
}
} // namespace wizard

class CreateIdbOk : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        filter.answer = [](const create_idb_test::FilterCall&) { return 1; };
        wizard::starts = 0;
        // The starter is shared by the whole process. The previous one is kept here so that
        // TearDown can put it back and later tests do not run into this counter.
        previousStarter = COperationManager::SetConfigWizardStarter(&wizard::Start);
        AddCabinet(config, ctHami);
        AddSector(config, 1);
    }
    void TearDown() override
    {
        COperationManager::SetConfigWizardStarter(previousStarter);
        CreateIdbTest::TearDown();
    }
    // Every step answers OK; the list step as given.
    void Steps(CreateIDB_ListOutcome list)
    {
        CreateIDB_SubDialogs slots;
        slots.activeAntenna = [this](CIDB_Obj*, int, bool* shown, ConfigParams*, int)
        {
            steps.push_back("active antenna");
            *shown = true;
            return INT_PTR(IDOK);
        };
        slots.cableLength = [this](CIDB_Obj*, int, ConfigParams*, int)
        {
            steps.push_back("cable length");
            return INT_PTR(IDOK);
        };
        // The outcome is captured by value since the parameter is gone when the step runs; `this`
        // is enough for the records because they belong to the fixture.
        slots.configurationList = [this, list](const CreateIDB_ListStep& step)
        {
            steps.push_back(std::string("list ") +
                            (step.showActiveAntenna ? "after the active antenna" : ""));
            return list;
        };
        // Notes the key and the transmission type at the moment of storing, for example "Config
        // 1".
        slots.setPreviousConfig = [this](const char* key, int, const ConfigParams& stored)
        { stores.push_back(std::string(key) + " " + std::to_string(stored.transmissionType)); };
        SetCreateIDB_SubDialogs(slots);
    }

    ConfigParams config;
    std::vector<std::string> steps;
    std::vector<std::string> stores;
    COperationManager::ConfigWizardStarter previousStarter = nullptr;
};

TEST_F(CreateIdbOk, ACancelledListStepStoresAtEveryPressAndKeepsTheDialogOpen)
{
    Steps({IDCANCEL, false, false});
    // The operation manager is one shared object, so a cancel status left from earlier would make
    // the check at the end meaningless.
    COperationManager::Get()->ResetCancel();
    const INT_PTR result = Open(
        config,
        [&](CCreateIDB_Dialog& d)
        {
            d.ClickDlgButton(IDC_TRANSMISSION_T1);
            for (int press = 0; press < 3; ++press)
                d.ClickDlgButton(IDOK);
            // Only a dialog still open takes this Cancel from its loop.
            d.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        },
        0, true);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(COperationManager::Get()->GetCancelStatus(), 1) << "the Cancel after the presses closed it";
    EXPECT_EQ(stores, (std::vector<std::string>{"Config 1", "Config 1", "Config 1"}));
    // Three presses with three steps each: antenna, cable length, list. Index 2 is therefore the
    // list step of the first press.
    EXPECT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[2], "list after the active antenna");
}

TEST_F(CreateIdbOk, CancelStoresNothingAndTellsTheOperation)
{
    // The steps would all succeed, so if Cancel ran any of them by mistake, it would show in steps
    // and stores.
    Steps({IDOK, true, true});
    COperationManager::Get()->ResetCancel();
    EXPECT_EQ(Open(
                  config, [](CCreateIDB_Dialog& d) { d.ClickDlgButton(IDCANCEL); }, 1),
              IDCANCEL);
    EXPECT_TRUE(stores.empty());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(COperationManager::Get()->GetCancelStatus(), 1);
}

TEST_F(CreateIdbOk, TheWizardStartsOnlyAfterABuiltIdbOfALocalTerminal)
{
    Kolm_Identity identity;
    // The blanks around the name are deliberate: the frame title expected below is "Site 7"
    // without them.
    identity.name = "  Site 7  ";
    identity.description = "roof";
    ASSERT_EQ(Kolm_SetKolm_Identity(identity), oms_kolm_result_ok);
    struct Row
    {
        int state;
        bool built, wizardBox;
        int starts;
    };
    // The first row meets all the conditions and each of the others breaks just one: the build,
    // the wizard box, the state. Only the first may start the wizard.
    const Row rows[] = {{2, true, true, 1}, {2, false, true, 0}, {2, true, false, 0}, {5, true, true, 0}};
    for (const Row& row : rows)
    {
        const std::string label = "state " + std::to_string(row.state) + (row.built ? " built" : " failed") +
                                  (row.wizardBox ? " wizard" : "");
        // The three values are the result of the list step, whether the IDB was built and whether
        // the wizard box was ticked. IDOK stays fixed, so even the row with a failed build closes
        // the dialog with IDOK.
        Steps({IDOK, row.built, row.wizardBox});
        SetState(row.state);
        wizard::starts = 0;
        // Emptied for each row, so the check below shows that every OK sets the title exactly
        // once, also when the build failed or no wizard starts.
        frame.titles.clear();
        EXPECT_EQ(Open(
                      config, [](CCreateIDB_Dialog& d) { d.ClickDlgButton(IDOK); }, 0, true),
                  IDOK)
            << label;
        EXPECT_EQ(wizard::starts, row.starts) << label;
        EXPECT_EQ(frame.titles, (std::vector<std::string>{"Site 7"})) << label;
    }
}

TEST_F(CreateIdbOk, TheDumpLogsTheSectorsOfARadioUnitConfiguration)
{
    // Level and log file are set before the dialog opens, so that the dump finds a log to write
    // to.
    SetTraceLevel(5);
    InitLogFile((folder / "velk.log").c_str());
    ConfigParams rus;
    AddCabinet(rus, ctJokaRUS, 0, 0, rutRUS);
    rus.noOfAntennaSectors = 1;
    // A reference into the configuration, so the values below land in rus itself. The sector count
    // above and the antenna system count below are both 1, matching the one system that is filled.
    AntennaSystemParams& as = rus.antennaSector[0].antennaSystem[0];
    rus.antennaSector[0].noOfAntennaSystems = 1;
    as.rbbTX = 2;
    as.rbbRX = 2;
    as.rbbCPRI = 1;
    as.rbbVariation = 'f';
    as.rxDiversity = 1;
    as.rxAntennaSharing = 0;
    as.maxNoOfRE = 2;
    as.antennaSystemDevice = 3;
    as.cascading = 0;
    as.ring = 1;
    as.crossCable = 2;
    as.sharedRus = -1;
    // Fills as many REs as maxNoOfRE says. They differ only in instanceID (4 and 5) and
    // sharedRusType (0 and 1), which is how the two can be told apart in the log.
    for (int r = 0; r < 2; ++r)
    {
        as.re[r].reType = 12;
        as.re[r].instanceID = 4 + r;
        as.re[r].noOfTXInRE = 2;
        as.re[r].noOfTRXInMCTR[0] = 3;
        as.re[r].mixedMode = 1;
        as.re[r].sharedRusType = r;
    }
    Open(rus, [](CCreateIDB_Dialog& d) { d.PrintConfigParams(); });
    // Closed before the file is read, so that the whole dump is in it.
    CloseLogFile();
    EXPECT_GOLDEN(LogTexts(folder / "velk.log", "****Print config param:****"),
                  "create_idb/print_config_params.log");
}

} // namespace
