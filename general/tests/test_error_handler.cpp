/*
 * Drives the error handler through direct calls and small traced functions, then checks the error
 * file, the message boxes, the error status, the nesting level and the quit request. A test
 * normally creates a handler with a type and a file path first, because without one the calls have
 * no effect. The type decides how an error surfaces: 0 shows a fixed text, 1 the caller's text,
 * and 2 shows no box and ends the process on a raised error. Status 1 marks a raised error and
 * status 2 an internal one, which can be recovered. Level, status and ring are shared by the
 * threads, so the order of calls within a test matters.
 */
#include "error_test_support.h"

#include "general/trace.h"

#include <atomic>
#include <clocale>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace velk_test
{
namespace
{

using ErrorHandlerTest = ErrorReportingTest;

// Under type 0 a raised error shows this text whatever the caller passed.
const char* const kFixedBoxText =
    "Error message : \nAn internal error has occurred and\nthe Velk application will terminate.\n";

TEST_F(ErrorHandlerTest, RequireFailureAtLevelThreeWritesBlockAndTraceback)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    // Must come before the failing call, so that its box lands in m_boxes.
    RecordBoxes();

    // The null name breaks the requirement "name != NULL" in a function further down, and the
    // failure travels back as false.
    EXPECT_FALSE(TracedOuter(nullptr));

    // The callers found the status cleared at the failing function's exit; the quit is posted with
    // exit code 1 to the thread that created the handler.
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_EQ(velk::GetNestingLevel(), 0);
    EXPECT_TRUE(velk::IsQuitRequested());
    EXPECT_EQ(velk::GetQuitExitCode(), 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, kFixedBoxText);
    EXPECT_EQ(m_boxes[0].caption, "Error");
    EXPECT_EQ(m_boxes[0].type, MB_OK);

    // Immediate trace messages (one ends with its own line end), a dump line, then an explicit error
    // whose traceback holds the Leaving entries of the first error's callers at level 0.
    EnableVelkTraces(1);
    TracedMessage("reply holds 3 units");
    TracedMessage("text with its own line end\n");
    EnableTraces(1);
    TracedDump("TX: 01 02 03");
    // Moves the clock on so that the second error's entries can be told apart from the first's by
    // their time.
    m_clock.Advance(1234);
    // Works as a fresh error because the first one's status was cleared on the way out.
    EXPECT_FALSE(TracedRaise("m_pObjectManager != NULL"));
    EXPECT_EQ(GetErrorStatus(), 0);

    // The comparison covers the whole file, so a change to the wording, indent or line ends of an
    // entry needs a new reference file.
    EXPECT_GOLDEN(ErrFile(), "require_failure.err");
}

TEST_F(ErrorHandlerTest, EntryWriterRingAndRecordsByteForByte)
{
    ErrorHandlerCreate(0, m_errPath.c_str());

    LogError(TRACE_REQUIRE_FAILED, "C:\\build\\src\\dbh_file.cpp", 10, "x > 0");
    LogError(TRACE_ERROR_RAISED, "C:\\build\\src\\dbh_file.cpp", 11, "raised whole name");
    LogError(TRACE_CHECK_FAILED, "/home/build/velk/kolm/tcom.cpp", 12, "slash path");
    IncreaseLevel();
    LogError(TRACE_LEAVING, "a.cpp", 13, "");
    LogError(TRACE_ENTERING, "a.cpp", 14, "CFoo::Bar()");
    LogError(TRACE_ENSURE_FAILED, "a.cpp", 15, "indented at level 1");
    LogError(9, "a.cpp", 16, "kind 9 is not written");
    LogError(-1, "a.cpp", 17, "kind -1 is not written");
    // Starts at 1 because the level was already raised once above: 1 + 18 gives 19, the deepest
    // level still written.
    for (int i = 1; i < 19; ++i)
        IncreaseLevel();
    LogError(TRACE_MESSAGE, "deep.cpp", 19, "level 19 is written");
    IncreaseLevel();
    LogError(TRACE_MESSAGE, "deep.cpp", 20, "level 20 is not written");
    LogError(TRACE_LEAVING, "deep.cpp", 21, "");
    // Undoes the 1 + 18 + 1 increases. No error is pending, so reaching level 0 here causes no
    // quit.
    for (int i = 0; i < 20; ++i)
        DecreaseLevel();
    ASSERT_EQ(velk::GetNestingLevel(), 0);

    const std::string long250(250, 'L');
    LogError(TRACE_MESSAGE, "long.cpp", 22, long250.c_str()); // 203 kept, then cut to the line limit
    // The name alone takes 154 characters, so together with the long message the line passes its
    // limit.
    const std::string longFile = std::string(150, 'f') + ".cpp";
    LogError(TRACE_MESSAGE, longFile.c_str(), 24, long250.c_str()); // over 299: cut, line end kept
    LogError(TRACE_FALL_THROUGH_ERROR, "long.cpp", 23, "");
    LogErrorWithOnlyMsg(std::string(300, 'D').c_str()); // 298 kept
    LogResultAndReason(1, 5, CString("Install failed"));
    LogResultAndReason(-1, -1, CString("two\nlines"));
    LogResultAndReason(0, 1234, CString("wide code"));

    // The ring: 101 appends drop the oldest; a slot stored with line 0 is skipped.
    StoreError(TRACE_MESSAGE, "ring.cpp", 1, "the oldest, dropped");
    StoreError(TRACE_MESSAGE, "ring.cpp", 2, long250.c_str()); // 200 kept
    // Still takes up a slot although it is never printed, so it counts towards the 101 appends.
    StoreReturn("ring.cpp", 0);
    IncreaseLevel();
    IncreaseLevel();
    // Runs 49 times with two appends each; with the three entries above that makes 101, one more
    // than the ring holds.
    for (int line = 4; line <= 101; line += 2)
    {
        StoreEnter("C:\\src\\ring.cpp", line, "CRing::Step()");
        StoreReturn("C:\\src\\ring.cpp", line + 1);
    }
    LogStoredMessages();
    LogStoredMessages(); // the ring is neither cleared nor moved: the same traceback again

    EXPECT_GOLDEN(ErrFile(), "entry_writer.err");
}

TEST_F(ErrorHandlerTest, TracebackOfAnUnwrappedRing)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    StoreEnter("f.cpp", 1, "A()");
    StoreError(TRACE_MESSAGE, "f.cpp", 2, "m");
    StoreReturn("f.cpp", 3);
    LogStoredMessages();
    // Entries come out oldest first. The heading has no line end of its own, so the first entry
    // follows its stars directly, and at level 0 nothing separates the time from the text.
    EXPECT_EQ(ErrFile(), "*** TRACEBACK FOR THE ERROR ABOVE ***"
                         "13:04:05:067Entering A() at line 1 in file f.cpp\n"
                         "13:04:05:067Trace message : m at line 2 in file f.cpp\n"
                         "13:04:05:067Leaving at line 3 in file f.cpp\n"
                         "*************************************\n\n");
}

