// The head of the attribute table as pomu_init loads it, over the whole content: what each of its
// tables leaves in the engine, the descriptions as the main program reads them, the power and
// climate system a first cabinet gets, the cable lookup, the port texts as the main program's table
// shows them, the antenna connections of a build, and the climate sets.
#include "pomu_test_support.h"

#include "general/conv_tables.h"
#include "pomu/engine/attribute_tables.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/station_model.h"
#include "pomu/engine/unit_records.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;
using ::testing::HasSubstr;

namespace
{

int Code(int table, const char* name)
{
    return lookup_code_by_name(table, name);
}

std::string Comment(int table, int code)
{
    char out[kPomuCommentBufferSize];
    return pomu_get_block_comment(table, code, out);
}

using ContentLoad = LoadedContent;

// What the head's tables leave in the engine, in the order the head runs them. A description row for a
// name described before replaces that description (26 of the 88 cabinet rows do), and a row allowing
// "Kevo" allows "Kevo/2" too, so entries and flags count less than rows where that happens.
TEST_F(ContentLoad, EveryTableOfTheHeadIsLoadedWhole)
{
    auto described = [](int table)
    {
        int n = 0;
        for (const RegistryEntry& entry : *registry_list(table))
            n += entry.description.empty() ? 0 : 1;
        return n;
    };
    auto flags = [](int table)
    {
        int n = 0;
        for (const RegistryEntry& entry : *registry_list(table))
            n += static_cast<int>(entry.allowed_cabinets.count());
        return n;
    };
    int sets = 0, parameters = 0;
    for (const ClimateParameterSet* set = climate_set_list(); set; set = set->next)
    {
        ++sets;
        parameters += set->param_count;
    }
    const PomuContext& ctx = context();
    const struct
    {
        const char* what;
        std::size_t count;
        std::size_t expected;
    } kCensus[] = {
        {"cabinet types described (88 rows)", static_cast<std::size_t>(described(kTableCabinet)), 62},
        {"cable definitions", ctx.cable_definitions.size(), 669},
        {"port names (183, then 468)", ctx.port_names.size(), 651},
        {"antenna connections", ctx.antenna_connections.size(), 310},
        {"cabinet limits", ctx.revision_limits.size(), 27},
        {"power systems described", static_cast<std::size_t>(described(kTablePower)), 53},
        {"power allowed-cabinet flags (72 rows)", static_cast<std::size_t>(flags(kTablePower)), 75},
        {"climate systems described", static_cast<std::size_t>(described(kTableClimate)), 32},
        {"climate allowed-cabinet flags", static_cast<std::size_t>(flags(kTableClimate)), 4},
        {"climate sets", static_cast<std::size_t>(sets), 3},
        {"climate parameters", static_cast<std::size_t>(parameters), 30},
    };
    for (const auto& row : kCensus)
        EXPECT_EQ(row.count, row.expected) << row.what;

    // The port names: the unit ports, then the unit ports, the connectors, the unit ports and the
    // connectors again, each copy the same rows.
    ASSERT_EQ(ctx.port_names.size(), 651u);
    auto same = [&](std::size_t a, std::size_t b, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            if (ctx.port_names[a + i].name != ctx.port_names[b + i].name ||
                ctx.port_names[a + i].code != ctx.port_names[b + i].code ||
                ctx.port_names[a + i].hardware != ctx.port_names[b + i].hardware)
                return false;
        return true;
    };
    EXPECT_TRUE(same(0, 183, 183));
    EXPECT_TRUE(same(183, 417, 234));
    EXPECT_EQ(ctx.port_names[182].name, "TMA_CM_1");
    EXPECT_EQ(ctx.port_names[366].name, "A1");
    EXPECT_EQ(ctx.port_names[416].name, "M4");
    for (std::size_t i = 366; i < 417; ++i)
        EXPECT_EQ(ctx.port_names[i].hardware, "") << ctx.port_names[i].name;
    // Limits are read newest first: the last row comes first.
    EXPECT_EQ(ctx.revision_limits.front().cabinet_code, Code(kTableCabinet, "Lafe"));
    EXPECT_EQ(ctx.revision_limits.back().cabinet_code, Code(kTableCabinet, "Buxe"));
    // Every name a row gives is registered: a misspelt one would have logged nothing and set nothing.
    for (const CabinetRevisionLimits& limits : ctx.revision_limits)
        EXPECT_NE(limits.cabinet_code, -1);
    for (const ClimateParameterSet* set = climate_set_list(); set; set = set->next)
        EXPECT_NE(set->climate_code, -1);

    EXPECT_GOLDEN(Log(), "init.err");
}

TEST(ContentLoadWithoutLog, AnUnwritableDataFolderLoadsEverythingAndWritesNothing)
{
    DataFolder folder;
    const std::filesystem::path blocked = folder.Path() / "not_a_folder";
    std::ofstream(blocked) << "a file where the data folder should be";
    setenv("VELK_DATA_DIR", blocked.c_str(), 1);
    pomu_init(nullptr);
    EXPECT_EQ(context().cable_definitions.size(), 669u);
    EXPECT_EQ(context().port_names.size(), 651u);
    EXPECT_EQ(Comment(kTableCabinet, 49), "Kolm Kevo");
    pomu_exit();
    EXPECT_EQ(ReadFile(blocked), "a file where the data folder should be");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1u);
}

