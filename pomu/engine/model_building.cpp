// Matching a request to a basic configuration and running its builders. The order of the builder
// calls and their arguments are what the content's modules rely on; the selected record is a copy of
// the stored one (or of the request in the expert method), so the stored lists never change.
#include "pomu/engine/model_building.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/pomu.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace pomu
{

namespace
{

BuildState& Build()
{
    return context().build;
}

bool Allows(const RegistryEntry& entry, int cabinet_type)
{
    return cabinet_type >= 0 && cabinet_type < kCabinetFlags &&
           entry.allowed_cabinets[static_cast<std::size_t>(cabinet_type)];
}

bool AllowsNone(const RegistryEntry& entry)
{
    return entry.allowed_cabinets.none();
}

bool AllowsAny(const RegistryEntry& entry, std::initializer_list<int> types)
{
    for (int type : types)
        if (Allows(entry, type))
            return true;
    return false;
}

bool InList(ConfigRecordView row, int first, int count, int value)
{
    for (int i = first; i < first + count; ++i)
        if (row.values[i] == value)
            return true;
    return false;
}

// The request's transmission goes first in the row: a match in field 3 or 4 swaps with field 2.
void put_first(ConfigDefineCodes& row, int transmission) // fields 3 and 4 are the alternatives
{
    for (int field : {3, 4})
        if (row.values[field] == transmission)
            std::swap(row.values[field], row.values[ConfigDefineCodes::transmission]);
}

int Cabinets(int count)
{
    return count < 0 ? 0 : (count > 6 ? 6 : count);
}

// A system that the registry holds but whose entries all refuse the first cabinet builds nothing for
// the cabinet; say so, since the configuration itself offers the system.
void WarnWithoutSystem(const RegistryEntry* chosen, int table, int code, const std::string& first_cabinet,
                       int cabinet)
{
    if (chosen)
        return;
    for (const RegistryEntry& entry : *registry_list(table))
        if (entry.code == code)
        {
            context().log.Write(kLogNoSystemEntry, table == kTablePower ? "power" : "climate", code,
                                first_cabinet.c_str(), cabinet);
            return;
        }
}

bool SystemsFit(ConfigRecordView row, const ConfigDefineCodes& request, int request_field, int list)
{
    const int cabinets = request.values[ConfigDefineCodes::per_cabinet] != 0
                             ? Cabinets(request.values[ConfigDefineCodes::cabinets])
                             : 1;
    for (int k = 0; k < cabinets; ++k)
    {
        const int q = request.values[request_field + k];
        if (q != kCodeAny && !InList(row, list, 8, q))
            return false;
    }
    return true;
}

bool power_fits_row(ConfigRecordView row, const ConfigDefineCodes& request)
{
    return SystemsFit(row, request, ConfigDefineCodes::power_system, ConfigDefineCodes::power_list);
}

bool climate_fits_row(ConfigRecordView row, const ConfigDefineCodes& request)
{
    return SystemsFit(row, request, ConfigDefineCodes::climate_system, ConfigDefineCodes::climate_list);
}

// The request's power and climate systems of its cabinets go into the accepted row.
void copy_cabinet_choices(ConfigDefineCodes& row, const ConfigDefineCodes& request)
{
    for (int k = 0; k < Cabinets(request.values[ConfigDefineCodes::cabinets]); ++k)
    {
        row.values[ConfigDefineCodes::power_system + k] = request.values[ConfigDefineCodes::power_system + k];
        row.values[ConfigDefineCodes::climate_system + k] =
            request.values[ConfigDefineCodes::climate_system + k];
    }
}

// A request's antenna text replaces the row's; an empty one leaves it.
void copy_antenna_text(ConfigDefineCodes& row, const ConfigDefineCodes& request)
{
    const std::string antenna = GetAntennaText(request);
    if (!antenna.empty())
        SetAntennaText(row, antenna.c_str());
}

// Rows of one to three cabinets only: each cabinet's power and climate choice of the selection must
// fit one of the first four entries of the row's lists.
bool cabinet_sets_fit_selection(ConfigRecordView row, const ConfigSelection* s)
{
    const ConfigRecordView::Values& r = row.values;
    const int cabinets = r[ConfigDefineCodes::cabinets];
    if (cabinets < 1 || cabinets > 3)
        return false;
    auto any_fits = [&](int list, int wanted)
    {
        for (int i = 0; i < 4; ++i)
            if (selection_value_fits(r[list + i], wanted))
                return true;
        return false;
    };
    for (int i = 0; i < cabinets; ++i)
        if (!any_fits(ConfigDefineCodes::power_list, s[27 + 4 * i]))
            return false;
    for (int i = 0; i < cabinets; ++i)
        if (!any_fits(ConfigDefineCodes::climate_list, s[51 + 4 * i]))
            return false;
    return true;
}

std::string TrxNameInList(int table, int code)
{
    for (const RegistryEntry& entry : *registry_list(table))
        if (entry.code == code)
            return entry.name;
    return std::string();
}

void EmptyBuilder(const char*, int, int, int, int, int, int, int, int, int, int, TrxBuildContext*)
{
    raise_sw_revision('Z');
}

// The value after the last -3 of an eight-value list, the second value when there is none.
int AfterLastSeparator(const std::int32_t* values, int list)
{
    int at = -1;
    for (int i = 0; i < 8; ++i)
        if (values[list + i] == kCodeListSeparator)
            at = i;
    return at >= 0 && at < 7 ? values[list + at + 1] : values[list + 1];
}

bool PropertyFits(int code, int field, int wanted)
{
    const TrxConfigProperties* properties = code == -1 ? nullptr : trx_properties_of(code);
    if (!properties)
        return wanted == kCodeAny; // a missing configuration has no properties to fit
    return selection_value_fits((*properties)[field], wanted);
}

struct Slot
{
    const RegistryEntry* entry = nullptr;
    ContentModule builder = nullptr;
    int unit_value = 0;
};

void run_trx_builders(ConfigDefineCodes& m, Slot (&slots)[12], char (&names)[3][40], const int band_mark[3],
                      int count6, bool special)
{
    int r = -1;
    int offset = 8;
    const int gupa_value = cabinet_model_value("Gupa");
    for (int j = 0; j < 12; ++j)
    {
        const int s = j / 4;
        const int a = j % 4;
        Slot& slot = slots[j];
        if (!slot.builder)
        {
            m.values[ConfigDefineCodes::trx_config + j] = -1;
            continue;
        }
        ++r;
        TrxBuildContext build;
        build.special_cabinet = special ? 1 : 0;
        build.sector_re = special && r < m.values[ConfigDefineCodes::sector_count] && r < 6
                              ? &m.values[ConfigDefineCodes::sector_re + 7 * r]
                              : nullptr;
        build.running_index = r;
        const bool offset_on = count6 > 0 && slot.unit_value == gupa_value;
        if (offset_on)
        {
            set_instance_offset(offset);
            offset += 2;
        }
        slot.builder(
            &names[s][a], slot.unit_value, r, band_mark[s], m.values[ConfigDefineCodes::cable_length], -1, 0,
            m.values[ConfigDefineCodes::as_value + j], m.values[ConfigDefineCodes::as_kind_code + j],
            m.values[ConfigDefineCodes::cabinet_value], m.values[ConfigDefineCodes::as_kind + j], &build);
        if (offset_on)
            set_instance_offset(0);
        mark_multi_instance();
    }
}

void build_hardware_model(ConfigDefineCodes& m, const int slot_band[12], const int slot_keep_t[12],
                          int count6)
{
    BuildState& state = Build();
    clear_climate_values();
    const int first = m.values[ConfigDefineCodes::cabinet_type];
    const bool special = is_special_cabinet_type(first);
    std::string cabinet_names[6];
    int model_values[6];
    const RegistryEntry* power[6];
    const RegistryEntry* climate[6];
    const RegistryEntry* dbb[6];
    for (int k = 0; k < 6; ++k)
    {
        lookup_name_by_code(kTableCabinet, m.values[ConfigDefineCodes::cabinet_type + k], cabinet_names[k]);
        model_values[k] = cabinet_model_value(cabinet_names[k]);
        power[k] = find_builder_entry(kTablePower, m.values[ConfigDefineCodes::power_system + k], first);
        climate[k] =
            find_builder_entry(kTableClimate, m.values[ConfigDefineCodes::climate_system + k], first);
        dbb[k] = find_builder_entry(kTableDbb, m.values[ConfigDefineCodes::dbb_types], first);
    }

    // A sector's four names share one text area, each written from its own byte on.
    Slot slots[12];
    char names[3][40] = {};
    for (int j = 0; j < 12; ++j)
    {
        state.saved_trx[j] = m.values[ConfigDefineCodes::trx_config + j];
        const int code = m.values[ConfigDefineCodes::trx_config + j];
        if (code == -1)
            continue;
        const RegistryEntry* entry = nullptr;
        if (special)
        {
            int derived = 0;
            entry = derive_trx_config(code, slot_band[j], slot_keep_t[j], &derived);
            m.values[ConfigDefineCodes::trx_config + j] = derived;
        }
        else
            entry = find_builder_entry(kTableTrx, code, first);
        if (!entry)
            continue;
        Slot& slot = slots[j];
        slot.entry = entry;
        slot.builder = content_module_of(*entry);
        if (count6 <= 0)
            slot.unit_value = model_values[0];
        else if (Allows(*entry, 12))
            slot.unit_value = cabinet_model_value("Hami");
        else if (Allows(*entry, 15))
            slot.unit_value = cabinet_model_value("Heko");
        else
            slot.unit_value = cabinet_model_value("Gupa");
        const int a = j % 4;
        std::strncpy(&names[j / 4][a], entry->name.c_str(),
                     sizeof names[0] - 1 - static_cast<std::size_t>(a));
    }
    int band_mark[3];
    for (int s = 0; s < 3; ++s)
        band_mark[s] = trx_property(m.values[ConfigDefineCodes::trx_config + 4 * s + 3],
                                    TrxConfigProperties::freq_band) == 7
                           ? 2
                           : 0;

    open_instance_block();
    reset_mctr_counter();
    run_trx_builders(m, slots, names, band_mark, count6, special);

    int rx_flag = 0;
    for (int j = 0; j < 12; ++j)
    {
        const int kind = m.values[ConfigDefineCodes::as_kind + j];
        if (m.values[ConfigDefineCodes::trx_config + j] != -1 && (kind == 13 || kind == 14 || kind == 15))
            rx_flag = 1;
    }
    const int site_value = m.values[ConfigDefineCodes::cabinet_value];
    for (int k = 0; k < Cabinets(m.values[ConfigDefineCodes::cabinets]); ++k)
    {
        const char* name = cabinet_names[k].c_str();
        WarnWithoutSystem(power[k], kTablePower, m.values[ConfigDefineCodes::power_system + k],
                          cabinet_names[0], k);
        WarnWithoutSystem(climate[k], kTableClimate, m.values[ConfigDefineCodes::climate_system + k],
                          cabinet_names[0], k);
        if (const ContentModule builder = power[k] ? content_module_of(*power[k]) : nullptr)
            builder(name, model_values[k], 0, 0, 0, k, 0, 0, 0, site_value, rx_flag, nullptr);
        mark_multi_instance();
        if (const ContentModule builder = climate[k] ? content_module_of(*climate[k]) : nullptr)
            builder(name, model_values[k], 0, 0, 0, k, 0, 0, 0, site_value, 0, nullptr);
        mark_multi_instance();
        if (const ContentModule builder = dbb[k] ? content_module_of(*dbb[k]) : nullptr)
            builder(name, model_values[k], 0, 0, 0, k, 0, 0, 0, site_value, 0, nullptr);
    }

    if (first == 21 || first == 23 || first == 25)
    {
        const int t = trx_property(m.values[ConfigDefineCodes::trx_config], TrxConfigProperties::max_trx);
        const int d = 12 - t;
        for (int c = 0; c < t; ++c)
        {
            HardwareRow* to = find_row_by_name("TRX", c);
            const HardwareRow* from = find_row_by_name("TRX", c + d);
            if (to && from)
            {
                to->cabinet = from->cabinet;
                to->rack = from->rack;
                to->shelf = from->shelf;
                to->slot = from->slot;
            }
        }
    }
    reset_instance_positions();
}

void run_builders(BasicHardwareCallback callback, ConfigDefineCodes& m, const ConfigDefineCodes& q,
                  const int slot_band[12], const int slot_keep_t[12])
{
    BuildState& state = Build();
    m.values[ConfigDefineCodes::qorv_equipment] = q.values[ConfigDefineCodes::qorv_equipment];
    const int cabinets = m.values[ConfigDefineCodes::cabinets];
    int n = 0, count6 = 0;
    const int first = q.values[ConfigDefineCodes::cabinet_type];
    if (first == 12 || first == 15 || first == 16)
    {
        for (int k = 0; k < 6; ++k)
        {
            const int type = q.values[ConfigDefineCodes::cabinet_type + k];
            n += (type == 12 || type == 15 || type == 16) ? 1 : 0;
            count6 += type == 6 ? 1 : 0;
        }
        if (m.values[ConfigDefineCodes::master_cabinet_type] == 1)
            --n;
    }
    const char letter = GetRevisionLetter(m);
    if (letter != '0')
        raise_sw_revision(letter);
    // The record is selected before the callback runs: the RU adders read it.
    select_basic_config(m);
    if (callback)
        callback(cabinets, n, count6, 0);
    std::memcpy(state.saved_dbb, &m.values[ConfigDefineCodes::dbb_types], sizeof state.saved_dbb);
    state.saved = true;
    m.values[ConfigDefineCodes::dbb_types] = q.values[ConfigDefineCodes::dbb_types];
    for (int j = 0; j < 12; ++j)
    {
        m.values[ConfigDefineCodes::as_value + j] = q.values[ConfigDefineCodes::as_value + j];
        m.values[ConfigDefineCodes::as_kind_code + j] = q.values[ConfigDefineCodes::as_kind_code + j];
        m.values[ConfigDefineCodes::as_kind + j] = q.values[ConfigDefineCodes::as_kind + j];
    }
    for (int k = 0; k < 6; ++k)
        m.values[ConfigDefineCodes::cabinet_value + k] = q.values[ConfigDefineCodes::cabinet_value + k];
    if (is_special_cabinet_type(first))
        for (int i = ConfigDefineCodes::sector_count; i < ConfigDefineCodes::kSize; ++i)
            m.values[i] = q.values[i];
    select_basic_config(m);
    build_hardware_model(context().basic.selected, slot_band, slot_keep_t, count6);
}

} // namespace

void register_content_module(const char* name, ContentModule module)
{
    if (name)
        Build().modules.emplace_back(name, module);
}

ContentModule content_module_of(const RegistryEntry& entry)
{
    if (entry.builder.kind == ModuleKind::Empty)
        return EmptyBuilder;
    if (entry.builder.kind != ModuleKind::Own)
        return nullptr;
    for (const auto& module : Build().modules)
        if (module.first == entry.name)
            return module.second;
    return nullptr;
}

bool build_value_fits(int row_value, int request_value)
{
    return request_value == row_value || (request_value == kCodeAny && (row_value == -1 || row_value == 0));
}

bool selection_value_fits(int row_value, int selection_value)
{
    return selection_value == kCodeAny || selection_value == row_value;
}

bool is_special_cabinet_type(int cabinet_type)
{
    return cabinet_uses_instance_links(cabinet_type);
}

int cabinet_model_value(const std::string& cabinet_name)
{
    const std::size_t slash = cabinet_name.find('/');
    const std::string model = cabinet_name.substr(0, slash);
    int number = 0;
    for (int code = 1; code < kCabinetFlags && number == 0; ++code)
    {
        const std::string name = CabinetTypeNameTable[code];
        if (name != "xxxx" && name.substr(0, name.find('/')) == model)
            number = code;
    }
    if (number == 0 || slash == std::string::npos)
        return number;
    return number * 100 + std::atoi(cabinet_name.c_str() + slash + 1);
}

int generic_trx_code(int code)
{
    std::string n = TrxNameInList(kTableTrxFirst + 4, code);
    if (n.empty())
        return -1;
    std::size_t i = 0;
    while (i < n.size() && !std::isdigit(static_cast<unsigned char>(n[i])))
        ++i;
    if (i < n.size() && n[i] != '8')
    {
        std::size_t end = i;
        while (end < n.size() && std::isdigit(static_cast<unsigned char>(n[end])))
            ++end;
        n.replace(i, end - i, "8");
    }
    if (n.find('t') == std::string::npos && i < n.size())
    {
        std::size_t at = i + 1;
        while (at < n.size() && std::strchr("8derh", n[at]))
            ++at;
        n.insert(at, "t");
    }
    const std::size_t slash = n.find('/');
    if (slash == std::string::npos)
        n += "1";
    else if (std::atoi(n.c_str() + slash + 1) < 21)
        n = n.substr(0, slash + 1) + "1";
    for (const RegistryEntry& entry : *registry_list(kTableTrxFirst + 4))
        if (entry.name == n)
            return entry.code;
    return -1;
}

const RegistryEntry* derive_trx_config(int code, int band, int keep_t, int* derived_code)
{
    const RegistryEntry* source = find_trx_entry_by_code(code);
    std::string n = source ? source->name : std::string();
    if (band != 16 && n.size() > 2 && n[2] == '8')
    {
        const char* digits = band == 8 ? "9" : band == 1 ? "18" : band == 2 ? "19" : "";
        n = n.substr(0, 2) + digits + n.substr(n.find('8') + 1);
    }
    if (keep_t != 1 && n.size() > 2)
    {
        const std::size_t t = n.find('t');
        if (t != std::string::npos)
            n.erase(t, 1);
    }
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : *registry_list(table))
            if (entry.name == n)
            {
                *derived_code = entry.code;
                return &entry;
            }
    *derived_code = 0;
    return nullptr;
}

