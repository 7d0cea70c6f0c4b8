// The station-wide monitor selection: the trees as they open, the moves between them with the station's
// presence check, the log file's checks and probe, the start grouped by object, its entry and help.
#include "views_fixture.h"

#include "velk/monitors/views/monitor_selection_dialog.h"
#include "velk/objects/station/misc_operations.h"
#include "velk/operation/display/display_monitor_view.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/monitor_dialog_resources.h"

#include "common/monitor_object_table.h"
#include "kolm/protocol/kolm_session.h"
#include "platform/core/case_1252.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/help.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/ui_script.h"
#include "test_support/desktop_opener.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

using namespace velk::resources;
using Dialog = CMonitorSelectionDialog;
using velk::ui::CTreeCtrl;

// Runs the real dialog under a script: Run registers the script, Operate opens the dialog, and the
// script works on its trees and buttons while it is open. A pair moves by selecting an item of the
// available tree and calling AddMonitor, which succeeds only once Offer has put the monitor's path
// into the scripted station's list. Trees are compared as flat text through Shape, and what must
// outlive the dialog is copied into locals of the test. Children takes a snapshot of one level in
// tree order, so it is called again after every move.
std::vector<HTREEITEM> Children(const CTreeCtrl& tree, HTREEITEM parent)
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item))
        items.push_back(item);
    return items;
}

// "group: object, object; group: ..." of a tree.
std::string Shape(const CTreeCtrl& tree)
{
    // Each object's text follows a blank, so a group RX with the objects A and B reads "RX: A B;".
    // A root without groups gives the empty string, which is how the tests recognise an empty
    // start tree.
    std::string out;
    for (HTREEITEM group : Children(tree, tree.GetRootItem()))
    {
        out += std::string(tree.GetItemText(group).GetString()) + ":";
        for (HTREEITEM item : Children(tree, group))
            out += std::string(" ") + tree.GetItemText(item).GetString();
        out += ";";
    }
    return out;
}