using ContentHead = SharedContent;

// The comments the main program shows for a cabinet, power system or climate system choice.
TEST_F(ContentHead, BlockCommentsOfTheDescribedEntries)
{
    const std::string fuvo =
        "Kolm Fuvo - A Twelve Transceiver Indoor Radio Base Station for GSM 800/900/1800/1900";
    const std::string gilu =
        "Kolm Gilu - First Transceiver Group (top left DXU) supporting up to twelve transceivers";
    const struct
    {
        int table;
        const char* name;
        std::string comment;
    } kComments[] = {
        {kTableCabinet, "Undefined", "(null)"},
        {kTableCabinet, "Kevo", "Kolm Kevo"}, // the one short model text no second text replaces
        {kTableCabinet, "Fuvo", fuvo},
        {kTableCabinet, "Gilu/1", gilu},
        {kTableCabinet, "Gilu/7", gilu},
        {kTableCabinet, "Buxe/1",
         "Kolm BuxeI - A Twelve Transceiver Outdoor Radio Base Station for GSM 800/900/1800/1900"},
        {kTableCabinet, "Joka/1", "Kolm Joka - A more than Twelve Transceiver Outdoor Radio Base Station"},
        {kTableCabinet, "Kevo/2", "Kolm Kevo - A more than Twelve Transceiver Indoor Radio Base Station"},
        {kTableCabinet, "Kusi",
         "Kolm Kusi - A more than Twelve Transceiver Outdoor Main-Remote Radio Base Station"},
        {kTablePower, "Undefined", ""},
        {kTablePower, "AC230V_None/2", "230 VAC Power System, no Battery backup"}, // first of code 2
        {kTablePower, "AC120_To_250V_In_Bat", "120 to 250 VAC Power System, with optional Battery backup"},
        {kTablePower, "AC230/115V_Int_Bat", "230 VAC or 115 VAC Power System, with internal Battery backup"},
        {kTablePower, "DC39_To_72V", "-48 VDC Power System"},
        {kTablePower, "DC24V/5", "+24 VDC Power System"},
        {kTablePower, "AC100_To_250V_Opt_Bat",
         "100 to 250 VAC Power System, with optional  Battery backup. 1-3 PDUs, 1-5 PSUs, 0-1 BFU, 1 SHU"},
        {kTablePower, "AC100_To_250V_Opt_Bat/1",
         " 100 to 250 VAC Power System, with optional  Battery backup. 1-6 PDUs, 1-7 PSUs, 0-2 BFUs, 2 SHUs"},
        {kTablePower, "AC100_To_250V_Opt_Bat/3",
         "100 to 250 VAC Power System, with optional Battery backup.  1-8 PDUs, 1-14 PSUs, 0-4 BFUs, 3 SHUs"},
        {kTableClimate, "Undefined", ""},
        {kTableClimate, "Clim_Fan/2", "Climate System with Common Fans"}, // first of code 6
        {kTableClimate, "Clim_A/C_H/E/3", "Dummy climate system for Kolm Dafo"},
        {kTableClimate, "Clim_Fan/9",
         " Climate System with Fan and filter - standard profile with 1 Fan Group"},
        {kTableClimate, "Clim_H/E/13",
         "Climate System with Heat Exchanger - standard profile with 4 Fan Groups"},
    };
    for (const auto& row : kComments)
        EXPECT_EQ(Comment(row.table, Code(row.table, row.name)), row.comment) << row.name;
    EXPECT_EQ(Code(kTableCabinet, "Undefined"), 0);
    EXPECT_EQ(Code(kTablePower, "Undefined"), 0);
    // The second Undefined of the cabinet table and the second Fuvo keep no text of their own.
    const std::vector<RegistryEntry>& cabinets = *registry_list(kTableCabinet);
    EXPECT_EQ(cabinets[27].name, "Undefined");
    EXPECT_EQ(cabinets[27].description, "");
}

