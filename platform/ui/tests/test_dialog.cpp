/*
 * Tests CDialog and the Win32-style dialog calls against one template that holds a control of
 * every kind used here. The fixture registers the template, an icon and a clip under a module
 * name, and removes them after the test. A modal call blocks, so a test first queues a script with
 * ScriptDialog; the modal loop runs it on the open dialog, and its clicks or EndDialog calls
 * decide the result that DoModal, DialogBoxParam or RunModalLoop returns. TearDown fails a test
 * whose script was never taken. Other tests create the dialog modeless and inspect its Qt widgets
 * directly.
 */
#include "general/general_log.h"
#include "platform/core/messages.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/icons.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden_image.h"
#include "ui_test_environment.h"

#include <QBuffer>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace
{

using velk::ui::CDialog;
using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr UINT kTestDialogId = 107;
// Control 1013 names this icon by the text "109", so the two must change together.
constexpr UINT kIconId = 109;
constexpr UINT kClipId = 108;

// A password dialog with one control of every kind, and a few that start hidden or disabled.
const DialogControl kTestControls[] = {
    {1007, ControlKind::kStatic, "Enter password for user@host:", kChild | SS_LEFT, 7, 5, 161, 18},
    {1008, ControlKind::kEdit, "", kChild | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 24, 103,
     14},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 45, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 62, 45, 50, 14},
    {IDHELP, ControlKind::kButton, "&Help", kChild | BS_PUSHBUTTON | WS_TABSTOP, 116, 45, 50, 14},
    {1010, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 63, 103, 14},
    {1011, ControlKind::kStatic, "Caps &Lock is on", WS_CHILD | SS_CENTER, 116, 65, 50, 8},
    {1012, ControlKind::kButton, "Details", kChild | WS_DISABLED, 116, 24, 50, 14},
    {1013, ControlKind::kIcon, "109", kChild | SS_ICON, 150, 2, 21, 20},
    {1014, ControlKind::kAnimation, "", kChild | ACS_TRANSPARENT, 130, 2, 17, 19},
    {1016, ControlKind::kEdit, "", kChild | WS_BORDER | WS_TABSTOP, 116, 63, 50, 14},
};
const DialogTemplate kTestDialogs[] = {
    {kTestDialogId, "Using Secure Shell Client", "MS Shell Dlg", 8,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND, 175, 82, kTestControls},
};

// A 4 x 4 clip of two frames (red, then blue), 50 ms each, looping.
const unsigned char kClip[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0xF1, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00,
    0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xFF, 0x0B, 0x4E, 0x45, 0x54, 0x53, 0x43, 0x41,
    0x50, 0x45, 0x32, 0x2E, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x04, 0x05, 0x00, 0x00,
    0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x0D, 0x04, 0x41, 0x10, 0x04,
    0x41, 0x10, 0x04, 0x41, 0x10, 0x04, 0x41, 0x10, 0x05, 0x00, 0x21, 0xF9, 0x04, 0x04, 0x05, 0x00, 0x00,
    0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x0D, 0x0C, 0xC3, 0x30, 0x0C,
    0xC3, 0x30, 0x0C, 0xC3, 0x30, 0x0C, 0xC3, 0x30, 0x05, 0x00, 0x3B,
};

// A 16 x 16 icon, solid green, as PNG bytes.
const std::vector<unsigned char>& IconPng()
{
    // The image is encoded on the first call and shared by later ones, and the returned reference
    // stays valid until the program ends.
    static const std::vector<unsigned char> png = []
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(QColor(0, 160, 0));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return std::vector<unsigned char>(bytes.begin(), bytes.end());
    }();
    return png;
}

// The base-unit formula worked out on its own: d * base / div, halves away from zero.
int Px(int units, int base, int div)
{
    // Adding half the divisor before a truncating division rounds halves up, which holds for units
    // of zero or more. For example 7 units across are 7 * 6 = 42, plus 2 is 44, and 44 / 4 is 11
    // pixels, where the exact value is 10.5.
    return (units * base + div / 2) / div;
}

class Dialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Message state such as the quit request made by QuitRequestEndsTheModalLoop must not
        // reach another test, so it is reset both before and after.
        velk::ResetMessageCore();
        velk::ui::ClearScripts();
        // The table is a member and not a local, so it stays alive for as long as it is
        // registered: gtest destroys the fixture after TearDown.
        m_binaries = {
            {velk::ui::ResourceType::kIcon, kIconId, IconPng()},
            {velk::ui::ResourceType::kClip, kClipId, std::span<const unsigned char>(kClip)},
        };
        m_module = velk::ui::RegisterResources({"ui_tests.dll", kTestDialogs, {}, m_binaries});
        // The process id and the test name keep test processes that run at the same time out of
        // each other's files. The folder is emptied first in case an earlier process with the same
        // id left one behind.
        m_dir = std::filesystem::temp_directory_path() /
                ("velk_ui_dialog_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        // The count must be read before the scripts are cleared, or it would be zero whatever
        // happened. A test that leaves a script on purpose has to clear it itself.
        EXPECT_EQ(velk::ui::PendingScripts(), 0) << "a scripted dialog never ran";
        velk::ui::ClearScripts();
        velk::ui::UnregisterResources("ui_tests.dll");
        velk::ResetMessageCore();
        std::filesystem::remove_all(m_dir);
    }

    std::vector<velk::ui::BinaryResource> m_binaries;
    HINSTANCE m_module = nullptr;
    std::filesystem::path m_dir;
};

TEST_F(Dialogs, TemplateControlsStandAtTheirBaseUnitRectanglesInResourceOrder)
{
    CDialog dialog(kTestDialogId, nullptr, m_module);
    ASSERT_TRUE(dialog.Create());
    QWidget* window = dialog.GetWidget();
    // 175 * 6 / 4 is 262.5 and 82 * 13 / 8 is 133.25, which round to 263 and 133.
    EXPECT_EQ(window->size(), QSize(263, 133)) << "175 x 82 units";
    EXPECT_EQ(dialog.GetWindowText(), "Using Secure Shell Client");

    const auto& controls = dialog.Controls();
    ASSERT_EQ(controls.size(), std::size(kTestControls));
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        const DialogControl& row = kTestControls[i];
        SCOPED_TRACE(row.id);
        EXPECT_EQ(controls[i]->GetDlgCtrlID(), row.id);
        EXPECT_EQ(dialog.GetDlgItem(row.id), controls[i]);
        EXPECT_EQ(controls[i]->GetWidget()->geometry(),
                  QRect(Px(row.x, 6, 4), Px(row.y, 13, 8), Px(row.cx, 6, 4), Px(row.cy, 13, 8)));
        // Visibility is asked relative to the dialog, so the answer depends on the control's own
        // style and not on whether the dialog is on screen. Control 1011 is the row that starts
        // hidden.
        EXPECT_EQ(controls[i]->GetWidget()->isVisibleTo(window), (row.style & WS_VISIBLE) != 0);
        EXPECT_EQ(controls[i]->GetWidget()->isEnabled(), (row.style & WS_DISABLED) == 0);
        // An icon row's text names its resource and is not a caption, so it is not compared.
        if (row.kind != ControlKind::kIcon)
        {
            EXPECT_EQ(dialog.GetDlgItemText(row.id), row.text);
        }
    }
    // One row worked by hand: 7,5 161 x 18 units.
    EXPECT_EQ(dialog.GetDlgItem(1007)->GetWidget()->geometry(), QRect(11, 8, 242, 29));
    // Tab order is resource order; kinds and styles as the template says.
    EXPECT_EQ(dialog.GetDlgItem(1008)->GetWidget()->nextInFocusChain(), dialog.GetDlgItem(IDOK)->GetWidget());
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.GetDlgItem(1008)->GetWidget())->echoMode(),
              QLineEdit::Password);
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.GetDlgItem(1010)->GetWidget())->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK)->GetWidget())->isDefault());
    EXPECT_FALSE(qobject_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL)->GetWidget())->isDefault());
    // The label draws the text without its mnemonic mark, while the loop above has already checked
    // that GetDlgItemText still returns it with the ampersand.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.GetDlgItem(1011)->GetWidget())->text(), "Caps Lock is on");
    EXPECT_FALSE(qobject_cast<QLabel*>(dialog.GetDlgItem(1013)->GetWidget())->pixmap().isNull());
    // The chosen font fits the base units.
    EXPECT_LE(velk::ui::DialogBaseUnitX(window->font()), velk::ui::kBaseUnitX);
    EXPECT_LE(QFontMetrics(window->font()).height(), velk::ui::kBaseUnitY);

    // Code page 1252 both ways; what it cannot hold reads back as '?'.
    dialog.SetDlgItemText(1010, "caf\xE9 \x80 \x9C");
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.GetDlgItem(1010)->GetWidget())->text(),
              QString::fromUtf8("café € œ"));
    EXPECT_EQ(dialog.GetDlgItemText(1010), "caf\xE9 \x80 \x9C");
    // The text goes in through the widget because SetDlgItemText takes code page 1252 bytes, which
    // cannot express this letter.
    qobject_cast<QLineEdit*>(dialog.GetDlgItem(1010)->GetWidget())->setText(QString::fromUtf8("Ω1"));
    EXPECT_EQ(dialog.GetDlgItemText(1010), "?1");
    // The edit has to be empty again before the typing cases, because leftover characters would
    // count towards the limit of 5.
    dialog.SetDlgItemText(1010, "");

    // Typing: the limit holds in any edit; an edit without auto-scroll takes only what it can show.
    struct Typing
    {
        int id;
        // Zero means that no limit is set, so the width of the box alone must stop the typing.
        // Control 1016 is 50 units wide, which is 75 pixels, and 15 is a loose upper bound for the
        // letter W in that space.
        UINT limit;
        int maxTaken;
    };
    for (const Typing& t : {Typing{1010, 5, 5}, Typing{1016, 0, 15}})
    {
        SCOPED_TRACE(t.id);
        auto* edit = static_cast<velk::ui::CEdit*>(dialog.GetDlgItem(t.id));
        if (t.limit)
            edit->SetLimitText(t.limit);
        auto* line = qobject_cast<QLineEdit*>(edit->GetWidget());
        line->setFocus();
        for (int i = 0; i < 60; ++i)
            line->insert("W");
        // Without this check an edit that refused every letter would pass the upper bound.
        EXPECT_GT(edit->GetWindowText().GetLength(), 0);
        EXPECT_LE(edit->GetWindowText().GetLength(), t.maxTaken);
    }
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.GetDlgItem(1007), nullptr);
}

