// The automation-only operations: Get Info for macro, the zip archive (read back by unzip, zipinfo
// and Python's zipfile), the unzip requests in turn, and the software-information log.
#include "log_quil_double.h"
#include "operation_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/archive_password.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/display/object_display_operations.h"
#include "velk/operation/get_info.h"
#include "velk/operation/unzip_operation.h"
#include "velk/operation/zip_operation.h"

#include "general/zlib_manager.h"
#include "outside/configure/configure.h"
#include "test_support/golden.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace
{

using operation_test::OperationTest;
namespace fs = std::filesystem;

std::string ReadAll(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A command in the folder; its exit code, its output in `output`.
int Shell(const std::string& folder, const std::string& command, std::string& output)
{
    FILE* const pipe = popen(("cd '" + folder + "' && " + command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return -1;
    output.clear();
    char block[4096];
    for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;)
        output.append(block, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AutomationOperationTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        folder = std::string(GetVelkDataFilesPath());
    }
    void TearDown() override
    {
        automation::UnzipParameters close;
        close.operation = automation::UnzipParameters::kClose;
        CUnzip_Operation::OperateWizard(close);
        SetQuil_Client(&quil);
        OperationTest::TearDown();
    }
    std::string File(const std::string& name, const std::string& bytes)
    {
        const fs::path path = fs::path(folder) / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static automation::ZipParameters Zip(const std::string& archive, std::initializer_list<std::string> files)
    {
        automation::ZipParameters parameters;
        parameters.archivePath = archive.c_str();
        for (const std::string& file : files)
            parameters.files.Add(file.c_str());
        return parameters;
    }
    std::string folder;
};

TEST_F(AutomationOperationTest, InformationOfAnObjectWithoutKeysOfItsOwn)
{
    CMapStringToString info;
    CVelk_Obj* const terminal = CObjectManager::Get()->GetVelk_Obj();
    ASSERT_NE(terminal, nullptr);
    ASSERT_TRUE(CGetInfo::OperateMacro(terminal, info));
    EXPECT_EQ(info.GetCount(), 1);
    CString name;
    EXPECT_TRUE(info.Lookup("Object Name", name));
    CString shown;
    terminal->GetName(shown);
    EXPECT_EQ(name, shown);
    EXPECT_FALSE(CGetInfo::OperateMacro(nullptr, info));
}

TEST_F(AutomationOperationTest, HiddenEntriesNameTheOperations)
{
    CGetInfo::InitOperations();
    CZip_Operation::InitOperations();
    CUnzip_Operation::InitOperations();
    struct Row
    {
        COperationTable& table;
        UINT name, footer, expected;
    };
    const Row rows[] = {
        {CBaseObject::OperTable(), 46190, 0, 0},
        {CIDB_Obj::OperTable(), 46190, 0, 5},
        {CVelk_Obj::OperTable(), 46064, 46063, 0},
        {CVelk_Obj::OperTable(), 46318, 46317, 0},
    };
    for (const Row& row : rows)
    {
        int found = 0;
        for (int i = 0; i < row.table.OwnCount(); ++i)
            if (const OperStruct& entry = row.table.Own(i); entry.nameID == row.name)
            {
                ++found;
                EXPECT_EQ(entry.footerID, row.footer);
                EXPECT_EQ(entry.enabledMask, 255u);
                EXPECT_EQ(entry.expectedMask, row.expected);
                EXPECT_EQ(entry.itemType, 4);
                EXPECT_EQ(entry.popupType, 0);
            }
        EXPECT_EQ(found, 1) << row.table.ClassName() << " " << row.name;
    }
}

TEST_F(AutomationOperationTest, ZipLeavesTheSupportFileOutFromRevision201)
{
    const std::string dbt = File("site/support.dbt", "support");
    const std::string one = File("a/help.txt", "first help");
    const std::string two = File("b/help.txt", "second help\r\n");
    // Revision 201: no IDB loaded.
    ASSERT_EQ(CIDB_Obj::Get()->GetStructRev(), 201);
    ASSERT_TRUE(CZip_Operation::OperateWizardCreate(nullptr, Zip(folder + "new.zip", {dbt, one, two})));
    std::string output;
    EXPECT_EQ(Shell(folder, "unzip -t new.zip", output), 0) << output;
    EXPECT_EQ(Shell(folder, "zipinfo -v new.zip", output), 0) << output;
    // Both files under their one bare name, in list order, deflated.
    const std::string listed = [&]
    {
        std::string text;
        EXPECT_EQ(Shell(folder,
                        "python3 -c \"import zipfile; z = zipfile.ZipFile('new.zip'); "
                        "print([(i.filename, i.compress_type, z.read(i)) for i in z.infolist()])\"",
                        text),
                  0)
            << text;
        return text;
    }();
    EXPECT_EQ(listed, "[('help.txt', 8, b'first help'), ('help.txt', 8, b'second help\\r\\n')]\n");

    // Revision 200: the support file goes in.
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 2);
    ASSERT_EQ(CIDB_Obj::Get()->GetStructRev(), 200);
    ASSERT_TRUE(CZip_Operation::OperateWizardCreate(nullptr, Zip(folder + "old.zip", {dbt})));
    EXPECT_EQ(
        Shell(folder, "python3 -c \"import zipfile; print(zipfile.ZipFile('old.zip').namelist())\"", output),
        0);
    EXPECT_EQ(output, "['support.dbt']\n");
}

TEST_F(AutomationOperationTest, ZipFailures)
{
    const std::string file = File("a.txt", "a");
    EXPECT_FALSE(CZip_Operation::CheckParameters(Zip("", {file})));
    EXPECT_FALSE(CZip_Operation::CheckParameters(Zip(folder + "x.zip", {})));
    EXPECT_TRUE(CZip_Operation::CheckParameters(Zip(folder + "x.zip", {file})));
    EXPECT_FALSE(CZip_Operation::OperateWizardCreate(nullptr, Zip(folder + "x.zip", {})));
    EXPECT_FALSE(fs::exists(folder + "x.zip")) << "nothing written";
    EXPECT_FALSE(CZip_Operation::OperateWizardCreate(nullptr, Zip(folder + "no/such/folder.zip", {file})));
    // A file that cannot be read ends the request; the one before it stays in a valid archive.
    EXPECT_FALSE(CZip_Operation::OperateWizardCreate(
        nullptr, Zip(folder + "part.zip", {file, folder + "missing", file})));
    std::string output;
    EXPECT_EQ(
        Shell(folder, "python3 -c \"import zipfile; print(zipfile.ZipFile('part.zip').namelist())\"", output),
        0)
        << output;
    EXPECT_EQ(output, "['a.txt']\n");
}

TEST_F(AutomationOperationTest, UnzipHandsOutTheEntriesInOrder)
{
    using P = automation::UnzipParameters;
    // An encrypted archive of three entries, one holding NUL bytes.
    const std::string binary("\x00\x01zip\x00", 6);
    const std::string files[] = {File("1.bin", binary), File("2.txt", "two"), File("3.txt", "")};
    {
        CZlib_Manager zip;
        ASSERT_TRUE(zip.OpenZip((folder + "three.zip").c_str(), 0, "7///TestWord"));
        for (const std::string& file : files)
            ASSERT_TRUE(zip.AddFileToZip(file.c_str(), fs::path(file).filename().c_str(), nullptr));
        ASSERT_TRUE(zip.CloseZip());
    }
    P next;
    next.operation = P::kNextEntry;
    EXPECT_FALSE(CUnzip_Operation::OperateWizard(next)) << "nothing open";
    P close;
    close.operation = P::kClose;
    EXPECT_TRUE(CUnzip_Operation::OperateWizard(close)) << "close without open";

    P open;
    open.archivePath = (folder + "three.zip").c_str();
    open.password = "7///TestWord";
    // An open while one is open closes the earlier archive first.
    ASSERT_TRUE(CUnzip_Operation::OperateWizard(open));
    ASSERT_TRUE(CUnzip_Operation::OperateWizard(open));
    EXPECT_EQ(open.entries, 3u);
    const std::string expected[] = {binary, "two", ""};
    for (const std::string& content : expected)
    {
        ASSERT_TRUE(CUnzip_Operation::OperateWizard(next));
        EXPECT_EQ(std::string(next.content.GetString(), size_t(next.content.GetLength())), content);
    }
    EXPECT_FALSE(CUnzip_Operation::OperateWizard(next)) << "after the last entry";
    EXPECT_TRUE(CUnzip_Operation::OperateWizard(close));
    EXPECT_FALSE(CUnzip_Operation::IsOpen());

    // Without the client's password the installation's opens the terminal's own archives.
    ASSERT_TRUE(velk::operation::StoreArchivePassword("7///TestWord"));
    open.password = "";
    ASSERT_TRUE(CUnzip_Operation::OperateWizard(open));
    ASSERT_TRUE(CUnzip_Operation::OperateWizard(next));
    EXPECT_EQ(next.content.GetLength(), 6);

    // A wrong password reads nothing; an unknown code says so.
    open.password = "8///WrongWord";
    ASSERT_TRUE(CUnzip_Operation::OperateWizard(open));
    EXPECT_FALSE(CUnzip_Operation::OperateWizard(next));
    P other;
    other.operation = 7;
    EXPECT_FALSE(CUnzip_Operation::OperateWizard(other));
    EXPECT_STREQ(other.errorText.GetString(), "Unknown operation");
    // A failed open leaves the instance until the close.
    open.archivePath = (folder + "missing.zip").c_str();
    EXPECT_FALSE(CUnzip_Operation::OperateWizard(open));
    EXPECT_TRUE(CUnzip_Operation::IsOpen());
}

// The dispatcher reaches these operations through their targets, with the request's block.
TEST_F(AutomationOperationTest, TheDispatcherRunsTheseOperationsWithTheRequestsBlock)
{
    using T = AutomationTarget;
    ResetAutomationEntries();
    for (T target : {T::kCreateZip, T::kUnzip, T::kQuilWizard, T::kGetInfo, T::kLogMicro, T::kLogDXU,
                     T::kLogTRU, T::kLogECU, T::kLogRUS, T::kLogREG, T::kPostMortemLog, T::kREAdditionalLog,
                     T::kListLoadModuleContainersLog, T::kResetMicro, T::kChangeLocalRemoteMicro})
        EXPECT_TRUE(HasAutomationEntry(target)) << AutomationTargetName(target);

    VelkRun block;
    VelkResult result;
    block.values = Zip(folder + "run.zip", {File("run.txt", "run")});
    ASSERT_TRUE(RunAutomationEntry(T::kCreateZip, nullptr, block, result));
    EXPECT_TRUE(fs::exists(folder + "run.zip"));

    automation::UnzipParameters open;
    open.archivePath = (folder + "run.zip").c_str();
    block.values = open;
    ASSERT_TRUE(RunAutomationEntry(T::kUnzip, nullptr, block, result));
    // The entry fills the request's own block, which the client reads back.
    EXPECT_EQ(std::any_cast<automation::UnzipParameters&>(block.values).entries, 1u);

    // A block of another command's type runs nothing.
    block.values = VelkFileRun{};
    EXPECT_FALSE(RunAutomationEntry(T::kCreateZip, nullptr, block, result));
    EXPECT_FALSE(RunAutomationEntry(T::kUnzip, nullptr, block, result));
    EXPECT_FALSE(RunAutomationEntry(T::kQuilWizard, nullptr, block, result));
}

// ---- The software-information log ----

class SoftwareLogTest : public operation_test::LogOperationTest
{
protected:
    void SetUp() override
    {
        LogOperationTest::SetUp();
        folder = std::string(GetVelkDataFilesPath());
    }
    std::string folder;
};

TEST_F(SoftwareLogTest, WithoutRadioUnits)
{
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 5);
    CString path;
    EXPECT_EQ(CDisplaySW_InformationOperation::OperateListLoadModuleContainersLog(path), 1);
    EXPECT_EQ(std::string(path.GetString()), folder + "RUS SW Information_log_1.txt");
    EXPECT_GOLDEN(ReadAll(path), "sw_information_no_units.txt");
}

TEST_F(SoftwareLogTest, FailedReadsSilentAndNotAndACancel)
{
    BuildRadioStation();
    logQuil.answers["sw 151,0"] = {srOK, "LMC one\r\nLMC two\r\n\r\n"};
    logQuil.answers["sw 151,1"] = {srTimeout, "lost"};
    CString path;
    WatchBoxes(2);
    EXPECT_EQ(CDisplaySW_InformationOperation::OperateListLoadModuleContainersLog(path), 1);
    EXPECT_GOLDEN(ReadAll(path), "sw_information_failed.txt");

    // Without a user interface the failure has its line at the top of the file.
    g_visualMode = 0;
    EXPECT_EQ(CDisplaySW_InformationOperation::OperateListLoadModuleContainersLog(path), 1);
    EXPECT_GOLDEN(ReadAll(path), "sw_information_failed_silent.txt");
    g_visualMode = 1;

    // A cancel does not stop the walk: every unit keeps its line, the mark ends the file.
    logQuil.answers["sw 151,1"] = {srCancel, ""};
    logQuil.answers["sw 151,2"] = {srCancel, ""};
    EXPECT_EQ(CDisplaySW_InformationOperation::OperateListLoadModuleContainersLog(path), 1);
    EXPECT_GOLDEN(ReadAll(path), "sw_information_cancelled.txt");
    EXPECT_EQ(logQuil.reads.size(), 9u);
    EXPECT_TRUE(boxes.empty());
    velk::ui::ClearScripts();
}

} // namespace