// The power or climate entry the model build takes for a first cabinet, one row per class of first
// cabinet of each pass table; "" where no entry passes and no module runs.
TEST_F(ContentHead, SystemEntryByFirstCabinet)
{
    const struct
    {
        int table;
        int code;
        const char* first_cabinet;
        const char* entry;
    } kChoices[] = {
        {kTablePower, 14, "Duvi", "AC120_To_250V"},
        {kTablePower, 8, "Duvi", "DC24V/4"},
        {kTablePower, 19, "Buxe/2", "AC200_To_250V_Out_None/3"}, // allowed for Buxe/1, of the same class
        {kTablePower, 2, "Dezu", "AC120_To_250V/2"},
        {kTablePower, 22, "Doka", "DC48V/4"},
        {kTablePower, 15, "Doka/1", "DC39_To_72V/4"},
        {kTablePower, 14, "Fuvo/1", "AC120_To_250V_In_Bat/3"},
        {kTablePower, 15, "Fipo/2", "DC39_To_72V/3"},
        {kTablePower, 8, "Fuvo/1", "DC24V/1"},
        {kTablePower, 8, "Fipo/2", "DC24V/1"},
        {kTablePower, 15, "Fazo/1", "DC39_To_72V/5"},
        {kTablePower, 18, "Hupe/1", "AC200_To_250V_Out_Bat/3"},
        {kTablePower, 8, "Gexo/1", "DC24V/1"}, // code 8 takes the entry without cabinets here
        {kTablePower, 14, "Jabo/1", "AC120_To_250V_In_Bat/3"},
        {kTablePower, 27, "Lafe", "DC24V/5"},
        {kTablePower, 30, "Kevo/2", "DC48V/5"}, // allowed through "Kevo"
        {kTablePower, 41, "Jufe/1", "AC100_To_250V_Opt_Bat/2"},
        {kTablePower, 14, "Buxe", "AC120_To_250V_In_Bat"},
        {kTablePower, 27, "Gexo", ""},
        {kTablePower, 27, "Jabo", ""},
        {kTablePower, 30, "Kevo", ""},
        {kTableClimate, 6, "Fuvo/1", "Clim_Fan/6"},
        {kTableClimate, 6, "Jabo/1", "Clim_Fan/6"},
        {kTableClimate, 6, "Fuvo", "Clim_Fan/2"},
        {kTableClimate, 9, "Gexo/1", ""},
        {kTableClimate, 9, "Fazo/1", "Clim_H/E/3"},
    };
    for (const auto& row : kChoices)
    {
        const RegistryEntry* entry =
            find_builder_entry(row.table, row.code, Code(kTableCabinet, row.first_cabinet));
        EXPECT_EQ(entry ? entry->name : "", row.entry) << row.code << " " << row.first_cabinet;
    }
}