TEST_F(ErrorHandlerTest, DecreaseLevelTable)
{
    // What one DecreaseLevel does from a given start. The level never drops below 0, and a pending
    // status lasts until level 0 is reached, where it is cleared; status 1 then also requests the
    // quit, status 2 does not. From level 5 with status 1 only the level changes, to 4. Type 2
    // with status 1 reaching level 0 has no row because it ends the process; the exit test below
    // covers it.
    struct Row
    {
        int type, level, status;
        int levelAfter;
        bool quit;
        int statusAfter;
    } rows[] = {
        {0, 0, 0, 0, false, 0}, {0, 5, 1, 4, false, 1}, {0, 1, 1, 0, true, 0}, {0, 0, 1, 0, true, 0},
        {0, 1, 2, 0, false, 0}, {0, 3, 2, 2, false, 2}, {1, 1, 1, 0, true, 0}, {2, 1, 2, 0, false, 0},
        {2, 4, 1, 3, false, 1}, {2, 0, 0, 0, false, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << "type " << row.type << " level " << row.level << " status " << row.status);
        // Together with the new handler this must wipe what the previous row left: a quit request,
        // or a level of 3 and status 1 before the last row.
        velk::ResetMessageCore();
        ErrorHandlerCreate(row.type, m_errPath.c_str());
        // The status has to be set before the level is raised, since raising an error puts the
        // level back to 0.
        if (row.status == 1)
            RaiseError("x");
        else if (row.status == 2)
            RaiseInternalError(0);
        for (int i = 0; i < row.level; ++i)
            IncreaseLevel();
        ASSERT_EQ(GetErrorStatus(), row.status);

        DecreaseLevel();

        EXPECT_EQ(velk::GetNestingLevel(), row.levelAfter);
        EXPECT_EQ(GetErrorStatus(), row.statusAfter);
        EXPECT_EQ(velk::IsQuitRequested(), row.quit);
        if (row.quit)
        {
            EXPECT_EQ(velk::GetQuitExitCode(), 1);
        }
    }
}

