/*
 * Checks the terminal's main window and the program around it: command line kinds, stored sizes,
 * toolbar, status bar panes, closing, registration for automation, splash and About pictures. The
 * window tests build the frame inside the test process with the fixture's Start(), act on it
 * through messages or static calls, and read back window state, registry values or the error log.
 * Dialogs and message boxes are answered by scripts that have to be queued before the call that
 * opens them. The two Program tests instead fork the built executable with folders of its own and
 * watch it from outside through signals, files and a socket. Environment variables, operation
 * tables and g_ranOn outlive a single test, so a test that changes them sets them back at its end.
 */
#include "objects_fixture.h"
#include "private_bus.h"
#include "view_bar_fixture.h"
#include "platform/ui/internal/resource_picture.h"
#include "platform/ui/win_app.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_test_environment.h"
#include "outside/configure/configure.h"
#include "platform/core/clock.h"
#include "platform/ui/ui_script.h"
#include "velk/objects/oper_table.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/operation_manager.h"
#include "velk/shell/about_dialog.h"
#include "velk/shell/automation_server.h"
#include "velk/program/velk_main.h"
#include "velk/shell/splash.h"
#include "velk/shell/command_line.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/shell_constants.h"
#include "velk/resources/frame_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/view_manager.h"
#include "velk/shell/floating_dialog_bar.h"
#include "velk/shell/view_sheet.h"
#include "velk/views/base_view.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QToolBar>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace velk::shell;
using velk::ui::CRect;

// Both prefixes and any letter case lead to the same kind. A word without a prefix, such as
// "RegServer", and an unknown switch, such as "/Help", both fall back to an ordinary start instead
// of an error.
TEST(CommandLine, SwitchesAfterSlashOrDashInAnyCaseAndEverythingElseIsAnOrdinaryStart)
{
    struct Case
    {
        std::vector<const char*> args;
        StartKind kind;
    };
    const Case cases[] = {
        {{}, StartKind::kOrdinary},
        {{"/RegServer"}, StartKind::kRegisterServer},
        {{"-regserver"}, StartKind::kRegisterServer},
        {{"/UNREGSERVER"}, StartKind::kUnregisterServer},
        {{"-Unregister"}, StartKind::kUnregisterServer},
        {{"-Embedding"}, StartKind::kEmbedding},
        {{"/automation"}, StartKind::kAutomation},
        {{"/Help"}, StartKind::kOrdinary},
        {{"RegServer"}, StartKind::kOrdinary},
        {{"site.idb"}, StartKind::kOrdinary},
    };
    for (const Case& c : cases)
    {
        // The program's own name comes first, as in a real argv, so the case with no arguments is
        // passed with a count of 1 and not 0.
        std::vector<const char*> argv{"velk"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(ClassifyCommandLine(static_cast<int>(argv.size()), argv.data()), c.kind)
            << (c.args.empty() ? "(none)" : c.args[0]);
    }
}

// The terminal's main window, made as the program makes it (view_bar_fixture.h).
class Shell : public shell_test::ViewBarTest
{
protected:
    // The outer rectangle in screen coordinates, borders and title included. This is the size that
    // the stored width and height are compared with.
    static CRect Outer(CMainFrame* frame)
    {
        CRect r;
        frame->GetWindowRect(&r);
        return r;
    }
    // Asks for exactly six panes, the count that the first frame test checks. If a pane is added,
    // this loop and the expected width lists have to change together.
    static std::vector<int> Widths(CMainFrame* frame)
    {
        std::vector<int> widths;
        for (int i = 0; i < 6; ++i)
        {
            UINT id = 0;
            UINT style = 0;
            int width = 0;
            frame->StatusBar().GetPaneInfo(i, id, style, width);
            widths.push_back(width);
        }
        return widths;
    }
};

// With no settings stored the frame falls back to 640 by 480. The second half shows which size is
// kept: the last one the window had while neither minimised nor maximised.
TEST_F(Shell, WithoutSettingsTheFrameOpens640By480CentredAndStoresItsLastNormalSizeAtClose)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Outer(frame).Width(), 640);
    EXPECT_EQ(Outer(frame).Height(), 480);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // A tolerance of 2 pixels, because the centre of a rectangle in whole pixels is rounded and
    // the two rectangle types need not round alike.
    EXPECT_NEAR(Outer(frame).CenterPoint().x, screen.center().x(), 2);
    EXPECT_EQ(frame->GetTitleText(), "Velk");
    EXPECT_EQ(frame->StatusBar().GetCount(), 6);
    EXPECT_EQ(frame->StatusBar().GetItemID(5), 4002u);
    EXPECT_NE(frame->GetOperationManager(), nullptr);
    EXPECT_NE(frame->GetViewManager(), nullptr);

    // The move has to come before the minimising: 700 by 500 is then the last normal size, and it
    // is what the close must write, not the size of the minimised window.
    frame->MoveWindow(10, 10, 700, 500);
    frame->ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(frame->GetStoredWidth(), 700) << "minimising keeps the last normal size";
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(CMainFrame::Get(), nullptr);
    EXPECT_EQ(GetRegString("SOFTWARE\\Halvex AB\\Velk Windows", "Velk Width", "", 0), "700");
    EXPECT_EQ(GetRegString("SOFTWARE\\Halvex AB\\Velk Windows", "Velk Height", "", 0), "500");
    // The default of 7 is a value the frame would not store here, so reading 0 shows that the
    // value was really written and not just missing.
    EXPECT_EQ(GetRegDword("SOFTWARE\\Halvex AB\\Velk Windows", "Velk Maximized", 7, 0), 0u);
}