bool row_matches_request(ConfigRecordView row, const ConfigDefineCodes& request)
{
    const std::int32_t* q = request.values;
    const ConfigRecordView::Values& r = row.values;
    if (q[ConfigDefineCodes::build_method] != 0 ||
        !build_value_fits(r[ConfigDefineCodes::cabinets], q[ConfigDefineCodes::cabinets]))
        return false;
    if (!InList(row, ConfigDefineCodes::transmission, 3, q[ConfigDefineCodes::transmission]))
        return false;
    for (int k = 0; k < Cabinets(r[ConfigDefineCodes::cabinets]); ++k)
        if (!build_value_fits(r[ConfigDefineCodes::cabinet_type + k],
                              q[ConfigDefineCodes::cabinet_type + k]) ||
            !build_value_fits(r[ConfigDefineCodes::cable_length], q[ConfigDefineCodes::cable_length]))
            return false;
    if (!power_fits_row(row, request) || !climate_fits_row(row, request))
        return false;
    const bool special = is_special_cabinet_type(q[ConfigDefineCodes::cabinet_type]);
    for (int i = ConfigDefineCodes::trx_config; i < ConfigDefineCodes::trx_config + 12; ++i)
    {
        int v = q[i];
        if (v > 0 && special)
            v = generic_trx_code(q[i]);
        if (!build_value_fits(r[i], v))
            return false;
    }
    return true;
}

