// The main window's resources: menu bar, accelerators, icon and title of 4001, toolbar 6800, the
// status bar's logo and state icons, the splash window and the about box. They belong to the
// program's own module, which RegisterVelkResources registers with the operations' tables.
#pragma once

#include "platform/ui/resources.h"

namespace velk::resources
{

// The frame's tables; they live as long as the program.
velk::ui::ResourceModule FrameTables();

} // namespace velk::resources