// An empty width text is not the same as a missing value, yet gives the same 640. The height of
// 300 is taken as stored, so the two sizes are read independently of each other.
TEST_F(Shell, StoredSizesAndAnEmptyWidthTextOpenTheFrameAsTheSettingsSay)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    SetRegValue("SOFTWARE\\Halvex AB\\Velk Windows", "Velk Width", "", 0);
    SetRegValue("SOFTWARE\\Halvex AB\\Velk Windows", "Velk Height", "300", 0);
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Outer(frame).Width(), 640) << "an empty text counts as 640";
    EXPECT_EQ(Outer(frame).Height(), 300);
}

// The frame is made once for each mode, and the toolbar's command numbers and icons are compared
// as two lists that run in step.
TEST_F(Shell, ProductionModeDecidesTheExpertCreateButton)
{
    for (DWORD mode : {0u, 1u})
    {
        // Below the base path the installation names.
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows\\File", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        SetRegValue("SOFTWARE\\Halvex AB\\Velk Windows\\File", "Production Mode", mode, 0);
        CMainFrame* frame = Start();
        ASSERT_NE(frame, nullptr);
        std::vector<UINT> ids;
        std::vector<std::string> icons;
        // The toolbar's Qt actions are taken in the same order as its items, so index i means the
        // same button in both. A separator counts as an item too, with ID 0 and no icon name.
        const QList<QAction*> actions = qobject_cast<QToolBar*>(frame->ToolBar().GetWidget())->actions();
        for (int i = 0; i < frame->ToolBar().GetCount(); ++i)
        {
            ids.push_back(frame->ToolBar().GetItemID(i));
            icons.push_back(actions[i]->icon().name().toStdString());
        }
        // The full list is the one for mode 1. The zeros are the separators.
        std::vector<UINT> expected{46042, 46141, 0, 46304, 46177, 0, 46273, 46204, 0, 46129};
        // The desktop's icons, from the theme the set-up installs.
        std::vector<std::string> expectedIcons{"network-transmit-receive",
                                               "network-offline",
                                               "",
                                               "document-new",
                                               "document-properties",
                                               "",
                                               "go-down",
                                               "go-up",
                                               "",
                                               "system-search"};
        // In mode 0 the button at index 4, command 46177, is missing while the separators stay, so
        // 46304 stands alone in its group. Both lists lose the same index to remain in step.
        if (mode == 0)
        {
            expected.erase(expected.begin() + 4);
            expectedIcons.erase(expectedIcons.begin() + 4);
        }
        EXPECT_EQ(ids, expected) << "Production Mode " << mode;
        EXPECT_EQ(icons, expectedIcons) << "Production Mode " << mode;
        // The frame must go before the next pass, since the setting is checked on a newly made
        // frame.
        frame->DestroyWindow();
        ClearErrorStatus();
    }
}

// There are two width formulas, one for the start and one for a resize, and hiding the progress
// display goes back to the first. Pane 1 stays 0 wide in all of them, and the last two panes keep
// 10 and 95 pixels.
TEST_F(Shell, PaneWidthsFollowTheStartAndTheResizeFormulasAndTheProgressDisplayRestoresTheMessageLine)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    RECT bar;
    frame->StatusBar().GetClientRect(&bar);
    const int width = bar.right - bar.left;
    // A worked start: a bar 640 wide gives (640 - 165) / 4 = 118, so the panes are 236, 0, 118,
    // 118, 10 and 95. The division drops the remainder.
    const int w = (width - 165) / 4;
    EXPECT_EQ(Widths(frame), (std::vector<int>{2 * w, 0, w, w, 10, 95})) << "at start-up";
    for (int cx : {800, 500})
    {
        frame->MoveWindow(0, 0, cx, 400);
        frame->StatusBar().GetClientRect(&bar);
        // After a resize pane 0 gets one share and not two, and 70 is taken off instead of 165. A
        // bar 800 wide gives (800 - 70) / 4 = 182 for panes 0, 2 and 3.
        const int r = (bar.right - bar.left - 70) / 4;
        EXPECT_EQ(Widths(frame), (std::vector<int>{r, 0, r, r, 10, 95})) << cx;
    }
    CString before = "Ready to connect";
    CMainFrame::SetMessageFooterText(&before);
    CMainFrame::ShowProgressBar(TRUE);
    EXPECT_TRUE(frame->Progress().IsWindowVisible());
    EXPECT_FALSE(frame->IsWindowEnabled());
    // This text is set while the progress display is up and must not outlast it: once the display
    // is hidden, pane 0 shows the text that stood there before.
    CString during = "Reading IDB";
    CMainFrame::SetMessageFooterText(&during);
    CMainFrame::ShowProgressBar(FALSE);
    EXPECT_FALSE(frame->Progress().IsWindowVisible());
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), "Ready to connect");
    frame->StatusBar().GetClientRect(&bar);
    // One division by 2, not twice the quarter share used at start-up, and the two can differ by a
    // pixel. A bar 500 wide gives 335 / 2 = 167 here, against 2 * (335 / 4) = 166.
    EXPECT_EQ(Widths(frame)[0], (bar.right - bar.left - 165) / 2);
    EXPECT_EQ(Widths(frame)[1], 0);
}

