// The face of the configuration database pomu: its exported functions and the records they take.
// Plain functions with C linkage, texts as NUL-terminated 8-bit strings in buffers of the caller,
// numeric results. Call pomu_init once before any other export and pomu_exit at the end; after
// pomu_exit only pomu_init may be called again, and it starts from the same state as the first time.
//
// No exception leaves these functions. pomu does not use the class library, so not even the
// std::invalid_argument that its containers throw on purpose for an index out of range can come
// through here.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#define VELK_POMU_API __attribute__((visibility("default")))

// ---- The configuration record ----
// One station configuration as the main program and the configuration database exchange it: 207
// signed 32-bit values, 828 bytes, addressed by index. The antenna text lies over values 16 to 19
// and the revision letter is the lowest byte of value 1; both are reached through memcpy on the
// record's bytes, never through a cast, so the record stays a plain array of ints.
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

// Writes the text NUL-terminated over the 16 bytes from the record's byte offset; a longer text keeps
// its first 15 characters. Returns false when it had to cut.
inline bool WriteAntennaTextBytes(std::int32_t* values, std::size_t offset, const char* text)
{
    char bytes[kAntennaTextBytes] = {};
    std::size_t length = text ? std::strlen(text) : 0;
    const bool fits = length < kAntennaTextBytes;
    if (!fits)
        length = kAntennaTextBytes - 1;
    if (length)
        std::memcpy(bytes, text, length);
    std::memcpy(reinterpret_cast<unsigned char*>(values) + offset, bytes, sizeof bytes);
    return fits;
}

