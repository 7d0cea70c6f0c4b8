// Install IDB end to end: the terminal's own IDB installed into the station simulator over the real
// TCP/IP link, with the real progress dialog offscreen: the question and what it collects, the install
// and the links brought back, the reports, the cancel, and the transmission check of a remote terminal.
#include "link_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/idb/install_idb_operation.h"
#include "velk/operation/idb/read_idb_operation.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <QMessageBox>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using link_test::LinkTest;

// The station object's checks as the install asks them: each answers its scripted result and text and
// notes its call.
struct ChecksDouble
{
    ServiceResult idbInfo = ServiceResult(30);
    CString idbInfoText;
    ServiceResult independent = ServiceResult(30);
    CString independentText;
    ServiceResult hardware = ServiceResult(30);
    CString hardwareA;
    CString hardwareB;
    ServiceResult key = ServiceResult(30);
    CString keyText;
    std::vector<std::string> calls;

    IdbStationChecks Make()
    {
        IdbStationChecks checks;
        checks.checkIdbInfo = [this](int mode, CString&, CString& result, CString&)
        {
            calls.push_back("check " + std::to_string(mode));
            result = idbInfoText;
            return idbInfo;
        };
        checks.checkIndependent = [this](CString& text)
        {
            text = independentText;
            return independent;
        };
        checks.compareHardware = [this](int mode, CString& a, CString& b)
        {
            calls.push_back("compare " + std::to_string(mode));
            a = hardwareA;
            b = hardwareB;
            return hardware;
        };
        checks.checkKeyAttribute = [this](CString& text)
        {
            text = keyText;
            return key;
        };
        checks.loadTrxMapping = [this] { calls.emplace_back("trx mapping"); };
        return checks;
    }
};

class InstallIdbTest : public LinkTest
{
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        previousChecks = SetIdbStationChecks(checks.Make());
    }
    void TearDown() override
    {
        velk::ui::ClearScripts();
        SetIdbStationChecks(previousChecks);
        LinkTest::TearDown();
    }
    CIDB_Obj* Idb() { return CObjectManager::Get()->GetIDB_Obj(); }
    // The station's own IDB opened from a file, then the station connected: the local IDB (state 4).
    void ConnectWithLocalIdb()
    {
        OpenSoundStationImage();
        ConnectStation();
    }
    void ConnectStation()
    {
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&record, outcome, 0), srOK);
        linkQuil.quilState = dstConnected;
        ASSERT_EQ(State(), 4);
    }
    int InstallRequests() const
    {
        const auto requests = model.Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [](const station_sim::Bytes& r)
                                              { return !r.empty() && r[0] == 23; }));
    }

    ChecksDouble checks;
    IdbStationChecks previousChecks;
};

const std::string kSeparator = "----------------------------------------------\r\n";
const std::string kQuestion = "Do you really want to overwrite the IDB data in the Kolm ?";

