// The whole module state as text, one record a line, so that two states can be compared as a whole
// (start after start, a diff when something stayed behind).
#pragma once

#include <string>

namespace pomu
{

std::string dump_state();

} // namespace pomu
