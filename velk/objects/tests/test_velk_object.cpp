// The terminal object: its connects over the real TCP/IP link to the station simulator, the
// parameters it keeps and shows, the secrets it keeps out of every text, and the terminal menu.
#include "objects_fixture.h"

#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_transfer.h"
#include "test_support/ip_route.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "test_support/serial_line.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include <filesystem>
#include <memory>

namespace
{

using objects_test::ObjectsTest;

class VelkObjectTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        velk = manager->GetVelkObj();
        ASSERT_NE(velk, nullptr);
    }
    void TearDown() override
    {
        if (CApp* app = CObjectManager::GetApp(); app != nullptr && app->GetVelk_State() >= 3)
            app->DisconnectKolm(1);
        ObjectsTest::TearDown();
        unsetenv("VELK_TERMINAL_TYPE");
    }
    std::string Param(const char* name)
    {
        for (StatusParamStruct* p : velk->GetStatusParamDefs())
            if (p->monitorName == name)
                return p->value.GetString();
        return "<none>";
    }
    CObjectManager* manager = nullptr;
    CVelk_Obj* velk = nullptr;
};

// Serial connects refused while connected still keep the TEI, timeslot, speed and the COM port text,
// which follows the "COM Port" setting.
TEST_F(VelkObjectTest, LinkConnectWhileConnectedIsRefusedAndKeepsItsParameters)
{
    {
        CVelk_Obj fresh;
        for (StatusParamStruct* p : fresh.GetStatusParamDefs())
            EXPECT_STREQ(p->value.GetString(), "Unknown");
    }
    SetState(1);
    velk->Update();
    EXPECT_EQ(Param("Connect_Params"), "\r\n  Not connected");

    setenv("VELK_TERMINAL_TYPE", "0", 1);
    SetState(4);
    const char key[] = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";
    EXPECT_EQ(velk->Connect(12, FALSE, 0, 7, 0, 0, 0), ServiceResult(25));
    EXPECT_EQ(velk->GetTEI(), 12);
    EXPECT_EQ(velk->GetTimeslot(), 7);
    velk->Update();
    EXPECT_EQ(Param("Connect_Params"),
              "\r\n  COM port = Scanning COM1 & COM2\r\n  Transmission speed = 19 200 bits per second");

    HKEY handle = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
        ERROR_SUCCESS);
    RegCloseKey(handle);
    SetRegValue(key, "COM Port", DWORD(3), 0);
    EXPECT_EQ(velk->Connect(5, FALSE, 0, 2, 1, 0, 0), ServiceResult(25));
    velk->Update();
    EXPECT_EQ(Param("Connect_Params"),
              "\r\n  COM port = COM3\r\n  Transmission speed = 115 200 bits per second");
    setenv("VELK_TERMINAL_TYPE", "1", 1);
    velk->Update();
    EXPECT_EQ(Param("Connect_Params"), "\r\n  TEI = 5\r\n  Timeslot = 2");
    // The second link refuses unless it is disconnected.
    quil.quilState = dstConnected;
    EXPECT_EQ(velk->Connect(5, TRUE, 0, 2, 1, 0, 0), ServiceResult(25));
}

// The password is replaced in place and forgotten by the disconnect that forgets it.
TEST_F(VelkObjectTest, PasswordIsKeptUntilReplacedOrForgotten)
{
    velk->SetKolm_Password("S3cr3t!");
    EXPECT_EQ(velk->GetKolm_Password(), "S3cr3t!");
    velk->SetKolm_Password("other");
    EXPECT_EQ(velk->GetKolm_Password(), "other");
    SetState(1);
    velk->Disconnect(false, 0, true);
    ClearErrorStatus();
    EXPECT_EQ(velk->GetKolm_Password(), "");
}

// The terminal menu counts flagged entries only; an index beyond them is an error, and in production
// mode the state of both links decides.
TEST_F(VelkObjectTest, TerminalMenuFindsFlaggedEntriesAndFollowsBothLinksInProductionMode)
{
    SetProductionMode(1);
    static int runs = 0;
    runs = 0;
    const OperFunc run = [](CBaseObject*) { ++runs; };
    CVelk_Obj::AddOperFunc(1, 101, run, 255, 0, TRUE, 2, 5); // an object entry, not in the menu
    for (UINT i = 0; i < 6; ++i)
        CVelk_Obj::AddOperFunc(10 + i, 110 + i, run, 3);
    EXPECT_EQ(CVelk_Obj::GetNoOfVelk_Operations(), 6);
    EXPECT_EQ(velk->GetVelk_OperationNameID(0), 10u);
    EXPECT_EQ(velk->GetVelk_OperationFooterText(5), 115u);
    velk->Velk_Operate(1);
    EXPECT_EQ(runs, 1);

    NewErrors();
    EXPECT_EQ(velk->GetVelk_OperationNameID(6), 0u);
    EXPECT_FALSE(velk->IsVelk_OperationEnabled(6));
    EXPECT_NE(NewErrors().find("Could not find the operation with index 6 "), std::string::npos);
    ClearErrorStatus();

    const struct
    {
        int state;
        Quil_StateType quilState;
        bool enabled[6];
    } rows[] = {
        {1, dstDisconnected, {true, false, true, false, true, false}},
        {5, dstConnected, {false, true, false, false, false, true}},
        {4, dstDisconnected, {false, false, false, true, true, false}},
        {2, dstConnected, {false, false, true, false, false, true}},
    };
    for (const auto& row : rows)
    {
        SetState(row.state);
        quil.quilState = row.quilState;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(velk->IsVelk_OperationEnabled(i), row.enabled[i]) << row.state << " index " << i;
    }
    CVelk_Obj::DeleteAllOper();
}

