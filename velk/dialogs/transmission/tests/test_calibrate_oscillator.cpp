// The calibrate oscillator dialog against the station simulator: the station requests it sends for
// what the technician types and answers (start, step, store or discard), the refusals of the field,
// the station's refusals, the progress dialog's Cancel in either order, and its entry on the station.
#include "../../tests/calibration_requests.h"
#include "../../tests/define_fixture.h"

#include "velk/dialogs/transmission/calibrate_oscillator.h"
#include "velk/facade/app.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"

#include "kolm/protocol/signal_catalogue.h"
#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <QTimer>

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using kolm::Signal;

// Plays the technician against a simulated station and compares two records with the expected
// ones: the message boxes in order, and the calibration requests the station took, as text such as
// start;step -1000;stop 0;. The fixture connects a station first; Run then queues a script and
// opens the modal dialog, so the script plays while ShowFor is blocked and the checks follow its
// return. In the request text stop 1 keeps the adjustment and stop 0 discards it. The derived
// fixture swaps the message presenter and the main frame for one shared journal, which shows the
// order of events when a request is cancelled.
const std::string kQuestion = "Do you really want to store the new adjustment?";
const std::string kNumbers = "Use only numbers.";
const std::string kIllegal = "Illegal frequency. \r\n\r\n Legal frequency interval is 13000000 +/- 13 Hz";

class CalibrateOscillatorTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        // Bound before the station is built and connected, so the dialog's registrant is in place
        // for the whole life of the station's operations; TearDown unbinds it only after the base
        // fixture has finished.
        ASSERT_TRUE(operation::BindRegistrant(CCalibrateOscillatorDialog::kClassName,
                                              &CCalibrateOscillatorDialog::InitOperations));
        Station(9, 40);
        ConnectStationHoldingTheIdb();
        ASSERT_NE(Kolm(), nullptr);
        // Connecting sends requests of its own; starting the count after them leaves only what the
        // dialog sends.
        from = station.Requests().size();
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant(CCalibrateOscillatorDialog::kClassName, nullptr);
    }
    CKolm_Obj* Kolm() { return manager->GetKolmObj(); }

    // The calibration requests the station took since the last call.
    std::string Calibrations()
    {
        // Reads from the mark and then moves it to the end, so a test that opens the dialog
        // several times gets each run's requests separately and must call this after each run.
        const std::string out = calibrate_test::CalibrationRequests(station, from);
        from = station.Requests().size();
        return out;
    }

    // The dialog run from the station's menu callback with `script`; the boxes noted and answered.
    INT_PTR Run(const std::function<void(CCalibrateOscillatorDialog&)>& script,
                std::vector<std::string>& boxes, int count, std::vector<int> answers = {})
    {
        // Both the box answers and the script have to be queued before ShowFor, because ShowFor
        // returns only when the dialog is over. The caller's vector is filled during that time.
        velk::ui::NoteMessageBoxes(boxes, count, std::move(answers));
        // The cast is to a reference, so a script that meets some other dialog throws instead of
        // running against the wrong window.
        velk::ui::ScriptDialog([script](velk::ui::CDialog& d)
                               { script(dynamic_cast<CCalibrateOscillatorDialog&>(d)); });
        return CCalibrateOscillatorDialog::ShowFor(Kolm(), "Kolm");
    }

    // Index in the station's request list of the first request not yet reported by Calibrations.
    std::size_t from = 0;
};

