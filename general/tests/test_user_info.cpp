#include "allocation_failure.h"
#include "error_test_support.h"

#include "general/trace.h"

#include <stdexcept>
#include <string>

namespace velk_test
{
namespace
{

using UserInfoTest = ErrorReportingTest;

const char* const kResultBlock = "\n13:04:05:067\n*** ERROR MESSAGE ***\n"
                                 "Drop the changed IDB?\nReason Code  -1: \n*********************\n\n";

TEST_F(UserInfoTest, DisplayUserInfoByVisualMode)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    RecordBoxes(IDNO);
    const unsigned int question = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    const struct
    {
        std::uint32_t mode;
        bool logIt;
        int result;
        bool boxShown;
        bool logged;
    } rows[] = {
        {0, false, IDYES, false, false},
        {0, true, IDYES, false, true},
        {1, true, IDNO, true, false},
        {2, false, IDNO, true, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " logIt " << row.logIt);
        ErrorHandlerCreate(0, m_errPath.c_str());
        m_boxes.clear();
        g_visualMode = row.mode;
        EXPECT_EQ(DisplayUserInfo("Drop the changed IDB?", question, 4711, row.logIt), row.result);
        ASSERT_EQ(m_boxes.size(), row.boxShown ? 1u : 0u);
        if (row.boxShown)
        {
            EXPECT_EQ(m_boxes[0].text, "Drop the changed IDB?");
            EXPECT_EQ(m_boxes[0].type, 292u);
            EXPECT_EQ(m_boxes[0].helpId, 4711u);
        }
        EXPECT_EQ(ErrFile(), row.logged ? kResultBlock : "");
    }

    // Shown with no presenter installed: nothing appears and the answer is Yes.
    velk::SetMessageBoxPresenter(nullptr);
    g_visualMode = 1;
    EXPECT_EQ(DisplayUserInfo("x", MB_OK | MB_ICONSTOP), IDYES);
}

TEST_F(UserInfoTest, ResourceOverloadResolvesThroughTheStringTable)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    RecordBoxes(IDOK);
    EXPECT_EQ(DisplayUserInfo(46163u, MB_OK | MB_ICONINFORMATION), IDOK);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, ""); // no resolver yet
    EXPECT_EQ(m_boxes[0].type, 64u);

    velk::SetStringResolver([](unsigned int id)
                            { return id == 46200u ? CString("Drop the changed IDB?") : CString(); });
    m_boxes.clear();
    EXPECT_EQ(DisplayUserInfo(46200u, MB_ICONEXCLAMATION), IDOK);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Drop the changed IDB?");
    EXPECT_EQ(m_boxes[0].type, 48u);

    g_visualMode = 0;
    EXPECT_EQ(DisplayUserInfo(46200u, MB_YESNO | MB_ICONQUESTION, 0, true), IDYES);
    EXPECT_EQ(ErrFile(), kResultBlock);

    // Both overloads are traced under their own name.
    LogStoredMessages();
    EXPECT_NE(ErrFile().find("Entering DisplayUserInfo() at line "), std::string::npos);
}

TEST_F(UserInfoTest, FailuresInsideGiveAnswersNotExceptions)
{
    // A resolver that throws gives the empty text, as no resolver does.
    ErrorHandlerCreate(0, m_errPath.c_str());
    RecordBoxes(IDNO);
    velk::SetStringResolver([](unsigned int) -> CString { throw std::runtime_error("no string table"); });
    EXPECT_EQ(DisplayUserInfo(46200u, MB_YESNO), IDNO);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "");
    // A presenter that throws leaves the box unanswered: the answer is the one of no box.
    velk::SetMessageBoxPresenter([](const char*, const char*, unsigned int, unsigned int) -> int
                                 { throw std::runtime_error("no window"); });
    EXPECT_EQ(DisplayUserInfo("x", MB_YESNO), IDYES);

    // Out of memory for the path of the error file: the handler exists and writes nowhere.
    const std::string longPath = (m_dir / std::string(200, 'p')).string() + std::string(100000, 'q');
    {
        OutOfMemory oom(64 * 1024);
        ErrorHandlerCreate(0, longPath.c_str());
    }
    EXPECT_TRUE(ErrorHandlerExists());
    LogErrorWithOnlyMsg("dropped");
    // And a message too large to copy for the log is not logged, but still answered.
    ErrorHandlerCreate(0, m_errPath.c_str());
    g_visualMode = 0;
    const std::string huge(100000, 'm');
    {
        OutOfMemory oom(64 * 1024);
        EXPECT_EQ(DisplayUserInfo(huge.c_str(), MB_OK, 0, true), IDYES);
    }
    EXPECT_EQ(ErrFile(), "");
}

TEST_F(UserInfoTest, LogReadList)
{
    CArray<CString> out;
    out.Add(CString("stale"));
    for (const char* name : {"A", "B", "A", "a"})
        StoreLogReadStatus(CString(name));
    GetLogReadStatus(out);
    ASSERT_EQ(out.GetSize(), 3);
    EXPECT_EQ(out[0], "A");
    EXPECT_EQ(out[1], "B");
    EXPECT_EQ(out[2], "a");

    GetLogReadStatus(out);
    EXPECT_EQ(out.GetSize(), 0);

    // Emptied, the list takes the same name again.
    StoreLogReadStatus(CString("A"));
    GetLogReadStatus(out);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out[0], "A");
}

} // namespace
} // namespace velk_test