TEST_F(ErrorHandlerTest, TypeTwoEndsTheProcessWithExitCodeOneAndTheFileIsComplete)
{
    // The block runs in a child process, so the handler made there does not exist in this one. If
    // the handler failed to end the process, the exit code would be 0 and the check would fail.
    EXPECT_EXIT(
        {
            ErrorHandlerCreate(2, m_errPath.c_str());
            TracedOuter(nullptr);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
    const std::string written = ErrFile();
    EXPECT_NE(written.find("Require failed : name != NULL at line 19 in file traced_calls.cpp\n"),
              std::string::npos);
    // The last 39 bytes are the traceback's closing row, 37 stars and two line ends, which shows
    // that the file was written out before the exit. The size check comes first because a shorter
    // text would make the subtraction wrap around.
    EXPECT_TRUE(written.size() > 39 &&
                written.compare(written.size() - 39, 39, std::string(37, '*') + "\n\n") == 0)
        << written;
}

TEST_F(ErrorHandlerTest, AFatalErrorOnAnotherThreadEndsTheMainLoops)
{
    // Created on this thread, not in the worker, because the quit goes to the thread that made the
    // handler.
    ErrorHandlerCreate(0, m_errPath.c_str());
    std::thread worker([] { TracedOuter(nullptr); });
    worker.join();
    EXPECT_TRUE(velk::IsQuitRequested());
    EXPECT_EQ(velk::GetQuitExitCode(), 1);
    // A nested loop and the main loop both end on it.
    MSG msg;
    // The first call does not use up the quit request; otherwise only the innermost loop would
    // end.
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), 0);
}

TEST_F(ErrorHandlerTest, RaisedErrorBoxByHandlerType)
{
    RecordBoxes();
    // Kept as a named string because a row stores only a pointer into it.
    const std::string longText(250, 'T');
    const struct
    {
        int type;
        const char* text;
        // The 181 kept characters follow from the whole text: 17 for the heading line, 181 and a
        // line end make 199. A null text counts as empty, and types other than 0 and 1 show no
        // box.
        std::string box; // empty: no box
    } rows[] = {
        {0, "the caller's text", kFixedBoxText},
        {1, "the caller's text", "Error message : \nthe caller's text\n"},
        {1, longText.c_str(), "Error message : \n" + std::string(181, 'T') + "\n"},
        {1, nullptr, "Error message : \n\n"},
        {2, "the caller's text", ""},
        {7, "the caller's text", ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.type);
        m_boxes.clear();
        ErrorHandlerCreate(row.type, m_errPath.c_str());
        // Gives the level something to lose, so that the check for 0 below shows that RaiseError
        // itself resets it.
        IncreaseLevel();
        RaiseError(row.text);
        EXPECT_EQ(GetErrorStatus(), 1);
        EXPECT_EQ(velk::GetNestingLevel(), 0);
        if (row.box.empty())
        {
            EXPECT_TRUE(m_boxes.empty());
        }
        else
        {
            ASSERT_EQ(m_boxes.size(), 1u);
            EXPECT_EQ(m_boxes[0].text, row.box);
            EXPECT_EQ(m_boxes[0].caption, "Error");
        }
    }
}

