// The IDB's MCTRs against the radios' own hardware records: two radio units, the first carrying MCTRs
// 0 and 1, the second MCTR 2, each MCTR at the default level for two TRX.
#include "current_config_station.h"

#include "velk/objects/config/mctr_power_configuration.h"

#include <string>
#include <vector>

namespace
{

using objects_test::ConfigStation;
using objects_test::CurrentConfigStationTest;

// A radio's own report of one MCTR. The number counts within that radio, not across the station:
// MCTR 2 of the IDB is number 0 on the second radio. The power is in tenths of a dBm, so 430 is 43
// dBm.
struct Mctr
{
    int number;
    int maxPower;
    int maxTrx;
};

// The count is given apart from the list, so a radio can claim more MCTRs than it describes, as
// the revision case does with 3 and two records. Entries beyond the record's array are dropped.
RUS_HW_Info Radio(int re, int count, const std::vector<Mctr>& mctrs)
{
    RUS_HW_Info info;
    info.reNumber = re;
    info.mctrCount = count;
    for (std::size_t i = 0; i < mctrs.size() && i < std::size(info.mctr); ++i)
        info.mctr[i] = {mctrs[i].number, mctrs[i].maxPower, mctrs[i].maxTrx};
    return info;
}

class RusHwTest : public CurrentConfigStationTest
{
protected:
    // The record must be filled before this call, because the station's preparation writes it to
    // the IDB.
    void HoldRadios(OMS_kolm_struct_rev_type rev)
    {
        ConfigStation station;
        station.rev = rev;
        station.cabinetTypes = {51};
        station.units = {{0, 0, "DUG 20", 4},
                         {151, 0, "RUS ka"},
                         {151, 1, "RUS ka"},
                         {152, 0},
                         {153, 0},
                         {153, 1},
                         {153, 2}};
        station.prepare = [this](CApp& app)
        {
            // Both arguments of the setter are the same configuration, so it sees no difference
            // between them.
            previous = record;
            EXPECT_EQ(app.SetKolm_MCTR_Configuration(record, previous), srOK);
            Kolm_MCTR_ReMCPARelation relation;
            // The index is the station's MCTR number and the value its radio: 0 and 1 sit on radio
            // 0, 2 on radio 1. The number must cover the entries filled.
            relation.number = 3;
            relation.entry[0].reInstance = 0;
            relation.entry[1].reInstance = 0;
            relation.entry[2].reInstance = 1;
            EXPECT_EQ(app.SetMCTR_ReMCPARelation(relation), srOK);
        };
        HoldConfigured(station);
    }