class MonitorSelectionDialogTest : public views_test::ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        g_visualMode = 1;
        quil.scriptMonitors = true;
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder =
            std::filesystem::temp_directory_path() / ("velk-monitor-selection-" + std::to_string(::getpid()));
        // An earlier process with the same id may have left files behind, and a stale "new.log"
        // would change what the log file check meets.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // A script that was registered but did not run would otherwise wait for a dialog of a
        // later test.
        velk::ui::ClearScripts();
        std::filesystem::remove_all(folder);
        ViewsTest::TearDown();
    }
    // Runs the dialog with the script; the script answers whether it ended the dialog itself.
    void Run(const std::function<bool(Dialog& d)>& script)
    {
        // The script has to be registered before Operate, which returns only when the dialog has
        // ended; that is also why the lambda may hold the caller's locals by reference.
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                // A script that answers false gets Cancel pressed for it, so an early return after
                // a failure cannot leave the dialog open. A script that has pressed OK answers
                // true, and the ended dialog is not clicked again.
                if (!script(static_cast<Dialog&>(d)))
                    d.ClickDlgButton(IDCANCEL);
            });
        Dialog::Operate(nullptr);
    }
    // The first group of the available tree with at least `objects` objects.
    static HTREEITEM GroupWith(const CTreeCtrl& tree, std::size_t objects)
    {
        // The station parameter group is passed over because the presence check accepts it without
        // asking for a list, so it could not show a refusal. The result is null when no group is
        // large enough, and the callers test for that.
        for (HTREEITEM group : Children(tree, tree.GetRootItem()))
            if (Children(tree, group).size() >= objects &&
                int(tree.GetItemData(group)) != Dialog::kStationParameter)
                return group;
        return nullptr;
    }
    // The station offers the group's monitor on its units.
    void Offer(const CTreeCtrl& tree, HTREEITEM group)
    {
        CString path;
        CString name;
        g_monitorObjectTable.GetMonitorInternalName(int(tree.GetItemData(group)), path, name);
        // The list is keyed by the path up to its last slash and holds the whole path:
        // "RTS/RX/C/DIV" is offered under "RTS/RX/C". That is the group the check asks for when
        // the station lacks short monitor names.
        quil.offered[path.Left(path.ReverseFind('/')).GetString()].push_back(path.GetString());
    }
    std::string Path(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

// Every control where its dialog units put it, the client the template's size, and the picture.
TEST_F(MonitorSelectionDialogTest, TheFormStandsOnItsDialogUnits)
{
    // The dash is a value the script clears first, so a dialog that did not open fails the last
    // check and does not pass as one with nothing misplaced.
    std::string misplaced = "-";
    Run(
        [&](Dialog& d)
        {
            misplaced.clear();
            RECT client{};
            d.GetClientRect(&client);
            // The template's size is 401 by 285 dialog units; the conversion to pixels depends on
            // the font, so no pixel numbers are written here.
            const QRect size = velk::ui::DialogUnitsToPixels(0, 0, 401, 285);
            if (client.right - client.left != size.width() || client.bottom - client.top != size.height())
                misplaced += "client ";
            std::vector<QPoint> samples;
            for (const velk::ui::DialogControl& control : d.GetTemplate()->controls)
            {
                RECT place{};
                d.GetDlgItem(static_cast<int>(control.id))->GetWindowRect(&place);
                // The window rectangle is in screen coordinates and the template's places are
                // relative to the client area, so it is converted before the two are compared.
                d.ScreenToClient(&place);
                const QRect want =
                    velk::ui::DialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
                // The ids of misplaced controls are collected, so one run names all of them and
                // does not stop at the first.
                if (place.left != want.x() || place.top != want.y() ||
                    place.right - place.left != want.width() || place.bottom - place.top != want.height())
                    misplaced += std::to_string(control.id) + " ";
                // One sample point per control, just inside its lower right corner. QRect::right()
                // is left + width - 1, so a control at x 10 with a width of 100 is sampled at x
                // 107.
                samples.push_back({want.right() - 2, want.bottom() - 2});
            }
            EXPECT_EQ(d.GetWindowText(), "Monitor");
            EXPECT_FALSE(d.GetDlgItem(IDC_MONITOR_BROWSE)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(IDC_MONITOR_LOG_FILE_NAME)->IsWindowEnabled());
            EXPECT_TRUE(velk_test::ImageMatchesGolden(d.Grab(), "monitor_selection_dialog.png", samples));
            return false;
        });
    EXPECT_EQ(misplaced, "");
}

// Every control of the form in resource order as the user meets it, with "Log to File:" unchecked and
// checked: id, the kind of window it is, text, enabled, visible.
TEST_F(MonitorSelectionDialogTest, TheControlsAsOpenedAndWithLoggingChosen)
{
    // One line per control in template order. E or D tells enabled from disabled and V or H
    // visible from hidden, so "DV" is a control that is seen but cannot be used. The class name is
    // that of the Qt widget behind the window.
    const auto table = [](Dialog& d)
    {
        std::string out;
        for (const velk::ui::DialogControl& control : d.GetTemplate()->controls)
        {
            velk::ui::CWnd* const window = d.GetDlgItem(control.id);
            out += std::to_string(control.id) + " " + window->GetWidget()->metaObject()->className() + " \"" +
                   d.GetDlgItemText(control.id).GetString() + "\" " +
                   (window->IsWindowEnabled() ? "E" : "D") + (window->IsWindowVisible() ? "V" : "H") +
                   (d.IsDlgButtonChecked(control.id) == BST_CHECKED ? " checked" : "") + "\n";
        }
        return out;
    };
    std::string opened;
    std::string logging;
    Run(
        [&](Dialog& d)
        {
            // Both tables come from the same open dialog, so a difference between them is the work
            // of the one click.
            opened = table(d);
            d.ClickDlgButton(IDC_MONITOR_LOG_TO_FILE);
            logging = table(d);
            return false;
        });
    // The rows before and after the log controls are shared by both expectations: choosing the log
    // may change the check box, the file name and the browse button, and nothing else.
    const std::string head = "6583 QGroupBox \"Monitor Selection\" EV\n"
                             "6662 QLabel \"Available monitors:\" EV\n"
                             "6700 QLabel \"Monitors to start:\" EV\n"
                             "6576 QTreeWidget \"\" EV\n"
                             "6646 QTreeWidget \"\" EV\n"
                             "6303 QPushButton \"--->\" EV\n"
                             "6636 QPushButton \"<---\" EV\n"
                             "6571 QLabel \"Monitor description:\" EV\n"
                             "6476 QPlainTextEdit \"\" EV\n"
                             "6584 QGroupBox \"Monitor Log\" EV\n";
    const std::string tail = "1 QPushButton \"Start monitor\" EV\n"
                             "2 QPushButton \"Cancel\" EV\n";
    EXPECT_EQ(opened, head +
                          "6563 QCheckBox \"Log to File:\" EV\n"
                          "6564 QLineEdit \"\" DV\n"
                          "6645 QPushButton \"Browse ...\" DV\n" +
                          tail);
    EXPECT_EQ(logging, head +
                           "6563 QCheckBox \"Log to File:\" EV checked\n"
                           "6564 QLineEdit \"\" EV\n"
                           "6645 QPushButton \"Browse ...\" EV\n" +
                           tail);
}

TEST_F(MonitorSelectionDialogTest, TheAvailableTreeHoldsTheExpectedObjectsUnderSortedGroups)
{
    Run(
        [&](Dialog& d)
        {
            CTreeCtrl& tree = d.MonitorTree();
            EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "Monitors");
            const std::vector<HTREEITEM> groups = Children(tree, tree.GetRootItem());
            EXPECT_FALSE(groups.empty());
            // Neighbours are compared, which is enough to prove the whole order. Equal names are
            // allowed, and case does not count.
            for (std::size_t i = 1; i < groups.size(); ++i)
                EXPECT_LE(
                    velk::CompareNoCase1252(tree.GetItemText(groups[i - 1]), tree.GetItemText(groups[i])), 0);
            for (HTREEITEM group : groups)
            {
                EXPECT_FALSE(Children(tree, group).empty()) << "no group without an object";
                // An object's item carries its object pointer as item data, while a group's item
                // carries the monitor id; the cast holds for this level only.
                for (HTREEITEM item : Children(tree, group))
                    EXPECT_TRUE(reinterpret_cast<CBaseObject*>(tree.GetItemData(item))->IsExpected());
            }
            EXPECT_EQ(Shape(d.StartTree()), "");
            return false;
        });
}

