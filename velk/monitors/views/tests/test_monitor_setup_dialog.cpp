// One object's monitor setup: its entry on the station's classes, the form as it opens, the list of the
// object's monitors with their descriptions, the log-file rules, Start and what it hands over, the
// roads of Cancel, the automation run by run style, and help.
#include "known_monitor.h"
#include "views_fixture.h"

#include "velk/monitors/views/monitor_dialog_support.h"
#include "velk/monitors/views/monitor_setup_dialog.h"
#include "velk/objects/station/aois.h"
#include "velk/objects/station/external_alarms.h"
#include "velk/objects/station/pcm.h"
#include "velk/objects/station/socf.h"
#include "velk/objects/station/sotrxc.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/rus.h"
#include "velk/objects/units/tru.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/display/display_monitor_view.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/monitor_dialog_resources.h"

#include "common/monitor_object_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/help.h"
#include "platform/ui/ui_script.h"
#include "test_support/desktop_opener.h"
#include "test_support/golden_image.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

using namespace velk::resources;
using Dialog = CMonitorSetupDialog;

// An object that offers the monitors the test gives, describes them, and records its disconnects and
// the second-link starts the hand-over makes.
class COfferingDouble : public CBaseObject
{
public:
    COfferingDouble() : CBaseObject("DOUBLE", 3, 0, votDXU) {}
    void GetParamNames(int, CStringArray& names) override
    {
        for (const std::string& name : stationNames)
            names.Add(name.c_str());
    }
    // The hook runs before progress is reported, so a test can click Cancel on the progress dialog
    // in the hook and have this same call see it. After a cancel nothing has been added to
    // monitors; a null progress function means the collection can't be cancelled.
    ServiceResult GetQuil_ParamNames(CArray<Quil_Monitor>& monitors, ProgressRptFunc progress) override
    {
        // An empty std::function throws when called, so tests that set no hook rely on this check.
        if (onCollect)
            onCollect();
        CString text = "Getting monitor list...";
        if (progress != nullptr && progress(50, text) == prrCancel)
            return srCancel;
        for (const Quil_Monitor& monitor : quil)
            monitors.Add(monitor);
        return srOK;
    }
    void GetParamInfo(const CString& name, CString& description) override
    {
        // The text holds one of each thing the dialog cleans: a bare carriage return, a double
        // space and a run of four spaces. The form test expects ": line two  end", so the return
        // becomes a space, two spaces become one and four become two, which shows a single pass
        // and not a repeated one.
        description = ("About " + std::string(name.GetString()) + ":\rline  two    end").c_str();
    }
    ServiceResult Disconnect(bool secondLink, int, bool forget) override
    {
        // The order of the entries matters: the cancel case expects "station forget" and then
        // "quil forget".
        disconnects.push_back(std::string(secondLink ? "quil" : "station") + (forget ? " forget" : ""));
        return srOK;
    }
    ServiceResult StartQuil_Mon(void*, CArray<CString*>& names, MonitorStopFunc, MonitorReportFunc) override
    {
        // The names are copied into strings of the double's own, so they can be compared after the
        // dialog that passed the pointers is gone. No monitor is really started.
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            starts.push_back(names[i]->GetString());
        return srOK;
    }
    void StopMonitor(void*) override {}

    std::vector<std::string> stationNames;
    // Each entry pairs a name with a display name. The list shows the display name, while
    // StartQuil_Mon receives the name, so starts is compared with the one and ListText with the
    // other.
    std::vector<Quil_Monitor> quil;
    // Called at the start of each collection, before the progress call and before the monitors are
    // added.
    std::function<void()> onCollect;
    std::vector<std::string> disconnects;
    std::vector<std::string> starts;
};

// The dialog must hold the parameter list as a CListBox, since the cast result is dereferenced
// directly.
velk::ui::CListBox& List(velk::ui::CDialog& d)
{
    return *dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(IDC_MONITOR_PARAMETER_LIST));
}

// The user's selection: the items given marked, the dialog told as the list tells it.
void Select(velk::ui::CDialog& d, std::vector<int> items)
{
    // Index -1 addresses every item of a multiple-selection list box, so the old marks are gone
    // before the new ones are set and an empty items vector leaves nothing marked.
    List(d).SetSel(-1, FALSE);
    for (int item : items)
        List(d).SetSel(item);
    // In Win32, marking items from code sends no LBN_SELCHANGE to the parent. Without this message
    // the dialog would not learn of the new selection, and its description and Start button would
    // stay as they were.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MONITOR_PARAMETER_LIST, LBN_SELCHANGE),
                  LPARAM(d.GetDlgItem(IDC_MONITOR_PARAMETER_LIST)->GetSafeHwnd()));
}

