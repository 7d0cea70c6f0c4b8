// The monitor view: its time-stamped blocks byte for byte, which record a report goes to, the bound on
// its text, the log file across runs and views, the stop, the starts with their Cancel, and the layout.
#include "known_monitor.h"
#include "operation_fixture.h"

#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_fault_code_description_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_monitor_operation.h"
#include "velk/operation/display/display_monitor_view.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/velk_resources.h"

#include "common/monitor_object_table.h"
#include "platform/ui/locale_date.h"
#include "platform/ui/wnd.h"
#include "test_support/golden_image.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

using operation_test::FirstKnownMonitor;
using operation_test::KnownMonitor;
using operation_test::OperationTest;
using namespace velk::resources;
using operation_test::Unstamped;
using View = CDisplayMonitorView;

// An object that records its starts and stops and answers a start as the test says.
class CMonitoredDouble : public CBaseObject
{
public:
    explicit CMonitoredDouble(const char* type, int index = 0, Velk_ObjectType kind = votDXU)
        : CBaseObject(type, index, 0, kind)
    {
    }
    // One entry is stored for each call, with the names joined by commas, so the size of starts
    // counts calls and an entry shows which monitors one call brought: names A and B give "A,B".
    // The stop callback is ignored, so a test delivers a stop notice itself.
    ServiceResult StartQuil_Mon(void* handle, CArray<CString*>& names, MonitorStopFunc,
                                MonitorReportFunc report) override
    {
        std::string joined;
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            joined += std::string(i ? "," : "") + names[i]->GetString();
        // Recorded before the hook and the result, so a start that answers srCancel still counts
        // as one that was made.
        starts.push_back(joined);
        if (onStart)
            onStart(handle, report);
        // Read after the hook has run, so onStart may still change the answer of the very call it
        // is in.
        return result;
    }
    void StopMonitor(void*) override { ++stops; }

    std::vector<std::string> starts;
    int stops = 0;
    ServiceResult result = srOK;
    std::function<void(void*, MonitorReportFunc)> onStart;
};

// Binary mode keeps the \r\n pairs that the log tests compare. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test a station, an open main window, a monitor name the table knows and an empty
// folder for logs. The doubles belong to the fixture because the views hold plain pointers to them
// and call StopMonitor on them as late as TearDown.
class MonitorViewTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 5);
        // The default locale belongs to the whole process: it is fixed here so that text formatted
        // by locale does not vary with the machine, and TearDown must put the system's back for
        // later tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        known = FirstKnownMonitor();
        // Without a name from the table no report would get a header and no monitor would start,
        // so the tests built on it would check nothing.
        ASSERT_FALSE(known.internalName.IsEmpty());
        ASSERT_TRUE(window.Open(900, 800));
        // The process id keeps test programs that run at the same time apart. The removal below
        // clears what an earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("velk-monitor-view-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Pump();
    }
    void TearDown() override
    {
        // The views go first, while the managers, the window and the doubles are all still there,
        // since a view that closes may stop its objects. The folder is removed only after that,
        // when no view can still be writing a log in it.
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        QLocale::setDefault(QLocale::system());
        std::filesystem::remove_all(folder);
        OperationTest::TearDown();
    }

    // Null when no frame was opened or when its view is of another class, so callers check the
    // result before they use it.
    View* NewView()
    {
        CDisplayFrameWindow* const frame =
            display_operation::OpenDisplayFrame(IDD_MONITOR_FORM, RUNTIME_CLASS(CDisplayMonitorView));
        return frame != nullptr ? dynamic_cast<View*>(frame->GetView()) : nullptr;
    }
    // The caller owns the new record. Through Start it passes to the view; a test that calls
    // CDisplayMonitorOperation keeps it and deletes it. A null object gives type 0 and index 0.
    static Quil_MonitoredObject* Record(CBaseObject* object, std::vector<Quil_Monitor> monitors)
    {
        auto* const record = new Quil_MonitoredObject;
        record->object = object;
        record->objectType = object != nullptr ? int(object->GetVelk_ObjectType()) : 0;
        record->index = object != nullptr ? object->GetIndex() : 0;
        for (const Quil_Monitor& monitor : monitors)
            record->monitors.Add(monitor);
        return record;
    }
    // The records pass to the view, and a log of 1 asks for the log file named in file. When that
    // file cannot be opened the frame closes again, so the pointer returned may then only be
    // compared with null, not followed.
    View* Start(std::vector<Quil_MonitoredObject*> records, int log = 0, const std::string& file = "")
    {
        View* const view = NewView();
        if (view == nullptr)
            return nullptr;
        CArray<Quil_MonitoredObject*> objects;
        for (Quil_MonitoredObject* record : records)
            objects.Add(record);
        view->SetObject(objects, log, file.c_str());
        EXPECT_EQ(objects.GetSize(), 0) << "the records are consumed";
        // Whatever SetObject left in the message queue is handled before the caller looks at the
        // view or at the doubles.
        Pump();
        return view;
    }
    // Outlives the views, which TearDown closes.
    CMonitoredDouble& Make(const char* type, int index = 0, Velk_ObjectType kind = votDXU)
    {
        // The vector holds pointers, so when it grows only these move and the references handed
        // out earlier stay valid.
        doubles.push_back(std::make_unique<CMonitoredDouble>(type, index, kind));
        return *doubles.back();
    }
    // The order matters: the internal name comes first and is what starts and reports carry, the
    // display name second and is what headers, captions and messages show.
    Quil_Monitor Known() const { return {known.internalName, known.displayName}; }
    // The block's header under the object, before its text.
    std::string Header(CBaseObject& object) const
    {
        // For an object named X and a monitor shown as M this gives "X:\r\n  M:\r\n". The part
        // before the first colon is the object's name alone, which the test of monitors already
        // running cuts out.
        CString name;
        object.GetName(name);
        return std::string(name.GetString()) + ":\r\n  " + known.displayName.GetString() + ":\r\n";
    }

    operation_test::MainWindow window;
    KnownMonitor known;
    std::filesystem::path folder;
    std::vector<std::unique_ptr<CMonitoredDouble>> doubles;
};

