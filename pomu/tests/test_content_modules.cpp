// The entry points of the content's data-driven modules: every registry name its own function, which
// runs the family's interpreter with the module's index in the family's data, whatever name text the
// engine hands it. Over the registry alone, with a family of the test's own.
#include "pomu_test_support.h"

#include "pomu/data/content_modules.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/station_model.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;

namespace
{

struct Ran
{
    int index;
    std::string config_name;
    int cabinet_number;
    int position;
    int as_raw_kind;
    bool operator==(const Ran&) const = default;
};

std::vector<Ran> g_ran;

void Interpret(int index, const ModuleArguments& arguments)
{
    g_ran.push_back(Ran{index, arguments.config_name ? arguments.config_name : "", arguments.cabinet_number,
                        arguments.position, arguments.as_raw_kind});
}

struct ModuleRow
{
    const char* name;
};

const ModuleRow kModules[] = {{"G9d_2.2/1"}, {"MA9d_4.4/1"}, {"AC230V_None/1"}};

const RegistryEntry& Entry(int table, const char* name)
{
    static const RegistryEntry none;
    const int code = lookup_code_by_name(table, name);
    const RegistryEntry* entry = table == kTableTrx ? find_trx_entry_by_code(code) : nullptr;
    if (table != kTableTrx)
        for (const RegistryEntry& candidate : *registry_list(table))
            if (candidate.name == name)
                entry = &candidate;
    return entry ? *entry : none;
}

class ContentModules : public LoadedPomu
{
protected:
    void SetUp() override
    {
        LoadedPomu::SetUp();
        g_ran.clear();
        register_data_modules<Interpret>(kModules, &ModuleRow::name);
    }
};

TEST_F(ContentModules, EveryModuleHasAnEntryOfItsOwnThatRunsItsIndex)
{
    const ContentModule entries[] = {content_module_of(Entry(kTableTrx, "G9d_2.2/1")),
                                     content_module_of(Entry(kTableTrx, "MA9d_4.4/1")),
                                     content_module_of(Entry(kTablePower, "AC230V_None/1"))};
    EXPECT_EQ(std::set<ContentModule>(std::begin(entries), std::end(entries)).size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(entries[i], nullptr) << kModules[i].name;
        // The name text does not decide which module runs.
        entries[i]("G9d_2.2/1", 100 + i, i, 0, 0, -1, 0, 0, 0, 0, 13 + i, nullptr);
    }
    EXPECT_THAT(g_ran,
                ::testing::ElementsAre(Ran{0, "G9d_2.2/1", 100, 0, 13}, Ran{1, "G9d_2.2/1", 101, 1, 14},
                                       Ran{2, "G9d_2.2/1", 102, 2, 15}));
    // A registered name without a row of the family has no module.
    EXPECT_EQ(content_module_of(Entry(kTableClimate, "Clim_Fan/2")), nullptr);
}

void BemiSite(int cabinets, int, int, int)
{
    set_cabinet_count(cabinets);
    run_cabinet_table(cabinet_table_id("Bemi"));
}

// Two antenna systems of one sector share the sector's names text: the first module is handed a text
// that is no name of its own, and still runs as itself.
TEST_F(ContentModules, ABuildRunsEachModuleAsItselfThoughTheNamesTextIsShared)
{
    const int templ[] = {1,
                         2,
                         0,
                         1,
                         lookup_code_by_name(kTablePower, "AC230V_None/1"),
                         1,
                         lookup_code_by_name(kTableClimate, "Clim_Fan/2")};
    set_basic_config_template(BemiSite, templ);
    const char* names[12];
    std::fill(std::begin(names), std::end(names), "");
    names[0] = "G9d_2.2/1";
    names[1] = "MA9d_4.4/1";
    add_basic_config_row(1, lookup_code_by_name(kTableCabinet, "Bemi"), 0, -1, 0, 0, 0, 1, 0, names, "", '0',
                         "");
    ConfigDefineCodes q;
    ResetConfigDefineCodes(q);
    q.values[ConfigDefineCodes::build_method] = 0;
    q.values[ConfigDefineCodes::transmission] = 2;
    q.values[ConfigDefineCodes::cabinets] = 1;
    q.values[ConfigDefineCodes::cabinet_type] = lookup_code_by_name(kTableCabinet, "Bemi");
    q.values[ConfigDefineCodes::power_system] = lookup_code_by_name(kTablePower, "AC230V_None/1");
    q.values[ConfigDefineCodes::climate_system] = lookup_code_by_name(kTableClimate, "Clim_Fan/2");
    q.values[ConfigDefineCodes::cable_length] = 0;
    q.values[ConfigDefineCodes::trx_config] = lookup_code_by_name(kTableTrx, "G9d_2.2/1");
    q.values[ConfigDefineCodes::trx_config + 1] = lookup_code_by_name(kTableTrx, "MA9d_4.4/1");
    SetAntennaText(q, "");
    int band[12], keep_t[12];
    std::fill(std::begin(band), std::end(band), 8);
    std::fill(std::begin(keep_t), std::end(keep_t), 1);
    ASSERT_EQ(build_config_model(q, band, keep_t), 1);
    finish_build();
    const int bemi = cabinet_model_value("Bemi");
    EXPECT_THAT(g_ran, ::testing::ElementsAre(Ran{0, "GMA9d_4.4/1", bemi, 0, -1},
                                              Ran{1, "MA9d_4.4/1", bemi, 1, -1}, Ran{2, "Bemi", bemi, 0, 0}));
}

} // namespace