// Over TCP/IP: the record is kept whole, a null record of the second link keeps it, the parameters
// show three lines without a Drel address, and neither record password nor the station password
// reaches the trace ring, the error file or the status texts.
class VelkObjectOverIpTest : public VelkObjectTest
{
protected:
    void SetUp() override
    {
        VelkObjectTest::SetUp();
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        model.SetImage(idb_builder::Build(request).image);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        kolm::SetAcceptedRadioUnitNames({});
    }
    void TearDown() override
    {
        VelkObjectTest::TearDown();
        velk_test::LeaveIpRoute();
        kolm::SetLinkSeam(kolm::DefaultLinkSeam());
        tcp.reset();
    }
    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
};

TEST_F(VelkObjectOverIpTest, ConnectKeepsTheRecordAndNoSecretReachesAText)
{
    velk->SetKolm_Password("S3cr3t!");
    record.bscPassword = "BscPw-4411";
    record.drelPassword = "DrelPw-9922";
    NewErrors();
    ConnectResultType outcome = crProtocolError;
    ASSERT_EQ(velk->Connect(FALSE, &record, &outcome, 0, 0), srOK);
    EXPECT_EQ(outcome, crNoError);
    EXPECT_TRUE(velk->IsConnected());
    EXPECT_EQ(velk->Connect(FALSE, &record, &outcome, 0, 0), ServiceResult(25));

    velk->Update();
    const std::string params = Param("Connect_Params");
    EXPECT_EQ(params, "\r\n  IP address = " + std::string(record.bscAddress.GetString()) +
                          "\r\n  Port = " + record.bscPort.GetString() +
                          "\r\n  MO id = " + Convert_RVELKIP_MOID_to_MO_index(record.bscMOIndex).GetString());
    // The Quil link is up already: a null record is refused and keeps the stored copy.
    quil.quilState = dstConnected;
    EXPECT_EQ(velk->Connect(TRUE, nullptr, &outcome, 0, 0), ServiceResult(25));
    velk->Update();
    EXPECT_EQ(Param("Connect_Params"), params);

    LogStoredMessages();
    std::string texts = NewErrors() + params + Param("Velk_State");
    CString info;
    velk->GetInfo(info);
    texts += info.GetString();
    for (const char* secret : {"S3cr3t!", "BscPw-4411", "DrelPw-9922"})
        EXPECT_EQ(texts.find(secret), std::string::npos) << secret;

    // The disconnect that forgets the password empties it.
    EXPECT_EQ(velk->Disconnect(false, 0, true), srOK);
    EXPECT_EQ(velk->GetKolm_Password(), "");
}

// Over a serial line (a pty to the station simulator, which checks the password): the station password
// typed as "S3cr3t!" opens the link and is found in no file the terminal wrote, with every trace and
// dump on, nor in a text of the terminal object; a forgetting disconnect empties it.
class VelkObjectOverSerialTest : public VelkObjectTest
{
protected:
    void SetUp() override
    {
        VelkObjectTest::SetUp();
        ASSERT_TRUE(station.Open());
        velk_test::UseSerialLine(station.SlavePath());
    }
    void TearDown() override
    {
        VelkObjectTest::TearDown();
        velk::pls_ylda::ResetModule();
    }
    station_sim::StationModel model;
    station_sim::PtyStation station{model};
};

TEST_F(VelkObjectOverSerialTest, StationPasswordReachesNoFileAndIsForgotten)
{
    model.SetPassword("S3cr3t!");
    model.SetCapabilities({66});
    EnableVelkTraces(1);
    EnableTraces(1);
    SetTraceLevel(5);
    InitLogFile((folder / "velk.log").c_str());
    velk->SetKolm_Password("S3cr3t!");
    ASSERT_EQ(velk->Connect(63, FALSE, 0, 0, 0, 0, 0), srOK);
    EXPECT_TRUE(velk->IsConnected());
    velk->Update();
    std::string texts = Param("Connect_Params") + Param("Velk_State");
    CString info;
    velk->GetInfo(info);
    texts += info.GetString();
    EXPECT_EQ(velk->Disconnect(false, 0, true), srOK);
    EXPECT_EQ(velk->GetKolm_Password(), "");
    LogStoredMessages();
    CloseLogFile();

    std::string written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            written += facade_test::ReadFile(entry.path());
    EXPECT_NE(written.find("SEND PLS_YLDA DATA"), std::string::npos) << "the dumps were on";
    std::string dumped;
    for (const unsigned char c : std::string("S3cr3t!"))
        dumped += (dumped.empty() ? "" : " ") + std::to_string(c);
    EXPECT_EQ(written.find("S3cr3t!"), std::string::npos);
    EXPECT_EQ(written.find(dumped), std::string::npos);
    EXPECT_EQ(texts.find("S3cr3t!"), std::string::npos);
}

} // namespace