// Loose on purpose: fonts differ between machines, the layout does not.
TEST_F(Dialogs, RendersLikeItsGoldenImage)
{
    CDialog dialog(kTestDialogId, nullptr, m_module);
    ASSERT_TRUE(dialog.Create());
    const std::filesystem::path written = m_dir / "password_dialog.png";
    ASSERT_TRUE(dialog.SaveImage(written.string().c_str()));
    const QImage actual(QString::fromStdString(written.string()));
    ASSERT_FALSE(actual.isNull()) << written;
    // The points are in pixels of the 263 x 133 image. Px turns template units into them: 160
    // across and 10 down become 240 and 16, inside the icon's rectangle.
    EXPECT_IMAGE_GOLDEN(actual, "password_dialog.png",
                        {
                            {2, 2},                         // the dialog's face
                            {260, 130},                     // its far corner
                            {Px(8, 6, 4), Px(27, 13, 8)},   // inside the password edit
                            {Px(160, 6, 4), Px(10, 13, 8)}, // inside the icon
                        });
    // The icon is one solid colour and does not depend on fonts, so this pixel can be compared
    // exactly.
    EXPECT_EQ(actual.pixelColor(Px(160, 6, 4), Px(10, 13, 8)), QColor(0, 160, 0)) << "the icon resource";
}

// The password dialog of the tunnel, as the class library form: handlers by id per class.
class CPasswordDialog : public CDialog
{
public:
    explicit CPasswordDialog(HINSTANCE module) : CDialog(kTestDialogId, nullptr, module) {}