TEST_F(InstallIdbTest, TheQuestionCollectsEveryFindingAndTheInstallBringsTheQuilLinkBack)
{
    // The station resets by itself and has hardware information.
    model.SetCapabilities({0, 14, 17});
    model.SetResetDelay(std::chrono::milliseconds(300));
    UseIp();
    // (The IDB's own inconsistencies stop a remote terminal before the question: see the transmission check.)
    checks.independent = srIDB_NotConforming;
    checks.independentText = "Warning     *  CPRI link\r\n";
    checks.hardware = srIDB_NotConforming;
    checks.hardwareA = "Error       *  DXU missing\r\n";
    checks.hardwareB = "Info        *  TRU 1\r\n";
    checks.key = srIDB_NotConforming;
    checks.keyText = "Error       *  key";
    ConnectWithLocalIdb();
    AnswerBoxes({IDYES});
    CInstallIDB_Operation::Operate(Idb());
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "The Kolm will do an automatic reset after the IDB has been installed.\r\n\r\n"
                        "IDB checks independent of HW information:\r\n" +
                            kSeparator +
                            "Warning     *  CPRI link\r\n\r\n"
                            "IDB and HW Comparison Status:\r\n" +
                            kSeparator +
                            "Error       *  DXU missing\r\nInfo        *  TRU 1\r\n\r\n"
                            "Error       *  key\r\n" +
                            kQuestion);
    // The station reset itself: no reset note, no other box.
    EXPECT_EQ(boxes.size(), 1u) << boxes.back();
    EXPECT_EQ(InstallRequests(), 1);
    EXPECT_EQ(model.Resets(), 1);
    EXPECT_EQ(State(), 5);
    // The station library took the Quil link down for the reset; the install connected it again over the
    // main link's connection.
    EXPECT_EQ(QuilConnects().back(), "Quil Connect(record none)");
    EXPECT_EQ(linkQuil.quilState, dstConnected);
    ASSERT_FALSE(frame.titles.empty());
    EXPECT_EQ(frame.titles.back(), CReadIDB_Operation::StationTitle(Idb()).GetString());
    EXPECT_EQ(frame.states.back(), "2 " + StringText(46330));
    EXPECT_NE(std::find(checks.calls.begin(), checks.calls.end(), "trx mapping"), checks.calls.end());
    EXPECT_EQ(checks.calls.back(), "check 1");
    EXPECT_EQ(CInstallIDB_Operation::Get(), nullptr);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
}

TEST_F(InstallIdbTest, TheComparisonsOutcomeDecidesItsLinesAndNoMeansNoInstall)
{
    struct Row
    {
        const char* name;
        std::vector<std::uint8_t> capabilities;
        ServiceResult hardware;
        const char* textB;
        ServiceResult key;
        std::string lines; // what stands before the question
    };
    const std::string undefined =
        g_serviceResultTypeConvTableObj.ID_ToText(srUndefined, CT_PLAIN_LOOKUP).GetString();
    const std::string consistent =
        g_serviceResultTypeConvTableObj.ID_ToText(srNoReasonForUpgrade, CT_PLAIN_LOOKUP).GetString();
    const std::string timeout =
        g_serviceResultTypeConvTableObj.ID_ToText(srTimeout, CT_PLAIN_LOOKUP).GetString();
    const Row rows[] = {
        {"no hardware information",
         {},
         srOK,
         "",
         srOK,
         "The Kolm does not support battery backup time test.\r\n\r\nNo HW information could be collected "
         "from the Kolm.\r\nNo checks of the validity of the IDB can "
         "therefore be made!\r\n"},
        {"no findings", {14, 17}, srOK, "", srOK, ""},
        {"consistent with notes",
         {14, 17},
         srNoReasonForUpgrade,
         "Info        *  note\r\n",
         srNoReasonForUpgrade,
         "IDB and HW Comparison Status:\r\n" + kSeparator + "Info        *  note\r\n\r\n"},
        {"consistent without notes",
         {14, 17},
         srNoReasonForUpgrade,
         "",
         srOK,
         "Could not check IDB/HW inconsistencies: " + consistent + "\r\n"},
        {"comparison failed",
         {14, 17},
         srTimeout,
         "",
         srTimeout,
         "Could not check IDB/HW inconsistencies: " + timeout +
             "\r\nCould not check IDB - Kolm SW capabilities inconsistencies: " + timeout + "\r\n"},
        {"checks not offered",
         {14, 17},
         srUndefined,
         "",
         srUndefined,
         "Could not check IDB/HW inconsistencies: " + undefined +
             "\r\nCould not check IDB - Kolm SW capabilities inconsistencies: " + undefined + "\r\n"},
    };
    UseIp();
    OpenSoundStationImage();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Drop();
        model.SetCapabilities(row.capabilities);
        checks.hardware = row.hardware;
        checks.hardwareB = row.textB;
        checks.key = row.key;
        checks.calls.clear();
        ConnectStation();
        boxes.clear();
        AnswerBoxes({IDNO});
        CInstallIDB_Operation::Operate(Idb());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], row.lines + kQuestion);
        EXPECT_EQ(InstallRequests(), 0);
        EXPECT_EQ(State(), 4);
        const bool compared =
            std::find(checks.calls.begin(), checks.calls.end(), "compare 1") != checks.calls.end();
        EXPECT_EQ(compared, !row.capabilities.empty());
        velk::ui::ClearScripts();
    }
}

