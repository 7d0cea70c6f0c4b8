// The content's generated tables, written again by their generators and compared with the checked-in
// files byte for byte: a generator changed without its output, or an output edited by hand, fails here.
#include "pomu_test_support.h"

#include <string>
#include <vector>

using namespace pomu_test;

namespace
{

TEST(ContentGenerators, RerunGivesTheCheckedInFiles)
{
    const struct
    {
        const char* script;
        const char* table;  // the argument of a generator that writes more than one table
        const char* output; // from the content's folder
    } kGenerated[] = {
        {"make_cabinet_hardware.py", nullptr, "cabinet_hardware.tsv"},
        {"make_system_attributes.py", "cabinets", "cabinet_descriptions.tsv"},
        {"make_system_attributes.py", "systems", "system_attributes.tsv"},
        {"make_cable_definitions.py", nullptr, "cable_definitions.tsv"},
        {"make_port_names.py", nullptr, "port_names.tsv"},
        {"make_antenna_connections.py", nullptr, "antenna_connections.tsv"},
        {"make_trx_records.py", nullptr, "trx_records.tsv"},
        {"make_ru_type_standins.py", nullptr, "ru_type_standins.tsv"},
        {"make_ru_types.py", "definitions", "ru_types.tsv"},
        {"make_ru_types.py", "radio_units", "../../kolm/protocol/data/radio_unit_names.txt"},
        {"make_system_modules.py", "modules", "system_modules.tsv"},
        {"make_system_modules.py", "steps", "system_module_steps.tsv"},
        {"make_trx_modules.py", "modules", "trx_modules.tsv"},
        {"make_trx_modules.py", "blocks", "trx_module_blocks.tsv"},
        {"make_basic_configs.py", "lists", "basic_config_lists.txt"},
    };
    DataFolder folder;
    const std::filesystem::path data = POMU_DATA_DIR;
    for (const auto& generated : kGenerated)
    {
        SCOPED_TRACE(generated.output);
        std::vector<std::string> command = {POMU_PYTHON, (data / generated.script).string()};
        if (generated.table)
            command.push_back(generated.table);
        const std::filesystem::path out = folder.Path() / std::filesystem::path(generated.output).filename();
        ASSERT_EQ(RunProgram(command, out), 0);
        const std::string written = ReadFile(out);
        EXPECT_FALSE(written.empty());
        EXPECT_TRUE(written == ReadFile(data / generated.output)) << "run " << generated.script << " again";
    }
}

} // namespace
