// The post-mortem and additional logs of the automation interface: fetched into a file, archived beside
// it under the installation's archive password, and the file removed only once the archive is whole.
#include "operation_fixture.h"

#include "velk/objects/units/ru.h"
#include "velk/operation/archive_password.h"
#include "velk/operation/automation_dispatch.h"

#include <cstdio>

namespace
{

using T = AutomationTarget;
using operation_test::OperationTest;

constexpr const char* kSecret = "4/x/Abcd/Efgh";

class CLogUnit : public TOperTable<CLogUnit, CRU_Obj>
{
public:
    static constexpr const char* kClassName = "CLogUnit";
    explicit CLogUnit(FuncType funcType) : TOperTable("RRU", 0, funcType, -1, Velk_ObjectType(-1))
    {
        AddFuncId(funcType, 0);
    }
};

class LogArchive : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        manager = MakeManagers();
        logPath = (folder / "data" / "RRU-1_post_mortem.txt").string();
        std::filesystem::create_directories(folder / "data");
        // The unit's log as the log operation writes it: bytes of every value.
        for (int i = 0; i < 3000; ++i)
            logText += static_cast<char>(i * 7 % 256);
        for (T target : {T::kPostMortemLog, T::kREAdditionalLog})
            SetAutomationEntry(target,
                               [this](CBaseObject*, VelkRun&, VelkResult& result)
                               {
                                   if (!velk::SaveWholeFile(logPath, logText))
                                       return false;
                                   result.text = logPath.c_str();
                                   return true;
                               });
    }
    void TearDown() override
    {
        ResetAutomationEntries();
        OperationTest::TearDown();
    }

    bool Run(UINT command, FuncType funcType, VelkResult& result)
    {
        CLogUnit unit(funcType);
        VelkRun block;
        block.operationIndex = AutomationOperationIndex(command);
        block.objectName = "RRU";
        const ParameterEntry* row = FindParameterEntry(command);
        return (manager->*(row->member))(block, result, &unit);
    }

    // What Python's zipfile reads of the archive with the password: entry names, methods, CRCs and
    // whether the bytes read back are the log's.
    std::string ReadWithPython(const std::string& archive, const char* password)
    {
        const std::filesystem::path script = folder / "read.py";
        const std::string copy = (folder / "expected.bin").string();
        if (!velk::SaveWholeFile(script, "import sys, zipfile, zlib\n"
                                         "z = zipfile.ZipFile(sys.argv[1])\n"
                                         "log = open(sys.argv[3], 'rb').read()\n"
                                         "for i in z.infolist():\n"
                                         "    data = z.read(i.filename, pwd=sys.argv[2].encode())\n"
                                         "    print(i.filename, i.compress_type, i.CRC == zlib.crc32(data),"
                                         " data == log, i.flag_bits & 1)\n") ||
            !velk::SaveWholeFile(copy, logText))
            return "set-up failed";
        const std::string command =
            "python3 '" + script.string() + "' '" + archive + "' '" + password + "' '" + copy + "' 2>&1";
        std::string output;
        if (std::FILE* pipe = ::popen(command.c_str(), "r"))
        {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
                output += buffer;
            ::pclose(pipe);
        }
        std::filesystem::remove(script);
        std::filesystem::remove(copy);
        return output;
    }

    // No file of the test's folder but the settings and the archive holds the password.
    void ExpectSecretNowhere(const std::string& archive)
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        {
            if (!entry.is_regular_file() || entry.path() == archive ||
                entry.path().filename().string().rfind("machine_settings", 0) == 0)
                continue;
            EXPECT_EQ(facade_test::ReadFile(entry.path()).find(kSecret), std::string::npos) << entry.path();
        }
    }

    COperationManager* manager = nullptr;
    std::string logPath;
    std::string logText;
};

TEST_F(LogArchive, TheLogIsArchivedUnderThePasswordAndThenRemoved)
{
    ASSERT_TRUE(velk::operation::StoreArchivePassword(kSecret));
    for (const auto& [command, funcType] : {std::pair{46393u, ftRUS}, std::pair{47030u, FuncType(158)}})
    {
        SCOPED_TRACE(command);
        VelkResult result;
        ASSERT_TRUE(Run(command, funcType, result));
        const std::string archive = logPath + ".zip";
        EXPECT_EQ(result.text.GetString(), archive);
        EXPECT_FALSE(std::filesystem::exists(logPath)) << "the log goes once the archive is whole";
        // One entry under the bare name, deflated (8), its CRC right, encrypted (flag bit 0).
        EXPECT_EQ(ReadWithPython(archive, kSecret), "RRU-1_post_mortem.txt 8 True True 1\n");
        // A wrong password never gives the log back. The scheme's one check byte lets one wrong key in 256
        // past the header; the data then fail to inflate or their CRC, so the reader fails either way.
        const std::string wrong = ReadWithPython(archive, "wrong");
        EXPECT_NE(wrong.find("Traceback"), std::string::npos) << wrong;
        EXPECT_EQ(wrong.find("True True"), std::string::npos) << wrong;
        ExpectSecretNowhere(archive);
        std::filesystem::remove(archive);
    }
}

TEST_F(LogArchive, AFailedArchiveKeepsTheLogAndLeavesNoPartOfIt)
{
    struct Case
    {
        const char* what;
        bool password;
        bool blockArchive;
    };
    const Case cases[] = {
        {"no password set", false, false},
        {"the archive cannot be written", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(velk::operation::StoreArchivePassword(c.password ? kSecret : ""));
        const std::filesystem::path archive = logPath + ".zip";
        if (c.blockArchive)
            std::filesystem::create_directories(archive / "in the way");
        WatchBoxes(1);
        VelkResult result;
        EXPECT_FALSE(Run(46393, ftRUS, result));
        EXPECT_EQ(result.text.GetString(), logPath) << "the client is told where the log is";
        EXPECT_EQ(facade_test::ReadFile(logPath), logText);
        EXPECT_EQ(std::filesystem::exists(archive), c.blockArchive) << "no archive of ours is left";
        ASSERT_EQ(boxes.size(), 1u);
        if (!c.password)
        {
            EXPECT_NE(boxes[0].find(velk::operation::ArchivePasswordMissingText().GetString()),
                      std::string::npos)
                << boxes[0];
        }
        EXPECT_NE(boxes[0].find(logPath), std::string::npos) << boxes[0];
        boxes.clear();
        std::filesystem::remove_all(archive);
        std::filesystem::remove(logPath);
    }
}

TEST_F(LogArchive, OnlyRadioUnitsAndRadioGroupsHaveTheseLogs)
{
    for (UINT command : {46393u, 47030u})
    {
        VelkResult result;
        result.text = "left over";
        EXPECT_FALSE(Run(command, ftTRX, result));
        // The post-mortem request empties the text; the additional log leaves it.
        EXPECT_STREQ(result.text.GetString(), command == 46393 ? "" : "left over");
        EXPECT_FALSE(std::filesystem::exists(logPath));
    }
}

} // namespace
