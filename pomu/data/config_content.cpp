// The order in which the content fills the engine at start-up. Each step finds what it names in the
// steps before it, so the order is fixed: the registry first, then the tables that set attributes of
// its entries, then the basic configuration lists, whose rows name the entries by name. The lists are
// made at their first use: no start needs them and they are most of the work.
#include "pomu/data/config_content.h"

#include "pomu/data/basic_config_lists.h"
#include "pomu/engine/pomu_context.h"

namespace pomu
{

void load_config_database()
{
    register_config_names();
    // The registry's room given back before the rest of the content loads, which can then take it.
    fit_content_lists();
    register_system_modules();
    register_trx_modules();
    set_config_attributes();
    fit_content_lists();
    defer_basic_config_lists(add_basic_config_lists);
}

} // namespace pomu