void take_request(ConfigDefineCodes& row, const ConfigDefineCodes& request)
{
    put_first(row, request.values[ConfigDefineCodes::transmission]);
    copy_cabinet_choices(row, request);
    copy_antenna_text(row, request);
}

bool row_fits_request(ConfigDefineCodes& row, const ConfigDefineCodes& request)
{
    if (!row_matches_request(row, request))
        return false;
    take_request(row, request);
    return true;
}

bool row_matches_selection(ConfigRecordView row, const ConfigSelection* s)
{
    const ConfigRecordView::Values& r = row.values;
    if (!selection_value_fits(r[ConfigDefineCodes::cabinets], s[7]) ||
        !InList(row, ConfigDefineCodes::transmission, 3, s[2]))
        return false;
    for (int k = 0; k < 6; ++k)
        if (!selection_value_fits(r[ConfigDefineCodes::cabinet_type + k], s[15 + k]))
            return false;
    if (!cabinet_sets_fit_selection(row, s))
        return false;
    if (!selection_value_fits(r[ConfigDefineCodes::cable_length], s[75]) ||
        !selection_value_fits(r[ConfigDefineCodes::cable_length], s[76]))
        return false;
    for (int a = 0; a < 4; ++a)
    {
        const int code = r[ConfigDefineCodes::trx_config + a];
        if (!PropertyFits(code, TrxConfigProperties::cdu_type, s[132 + a]) ||
            !PropertyFits(code, TrxConfigProperties::freq_band, s[96 + a]) ||
            (s[6] != 0 && !PropertyFits(code, TrxConfigProperties::max_trx, s[108 + a])) ||
            !PropertyFits(code, TrxConfigProperties::duplexer, s[120 + a]) ||
            !PropertyFits(code, TrxConfigProperties::tma, s[144 + a]) ||
            !PropertyFits(code, TrxConfigProperties::tma_kind, s[156 + a]))
            return false;
    }
    return true;
}