// Blanks around the title text are cut off, and a text of blanks alone counts as empty, so no
// dangling " - " is left after the program's name.
TEST_F(Shell, TitleAndStateIcons)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    const std::pair<const char*, const char*> titles[] = {
        {"", "Velk"}, {"   ", "Velk"}, {"x", "Velk - x"}, {"  site 12  ", "Velk - site 12"}};
    for (const auto& [text, title] : titles)
    {
        frame->SetVelk_TitleText(text);
        EXPECT_EQ(frame->GetTitleText(), title) << "'" << text << "'";
    }
    // Type 0 comes last on purpose of the check: pane 4 then holds an icon from type 3, and 0 has
    // to take it away. The tip text is set for type 0 as well.
    for (int type : {1, 2, 3, 0})
    {
        CMainFrame::SetCommandStateInformation(type, "tip");
        EXPECT_EQ(frame->StatusBar().GetStatusBarCtrl().GetIcon(4) != nullptr, type != 0) << type;
        EXPECT_EQ(frame->StatusBar().GetStatusBarCtrl().GetTipText(4), "tip");
    }
}

// The operation manager and the views know the frame only through callbacks. Each static call here
// has to show its effect on the frame made by Start(), which is how the wiring is checked.
TEST_F(Shell, CallbacksReachTheFrameAndAClickWhileBusyIsEaten)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    CViewManager* views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    COperationManager::UpdateViews();
    COperationManager::RebuildViews();
    ASSERT_NE(views->GetFloatBar(), nullptr);
    EXPECT_EQ(views->GetFloatBar()->GetPropertySheet()->GetPage(0), views->GetView(0));
    CString text = "Disconnecting";
    COperationManager::ShowFooterText(&text);
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), "Disconnecting");
    velk::views::SetSelectedObjectFooter(text);
    // The footer text goes to pane 0 and the selected object's text to pane 3. The same words are
    // used for both, so the pane number is what tells the two paths apart.
    EXPECT_EQ(frame->StatusBar().GetPaneText(3), "Disconnecting");
    EXPECT_EQ(velk::views::GetViewContextMenu(), CMainFrame::GetContextMenu());
    // Busy is set through the operation manager and released through the views. Both must
    // therefore act on one and the same state in the frame.
    COperationManager::SetBusy(TRUE);
    EXPECT_TRUE(frame->IsBusy());
    // MA_ACTIVATEANDEAT lets the window come to the front but throws the click away, so no command
    // starts while another one is running.
    EXPECT_EQ(frame->SendMessage(WM_MOUSEACTIVATE, 0, 0), MA_ACTIVATEANDEAT);
    velk::views::SetViewBusy(FALSE);
    EXPECT_FALSE(frame->IsBusy());
}

// Closes the same frame twice: first answered No, which must leave everything as it was, then Yes,
// which must close without waiting.
TEST_F(Shell, ClosingWithAChangedIdbAsksAndNoKeepsTheTerminalRunningWhileYesClosesAtOnceWithNoLinkUp)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    Hold({{KindOf(FuncType(3)), 1, FuncType(3), 0}});
    ASSERT_NE(CObjectManager::GetApp(), nullptr);
    // The changed mark is what makes the close ask; it stays set after No, so the second close
    // asks again.
    CObjectManager::GetApp()->Set_IsChanged(true);
    std::vector<std::string> asked;
    velk::ui::ScriptMessageBox(
        [&](QMessageBox& box) -> std::optional<int>
        {
            asked.push_back(box.text().toStdString());
            return IDNO;
        });
    frame->SendMessage(WM_CLOSE);
    ASSERT_EQ(asked, std::vector<std::string>{"Do you want to exit without saving or installing the IDB ?"});
    EXPECT_EQ(CMainFrame::Get(), frame) << "No keeps the terminal running";
    EXPECT_FALSE(frame->IsBusy());
    // The default "none" comes back, so a close that was called off has stored no size. Sizes are
    // written only when the close goes through.
    EXPECT_EQ(GetRegString("SOFTWARE\\Halvex AB\\Velk Windows", "Velk Width", "none", 0), "none");

    velk::CVirtualClock& clock = m_clock;
    const auto start = clock.MonotonicMs();
    velk::ui::ScriptMessageBoxAnswer(IDYES);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(CMainFrame::Get(), nullptr);
    // The test clock is virtual, so a wait for a link to go down would show as elapsed time even
    // if the test itself ran fast.
    EXPECT_EQ(clock.MonotonicMs() - start, 0u) << "no link was up: nothing to wait for";
    EXPECT_EQ(GetRegString("SOFTWARE\\Halvex AB\\Velk Windows", "Velk Width", "none", 0), "640");
}