TEST_F(CalibrateOscillatorTest, TheMeasuredFrequencyGivesTheStepOrIsRefusedOnTheField)
{
    struct Case
    {
        const char* typed;
        std::string box;
        const char* requests; // after OK, No to the question when asked; Cancel when the dialog stays
    };
    // The step is the deviation from 13 MHz in thousandths of 13 Hz, with the sign turned and the
    // fraction cut off. 13000013 is 13 Hz high, so -1000; 13000000.5 gives -38.46, sent as -38;
    // 13000000.01 gives -0.77, sent as 0. Exactly 13 Hz off is still legal and 13000013.1 is not.
    // Empty text gets the interval's refusal, while a comma, a minus sign or a second point gets
    // the one about numbers. A refused text sends no step at all.
    const Case cases[] = {
        {"13000013", kQuestion, "start;step -1000;stop 0;"},
        {"12999987", kQuestion, "start;step 1000;stop 0;"},
        {"13000000.5", kQuestion, "start;step -38;stop 0;"},
        {"13000000.01", kQuestion, "start;step 0;stop 0;"},
        {"13000013.1", kIllegal, "start;stop 0;"},
        {"", kIllegal, "start;stop 0;"},
        {"1,3", kNumbers, "start;stop 0;"},
        {"-5", kNumbers, "start;stop 0;"},
        {"1.2.3", kNumbers, "start;stop 0;"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> boxes;
        bool endedByOK = false;
        const INT_PTR answer = Run(
            [&](CCalibrateOscillatorDialog& d)
            {
                EXPECT_TRUE(d.IsStarted());
                d.SetDlgItemText(IDC_CALIBRATE_FREQUENCY, c.typed);
                d.ClickDlgButton(IDOK);
                // Noted before the Cancel below, which would end the dialog in either case and
                // hide whether OK had done so.
                endedByOK = d.HasEnded();
                if (!endedByOK)
                    d.ClickDlgButton(IDCANCEL);
            },
            boxes, 1, {IDNO});
        // Answering No also ends with IDCANCEL, so the result alone cannot tell it from a
        // cancelled dialog; endedByOK makes the difference.
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(boxes, std::vector<std::string>{c.box});
        EXPECT_EQ(endedByOK, c.box == kQuestion) << "No closes the dialog, a refused field keeps it";
        EXPECT_EQ(Calibrations(), c.requests);
    }
}

TEST_F(CalibrateOscillatorTest, AStoredAdjustmentEndsCalibrationAndClosesWithOK)
{
    std::vector<std::string> boxes;
    const INT_PTR answer = Run(
        [](CCalibrateOscillatorDialog& d)
        {
            d.SetDlgItemText(IDC_CALIBRATE_FREQUENCY, "12999990");
            d.ClickDlgButton(IDOK);
            // With Yes the store itself ends calibration mode, so closing has nothing left to
            // stop. The frequency is 10 Hz low: 10 / 13 * 1000 is 769.23, sent as 769.
            EXPECT_FALSE(d.IsStarted());
            EXPECT_TRUE(d.HasEnded());
        },
        boxes, 1, {IDYES});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(boxes, std::vector<std::string>{kQuestion});
    EXPECT_EQ(Calibrations(), "start;step 769;stop 1;") << "no second stop discarding the adjustment";
}

TEST_F(CalibrateOscillatorTest, TheStationsRefusalsAreToldWithTheirResults)
{
    // The two results take different paths in the text of a refused start: 12 brings the hardware
    // hint, 16 the conversion table's text for srNotImplemented. The later refusals in this test
    // use 16 and expect that same text.
    const int kStationError = 12;          // an error: the start's hint for the oscillator's hardware
    const int kStationNotImplemented = 16; // told by its text
    const std::string notImplemented =
        g_serviceResultTypeConvTableObj.ID_ToText(srNotImplemented, CT_PLAIN_LOOKUP).GetString();

    // A refused start: the hint or the result's text, and nothing to stop.
    const std::pair<int, std::string> starts[] = {
        {kStationError, "Make sure that installed DXU HW supports calibration of the oscillator."},
        {kStationNotImplemented, notImplemented}};
    for (const auto& [refusal, told] : starts)
    {
        SCOPED_TRACE(refusal);
        station.SetResult(int(Signal::startOscillatorCalibration), std::uint8_t(refusal));
        std::vector<std::string> boxes;
        int scripted = 0;
        EXPECT_EQ(Run([&](CCalibrateOscillatorDialog&) { ++scripted; }, boxes, 1), IDCANCEL);
        // A refused start opens no dialog, so the script is still queued; left there, it would be
        // played by the next dialog instead of that dialog's own script.
        velk::ui::ClearScripts();
        EXPECT_EQ(scripted, 0);
        EXPECT_EQ(boxes, std::vector<std::string>{"Couldn't initialize the calibration!\r\n\r\n" + told});
        EXPECT_EQ(Calibrations(), "start;");
    }
    station.SetResult(int(Signal::startOscillatorCalibration), 0);

    // A refused step: told, the dialog stays in calibration mode; then a refused stop from Cancel.
    station.SetResult(int(Signal::stepOscillatorCalibration), kStationNotImplemented);
    // Both refusals are set at once. OK fails at the step, so the question is never asked and
    // calibration mode stays on; Cancel then has a stop to send, and its refusal is told but does
    // not keep the dialog open.
    station.SetResult(int(Signal::endOscillatorCalibration), kStationNotImplemented);
    std::vector<std::string> boxes;
    EXPECT_EQ(Run(
                  [](CCalibrateOscillatorDialog& d)
                  {
                      d.SetDlgItemText(IDC_CALIBRATE_FREQUENCY, "13000000");
                      d.ClickDlgButton(IDOK);
                      EXPECT_TRUE(d.IsStarted());
                      EXPECT_FALSE(d.HasEnded());
                      d.ClickDlgButton(IDCANCEL);
                  },
                  boxes, 2),
              IDCANCEL);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "Couldn't calibrate the optional reference oscillator!\r\n\r\n" + notImplemented,
                         "Couldn't stop the calibration!\r\n\r\n" + notImplemented}));
    EXPECT_EQ(Calibrations(), "start;step 0;stop 0;");

    // A refused store keeps the dialog open and in calibration mode; a refused stop from No closes.
    station.SetResult(int(Signal::stepOscillatorCalibration), 0);
    // The vector still holds the two boxes of the run before, and the comparison below is of the
    // whole list.
    boxes.clear();
    EXPECT_EQ(Run(
                  [](CCalibrateOscillatorDialog& d)
                  {
                      // The first OK steps, is answered Yes and has its stop 1 refused, so the
                      // dialog stays. The second OK steps again, is answered No and sends stop 0,
                      // whose refusal no longer prevents closing. That makes four boxes, and IDOK
                      // in the answers belongs to the refusal between the two questions.
                      d.SetDlgItemText(IDC_CALIBRATE_FREQUENCY, "13000000");
                      d.ClickDlgButton(IDOK);
                      EXPECT_FALSE(d.HasEnded());
                      EXPECT_TRUE(d.IsStarted());
                      d.ClickDlgButton(IDOK);
                  },
                  boxes, 4, {IDYES, IDOK, IDNO}),
              IDCANCEL);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         kQuestion, "Couldn't store the adjustment value!\r\n\r\n" + notImplemented,
                         kQuestion, "Couldn't stop the calibration!\r\n\r\n" + notImplemented}));
    EXPECT_EQ(Calibrations(), "start;step 0;stop 1;step 0;stop 0;");
}

