// How the content's modules meet the engine. The engine knows a module by its function alone: one
// function pointer per registry name (register_content_module), no module id, and the config_name a
// TRX module is handed is a view into its sector's shared names text, not its own name. So a family
// whose modules are rows of data, run by one interpreter, gives every module an entry point of its own:
// a trampoline that calls the interpreter with the module's index in the family's data. The entry
// points are made at compile time from the number of the family's modules, so they hold no state.
#pragma once

#include "pomu/engine/model_building.h"

#include <array>
#include <cstddef>
#include <utility>

namespace pomu
{

// The twelve module arguments, as the engine passes them.
struct ModuleArguments
{
    const char* config_name;
    int cabinet_number;
    int position;
    int sector_mode;
    int cable_length_code;
    int row_match_value;
    int row_match_flag;
    int as_value;
    int as_kind;
    int site_value;
    int as_raw_kind;
    TrxBuildContext* build_context;
};

// A family's interpreter: runs the module at `index` of the family's data.
using ModuleInterpreter = void (*)(int index, const ModuleArguments& arguments);

template <ModuleInterpreter Interpreter, std::size_t Index>
void data_module_entry(const char* config_name, int cabinet_number, int position, int sector_mode,
                       int cable_length_code, int row_match_value, int row_match_flag, int as_value,
                       int as_kind, int site_value, int as_raw_kind, TrxBuildContext* build_context)
{
    Interpreter(static_cast<int>(Index),
                ModuleArguments{config_name, cabinet_number, position, sector_mode, cable_length_code,
                                row_match_value, row_match_flag, as_value, as_kind, site_value, as_raw_kind,
                                build_context});
}

// The entry points of a family of `Count` modules, entry i running module i.
template <ModuleInterpreter Interpreter, std::size_t Count>
constexpr std::array<ContentModule, Count> data_module_entries()
{
    return []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<ContentModule, Count>{&data_module_entry<Interpreter, I>...};
    }
    (std::make_index_sequence<Count>{});
}

// Registers module i of a family under the registry name of its row i, for every row of the family's
// data, in row order.
template <ModuleInterpreter Interpreter, typename Row, typename Name, std::size_t Count>
void register_data_modules(const Row (&rows)[Count], Name Row::*name)
{
    static constexpr std::array<ContentModule, Count> kEntries = data_module_entries<Interpreter, Count>();
    for (std::size_t i = 0; i < Count; ++i)
        register_content_module(rows[i].*name, kEntries[i]);
}

} // namespace pomu