// Writes the text NUL-terminated over values 16 to 19; a longer text keeps its first 15 characters.
// Returns false when it had to cut.
inline bool SetAntennaText(ConfigDefineCodes& codes, const char* text)
{
    return WriteAntennaTextBytes(codes.values, kAntennaTextOffset, text);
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

// ---- The partly chosen configuration of the filters ----

// 696 values: a header of 36, then one block of 220 per antenna sector 0 to 2.
struct ConfigFilter
{
    static constexpr int kSize = 696;
    static constexpr int kHeader = 36;
    static constexpr int kSectorInts = 220;

    // Header fields.
    enum ConfigFilterField : int
    {
        more_than_three_sectors = 0,
        transmission = 1,
        index = 2,
        master_cabinet_type = 3,
        dbb_type = 4,
        antenna_text = 5, // four values overlaid by the text
        cabinet_type = 9, // these three for cabinet k at + 4k
        power_system = 10,
        climate_system = 11,
        cable_length = 12,
        antenna_system_count = 33, // three values
    };

    // Fields of a sector block, each one value per antenna system (slot) 0 to 3.
    enum ConfigFilterSectorField : int
    {
        freq_band = 0,
        cdu_type = 4,
        duplexer = 8,
        tma = 12,
        max_trx = 16,
        tma_kind = 20,
        basic_config = 24,
        tx_combining = 28,
        rx_sharing = 32,
        rx_diversity = 36,
        splitter = 40,
        yes_flag2 = 44,
        has_slash31 = 48,
        rbb = 52, // four values per slot
        mg_group = 68,
        radio_equipment = 72, // 36 values per slot: six arrays of six
        slash5x = 216,
    };

    std::int32_t values[kSize];
};
static_assert(sizeof(ConfigFilter) == 2784, "ConfigFilter crosses the library boundary as 2784 bytes");

// The filter's antenna text lies over values 5 to 8, in the same 16 bytes as the configuration
// record's: written NUL-terminated, a longer text keeps its first 15 characters; false when it had to
// cut.
inline bool SetFilterAntennaText(ConfigFilter& filter, const char* text)
{
    return WriteAntennaTextBytes(filter.values, ConfigFilter::antenna_text * sizeof(std::int32_t), text);
}

// One complete site configuration of the list of wanted parameter 15, laid out as the main program
// copies it.
struct SccRecord
{
    char name[16];
    std::int32_t ids[6][4];
    char text[16];
    SccRecord* next;
};
// The 132 bytes of the record are those of a 32-bit build; here the link is a 64-bit pointer, and the
// fields before it keep their places.
static_assert(offsetof(SccRecord, ids) == 16 && offsetof(SccRecord, text) == 112 &&
                  offsetof(SccRecord, next) == 128,
              "SccRecord keeps the main program's field offsets");

namespace pomu
{

// Radio-equipment arrays of a slot.
constexpr int kReNuboFlag = 12;
constexpr int kReSlash5x = 24;
constexpr int kReTrxGroup = 30;

// Wanted parameters.
enum WantedParam : int
{
    kWantCabinetType = 0,
    kWantPowerSystem = 1,
    kWantClimateSystem = 2,
    kWantCableLength = 3,
    kWantBand = 4,
    kWantCduType = 5,
    kWantDuplexer = 6,
    kWantTma = 7,
    kWantMaxTrx = 8,
    kWantTrxGroup = 9,
    kWantTmaKind = 10,
    kWantBasicConfig = 11,
    kWantTxCombining = 12,
    kWantRxSharing = 13,
    kWantRxDiversity = 14,
    kWantSiteConfigurations = 15,
    kWantSplitter = 16,
    kWantTransmission = 17,
    kWantDbbType = 18,
    kWantNuboCount = 25,
    kWantHasSlash31 = 27,
    kWantYesFlag2 = 28,
    kWantMgGroup = 29,
    kWantSlash5x = 30,
};

} // namespace pomu

// ---- Climate parameter sets ----

namespace pomu
{

constexpr int kClimateParams = 15;

// The record handed to the main program, laid out as it reads it.
struct ClimateParameterSet
{
    int climate_code = -1;
    char set_name[20] = {};
    int param_count = 0;
    char param_ids[kClimateParams][10] = {};
    char param_values[kClimateParams][10] = {};
    int limit_a = 255;
    int limit_b = 255;
    int limit_c = 65535;
    int limit_d = 65535;
    int new_cab_handling = 0;
    ClimateParameterSet* next = nullptr;
};

} // namespace pomu

// Result of most exports.
enum ReturnCode_e
{
    kPomuDone = 1,
    kPomuCannotOpenFile = 2,
    kPomuEndOfList = 3,
    kPomuNotFound = 4,
};

// Progress of pomu_build_idb: percent, then state 2 while writing, 1 done, 0 failed.
using PomuProgressCallback = void (*)(int percent, int state);

// The comment exports write at most this many bytes, the terminating NUL included, as the main
// program's buffers hold.
constexpr int kPomuCommentBufferSize = 2048;

extern "C"
{
    // Starts the database; the content loads at the first export that needs it, not in pomu_init.
    VELK_POMU_API void pomu_init(PomuProgressCallback progress);
    VELK_POMU_API void pomu_exit();

    // The name of the first entry with the code (out holds at least 40 bytes); 4 and an empty out
    // when there is none. Table 22 searches every TRX list.
    VELK_POMU_API int pomu_get_config_str(int table, int code, char* out);
    // The code of the first entry with exactly that name; 4 and -1 when there is none. Table 22
    // searches only the TRX list of the name's first letter.
    VELK_POMU_API int pomu_get_config_code(int table, int* code, const char* name);
    // Walk of one table's codes in registration order (table 22: list 22 alone); 3 at the end.
    VELK_POMU_API int pomu_get_alt_first(int table, int* code);
    VELK_POMU_API int pomu_get_alt_next(int table, int* code);

    // Description of the entry with the code (for table 22 with its allowed-TRX and minimum-CDU
    // lines), written into out of kPomuCommentBufferSize bytes; returns out.
    VELK_POMU_API char* pomu_get_block_comment(int table, int code, char* out);
    // The comment on a chosen site configuration, written into out of kPomuCommentBufferSize bytes.
    VELK_POMU_API char* pomu_get_scc_comment(const ConfigDefineCodes* request, char* out);
    // The hardware text of the port with that code, owned by pomu until pomu_exit; null when none.
    VELK_POMU_API const char* pomu_getPortHwName(const char* port_code);
    // The RX-way map of the TRX configuration (out holds at least 1024 bytes: a map keeps at most
    // 1023 characters): 1, or 0 and an empty out when it has none.
    VELK_POMU_API int pomu_GetRxWayMapInfo(int code, char* out);
    // The climate parameter sets, newest first, linked by next: the list itself, owned by pomu until
    // pomu_exit. Stores the head (null when there is none) through out and returns out.
    VELK_POMU_API pomu::ClimateParameterSet** pomu_GetClimateParameters(pomu::ClimateParameterSet** out);

    // Builds the configuration of the request and writes it as a text IDB at path, gated by the
    // structure revision: 1 written, 2 the file cannot be made, 4 no configuration fits (no file is
    // left), 0 the writing failed. slot_band and slot_keep_t hold 12 values each (null: all -1).
    VELK_POMU_API int pomu_build_idb(const ConfigDefineCodes* request, const int slot_band[12],
                                     const int slot_keep_t[12], const char* path, int struct_rev);

    // The still possible values of one parameter of a partly chosen configuration (mode 0 standard,
    // 1 and 2 expert): their number, written ascending into the array *result points at; -1 for an
    // unknown parameter or mode.
    VELK_POMU_API int pomu_filter_config_params(int mode, int wantedParam, ConfigFilter* filter, int exact,
                                                void** result);
    // Narrows the candidate list (from all rows unless keep) by the filter: the number left.
    VELK_POMU_API int pomu_filter_config_params_separate(int mode, ConfigFilter* filter, int unused,
                                                         int keep);
    // Values of the candidates the separate filter left: at most capacity written, their number; -1
    // for a parameter without such values. The texts stay valid until the next text call.
    VELK_POMU_API int pomu_filter_config_params_int_result(int parameter, int* out, int capacity, int sector,
                                                           int slot);
    VELK_POMU_API int pomu_filter_config_params_string_result(int parameter, char** out, int capacity,
                                                              int sector, int slot);
    // 1 when a basic configuration fits the radio choices of the filter (kept for the DBB list).
    VELK_POMU_API int pomu_filter_update_basic_config(ConfigFilter* filter);

    // The basic configurations that fit the selection (at least 160 ints), oldest first: 1 and a copy
    // of the record, changed as the selection chose, in out; 3 at the end (also before a first call).
    VELK_POMU_API int pomu_get_config_first(const ConfigSelection* selection, ConfigDefineCodes* out);
    VELK_POMU_API int pomu_get_config_next(const ConfigSelection* selection, ConfigDefineCodes* out);
}
