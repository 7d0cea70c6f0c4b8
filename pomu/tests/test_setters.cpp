// The attribute setters of the content on the loaded registry, their edge cases, and the guards that
// cut or drop what would not fit, each with its line in the log.
#include "pomu_test_support.h"

#include "pomu/engine/attribute_tables.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/pomu_context.h"

#include <bitset>
#include <cstring>
#include <new>
#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;

namespace
{

using Setters = LoadedPomu;

// Scans the table from its first row, so a name held by several rows gives the earliest one. On a
// miss the test is marked failed but goes on, and the empty entry returned gives the caller's
// checks something valid to read. The pointer from registry_list is dereferenced at once, so the
// table number must be one that has a list.
const RegistryEntry& Entry(int table, const char* name)
{
    for (const RegistryEntry& entry : *registry_list(table))
        if (entry.name == name)
            return entry;
    // Static because the function returns a reference, which must stay valid after the call ends.
    static const RegistryEntry none;
    ADD_FAILURE() << name << " not in table " << table;
    return none;
}

TEST_F(Setters, DescriptionEmptiesTheTextsGivenBeforeIt)
{
    // Both texts are set before the description because the description is what empties them. With
    // the order turned round, the two checks for empty texts would fail.
    set_allowed_trx_text("F9d_2.12", "2-12");
    set_min_cdu_text("F9d_2.12", "2");
    set_entry_text(1, "F9d_2.12", "Twelve TRX");
    EXPECT_EQ(Entry(17, "F9d_2.12").description, "Twelve TRX");
    EXPECT_EQ(Entry(17, "F9d_2.12").allowed_trx_text, "");
    EXPECT_EQ(Entry(17, "F9d_2.12").min_cdu_text, "");

    // Any other mode finds the name in whichever table holds it; mode 1 only among TRX configurations.
    set_entry_text(1, "Kevo", "not a TRX configuration");
    EXPECT_EQ(Entry(3, "Kevo").description, "");
    set_entry_text(0, "Kevo", "Kevo cabinet");
    EXPECT_EQ(Entry(3, "Kevo").description, "Kevo cabinet");
    EXPECT_EQ(registry_list(3)->at(27).description, ""); // the first row of the name takes it
    set_entry_text(0, "Unknown name", "nothing");        // changes nothing, logs nothing
    // The log is compared whole after the setters have run, so a line written for the mode 1 miss
    // or for the unknown name would show up as a difference.
    EXPECT_GOLDEN(Log(), "init.err");
}

TEST_F(Setters, AllowedCabinets)
{
    // The calls add up on one entry: a later cabinet must not clear the flag of an earlier one.
    set_allowed_cabinet(1, "MG8d_2.1/1", "Kevo");
    set_allowed_cabinet(1, "MG8d_2.1/1", "Gilu");
    set_allowed_cabinet(1, "MG8d_2.1/1", "Gilu/7");
    set_allowed_cabinet(1, "MG8d_2.1/1", "xxxx"); // found like any name of the table: code 8
    set_allowed_cabinet(1, "MG8d_2.1/1", "Nowhere");
    // With 0 as the first argument the entry is found outside the TRX configurations, here in
    // table 5.
    set_allowed_cabinet(0, "DC39_To_72V/4", "Doka");
    std::bitset<kCabinetFlags> expected;
    expected[49] = expected[53] = expected[20] = expected[26] = expected[8] = true;
    // Compares the whole set rather than single flags, so a stray bit left by the name "Nowhere"
    // would fail the test just as a lost one would.
    EXPECT_EQ(Entry(21, "MG8d_2.1/1").allowed_cabinets, expected);
    EXPECT_TRUE(Entry(5, "DC39_To_72V/4").allowed_cabinets[35]);
}

TEST_F(Setters, NumbersFlagsAndTma)
{
    set_entry_numbers("G9dh_4.8/1", 2, 1, 3);
    set_entry_yes_flag("MG8d_2.1/1", "YES");
    set_entry_yes_flag2("MG8d_2.1/1", "YES");
    set_entry_yes_flag2("MG8d_2.1/2", "yes"); // case counts
    // Four calls on one entry. The three results checked below must hold together, so no call may
    // undo an earlier one, and the lower-case "tma" at the end must change nothing.
    set_entry_tma("G9dh_4.8/1", "TMA");
    set_entry_tma("G9dh_4.8/1", "ACTANT1250");
    set_entry_tma("G9dh_4.8/1", "SPLITTED");
    set_entry_tma("G9dh_4.8/1", "tma");
    const RegistryEntry& g = Entry(18, "G9dh_4.8/1");
    EXPECT_EQ(g.entry_numbers, (std::array<int, 3>{2, 1, 3}));
    EXPECT_EQ(g.tma_flag, 1);
    EXPECT_EQ(g.tma_kind, 2);
    EXPECT_EQ(g.splitted_flag, 1);
    // Reads the kind again by configuration code, so the registry entry and the property table
    // have to agree after a single setter call.
    EXPECT_EQ(trx_property(5500, TrxConfigProperties::tma_kind), 2);
    EXPECT_EQ(Entry(21, "MG8d_2.1/1").yes_flag, 1);
    EXPECT_EQ(trx_property(11764, TrxConfigProperties::yes_flag2), 1);
    EXPECT_EQ(Entry(21, "MG8d_2.1/2").yes_flag2, 0);
    EXPECT_EQ(trx_property(11765, TrxConfigProperties::yes_flag2), 0);
}

TEST_F(Setters, RbbNamesOfTheRightFormOnly)
{
    // The form goes by position: nine characters, digits at indexes 4, 5 and 7, and a lower-case
    // letter at index 8. The other positions are free, which is why "xxxx34y5z" is taken. The
    // refused rows break one rule apiece: "RBB 12 1" has eight characters, "RBB 12 1ab" ten, and
    // "RBB x2 1a" has a letter at index 4.
    const struct
    {
        const char* text;
        bool taken;
    } kNames[] = {{"RBB 12 1a", true},  {"RBB 12 1A", false}, {"RBB 12 1", false}, {"RBB 12 1ab", false},
                  {"RBB x2 1a", false}, {"xxxx34y5z", true},  {"RBB 12 xa", false}};
    for (const auto& row : kNames)
    {
        // Blank properties for each row. Without this, the first name taken would leave rbb_first
        // set, and the refused names after it would look as if they had been taken.
        context().trx_properties.Make(11764) = TrxConfigProperties{};
        set_entry_rbb_name("MG8d_2.1/1", row.text);
        EXPECT_EQ(trx_property(11764, TrxConfigProperties::rbb_first) != 0, row.taken) << row.text;
    }
    // Set again because the last row of the loop was refused and left the properties blank.
    set_entry_rbb_name("MG8d_2.1/1", "RBB 12 1a");
    std::string out;
    EXPECT_EQ(rbb_name_of(11764, 0, out), 1);
    EXPECT_EQ(out, "RBB 12 1a");
    EXPECT_EQ(trx_property(11764, TrxConfigProperties::rbb_letter), 'a');

    // A "Mixed" entry keeps its next RBB name and CE text in the second slots.
    set_entry_rbb_text("MG8d_2.1/1", "Mixed");
    set_entry_rbb_name("MG8d_2.1/1", "RBB 22 2c");
    set_entry_ce_text("MG8d_2.1/1", "CE:1");
    EXPECT_EQ(rbb_name_of(11764, 0, out), 1);
    EXPECT_EQ(out, "RBB 12 1a");
    EXPECT_EQ(rbb_name_of(11764, 1, out), 1);
    EXPECT_EQ(out, "RBB 22 2c");
    // The entry keeps both names, but the property table has one place for the digits, so "RBB 22
    // 2c" has replaced the 1 of "RBB 12 1a" with 2.
    EXPECT_EQ(trx_property(11764, TrxConfigProperties::rbb_first), 2); // the table holds the latest name
    // The CE text went to the second slot, so this lookup finds none and returns 4. It also clears
    // the string, which still held "RBB 22 2c" from the call before.
    EXPECT_EQ(ce_text_of(11764, out), 4);
    EXPECT_EQ(out, "");
    EXPECT_EQ(rbb_name_of(11765, 0, out), 4); // no RBB name at all
}

TEST_F(Setters, RbbKindsAddUpAndCeTextOfAPlainEntry)
{
    set_entry_rbb_text("MG8d_2.1/3", "Single");
    set_entry_rbb_text("MG8d_2.1/3", "Ulvo");
    set_entry_rbb_text("MG8d_2.1/3", "Other");
    // Three calls leave two kind bits combined, while the text below is simply that of the last
    // call.
    EXPECT_EQ(Entry(21, "MG8d_2.1/3").rbb_kind_bits, kRbbSingle | kRbbNubo);
    EXPECT_EQ(Entry(21, "MG8d_2.1/3").rare().rbb_text, "Other");
    // This entry was not marked "Mixed", so its CE text lands where ce_text_of reads it.
    set_entry_ce_text("MG8d_2.1/3", "CE:0,CF:1");
    std::string out;
    EXPECT_EQ(ce_text_of(11766, out), 1);
    EXPECT_EQ(out, "CE:0,CF:1");
}

TEST_F(Setters, PositionTextAndRxWayMap)
{
    set_entry_position_text("MF8d_2.2/1", "0AB1CD");
    std::string out;
    EXPECT_EQ(has_position_text(11508, out), 1);
    EXPECT_EQ(out, "0AB1CD");
    // One more than the longest attribute text, for the terminating zero.
    char buffer[kMaxAttributeText + 1] = "stale";
    EXPECT_EQ(pomu_GetRxWayMapInfo(11508, buffer), 1);
    EXPECT_STREQ(buffer, "0AB1CD");
    // The buffer still holds "0AB1CD" here, so the empty string afterwards proves that a lookup
    // without a result clears it.
    EXPECT_EQ(pomu_GetRxWayMapInfo(11509, buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(Setters, PRegisteredInTable22ReadsItsCduFromTheLetterAfter)
{
    // Drops the loaded registry, so that table 22 holds exactly the one entry registered next and
    // its size can be checked.
    reset_context();
    // Registered under kTableTrx, yet the entry is found in list 22 because its name begins with
    // P. The C that follows gives the CDU type 2.
    register_config_entry(kTableTrx, 1046, "PC18_2.4", ModuleRef{ModuleKind::Own}, ModuleRef{});
    ASSERT_EQ(registry_list(22)->size(), 1u);
    EXPECT_EQ(trx_property(1046, TrxConfigProperties::cdu_type), 2);
    EXPECT_EQ(lookup_code_by_name(22, "PC18_2.4"), 1046);
    EXPECT_EQ(lookup_code_by_name(22, nullptr), -1);
    std::string out = "stale";
    EXPECT_EQ(lookup_name_by_code(22, 1047, out), 4);
    EXPECT_EQ(out, "");
}

TEST_F(Setters, AttributeLists)
{
    // Starts from an empty registry with two known cabinets, codes 12 and 6, so the codes and list
    // sizes below depend on nothing that was loaded.
    reset_context();
    register_config_entry(kTableCabinet, 12, "Hami", ModuleRef{}, ModuleRef{});
    register_config_entry(kTableCabinet, 6, "Gupa", ModuleRef{}, ModuleRef{});
    add_port_name("TX1", "0F", "TX port 1");
    add_port_name("TX1", "10", "the second of that name");
    // With a name given twice, the lookup by name returns the first row. The second row is still
    // reachable by its code "10".
    EXPECT_STREQ(port_code_of("TX1"), "0F");
    EXPECT_STREQ(pomu_getPortHwName("0F"), "TX port 1");
    EXPECT_EQ(pomu_getPortHwName("0f"), nullptr);
    EXPECT_EQ(find_port_by_code("10")->name, "TX1");

    // "2", "Pos1" and "8.5m" become 2, 1 and 2. A "*" becomes -2 in any of the three fields, and
    // texts that cannot be read ("x", "Po", "2m") become 0.
    add_cable_definition("HLOUT_HLIN", "*", "G9dh_4.8/1", "2", "Pos1", "8.5m", "RPM 777");
    add_cable_definition("HLOUT_HLIN", "0", "G9dh_4.8/1", "*", "*", "*", "RPM 778");
    add_cable_definition("HLOUT_HLIN", "0", "G9dh_4.8/1", "x", "Po", "2m", "RPM 779");
    const auto& cables = context().cable_definitions;
    ASSERT_EQ(cables.size(), 3u);
    EXPECT_EQ((std::array<int, 3>{cables[0].cabinet, cables[0].position, cables[0].length_code}),
              (std::array<int, 3>{2, 1, 2}));
    EXPECT_EQ((std::array<int, 3>{cables[1].cabinet, cables[1].position, cables[1].length_code}),
              (std::array<int, 3>{-2, -2, -2}));
    EXPECT_EQ((std::array<int, 3>{cables[2].cabinet, cables[2].position, cables[2].length_code}),
              (std::array<int, 3>{0, 0, 0}));

    add_antenna_connection("Hami", "A", "CDU", "0", "ANT A", "H1");
    add_antenna_connection("Hami", "A", "CDU", "0", "ANT A", "H2");
    EXPECT_STREQ(antenna_position_of("Hami", "A", "CDU", "0", "ANT A"), "H1");
    EXPECT_EQ(antenna_position_of("Hami", "A", "CDU", "1", "ANT A"), nullptr);

    add_cabinet_combination(ModuleRef{ModuleKind::Combination}, "Hami", "Hami", "Gupa", "xxxx");
    add_cabinet_combination(ModuleRef{}, "Gupa", "xxxx", "xxxx", "xxxx");
    ASSERT_EQ(context().cabinet_combinations.size(), 2u);
    // Combinations are kept newest first, unlike the cable definitions above, so "Gupa" with code
    // 6 comes before the one added earlier. The name "xxxx" is stored as -1.
    EXPECT_EQ(context().cabinet_combinations[0].cabinet_codes, (std::array<int, 4>{6, -1, -1, -1}));
    EXPECT_EQ(context().cabinet_combinations[1].cabinet_codes, (std::array<int, 4>{12, 12, 6, -1}));

    // The first five numbers fill the single fields. The rest alternate between the two value
    // lists, so 1, 2, 3, 4 gives 1 and 3 to the first list and 2 and 4 to the second.
    const char* const first[kRevisionLimitNumbers] = {"1",  "0",  "4.1", "65535", "2",  "1",  "2",
                                                      "3",  "4",  "5",   "6",     "7",  "8",  "9",
                                                      "10", "11", "12",  "13",    "14", "15", "16"};
    // The places after "-3" are null pointers, which the setter has to accept.
    const char* const second[kRevisionLimitNumbers] = {"0", "1", "x", "12.25", "", "-3"};
    set_cabinet_revision_limits("Hami", first);
    set_cabinet_revision_limits("Nowhere", second);
    const auto& limits = revision_limits_list();
    ASSERT_EQ(limits.size(), 2u);
    // Limits are also read newest first. An unknown cabinet name does not drop the row; it is
    // stored with code -1.
    EXPECT_EQ(limits[0].cabinet_code, -1);
    // "x" and the empty text read as 0, and 12.25 times ten is cut to 122, not rounded up.
    EXPECT_EQ((std::array<int, 5>{limits[0].extended_rf_cable_supervision, limits[0].new_cab_handling,
                                  limits[0].revision_a_x10, limits[0].revision_b_x10, limits[0].inlet_count}),
              (std::array<int, 5>{0, 1, 0, 122, 0}));
    EXPECT_EQ(limits[0].first_values[0], -3);
    const CabinetRevisionLimits& hami = limits[1];
    EXPECT_EQ(hami.cabinet_code, 12);
    // 4.1 is stored as 41, but 65535 is kept as it is and not multiplied by ten.
    EXPECT_EQ((std::array<int, 5>{hami.extended_rf_cable_supervision, hami.new_cab_handling,
                                  hami.revision_a_x10, hami.revision_b_x10, hami.inlet_count}),
              (std::array<int, 5>{1, 0, 41, 65535, 2}));
    EXPECT_EQ(hami.first_values, (std::array<int, 8>{1, 3, 5, 7, 9, 11, 13, 15}));
    EXPECT_EQ(hami.second_values, (std::array<int, 8>{2, 4, 6, 8, 10, 12, 14, 16}));

    // The rows mark both ends of two ranges: 20 to 25 belong to group 20, and 26 to 31 to group
    // 26. The codes 19, 32 and -1 are their own groups.
    const struct
    {
        int code;
        int group;
    } kGroups[] = {{19, 19}, {20, 20}, {25, 20}, {26, 26}, {31, 26}, {32, 32}, {-1, -1}};
    for (const auto& row : kGroups)
        EXPECT_EQ(cabinet_group_code(row.code), row.group) << row.code;
}

// What does not fit is cut or dropped, never written past its field, and each time the log says so.
TEST_F(Setters, GuardsCutOrDropWithALogLine)
{
    const std::string name40(40, 'G');
    register_config_entry(kTableTrx, 12000, name40.c_str(), ModuleRef{}, ModuleRef{});
    register_config_entry(24, 1, "Table24", ModuleRef{}, ModuleRef{});
    register_config_entry(-1, 1, "TableMinus1", ModuleRef{}, ModuleRef{});
    // The code equals the size of the property table, one past its last index, which is the
    // smallest code that must be kept out of it.
    register_config_entry(kTableTrx, kTrxPropertyCodes, "G9d_2.2/99", ModuleRef{ModuleKind::Own},
                          ModuleRef{});
    EXPECT_EQ(lookup_code_by_name(18, "G9d_2.2/99"), kTrxPropertyCodes); // registered, without properties
    EXPECT_EQ(trx_property(kTrxPropertyCodes, TrxConfigProperties::max_trx), -1);

    const std::string long_text(1500, 'x');
    // The description goes first, since setting it later would empty the two long texts and leave
    // the comment below too short to overflow.
    set_entry_text(1, "F9d_2.12", long_text.c_str());
    set_allowed_trx_text("F9d_2.12", long_text.c_str());
    set_min_cdu_text("F9d_2.12", long_text.c_str());
    const RegistryEntry& f = Entry(17, "F9d_2.12");
    EXPECT_EQ(f.description.size(), kMaxAttributeText);
    EXPECT_EQ(f.allowed_trx_text.size(), kMaxAttributeText);

    add_port_name(std::string(45, 'p').c_str(), "01", "hw");
    EXPECT_EQ(context().port_names.back().name.size(), 39u);

    // Three texts of 1023 characters and the labels exceed the caller's 2048 bytes.
    char out[kPomuCommentBufferSize + 8];
    std::memset(out, '#', sizeof out);
    pomu_get_block_comment(kTableTrx, 5300, out);
    EXPECT_EQ(std::strlen(out), static_cast<std::size_t>(kPomuCommentBufferSize - 1));
    EXPECT_EQ(out[kPomuCommentBufferSize], '#');

    int code = 0;
    EXPECT_EQ(pomu_get_alt_first(24, &code), 3);
    pomu_get_block_comment(30, 0, out);
    EXPECT_STREQ(out, "");
    EXPECT_GOLDEN(Log(), "guards.err");
}

// A row for which no memory is left is dropped with a line that names it; the next row is stored.
TEST_F(Setters, ARowWithoutMemoryIsDroppedWithALine)
{
    std::vector<PortNameRecord> list;
    // Marks where the log ends now, so that the checks below look at new lines alone.
    const std::size_t before = Log().size();
    // The record is built inside store_record, by the callable. That lets an allocation failure
    // during building be caught there, with the list left unchanged.
    store_record(
        list, []() -> PortNameRecord { throw std::bad_alloc(); }, "port name", "TXin1");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Log().substr(before), "ERROR: Out of memory, port name TXin1 not stored\r\n");
    store_record(
        list,
        [] {
            return PortNameRecord{"TXin2", "02", "TXin2"};
        },
        "port name", "TXin2");
    store_record(
        list,
        [] {
            return PortNameRecord{"TXin1", "01", "TXin1"};
        },
        "port name", "TXin1", true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "TXin1"); // the lists read newest first take it at the head
    EXPECT_EQ(Log().substr(before).find("TXin2"), std::string::npos);
}

} // namespace
