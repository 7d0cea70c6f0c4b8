// The basic-configuration lists and the climate data. The lists are kept oldest first and read newest
// first, as the matcher and the filters walk them; a continuation row adds a DBB type to the newest
// entry instead of making one.
#include "pomu/engine/basic_configs.h"

#include "pomu/pomu.h"
#include "pomu/engine/pomu_context.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <mutex>
#include <new>
#include <utility>

namespace pomu
{

namespace
{

// The lists are made at their first use: the terminal's start needs none of them, and making them is
// most of the configuration database's start. Whoever reads or changes the lists first makes them, once,
// whichever thread it is; the others wait for it. The maker itself comes back here for every row.
std::mutex g_listsMaking;
std::atomic<bool> g_listsDeferred{false};
thread_local bool t_makingLists = false;

void MakeDeferredLists()
{
    if (t_makingLists)
        return;
    std::lock_guard<std::mutex> lock(g_listsMaking);
    void (*make)() = context().basic.deferred_lists;
    context().basic.deferred_lists = nullptr;
    if (make)
    {
        t_makingLists = true;
        try
        {
            make();
        }
        catch (const std::bad_alloc&)
        {
            // As at start: what was made stays usable.
            context().log.Write(kLogLoadStopped);
        }
        catch (...)
        {
        }
        t_makingLists = false;
    }
    g_listsDeferred.store(false, std::memory_order_release);
}

BasicConfigState& Basic()
{
    // The context first: a start still pending defers the lists.
    PomuContext& ctx = context();
    if (g_listsDeferred.load(std::memory_order_acquire))
        MakeDeferredLists();
    return ctx.basic;
}

// The chosen configuration of the build, which is no part of the lists.
BasicConfigState& Selection()
{
    return context().basic;
}

ClimateData& Climate()
{
    return context().climate;
}

const char* const kDbbNames[] = {
    "DBB_10_01", "DBB_10_02", "DBB_10_44", "DBB_10_45", "DBB_10_99", "DBB_20_01", "DBB_20_06", "DBB_20_99",
    "DBB_10_21", "DBB_10_22", "DBB_10_23", "DBB_10_24", "DBB_10_50", "DBB_10_51", "DBB_10_52", "DBB_11_01",
    "DBB_11_02", "DBB_11_03", "DBB_11_04", "DBB_11_21", "DBB_11_22", "DBB_11_23", "DBB_11_24", "DBB_11_25",
    "DBB_11_26", "DBB_12_01", "DBB_12_02", "DBB_12_03", "DBB_12_04", "DBB_12_05", "DBB_12_21", "DBB_12_22",
    "DBB_12_23", "DBB_12_24", "DBB_12_25", "DBB_12_26",
};

void SetField(ConfigDefineCodes& codes, int field, int value)
{
    if (field >= 0 && field < ConfigDefineCodes::kSize)
        codes.values[field] = value;
}

int Field(int field)
{
    return model_codes().values[field];
}

std::string NameOf(int table, int code)
{
    std::string name;
    lookup_name_by_code(table, code, name);
    return name;
}

std::string BandNameOf(int trx_code)
{
    return NameOf(kTableBand, trx_property(trx_code, TrxConfigProperties::freq_band));
}

bool Holds(const std::string& text, char c)
{
    return text.find(c) != std::string::npos;
}

// A unit of radio type 20 or 21 among the passive rows of the model.
bool has_type20_unit()
{
    char id[8];
    for (int number = 0; number < kBankRows; ++number)
    {
        std::snprintf(id, sizeof id, "P%04d", number);
        if (!row_exists(id))
            continue;
        const RuTypeData* data = row_type_data_of(id);
        if (data && (data->second == 20 || data->second == 21))
            return true;
    }
    return false;
}

int BandOfCode(int code, int none)
{
    if (code == -1)
        return none;
    const int band = trx_property(code, TrxConfigProperties::freq_band);
    return band == 7 ? 8 : band;
}

} // namespace

namespace
{

constexpr std::size_t kMostTemplates = 65535; // StoredBasicConfig::template_index

// Adds a template, or a record kept whole; its index, -1 when there is no room for it.
int AddTemplate(const ConfigDefineCodes& codes, BasicHardwareCallback callback, const char* what)
{
    BasicConfigState& basic = Basic();
    if (basic.templates.size() >= kMostTemplates)
    {
        context().log.Write(kLogTableFull, "Basic configuration templates", static_cast<int>(kMostTemplates),
                            what);
        return -1;
    }
    const std::size_t before = basic.templates.size();
    store_record(
        basic.templates,
        [&] {
            return BasicConfigTemplate{codes, callback};
        },
        "basic configuration", what);
    return basic.templates.size() > before ? static_cast<int>(before) : -1;
}

// The stored form of a record over a template, when its values fit it.
bool Compress(const ConfigDefineCodes& codes, int template_index, StoredBasicConfig& stored,
              StoredDbbTypes& dbb)
{
    stored.template_index = static_cast<std::uint16_t>(template_index);
    stored.whole = 0;
    for (int i = 0; i < StoredBasicConfig::kFieldCount; ++i)
    {
        const std::int32_t value = codes.values[StoredBasicConfig::kFields[i]];
        if (value < INT16_MIN || value > INT16_MAX)
            return false;
        stored.fields[i] = static_cast<std::int16_t>(value);
    }
    for (int i = 0; i < kDbbFields; ++i)
    {
        const std::int32_t value = codes.values[ConfigDefineCodes::dbb_types + i];
        if (value < INT8_MIN || value > INT8_MAX)
            return false;
        dbb.codes[i] = static_cast<std::int8_t>(value);
    }
    stored.revision = GetRevisionLetter(codes);
    std::memcpy(stored.antenna, reinterpret_cast<const unsigned char*>(codes.values) + kAntennaTextOffset,
                sizeof stored.antenna);
    return true;
}

// Adds the newest configuration: stored small over the current template, or whole.
void StoreConfig(const ConfigDefineCodes& codes, int template_index, BasicHardwareCallback callback,
                 const char* what)
{
    BasicConfigState& basic = Basic();
    StoredBasicConfig stored;
    StoredDbbTypes dbb;
    if (template_index < 0 || !Compress(codes, template_index, stored, dbb))
    {
        const int whole = AddTemplate(codes, callback, what);
        if (whole < 0)
            return;
        stored = StoredBasicConfig{};
        stored.template_index = static_cast<std::uint16_t>(whole);
        stored.whole = 1;
        dbb = StoredDbbTypes{};
    }
    try
    {
        basic.configs.push_back(stored, dbb);
    }
    catch (const std::bad_alloc&)
    {
        context().log.Write(kLogRowNotStored, "basic configuration", what ? what : "");
    }
}

} // namespace

void set_basic_config_template(BasicHardwareCallback callback, const int* values)
{
    BasicConfigState& basic = Basic();
    ConfigDefineCodes codes;
    ResetConfigDefineCodes(codes);
    basic.list_has_config = false;
    if (values)
    {
        int at = 0;
        const int p = values[at++];
        for (int i = 0; i < p; ++i)
            SetField(codes, ConfigDefineCodes::transmission + i, values[at++]);
        SetField(codes, ConfigDefineCodes::per_cabinet, values[at++]);
        const int q = values[at++];
        for (int i = 0; i < q; ++i)
            SetField(codes, ConfigDefineCodes::power_list + i, values[at++]);
        const int r = values[at++];
        for (int i = 0; i < r; ++i)
            SetField(codes, ConfigDefineCodes::climate_list + i, values[at++]);
    }
    basic.current_template = AddTemplate(codes, callback, "template");
}

void add_basic_config_row(int count1, int cabinet1, int count2, int cabinet2, int field7, int field8,
                          int field48, int antenna_sectors, int mode, const char* const trx_names[12],
                          const char* antenna_text, char revision, const char* dbb_name)
{
    BasicConfigState& basic = Basic();
    PomuLog& log = context().log;
    if (const int dbb = dbb_index_of(trx_names[0]))
    {
        // An append row belongs to the configuration before it in its own list; the first row of a
        // list would give its DBB type to the last configuration of the list before.
        if (basic.configs.empty() || !basic.list_has_config)
        {
            log.Write(kLogDbbWithoutConfig, trx_names[0]);
            return;
        }
        if (basic.dbb_position >= kDbbFields)
        {
            log.Write(kLogTableFull, "DBB list of a basic configuration", kDbbFields, trx_names[0]);
            return;
        }
        const StoredColumns& columns = basic.configs.columns();
        const std::size_t newest = basic.configs.size() - 1;
        if (columns.whole[newest])
            basic.templates[columns.template_index[newest]]
                .codes.values[ConfigDefineCodes::dbb_types + basic.dbb_position] = dbb;
        else
            basic.configs.newest_dbb().codes[basic.dbb_position] = static_cast<std::int8_t>(dbb);
        ++basic.dbb_position;
        return;
    }
    basic.dbb_position = 0;
    ConfigDefineCodes codes;
    BasicHardwareCallback callback = nullptr;
    if (basic.current_template >= 0)
    {
        const BasicConfigTemplate& current =
            basic.templates[static_cast<std::size_t>(basic.current_template)];
        codes = current.codes;
        callback = current.callback;
    }
    else
        ResetConfigDefineCodes(codes);
    SetRevisionLetter(codes, revision);
    codes.values[ConfigDefineCodes::master_cabinet_type] = field7;
    codes.values[ConfigDefineCodes::per_cabinet] = field8;
    codes.values[ConfigDefineCodes::cable_length] = field48;
    codes.values[ConfigDefineCodes::cabinets] = count1 + count2;
    int cabinet = 0;
    for (int i = 0; i < count1 + count2; ++i)
    {
        if (cabinet >= 6)
        {
            log.Write(kLogTableFull, "Cabinet list of a basic configuration", 6, "cabinet");
            break;
        }
        codes.values[ConfigDefineCodes::cabinet_type + cabinet++] = i < count1 ? cabinet1 : cabinet2;
    }
    codes.values[ConfigDefineCodes::more_than_three_sectors] = antenna_sectors > 3 ? 1 : 0;
    for (int i = 0; i < 12; ++i)
        codes.values[ConfigDefineCodes::trx_config + i] = lookup_code_by_name(kTableTrx, trx_names[i]);
    codes.values[ConfigDefineCodes::build_method] = mode != 0 ? 2 : 0;
    if (!SetAntennaText(codes, antenna_text))
        log.Write(kLogTextCut, std::strlen(antenna_text), kAntennaTextBytes - 1, "antenna text");
    codes.values[ConfigDefineCodes::dbb_types] = dbb_index_of(dbb_name);
    // A list row changes only the stored fields of its template; the template is its base, unless
    // there is none or a value does not fit.
    const std::size_t before = basic.configs.size();
    StoreConfig(codes, basic.current_template, callback, trx_names[0]);
    if (basic.configs.size() == before)
        return;
    basic.dbb_position = 1;
    basic.list_has_config = true;
}

void add_basic_config_record(const ConfigDefineCodes& codes, BasicHardwareCallback callback)
{
    StoreConfig(codes, -1, callback, "record");
    Basic().dbb_position = 0;
    Basic().list_has_config = false;
}

void defer_basic_config_lists(void (*make)())
{
    // The context before the lock: a start still pending defers the lists itself.
    PomuContext& ctx = context();
    std::lock_guard<std::mutex> lock(g_listsMaking);
    ctx.basic.deferred_lists = make;
    g_listsDeferred.store(make != nullptr, std::memory_order_release);
}

void make_deferred_basic_config_lists()
{
    Basic();
}

void clear_basic_configs()
{
    // Lists not made yet are forgotten with the rest.
    defer_basic_config_lists(nullptr);
    BasicConfigState& basic = Basic();
    std::vector<BasicConfigTemplate>().swap(basic.templates);
    basic.configs.clear();
    basic.image = StoredColumns{};
    basic.image_count = 0;
    basic.current_template = -1;
    basic.list_has_config = false;
    basic.dbb_position = 0;
    basic.places_made_for = SIZE_MAX;
}

int dbb_index_of(const char* name)
{
    // Nearly every row names a TRX configuration here; only a DBB name passes the first test.
    if (!name || std::strncmp(name, "DBB_", 4) != 0)
        return 0;
    for (std::size_t i = 0; i < std::size(kDbbNames); ++i)
        if (std::strcmp(name, kDbbNames[i]) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

namespace
{

std::size_t ConfigCount(const BasicConfigState& basic)
{
    return basic.image_count + basic.configs.size();
}

} // namespace

int basic_config_count()
{
    return static_cast<int>(ConfigCount(Basic()));
}

StoredBasicConfig StoredColumns::Row(std::size_t r) const
{
    StoredBasicConfig row;
    row.template_index = template_index[r];
    row.whole = whole[r];
    row.revision = revision[r];
    const std::int16_t* first = FieldsOf(r);
    for (std::size_t i = 0; i < StoredBasicConfig::kFieldCount; ++i)
        row.fields[i] = first[i * kTileRows];
    std::memcpy(row.antenna, antenna + kAntennaTextBytes * r, sizeof row.antenna);
    return row;
}

namespace
{

// The columns a stored configuration's fields lie in: the image's, or those of the configurations added
// one by one.
const StoredColumns& ColumnsHolding(const std::int16_t* fields)
{
    const BasicConfigState& basic = context().basic;
    const StoredColumns& image = basic.image;
    // Pointers into different arrays are ordered by std::less alone.
    const std::less<const std::int16_t*> before;
    if (basic.image_count != 0 && !before(fields, image.fields) &&
        before(fields,
               image.fields + StoredColumns::TilesFor(basic.image_count) * StoredColumns::kTileValues))
        return image;
    return basic.configs.columns();
}

} // namespace

std::int32_t ConfigRecordView::Values::Seldom(int field, detail::FieldMap place) const
{
    const StoredColumns& stored = ColumnsHolding(fields);
    const std::size_t row = stored.RowOf(fields);
    if (place.place == detail::FieldPlace::Dbb)
        return stored.Dbb(row).codes[place.index];
    if (place.place == detail::FieldPlace::Revision)
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(base->values[field]) & ~0xFFu) |
                                         static_cast<unsigned char>(stored.revision[row]));
    std::int32_t value;
    std::memcpy(&value, stored.antenna + kAntennaTextBytes * row + 4 * place.index, sizeof value);
    return value;
}

ConfigDefineCodes ConfigRecordView::Expand() const
{
    ConfigDefineCodes codes = *values.base;
    if (!values.fields)
        return codes;
    const StoredColumns& stored = ColumnsHolding(values.fields);
    const std::size_t at = stored.RowOf(values.fields);
    const StoredBasicConfig row = stored.Row(at);
    for (int i = 0; i < StoredBasicConfig::kFieldCount; ++i)
        codes.values[StoredBasicConfig::kFields[i]] = row.fields[i];
    const StoredDbbTypes& dbb = stored.Dbb(at);
    for (int i = 0; i < kDbbFields; ++i)
        codes.values[ConfigDefineCodes::dbb_types + i] = dbb.codes[i];
    SetRevisionLetter(codes, row.revision);
    std::memcpy(reinterpret_cast<unsigned char*>(codes.values) + kAntennaTextOffset, row.antenna,
                sizeof row.antenna);
    return codes;
}

std::string ConfigRecordView::AntennaText() const
{
    if (!values.fields)
        return GetAntennaText(*values.base);
    const StoredColumns& stored = ColumnsHolding(values.fields);
    const char* text = stored.antenna + kAntennaTextBytes * stored.RowOf(values.fields);
    std::size_t length = 0;
    while (length < kAntennaTextBytes && text[length] != '\0')
        ++length;
    return std::string(text, length);
}

StoredConfigColumns::StoredConfigColumns(StoredConfigColumns&& other) noexcept
    : template_index_(std::move(other.template_index_)), whole_(std::move(other.whole_)),
      revision_(std::move(other.revision_)), fields_(std::move(other.fields_)),
      antenna_(std::move(other.antenna_)), dbb_(std::move(other.dbb_))
{
    Refresh();
    other.clear();
}

StoredConfigColumns& StoredConfigColumns::operator=(StoredConfigColumns&& other) noexcept
{
    if (this != &other)
    {
        template_index_ = std::move(other.template_index_);
        whole_ = std::move(other.whole_);
        revision_ = std::move(other.revision_);
        fields_ = std::move(other.fields_);
        antenna_ = std::move(other.antenna_);
        dbb_ = std::move(other.dbb_);
        Refresh();
        other.clear();
    }
    return *this;
}

void StoredConfigColumns::reserve_more(std::size_t more)
{
    const std::size_t wanted = size() + more;
    // Each column grows as a vector would, by half again at least; one that cannot leaves the others
    // larger but the configurations held as they were.
    auto grow = [wanted](auto& column, std::size_t per_configuration)
    {
        const std::size_t elements = wanted * per_configuration;
        if (column.capacity() < elements)
            column.reserve(std::max(elements, column.capacity() + column.capacity() / 2));
    };
    grow(template_index_, 1);
    grow(whole_, 1);
    grow(revision_, 1);
    grow(antenna_, kAntennaTextBytes);
    grow(dbb_, 1);
    // Whole tiles, the newest zero to its end.
    const std::size_t tile_values = StoredColumns::TilesFor(wanted) * StoredColumns::kTileValues;
    if (fields_.size() < tile_values)
        fields_.resize(tile_values);
    Refresh();
}

void StoredConfigColumns::push_back(const StoredBasicConfig& config, const StoredDbbTypes& dbb)
{
    reserve_more(1);
    // Within the room made, nothing below throws.
    std::int16_t* first = fields_.data() + (columns_.FieldsOf(size()) - columns_.fields);
    for (std::size_t i = 0; i < StoredBasicConfig::kFieldCount; ++i)
        first[i * StoredColumns::kTileRows] = config.fields[i];
    template_index_.push_back(config.template_index);
    whole_.push_back(config.whole);
    revision_.push_back(config.revision);
    antenna_.insert(antenna_.end(), std::begin(config.antenna), std::end(config.antenna));
    dbb_.push_back(dbb);
    Refresh();
}

void StoredConfigColumns::clear()
{
    std::vector<std::uint16_t>().swap(template_index_);
    std::vector<std::uint8_t>().swap(whole_);
    std::vector<char>().swap(revision_);
    std::vector<std::int16_t>().swap(fields_);
    std::vector<char>().swap(antenna_);
    std::vector<StoredDbbTypes>().swap(dbb_);
    Refresh();
}

void StoredConfigColumns::Refresh()
{
    columns_.template_index = template_index_.data();
    columns_.whole = whole_.data();
    columns_.revision = revision_.data();
    columns_.fields = fields_.data();
    columns_.antenna = antenna_.data();
    columns_.dbb_index = nullptr;
    columns_.dbb = dbb_.data();
}

StoredBasicConfigs::StoredBasicConfigs()
    : templates_(Basic().templates.data()), configs_(&Basic().configs.columns()), image_(&Basic().image),
      image_count_(Basic().image_count), size_(basic_config_count())
{
}

ConfigRecordView basic_config_at(int index)
{
    return StoredBasicConfigs()[index];
}

const std::vector<int>& basic_configs_with_first_cabinet(int type)
{
    BasicConfigState& basic = Basic();
    const std::size_t count = ConfigCount(basic);
    if (basic.places_made_for != count)
    {
        basic.by_first_cabinet.clear();
        std::vector<int>().swap(basic.all_places);
        basic.places_made_for = count;
    }
    const int size = static_cast<int>(count);
    if (type == kCodeAny)
    {
        if (basic.all_places.size() != count)
        {
            // Made at its size at once: grown step by step, it would leave its smaller steps in the heap.
            basic.all_places.reserve(count);
            for (int i = static_cast<int>(basic.all_places.size()); i < size; ++i)
                basic.all_places.push_back(i);
        }
        return basic.all_places;
    }
    const auto [found, made] = basic.by_first_cabinet.try_emplace(type);
    if (made)
    {
        const StoredBasicConfigs rows;
        for (int i = 0; i < size; ++i)
            if (rows[i].values[ConfigDefineCodes::cabinet_type] == type)
                found->second.push_back(i);
    }
    return found->second;
}

BasicHardwareCallback basic_config_callback(int index)
{
    const BasicConfigState& basic = Basic();
    if (index < 0 || index >= basic_config_count())
        return nullptr;
    const std::size_t at = ConfigCount(basic) - 1 - static_cast<std::size_t>(index);
    const std::size_t template_index = at < basic.image_count
                                           ? basic.image.template_index[at]
                                           : basic.configs.columns().template_index[at - basic.image_count];
    return basic.templates[template_index].callback;
}

int count_basic_configs(int first)
{
    const int count = basic_config_count();
    return first < 0 || first >= count ? 0 : count - first;
}

std::vector<BasicConfigEntry> copy_basic_configs(int first)
{
    std::vector<BasicConfigEntry> copies;
    for (int i = first; i >= 0 && i < basic_config_count(); ++i)
        copies.push_back(BasicConfigEntry{basic_config_at(i).Expand(), basic_config_callback(i)});
    return copies;
}

void select_basic_config(const ConfigDefineCodes& codes)
{
    Selection().selected = codes;
    Selection().has_selected = true;
}

void clear_basic_config_selection()
{
    Selection().has_selected = false;
}

bool has_selected_basic_config()
{
    return Selection().has_selected;
}

const ConfigDefineCodes& model_codes()
{
    return Selection().selected;
}

int model_code0()
{
    return Field(ConfigDefineCodes::more_than_three_sectors);
}

int model_code2()
{
    return Field(ConfigDefineCodes::transmission);
}

int model_code5()
{
    return Field(ConfigDefineCodes::qorv_equipment);
}

int model_code7()
{
    return Field(ConfigDefineCodes::master_cabinet_type);
}

int model_cabinet_count()
{
    return Field(ConfigDefineCodes::cabinets);
}

void model_power_codes(int out[6])
{
    for (int i = 0; i < 6; ++i)
        out[i] = Field(ConfigDefineCodes::power_system + i);
}

void model_climate_codes(int out[6])
{
    for (int i = 0; i < 6; ++i)
        out[i] = Field(ConfigDefineCodes::climate_system + i);
}

std::string model_antenna_text()
{
    return GetAntennaText(model_codes());
}

int model_trx_code(int sector, int system)
{
    if (sector < 0 || sector > 2 || system < 0 || system > 3)
        return 0;
    const int code = Field(ConfigDefineCodes::trx_config + 4 * sector + system);
    return code == -1 ? 0 : code;
}

int model_trx_rx_diversity(int sector, int system)
{
    if (sector < 0 || sector > 2 || system < 0 || system > 3)
        return -1;
    const int code = Field(ConfigDefineCodes::trx_config + 4 * sector + system);
    return code == -1 ? -1 : trx_property(code, TrxConfigProperties::rx_diversity);
}

std::string config_name_text()
{
    const std::string cabinet = NameOf(kTableCabinet, Field(ConfigDefineCodes::cabinet_type));
    std::string text = cabinet;
    if (sw_revision() >= 'G')
        return text;
    text += ' ';
    const bool bemi = cabinet == "Bemi";
    if (bemi)
    {
        const std::string climate = NameOf(kTableClimate, Field(ConfigDefineCodes::climate_system));
        const std::size_t at = climate.find_first_of("ECF");
        if (at != std::string::npos)
            text += climate[at];
    }
    const std::string power = NameOf(kTablePower, Field(ConfigDefineCodes::power_system));
    if (!power.empty() && power[0] == 'A')
    {
        const std::size_t last_b = power.rfind('B');
        if (bemi && last_b != std::string::npos && power.compare(last_b, 3, "Bat") == 0)
            text += 'B';
    }
    else
    {
        const std::size_t at = power.find_first_of("24");
        if (at != std::string::npos)
            text += power.substr(at, 3);
    }
    text += BandNameOf(Field(ConfigDefineCodes::trx_config));
    text += has_type20_unit() ? "A" : " ";

    std::string mark = "  ";
    char suffix = '0';
    const std::string n0 = NameOf(kTableTrx, Field(ConfigDefineCodes::trx_config));
    const std::string n1 = NameOf(kTableTrx, Field(ConfigDefineCodes::trx_config + 4));
    if (!n0.empty() && n0[0] == 'C' && (n0.size() < 2 || n0[1] != 'p'))
    {
        mark = "C ";
        if (!n1.empty())
        {
            const std::string antenna = model_antenna_text();
            if (n1[0] == 'A')
                mark = "CA";
            else if (Holds(antenna, '+') && Holds(antenna, '1'))
            {
                mark = "CC";
                if (antenna[0] == '1')
                    suffix = 'A';
                else if (antenna.size() > 2 && antenna[2] == '1')
                    suffix = 'B';
                else if (antenna.size() > 4 && antenna[4] == '1')
                    suffix = 'C';
            }
        }
    }
    else if (!n0.empty() && n0[0] == 'A')
    {
        if (!n1.empty())
        {
            if (n1[0] == 'C')
            {
                mark = "AC";
                if (Holds(n1, '+') && n1.size() > 2 && n1[2] == '1')
                    suffix = 'B';
            }
            else
                mark = "A ";
        }
    }
    else if (!n0.empty() && n0[0] == 'M')
    {
        mark = "M ";
        const std::size_t underscore = n0.find('_');
        if (underscore != std::string::npos && underscore + 1 < n0.size() && n0[underscore + 1] != '1')
            mark[1] = n0[underscore + 1];
    }
    text += mark;
    if (Field(ConfigDefineCodes::cabinets) == 2)
        text += '2';
    if (suffix != '0')
        text += suffix;
    return text;
}

std::string cabinet_conf_text()
{
    if (sw_revision() > 'F')
        return "NOT USED, R>= 3.0";
    std::string text;
    if (lookup_name_by_code(kTableCabinet, Field(ConfigDefineCodes::cabinet_type), text) != 1)
        return "ERROR NO INFO";
    if (Field(ConfigDefineCodes::cabinets) == 1)
        text += '1';
    else if (Field(ConfigDefineCodes::cabinets) == 2)
        text += '2';
    const std::string n0 = NameOf(kTableTrx, Field(ConfigDefineCodes::trx_config));
    if (!n0.empty() && (n0[0] == 'A' || n0[0] == 'C'))
        text += n0[0];
    for (int sector = 1; sector <= 2; ++sector)
    {
        const std::string name = NameOf(kTableTrx, Field(ConfigDefineCodes::trx_config + 4 * sector));
        if (name.empty())
            continue;
        if (text.back() == 'C' && name[0] == 'A')
        {
            text += 'A';
            break;
        }
        if (text.back() == 'A' && name[0] == 'C')
        {
            text += 'C';
            break;
        }
    }
    text += BandNameOf(Field(ConfigDefineCodes::trx_config));
    return text;
}

int station_band_code()
{
    const int a = BandOfCode(Field(ConfigDefineCodes::trx_config + 1), 0);
    const int s0 = BandOfCode(Field(ConfigDefineCodes::trx_config), -1);
    const int s1 = BandOfCode(Field(ConfigDefineCodes::trx_config + 4), -1);
    const int s2 = BandOfCode(Field(ConfigDefineCodes::trx_config + 8), -1);
    for (int v : {8, 1, 2, 16})
    {
        if (s0 == v && s1 == v && s2 == v)
            return a + v;
        if ((s0 == v && s1 == v && s2 == -1) || (s0 == v && s1 == -1 && s2 == -1))
            return v;
    }
    if (s0 == 4 || s1 == 4 || s2 == 4)
        return 4;
    if (s0 == -1)
        return -1;
    if (s2 != -1 && s2 != s0)
        return s0 + s2;
    return s0 + s1;
}

void add_climate_set(const char* set_name, const char* climate_system)
{
    ClimateData& climate = Climate();
    ClimateParameterSet set;
    set.climate_code = lookup_code_by_name(kTableClimate, climate_system);
    const std::string name = fitted_text(set_name, kClimateSetNameChars, "climate set name");
    std::memcpy(set.set_name, name.c_str(), name.size() + 1);
    set.next = climate.sets.empty() ? nullptr : &climate.sets.front();
    climate.sets.push_front(set);
    climate.current_set = &climate.sets.front();
}

void add_climate_param(const char* id, const char* value)
{
    ClimateData& climate = Climate();
    ClimateParameterSet* set = climate.current_set;
    if (!set)
    {
        context().log.Write(kLogParamWithoutSet, id ? id : "");
        return;
    }
    if (set->param_count >= kClimateParams)
    {
        context().log.Write(kLogTableFull, "Climate parameter set", kClimateParams, id ? id : "");
        return;
    }
    const std::string fitted_id = fitted_text(id, kClimateParamChars, "climate parameter id");
    const std::string fitted_value = fitted_text(value, kClimateParamChars, "climate parameter value");
    std::memcpy(set->param_ids[set->param_count], fitted_id.c_str(), fitted_id.size() + 1);
    std::memcpy(set->param_values[set->param_count], fitted_value.c_str(), fitted_value.size() + 1);
    ++set->param_count;
}

const ClimateParameterSet* climate_set_list()
{
    ClimateData& climate = Climate();
    return climate.sets.empty() ? nullptr : &climate.sets.front();
}

void set_climate_values_index(int index)
{
    Climate().profile_index = index;
}

int climate_profile_index()
{
    return Climate().profile_index;
}

void add_climate_value(int index, const char* name, const char* value)
{
    Climate().values.push_back(
        ClimateProfileValue{index, fitted_text(name, kClimateValueNameChars, "climate value name"),
                            fitted_text(value, kClimateValueTextChars, "climate value text")});
}

std::vector<ClimateProfileValue> climate_value_list()
{
    const std::vector<ClimateProfileValue>& values = Climate().values;
    return std::vector<ClimateProfileValue>(values.rbegin(), values.rend());
}

void clear_climate_values()
{
    Climate().values.clear();
    Climate().profile_index = 0;
}

} // namespace pomu

extern "C" pomu::ClimateParameterSet** pomu_GetClimateParameters(pomu::ClimateParameterSet** out)
{
    if (pomu::refused_during_build("pomu_GetClimateParameters"))
    {
        if (out)
            *out = nullptr;
        return out;
    }
    if (out)
    {
        std::list<pomu::ClimateParameterSet>& sets = pomu::context().climate.sets;
        *out = sets.empty() ? nullptr : &sets.front();
    }
    return out;
}
