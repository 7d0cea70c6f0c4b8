// The configuration-name registry. Its rows are data (data/config_names.tsv, one registration a line)
// compiled in, and registered in file order: the TRX configurations first, then cabinet types,
// climate systems, power systems, transmission types and DBB types.
#include "pomu/data/config_content.h"
#include "pomu/data/content_text.h"

#include "pomu/engine/config_registry.h"

#include <cstring>

namespace pomu
{

namespace
{

struct ConfigNameRow
{
    int table;
    int code;
    ContentText name;
    ContentText builder;
    ContentText extra;
};

constexpr ConfigNameRow kConfigNameRows[] = {
#include "config_names.inc"
};

ModuleRef ModuleOf(const char* word)
{
    static const struct
    {
        const char* word;
        ModuleKind kind;
    } kWords[] = {{"own", ModuleKind::Own},
                  {"empty", ModuleKind::Empty},
                  {"hw", ModuleKind::CabinetTable},
                  {"common", ModuleKind::CommonKinds}};
    for (const auto& entry : kWords)
        if (std::strcmp(word, entry.word) == 0)
            return ModuleRef{entry.kind};
    return ModuleRef{}; // "-"
}

} // namespace

void register_config_names()
{
    for (const ConfigNameRow& row : kConfigNameRows)
        register_config_entry(row.table, row.code, row.name, ModuleOf(row.builder), ModuleOf(row.extra));
}

} // namespace pomu
