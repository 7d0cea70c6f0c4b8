// The IDB object's sector answers over stations whose units reach antennas on their TX ways: the sector
// of a unit by its antenna's antenna system below revision 124 and by the sectors' basic configurations
// from it, the sector of a radio by its MCTRs' antennas, and the TRX-to-MCTR allocation the MCTR power
// configuration builds with and without 4-way receiver diversity, and that diversity itself.
#include "current_config_station.h"

#include "velk/facade/read_hold.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/idb/idb_obj.h"

#include <string>
#include <vector>

namespace
{

using objects_test::ConfigStation;
using objects_test::CurrentConfigStationTest;

class IdbSectorsTest : public CurrentConfigStationTest
{
protected:
    // The TRX-to-MCTR entries of the record, as text ("-" for none).
    static std::string TrxMap(const Kolm_MCTR_Configuration& record)
    {
        std::string text;
        for (int t = 0; t < 12; ++t)
            text += record.value[38 + t] == 255 ? "-" : std::to_string(record.value[38 + t]);
        return text;
    }
};

// Below 124 the antenna system alone tells: B sector 1, C sector 2, any other sector 0; a unit whose TX
// way holds no antenna has none.
TEST_F(IdbSectorsTest, BelowRevision124TheSectorIsThatOfTheAntennaSystem)
{
    ConfigStation station = OlderFamily();
    station.units = {{0, 0, "DXU 21"}, {1, 0},  {1, 1},  {1, 2},  {1, 3},
                     {1, 4},           {47, 0}, {47, 1}, {47, 2}, {47, 3}};
    station.antennaSystems = {{0, 'A'}, {1, 'B'}, {2, 'C'}, {3, 'D'}};
    // TRX 4 reaches antenna 0 behind antenna 2: the last antenna of the way counts.
    station.ways = {{1, 0, 1, {{47, 0}}},
                    {1, 1, 1, {{47, 1}}},
                    {1, 2, 1, {{47, 2}}},
                    {1, 3, 1, {{47, 3}}},
                    {1, 4, 1, {{47, 2}, {47, 0}}}};
    HoldConfigured(station);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    ASSERT_LT(idb->GetStructRev(), StructRev(124));
    const int sectors[] = {0, 1, 2, 0, 0};
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(idb->GetSector(FuncType(1), t), sectors[t]) << "TRX " << t;
    EXPECT_EQ(idb->GetSector(FuncType(0), 0), -1);
    EXPECT_EQ(NewErrors(), "");
}

// From 124 the antenna system is counted over the defined basic configurations of the sectors in
// order; one beyond them has no sector. A radio's sector is that of its MCTRs' antennas.
TEST_F(IdbSectorsTest, FromRevision124TheSectorCountsTheDefinedBasicConfigurations)
{
    ConfigStation station = NewerFamily(oms_kolm_struct_rev_55_0);
    station.units.push_back({153, 4});
    station.units.push_back({47, 2});
    station.ways.push_back({153, 4, 1, {{47, 2}}});
    station.antennaSystems[2] = 'C';
    HoldConfigured(station);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    const int sectors[] = {0, 0, 1, 1, -1};
    for (int m = 0; m < 5; ++m)
        EXPECT_EQ(idb->GetSector(FuncType(153), m), sectors[m]) << "MCTR " << m;

    // Radio 0 carries MCTRs 0 and 1, radio 1 MCTRs 2 and 3; radio 2 none, radio 9 is no object.
    const int radios[][2] = {{0, 0}, {1, 1}, {2, -1}, {9, -1}};
    for (const auto& [radio, sector] : radios)
        EXPECT_EQ(idb->GetRUS_Sector(radio), sector) << "radio " << radio;
    EXPECT_EQ(NewErrors(), "");
}

// Without 4-way receiver diversity the TRX go to the MCTRs one after the other; with it each sector's
// MCTRs, counted on from those of the sectors before it, take their TRX by the sector's pattern: the
// second column (MCTRs 2 and 3 of the sector) only in a sector of four MCTRs whose radio's type takes
// it, the first column in a sector of two, whatever its radio.
TEST_F(IdbSectorsTest, TheMctrRecordAllocatesTheTrxBySectorUnderFourWayDiversity)
{
    struct Case
    {
        const char* what;
        const char* firstRadio;      // of MCTRs 0 and 1
        std::vector<int> onAntenna0; // the MCTRs beside 0 and 1 in sector 0
        int extraMctrs;              // MCTRs 4 on, in sector 1
        const char* inOrder;
        const char* byPattern;
    };
    const Case cases[] = {
        {"two sectors of two, first-column radios", "RUS ka", {}, 0, "00112233----", "01102332----"},
        {"two sectors of two, a second-column radio", "Tesk 12", {}, 0, "00112233----", "01102332----"},
        {"one sector of four", "Tesk 12", {2, 3}, 0, "00112233----", "02310110----"},
        {"a sector of four, then one of two", "Tesk 12", {2, 3}, 2, "001122334455", "023101104554"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ConfigStation station = NewerFamily(oms_kolm_struct_rev_55_0);
        station.units[1].name = c.firstRadio;
        for (idb_builder::UnitWay& way : station.ways)
            for (const int m : c.onAntenna0)
                if (way.funcType == 153 && way.instance == m)
                    way.units = {{47, 0}};
        for (int m = 4; m < 4 + c.extraMctrs; ++m)
        {
            station.units.push_back({153, m});
            station.ways.push_back({153, m, 1, {{47, 1}}});
        }
        HoldConfigured(station);
        const CMCTR_PowerConfiguration power(4 + c.extraMctrs, 2);
        Kolm_MCTR_Configuration record;
        power.BuildMCTR_Configuration(record);
        EXPECT_EQ(TrxMap(record), c.inOrder);

        TRX_4WRD diversity;
        diversity.trx[0][0] = true;
        ASSERT_EQ(app->Set4WRD(diversity), srOK) << NewErrors();
        power.BuildMCTR_Configuration(record);
        EXPECT_EQ(TrxMap(record), c.byPattern);
        // Each TRX carries its MCTR's level.
        for (int t = 0; t < 12 && record.value[38 + t] != 255; ++t)
            EXPECT_EQ(record.value[26 + t], DWORD(power.GetEntry(int(record.value[38 + t])).powerLevel)) << t;
        EXPECT_EQ(NewErrors(), "");
    }
}

// 4-way receiver diversity follows the first sector's first basic configuration, or the first TRX's
// flag where the configuration leaves it to each TRX. A read hold keeps the first answer; once it
// ends, a configuration changed after that answer is read again.
TEST_F(IdbSectorsTest, FourWayDiversityIsReadAgainOnceTheReadHoldEnds)
{
    ConfigStation station = NewerFamily(oms_kolm_struct_rev_55_0);
    station.sectors[0][0] = Code("G18dhta4_4.4/81");
    HoldConfigured(station);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    int sectors[3][4] = {};
    sectors[0][0] = Code("A18_2.2");
    {
        const CReadHold hold;
        EXPECT_TRUE(idb->IsRX4way());
        WriteSectors(sectors);
        EXPECT_TRUE(idb->IsRX4way());
    }
    EXPECT_FALSE(idb->IsRX4way());

    sectors[0][0] = Code("MG18do_4.1/21");
    WriteSectors(sectors);
    EXPECT_FALSE(idb->IsRX4way());
    TRX_4WRD diversity;
    diversity.trx[0][0] = true;
    ASSERT_EQ(app->Set4WRD(diversity), srOK) << NewErrors();
    EXPECT_TRUE(idb->IsRX4way());
    EXPECT_EQ(NewErrors(), "");
}

} // namespace