// Each definition found by a cable of its own key, as the cable's RU type definition asks with
// "UNDEFINED"; no other definition answers that key.
TEST_F(ContentHead, EveryCableDefinitionAnswersItsOwnKey)
{
    const std::vector<CableDefinition> definitions = context().cable_definitions;
    ASSERT_EQ(definitions.size(), 669u);
    // Each cable a unit of its own, on a row of its own, in a building block of its own.
    reset_model();
    int next = 0;
    auto product = [&](const std::string& kind, const std::string& instance, const std::string& module,
                       int cabinet, int position, int length)
    {
        add_hardware_row(kind.c_str(), std::to_string(next++).c_str(), kBankCable, "", "", "", "");
        mark_multi_instance();
        add_ru(kind.c_str(), instance.c_str(), 1, kBankCable, -1, 0, module.c_str(), nullptr);
        add_cable(kind.c_str(), instance.c_str(), module.c_str(), cabinet, position, length, "UNDEFINED");
        const HardwareRow* row = find_instance(kind.c_str(), std::stoi(instance), kInstanceOfBlock);
        return row ? row->product_number : std::string("no cable");
    };
    auto concrete = [](int value, int any) { return value == -2 ? any : value; };
    for (std::size_t i = 0; i < definitions.size(); ++i)
    {
        const CableDefinition& d = definitions[i];
        const std::string instance = d.instance == "*" ? "0" : d.instance;
        const int cabinet = concrete(d.cabinet, cabinet_model_value("Bemi"));
        const int position = concrete(d.position, 0);
        const int length = concrete(d.length_code, 0);
        int answering = 0;
        for (const CableDefinition& other : definitions)
            answering += other.cable_name == d.cable_name &&
                                 (other.instance == instance || other.instance == "*") &&
                                 other.config_name == d.config_name &&
                                 (other.cabinet == cabinet || other.cabinet == -2) &&
                                 (other.position == position || other.position == -2) &&
                                 (other.length_code == length || other.length_code == -2)
                             ? 1
                             : 0;
        EXPECT_EQ(answering, 1) << "row " << i;
        EXPECT_EQ(product(d.cable_name, instance, d.config_name, cabinet, position, length), d.product_number)
            << "row " << i;
        EXPECT_NE(d.product_number, "") << "row " << i;
    }

    // The rows give the cabinets' model numbers, and the edge cases of the table.
    const int bira = cabinet_model_value("Bira"), bolu = cabinet_model_value("Bolu");
    EXPECT_EQ(product("HLOUT_HLIN", "0", "C9d_2_4", bira, 1, 1), "XXX 000 002/03000");
    EXPECT_EQ(product("HLOUT_HLIN", "0", "C9d_2_4", bira, 1, 3), "XXX 000 002/10000");
    EXPECT_EQ(product("HLOUT_HLIN", "0", "C9d_2_4", bira, 1, 2), "UNDEFINED"); // 8.5 m: no row
    EXPECT_EQ(product("HLOUT_HLIN", "0", "C9d_2_4", bolu, 1, 1), "UNDEFINED");
    EXPECT_EQ(product("HLOUT_HLIN", "0", "C9d_2.4", bira, 0, 0), "UNDEFINED"); // a name, not a module
    EXPECT_EQ(product("CU_TX_TX", "4", "D18d_2_12", 77, 2, 3), "YYY 000 0008/1");
    EXPECT_EQ(product("DPX_RXIN", "1", "C9d_2_4", bolu, 0, 0), "INTERNAL FIXED CABLE");
}

// The port texts as the main program's table has them: filled from pomu_getPortHwName for the codes
// 1 to 213 (a row for every text), then "Unknown" as 214, and read by a selector and a variant.
TEST_F(ContentHead, PortTextsThroughTheMainProgramsTable)
{
    int found = 0;
    for (int i = 0; i <= 0xFF; ++i)
    {
        char code[3];
        std::snprintf(code, sizeof code, "%02X", i);
        const char* text = pomu_getPortHwName(code);
        const bool unit_port = i >= 0x01 && i <= 0xD5 && !(i >= 0x73 && i <= 0x92);
        if (unit_port)
        {
            found += text && *text ? 1 : 0;
        }
        else if (i != 0)
        {
            EXPECT_EQ(text, nullptr) << code;
        }
    }
    EXPECT_EQ(found, 181);
    EXPECT_STREQ(pomu_getPortHwName("00"), "TMA_CM 0");
    EXPECT_STREQ(pomu_getPortHwName("01"),
                 "TXin1 - TX1 - TX1 - 4 - 5 - TRU1 - 7 - In1a - 9 - TX1 - AO/RF_INPUT - 12 - 13 - TX1-2 RXA");
    EXPECT_STREQ(pomu_getPortHwName("60"), "HCin1 - HC1 - HC1  - 4 - 5 - 6 - 7 - 8 - 9 - NOT_USED");
    EXPECT_EQ(pomu_getPortHwName("0a"), nullptr);
    EXPECT_EQ(pomu_getPortHwName("80"), nullptr);

    static const bool filled = []
    {
        for (int i = 1; i <= 213; ++i)
        {
            char code[3];
            std::snprintf(code, sizeof code, "%02X", i);
            const char* text = pomu_getPortHwName(code);
            if (text && *text)
                g_portCodeTypeConvTableObj.AddElement(ElementType{i, text, "", "", ""});
        }
        g_portCodeTypeConvTableObj.AddElement(ElementType{214, "Unknown", "", "", ""});
        return true;
    }();
    ASSERT_TRUE(filled);
    EXPECT_EQ(g_portCodeTypeConvTableObj.GetSize(allRows), 182);

    const struct
    {
        const char* reader;
        int selector;
        int variant;
        const char* label;
    } kTxIn1[] = {
        {"family A", 1, 0, "TXin1"},
        {"family F", 9, 0, "TX1"},
        {"family G", 8, 0, "TX1"},
        {"family K", -9, 0, "TX1"},
        {"CXU", 79, 0, "4"},
        {"family T", -5, 0, "5"},
        {"FuncType 107, 0", 107, 0, "TRU1"},
        {"ASU", 108, 0, "7"},
        {"FuncType 107, 1", 107, 1, "In1a"},
        {"splitter, 1", 118, 1, "9"},
        {"family L", 10, 0, "TX1"},
        {"MCPA", 123, 0, "AO/RF_INPUT"},
        {"family MA", -6, 0, "12"},
        {"family MF", -11, 0, "Unknown"}, // 14 positions
        {"FuncType 107, 2", 107, 2, "TX1-2 RXA"},
        {"splitter, 3", 118, 3, "TX1-2 RXA"},
        {"splitter, 0", 118, 0, "TXin1"},
        {"FuncType 107, 5", 107, 5, "Unknown"},
    };
    for (const auto& row : kTxIn1)
    {
        EXPECT_EQ(g_portCodeTypeConvTableObj.ID_ToText(row.selector, 1, row.variant), row.label)
            << row.reader;
        // "TXin7" has one label, whatever reads it.
        EXPECT_EQ(g_portCodeTypeConvTableObj.ID_ToText(row.selector, 0xBD, row.variant), "In2c")
            << row.reader;
    }
    EXPECT_EQ(g_portCodeTypeConvTableObj.ID_ToText(0xBD, CT_PLAIN_LOOKUP), "In2c");
}

