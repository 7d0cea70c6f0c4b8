// Display Log: the files the unit, station, micro-station, post-mortem and additional reads write
// (goldens, byte for byte), the numbered names and the names the station gives its units, the
// incomplete-log texts, the editor only for a file with content, and the silent automation runs.
#include "log_quil_double.h"
#include "operation_fixture.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/rus.h"
#include "velk/objects/units/tru.h"
#include "velk/operation/display/display_kolm_log_operation.h"
#include "velk/operation/display/station_log_file.h"
#include "velk/operation/operation_support.h"

#include "general/user_info.h"
#include "outside/configure/configure.h"
#include "platform/ui/launcher.h"
#include "quil_client/internal/quil_com.h"
#include "test_support/desktop_opener.h"
#include "test_support/golden.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

using operation_test::OperationTest;
using Op = CDisplayKolm_LogOperation;
namespace fs = std::filesystem;

// The same 1 that starts the transceivers' keys in the double: a unit built from {1, 0, 'E'} is
// read as "1,0,0".
constexpr FuncType kTRX = FuncType(1);

// Binary mode keeps "\r\n" as written, which a byte for byte comparison needs. A path that cannot
// be opened gives an empty string, so a log that was not written shows up as a difference from its
// golden.
std::string ReadAll(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogTest : public operation_test::LogOperationTest
{
protected:
    void SetUp() override
    {
        LogOperationTest::SetUp();
        // The recorder takes the place of starting the editor. It reads opener at the time of each
        // launch, so a test can switch to a failing start halfway. It also holds this, which is
        // why TearDown must take it out before the fixture goes.
        velk::ui::SetLaunchRecorder(
            [this](const std::vector<std::string>& argv)
            {
                launched.push_back(argv);
                return opener;
            });
        // The capabilities are global: an entry set by DetailedLogs() in one test would change
        // which reads the next test sees.
        g_Kolm_HasCapabilities.RemoveAll();
        // The list is fetched and dropped, so that incomplete-log entries from an earlier test do
        // not count in this one; the automation test expects exactly one entry.
        CArray<CString> drained;
        GetLogReadStatus(drained);
    }
    // Puts back what outlives the fixture (recorder, capabilities, silent flag) before the base
    // class takes the rest down.
    void TearDown() override
    {
        velk::ui::SetLaunchRecorder(nullptr);
        g_Kolm_HasCapabilities.RemoveAll();
        Op::SetSilent(false);
        LogOperationTest::TearDown();
    }

    // The objects made again for the cabinet type, so that each transceiver function has its unit.
    void Station(const std::vector<std::tuple<int, int, char>>& functions, int cabinetType = 2)
    {
        BuildStation(functions, 5);
        SetCabinetType(cabinetType);
        CObjectManager::Get()->DeleteObjects();
        CObjectManager::Get()->CreateObjects();
        // Set directly on the double, with no connection made: the reads are answered from
        // logQuil's areas and answers.
        logQuil.quilState = dstConnected;
    }
    // With this entry set, a unit read asks for the log areas first, then reads area 1 (the
    // detailed log) before area 0 (the general log).
    static void DetailedLogs() { g_Kolm_HasCapabilities.SetAt(Kolm_CapabilitieType(40), true); }
    // The n-th transceiver unit.
    static CTRU_Obj* Transceiver(int n)
    {
        // Gives null when there are n or fewer transceiver units, or when the unit found is not a
        // CTRU_Obj. Tests that keep the pointer assert on it before use.
        CArray<CBaseObject*> units;
        CObjectManager::Get()->GetRU_Objs(kTRX, units, 0);
        return n < units.GetSize() ? dynamic_cast<CTRU_Obj*>(units[n]) : nullptr;
    }
    // The path ends with a separator, so file names are appended directly. It is asked for anew at
    // each call because one test moves the data folder.
    static std::string DataFolder() { return GetVelkDataFilesPath(); }

    // The desktop's opener is found; `opener` is the answer of its start.
    velk_test::StandInOpener standIn;
    // One entry for each launch, holding the whole command: the program first, then the file.
    std::vector<std::vector<std::string>> launched;
    bool opener = true;
};

// ---- The file, byte for byte ----

TEST_F(LogTest, OneTransceiverWithAndWithoutADetailedLog)
{
    // The first two numbers of each entry come back in the read keys: {0, 0, 'E'} is the main
    // unit, read as "0,0,0", and {1, 0, 'E'} is transceiver 0, read as "1,0,0".
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    CTRU_Obj* const tru = Transceiver(0);
    ASSERT_NE(tru, nullptr);
    WatchBoxes(2);
    Op::Operate(tru);
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_tru_general.txt");
    EXPECT_EQ(launched.size(), 1u);

    // The station keeps a detailed log: both texts under their separators, the areas asked first.
    DetailedLogs();
    logQuil.areas["1,0"] = {srOK, 3};
    // Drops the "1,0,0" of the first Operate, so that the list below holds the second run alone.
    logQuil.reads.clear();
    Op::Operate(tru);
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_tru_detailed.txt");
    EXPECT_EQ(logQuil.reads, (std::vector<std::string>{"areas 1,0", "1,0,1", "1,0,0"}));

    // A detailed read the station does not offer: the error line, and the general log all the same.
    logQuil.answers["1,0,1"] = {srNotImplemented, "ignored"};
    Op::Operate(tru);
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_tru_detailed_15.txt");
    // A refused detailed read does not make the log incomplete for the user as long as the general
    // read succeeds. The message part is evaluated only when the check fails, so front() is not
    // called on an empty vector.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    velk::ui::ClearScripts();
}

TEST_F(LogTest, MainUnitOfTypeEorXIsReadInParts)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'E'}, {1, 3, 'E'}});
    CDXU_Obj* const dxu = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(dxu, nullptr);
    struct Types : IdbTest
    {
        using IdbTest::SetType8_0;
    };
    // Types exists to make SetType8_0 reachable from this test. The type must be in the IDB before
    // Operate, as it decides that the main unit is read in parts.
    Types::SetType8_0(*global_IDB, KindOf(FuncType(0)), 1, 'E');
    // Four transceiver functions on the main unit: itself, then the transceivers at 0 and 2.
    for (int trx = 0; trx < 4; ++trx)
        dxu->AddFuncId(kTRX, BYTE(trx));
    Op::Operate(dxu);
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_dx_three_parts.txt");
    // Three reads stand for the four functions added above; instances 1 and 3 are not asked for,
    // though the station has units for them.
    EXPECT_EQ(logQuil.reads, (std::vector<std::string>{"0,0,0", "1,0,0", "1,2,0"}));
}

