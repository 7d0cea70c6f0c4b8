// The rows of g_basicConfigTypeConvTableObj. They are kept as data (data/basic_configs.tsv, one row a
// line) and compiled in, so the table cannot differ from one installation to the next.
#include "general/internal/basic_config_names.h"

#include "general/conv_tables.h"

namespace
{

struct BasicConfigRow
{
    int id;
    const char* name;
};

const BasicConfigRow g_basicConfigRows[] = {
#include "basic_configs.inc"
};

} // namespace

void InitBasicConfigTable()
{
    // One record serves every row: the table keeps a copy of each.
    ElementType element;
    for (const BasicConfigRow& row : g_basicConfigRows)
    {
        element.id = row.id;
        element.text = row.name;
        element.giText.Empty();
        element.altText.Empty();
        element.altGiText.Empty();
        g_basicConfigTypeConvTableObj.AddElement(element);
    }
}