TEST_F(ErrorHandlerTest, InternalErrorTextsAndFallback)
{
    RecordBoxes();
    // Indexes 0 to 3 have their own text; 4, a negative or a huge index falls back to the unknown
    // error instead of reading outside the table.
    const struct
    {
        int index;
        const char* text;
    } rows[] = {
        {0, "An error has been detected in a monitor file"},
        {1, "An error has been detected in an IDB file"},
        {2, "An error has been detected in a configuration file"},
        {3, "Could not write to file"},
        {4, "An unknown internal error has occurred"},
        {-1, "An unknown internal error has occurred"},
        {1 << 30, "An unknown internal error has occurred"},
    };
    ErrorHandlerCreate(0, m_errPath.c_str());
    std::string expectedFile;
    // One handler serves all rows, so the file grows by one block per row and is compared once at
    // the end.
    for (const auto& row : rows)
    {
        m_boxes.clear();
        IncreaseLevel();
        // Raising shows the box and sets the status but writes nothing to the file; the block
        // comes from the LogInternalError call after it.
        RaiseInternalError(row.index);
        LogInternalError(TRACE_ERROR_RAISED, "mon.cpp", 7, row.index);
        EXPECT_EQ(GetErrorStatus(), 2);
        EXPECT_EQ(velk::GetNestingLevel(), 0);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, std::string("Error message : \n") + row.text + "\n");
        EXPECT_EQ(m_boxes[0].caption, "Internal Error");
        expectedFile += std::string("\n*** ERROR MESSAGE ***\nError raised : ") + row.text +
                        " at line 7 in file mon.cpp\n*********************\n\n";
    }
    EXPECT_EQ(ErrFile(), expectedFile);

    m_boxes.clear();
    ErrorHandlerCreate(2, m_errPath.c_str());
    RaiseInternalError(1);
    EXPECT_TRUE(m_boxes.empty());
    // Type 2 only suppresses the box; the status is set all the same.
    EXPECT_EQ(GetErrorStatus(), 2);
}

TEST_F(ErrorHandlerTest, DataErrorIsRecoverable)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    RecordBoxes();
    EXPECT_FALSE(TracedDataError("Bad element length 70000 in reply"));

    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Error message : \nBad element length 70000 in reply\n");
    EXPECT_EQ(m_boxes[0].caption, "Internal Error");
    // The owner turned it into its failure result: no status left, no quit, the program goes on.
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_FALSE(velk::IsQuitRequested());
    const std::string written = ErrFile();
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    // It stops at the traceback heading because the entries after it are not of interest here.
    EXPECT_EQ(written.rfind(
                  "\n*** ERROR MESSAGE ***\nError raised : Bad element length 70000 in reply at line 53 "
                  "in file traced_calls.cpp\n*********************\n\n*** TRACEBACK FOR THE ERROR ABOVE ***",
                  0),
              0u)
        << written;

    // A raised error is not recovered.
    RaiseError("x");
    // Recovery applies to status 2 only; with status 1 it returns false and leaves the status
    // standing.
    EXPECT_FALSE(velk::RecoverInternalError());
    EXPECT_EQ(GetErrorStatus(), 1);

    m_boxes.clear();
    // The new handler also clears the status 1 left by RaiseError above.
    ErrorHandlerCreate(2, m_errPath.c_str());
    EXPECT_FALSE(TracedDataError("no box under type 2"));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(ErrorHandlerTest, FallThroughErrorWhenTheErrorSectionIsReachedWithoutAnError)
{
    // Type 1 shows the caller's text, so the empty text of a fall-through error is visible in the
    // box; type 0 would hide it behind the fixed text.
    ErrorHandlerCreate(1, m_errPath.c_str());
    RecordBoxes();
    EXPECT_FALSE(TracedFallThrough());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Error message : \n\n");
    EXPECT_NE(ErrFile().find(
                  "\n*** ERROR MESSAGE ***\nFall through error :  at line 81 in file traced_calls.cpp\n"),
              std::string::npos);
    EXPECT_TRUE(velk::IsQuitRequested());
}

TEST_F(ErrorHandlerTest, TraceMarkerShowsOnlyWhenTheTypeChangedDuringTheCall)
{
    RecordBoxes();
    ErrorHandlerCreate(1, m_errPath.c_str());
    // The type is the same at entry and exit of these frames, so no marker box appears.
    EXPECT_EQ(TracedDeep(3), 3);
    EXPECT_TRUE(m_boxes.empty());

    {
        // The braces end the frame before the checks, as the box is shown on leaving. The type is
        // 1 at entry and 0 at exit, and that difference triggers it.
        VELK_TRACE_FUNCTION("CMarker::Running()");
        ErrorHandlerCreate(0, m_errPath.c_str());
    }
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "CMarker::Running()");
    EXPECT_EQ(m_boxes[0].type, MB_OK);
}

// An observer hears every frame entered while it is set, deepest last, and nothing once it is unset
// or the handler is reset; without a handler no frame is traced, so none is heard.
std::vector<std::string> g_entered;
// Copies the name, so the list does not depend on how long the caller's text lives.
void NoteEntered(const char* name)
{
    g_entered.emplace_back(name);
}