TEST_F(MonitorViewTest, EveryBlockEndsInOneEmptyLineUnderItsObjectAndMonitor)
{
    CMonitoredDouble& dxu = Make("DXU");
    // Two monitors in one record, of which only the first is in the table. Had both been passed
    // on, the joined entry in starts would hold a comma.
    View* const view = Start({Record(&dxu, {Known(), {"Not in the table", "Not in the table"}})});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dxu.starts, (std::vector<std::string>{known.internalName.GetString()}))
        << "a monitor the table does not know stays in the record and is not started";
    EXPECT_EQ(view->MonitoredObjects()[0]->monitors.GetSize(), 2);
    struct Row
    {
        const char* text;
        const char* shown;
    };
    // Missing line ends are added and surplus ones dropped until the text ends in exactly two: "d"
    // gains two, "c" gains one, "a" stays as it is and "b" loses one of its three.
    const Row rows[] = {
        {"a\r\n\r\n", "a\r\n\r\n"},
        {"b\r\n\r\n\r\n", "b\r\n\r\n"},
        {"c\r\n", "c\r\n\r\n"},
        {"d", "d\r\n\r\n"},
    };
    std::string expected;
    for (const Row& row : rows)
    {
        // Called as a monitored object would call it, through the static function with the view as
        // the handle. The expected text grows with each row, so every comparison but the last
        // would miss nothing the final one covers: earlier blocks must stay unchanged.
        View::MonitorReport(view, &dxu, known.internalName, row.text);
        expected += "@\r\n" + Header(dxu) + row.shown;
    }
    EXPECT_EQ(Unstamped(view->Text()), expected);
}

