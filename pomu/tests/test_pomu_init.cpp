// What pomu_init leaves behind: every registration of the content in its list and order, the fixed
// tables, the lookups the rest of the engine relies on, the log, and the same state on every start.
#include "pomu_test_support.h"

#include "pomu/engine/config_registry.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/state_dump.h"

#include <gmock/gmock.h>

#include <new>
#include <vector>

using namespace pomu;
using namespace pomu_test;

namespace
{

using PomuInit = LoadedPomu;

std::vector<int> CodesOf(int table)
{
    std::vector<int> codes;
    for (const RegistryEntry& entry : *registry_list(table))
        codes.push_back(entry.code);
    return codes;
}

std::size_t RowsOf(int table)
{
    return registry_list(table)->size();
}

TEST_F(PomuInit, RegistersEveryRowOfTheContentInItsList)
{
    const struct
    {
        int table;
        std::size_t rows;
    } kCounts[] = {{1, 4},   {3, 88},   {5, 54},   {6, 33},   {7, 4},     {8, 6},    {11, 2}, {15, 4},
                   {17, 68}, {18, 858}, {19, 204}, {20, 248}, {21, 2263}, {22, 347}, {23, 37}};
    std::size_t content = 0;
    std::size_t all = 0;
    for (int table = 0; table < kRegistryTables; ++table)
        all += RowsOf(table);
    for (const auto& count : kCounts)
    {
        EXPECT_EQ(RowsOf(count.table), count.rows) << "table " << count.table;
        if (count.table != 7 && count.table != 8 && count.table != 11 && count.table != 15)
            content += count.rows;
    }
    EXPECT_EQ(content, 4204u);
    EXPECT_EQ(all, 4204u + 16u); // nothing in any other table
}

TEST_F(PomuInit, FixedTablesComeInTheirOrder)
{
    EXPECT_THAT(CodesOf(kTableBand), ::testing::ElementsAre(8, 1, 2, 16, 7, 4));
    EXPECT_THAT(CodesOf(kTableNoYes), ::testing::ElementsAre(0, 1));
    EXPECT_THAT(CodesOf(kTableTmaKind), ::testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(CodesOf(kTableCableLength), ::testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(PomuInit, CabinetTypesStandInTwoBlocks)
{
    const std::vector<RegistryEntry>& cabinets = *registry_list(kTableCabinet);
    ASSERT_EQ(cabinets.size(), 88u);
    EXPECT_EQ(cabinets[0].name, "Undefined");
    EXPECT_EQ(cabinets[26].name, "Kusi");
    EXPECT_EQ(cabinets[27].name, "Undefined");
    EXPECT_EQ(cabinets[87].name, "Kusi");
    for (const RegistryEntry& entry : cabinets)
    {
        const bool undefined = entry.name == "Undefined";
        EXPECT_EQ(entry.builder.kind, undefined ? ModuleKind::None : ModuleKind::CabinetTable) << entry.name;
        EXPECT_EQ(entry.extra.kind, undefined ? ModuleKind::None : ModuleKind::CommonKinds) << entry.name;
    }
}

TEST_F(PomuInit, BuildersAsTheRowsName)
{
    auto builder = [](int table, const char* name)
    {
        for (const RegistryEntry& entry : *registry_list(table))
            if (entry.name == name)
                return entry.builder.kind;
        return ModuleKind::Combination; // not found: no row carries this kind
    };
    EXPECT_EQ(builder(5, "Undefined"), ModuleKind::None);
    EXPECT_EQ(builder(5, "AC230V_None/1"), ModuleKind::Own);
    EXPECT_EQ(builder(5, "DC39_To_72V/4"), ModuleKind::Empty);
    EXPECT_EQ(builder(6, "Cooling_By_Convection"), ModuleKind::Empty);
    EXPECT_EQ(builder(1, "IP"), ModuleKind::None);
    EXPECT_EQ(builder(23, "DBB_12_26"), ModuleKind::None);
    EXPECT_EQ(builder(22, "C18_3.1"), ModuleKind::None);
    EXPECT_EQ(builder(21, "MG8d_2.1/2"), ModuleKind::None);
    EXPECT_EQ(builder(21, "MG8d_2.1/1"), ModuleKind::Own);
    EXPECT_EQ(builder(22, "P4_0.1"), ModuleKind::None);

    int withBuilder = 0, empty = 0;
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : *registry_list(table))
            ++(entry.builder ? withBuilder : empty);
    EXPECT_EQ(withBuilder, 3399);
    EXPECT_EQ(empty, 589);
}

// Lookups through the exports, as the main program and the engine make them.
TEST_F(PomuInit, LookupsAnswerTheFirstRowOfTheirList)
{
    const struct
    {
        int table;
        const char* name;
        int code;
    } kByName[] = {
        {3, "Kevo", 49},
        {3, "Gilu/12", 31},
        {5, "DC39_To_72V/4", 15},
        {6, "Clim_Fan/6", 6},
        {22, "XY_0.0/4", 6007},
        {21, "XY_0.0/4", -1},
        {22, "MA9d_2.2/1", 8000},
        {22, "MF19dht_2.4/6", 12679},
        {22, "G4dh_2.3/5", 10057},
        {22, "G4dht_2.3/5", 10058},
        {22, "PC18_2.4", 1046},
        {22, "C18_3.1", 1012},
        {22, "MG8d_2.1/2", 11765},
        {22, "Nothing_1.1", -1},
        {1, "BIC", 3},
        {23, "DBB_10_01", 1},
    };
    for (const auto& row : kByName)
    {
        int code = 99;
        EXPECT_EQ(pomu_get_config_code(row.table, &code, row.name), row.code == -1 ? 4 : 1) << row.name;
        EXPECT_EQ(code, row.code) << row.name;
    }

    const struct
    {
        int table;
        int code;
        const char* name; // empty: not found
    } kByCode[] = {
        {3, 49, "Kevo"},
        {3, 8, ""},
        {3, 10, ""},
        {5, 15, "DC39_To_72V"},
        {5, 2, "AC230V_None/2"},
        {5, 13, ""},
        {6, 6, "Clim_Fan/2"},
        {6, 22, ""},
        {6, 33, ""},
        {22, 10057, "G4dh_2.3/4"},
        {22, 10058, "G4dht_2.3/4"},
        {22, 9999, ""},
        {22, 6166, "MC18ds_4.2"},
        {7, 2, "8.5m"},
        {8, 16, "8"},
        {15, 3, "CEU"},
        {22, 1012, "C18_3.1"},
        {22, 11765, "MG8d_2.1/2"},
    };
    for (const auto& row : kByCode)
    {
        char out[kNameSize] = "stale";
        EXPECT_EQ(pomu_get_config_str(row.table, row.code, out), *row.name ? 1 : 4) << row.code;
        EXPECT_STREQ(out, row.name) << row.code;
    }
}

TEST_F(PomuInit, ListOrderNotCodeOrderDecidesTheWalk)
{
    const std::vector<RegistryEntry>& mc = *registry_list(21);
    auto at = [&](const char* name)
    {
        for (std::size_t i = 0; i < mc.size(); ++i)
            if (mc[i].name == name)
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_NE(at("MC18ds_4.2"), -1);
    EXPECT_EQ(at("MC19ds_4.2"), at("MC18ds_4.2") + 1);
    EXPECT_EQ(mc[static_cast<std::size_t>(at("MC18ds_4.2"))].code, 6166);
    EXPECT_EQ(mc[static_cast<std::size_t>(at("MC19ds_4.2"))].code, 6157);
}

TEST_F(PomuInit, LogHoldsItsHeaderOnly)
{
    EXPECT_GOLDEN(Log(), "init.err");
}

// A start after an end fills exactly what the first start did, and an end leaves nothing behind.
TEST(PomuLifecycle, InitAfterExitGivesTheSameState)
{
    DataFolder folder;
    reset_context();
    const std::string empty = dump_state();
    pomu_init(nullptr);
    int code = 0;
    pomu_get_alt_first(3, &code); // moves a cursor
    pomu_exit();
    EXPECT_EQ(dump_state(), empty);

    pomu_init(nullptr);
    const std::string first = dump_state();
    pomu_get_alt_first(3, &code);
    pomu_exit();
    pomu_init(nullptr);
    const std::string second = dump_state();
    pomu_exit();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, empty);
    EXPECT_GOLDEN(folder.Log(), "init.err");
}

// pomu_init leaves the content for its first use: a start never used loads and logs nothing, and a
// start over a loaded one takes the state back to the start at once.
TEST(PomuLifecycle, TheContentLoadsAtItsFirstUseAndAStartNeverUsedLeavesNothing)
{
    DataFolder folder;
    reset_context();
    const std::string empty = dump_state();
    pomu_init(nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pomu.err"));
    pomu_exit();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pomu.err"));
    EXPECT_EQ(dump_state(), empty);

    pomu_init(nullptr);
    int code = 0;
    EXPECT_EQ(pomu_get_config_code(3, &code, "Kevo"), 1);
    EXPECT_GOLDEN(folder.Log(), "init.err");
    pomu_init(nullptr);
    pomu_exit();
    EXPECT_EQ(dump_state(), empty);
}

TEST(PomuLifecycle, WithoutAWritableFolderEverythingWorksAndNothingIsLogged)
{
    DataFolder folder;
    const std::filesystem::path blocked = folder.Path() / "not_a_folder";
    std::ofstream(blocked) << "a file where the data folder should be";
    setenv("VELK_DATA_DIR", blocked.c_str(), 1);
    pomu_init(nullptr);
    EXPECT_FALSE(context().log.IsOpen());
    int code = 0;
    EXPECT_EQ(pomu_get_config_code(3, &code, "Kevo"), 1);
    char out[kPomuCommentBufferSize];
    pomu_get_block_comment(24, 0, out); // would log, but there is no log
    EXPECT_STREQ(out, "");
    pomu_exit();
    EXPECT_EQ(ReadFile(blocked), "a file where the data folder should be");
}

TEST(PomuLifecycle, ContentWithoutMemoryStopsLoadingWithALineAndKeepsWhatWasLoaded)
{
    DataFolder folder;
    start_pomu(nullptr,
               []
               {
                   register_config_names();
                   throw std::bad_alloc();
               });
    EXPECT_EQ(RowsOf(kTableCabinet), 88u);
    EXPECT_TRUE(context().cabinet_combinations.empty()); // nothing after the failing row ran
    EXPECT_EQ(folder.Log(),
              ReadGolden("init.err") + "ERROR: Out of memory, loading of the content stopped\r\n");
    pomu_exit();
}

int g_reports = 0;
int g_lastPercent = 0, g_lastState = 0;
void Progress(int percent, int state)
{
    ++g_reports;
    g_lastPercent = percent;
    g_lastState = state;
}

TEST(PomuLifecycle, ProgressGoesToTheCallbackOfTheLastInit)
{
    DataFolder folder;
    g_reports = 0;
    pomu_init(Progress);
    EXPECT_EQ(g_reports, 0); // loading reports nothing
    report_progress(40, 2);
    EXPECT_EQ(g_reports, 1);
    EXPECT_EQ(g_lastPercent, 40);
    EXPECT_EQ(g_lastState, 2);
    pomu_exit();
    report_progress(100, 1); // after the end there is no callback
    EXPECT_EQ(g_reports, 1);
}

} // namespace
