// The text reports of the IDB object (cable list, site-specific data, inventory list): the entries,
// each report written into the data-files folder and opened by the desktop's opener from an argument
// vector (a stand-in opener on PATH, its start recorded), no opener found, the writer's failures told
// and nothing opened, and the progress dialog that shows only when the writing outlasts its 10 s delay
// on the virtual clock.
#include "operation_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/display/display_cable_list_operation.h"
#include "velk/operation/display/display_inventory_list_operation.h"
#include "velk/operation/display/display_site_data_operation.h"
#include "velk/operation/display/display_text_file_operation.h"
#include "velk/resources/command_ids.h"

#include "outside/configure/configure.h"
#include "platform/ui/launcher.h"
#include "test_support/desktop_opener.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

using operation_test::OperationTest;

// A report whose writer the test gives.
class ScriptedReport : public CTextFileDisplayOperation
{
public:
    ScriptedReport(CIDB_Obj* idb, std::function<ServiceResult(const CString&)> writer)
        : CTextFileDisplayOperation(idb, velk::resources::IDS_CABLE_LIST_FILE), m_writer(std::move(writer))
    {
    }

protected:
    ServiceResult Write(const CString& path) override { return m_writer(path); }

private:
    std::function<ServiceResult(const CString&)> m_writer;
};

class TextReportTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}, 2);
        velk_test::RecordLaunches(starts);
    }
    void TearDown() override
    {
        velk::ui::SetLaunchRecorder(nullptr);
        velk::ui::ClearScripts();
        OperationTest::TearDown();
    }
    // PATH holds the stand-in opener when `withOpener`, else no opener at all.
    void Opener(bool withOpener)
    {
        if (withOpener)
            opener.Put();
        else
            opener.Remove();
    }
    static std::string DataFile(const char* name) { return std::string(GetVelkDataFilesPath()) + name; }

    velk_test::StandInOpener opener;
    std::vector<std::vector<std::string>> starts;
};

TEST_F(TextReportTest, CableListWrittenAndOpenedByTheDesktopsOpener)
{
    const COperationTable& table = CIDB_Obj::OperTable();
    bool found = false;
    for (int i = 0; i < table.OwnCount(); ++i)
        if (table.Own(i).nameID == 46153)
        {
            found = true;
            EXPECT_EQ(table.Own(i).footerID, 46152u);
            EXPECT_EQ(table.Own(i).enabledMask, 26u);
            EXPECT_EQ(table.Own(i).expectedMask, 2u);
            EXPECT_EQ(table.Own(i).popupType, 5);
        }
    EXPECT_TRUE(found);

    Opener(true);
    const std::string path = DataFile("cable_list.txt");
    std::ofstream(path) << "an older list";
    AnswerBoxes({}, 2);
    CDisplayCableListOperation::Operate(CIDB_Obj::Get());
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(std::filesystem::exists(path));
    std::ifstream written(path);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("an older list"), std::string::npos) << "the new report replaces the old one";
    EXPECT_FALSE(text.empty());
    // The opener and the file, each one argument.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (std::vector<std::string>{opener.Path(), path}));
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_EQ(CTextFileDisplayOperation::Current(), nullptr);

    // Without an opener the report is still written, and the user told where it is and why it did not
    // open; so too when the opener cannot start.
    Opener(false);
    std::filesystem::remove(path);
    CDisplayCableListOperation::Operate(CIDB_Obj::Get());
    EXPECT_TRUE(std::filesystem::exists(path));
    const std::string told =
        "Could not open file!\r\n\r\n" + path + " was written, but could not be opened: ";
    EXPECT_EQ(boxes, std::vector<std::string>{told + "no desktop opener (xdg-open) on PATH."});
    EXPECT_EQ(starts.size(), 1u);

    Opener(true);
    velk::ui::SetLaunchRecorder([](const std::vector<std::string>&) { return false; });
    boxes.clear();
    CDisplayCableListOperation::Operate(CIDB_Obj::Get());
    EXPECT_EQ(boxes, std::vector<std::string>{told + "cannot start " + opener.Path() + "."});
}

