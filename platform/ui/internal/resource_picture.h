// The picture of a bitmap or icon resource's bytes. Internal to platform/ui.
#pragma once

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

} // namespace velk::ui
