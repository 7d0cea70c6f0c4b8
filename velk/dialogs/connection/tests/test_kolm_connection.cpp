// The connection list of a password run and its result file: what the reader takes from a list, what
// it refuses, and the result file byte for byte and read again.
#include "velk/dialogs/connection/kolm_connection.h"

#include "test_support/golden.h"

#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <map>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

class KolmConnectionFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "velk-kolm-connection-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Put(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }

    // The six values of each station read from the file, "mo port address | drelport dreladdress user".
    std::vector<std::string> Read(const std::string& path, CString* error = nullptr)
    {
        KolmConnectionArray stations;
        KolmConnectionReader reader(stations);
        if (reader.Load(path))
            reader.ReadConnections();
        if (error)
            *error = reader.GetErrorText();
        std::vector<std::string> read;
        for (INT_PTR i = 0; i < stations.GetSize(); ++i)
        {
            const RVELKIP_Connection& c = stations[i].Record();
            read.push_back(std::string(c.bscMOIndex) + " " + c.bscPort.GetString() + " " +
                           c.bscAddress.GetString() + " | " + c.drelSshPort.GetString() + " " +
                           c.drelAddress.GetString() + " " + c.drelUserName.GetString());
        }
        return read;
    }

    fs::path folder;
};

const char* const kEntry = "<connectionparameters><drelsettings><drelusername>ops</drelusername>"
                           "<drelipaddress>10.0.0.1</drelipaddress><drelportno>22</drelportno></drelsettings>"
                           "<bscparameters><ipaddress>10.0.0.2</ipaddress><portno>3000</portno>"
                           "<moindex>00000001</moindex></bscparameters></connectionparameters>";

TEST_F(KolmConnectionFile, ReaderTakesEachEntryInOrderAndIgnoresEverythingElse)
{
    const std::string entry = kEntry;
    const std::string full = "00000001 3000 10.0.0.2 | 22 10.0.0.1 ops";
    const struct
    {
        const char* what;
        std::string list;
        std::vector<std::string> stations;
    } cases[] = {
        {"none", "<connectionlist/>", {}},
        {"one", "<?xml version=\"1.0\"?><connectionlist>" + entry + "</connectionlist>", {full}},
        {"three, comments and other elements between them",
         "<connectionlist><!-- first -->" + entry + "<other>" + entry + "</other>" + entry +
             "<connectionparameters><bscparameters><ipaddress> 10.0.0.9 "
             "</ipaddress><!--x--><portno>30<!--y-->01"
             "</portno><moindex>00000009</moindex><note/></bscparameters></connectionparameters></"
             "connectionlist>",
         {full, full, "00000009 3001 10.0.0.9 |   "}},
        {"missing elements read empty",
         "<connectionlist><connectionparameters><drelsettings><drelipaddress>10.0.0.1</drelipaddress>"
         "</drelsettings></connectionparameters></connectionlist>",
         {"   |  10.0.0.1 "}},
        {"another root holds no stations", "<stations>" + entry + "</stations>", {}},
    };
    for (const auto& c : cases)
    {
        CString error;
        EXPECT_EQ(Read(Put("list.xml", c.list), &error), c.stations) << c.what;
        EXPECT_EQ(error, "") << c.what;
    }
}

TEST_F(KolmConnectionFile, ReaderNamesWhyAListGaveNothingAndNeverReadsAnotherFile)
{
    CString error;
    EXPECT_TRUE(Read((folder / "none.xml").string(), &error).empty());
    EXPECT_EQ(error, "Could not find file.");
    EXPECT_TRUE(Read("", &error).empty());
    EXPECT_EQ(error, "Could not find file.");
    for (const std::string& damaged :
         {std::string("<connectionlist>") + kEntry, std::string(""),
          std::string("<connectionlist><connectionparameters></connectionlist>")})
    {
        EXPECT_TRUE(Read(Put("damaged.xml", damaged), &error).empty()) << damaged;
        EXPECT_EQ(error, "Could not get any connections from file.") << damaged;
    }
    fs::create_directory(folder / "folder.xml");
    EXPECT_TRUE(Read((folder / "folder.xml").string(), &error).empty());
    EXPECT_EQ(error, "Could not get any connections from file.");

    const std::string secret = Put("secret.txt", "s3cret");
    const std::string list =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE connectionlist [\n<!ENTITY leak SYSTEM \"file://" + secret +
        "\">\n<!ENTITY word \"expanded\">\n]>\n<connectionlist>"
        "<connectionparameters><bscparameters><ipaddress>&leak;</ipaddress><portno>&word;"
        "</portno><moindex>1</moindex></bscparameters></connectionparameters></connectionlist>";
    const std::vector<std::string> read = Read(Put("dtd.xml", list), &error);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].find("s3cret"), std::string::npos) << read[0];
    EXPECT_EQ(read[0].find("expanded"), std::string::npos) << read[0];
}