void take_selection(ConfigDefineCodes& row, int transmission)
{
    std::int32_t* r = row.values;
    put_first(row, transmission);
    for (int k = 0; k < r[ConfigDefineCodes::cabinets]; ++k)
    {
        const bool main = r[ConfigDefineCodes::per_cabinet] == 0 ||
                          r[ConfigDefineCodes::cabinet_type + k] == r[ConfigDefineCodes::cabinet_type];
        r[ConfigDefineCodes::power_system + k] =
            main ? r[ConfigDefineCodes::power_list] : AfterLastSeparator(r, ConfigDefineCodes::power_list);
        r[ConfigDefineCodes::climate_system + k] =
            main ? r[ConfigDefineCodes::climate_list]
                 : AfterLastSeparator(r, ConfigDefineCodes::climate_list);
    }
}

bool row_fits_selection(ConfigDefineCodes& row, const ConfigSelection* s)
{
    if (!row_matches_selection(row, s))
        return false;
    take_selection(row, s[2]);
    return true;
}

const RegistryEntry* find_builder_entry(int table, int code, int first)
{
    if (table == kTableTrx)
    {
        const RegistryEntry* found = nullptr;
        for (int list = kTableTrxFirst; list <= kTableTrx; ++list)
            for (const RegistryEntry& entry : *registry_list(list))
                if (entry.code == code)
                {
                    found = &entry; // a later list wins
                    break;
                }
        return found;
    }
    const std::vector<RegistryEntry>* list = registry_list(table);
    if (!list)
        return nullptr;
    for (const RegistryEntry& entry : *list)
    {
        if (entry.code != code)
            continue;
        bool passes = true;
        if (table == kTablePower)
        {
            if (first == 17 || first == 19 || first == 34 || first == 39)
                passes = AllowsAny(entry, {34, 17, 19, 39});
            else if (first == 35)
                passes = Allows(entry, 35);
            else if (first == 36 || first == 40)
                passes = code == 8 ? AllowsNone(entry) : AllowsAny(entry, {36, 40});
            else if (first == 43 || first == 45)
                passes = Allows(entry, first);
            else if (first == 44 || first == 46)
                passes = code == 8 ? AllowsNone(entry) : Allows(entry, first);
            else if (first == 47)
                passes = Allows(entry, 47);
            else if (first == 48 || (first >= 50 && first <= 63))
                passes = AllowsAny(entry, {48, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63});
            else
                passes = AllowsNone(entry);
        }
        else if (table == kTableClimate)
            passes = (first == 36 || first == 40 || first == 44 || first == 46) ? Allows(entry, first)
                                                                                : AllowsNone(entry);
        if (passes)
            return &entry;
    }
    return nullptr;
}