TEST_F(MonitorViewTest, AReportGoesToTheFirstRecordOfItsObjectAndAnUnknownNameToTheStation)
{
    CMonitoredDouble& dxu = Make("DXU");
    CBaseObject* const station = CKolm_Obj::Get();
    ASSERT_NE(station, nullptr);
    // The first DXU record lacks the known monitor and the second has it. The station's record
    // lists Event X as well, because a name outside the table is looked up there.
    View* const view = Start({Record(&dxu, {{"Event X", "Event X"}}), Record(&dxu, {Known()}),
                              Record(station, {{"Event X", "Event X"}})});
    ASSERT_NE(view, nullptr);
    // The search ends at the first record with this object, which lists only Event X. It does not
    // go on to the second, so the report is dropped.
    View::MonitorReport(view, &dxu, known.internalName, "second record's");
    EXPECT_EQ(view->Text(), CString("")) << "the first record of the object takes it, and lacks the monitor";
    View::MonitorReport(view, &dxu, "Event X", "station's");
    EXPECT_EQ(Unstamped(view->Text()), "@\r\nstation's\r\n\r\n") << "no header for a name the table lacks";
    // The station's record does not list Event Y, so this report is dropped too and the text stays
    // as it was.
    View::MonitorReport(view, &dxu, "Event Y", "nobody's");
    EXPECT_EQ(Unstamped(view->Text()), "@\r\nstation's\r\n\r\n");
}

TEST_F(MonitorViewTest, TheTextStaysBoundedWithoutTouchingTheClipboard)
{
    CMonitoredDouble& dxu = Make("DXU");
    View* const view = Start({Record(&dxu, {Known()})});
    ASSERT_NE(view, nullptr);
    auto* const edit = dynamic_cast<velk::ui::CEdit*>(view->GetDlgItem(IDC_MONITOR_TEXT));
    ASSERT_NE(edit, nullptr);
    std::string lines;
    // Each line is 98 letters and a line end, 100 characters, and its letter tells its number, so
    // the test can see which line comes first after the cut.
    for (int i = 0; i < 1000; ++i)
        lines += std::string(98, char('a' + i % 26)) + "\r\n"; // 100,000 characters in 1000 lines
    edit->SetWindowText(lines.c_str());
    // A marker: text removed by way of the clipboard would replace it.
    QApplication::clipboard()->setText("the user's");

    // The first 100 of the 1000 lines go, 10,000 characters, which leaves 90,000 and the 5 of the
    // new block.
    AppendBoundedBlock(*edit, "new\r\n", View::kTextLimit);
    std::string text = view->Text().GetString();
    EXPECT_EQ(text.size(), 90000u + 5u) << "the first tenth of the lines went";
    EXPECT_EQ(text.substr(0, 98), std::string(98, char('a' + 100 % 26)));
    EXPECT_EQ(text.substr(text.size() - 5), "new\r\n");
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's");

    const std::string big(120000, 'z');
    AppendBoundedBlock(*edit, big.c_str(), View::kTextLimit);
    text = view->Text().GetString();
    // Only the end is compared, since the test does not fix how much older text is left in front
    // of an oversized block.
    EXPECT_EQ(text.substr(text.size() - big.size()), big) << "an oversized block still goes in whole";
}

TEST_F(MonitorViewTest, StopAppendsItsTextOnceAndStopsEveryObject)
{
    CMonitoredDouble& dxu = Make("DXU");
    CMonitoredDouble& tru = Make("TRU", 1, votTRU);
    // The TRU's only monitor is not in the table, so it is never started; it is there to show that
    // the stop reaches it all the same.
    View* const view = Start({Record(&dxu, {Known()}), Record(&tru, {{"Not in the table", "x"}})});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(tru.starts.empty());
    const std::string stopped = std::string("\r\n") + View::kStopText;
    View::StopMonitor(view); // one object's stop notice
    EXPECT_EQ(dxu.stops, 1);
    EXPECT_EQ(tru.stops, 1) << "a view where nothing started still stops";
    EXPECT_EQ(std::string(view->Text().GetString()), stopped);
    EXPECT_FALSE(view->GetDlgItem(IDC_MONITOR_STOP)->IsWindowEnabled());
    // Sent to the view itself, so the command arrives although the button is disabled, and the
    // handler has to notice that the view has already stopped.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MONITOR_STOP, BN_CLICKED), 0);
    EXPECT_EQ(dxu.stops, 1) << "a second press only disables";
    EXPECT_EQ(std::string(view->Text().GetString()), stopped);
    view->GetParentFrame()->DestroyWindow();
    Pump();
    EXPECT_EQ(dxu.stops, 1) << "closing after a stop adds nothing";
}