// Every antenna connection names a unit port and a connector of the port table.
TEST_F(ContentHead, AntennaConnectionsNamePortsOfThePortTable)
{
    auto kind_of = [](const std::string& name)
    {
        for (const PortNameRecord& port : context().port_names)
            if (port.name == name)
                return port.hardware.empty() ? "connector" : "unit";
        return "none";
    };
    for (const AntennaConnection& connection : context().antenna_connections)
    {
        EXPECT_STREQ(kind_of(connection.port), "unit") << connection.port;
        EXPECT_STREQ(kind_of(connection.position), "connector") << connection.position;
        EXPECT_NE(connection.cabinet == "Fuvo/2" ? 0 : Code(kTableCabinet, connection.cabinet.c_str()), -1)
            << connection.cabinet;
    }
}

// The climate sets, newest first, and the three tables the main program copies them into.
TEST_F(ContentHead, ClimateSetsAndTheMainProgramsClimateTables)
{
    ClimateParameterSet* head = nullptr;
    pomu_GetClimateParameters(&head);
    const struct
    {
        int code;
        const char* values;
    } kSets[] = {
        {12, "0023 002F 001E 0032 000F 0013 0032 002B 000A 0001"},
        {9, "0028 0032 001E 002D 000F 0013 0032 002B 000A 0001"},
        {8, "0028 0032 001E 002D 000F 0013 0032 002B 000A 0001"},
    };
    const ClimateParameterSet* set = head;
    for (const auto& expected : kSets)
    {
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->climate_code, expected.code);
        EXPECT_STREQ(set->set_name, "CLIM_NORM");
        ASSERT_EQ(set->param_count, 10);
        std::string ids, values;
        for (int i = 0; i < set->param_count; ++i)
        {
            ids += std::string(i ? " " : "") + set->param_ids[i];
            values += std::string(i ? " " : "") + set->param_values[i];
        }
        EXPECT_EQ(ids, "ED3001 ED3002 ED3003 ED3004 ED3005 ED3006 ED3007 ED3008 ED3009 ED3010");
        EXPECT_EQ(values, expected.values);
        EXPECT_EQ(set->limit_a, 255);
        EXPECT_EQ(set->limit_d, 65535);
        EXPECT_EQ(set->new_cab_handling, 0);
        set = set->next;
    }
    EXPECT_EQ(set, nullptr);

    static const bool filled = []
    {
        ClimateParameterSet* sets = nullptr;
        pomu_GetClimateParameters(&sets);
        for (const ClimateParameterSet* s = sets; s; s = s->next)
        {
            g_climateControlNameConvTableObj.AddElement(
                ElementType{s->climate_code, s->set_name, "", "", ""});
            for (int i = 0; i < s->param_count; ++i)
            {
                g_climateControlParamIdConvTableObj.AddElement(
                    ClimateElementType{s->climate_code, s->set_name, s->param_ids[i]});
                g_climateControlParamDataConvTableObj.AddElement(
                    ClimateElementType{s->climate_code, s->set_name, s->param_values[i]});
            }
        }
        return true;
    }();
    ASSERT_TRUE(filled);
    EXPECT_EQ(g_climateControlNameConvTableObj.GetSize(allRows), 3);
    EXPECT_EQ(g_climateControlNameConvTableObj.IndexToID(0), 12);
    EXPECT_EQ(g_climateControlNameConvTableObj.IndexToID(1), 9);
    EXPECT_EQ(g_climateControlNameConvTableObj.IndexToID(2), 8);
    for (int code : {12, 9, 8})
    {
        int position = -1;
        EXPECT_EQ(g_climateControlNameConvTableObj.ID_ToText(position, ClimateSystemType(code)), "CLIM_NORM");
    }
    // The ids and values of a climate system one after the other, those of code 12 first in the table.
    int position = -1;
    std::string ids;
    for (CString id; (id = g_climateControlParamIdConvTableObj.ID_ToText(position, ClimateSystemType(12),
                                                                         "CLIM_NORM")) != "Unknown";)
        ids += std::string(ids.empty() ? "" : " ") + id.GetString();
    EXPECT_EQ(ids, "ED3001 ED3002 ED3003 ED3004 ED3005 ED3006 ED3007 ED3008 ED3009 ED3010");
    EXPECT_EQ(position, 9);
    position = -1;
    EXPECT_EQ(g_climateControlParamDataConvTableObj.ID_ToText(position, ClimateSystemType(12), "CLIM_NORM"),
              "0023");
    position = -1;
    EXPECT_EQ(g_climateControlParamDataConvTableObj.ID_ToText(position, ClimateSystemType(9), "CLIM_NORM"),
              "0028");
    EXPECT_EQ(position, 10);
}