    Kolm_MCTR_Configuration record;
    Kolm_MCTR_Configuration previous;
};

TEST_F(RusHwTest, WarningsForWhatTheRadiosCannotTake)
{
    CMCTR_PowerConfiguration(3, 2).BuildMCTR_Configuration(record);
    const CMCTR_PowerConfiguration idb(record, 0, true);
    // The default level for two TRX lies above every hardware power below.
    ASSERT_GT(CMCTR_PowerConfiguration::LevelValue(idb.GetPowerLevelIndex(2), 3), 430);
    // The level text is taken from the configuration, so the expected warnings follow its table.
    const std::string level = idb.GetPowerLevelText(2).str();
    const std::string power2 =
        "Warning *  MCTR 2 power level in IDB is " + level + ", maximum power level in HW is ";
    // With 65535 and 255 neither the power nor the TRX number draws a warning, so a case can limit
    // one value at a time.
    const Mctr free0{0, 65535, 255};
    const Mctr free1{1, 65535, 255};
    struct Case
    {
        const char* name;
        OMS_kolm_struct_rev_type rev;
        std::vector<RUS_HW_Info> radios;
        // The whole report, compared exactly; empty means no warning at all.
        std::string lines;
    };
    // A limit equal to the IDB's value is enough: two TRX against a maximum of 2 draws no line.
    // Hardware power 411 is shown as the table's 41 dBm, while 430 and 425 keep their tenths, with
    // 42.5 dBm giving about 18 W. In the case with counts apart, the count line comes first, then
    // the lines by MCTR, power before TRX; the third MCTR reported by radio 0 adds no line of its
    // own, as the IDB gives that radio only two.
    const Case cases[] = {
        {"nothing given",
         oms_kolm_struct_rev_36_0,
         {Radio(0, 2, {free0, free1}), Radio(1, 1, {{0, 65535, 255}})},
         ""},
        {"room to spare",
         oms_kolm_struct_rev_36_0,
         {Radio(0, 2, {{0, 600, 8}, {1, 600, 2}}), Radio(1, 1, {{0, 600, 8}})},
         ""},
        {"the level the table rounds",
         oms_kolm_struct_rev_36_0,
         {Radio(0, 2, {free0, free1}), Radio(1, 1, {{0, 411, 255}})},
         power2 + "41 dBm (12.5 W)\r\n"},
        {"a level of the table",
         oms_kolm_struct_rev_36_0,
         {Radio(0, 2, {free0, free1}), Radio(1, 1, {{0, 430, 255}})},
         power2 + "430 (0.1dBm)  (20 W)\r\n"},
        {"a power between levels",
         oms_kolm_struct_rev_36_0,
         {Radio(0, 2, {free0, free1}), Radio(1, 1, {{0, 425, 255}})},
         power2 + "425 (0.1dBm)  (18 W)\r\n"},
        {"fewer TRX, the second MCTR of the first radio",
         oms_kolm_struct_rev_36_0,
         {Radio(0, 2, {free0, {1, 65535, 1}}), Radio(1, 1, {{0, 65535, 255}})},
         "Warning *  Number of TRX for MCTR 1 power config in IDB is 2, maximum number in HW is 1.\r\n"},
        {"MCTR counts apart, then the MCTR lines in their order",
         oms_kolm_struct_rev_36_0,
         {Radio(0, 3, {free0, {1, 65535, 1}, {2, 100, 1}}), Radio(1, 1, {{0, 411, 1}})},
         "Warning *  Number of MCTR in RE 0 is 2 but number found in HW is 3\r\n"
         "Warning *  Number of TRX for MCTR 1 power config in IDB is 2, maximum number in HW is 1.\r\n" +
             power2 + "41 dBm (12.5 W)\r\n" +
             "Warning *  Number of TRX for MCTR 2 power config in IDB is 2, maximum number in HW is 1.\r\n"},
        {"before revision 181 the MCTR counts are not compared",
         oms_kolm_struct_rev_35_0,
         {Radio(0, 3, {free0, free1}), Radio(1, 1, {{0, 65535, 255}})},
         ""},
        // A radio that reports no MCTR, or an MCTR number it does not carry, is not compared.
        {"no MCTR reported",
         oms_kolm_struct_rev_36_0,
         {Radio(0, 0, {}), Radio(1, 1, {{3, 411, 1}}), Radio(7, 2, {{0, 411, 1}})},
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The record stays the same for all cases; only the revision and the radios' reports
        // change.
        HoldRadios(c.rev);
        CArray<RUS_HW_Info, const RUS_HW_Info&> radios;
        for (const RUS_HW_Info& radio : c.radios)
            radios.Add(radio);
        EXPECT_EQ(manager->GetKolmObj()->TestRUS_HW_Info(radios).str(), c.lines);
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        // The next round holds a new station, so this one's objects are removed first.
        manager->DeleteObjects();
    }
}

// Without MCTRs in the IDB only the MCTR counts are compared.
TEST_F(RusHwTest, WithoutMctrsOnlyTheCountsAreCompared)
{
    // An empty configuration, while the relation still puts two MCTRs on radio 0 and one on radio
    // 1.
    CMCTR_PowerConfiguration().BuildMCTR_Configuration(record);
    HoldRadios(oms_kolm_struct_rev_36_0);
    CArray<RUS_HW_Info, const RUS_HW_Info&> radios;
    // A power of 100 and one TRX would both draw warnings against the default level for two TRX,
    // so their absence shows that the limits are not looked at. Radio 1 reports the one MCTR it
    // carries and adds no line.
    radios.Add(Radio(0, 1, {{0, 100, 1}}));
    radios.Add(Radio(1, 1, {{0, 100, 1}}));
    EXPECT_EQ(manager->GetKolmObj()->TestRUS_HW_Info(radios).str(),
              "Warning *  Number of MCTR in RE 0 is 2 but number found in HW is 1\r\n");
    EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
}

} // namespace