TEST_F(MonitorViewTest, TwoRunsAndTwoViewsAppendTheirBlocksToOneLogFile)
{
    const std::string log = (folder / "monitor.log").string();
    CMonitoredDouble& dxu = Make("DXU");
    for (const char* report : {"first", "second"})
    {
        // Each round opens a view of its own on the same file, so the second has to append to what
        // the first left instead of emptying it.
        View* const view = Start({Record(&dxu, {Known()})}, 1, log);
        ASSERT_NE(view, nullptr);
        View::MonitorReport(view, &dxu, known.internalName, report);
        // Stopping closes the log, so the file can be read in full while the view itself stays
        // open.
        view->OnStopMonitor();
        EXPECT_TRUE(std::filesystem::exists(log)) << "the file stays after it is closed";
    }
    const std::string block = "@\r\n" + Header(dxu);
    // Each run puts one line end in front of its first block, which separates it from the run
    // before.
    EXPECT_EQ(Unstamped(ReadFile(log).c_str()),
              "\r\n" + block + "first\r\n\r\n" + "\r\n" + block + "second\r\n\r\n")
        << "never the stop text";

    // Both views have the file open before either reports, so each write must go to the current
    // end of the file or one view would overwrite the other's block.
    View* const one = Start({Record(&dxu, {Known()})}, 1, log);
    View* const two = Start({Record(&dxu, {Known()})}, 1, log);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    View::MonitorReport(one, &dxu, known.internalName, "one");
    View::MonitorReport(two, &dxu, known.internalName, "two");
    one->OnStopMonitor();
    two->OnStopMonitor();
    const std::string text = Unstamped(ReadFile(log).c_str());
    // Block two follows block one with no further line end between them: the line end that leads a
    // run is written when the log is opened, not with the first block.
    EXPECT_NE(text.find("\r\n\r\n" + block + "one\r\n\r\n" + block + "two\r\n\r\n"), std::string::npos)
        << text;
}

// A log file that cannot be opened: one message with its name and the system's reason, nothing
// started, the records released and the frame gone, and nothing written anywhere. Only a regular file
// is a log (a FIFO held the program), and in a shared folder only the user's own links are followed;
// a link whose file is missing makes none.
TEST_F(MonitorViewTest, AnUnopenableLogTellsWhyAndStartsNothing)
{
    namespace fs = std::filesystem;
    const fs::path shared = folder / "shared";
    fs::create_directories(shared);
    // Writable by everyone with the sticky bit set, as /tmp is. This is what makes the folder a
    // shared one, where the owner of a link counts.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path mine = folder / "mine.log";
    std::ofstream(mine, std::ios::binary) << "mine";
    // A FIFO with a reader: a log opened on it would take the program's writes.
    const fs::path fifo = shared / "fifo.log";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    // Without O_NONBLOCK this open would wait for a writer. With a reader present a writer's open
    // would succeed, so the refusal expected below has to come from the kind of file.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Links another user planted, to a file of this user's and to a file not there.
    constexpr uid_t kOtherUser = 4321;
    const fs::path planted = shared / "planted.log";
    fs::create_symlink(mine, planted);
    const fs::path plantedDangling = shared / "planted-dangling.log";
    fs::create_symlink(folder / "made.log", plantedDangling);
    // lchown changes the owner of the link itself and leaves its target alone. Giving a file to
    // another user needs root, and the user id does not have to exist.
    for (const fs::path& link : {planted, plantedDangling})
        ASSERT_EQ(lchown(link.c_str(), kOtherUser, kOtherUser), 0) << "the tests run as root";
    // This one lies in the test's own folder and belongs to its own user, so it is refused for the
    // missing target and not for its owner.
    const fs::path ownDangling = folder / "own-dangling.log";
    fs::create_symlink(folder / "made by own.log", ownDangling);
    const struct
    {
        fs::path log;
        const char* reason;
    } cases[] = {
        {folder / "no such folder" / "monitor.log", "No such file or directory"},
        {fifo, "Invalid argument"},
        {folder, "Is a directory"},
        {planted, "Operation not permitted"},
        {plantedDangling, "Operation not permitted"},
        {ownDangling, "No such file or directory"},
    };
    CMonitoredDouble& dxu = Make("DXU");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.log);
        boxes.clear();
        AnswerBoxes({}, 2);
        View* const view = Start({Record(&dxu, {Known()})}, 1, c.log.string());
        // The view was created before its log was tried, so the pointer is not null although the
        // frame has closed by now.
        ASSERT_NE(view, nullptr);
        Pump();
        // The whole list is compared, so a second message would fail the test as much as a wrong
        // reason.
        EXPECT_EQ(boxes, std::vector<std::string>{"The log file " + c.log.string() +
                                                  " could not be opened: " + c.reason});
        EXPECT_TRUE(dxu.starts.empty());
        EXPECT_EQ(COperationManager::GetNoOfViews(), 0) << "the frame closed";
    }
    char byte = 0;
    // Zero means end of file: no byte is waiting and no writer has the FIFO open. A waiting byte
    // would give 1, and a writer still holding it open would give -1.
    EXPECT_EQ(read(reader, &byte, 1), 0) << "nothing went into the FIFO";
    close(reader);
    EXPECT_EQ(ReadFile(mine.string()), "mine");
    EXPECT_FALSE(fs::exists(folder / "made.log"));
    EXPECT_FALSE(fs::exists(folder / "made by own.log"));

    // The user's own link to a regular file is followed, as a save follows it.
    const fs::path own = folder / "own.log";
    fs::create_symlink(mine, own);
    View* const view = Start({Record(&dxu, {Known()})}, 1, own.string());
    ASSERT_NE(view, nullptr);
    view->OnStopMonitor();
    // The old four characters stay and the run's leading line end follows, which makes six: the
    // log is appended to through the link even when no report came.
    EXPECT_EQ(ReadFile(mine.string()).substr(0, 6), "mine\r\n");
    // Writing must go through the link and not put a regular file in its place.
    EXPECT_TRUE(fs::is_symlink(own));
}

