/*
 * Converts text one character at a time between code page 1252 bytes and Qt's UTF-16 strings,
 * through the cp1252 functions.
 */
#include "platform/ui/text_1252.h"

#include "platform/core/text_1252.h"

#include <cstring>

namespace velk::ui
{
QString FromCp1252(const char* text, int length)
{
    if (!text)
        return QString();
    // A negative length means zero-terminated text; otherwise exactly that many bytes are read.
    const int n = length < 0 ? static_cast<int>(std::strlen(text)) : length;
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(QChar(static_cast<char16_t>(cp1252::Decode(static_cast<unsigned char>(text[i])))));
    return out;
}

CString ToCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        bytes.push_back(cp1252::Encode(c.unicode()));
    return CString(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace velk::ui