TEST_F(LogTest, CabinetTypes12And41)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}});
    // The second unit is used because its TRX numbers on cabinet 12 differ from its instance: n =
    // 1 gives 4 and 6.
    CTRU_Obj* const tru = Transceiver(1);
    ASSERT_NE(tru, nullptr);
    // Cabinet 12 reads a transceiver twice, as TRX 4n and 4n + 2.
    SetCabinetType(12);
    Op::Operate(tru);
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_cabinet12.txt");

    // Only the cabinet type changes here. The objects are not made again as in Station(), so tru
    // stays valid and is read by the rules of the type set at the moment of the call.
    SetCabinetType(41);
    Op::Operate(tru);
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_cabinet41_trx.txt");
    Op::Operate(CObjectManager::Get()->GetDXU_Obj());
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_cabinet41_main.txt");
    // The file keeps the unit's own display name; only the headers say "Kolm Hodu".
    CString shown;
    CObjectManager::Get()->GetDXU_Obj()->GetName(shown);
    EXPECT_EQ(fs::path(Op::GetLogPath().GetString()).filename().string(),
              std::string(shown.GetString()) + "_log_1.txt");
}

TEST_F(LogTest, StationReadListsAUnitThatFailedTwice)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}});
    // The answer stays in place for the retry, so both attempts at the main unit time out and the
    // unit ends up in the failure list. The transceivers are still read after it.
    logQuil.answers["0,0,0"] = {srTimeout, "part"};
    WatchBoxes(3);
    Op::OperateKolm(CKolm_Obj::Get());
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_station.txt");
    EXPECT_NE(Op::GetLogPath().Find("Kolm_log_1.txt"), -1);
    // The main unit twice (one retry), each transceiver once.
    EXPECT_EQ(std::count(logQuil.reads.begin(), logQuil.reads.end(), "0,0,0"), 2);
    // The box calls the main unit by the cabinet type's own name for it, followed by the instance,
    // so the expected text is put together from the same lookup.
    const std::string dx = CConfigObj::GetDX_Name(MainCabinetType()).GetString();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Could not read logs for:\r\n" + dx + "-0\r\n");
    velk::ui::ClearScripts();
}

