// The strings of the link and IDB operations, registered with the program's module.
#pragma once

#include "platform/ui/resources.h"

#include <span>

namespace velk::resources
{

std::span<const velk::ui::StringResource> OperationStrings();

} // namespace velk::resources