// Writes the items in list order, each ended by "|" and led by "*" when marked, as in "*MO fault
// maps|Alarm|" for two items with the first marked.
std::string ListText(velk::ui::CDialog& d)
{
    std::string out;
    for (int i = 0; i < List(d).GetCount(); ++i)
    {
        CString text;
        List(d).GetText(i, text);
        // GetSel is compared with zero from above because a list box reports an error as a
        // negative number, which must not count as marked.
        out += std::string(List(d).GetSel(i) > 0 ? "*" : "") + text.GetString() + "|";
    }
    return out;
}

class MonitorSetupDialogTest : public views_test::ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        // The run style is a global that the automation test changes, so it is set here and put
        // back in TearDown to keep one test from steering the next.
        g_visualMode = 1;
        const operation_test::KnownMonitor first = operation_test::FirstKnownMonitor();
        known = {first.internalName, first.displayName};
        // A failed assertion here ends SetUp, and the test body is then not run, so no test
        // compares against an empty name.
        ASSERT_FALSE(known.name.IsEmpty());
        folder =
            std::filesystem::temp_directory_path() / ("velk-monitor-setup-" + std::to_string(::getpid()));
        // The process id keeps test processes that run side by side apart, but ids are reused, so
        // leftovers of an earlier process are removed first. Removing a folder that does not exist
        // is no error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // A script that no dialog used up would otherwise be waiting for a dialog of a later test.
        velk::ui::ClearScripts();
        g_visualMode = 1;
        std::filesystem::remove_all(folder);
        ViewsTest::TearDown();
    }
    // The monitor view the hand-over opened last: its one record's monitors by display name.
    static std::string HandedOver()
    {
        // Reads the live view, so it has to be called before RemoveAllViews. It answers "-" both
        // when there is no view and when the view holds anything but exactly one object record, so
        // a double hand-over into one view can't pass as a single one.
        auto* const view = Newest<CDisplayMonitorView>();
        if (view == nullptr || view->MonitoredObjects().GetSize() != 1)
            return "-";
        std::string out;
        for (INT_PTR m = 0; m < view->MonitoredObjects()[0]->monitors.GetSize(); ++m)
            out += std::string(view->MonitoredObjects()[0]->monitors[m].displayName.GetString()) + "|";
        return out;
    }
    // Gives the title and then one line per control: the id, the quoted text, E or D for enabled
    // or disabled, and V or H for visible or hidden. A ticked log box adds " checked", as in 6563
    // "Log to File:" EV checked. Tests search for whole runs of these lines, so the order of the
    // ids is part of what they expect.
    static std::string Controls(velk::ui::CDialog& d)
    {
        std::string out = "title \"" + std::string(d.GetWindowText().GetString()) + "\"\n";
        for (UINT id : {UINT(IDC_MONITOR_PARAMETER_LIST), UINT(IDC_MONITOR_DESCRIPTION),
                        UINT(IDC_MONITOR_LOG_TO_FILE), UINT(IDC_MONITOR_LOG_FILE_NAME),
                        UINT(IDC_MONITOR_BROWSE), UINT(IDC_MONITOR_START), UINT(IDCANCEL)})
        {
            velk::ui::CWnd* const control = d.GetDlgItem(static_cast<int>(id));
            out += std::to_string(id) + " \"" +
                   std::string(d.GetDlgItemText(static_cast<int>(id)).GetString()) + "\" " +
                   (control->IsWindowEnabled() ? "E" : "D") + (control->IsWindowVisible() ? "V" : "H") +
                   (id == IDC_MONITOR_LOG_TO_FILE && d.IsDlgButtonChecked(static_cast<int>(id)) ? " checked"
                                                                                                : "") +
                   "\n";
        }
        return out;
    }
    // Adds no extension, so a test decides for itself whether the dialog has a ".log" to append.
    std::string Path(const char* name) const { return (folder / name).string(); }

    // Filled in SetUp from the first known monitor; the tests take the name and display name from
    // here and don't spell them out.
    Quil_Monitor known;
    std::filesystem::path folder;
    // Outlives the views the hand-over opens: they are closed in TearDown.
    COfferingDouble object;
};