// Two objects of one monitor go under one group; the last one back deletes the group, and the object
// is listed again under its group; a monitor the station does not offer moves nothing.
TEST_F(MonitorSelectionDialogTest, PairsMoveAfterThePresenceCheckAndBack)
{
    Run(
        [&](Dialog& d)
        {
            CTreeCtrl& available = d.MonitorTree();
            CTreeCtrl& start = d.StartTree();
            // Two objects are needed so that the second move has to find the start group the first
            // one made, and the first move back leaves that group with one object.
            const HTREEITEM group = GroupWith(available, 2);
            if (group == nullptr)
            {
                ADD_FAILURE() << "no monitor of two objects in " << Shape(available);
                return false;
            }
            // Taken before anything moves; it serves both the refused move and the full round trip
            // at the end.
            const std::string before = Shape(available);
            boxes.clear();
            AnswerBoxes({}, 1);
            available.SelectItem(Children(available, group)[0]);
            d.AddMonitor();
            // Nothing is offered yet, so the check refuses the pair, and both trees must then be
            // as they were.
            EXPECT_EQ(boxes, std::vector<std::string>{"The selected monitor was not found in the Kolm."});
            EXPECT_EQ(Shape(available), before);
            EXPECT_EQ(Shape(start), "");

            Offer(available, group);
            // The text is kept so that the same group handle can be read again after both objects
            // have left it.
            const std::string text = available.GetItemText(group).GetString();
            for (int move = 0; move < 2; ++move)
            {
                // Index 0 both times: the moved object leaves the available tree, so the second
                // one has become the first child.
                available.SelectItem(Children(available, group)[0]);
                d.AddMonitor();
            }
            const std::vector<HTREEITEM> started = Children(start, start.GetRootItem());
            EXPECT_EQ(started.size(), 1u) << Shape(start);
            EXPECT_EQ(Children(start, started[0]).size(), 2u);
            EXPECT_EQ(available.GetItemText(group), CString(text.c_str())) << "the emptied group stays";
            for (int move = 0; move < 2; ++move)
            {
                // Group and object are looked up afresh on each pass, because the move back takes
                // the object out of the start tree and the last one takes its group along.
                start.SelectItem(Children(start, Children(start, start.GetRootItem())[0])[0]);
                d.RemoveMonitor();
            }
            EXPECT_EQ(Shape(start), "");
            EXPECT_EQ(Shape(available), before) << "back under their group, sorted";
            return false;
        });
}

