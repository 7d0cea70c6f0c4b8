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

// The layout of the bitmap files read here directly, as PictureBytes writes them: the file header,
// then a plain information header or a version-4 one with the masks of the colour bytes.
constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kPlainHeader = 40;
constexpr std::uint32_t kMaskedHeader = 108;
constexpr std::uint32_t kPlainPixels = 0;
constexpr std::uint32_t kMaskedPixels = 3;
constexpr std::uint32_t kRedMask = 0x00FF0000u;
constexpr std::uint32_t kGreenMask = 0x0000FF00u;
constexpr std::uint32_t kBlueMask = 0x000000FFu;
constexpr std::uint32_t kAlphaMask = 0xFF000000u;

std::uint32_t Little(std::span<const unsigned char> data, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size; i-- > 0;)
        value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    return value;
}

std::optional<QImage> ReadDirectBitmap(std::span<const unsigned char> data)
{
    if (data.size() < kFileHeader + kPlainHeader || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const std::uint32_t offset = Little(data, 10, 4);
    const std::uint32_t headerSize = Little(data, 14, 4);
    const auto width = static_cast<std::int32_t>(Little(data, 18, 4));
    const auto height = static_cast<std::int32_t>(Little(data, 22, 4));
    const std::uint32_t planes = Little(data, 26, 2);
    const std::uint32_t bits = Little(data, 28, 2);
    const std::uint32_t compression = Little(data, 30, 4);
    if (planes != 1 || bits != 32 || width <= 0 || width > 32767 || height == 0 || height < -32767 ||
        height > 32767 || headerSize < kPlainHeader || kFileHeader + headerSize > data.size())
        return std::nullopt;
    QImage::Format format = QImage::Format_RGB32;
    if (compression == kMaskedPixels)
    {
        // The masks of a version-4 header or later: the bytes blue, green, red, and alpha or nothing.
        if (headerSize < kMaskedHeader || Little(data, 54, 4) != kRedMask ||
            Little(data, 58, 4) != kGreenMask || Little(data, 62, 4) != kBlueMask)
            return std::nullopt;
        const std::uint32_t alpha = Little(data, 66, 4);
        if (alpha == kAlphaMask)
            format = QImage::Format_ARGB32;
        else if (alpha != 0)
            return std::nullopt;
    }
    else if (compression != kPlainPixels)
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

QImage PictureInFileForm(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

std::vector<unsigned char> PictureBytes(const QImage& image)
{
    // Written here rather than by the image writer, which loads every image format plugin of the
    // system to ask whether one of them writes the format, at the first picture of every start.
    const QImage pixels = PictureInFileForm(image);
    const bool alpha = pixels.format() == QImage::Format_ARGB32;
    const std::uint32_t width = static_cast<std::uint32_t>(pixels.width());
    const std::uint32_t height = static_cast<std::uint32_t>(pixels.height());
    const std::uint32_t headerSize = alpha ? kMaskedHeader : kPlainHeader;
    const std::uint32_t offset = kFileHeader + headerSize;
    const std::uint32_t rowBytes = width * 4;
    std::vector<unsigned char> bytes;
    bytes.reserve(offset + rowBytes * height);
    const auto put = [&bytes](std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    bytes.push_back('B');
    bytes.push_back('M');
    put(offset + rowBytes * height, 4);
    put(0, 4); // reserved
    put(offset, 4);
    put(headerSize, 4);
    put(width, 4);
    put(height, 4); // positive: the rows bottom up
    put(1, 2);      // planes
    put(32, 2);     // bits a pixel: blue, green, red and alpha (or nothing) bytes
    put(alpha ? kMaskedPixels : kPlainPixels, 4);
    put(rowBytes * height, 4);
    put(2835, 4); // 72 dots an inch
    put(2835, 4);
    put(0, 4); // colours used
    put(0, 4); // important colours
    if (alpha)
    {
        put(kRedMask, 4);
        put(kGreenMask, 4);
        put(kBlueMask, 4);
        put(kAlphaMask, 4);
        put(0x73524742u, 4);     // "sRGB"
        bytes.resize(offset, 0); // end points and gamma: unused with sRGB
    }
    // A 32-bit pixel of the image is, in memory, blue, green, red, alpha: the file's order.
    for (std::uint32_t y = height; y-- > 0;)
    {
        const uchar* row = pixels.constScanLine(static_cast<int>(y));
        bytes.insert(bytes.end(), row, row + rowBytes);
    }
    return bytes;
}

QImage ResourcePicture(std::span<const unsigned char> data)
{
    if (std::optional<QImage> direct = ReadDirectBitmap(data))
        return *std::move(direct);
    QImage image;
    image.loadFromData(data.data(), static_cast<int>(data.size()), PictureFormat(data));
    return image;
}

} // namespace velk::ui