TEST_F(LogTest, CancelEndsTheFileWithTheMarkAndStopsTheStationRead)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}});
    // Transceiver 0 comes after the main unit and before transceiver 1, so this cancel falls in
    // the middle of the station read.
    logQuil.answers["1,0,0"] = {srCancel, "half a log"};
    WatchBoxes(2);
    Op::OperateKolm(CKolm_Obj::Get());
    const std::string file = ReadAll(Op::GetLogPath());
    EXPECT_GOLDEN(file, "log_station_cancelled.txt");
    // The mark has to be the very last bytes of the file: not even a line end may follow it.
    EXPECT_EQ(file.substr(file.size() - std::strlen(CStationLogFile::kCancelMark)),
              CStationLogFile::kCancelMark);
    // Unlike a timeout, which lets the station read go on to the next unit, a cancel leaves the
    // remaining units unread.
    EXPECT_EQ(std::count(logQuil.reads.begin(), logQuil.reads.end(), "1,1,0"), 0) << "the loop stops";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Log read cancelled.\r\nInformation is missing in the log for:\r\n" +
                            std::string(CConfigObj::GetTRX_Name(MainCabinetType()).GetString()) + " 0");
    velk::ui::ClearScripts();
}

TEST_F(LogTest, PostMortemOfARadioGroupWithAFailingRadioUnitAndTheAdditionalLog)
{
    BuildRadioStation();
    CObjectManager* const objects = CObjectManager::Get();
    auto* const group = dynamic_cast<CREG_Obj*>(objects->GetRU_Obj(FuncType(158), 0));
    ASSERT_NE(group, nullptr);
    CConfigObj* const config = objects->GetConfigObj();
    ASSERT_NE(config, nullptr);
    // The members of group 0 are looked up, not assumed. An index counts only if the configuration
    // puts it in group 0 and a unit object exists for it, since the failing answer below must hit
    // a unit that is really read.
    std::vector<int> members;
    for (int re = 0; re < 6; ++re)
        if (config->GetREGIndex(BYTE(re)) == 0 && objects->GetRUS_Obj(re) != nullptr)
            members.push_back(re);
    ASSERT_GE(members.size(), 2u) << "the IDB puts its radio units into group 0";
    // The second radio unit fails: the first one's text stays, with the failure line after it.
    logQuil.answers["pm 151," + std::to_string(members[1])] = {srTimeout, "broken"};
    g_visualMode = 0;
    CString path;
    // The result is true although the second member timed out: the text of one radio unit is
    // enough for the group's file to count as a log.
    EXPECT_TRUE(Op::OperatePostMortemLog(group, path));
    EXPECT_GOLDEN(ReadAll(path), "log_group_post_mortem.txt");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(launched.empty()) << "no editor without a user interface";

    CString additional;
    EXPECT_TRUE(Op::OperateREAdditionalLog(objects->GetRUS_Obj(members[0]), additional));
    EXPECT_GOLDEN(ReadAll(additional), "log_additional.txt");
    // The two blanks between "RE" and "Additional" belong to the file name.
    EXPECT_NE(additional.Find(" RE  Additional_log_1.txt"), -1) << additional.GetString();
    // The automation calls switch silence on for their own run; it must be off again afterwards,
    // or later interactive reads would show no boxes.
    EXPECT_FALSE(Op::IsSilent());
}

