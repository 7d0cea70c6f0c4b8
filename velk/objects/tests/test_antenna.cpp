// The antenna object on the real kolm: its sector by the antenna system before 15:0 and by the used
// basic-configuration slots from then on, one index in sector for two antennas of a system, the RX way
// line and the TX-only antenna from the dependency ways, the boxes of the reads that fail, and the
// supervision block of a configuration with RX diversity.
#include "current_config_station.h"
#include "objects_fixture.h"

#include "velk/objects/units/radio_objects.h"

#include <string>
#include <vector>

namespace
{

using objects_test::ObjectsTest;

constexpr FuncType kAntenna = FuncType(47);

class AntennaTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
    }
    // A TRU and antennas 0 to 3, either in the antenna systems given by letter ('0': no parameters), or
    // on the TRU's ways: TX to antenna 0, RXA to antenna 1 and RXB to antennas 2 and 3.
    void HoldAntennas(OMS_kolm_struct_rev_type rev, const char* systems)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = {{dbh_MainFunction, 1, FuncType(0), 0},
                         {dbh_PassiveFunction, 1, FuncType(7), 0},
                         {dbh_MainFunction, 2, FuncType(1), 0}};
        for (int a = 0; a < 4; ++a)
            request.units.push_back({KindOf(kAntenna), 2 + a, kAntenna, BYTE(a)});
        struct Images : IdbTest
        {
            using IdbTest::WithParameters;
        };
        if (systems != nullptr)
        {
            std::map<std::pair<int, int>, idb_builder::ParameterValues> lists;
            for (int a = 0; a < 4; ++a)
                lists[{47, a}] = systems[a] == '0'
                                     ? idb_builder::ParameterValues()
                                     : idb_builder::ParameterValues{{"RX0001", {BYTE(systems[a])}}};
            HoldImage(Images::WithParameters(request, lists));
        }
        else
            Hold(request.units, false, rev,
                 {{1, 0, 1, {{47, 0}}}, {1, 0, 2, {{47, 1}}}, {1, 0, 3, {{47, 2}, {47, 3}}}});
        manager->CreateObjects();
        // What the build of an old IDB notes is not the antennas' concern.
        NewErrors();
        ClearErrorStatus();
        for (int a = 0; a < 4; ++a)
            ASSERT_NE(manager->GetAntennaObj(a), nullptr) << a;
    }
    CObjectManager* manager = nullptr;
};

TEST_F(AntennaTest, BeforeFifteenTheAntennaSystemsAAndBAreTheSectorsAndTwoAntennasOfASystemShareAnIndex)
{
    HoldAntennas(oms_kolm_struct_rev_14_9, "CFCC");
    struct Case
    {
        int antenna;
        int system;
        int sector;
        int index;
    } const cases[] = {{0, 2, 2, 0}, {1, 5, 0, 0}, {2, 2, 2, 0}, {3, 2, 2, 0}};
    for (const Case& c : cases)
    {
        CAntennaObj& antenna = *manager->GetAntennaObj(c.antenna);
        EXPECT_EQ(antenna.GetAntennaSystemType(), c.system) << c.antenna;
        EXPECT_EQ(antenna.GetSector(), c.sector) << c.antenna;
        EXPECT_EQ(antenna.GetAntennaIndexinSector(), c.index) << c.antenna;
    }
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 600);
}

TEST_F(AntennaTest, TheRX_WayLineAndTheTX_OnlyAntenna)
{
    HoldAntennas(oms_kolm_struct_rev_55_0, nullptr);
    const char* const lines[] = {"", "\r\nRX way: RXA\r\n", "\r\nRX way: RXB\r\n", "\r\nRX way: RXB\r\n"};
    for (int a = 0; a < 4; ++a)
    {
        CAntennaObj& antenna = *manager->GetAntennaObj(a);
        EXPECT_EQ(antenna.IsTX_OnlyAntenna(), a == 0) << a;
        CString info;
        antenna.GetInfo(info);
        const std::string text = info.GetString();
        EXPECT_EQ(text.find("RX way:") == std::string::npos, a == 0) << a << text;
        if (a > 0)
        {
            EXPECT_NE(text.find(lines[a]), std::string::npos) << a << text;
        }
    }
    EXPECT_EQ(NewErrors().find("ERROR"), std::string::npos);
}