// Opens the key for reading instead of creating it, so that asking whether a key exists can't
// bring it into being.
bool KeyExists(const std::string& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// A file that can't be opened gives an empty text and no error. Callers that need to tell a
// missing file from an empty one have to check for it separately.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the whole program object once per argument in one set of folders. What one case leaves in
// the registry and the service file is the starting state of the next.
TEST_F(Shell, EachStartKindOpensAWindowOrTheRecordsAndOnlyAnOrdinaryStartMakesTheFilesAnew)
{
    // The automation objects are served on the session bus, so the test stops here unless it has a
    // private one.
    ASSERT_FALSE(shell_test::PrivateSessionBus().empty());
    const std::filesystem::path service =
        folder / "xdg-data/dbus-1/services/se.halvex.VelkAutomation.service";
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    const std::string appId = kAppIdKey;
    const std::string server = ServerKeyOf("Quil_Wizard");
    // The field recordsAfter is the state after the case, not what the case did: "-embedding" has
    // true because the records of "/RegServer" are still there, and the last two have false
    // because an ordinary start writes none.
    struct Case
    {
        const char* argument; // null: none
        bool window;
        bool recordsAfter;
    };
    // In this order: the register start leaves the records, the unregister start takes them away.
    const Case cases[] = {
        {"/RegServer", false, true},    {"-embedding", false, true}, {"/Automation", false, true},
        {"-UnregServer", false, false}, {nullptr, true, false},      {"/unknown", true, false},
    };
    for (const Case& c : cases)
    {
        const std::string label = c.argument ? c.argument : "(none)";
        // Both files get a marker line before each start. It must survive the starts without a
        // window, which may happen beside a running terminal, and be gone after an ordinary start,
        // which begins the files anew.
        for (const char* file : {"velk.err", "velk.log"})
            std::ofstream(data / file) << "a running terminal's lines\n";
        std::vector<const char*> argv{"velk"};
        if (c.argument)
            argv.push_back(c.argument);
        {
            // The inner scope ends the program object before the records and files are looked at,
            // so the checks below see what is left after a complete run.
            CVelkApp velk;
            velk.SetArguments(static_cast<int>(argv.size()), argv.data());
            const BOOL run = velk.InitInstance();
            EXPECT_EQ(run != FALSE, c.window) << label;
            EXPECT_EQ(CMainFrame::Get() != nullptr, c.window) << label;
            EXPECT_TRUE(AutomationServed()) << label << ": the class objects while it runs";
            // Where a window came up it is destroyed before ExitInstance, the same order as at a
            // normal end of the program.
            if (CMainFrame::Get() != nullptr)
                CMainFrame::Get()->DestroyWindow();
            velk.ExitInstance();
            EXPECT_FALSE(AutomationServed()) << label << ": revoked at exit";
        }
        EXPECT_EQ(KeyExists(appId), c.recordsAfter) << label;
        EXPECT_EQ(std::filesystem::exists(service), c.recordsAfter) << label;
        EXPECT_EQ(KeyExists(server), c.recordsAfter) << label;
        // The comparison reads: the marker is missing exactly when the case opened a window.
        for (const char* file : {"velk.err", "velk.log"})
            EXPECT_EQ(ReadText(data / file).find("a running terminal's lines") == std::string::npos, c.window)
                << label << " " << file;
        // Sets the error handler up again on the test's error path after the program object has
        // ended, then clears the status so that the next case starts without an error.
        ErrorHandlerCreate(0, ErrPath().c_str());
        ClearErrorStatus();
        // Checked only for the first case, the one that writes the service file. The opening quote
        // after Exec= belongs to the expected text, since a program path may hold blanks.
        if (label == "/RegServer")
        {
            EXPECT_NE(ReadText(service).find("Name=se.halvex.VelkAutomation\nExec=\""), std::string::npos)
                << "the bus starts the program for a client";
        }
    }
}

// Writing the paths needs the records to be there already: without them the call returns false.
// The order below, script, server, keys, then paths, is the order that makes it succeed.
TEST_F(Shell, TheServerPathsReportARecordNotWritten)
{
    EXPECT_FALSE(CMFCAppModule::WriteServerPaths("/opt/velk/velk")) << "no records yet";
    ASSERT_TRUE(ApplyAppIdScript());
    ASSERT_TRUE(RegisterAutomationServer());
    ASSERT_TRUE(CMFCAppModule::OpenServerKeys());
    EXPECT_TRUE(CMFCAppModule::WriteServerPaths("/opt/velk/velk"));
    // Each class has the program path in quotes, as a command line needs it, while the type
    // library entry below holds the bare path.
    for (const std::string& c : AutomationClasses())
        EXPECT_EQ(GetRegString(ServerKeyOf(c).c_str(), "", "", 0), "\"/opt/velk/velk\"") << c;
    EXPECT_EQ(GetRegString(kTypeLibKey, "", "", 0), "/opt/velk/velk");
    UnregisterAutomationServer();
    RemoveAppIdScript();
    EXPECT_FALSE(KeyExists(ServerKeyOf("VelkZipOperation")));
}

// Where RecordRun notes the objects it was run on. Operations are plain function pointers and
// can't carry a capture, so a test points this at its own vector before running one and must not
// leave it pointing at a vector that has gone.
std::vector<const CBaseObject*>* g_ranOn = nullptr;
void RecordRun(CBaseObject* object)
{
    g_ranOn->push_back(object);
}

// A unit whose operations are on or off as the case says.
template <class Unit> struct Switched : Unit
{
    explicit Switched(int instance, bool enabled) : Unit(instance), on(enabled) {}
    // Answers the same for every operation number, so a case is decided by the object alone.
    bool IsOperationEnabled(int) override { return on; }
    bool on;
};

// Three rules are checked. From the main menu a PDU is searched for: the first enabled one runs
// and the selection is ignored. From a context menu the selected PDU or SU runs, if it belongs to
// the list's kind. For other kinds the first object of the list is taken without a search.
TEST_F(Shell, ASingleObjectOperationRunsOnTheObjectThatItsMenuAndTheSelectionSay)
{
    constexpr UINT kCommand = 46777;
    // The same command is registered for all three classes, so which table is used depends on the
    // objects in the list and not on the number.
    CPDU_Obj::AddOperFunc(1, kCommand, RecordRun, 255, 0, oitPlain, 0);
    CSU_Obj::AddOperFunc(1, kCommand, RecordRun, 255, 0, oitPlain, 0);
    CFAN_Obj::AddOperFunc(1, kCommand, RecordRun, 255, 0, oitPlain, 0);
    Switched<CPDU_Obj> pduOff(0, false), pduOn(1, true), pduOn2(2, true);
    Switched<CSU_Obj> su(0, true);
    Switched<CFAN_Obj> fan(0, true), fan2(1, true), fanOff(2, false);
    // An empty ran means that nothing may run, and that this is no error: the error status is
    // checked for every case.
    struct Case
    {
        const char* name;
        std::vector<CBaseObject*> list;
        CBaseObject* selected;
        bool mainMenu;
        std::vector<const CBaseObject*> ran;
    };
    // Two cases are easy to get wrong. With the selected PDU switched off nothing runs, although
    // an enabled one is in the list. With {&fanOff, &fan} nothing runs either, because the search
    // for an enabled object is for PDUs and not for fans.
    const Case cases[] = {
        {"menu: the first PDU it is enabled on", {&pduOff, &pduOn, &pduOn2}, nullptr, true, {&pduOn}},
        {"menu: no PDU enabled", {&pduOff}, nullptr, true, {}},
        {"menu: the selection does not count", {&pduOn, &pduOn2}, &pduOn2, true, {&pduOn}},
        {"context: the selected PDU", {&pduOn, &pduOn2}, &pduOn2, false, {&pduOn2}},
        {"context: the selected SU", {&su}, &su, false, {&su}},
        {"context: a selection of another kind", {&pduOn}, &su, false, {&pduOn}},
        {"context: the selected PDU switched off", {&pduOn}, &pduOff, false, {}},
        {"other kinds: the first object", {&fan, &fan2}, &fan2, false, {&fan}},
        {"other kinds: the first object switched off", {&fanOff, &fan}, nullptr, true, {}},
    };
    for (const Case& c : cases)
    {
        // A new vector for each case, and g_ranOn is moved to it before the operation runs, so no
        // case sees the objects of the one before.
        std::vector<const CBaseObject*> ran;
        g_ranOn = &ran;
        CArray<CBaseObject*> list;
        for (CBaseObject* object : c.list)
            list.Add(object);
        CMainFrame::RunSingleObjectOperation(list, kCommand, c.selected, c.mainMenu);
        EXPECT_EQ(ran, c.ran) << c.name;
        EXPECT_EQ(GetErrorStatus(), 0) << c.name;
    }
    // An empty list is a caller's mistake and is reported through the error log with the text of
    // the broken condition, not by a crash.
    CArray<CBaseObject*> none;
    CMainFrame::RunSingleObjectOperation(none, kCommand, nullptr, true);
    EXPECT_NE(NewErrors().find("objectList.GetSize() >= 1"), std::string::npos);
    ClearErrorStatus();
    CArray<CBaseObject*> unknown;
    unknown.Add(&fan);
    // Here there is an object, but 46778 is in no table. That breaks a different condition, so the
    // two mistakes can be told apart in the log.
    CMainFrame::RunSingleObjectOperation(unknown, kCommand + 1, nullptr, true);
    EXPECT_NE(NewErrors().find("found == true"), std::string::npos);
    ClearErrorStatus();
    g_ranOn = nullptr;
    // The operations were registered per class and not per object, so they would still be there
    // for later tests after these objects are gone.
    COperationTable::DeleteAllRegistered();
}

// OpenDialog gets only a command number and has to find the object itself. The IDB object is found
// because its class's table holds 46555.
TEST_F(Shell, OpenDialogFindsTheObjectWhoseTableHoldsTheCommand)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    std::vector<const CBaseObject*> ran;
    g_ranOn = &ran;
    CIDB_Obj::AddOperFunc(1, 46555, RecordRun, 255);
    frame->OpenDialog(46555);
    EXPECT_EQ(ran, std::vector<const CBaseObject*>{frame->GetObjectManager()->GetIDB_Obj()});
    // No table holds 46556, so no object is collected and the report is the one for an empty
    // object list.
    frame->OpenDialog(46556);
    EXPECT_NE(NewErrors().find("objectList.GetSize() >= 1"), std::string::npos);
    ClearErrorStatus();
    g_ranOn = nullptr;
}