// A request naming monitors that already run opens nothing and names each of them.
TEST_F(MonitorViewTest, MonitorsThatAlreadyRunRefuseTheWholeRequest)
{
    CMonitoredDouble& dxu = Make("DXU");
    CMonitoredDouble& tru = Make("TRU", 1, votTRU);
    std::vector<Quil_MonitorStruct*> running;
    for (CMonitoredDouble* object : {&dxu, &tru})
    {
        // The test plays the part of the running monitors: it enters each record in its object's
        // list and the object in the manager's, and it keeps the ownership of the records.
        running.push_back(new Quil_MonitorStruct);
        running.back()->names.Add(new CString(known.internalName));
        object->GetQuil_MonitorList().Add(running.back());
        CObjectManager::Get()->AddStartedMonitor(object);
    }
    CArray<Quil_MonitoredObject*> objects;
    // Event X is not running, yet it is not started either: one running monitor is enough to
    // refuse the whole request.
    objects.Add(Record(&dxu, {Known(), {"Event X", "Event X"}}));
    objects.Add(Record(&tru, {Known()}));
    CString logFile;
    bool alreadyRunning = false;
    AnswerBoxes({}, 1);
    CDisplayMonitorOperation(objects, 0, logFile, alreadyRunning);
    Pump();
    EXPECT_TRUE(alreadyRunning);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    const std::string name = known.displayName.GetString();
    EXPECT_EQ(boxes,
              std::vector<std::string>{"The following monitors are already started:\r\n" + name + " on " +
                                       Header(dxu).substr(0, Header(dxu).find(':')) + "\r\n" + name + " on " +
                                       Header(tru).substr(0, Header(tru).find(':')) +
                                       "\r\n\r\nOnly one instance of a monitor is allowed to start.\r\n"
                                       "Started monitors must be stopped or removed from the list of "
                                       "monitors to start.\r\n"});
    // The operation leaves the records to its caller when it refuses, just as when it opens views.
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        delete objects[i];
    // The running records go again as their objects would drop them.
    for (CMonitoredDouble* object : {&dxu, &tru})
    {
        // Taken out of both lists before the records are deleted below, so that neither the
        // objects nor the manager keep a pointer to freed memory or to a double that is about to
        // go.
        object->GetQuil_MonitorList().RemoveAll();
        CObjectManager::Get()->MonitorStopped(object);
    }
    for (Quil_MonitorStruct* record : running)
    {
        delete record->names[0];
        delete record;
    }
}

