// The case of code page 1252 text, the same whatever locale the process runs in (a program that sets
// the user's locale must not change how names match or how a written file reads): the ASCII letters,
// the letters \xC0-\xDE and \xE0-\xFE except the multiplication and division signs, and the pairs
// \x8A/\x9A, \x8C/\x9C, \x8E/\x9E and \x9F/\xFF. Every other byte stays as it is.
//
// Header only, so that a library that links none of the platform (the configuration database) folds
// with the same table as the rest of the system.
#pragma once

namespace velk
{

namespace case_1252
{

// Both directions come from the one set of pairs, so they cannot disagree.
struct CaseTables
{
    unsigned char upper[256];
    unsigned char lower[256];
};

constexpr CaseTables MakeCaseTables()
{
    CaseTables t{};
    for (int c = 0; c < 256; ++c)
        t.upper[c] = t.lower[c] = static_cast<unsigned char>(c);
    auto pair = [&t](int upper, int lower)
    {
        t.upper[lower] = static_cast<unsigned char>(upper);
        t.lower[upper] = static_cast<unsigned char>(lower);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) // the multiplication sign; 0xF7 is the division sign
            pair(c, c + 0x20);
    // The letter pairs that lie outside the two alphabet ranges: S caron, OE, Z caron, Y diaeresis.
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    pair(0x9F, 0xFF);
    return t;
}

inline constexpr CaseTables kCase = MakeCaseTables();

} // namespace case_1252

inline char ToUpper1252(char c) noexcept
{
    return static_cast<char>(case_1252::kCase.upper[static_cast<unsigned char>(c)]);
}

inline char ToLower1252(char c) noexcept
{
    return static_cast<char>(case_1252::kCase.lower[static_cast<unsigned char>(c)]);
}

} // namespace velk