// The frame reads the value at its start and writes it back at its close. Types 0 and 1 end with
// the 1 read at the start; type 2 leaves the 0 that was set in between.
TEST_F(Shell, ThePcmActiveValueIsKeptExceptOnARemoteOverIpTerminal)
{
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_CURRENT_USER, kPcmKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    RegCloseKey(key);
    for (const char* type : {"0", "1", "2"})
    {
        // The type has to be in the environment before Start(), and the registry value too, since
        // the frame takes both in while it is made.
        setenv("VELK_TERMINAL_TYPE", type, 1);
        SetRegValue(kPcmKey, kPcmActive, DWORD{1}, 0);
        CMainFrame* frame = Start();
        ASSERT_NE(frame, nullptr);
        // Something else switches the PCM link off meanwhile; the frame writes back what it read.
        SetRegValue(kPcmKey, kPcmActive, DWORD{0}, 0);
        frame->SendMessage(WM_CLOSE);
        ASSERT_EQ(CMainFrame::Get(), nullptr);
        EXPECT_EQ(GetRegDword(kPcmKey, kPcmActive, 7, 0), std::string(type) == "2" ? 0u : 1u)
            << "type " << type;
    }
    // The environment belongs to the whole process, so the type goes back to 0 for the tests that
    // follow.
    setenv("VELK_TERMINAL_TYPE", "0", 1);
}

