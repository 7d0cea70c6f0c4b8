// The picture of a bitmap or icon resource's bytes. Internal to platform/ui.
#pragma once

#include "platform/ui/resources.h"

#include <QImage>

#include <span>

namespace velk::ui
{

// A bitmap file of 32 bits a pixel, plain or with the masks of blue, green, red and alpha bytes (as
// the program's pictures made in code are), is read here directly; any other picture by the image
// reader, told its format (PictureFormat). The reader would load every image format plugin of the
// system to ask which one reads the picture, at the first picture of every start. A null image when
// the bytes are no picture.
QImage ResourcePicture(std::span<const unsigned char> data);

// The picture of a bitmap or icon resource, null when there is none. One made in code is the picture
// itself, drawn once and shared (its pixels are copied only when a user draws on them), with the
// pixels that its bytes (FindBinaryResource) read back give; any other is read from its bytes.
QImage ResourceImage(HINSTANCE instance, ResourceType type, UINT id);

// A picture as a bitmap file of PictureBytes holds it: 32 bits a pixel, with alpha where it has
// transparency.
QImage PictureInFileForm(const QImage& image);

} // namespace velk::ui
