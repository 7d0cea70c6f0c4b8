// The modules of the power and climate systems: for the cabinet being built, its power supplies,
// batteries, fans and the other units of its system, each completed by its RU type definition; the
// units its central unit supervises in that unit's connection list; the central unit's dependency
// ways; and for the climate profile modules the two profiles of climate control values. Every module
// is rows of data (data/system_module_steps.tsv, one engine call a row, written by
// make_system_modules.py) run by one interpreter; the engine reaches module i through an entry point
// of its own.
#include "pomu/data/config_content.h"

#include "pomu/data/content_modules.h"
#include "pomu/data/ru_types.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/station_model.h"
#include "pomu/engine/unit_records.h"

#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pomu
{

namespace
{

struct SystemModuleRow
{
    ContentText name;        // the registry name
    ContentText module_name; // what the module hands add_ru and the RU type definitions
};

constexpr SystemModuleRow kModules[] = {
#include "system_modules.inc"
};

struct StepRow
{
    ContentText module;
    ContentText operation;
    ContentText a;
    ContentText b;
    ContentText c;
    ContentText d;
};

constexpr StepRow kSteps[] = {
#include "system_module_steps.inc"
};

enum class Operation
{
    Revision,
    ProfileIndex,
    ClimateValue,
    AddRu,
    RunRuType,
    SelectListDirect,
    SelectList,
    AddToList,
    SelectWayDirect,
    SelectWay,
    StartWay,
    AddWayMember,
};

Operation OperationOf(const char* word)
{
    static const struct
    {
        const char* word;
        Operation operation;
    } kOperations[] = {{"raise_first_allowed_revision", Operation::Revision},
                       {"set_climate_values_index", Operation::ProfileIndex},
                       {"add_climate_value", Operation::ClimateValue},
                       {"add_ru", Operation::AddRu},
                       {"run_ru_type", Operation::RunRuType},
                       {"select_list_ru_direct", Operation::SelectListDirect},
                       {"select_list_ru", Operation::SelectList},
                       {"add_to_connection_list", Operation::AddToList},
                       {"select_way_instance_direct", Operation::SelectWayDirect},
                       {"select_way_instance", Operation::SelectWay},
                       {"start_dependency_way", Operation::StartWay},
                       {"add_way_instance", Operation::AddWayMember}};
    for (const auto& entry : kOperations)
        if (std::strcmp(word, entry.word) == 0)
            return entry.operation;
    return Operation::StartWay; // the embedder admits no other word
}

// A row as the interpreter runs it: its operation, and its numbers read once.
struct Step
{
    Operation operation;
    int first = 0;  // letter code, profile number or index, expectation state, RU type definition id
    int second = 0; // the kind of an RU
};

struct Index
{
    std::vector<std::span<const StepRow>> modules; // by module index
    std::vector<Step> steps;                       // by row
};

const Index& Modules()
{
    static const Index index = []
    {
        Index built;
        const std::span<const StepRow> rows(kSteps);
        // Kept for the program's life: each grows once, to its size.
        built.steps.reserve(rows.size());
        built.modules.reserve(std::size(kModules));
        for (const StepRow& row : rows)
        {
            Step step{OperationOf(row.operation)};
            switch (step.operation)
            {
            case Operation::Revision:
            case Operation::ProfileIndex:
            case Operation::ClimateValue:
                step.first = std::atoi(row.a);
                break;
            case Operation::AddRu:
                step.first = std::atoi(row.c);
                step.second = std::atoi(row.d);
                break;
            case Operation::RunRuType:
                step.first = ru_type_id(row.c);
                break;
            default:
                break;
            }
            built.steps.push_back(step);
        }
        // The rows of one module stand together: one pass finds each module's run.
        std::unordered_map<std::string_view, std::span<const StepRow>> runs;
        for (std::size_t first = 0; first < rows.size();)
        {
            std::size_t last = first + 1;
            while (last < rows.size() && std::strcmp(rows[last].module, rows[first].module) == 0)
                ++last;
            runs.emplace(rows[first].module, rows.subspan(first, last - first));
            first = last;
        }
        for (const SystemModuleRow& module : kModules)
        {
            const auto run = runs.find(std::string_view(module.name));
            built.modules.push_back(run == runs.end() ? std::span<const StepRow>() : run->second);
        }
        return built;
    }();
    return index;
}

void RunSystemModule(int index, const ModuleArguments& arguments)
{
    const Index& modules = Modules();
    if (index < 0 || static_cast<std::size_t>(index) >= modules.modules.size())
        return;
    const char* const name = kModules[index].module_name;
    const RuTypeArguments passed{name,
                                 arguments.cabinet_number,
                                 arguments.position,
                                 arguments.cable_length_code,
                                 arguments.row_match_value,
                                 arguments.row_match_flag,
                                 arguments.as_raw_kind};
    const int cabinet = arguments.row_match_value; // the central unit of the cabinet being built
    const std::span<const StepRow> rows = modules.modules[static_cast<std::size_t>(index)];
    const std::size_t first = static_cast<std::size_t>(rows.data() - kSteps);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const StepRow& row = rows[i];
        const Step& step = modules.steps[first + i];
        switch (step.operation)
        {
        case Operation::Revision:
            raise_sw_revision(static_cast<char>(step.first));
            break;
        case Operation::ProfileIndex:
            set_climate_values_index(step.first);
            break;
        case Operation::ClimateValue:
            add_climate_value(step.first, row.b, row.c);
            break;
        case Operation::AddRu:
            // No power or climate unit is placed through a radio-equipment record: no instance map.
            add_ru(row.a, row.b, step.first, step.second, arguments.row_match_value, arguments.row_match_flag,
                   name, nullptr);
            break;
        case Operation::RunRuType:
            run_ru_type(step.first, row.a, row.b, passed);
            break;
        case Operation::SelectListDirect:
            select_list_ru_direct(row.a, cabinet, kInstanceAbsolute);
            break;
        case Operation::SelectList:
            select_list_ru(row.a, row.b);
            break;
        case Operation::AddToList:
            add_to_connection_list(row.a, row.b);
            break;
        case Operation::SelectWayDirect:
            select_way_instance_direct(row.a, cabinet, kInstanceAbsolute);
            break;
        case Operation::SelectWay:
            select_way_instance(row.a, row.b);
            break;
        case Operation::StartWay:
            start_dependency_way(row.a);
            break;
        case Operation::AddWayMember:
            add_way_instance(row.a, row.b, "", arguments.position);
            break;
        }
    }
}

} // namespace

void register_system_modules()
{
    register_data_modules<RunSystemModule>(kModules, &SystemModuleRow::name);
}

} // namespace pomu
