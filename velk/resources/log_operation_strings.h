// The strings of the station log operations and of the automation-only operations (information,
// zip, unzip, the Quil wizard session): their hidden entries' texts and the texts they show.
#pragma once

#include "platform/ui/resources.h"

#include <span>

namespace velk::resources
{

std::span<const velk::ui::StringResource> LogOperationStrings();

} // namespace velk::resources