// A radio unit's own log, read from the station simulator over the second link of the TCP/IP
// connection. The Quil session is released in the tear-down, whatever the test reached.
class RadioUnitLogOverTcpIpTest : public LogTest
{
protected:
    void TearDown() override
    {
        // The link is closed and the mode put back while the client is still in place. The module
        // is reset before the base tear-down, because the test handed it a pointer to the
        // fixture's quil.
        quil.inner.Disconnect(1);
        quil.inner.SetCommunicationMode(0);
        ResetQuilClientModule();
        LogTest::TearDown();
    }
};

TEST_F(RadioUnitLogOverTcpIpTest, ARadioUnitsLogIsAskedOfTheRadioUnitItself)
{
    BuildRadioStation();
    ConnectStationHoldingTheIdb();
    CObjectManager* const objects = CObjectManager::Get();
    // The objects are made again now that the station holds the IDB. The radio unit is fetched
    // after this, as DeleteObjects would leave an earlier pointer dangling.
    objects->DeleteObjects();
    objects->CreateObjects();
    CRUS_Obj* const radio = objects->GetRUS_Obj(1);
    ASSERT_NE(radio, nullptr);
    // Not a transceiver function: the unit's own FuncType and instance name the log.
    SetQuil_Client(&quil);
    station.Quil().NewDialect().SetLog("RE1:", "te log read", "r1\nr2\n");
    // The mode must be chosen before ConnectKolm, so that the connection is made with it.
    objects->GetQuilApp()->SetCommunicationMode(1);
    ASSERT_EQ(objects->GetQuilApp()->ConnectKolm(&stationRecord), srOK) << NewErrors();
    quil.quilState = dstConnected;
    // Forgets the commands sent while connecting, so that the list below holds what the log read
    // itself sent.
    station.Quil().ClearCommands();
    WatchBoxes(2);
    Op::Operate(radio);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_radio_unit.txt");
    std::vector<std::string> commands;
    for (const station_sim::Bytes& command : station.Quil().Commands())
        commands.emplace_back(command.begin(), command.end());
    // The command ends in two zero bytes. The length is given as 21 (19 characters and the two
    // zeros) because a string built from the plain literal would stop at the first zero.
    EXPECT_NE(std::find(commands.begin(), commands.end(), std::string("RE1:PLS>te log read\0\0", 21)),
              commands.end());
    // An object without a radio-unit function asks nothing.
    CRUS_Obj lone(4);
    CString log;
    EXPECT_EQ(lone.GetKolm_Log(4, log, nullptr, LogAreaType(0), false, FuncType(151)), ServiceResult(25));
    velk::ui::ClearScripts();
}

TEST_F(LogTest, MicroStationReadsItsCabinetsUnitsAndListsTheFailures)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}}, 5);
    CKolm_MicroObj* const micro = CObjectManager::Get()->GetKolm_MicroObj(0);
    ASSERT_NE(micro, nullptr);
    logQuil.answers["1,1,0"] = {srTimeout, "part"};
    WatchBoxes(2);
    Op::OperateKolm_Micro(micro);
    // The micro-station's file has the same name as the station's, Kolm_log.
    EXPECT_NE(Op::GetLogPath().Find("Kolm_log_1.txt"), -1);
    EXPECT_GOLDEN(ReadAll(Op::GetLogPath()), "log_micro.txt");
    ASSERT_EQ(boxes.size(), 1u);
    // This box is laid out differently from the station's: a colon follows the unit's name, and a
    // blank follows the last line end.
    EXPECT_EQ(boxes[0], "Could not read logs for:\r\nTRU-1:\r\n ");
    velk::ui::ClearScripts();
}

// ---- Names ----

