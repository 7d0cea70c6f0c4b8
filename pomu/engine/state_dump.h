// The whole module state as text, one record a line, so that two states can be compared as a whole
// (start after start, a diff when something stayed behind).
#pragma once

#include <sstream>
#include <string>

namespace pomu
{

std::string dump_state();
// The part of the dump that a build changes: the station model, the basic configurations and the
// climate data.
void dump_model(std::ostringstream& out);
std::string dump_model_state();

} // namespace pomu