// Where the presence check looks: the cached short list by internal name with capability 30, the
// unit's list under the path's group for the external alarms and without the capability, nowhere for a
// path without "/"; a cancelled read stays a cancel though the monitor is listed.
TEST_F(MonitorSelectionDialogTest, ThePresenceCheckAsksTheListItsCapabilityAndPathChoose)
{
    // The ids are picked for their table entries: one with a path and a different internal name,
    // one whose path and internal name are the same, and one with no entry at all.
    constexpr int kDiversity = 2;      // R34, "RTS/RX/C/DIV"
    constexpr int kExternalAlarms = 1; // "OMS/EXTAL/STATUS" both
    constexpr int kUnknown = 9999;     // no path, no internal name
    struct Case
    {
        const char* name;
        bool capable;
        int id;
        const char* group;
        const char* offered;
        ServiceResult listResult;
        ServiceResult result;
        bool found;
        // An empty string and nullptr differ here: "" expects one read of the list without a
        // group, nullptr expects that no list is read.
        const char* asked; // the group of the list read, nullptr when none
    };
    // With the capability, id 2 reads the list of group "" and is found there as "R34" or by its
    // path, but not as "R35". Without it the group "RTS/RX/C" is read, and again either name will
    // do. Id 1 reads "OMS/EXTAL" even with the capability. The unknown id has no path to cut, so
    // it ends as srUndefined without a read. In the last row found is true although the result is
    // srCancel, so a caller has to look at the result first.
    const Case cases[] = {
        {"short name found", true, kDiversity, "", "R34", srOK, srOK, true, ""},
        {"short name missing", true, kDiversity, "", "R35", srOK, srOK, false, ""},
        {"path not in the short list", true, kDiversity, "", "RTS/RX/C/DIV", srOK, srOK, true, ""},
        {"external alarms by the path's group", true, kExternalAlarms, "OMS/EXTAL", "OMS/EXTAL/STATUS", srOK,
         srOK, true, "OMS/EXTAL"},
        {"path without the capability", false, kDiversity, "RTS/RX/C", "RTS/RX/C/DIV", srOK, srOK, true,
         "RTS/RX/C"},
        {"internal name without the capability", false, kDiversity, "RTS/RX/C", "R34", srOK, srOK, true,
         "RTS/RX/C"},
        {"path without a slash", true, kUnknown, "", "", srOK, srUndefined, false, nullptr},
        {"path without a slash, not capable", false, kUnknown, "", "", srOK, srUndefined, false, nullptr},
        {"list read failed", false, kDiversity, "RTS/RX/C", "", srError, srError, false, "RTS/RX/C"},
        {"cancelled while found", false, kDiversity, "RTS/RX/C", "RTS/RX/C/DIV", srCancel, srCancel, true,
         "RTS/RX/C"},
    };
    // The dialog object is never opened: the check works from the id, the object and the station's
    // lists, without the trees.
    CMonitorSelectionDialog d;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ::SetCapabilities(kcShortMonitorNames, c.capable);
        // Each row starts from an empty offer and an empty call record, so neither a monitor nor a
        // read of the row before can count for it.
        quil.offered.clear();
        if (*c.offered != '\0')
            quil.offered[c.group].push_back(c.offered);
        quil.listResult = c.listResult;
        quil.calls.clear();
        bool found = false;
        EXPECT_EQ(d.IsMonitorPresentInKolm(c.id, Station(), found), c.result);
        EXPECT_EQ(found, c.found);
        std::vector<std::string> reads;
        for (const std::string& call : quil.calls)
            if (call.starts_with("GetMonitorList("))
                reads.push_back(call.substr(call.rfind(',') + 1, call.size() - call.rfind(',') - 2));
        EXPECT_EQ(reads, c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{});
    }
    // The last row left srCancel behind; the checks that follow need a link that answers normally
    // again.
    quil.listResult = srOK;
    ::SetCapabilities(kcShortMonitorNames, false);

    // A station parameter is always found; a station that cannot give its report texts is told.
    boxes.clear();
    // The parameter is found and the result is srOK although a message appears: missing report
    // texts are told to the user but do not refuse the monitor.
    AnswerBoxes({}, 1);
    bool found = false;
    EXPECT_EQ(d.IsMonitorPresentInKolm(Dialog::kStationParameter, Station(), found), srOK);
    EXPECT_TRUE(found);
    EXPECT_EQ(boxes, std::vector<std::string>{"The monitor reports will not be shown in text format!"});
}