TEST(LogFileNames, NumberBeforeTheFileNamesExtensionAndSafeNames)
{
    struct Row
    {
        const char* path;
        int n;
        const char* numbered;
    };
    // In the second row a folder holds ".txt" and in the third a folder holds a dot, so the
    // extension must be looked for in the last part of the path alone. Without an extension the
    // number goes at the end.
    const Row rows[] = {
        {"/data/TRU-2_log.txt", 1, "/data/TRU-2_log_1.txt"},
        {"/my.txt.folder/Kolm_log.txt", 19, "/my.txt.folder/Kolm_log_19.txt"},
        {"/a.b/noext", 3, "/a.b/noext_3"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(CStationLogFile::NumberedPath(row.path, row.n).GetString(), row.numbered);
    // Here ".." becomes a single underscore, and each slash, backslash, colon and control
    // character becomes one too: "../" gives "__" and ":\x01" gives "__". The escape ends before
    // the x, which is no hex digit.
    EXPECT_STREQ(CStationLogFile::SafeName("../TRU/1:\x01x\\y").GetString(), "__TRU_1__x_y");
    EXPECT_STREQ(CStationLogFile::SafeName("RUS 0 Post Mortem").GetString(), "RUS 0 Post Mortem");
}

TEST_F(LogTest, NineteenNamesTakenByFoldersAndReadOnlyFiles)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    const std::string data = DataFolder();
    for (int k = 1; k <= 3; ++k)
        fs::create_directories(data + "Kolm_log_" + std::to_string(k) + ".txt");
    // The temporary stream is closed at the end of this statement, so "kept" is on disk before the
    // file is made read-only.
    std::ofstream(data + "Kolm_log_4.txt") << "kept";
    ASSERT_TRUE(CFile::SetReadOnly((data + "Kolm_log_4.txt").c_str(), true));
    WatchBoxes(2);
    Op::OperateKolm(CKolm_Obj::Get());
    // Numbers 1 to 3 are folders and 4 cannot be written, so 5 is the first name that works.
    EXPECT_EQ(std::string(Op::GetLogPath().GetString()), data + "Kolm_log_5.txt");
    std::ifstream kept(data + "Kolm_log_4.txt");
    std::string word;
    kept >> word;
    EXPECT_EQ(word, "kept");

    // The file has to go first, as a folder cannot be created where a file of that name exists.
    // With 5 to 19 blocked as well, no number is left.
    fs::remove(data + "Kolm_log_5.txt");
    for (int k = 5; k <= 19; ++k)
        fs::create_directories(data + "Kolm_log_" + std::to_string(k) + ".txt");
    logQuil.reads.clear();
    Op::OperateKolm(CKolm_Obj::Get());
    ASSERT_EQ(boxes.size(), 1u);
    // Searching backwards from position 0 tests whether the text starts with this; what follows it
    // is not compared.
    EXPECT_EQ(boxes[0].rfind("Unable to create temporary file: \n", 0), 0u) << boxes[0];
    EXPECT_TRUE(logQuil.reads.empty()) << "nothing read";
    velk::ui::ClearScripts();
    CFile::SetReadOnly((data + "Kolm_log_4.txt").c_str(), false);
}

TEST_F(LogTest, UnitNamesStayInTheDataFolder)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    // Each "../" turns into two underscores, so the name stays one part of a path below the data
    // folder.
    ASSERT_TRUE(Op::PrepareGetLog("../../etc/x:y", true));
    Op::FinishGetLog(srOK);
    EXPECT_EQ(std::string(Op::GetLogPath().GetString()), DataFolder() + "____etc_x_y_log_1.txt");
    EXPECT_TRUE(fs::exists(Op::GetLogPath().GetString()));

    // A data folder whose name holds ".txt": the number goes into the file's name only.
    const fs::path folder = fs::path(DataFolder()) / "logs.txt.d";
    fs::create_directories(folder);
    // The variable takes effect at the next PrepareGetLog, so the data folder must not be
    // remembered between logs.
    setenv("VELK_DATA_DIR", folder.c_str(), 1);
    ASSERT_TRUE(Op::PrepareGetLog("TRU 1", true));
    Op::FinishGetLog(srOK);
    EXPECT_EQ(fs::path(Op::GetLogPath().GetString()), folder / "TRU 1_log_1.txt");
}

