#include "platform/ui/text_1252.h"

#include <cstring>

namespace velk::ui
{
namespace
{

// 0x80..0x9F of code page 1252; 0 marks the five bytes it leaves undefined, which stay as they are.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t Decode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0)
        return kHigh[byte - 0x80];
    return byte;
}

char Encode(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == unit || (kHigh[i] == 0 && unit == 0x80 + i))
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString FromCp1252(const char* text, int length)
{
    if (!text)
        return QString();
    const int n = length < 0 ? static_cast<int>(std::strlen(text)) : length;
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(QChar(Decode(static_cast<unsigned char>(text[i]))));
    return out;
}

CString ToCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        bytes.push_back(Encode(c.unicode()));
    return CString(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace velk::ui
