// What the dialogs read of the candidate list the separate filter left (integer values, RBB texts),
// the basic configuration that fits the radio choices, and the list of complete site configurations.
#include "pomu/engine/config_filter.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/pomu.h"
#include "pomu/engine/pomu_context.h"

#include <algorithm>
#include <cstring>

namespace pomu
{

namespace
{

constexpr std::size_t kKeptTexts = 1000;

FilterState& State()
{
    return context().filters;
}

int RowCode(ConfigRecordView row, int sector, int slot)
{
    return sector >= 0 && sector < 3 && slot >= 0 && slot < 4
               ? row.values[ConfigDefineCodes::trx_config + 4 * sector + slot]
               : -1;
}

// The code a result call reads of a candidate; sectors 3 to 5 are slots 1 to 3 of sector 2.
int CandidateCode(ConfigRecordView row, int sector, int slot)
{
    if (State().candidates_from_registry)
        return row.values[ConfigDefineCodes::trx_config];
    if (sector >= 3 && sector <= 5)
        return RowCode(row, 2, sector - 2);
    return RowCode(row, sector, slot);
}

int SectorsOf(ConfigRecordView row)
{
    static const int kSectorCodes[] = {60, 59, 58, 57, 53, 49};
    for (int i = 0; i < 6; ++i)
        if (row.values[kSectorCodes[i]] != -1)
            return 6 - i;
    return 0;
}

bool IsCpri(int type)
{
    for (int t : {48, 51, 52, 53, 56, 57, 59, 61, 63})
        if (t == type)
            return true;
    return false;
}

// Filter sector fs against the row's sector rs.
bool Slots(const ConfigFilter& filter, ConfigRecordView row, int fs, int rs, int param, int n)
{
    int w[4];
    int c[4];
    const int field = sector_field_of(param);
    for (int a = 0; a < 4; ++a)
        w[a] = filter_sector_value(filter, fs, field, a);
    // Nothing chosen passes without a look at the row.
    if (w[0] == -1 && w[1] == -1 && w[2] == -1 && w[3] == -1)
        return true;
    for (int a = 0; a < 4; ++a)
        c[a] = RowCode(row, rs, a);
    return match_slot_attributes(false, n, param, w, c);
}

// trx_group, nubo_flag and slash5x: four entries of slot 0's arrays, or entry 0 of each slot's own.
bool RadioEquipment(const ConfigFilter& filter, ConfigRecordView row, int fs, int rs, bool per_slot,
                    bool with_slash5x)
{
    const int params[][2] = {
        {kWantTrxGroup, kReTrxGroup}, {kWantNuboCount, kReNuboFlag}, {kWantSlash5x, kReSlash5x}};
    for (const auto& p : params)
    {
        if (!with_slash5x && p[0] == kWantSlash5x)
            continue;
        if (!per_slot)
        {
            int w[4];
            int c[4];
            for (int a = 0; a < 4; ++a)
            {
                w[a] = filter_radio_equipment(filter, fs, 0, p[1], a);
                c[a] = RowCode(row, rs, a);
            }
            if (!match_slot_attributes(false, 4, p[0], w, c))
                return false;
            continue;
        }
        for (int a = 0; a < 4; ++a)
        {
            const int w[4] = {filter_radio_equipment(filter, fs, a, p[1], 0), -1, -1, -1};
            const int c[4] = {RowCode(row, rs, a), -1, -1, -1};
            if (!match_slot_attributes(false, 1, p[0], w, c))
                return false;
        }
    }
    return true;
}

bool RbbSecondFits(const ConfigFilter& filter, ConfigRecordView row)
{
    static const int kSlots[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}};
    for (const auto& at : kSlots)
    {
        const int code = RowCode(row, at[0], at[1]);
        // A slot without a code has no RBB to compare.
        if (code == -1)
            continue;
        const int wanted = filter_sector_value(filter, at[0], ConfigFilter::rbb + 4 * at[1] + 1, 0);
        if (trx_property(code, TrxConfigProperties::rbb_second) != wanted)
            return false;
    }
    return true;
}

struct RadioFitOptions
{
    bool swap = true;       // rows of 6007 compared with sectors 1 and 2 swapped
    int sector2_mode = 0;   // 0 per slot; 1 four entries without slash5x; 2 four entries with it
    int chosen_sectors = 0; // basic configurations chosen in sectors below it must pass
};

bool RadioFits(const ConfigFilter& filter, ConfigRecordView row, const RadioFitOptions& options)
{
    const bool special = row.values[53] == 6007;
    const bool swapped = options.swap && special;
    const bool cpri = IsCpri(filter_cabinet_type(filter, 0));
    // The cheap tests first; all of them must hold.
    const int expected[3] = {special && options.swap ? 1 : used_slots(row, 0),
                             special && options.swap ? 1 : used_slots(row, 1),
                             special && options.swap ? 0 : used_slots(row, 2)};
    for (int s = 0; s < 3; ++s)
        if (expected[s] != filter_antenna_system_count(filter, s))
            return false;
    if (!RbbSecondFits(filter, row))
        return false;
    for (int fs = 0; fs < 3; ++fs)
    {
        const int rs = swapped && fs > 0 ? 3 - fs : fs;
        for (int param :
             {kWantBand, kWantCduType, kWantDuplexer, kWantTma, kWantTmaKind, kWantTxCombining,
              kWantRxSharing, kWantRxDiversity, kWantSplitter, kWantMaxTrx, kWantHasSlash31, kWantMgGroup})
        {
            if (cpri && (param == kWantBand || param == kWantTma))
                continue;
            if (!Slots(filter, row, fs, rs, param, 4))
                return false;
        }
        const bool per_slot = fs == 2 && options.sector2_mode == 0;
        const bool slash5x = !(fs == 2 && options.sector2_mode == 1);
        if (!RadioEquipment(filter, row, fs, rs, per_slot, slash5x))
            return false;
    }
    for (int s = 0; s < options.chosen_sectors && s < 3; ++s)
        if (!Slots(filter, row, s, s, kWantBasicConfig, 4))
            return false;
    return true;
}

std::string RbbText(int code)
{
    const int first = trx_property(code, TrxConfigProperties::rbb_first);
    if (first <= 0)
        return "undefined";
    char text[32];
    std::snprintf(text, sizeof text, "RBB %d%d %d%c", first % 10,
                  trx_property(code, TrxConfigProperties::rbb_second) % 10,
                  trx_property(code, TrxConfigProperties::rbb_third) % 10,
                  static_cast<char>(trx_property(code, TrxConfigProperties::rbb_letter)));
    return text;
}

bool InGroup(int parameter, int code, bool* known)
{
    auto in = [code](int from, int to) { return code >= from && code <= to; };
    *known = true;
    switch (parameter)
    {
    case 19:
        return code > 11763 || in(11436, 11443) || in(11452, 11459);
    case 20:
        return in(11420, 11427) || in(11444, 11451) || in(11468, 11491);
    case 21:
        return in(11436, 11443) || in(11460, 11467);
    case 22:
        return in(11412, 11419);
    case 23:
        return in(11396, 11411);
    case 31:
        return in(11388, 11395);
    default:
        *known = false;
        return false;
    }
}

} // namespace