TEST_F(LogTest, ProgressPositionByPartsAndBase)
{
    struct Row
    {
        BYTE percent;
        const char* text;
        BYTE parts, base;
        int position; // -1: untouched
    };
    // The position is percent / parts + base, at most 100: 30 of 3 parts from base 20 gives 10 +
    // 20 = 30, while 250 ends at 100. At 0 percent a text moves the bar to the base, and without a
    // text the bar is left alone.
    const Row rows[] = {
        {40, "", 1, 0, 40},  {250, "", 1, 0, 100},        {250, "", 2, 50, 100},
        {30, "", 3, 20, 30}, {0, "Receiving", 2, 50, 50}, {0, "", 2, 50, -1},
    };
    CStationLogFile file;
    CString text;
    EXPECT_EQ(file.Progress(10, text, 1, 0), prrGoOn) << "no dialog: the check raised, go on";
    // The raised check is expected, so it is cleared before the rest of the test.
    ClearErrorStatus();
    ASSERT_TRUE(file.Prepare("progress", true));
    for (const Row& row : rows)
    {
        // No row expects 7, so a bar still at 7 was not touched, which could not be told from a
        // bar set to 0.
        file.Dialog()->SetPos(7);
        EXPECT_EQ(file.Progress(row.percent, row.text, row.parts, row.base), prrGoOn);
        EXPECT_EQ(file.Dialog()->ProgressControl()->GetPos(), row.position < 0 ? 7 : row.position)
            << int(row.percent) << " " << int(row.parts) << " " << int(row.base);
    }
    file.Finish(srOK);
}

// ---- What the user is told ----

TEST_F(LogTest, IncompleteLogTexts)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}});
    const std::string t0 = std::string(CConfigObj::GetTRX_Name(MainCabinetType()).GetString()) + " 0";
    const std::string t1 = std::string(CConfigObj::GetTRX_Name(MainCabinetType()).GetString()) + " 1";
    const std::string missing = "Information is missing in the log for:\r\n";
    struct Row
    {
        ServiceResult first, second; // the general reads of the two transceivers
        std::string text;
    };
    // A cancel alone asks for no new read. Omitted segments do, with "this RU" for one unit and
    // "these RUs" for two. When both happen, the omitted units come first and the cancelled ones
    // follow under a line worded "Log reading cancelled."
    const Row rows[] = {
        {srOK, srOK, ""},
        {srCancel, srOK, "Log read cancelled.\r\n" + missing + t0},
        {srLogSegmentOmitted, srOK,
         "Transmission error.\r\n" + missing + t0 + "\r\nPlease read the log for this RU again.\r\n"},
        {srLogSegmentOmitted, srLogSegmentOmitted,
         "Transmission error.\r\n" + missing + t0 + ", " + t1 +
             "\r\nPlease read the log for these RUs again.\r\n"},
        {srLogSegmentOmitted, srCancel,
         "Transmission error.\r\n" + missing + t0 + "\r\nPlease read the log for these RUs again.\r\n" +
             "Log reading cancelled.\r\n" + missing + t1},
    };
    for (const Row& row : rows)
    {
        boxes.clear();
        WatchBoxes(2);
        logQuil.answers["1,0,0"] = {row.first, "a"};
        logQuil.answers["1,1,0"] = {row.second, "b"};
        ASSERT_TRUE(Op::PrepareGetLog("x", true));
        Op::GetLog(Transceiver(0), true);
        Op::GetLog(Transceiver(1), true);
        // Finishing with srOK does not hide the failures: the box comes from the results noted
        // during the two GetLog calls, and is shown by HandleLogSegmentOmitted afterwards.
        Op::FinishGetLog(srOK);
        Op::HandleLogSegmentOmitted();
        if (row.text.empty())
            EXPECT_TRUE(boxes.empty());
        else
        {
            ASSERT_EQ(boxes.size(), 1u) << row.text;
            EXPECT_EQ(boxes[0], row.text);
        }
        // WatchBoxes is called again for each row, so whatever this row left unused is dropped
        // here.
        velk::ui::ClearScripts();
    }
}

