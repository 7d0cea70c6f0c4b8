// The Quil wizard session: start, commands, the station's texts (also from another thread), the
// link's drop and the end, read back from the encrypted archive by Python's zipfile; the refusals and
// error texts; the temporary log private while it lives and gone after.
#include "log_quil_double.h"

#include "velk/operation/archive_password.h"
#include "velk/operation/quil_wizard_operation.h"

#include "outside/configure/configure.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace
{

using Op = CQuil_wizard_operation;
using P = automation::QuilWizardParameters;
namespace fs = std::filesystem;

constexpr char kPassword[] = "3///TestWord";

class QuilWizardTest : public operation_test::LogOperationTest
{
protected:
    void SetUp() override
    {
        LogOperationTest::SetUp();
        ASSERT_TRUE(velk::operation::StoreArchivePassword(kPassword));
        folder = fs::path(GetVelkDataFilesPath());
        temporary = folder / "tmp";
        fs::create_directories(temporary);
        const char* before = std::getenv("TMPDIR");
        savedTmp = before != nullptr ? before : "";
        setenv("TMPDIR", temporary.c_str(), 1);
    }
    void TearDown() override
    {
        P end;
        end.operation = P::kEnd;
        Op::Operate(nullptr, end);
        if (savedTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", savedTmp.c_str(), 1);
        LogOperationTest::TearDown();
    }
    static bool Run(int code, const std::string& text, long number, CString* error = nullptr)
    {
        P parameters;
        parameters.operation = code;
        parameters.text = text.c_str();
        parameters.number = number;
        const bool ok = Op::Operate(nullptr, parameters);
        if (error != nullptr)
            *error = parameters.errorText;
        return ok;
    }
    std::vector<fs::path> Temporaries() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(temporary))
            found.push_back(entry.path());
        return found;
    }
    // The archive's names and log.txt's text, read with the password by Python.
    std::string ReadArchive(const fs::path& archive) const
    {
        const std::string script = "import zipfile, sys\n"
                                   "z = zipfile.ZipFile(sys.argv[1])\n"
                                   "sys.stdout.write(repr(z.namelist()) + '\\n')\n"
                                   "sys.stdout.buffer.write(z.read('log.txt', pwd=sys.argv[2].encode()))\n";
        std::ofstream(folder / "read.py") << script;
        const std::string command = "python3 '" + (folder / "read.py").string() + "' '" + archive.string() +
                                    "' '" + kPassword + "' 2>&1";
        FILE* const pipe = popen(command.c_str(), "r");
        std::string output;
        char block[4096];
        for (size_t n; pipe != nullptr && (n = fread(block, 1, sizeof block, pipe)) > 0;)
            output.append(block, n);
        const int status = pipe != nullptr ? pclose(pipe) : -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        return output;
    }

    fs::path folder;
    fs::path temporary;
    std::string savedTmp;
};

TEST_F(QuilWizardTest, SessionLogArchivedAsLogTxt)
{
    const fs::path archive = folder / "session.zip";
    logQuil.replies = {"ACK one"};
    ASSERT_TRUE(Run(P::kStart, archive.string(), 0));
    EXPECT_TRUE(Op::IsRunning());
    // A second start leaves the running session as it is, without a text.
    CString error;
    EXPECT_FALSE(Run(P::kStart, (folder / "other.zip").string(), 0, &error));
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_FALSE(fs::exists(folder / "other.zip"));

    // The temporary log is the user's alone while it lives.
    const std::vector<fs::path> during = Temporaries();
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0].filename().string().front(), '~');
    struct stat status
    {
    };
    ASSERT_EQ(::stat(during[0].c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_TRUE(Run(P::kSend, "STATUS", 1500));
    logQuil.replies = {};
    EXPECT_TRUE(Run(P::kSend, "VERSION", 2500));
    EXPECT_EQ(logQuil.sent, (std::vector<std::pair<std::string, long>>{{"STATUS", 1500}, {"VERSION", 2500}}));
    // The station speaks on the link's own thread; the text reaches the log on this one.
    std::thread([this] { logQuil.sessionText("from the link thread"); }).join();
    Pump();
    logQuil.sessionEnd(0);
    EXPECT_TRUE(Op::IsRunning()) << "a drop does not end the session";
    EXPECT_TRUE(Run(P::kEnd, "", 0));
    EXPECT_FALSE(Op::IsRunning());
    EXPECT_EQ(logQuil.sessionText, nullptr) << "the link's session ended";
    EXPECT_TRUE(Temporaries().empty()) << "no temporary file left";

    const std::string read = ReadArchive(archive);
    const std::size_t names = read.find('\n');
    ASSERT_NE(names, std::string::npos) << read;
    EXPECT_EQ(read.substr(0, names), "['log.txt']");
    const std::string log = read.substr(names + 1);
    const std::regex line(R"((--> |  <--)\t\d\d:\d\d:\d\d:\d\d\d:\t([^\r\n]*)\r\n)");
    std::vector<std::string> texts;
    std::string rest = log;
    std::smatch match;
    while (std::regex_search(rest, match, line, std::regex_constants::match_continuous))
    {
        texts.push_back(match[1].str() + match[2].str());
        rest = match.suffix();
    }
    EXPECT_TRUE(rest.empty()) << "a line outside the format: " << rest;
    EXPECT_EQ(texts,
              (std::vector<std::string>{"--> Session started", "--> STATUS", "  <--ACK one", "--> VERSION",
                                        "  <--from the link thread", "  <--Error! unexpected disconnection!",
                                        "--> Session closed"}));
}

TEST_F(QuilWizardTest, RefusalsAndFailedSends)
{
    CString error;
    EXPECT_FALSE(Run(P::kSend, "X", 10)) << "no session";
    EXPECT_TRUE(Run(P::kEnd, "", 0)) << "end without a session";
    EXPECT_FALSE(Run(9, "", 0, &error));
    EXPECT_STREQ(error.GetString(), "Unknown operation");
    EXPECT_FALSE(Run(P::kStart, (folder / "no" / "such" / "a.zip").string(), 0, &error));
    EXPECT_STREQ(error.GetString(), "Could not create logfile!");
    EXPECT_FALSE(Op::IsRunning());

    ASSERT_TRUE(Run(P::kStart, (folder / "s.zip").string(), 0));
    logQuil.sendResult = srQuilLinkNotEstablished;
    EXPECT_FALSE(Run(P::kSend, "A", 10, &error));
    EXPECT_STREQ(error.GetString(), "The Velk has been disconnected!");
    logQuil.sendResult = srTimeout;
    error.Empty();
    EXPECT_FALSE(Run(P::kSend, "B", 10, &error)) << "only 0 is success";
    EXPECT_EQ(error.Find("The command failed: "), 0) << error.GetString();
    EXPECT_TRUE(Run(P::kEnd, "", 0));
    const std::string read = ReadArchive(folder / "s.zip");
    EXPECT_NE(read.find("  <--\t"), std::string::npos);
    EXPECT_NE(read.find(":\tThe Velk has been disconnected!\r\n"), std::string::npos) << read;

    // Without the installation's password no session starts, and the text says which setting.
    ASSERT_TRUE(velk::operation::StoreArchivePassword(""));
    EXPECT_FALSE(Run(P::kStart, (folder / "t.zip").string(), 0, &error));
    EXPECT_EQ(error, velk::operation::ArchivePasswordMissingText());
    EXPECT_TRUE(Temporaries().empty());
}

} // namespace
