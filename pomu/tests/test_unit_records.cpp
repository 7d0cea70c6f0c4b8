// What the builders attach to claimed rows: connection lists, dependency ways and their ports, type
// and passive data, cable product numbers, and the two values the writer derives from them.
#include "pomu_test_support.h"

#include "pomu/engine/attribute_tables.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"

#include <gmock/gmock.h>

using namespace pomu;
using namespace pomu_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{

// One cabinet with two TRXs, a CDU, a feeder cable and an antenna claimed.
class UnitRecords : public LoadedPomu
{
protected:
    // Order matters here: the model is reset first, then each kind of unit gets a hardware row,
    // and only then does add_ru claim instances on those rows. The claims give the row ids the
    // tests look up: the TRXs become M0001 and M0002, the CDU S0001, the cable C0001 and the
    // antenna P0001. Another unit added in the middle could shift these numbers.
    void SetUp() override
    {
        LoadedPomu::SetUp();
        reset_model();
        set_cabinet_count(1);
        add_hardware_row("TRX", "-1", 0, "0", "", "", "");
        add_hardware_row("CDU", "-1", 1, "0", "", "", "");
        add_hardware_row("FEED_TXA", "-1", 3, "-", "", "", "");
        add_hardware_row("ANTENNA", "-1", 2, "-", "", "", "");
        add_ru("TRX", "0", 1, 0, 0, 1, "G9d_2.2/1", nullptr);
        add_ru("TRX", "1", 1, 0, 0, 1, "G9d_2.2/1", nullptr);
        add_ru("CDU", "0", 1, 1, 0, 1, "", nullptr);
        add_ru("FEED_TXA", "0", 1, 3, 0, 1, "", nullptr);
        add_ru("ANTENNA", "0", 1, 2, 0, 1, "", nullptr);
        // Taken last, so that whatever loading and claiming have logged stays out of Lines() and
        // the tests can compare the log text exactly.
        header_ = Log().size();
    }

    // Relies on the log only growing after SetUp; a test that emptied it would leave header_ past
    // the end, where substr throws.
    std::string Lines() const { return Log().substr(header_); }
    // Dereferences the lookup unchecked, so the id must belong to a row that exists.
    static HardwareRow& Row(const char* id) { return *find_row_by_id(id); }

    std::size_t header_ = 0;
};

TEST_F(UnitRecords, ConnectionListsKeepDuplicatesListEightDoesNot)
{
    // The selection is the implied target of the add calls that follow: they name the unit to be
    // listed, not the row that receives it.
    select_list_ru("TRX", "0");
    add_to_connection_list("CDU", "0");
    add_to_connection_list("CDU", "0");
    add_to_connection_list("TRX", "1");
    EXPECT_THAT(Row("M0001").connections->ids, ElementsAre("S0001", "S0001", "M0002"));

    select_list8_ru("TRX", "1");
    // The last argument picks the list within the row. The second, identical call leaves list 1
    // with one S0001 and logs nothing, whereas the plain list above keeps both.
    add_to_connection_list8("CDU", "0", "", 1);
    add_to_connection_list8("CDU", "0", "", 1);
    add_to_connection_list8("ANTENNA", "0", "", 2);
    // An empty unit name is skipped without a log line, which is why list 0 is still empty below.
    add_to_connection_list8("", "0", "", 0);
    add_to_connection_list8("CDU", "0", "", 3);
    const ConnectionList8& list8 = *Row("M0002").connections8;
    EXPECT_THAT(list8.lists[0], ElementsAre());
    EXPECT_THAT(list8.lists[1], ElementsAre("S0001"));
    EXPECT_THAT(list8.lists[2], ElementsAre("P0001"));
    EXPECT_EQ(Lines(), "ERROR: Connection list 3 does not exist (CDU_0)\r\n");
}

TEST_F(UnitRecords, AnUnknownRuClearsTheSelection)
{
    select_list_ru("TRX", "0");
    // The failed lookup also drops TRX 0 as the target. The CDU added next therefore goes nowhere
    // and logs a second line, instead of landing in the list of M0001.
    select_list_ru("TRX", "7");
    add_to_connection_list("CDU", "0");
    select_list8_ru("CDU", "@9");
    add_to_connection_list8("CDU", "0", "", 0);
    select_list8_ru("TRX", "0");
    // Here the selection is valid and the unit to be added is the unknown one, so the message
    // names the selected unit's list owner differently from the two cases above.
    add_to_connection_list8("RXD", "0", "", 0);
    EXPECT_EQ(Lines(), "ERROR: RU_Item_Id not called for this instance, TRX_7\r\n"
                       "Could not add RU CDU_0 to connection list due to errors\r\n"
                       "ERROR: RU_Item_Id not called for this instance, CDU_@9\r\n"
                       "Could not add RU CDU_0 to connection list, CONNECTIONLIST_8_0 == NULL\r\n"
                       "ERROR: couldn't find function RXD_0:s definition\r\n"
                       "Could not add RU RXD_0 to connection list due to errors, couldn't get 'S0001' id for "
                       "the RU\r\n");
    // The list object exists although it is empty: the refused add left nothing behind in it.
    EXPECT_EQ(Row("M0001").connections->ids.size(), 0u);
}

TEST_F(UnitRecords, PassiveParametersJoinByIdAndAreBounded)
{
    // Two calls with the same id share one entry and their values are strung together: "12" and
    // then "34" give "1234".
    add_passive_parameter("TRX", "0", "POWER", "EX0001", "12", 0);
    add_passive_parameter("TRX", "0", "POWER", "EX0001", "34", 0);
    // For this parameter the last argument can override the value passed: with 3 the stored text
    // is "44" instead of "99", while with 12 the "99" stays. The ids differ so that the second
    // call opens its own entry rather than joining the first.
    add_passive_parameter("ANTENNA", "0", "ANTENNA_SYSTEM_ID", "RX0001", "99", 3);
    add_passive_parameter("ANTENNA", "0", "ANTENNA_SYSTEM_ID", "RX0002", "99", 12);
    ASSERT_EQ(Row("M0001").passive_params->params.size(), 1u);
    EXPECT_EQ(Row("M0001").passive_params->params[0].value, "1234");
    EXPECT_EQ(Row("P0001").passive_params->params[0].value, "44");
    EXPECT_EQ(Row("P0001").passive_params->params[1].value, "99");

    // Every id is different, EX1000 upwards, so none of them join and the block is filled exactly
    // to its limit without a log line. The next new id is refused and the size stays as it was.
    for (int i = 0; i < kPassiveParameters; ++i)
        add_passive_parameter("CDU", "0", "P", ("EX" + std::to_string(1000 + i)).c_str(), "1", 0);
    EXPECT_EQ(Lines(), "");
    add_passive_parameter("CDU", "0", "P", "EX9999", "1", 0);
    EXPECT_EQ(Row("S0001").passive_params->params.size(), static_cast<std::size_t>(kPassiveParameters));
    EXPECT_EQ(Lines(), "ERROR: Passive parameter block holds 20, EX9999 not added\r\n");
}

TEST_F(UnitRecords, TypeDataOfAnReCountsOnAndASubtypeIsSetOnce)
{
    add_hardware_row("RE", "0", 0, "0", "", "", "");
    static const int kMap[] = {1, 0};
    const InstanceMap map{1, kMap};
    add_ru("RE", "0", 1, 0, 0, 1, "G9d_2.2/1", &map);
    const char* re = find_row_by_name("RE", 0)->row_id.c_str();
    // Repeating the same call on an RE is not refused as it is for the CDU below: the stored type
    // moves from 5 to 6 although "5" is passed both times.
    set_ru_type_data("RE", "0", "", "5", "");
    EXPECT_EQ(row_type_data_of(re)->type, 5);
    set_ru_type_data("RE", "0", "", "5", "");
    EXPECT_EQ(row_type_data_of(re)->type, 6);

    // The subtype keeps 15 of its 21 characters, and the cut is logged as a warning while the data
    // is still stored.
    set_ru_type_data("CDU", "0", "CDU_A_SUBTYPE_OF_MANY", "1", "79");
    // "Dummy" on a unit that already has a subtype passes silently; any other text, as in the next
    // call, logs an error. Neither replaces the first subtype.
    set_ru_type_data("CDU", "0", "Dummy", "", "");
    set_ru_type_data("CDU", "0", "Other", "", "");
    EXPECT_EQ(row_type_data_of("S0001")->subtype, "CDU_A_SUBTYPE_O");
    EXPECT_EQ(row_type_data_of("S0001")->second, 79);
    set_ru_type_data("CDU", "3", "X", "", "");  // an unknown block instance: silent
    set_ru_type_data("CDU", "@3", "X", "", ""); // an unknown absolute one: logged
    // Of this call and the next, both for an instance that does not exist, just one adds a line to
    // the log.
    add_passive_value("CDU", "3", "1", "9");
    add_passive_parameter("CDU", "3", "P", "EX1", "1", 0);
    EXPECT_EQ(Lines(), "WARNING: Text of 21 characters cut to 15 (subtype)\r\n"
                       "ERROR: Subtype Data already set for this RU (CDU<0>)\r\n"
                       "ERROR: Unable to create passive data, no such instance, CDU_@3\r\n"
                       "ERROR: Unable to create passive data, no such instance, CDU_3\r\n");
}

TEST_F(UnitRecords, MarkedRowsKeepTheirPassiveData)
{
    // From here on the three setters leave the CDU's row alone: the null pointers below show that
    // no record is even created, not merely that it is empty.
    mark_multi_instance();
    set_ru_type_data("CDU", "0", "S", "1", "2");
    add_passive_value("CDU", "0", "5", "");
    add_passive_parameter("CDU", "0", "P", "EX1", "1", 0);
    EXPECT_EQ(Row("S0001").type_data, nullptr);
    EXPECT_EQ(Row("S0001").passive_values, nullptr);
    EXPECT_EQ(Row("S0001").passive_params, nullptr);
}

TEST_F(UnitRecords, CableProductNumbers)
{
    add_cable_definition("FEED_TXA", "*", "G9d_2.2/1", "*", "Pos1", "3m", "Internal fixed cable");
    add_hardware_row("FEED_TXA", "5", 3, "-", "", "", "");
    add_ru("FEED_TXA", "1", 1, 3, 0, 1, "", nullptr);
    add_cable("FEED_TXA", "0", "G9d_2.2/1", 0, 1, 2, "UNDEFINED"); // length 8.5m: no definition fits
    // This one fits the definition, so the "UNDEFINED" passed in gives way to the definition's
    // text, stored in capitals.
    add_cable("FEED_TXA", "1", "G9d_2.2/1", 0, 1, 1, "UNDEFINED");
    // A product number of "UNDEFINED" counts as set too, so this later and more specific number is
    // refused and C0001 keeps the first.
    add_cable("FEED_TXA", "0", "G9d_2.2/1", 0, 1, 1, "RPM 123 4567/01234567890123");
    // A plain instance number without a row is ignored silently; the same number with "@" in the
    // next call is logged.
    add_cable("FEED_TXA", "7", "", 0, 0, 0, "X");
    add_cable("FEED_TXA", "@7", "", 0, 0, 0, "X");
    EXPECT_EQ(Row("C0001").product_number, "UNDEFINED");
    EXPECT_EQ(Row("C0002").product_number, "INTERNAL FIXED CABLE");
    EXPECT_EQ(Lines(), "ERROR: Product number already set for this RU (FEED_TXA<0>)\r\n"
                       "ERROR: Unable to insert product number, no such instance, FEED_TXA_@7\r\n");
}

TEST_F(UnitRecords, WayPortsOpenAnEntryPerWayAndPerUnit)
{
    select_way_instance("TRX", "0");
    start_dependency_way("1");
    // The "G" sets g_flag and leaves trx_flag at 0. The antenna, added with the same last argument
    // but no "G", gets trx_flag 1.
    add_way_instance("CDU", "0", "G", 2);
    add_way_instance("ANTENNA", "0", "", 2);
    // The two port arguments are joined into one text, so this call gives "0102" and the next
    // extends it to "01020304". An empty second argument, as on way 2, adds nothing.
    add_way_port("CDU", "0", "01", "02");
    add_way_port("CDU", "0", "03", "04");     // same unit, same way: appended
    add_way_port("ANTENNA", "0", "05", "06"); // another unit: an entry of its own on the same way
    start_dependency_way("2");
    add_way_port("ANTENNA", "0", "07", "");
    const HardwareRow& trx = Row("M0001");
    ASSERT_EQ(trx.way_list->ways.size(), 2u);
    const DependencyWay& way = trx.way_list->ways[0];
    ASSERT_EQ(way.members.size(), 2u);
    EXPECT_EQ(way.members[0].row_id, "S0001");
    EXPECT_EQ(way.members[0].g_flag, 1);
    EXPECT_EQ(way.members[0].trx_flag, 0);
    EXPECT_EQ(way.members[1].trx_flag, 1);
    const WayPortTable& ports = *trx.way_ports;
    ASSERT_EQ(ports.count, 3);
    EXPECT_EQ(ports.entries[0].text, "01020304");
    EXPECT_EQ(ports.entries[0].way, 1);
    EXPECT_EQ(ports.entries[1].text, "0506");
    EXPECT_EQ(ports.entries[1].way, 1);
    EXPECT_EQ(ports.entries[2].text, "07");
    EXPECT_EQ(ports.entries[2].way, 2);
    EXPECT_EQ(Lines(), "");
}

TEST_F(UnitRecords, WayPortTableIsBounded)
{
    select_way_instance("TRX", "0");
    for (int i = 0; i < kWayPortEntries; ++i)
    {
        // A new way each time forces a new entry for the same CDU, so 30 ways fill the table with
        // four characters in each entry.
        start_dependency_way(std::to_string(i).c_str());
        add_way_port("CDU", "0", "01", "02");
    }
    add_way_port("CDU", "0", "0304050607080910", ""); // fills the last entry's 20 characters
    EXPECT_EQ(Lines(), "");
    // One character more than the full entry can take. This has to come before way 31 is started,
    // since the text is appended to the entry of the current way.
    add_way_port("CDU", "0", "1", "");
    start_dependency_way("31");
    add_way_port("CDU", "0", "01", "02");
    EXPECT_EQ(Row("M0001").way_ports->count, kWayPortEntries);
    EXPECT_EQ(Row("M0001").way_ports->entries[29].text, "01020304050607080910");
    EXPECT_EQ(Lines(), "ERROR: Way-port text holds 20, CDU_0 not added\r\n"
                       "ERROR: Way-port table holds 30, CDU_0 not added\r\n");
}

TEST_F(UnitRecords, WaysNeedASelectionAndAStartedWay)
{
    start_dependency_way("1");
    add_way_port("CDU", "0", "01", "02");
    add_way_instance("CDU", "0", "", 1);
    // Selecting a unit does not revive the way refused earlier: a way must be started after the
    // selection, hence the different error for the next add.
    select_way_instance("TRX", "0");
    add_way_instance("CDU", "0", "", 1);
    select_way_instance("TRX", "@5");
    EXPECT_EQ(Lines(), "The dep. way 1 was not added due to errors\r\n"
                       "The instance CDU_0 was not added to dep. way due to errors\r\n"
                       "The instance CDU_0 was not added to dep. way due to errors\r\n"
                       "ERROR: No dependency way started for CDU_0\r\n"
                       "ERROR: RU_Item_Id not called for this instance, TRX_@5\r\n");
}

TEST_F(UnitRecords, TxDelayByTheBandOfTheUnit)
{
    ConfigDefineCodes codes;
    ResetConfigDefineCodes(codes);
    codes.values[ConfigDefineCodes::cabinet_type] = lookup_code_by_name(kTableCabinet, "Bemi");
    codes.values[ConfigDefineCodes::trx_config] = lookup_code_by_name(kTableTrx, "G18d_2.2/1");
    select_basic_config(codes);
    EXPECT_EQ(tx_delay_of("M0001"), 0); // no passive values

    add_passive_value("TRX", "0", "7", "9");
    // The first number is the delay and the second its key. The configuration's G18 band matches
    // key 18, so the answer is 11 and not the 7 stored first.
    add_passive_value("TRX", "0", "11", "18");
    EXPECT_EQ(tx_delay_of("M0001"), 11);
    add_passive_value("TRX", "1", "4", "");
    add_passive_value("TRX", "1", "5", "18");
    EXPECT_EQ(tx_delay_of("M0002"), 4); // a first key of none answers whatever the band

    // Without a band from the configuration the connected filter unit's subtype gives it.
    codes.values[ConfigDefineCodes::trx_config] = -1;
    // The configuration is selected again so that the cleared TRX code takes effect. With no band
    // and no connected filter unit yet, the delay falls back to 0 although values are stored.
    select_basic_config(codes);
    EXPECT_EQ(tx_delay_of("M0001"), 0);
    set_ru_type_data("CDU", "0", "CDU9", "", "");
    select_way_instance("TRX", "0");
    start_dependency_way("1");
    // This port entry ties the CDU to TRX 0 without any add_way_instance. The 9 of subtype "CDU9"
    // then selects the pair with key 9, whose delay is 7.
    add_way_port("CDU", "0", "01", "02");
    EXPECT_EQ(tx_delay_of("M0001"), 7);
}

TEST_F(UnitRecords, ConnectionFieldsResolveToTheAntennaHubPosition)
{
    ConfigDefineCodes codes;
    ResetConfigDefineCodes(codes);
    codes.values[ConfigDefineCodes::cabinet_type] = lookup_code_by_name(kTableCabinet, "Bemi");
    select_basic_config(codes);
    add_port_name("TX1", "01", "TX 1");
    add_port_name("H1", "0A", "Hub 1");
    set_ru_type_data("CDU", "0", "", "1", ""); // a CDU of type A

    select_way_instance("TRX", "0");
    start_dependency_way("1");
    add_way_instance("CDU", "0", "", 1);
    add_way_instance("FEED_TXA", "0", "", 1);
    add_way_instance("ANTENNA", "0", "", 1);
    add_way_port("CDU", "0", "0102", "0304");
    add_way_port("FEED_TXA", "0", "ab", "cd");
    // A placeholder that way_ports_of replaces with a port code. It is the third unit added, so it
    // sits in entries[2].
    add_way_port("ANTENNA", "0", "CONNECTION_FIELD", "");

    // No antenna connection for the port: the field becomes "22" and the miss is logged.
    const WayPortTable* table = way_ports_of("M0001");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->entries[2].text, "22");
    EXPECT_EQ(Lines(), "Could not find 'Dep RU Data' for TRX 0\r\n");

    // The placeholder is put back so that the lookup starts again from an unresolved field, this
    // time with a connection to find.
    Row("M0001").way_ports->entries[2].text = "CONNECTION_FIELD";
    // The path is now complete: code "01" in the CDU's entry is port TX1, the connection for a
    // type A CDU in a Bemi cabinet leads from TX1 to H1, and H1 has code "0A".
    add_antenna_connection("Bemi", "A", "CDU", "0", "TX1", "H1");
    table = way_ports_of("M0001");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->entries[2].text, "0A");
    EXPECT_EQ(table->entries[0].text, "01020304");

    // A port code without a name: no table at all.
    Row("M0001").way_ports->entries[2].text = "CONNECTION_FIELD";
    // Code 77 takes the place of 01 at the head of the CDU's text, so the search fails at its
    // first step. Callers must therefore expect null even for a unit that has way ports.
    Row("M0001").way_ports->entries[0].text = "7702";
    EXPECT_EQ(way_ports_of("M0001"), nullptr);
    EXPECT_THAT(Lines(), HasSubstr("Port name not found -1 -1 -1\r\n"));
}

} // namespace
