#include "platform/ui/internal/resource_picture.h"

#include "platform/ui/resources.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace velk::ui
{

namespace
{

std::uint32_t Little(std::span<const unsigned char> data, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size; i-- > 0;)
        value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    return value;
}

std::optional<QImage> ReadDirectBitmap(std::span<const unsigned char> data)
{
    constexpr std::size_t kFileHeader = 14;
    if (data.size() < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const std::uint32_t offset = Little(data, 10, 4);
    const std::uint32_t headerSize = Little(data, 14, 4);
    const auto width = static_cast<std::int32_t>(Little(data, 18, 4));
    const auto height = static_cast<std::int32_t>(Little(data, 22, 4));
    const std::uint32_t planes = Little(data, 26, 2);
    const std::uint32_t bits = Little(data, 28, 2);
    const std::uint32_t compression = Little(data, 30, 4);
    if (planes != 1 || bits != 32 || width <= 0 || width > 32767 || height == 0 || height < -32767 ||
        height > 32767 || headerSize < 40 || kFileHeader + headerSize > data.size())
        return std::nullopt;
    QImage::Format format = QImage::Format_RGB32;
    if (compression == 3)
    {
        // The masks of a version-4 header or later: the bytes blue, green, red, and alpha or nothing.
        if (headerSize < 108 || Little(data, 54, 4) != 0x00FF0000u || Little(data, 58, 4) != 0x0000FF00u ||
            Little(data, 62, 4) != 0x000000FFu)
            return std::nullopt;
        const std::uint32_t alpha = Little(data, 66, 4);
        if (alpha == 0xFF000000u)
            format = QImage::Format_ARGB32;
        else if (alpha != 0)
            return std::nullopt;
    }
    else if (compression != 0)
        return std::nullopt;
    const int rows = std::abs(height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (offset < kFileHeader + headerSize || offset + rowBytes * static_cast<std::size_t>(rows) > data.size())
        return std::nullopt;
    QImage image(width, rows, format);
    if (image.isNull())
        return std::nullopt;
    for (int row = 0; row < rows; ++row)
    {
        // A positive height stores the rows bottom up.
        const int y = height > 0 ? rows - 1 - row : row;
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        std::memcpy(line, data.data() + offset + rowBytes * static_cast<std::size_t>(row), rowBytes);
        if (format == QImage::Format_RGB32)
            for (int x = 0; x < width; ++x)
                line[x] |= 0xFF000000u; // the fourth byte of a plain pixel is unused; opaque in the image
    }
    return image;
}

} // namespace

QImage ResourcePicture(std::span<const unsigned char> data)
{
    if (std::optional<QImage> direct = ReadDirectBitmap(data))
        return *std::move(direct);
    QImage image;
    image.loadFromData(data.data(), static_cast<int>(data.size()), PictureFormat(data));
    return image;
}

} // namespace velk::ui
