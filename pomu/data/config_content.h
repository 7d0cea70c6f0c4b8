// The content of the configuration database as far as it is loaded at start-up: the tables that
// pomu_init runs through the engine's setters.
#pragma once

namespace pomu
{

// The 4,204 registrations of the configuration-name registry, in their order.
void register_config_names();

// Everything the content registers before the cabinet combinations.
void load_config_database();

} // namespace pomu