int filter_int_result(int parameter, int* out, int capacity, int sector, int slot)
{
    FilterState& state = State();
    const int room = out ? std::max(capacity, 0) : 0;
    if (parameter == kWantDbbType)
    {
        bool updated = false;
        for (int code : state.updated_trx_codes)
            updated = updated || code != 0;
        std::vector<bool> flags(38, false);
        for (const ConfigRecordView& row : state.candidates)
        {
            bool same = true;
            for (int i = 0; i < 12 && updated && same; ++i)
                same = state.updated_trx_codes[i] == row.values[ConfigDefineCodes::trx_config + i];
            if (!same)
                continue;
            for (int i = 0; i < kDbbFields; ++i)
                if (row.values[ConfigDefineCodes::dbb_types + i] >= 0 &&
                    row.values[ConfigDefineCodes::dbb_types + i] <= 37)
                    flags[static_cast<std::size_t>(row.values[ConfigDefineCodes::dbb_types + i])] = true;
        }
        int n = 0;
        for (int v = 0; v <= 37 && n < room; ++v)
            if (flags[static_cast<std::size_t>(v)])
                out[n++] = v;
        return n;
    }
    if (parameter == 25 || parameter == 26)
    {
        const std::vector<RegistryEntry>* table = registry_list(21);
        if (!table)
            return 0;
        int count = 0;
        std::size_t c = 0;
        std::size_t t = 0;
        while (c < state.candidates.size() && t < table->size())
        {
            const ConfigRecordView row = state.candidates[c];
            const int code =
                sector >= 3 && sector <= 5 ? RowCode(row, 2, sector - 2) : RowCode(row, sector, 0);
            if (code > 11763 || (code >= 11436 && code <= 11459))
            {
                const RegistryEntry& entry = (*table)[t];
                if (entry.code == code)
                {
                    count += entry.yes_flag == 1 ? 1 : 0;
                    ++c;
                }
                ++t;
            }
            else
                ++c;
        }
        return count;
    }
    static const int kFields[][2] = {
        {4, TrxConfigProperties::freq_band},     {7, TrxConfigProperties::tma},
        {8, TrxConfigProperties::max_trx},       {9, TrxConfigProperties::trx_group},
        {10, TrxConfigProperties::tma_kind},     {13, TrxConfigProperties::rx_sharing},
        {14, TrxConfigProperties::rx_diversity}, {27, TrxConfigProperties::has_slash31},
        {28, TrxConfigProperties::yes_flag2},    {29, TrxConfigProperties::mg_group}};
    int field = -1;
    for (const auto& row : kFields)
        if (row[0] == parameter)
            field = row[1];
    if (field < 0 && parameter != 11 && parameter != 24)
        return -1;
    std::vector<bool> flags(256, false);
    std::vector<int> others;
    for (const ConfigRecordView& row : state.candidates)
    {
        const int code = CandidateCode(row, sector, slot);
        int value;
        if (parameter == 24)
            value = SectorsOf(row);
        else if (parameter == 11)
            value = code;
        else
            value = code == -1 ? -1 : trx_property(code, field);
        if (value >= 0 && value <= 255)
            flags[static_cast<std::size_t>(value)] = true;
        else if (std::find(others.begin(), others.end(), value) == others.end())
            others.push_back(value);
    }
    int n = 0;
    for (int v = 0; v <= 255 && n < room; ++v)
        if (flags[static_cast<std::size_t>(v)])
            out[n++] = v;
    for (int v : others)
        if (n < room)
            out[n++] = v;
    return n;
}