// Builds over the whole content with basic configurations of the test's own: one cabinet-level site
// whose callback runs a real cabinet hardware table, and then whatever the test adds to it. The site's
// transceivers are one registered TRX configuration whose module adds nothing: the head's elements do
// not depend on them, but the station's band (the IDB's System Type) does, and a station without one is
// no IDB. A first cabinet that links instances finds its row by the generic configuration and builds
// the one derived for the slot's band; any other finds and builds the row's own.
class ContentBuild : public LoadedContent
{
protected:
    static constexpr const char* kTrx = "MA9dt_4.4/1";
    static constexpr const char* kGenericTrx = "MA8dt_4.4/1";
    static inline const char* table_ = nullptr;
    static inline std::function<void()> extra_;

    static void TrxModule(const char*, int, int, int, int, int, int, int, int, int, int, TrxBuildContext*) {}

    void SetUp() override
    {
        LoadedContent::SetUp();
        register_content_module(kTrx, TrxModule);
    }

    static void SiteCallback(int cabinets, int, int, int)
    {
        set_cabinet_count(cabinets);
        run_cabinet_table(cabinet_table_id(table_));
        add_ru("DX", "0", 2, 0, 0, 0, "", nullptr);
        if (extra_)
            extra_();
    }

    void TearDown() override
    {
        extra_ = nullptr;
        LoadedContent::TearDown();
    }

    // A basic configuration of one or two cabinets and its request, every cabinet with the same
    // systems; the site runs the hardware table named.
    ConfigDefineCodes Site(const char* table, std::vector<const char*> cabinets, const char* power,
                           const char* climate)
    {
        table_ = table;
        const int power_code = Code(kTablePower, power), climate_code = Code(kTableClimate, climate);
        const int templ[] = {1, 2, 0, 1, power_code, 1, climate_code};
        set_basic_config_template(SiteCallback, templ);
        const char* names[12];
        std::fill(std::begin(names), std::end(names), "");
        names[0] = is_special_cabinet_type(Code(kTableCabinet, cabinets[0])) ? kGenericTrx : kTrx;
        const int extension = cabinets.size() > 1 ? Code(kTableCabinet, cabinets[1]) : -1;
        add_basic_config_row(1, Code(kTableCabinet, cabinets[0]), static_cast<int>(cabinets.size()) - 1,
                             extension, 0, 0, 0, 1, 0, names, "", '0', "");
        ConfigDefineCodes q;
        ResetConfigDefineCodes(q);
        q.values[ConfigDefineCodes::build_method] = 0;
        q.values[ConfigDefineCodes::transmission] = 2;
        q.values[ConfigDefineCodes::cabinets] = static_cast<int>(cabinets.size());
        q.values[ConfigDefineCodes::per_cabinet] = 0;
        q.values[ConfigDefineCodes::cable_length] = 0;
        q.values[ConfigDefineCodes::trx_config] = Code(kTableTrx, kTrx);
        for (std::size_t k = 0; k < cabinets.size(); ++k)
        {
            q.values[ConfigDefineCodes::cabinet_type + k] = Code(kTableCabinet, cabinets[k]);
            q.values[ConfigDefineCodes::power_system + k] = power_code;
            q.values[ConfigDefineCodes::climate_system + k] = climate_code;
        }
        SetAntennaText(q, "");
        return q;
    }