// The logo pane is drawn by the program itself, so the test calls DrawItem directly on a picture
// of its own and looks at single pixels.
TEST_F(Shell, TheLogoKeepsItsWhiteTransparentOnAnyPaneBackground)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    // Two unlike backgrounds, a light grey and a blue: a logo with one fixed background colour
    // painted in could match at most one of them.
    for (const QColor background : {QColor(212, 208, 200), QColor(40, 90, 160)})
    {
        // The size of the logo pane, 95 wide like the last pane in the width test.
        QImage pane(95, 18, QImage::Format_RGB32);
        pane.fill(background);
        velk::ui::CBitmap picture;
        ASSERT_TRUE(picture.CreateFromImage(pane));
        velk::ui::CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        velk::ui::CBitmap* old = dc.SelectObject(&picture);
        DRAWITEMSTRUCT item{};
        item.itemID = 5;
        item.hDC = dc;
        item.rcItem = RECT{0, 0, 95, 18};
        frame->StatusBar().DrawItem(&item);
        // The picture is taken out of the device context before it is read, as a bitmap should not
        // be used elsewhere while it is selected into one.
        dc.SelectObject(old);
        const QImage drawn = picture.GetImage();
        EXPECT_EQ(drawn.pixel(8, 8), qRgb(0, 0, 96)) << "the logo's mark";
        EXPECT_EQ(drawn.pixel(60, 2), background.rgb()) << "its white shows the pane";
        EXPECT_EQ(drawn.pixel(40, 12), qRgb(0, 0, 96)) << "the logo's bar";
    }
}

// The main window as a technician first sees it: the picture at places that do not rest on the font
// (toolbar pictures, the logo, the state panes, the empty client area) and the bars' geometry.
TEST_F(Shell, TheMainWindowsPictureAndGeometry)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    // The condition is never true, so this simply runs the event loop up to its limit and lets
    // pending layout and painting finish before anything is measured.
    velk::ui::test::PumpUntil([] { return false; }, 100);
    QWidget* window = frame->GetWidget();
    std::string geometry;
    const auto line = [&](const std::string& name, const QRect& r)
    {
        geometry += name + " " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                    std::to_string(r.width()) + "x" + std::to_string(r.height()) + "\n";
    };
    line("window", window->rect());
    std::vector<QPoint> samples;
    QWidget* toolbar = frame->ToolBar().GetWidget();
    for (int i = 0; i < frame->ToolBar().GetCount(); ++i)
    {
        RECT r;
        frame->ToolBar().GetItemRect(i, &r);
        // The right and bottom of a RECT lie just outside it, while this QRect constructor takes
        // the last pixel inside. A button from 0 to 23 thus becomes 0 to 22, which QRect again
        // counts as 23 wide.
        const QRect item(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        const QRect placed(toolbar->mapTo(window, item.topLeft()), item.size());
        line("button " + std::to_string(frame->ToolBar().GetItemID(i)), placed);
        // A separator is listed in the geometry but gives no sample point, as it has no picture to
        // compare.
        if (frame->ToolBar().GetItemID(i) != 0)
            samples.push_back(placed.center());
    }
    QWidget* bar = frame->StatusBar().GetWidget();
    for (int i = 0; i < frame->StatusBar().GetCount(); ++i)
    {
        RECT r;
        frame->StatusBar().GetItemRect(i, &r);
        const QRect pane(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        const QRect placed(bar->mapTo(window, pane.topLeft()), pane.size());
        line("pane " + std::to_string(i), placed);
        if (i == 5)
        {
            samples.push_back(placed.topLeft() + QPoint(8, 8));  // the logo's mark
            samples.push_back(placed.topLeft() + QPoint(60, 2)); // its white, transparent
        }
        if (i == 4)
            samples.push_back(placed.center());
    }
    samples.push_back(window->rect().center());
    // The geometry is compared as text, so a moved bar shows as a readable difference. The picture
    // is compared at the sample points, which keep clear of text.
    EXPECT_GOLDEN(geometry, "main_window_geometry.txt");
    EXPECT_IMAGE_GOLDEN(frame->Grab(), "main_window.png", samples);
}

// The colour in the middle of a picture control: the local pictures are blue, the remote ones green.
QRgb MiddleOf(velk::ui::CWnd* picture)
{
    const QImage image = picture->Grab();
    return image.pixel(image.width() / 2, image.height() / 2);
}

// The buffer starts out as zeros, so it is an empty text if nothing is written to it. The splash
// and the About box are both compared with this one source.
std::string Revision()
{
    char revision[260] = {};
    GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision);
    return revision;
}

