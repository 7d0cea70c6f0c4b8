// The basic configurations the database offers, each a ConfigDefineCodes record with the generated
// callback that builds its hardware, and the climate data: the parameter sets registered at start-up
// and the profile values the climate builders add during a build. The accessors of the model read
// the record selected for the current build.
#pragma once

#include "pomu/pomu.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace pomu
{

// Called once per build with (cabinets, n, count6, 0).
using BasicHardwareCallback = void (*)(int cabinets, int n, int count6, int zero);

constexpr int kDbbFields = 37;
constexpr std::size_t kClimateSetNameChars = 19;
constexpr std::size_t kClimateParamChars = 9;
constexpr std::size_t kClimateValueNameChars = 59;
constexpr std::size_t kClimateValueTextChars = 11;

struct BasicConfigTemplate
{
    ConfigDefineCodes codes{};
    BasicHardwareCallback callback = nullptr;
};

// A basic configuration copied whole: the record and its callback.
struct BasicConfigEntry
{
    ConfigDefineCodes codes{};
    BasicHardwareCallback callback = nullptr;
};

// How the engine keeps a basic configuration: the values its row sets, stored small, over the template
// of its list, which holds all the others. The content's 191,499 configurations kept whole would take
// 160 MB, and the filters walk them all at every choice of the Create-IDB dialogs. A record whose
// values do not fit these fields is kept whole, as a template of its own.
struct StoredBasicConfig
{
    // The fields held in 16 bits each: [0], [6] to [15], [48], and the TRX configurations [49] to [60].
    static constexpr int kFields[] = {0,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 48,
                                      49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
    static constexpr int kFieldCount = static_cast<int>(std::size(kFields));

    std::uint16_t template_index = 0;
    std::uint8_t whole = 0; // 1: every value is the template's
    char revision = '0';    // the record's byte 4, the low byte of [1]
    std::int16_t fields[kFieldCount] = {};
    char antenna[kAntennaTextBytes] = {};
};

// The DBB types [61] to [97], apart: few walks read them.
struct StoredDbbTypes
{
    std::int8_t codes[kDbbFields] = {};
};

// Where the stored configurations lie: by column, each part of a StoredBasicConfig in an array of its
// own, so that a walk reading a few values of every configuration touches those arrays alone. The
// first filter of a Create-IDB dialog reads the build method and the first cabinet type of all
// 191,499: as whole rows that is 13 MB of memory, as columns under 2 MB.
struct StoredColumns
{
    // The fields lie in tiles of kTileRows configurations, field by field within a tile, so that the
    // values of one field in a tile lie together (64 KiB), and the fields of one configuration lie at
    // fixed distances from its first: field i (StoredBasicConfig::kFields[i]) at FieldsOf(r)[i * kTileRows].
    static constexpr std::size_t kTileRows = 32768;
    static constexpr std::size_t kTileValues = kTileRows * StoredBasicConfig::kFieldCount;

    const std::uint16_t* template_index = nullptr;
    const std::uint8_t* whole = nullptr;
    const char* revision = nullptr;
    const std::int16_t* fields = nullptr; // the tiles
    const char* antenna = nullptr;        // kAntennaTextBytes a configuration
    // Configuration r's DBB types are dbb[dbb_index[r]], or dbb[r] where there is no index.
    const std::uint16_t* dbb_index = nullptr;
    const StoredDbbTypes* dbb = nullptr;

    static constexpr std::size_t TilesFor(std::size_t count) { return (count + kTileRows - 1) / kTileRows; }
    const std::int16_t* FieldsOf(std::size_t r) const
    {
        return fields + r / kTileRows * kTileValues + r % kTileRows;
    }
    std::size_t RowOf(const std::int16_t* first_field) const
    {
        const std::size_t at = static_cast<std::size_t>(first_field - fields);
        return at / kTileValues * kTileRows + at % kTileValues;
    }
    const StoredDbbTypes& Dbb(std::size_t r) const { return dbb[dbb_index ? dbb_index[r] : r]; }
    StoredBasicConfig Row(std::size_t r) const;
};

// The columns of the configurations the engine adds one by one (the rows of a list's text, the records
// kept whole), each DBB types of its own.
class StoredConfigColumns
{
public:
    StoredConfigColumns() = default;
    StoredConfigColumns(StoredConfigColumns&& other) noexcept;
    StoredConfigColumns& operator=(StoredConfigColumns&& other) noexcept;

    std::size_t size() const { return template_index_.size(); }
    bool empty() const { return template_index_.empty(); }
    const StoredColumns& columns() const { return columns_; }
    // The room for `more` configurations after those held; throws std::bad_alloc, with nothing held
    // changed, when there is no memory for it.
    void reserve_more(std::size_t more);
    // Adds the newest configuration; throws std::bad_alloc, with nothing changed, when no memory is left.
    void push_back(const StoredBasicConfig& config, const StoredDbbTypes& dbb);
    StoredDbbTypes& newest_dbb() { return dbb_.back(); }
    // Every configuration forgotten, their memory freed.
    void clear();

private:
    void Refresh();

    std::vector<std::uint16_t> template_index_;
    std::vector<std::uint8_t> whole_;
    std::vector<char> revision_;
    std::vector<std::int16_t> fields_; // whole tiles
    std::vector<char> antenna_;
    std::vector<StoredDbbTypes> dbb_;
    StoredColumns columns_;
};

namespace detail
{

enum class FieldPlace : std::uint8_t
{
    Template,
    Stored,
    Revision,
    Antenna,
    Dbb
};

struct FieldMap
{
    FieldPlace place = FieldPlace::Template;
    std::uint8_t index = 0;
};

constexpr std::array<FieldMap, ConfigDefineCodes::kSize> MakeFieldMap()
{
    std::array<FieldMap, ConfigDefineCodes::kSize> map{};
    for (int i = 0; i < StoredBasicConfig::kFieldCount; ++i)
        map[static_cast<std::size_t>(StoredBasicConfig::kFields[i])] = {FieldPlace::Stored,
                                                                        static_cast<std::uint8_t>(i)};
    map[ConfigDefineCodes::revision_letter] = {FieldPlace::Revision, 0};
    for (int i = 0; i < 4; ++i)
        map[static_cast<std::size_t>(ConfigDefineCodes::antenna_text + i)] = {FieldPlace::Antenna,
                                                                              static_cast<std::uint8_t>(i)};
    for (int i = 0; i < kDbbFields; ++i)
        map[static_cast<std::size_t>(ConfigDefineCodes::dbb_types + i)] = {FieldPlace::Dbb,
                                                                           static_cast<std::uint8_t>(i)};
    return map;
}

inline constexpr std::array<FieldMap, ConfigDefineCodes::kSize> kFieldMap = MakeFieldMap();

} // namespace detail

// A record read value by value, as `values[field]` reads a ConfigDefineCodes: a stored basic
// configuration, or a record kept whole (a request, a row of the registry's candidates).
class ConfigRecordView
{
public:
    ConfigRecordView(const ConfigDefineCodes& codes) : values{&codes, nullptr} {}
    ConfigRecordView(const ConfigDefineCodes& base, const StoredColumns& stored, std::size_t row)
        : values{&base, stored.whole[row] ? nullptr : stored.FieldsOf(row)}
    {
    }

    // Two pointers, so that the walks pass a view in registers.
    struct Values
    {
        const ConfigDefineCodes* base;
        // The configuration's first stored field, the others after it (StoredColumns::FieldsOf);
        // nullptr: every value is base's.
        const std::int16_t* fields;

        std::int32_t operator[](int field) const
        {
            if (!fields)
                return base->values[field];
            // The filters read the stored fields and the template's in every row; the others seldom.
            const detail::FieldMap place = detail::kFieldMap[static_cast<std::size_t>(field)];
            if (place.place == detail::FieldPlace::Stored)
                return fields[place.index * StoredColumns::kTileRows];
            if (place.place == detail::FieldPlace::Template)
                return base->values[field];
            return Seldom(field, place);
        }

        // Out of line, so that the walks' loops over the fields above stay small enough to unroll.
        std::int32_t Seldom(int field, detail::FieldMap place) const;
    } values;

    // The whole record.
    ConfigDefineCodes Expand() const;
    // The antenna text, up to its NUL or the end of its 16 bytes.
    std::string AntennaText() const;
};

struct ClimateProfileValue
{
    int index = 0;
    std::string name;
    std::string value;
};

struct BasicConfigState
{
    // The lists made at build time, read in place (basic_config_image.h): the oldest image_count
    // configurations, before those of `configs`, their DBB types indexes into the image's few distinct
    // ones.
    StoredColumns image;
    std::size_t image_count = 0;

    std::vector<BasicConfigTemplate> templates; // the lists' templates, and the records kept whole
    int current_template = -1;
    bool list_has_config = false; // a configuration since the current template
    StoredConfigColumns configs;  // oldest first; the list is read newest first
    int dbb_position = 0;
    // The places of the configurations by their first cabinet type, newest first, for the filters;
    // each type's made when first asked for, and again after the list changed.
    std::map<int, std::vector<int>> by_first_cabinet;
    std::vector<int> all_places;
    std::size_t places_made_for = SIZE_MAX;
    ConfigDefineCodes selected{};
    bool has_selected = false;
    void (*deferred_lists)() = nullptr; // makes the lists at their first use
};

struct ClimateData
{
    std::list<ClimateParameterSet> sets; // newest first, linked through next as handed out
    ClimateParameterSet* current_set = nullptr;
    std::vector<ClimateProfileValue> values; // oldest first; the list is read newest first
    int profile_index = 0;
};

void set_basic_config_template(BasicHardwareCallback callback, const int* values);
void add_basic_config_row(int count1, int cabinet1, int count2, int cabinet2, int field7, int field8,
                          int field48, int antenna_sectors, int mode, const char* const trx_names[12],
                          const char* antenna_text, char revision, const char* dbb_name);
int dbb_index_of(const char* name);

// Keeps a record whole as the newest basic configuration, with its callback: configurations that no
// list row makes (the tests', the benchmarks').
void add_basic_config_record(const ConfigDefineCodes& codes, BasicHardwareCallback callback);
// Every basic configuration forgotten, the templates too.
void clear_basic_configs();
// The lists made by `make` when they are first read or changed, not now; nullptr forgets lists not made.
void defer_basic_config_lists(void (*make)());
// Makes lists deferred and not made yet (for readers of the state that go past the accessors).
void make_deferred_basic_config_lists();

// The stored configurations for a walk over all of them, newest first (entry 0 is the last one
// added); valid, like the views it gives, until the next configuration or template is added.
class StoredBasicConfigs
{
public:
    StoredBasicConfigs();
    int size() const { return size_; }
    ConfigRecordView operator[](int index) const
    {
        const std::size_t at = static_cast<std::size_t>(size_ - 1 - index);
        const bool in_image = at < image_count_;
        const StoredColumns& columns = in_image ? *image_ : *configs_;
        const std::size_t row = in_image ? at : at - image_count_;
        return ConfigRecordView(templates_[columns.template_index[row]].codes, columns, row);
    }

private:
    const BasicConfigTemplate* templates_;
    const StoredColumns* configs_;
    const StoredColumns* image_;
    std::size_t image_count_;
    int size_;
};

// The list newest first: entry 0 is the last one added. A view lives until the next configuration
// or template is added.
int basic_config_count();
ConfigRecordView basic_config_at(int index); // index within the list
// The places (as basic_config_at counts them) of the configurations whose first cabinet type is
// `type`, newest first; every place for kCodeAny.
const std::vector<int>& basic_configs_with_first_cabinet(int type);
BasicHardwareCallback basic_config_callback(int index);
int count_basic_configs(int first);
std::vector<BasicConfigEntry> copy_basic_configs(int first);

// The record of the current build (a copy of the chosen entry's).
void select_basic_config(const ConfigDefineCodes& codes);
void clear_basic_config_selection();
bool has_selected_basic_config();
const ConfigDefineCodes& model_codes();
int model_code0();
int model_code2();
int model_code5();
int model_code7();
int model_cabinet_count();
void model_power_codes(int out[6]);
void model_climate_codes(int out[6]);
std::string model_antenna_text();
int model_trx_code(int sector, int system);
int model_trx_rx_diversity(int sector, int system);
std::string config_name_text();
std::string cabinet_conf_text();
int station_band_code();

void add_climate_set(const char* set_name, const char* climate_system);
void add_climate_param(const char* id, const char* value);
const ClimateParameterSet* climate_set_list();
void set_climate_values_index(int index);
int climate_profile_index();
void add_climate_value(int index, const char* name, const char* value);
// Newest first.
std::vector<ClimateProfileValue> climate_value_list();
void clear_climate_values();

} // namespace pomu
