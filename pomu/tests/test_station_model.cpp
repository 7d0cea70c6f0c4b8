// The station model under construction: rows added by the hardware tables, RU instances claimed among
// them, the links of REs to their MCTRs, band codes, the bounds of every table, and the reset that
// keeps one build from changing the next.
#include "pomu_test_support.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/state_dump.h"
#include "pomu/engine/station_model.h"

#include <gmock/gmock.h>

using namespace pomu;
using namespace pomu_test;
using ::testing::HasSubstr;

namespace
{

// Gives every test the loaded registry, an emptied model and three cabinets. The helpers read the
// model straight from the shared context, so they show the state left by the latest call, and a
// reference from RowAt should not be kept across a reset, which frees the rows.
class StationModelTest : public LoadedPomu
{
protected:
    void SetUp() override
    {
        LoadedPomu::SetUp();
        reset_model();
        // Follows the reset, as it does before each build in these tests. Cabinets 0 to 2 are then
        // within the count.
        set_cabinet_count(3);
    }

    static int RowsIn(int bank)
    {
        // Goes over the whole bank and counts rows that were added. Rows that merely exist in
        // memory do not count.
        int rows = 0;
        for (int i = 0; i < kBankRows; ++i)
            rows += context().model.Bank(bank)[i].IsAdded() ? 1 : 0;
        return rows;
    }

    static const HardwareRow& RowAt(int bank, int index) { return context().model.Bank(bank)[index]; }