int filter_string_result(int parameter, char** out, int capacity, int sector, int slot)
{
    bool known = false;
    InGroup(parameter, 0, &known);
    if (!known)
        return -1;
    FilterState& state = State();
    state.kept_texts.clear();
    state.kept_texts.reserve(kKeptTexts); // the texts handed out never move
    int n = 0;
    for (const ConfigRecordView& row : state.candidates)
    {
        const int code = CandidateCode(row, sector, slot);
        bool ignored;
        if (!InGroup(parameter, code, &ignored))
            continue;
        const std::string text = RbbText(code);
        bool seen = false;
        for (int i = 0; i < n && !seen; ++i)
            seen = text == out[i];
        if (seen || n >= capacity || state.kept_texts.size() >= kKeptTexts || !out)
            continue;
        state.kept_texts.push_back(text);
        out[n++] = state.kept_texts.back().data();
    }
    return n;
}

int filter_update_basic_config(const ConfigFilter& filter)
{
    FilterState& state = State();
    std::fill(std::begin(state.updated_trx_codes), std::end(state.updated_trx_codes), 0);
    int counts[3];
    for (int s = 0; s < 3; ++s)
        counts[s] = filter_antenna_system_count(filter, s);
    const StoredBasicConfigs rows;
    for (int i = 0; i < rows.size(); ++i)
    {
        const ConfigRecordView row = rows[i];
        // RadioFits's first test, on the rows the swap leaves as they are: most rows fail it.
        if (row.values[53] != 6007 && (used_slots(row, 0) != counts[0] || used_slots(row, 1) != counts[1] ||
                                       used_slots(row, 2) != counts[2]))
            continue;
        if (RadioFits(filter, row, RadioFitOptions{}))
        {
            for (int j = 0; j < 12; ++j)
                state.updated_trx_codes[j] = row.values[ConfigDefineCodes::trx_config + j];
            return 1;
        }
    }
    return 0;
}