// ---- Entries ----

class MonitorSetupEntriesTest : public MonitorSetupDialogTest
{
protected:
    // The number of "&Monitor..." entries each class's own table holds, in registration order.
    static std::string Counts()
    {
        // The position in this array is the position of the digit in the returned string. The
        // expected strings and the check of the first digit for the DXU depend on it, so a class
        // added or moved here changes them all.
        const COperationTable* const tables[] = {
            &CDXU_Obj::OperTable(),           &CDUG_Obj::OperTable(),  &CKolm_Obj::OperTable(),
            &CPCM_Obj::OperTable(),           &CBFU_Obj::OperTable(),  &CBDM_Obj::OperTable(),
            &CExternalAlarmsObj::OperTable(), &CPSU_Obj::OperTable(),  &CALNA_A_Obj::OperTable(),
            &CALNA_B_Obj::OperTable(),        &CECU_Obj::OperTable(),  &CSOTRXC_Obj::OperTable(),
            &CSOCF_Obj::OperTable(),          &CAOIS_Obj::OperTable(), &CTMA_CM_Obj::OperTable(),
            &CPDU_Obj::OperTable(),           &CRUS_Obj::OperTable(),  &CTRU_Obj::OperTable()};
        std::string out;
        for (const COperationTable* table : tables)
        {
            int found = 0;
            // Entries are counted and not just looked for, so one registered twice shows as 2.
            // Only a table's own entries are visited, which keeps the digits of the classes apart.
            for (int i = 0; i < table->OwnCount(); ++i)
                found += table->Own(i).nameID == ID_UNIT_MONITOR ? 1 : 0;
            out += std::to_string(found);
        }
        return out;
    }
    // Looks through the operations the object itself offers, and tells a missing entry ("-") from
    // one that is there but disabled ("D").
    static std::string EntryOf(CBaseObject* object)
    {
        std::string found = "-";
        for (int i = 0; i < object->GetNoOfOperations(); ++i)
            if (object->GetOperationNameID(i) == ID_UNIT_MONITOR)
                found = object->IsOperationEnabled(i) ? "E" : "D";
        return found;
    }
};

// Order: DXU DUG Kolm PCM BFU BDM ExtAlarms PSU ALNA-A ALNA-B ECU SOTRXC SOCF AOIS TMA_CM PDU RUS TRU.
TEST_F(MonitorSetupEntriesTest, TheEntryStandsOnItsClassesByTheCabinetAndTheMainUnit)
{
    struct Case
    {
        int cabinetType;
        const char* counts;
    };
    const Case cases[] = {
        {9, "011111111111111110"},  // older series: the ALNAs, no TRU
        {48, "011111110011111110"}, // newer series without RUG: neither
        {50, "011111110011111111"}, // DUG with RUG: the TRU
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cabinetType);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}, 5);
        SetCabinetType(c.cabinetType);
        // A new manager is made after the cabinet type is set, so each pass registers its entries
        // with that pass's cabinet type in place.
        delete COperationManager::Get();
        COperationManager* const manager = MakeManagers();
        ASSERT_NE(manager, nullptr);
        manager->Update();
        // The second update would show up as a 2 in the counts if updating registered an entry
        // again.
        manager->Update();
        EXPECT_EQ(Counts(), c.counts) << "one entry each after two updates";
        // Once the main unit carries the energy control function it has the entry too.
        CObjectManager::Get()->GetDXU_Obj()->AddFuncId(ftECU, 0);
        manager->Update();
        // The first digit belongs to the DXU. It is 0 in all three cases above, so the 1 comes
        // from the added function and the update that followed it.
        EXPECT_EQ(Counts().substr(0, 1), "1");
    }
}

TEST_F(MonitorSetupEntriesTest, EnabledOnlyConnectedWithTheIdbRead)
{
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}, 5);
    // Of the cabinet types in the table above, 50 is the one that gives the TRU an entry; without
    // one, EntryOf would answer "-" and neither "E" nor "D" could be checked.
    SetCabinetType(50);
    delete COperationManager::Get();
    MakeManagers()->Update();
    CTRU_Obj* const tru = CObjectManager::Get()->GetTRU_Obj(0);
    ASSERT_NE(tru, nullptr);
    EXPECT_EQ(EntryOf(Station()), "E");
    EXPECT_EQ(EntryOf(tru), "E");
    for (int state : {2, 3, 4})
    {
        SetState(state);
        EXPECT_EQ(EntryOf(Station()) + EntryOf(tru), "DD") << state;
    }
    // Puts back the state the station was built with.
    SetState(5);
}