TEST_F(InstallIdbTest, WithoutTheAutomaticResetTheUserIsToldToResetTheStation)
{
    model.SetCapabilities({14, 17});
    UseIp();
    ConnectWithLocalIdb();
    AnswerBoxes({IDYES});
    CInstallIDB_Operation::Operate(Idb());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "The Kolm must be reset.\r\n\r\nOtherwise the installation will have no effect.");
    EXPECT_EQ(InstallRequests(), 1);
    EXPECT_EQ(model.Resets(), 0);
    EXPECT_GE(State(), 3);
    EXPECT_EQ(frame.titles.back(), CReadIDB_Operation::StationTitle(Idb()).GetString());
}

TEST_F(InstallIdbTest, ALinkLostAfterTheQuestionIsAFailedInstallNeverASuccess)
{
    model.SetCapabilities({14, 17});
    UseIp();
    ConnectWithLocalIdb();
    // The technician answers Yes as the connection drops.
    velk::ui::ScriptMessageBox(
        [this](QMessageBox& box) -> std::optional<int>
        {
            boxes.push_back(box.text().toStdString());
            CObjectManager::GetApp()->DisconnectKolm(1);
            CObjectManager::GetApp()->WaitDisconnectKolm();
            return IDYES;
        });
    AnswerBoxes({});
    CInstallIDB_Operation::Operate(Idb());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(
        boxes[1],
        "Could not install the IDB!\r\n\r\n" +
            std::string(
                g_serviceResultTypeConvTableObj.ID_ToText(srDisconnected, CT_PLAIN_LOOKUP).GetString()));
    EXPECT_EQ(InstallRequests(), 0);
    EXPECT_TRUE(frame.titles.empty());
    EXPECT_TRUE(frame.states.empty());
}

TEST_F(InstallIdbTest, ACancelledComparisonAsksNothingAndDisconnects)
{
    model.SetCapabilities({14, 17});
    UseIp();
    checks.hardware = srCancel;
    ConnectWithLocalIdb();
    AnswerBoxes({});
    CInstallIDB_Operation::Operate(Idb());
    EXPECT_EQ(boxes, std::vector<std::string>{"Operation cancelled.\r\nThe Velk will be disconnected."});
    EXPECT_EQ(InstallRequests(), 0);
    EXPECT_LT(State(), 3);
    EXPECT_EQ(linkQuil.quilState, dstDisconnected);
    EXPECT_EQ(frame.titles, std::vector<std::string>{""});
}

TEST_F(InstallIdbTest, AFailedQuilReconnectIsToldAndTheStationLinkGoes)
{
    model.SetCapabilities({0, 14, 17});
    model.SetResetDelay(std::chrono::milliseconds(300));
    UseIp();
    ConnectWithLocalIdb();
    linkQuil.answers = {srError};
    AnswerBoxes({IDYES});
    CInstallIDB_Operation::Operate(Idb());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Could not reconnect to the Kolm");
    EXPECT_EQ(InstallRequests(), 1);
    EXPECT_LT(State(), 3);
    // The success steps still ran.
    EXPECT_EQ(frame.titles.size(), 1u);
}

TEST_F(InstallIdbTest, AStationTooOldForTheRevisionStopsBeforeTheQuestion)
{
    model.SetCapabilities({14, 17});
    // Station software 2:1.
    model.SetRevisions(1, 2);
    UseIp();
    ConnectWithLocalIdb();
    ASSERT_EQ(Idb()->GetBasRev(), static_cast<StructRev>(oms_kolm_struct_rev_2_1));
    AnswerBoxes({});
    CInstallIDB_Operation::Operate(Idb());
    EXPECT_EQ(boxes, std::vector<std::string>{StringText(46265)});
    EXPECT_EQ(InstallRequests(), 0);
    EXPECT_EQ(journal.Count("rebuild"), 1);
}