TEST_F(TextReportTest, EachReportItsEntryAndItsFile)
{
    struct Row
    {
        void (*operate)(CBaseObject*);
        UINT name;
        UINT footer;
        int popup;
        const char* file;
        const char* firstLine; // what the report's text holds
    };
    const Row rows[] = {
        {&CDisplayCableListOperation::Operate, 46153, 46152, 5, "cable_list.txt", "Cable Mounting List"},
        {&CDisplaySiteSpecificDataOperation::Operate, 46170, 46169, 6, "site_specific_data.txt", "IDB"},
        {&CDisplayInventoryListOperation::Operate, 46160, 46159, 5, "inventory_list.txt", "IDB"},
    };
    Opener(true);
    const COperationTable& table = CIDB_Obj::OperTable();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.file);
        int entries = 0;
        for (int i = 0; i < table.OwnCount(); ++i)
            if (table.Own(i).nameID == row.name && table.Own(i).footerID == row.footer)
            {
                ++entries;
                EXPECT_EQ(table.Own(i).enabledMask, 26u);
                EXPECT_EQ(table.Own(i).expectedMask, 2u);
                EXPECT_EQ(table.Own(i).itemType, 2);
                EXPECT_EQ(table.Own(i).popupType, row.popup);
            }
        EXPECT_EQ(entries, 1);
        starts.clear();
        AnswerBoxes({}, 1);
        row.operate(CIDB_Obj::Get());
        velk::ui::ClearScripts();
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
        const std::string path = DataFile(row.file);
        std::ifstream written(path);
        const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(row.firstLine), std::string::npos);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0], (std::vector<std::string>{opener.Path(), path}));
    }
}

TEST_F(TextReportTest, FailuresToldAndNothingOpened)
{
    Opener(true);
    struct Row
    {
        ServiceResult result;
        const char* text;
    };
    const Row rows[] = {
        {ServiceResult(6), "Could not save the IDB!\r\n\r\nInsufficient file permission!"},
        {ServiceResult(7), "Could Not Save the IDB!\r\n\r\nIllegal Filename!"},
        {ServiceResult(26), "Could not save file!"},
        {ServiceResult(25), "Could not save file!"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.result);
        boxes.clear();
        AnswerBoxes({}, 1);
        ScriptedReport report(CIDB_Obj::Get(), [&row](const CString&) { return row.result; });
        report.Display();
        velk::ui::ClearScripts();
        EXPECT_EQ(boxes, std::vector<std::string>{row.text});
    }
    EXPECT_TRUE(starts.empty());

    // The cable list cannot be made (a folder stands in its place): told, nothing opened.
    std::filesystem::create_directories(DataFile("cable_list.txt"));
    boxes.clear();
    AnswerBoxes({}, 1);
    CDisplayCableListOperation::Operate(CIDB_Obj::Get());
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>{"Could not save file!"});
    EXPECT_TRUE(starts.empty());
}

TEST_F(TextReportTest, ProgressShownOnlyAfterTheDelay)
{
    Opener(true);
    bool shownEarly = true;
    bool shownLate = false;
    ScriptedReport report(CIDB_Obj::Get(),
                          [&](const CString&)
                          {
                              Advance(9990, 10);
                              CTextFileDisplayOperation::ProgressRpt(50, "Saving...");
                              shownEarly = CProgressDialog::IsShown();
                              Advance(20, 10);
                              CTextFileDisplayOperation::ProgressRpt(60, "Saving...");
                              shownLate = CProgressDialog::IsShown();
                              return srOK;
                          });
    report.Display();
    EXPECT_FALSE(shownEarly);
    EXPECT_TRUE(shownLate);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr) << "gone after the writing";
    EXPECT_EQ(starts.size(), 1u);

    // A progress report without a dialog is a failed check; the writer goes on.
    EXPECT_EQ(report.ProgressReport(10, "late"), 0);
    EXPECT_NE(NewErrors().find("m_progressDialog != NULL"), std::string::npos);
}

} // namespace