// ---- The dialog ----

TEST_F(MonitorSetupDialogTest, ListsStationParametersFirstAndDescribesWhatIsMarked)
{
    object.stationNames = {"MO fault maps", "Alarm"};
    object.quil = {known, {"X9", "Second"}};
    std::string opened;
    std::string none;
    std::string two;
    // The script has to be registered before Operate, which runs the dialog and comes back only
    // when it has ended. What the script reads is kept in strings outside it and compared
    // afterwards.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // Taken before any selection is made, so it shows that the dialog itself marks the
            // first item and describes it.
            opened = Controls(d) + ListText(d);
            Select(d, {});
            none = Controls(d);
            // The list holds two station parameters and then two monitors, so items 1 and 3 are
            // "Alarm" and "Second": one from each source, described in list order.
            Select(d, {1, 3});
            two = d.GetDlgItemText(IDC_MONITOR_DESCRIPTION).GetString();
            d.ClickDlgButton(IDCANCEL);
        });
    Dialog::Operate(&object);
    CString objectName;
    object.GetName(objectName);
    const std::string name = objectName.GetString();
    EXPECT_EQ(opened, "title \"" + name +
                          " Monitor Setup\"\n"
                          "6574 \"\" EV\n"
                          "6573 \"MO fault maps\r\nAbout MO fault maps: line two  end\r\n\r\n\" EV\n"
                          "6563 \"Log to File:\" EV\n"
                          "6564 \"\" DV\n"
                          "6645 \"Browse ...\" DV\n"
                          "6656 \"Start Monitor\" EV\n"
                          "2 \"Cancel\" EV\n"
                          "*MO fault maps|Alarm|" +
                          std::string(known.displayName.GetString()) + "|Second|");
    EXPECT_NE(none.find("6573 \"\" EV\n"), std::string::npos) << none;
    EXPECT_NE(none.find("6656 \"Start Monitor\" DV\n"), std::string::npos) << none;
    EXPECT_EQ(two, "Alarm\r\nAbout Alarm: line two  end\r\n\r\nSecond\r\nAbout Second: line two  end\r\n\r\n")
        << "one pass of each cleaning";
    EXPECT_EQ(Dialog::Get(), nullptr) << "deleted after its run";
}

// Every control where its dialog units put it, the client the template's size, and the picture.
TEST_F(MonitorSetupDialogTest, TheFormStandsOnItsDialogUnits)
{
    object.quil = {known, {"X9", "Second"}};
    // The "-" stays if the script never runs, so a dialog that did not open fails the final
    // comparison with the empty string.
    std::string misplaced = "-";
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            misplaced.clear();
            RECT client{};
            d.GetClientRect(&client);
            const QRect size = velk::ui::DialogUnitsToPixels(0, 0, 359, 170);
            if (client.right - client.left != size.width() || client.bottom - client.top != size.height())
                misplaced += "client ";
            std::vector<QPoint> samples;
            for (const velk::ui::DialogControl& control : d.GetTemplate()->controls)
            {
                RECT place{};
                d.GetDlgItem(static_cast<int>(control.id))->GetWindowRect(&place);
                // GetWindowRect answers in screen coordinates, while the wanted rectangle is
                // counted from the client's corner.
                d.ScreenToClient(&place);
                const QRect want =
                    velk::ui::DialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
                if (place.left != want.x() || place.top != want.y() ||
                    place.right - place.left != want.width() || place.bottom - place.top != want.height())
                    misplaced += std::to_string(control.id) + " ";
                // The centre of each control is handed to the picture comparison as a sample
                // point.
                samples.push_back(want.center());
            }
            // The picture is taken inside the script because the dialog exists only while Operate
            // runs.
            EXPECT_TRUE(velk_test::ImageMatchesGolden(d.Grab(), "monitor_setup_dialog.png", samples));
            d.ClickDlgButton(IDCANCEL);
        });
    Dialog::Operate(&object);
    EXPECT_EQ(misplaced, "");
}