TEST_F(CalibrateOscillatorTest, ItsEntryFormAndHelpOnTheStation)
{
    // A plain item once, offered in the connected states 3 to 5 only.
    CCalibrateOscillatorDialog::InitOperations(0);
    // Counts over the whole operation list after the extra InitOperations call, so a second
    // registration of the same item would show as 2.
    int entries = 0;
    for (int i = 0; i < Kolm()->GetNoOfOperations(); ++i)
        entries += Kolm()->GetOperationNameID(i) == ID_CALIBRATE_OSCILLATOR ? 1 : 0;
    EXPECT_EQ(entries, 1);
    std::string byState;
    for (int state = 1; state <= 5; ++state)
    {
        SetState(state);
        byState += std::to_string(state) + EntryOf(Kolm(), ID_CALIBRATE_OSCILLATOR) + " ";
    }
    // Back to a connected state before the dialog is opened below; the loop happens to end there,
    // but the form part relies on it.
    SetState(5);
    EXPECT_EQ(byState, "1D0 2D0 3E0 4E0 5E0 ");

    // Filled by the script while the dialog exists and compared with the golden text after it has
    // closed.
    std::string form;
    const std::vector<std::string> opened = HelpOpened(
        {"137075.html"},
        [&]
        {
            std::vector<std::string> boxes;
            Run(
                [&](CCalibrateOscillatorDialog& d)
                {
                    form = "title \"" + std::string(d.GetWindowText().GetString()) + "\"\n" +
                           velk_test::DialogControlTable(d);
                    velk_test::ExpectTemplateGeometry(d);
                    EXPECT_IMAGE_GOLDEN(d.Grab(), "calibrate_oscillator.png",
                                        velk::ui::test::SamplesOf({{98, 12, 76, 12}, {36, 38, 50, 14}}));
                    AskHelp(d, {IDC_CALIBRATE_FREQUENCY_LABEL, IDC_CALIBRATE_FREQUENCY, IDOK});
                    d.ClickDlgButton(IDCANCEL);
                },
                boxes, 1);
        });
    // One page for each of the three controls asked about, since the label, the field and OK all
    // lead to the same topic.
    EXPECT_EQ(opened, std::vector<std::string>(3, "137075.html"));
    EXPECT_GOLDEN(form, "calibrate_oscillator_form.txt");
}

// The progress dialog's Cancel pressed while the station takes its time over a request; meanwhile
// the dialog's own OK and Cancel wait in the queue and must do nothing.
class CalibrateOscillatorCancelTest : public CalibrateOscillatorTest
{
protected:
    const std::string cancelled = "box " + std::string(OperationText(IDS_CANCELLED_DISCONNECT).GetString());

