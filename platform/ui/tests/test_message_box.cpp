/*
 * Checks the message boxes: their look, their answers, and the ways an error or a user question
 * leads to one. A test queues a script before it causes a box; the script records the box and
 * returns the button to press, and scripts are used in the order they were queued. The fixture
 * resets the global error, message and script state around each test, and its end check fails if a
 * queued script was never used. Tests with a second thread keep the user-interface thread pumping
 * while the other waits for its box.
 */
#include "general/error_handler.h"
#include "general/general_log.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/messages.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/ui_script.h"
#include "ui_test_environment.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace
{

// What a scripted box looked like when it was answered.
struct SeenBox
{
    std::string caption;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons;
    // Stays empty if the box has no default button.
    std::string defaultButton;
    bool onGuiThread = false;
    bool modal = false;
    bool onTop = false;
};

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Queues a script that records the box and answers `answer`.
void ScriptRecording(SeenBox& seen, int answer)
{
    // The script keeps a reference to `seen`, so that object must live until the box has been
    // shown. It is filled in at that moment and not when the script is queued.
    velk::ui::ScriptMessageBox(
        [&seen, answer](QMessageBox& box) -> std::optional<int>
        {
            seen.caption = Utf8(box.windowTitle());
            seen.text = Utf8(box.text());
            seen.icon = box.icon();
            for (QAbstractButton* button : box.buttons())
                seen.buttons.push_back(Utf8(button->text().remove('&')));
            if (box.defaultButton())
                seen.defaultButton = Utf8(box.defaultButton()->text().remove('&'));
            seen.onGuiThread = QThread::currentThread() == qApp->thread();
            seen.modal = box.isModal();
            seen.onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            return answer;
        });
}

// The name of the parameter matters: the box shows the text of the failed condition, and a test
// expects exactly "ok" there. Renaming it changes that message.
bool RequireInTracedCall(bool ok)
{
    VELK_TRACE_FUNCTION("CBoxTest::Require()");
    if (!VELK_REQUIRE(ok))
        VELK_ERROR_RETURN(false);
    VELK_RETURN(true);
}

// Raises a data error with the given text and leaves by the recovering return, so the caller gets
// false and can carry on.
bool DataErrorInTracedCall(const char* text)
{
    VELK_TRACE_FUNCTION("CBoxTest::ReadReply()");
    VELK_DATA_ERROR(text);
    if (VELK_FAILED())
        VELK_ERROR_RETURN_RECOVER(false);
    VELK_RETURN(true);
}

class MessageBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Error reporting, the message core and the scripts are global, so what an earlier test
        // left behind is cleared before the presenter is installed.
        velk::ResetErrorReporting();
        velk::ResetMessageCore();
        velk::ui::ClearScripts();
        velk::ui::InstallMessageBoxPresenter();
        // Process id and test name together keep test runs that go on side by side out of each
        // other's files.
        m_dir = std::filesystem::temp_directory_path() /
                ("velk_ui_box_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        // Must be read before ClearScripts, which would set the count to 0 and hide a box that
        // never came.
        EXPECT_EQ(velk::ui::PendingScripts(), 0) << "a scripted box was never shown";
        velk::ui::ClearScripts();
        velk::ResetErrorReporting();
        velk::ResetMessageCore();
        std::filesystem::remove_all(m_dir);
    }

    std::string LogText() const
    {
        std::ifstream in(m_dir / "velk.log", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_dir;
};

TEST_F(MessageBoxes, TypeGivesButtonsIconDefaultAndTheAnswerIsTheButtonsId)
{
    struct Row
    {
        unsigned int type;
        QMessageBox::Icon icon;
        std::vector<std::string> buttons;
        std::string defaultButton;
        // In the rows with more than one button this differs from the default button, so a result
        // equal to it can come only from the script.
        int press;
    };
    const Row rows[] = {
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Information, {"OK"}, "OK", IDOK},
        {MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning, {"OK"}, "OK", IDOK},
        {MB_OK | MB_ICONSTOP, QMessageBox::Critical, {"OK"}, "OK", IDOK},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, {"Yes", "No"}, "Yes", IDNO},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, QMessageBox::Question, {"Yes", "No"}, "No", IDYES},
        {MB_OKCANCEL, QMessageBox::NoIcon, {"OK", "Cancel"}, "OK", IDCANCEL},
        {MB_YESNOCANCEL, QMessageBox::NoIcon, {"Yes", "No", "Cancel"}, "Yes", IDCANCEL},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        SeenBox seen;
        ScriptRecording(seen, row.press);
        EXPECT_EQ(AfxMessageBox("Question?", row.type), row.press);
        EXPECT_EQ(seen.caption, "Velk") << "the application's own caption";
        EXPECT_EQ(seen.text, "Question?");
        EXPECT_EQ(seen.icon, row.icon);
        // Both lists are sorted because Qt arranges the buttons by the platform's custom; which
        // buttons there are is checked, not their order.
        std::vector<std::string> buttons = seen.buttons;
        std::sort(buttons.begin(), buttons.end());
        std::vector<std::string> expected = row.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(seen.defaultButton, row.defaultButton);
        EXPECT_TRUE(seen.modal);
    }

    // The system's own box: its default caption, and above everything when system-modal; code page
    // 1252 text shown as such.
    SeenBox seen;
    ScriptRecording(seen, IDOK);
    // In code page 1252 the byte B0 is the degree sign and 80 the euro sign, hence the two
    // characters U+00B0 and U+20AC below. The null caption asks for the system's default one.
    EXPECT_EQ(MessageBox(nullptr, "Temperature 40\xB0 \x80", nullptr, MB_OK | MB_SYSTEMMODAL), IDOK);
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_EQ(seen.text, "Temperature 40\u00B0 \u20AC");
    EXPECT_TRUE(seen.onTop);
}

