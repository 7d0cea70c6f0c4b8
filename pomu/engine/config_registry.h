// The registry of every name a station configuration is made of: 24 tables of entries in
// registration order, each name with its code, texts and attributes, and for the TRX configurations
// the properties read from the form of their names. The content fills it once during pomu_init
// through the setters below; afterwards the engine only reads it.
#pragma once

#include "platform/core/first_row_index.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pomu
{

constexpr int kRegistryTables = 24;
constexpr int kTableTransmission = 1;
constexpr int kTableCabinet = 3;
constexpr int kTablePower = 5;
constexpr int kTableClimate = 6;
constexpr int kTableCableLength = 7;
constexpr int kTableBand = 8;
constexpr int kTableNoYes = 11;
constexpr int kTableTmaKind = 15;
constexpr int kTableTrxFirst = 17; // names beginning with "F"; 18 "G", 19 "J", 20 "K", 21 "M"
constexpr int kTableTrx = 22;      // every other TRX configuration, and the callers' name for all of them
constexpr int kTableDbb = 23;

// Registered names are shorter than this; the stored IDB and the records the main program reads
// hold them in 40-byte fields.
constexpr std::size_t kNameSize = 40;
// Texts of the length-limited setters keep at most this many characters.
constexpr std::size_t kMaxAttributeText = 1023;
constexpr int kCabinetFlags = 64;

// Codes 0 to 12,679 have a properties record.
constexpr int kTrxPropertyCodes = 12680;
constexpr int kTrxPropertyFields = 20;

// A module of the content that the engine runs when it builds a configuration: which kind of module
// the row named, found by the entry's name when the model is built. None is the empty reference.
enum class ModuleKind : std::uint8_t
{
    None,
    Own,          // the module generated for this very name (TRX, power or climate module)
    Empty,        // the builder that only raises the revision letter and adds no unit
    CabinetTable, // the cabinet hardware table of the cabinet type
    CommonKinds,  // the common hardware-kind table
    Combination,  // the hardware table of a cabinet combination
};

struct ModuleRef
{
    ModuleKind kind = ModuleKind::None;
    int table = -1; // for a Combination: the cabinet hardware table in the content's catalogue
    explicit operator bool() const { return kind != ModuleKind::None; }
    bool operator==(const ModuleRef&) const = default;
};

struct RBB_Id
{
    std::int8_t first_digit = 0; // each digit 0 to 9
    std::int8_t second_digit = 0;
    std::int8_t third_digit = 0;
    char letter = 0;
};

struct TrxConfigProperties
{
    // Field order of the record; the names say which filter parameter each answers.
    enum TrxPropertyField : int
    {
        freq_band = 0,
        cdu_type,
        duplexer,
        tma,
        tx_combining,
        rx_sharing,
        rx_diversity,
        splitter,
        max_trx,
        trx_group,
        tma_kind,
        has_slash31,
        yes_flag2,
        nubo_flag,
        mg_group,
        rbb_first,
        rbb_second,
        rbb_third,
        rbb_letter,
        slash5x,
    };

    std::array<int, kTrxPropertyFields> fields{};
    int& operator[](int index) { return fields[static_cast<std::size_t>(index)]; }
    int operator[](int index) const { return fields[static_cast<std::size_t>(index)]; }
    bool operator==(const TrxConfigProperties&) const = default;
};

// RBB kind bits of rbb_kind_bits.
constexpr int kRbbSingle = 1;
constexpr int kRbbMixed = 2;
constexpr int kRbbNubo = 4;

// The texts that few entries are given (position texts, RBB and CE texts: a few hundred of some
// 4,400 entries), kept apart from the entry so that the others hold one pointer for all four.
struct RareEntryTexts
{
    std::string position_text; // the configuration's RX-way map
    std::string rbb_text;
    std::string ce_text;
    // A "Mixed" entry has no CE text; the text it is given is kept here.
    std::string mixed_ce_text;
};
inline const RareEntryTexts kNoRareTexts{};

struct RegistryEntry
{
    // The numbers first, then the texts: a registry holds thousands of entries, so no room is lost
    // between the fields.
    int code = 0;
    int tma_flag = 0;
    int tma_kind = 0;
    int splitted_flag = 0;
    int rbb_kind_bits = 0;
    int yes_flag = 0;
    int yes_flag2 = 0;
    std::array<int, 3> entry_numbers{};          // minimum FUs, CUs, DUs
    std::bitset<kCabinetFlags> allowed_cabinets; // by cabinet type code
    std::array<RBB_Id, 2> rbb{};
    ModuleRef builder;
    ModuleRef extra;
    std::string name;
    std::string description;
    std::string allowed_trx_text;
    std::string min_cdu_text;
    // The rare texts, every one empty until one is set.
    std::unique_ptr<RareEntryTexts> rare_texts;

    const RareEntryTexts& rare() const { return rare_texts ? *rare_texts : kNoRareTexts; }
    // The rare texts to set one of, made at the first.
    RareEntryTexts& rare_to_set()
    {
        if (!rare_texts)
            rare_texts = std::make_unique<RareEntryTexts>();
        return *rare_texts;
    }
};

// One list of entries per table id, each in registration order.
using ConfigRegistry = std::array<std::vector<RegistryEntry>, kRegistryTables>;

// Where each name stands first in its list, per table: the lookups by name answer the first equal
// entry, as a walk of the list would, without walking lists of thousands of entries for each of the
// content's hundreds of thousands of rows. Kept by the registration, the one place entries are added.
// The names are read back from the entries themselves.
using RegistryNameIndex = std::array<velk::FirstRowIndex<std::string_view>, kRegistryTables>;

// The properties record of every TRX-configuration code below kTrxPropertyCodes. A code that no
// configuration was registered with reads as the empty record; only the codes registered hold a
// record of their own, a third of the range.
class TrxPropertyTable
{
public:
    static constexpr std::size_t size() { return kTrxPropertyCodes; }
    // The record of a code below size().
    const TrxConfigProperties& operator[](std::size_t code) const
    {
        const std::uint16_t at = place_[code];
        return at == 0 ? kEmpty : records_[at - 1u];
    }
    // The record of a code below size() to be written, made empty when the code has none yet; valid
    // until the next record is made.
    TrxConfigProperties& Make(std::size_t code);
    // Every record empty again, their memory freed.
    void clear();

private:
    static const TrxConfigProperties kEmpty;
    // Per code its record's place in records_ plus one, 0 for none.
    std::vector<std::uint16_t> place_ = std::vector<std::uint16_t>(kTrxPropertyCodes, 0);
    std::vector<TrxConfigProperties> records_;
};
static_assert(kTrxPropertyCodes <= 65535, "a record's place fits its 16 bits");

// Table id of a TRX configuration by the first letter of its name.
int trx_table_of(char first_letter);
bool is_trx_table(int table);

// Derives the properties record of a TRX-configuration name; sets the entry's Nubo bit where the code
// asks for it.
TrxConfigProperties derive_trx_properties(const std::string& name, int code, int* rbb_kind_bits);

// Registration and attribute setters, called by the content during pomu_init. None reports a result;
// a name that is not registered changes nothing.
void register_config_entry(int table, int code, const char* name, ModuleRef builder, ModuleRef extra);
void set_entry_text(int mode, const char* name, const char* text);
void set_allowed_cabinet(int mode, const char* name, const char* cabinet_name);
void set_entry_numbers(const char* name, int min_fus, int min_cus, int min_dus);
void set_allowed_trx_text(const char* name, const char* text);
void set_min_cdu_text(const char* name, const char* text);
void set_entry_position_text(const char* name, const char* text);
void set_entry_yes_flag(const char* name, const char* text);
void set_entry_yes_flag2(const char* name, const char* text);
void set_entry_tma(const char* name, const char* text);
void set_entry_rbb_text(const char* name, const char* text);
void set_entry_rbb_name(const char* name, const char* rbb_name);
void set_entry_ce_text(const char* name, const char* text);

// Queries of the other parts of the engine.
const std::vector<RegistryEntry>* registry_list(int table); // null for a table id out of range
int lookup_code_by_name(int table, const char* name);
int lookup_name_by_code(int table, int code, std::string& out);
const RegistryEntry* find_trx_entry_by_code(int code); // lists 17 to 22, first with the code
int position_text_of(int code, std::string& out);
int has_position_text(int code, std::string& out);
int rbb_name_of(int code, int slot, std::string& out);
int ce_text_of(int code, std::string& out);
int cabinet_group_code(int cabinet_code);

// A field of the properties record of a code; -1 for a code or field out of the table.
int trx_property(int code, int field);
const TrxConfigProperties* trx_properties_of(int code);

// The fixed cabinet-type names by cabinet-type code, read only by set_allowed_cabinet.
extern const char* const CabinetTypeNameTable[kCabinetFlags];

} // namespace pomu