TEST_F(MonitorSelectionDialogTest, TheLogFileIsCheckedAndProbedWithoutLeavingAFile)
{
    std::ofstream(Path("there.log")) << "kept";
    // A link whose file is missing is no log: the monitors would make the file it names.
    std::filesystem::create_symlink(Path("gone.log"), Path("dangling.log"));
    Run(
        [&](Dialog& d)
        {
            struct Case
            {
                std::string name;
                int answer;
                bool valid;
                std::string box;
                std::string after;
            };
            // The name goes in and out: "new" comes back as "new.log", a name that already ends in
            // ".log" is kept, and an empty name is refused without gaining an extension. For the
            // existing "there.log" the question is answered with Cancel and the name still counts
            // as valid. The missing folder and the dangling link are both refused with the
            // system's own error text, and the completed name is handed back even then.
            const Case cases[] = {
                {"", IDOK, false, "Invalid log filename!", ""},
                {Path("new"), IDOK, true, "", Path("new.log")},
                {Path("there"), IDCANCEL, true, StringText(IDS_MONITOR_LOG_FILE_EXISTS), Path("there.log")},
                {Path("no folder/x.log"), IDOK, false,
                 "log file name is invalid: \nNo such file or directory", Path("no folder/x.log")},
                {Path("dangling"), IDOK, false, "log file name is invalid: \nNo such file or directory",
                 Path("dangling.log")},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.name);
                boxes.clear();
                AnswerBoxes({c.answer}, 1);
                // A fresh copy for each row, because IsFileValid changes the string it is given.
                CString name = c.name.c_str();
                EXPECT_EQ(d.IsFileValid(name), c.valid);
                EXPECT_EQ(std::string(name.GetString()), c.after);
                EXPECT_EQ(boxes,
                          c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
            }
            return false;
        });
    // Looked at after the dialog has closed, so a file left by the check or by the closing would
    // both be seen.
    EXPECT_FALSE(std::filesystem::exists(Path("new.log"))) << "the probe leaves no file";
    EXPECT_TRUE(std::filesystem::exists(Path("there.log")));
    // Opening a dangling link for writing can create the file it points to, so the target has to
    // be looked for under its own name.
    EXPECT_FALSE(std::filesystem::exists(Path("gone.log")));
}

// The start hands the pairs over grouped by object; an empty start tree ends the dialog and opens
// nothing.
TEST_F(MonitorSelectionDialogTest, StartGroupsByObjectAndAnEmptyStartEndsTheDialog)
{
    bool ended = false;
    Run(
        [&](Dialog& d)
        {
            // OK with nothing to start has to end the dialog by itself; the script answers true,
            // so Run presses no Cancel that could hide a dialog still open.
            d.ClickDlgButton(IDOK);
            ended = true;
            return true;
        });
    EXPECT_TRUE(ended);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);

    std::string objects;
    Run(
        [&](Dialog& d)
        {
            CTreeCtrl& available = d.MonitorTree();
            const HTREEITEM group = GroupWith(available, 2);
            // Without such a group the dialog is cancelled, no view opens, and the assertion on
            // the view below fails the test.
            if (group == nullptr)
                return false;
            Offer(available, group);
            for (int move = 0; move < 2; ++move)
            {
                available.SelectItem(Children(available, group)[0]);
                d.AddMonitor();
            }
            d.ClickDlgButton(IDOK);
            return true;
        });
    auto* const view = Newest<CDisplayMonitorView>();
    ASSERT_NE(view, nullptr);
    // One monitor was moved for two objects, so grouping by object gives two records with one
    // monitor each; grouping by monitor would give a single record.
    EXPECT_EQ(view->MonitoredObjects().GetSize(), 2) << "one record per object";
    for (INT_PTR r = 0; r < view->MonitoredObjects().GetSize(); ++r)
        EXPECT_EQ(view->MonitoredObjects()[r]->monitors.GetSize(), 1);
}

TEST_F(MonitorSelectionDialogTest, TheEntryStandsOnTheMiscellaneousOperationsAndF1OpensItsTopic)
{
    delete COperationManager::Get();
    MakeManagers()->Update();
    int entries = 0;
    // The loop counts all matches and does not stop at the first, so an entry registered twice
    // fails as surely as a missing one.
    for (int i = 0; i < CMisc_OperationsObj::OperTable().OwnCount(); ++i)
        entries += CMisc_OperationsObj::OperTable().Own(i).nameID == ID_MONITOR ? 1 : 0;
    EXPECT_EQ(entries, 1);

    const std::vector<std::string> opened = HelpPagesOpened(
        folder, 137124,
        [&]
        {
            Run(
                [&](Dialog& d)
                {
                    // WM_HELP is what Windows sends for F1; the structure names the available tree
                    // as the control the help was asked for, so no key press or focus is needed.
                    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, IDC_AVAILABLE_MONITORS, nullptr, 0, {}};
                    d.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
                    return false;
                });
        });
    // The whole list is compared, so a second page opened by the same request would fail too. The
    // topic number becomes the page's file name under the "velk.chm" folder.
    EXPECT_EQ(opened, std::vector<std::string>{(folder / "velk.chm" / "137124.html").string()});
}

} // namespace