int build_config_model(const ConfigDefineCodes& request, const int slot_band[12], const int slot_keep_t[12])
{
    BuildState& state = Build();
    state.current_first_cabinet = request.values[ConfigDefineCodes::cabinet_type];
    const int method = request.values[ConfigDefineCodes::build_method];
    int chosen = -1;
    ConfigDefineCodes record{};
    if (method == 1 || method == 2)
    {
        const StoredBasicConfigs rows;
        for (int i = 0; i < rows.size() && chosen < 0; ++i)
            if (rows[i].values[ConfigDefineCodes::cabinet_type] ==
                request.values[ConfigDefineCodes::cabinet_type])
                chosen = i;
        record = request;
    }
    else
    {
        const StoredBasicConfigs rows;
        for (int i = 0; i < rows.size() && chosen < 0; ++i)
            if (row_matches_request(rows[i], request))
            {
                chosen = i;
                record = rows[i].Expand();
                take_request(record, request);
            }
    }
    if (chosen < 0)
    {
        state.current_first_cabinet = -1;
        return 0;
    }
    run_builders(basic_config_callback(chosen), record, request, slot_band, slot_keep_t);
    state.current_first_cabinet = -1;
    return 1;
}

int build_station_model(const ConfigDefineCodes& request, const int slot_band[12], const int slot_keep_t[12])
{
    reset_model();
    clear_basic_config_selection();
    Build().saved = false;
    return build_config_model(request, slot_band, slot_keep_t) ? kPomuDone : kPomuNotFound;
}