// The transmission check of a remote terminal: the terminal's IDB changed against the station's.
class TransmissionCheckTest : public InstallIdbTest
{
protected:
    void SetUp() override
    {
        InstallIdbTest::SetUp();
        model.SetCapabilities({14, 17, 28});
        UseIp();
        ConnectWithLocalIdb();
        ASSERT_EQ(Kolm_GetKolm_SW_Revision() >= 4, true);
    }
    // The station's interface type and CRC-4 setting as element 31 gives them.
    std::pair<int, int> StationTransmission()
    {
        IDB_Element element;
        EXPECT_EQ(CKolm_Obj::Get()->ReadIDB_Element(static_cast<ElementId>(31), element), srOK);
        return {element.data[1], element.data[4]};
    }
    void SetIdbTransmission(int type, int crc4)
    {
        OMS_kolm_transmission_interf_conf_type conf;
        Kolm_GetTransInterf(&conf);
        conf.interfaceType = static_cast<BYTE>(type);
        conf.crc4 = static_cast<BYTE>(crc4);
        ASSERT_EQ(Kolm_SetTransInterf(&conf, 1), oms_kolm_result_ok);
    }
    bool Check()
    {
        return CInstallIDB_Operation::CheckTransmissionChange(Idb()->GetBasRev(), Idb()->GetStructRev());
    }
    static std::string Stop(const std::string& items, const std::string& lines, const std::string& kept = "")
    {
        return "Using Remote Velk or Remote Velk over IP it is not permitted to change:\r\n" + items +
               "\r\n\r\nPlease disconnect and change:\r\n" + lines + (kept.empty() ? "" : "\r\n\r\n" + kept) +
               kAborted;
    }
    static constexpr const char* kAborted = "\r\n\r\nThe IDB installation sequence will be aborted.\r\n";
};

TEST_F(TransmissionCheckTest, AChangeUnderTheRemoteLinkStopsTheInstall)
{
    const auto [stationType, stationCrc4] = StationTransmission();
    ASSERT_EQ(stationType, 0) << "the simulator's station runs E1";
    const std::string stationCrcText =
        g_CRC_4_TypeConvTableObj.ID_ToText(stationCrc4, CT_PLAIN_LOOKUP).GetString();
    struct Row
    {
        const char* name;
        int type;
        int crc4;
        bool goOn;
        std::string box;
    };
    const Row rows[] = {
        {"the same settings", 0, stationCrc4, true, ""},
        {"T1 in the IDB", 1, stationCrc4, false,
         Stop("Transmission Interface", "Transmission Interface to E1")},
        {"CRC-4 changed", 0, stationCrc4 == 0 ? 1 : 0, false,
         Stop("CRC-4 status", "CRC-4 status to " + stationCrcText)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SetIdbTransmission(row.type, row.crc4);
        boxes.clear();
        AnswerBoxes({});
        EXPECT_EQ(Check(), row.goOn);
        EXPECT_EQ(boxes, row.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.box});
        velk::ui::ClearScripts();
    }

    // The IDB's own inconsistencies stop it too, and join the change text.
    SetIdbTransmission(0, stationCrc4);
    checks.idbInfo = srIDB_NotConforming;
    checks.idbInfoText = "Error       *  x";
    const std::string kept = "The following IDB element inconsistencies were detected:\r\nError       *  x";
    boxes.clear();
    AnswerBoxes({});
    EXPECT_FALSE(Check());
    EXPECT_EQ(boxes, std::vector<std::string>{kept + kAborted});
    SetIdbTransmission(1, stationCrc4);
    boxes.clear();
    AnswerBoxes({});
    EXPECT_FALSE(Check());
    EXPECT_EQ(boxes,
              std::vector<std::string>{Stop("Transmission Interface", "Transmission Interface to E1", kept)});
}