TEST_F(MonitorSetupDialogTest, NothingOfferedOrCancelledEndsTheDialog)
{
    struct Case
    {
        const char* name;
        bool cancel;
        std::vector<std::string> boxes;
        std::vector<std::string> disconnects;
    };
    const Case cases[] = {
        {"nothing offered",
         false,
         {"The current Kolm configuration does not support any monitors for this object"},
         {}},
        {"cancelled while collecting",
         true,
         {"Operation cancelled.\r\nThe Velk will be disconnected."},
         {"station forget", "quil forget"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case has its own double, so the recorded disconnects start out empty.
        COfferingDouble offering;
        if (c.cancel)
        {
            offering.quil = {known};
            // The progress dialog is there only during the collection, so the click has to come
            // from inside it. The double's next progress call then returns the cancel.
            offering.onCollect = [] { CProgressDialog::GetProgressDialog()->ClickDlgButton(IDCANCEL); };
        }
        boxes.clear();
        AnswerBoxes({}, 3);
        std::string description;
        // The description is checked only if a dialog came up to run the script; the boxes and
        // disconnects are checked either way.
        bool scripted = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                scripted = true;
                description = d.GetDlgItemText(IDC_MONITOR_DESCRIPTION).GetString();
            });
        Dialog::Operate(&offering);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(offering.disconnects, c.disconnects);
        if (!c.cancel && scripted)
        {
            EXPECT_EQ(description, "No parameters available.");
        }
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        EXPECT_EQ(Dialog::Get(), nullptr);
        // The cancelled case may leave its script unused, and it must not be played in another
        // pass, as it refers to locals of this one.
        velk::ui::ClearScripts();
    }
}

TEST_F(MonitorSetupDialogTest, TheLogNameEndsInDotLogExactly)
{
    // The comparison is case-sensitive, so "trace.LOG" counts as having no suffix and becomes
    // "trace.LOG.log". A name that is nothing but ".log" already ends in it and is kept.
    for (const auto& [given, kept] :
         std::vector<std::pair<const char*, const char*>>{{"trace", "trace.log"},
                                                          {"trace.log", "trace.log"},
                                                          {"trace.LOG", "trace.LOG.log"},
                                                          {".log", ".log"}})
        EXPECT_EQ(monitor_dialog::WithLogSuffix(given), kept) << given;
}

// A declined append question at Start keeps the dialog open with logging off and its box showing so;
// the next Start hands each chosen monitor over once, without a log.
TEST_F(MonitorSetupDialogTest, ADeclinedAppendSwitchesTheBoxOffAndTheNextStartHandsOverOnce)
{
    object.quil = {known};
    const std::string existing = Path("kept.log");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the dialog looks for the file.
    std::ofstream(existing) << "before";
    boxes.clear();
    AnswerBoxes({IDCANCEL}, 1);
    std::string afterDecline;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDC_MONITOR_LOG_TO_FILE);
            // The name is typed without its suffix, so the question can come up only if Start adds
            // ".log" before it looks for the file.
            d.SetDlgItemText(IDC_MONITOR_LOG_FILE_NAME, Path("kept").c_str());
            d.ClickDlgButton(IDC_MONITOR_START);
            afterDecline = Controls(d);
            // Logging is off by now, so this Start asks nothing, and the single recorded box
            // belongs to the first one.
            d.ClickDlgButton(IDC_MONITOR_START);
        });
    Dialog::Operate(&object);
    EXPECT_EQ(boxes, std::vector<std::string>{StringText(IDS_MONITOR_LOG_FILE_EXISTS)});
    // The line must end directly after "EV", so a box still ticked, which would add " checked",
    // makes the search fail. The edit keeps the typed name though it is disabled.
    EXPECT_NE(afterDecline.find("6563 \"Log to File:\" EV\n6564 \"" + Path("kept") +
                                "\" DV\n6645 \"Browse ...\" DV"),
              std::string::npos)
        << afterDecline;
    EXPECT_EQ(HandedOver(), std::string(known.displayName.GetString()) + "|");
    // A single entry shows that the declined Start had not already started the monitor.
    EXPECT_EQ(object.starts, std::vector<std::string>{known.name.GetString()});
    std::ifstream in(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "before") << "nothing logged";
}