void finish_build()
{
    BuildState& state = Build();
    if (has_selected_basic_config() && state.saved &&
        is_special_cabinet_type(model_codes().values[ConfigDefineCodes::cabinet_type]))
    {
        ConfigDefineCodes& m = context().basic.selected;
        std::memcpy(&m.values[ConfigDefineCodes::trx_config], state.saved_trx, sizeof state.saved_trx);
        std::memcpy(&m.values[ConfigDefineCodes::dbb_types], state.saved_dbb, sizeof state.saved_dbb);
    }
    reset_model();
    clear_basic_config_selection();
    state.saved = false;
}

int current_first_cabinet()
{
    return Build().current_first_cabinet;
}

} // namespace pomu

extern "C" int pomu_get_config_first(const ConfigSelection* selection, ConfigDefineCodes* out)
{
    using namespace pomu;
    if (refused_during_build("pomu_get_config_first"))
        return kPomuEndOfList;
    try
    {
        BuildState& state = Build();
        state.enumeration.clear();
        state.cursor = 0;
        if (!selection)
            return kPomuEndOfList;
        // The list is walked newest first and each fit goes to the head: the oldest comes out first.
        // Only the places are kept; each record is copied when it is handed out.
        state.enumeration_transmission = selection[2];
        const StoredBasicConfigs rows;
        for (int i = rows.size() - 1; i >= 0; --i)
            if (row_matches_selection(rows[i], selection))
                state.enumeration.push_back(i);
        return pomu_get_config_next(selection, out);
    }
    catch (...)
    {
        return kPomuEndOfList;
    }
}

extern "C" int pomu_get_config_next(const ConfigSelection*, ConfigDefineCodes* out)
{
    if (pomu::refused_during_build("pomu_get_config_next"))
        return kPomuEndOfList;
    pomu::BuildState& state = pomu::context().build;
    if (state.cursor >= state.enumeration.size() || !out)
        return kPomuEndOfList;
    const int index = state.enumeration[state.cursor++];
    if (index >= pomu::basic_config_count())
        return kPomuEndOfList; // the lists were started afresh since
    ConfigDefineCodes record = pomu::basic_config_at(index).Expand();
    pomu::take_selection(record, state.enumeration_transmission);
    *out = record;
    return kPomuDone;
}
