// The configuration record rebuilt from the IDB in memory, over IDBs the builder makes: an older-family
// station, newer ones whose main unit carries MCTRs at the revisions the rules branch on, and the
// rules that bound what a damaged IDB can make of the record.
#include "current_config_station.h"

#include "velk/objects/idb/idb_obj.h"

#include "test_support/golden.h"

#include <filesystem>
#include <fstream>

namespace
{

using objects_test::ConfigStation;
using objects_test::CurrentConfigStationTest;
using objects_test::DumpConfig;

class CurrentConfigTest : public CurrentConfigStationTest
{
protected:
    void TearDown() override
    {
        CIDB_Obj::LoadInterCabinetCables((folder / "none.txt").c_str());
        CurrentConfigStationTest::TearDown();
    }

    // Two cabinets of type 3, a main unit, two antennas in antenna systems A and B, an inter-cabinet
    // cable; sector 0 with two radio configurations, sector 1 marked without one, sector 2 with a code
    // that allows no antenna.
    ConfigStation OlderFamily()
    {
        ConfigStation station;
        station.rev = oms_kolm_struct_rev_11_6;
        station.cabinetTypes = {3, 3};
        station.powerSystem = 2;
        station.units = {{0, 0, "DXU 21"}, {47, 0}, {47, 1}, {69, 0, "CAB EXT"}};
        station.antennaSystems = {{0, 'A'}, {1, 'B'}};
        station.sectors[0][0] = Code("A18_2.2");
        station.sectors[0][1] = Code("C+18_2.4/1");
        station.sectors[1][0] = 6007;
        return station;
    }

    ConfigParams Current(bool skipDevices, bool fillTRX)
    {
        ConfigParams params;
        manager->GetIDB_Obj()->GetCurrentConfig(params, skipDevices, fillTRX);
        return params;
    }
};

TEST_F(CurrentConfigTest, OlderFamilyFieldByField)
{
    HoldConfigured(OlderFamily());
    const ConfigParams params = Current(true, true);
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(DumpConfig(params), "current_config_older_family.txt");
}

} // namespace

namespace
{

TEST_F(CurrentConfigTest, TheSkipDevicesFlagChangesOnlyTheMarkersOfEntriesWithoutRadio)
{
    HoldConfigured(OlderFamily());
    const ConfigParams skipped = Current(true, true);
    const ConfigParams chosen = Current(false, true);
    EXPECT_EQ(NewErrors(), "");
    // Skipped: the radio entry keeps no basic configuration, the entry without radio its marker.
    EXPECT_EQ(skipped.antennaSector[0].antennaSystem[0].basicConfig, -1);
    EXPECT_EQ(skipped.antennaSector[1].antennaSystem[0].basicConfig, 6007);
    // Chosen by the configuration database: the one code the sector allows is its own; nothing else
    // of the radio entry moves.
    AntennaSystemParams radio = chosen.antennaSector[0].antennaSystem[0];
    EXPECT_EQ(radio.basicConfig, int(Code("A18_2.2")));
    radio.basicConfig = -1;
    EXPECT_EQ(radio, skipped.antennaSector[0].antennaSystem[0]);
    // The entry without radio is emptied of radio: no band, CDU type 6, no TRX.
    const AntennaSystemParams& none = chosen.antennaSector[1].antennaSystem[0];
    EXPECT_EQ(none.basicConfig, 6007);
    EXPECT_EQ(none.frequency, -1);
    EXPECT_EQ(none.cduType, 6);
    EXPECT_EQ(none.noOfTRX, 0);
    EXPECT_EQ(none.re[5].noOfTXInRE, 2);
    EXPECT_EQ(chosen.noOfAntennaSectors, 1) << "the sector without radio is no antenna sector";
    EXPECT_EQ(chosen.antennaSector[1].noOfAntennaSystems, 1);
}

} // namespace

namespace
{

// The cable between the first two cabinets by its product number: a matching cabinet-extension cable
// (FuncType 69) overrides one of FuncType 57; two cabinets of type 3 with CDU type 2 in sector 0 take 1.
TEST_F(CurrentConfigTest, InterCabinetCableLengthByProductNumber)
{
    const std::filesystem::path numbers = folder / "cables.txt";
    std::ofstream(numbers, std::ios::binary) << "# test numbers\r\nAAA 111 1111/1\r\nAAA 111 1111/2\r\n"
                                                "AAA 111 1111/3\r\nAAA 111 1111/4\r\n";
    ASSERT_TRUE(CIDB_Obj::LoadInterCabinetCables(numbers.c_str()));
    struct Case
    {
        const char* cable57;
        const char* cable69;
        int cabinet1;
        int length;
    };
    const Case cases[] = {
        {"AAA 111 1111/4", "", 5, 3},
        {"AAA 111 1111/4", "AAA 111 1111/3", 5, 2},
        {"AAA 111 1111/2", "BBB", 5, 1},
        {"BBB", "BBB", 5, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.cable57) + " / " + c.cable69);
        ConfigStation station = OlderFamily();
        station.cabinetTypes[1] = c.cabinet1;
        station.units.push_back({57, 0, "CAB"});
        station.prepare = [&c](CApp& app)
        {
            EXPECT_EQ(app.SetHW_Info(FuncType(57), 0, c.cable57, "R1A", "S1", ""), srOK);
            EXPECT_EQ(app.SetHW_Info(FuncType(69), 0, c.cable69, "R1A", "S1", ""), srOK);
        };
        HoldConfigured(station);
        EXPECT_EQ(Current(true, false).cabinet[1].cableLength, c.length);
        EXPECT_EQ(NewErrors(), "");
    }
}

} // namespace