// Outside automation a name chosen with Browse holds though the edit is changed afterwards; a name
// that Browse finds on disk is asked about, and Cancel keeps the former choice.
TEST_F(MonitorSetupDialogTest, BrowseChoosesTheNameThatStartLogsTo)
{
    object.quil = {known};
    std::ofstream(Path("there.log")) << "";
    boxes.clear();
    AnswerBoxes({IDCANCEL}, 1);
    std::string title;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDC_MONITOR_LOG_TO_FILE);
            // The first name is not on disk and gains ".log" without a question. The second is
            // there, so it is asked about and refused with the one answer given above.
            for (const char* name : {"chosen.LOG", "there.log"})
            {
                // The script for the file dialog is registered before the click, because the click
                // runs that dialog to its end.
                velk::ui::ScriptDialog(
                    [&, name](velk::ui::CDialog& files)
                    {
                        title = files.GetWindowText().GetString();
                        // cmb13 is the file name field of the Windows common file dialog.
                        files.SetDlgItemText(cmb13, Path(name).c_str());
                        files.ClickDlgButton(IDOK);
                    });
                d.ClickDlgButton(IDC_MONITOR_BROWSE);
            }
            EXPECT_EQ(d.GetDlgItemText(IDC_MONITOR_LOG_FILE_NAME), CString(Path("chosen.LOG.log").c_str()))
                << "the refused name leaves the chosen one";
            // The edit now differs from the chosen name, so the file that appears on disk tells
            // which of the two Start used.
            d.SetDlgItemText(IDC_MONITOR_LOG_FILE_NAME, Path("typed").c_str());
            d.ClickDlgButton(IDC_MONITOR_START);
        });
    Dialog::Operate(&object);
    EXPECT_EQ(title, "Log to file");
    EXPECT_EQ(boxes.size(), 1u) << "only the file that was there is asked about";
    EXPECT_TRUE(std::filesystem::exists(Path("chosen.LOG.log")));
    EXPECT_FALSE(std::filesystem::exists(Path("typed.log")));
    // Closes the view that Start opened ahead of TearDown, which removes the folder its log lies
    // in.
    COperationManager::RemoveAllViews();
}

TEST_F(MonitorSetupDialogTest, StartRefusalsAndAnotherMonitorType)
{
    object.quil = {known};
    boxes.clear();
    AnswerBoxes({}, 2);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // The box is ticked and the name left empty, which is what makes Start refuse.
            d.ClickDlgButton(IDC_MONITOR_LOG_TO_FILE);
            d.ClickDlgButton(IDC_MONITOR_START);
        });
    Dialog::Operate(&object);
    EXPECT_EQ(boxes, std::vector<std::string>{StringText(IDS_MONITOR_NO_LOG_FILE_NAME)});
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0) << "nothing started";

    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // Dialog::Get answers the dialog only while it runs, so the type is changed from
            // inside the script. StartMonitor then returns false, opens no view and writes an
            // error.
            Dialog::Get()->SetMonitorType(2);
            EXPECT_FALSE(Dialog::Get()->StartMonitor());
            d.ClickDlgButton(IDCANCEL);
        });
    Dialog::Operate(&object);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    EXPECT_NE(NewErrors().find(" No correct monitor type."), std::string::npos);
}

// ---- Automation ----

VelkMonitorRun Block(std::vector<const char*> names, const char* log = "")
{
    // Callers must pass no more names than the block has slots, since one slot is written per
    // name; the count test below puts the limit at 30. A name as long as its slot or longer is cut
    // there and left without a closing NUL.
    VelkMonitorRun block;
    for (std::size_t i = 0; i < names.size(); ++i)
        std::strncpy(block.monitors[i], names[i], VelkMonitorRun::kSlotLength);
    std::strncpy(block.logFileName, log, VelkMonitorRun::kSlotLength);
    // Logging is switched on by the name alone, so a block made without one asks for no log.
    block.logToFile = *log != '\0' ? 1 : 0;
    block.noOfMonitors = static_cast<int>(names.size());
    return block;
}

TEST_F(MonitorSetupDialogTest, TheBlockIsReadWithinItsCountAndSlots)
{
    VelkMonitorRun block = Block({"a", "b"});
    // Every byte of the slot is filled, so there is no NUL to stop at, and a reader that ignored
    // the slot's length would run on into the bytes behind it.
    std::memset(block.monitors[0], 'x', VelkMonitorRun::kSlotLength);
    std::memset(block.logFileName, 'y', VelkMonitorRun::kSlotLength);
    EXPECT_EQ(block.Names()[0], CString(std::string(64, 'x').c_str())) << "no NUL: the slot's 64 characters";
    EXPECT_EQ(block.LogFileName().GetLength(), 64);
    for (const auto& [count, names] :
         std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}, {2, 2}, {30, 30}, {31, 30}})
    {
        // Only the count changes, while two slots were given names. A count of 30 still yields 30
        // names, so empty slots are not skipped; -1 is read as 0 and 31 as 30.
        block.noOfMonitors = count;
        EXPECT_EQ(block.Names().GetSize(), names) << count;
    }
}