    // The lines of one element of the written IDB, its head included.
    std::string Element(const ConfigDefineCodes& q, const char* element)
    {
        const std::string path = (folder_.Path() / "site.cfg").string();
        int band[12], keep_t[12];
        std::fill(std::begin(band), std::end(band), 8);
        std::fill(std::begin(keep_t), std::end(keep_t), 1);
        EXPECT_EQ(pomu_build_idb(&q, band, keep_t, path.c_str(), kStructRevCurrent), kPomuDone);
        const std::string text = ReadFile(path);
        const std::size_t at = text.find(std::string("\r\n\t// ") + element + "\r\n");
        if (at == std::string::npos)
            return "no element";
        const std::size_t end = text.find("\r\n\t// ", at + 2);
        return text.substr(at + 2, end == std::string::npos ? std::string::npos : end - at);
    }
};

TEST_F(ContentBuild, NewCabinetHandlingAndExternalInletsFromTheCabinetLimits)
{
    const std::string head88 =
        "\t// Kolm New Cab Handling\r\n88\t\t// Element Code (1)\r\n1\t\t// Element Length (2)\r\n";
    EXPECT_EQ(
        Element(Site("Fazo/1", {"Fazo/1"}, "AC200_To_250V_Out_Bat/3", "Clim_H/E/3"), "Kolm New Cab Handling"),
        head88 + "1\t\t// Flag\r\n");
    EXPECT_EQ(Element(Site("Gexo", {"Fazo"}, "AC120_To_250V_In_None", "Clim_H/1"), "Kolm New Cab Handling"),
              head88 + "0\t\t// Flag\r\n");

    const std::string head86 =
        "\t// Kolm External Inlets\r\n86\t\t// Element Code (1)\r\n7\t\t// Element Length (2)\r\n";
    EXPECT_EQ(Element(Site("Buxe", {"Buxe", "Hami"}, "AC200_To_250V_Out_None", "Clim_A/C_H/E/2"),
                      "Kolm External Inlets"),
              head86 +
                  "2\t\t// No of Entries (1)\r\n16\t\t// No of Inlets (1)\r\n0\t\t// No of Inlets (1)\r\n");
    EXPECT_EQ(Element(Site("Buxe", {"Hami", "Buxe"}, "AC200_To_250V_Out_None", "Clim_A/C_H/E/2"),
                      "Kolm External Inlets"),
              head86 + "0\t\t// No of Entries (1)\r\n");
}

TEST_F(ContentBuild, ClimateControlOnlyForASystemWithASet)
{
    const char* const kParameters[][2] = {
        {"ED3001", "0023"}, {"ED3002", "002F"}, {"ED3003", "001E"}, {"ED3004", "0032"}, {"ED3005", "000F"},
        {"ED3006", "0013"}, {"ED3007", "0032"}, {"ED3008", "002B"}, {"ED3009", "000A"}, {"ED3010", "0001"}};
    std::string expected =
        "\t// Kolm Climate Control\r\n49\t\t// Element Code (1)\r\n98\t\t// Element Length (2)\r\n"
        "1\t\t// No of Entries (1)\r\n\"CLIM_NORM\"\t// ClimateName (16) \r\n"
        "10\t\t// No of Entries (1) \r\n";
    for (const auto& parameter : kParameters)
        expected += std::string(parameter[0]) + "\t\t// Parameter Id (6) \r\n2\t\t// Length (2) \r\n" +
                    parameter[1] + "\t\t// Parameter Data (2) \r\n";
    EXPECT_EQ(
        Element(Site("Dafo", {"Dafo"}, "AC200_To_250V_Out_None/2", "Clim_H/E/4"), "Kolm Climate Control"),
        expected);
    EXPECT_EQ(Element(Site("Fuvo", {"Fuvo"}, "AC120_To_250V_In_Bat", "Clim_Fan/2"), "Kolm Climate Control"),
              "\t// Kolm Climate Control\r\n49\t\t// Element Code (1)\r\n1\t\t// Element Length (2)\r\n"
              "0\t\t// No of Entries (1)\r\n");
}