// Reports of started monitors arrive while the next object starts; a Cancel in any start ends the
// starts, whose exchange it left unfinished, and disconnects the terminal.
TEST_F(MonitorViewTest, AReportDuringTheNextStartIsAppendedAndACancelInTheFirstStartEndsThem)
{
    CMonitoredDouble& dxu = Make("DXU");
    CMonitoredDouble& tru = Make("TRU", 1, votTRU);
    View* pending = nullptr;
    // The hook runs inside the TRU's start, before that call returns, when the DXU has already
    // been started and may report. It refers to locals of this test, so it must not run after the
    // test has ended.
    tru.onStart = [&](void* handle, MonitorReportFunc)
    {
        pending = static_cast<View*>(handle);
        View::MonitorReport(handle, &dxu, known.internalName, "during the next start");
    };
    View* const view = Start({Record(&dxu, {Known()}), Record(&tru, {Known()})});
    ASSERT_NE(view, nullptr);
    // The handle given to a start is the view itself, which is why the static report function can
    // cast it back.
    EXPECT_EQ(pending, view);
    EXPECT_EQ(Unstamped(view->Text()), "@\r\n" + Header(dxu) + "during the next start\r\n\r\n");

    CMonitoredDouble& first = Make("DXU");
    CMonitoredDouble& second = Make("TRU", 1, votTRU);
    first.result = srCancel;
    AnswerBoxes({}, 1);
    View* const cancelled = Start({Record(&first, {Known()}), Record(&second, {Known()})});
    ASSERT_NE(cancelled, nullptr);
    EXPECT_EQ(first.starts.size(), 1u);
    EXPECT_TRUE(second.starts.empty()) << "no start over an unfinished exchange";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Operation cancelled."), std::string::npos) << boxes[0];
}

// An object of a kind that a TRX allocation rebuilds is stopped only while the manager still holds it.
TEST_F(MonitorViewTest, ARebuiltObjectIsNotCalled)
{
    // This double is never entered in the object manager, so to the view it looks like an object
    // that has been rebuilt since the monitor started.
    CMonitoredDouble& stale = Make("SO TRXC", 0, votSO_TRXC);
    View* const view = Start({Record(&stale, {Known()})});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ObjectExists(*view->MonitoredObjects()[0]));
    view->OnStopMonitor();
    // The pointer in the record may be stale for such an object, so the view must ask the manager
    // first and leave StopMonitor uncalled.
    EXPECT_EQ(stale.stops, 0);
}

TEST_F(MonitorViewTest, TheEditFillsTheViewAboveButtonsThatSplitTheWidthInThreeGaps)
{
    CMonitoredDouble& dxu = Make("DXU");
    View* const view = Start({Record(&dxu, {Known()})});
    ASSERT_NE(view, nullptr);
    // GetWindowRect answers in screen coordinates; the conversion makes the result independent of
    // where the window stands.
    auto rect = [view](int id)
    {
        velk::ui::CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    // The size is measured once, since the layout moves the buttons but keeps their size.
    const int w = rect(IDC_MONITOR_STOP).Width();
    const int h = rect(IDC_MONITOR_STOP).Height();
    for (const auto& [width, height] : {std::pair{400, 300}, std::pair{601, 257}, std::pair{250, 120}})
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        view->MoveWindow(0, 0, width, height);
        Pump();
        velk::ui::CRect client;
        view->GetClientRect(&client);
        // The expected positions are worked out from width and height, so the client area has to
        // be exactly the size that was asked for.
        ASSERT_EQ(client.Size(), velk::ui::CSize(width, height));
        // The gaps lie left of, between and right of the buttons, inside margins of 5. With
        // buttons 100 wide in a width of 400 the gap is 190 / 3 = 63: Stop spans 68 to 168 and the
        // other 232 to 332, so the remainder of 1 widens the middle gap to 64.
        const int gap = (width - 10 - 2 * w) / 3;
        // From the bottom up come a margin of 5, the button height h and another 5, so the edit
        // ends at height - h - 10.
        EXPECT_EQ(rect(IDC_MONITOR_TEXT), velk::ui::CRect(5, 5, width - 5, height - h - 10));
        EXPECT_EQ(rect(IDC_MONITOR_STOP), velk::ui::CRect(gap + 5, height - h - 5, gap + 5 + w, height - 5));
        EXPECT_EQ(rect(IDC_MONITOR_SHOW_SETUP),
                  velk::ui::CRect(width - 5 - w - gap, height - h - 5, width - 5 - gap, height - 5));
    }
}