TEST_F(MonitorSetupDialogTest, TheAutomationRunByRunStyle)
{
    object.stationNames = {"Both", "Other"};
    // Both monitors share one name and differ in the display name. Only the one shown as "Both" is
    // picked later, so the block's names are matched against display names.
    object.quil = {{known.name, "Both"}, known};
    const std::string log = Path("auto.LOG");
    // "nothing" matches no item and is passed over, since "Both" still finds its two.
    const VelkMonitorRun both = Block({"Both", "nothing"}, log.c_str());
    VelkResult result;

    // 2: nothing at all.
    VelkRun block;
    block.values = both;
    g_visualMode = VELK_RUN_NORMAL;
    // The entry reports success here although it opens no view, and again below when no name
    // matches, so the number of views has to be checked as well.
    EXPECT_TRUE(RunAutomationEntry(AutomationTarget::kMonitorSetup, &object, block, result));
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);

    // 0: started at once without a window; the name chooses the station parameter and the second-link
    // monitor; the log gets its ".log".
    g_visualMode = VELK_RUN_NODIALOG;
    EXPECT_TRUE(RunAutomationEntry(AutomationTarget::kMonitorSetup, &object, block, result));
    EXPECT_EQ(HandedOver(), "Both|Both|");
    ASSERT_NE(Newest<CDisplayMonitorView>(), nullptr);
    EXPECT_FALSE(Newest<CDisplayMonitorView>()->GetParentFrame()->IsWindowVisible()) << "frames hidden";
    EXPECT_TRUE(std::filesystem::exists(log + ".log"));
    // Clears the view just opened, so the next count of 0 speaks for the next run alone.
    COperationManager::RemoveAllViews();

    // 0 with no name matching: 46223, logged only.
    block.values = Block({"nothing"});
    EXPECT_TRUE(RunAutomationEntry(AutomationTarget::kMonitorSetup, &object, block, result));
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);

    // 1: the dialog pre-filled from the block.
    g_visualMode = VELK_RUN_WITHDIALOG;
    // The step before replaced the names with one that matches nothing, so the full block is put
    // back.
    block.values = both;
    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = Controls(d) + ListText(d);
            // In automation the edit's text is read at Start, whatever the block named.
            d.SetDlgItemText(IDC_MONITOR_LOG_FILE_NAME, Path("typed").c_str());
            d.ClickDlgButton(IDC_MONITOR_START);
        });
    EXPECT_TRUE(RunAutomationEntry(AutomationTarget::kMonitorSetup, &object, block, result));
    EXPECT_TRUE(std::filesystem::exists(Path("typed.log")));
    // The edit shows the block's name as it was given, "auto.LOG"; the ".log" is added only when
    // Start is clicked.
    EXPECT_NE(shown.find("6563 \"Log to File:\" EV checked\n6564 \"" + log + "\" EV\n6645 \"Browse ...\" EV"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("*Both|Other|*Both|" + std::string(known.displayName.GetString()) + "|"),
              std::string::npos)
        << shown;
}

TEST_F(MonitorSetupDialogTest, F1OpensItsHelpTopic)
{
    object.quil = {known};
    const std::vector<std::string> opened = HelpPagesOpened(
        folder, Dialog::kHelpContext,
        [&]
        {
            velk::ui::ScriptDialog(
                [&](velk::ui::CDialog& d)
                {
                    // Help is asked for on the parameter list, as when F1 is pressed with the
                    // focus there, and the topic expected is still the dialog's.
                    HELPINFO info{
                        sizeof(HELPINFO), HELPINFO_WINDOW, IDC_MONITOR_PARAMETER_LIST, nullptr, 0, {}};
                    d.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
                    d.ClickDlgButton(IDCANCEL);
                });
            Dialog::Operate(&object);
        });
    // Comparing the whole vector also makes sure that one key press opens one page.
    EXPECT_EQ(opened, std::vector<std::string>{(folder / "velk.chm" / "137124.html").string()});
}

} // namespace
