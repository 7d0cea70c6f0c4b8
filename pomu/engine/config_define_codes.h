// One station configuration as the main program and the configuration database exchange it: 207
// signed 32-bit values, 828 bytes, addressed by index. The antenna text lies over values 16 to 19
// and the revision letter is the lowest byte of value 1; both are reached through memcpy on the
// record's bytes, never through a cast, so the record stays a plain array of ints.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

static_assert(std::endian::native == std::endian::little, "the record's byte layout is little-endian");

struct ConfigDefineCodes
{
    static constexpr int kSize = 207;

    // Field indexes.
    enum ConfigDefineField : int
    {
        more_than_three_sectors = 0,
        revision_letter = 1,
        transmission = 2,
        transmission_alt = 3, // two values
        qorv_equipment = 5,
        build_method = 6,
        master_cabinet_type = 7,
        per_cabinet = 8,
        cabinets = 9,
        cabinet_type = 10, // six values
        antenna_text = 16, // four values overlaid by the text
        power_list = 20,   // eight values
        climate_list = 28, // eight values
        power_system = 36, // six values
        climate_system = 42,
        cable_length = 48,
        trx_config = 49, // twelve values, 4 x sector + antenna system
        dbb_types = 61,  // 37 values
        as_value = 98,
        re_value = 110,
        as_kind_code = 122,
        cabinet_value = 146,
        as_kind = 152,
        sector_count = 164,
        sector_re = 165, // 6 x 7 values
    };

    std::int32_t values[kSize];
};
static_assert(sizeof(ConfigDefineCodes) == 828,
              "ConfigDefineCodes crosses the library boundary as 828 bytes");

// What the enumeration of the basic configurations is asked with: a record of the main program that
// pomu reads as signed 32-bit values by index (at least 160 of them), so the exports take a pointer
// to its first value.
using ConfigSelection = std::int32_t;

// Value conventions of every field.
constexpr std::int32_t kCodeUndefined = -1;
constexpr std::int32_t kCodeAny = -2;
constexpr std::int32_t kCodeListSeparator = -3;

constexpr std::size_t kAntennaTextOffset = ConfigDefineCodes::antenna_text * sizeof(std::int32_t); // byte 64
constexpr std::size_t kAntennaTextBytes = 16; // 15 characters and NUL
constexpr std::size_t kRevisionLetterOffset = ConfigDefineCodes::revision_letter * sizeof(std::int32_t);

// Every value -1, as the main program starts a request.
inline void ResetConfigDefineCodes(ConfigDefineCodes& codes)
{
    for (std::int32_t& value : codes.values)
        value = kCodeUndefined;
}

// The antenna text, up to its NUL or the end of its 16 bytes.
inline std::string GetAntennaText(const ConfigDefineCodes& codes)
{
    char bytes[kAntennaTextBytes];
    std::memcpy(bytes, reinterpret_cast<const unsigned char*>(codes.values) + kAntennaTextOffset,
                sizeof bytes);
    std::size_t length = 0;
    while (length < sizeof bytes && bytes[length] != '\0')
        ++length;
    return std::string(bytes, length);
}

// Writes the text NUL-terminated over values 16 to 19; a longer text keeps its first 15 characters.
// Returns false when it had to cut.
inline bool SetAntennaText(ConfigDefineCodes& codes, const char* text)
{
    char bytes[kAntennaTextBytes] = {};
    std::size_t length = text ? std::strlen(text) : 0;
    const bool fits = length < kAntennaTextBytes;
    if (!fits)
        length = kAntennaTextBytes - 1;
    if (length)
        std::memcpy(bytes, text, length);
    std::memcpy(reinterpret_cast<unsigned char*>(codes.values) + kAntennaTextOffset, bytes, sizeof bytes);
    return fits;
}

// The revision letter is the record's byte 4; the other bytes of value 1 carry nothing.
inline char GetRevisionLetter(const ConfigDefineCodes& codes)
{
    char letter;
    std::memcpy(&letter, reinterpret_cast<const unsigned char*>(codes.values) + kRevisionLetterOffset, 1);
    return letter;
}

inline void SetRevisionLetter(ConfigDefineCodes& codes, char letter)
{
    std::memcpy(reinterpret_cast<unsigned char*>(codes.values) + kRevisionLetterOffset, &letter, 1);
}