// The view as the user sees it with two blocks: the samples are the margin, the edit's border and its
// empty lower part, and the two buttons beside their captions.
TEST_F(MonitorViewTest, AViewWithTwoBlocksLooksAsItsPicture)
{
    CMonitoredDouble& dxu = Make("DXU");
    View* const view = Start({Record(&dxu, {Known()})});
    ASSERT_NE(view, nullptr);
    View::MonitorReport(view, &dxu, known.internalName, "first");
    View::MonitorReport(view, &dxu, known.internalName, "second");
    view->MoveWindow(0, 0, 360, 220);
    Pump();
    auto rect = [view](int id)
    {
        velk::ui::CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    const velk::ui::CRect text = rect(IDC_MONITOR_TEXT);
    const velk::ui::CRect stop = rect(IDC_MONITOR_STOP);
    const velk::ui::CRect setup = rect(IDC_MONITOR_SHOW_SETUP);
    // The points are taken from the measured rectangles, and none lies on the text of the blocks,
    // whose time stamps differ from run to run.
    EXPECT_TRUE(velk_test::ImageMatchesGolden(view->Grab(), "monitor_view_two_blocks.png",
                                              {{2, 2},
                                               {text.left, text.top + 20},
                                               {text.right - 30, text.bottom - 5},
                                               {stop.left + 3, stop.top + 3},
                                               {setup.right - 4, setup.bottom - 4}}));
}

// Copy and Select All serve the monitor text, and only while it has the keyboard focus.
TEST_F(MonitorViewTest, CopyAndSelectAllOnlyWhileTheTextHasTheFocus)
{
    CMonitoredDouble& dxu = Make("DXU");
    View* const view = Start({Record(&dxu, {Known()})});
    ASSERT_NE(view, nullptr);
    View::MonitorReport(view, &dxu, known.internalName, "value");
    // Qt gives the keyboard focus only to a widget in the active window, so without this the focus
    // checks below could not succeed.
    window.frame->MainWindowWidget()->activateWindow();
    Pump();
    auto* const edit = dynamic_cast<velk::ui::CEdit*>(view->GetDlgItem(IDC_MONITOR_TEXT));
    ASSERT_NE(edit, nullptr);
    view->GetDlgItem(IDC_MONITOR_STOP)->SetFocus();
    QCoreApplication::processEvents();
    // Text is selected while the button has the focus, so only the missing focus can make the two
    // answers below false.
    edit->SetSel(0, 3);
    EXPECT_FALSE(view->IsTextSelected()) << "the button has the focus";
    EXPECT_FALSE(view->IsSelectAllTextAvailable());
    edit->SetFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(velk::ui::CWnd::GetFocus(), edit);
    EXPECT_TRUE(view->IsTextSelected());
    EXPECT_TRUE(view->IsSelectAllTextAvailable());
    view->OnSelectAll();
    EXPECT_FALSE(view->IsSelectAllTextAvailable()) << "all of it is selected";
    // Emptied first, so that the comparison cannot pass on what was there before.
    QApplication::clipboard()->clear();
    view->OnEditCopy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), std::string(view->Text().GetString()));
}

