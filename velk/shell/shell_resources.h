// The main window's resources: menu bar, accelerators, icon and title of 4001, toolbar 6800, the
// status bar's logo and state icons. Registered once as the program's own module.
#pragma once

#include "platform/ui/resources.h"

namespace velk::shell
{

// Registers the tables (again: the same tables); answers the program's module.
HINSTANCE RegisterShellResources();

} // namespace velk::shell