    CString m_password;
    // The start value differs from the expected empty text, so the check fails if OnDestroy never
    // runs.
    CString m_passwordAtDestroy = "unset";
    CString m_noteAtDestroy;
    int m_helpClicks = 0;
    int m_cancels = 0;

protected:
    BOOL OnInitDialog() override
    {
        SetDlgItemText(1007, "Enter password for admin@10.0.0.5:");
        return TRUE;
    }
    void OnOK() override
    {
        // The password has to be copied before the base class ends the dialog, because the field
        // already reads as empty in OnDestroy. At most 50 characters are kept.
        m_password = GetDlgItemText(1008).Left(50);
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        ++m_cancels;
        CDialog::OnCancel();
    }
    void OnDestroy() override
    {
        m_passwordAtDestroy = GetDlgItemText(1008);
        m_noteAtDestroy = GetDlgItemText(1010);
    }
    void OnHelp() { ++m_helpClicks; }

    const velk::ui::CommandMap* GetCommandMap() const override
    {
        // The map is static, so its address stays valid after the return and all instances share
        // it. It builds on the base class's map and adds the Help button; OK and Cancel still
        // reach their overrides.
        static const velk::ui::CommandMap map{CDialog::DialogCommandMap(),
                                              {velk::ui::OnClicked(IDHELP, &CPasswordDialog::OnHelp)}};
        return &map;
    }
};

TEST_F(Dialogs, ModalDialogDrivenByIdAnswersAndKeepsNoPassword)
{
    struct Row
    {
        const char* name;
        std::function<void(CDialog&)> drive;
        INT_PTR result;
        const char* password;
        int helpClicks;
    };
    const Row rows[] = {
        {"OK after Help",
         [](CDialog& d)
         {
             d.SetDlgItemText(1008, "s3cret pass");
             d.SetDlgItemText(1010, "a note");
             d.ClickDlgButton(IDHELP);
             EXPECT_FALSE(d.ClickDlgButton(1012)) << "disabled";
             d.ClickDlgButton(IDOK);
         },
         IDOK, "s3cret pass", 1},
        {"Cancel",
         [](CDialog& d)
         {
             d.SetDlgItemText(1008, "typed then cancelled");
             d.ClickDlgButton(IDCANCEL);
         },
         IDCANCEL, "", 0},
        {"close box",
         [](CDialog& d)
         {
             d.SetDlgItemText(1008, "typed");
             d.GetWidget()->close();
         },
         IDCANCEL, "", 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CPasswordDialog dialog(m_module);
        // The script is queued before DoModal, which does not return until the dialog has ended.
        // It captures the row by reference, which works because it runs within that call.
        velk::ui::ScriptDialog(
            [&](CDialog& d)
            {
                EXPECT_TRUE(d.IsModalLoopRunning());
                EXPECT_TRUE(d.GetWidget()->isVisible());
                EXPECT_EQ(d.GetDlgItemText(1007), "Enter password for admin@10.0.0.5:");
                row.drive(d);
            });
        EXPECT_EQ(dialog.DoModal(), row.result);
        // OnOK alone fills this member, so after Cancel or the close box it must still be empty,
        // whatever was typed.
        EXPECT_EQ(dialog.m_password, row.password);
        EXPECT_EQ(dialog.m_helpClicks, row.helpClicks);
        EXPECT_EQ(dialog.m_passwordAtDestroy, "") << "wiped before the dialog goes";
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    }
}

TEST_F(Dialogs, UnattendedDialogIsCancelledAndLoggedWithoutItsTexts)
{
    InitLogFile((m_dir / "velk.log").string().c_str());
    SetTraceLevel(3);
    CPasswordDialog dialog(m_module);
    // No script is queued here, so nobody could answer the dialog. It has to end through OnCancel,
    // exactly once, instead of waiting.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_cancels, 1) << "cancelled as by its Escape key";
    // The log is closed before it is read, so that all of its lines have reached the file.
    CloseLogFile();
    std::ifstream in(m_dir / "velk.log");
    std::ostringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("Dialog \"Using Secure Shell Client\" not shown"), std::string::npos)
        << log.str();
    // The title may appear in the log, but the text set in OnInitDialog must not, since it can
    // name a user and a host.
    EXPECT_EQ(log.str().find("admin@10.0.0.5"), std::string::npos);

    CDialog missing(4242, nullptr, m_module);
    // A dialog without a template cannot be created, which DoModal reports as -1 and not as a
    // button id.
    EXPECT_EQ(missing.DoModal(), -1);
}