TEST_F(KolmConnectionFile, ResultFileIsTheListWithOutcomesAndUpdatedStationsCommentedOut)
{
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    clock.SetUtcTime(SYSTEMTIME{2026, 12, 3, 30, 7, 8, 9, 500});

    KolmConnectionArray stations;
    stations.Add(KolmConnection("00000001", "3000", "bsc-1", "22", "10.0.0.1", "ops&--night"));
    stations[0].SetUpdated(true);
    stations.Add(KolmConnection("00000002", "3000", "<bsc>", "", "", ""));
    stations.Add(KolmConnection("00000003", "3000", "10.0.0.3", "22", "10.0.0.1", "ops&--day"));
    stations[2].SetPasswordSupported(false);
    stations.Add(KolmConnection("00000004", "3000", "10.0.0.4", "22", "10.0.0.1", "ops"));
    stations[3].SetCancelled(true);
    stations.Add(KolmConnection("00000005", "3000", "10.0.0.5", "22", "10.0.0.1", "ops"));
    stations.Add(KolmConnection("00000006", "3000", "10.0.0.6", "22", "10.0.0.1", "ops"));
    stations[5].SetConnectResult(crNoError);
    for (INT_PTR i = 0; i < stations.GetSize(); ++i)
        stations[i].Record().bscPassword = "PASSWORD1";

    const std::string result = (folder / "result.xml").string();
    ASSERT_TRUE(KolmConnectionWriter(stations).Write(result));
    EXPECT_GOLDEN_FILE(result, "kolm_connection_result.xml");
    EXPECT_FALSE(KolmConnectionWriter(stations).Write((folder / "no" / "result.xml").string()));

    // Run again, the list holds the stations that are left, each as it was.
    EXPECT_EQ(Read(result), (std::vector<std::string>{
                                "00000002 3000 <bsc> |   ",
                                "00000003 3000 10.0.0.3 | 22 10.0.0.1 ops&--day",
                                "00000004 3000 10.0.0.4 | 22 10.0.0.1 ops",
                                "00000005 3000 10.0.0.5 | 22 10.0.0.1 ops",
                                "00000006 3000 10.0.0.6 | 22 10.0.0.1 ops",
                            }));
    // The updated entry, its comment marks taken away by hand, reads back as it was.
    std::ifstream in(result, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    text.replace(text.find("<!--connectionparameters>"), 25, "<connectionparameters>");
    text.replace(text.find("</connectionparameters-->"), 25, "</connectionparameters>");
    EXPECT_EQ(Read(Put("uncommented.xml", text))[0], "00000001 3000 bsc-1 | 22 10.0.0.1 ops&--night");
}

} // namespace

namespace
{

// Stations behind their BSCs: each takes the passwords it knows (194 for others); the user's answers
// are scripted prompt by prompt.
class StationsDouble : public KolmConnectionSteps
{
public:
    struct Prompt
    {
        Answer answer;
        CString drel, bsc;
    };
    struct Shown
    {
        std::string drel, bsc;
        bool drelUsed, notice;
    };

    ConnectResultType ConnectOnce(const RVELKIP_Connection& record) override
    {
        EXPECT_TRUE(record.unattended);
        ++connects;
        if (record.bscAddress.str() == unreachable)
            return crSocketError;
        if (record.drelPassword != "drelpass" ||
            record.bscPassword != bscPasswords.at(record.bscAddress.str()))
            return crIncorrectPassword;
        connected = record.bscMOIndex.str();
        return crNoError;
    }
    Answer AskPasswords(CString& drel, CString& bsc, bool drelUsed, bool notice) override
    {
        shown.push_back({drel.str(), bsc.str(), drelUsed, notice});
        if (prompts.empty())
        {
            ADD_FAILURE() << "an unexpected prompt";
            return Answer::SkipAll;
        }
        const Prompt prompt = prompts.front();
        prompts.erase(prompts.begin());
        drel = prompt.drel;
        bsc = prompt.bsc;
        return prompt.answer;
    }
    bool HasCapability(Kolm_CapabilitieType capability) override
    {
        EXPECT_EQ(capability, kcTerminalPassword);
        return connected != withoutPassword;
    }
    ServiceResult SetPassword(const CString& password) override
    {
        set.push_back(connected + "=" + password.str());
        return connected == dropsLink ? srDisconnected : srOK;
    }
    void Disconnect() override { connected.clear(); }