TEST_F(TransmissionCheckTest, AnUnreadableStationAsksAndALocalTerminalIsNotChecked)
{
    model.SetResult(73, 1);
    AnswerBoxes({IDNO});
    EXPECT_FALSE(Check());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Could not read current Transmission parameters from Kolm.\r\nIf the Transmission Interface, "
              "CRC-4 status or Kolm Qorv in the IDB is\r\nnot the same as in the Kolm, the connection "
              "between the BSC\r\nand the Kolm will be lost.\r\n\r\n" +
                  kQuestion);
    velk::ui::ClearScripts();
    boxes.clear();
    AnswerBoxes({IDYES});
    EXPECT_TRUE(Check());
    EXPECT_EQ(boxes.size(), 1u);
    velk::ui::ClearScripts();

    // A local terminal: nothing asked of the station.
    setenv("VELK_TERMINAL_TYPE", "0", 1);
    const std::size_t before = model.Requests().size();
    checks.idbInfo = srIDB_NotConforming;
    boxes.clear();
    EXPECT_TRUE(Check());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(model.Requests().size(), before);
    setenv("VELK_TERMINAL_TYPE", "2", 1);
}

} // namespace

namespace
{

// The antenna line devices of the IDB against those the station reports after the install.
TEST(InstallAldCheck, EveryDisagreementHasItsText)
{
    const std::string mismatch = "ALD System Setup not fully consistent to what is installed! \r\n";
    const std::string subunits = "Number of subunits/antennas are not matching the ALD System Setup! \r\n";
    struct Device
    {
        const char* id;
        DWORD type;
        DWORD instance;
        DWORD subUnits;
        DWORD status;
    };
    struct Row
    {
        const char* name;
        std::vector<Device> ours;
        std::vector<Device> connected;
        std::string text;
    };
    const Row rows[] = {
        {"none on either side", {}, {}, ""},
        {"counts differ",
         {{"A1", 2, 0, 2, 0}},
         {},
         "ALD System Setup not fully consistent to what is installed"},
        {"the same devices",
         {{"A1", 2, 0, 2, 0}, {"B7", 2, 1, 1, 0}},
         {{"B7", 2, 1, 1, 0}, {"A1", 2, 0, 2, 0}},
         ""},
        {"the station's id ends with ours", {{"123", 2, 0, 2, 0}}, {{"XY0123", 2, 0, 2, 0}}, ""},
        {"a tilt unit counts one sub-unit", {{"A1", 1, 0, 1, 0}}, {{"A1", 1, 0, 0, 0}}, ""},
        {"another type", {{"A1", 2, 0, 1, 0}}, {{"A1", 1, 0, 1, 0}}, mismatch},
        {"not connected", {{"A1", 2, 0, 2, 0}}, {{"A1", 2, 0, 2, 1}}, mismatch},
        {"type and connection", {{"A1", 2, 0, 2, 0}}, {{"A1", 1, 0, 1, 1}}, mismatch + mismatch + subunits},
        {"sub-units differ", {{"A1", 2, 0, 2, 0}}, {{"A1", 2, 0, 3, 0}}, subunits},
        {"our id longer matches nothing", {{"0A1", 2, 0, 2, 0}}, {{"A1", 2, 0, 2, 0}}, mismatch},
        {"another instance matches nothing", {{"A1", 2, 0, 2, 0}}, {{"A1", 2, 3, 2, 0}}, mismatch},
    };
    const auto fill = [](const std::vector<Device>& devices, Kolm_ALD_DependencyWay& way)
    {
        way.noOfDevices = static_cast<DWORD>(devices.size());
        for (std::size_t i = 0; i < devices.size(); ++i)
        {
            way.device[i].uniqueId = devices[i].id;
            way.device[i].deviceType = devices[i].type;
            way.device[i].aldInstance = devices[i].instance;
            way.device[i].noOfSubUnits = devices[i].subUnits;
            way.device[i].connectionStatus = devices[i].status;
        }
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto ours = std::make_unique<Kolm_ALD_DependencyWay>();
        auto connected = std::make_unique<Kolm_ALD_DependencyWay>();
        fill(row.ours, *ours);
        fill(row.connected, *connected);
        EXPECT_EQ(CInstallIDB_Operation::CompareALDs(*ours, *connected).GetString(), row.text);
    }
}

} // namespace