TEST_F(ErrorHandlerTest, AFrameObserverHearsTheFramesEnteredWhileItIsSet)
{
    // The list is global and would otherwise keep names from an earlier run of the test in the
    // same process.
    g_entered.clear();
    velk::SetFrameObserver(NoteEntered);
    TracedDeep(1);
    EXPECT_TRUE(g_entered.empty()) << "no handler";
    ErrorHandlerCreate(0, m_errPath.c_str());
    TracedDeep(2);
    // Depth 2 enters three frames, for 2, 1 and 0.
    EXPECT_EQ(g_entered, std::vector<std::string>(3, "CTraceFixture::Deep()"));
    velk::SetFrameObserver(nullptr);
    TracedDeep(1);
    EXPECT_EQ(g_entered.size(), 3u);
    velk::SetFrameObserver(NoteEntered);
    // The observer has just been set again, so the unchanged count below can only come from the
    // reset.
    velk::ResetErrorHandler();
    ErrorHandlerCreate(0, m_errPath.c_str());
    TracedDeep(1);
    EXPECT_EQ(g_entered.size(), 3u) << "the reset unsets it";
}

TEST_F(ErrorHandlerTest, SwitchesCountAsOnOnlyAtOne)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    // The value 1 comes last, so the single message and dump in the file must stem from it. The
    // getters return the stored byte unchanged, even for 2 and 255.
    for (unsigned char value : {0, 2, 255, 1})
    {
        EnableVelkTraces(value);
        EnableTraces(value);
        EXPECT_EQ(IsVelkTracesEnabled(), value);
        EXPECT_EQ(TracesEnabled(), value);
        TracedMessage("message");
        TracedDump("dump");
    }
    EXPECT_EQ(ErrFile(), "13:04:05:067  Trace message : message at line 70 in file traced_calls.cpp\n"
                         "13:04:05:067 dump\n");
}

TEST_F(ErrorHandlerTest, WithoutHandlerOrFileNothingIsWrittenAndNothingFails)
{
    RecordBoxes();
    // No handler: frames run untraced, a failed condition reports nothing.
    EXPECT_FALSE(ErrorHandlerExists());
    EXPECT_FALSE(TracedOuter(nullptr));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(GetErrorStatus(), 0);
    StoreEnter("x.cpp", 1, "X()");
    StoreError(7, "x.cpp", 2, "t");
    StoreReturn("x.cpp", 3);
    IncreaseLevel();
    DecreaseLevel();
    LogError(0, "x.cpp", 4, "t");
    LogStoredMessages();
    LogErrorWithOnlyMsg("t");
    LogResultAndReason(1, 1, CString("t"));
    EXPECT_FALSE(std::filesystem::exists(m_errPath));

    // A file that cannot be opened: the handler exists, boxes and status still happen.
    const std::string unopenable = (m_dir / "missing" / "velk.err").string();
    ErrorHandlerCreate(0, unopenable.c_str());
    EXPECT_TRUE(ErrorHandlerExists());
    EXPECT_FALSE(TracedOuter(nullptr));
    // Exactly one box: the earlier call without a handler added none.
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(velk::IsQuitRequested());
    EXPECT_FALSE(std::filesystem::exists(unopenable));

    ErrorHandlerDelete();
    EXPECT_FALSE(ErrorHandlerExists());
    EXPECT_EQ(GetErrorHandlerType(), 0);
    ErrorHandlerCreate(1, m_errPath.c_str());
    ErrorHandlerDelete();
    // The type outlives the handler: deletion leaves the last one in place, so a type of 0 does
    // not mean that no handler exists.
    EXPECT_EQ(GetErrorHandlerType(), 1);
}

TEST_F(ErrorHandlerTest, SecondCreateStartsAFreshFileAndRing)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    StoreEnter("old.cpp", 1, "Old()");
    LogError(TRACE_MESSAGE, "old.cpp", 2, "old");
    ErrorHandlerCreate(0, m_errPath.c_str());
    LogStoredMessages();
    // Neither old entry appears: creating a handler again empties both the file and the ring. With
    // no entries the closing stars run straight on from the heading.
    EXPECT_EQ(ErrFile(), "*** TRACEBACK FOR THE ERROR ABOVE ****************************************\n\n");
}