// The type is read again for every window made, so one process can show all three. Types 1 and 2
// share the remote picture, and only type 0 has the local one.
TEST_F(Shell, SplashAndAboutShowThePictureOfTheTerminalTypeAndTheInstallationsRevision)
{
    struct Case
    {
        const char* type;
        QRgb picture;
    };
    const Case cases[] = {{"0", qRgb(0, 64, 128)}, {"1", qRgb(0, 128, 64)}, {"2", qRgb(0, 128, 64)}};
    for (const Case& c : cases)
    {
        setenv("VELK_TERMINAL_TYPE", c.type, 1);
        CSplashWnd::ShowSplashScreen(nullptr);
        CSplashWnd* splash = CSplashWnd::Current();
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(MiddleOf(splash->GetDlgItem(CSplashWnd::kPicture)), c.picture) << "type " << c.type;
        EXPECT_EQ(splash->GetDlgItemText(CSplashWnd::kRevision).GetString(), Revision());
        splash->HideSplashScreen();
        EXPECT_EQ(CSplashWnd::Current(), nullptr);

        bool scripted = false;
        // Queued before DoModal because that call doesn't return until the box is closed; the
        // click on OK at the script's end is what closes it.
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& about)
            {
                scripted = true;
                EXPECT_EQ(about.GetTemplateId(), 4000u);
                EXPECT_EQ(MiddleOf(about.GetDlgItem(CAboutDlg::kPicture)), c.picture);
                EXPECT_EQ(about.GetDlgItemText(CAboutDlg::kRevision).GetString(), Revision());
                EXPECT_FALSE(about.GetDlgItem(CAboutDlg::kBuild)->IsWindowVisible())
                    << "\"Build: \" never shows";
                about.ClickDlgButton(IDOK);
            });
        CAboutDlg about;
        EXPECT_EQ(about.DoModal(), IDOK);
        // The checks on the box live inside the script. Without this flag a script that never ran
        // would let them pass unnoticed.
        EXPECT_TRUE(scripted);
    }
    setenv("VELK_TERMINAL_TYPE", "0", 1);
}

// The program's pictures, made in code, read back pixel for pixel in the format their bytes name:
// opaque ones, and ones with transparency and half-transparent pixels, of even and odd widths.
TEST_F(Shell, ThePicturesMadeInCodeReadBackPixelForPixel)
{
    // Marks in the first and last pixel, red at (0, 0) and blue at (6, 2), show rows in the wrong
    // order or shifted. The width of 7 matters because BMP rows are padded to a multiple of four
    // bytes.
    QImage opaque(7, 3, QImage::Format_RGB32);
    opaque.fill(QColor(10, 20, 30));
    opaque.setPixelColor(0, 0, QColor(255, 0, 0));
    opaque.setPixelColor(6, 2, QColor(0, 0, 255));
    QImage clear(16, 16, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    {
        // The braces end the painter before the picture is copied below. Antialiasing gives the
        // ellipse the half-transparent edge pixels the test needs.
        QPainter p(&clear);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(224, 160, 0));
        p.drawEllipse(1, 1, 13, 13);
    }
    QImage odd(5, 2, QImage::Format_ARGB32);
    odd.fill(QColor(0, 128, 0, 128));
    // Fully transparent, yet with a colour of its own: (1, 2, 3) must come back too, which a
    // detour through premultiplied alpha would turn into 0.
    odd.setPixelColor(4, 1, QColor(1, 2, 3, 0));
    for (const QImage& picture : {opaque, clear, odd})
    {
        const std::vector<unsigned char> bytes = velk::ui::PictureBytes(picture);
        const char* format = velk::ui::PictureFormat(bytes);
        ASSERT_STREQ(format, "BMP");
        // By the image reader, and as the resources read it.
        QImage read;
        ASSERT_TRUE(read.loadFromData(bytes.data(), static_cast<int>(bytes.size()), format));
        for (const QImage& image : {read, velk::ui::ResourcePicture(bytes)})
        {
            // Compared separately, because the conversion to ARGB32 below gives an opaque picture
            // an alpha of 255 and would hide that the channel was added or lost.
            EXPECT_EQ(image.hasAlphaChannel(), picture.hasAlphaChannel()) << picture.width();
            EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                      picture.convertToFormat(QImage::Format_ARGB32))
                << picture.width() << "x" << picture.height();
        }
    }
}