TEST_F(LogTest, EditorOnlyForAFileWithContentAndItsFailure)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    logQuil.answers["1,0,0"] = {srOK, ""};
    WatchBoxes(3);
    Op::Operate(Transceiver(0));
    EXPECT_TRUE(launched.empty()) << "an empty log opens nothing";

    // Without an entry of its own the read falls back to the double's default answer, which has
    // content, so the editor is started.
    logQuil.answers.clear();
    Op::Operate(Transceiver(0));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{standIn.Path(), Op::GetLogPath().GetString()}));

    // The log is still written when the editor cannot be started; the box names both the file and
    // the program, so that the user can find the log.
    opener = false;
    Op::Operate(Transceiver(0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Could not open file!\r\n\r\n" + std::string(Op::GetLogPath().GetString()) +
                            " was written, but could not be opened: cannot start " + standIn.Path() + ".");
    velk::ui::ClearScripts();
}

TEST_F(LogTest, AutomationRunsSilentlyAndAFailedReadAnswersFalse)
{
    Station({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    g_visualMode = 0;
    WatchBoxes(2);
    CString path;
    EXPECT_TRUE(Op::OperateWizard(Transceiver(0), path));
    EXPECT_NE(path.Find("_log_1.txt"), -1);
    logQuil.answers["1,0,0"] = {srLogSegmentOmitted, "part"};
    EXPECT_TRUE(Op::OperateWizard(Transceiver(0), path)) << "an omitted segment is a log";
    CArray<CString> incomplete;
    GetLogReadStatus(incomplete);
    EXPECT_EQ(incomplete.GetSize(), 1) << "left for the dispatcher";
    logQuil.answers["1,0,0"] = {srTimeout, "part"};
    EXPECT_FALSE(Op::OperateWizard(Transceiver(0), path));
    // The path is filled in even when the read fails, so a caller must go by the return value and
    // not by the path.
    EXPECT_FALSE(path.IsEmpty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(launched.empty());
    EXPECT_FALSE(Op::IsSilent());
    velk::ui::ClearScripts();
}

// ---- Registrations ----

TEST_F(LogTest, EntriesOnEveryUnitClass)
{
    struct Row
    {
        COperationTable& table;
        UINT name;
        int itemType;
        int popup;
        UINT expected;
    };
    // The second call must add nothing: each entry is expected exactly once below.
    Op::InitOperations();
    Op::InitOperations();
    const Row rows[] = {
        {CDXU_Obj::OperTable(), 46166, 2, 5, 16},      {CDUG_Obj::OperTable(), 46166, 2, 5, 16},
        {CTRU_Obj::OperTable(), 46166, 2, 5, 16},      {CTCB_Obj::OperTable(), 46166, 2, 5, 16},
        {CRUS_Obj::OperTable(), 46166, 2, 5, 16},      {CECU_Obj::OperTable(), 46166, 2, 5, 16},
        {CREG_Obj::OperTable(), 46166, 2, 5, 16},      {CKolm_Obj::OperTable(), 46166, 2, 5, 16},
        {CKolm_MicroObj::OperTable(), 46166, 2, 5, 0}, {CRUS_Obj::OperTable(), 46393, 4, 0, 16},
        {CREG_Obj::OperTable(), 46393, 4, 0, 16},      {CRUS_Obj::OperTable(), 47030, 4, 0, 16},
        {CREG_Obj::OperTable(), 47030, 4, 0, 16},
    };
    for (const Row& row : rows)
    {
        int found = 0;
        for (int i = 0; i < row.table.OwnCount(); ++i)
            if (const OperStruct& entry = row.table.Own(i); entry.nameID == row.name)
            {
                ++found;
                // The footer is the name's number plus one, for example 46394 for 46393, except
                // for 46166, whose footer is the number before it.
                EXPECT_EQ(entry.footerID, row.name == 46166 ? 46165u : row.name + 1) << row.table.ClassName();
                EXPECT_EQ(entry.enabledMask, 16u);
                EXPECT_EQ(entry.expectedMask, row.expected);
                EXPECT_EQ(entry.itemType, row.itemType);
                EXPECT_EQ(entry.popupType, row.popup);
                EXPECT_NE(entry.fn, nullptr);
            }
        // This also catches a missing entry, for which the checks inside the loop would not run at
        // all.
        EXPECT_EQ(found, 1) << row.table.ClassName() << " " << row.name;
    }
}

} // namespace