TEST_F(ErrorHandlerTest, BuildStringIsPerThreadAndCut)
{
    char* mine = BuildString("%s-%d", "main", 1);
    std::string other;
    // The result is copied inside the thread, because that thread's buffer is gone once it ends.
    std::thread([&other] { other = BuildString("%s-%d", "worker", 2); }).join();
    // Has to be checked before BuildString runs again on this thread, which would overwrite the
    // text behind the pointer.
    EXPECT_STREQ(mine, "main-1");
    EXPECT_EQ(other, "worker-2");
    // The buffer holds 1000 characters including the terminator, so 999 of the 1500 remain.
    EXPECT_EQ(std::strlen(BuildString("%s", std::string(1500, 'b').c_str())), 999u);
}

TEST_F(ErrorHandlerTest, BuildStringWritesADecimalPointUnderAnyLocale)
{
    // Copied at once, since the next setlocale call may invalidate the returned text.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // Built while the comma locale is active, where plain printf formatting would give "3,50". The
    // locale is process-wide, so it is restored before the check.
    const std::string text = BuildString("%.2f %g", 3.5, 0.25);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "3.50 0.25");
}

TEST_F(ErrorHandlerTest, ResetReturnsToTheStartState)
{
    // Everything the reset must restore is first moved away from its start value; otherwise the
    // checks below would pass without a reset.
    ErrorHandlerCreate(1, m_errPath.c_str());
    EnableTraces(1);
    EnableVelkTraces(1);
    IncreaseLevel();
    RaiseError("x");
    InitLogFile(m_logPath.c_str());
    SetTraceLevel(3);
    g_visualMode = 0;
    g_canShowCancelDlg = false;
    g_modalLoopRunning = true;
    StoreLogReadStatus(CString("log"));

    velk::ResetErrorReporting();

    EXPECT_FALSE(ErrorHandlerExists());
    EXPECT_EQ(GetErrorHandlerType(), 0);
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_EQ(velk::GetNestingLevel(), 0);
    EXPECT_EQ(TracesEnabled(), 0);
    EXPECT_EQ(IsVelkTracesEnabled(), 0);
    EXPECT_EQ(g_visualMode, 1u);
    EXPECT_TRUE(g_canShowCancelDlg);
    EXPECT_FALSE(g_modalLoopRunning);
    CArray<CString> names;
    GetLogReadStatus(names);
    EXPECT_EQ(names.GetSize(), 0);
    // The log is gone with its threshold: a new one starts at 0.
    InitLogFile(m_logPath.c_str());
    WriteLog(TRACEH, "a.cpp", 1, "not written at threshold 0");
    CloseLogFile();
    EXPECT_EQ(LogFile(), "************************Velk general log************************\n"
                         "************************end Velk general log************************\n");
    // A fresh handler starts with an empty ring.
    ErrorHandlerCreate(0, m_errPath.c_str());
    LogStoredMessages();
    EXPECT_EQ(ErrFile(), "*** TRACEBACK FOR THE ERROR ABOVE ****************************************\n\n");
}

// Eight threads share one level and one ring; under ThreadSanitizer this shows the frame, the
// reports and the traceback free of data races.
TEST_F(ErrorHandlerTest, EightThreadsOfTracedCalls)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    std::atomic<bool> stop{false};
    // Writes tracebacks while the workers append, so that reading the ring overlaps with writing
    // to it.
    std::thread reader(
        [&stop]
        {
            while (!stop.load())
            {
                LogStoredMessages();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back(
            [t]
            {
                for (int i = 0; i < 100000; ++i)
                {
                    TracedDeep(0);
                    if (i % 10000 == 0)
                    {
                        StoreError(TRACE_MESSAGE, "worker.cpp", i + 1,
                                   BuildString("thread %d call %d", t, i));
                        (void)VELK_FAILED();
                    }
                }
            });
    for (std::thread& worker : workers)
        worker.join();
    // Set only after the workers have finished, so the reader stays active during their whole run.
    stop.store(true);
    reader.join();

    // Entries and exits balance, so a lost update of the shared level would show as a value other
    // than 0.
    EXPECT_EQ(velk::GetNestingLevel(), 0);
    EXPECT_EQ(GetErrorStatus(), 0);
    // Every slot of the ring was written with whole entries of one kind or the other.
    LogStoredMessages();
    const std::string written = ErrFile();
    // Takes the last traceback only, the one written after all threads had stopped.
    const std::string last = written.substr(written.rfind("*** TRACEBACK"));
    EXPECT_NE(last.find("Entering CTraceFixture::Deep() at line 61 in file traced_calls.cpp\n"),
              std::string::npos);
}

} // namespace
} // namespace velk_test
