// The filters of the Create-IDB dialogs: which values of one parameter still fit a partly chosen
// configuration, answered from the basic-configuration rows (the standard method) or from the
// registry (the expert methods). Lists are gathered as flags over their value range, so they come out
// ascending and without repetitions, in one walk over the rows.
#include "pomu/engine/config_filter.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/pomu_context.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pomu
{

namespace
{

// Codes from 0 up to this bound, exclusive, have a row in the property table; property_of answers
// -1 for the rest.
constexpr int kPropertyCodes = kTrxPropertyCodes;

// What each wanted parameter is compared with: the filter's field in a sector block and the property
// of a TRX configuration; -1 where it has none. The one table of both: every list, the site
// configurations and the basic-configuration update read it.
struct WantedParamFields
{
    // The parameter code is also the index IndexOf writes to, so it must lie from 0 to kParamCodes
    // - 1. A code outside that range stops the build, because the arrays are filled in a constant
    // expression.
    int param;
    int sector_field;
    int property;
};

// A parameter without a row here reads as -1 from both derived arrays: sector_field_of then finds
// no field and property_of no property. A new sector parameter therefore needs its row before
// SectorsFit can compare it.
constexpr WantedParamFields kWantedParamFields[] = {
    {kWantBand, ConfigFilter::freq_band, TrxConfigProperties::freq_band},
    {kWantCduType, ConfigFilter::cdu_type, TrxConfigProperties::cdu_type},
    {kWantDuplexer, ConfigFilter::duplexer, TrxConfigProperties::duplexer},
    {kWantTma, ConfigFilter::tma, TrxConfigProperties::tma},
    {kWantMaxTrx, ConfigFilter::max_trx, TrxConfigProperties::max_trx},
    // Chosen in the radio-equipment arrays, not in a field of its own.
    {kWantTrxGroup, -1, TrxConfigProperties::trx_group},
    {kWantTmaKind, ConfigFilter::tma_kind, TrxConfigProperties::tma_kind},
    // The TRX-configuration code itself.
    {kWantBasicConfig, ConfigFilter::basic_config, -1},
    {kWantTxCombining, ConfigFilter::tx_combining, TrxConfigProperties::tx_combining},
    {kWantRxSharing, ConfigFilter::rx_sharing, TrxConfigProperties::rx_sharing},
    {kWantRxDiversity, ConfigFilter::rx_diversity, TrxConfigProperties::rx_diversity},
    {kWantSplitter, ConfigFilter::splitter, TrxConfigProperties::splitter},
    {kWantNuboCount, -1, TrxConfigProperties::nubo_flag},
    {kWantHasSlash31, ConfigFilter::has_slash31, TrxConfigProperties::has_slash31},
    {kWantYesFlag2, ConfigFilter::yes_flag2, TrxConfigProperties::yes_flag2},
    {kWantMgGroup, ConfigFilter::mg_group, TrxConfigProperties::mg_group},
    // The lists compare it through the radio-equipment arrays; the per-slot values at the end of a
    // sector block are the separate filter's.
    {kWantSlash5x, -1, TrxConfigProperties::slash5x},
};

// kWantSlash5x must stay the highest code in the table, or this bound has to grow with the new
// highest one.
constexpr int kParamCodes = kWantSlash5x + 1;

// The table by parameter code, for the tests that run for every slot of every row.
constexpr std::array<int, kParamCodes> IndexOf(int WantedParamFields::*field)
{
    std::array<int, kParamCodes> index{};
    // A parameter the table leaves out must read as "none". Without the fill it would read as 0,
    // which is a usable field index.
    index.fill(-1);
    for (const WantedParamFields& row : kWantedParamFields)
        index[static_cast<std::size_t>(row.param)] = row.*field;
    return index;
}

constexpr std::array<int, kParamCodes> kSectorFieldOfParam = IndexOf(&WantedParamFields::sector_field);
constexpr std::array<int, kParamCodes> kPropertyOfParam = IndexOf(&WantedParamFields::property);

// The candidates and the registry rows live in the context, not in a call, which is what lets a
// later filter_separate go on from the list an earlier one left.
FilterState& State()
{
    return context().filters;
}

// The twelve codes run from value 49 to 60: sector 2, slot 3 is 49 + 4 * 2 + 3 = 60. A place
// outside the three sectors of four slots answers -1, the same as an unused slot.
int RowCode(ConfigRecordView row, int sector, int slot)
{
    return sector >= 0 && sector < 3 && slot >= 0 && slot < 4
               ? row.values[ConfigDefineCodes::trx_config + 4 * sector + slot]
               : -1;
}

// A set of cabinet type codes as bits: the filters test every row's cabinets against them.
constexpr std::uint64_t CabinetSet(std::initializer_list<int> types)
{
    // Type codes must be 0 to 63, one bit each. Both sets are built as constants, so a code
    // outside that range is a compile error and not an undefined shift.
    std::uint64_t set = 0;
    for (int type : types)
        set |= std::uint64_t{1} << type;
    return set;
}

bool InCabinetSet(std::uint64_t set, int type)
{
    // The range is tested before the shift, since shifting by a negative count or by 64 and more
    // is undefined. An empty cabinet place (-1) is thereby in no set.
    return type >= 0 && type < 64 && ((set >> type) & 1u) != 0;
}

// CabinetTypes uses this split in two ways: it offers only types on the same side as the first
// cabinet, and it looks at a row's second cabinet only when the first one is in the set.
bool IsClassA(int type)
{
    constexpr std::uint64_t kClassA = CabinetSet(
        {1,  2,  3,  4,  9,  11, 13, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
         36, 37, 38, 39, 40, 42, 43, 44, 45, 46, 48, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63});
    return InCabinetSet(kClassA, type);
}

bool IsCpriCabinet(int type)
{
    constexpr std::uint64_t kCpri = CabinetSet({48, 51, 52, 53, 56, 57, 59, 61, 63});
    return InCabinetSet(kCpri, type);
}

// Flags over 0 to the bound; written out ascending.
class Flags
{
public:
    // The bound itself is a valid value, hence the extra flag: Flags(63) takes 0 to 63.
    explicit Flags(int bound) : flags_(static_cast<std::size_t>(bound) + 1, false) {}
    void Add(int value)
    {
        // Callers add row values as they are. The markers -1, -2 and -3 and values above the bound
        // are dropped here, so a new value above a list's bound will not appear until that bound
        // is raised.
        if (value >= 0 && static_cast<std::size_t>(value) < flags_.size())
            flags_[static_cast<std::size_t>(value)] = true;
    }
    // With a null out the values are counted and not written, so a caller can ask for the size
    // first. Otherwise out needs room for up to bound + 1 values. After adding 5, 2 and 5 it
    // writes 2, 5 and returns 2.
    int Write(int* out) const
    {
        int n = 0;
        for (std::size_t v = 0; v < flags_.size(); ++v)
            if (flags_[v])
            {
                if (out)
                    out[n] = static_cast<int>(v);
                ++n;
            }
        return n;
    }

private:
    std::vector<bool> flags_;
};

// The parts of an eight-entry power or climate list.
std::vector<int> ListPart(ConfigRecordView row, int first, bool second)
{
    // Stays -1 for a list that has no separator; the first separator found divides the list.
    int separator = -1;
    for (int i = 0; i < 8; ++i)
        if (row.values[first + i] == kCodeListSeparator)
        {
            separator = i;
            break;
        }
    std::vector<int> part;
    const int from = second ? separator + 1 : 0;
    // For the list 3, 5, -3, 7, -1, -1, -1, -1 the separator is at 2: the first part covers
    // entries 0 and 1 and gives 3, 5; the second covers 3 to 7 and gives 7. Without a separator
    // the first part covers entries 0 to 6 and the second is empty.
    const int to = second ? (separator < 0 ? 0 : 8) : (separator < 0 ? 7 : separator);
    if (second && separator < 0)
        return part;
    for (int i = from; i < to; ++i)
        if (row.values[first + i] != -1 && row.values[first + i] != kCodeListSeparator)
            part.push_back(row.values[first + i]);
    return part;
}

// Values 2 to 4 hold a row's transmission and its two alternatives, and one match is enough. With
// any_three a row whose first value is 3 passes whatever the filter asks for.
bool TransmissionAccepted(const ConfigFilter& filter, ConfigRecordView row, bool any_three)
{
    const int t = filter_value(filter, ConfigFilter::transmission);
    return row.values[2] == t || row.values[3] == t || row.values[4] == t ||
           (any_three && row.values[2] == 3);
}

constexpr int kEightProperties[] = {kWantBand,        kWantCduType,   kWantDuplexer,    kWantTma,
                                    kWantTxCombining, kWantRxSharing, kWantRxDiversity, kWantSplitter};

// What narrows the list grows with the cabinet asked. The first depends on the transmission alone;
// the second also on the master cabinet and on the first cabinet with its power and climate
// system; the third to fifth on the master cabinet and all cabinets before them. Any other index
// gives an empty list.
int Mode0Cabinets(const ConfigFilter& filter, int index, int* out)
{
    Flags flags(63);
    const int master = filter_value(filter, ConfigFilter::master_cabinet_type);
    const StoredBasicConfigs rows;
    // Past the first cabinet only rows of the chosen first cabinet take part.
    for (int i : basic_configs_with_first_cabinet(index == 0 ? kCodeAny : filter_cabinet_type(filter, 0)))
    {
        const ConfigRecordView row = rows[i];
        if (row.values[ConfigDefineCodes::build_method] != 0)
            continue;
        if (index == 0)
        {
            if (TransmissionAccepted(filter, row, true))
                flags.Add(row.values[ConfigDefineCodes::cabinet_type]);
        }
        else if (index == 1)
        {
            if (row.values[ConfigDefineCodes::master_cabinet_type] == master &&
                TransmissionAccepted(filter, row, true) &&
                row.values[ConfigDefineCodes::cabinet_type] == filter_cabinet_type(filter, 0) &&
                allowed_by_list(filter_power_system(filter, 0), row, ConfigDefineCodes::power_list) &&
                allowed_by_list(filter_climate_system(filter, 0), row, ConfigDefineCodes::climate_list))
                flags.Add(row.values[ConfigDefineCodes::cabinet_type + 1]);
        }
        else if (index >= 2 && index <= 4)
        {
            // From the third cabinet on, a transmission of 3 in the row no longer stands for any
            // transmission; the filter's value itself must be among the row's three.
            bool same = row.values[ConfigDefineCodes::master_cabinet_type] == master &&
                        TransmissionAccepted(filter, row, false);
            for (int k = 0; k < index && same; ++k)
                same = row.values[ConfigDefineCodes::cabinet_type + k] == filter_cabinet_type(filter, k);
            // A row with no cabinet at this place holds -1 there, which Flags drops, so it adds
            // nothing to the list.
            if (same)
                flags.Add(row.values[ConfigDefineCodes::cabinet_type + index]);
        }
    }
    return flags.Write(out);
}

int CabinetTypes(int mode, const ConfigFilter& filter, int* out)
{
    if (mode < 0 || mode > 2)
        return -1;
    if (mode == 0)
        return Mode0Cabinets(filter, filter_value(filter, ConfigFilter::index), out);
    // Modes 1 and 2 walk all stored rows and look at neither build method nor transmission. Only
    // the first cabinet already chosen narrows the list.
    Flags flags(63);
    const int first = filter_cabinet_type(filter, 0);
    const StoredBasicConfigs rows;
    for (int i = 0; i < rows.size(); ++i)
    {
        const ConfigRecordView row = rows[i];
        // With no first cabinet chosen, the first cabinet of each row is offered. With type 9,
        // which is in the set, the first two cabinets of a row are looked at and those in the set
        // offered; with type 5, which is not, only the first cabinet is looked at and types
        // outside the set are offered.
        if (first == -1)
            flags.Add(row.values[ConfigDefineCodes::cabinet_type]);
        else
            for (int k = 0; k < (IsClassA(first) ? 2 : 1); ++k)
                if (IsClassA(row.values[ConfigDefineCodes::cabinet_type + k]) == IsClassA(first))
                    flags.Add(row.values[ConfigDefineCodes::cabinet_type + k]);
    }
    return flags.Write(out);
}

// Power systems (parameter 1) and climate systems (2) of the cabinet asked.
int Systems(int mode, const ConfigFilter& filter, bool climate, int* out)
{
    if (mode < 0 || mode > 2)
        return -1;
    // The highest climate code listed is 36 and the highest power code 44; Flags drops values
    // above these.
    Flags flags(climate ? 36 : 44);
    const int list = climate ? ConfigDefineCodes::climate_list : ConfigDefineCodes::power_list;
    const int k = filter_value(filter, ConfigFilter::index);
    if (mode != 0)
    {
        if (k < 0 || k > 5)
            return 0;
        const int type = filter_cabinet_type(filter, k);
        const StoredBasicConfigs rows;
        // The list is the template's: once a row of a template has given it, the next rows of that
        // template add nothing.
        const ConfigDefineCodes* given = nullptr;
        for (int i = 0; i < rows.size(); ++i)
        {
            const ConfigRecordView row = rows[i];
            // Only a template whose list has already been added is skipped. A row that did not
            // match leaves given as it was, because the cabinets are compared row by row and the
            // next row of the same template may still match.
            if (row.values.base == given)
                continue;
            for (int l = 0; l < 6; ++l)
                if (row.values[ConfigDefineCodes::cabinet_type + l] == type)
                {
                    // The whole list is added, both parts of it: the separator and unused entries
                    // are negative and fall out in Add.
                    for (int e = 0; e < 8; ++e)
                        flags.Add(row.values[list + e]);
                    given = row.values.base;
                    break;
                }
        }
        // In mode 2 the list holds 0 even when no row has the cabinet.
        if (mode == 2)
            flags.Add(0);
        return flags.Write(out);
    }
    if (k < 0 || k > 4)
        return 0;
    const int master = filter_value(filter, ConfigFilter::master_cabinet_type);
    const StoredBasicConfigs rows;
    // A row takes part only with the chosen first cabinet.
    for (int i : basic_configs_with_first_cabinet(filter_cabinet_type(filter, 0)))
    {
        const ConfigRecordView row = rows[i];
        // As in Mode0Cabinets, a transmission of 3 in the row stands for any transmission only
        // while one of the first two cabinets is asked.
        if (row.values[ConfigDefineCodes::build_method] != 0 ||
            row.values[ConfigDefineCodes::master_cabinet_type] != master ||
            !TransmissionAccepted(filter, row, k <= 1))
            continue;
        bool takes_part = true;
        // The cabinet asked must match as well as those before it, so its type has to be in the
        // filter before its systems are listed.
        for (int c = 0; c <= k && takes_part; ++c)
            takes_part = row.values[ConfigDefineCodes::cabinet_type + c] == filter_cabinet_type(filter, c);
        // The choices made so far must be allowed by the row's lists.
        const int powers = climate ? k + 1 : k;
        // The power system of a cabinet is chosen before its climate system. For cabinet 1 a power
        // list is narrowed by the power of cabinet 0, a climate list by the powers of cabinets 0
        // and 1; both are narrowed by the climate of cabinet 0.
        for (int c = 0; c < powers && takes_part; ++c)
            takes_part = allowed_by_list(filter_power_system(filter, c), row, ConfigDefineCodes::power_list);
        for (int c = 0; c < k && takes_part; ++c)
            takes_part =
                allowed_by_list(filter_climate_system(filter, c), row, ConfigDefineCodes::climate_list);
        if (!takes_part)
            continue;
        const int chosen0 = climate ? filter_climate_system(filter, 0) : filter_power_system(filter, 0);
        // The climate list of the first cabinet depends on the type of the second one, so that
        // type is taken here; in the other cases it is the type of the cabinet asked.
        const int type = filter_cabinet_type(filter, climate && k == 0 ? 1 : k);
        std::vector<int> values;
        // The order of the cases matters: the first cabinet and open places are settled before
        // per_cabinet is read. With per_cabinet 0 a later cabinet gets the first one's choice.
        // With 1 and the list 3, -3, 6, a cabinet of the first one's type is offered 3 and one of
        // another type 6. Other values give the second part.
        if (!climate && k == 0)
            values = ListPart(row, list, false);
        else if (climate && k == 0 && filter_cabinet_type(filter, 1) == -1)
            values = master == 1 ? std::vector<int>{7} : ListPart(row, list, false);
        else if (type == -1)
            values = ListPart(row, list, false);
        else if (row.values[ConfigDefineCodes::per_cabinet] == 0)
            values = {chosen0};
        else if (row.values[ConfigDefineCodes::per_cabinet] == 1)
            values = ListPart(row, list, type != filter_cabinet_type(filter, 0));
        else
            values = ListPart(row, list, true);
        // The list is the union over the fitting rows; a value needs only one row that allows it.
        for (int v : values)
            flags.Add(v);
    }
    return flags.Write(out);
}

int CableLengths(int mode, const ConfigFilter& filter, int* out)
{
    if (mode < 0 || mode > 2)
        return -1;
    Flags flags(3);
    const int k = filter_value(filter, ConfigFilter::index);
    // With a count of 0 no antenna-system counts are compared, only the sector choices of sectors
    // 0 to k, and of these at most three. The object is built once before the walk because it
    // reads the filter and remembers the last template it judged.
    const SectorsFit fits(filter, kWantCableLength, k, 0);
    const ConfigDefineCodes* lists_of = nullptr;
    unsigned fitting_places = 0;
    const StoredBasicConfigs rows;
    // In the standard method only rows of the filter's first cabinet fit.
    for (int i : basic_configs_with_first_cabinet(mode == 0 ? fits.first_cabinet() : kCodeAny))
    {
        const ConfigRecordView row = rows[i];
        if (mode == 0)
        {
            // Modes 1 and 2 do not use this test; they look for the cabinet with its power and
            // climate entries in the row.
            if (fits(row))
                flags.Add(row.values[ConfigDefineCodes::cable_length]);
            continue;
        }
        // An index outside the six cabinets matches no row, and it must not reach the reads below.
        // Mode 2 still lists its 0.
        if (k < 0 || k > 5)
            continue;
        // The places whose power and climate entries fit come from the template: found once for the
        // rows of a template in a row.
        if (row.values.base != lists_of)
        {
            lists_of = row.values.base;
            fitting_places = 0;
            // Power and climate entries are paired by position. If the power fits at place 1 and
            // the climate at places 1 and 3, only bit 1 is set and the mask is 2.
            for (int l = 0; l < 6; ++l)
                if (row.values[ConfigDefineCodes::power_list + l] == filter_power_system(filter, k) &&
                    row.values[ConfigDefineCodes::climate_list + l] == filter_climate_system(filter, k))
                    fitting_places |= 1u << l;
        }
        // The cabinet must stand at the same place as its two entries. It is tested for each row,
        // since rows of one template may differ in their cabinets and only the mask is shared.
        for (int l = 0; l < 6; ++l)
            if ((fitting_places & (1u << l)) &&
                row.values[ConfigDefineCodes::cabinet_type + l] == filter_cabinet_type(filter, k))
            {
                flags.Add(row.values[ConfigDefineCodes::cable_length]);
                break;
            }
    }
    // Length 0 is offered in mode 2 whether or not a row gave it.
    if (mode == 2)
        flags.Add(0);
    return flags.Write(out);
}

// The filter's own transmission is not read, so the present choice does not shorten the list. The
// mode and the rows' build method play no part either.
int Transmissions(const ConfigFilter& filter, int* out)
{
    Flags flags(3);
    const StoredBasicConfigs rows;
    for (int i : basic_configs_with_first_cabinet(filter_cabinet_type(filter, 0)))
    {
        const ConfigRecordView row = rows[i];
        if (row.values[ConfigDefineCodes::cabinet_type] == filter_cabinet_type(filter, 0))
            for (int f : {2, 3, 4})
                flags.Add(row.values[f]);
    }
    return flags.Write(out);
}

int DbbTypes(int mode, ConfigFilter& filter, int* out)
{
    // This changes the caller's record: the earlier choice is cleared to 0, the value SiteFit
    // takes as no restriction.
    set_filter_value(filter, ConfigFilter::dbb_type, 0);
    Flags flags(37);
    if (mode != 0)
    {
        // Outside mode 0 the rows are not consulted. A first cabinet in the CPRI set is offered
        // all values from 0 to 37, any other only 0.
        if (IsCpriCabinet(filter_cabinet_type(filter, 0)))
            for (int v = 0; v <= 37; ++v)
                flags.Add(v);
        else
            flags.Add(0);
        return flags.Write(out);
    }
    // This starts the separate filter afresh and replaces the candidates of an earlier call; the
    // loop below reads what it left. With no candidate left, 0 is added so that the list is not
    // empty.
    if (filter_separate(0, filter, 0) == 0)
        flags.Add(0);
    for (const ConfigRecordView& row : State().candidates)
        flags.Add(row.values[ConfigDefineCodes::dbb_types]);
    return flags.Write(out);
}

// The result is a count of registry entries and nothing is written to the caller's buffer. A
// registry without the list counts as 0.
int NuboCount()
{
    int n = 0;
    if (const std::vector<RegistryEntry>* list = registry_list(21))
        for (const RegistryEntry& entry : *list)
            n += (entry.rbb_kind_bits & kRbbNubo) ? 1 : 0;
    return n;
}

// ---- Separate filter ----

int SectorsOf(ConfigRecordView row)
{
    // These are the places of SlotOf in reverse order. The highest used one decides: with codes
    // only at 49 and 53 the loop stops at i = 4 and returns 2.
    static const int kSectorCodes[] = {60, 59, 58, 57, 53, 49}; // sectors 5 down to 0
    for (int i = 0; i < 6; ++i)
        if (row.values[kSectorCodes[i]] != -1)
            return 6 - i;
    return 0;
}

// Slot r of 0 to 5: sectors 0 to 2 at slot 0, then sector 2 at slots 1 to 3.
void SlotOf(int r, int& sector, int& slot)
{
    // For r = 4 this gives sector 2, slot 2, which is value 49 + 8 + 2 = 59 of a row.
    sector = r < 3 ? r : 2;
    slot = r < 3 ? 0 : r - 2;
}

void BuildRegistryRows()
{
    FilterState& state = State();
    // The rows are built on the first registry request and kept. The candidates are views based on
    // these records, so adding rows while candidates refer to them could move the records and
    // leave the views dangling.
    if (state.registry_rows_built)
        return;
    state.registry_rows_built = true;
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        if (const std::vector<RegistryEntry>* list = registry_list(table))
            for (const RegistryEntry& entry : *list)
            {
                // A negative code would read as an empty slot, and an empty slot passes every
                // property test.
                if (entry.code < 0)
                    continue;
                // One row is made for each cabinet the entry allows, so an entry allowed in three
                // cabinets gives three candidates and the result of filter_separate counts all
                // three.
                for (int k = 0; k < kCabinetFlags; ++k)
                    if (entry.allowed_cabinets[static_cast<std::size_t>(k)])
                    {
                        ConfigDefineCodes row;
                        ResetConfigDefineCodes(row);
                        // The code goes to the first slot of the first sector, where code_of looks
                        // for it whichever slot is being tested. The values not set here stay -1,
                        // which the power and climate tests accept.
                        row.values[ConfigDefineCodes::trx_config] = entry.code;
                        row.values[ConfigDefineCodes::cabinet_type] = k;
                        row.values[ConfigDefineCodes::cabinets] = 1;
                        state.registry_rows.push_back(row);
                    }
            }
}

// Keeps the passing candidates in their order, within the same vector. The write position never
// gets ahead of the read position, so no candidate is overwritten before it has been tested.
template <class Passes> void Narrow(Passes passes)
{
    std::vector<ConfigRecordView>& list = State().candidates;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (passes(list[i]))
            list[kept++] = list[i];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

// A row's value against a filter value, directly: -1 in the row accepts.
constexpr int kNoProperty = -1;

// A criterion of the separate filter: the sector-block field it reads, the property of the candidate's
// code it compares that with, and whether it applies to registry candidates only.
struct FilterCriterion
{
    int field;
    int property;
    bool registry_only;
};

// One criterion of the separate filter on one candidate. Without a property field the row value itself
// is compared, and -1 in the row accepts; with one, the row value is a TRX-configuration code (-1
// accepts) whose property must be the filter's value, or -2; a property of -1 rejects.
bool candidate_passes(int filter_value_, int row_value, int property)
{
    if (property == kNoProperty)
        return row_value == -1 || row_value == filter_value_;
    if (row_value == -1)
        return true;
    // With a filter value of 3, a code whose property is 3 or -2 stays, and one whose property is
    // 5 or -1 goes.
    const int p = trx_property(row_value, property);
    return p != -1 && (p == -2 || p == filter_value_);
}

} // namespace

// An answer of -1 tells SectorsFit that the parameter has no choice in the sector block, and it
// then makes no test for it.
int sector_field_of(int param)
{
    return param >= 0 && param < kParamCodes ? kSectorFieldOfParam[static_cast<std::size_t>(param)] : -1;
}

// Reads the header only; the sector blocks behind it go through filter_sector_value. An index
// outside the header reads as -1, like a value not chosen.
int filter_value(const ConfigFilter& filter, int index)
{
    return index >= 0 && index < ConfigFilter::kHeader ? filter.values[index] : -1;
}

void set_filter_value(ConfigFilter& filter, int index, int value)
{
    // Unlike the read above, this reaches the whole record, sector blocks included. An index
    // outside the record is ignored.
    if (index >= 0 && index < ConfigFilter::kSize)
        filter.values[index] = value;
}

int filter_cabinet_type(const ConfigFilter& filter, int cabinet)
{
    // Each cabinet's values lie 4 apart, so cabinet 2 is read 8 values after cabinet 0. The power
    // and climate readers below use the same step.
    return cabinet >= 0 && cabinet < 6 ? filter.values[ConfigFilter::cabinet_type + 4 * cabinet] : -1;
}

int filter_power_system(const ConfigFilter& filter, int cabinet)
{
    return cabinet >= 0 && cabinet < 6 ? filter.values[ConfigFilter::power_system + 4 * cabinet] : -1;
}

int filter_climate_system(const ConfigFilter& filter, int cabinet)
{
    return cabinet >= 0 && cabinet < 6 ? filter.values[ConfigFilter::climate_system + 4 * cabinet] : -1;
}

int filter_antenna_system_count(const ConfigFilter& filter, int sector)
{
    return sector >= 0 && sector < 3 ? filter.values[ConfigFilter::antenna_system_count + sector] : -1;
}

std::string filter_antenna_text(const ConfigFilter& filter)
{
    char bytes[16];
    // The text is copied as bytes out of the integer values. The bounded length lets a text that
    // fills all 16 bytes without a NUL end there.
    std::memcpy(bytes, &filter.values[ConfigFilter::antenna_text], sizeof bytes);
    return std::string(bytes, strnlen(bytes, sizeof bytes));
}

int filter_sector_value(const ConfigFilter& filter, int sector, int field, int slot)
{
    // The slot is added to the field, so their sum is what must stay within the block; past its
    // end the read would land in the next sector's values.
    if (sector < 0 || sector > 2 || slot < 0 || slot > 3 || field < 0 ||
        field + slot >= ConfigFilter::kSectorInts)
        return -1;
    return filter.values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * sector + field + slot];
}

int filter_radio_equipment(const ConfigFilter& filter, int sector, int slot, int array, int entry)
{
    // The array argument is an offset, not a number: a slot has 36 values and its arrays start 6
    // apart, from 0 to 30. Slot 1, array 6, entry 2 is 36 + 6 + 2 = 44 values into the radio
    // equipment. The sector is checked by filter_sector_value.
    if (slot < 0 || slot > 3 || entry < 0 || entry > 5 || array < 0 || array > 30)
        return -1;
    return filter_sector_value(filter, sector, ConfigFilter::radio_equipment + 36 * slot + array + entry, 0);
}

bool allowed_by_list(int value, ConfigRecordView row, int first)
{
    // The wildcard -2 in the filter fits any row. Any other value must occur among the eight
    // entries, on either side of the separator; a filter value of -1 thus fits only a list with an
    // unused entry.
    if (value == kCodeAny)
        return true;
    for (int i = 0; i < 8; ++i)
        if (row.values[first + i] == value)
            return true;
    return false;
}

SiteFit::SiteFit(const ConfigFilter& filter, int mode)
    : mode_(mode), master_(filter_value(filter, ConfigFilter::master_cabinet_type)),
      dbb_(filter_value(filter, ConfigFilter::dbb_type)),
      transmission_(filter_value(filter, ConfigFilter::transmission))
{
    // The count must equal the row's cabinet count and is also the number of leading places
    // compared, so the chosen cabinets have to fill the places from 0 without a gap.
    for (int k = 0; k < 6; ++k)
        cabinets_ += filter_cabinet_type(filter, k) != -1 ? 1 : 0;
    for (int k = 0; k < 6; ++k)
    {
        cabinet_[k] = filter_cabinet_type(filter, k);
        power_[k] = filter_power_system(filter, k);
        climate_[k] = filter_climate_system(filter, k);
    }
}

// Only values that rows of one template share may be read here, because the caller reuses the
// answer for the following rows of that template. A test on a value that differs from row to row
// belongs in operator().
bool SiteFit::TemplateFits(ConfigRecordView row) const
{
    if (row.values[2] != transmission_ && row.values[3] != transmission_ && row.values[4] != transmission_)
        return false;
    for (int k = 0; k < cabinets_; ++k)
        if (!allowed_by_list(power_[k], row, ConfigDefineCodes::power_list) ||
            !allowed_by_list(climate_[k], row, ConfigDefineCodes::climate_list))
            return false;
    return true;
}

bool SiteFit::operator()(ConfigRecordView row) const
{
    // Plain comparisons that turn away many rows come first, before the searches through the DBB
    // fields and the lists.
    if (row.values[ConfigDefineCodes::build_method] != mode_ ||
        row.values[ConfigDefineCodes::master_cabinet_type] != master_ ||
        row.values[ConfigDefineCodes::cabinets] != cabinets_)
        return false;
    for (int k = 0; k < cabinets_; ++k)
        if (row.values[ConfigDefineCodes::cabinet_type + k] != cabinet_[k])
            return false;
    // A DBB type of 0 asks for nothing; any other value has to be in one of the row's DBB fields.
    if (dbb_ != 0)
    {
        bool listed = false;
        for (int i = 0; i < kDbbFields && !listed; ++i)
            listed = row.values[ConfigDefineCodes::dbb_types + i] == dbb_;
        if (!listed)
            return false;
    }
    // Every value TemplateFits reads is the template's (the whole record's, for a record kept whole).
    if (row.values.base != last_base_)
    {
        // The call is const but writes this memory of the last template, so one object must not be
        // used by two threads at once. Rows that alternate between templates still get the right
        // answer, with the lists searched again each time.
        last_base_ = row.values.base;
        last_fits_ = TemplateFits(row);
    }
    return last_fits_;
}

// This reads the whole filter again for a single row. A walk over many rows should keep one
// SiteFit and so profit from its remembered template.
bool row_fits_site(const ConfigFilter& filter, ConfigRecordView row, int mode)
{
    return SiteFit(filter, mode)(row);
}

int property_of(int code, int param)
{
    if (code < 0 || code >= kPropertyCodes)
        return -1;
    // The code is its own value for this parameter. The range test above comes first, so an empty
    // slot still answers -1.
    if (param == kWantBasicConfig)
        return code;
    const int field =
        param >= 0 && param < kParamCodes ? kPropertyOfParam[static_cast<std::size_t>(param)] : -1;
    if (field < 0)
        return -1;
    return context().trx_properties[static_cast<std::size_t>(code)][field];
}

bool match_slot_attributes(bool exact, int n, int param, const int w[4], const int c[4])
{
    // A property is looked up only where a choice is compared with it: a dialog asks with most slots
    // open, and every row passes through here.
    const int p0 = param == kWantSlash5x ? property_of(c[0], param) : 0;
    // In exact mode the first n slots must equal the wanted values, with -1 matching only a
    // missing property. Otherwise a wanted -1 leaves the slot open: w = {2, -1, -1, -1} passes
    // when the property of the first code is 2.
    for (int i = 0; i < n && i < 4; ++i)
    {
        if (!exact && w[i] == -1)
        {
            // For this parameter the first slot's choice must equal the first code's property even
            // when the slot at hand is open.
            if (param == kWantSlash5x && w[0] != p0)
                return false;
            continue;
        }
        const int p = property_of(c[i], param);
        if (exact)
        {
            if (w[i] != p)
                return false;
            continue;
        }
        // A property of -2 fits any choice and settles the whole test: the slots after this one
        // are not compared.
        if (p == kCodeAny)
            return true;
        if (w[i] != p)
            return false;
        if (param == kWantSlash5x && w[0] != p0)
            return false;
    }
    return true;
}

SectorsFit::SectorsFit(const ConfigFilter& filter, int param, int last, int count) : site_(filter, 0)
{
    // The antenna-system counts are compared for at most the first two sectors, however large
    // count is.
    for (int s = 0; s < count && s < 2; ++s)
        antenna_systems_[counted_++] = filter_antenna_system_count(filter, s);
    // A slot test passes every row where the filter holds no choice of its field: only the others
    // are kept.
    auto choose = [&](int sector, int property)
    {
        const int field = sector_field_of(property);
        if (field < 0)
            return;
        Choice choice{sector, property, {}};
        bool chosen = false;
        // One chosen slot is enough to keep the test, and all four values go with it; the open
        // ones are passed over in match_slot_attributes.
        for (int a = 0; a < 4; ++a)
        {
            choice.w[a] = filter_sector_value(filter, sector, field, a);
            chosen = chosen || choice.w[a] != -1;
        }
        // At most 27 tests can be kept, which the array must hold: 3 sectors with 8 properties,
        // and 3 more for a param that is not among the eight.
        if (chosen)
            choices_[choice_count_++] = choice;
    };
    for (int i = 0; i <= last && i < 3; ++i)
        for (int property : kEightProperties)
        {
            // The parameter being listed must not be narrowed by its own present choice, or the
            // list would shrink to that choice. The loop after this one adds it back for the first
            // count sectors.
            if (property == param)
                continue;
            // In the last sector band, CDU type, duplexer and TMA are chosen in that order, and a
            // list of one of the latter three is narrowed only by those before it. Listing the
            // duplexer for sector 1 uses the band and CDU type of sector 1, but all properties
            // other than the duplexer of sector 0.
            if (i == last && ((param == kWantCduType && property != kWantBand) ||
                              (param == kWantDuplexer && property != kWantBand && property != kWantCduType) ||
                              (param == kWantTma && property != kWantBand && property != kWantCduType &&
                               property != kWantDuplexer)))
                continue;
            choose(i, property);
        }
    for (int i = 0; i < count && i < 3; ++i)
        choose(i, param);
}

bool SectorsFit::operator()(ConfigRecordView row) const
{
    if (!site_(row))
        return false;
    // The row must use exactly as many slots in the sector as the filter gives antenna systems.
    for (int s = 0; s < counted_; ++s)
        if (used_slots(row, s) != antenna_systems_[s])
            return false;
    for (int i = 0; i < choice_count_; ++i)
    {
        const Choice& choice = choices_[i];
        int c[4];
        // The row's codes are gathered for all four slots, with -1 for an unused one; such a slot
        // fails where the filter holds a choice for it.
        for (int a = 0; a < 4; ++a)
            c[a] = RowCode(row, choice.sector, a);
        if (!match_slot_attributes(false, 4, choice.param, choice.w, c))
            return false;
    }
    return true;
}

// Meant for a single row: the choices are collected from the filter anew on every call.
bool row_fits_sectors(const ConfigFilter& filter, ConfigRecordView row, int param, int last, int count)
{
    return SectorsFit(filter, param, last, count)(row);
}

int filter_separate(int mode, ConfigFilter& filter, int keep)
{
    FilterState& state = State();
    const bool registry = mode != 0;
    // With keep the call narrows what the previous one left, so the result depends on the calls
    // before it. Without keep the list starts again from all rows of the chosen source.
    if (!keep)
    {
        state.candidates.clear();
        // The source is remembered because code_of has to know how the candidates were made, also
        // in a later call that keeps them.
        state.candidates_from_registry = registry;
        if (registry)
        {
            BuildRegistryRows();
            for (const ConfigDefineCodes& row : state.registry_rows)
                state.candidates.push_back(ConfigRecordView(row));
        }
        else
        {
            const StoredBasicConfigs rows;
            state.candidates.reserve(static_cast<std::size_t>(rows.size()));
            for (int i = 0; i < rows.size(); ++i)
                state.candidates.push_back(rows[i]);
        }
    }
    const int cabinet = filter_cabinet_type(filter, 0);
    if (cabinet != -1)
        Narrow(
            [&](ConfigRecordView row)
            { return candidate_passes(cabinet, row.values[ConfigDefineCodes::cabinet_type], kNoProperty); });
    for (int list : {ConfigDefineCodes::power_list, ConfigDefineCodes::climate_list})
    {
        const int value = list == ConfigDefineCodes::power_list ? filter_power_system(filter, 0)
                                                                : filter_climate_system(filter, 0);
        if (value == -1)
            continue;
        Narrow(
            [&](ConfigRecordView row)
            {
                // One fitting entry is enough, and an unused entry fits any value. Registry rows
                // have nothing but unused entries here, so power and climate never remove them.
                for (int i = 0; i < 8; ++i)
                    if (candidate_passes(value, row.values[list + i], kNoProperty))
                        return true;
                return false;
            });
    }
    if (!registry)
    {
        // A sector holds at most four antenna systems, and -1 is a count not chosen: a value beyond
        // those is bounded before it is added, so that no record can make the sum overflow.
        int sum = 0;
        for (int s = 0; s < 3; ++s)
            sum += std::clamp(filter_antenna_system_count(filter, s), -1, 4);
        // Counts of 1, 1 and 1 add up to 3 and keep the rows for which SectorsOf gives 3. A sum
        // below 1 leaves the candidates as they are.
        if (sum >= 1)
            Narrow([&](ConfigRecordView row) { return SectorsOf(row) == sum; });
    }
    for (int r = 0; r < 6; ++r)
    {
        int sector;
        int slot;
        SlotOf(r, sector, slot);
        // Each slot has four values here: three numbers and a letter in the lowest byte of the
        // fourth.
        const int rbb_at =
            ConfigFilter::kHeader + ConfigFilter::kSectorInts * sector + ConfigFilter::rbb + 4 * slot;
        if (registry && filter_sector_value(filter, sector, ConfigFilter::freq_band, slot) != -1)
        {
            char text[32];
            // Very large numbers are cut at 31 characters and still end in a NUL. Such a text is
            // longer than the two names compared below and matches neither.
            std::snprintf(text, sizeof text, "RBB %d%d %d%c", filter.values[rbb_at],
                          filter.values[rbb_at + 1], filter.values[rbb_at + 2],
                          static_cast<char>(filter.values[rbb_at + 3] & 0xFF));
            const int yes2 = filter_sector_value(filter, sector, ConfigFilter::yes_flag2, slot);
            const int re6 = filter_radio_equipment(filter, sector, slot, 6, 0);
            int replacement[4] = {0, 0, 0, 0};
            bool replace = false;
            // RBB 22 1b with the flag at 0 becomes RBB 22 2c, and RBB 12 2a with the flag at 1 and
            // a radio-equipment value of 0 becomes RBB 12 1a. The change is made in the caller's
            // record and has to come before the criteria, which compare the candidates with the
            // new name.
            if (std::strcmp(text, "RBB 22 1b") == 0 && yes2 == 0)
                replace = true, replacement[0] = 2, replacement[1] = 2, replacement[2] = 2,
                replacement[3] = 'c';
            else if (std::strcmp(text, "RBB 12 2a") == 0 && yes2 == 1 && re6 == 0)
                replace = true, replacement[0] = 1, replacement[1] = 2, replacement[2] = 1,
                replacement[3] = 'a';
            if (replace)
            {
                for (int i = 0; i < 3; ++i)
                    filter.values[rbb_at + i] = replacement[i];
                // Only the letter's byte is replaced; the upper three bytes of the value keep
                // their content.
                filter.values[rbb_at + 3] = (filter.values[rbb_at + 3] & ~0xFF) | replacement[3];
            }
        }
        auto code_of = [&](ConfigRecordView row)
        {
            // A registry row has a single code and gives it for all six places, so the choices of
            // every slot narrow the same code. A basic-configuration row gives the code of the
            // slot being tested.
            return state.candidates_from_registry ? row.values[ConfigDefineCodes::trx_config]
                                                  : RowCode(row, sector, slot);
        };
        // A candidate stays only if it passes all criteria, so their order does not change the
        // result. Band, TMA and RBB are compared for registry candidates only.
        const FilterCriterion kCriteria[] = {
            {ConfigFilter::freq_band, TrxConfigProperties::freq_band, true},
            {ConfigFilter::tma, TrxConfigProperties::tma, true},
            {ConfigFilter::max_trx, TrxConfigProperties::max_trx, false},
            {ConfigFilter::rx_diversity, TrxConfigProperties::rx_diversity, false},
            {ConfigFilter::rx_sharing, TrxConfigProperties::rx_sharing, false},
            {ConfigFilter::has_slash31, TrxConfigProperties::has_slash31, false},
            {ConfigFilter::rbb, -1, true},
            {ConfigFilter::mg_group, TrxConfigProperties::mg_group, false},
            {ConfigFilter::slash5x, TrxConfigProperties::slash5x, false}};
        for (const auto& criterion : kCriteria)
        {
            if (criterion.registry_only && !registry)
                continue;
            if (criterion.field == ConfigFilter::rbb)
            {
                const int rbb[4] = {filter.values[rbb_at], filter.values[rbb_at + 1],
                                    filter.values[rbb_at + 2], filter.values[rbb_at + 3] & 0xFF};
                // Four zeros mean that no RBB is asked for, and the criterion is left out.
                if (!rbb[0] && !rbb[1] && !rbb[2] && !rbb[3])
                    continue;
                Narrow(
                    [&](ConfigRecordView row)
                    {
                        const int code = code_of(row);
                        // A candidate without a code in this slot is kept, as candidate_passes
                        // does for the other criteria.
                        if (code == -1)
                            return true;
                        const int p[4] = {trx_property(code, TrxConfigProperties::rbb_first),
                                          trx_property(code, TrxConfigProperties::rbb_second),
                                          trx_property(code, TrxConfigProperties::rbb_third),
                                          trx_property(code, TrxConfigProperties::rbb_letter) & 0xFF};
                        if (p[0] <= 0 && p[1] <= 0 && p[2] <= 0 && p[3] <= 0)
                            return false;
                        return p[0] == rbb[0] && p[1] == rbb[1] && p[2] == rbb[2] && p[3] == rbb[3];
                    });
                continue;
            }
            const int value = filter_sector_value(filter, sector, criterion.field, slot);
            if (value == -1)
                continue;
            Narrow([&](ConfigRecordView row)
                   { return candidate_passes(value, code_of(row), criterion.property); });
        }
    }
    // The candidates stay in the context after the return, for DbbTypes and for the next call with
    // keep.
    return static_cast<int>(state.candidates.size());
}

// Returns the number of values, or -1 for a parameter it does not list. The filter is not const
// because the DBB list resets a choice in it. The exact flag matters to the radio parameters
// alone.
int filter_config_params(int mode, int wantedParam, ConfigFilter& filter, int exact, int* out)
{
    switch (wantedParam)
    {
    case kWantCabinetType:
        return CabinetTypes(mode, filter, out);
    case kWantPowerSystem:
        return Systems(mode, filter, false, out);
    case kWantClimateSystem:
        return Systems(mode, filter, true, out);
    case kWantCableLength:
        return CableLengths(mode, filter, out);
    case kWantTransmission:
        return Transmissions(filter, out);
    case kWantDbbType:
        return DbbTypes(mode, filter, out);
    case kWantNuboCount:
        return NuboCount();
    case kWantBand:
    case kWantCduType:
    case kWantDuplexer:
    case kWantTma:
    case kWantMaxTrx:
    case kWantTmaKind:
    case kWantBasicConfig:
    case kWantTxCombining:
    case kWantRxSharing:
    case kWantRxDiversity:
    case kWantSplitter:
        return filter_radio_params(mode, wantedParam, filter, exact, out);
    default:
        // Some parameters of the table, such as the TRX group or the MG group, end here too: they
        // have properties to compare but no list in this function.
        return -1;
    }
}

} // namespace pomu

