// An IDB the terminal post-created, installed into the station simulator over TCP/IP and read back
// from it by the install, with the read's check of the radio-unit names on (the shipped list): the names
// the post-creation gave the radio units pass, and a station whose radio unit carries a name of no known
// kind is still refused, the general log naming the name.
#include "config_fixture.h"

#include "general/general_log.h"
#include "velk/objects/config/config_obj.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/kolm.h"
#include "test_support/ip_route.h"

#include <fstream>
#include <iterator>
#include <string>

namespace
{

using objects_test::ConfigObjTest;

// The type name of each radio unit as the IDB holds it.
std::string RadioNames()
{
    std::string names;
    for (BYTE instance = 0; instance < 4; ++instance)
    {
        char name[32] = {};
        global_IDB->GetRU_Name(ftRUS, instance, name, 0xFF);
        std::string trimmed = name;
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        names += trimmed + ";";
    }
    return names;
}

class PostCreatedReadBackTest : public ConfigObjTest
{
protected:
    void TearDown() override
    {
        DisconnectStation();
        velk::ResetGeneralLog();
        ConfigObjTest::TearDown();
    }
    // The general log from here on, into the test's folder.
    void LogFromHere()
    {
        velk::ResetGeneralLog();
        InitLogFile(LogPath().c_str());
        SetTraceLevel(TRACED);
    }
    std::string Log()
    {
        velk::ResetGeneralLog();
        std::ifstream in(LogPath());
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string LogPath() const { return (folder / "general.log").string(); }
};

TEST_F(PostCreatedReadBackTest, TheRadioNamesThePostCreationGaveReadBackAndAnotherNameIsRefused)
{
    // A station of the newer family with four radio units on CPRI links, two to a sector, each entry
    // of its configuration a radio of its own kind: {RE type, radio instance}.
    HoldModel(48, {{151, 0, 'E'}, {151, 1, 'E'}, {151, 2, 'E'}, {151, 3, 'E'}});
    Name(0, 0, "DUG", 4);
    ConfigParams params;
    params.noOfCabinets = 1;
    params.cabinet[0].cabinetType = 48;
    params.noOfAntennaSectors = 2;
    const int entries[2][2][2] = {{{4, 0}, {16, 3}}, {{0, 1}, {13, 2}}};
    for (int s = 0; s < 2; ++s)
    {
        params.antennaSector[s].noOfAntennaSystems = 1;
        AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        system.maxNoOfRE = 2;
        for (int r = 0; r < 2; ++r)
        {
            system.re[r].reType = entries[s][r][0];
            system.re[r].instanceID = entries[s][r][1];
        }
    }
    // The post-creation's step that names the radio units of a created family-1 IDB.
    manager->CreateConfigObject();
    ASSERT_TRUE(manager->GetConfigObj()->PostCreateRU_Names(params)) << NewErrors();
    const std::string created = RadioNames();
    ASSERT_EQ(created, "Tesk_12;RUS_ka;RRU_Liba;Tesk_32DS;") << "the names the post-creation writes";

    // The same IDB with a radio unit of another name, for a station of its own below.
    ASSERT_EQ(app->SetRU_Name(ftRUS, 1, "XYZ_01"), srOK);
    const idb_builder::Bytes other(global_IDB->GetImage(),
                                   global_IDB->GetImage() + global_IDB->GetIDB_Size());
    ASSERT_EQ(app->SetRU_Name(ftRUS, 1, "RUS_ka"), srOK);

    // Installed into the station from the terminal's own IDB (connected with a local IDB) and read
    // back by the install, with the shipped list of names.
    SetState(oms_kolm_velk_state_local);
    setenv("VELK_TERMINAL_TYPE", "2", 1);
    station.SetImage(idb_builder::Bytes(10, 0));
    stationTcp = std::make_unique<station_sim::TcpStation>(station);
    ASSERT_TRUE(stationTcp->Listening());
    stationRecord = velk_test::UseIpRoute(stationTcp->Port());
    kolm::SetAcceptedRadioUnitNames({"RRU"});
    ConnectResultType outcome = crProtocolError;
    ASSERT_EQ(app->ConnectKolm(&stationRecord, outcome, 0), srOK);
    ASSERT_EQ(global_state, oms_kolm_velk_state_connected_local_IDB);
    LogFromHere();
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), oms_kolm_result_ok);
    EXPECT_EQ(global_state, oms_kolm_velk_state_connected);
    EXPECT_EQ(RadioNames(), created);
    EXPECT_EQ(Log().find("IDB refused"), std::string::npos);

    // A station whose radio unit has another name: refused, and the log says which name.
    DisconnectStation();
    ConnectStation(other, false);
    kolm::SetAcceptedRadioUnitNames({"RRU"});
    LogFromHere();
    EXPECT_EQ(Kolm_ReadIDB(), 12);
    EXPECT_NE(Log().find("IDB refused: radio unit 1 has the type name \"XYZ_01\""), std::string::npos);
}

} // namespace
