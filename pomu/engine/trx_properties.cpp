// The properties of a TRX configuration read from the form of its name: an optional "P", the CDU-type
// letters, the band digits, lower-case option letters, "_", a number, ".", a number and optionally "/"
// and a number, as in "A9d_4.4" or "PC18_2.4/1". A handful of codes break the rules of their
// family; those exceptions are listed here by code, as the filters have always seen them.
#include "pomu/engine/config_registry.h"
#include "pomu/engine/pomu_context.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace pomu
{

namespace
{

// Both bounds belong to the range, so {11436, 11459} covers 24 codes.
struct CodeRange
{
    int first;
    int last;
};

bool InRanges(int code, std::initializer_list<CodeRange> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](const CodeRange& range) { return code >= range.first && code <= range.last; });
}

bool IsOneOf(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The search is case-sensitive and covers the whole name, not only the option letters, so 'h' and
// 'H' are different options.
bool Holds(const std::string& name, const char* part)
{
    return name.find(part) != std::string::npos;
}

bool Holds(const std::string& name, char letter)
{
    return name.find(letter) != std::string::npos;
}

// The decimal number that starts at pos; 0 when there is none. Saturates rather than overflows.
int NumberAt(const std::string& name, std::size_t pos)
{
    long value = 0;
    for (; pos < name.size() && name[pos] >= '0' && name[pos] <= '9'; ++pos)
        value = std::min(value * 10 + (name[pos] - '0'), 1000000000L);
    // The cap of 1000000000 applied at each digit keeps the value within int, so this cast loses
    // nothing.
    return static_cast<int>(value);
}

// The number right after the first occurrence of the separator; 0 when there is none.
int NumberAfter(const std::string& name, char separator)
{
    const std::size_t pos = name.find(separator);
    return pos == std::string::npos ? 0 : NumberAt(name, pos + 1);
}

// CDU type of the letters at pos, and how many characters they take.
int CduTypeAt(const std::string& name, std::size_t pos, std::size_t* letters)
{
    // Reading past the end gives '\0', so an empty or cut-off name ends in the default case with
    // no letters taken instead of reading out of bounds.
    const char c = pos < name.size() ? name[pos] : '\0';
    const char next = pos + 1 < name.size() ? name[pos + 1] : '\0';
    *letters = 1;
    switch (c)
    {
    case 'A':
        return 1;
    case 'C':
        // The second letter must be tested before plain C is accepted: "CP" takes two characters,
        // while in "C18" the next character is already the band and only one is taken.
        if (next == 'P' || next == 'p')
        {
            *letters = 2;
            return 4;
        }
        return 2;
    case 'D':
        return 3;
    case 'F':
        return 9;
    case 'G':
        return 8;
    case 'J':
        return -4;
    case 'K':
        return -9;
    case 'L':
        return 10;
    case 'M':
    {
        static const struct
        {
            char letter;
            int cdu;
        } kSecondLetters[] = {{'A', -6}, {'B', -7}, {'C', -8}, {'D', -10}, {'F', -11}, {'G', -12}};
        for (const auto& second : kSecondLetters)
            if (next == second.letter)
            {
                *letters = 2;
                return second.cdu;
            }
        // An M followed by none of the listed letters is a family of its own and takes one
        // character, so the band is read right behind it, as in "M9".
        return 7;
    }
    case 'N':
        return -3;
    case 'T':
        return -5;
    case 'V':
        return 5;
    case 'X':
        return 6;
    default:
        // A name without family letters ("P4_0.1") has its band right here.
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            *letters = 0;
        return -1;
    }
}

int BandAt(const std::string& name, std::size_t pos)
{
    // Only a leading 1 needs its second digit: "18" gives 1, "19" gives 2 and any other pair -1.
    // The digits 4, 8 and 9 decide alone, whatever follows them.
    const char c = pos < name.size() ? name[pos] : '\0';
    const char next = pos + 1 < name.size() ? name[pos + 1] : '\0';
    switch (c)
    {
    case '1':
        return next == '8' ? 1 : next == '9' ? 2 : -1;
    case '4':
        return 4;
    case '8':
        return 16;
    case '9':
        return 8;
    default:
        return -1;
    }
}

void SetCombining(TrxConfigProperties& p, const std::string& name, int code)
{
    // The type is read back from the record, so cdu_type has to be stored before this call.
    // Branches that don't set rx_sharing or splitter leave them as the record was constructed.
    const int cdu = p[TrxConfigProperties::cdu_type];
    int& tx = p[TrxConfigProperties::tx_combining];
    if (IsOneOf(cdu, {8, -4, -9, 10}))
    {
        // The first match wins: "_2.3" outranks both letters, and 'H' outranks 'h'.
        tx = Holds(name, "_2.3") ? 9 : Holds(name, 'H') ? 5 : Holds(name, 'h') ? 4 : 3;
        p[TrxConfigProperties::rx_sharing] = Holds(name, 'a') ? 1 : 0;
    }
    else if (cdu == 9)
    {
        tx = 2;
        p[TrxConfigProperties::rx_sharing] = Holds(name, 'a') ? 1 : 0;
    }
    else if (IsOneOf(cdu, {2, 4, -3}))
        tx = 8;
    else if (cdu == 3)
        tx = 2;
    else if (IsOneOf(cdu, {1, 7, -5, -7, -10}))
        tx = 1;
    else if (cdu == 5)
    {
        // These codes get 4 even when their name has no 'h'; for the rest of type 5 the letter
        // decides.
        if (IsOneOf(code, {6018, 6019, 6020, 6024, 6025, 6026, 6028, 6030, 10049, 10051}))
            tx = 4;
        else
            tx = Holds(name, 'h') ? 4 : 3;
    }
    else if (IsOneOf(cdu, {-6, -8, -11, -12}))
    {
        // These four types test 'h' before 'H', the reverse of the order used for types 8, -4, -9
        // and 10, and their values differ too: 'h' gives 8 here and 4 there.
        p[TrxConfigProperties::rx_sharing] = Holds(name, 'a') ? 1 : 0;
        if (Holds(name, "_2.3"))
            tx = 10;
        else if (Holds(name, 'h'))
            tx = 8;
        else if (Holds(name, 'H'))
            tx = cdu == -8 ? 11 : 5;
        else
            tx = 3;
        p[TrxConfigProperties::splitter] = Holds(name, 's') ? 1 : 0;
    }
    else if (cdu == 6)
        tx = 0;
    else
        tx = -1;
}

int RxDiversity(const std::string& name, int code)
{
    const std::size_t underscore = name.find('_');
    const std::string family = name.substr(0, underscore);
    // The length test keeps apart a final 4 that is simply the band: "PMA4" has four characters
    // and falls through, while a five-character family such as "MA184" returns 2. Without an
    // underscore the whole name counts as the family.
    if (family.size() > 4 && family.back() == '4')
        return 2;
    // The number behind the underscore decides the rest: "A9d_4.4" reads 4 and gives 1, "P4_0.1"
    // reads 0 and gives 0. The listed codes stay at 0 even with two or more.
    const int antennas = underscore == std::string::npos ? 0 : NumberAt(name, underscore + 1);
    if (antennas < 2)
        return 0;
    return IsOneOf(code, {5104, 5105, 5134, 5135, 10100, 10101, 10102}) ? 0 : 1;
}

} // namespace

