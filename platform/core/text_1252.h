// Code page 1252, the system's 8-bit text, to Unicode and back: one table for the whole system (the
// window layer's strings, the XML documents read and written). The five bytes the code page leaves
// undefined stand for the code points of the same number, so that every byte goes there and back.
// A code point the code page lacks becomes '?'; a broken UTF-8 sequence counts as one such.
//
// Header only, like the case table beside it.
#pragma once

#include <string>
#include <string_view>

namespace velk::cp1252
{

// 0x80..0x9F; 0 marks the undefined five.
inline constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char32_t Decode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0)
        return kHigh[byte - 0x80];
    return byte;
}

constexpr char Encode(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == code || (kHigh[i] == 0 && code == char32_t(0x80 + i)))
            return static_cast<char>(0x80 + i);
    return '?';
}

inline std::string ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        const char32_t code = Decode(static_cast<unsigned char>(c));
        if (code < 0x80)
            out += static_cast<char>(code);
        else if (code < 0x800)
        {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

inline std::string FromUtf8(std::string_view utf8)
{
    constexpr char32_t kBroken = 0xFFFD;
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
    {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t code = kBroken;
        std::size_t length = 1;
        if (c < 0x80)
            code = c;
        else if ((c & 0xE0) == 0xC0)
            code = c & 0x1Fu, length = 2;
        else if ((c & 0xF0) == 0xE0)
            code = c & 0x0Fu, length = 3;
        else if ((c & 0xF8) == 0xF0)
            code = c & 0x07u, length = 4;
        if (i + length > utf8.size())
            length = utf8.size() - i, code = kBroken;
        for (std::size_t k = 1; k < length && code != kBroken; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                code = kBroken;
                length = k;
                break;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        i += length;
        out += Encode(code);
    }
    return out;
}

} // namespace velk::cp1252