    std::map<std::string, CString> bscPasswords;
    std::vector<Prompt> prompts;
    std::vector<Shown> shown;
    std::vector<std::string> set;
    std::string connected, withoutPassword, dropsLink, unreachable;
    int connects = 0;
};

struct TextLog : KolmConnectionLog
{
    void Add(const CString& line) override { text += line.str() + "\r\n"; }
    void AddEmptyLine() override { text += "\r\n"; }
    std::string text;
};

KolmConnection Station(const char* mo, const char* bsc, const char* drelUser = "ops")
{
    return KolmConnection(mo, "3000", bsc, "22", *drelUser ? "10.0.0.1" : "", drelUser);
}

std::vector<std::string> Results(const KolmConnectionArray& stations)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < stations.GetSize(); ++i)
        texts.push_back(stations[i].GetResultText().str());
    return texts;
}

using Answer = KolmConnectionSteps::Answer;

TEST(KolmConnectionRun, PasswordsAreAskedOncePerBscAndEachStationEndsInItsOutcome)
{
    StationsDouble double_;
    double_.bscPasswords = {{"10.0.0.2", "Bsc0002"}, {"10.0.0.3", "bsc0003"}};
    double_.withoutPassword = "00000005";
    double_.dropsLink = "00000006";
    double_.prompts = {
        {Answer::Ok, "drelpass", "wrong0"},  // station 1: the BSC refuses
        {Answer::Ok, "drelpass", "Bsc0002"}, // station 1 again, with the notice
        {Answer::Ok, "drelpass", "bsc0003"}, // station 3: the Drel password reused is shown
    };
    KolmConnectionArray stations;
    stations.Add(Station("00000001", "10.0.0.2"));
    stations.Add(Station("00000002", "10.0.0.2"));
    stations.Add(Station("00000003", "10.0.0.3"));
    stations.Add(Station("00000004", "10.0.0.3", ""));
    stations.Add(Station("00000005", "10.0.0.3"));
    stations.Add(Station("00000006", "10.0.0.3"));
    TextLog log;
    KolmConnectionRun(stations, double_).ProcessAll("NewPass1", log);

    ASSERT_EQ(double_.shown.size(), 3u);
    EXPECT_EQ(double_.shown[0].bsc, "");
    EXPECT_TRUE(double_.shown[0].drelUsed);
    EXPECT_FALSE(double_.shown[0].notice);
    EXPECT_TRUE(double_.shown[1].notice);
    EXPECT_EQ(double_.shown[1].bsc, "wrong0") << "the dialog shows what was typed before";
    EXPECT_EQ(double_.shown[2].drel, "drelpass");
    EXPECT_EQ(double_.shown[2].bsc, "") << "another BSC: its password is asked";
    EXPECT_FALSE(double_.shown[2].notice) << "the notice is a station's own";
    EXPECT_EQ(double_.set, (std::vector<std::string>{"00000001=NewPass1", "00000002=NewPass1",
                                                     "00000003=NewPass1", "00000006=NewPass1"}));
    const std::string at = " on BSC 10.0.0.3:3000 at Drel 10.0.0.1:22...\r\n";
    EXPECT_EQ(log.text,
              "\r\nConnecting to Kolm with MO index 00000001 on BSC 10.0.0.2:3000 at Drel 10.0.0.1:22...\r\n"
              "Connected\r\nPassword updated\r\n"
              "\r\nConnecting to Kolm with MO index 00000002 on BSC 10.0.0.2:3000 at Drel 10.0.0.1:22...\r\n"
              "Connected\r\nPassword updated\r\n"
              "\r\nConnecting to Kolm with MO index 00000003" +
                  at +
                  "Connected\r\nPassword updated\r\n"
                  "\r\nConnection ignored: Illegal formatting in connection file.\r\n\r\n"
                  "\r\nConnecting to Kolm with MO index 00000005" +
                  at +
                  "Connected\r\nError: Software does not support password in Kolm.\r\n"
                  "\r\nConnecting to Kolm with MO index 00000006" +
                  at + "Connected\r\nError: Could not set password in Kolm.\r\n");
    EXPECT_EQ(
        Results(stations),
        (std::vector<std::string>{"Password was updated.", "Password was updated.", "Password was updated.",
                                  "Password not updated: Illegal formatting in connection file.",
                                  "Password not updated: Kolm password not supported in SW.",
                                  "Password not updated: Internal error."}));
    for (INT_PTR i = 0; i < stations.GetSize(); ++i)
        EXPECT_TRUE(stations[i].Record().bscPassword.IsEmpty() && stations[i].Record().drelPassword.IsEmpty())
            << "the run's copies are wiped when it ends";
    const std::string result = KolmConnectionWriter(stations).Text();
    for (const char* secret : {"NewPass1", "drelpass", "Bsc0002", "bsc0003", "wrong0"})
        EXPECT_EQ(result.find(secret), std::string::npos) << secret;
}