// Letters without a table of their own share 22. A leading 'P' isn't skipped here, so it gives 22
// as well.
int trx_table_of(char first_letter)
{
    switch (first_letter)
    {
    case 'F':
        return 17;
    case 'G':
        return 18;
    case 'J':
        return 19;
    case 'K':
        return 20;
    case 'M':
        return 21;
    default:
        return 22;
    }
}

bool is_trx_table(int table)
{
    return table >= kTableTrxFirst && table <= kTableTrx;
}

// The name gives the first values, then exceptions by code overwrite them, so the order of the
// steps matters. "A9d_4.4" with a code in no exception list gives CDU type 1, band 8, duplexer 1,
// TMA 0, combining 1, diversity 1 and max_trx 4. rbb_kind_bits may be null and is written only for
// the nubo codes, so the caller must set its starting value.
TrxConfigProperties derive_trx_properties(const std::string& name, int code, int* rbb_kind_bits)
{
    TrxConfigProperties p;
    std::size_t pos = !name.empty() && name[0] == 'P' ? 1 : 0;
    std::size_t letters = 0;
    p[TrxConfigProperties::cdu_type] = CduTypeAt(name, pos, &letters);
    p[TrxConfigProperties::freq_band] = BandAt(name, pos + letters);
    // This copy keeps the type read from the name; the later change of cdu_type for code 6007
    // doesn't reach the mg_group choice, which uses the copy.
    const int cdu = p[TrxConfigProperties::cdu_type];
    p[TrxConfigProperties::duplexer] = Holds(name, 'd') ? 1 : 0;
    // These families have a TMA unless the name holds 'd' or the code is listed; all other
    // families have one only when the name holds 't'.
    if (IsOneOf(cdu, {1, 2, 3, 4, 7}))
    {
        const bool without = Holds(name, 'd') || IsOneOf(code, {3, 9, 1002, 1004, 1007, 1009, 1028, 1035,
                                                                1036, 1037, 1038, 1039, 3011});
        p[TrxConfigProperties::tma] = without ? 0 : 1;
    }
    else
        p[TrxConfigProperties::tma] = Holds(name, 't') ? 1 : 0;
    SetCombining(p, name, code);
    p[TrxConfigProperties::rx_diversity] = RxDiversity(name, code);

    // This must follow SetCombining and RxDiversity, whose results it replaces. The slash fields,
    // max_trx and trx_group are still filled in below.
    if (code == 6007)
    {
        // The placeholder configuration: no band and no radio properties at all.
        p[TrxConfigProperties::freq_band] = -1;
        p[TrxConfigProperties::cdu_type] = 6;
        p[TrxConfigProperties::duplexer] = 0;
        for (int field :
             {TrxConfigProperties::tma, TrxConfigProperties::tx_combining, TrxConfigProperties::rx_sharing,
              TrxConfigProperties::rx_diversity, TrxConfigProperties::splitter})
            p[field] = -1;
    }

    p[TrxConfigProperties::has_slash31] = InRanges(code, {{11436, 11459}}) && Holds(name, "/31") ? 1 : 0;
    const std::size_t slash = name.find('/');
    const int variant = slash == std::string::npos ? -1 : NumberAt(name, slash + 1);
    // Only the variants 51 and 52 count; a name without a slash and one like "PC18_2.4/1" both
    // give -1.
    p[TrxConfigProperties::slash5x] = variant == 51 ? 0 : variant == 52 ? 1 : -1;
    p[TrxConfigProperties::max_trx] = NumberAfter(name, '.');

    // This chain comes after RxDiversity because some ranges replace its result. The first one
    // sets only the group and keeps the diversity read from the name.
    if (InRanges(code, {{11444, 11451}, {11468, 11491}}))
        p[TrxConfigProperties::trx_group] = 2;
    else if (InRanges(code, {{11388, 11395}, {11420, 11427}}))
    {
        p[TrxConfigProperties::trx_group] = 2;
        p[TrxConfigProperties::rx_diversity] = -2;
    }
    else if (InRanges(code, {{11396, 11411}}))
    {
        p[TrxConfigProperties::trx_group] = 2;
        p[TrxConfigProperties::rx_diversity] = 1;
    }
    else if (InRanges(code, {{11412, 11419}}))
    {
        p[TrxConfigProperties::trx_group] = 4;
        p[TrxConfigProperties::rx_diversity] = -2;
    }
    else
        p[TrxConfigProperties::trx_group] = 1;

    // None of these codes lies in a range of the chain above, so their trx_group stays 1.
    if (InRanges(code, {{11436, 11443}, {11460, 11467}}))
    {
        p[TrxConfigProperties::nubo_flag] = 1;
        p[TrxConfigProperties::rx_diversity] = -2;
        if (rbb_kind_bits)
            *rbb_kind_bits = kRbbNubo;
    }

    // Type -12 comes only from the letters "MG". For it, 0 means a code outside both lists, while
    // -1 marks every other type.
    if (cdu != -12)
        p[TrxConfigProperties::mg_group] = -1;
    else if (InRanges(code, {{11444, 11459}, {11476, 11483}, {11908, 11939}, {12240, 12391}}))
        p[TrxConfigProperties::mg_group] = 2;
    else if (InRanges(code, {{11420, 11427}, {11436, 11443}, {11460, 11467}, {11484, 11491}, {12392, 12439}}))
        p[TrxConfigProperties::mg_group] = 1;
    else
        p[TrxConfigProperties::mg_group] = 0;
    return p;
}