// Time is measured on the virtual clock. The wait may last up to 5000, but the splash must go
// between 2000 and 2100 ms, so a timer that fires late fails as well as an early one.
TEST_F(Shell, TheSplashGoesAtItsTimerAfter2000Ms)
{
    velk::CVirtualClock& clock = m_clock;
    const auto start = clock.MonotonicMs();
    CSplashWnd::ShowSplashScreen(nullptr);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(velk::ui::test::PumpUntil([] { return CSplashWnd::Current() == nullptr; }, 5000));
    EXPECT_GE(clock.MonotonicMs() - start, 2000u);
    EXPECT_LT(clock.MonotonicMs() - start, 2100u);
}

// The built program, offscreen, in settings and data folders of its own below `folder`; with
// `notifySocket` named to it as the service managers' notification socket.
pid_t StartProgram(const std::filesystem::path& folder, const char* notifySocket = nullptr)
{
    std::filesystem::create_directories(folder / "runtime");
    // The runtime folder has to belong to the user alone, mode 0700, as the XDG base directory
    // rules demand of XDG_RUNTIME_DIR.
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    // The variables are set after the fork, in the child only, so the test's own environment and
    // later tests are not touched.
    const pid_t child = fork();
    if (child == 0)
    {
        setenv("VELK_CONFIG_DIR", (folder / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder / "machine").c_str(), 1);
        setenv("VELK_DATA_DIR", (folder / "data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (notifySocket != nullptr)
            setenv("NOTIFY_SOCKET", notifySocket, 1);
        // Returns only if the program could not be started. _exit then leaves without running the
        // test process's exit handlers in the copy, and the status 127 fails the callers' check
        // for 0.
        execl(VELK_PROGRAM, VELK_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Ended by SIGTERM.
TEST(Program, SigtermGoesThroughTheClosePathAndTheSizesAreStored)
{
    // A writable array and not a literal pointer, because mkdtemp puts the folder's real name in
    // place of the X letters.
    char name[] = "/tmp/velk-shell-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::filesystem::path folder = name;
    const pid_t child = StartProgram(folder);
    ASSERT_GE(child, 0);
    // The program holds the stop signals back until its close path takes them.
    const auto log = folder / "data" / "velk.log";
    // Waits for the log file as the sign that the start has come far enough to hold SIGTERM back;
    // sent earlier, the signal would simply kill the process. 2000 rounds of 10 ms make at least
    // 20 seconds.
    for (int i = 0; i < 2000 && !std::filesystem::exists(log); ++i)
        usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(log));
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A process killed by the signal is not WIFEXITED, so this tells a close through the program's
    // own path from a plain kill.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by its own close path, not by the signal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not ended by an error at its start";
    EXPECT_EQ(ReadText(folder / "data" / "velk.err"), "");
    // All files below the user folder are joined and searched, so the test doesn't depend on how
    // the settings are split into files or named.
    std::string settings;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "user"))
        if (entry.is_regular_file())
        {
            std::ifstream in(entry.path());
            settings += std::string(std::istreambuf_iterator<char>(in), {});
        }
    EXPECT_NE(settings.find("Velk Width"), std::string::npos);
    EXPECT_NE(settings.find("640"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// Once its start is done the program says so, once, to the notification socket it was given, by path
// or in the abstract namespace.
TEST(Program, TheEndOfTheStartIsToldOnceToTheNotificationSocket)
{
    char name[] = "/tmp/velk-shell-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::filesystem::path folder = name;
    // Abstract names are no files in the test's folder but are shared by other processes, so the
    // process number keeps two runs at the same time apart.
    const std::string abstractName = "@velk-shell-notify-" + std::to_string(getpid());
    for (const std::string& socketName : {(folder / "notify").string(), abstractName})
    {
        // A datagram socket keeps each message whole, so one recv is one notification.
        // SOCK_CLOEXEC keeps the descriptor out of the program started below.
        const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketName.data(), socketName.size());
        // The "@" is only the written form of an abstract name; the kernel wants a zero byte
        // there. The program is given the "@" form and has to make the same change itself.
        if (address.sun_path[0] == '@')
            address.sun_path[0] = '\0';
        // The length is counted exactly up to the end of the name. In an abstract name zero bytes
        // count, so passing the size of the whole structure would bind a different, longer name.
        ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address),
                       static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketName.size())),
                  0)
            << socketName;
        // Started only after the bind, so the socket is there whenever the program sends, and a
        // message waits in its queue until it is read.
        const pid_t child = StartProgram(folder, socketName.c_str());
        ASSERT_GE(child, 0);
        pollfd ready{fd, POLLIN, 0};
        char text[64] = {};
        // Waits up to 60 seconds for the first message, so a program that never reports fails here
        // instead of blocking in recv.
        ASSERT_EQ(poll(&ready, 1, 60000), 1) << socketName << ": no word of the start's end";
        // "READY=1" is 7 bytes and comes without a terminator. One byte less than the buffer is
        // read, so the zeros it was filled with end the text for the comparison below.
        EXPECT_EQ(recv(fd, text, sizeof text - 1, 0), 7) << socketName;
        EXPECT_STREQ(text, "READY=1") << socketName;
        kill(child, SIGTERM);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << socketName;
        // Asked only after the program has ended, when no more can arrive. MSG_DONTWAIT makes an
        // empty queue return -1 at once, while a second message would give its length.
        EXPECT_EQ(recv(fd, text, sizeof text, MSG_DONTWAIT), -1) << socketName << ": told once only";
        close(fd);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
