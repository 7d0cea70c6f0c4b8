// The radio-parameter lists of one antenna sector: in the standard method from the basic
// configurations whose TRX configurations fit what the sector already holds, in the expert methods
// from the registry of TRX configurations along a fixed chain of properties.
#include "pomu/engine/config_filter.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/pomu_context.h"

#include <algorithm>

namespace pomu
{

namespace
{

constexpr int kNegativeFamilies[] = {-4, -9, -3, -6, -7, -8, -10, -11, -12, -5};

int RowCode(ConfigRecordView row, int sector, int slot)
{
    return sector >= 0 && sector < 3 && slot >= 0 && slot < 4
               ? row.values[ConfigDefineCodes::trx_config + 4 * sector + slot]
               : -1;
}

int Bound(int param)
{
    switch (param)
    {
    case kWantBand:
        return 24;
    case kWantCduType:
        return 16;
    case kWantMaxTrx:
        return 12;
    case kWantTmaKind:
        return 3;
    case kWantBasicConfig:
        return kTrxPropertyCodes - 1;
    case kWantTxCombining:
        return 11;
    case kWantRxDiversity:
        return 3;
    default:
        return 1;
    }
}

// Ascending flags, and for the CDU types the negative families in their fixed order after them.
class Values
{
public:
    explicit Values(int bound) : flags_(static_cast<std::size_t>(bound) + 1, false) {}
    void Add(int value)
    {
        if (value >= 0 && static_cast<std::size_t>(value) < flags_.size())
            flags_[static_cast<std::size_t>(value)] = true;
        else
            for (std::size_t i = 0; i < std::size(kNegativeFamilies); ++i)
                if (kNegativeFamilies[i] == value)
                    negative_[i] = true;
    }
    int Write(int* out, bool negatives) const
    {
        int n = 0;
        for (std::size_t v = 0; v < flags_.size(); ++v)
            if (flags_[v])
                Put(out, n, static_cast<int>(v));
        if (negatives)
            for (std::size_t i = 0; i < std::size(kNegativeFamilies); ++i)
                if (negative_[i])
                    Put(out, n, kNegativeFamilies[i]);
        return n;
    }

private:
    static void Put(int* out, int& n, int value)
    {
        if (out)
            out[n] = value;
        ++n;
    }
    std::vector<bool> flags_;
    bool negative_[std::size(kNegativeFamilies)] = {};
};

// The filter's four values of a field and the row's four codes of a sector (sectors 0 to 2 only).
void Sector(const ConfigFilter& filter, ConfigRecordView row, int sector, int param, int w[4], int c[4])
{
    const int field = sector_field_of(param);
    const bool inside = field >= 0 && sector >= 0 && sector < 3;
    const std::int32_t* values =
        filter.values + ConfigFilter::kHeader + ConfigFilter::kSectorInts * (inside ? sector : 0);
    for (int a = 0; a < 4; ++a)
    {
        w[a] = inside ? values[field + a] : -1;
        c[a] = inside ? row.values[ConfigDefineCodes::trx_config + 4 * sector + a] : -1;
    }
}

bool Slots(const ConfigFilter& filter, ConfigRecordView row, int sector, int param, bool exact, int n)
{
    int w[4];
    int c[4];
    Sector(filter, row, sector, param, w, c);
    // Nothing chosen passes without a look at the row (slash5x always compares slot 0).
    if (!exact && param != kWantSlash5x && w[0] == -1 && w[1] == -1 && w[2] == -1 && w[3] == -1)
        return true;
    return match_slot_attributes(exact, n, param, w, c);
}

// The row's offer for the parameter in the sector: the property at the first slot not yet chosen,
// when the chosen ones before it are the row's.
int NextValue(const ConfigFilter& filter, ConfigRecordView row, int param, int sector)
{
    int w[4];
    int c[4];
    Sector(filter, row, sector, param, w, c);
    int next = 3;
    for (int a = 0; a < 3; ++a)
        if (w[a] == -1)
        {
            next = a;
            break;
        }
    for (int a = 0; a < next; ++a)
        if (w[a] != property_of(c[a], param))
            return -1;
    return property_of(c[next], param);
}

constexpr int kEight[] = {kWantBand,        kWantCduType,   kWantDuplexer,    kWantTma,
                          kWantTxCombining, kWantRxSharing, kWantRxDiversity, kWantSplitter};

bool EightPass(const ConfigFilter& filter, ConfigRecordView row, int sector, bool exact, int n)
{
    for (int param : kEight)
        if (!Slots(filter, row, sector, param, exact, n))
            return false;
    return true;
}

bool CountsEqual(const ConfigFilter& filter, ConfigRecordView row)
{
    for (int s = 0; s < 3; ++s)
        if (used_slots(row, s) != filter_antenna_system_count(filter, s))
            return false;
    return true;
}

int Mode0Plain(int param, ConfigFilter& filter, int* out)
{
    int index = filter_value(filter, ConfigFilter::index);
    if (param == kWantTxCombining && index > 2)
    {
        index = 2;
        set_filter_value(filter, ConfigFilter::index, 2);
    }
    const int count = param == kWantMaxTrx ? 0 : index;
    const bool folded = filter_value(filter, ConfigFilter::more_than_three_sectors) == 1;
    Values values(Bound(param));
    const SectorsFit fits(filter, param, index, count);
    const StoredBasicConfigs rows;
    for (int i : basic_configs_with_first_cabinet(fits.first_cabinet()))
    {
        const ConfigRecordView row = rows[i];
        if (!fits(row))
            continue;
        if (param == kWantTxCombining && folded)
        {
            if (row.values[ConfigDefineCodes::more_than_three_sectors] != 1)
                continue;
            if (index == 2)
            {
                const int w1 = filter_sector_value(filter, 2, ConfigFilter::tx_combining, 1);
                const int w0 = filter_sector_value(filter, 2, ConfigFilter::tx_combining, 0);
                const int t57 = property_of(row.values[57], kWantTxCombining);
                const int t58 = property_of(row.values[58], kWantTxCombining);
                if (w1 != -1 && w1 == t58)
                    values.Add(t57);
                else if (w0 != -1 && w0 == t57)
                    values.Add(t58);
                continue;
            }
        }
        values.Add(NextValue(filter, row, param, index));
    }
    return values.Write(out, param == kWantCduType);
}

int Mode0TmaKind(const ConfigFilter& filter, int* out)
{
    const int index = filter_value(filter, ConfigFilter::index);
    const bool excluded_site = filter_cabinet_type(filter, 0) == 6 &&
                               (filter_power_system(filter, 0) == 6 || filter_power_system(filter, 0) == 17);
    auto excluded = [](int code)
    {
        return (code >= 5009 && code <= 5011) || (code >= 5015 && code <= 5017) ||
               (code >= 5021 && code <= 5026);
    };
    Values values(3);
    const SectorsFit fits(filter, kWantTmaKind, 2, index);
    const StoredBasicConfigs rows;
    for (int i : basic_configs_with_first_cabinet(fits.first_cabinet()))
    {
        const ConfigRecordView row = rows[i];
        if (!fits(row) || !CountsEqual(filter, row))
            continue;
        for (int a = 0; a < 4; ++a)
        {
            const int code = RowCode(row, index, a);
            if (code != -1 && !(excluded_site && excluded(code)))
                values.Add(property_of(code, kWantTmaKind));
        }
    }
    return values.Write(out, false);
}

int Mode0Bands(const ConfigFilter& filter, int exact_flag, int* out)
{
    const bool exact = exact_flag == 1;
    const int index = filter_value(filter, ConfigFilter::index);
    const int folded = filter_value(filter, ConfigFilter::more_than_three_sectors);
    Values values(24);
    const SiteFit site(filter, 0);
    const StoredBasicConfigs rows;
    for (int i : basic_configs_with_first_cabinet(site.first_cabinet()))
    {
        const ConfigRecordView row = rows[i];
        if (!site(row))
            continue;
        const int row_folded = row.values[ConfigDefineCodes::more_than_three_sectors];
        switch (index)
        {
        case 0:
        {
            if (row_folded != folded)
                break;
            int n = 3;
            for (int a = 0; a < 3; ++a)
                if (filter_sector_value(filter, 0, ConfigFilter::freq_band, a) == -1)
                {
                    n = a;
                    break;
                }
            if (n == 0 || EightPass(filter, row, 0, exact, n))
                values.Add(NextValue(filter, row, kWantBand, 0));
            break;
        }
        case 1:
            if (row_folded == folded && EightPass(filter, row, 0, exact, 4))
                values.Add(NextValue(filter, row, kWantBand, 1));
            break;
        case 2:
        case 3:
        {
            if (!EightPass(filter, row, 0, exact, 4) || !EightPass(filter, row, 1, exact, 4))
                break;
            if (index == 2 && row_folded == 0)
                values.Add(NextValue(filter, row, kWantBand, 2));
            else if (index == 2 && row_folded == 1 &&
                     filter_sector_value(filter, 2, ConfigFilter::freq_band, 0) == -1)
                values.Add(property_of(row.values[57], kWantBand));
            else if (index == 3 && row_folded == 1)
            {
                bool same = true;
                for (int param : {kWantCduType, kWantDuplexer, kWantTma, kWantTxCombining, kWantRxSharing,
                                  kWantRxDiversity, kWantSplitter, kWantBand})
                    same = same && filter_sector_value(filter, 2, sector_field_of(param), 0) ==
                                       property_of(row.values[57], param);
                if (same)
                    values.Add(property_of(row.values[58], kWantBand));
            }
            break;
        }
        case 4:
        case 5:
            if (row_folded == folded && EightPass(filter, row, 0, exact, 4) &&
                EightPass(filter, row, 1, exact, 4) && EightPass(filter, row, 2, exact, 4))
                values.Add(NextValue(filter, row, kWantBand, 2));
            break;
        default:
            break;
        }
    }
    return values.Write(out, false);
}

// The radio-equipment values of a sector against the row's codes: for sectors 0 and 1 the four
// entries of slot 0's arrays, for sector 2 entry 0 of each slot's own array.
bool RadioEquipmentPass(const ConfigFilter& filter, ConfigRecordView row, int sector,
                        bool skip_slash5x = false, bool sector2_as_others = false)
{
    const int params[][2] = {
        {kWantTrxGroup, kReTrxGroup}, {kWantNuboCount, kReNuboFlag}, {kWantSlash5x, kReSlash5x}};
    for (const auto& p : params)
    {
        if (skip_slash5x && p[0] == kWantSlash5x)
            continue;
        int w[4];
        int c[4];
        for (int a = 0; a < 4; ++a)
            c[a] = RowCode(row, sector, a);
        if (sector < 2 || sector2_as_others)
        {
            for (int a = 0; a < 4; ++a)
                w[a] = filter_radio_equipment(filter, sector, 0, p[1], a);
            if ((p[0] == kWantSlash5x || w[0] != -1 || w[1] != -1 || w[2] != -1 || w[3] != -1) &&
                !match_slot_attributes(false, 4, p[0], w, c))
                return false;
        }
        else
            for (int a = 0; a < 4; ++a)
            {
                const int one_w[4] = {filter_radio_equipment(filter, sector, a, p[1], 0), -1, -1, -1};
                const int one_c[4] = {c[a], -1, -1, -1};
                if (!match_slot_attributes(false, 1, p[0], one_w, one_c))
                    return false;
            }
    }
    return true;
}

constexpr int kBasicConfigProperties[] = {kWantBand,     kWantCduType,     kWantDuplexer,  kWantTma,
                                          kWantTmaKind,  kWantTxCombining, kWantRxSharing, kWantRxDiversity,
                                          kWantSplitter, kWantMaxTrx,      kWantYesFlag2,  kWantHasSlash31,
                                          kWantMgGroup};

int Mode0BasicConfigs(const ConfigFilter& filter, int* out)
{
    const int index =
        filter_value(filter, ConfigFilter::index) == 0 || filter_value(filter, ConfigFilter::index) == 1
            ? filter_value(filter, ConfigFilter::index)
            : 2;
    const std::string antenna = filter_antenna_text(filter);
    std::vector<int> codes;
    const SiteFit site(filter, 0);
    const StoredBasicConfigs rows;
    for (int i : basic_configs_with_first_cabinet(site.first_cabinet()))
    {
        const ConfigRecordView row = rows[i];
        if (!site(row) || !CountsEqual(filter, row))
            continue;
        if (!antenna.empty() && antenna != row.AntennaText())
            continue;
        bool fits = true;
        for (int s = 0; s < 3 && fits; ++s)
        {
            for (int param : kBasicConfigProperties)
                fits = fits && Slots(filter, row, s, param, false, 4);
            fits = fits && RadioEquipmentPass(filter, row, s);
        }
        for (int s = 0; s < index && fits; ++s)
            fits = Slots(filter, row, s, kWantBasicConfig, false, 4);
        if (!fits)
            continue;
        int chosen[3];
        for (int a = 0; a < 3; ++a)
            chosen[a] = filter_sector_value(filter, index, ConfigFilter::basic_config, a);
        int first = 0;
        while (first < 3 && chosen[first] != -1)
        {
            if (chosen[first] != RowCode(row, index, first))
            {
                first = -1;
                break;
            }
            ++first;
        }
        if (first < 0)
            continue;
        for (int a = first; a < 4; ++a)
            if (RowCode(row, index, a) != -1)
                codes.push_back(RowCode(row, index, a));
    }
    int bands = 0;
    for (int a = 0; a < 4; ++a)
        bands += filter_sector_value(filter, index, ConfigFilter::freq_band, a) != -1 ? 1 : 0;
    if (bands == 1)
    {
        Values values(kTrxPropertyCodes - 1);
        for (int code : codes)
            values.Add(code);
        return values.Write(out, false);
    }
    // In row order, repeated; the caller's room bounds it.
    const std::size_t n = std::min<std::size_t>(codes.size(), kFilterResultCapacity);
    if (out)
        std::copy(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(n), out);
    return static_cast<int>(n);
}

// ---- Registry mode ----

int MappedType(int type)
{
    if (type >= 20 && type <= 25)
        return 20;
    if (type >= 26 && type <= 31)
        return 26;
    return type;
}

std::vector<int> FamiliesOf(int type)
{
    static const struct
    {
        std::initializer_list<int> types;
        std::initializer_list<int> families;
    } kRows[] = {
        {{1}, {1, 2, 4, 5, 6}},
        {{2, 3, 4}, {1, 2, 3, 4, 5, 6}},
        {{5, 6, 7}, {5, 7}},
        {{9, 11, 19, 36, 39, 40}, {9, 8, 5, 6, -9}},
        {{12}, {-3}},
        {{13, 17}, {8, 5, 6, -4}},
        {{14}, {5, 6, -4}},
        {{15, 16}, {5, -5}},
        {{18, 37}, {9, 8, 5, 6, -4, -9}},
        {{20}, {10}},
        {{32, 33, 38, 42, 43, 44, 45, 46}, {5, -6}},
        {{34}, {5, -7}},
        {{35, 47}, {5, -8}},
        {{41}, {-10}},
        {{48, 51, 52, 53, 56, 57, 59, 61, 63}, {-12}},
        {{50, 54, 55, 58, 60, 62}, {-11}},
    };
    for (const auto& row : kRows)
        for (int t : row.types)
            if (t == type)
                return std::vector<int>(row.families);
    return {};
}

int TrxLimit(int type)
{
    static const struct
    {
        std::initializer_list<int> types;
        int limit;
    } kRows[] = {
        {{1, 15, 16, 17}, 2},
        {{34}, 3},
        {{12}, 4},
        {{2, 3, 4, 13, 14, 35, 47}, 6},
        {{9,  11, 18, 19, 20, 21, 22, 23, 24, 25, 32, 33, 36, 37, 38, 39, 40, 42,
          43, 44, 45, 46, 48, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 63},
         12},
    };
    for (const auto& row : kRows)
        for (int t : row.types)
            if (t == type)
                return row.limit;
    return -1; // always cleared
}

// The property chain of the expert methods, in order.
constexpr int kChain[] = {kWantBand,      kWantCduType,     kWantDuplexer, kWantTma,    kWantTxCombining,
                          kWantRxSharing, kWantRxDiversity, kWantSplitter, kWantMaxTrx, kWantTmaKind};

int EntryProperty(const RegistryEntry& entry, int param, int q_band)
{
    int value = property_of(entry.code, param);
    if (param == kWantBand && value == -1)
        return q_band;
    if (param == kWantTxCombining && entry.allowed_cabinets[7])
        return 8;
    return value;
}

bool ChainEqual(const ConfigFilter& filter, const RegistryEntry& entry, int sector, int slot, int until)
{
    const int q_band = filter_sector_value(filter, sector, ConfigFilter::freq_band, slot);
    for (int link : kChain)
    {
        if (link == until)
            return true;
        if (EntryProperty(entry, link, q_band) !=
            filter_sector_value(filter, sector, sector_field_of(link), slot))
            return false;
    }
    return true;
}

template <class Visit> void ForEachRegistryEntry(Visit visit)
{
    for (int table = kTableTrxFirst; table <= kTableDbb; ++table)
        if (const std::vector<RegistryEntry>* list = registry_list(table))
            for (const RegistryEntry& entry : *list)
                if (entry.builder || entry.extra)
                    visit(entry);
}

int RegistryBasicConfigs(int mode, const ConfigFilter& filter, int* out)
{
    int sector = 0;
    int slot = 0;
    const int index = filter_value(filter, ConfigFilter::index);
    if (index >= 1 && index <= 3)
        slot = index;
    else if (index >= 4 && index <= 7)
        sector = 1, slot = index - 4;
    else if (index == 8)
        sector = 2;
    else if (index == 9 || index == 12)
        sector = 2, slot = 1;
    else if (index == 10 || index == 16)
        sector = 2, slot = 2;
    else if (index == 11 || index == 20)
        sector = 2, slot = 3;
    Values values(kTrxPropertyCodes - 1);
    ForEachRegistryEntry(
        [&](const RegistryEntry& entry)
        {
            if (!ChainEqual(filter, entry, sector, slot, kWantTmaKind) ||
                filter_sector_value(filter, 0, ConfigFilter::tma_kind, 0) !=
                    property_of(entry.code, kWantTmaKind))
                return;
            if (property_of(entry.code, kWantCduType) == -12 &&
                filter_radio_equipment(filter, sector, 0, kReTrxGroup, 0) !=
                    property_of(entry.code, kWantTrxGroup))
                return;
            if (mode == 2)
            {
                values.Add(entry.code);
                return;
            }
            bool rated[6];
            for (int k = 0; k < 6; ++k)
            {
                const int type = filter_cabinet_type(filter, k);
                const int mapped = MappedType(type);
                rated[k] = mapped >= 0 && mapped < kCabinetFlags &&
                           entry.allowed_cabinets[static_cast<std::size_t>(mapped)];
                const int limit = TrxLimit(type);
                if (entry.splitted_flag == 0 && (limit < 0 || property_of(entry.code, kWantMaxTrx) > limit))
                    rated[k] = false;
            }
            const bool split = entry.splitted_flag != 0;
            const bool offered = index == 0
                                     ? rated[0] && (!split || rated[1])
                                     : (!split && (rated[0] || rated[1] || rated[2])) ||
                                           (split && ((rated[0] && rated[1]) || (rated[1] && rated[2])));
            if (offered)
                values.Add(entry.code);
        });
    return values.Write(out, false);
}

int RegistryList(int param, const ConfigFilter& filter, int* out)
{
    const int index = filter_value(filter, ConfigFilter::index);
    Values values(Bound(param));
    std::vector<int> families;
    if (param == kWantCduType)
    {
        int type = filter_cabinet_type(filter, index);
        if (filter_cabinet_type(filter, 1) == -1 && filter_cabinet_type(filter, 2) == -1)
            type = filter_cabinet_type(filter, 0);
        else if (type == -1 && index > 0)
            type = filter_cabinet_type(filter, index - 1);
        families = FamiliesOf(MappedType(type));
    }
    ForEachRegistryEntry(
        [&](const RegistryEntry& entry)
        {
            if (!ChainEqual(filter, entry, index, 0, param))
                return;
            const int value =
                EntryProperty(entry, param, filter_sector_value(filter, index, ConfigFilter::freq_band, 0));
            if (param == kWantCduType && std::find(families.begin(), families.end(), value) == families.end())
                return;
            values.Add(value);
        });
    return values.Write(out, param == kWantCduType);
}

int RegistryBands(const ConfigFilter& filter, int* out)
{
    Values values(24);
    const int first = filter_cabinet_type(filter, 0);
    const bool no_450 =
        first == 50 || first == 54 || first == 55 || first == 58 || first == 60 || first == 62;
    if (const std::vector<RegistryEntry>* list = registry_list(kTableBand))
        for (const RegistryEntry& entry : *list)
            if (!(no_450 && entry.code == 4))
                values.Add(entry.code);
    return values.Write(out, false);
}

} // namespace

int filter_radio_params(int mode, int wanted, ConfigFilter& filter, int exact, int* out)
{
    if (mode < 0 || mode > 2)
        return -1;
    if (mode != 0)
    {
        if (wanted == kWantBand)
            return RegistryBands(filter, out);
        if (wanted == kWantBasicConfig)
            return RegistryBasicConfigs(mode, filter, out);
        return RegistryList(wanted, filter, out);
    }
    switch (wanted)
    {
    case kWantBand:
        return Mode0Bands(filter, exact, out);
    case kWantTmaKind:
        return Mode0TmaKind(filter, out);
    case kWantBasicConfig:
        return Mode0BasicConfigs(filter, out);
    default:
        return Mode0Plain(wanted, filter, out);
    }
}

} // namespace pomu