// What the dialog procedure saw.
struct ProcState
{
    LPARAM initParam = 0;
    int timers = 0;
    // Atomic because another thread sets it while the GUI thread reads it in the procedure.
    std::atomic<bool> stop{false};
    char typed[64] = {};
    HICON icon = nullptr;
    bool iconShown = false;
};

INT_PTR CALLBACK_ConnectingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A plain function has no object of its own, so the pointer given with WM_INITDIALOG is kept
    // here for later messages. That serves one dialog at a time.
    static ProcState* state = nullptr;
    if (message == WM_INITDIALOG)
    {
        state = reinterpret_cast<ProcState*>(lParam);
        state->initParam = lParam;
        SetDlgItemText(dialog, 1007, "Trying to connect to 10.0.0.5 using SECURE SHELL");
        // The icon is asked for at 8 x 8 although the resource is 16 x 16, so the test can see
        // that it was scaled. The test destroys the handle after the dialog has ended.
        state->icon =
            LoadImage(GetModuleHandle("ui_tests.dll"), MAKEINTRESOURCE(kIconId), IMAGE_ICON, 8, 8, 0);
        SendMessage(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(state->icon));
        state->iconShown = !velk::ui::CWnd::FromHandle(dialog)->GetWidget()->windowIcon().isNull();
        // The repeating timer also makes sure that messages keep coming, without which the stop
        // flag would not be noticed in an idle dialog.
        SetTimer(dialog, 1, 20, nullptr);
        return TRUE;
    }
    if (!state)
        return FALSE;
    // Any message while the stop flag is set ends the dialog with Cancel.
    if (state->stop)
    {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    if (message == WM_TIMER)
    {
        ++state->timers;
        return TRUE;
    }
    // Other commands, IDCANCEL among them, fall through to FALSE and leave the dialog open.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
    {
        GetDlgItemText(dialog, 1008, state->typed, sizeof state->typed);
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

TEST_F(Dialogs, DialogProcedureFormSeesInitCommandsAndTimers)
{
    {
        ProcState state;
        velk::ui::ScriptDialog(
            [](CDialog& d)
            {
                EXPECT_EQ(d.GetDlgItemText(1007), "Trying to connect to 10.0.0.5 using SECURE SHELL");
                d.SetDlgItemText(1008, "pw");
                d.ClickDlgButton(IDOK);
            });
        EXPECT_EQ(DialogBoxParam(m_module, MAKEINTRESOURCE(kTestDialogId), nullptr, CALLBACK_ConnectingProc,
                                 reinterpret_cast<LPARAM>(&state)),
                  IDOK);
        EXPECT_EQ(state.initParam, reinterpret_cast<LPARAM>(&state));
        EXPECT_STREQ(state.typed, "pw");
        EXPECT_TRUE(state.iconShown);
        EXPECT_EQ(velk::ui::IconImage(state.icon).size(), QSize(8, 8));
        EXPECT_TRUE(DestroyIcon(state.icon));
        // The first call released the handle, so a second one must report failure, and the handle
        // no longer yields an image.
        EXPECT_FALSE(DestroyIcon(state.icon));
        EXPECT_TRUE(velk::ui::IconImage(state.icon).isNull());
        EXPECT_EQ(LoadImage(m_module, MAKEINTRESOURCE(4242), IMAGE_ICON, 16, 16, 0), nullptr);
    }
    {
        // Cancel (IDCANCEL) is the procedure's to handle: unhandled, it leaves the dialog open, and the
        // stop flag set on another thread ends it at the next timer.
        ProcState state;
        velk::ui::ScriptDialog([](CDialog& d) { d.ClickDlgButton(IDCANCEL); });
        std::thread stopper(
            [&]
            {
                // At one timer every 20 ms, 150 ms leaves room for about seven, so the check for
                // at least two holds on a slow machine too. It also proves that the Cancel click
                // did not end the dialog.
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                state.stop = true;
            });
        EXPECT_EQ(DialogBoxParam(m_module, MAKEINTRESOURCE(kTestDialogId), nullptr, CALLBACK_ConnectingProc,
                                 reinterpret_cast<LPARAM>(&state)),
                  IDCANCEL);
        // The thread uses the local state by reference, so it must finish before the block ends.
        stopper.join();
        EXPECT_GE(state.timers, 2);
        DestroyIcon(state.icon);
    }
    // The procedure would use the null parameter as its state, so this call depends on no dialog
    // being made for the unknown id.
    EXPECT_EQ(DialogBoxParam(m_module, MAKEINTRESOURCE(4242), nullptr, CALLBACK_ConnectingProc, 0), -1);
}

TEST_F(Dialogs, QuitRequestEndsTheModalLoop)
{
    CDialog dialog(kTestDialogId, nullptr, m_module);
    velk::ui::ScriptDialog([](CDialog&) { PostQuitMessage(3); });
    EXPECT_EQ(dialog.DoModal(), -1);
    // Ending the loop does not use up the quit request: it and its code remain readable for outer
    // loops.
    EXPECT_TRUE(velk::IsQuitRequested());
    EXPECT_EQ(velk::GetQuitExitCode(), 3);
}

// A handler that ends the dialog and then waits (a message box, a station request) lets that wait's
// pump take the loop's wake-up; the dialog still ends, without another message coming.
TEST_F(Dialogs, AnEndFollowedByANestedPumpStillEndsTheModalLoop)
{
    CDialog dialog(kTestDialogId, nullptr, m_module);
    QObject watchdog;
    bool rescued = false;
    velk::ui::ScriptDialog(
        [&](CDialog& d)
        {
            d.EndDialog(IDOK);
            MSG msg;
            // This loop empties the queue, including whatever message EndDialog posted to wake the
            // modal loop.
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
            // If the modal loop stays asleep, this posts a message after five seconds, so the test
            // fails instead of hanging. The timer is tied to the watchdog object and dies with it,
            // so in a good run the lambda is never called.
            QTimer::singleShot(5000, &watchdog,
                               [&]
                               {
                                   rescued = true;
                                   d.PostMessage(WM_NULL);
                               });
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(rescued);
}

// A modeless dialog that shows only when its owner runs its modal loop; it counts its windows' shows.
class CPreparedDialog : public CDialog
{
public:
    explicit CPreparedDialog(HINSTANCE module) : CDialog(kTestDialogId, nullptr, module)
    {
        // Set in the constructor because Create reads it.
        m_showOnCreate = false;
    }
    BOOL Create()
    {
        if (!CDialog::Create())
            return FALSE;
        // The widget exists only after the base class has created it. The counter therefore misses
        // any show during creation, which the test covers by checking that the window is not
        // visible.
        GetWidget()->installEventFilter(&m_counter);
        return TRUE;
    }
    int Shows() const { return m_counter.shows; }

private:
    struct ShowCounter : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            shows += event->type() == QEvent::Show ? 1 : 0;
            // Returning false passes the event on, so counting does not change how the window
            // behaves.
            return false;
        }
        int shows = 0;
    } m_counter;
};

TEST_F(Dialogs, ModelessDialogsModalLoopRunsUntilEndDialogUnlessItEndedWhileBeingPrepared)
{
    {
        CPreparedDialog dialog(m_module);
        ASSERT_TRUE(dialog.Create());
        EXPECT_FALSE(dialog.GetWidget()->isVisible());
        velk::ui::ScriptDialog(
            [](CDialog& d)
            {
                EXPECT_TRUE(d.IsModalLoopRunning());
                EXPECT_TRUE(d.GetWidget()->isVisible());
                d.EndDialog(7);
            });
        EXPECT_EQ(dialog.RunModalLoop(), 7);
        EXPECT_GE(dialog.Shows(), 1);
        EXPECT_FALSE(dialog.IsModalLoopRunning());
        EXPECT_FALSE(dialog.GetWidget()->isVisible());
    }
    {
        CPreparedDialog dialog(m_module);
        ASSERT_TRUE(dialog.Create());
        dialog.EndDialog(IDCANCEL);
        bool ran = false;
        velk::ui::ScriptDialog([&](CDialog&) { ran = true; });
        // The dialog was ended before its loop began, so the stored result comes back at once,
        // without showing the window or taking the script.
        EXPECT_EQ(dialog.RunModalLoop(), IDCANCEL);
        EXPECT_FALSE(ran);
        EXPECT_EQ(velk::ui::PendingScripts(), 1) << "the loop never ran to take it";
        EXPECT_EQ(dialog.Shows(), 0);
        // The script was left over on purpose and must go, or TearDown would report it.
        velk::ui::ClearScripts();
    }
}

TEST_F(Dialogs, DoModalOnAWorkerThreadRunsOnTheGuiThread)
{
    std::atomic<bool> done{false};
    std::atomic<bool> onGuiThread{false};
    INT_PTR result = 0;
    velk::ui::ScriptDialog(
        [&](CDialog& d)
        {
            onGuiThread = QThread::currentThread() == qApp->thread();
            d.ClickDlgButton(IDOK);
        });
    std::thread worker(
        [&]
        {
            CDialog dialog(kTestDialogId, nullptr, m_module);
            result = dialog.DoModal();
            done = true;
        });
    // The GUI thread has to keep pumping while the worker waits in DoModal. Joining first would
    // block both threads, because the dialog runs on this one. The result is read after the join,
    // so it needs no atomic.
    EXPECT_TRUE(velk::ui::test::PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(onGuiThread);
}

TEST_F(Dialogs, PositionTopmostAndCentring)
{
    CDialog dialog(kTestDialogId, nullptr, m_module);
    ASSERT_TRUE(dialog.Create());
    dialog.CenterWindow();
    RECT rect;
    dialog.GetWindowRect(&rect);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of tolerance covers the rounding when an odd width or height is halved.
    EXPECT_NEAR((rect.left + rect.right) / 2, screen.center().x(), 1);
    EXPECT_NEAR((rect.top + rect.bottom) / 2, screen.center().y(), 1);

    // SWP_NOSIZE makes the two zeros for the size be ignored, so the width checked below must be
    // unchanged.
    ASSERT_TRUE(
        SetWindowPos(dialog.GetSafeHwnd(), HWND_TOPMOST, rect.left, rect.top - 150, 0, 0, SWP_NOSIZE));
    EXPECT_TRUE(dialog.GetWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its window flags change, so the window must have been shown again
    // after becoming topmost.
    EXPECT_TRUE(dialog.IsWindowVisible());
    RECT moved;
    GetWindowRect(dialog.GetSafeHwnd(), &moved);
    EXPECT_EQ(moved.top, rect.top - 150);
    EXPECT_EQ(moved.right - moved.left, rect.right - rect.left);
    // ShowWindow returns whether the window was visible before the call, and EnableWindow whether
    // it was disabled, hence TRUE here and FALSE below.
    EXPECT_TRUE(ShowWindow(dialog.GetSafeHwnd(), SW_HIDE));
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_FALSE(EnableWindow(GetDlgItem(dialog.GetSafeHwnd(), IDOK), FALSE)) << "was enabled";
    EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
}

TEST_F(Dialogs, AnimationPlaysItsClipWhenOneIsInstalled)
{
    CDialog dialog(kTestDialogId, nullptr, m_module);
    ASSERT_TRUE(dialog.Create());
    auto* animation = static_cast<velk::ui::CAnimateCtrl*>(dialog.GetDlgItem(1014));
    EXPECT_FALSE(animation->Open(m_module, 999)) << "no such clip";
    // With no clip open there is nothing to play, so Play must fail after the failed Open.
    EXPECT_FALSE(animation->Play(0, 0xFFFF, 0xFFFFFFFFu));
    ASSERT_TRUE(animation->Open(m_module, kClipId));
    // As in the Win32 animation control, these arguments mean from the first frame to the last,
    // repeated without end. That is why the clip must still be playing after both frames were
    // seen.
    ASSERT_TRUE(animation->Play(0, 0xFFFF, 0xFFFFFFFFu));
    std::set<int> frames;
    // The clip changes its frame every 50 ms, so 2000 ms is ample. The return value can be ignored
    // because the number of frames is checked next.
    velk::ui::test::PumpUntil(
        [&]
        {
            frames.insert(animation->CurrentFrame());
            return frames.size() >= 2;
        },
        2000);
    EXPECT_GE(frames.size(), 2u) << "both frames were shown";
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(animation->Close());
    EXPECT_FALSE(animation->IsPlaying());
}

} // namespace