// The hand-over splits at the exact display name "MO fault maps": a frame per part that has monitors,
// captioned after the one object or for several, each view with its part.
TEST_F(MonitorViewTest, TheHandOverOpensAFramePerPartWithItsMonitors)
{
    CMonitoredDouble& dxu = Make("DXU");
    CMonitoredDouble& tru = Make("TRU", 1, votTRU);
    CBaseObject* const station = CKolm_Obj::Get();
    ASSERT_NE(station, nullptr);
    // The internal name is empty, since the split looks at the display name alone.
    const Quil_Monitor faultMaps{"", "MO fault maps"};
    struct Row
    {
        const char* what;
        std::vector<std::pair<CBaseObject*, std::vector<Quil_Monitor>>> request;
        // "" where the part opens no frame; the views' monitors by display name.
        std::string faultCaption;
        std::vector<std::string> faultMonitors;
        std::string monitorCaption;
        std::vector<std::string> monitorMonitors;
    };
    const Row rows[] = {
        {"one object, both parts",
         {{station, {faultMaps, Known(), {"Event X", "Event X"}}}},
         "Kolm Event Monitor",
         {"MO fault maps"},
         "Kolm Event Monitor",
         {known.displayName.GetString(), "Event X"}},
        {"several objects",
         {{&dxu, {Known()}}, {&tru, {Known()}}},
         "",
         {},
         "Event Monitor",
         {known.displayName.GetString(), known.displayName.GetString()}},
        {"only fault maps", {{station, {faultMaps}}}, "Kolm Event Monitor", {"MO fault maps"}, "", {}},
        {"the name's case counts",
         {{station, {{"", "mo fault maps"}}}},
         "",
         {},
         "Kolm Event Monitor",
         {"mo fault maps"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The views of the row before must be gone, because the loop below collects from every
        // open view.
        COperationManager::RemoveAllViews();
        Pump();
        CArray<Quil_MonitoredObject*> objects;
        for (const auto& [object, monitors] : row.request)
            objects.Add(Record(object, monitors));
        CString logFile;
        // Starts out true, so the check below shows that the operation itself sets it to false.
        bool alreadyRunning = true;
        CDisplayMonitorOperation(objects, 0, logFile, alreadyRunning);
        Pump();
        EXPECT_FALSE(alreadyRunning);
        EXPECT_EQ(objects.GetSize(), INT_PTR(row.request.size())) << "the records stay the caller's";
        // The views are read only after this, so they must hold records of their own and not the
        // caller's.
        for (INT_PTR i = 0; i < objects.GetSize(); ++i)
            delete objects[i];
        std::string faultCaption;
        std::string monitorCaption;
        std::vector<std::string> faultMonitors;
        std::vector<std::string> monitorMonitors;
        for (int i = 0; i < COperationManager::GetNoOfViews(); ++i)
        {
            auto* const view = dynamic_cast<CDisplayMonitorView*>(COperationManager::GetView(i));
            ASSERT_NE(view, nullptr);
            // A fault-code view passes the cast to CDisplayMonitorView as well, so the narrower
            // class has to be asked for to tell the two parts apart.
            const bool fault = dynamic_cast<CDisplayFaultCodeDescriptionView*>(view) != nullptr;
            (fault ? faultCaption : monitorCaption) = view->GetParentFrame()->GetWindowText().GetString();
            for (INT_PTR r = 0; r < view->MonitoredObjects().GetSize(); ++r)
                for (INT_PTR m = 0; m < view->MonitoredObjects()[r]->monitors.GetSize(); ++m)
                    (fault ? faultMonitors : monitorMonitors)
                        .emplace_back(view->MonitoredObjects()[r]->monitors[m].displayName.GetString());
        }
        EXPECT_EQ(faultCaption, row.faultCaption);
        EXPECT_EQ(faultMonitors, row.faultMonitors);
        EXPECT_EQ(monitorCaption, row.monitorCaption);
        EXPECT_EQ(monitorMonitors, row.monitorMonitors);
    }
}

// With the station's fault-code view open a new fault-map request is not lost without a word.
TEST_F(MonitorViewTest, AnOpenFaultCodeViewComesForwardAndTheUserLearnsWhatWasNotAdded)
{
    CBaseObject* const station = CKolm_Obj::Get();
    const Quil_Monitor faultMaps{"", "MO fault maps"};
    // The first round opens the view; the second sends the same request while it is open.
    for (int round = 0; round < 2; ++round)
    {
        CArray<Quil_MonitoredObject*> objects;
        objects.Add(Record(station, {faultMaps}));
        CString logFile;
        bool alreadyRunning = false;
        AnswerBoxes({}, 2);
        CDisplayMonitorOperation(objects, 0, logFile, alreadyRunning);
        Pump();
        delete objects[0];
    }
    EXPECT_EQ(COperationManager::GetNoOfViews(), 1);
    // The view tells first that the station gives no time stamps.
    ASSERT_FALSE(boxes.empty());
    // The last message comes from the second round and has to name both the monitor and its
    // object.
    EXPECT_NE(boxes.back().find("were not added to it:\r\nMO fault maps on Kolm"), std::string::npos)
        << boxes.back();
}

} // namespace
