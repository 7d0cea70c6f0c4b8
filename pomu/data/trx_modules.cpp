// The TRX configuration modules: for one antenna system, its transceivers, combining and filter
// units, feeders, antennas and cables, each completed by its RU type definition, the transceivers'
// connection lists, the DXU's CONNECTIONLIST_8 and every transceiver's dependency ways. The modules are
// data (data/trx_modules.tsv, one registered name a line, and data/trx_module_blocks.tsv, their
// builders and way functions as steps, both written by make_trx_modules.py, which says what a step
// holds); this one interpreter runs them. A builder shared by several names runs under the name of the
// module the engine called: the name the engine hands a module is its sector's shared text, so a
// module never takes it.
#include "pomu/data/config_content.h"

#include "pomu/data/content_modules.h"
#include "pomu/data/ru_types.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/station_model.h"
#include "pomu/engine/unit_records.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pomu
{

namespace
{

struct TrxModuleRow
{
    ContentText name;        // the registry name
    ContentText module_name; // what its builder hands add_ru and the RU type definitions
    ContentText form;        // entry, multi, wrapped_multi, wrapped_builder
    ContentText program;     // block ids; a multi-instance entry: letter, base name, repeats
};

constexpr TrxModuleRow kModules[] = {
#include "trx_modules.inc"
};

struct BlockRow
{
    int id;
    ContentText steps;
};

constexpr BlockRow kBlocks[] = {
#include "trx_module_blocks.inc"
};

int ModuleIndex(std::string_view name)
{
    static const std::unordered_map<std::string_view, int> index = []
    {
        std::unordered_map<std::string_view, int> built;
        for (std::size_t i = 0; i < std::size(kModules); ++i)
            built.emplace(kModules[i].name, static_cast<int>(i));
        return built;
    }();
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

// The value of the argument a condition term names.
bool ArgumentOf(std::string_view name, const ModuleArguments& a, int* value)
{
    static const struct
    {
        const char* name;
        int ModuleArguments::*member;
    } kArguments[] = {{"cab", &ModuleArguments::cabinet_number}, {"pos", &ModuleArguments::position},
                      {"mode", &ModuleArguments::sector_mode},   {"len", &ModuleArguments::cable_length_code},
                      {"kind", &ModuleArguments::as_kind},       {"value", &ModuleArguments::as_value},
                      {"raw", &ModuleArguments::as_raw_kind}};
    for (const auto& argument : kArguments)
        if (name == argument.name)
        {
            *value = a.*argument.member;
            return true;
        }
    return false;
}

// A condition: terms joined by "&", each "argument=values" or "argument!=values" with the values
// joined by ","; cabinets by their type names, the other arguments as numbers.
bool Holds(std::string_view condition, const ModuleArguments& a)
{
    while (!condition.empty())
    {
        const std::size_t end = condition.find('&');
        const std::string_view term = condition.substr(0, end);
        condition = end == std::string_view::npos ? std::string_view() : condition.substr(end + 1);
        const std::size_t equals = term.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return false;
        const bool negated = term[equals - 1] == '!';
        const std::string_view name = term.substr(0, negated ? equals - 1 : equals);
        int given = 0;
        if (!ArgumentOf(name, a, &given))
            return false;
        bool inside = false;
        std::string_view values = term.substr(equals + 1);
        while (!values.empty() && !inside)
        {
            const std::size_t comma = values.find(',');
            const std::string value(values.substr(0, comma));
            values = comma == std::string_view::npos ? std::string_view() : values.substr(comma + 1);
            inside = (name == "cab" ? cabinet_model_value(value) : std::atoi(value.c_str())) == given;
        }
        if (inside == negated)
            return false;
    }
    return true;
}

class BlockRun
{
public:
    BlockRun(const char* config_name, const ModuleArguments& arguments)
        : config_name_(config_name),
          arguments_(arguments), map_{arguments.build_context ? arguments.build_context->special_cabinet : 0,
                                      arguments.build_context ? arguments.build_context->sector_re : nullptr},
          passed_{config_name,
                  arguments.cabinet_number,
                  arguments.position,
                  arguments.cable_length_code,
                  arguments.row_match_value,
                  arguments.row_match_flag,
                  arguments.as_raw_kind}
    {
    }

    void Run(const char* steps)
    {
        std::string_view rest(steps);
        while (!rest.empty())
        {
            const std::size_t end = rest.find(';');
            std::string_view step = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (step.empty())
                continue;
            if (step.front() == '?')
            {
                const std::size_t blank = step.find(' ');
                if (blank == std::string_view::npos || !Holds(step.substr(1, blank - 1), arguments_))
                    continue;
                step = step.substr(blank + 1);
            }
            Step(step);
        }
    }

private:
    // The words of a step, each a text of its own.
    void Split(std::string_view step)
    {
        text_.assign(step);
        words_.clear();
        for (std::size_t i = 0; i < text_.size();)
        {
            words_.push_back(&text_[i]);
            const std::size_t blank = text_.find(' ', i);
            if (blank == std::string::npos)
                break;
            text_[blank] = '\0';
            i = blank + 1;
        }
    }

    const char* Word(std::size_t i) const
    {
        if (i >= words_.size())
            return "";
        return std::strcmp(words_[i], "-") == 0 ? "" : words_[i];
    }

    void Step(std::string_view step)
    {
        Split(step);
        const int position = arguments_.position;
        switch (*Word(0))
        {
        case 'Z':
            raise_sw_revision(static_cast<char>(std::atoi(Word(1))));
            break;
        case 'R':
            ru_name_ = Word(1);
            instance_ = Word(2);
            add_ru(Word(1), Word(2), std::atoi(Word(3)), std::atoi(Word(4)), arguments_.row_match_value,
                   arguments_.row_match_flag, config_name_, &map_);
            break;
        case 'T':
            run_ru_type(ru_type_id(Word(1)), ru_name_.c_str(), instance_.c_str(), passed_);
            break;
        case 'L':
            select_list_ru(Word(1), Word(2));
            break;
        case 'l':
            add_to_connection_list(Word(1), Word(2));
            break;
        case 'E':
            select_list8_ru("DXU", "0");
            break;
        case 'e':
            add_to_connection_list8(Word(2), Word(3), "", std::atoi(Word(1)));
            break;
        case 'W':
            select_way_instance(Word(1), Word(2));
            break;
        case 'w':
            start_dependency_way(Word(1));
            break;
        case 'a':
            add_way_instance(Word(1), Word(2), "", position);
            break;
        case 'p':
            add_way_port(Word(1), Word(2), Word(3), Word(4));
            break;
        default:
            break; // make_trx_modules.py writes no other step
        }
    }

    const char* config_name_;
    const ModuleArguments& arguments_;
    InstanceMap map_;
    RuTypeArguments passed_;
    std::string text_;
    std::vector<char*> words_;
    std::string ru_name_;
    std::string instance_;
};

void RunBlock(int id, const char* config_name, const ModuleArguments& arguments)
{
    if (id < 0 || static_cast<std::size_t>(id) >= std::size(kBlocks) || kBlocks[id].id != id)
        return;
    BlockRun(config_name, arguments).Run(kBlocks[id].steps);
}

void RunTrxModule(int index, const ModuleArguments& arguments)
{
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(kModules))
        return;
    const TrxModuleRow& row = kModules[index];
    if (std::strcmp(row.form, "multi") == 0 || std::strcmp(row.form, "wrapped_multi") == 0)
    {
        // Repeats of a smaller configuration, each a building block of its own.
        char base[64] = {};
        int letter = 0;
        int repeats = 0;
        if (std::sscanf(row.program, "%d %63s %d", &letter, base, &repeats) != 3)
            return;
        raise_sw_revision(static_cast<char>(letter));
        const int base_index = ModuleIndex(base);
        for (int i = 0; i < repeats; ++i)
        {
            RunTrxModule(base_index, arguments);
            mark_multi_instance();
        }
        return;
    }
    // The builder under the module's own name, then each transceiver's way function.
    const char* program = row.program;
    while (*program)
    {
        char* end = nullptr;
        const long id = std::strtol(program, &end, 10);
        if (end == program)
            break;
        RunBlock(static_cast<int>(id), row.module_name, arguments);
        program = end;
    }
}

} // namespace

void register_trx_modules()
{
    register_data_modules<RunTrxModule>(kModules, &TrxModuleRow::name);
}

} // namespace pomu