extern "C" int pomu_filter_config_params(int mode, int wantedParam, ConfigFilter* filter, int exact,
                                         void** result)
{
    if (pomu::refused_during_build("pomu_filter_config_params"))
        return -1;
    // The callers are on the far side of a C interface, so no exception may leave the function; it
    // becomes the same -1 as a refused request.
    try
    {
        if (!filter)
            return -1;
        // The meaning of result depends on the parameter. Site configurations get the address
        // itself as a pointer to a record pointer; for the other parameters it points to the
        // caller's integer buffer.
        if (wantedParam == pomu::kWantSiteConfigurations)
            return pomu::filter_site_configurations(mode, *filter, reinterpret_cast<SccRecord**>(result));
        // Without a buffer, the lists gathered in Flags are counted and not written.
        int* out = result ? static_cast<int*>(*result) : nullptr;
        return pomu::filter_config_params(mode, wantedParam, *filter, exact, out);
    }
    catch (...)
    {
        return -1;
    }
}

// The unnamed third argument is not used. A return of 0 means no candidates left, but also a call
// refused during a build, a null filter or an exception.
extern "C" int pomu_filter_config_params_separate(int mode, ConfigFilter* filter, int, int keep)
{
    if (pomu::refused_during_build("pomu_filter_config_params_separate"))
        return 0;
    try
    {
        return filter ? pomu::filter_separate(mode, *filter, keep) : 0;
    }
    catch (...)
    {
        return 0;
    }
}