    void SetUp() override
    {
        CalibrateOscillatorTest::SetUp();
        // Installed after the base set-up, so the connection made there is not written to the
        // journal.
        SetMainFrame(&journalFrame);
        velk::SetMessageBoxPresenter(
            [this](const char* text, const char*, unsigned, unsigned)
            {
                // The dialog is looked up when the box appears, not when the presenter is
                // installed, so the entry tells its state at that moment. It reads as ended only
                // if the dialog can still be found and has ended.
                CCalibrateOscillatorDialog* const d = CCalibrateOscillatorDialog::Get();
                journal.push_back(std::string("box ") + text +
                                  (d != nullptr && d->HasEnded() ? " (dialog ended)" : " (dialog open)"));
                return IDNO;
            });
    }
    void TearDown() override
    {
        // The presenter holds this fixture and the frame is one of its members, so both are
        // replaced before the base teardown and before the fixture is destroyed.
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        SetMainFrame(&frame);
        CalibrateOscillatorTest::TearDown();
    }
    // Once the request is under way: OK and Cancel of the dialog, then the progress dialog's Cancel.
    void CancelDuringRequest(CCalibrateOscillatorDialog& d)
    {
        // Must be called before the click that sends the request, because that click does not
        // return until the request is over. The timer fires 100 ms later, while the delayed reply
        // is still awaited. The lambda keeps the window handle and not the dialog reference, and
        // posting keeps the order: OK, Cancel, then the progress dialog's Cancel.
        const HWND self = d.GetSafeHwnd();
        QTimer::singleShot(100,
                           [self]
                           {
                               for (const UINT command : {UINT(IDOK), UINT(IDCANCEL)})
                                   ::PostMessage(self, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
                               if (CProgressDialog* progress = CProgressDialog::GetProgressDialog())
                                   ::PostMessage(progress->GetSafeHwnd(), WM_COMMAND,
                                                 MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                           });
    }
    // Writes title changes into the same list as the boxes, so their order relative to each other
    // can be checked. Command states are ignored.
    struct JournalFrame : IMainFrame
    {
        explicit JournalFrame(std::vector<std::string>& to) : journal(to) {}
        void SetVelk_TitleText(const CString& text) override
        {
            journal.push_back("title \"" + std::string(text.GetString()) + "\"");
        }
        void SetCommandState(int, const CString&) override {}
        std::vector<std::string>& journal;
    };
    std::vector<std::string> journal;
    // Declared after journal, because it keeps a reference to it.
    JournalFrame journalFrame{journal};
};

TEST_F(CalibrateOscillatorCancelTest, FromOKTheDialogEndsBeforeTheText)
{

    // The step cancelled: the dialog ends, then the text, both links down, the title cleared.
    station.AddFault(
        *station_sim::ParseFault("late:1000@" + std::to_string(int(Signal::stepOscillatorCalibration))));
    // Scripted directly and not through Run, as the boxes here are answered by the fixture's
    // presenter and go into the journal.
    velk::ui::ScriptDialog(
        [this](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(IDC_CALIBRATE_FREQUENCY, "13000000");
            CancelDuringRequest(dynamic_cast<CCalibrateOscillatorDialog&>(d));
            d.ClickDlgButton(IDOK);
        });
    journal.clear();
    EXPECT_EQ(CCalibrateOscillatorDialog::ShowFor(Kolm(), "Kolm"), IDCANCEL);
    EXPECT_EQ(Calibrations(), "start;step 0;") << "no second step, no stop";
    // Guards the two index accesses below; further entries may follow and are not checked.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], cancelled + " (dialog ended)");
    EXPECT_EQ(journal[1], "title \"\"");
    // The connected states begin at 3, so a smaller one means that cancelling has dropped the
    // connection.
    EXPECT_LT(CObjectManager::GetApp()->GetVelk_State(), 3) << "the station link is down";
}

TEST_F(CalibrateOscillatorCancelTest, FromCancelTheTextComesWhileTheDialogIsOpen)
{
    station.AddFault(
        *station_sim::ParseFault("late:1000@" + std::to_string(int(Signal::endOscillatorCalibration))));
    velk::ui::ScriptDialog(
        [this](velk::ui::CDialog& d)
        {
            // Here the delayed request is the stop sent by Cancel. The IDCANCEL posted meanwhile
            // reaches a dialog that is already stopping, and a second stop in the requests would
            // show that it had been acted on.
            CancelDuringRequest(dynamic_cast<CCalibrateOscillatorDialog&>(d));
            d.ClickDlgButton(IDCANCEL);
        });
    journal.clear();
    EXPECT_EQ(CCalibrateOscillatorDialog::ShowFor(Kolm(), "Kolm"), IDCANCEL);
    EXPECT_EQ(Calibrations(), "start;stop 0;") << "one stop only";
    ASSERT_GE(journal.size(), 1u);
    // Unlike a cancelled step, where the dialog ends first, a cancelled stop tells its text while
    // the dialog has not yet ended.
    EXPECT_EQ(journal[0], cancelled + " (dialog open)");
    EXPECT_LT(CObjectManager::GetApp()->GetVelk_State(), 3) << "the station link is down";
}

} // namespace