TEST_F(AntennaTest, FailedReadsShowTheirBoxesAndGoOn)
{
    HoldAntennas(oms_kolm_struct_rev_55_0, "A000");
    // Antenna 1 holds no antenna system: the user is told and the antenna counts as system 0.
    WatchBoxes(1);
    EXPECT_EQ(manager->GetAntennaObj(1)->GetAntennaSystemType(), 0);
    EXPECT_EQ(manager->GetAntennaObj(0)->GetAntennaSystemType(), 0);
    EXPECT_EQ(boxes,
              std::vector<std::string>{"Couldn't get the antenna system that the antenna belongs to !"});
    // An antenna the IDB lacks has no logical id: told, and the text is left empty.
    CAntennaObj lost(9);
    boxes.clear();
    WatchBoxes(2);
    CString id = "old";
    lost.GetLogicalID(id);
    EXPECT_TRUE(id.IsEmpty());
    EXPECT_EQ(boxes.back(), "Couldn't get logical ID for the antenna !");
    ClearErrorStatus();
    CString logical;
    manager->GetAntennaObj(0)->GetLogicalID(logical);
    EXPECT_FALSE(logical.IsEmpty());
}

TEST_F(AntennaTest, TheSupervisionBlockShowsOffLevelsInDecibelsAndTheWindowInMinutes)
{
    Kolm_AntennaSupervisionEntry record{255, 35, 3, 12};
    EXPECT_EQ(std::string(CAntennaObj::SupervisionText(record).GetString()),
              "\r\nAntenna Supervision parameters\r\nClass 1 Alarm: Off\r\nClass 2 Alarm: 3.5 (dB)\r\n"
              "Supervision Window Time: 15 minutes\r\nMinimum Number of Samples: 12\r\n");
}

} // namespace

namespace
{

using objects_test::ConfigStation;
using objects_test::CurrentConfigStationTest;

class AntennaSectorTest : public CurrentConfigStationTest
{
protected:
    // A main unit and antennas 0 to 4 in the antenna systems given by letter, the sectors' codes.
    static ConfigStation Antennas(const char* systems)
    {
        ConfigStation station;
        station.cabinetTypes = {3};
        station.units = {{0, 0, "DXU 21"}};
        for (int a = 0; systems[a] != '\0'; ++a)
        {
            station.units.push_back({47, a, "ANTENNA"});
            station.antennaSystems[a] = systems[a];
        }
        return station;
    }
};

TEST_F(AntennaSectorTest, SectorsCountTheUsedBasicConfigurationSlotsAndAntennasOfASystemShareAnIndex)
{
    // Slots 0 and 1 of sector 0 and slot 0 of sector 1 are used: systems A and B serve sector 0, C
    // sector 1; F is beyond every used slot and falls to sector 0.
    ConfigStation station = Antennas("ABCCF");
    station.sectors[0][0] = Code("A18_2.2");
    station.sectors[0][1] = Code("C+18_2.4/1");
    station.sectors[1][0] = Code("M9d_1.2");
    HoldConfigured(station);
    struct Case
    {
        int antenna;
        int sector;
        int index;
    } const cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 0}, {4, 0, 2}};
    for (const Case& c : cases)
    {
        CAntennaObj* const antenna = manager->GetAntennaObj(c.antenna);
        ASSERT_NE(antenna, nullptr) << c.antenna;
        EXPECT_EQ(antenna->GetSector(), c.sector) << c.antenna;
        EXPECT_EQ(antenna->GetAntennaIndexinSector(), c.index) << c.antenna;
    }
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 600);
}

TEST_F(AntennaSectorTest, TheSupervisionBlockFollowsTheRX_DiversityOfTheCurrentConfiguration)
{
    const std::string block = "\r\nAntenna Supervision parameters\r\nClass 1 Alarm: Off\r\nClass 2 Alarm: "
                              "3.5 (dB)\r\nSupervision Window Time: 15 minutes\r\nMinimum Number of "
                              "Samples: 12\r\n";
    struct Case
    {
        const char* config;
        bool shown;
    } const cases[] = {{"A18_2.2", true}, {"M18d_1.2", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.config);
        ConfigStation station = Antennas("AB");
        station.sectors[0][0] = Code(c.config);
        station.sectors[0][1] = Code("M18d_1.2");
        HoldConfigured(station);
        CAntennaObj* const antenna = manager->GetAntennaObj(1);
        ASSERT_NE(antenna, nullptr);
        ASSERT_EQ(antenna->SetAntennaSupervisionInfo(255, 35, 3, 12), srOK) << NewErrors();
        CString info;
        antenna->GetInfo(info);
        const std::string text = info.GetString();
        EXPECT_EQ(text.size() >= block.size() &&
                      text.compare(text.size() - block.size(), block.size(), block) == 0,
                  c.shown)
            << text;
        EXPECT_EQ(c.shown, text.find("Antenna Supervision") != std::string::npos) << text;
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 600);
    }
}

} // namespace