TEST_F(MessageBoxes, UnansweredBoxTakesItsDefaultButtonAndIsLogged)
{
    InitLogFile((m_dir / "velk.log").string().c_str());
    SetTraceLevel(3);
    // No script is queued, so the box falls back to its default. MB_DEFBUTTON2 makes that the
    // second button, No.
    EXPECT_EQ(AfxMessageBox("Replace the file?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox("Saved.", MB_OK), IDOK);
    // The log is closed before it is read back, so that its last lines are in the file.
    CloseLogFile();
    const std::string log = LogText();
    // The log gives the answer as a number: IDNO is 7 and IDOK is 1.
    EXPECT_NE(log.find("answered 7: Velk: Replace the file?"), std::string::npos) << log;
    EXPECT_NE(log.find("answered 1: Velk: Saved."), std::string::npos) << log;
}

// Dropping the dialog scripts leaves the boxes noted: a box shown after it is still noted and
// answered. ClearScripts drops both.
TEST_F(MessageBoxes, NotedBoxesOutliveClearDialogScripts)
{
    std::vector<std::string> noted;
    // Sets up two boxes to be noted, with Yes as the answer given. Both count as pending until
    // shown.
    velk::ui::NoteMessageBoxes(noted, 2, {IDYES});
    velk::ui::ScriptDialog([](velk::ui::CDialog&) {});
    velk::ui::ClearDialogScripts();
    EXPECT_EQ(velk::ui::PendingScripts(), 2);
    // The default button is No here, so IDYES shows that the noted answer was used and not the
    // fallback.
    EXPECT_EQ(AfxMessageBox("First?", MB_YESNO | MB_DEFBUTTON2), IDYES);
    EXPECT_EQ(noted, std::vector<std::string>{"First?"});
    velk::ui::ScriptDialog([](velk::ui::CDialog&) {});
    // One noted box and one dialog script are still waiting at this point; both have to go for the
    // count to reach 0.
    velk::ui::ClearScripts();
    EXPECT_EQ(velk::ui::PendingScripts(), 0);
}

TEST_F(MessageBoxes, ErrorHandlersBoxesGoThroughThePresenterWithTheirCaptions)
{
    ErrorHandlerCreate(1, (m_dir / "velk.err").string().c_str());
    SeenBox require, data, internal;
    // Queued in the order in which the errors are raised below, since each box takes the next
    // script.
    ScriptRecording(require, IDOK);
    ScriptRecording(data, IDOK);
    ScriptRecording(internal, IDOK);

    EXPECT_FALSE(RequireInTracedCall(false));
    EXPECT_FALSE(DataErrorInTracedCall("reply length 900 beyond 512"));
    VELK_INTERNAL_ERROR(INTERNAL_ERROR_IDB_FILE);
    // Clears the internal error just raised, so that the test can go on to its checks.
    velk::RecoverInternalError();

    // A raised error is shown in the system's box, with its default caption.
    EXPECT_EQ(require.caption, "Error");
    EXPECT_EQ(require.text, "Error message : \nok\n");
    EXPECT_EQ(require.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(data.caption, "Internal Error");
    EXPECT_EQ(data.text, "Error message : \nreply length 900 beyond 512\n");
    EXPECT_EQ(internal.caption, "Internal Error");
    EXPECT_EQ(internal.text, "Error message : \nAn error has been detected in an IDB file\n");
}

TEST_F(MessageBoxes, DisplayUserInfoShowsNoBoxInVisualModeZeroAndOneInModeTwo)
{
    g_visualMode = 0;
    // No script is queued, and none is needed: in this mode the question is answered Yes without a
    // box.
    EXPECT_EQ(DisplayUserInfo("Delete the IDB?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(velk::ui::PendingScripts(), 0);

    g_visualMode = 2;
    SeenBox seen;
    ScriptRecording(seen, IDNO);
    // The same question now answers No, the script's choice, which shows that the box was really
    // asked.
    EXPECT_EQ(DisplayUserInfo("Delete the IDB?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(seen.caption, "Velk");
    EXPECT_EQ(seen.text, "Delete the IDB?");
    EXPECT_EQ(seen.icon, QMessageBox::Question);

    // By string id, from the main program's string table.
    const velk::ui::StringResource strings[] = {{6001, "Connection to the station lost."}};
    velk::ui::RegisterResources({"", {}, strings, {}});
    SeenBox byId;
    ScriptRecording(byId, IDOK);
    EXPECT_EQ(DisplayUserInfo(6001u, MB_OK | MB_ICONEXCLAMATION), IDOK);
    // `strings` is a local array, so its registration is taken back before the array goes out of
    // scope.
    velk::ui::UnregisterResources("");
    EXPECT_EQ(byId.text, "Connection to the station lost.");
    EXPECT_EQ(byId.icon, QMessageBox::Warning);
}

TEST_F(MessageBoxes, ErrorRaisedOnAWorkerThreadShowsItsBoxOnTheGuiThread)
{
    ErrorHandlerCreate(1, (m_dir / "velk.err").string().c_str());
    SeenBox seen;
    ScriptRecording(seen, IDOK);
    std::atomic<bool> done{false};
    std::thread worker(
        [&]
        {
            DataErrorInTracedCall("frame check sequence wrong");
            done = true;
        });
    // The box is shown on this thread while the worker waits for the answer, so events must be
    // processed here. Joining first would leave each thread waiting for the other.
    EXPECT_TRUE(velk::ui::test::PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_TRUE(seen.onGuiThread);
    EXPECT_EQ(seen.caption, "Internal Error");
    EXPECT_EQ(seen.text, "Error message : \nframe check sequence wrong\n");
}

// The thread that waits for its box still answers what the user-interface thread sends it meanwhile,
// so the two do not lock up.
LRESULT AnsweringProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // 77 is a value the default procedure would not give for WM_APP, so getting it back proves
    // that this procedure ran.
    return message == WM_APP ? 77 : DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessageBoxes, ThreadWaitingForItsBoxStillAnswersMessagesSentToIt)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = AnsweringProc;
    wc.lpszClassName = "Box Worker";
    ASSERT_NE(RegisterClass(&wc), 0);
    std::atomic<HWND> window{nullptr};
    std::atomic<bool> sentAnswered{false};
    std::atomic<int> answer{0};
    // Gives no answer until the send below has returned. The final IDNO can therefore have been
    // given only after the worker had answered a message while its box was open or about to open.
    velk::ui::ScriptMessageBox([&](QMessageBox&) -> std::optional<int>
                               { return sentAnswered ? std::optional<int>(IDNO) : std::nullopt; });
    std::thread worker(
        [&]
        {
            // A window belongs to the thread that creates it, so it is made on the worker: a
            // message sent to it can then be answered by that thread alone.
            window = CreateWindow("Box Worker", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
            answer = AfxMessageBox("Retry the link?", MB_YESNO);
            DestroyWindow(window);
        });
    // The handle is null until the worker has created its window; sending earlier would have no
    // target.
    while (!window)
        std::this_thread::yield();
    // The worker is (or is about to be) waiting for the box; this send must still be answered.
    EXPECT_EQ(SendMessage(window, WM_APP, 0, 0), 77);
    sentAnswered = true;
    // 0 means no answer yet, which works because the ids of Yes and No are not 0.
    EXPECT_TRUE(velk::ui::test::PumpUntil([&] { return answer.load() != 0; }));
    worker.join();
    EXPECT_EQ(answer, IDNO);
}

} // namespace