// A system the configuration offers but no entry of which passes its first cabinet builds nothing for
// the cabinet: the build says so.
TEST_F(ContentBuild, ASystemWithoutAnEntryForTheFirstCabinetIsLogged)
{
    Element(Site("Gexo", {"Gexo"}, "DC24V/5", "Clim_Fan/5"), "Kolm External Inlets");
    EXPECT_THAT(
        Log(),
        HasSubstr("WARNING: No power system 27 for cabinet type Gexo, cabinet 0 built without it\r\n"));
    const std::size_t before = Log().size();
    Element(Site("Lafe", {"Lafe"}, "DC24V/5", "Clim_Fan/17"), "Kolm External Inlets");
    Element(Site("Fuvo/1", {"Fuvo/1"}, "DC24V/1", "Clim_Fan/6"), "Kolm External Inlets");
    EXPECT_EQ(Log().substr(before).find("WARNING: No power system"), std::string::npos);
}

// A unit port's antenna connector, written over the connection field of a transceiver's way in a
// build: the CDU's cabinet, CDU kind, unit, instance within its cabinet and port find the connector,
// whose code the field takes; no connection gives "22" and a line in the log.
TEST_F(ContentBuild, ConnectionFieldsTakeTheirConnectorsCode)
{
    const struct
    {
        const char* cabinet;
        const char* table;
        const char* cdu_type;
        const char* cdu;
        const char* port_code;
        const char* field;
    } kCases[] = {
        {"Feso", "Feso", "1", "A1", "33", "0F"},     // A, 1, RX_ANT_B: D3
        {"Bemi", "Bemi", "1", "A1", "33", "22"},     // Bemi has no CDU 1 of kind A
        {"Buxe/1", "Buxe/1", "8", "A5", "2D", "2B"}, // G, 5, TX/RX_ANT2: A12
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.cabinet);
        extra_ = [&]
        {
            if (std::string(c.table) == "Bemi") // Bemi's second CDU stands in cabinet 1
                add_hardware_row("CDU", "1", 1, "0", "L", "01", "10");
            add_hardware_row("ANTENNA", "-1", 2, "", "", "", "");
            add_ru("CDU", "A0", 1, 1, 0, 1, "", nullptr);
            add_ru("CDU", c.cdu, 1, 1, 0, 1, "", nullptr);
            set_ru_type_data("CDU", c.cdu, "", c.cdu_type, "");
            add_ru("TRX", "A0", 1, 0, 0, 1, "", nullptr);
            add_ru("ANTENNA", "A0", 1, 2, -1, 0, "", nullptr);
            select_way_instance("TRX", "A0");
            start_dependency_way("1");
            add_way_instance("CDU", c.cdu, "", 1);
            add_way_instance("ANTENNA", "A0", "", 1);
            const std::string code = std::string(c.port_code) + c.port_code;
            add_way_port("CDU", c.cdu, code.c_str(), code.c_str());
            add_way_port("ANTENNA", "A0", "CONNECTION_FIELD", "");
        };
        const ConfigDefineCodes q = Site(c.table, {c.cabinet}, "AC230V_None/1", "Clim_Fan/1");
        int band[12], keep_t[12];
        std::fill(std::begin(band), std::end(band), 8);
        std::fill(std::begin(keep_t), std::end(keep_t), 1);
        const std::size_t before = Log().size();
        ASSERT_EQ(build_config_model(q, band, keep_t), 1);
        const HardwareRow* trx = find_row_by_name("TRX", 0);
        ASSERT_NE(trx, nullptr);
        const WayPortTable* ports = way_ports_of(trx->row_id.c_str());
        ASSERT_NE(ports, nullptr);
        ASSERT_EQ(ports->count, 2);
        EXPECT_EQ(ports->entries[1].text, c.field);
        const bool missed = std::string(c.field) == "22";
        EXPECT_EQ(Log().substr(before).find("Could not find 'Dep RU Data' for TRX 0\r\n") !=
                      std::string::npos,
                  missed);
        finish_build();
    }
}

} // namespace