    // The log after its header line.
    std::string Lines() const { return Log().substr(std::strlen(kLogHeader)); }
};

TEST_F(StationModelTest, AnInstanceWithoutANumberAddsTwentyFourRows)
{
    for (const char* text : {"-1", "*", "none"})
    {
        // Empties the bank between the three texts, otherwise the second round would count 48 rows
        // instead of 24.
        reset_model();
        set_cabinet_count(1);
        add_hardware_row("REC", text, 0, "-", "-", "-", "-");
        ASSERT_EQ(RowsIn(0), kAllInstances) << text;
        for (int i = 0; i < kAllInstances; ++i)
            EXPECT_EQ(RowAt(0, i).instance, i);
        EXPECT_EQ(RowAt(0, 0).cabinet, kNoPosition);
        EXPECT_EQ(RowAt(0, 0).shelf, kNoPosition);
        EXPECT_EQ(RowAt(0, 0).rack, '-'); // "-" is a rack text of its own, as the tables give it
        EXPECT_EQ(RowAt(0, 0).row_code, "00000");
    }
    EXPECT_THAT(Lines(), HasSubstr("ERROR: couldn't convert none to int\r\n"));
    // "*" is understood as it stands, while "none" is first tried as a number and logged. Both
    // still give the full set of instances.
    EXPECT_THAT(Lines(), ::testing::Not(HasSubstr("convert *")));
}

TEST_F(StationModelTest, CabinetsBeyondTheCountAreSkippedExceptSplitters)
{
    // Narrows the count to 2, so cabinet 1 is the last that is accepted. The TRX for cabinet 2 is
    // dropped, while the splitter for cabinet 5 stays.
    set_cabinet_count(2);
    add_hardware_row("TRX", "0", 0, "1", "L", "01", "28");
    add_hardware_row("TRX", "1", 0, "2", "L", "01", "28");
    add_hardware_row("SPLITTER", "0", 2, "5", "R", "03", "00");
    add_hardware_row("CABINET", "0", 2, "", "", "", "");
    // Asks for any cable bank; the row is expected in kBankCable below.
    add_hardware_row("OVP", "0", kBankAnyCable, "0", "L", "08", "00");
    EXPECT_EQ(RowsIn(0), 1);
    EXPECT_EQ(RowAt(0, 0).instance, 0);
    EXPECT_EQ(RowAt(0, 0).slot[0], '2');
    EXPECT_EQ(RowAt(0, 0).slot[1], '8');
    EXPECT_EQ(RowsIn(2), 2);
    EXPECT_EQ(RowAt(2, 0).ru_name, "SPLITTER");
    EXPECT_EQ(RowAt(2, 0).cabinet, 5);
    EXPECT_EQ(RowAt(2, 1).rack, 0);
    EXPECT_EQ(RowAt(kBankCable, 0).ru_name, "OVP");
}

TEST_F(StationModelTest, LongRackAndSlotTextsWarnAndKeepTheirStart)
{
    // A row has room for one rack character and two slot characters, so "LR" keeps L and "425"
    // keeps 4 and 2, with one warning for each text.
    add_hardware_row("FAN", "0", 2, "0", "LR", "01", "425");
    EXPECT_EQ(RowAt(2, 0).rack, 'L');
    EXPECT_EQ(RowAt(2, 0).slot[0], '4');
    EXPECT_EQ(RowAt(2, 0).slot[1], '2');
    EXPECT_EQ(Lines(), "WARNING: rack position (LR) more than one letter\r\n"
                       "WARNING: slot position (425) more than one letter\r\n");
}

TEST_F(StationModelTest, AFullBankAbortsTheBuildAndTheProcessGoesOn)
{
    // Fills the bank to its last row. That alone is no error: the abort comes with the first row
    // that no longer fits.
    for (int i = 0; i < kBankRows; ++i)
        add_hardware_row("ECM", "0", 1, "0", "", "", "");
    EXPECT_EQ(RowsIn(1), kBankRows);
    EXPECT_FALSE(build_aborted());
    EXPECT_EQ(Lines(), "");

    add_hardware_row("ECM", "1", 1, "0", "", "", "");
    EXPECT_TRUE(build_aborted());
    EXPECT_EQ(Lines(), "ERROR: hardcoded database (db) too small\r\n");
    add_hardware_row("TRX", "0", 0, "0", "", "", ""); // the aborted build adds nothing more
    EXPECT_EQ(RowsIn(0), 0);
    // The log is the same as before the refused TRX, so an aborted build reports its failure once.
    EXPECT_EQ(Lines(), "ERROR: hardcoded database (db) too small\r\n");

    reset_model(); // the next build starts whole
    EXPECT_FALSE(build_aborted());
    EXPECT_EQ(RowsIn(1), 0);
}

// The program keeps no model between builds: the reset after one frees the rows it reached, and the
// next build makes them again.
TEST_F(StationModelTest, TheResetFreesTheRowsABuildReached)
{
    add_hardware_row("TRX", "0", 0, "0", "L", "01", "28");
    add_hardware_row("ECM", "-1", 1, "0", "", "", "");
    // Makes sure there are rows to free, since otherwise the zero counts after the reset would
    // prove nothing.
    ASSERT_GT(context().model.Bank(1).Made(), 0u);
    reset_model();
    for (int bank = 0; bank < kBanks; ++bank)
        EXPECT_EQ(context().model.Bank(bank).Made(), 0u) << bank;
    // The count is set again before building, as in SetUp.
    set_cabinet_count(3);
    add_hardware_row("TRX", "0", 0, "0", "L", "01", "28");
    EXPECT_EQ(RowsIn(0), 1);
    EXPECT_EQ(RowAt(0, 0).ru_name, "TRX");
}

TEST_F(StationModelTest, PlainRuleClaimsRowsWithItsFallbacks)
{
    // The rows carry the names BF and PSU while the units are claimed as BFU and PS, so both
    // claims succeed only through a fallback name.
    add_hardware_row("TRX", "0", 0, "0", "L", "01", "28");
    add_hardware_row("BF", "0", 1, "0", "", "", "");
    add_hardware_row("PSU", "0", 1, "0", "", "", "");
    add_ru("TRU", "0", 1, 0, 0, 1, "G9d_2.2/1", nullptr);
    add_ru("BFU", "0", 1, 1, 0, 1, "", nullptr);
    add_ru("PS", "0", 2, 1, 0, 1, "", nullptr);
    EXPECT_EQ(RowAt(0, 0).row_id, "M0001");
    EXPECT_EQ(RowAt(0, 0).assigned_level, 1);
    EXPECT_EQ(RowAt(0, 0).band_code, 1);
    // A row id is a letter for the bank and a running number kept per letter. The bank 0 row takes
    // M0001, and the two bank 1 rows take S0001 and S0002 in the order they were claimed.
    EXPECT_EQ(RowAt(1, 0).row_id, "S0001");
    EXPECT_EQ(RowAt(1, 1).row_id, "S0002");
    EXPECT_EQ(RowAt(1, 1).assigned_level, 2);
    EXPECT_EQ(ru_id_of("TRU", 0, kInstanceOfBlock), "M0001");
    EXPECT_EQ(ru_id_of("BFU", 0, kInstanceOfBlock), ""); // looked up as "BF", which no builder added
    EXPECT_EQ(row_unit_of("S0001"), "BF");
    EXPECT_EQ(row_label_of("S0002"), "PSU_0");
    EXPECT_EQ(row_exists("S0002"), 1);
    // S0003 has not been given out and X is no bank letter; both answer 0.
    EXPECT_EQ(row_exists("S0003"), 0);
    EXPECT_EQ(row_exists("X0001"), 0);
    EXPECT_THAT(Lines(), HasSubstr("ERROR: couldn't find function BFU_0:s definition\r\n"));
}

TEST_F(StationModelTest, ASecondAddOfABlockInstanceIsLoggedExceptAtLevelThree)
{
    // One block instance is added at level 1, then 3, then 1 again. The level 3 repeat is silent
    // and the last one is logged, and none of the repeats makes a second entry in the instance
    // table.
    add_hardware_row("CDU", "-1", 1, "0", "", "", "");
    add_ru("CDU", "0", 1, 1, 0, 1, "", nullptr);
    add_ru("CDU", "0", 3, 1, 0, 1, "", nullptr);
    EXPECT_EQ(Lines(), "");
    add_ru("CDU", "0", 1, 1, 0, 1, "", nullptr);
    EXPECT_EQ(Lines(), "ERROR: RU_Item_Id called twice for same instance\r\n\tCDU_0\r\n");
    EXPECT_EQ(context().model.instances.size(), 1u);
}

TEST_F(StationModelTest, AMultiInstanceEntryTakesAProvisionalRowOver)
{
    add_hardware_row("RXD", "-1", 1, "-", "", "", "");
    // Level 3 makes the claim provisional. Type data, a connection list and the multi mark are
    // then hung on the row, so that the takeover has something to clear.
    add_ru("RXD", "0", 3, 1, 0, 1, "", nullptr);
    set_ru_type_data("RXD", "0", "RXD19", "3", "7");
    // Stops the test if no type data was stored, because the null check after the takeover would
    // then pass without meaning.
    ASSERT_NE(RowAt(1, 0).type_data, nullptr);
    select_list_ru("RXD", "0");
    mark_multi_instance();
    EXPECT_EQ(RowAt(1, 0).multi_mark, 1);

    // The "@" makes the instance absolute, so this names the same row that the provisional claim
    // holds. Level 1 replaces level 3, and what the earlier claim had attached is dropped.
    add_ru("RXD", "@0", 1, 1, 0, 1, "", nullptr);
    const HardwareRow& row = RowAt(1, 0);
    EXPECT_EQ(row.assigned_level, 1);
    EXPECT_EQ(row.multi_mark, 0);
    EXPECT_EQ(row.type_data, nullptr);
    EXPECT_EQ(row.connections, nullptr);
    // The selection made before the takeover no longer reaches the freed list.
    add_to_connection_list("RXD", "@0");
    EXPECT_EQ(row.connections, nullptr);
    EXPECT_THAT(Lines(), HasSubstr("Could not add RU RXD_@0 to connection list due to errors\r\n"));
}

TEST_F(StationModelTest, UnplaceableUnitsAreLoggedAndMissing)
{
    // Two different failures: XYZ is a unit type that is not known, while HC is known but has no
    // row to claim.
    add_ru("XYZ", "0", 1, kBankAnyCable, 0, 1, "", nullptr);
    add_ru("HC", "0", 1, 2, 0, 1, "", nullptr);
    EXPECT_EQ(Lines(),
              "Warning: Instance used (XYZ<0>) that was not \r\n\t"
              "declared in the data description  document \r\n"
              "\tRUtype undefined! (No output generated for this RU!)\r\n"
              "ERROR: Failed to allocate Instance, not enought defined...\r\n\tHC_0\r\n"
              "ERROR: Instance used (HC<0>) that had noposition\r\n\tdeclared in the specific data doc"
              "\r\n\tThe fault could also be that the position for the RU\r\n\tis incorrect. example: "
              "the RU resides in cabinet 2 in a 1 cabinet constellation\r\n"
              "\t (No output generated for this RU!)\r\n");
    // A failed claim must leave no entry behind in the instance table.
    EXPECT_EQ(context().model.instances.size(), 0u);
}

TEST_F(StationModelTest, BlockInstancesStayConsecutive)
{
    add_hardware_row("TRX", "-1", 0, "-", "", "", "");
    add_ru("TRX", "@0", 1, 0, 0, 1, "", nullptr); // an absolute instance: no block numbering yet
    // -1 stands for no offset yet between block numbers and row instances. It becomes 1 once the
    // block's 0 takes row instance 1.
    EXPECT_EQ(context().model.instance_delta, -1);
    add_ru("TRX", "0", 1, 0, 0, 1, "", nullptr); // the block's 0 takes the next free row, instance 1
    add_ru("TRX", "1", 1, 0, 0, 1, "", nullptr);
    // With an offset of 1 the block's 3 needs instance 4. The next free row carries 3, so it is
    // renumbered to 4 to keep block number plus offset equal to the row's instance.
    add_ru("TRX", "3", 1, 0, 0, 1, "", nullptr); // its row (instance 3) is renumbered after the block's 1
    EXPECT_EQ(context().model.instance_delta, 1);
    EXPECT_EQ(RowAt(0, 1).instance, 1);
    EXPECT_EQ(RowAt(0, 2).instance, 2);
    EXPECT_EQ(RowAt(0, 3).instance, 4);
    EXPECT_EQ(find_instance("TRX", 3, kInstanceOfBlock), &RowAt(0, 3));
    EXPECT_EQ(find_instance("TRX", 0, kInstanceAbsolute), &RowAt(0, 0));
    // The same row is reached as 3 of the block and as absolute 4.
    EXPECT_EQ(find_instance("TRX", 4, kInstanceAbsolute), &RowAt(0, 3));
    open_instance_block(); // earlier blocks' instances are still found by their number
    EXPECT_EQ(find_instance("TRX", 1, kInstanceOfBlock), &RowAt(0, 2));
    EXPECT_EQ(find_instance("TRX", 1, kInstancePrevious), &RowAt(0, 2));
}

// An RE links its MCTRs (and for MG configurations its RXD) by the configuration in its band text.
TEST_F(StationModelTest, AnReLinksItsMctrsByItsConfiguration)
{
    // For the MG configurations the suffix decides: _41 links four MCTRs, _21 and _52 two, each
    // with an RXD. Without a suffix, or without the M in front, one MCTR is linked and no RXD.
    const struct
    {
        const char* config;
        int mctrs;
        bool rxd;
    } kCases[] = {{"MG9d_4.4/1_41", 4, true},
                  {"MG9d_4.4/1_21", 2, true},
                  {"MG9d_4.4/1_52", 2, true},
                  {"MG9d_4.4/1", 1, false},
                  {"G9d_2.2/1_41", 1, false}};
    for (const auto& c : kCases)
    {
        reset_model();
        set_cabinet_count(1);
        add_hardware_row("RE", "0", 0, "0", "", "", "");
        add_hardware_row("MCTR", "-1", 0, "-", "", "", "");
        add_hardware_row("RXD", "-1", 1, "-", "", "", "");
        // The first number is how many entries follow and the rest are the mapped instances, so
        // this maps RE 0 to 0.
        static const int kMap[] = {1, 0};
        const InstanceMap map{1, kMap};
        add_ru("RE", "0", 1, 0, 0, 1, c.config, &map);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(find_row_by_name("MCTR", i)->linked_instance, 0) << c.config << " " << i;
        const HardwareRow* re = find_row_by_name("RE", 0);
        ASSERT_NE(re, nullptr);
        EXPECT_EQ(re->assigned_level, 1) << c.config;
        // The counter points to the first MCTR not yet linked, which is where the next RE goes on.
        EXPECT_EQ(context().model.next_mctr, c.mctrs) << c.config;
        // Links name the RE's instance, which is 0 here; a second RE shows them apart.
        add_hardware_row("RE", "1", 0, "0", "", "", "");
        // Two entries: instance 0 maps to none and instance 1 to 1.
        static const int kMap1[] = {2, -1, 1};
        const InstanceMap map1{1, kMap1};
        add_ru("RE", "1", 1, 0, 0, 1, c.config, &map1);
        int linked = 0;
        for (int i = 0; i < 24; ++i)
            linked += find_row_by_name("MCTR", i)->linked_instance == 1 ? 1 : 0;
        // For _41 the first RE holds MCTR 0 to 3 and the second 4 to 7, so exactly four rows name
        // RE 1 and the row at index 4 is the first of them.
        EXPECT_EQ(linked, c.mctrs) << c.config;
        EXPECT_EQ(find_row_by_name("MCTR", c.mctrs)->linked_instance, 1) << c.config;
        EXPECT_EQ(find_row_by_name("RXD", 1)->linked_instance, c.rxd ? 1 : 0) << c.config;
        // Without an RXD the RE's own row carries the link to instance 1; with one, it stays at 0.
        EXPECT_EQ(find_row_by_name("RE", 1)->linked_instance, c.rxd ? 0 : 1) << c.config;
    }
}

TEST_F(StationModelTest, MappedRxdTakesTheMappedInstanceOrNothing)
{
    add_hardware_row("RXD", "-1", 1, "-", "", "", "");
    // Two entries follow the count: block instance 0 takes row instance 5, and 1 takes none.
    // Instance 2 lies past the end, and neither of these two falls back to a free row.
    static const int kMap[] = {2, 5, -1};
    const InstanceMap map{1, kMap};
    add_ru("RXD", "0", 1, 1, 0, 1, "", &map);
    add_ru("RXD", "1", 1, 1, 0, 1, "", &map); // mapped to none
    add_ru("RXD", "2", 1, 1, 0, 1, "", &map); // beyond the map
    EXPECT_EQ(context().model.instances.size(), 1u);
    EXPECT_EQ(find_instance("RXD", 0, kInstanceOfBlock), find_row_by_name("RXD", 5));
    // Ids follow the order of claiming, not the row's position: the sixth RXD row gets S0001
    // because it is claimed first.
    EXPECT_EQ(find_row_by_name("RXD", 5)->row_id, "S0001");
}

// Uses no fixture, because both functions work from the unit name and the text alone.
TEST(StationModelBands, CodeAndFlagOfTheBandText)
{
    // 255 means that no band was found. The unit matters as well as the text: "G8d_18" gives 2 for
    // a TRU but 255 for a CDU. "AB4_1" is read while "ABC4_1", with a third letter in front, is
    // not.
    const struct
    {
        const char* unit;
        const char* text;
        int code;
        char flag;
    } kCases[] = {
        {"TRU", "G8d_18", 2, 'N'},   {"TRU", "G8d_2.2", 0, 'N'},  {"TRX", "G19d_2.2", 3, 'N'},
        {"TRX", "G9d_2.2", 1, 'N'},  {"MCTR", "M4d_1.1", 4, 'N'}, {"TRX", "MF19d4_2.2", 3, 'Y'},
        {"TRX", "AB4_1", 4, 'N'},    {"TRX", "ABC4_1", 255, 'N'}, {"TRX", "", 255, 'N'},
        {"CDU", "G8d_18", 255, 'N'}, {"MCTR", "G8d44_2", 0, 'N'}, {"TRX", "MF19d4", 3, 'Y'},
    };
    for (const auto& c : kCases)
    {
        EXPECT_EQ(band_code_of(c.unit, c.text), c.code) << c.unit << " " << c.text;
        EXPECT_EQ(band_flag_of(c.unit, c.text), c.flag) << c.unit << " " << c.text;
    }
}

TEST_F(StationModelTest, BoundedTablesCutOrDropWithALine)
{
    add_hardware_row("A_UNIT_NAME_OF_MORE_THAN_21", "0", 2, "0", "", "", "");
    EXPECT_EQ(RowAt(2, 0).ru_name, "A_UNIT_NAME_OF_MORE_T");
    EXPECT_THAT(Lines(), HasSubstr("WARNING: Text of 27 characters cut to 21 (hardware row unit name)\r\n"));

    reset_model();
    set_cabinet_count(1);
    // 34 calls of 24 instances give 816 rows, more than the 808 places of the instance table, so
    // it is that table that runs out and not the supply of rows.
    for (int i = 0; i < 34; ++i)
        add_hardware_row("SU", "-1", 1, "-", "", "", "");
    // Runs one past the size on purpose: numbers 0 to 807 fill the table and 808 is refused.
    for (int n = 0; n <= kInstanceTableSize; ++n)
        add_ru("SU", std::to_string(n).c_str(), 1, 1, 0, 0, "", nullptr);
    EXPECT_EQ(context().model.instances.size(), static_cast<std::size_t>(kInstanceTableSize));
    EXPECT_THAT(Lines(), HasSubstr("ERROR: Instance table holds 808, SU_808 not added\r\n"));
}

TEST_F(StationModelTest, EveryBuildStartsFromTheLoadTimeValues)
{
    // Taken after SetUp, so it includes the count of three cabinets. The count must be set again
    // after the reset for the two dumps to match.
    const std::string fresh = dump_model_state();
    add_hardware_row("TRX", "-1", 0, "-", "", "", "");
    add_hardware_row("MCTR", "-1", 0, "-", "", "", "");
    set_instance_offset(4);
    raise_sw_revision('G');
    add_ru("TRX", "0", 1, 0, 0, 1, "G9d_2.2/1", nullptr);
    add_ru("TRX", "1", 1, 0, 0, 1, "G9d_2.2/1", nullptr);
    add_ru("MCTR", "0", 1, 0, 0, 1, "", nullptr);
    select_way_instance("TRX", "0");
    start_dependency_way("1");
    select_list_ru("TRX", "1");
    add_climate_value(1, "VersionNumber", "2");
    set_climate_values_index(3);
    // Proves that the dump sees these changes. If it did not, the comparison after the reset would
    // hold whatever the reset left behind.
    ASSERT_NE(dump_model_state(), fresh);
    reset_model();
    set_cabinet_count(3);
    EXPECT_EQ(dump_model_state(), fresh);
}

TEST_F(StationModelTest, RevisionLetterOnlyRisesWithinItsRange)
{
    EXPECT_EQ(sw_revision(), 'D');
    raise_sw_revision('C');
    // '[' follows 'Z' directly in ASCII, so it tests the upper limit by one step. 'C' lies one
    // below the starting letter 'D'.
    raise_sw_revision('[');
    EXPECT_EQ(sw_revision(), 'D');
    raise_sw_revision('F');
    // E is within the range but lower than the F already reached, so it is ignored.
    raise_sw_revision('E');
    EXPECT_EQ(sw_revision(), 'F');
    raise_sw_revision('Z');
    EXPECT_EQ(sw_revision(), 'Z');
}

} // namespace