TEST(KolmConnectionRun, SkippingOneStationGoesOnAndSkippingAllEndsTheRest)
{
    StationsDouble double_;
    double_.bscPasswords = {{"10.0.0.2", "BSC0002"}, {"10.0.0.3", "BSC0003"}, {"10.0.0.4", "BSC0004"}};
    double_.prompts = {
        {Answer::Skip, "drelpass", "BSC0002"},
        {Answer::Ok, "drelpass", "BSC0003"},
        {Answer::SkipAll, "drelpass", "BSC0004"},
    };
    KolmConnectionArray stations;
    for (const char* bsc : {"10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.2", "10.0.0.3"})
        stations.Add(Station("00000001", bsc));
    TextLog log;
    KolmConnectionRun(stations, double_).ProcessAll("", log);

    EXPECT_EQ(double_.set, (std::vector<std::string>{"00000001="})) << "an empty password clears it";
    EXPECT_EQ(double_.connects, 1) << "a skipped station is never connected";
    EXPECT_NE(log.text.find("Connection attempt cancelled by user.\r\n\r\nConnecting"), std::string::npos)
        << log.text;
    EXPECT_NE(log.text.find("Password cleared\r\n"), std::string::npos) << log.text;
    EXPECT_TRUE(log.text.ends_with("...\r\nOperation cancelled by user.\r\n\r\n\r\n")) << log.text;
    EXPECT_EQ(Results(stations), (std::vector<std::string>{
                                     "Password not updated: Cancelled by user.",
                                     "Password was updated.",
                                     "Password not updated: Cancelled by user.",
                                     "Password not updated: Cancelled by user.",
                                     "Password not updated: Cancelled by user.",
                                 }));
}

TEST(KolmConnectionRun, AStationThatCannotBeReachedFailsWithoutAPromptAndTheRunGoesOn)
{
    StationsDouble double_;
    double_.bscPasswords = {{"10.0.0.3", "BSC0003"}};
    double_.unreachable = "10.0.0.2";
    double_.prompts = {{Answer::Ok, "drelpass", "BSC0003"}, {Answer::Ok, "drelpass", "BSC0003"}};
    KolmConnectionArray stations;
    stations.Add(Station("00000001", "10.0.0.2"));
    stations.Add(Station("00000002", "10.0.0.3"));
    TextLog log;
    KolmConnectionRun(stations, double_).ProcessAll("NewPass1", log);

    EXPECT_EQ(double_.shown.size(), 2u) << "a failure other than the password's asks nothing again";
    EXPECT_EQ(log.text,
              "\r\nConnecting to Kolm with MO index 00000001 on BSC 10.0.0.2:3000 at Drel 10.0.0.1:22...\r\n"
              "Connection failed\r\n"
              "\r\nConnecting to Kolm with MO index 00000002 on BSC 10.0.0.3:3000 at Drel 10.0.0.1:22...\r\n"
              "Connected\r\nPassword updated\r\n");
    EXPECT_EQ(stations[0].GetConnectResult(), crSocketError);
    EXPECT_EQ(Results(stations), (std::vector<std::string>{"Password not updated: Could not connect.",
                                                           "Password was updated."}));
}

} // namespace
