// The main window's resources: menu bar, accelerators, icon and title of 4001, toolbar 6800, the
// status bar's logo and state icons, the splash window and the about box. They belong to the
// program's own module, which RegisterVelkResources registers with the operations' tables.
#pragma once

#include "platform/ui/resources.h"

#include <vector>

class QImage;

namespace velk::resources
{

// The frame's tables; they live as long as the program.
velk::ui::ResourceModule FrameTables();

// A picture made in code as the bytes of a bitmap or icon resource: a bitmap file of 32 bits a pixel,
// with its alpha channel where it has transparency.
std::vector<unsigned char> PictureBytes(const QImage& image);

} // namespace velk::resources