int filter_site_configurations(int mode, ConfigFilter& filter, SccRecord** head)
{
    FilterState& state = State();
    state.scc_records.clear();
    if (head)
        *head = nullptr;
    if (mode == 1 || mode == 2)
        return 0;
    if (mode != 0)
        return -1;
    const int index = filter_value(filter, ConfigFilter::index);
    const SiteFit site(filter, 0);
    const StoredBasicConfigs rows;
    for (int i : basic_configs_with_first_cabinet(site.first_cabinet()))
    {
        const ConfigRecordView row = rows[i];
        if (!site(row))
            continue;
        const std::string antenna = row.AntennaText();
        if (antenna.empty())
            continue;
        bool used;
        if (index == 0)
        {
            if (row.values[ConfigDefineCodes::cable_length] !=
                filter_value(filter, ConfigFilter::cable_length))
                continue;
            const int cdu_at = ConfigFilter::kHeader + 2 * ConfigFilter::kSectorInts + ConfigFilter::cdu_type;
            const int dup_at = ConfigFilter::kHeader + 2 * ConfigFilter::kSectorInts + ConfigFilter::duplexer;
            const int cdu = filter.values[cdu_at];
            const int dup = filter.values[dup_at];
            if (row.values[53] == 6007)
                filter.values[cdu_at] = 6, filter.values[dup_at] = 0;
            used = RadioFits(filter, row, RadioFitOptions{});
            filter.values[cdu_at] = cdu;
            filter.values[dup_at] = dup;
        }
        else
            used = RadioFits(filter, row, RadioFitOptions{false, index == 1 ? 1 : 2, index == 1 ? 1 : 2});
        if (!used)
            continue;
        SccRecord record{};
        std::snprintf(record.name, sizeof record.name, "%s", antenna.c_str());
        for (auto& sector : record.ids)
            std::fill(std::begin(sector), std::end(sector), -1);
        for (int s = 0; s < 3; ++s)
            for (int a = 0; a < 4; ++a)
                record.ids[s][a] = RowCode(row, s, a);
        if (row.values[ConfigDefineCodes::more_than_three_sectors] == 1)
            for (int a = 1; a < 4; ++a)
            {
                record.ids[2 + a][0] = record.ids[2][a];
                record.ids[2][a] = -1;
            }
        if (index == 0)
        {
            std::string first;
            std::string second;
            lookup_name_by_code(kTableTrx, record.ids[0][0], first);
            lookup_name_by_code(kTableTrx, record.ids[1][0], second);
            const char* text = "";
            if (first.find("dhtas_4.4/21") != std::string::npos)
                text = "Side-by-side";
            if (second.find("dhtas_4.4/22") != std::string::npos)
                text = "Over-Under";
            if (first.find("MF") != std::string::npos &&
                (antenna == "1x2" || antenna == "2x2" || antenna == "3x2"))
            {
                if (first.find("_2.2/1") != std::string::npos)
                    text = "Left adj.";
                else if (first.find("_2.2/2") != std::string::npos)
                    text = "Right adj.";
            }
            std::snprintf(record.text, sizeof record.text, "%s", text);
        }
        state.scc_records.push_back(record);
    }
    for (std::size_t i = 0; i + 1 < state.scc_records.size(); ++i)
        state.scc_records[i].next = &state.scc_records[i + 1];
    if (head && !state.scc_records.empty())
        *head = &state.scc_records.front();
    return static_cast<int>(state.scc_records.size());
}

} // namespace pomu

extern "C" int pomu_filter_config_params_int_result(int parameter, int* out, int capacity, int sector,
                                                    int slot)
{
    if (pomu::refused_during_build("pomu_filter_config_params_int_result"))
        return 0;
    try
    {
        return pomu::filter_int_result(parameter, out, capacity, sector, slot);
    }
    catch (...)
    {
        return 0;
    }
}

extern "C" int pomu_filter_config_params_string_result(int parameter, char** out, int capacity, int sector,
                                                       int slot)
{
    if (pomu::refused_during_build("pomu_filter_config_params_string_result"))
        return 0;
    try
    {
        return pomu::filter_string_result(parameter, out, capacity, sector, slot);
    }
    catch (...)
    {
        return 0;
    }
}

extern "C" int pomu_filter_update_basic_config(ConfigFilter* filter)
{
    if (pomu::refused_during_build("pomu_filter_update_basic_config"))
        return 0;
    try
    {
        return filter ? pomu::filter_update_basic_config(*filter) : 0;
    }
    catch (...)
    {
        return 0;
    }
}
