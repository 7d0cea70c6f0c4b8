// The rows of g_basicConfigTypeConvTableObj. They are kept as data (data/basic_configs.tsv, one row a
// line) and compiled in, so the table cannot differ from one installation to the next.
#include "general/internal/basic_config_names.h"

#include "general/conv_tables.h"

#include <mutex>

namespace
{

// The names one after another, each ending in a zero byte; a row holds its name's offset, so the
// rows are plain numbers that need no relocation at load.
constexpr char kBasicConfigNames[] = {
#include "basic_config_texts.inc"
};

struct BasicConfigRow
{
    int id;
    unsigned name;
};

constexpr BasicConfigRow g_basicConfigRows[] = {
#include "basic_configs.inc"
};

// The rows, added at the table's first lookup: once, whichever thread looks first.
void FillBasicConfigTable()
{
    static std::once_flag filled;
    std::call_once(filled,
                   []
                   {
                       // One record serves every row: the table keeps a copy of each.
                       ElementType element;
                       for (const BasicConfigRow& row : g_basicConfigRows)
                       {
                           element.id = row.id;
                           element.text = kBasicConfigNames + row.name;
                           element.giText.Empty();
                           element.altText.Empty();
                           element.altGiText.Empty();
                           g_basicConfigTypeConvTableObj.AddElement(element);
                       }
                       g_basicConfigTypeConvTableObj.FillAtFirstUse(nullptr);
                   });
}

} // namespace

void InitBasicConfigTable()
{
    // Thousands of rows that the program's start does not look at.
    g_basicConfigTypeConvTableObj.FillAtFirstUse(FillBasicConfigTable);
}