const TrxConfigProperties TrxPropertyTable::kEmpty{};

TrxConfigProperties& TrxPropertyTable::Make(std::size_t code)
{
    // place_ holds one-based positions so that 0 can mean no record yet: the first record made
    // stores 1 and is found at records_[0]. Adding a record can move the others, so a reference
    // returned earlier must not be kept across a call that makes a new one.
    std::uint16_t& at = place_[code];
    if (at == 0)
    {
        records_.emplace_back();
        at = static_cast<std::uint16_t>(records_.size());
    }
    return records_[at - 1u];
}

void TrxPropertyTable::clear()
{
    // Places and records have to go together, or an old place would point into an empty vector.
    // The swap also releases the memory, which a plain clear() would keep.
    std::fill(place_.begin(), place_.end(), std::uint16_t{0});
    std::vector<TrxConfigProperties>().swap(records_);
}

const TrxConfigProperties* trx_properties_of(int code)
{
    // The check comes before the cast, which would turn a negative code into a huge index.
    if (code < 0 || code >= kTrxPropertyCodes)
        return nullptr;
    return &context().trx_properties[static_cast<std::size_t>(code)];
}

int trx_property(int code, int field)
{
    const TrxConfigProperties* properties = trx_properties_of(code);
    // The -1 returned for a bad code or field is also a regular stored value, such as an unknown
    // band, so callers can't tell the two apart.
    if (!properties || field < 0 || field >= kTrxPropertyFields)
        return -1;
    return (*properties)[field];
}

} // namespace pomu
