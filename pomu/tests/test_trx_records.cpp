// The TRX attribute records: their rows as the table holds them (record form, family order, counts),
// and what the whole content leaves in the registry, read back as the main program reads it: block
// comments, RX-way maps, the SCC comment, the cabinet test of the filters and the MG RBB settings.
// The expected values are the configuration tables' own, written out here family by family, so that a
// fault of the generator or of a hand-kept row shows as a difference.
#include "pomu_test_support.h"

#include "pomu/engine/config_filter.h"
#include "pomu/engine/config_registry.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{

// Splits at one separator character and drops empty pieces, so leading, trailing and doubled
// separators do no harm and an empty text gives no words. The tables below rely on this when they
// line up names with extra blanks.
std::vector<std::string> Words(const std::string& text, char separator = ' ')
{
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string word; std::getline(in, word, separator);)
        if (!word.empty())
            words.push_back(word);
    return words;
}

// Names written with alternatives in braces: "F{9,18}d_2.4/{1,2}" is four names, "A9d_2.2{,/1}" two.
// Several patterns are separated by blanks.
std::vector<std::string> Expand(const std::string& patterns)
{
    // Builds the names from left to right. For "F{9,18}d_2.4/{1,2}" the list grows from "F" to
    // "F9", "F18" and ends as F9d_2.4/1, F9d_2.4/2, F18d_2.4/1, F18d_2.4/2, so the first group
    // varies slowest.
    std::vector<std::string> names;
    for (const std::string& pattern : Words(patterns))
    {
        // Starts with one empty beginning, not with an empty list: each step combines the
        // beginnings with the choices, and combining nothing with choices would stay empty for the
        // whole pattern.
        std::vector<std::string> partial = {""};
        for (std::size_t i = 0; i < pattern.size(); ++i)
        {
            std::vector<std::string> choices;
            if (pattern[i] == '{')
            {
                // The group ends at the first closing brace, so groups cannot be nested and each
                // opening brace needs its partner.
                const std::size_t end = pattern.find('}', i);
                const std::string inside = pattern.substr(i + 1, end - i - 1);
                std::size_t from = 0;
                // Collects the pieces that end at a comma. The piece after the last comma is added
                // separately below, which also makes a group without commas work as a single
                // choice.
                for (std::size_t comma; (comma = inside.find(',', from)) != std::string::npos;
                     from = comma + 1)
                    choices.push_back(inside.substr(from, comma - from));
                // Empty pieces are kept here, unlike in Words: "{,/1}" has to yield "" and "/1",
                // so that "A9d_2.2{,/1}" includes the name without a suffix.
                choices.push_back(inside.substr(from));
                // Leaves the index on the closing brace, and the loop's own increment then steps
                // past it.
                i = end;
            }
            else
                choices = {std::string(1, pattern[i])};
            // The product goes into a fresh list, because the beginnings are still being read
            // while the longer ones are written.
            std::vector<std::string> next;
            for (const std::string& head : partial)
                for (const std::string& choice : choices)
                    next.push_back(head + choice);
            partial = next;
        }
        names.insert(names.end(), partial.begin(), partial.end());
    }
    return names;
}

// The parts of a configuration name: family letters, band digits, flag letters, antennas.TRXs, suffix.
std::string FamilyOf(const std::string& name)
{
    // The family is the run of letters before the first other character: "MA18dhtas_4.4/21" gives
    // "MA", and "XY_0.0/4" gives "XY" because the underscore ends it. The cast to unsigned char is
    // needed since isalpha is undefined for negative character values.
    std::size_t i = 0;
    while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])))
        ++i;
    return name.substr(0, i);
}

std::string BandOf(const std::string& name)
{
    // The band digits start right after the family. "XY_0.0/4" has none there and gives an empty
    // text, so a caller that looks the band up in a map must leave such names out first.
    std::size_t i = FamilyOf(name).size(), j = i;
    while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j])))
        ++j;
    return name.substr(i, j - i);
}

std::string FlagsOf(const std::string& name)
{
    // Takes what stands between the band and the underscore, including digits that follow the
    // letters: "G19dhta4_4.4/81" starts at 1 + 2 = 3, the underscore is at 8, and the result is
    // "dhta4".
    const std::size_t from = FamilyOf(name).size() + BandOf(name).size();
    return name.substr(from, name.find('_') - from);
}

std::string SuffixOf(const std::string& name)
{
    // A name without a slash gives an empty text, which BySuffix matches with the sign "-".
    const std::size_t slash = name.find('/');
    return slash == std::string::npos ? "" : name.substr(slash + 1);
}

// Searches the list chosen by the name's first letter and returns a pointer into the registry, or
// null for a name that is not registered. The pointer is for reading while the list stays as it
// is, and callers test it before use.
const RegistryEntry* Entry(const std::string& name)
{
    for (const RegistryEntry& entry : *registry_list(trx_table_of(name[0])))
        if (entry.name == name)
            return &entry;
    return nullptr;
}

// Looks the comment up by code, not by entry. Where two names share a code the answer belongs to
// the first of them, which is why ExpectEntry compares it only for that entry.
std::string Comment(int code)
{
    char out[kPomuCommentBufferSize];
    // The result becomes a std::string before the local buffer goes out of scope, so callers never
    // hold a pointer into it.
    return pomu_get_block_comment(kTableTrx, code, out);
}

// Reads the map through the public query and checks on the way that its return value agrees with
// its output: 1 with a text, 0 with an empty one.
std::string RxWayMap(int code)
{
    char out[1024];
    const int found = pomu_GetRxWayMapInfo(code, out);
    EXPECT_EQ(found, out[0] ? 1 : 0) << code;
    return out;
}

std::set<int> FlagsSet(const RegistryEntry& entry)
{
    // Starts at code 0, while CabinetCodes below never produces 0. A flag set by mistake at the
    // unused first place therefore shows up as a difference between the two sets.
    std::set<int> codes;
    for (int code = 0; code < kCabinetFlags; ++code)
        if (entry.allowed_cabinets[static_cast<std::size_t>(code)])
            codes.insert(code);
    return codes;
}

// The flags that allowed-cabinet rows of these names set.
std::set<int> CabinetCodes(const std::string& names)
{
    // Translates the cabinet names of a table row into the codes expected in the entry. A name
    // that matches nothing adds nothing, so a misspelt name in a table makes the comparison with
    // FlagsSet fail instead of passing unseen.
    std::set<int> codes;
    for (const std::string& name : Words(names))
    {
        // "Gilu" is not looked up in the name table: it stands for a group of cabinets and sets
        // the one code 20. The condition of the loop below keeps the name out of the search.
        if (name == "Gilu")
            codes.insert(20);
        for (int code = 1; code < kCabinetFlags && name != "Gilu"; ++code)
            if (name == CabinetTypeNameTable[code])
            {
                codes.insert(code);
                // One row name can set two flags. "Kevo" gives 49 and 53, so the five names from
                // "Jiru" to "Kixa" lead to six codes, and the census counts 672 for 53 just as for
                // 49.
                if (code == 49)
                    codes.insert(53); // "Kevo" allows "Kevo/2" too
                break;
            }
    }
    return codes;
}

// The block comment of a TRX configuration: its description, then the allowed-TRX and minimum-CDU
// lines where it has those texts.
std::string BlockComment(const std::string& description, const std::string& trx, const std::string& cdu)
{
    // Rebuilds the expected layout: "MC18d_2.2" with "[0,2]" and "0" becomes the name, the
    // allowed-TRX line, the minimum-CDU line and a closing line break. An empty text leaves out
    // its whole line, and the final "\r\n" stays even when all three texts are empty.
    std::string text = description;
    if (!trx.empty())
        text += "\r\n Allowed Nr of TRX's: " + trx;
    if (!cdu.empty())
        text += "\r\n Min Nr of CDUs's: " + cdu;
    return text + "\r\n";
}

// A record is the group of consecutive table rows that describe one configuration, beginning with
// its description row.
struct Record
{
    std::string name;
    // Points into the rows that trx_record_rows() hands out and does not own them, so that table
    // has to outlive the record.
    std::vector<const CallRow*> rows;
};

std::vector<Record> Records()
{
    std::vector<Record> records;
    for (const CallRow& row : trx_record_rows())
    {
        // A description row opens a new record and the rows after it are added to the newest one.
        // The grouping goes by the kind of row and not by its name, so the test of the record form
        // checks separately that the names agree.
        if (std::strcmp(row.operation, "set_entry_text") == 0)
            records.push_back({std::string(row.name), {}});
        // Rows before the first description have no record to go to and are passed over. The form
        // test therefore insists that the table's first row is a description.
        if (!records.empty())
            records.back().rows.push_back(&row);
    }
    return records;
}

// The records of one run of the family table, by its number (1 to 30).
std::vector<std::string> RunNames(int run)
{
    // Counts a new run each time the family changes, so one family can own several: J has runs 4,
    // 6 and 27. A number outside the table gives an empty list, which then differs from any
    // expected names.
    std::vector<std::string> names;
    int number = 0;
    std::string family;
    for (const Record& record : Records())
    {
        // The family starts as an empty text, so the very first record already raises the number
        // to 1. Both assignments belong to this condition.
        if (FamilyOf(record.name) != family)
            ++number, family = FamilyOf(record.name);
        if (number == run)
            names.push_back(record.name);
    }
    return names;
}

// The place of a row kind in the record form.
int FormRank(const std::string& operation)
{
    // Kinds that share a rank may follow one another in any order or replace each other: a minimum
    // is either a CDU text or a row of unit numbers, both of rank 3, and the rows of an RBB group
    // repeat within rank 4.
    static const std::map<std::string, int> kRanks = {
        {"set_entry_text", 0},     {"set_entry_tma", 1},       {"set_allowed_trx_text", 2},
        {"set_min_cdu_text", 3},   {"set_entry_numbers", 3},   {"set_entry_position_text", 4},
        {"set_entry_rbb_text", 4}, {"set_entry_rbb_name", 4},  {"set_entry_ce_text", 4},
        {"set_entry_yes_flag", 4}, {"set_entry_yes_flag2", 4}, {"set_allowed_cabinet", 5},
    };
    const auto found = kRanks.find(operation);
    // An unknown kind gets -1, which is below the starting rank 0 and so always fails the order
    // check in the form test.
    return found == kRanks.end() ? -1 : found->second;
}

// Counts how often each key occurs. Comparing whole maps finds changed counts and also keys that
// are missing or new.
template <typename Key> std::map<Key, int> Tally(const std::vector<Key>& keys)
{
    std::map<Key, int> counts;
    for (const Key& key : keys)
        ++counts[key];
    return counts;
}

// --- The rows, as the table holds them ------------------------------------------------------------

TEST(TrxRecordRows, RecordsFollowTheRecordFormInTheFamilyOrder)
{
    const std::vector<Record> records = Records();
    // Fatal, because the checks that follow index the rows and compare the records one by one. The
    // size check also makes the access to the first row valid.
    ASSERT_EQ(trx_record_rows().size(), 27034u);
    ASSERT_EQ(records.size(), 3404u);
    // Records() would drop rows standing before the first description without a word, and this
    // check rules that out.
    EXPECT_STREQ(trx_record_rows()[0].operation, "set_entry_text");

    std::set<std::string> names;
    std::vector<std::string> operations, allowed_trx, min_cdu, cabinets;
    for (const Record& record : records)
    {
        // Each configuration may have one record. A second one for the same name would write over
        // parts of the first and still look orderly by itself.
        EXPECT_TRUE(names.insert(record.name).second) << record.name << " has two records";
        int rank = 0;
        for (const CallRow* row : record.rows)
        {
            // Catches a row that stands inside a record but names another configuration, which the
            // grouping in Records() cannot notice.
            EXPECT_EQ(std::string(row->name), record.name);
            // Ranks may repeat but not fall. A record with the ranks 0, 1, 2, 3, 5, 5 passes,
            // while a cabinet row before the allowed-TRX row gives 2 after 5 and fails.
            const int next = FormRank(std::string(row->operation));
            EXPECT_GE(next, rank) << record.name << ": " << row->operation << " out of the record's order";
            rank = next;
            operations.emplace_back(row->operation);
            if (std::strcmp(row->operation, "set_allowed_trx_text") == 0)
                allowed_trx.emplace_back(row->text);
            if (std::strcmp(row->operation, "set_min_cdu_text") == 0)
                min_cdu.emplace_back(row->text);
            if (std::strcmp(row->operation, "set_allowed_cabinet") == 0)
                cabinets.emplace_back(row->text);
        }
        // Where a record has both, the TMA row comes before the split row.
        for (std::size_t i = 1; i < record.rows.size(); ++i)
            EXPECT_FALSE(std::strcmp(record.rows[i - 1]->text, "SPLITTED") == 0 &&
                         std::strcmp(record.rows[i]->text, "TMA") == 0)
                << record.name;
    }

    // The family table: runs of records of one family, with their records and rows.
    struct Run
    {
        std::string family;
        int records;
        int rows;
        // The generated comparison covers all three members, so a run differs as soon as its
        // family, its record count or its row count does.
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> runs;
    for (const Record& record : records)
    {
        // Only a change of family opens a new run, hence two neighbouring runs of one family would
        // be counted as one.
        if (runs.empty() || runs.back().family != FamilyOf(record.name))
            runs.push_back({FamilyOf(record.name), 0, 0});
        ++runs.back().records;
        runs.back().rows += static_cast<int>(record.rows.size());
    }
    // The order is part of the expectation, and the tests below select runs by their position
    // here, counted from 1. The records add up to 3404 and the rows to 27034, so a row added to a
    // record changes the total above, this table and the tallies below together.
    const std::vector<Run> kFamilyTable = {
        {"MC", 38, 152},   {"L", 72, 324},  {"MA", 968, 7300}, {"J", 160, 776},  {"G", 394, 2063},
        {"J", 40, 220},    {"G", 144, 762}, {"K", 248, 1380},  {"G", 298, 1641}, {"MF", 512, 7448},
        {"MG", 160, 3152}, {"A", 12, 67},   {"X", 4, 4},       {"PV", 4, 12},    {"C", 26, 147},
        {"PC", 20, 100},   {"D", 11, 62},   {"PD", 10, 52},    {"Cp", 30, 184},  {"PCp", 20, 100},
        {"M", 30, 138},    {"F", 68, 374},  {"XY", 1, 1},      {"PV", 30, 90},   {"G", 26, 143},
        {"N", 38, 152},    {"J", 4, 22},    {"T", 32, 152},    {"MB", 1, 4},     {"MD", 3, 12},
    };
    // Fatal, since the loop below uses one index for both lists.
    ASSERT_EQ(runs.size(), kFamilyTable.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], kFamilyTable[i])
            << "run " << i + 1 << " " << runs[i].family << " " << runs[i].records << " " << runs[i].rows;

    // The numbers depend on each other: 3404 descriptions less the five dummy records of X and XY
    // leave 3399 allowed-TRX rows, and these split into 3378 minimum-CDU texts and the 21 unit
    // rows of D and PD. All kinds together give 27034.
    const std::map<std::string, int> kRowKinds = {
        {"set_entry_text", 3404},    {"set_entry_tma", 1687},     {"set_allowed_trx_text", 3399},
        {"set_min_cdu_text", 3378},  {"set_entry_numbers", 21},   {"set_entry_position_text", 162},
        {"set_entry_rbb_text", 240}, {"set_entry_rbb_name", 240}, {"set_entry_ce_text", 768},
        {"set_entry_yes_flag", 32},  {"set_entry_yes_flag2", 32}, {"set_allowed_cabinet", 13671},
    };
    EXPECT_EQ(Tally(operations), kRowKinds);
    // The counts add up to the 3399 allowed-TRX rows. The 160 rows of "[0]" are those of the MG
    // records, which allow no other number.
    const std::map<std::string, int> kAllowedTrx = {
        {"[0,2]", 1050},  {"[0,2,4]", 847},
        {"[0,3]", 284},   {"[0,2,4,6]", 283},
        {"[0,1]", 214},   {"[0,2,4,6,8]", 186},
        {"[0]", 160},     {"[0,2,4,6,8,10,12]", 112},
        {"[0..2]", 83},   {"[0,2,4,6,8,10]", 40},
        {"[2]", 24},      {"[1]", 24},
        {"[0,2..4]", 23}, {"[0..6]", 21},
        {"[0..4]", 11},   {"[0,2..6]", 6},
        {"[4]", 6},       {"[8]", 6},
        {"[12]", 6},      {"[6]", 4},
        {"[0..1]", 4},    {"[0,2..12]", 3},
        {"[0..12]", 2},
    };
    EXPECT_EQ(Tally(allowed_trx), kAllowedTrx);
    // Adds up to the 3378 minimum-CDU rows. The 18 rows of "6" are the unsplit 12.12 records: 8 of
    // K and the 10 of G in run 9.
    const std::map<std::string, int> kMinCdu = {{"0", 1786}, {"1", 817}, {"2", 641}, {"3", 116}, {"6", 18}};
    EXPECT_EQ(Tally(min_cdu), kMinCdu);
    // The counts follow from whole families: 968 is the number of MA records, 512 that of MF, and
    // 672 is MF with the 160 MG records. The sum is the 13671 cabinet rows of the tally above.
    const std::map<std::string, int> kCabinetRows = {
        {"Fazo", 968},   {"Gexo", 968},   {"Hupe", 968},   {"Jabo", 968},   {"Buxe", 958},   {"Fuvo", 854},
        {"Jiru", 672},   {"Joka", 672},   {"Kalu", 672},   {"Kevo", 672},   {"Kixa", 672},   {"Fipo", 208},
        {"Dafo", 196},   {"Gavi", 196},   {"Koru", 160},   {"Kusi", 160},   {"Lafe", 160},   {"Feso", 98},
        {"Bira", 85},    {"Gilu", 72},    {"Bemi", 39},    {"Doka", 38},    {"Hami", 38},    {"Diro", 24},
        {"Gupa", 24},    {"Bolu", 21},    {"Heko", 20},    {"Goba", 9},     {"Hiva", 3},     {"Hodu", 3},
        {"Dezu", 1},     {"Kevo/1", 512}, {"Jiru/1", 512}, {"Joka/1", 512}, {"Kixa/1", 512}, {"Kalu/1", 512},
        {"Jufe/1", 512},
    };
    EXPECT_EQ(Tally(cabinets), kCabinetRows);
}

// --- What the whole content leaves in the registry -------------------------------------------------

using TrxRecords = SharedContent;

// Every TRX configuration entry of the lists 17 to 22.
std::vector<const RegistryEntry*> TrxEntries()
{
    // Gathers pointers into the six lists, which stay valid as long as no list is changed. The
    // census only reads.
    std::vector<const RegistryEntry*> entries;
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : *registry_list(table))
            entries.push_back(&entry);
    return entries;
}

TEST_F(TrxRecords, CensusOfTheLoadedRecords)
{
    int described = 0, without = 0;
    std::map<int, int> flags;
    std::map<std::string, int> antenna_units;
    std::set<std::string> splitted;
    int maps = 0, ulvo = 0;
    for (const RegistryEntry* entry : TrxEntries())
    {
        SCOPED_TRACE(entry->name);
        // The builder field is taken as the sign that a record reached the entry. Entries without
        // one still have to behave, and they show what registration alone leaves: no texts, no
        // cabinet flags.
        if (entry->builder)
        {
            EXPECT_NE(entry->description, "");
            ++described;
        }
        else
        {
            // No record: the values of the registration.
            EXPECT_EQ(entry->description, "");
            // With all texts empty just the closing line break of the block comment remains.
            EXPECT_EQ(Comment(entry->code), "\r\n");
            EXPECT_TRUE(FlagsSet(*entry).empty());
            ++without;
        }
        // Counts per cabinet code over all entries. These are entries that hold the flag and not
        // table rows, so the numbers differ from the row tally where a record found no entry or a
        // name sets two codes.
        for (int code : FlagsSet(*entry))
            ++flags[code];
        if (entry->tma_kind)
        {
            antenna_units[entry->name] = entry->tma_kind;
            // The kind is held twice, in the entry and in the property table that the filters
            // read, so both copies have to be written when the record is applied.
            EXPECT_EQ(trx_property(entry->code, TrxConfigProperties::tma_kind), entry->tma_kind);
        }
        if (entry->splitted_flag)
            splitted.insert(entry->name);
        maps += entry->rare().position_text.empty() ? 0 : 1;
        // Tests the single bit of value 4, which the stored-result table expects for the patterns
        // whose last RBB text is "Ulvo".
        ulvo += (entry->rbb_kind_bits & 4) ? 1 : 0;
        // The families whose TMA flag can be read off the letter "t" in the name. The others
        // cannot be tested this way: "A18_2.2" has a TMA row without a "t".
        static const std::set<std::string> kByFlags = {"F", "G", "J", "K", "L", "MA", "MF", "MG", "T"};
        if (kByFlags.count(FamilyOf(entry->name)) && !entry->description.empty())
        {
            EXPECT_EQ(entry->tma_flag, FlagsOf(entry->name).find('t') != std::string::npos ? 1 : 0);
        }
    }
    // 3404 records less the five whose names are not registered.
    EXPECT_EQ(described, 3399);
    EXPECT_EQ(without, 589);

    // The rows per cabinet name less those of the five records without an entry (four of Fuvo, one of
    // Hodu); "Kevo" sets code 53 as well, "Gilu" code 20.
    const std::map<int, int> kFlags = {
        {32, 968}, {33, 968}, {42, 968}, {38, 968}, {11, 958}, {9, 850},  {52, 672}, {48, 672},
        {59, 672}, {49, 672}, {53, 672}, {56, 672}, {50, 512}, {54, 512}, {55, 512}, {58, 512},
        {60, 512}, {62, 512}, {18, 208}, {14, 196}, {13, 196}, {57, 160}, {63, 160}, {51, 160},
        {4, 98},   {2, 85},   {20, 72},  {1, 39},   {35, 38},  {12, 38},  {16, 24},  {6, 24},
        {3, 21},   {15, 20},  {5, 9},    {7, 3},    {41, 2},   {34, 1},
    };
    EXPECT_EQ(flags, kFlags);

    // The values follow the text of the TMA row: "CEU" gives 3, "ACTANT500" gives 1 and
    // "ACTANT1250" gives 2.
    const std::map<std::string, int> kAntennaUnits = {
        {"M9d_2.2/1", 3},  {"M9d_4.4/1", 3},  {"M9d_6.6/1", 3},  {"M18d_2.2/1", 1},
        {"M19d_2.2/1", 1}, {"M18d_4.4/1", 1}, {"M18d_6.6/1", 1}, {"M19d_4.4/1", 1},
        {"M19d_6.6/1", 1}, {"M19d_2.2/2", 2}, {"M19d_4.4/2", 2}, {"M19d_6.6/2", 2},
    };
    EXPECT_EQ(antenna_units, kAntennaUnits);
    // Expands to 2 + 8 names of C, 1 + 4 of D and 5 * 3 = 15 of Cp, which makes 30.
    std::vector<std::string> kSplitted =
        Expand("C9d_2.4{,/1} C{18,19}_{2.4,4.4}{,/1} D9d_2.12 D{18,19}{,d}_2.12 "
               "Cp{9d,18d,19d,18,19}_{2.4/1,2.1/2,2.4/4}");
    EXPECT_EQ(splitted, std::set<std::string>(kSplitted.begin(), kSplitted.end()));
    // The set comparison above would hide a name written twice in the patterns. The size of the
    // unreduced list shows it.
    EXPECT_EQ(kSplitted.size(), 30u);
    EXPECT_EQ(maps, 160); // 162 rows, two of them for names the registry does not hold
    // Seven patterns of the MG table end with "Ulvo", and each has eight names, from four bands
    // with and without "t": 7 * 8 = 56.
    EXPECT_EQ(ulvo, 56);
    ConfigFilter filter{};
    std::vector<int> out(16, 0);
    void* result = out.data();
    // The filter's own count has to give the same 56 as the bits counted over the entries. In this
    // query the number is the return value, and the buffer is supplied because the call takes a
    // result pointer.
    EXPECT_EQ(pomu_filter_config_params(0, kWantNuboCount, &filter, 0, &result), 56);

    // The five records of unregistered names left nothing and said nothing.
    for (const char* name :
         {"G19dhta_3.4/1", "G19dhta_3.4/3", "G19dhta4_4.4/81", "G19dhta4_4.4/82", "MD18d_1.1"})
        EXPECT_EQ(lookup_code_by_name(kTableTrx, name), -1) << name;
    // The whole log is compared with the stored text, so a message caused by one of the
    // unregistered records would fail here.
    EXPECT_GOLDEN(Log(), "init.err");
}

// The examples of the configuration tables, byte for byte as the main program gets them.
TEST_F(TrxRecords, BlockCommentsOfTheTablesExamples)
{
    // Each comment is fetched the way a caller does it, from name to code to text, so a wrong code
    // in the lookup also shows as a wrong comment.
    const struct
    {
        const char* name;
        std::string comment;
    } kComments[] = {
        {"MC18d_2.2", "MC18d_2.2\r\n Allowed Nr of TRX's: [0,2]\r\n Min Nr of CDUs's: 0\r\n"},
        {"MA18dt_2.2/3", "MA18dt_2.2/3\r\n Allowed Nr of TRX's: [0,2]\r\n Min Nr of CDUs's: 0\r\n"},
        {"MF8dt_3.3/2", "MF8dt_3.3/2\r\n Allowed Nr of TRX's: [0,3]\r\n Min Nr of CDUs's: 0\r\n"},
        {"G18dh_2.3/3", "G18dh_2.3/3\r\n Allowed Nr of TRX's: [0,2,4]\r\n Min Nr of CDUs's: 1\r\n"},
        {"G18dh_2.3/2", "G18dh_2.3/2\r\n Allowed Nr of TRX's: [0,3]\r\n Min Nr of CDUs's: 2\r\n"},
        // Minimum units instead of a minimum-CDU text: no CDU line.
        {"D9d_2.12",
         "12 TRU (GSM 900), 6 CU, 2 FUd (duplexer), 2 DU, connected to 2 antennas, in two Bira, Bolu "
         "or Feso cabinets. Min config 2 TRU.\r\n Allowed Nr of TRX's: [0,2..12]\r\n"},
        // A dummy record is its description alone.
        {"X18_0.0/4", "Dummy BB. Defines a 4-TRU gap. No TRUs or CDUs.\r\n"},
        {"XY_0.0/4", "Dummy BB. Defines a 4-TRX gap. No dTRUs or CDUs.\r\n"},
        // The control byte after the tested configuration's name comes through as it stands.
        {"PCp18_2.4/2",
         "Production BB. Used in the Master cabinet when testing Cp18_2.4\x04. 2 TRU (GSM 1800), 1 "
         "CDU connected to 2 antennas with ALNA, in Bemi cabinet. Min config 1 TRU.\r\n Allowed Nr "
         "of TRX's: [0..2]\r\n Min Nr of CDUs's: 1\r\n"},
        {"PC18_2.4/2",
         "Production BB. Used in the Master cabinet when testing C18_2.4\x01. 2 TRU (GSM 1800), 1 "
         "CDU connected to 2 antennas with ALNA, in Bemi cabinet. Min config 1 TRU.\r\n Allowed Nr of "
         "TRX's: [0..2]\r\n Min Nr of CDUs's: 1\r\n"},
    };
    for (const auto& row : kComments)
        EXPECT_EQ(Comment(lookup_code_by_name(kTableTrx, row.name)), row.comment) << row.name;
}

// The SCC comment of a site of one TRX configuration: the MA names give the cabinet positioning in
// place of the minimum CDUs; the others list their minimum CDUs or units.
TEST_F(TrxRecords, SccCommentOfOneConfiguration)
{
    // Builds a site with nothing but one TRX configuration. The reset comes first, since it writes
    // the defaults that the antenna text and the configuration code then replace.
    auto scc = [](const char* name)
    {
        ConfigDefineCodes q;
        ResetConfigDefineCodes(q);
        SetAntennaText(q, "");
        q.values[ConfigDefineCodes::trx_config] = lookup_code_by_name(kTableTrx, name);
        char out[kPomuCommentBufferSize];
        // Copied into a std::string while the buffer still exists.
        return std::string(pomu_get_scc_comment(&q, out));
    };
    // The two names differ in band and suffix: "/21" has to read as side by side and "/22" as over
    // and under.
    EXPECT_THAT(scc("MA18dhtas_4.4/21"), HasSubstr("\r\n\r\nCabinet Positioning: Side-by-side"));
    EXPECT_THAT(scc("MA9dhtas_4.4/22"), HasSubstr("\r\n\r\nCabinet Positioning: Over-Under"));
    // MA names without such a positioning get neither text. The missing CDU heading is worth a
    // check of its own, because these records do have a minimum, "0".
    for (const char* name : {"MA18d_2.2/1", "MA18dht4_4.4/1"})
    {
        EXPECT_THAT(scc(name), Not(HasSubstr("Cabinet Positioning")));
        EXPECT_THAT(scc(name), Not(HasSubstr("Minimum numbers of CDUs")));
    }
    // The 2 is the record's minimum-CDU text, listed under the first sector and its first antenna
    // system.
    EXPECT_THAT(scc("C18_2.4"), HasSubstr("Minimum numbers of CDUs required: \r\nIn Antenna Sector 0: \r\n"
                                          "  Antenna System A: 2\r\n"));
    // A record with unit numbers instead of a CDU text lists its units one by one, and the line of
    // the antenna system itself stays without a number.
    EXPECT_THAT(scc("D9d_2.12"),
                HasSubstr("  Antenna System A: \r\n\tMin_NO_Of_CUs\t2\t\r\n\tMin_NO_Of_FUs\t2\t\r\n"
                          "\tMin_NO_Of_DUs\t2\t\r\n"));
}

// Checks one record's entry: its block comment from the description and the two texts, its cabinet
// flags, its RX-way map (empty: none) and its TMA flag. The queries by code answer for the first entry
// of a code; the registry gives two codes to two names each (G4dh_2.3/4 and /5 and their "t" twins),
// whose second entries are checked by their own fields.
void ExpectEntry(const std::string& name, const std::string& description, const std::string& trx,
                 const std::string& cdu, const std::string& cabinets, const std::string& map, bool tma)
{
    // Names the configuration in each failure below, since most of these checks do not print it
    // themselves.
    SCOPED_TRACE(name);
    const RegistryEntry* entry = Entry(name);
    // A fatal check in a helper leaves just the helper. The calling test goes on with its next
    // name, so one missing entry does not hide the others.
    ASSERT_NE(entry, nullptr);
    const std::string comment = BlockComment(description, trx, cdu);
    // Compares the entry's own fields, brought into the layout of the block comment. This works
    // for second entries of a shared code as well, which the query by code cannot reach.
    EXPECT_EQ(BlockComment(entry->description, entry->allowed_trx_text, entry->min_cdu_text), comment);
    EXPECT_EQ(entry->rare().position_text, map);
    // Holds just for the entry that the lookup by code finds. For the second name of a shared code
    // the two queries would answer with the texts of the first name and fail wrongly.
    if (find_trx_entry_by_code(entry->code) == entry)
    {
        EXPECT_EQ(Comment(entry->code), comment);
        EXPECT_EQ(RxWayMap(entry->code), map);
    }
    // The sets are compared as a whole, so a flag too many counts as much as a missing one.
    EXPECT_EQ(FlagsSet(*entry), CabinetCodes(cabinets));
    EXPECT_EQ(entry->tma_flag, tma ? 1 : 0);
}

std::string Trim(const std::string& text)
{
    // Removes blanks at both ends and leaves those inside alone. A text of blanks alone has no
    // first other character and gives an empty result, without computing a length from a position
    // that does not exist.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A value that may depend on the suffix: "default; s s=value; ..." ("-" is the name without suffix; the
// default may be empty).
std::string BySuffix(const std::string& choices, const std::string& suffix)
{
    // Traced for "Fipo; 71 72=Dafo Gavi": the parts are "Fipo" and " 71 72=Dafo Gavi", so suffix
    // "72" gives "Dafo Gavi" and suffix "41" finds no match and gives the default "Fipo".
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t semicolon; (semicolon = choices.find(';', from)) != std::string::npos;
         from = semicolon + 1)
        parts.push_back(choices.substr(from, semicolon - from));
    parts.push_back(choices.substr(from));
    for (std::size_t i = 1; i < parts.size(); ++i)
    {
        // Each part after the first needs an equals sign: the suffixes stand before it, separated
        // by blanks, and the value after it. The first part that lists the suffix wins.
        const std::size_t equals = parts[i].find('=');
        for (const std::string& s : Words(parts[i].substr(0, equals)))
            if (s == (suffix.empty() ? "-" : suffix))
                return Trim(parts[i].substr(equals + 1));
    }
    // A text that begins with a semicolon has an empty default, as the map texts do, so a suffix
    // that is not listed means that no map is expected.
    return Trim(parts[0]);
}

// The names of a sub-group in record order: every band, flag combination and suffix, in byte order.
// `by_bands` is "bands: suffixes | bands: suffixes", "-" for the name without suffix.
std::vector<std::string> SubGroupNames(const std::string& family, const std::string& combinations,
                                       const std::string& kind, const std::string& by_bands)
{
    // The number of names is bands times flag combinations times suffixes, added up over the
    // parts: "18 19 4 8 9: 1 2" with "d dt" gives 5 * 2 * 2 = 20.
    std::vector<std::string> names;
    // Parts exist because bands can differ in their suffixes, as with band 4 in the G tables,
    // which lacks the higher ones.
    for (const std::string& part : Words(by_bands, '|'))
    {
        const std::size_t colon = part.find(':');
        for (const std::string& band : Words(part.substr(0, colon)))
            for (const std::string& flags : Words(combinations))
                for (const std::string& suffix : Words(part.substr(colon + 1)))
                    names.push_back(family + band + flags + "_" + kind + (suffix == "-" ? "" : "/" + suffix));
    }
    // The nested loops give the order in which a table is written, while the records stand in byte
    // order, where "/10" comes before "/2" and band 18 before band 8. Without the sort the
    // comparison with RunNames would fail.
    std::sort(names.begin(), names.end());
    return names;
}

// A sub-group of a family whose every value follows from the name: all four bands, minimum CDUs "0",
// the same cabinets throughout; the maps by suffix where the kind has them.
struct NameRuleSubGroup
{
    const char* kind;
    const char* flags;
    // Joined behind a fixed list of bands, so it takes the same form as in SubGroupNames but
    // cannot vary by band.
    const char* suffixes;
    // A hand-counted number next to the generated one, so a suffix lost from the list is noticed
    // in its own row and not just in the long comparison of the whole run.
    std::size_t records;
    const char* trx;
    // In the notation of BySuffix. The allowed TRXs, in contrast, are one plain text for the whole
    // sub-group.
    const char* maps;
};

void ExpectNameRuleFamily(const char* family, const std::vector<NameRuleSubGroup>& groups,
                          const char* cabinets, int run)
{
    // Collects the names in the order of the groups. It is compared at the end with the run in the
    // record table, which proves that no record is left out, added or moved.
    std::vector<std::string> order;
    for (const NameRuleSubGroup& group : groups)
    {
        const std::vector<std::string> names =
            SubGroupNames(family, group.flags, group.kind, std::string("18 19 8 9:") + group.suffixes);
        EXPECT_EQ(names.size(), group.records) << family << " " << group.kind << " " << group.flags;
        // The name serves as the description too, since these records describe themselves by their
        // name alone.
        for (const std::string& name : names)
            ExpectEntry(name, name, group.trx, "0", cabinets, BySuffix(group.maps, SuffixOf(name)),
                        FlagsOf(name).find('t') != std::string::npos);
        order.insert(order.end(), names.begin(), names.end());
    }
    // Because the groups are joined as given, their order in the caller's list has to be the order
    // of the records. Swapping two groups fails here even if each entry is right.
    EXPECT_EQ(order, RunNames(run));
}

// The MA sub-groups as the MA table has them.
TEST_F(TrxRecords, MaRecordsFollowTheirSubGroups)
{
    // The record counts add up to 968, the size of run 3. In the maps of the last two groups the
    // suffix chooses the first position, 4 * (suffix - 1): 0 for "1", 4 for "2" and 8 for "3".
    ExpectNameRuleFamily(
        "MA",
        {
            {"2.1", "d dt", "1 2 3 4 5 6", 48, "[0,1]", ""},
            {"2.2", "d dt", "1 10 11 2 21 22 23 24 25 26 27 28 29 3 30 31 4 5 6 7 8 9", 176, "[0,2]", ""},
            {"3.3", "d dt", "1 2 3 4", 32, "[0,3]", ""},
            {"3.3", "ds dts", "11 12 13 14", 32, "[0,3]", ""},
            {"4.4", "d dt", "1 102 2 305 4 5 506 6 609", 72, "[0,2,4]", ""},
            {"4.4", "ds dts", "11 12 13 14 15", 40, "[0,2,4]", ""},
            {"6.6", "d dt", "1 10203 2 50609", 32, "[0,2,4,6]", ""},
            {"6.6", "ds dts", "11 12", 16, "[0,2,4,6]", ""},
            {"8.8", "ds dts", "11 12", 16, "[0,2,4,6,8]", ""},
            {"10.10", "ds dts", "11 12", 16, "[0,2,4,6,8,10]", ""},
            {"2.2", "dh dht", "1 10 11 2 21 22 23 24 25 26 27 28 29 3 30 31 4 5 6 7 8 9", 176, "[0,2]", ""},
            {"2.2", "dha dhta", "31 32 33", 24, "[0,2]", ""},
            {"2.3", "dh dht", "1 2 3 4", 32, "[0,3]", ""},
            {"2.3", "dhs dhts", "11 12 13 14", 32, "[0,3]", ""},
            {"2.4", "dh dht", "1 2 3 4 5 6", 48, "[0,2,4]", ""},
            {"2.4", "dhs dhts", "11 12 13 14 15", 40, "[0,2,4]", ""},
            {"4.4", "dhtas", "21 22", 8, "[0,2,4]", ""},
            {"3.6", "dh dht", "1 2", 16, "[0,2,4,6]", ""},
            {"3.6", "dhs dhts", "11 12", 16, "[0,2,4,6]", ""},
            {"4.8", "dhs dhts", "11 12", 16, "[0,2,4,6,8]", ""},
            {"4.8", "dh dht", "102 205", 16, "[0,2,4,6,8]", ""},
            {"5.10", "dhs dhts", "11 12", 16, "[0,2,4,6,8,10]", ""},
            {"5.10", "dh dht", "103", 8, "[0,2,4,6,8,10]", ""},
            {"6.12", "dh dht", "10205", 8, "[0,2,4,6,8,10,12]", ""},
            {"6.12", "dhs dhts", "1104", 8, "[0,2,4,6,8,10,12]", ""},
            {"4.2", "dht4", "1 2 3", 12, "[0,2]", "; 1=0AB1CD; 2=4AB5CD; 3=8AB9CD"},
            {"4.4", "dht4", "1 2 3", 12, "[0,2,4]", "; 1=0AD1CB2CB3AD; 2=4AD5CB6CB7AD; 3=8AD9CB10CB11AD"},
        },
        "Fazo Gexo Hupe Jabo", 3);
    // Written as numbers on purpose of independence from CabinetCodes: that helper and the entries
    // both depend on the cabinet name table, so a shift in the table's order could pass in
    // ExpectEntry but not here.
    const std::set<int> kFazoGexoHupeJabo = {32, 33, 38, 42};
    EXPECT_EQ(FlagsSet(*Entry("MA9dht4_4.4/3")), kFazoGexoHupeJabo);
}

// The J, G and K sub-groups as their table has them, run by run.
TEST_F(TrxRecords, JgkRecordsFollowTheirSubGroups)
{
    // These maps are shared by K and G. Suffix "1" starts at position 0, "2" at 4 and "3" at 8,
    // each covering four positions.
    const char* const kMaps44 = "; 1=0AB1CD2AB3CD; 2=4AB5CD6AB7CD; 3=8AB9CD10AB11CD";
    const char* const kMaps56 = "; 1=0AB1CD2AB3CD4AB5CD; 2=6AB7CD8AB9CD10AB11CD";
    // Ends with the colon that SubGroupNames expects between bands and suffixes, so suffixes can
    // be appended directly, followed by further parts after "|".
    const char* const kAll = "18 19 8 9:";
    const char* const kEvens12 = "[0,2,4,6,8,10,12]";
    // Unlike the name-rule families these vary by band and suffix, so allowed TRXs, minimum CDUs,
    // cabinets and maps are all read through BySuffix. The groups of one run have to stand in the
    // order of its records.
    const struct
    {
        int run;
        const char* family;
        const char* flags;
        const char* kind;
        std::string by_bands;
        // For G "2.1" the count is 4 bands * 2 flags * 10 suffixes = 80, plus 1 * 2 * 4 = 8 for
        // band 4, which gives 88.
        std::size_t records;
        const char* trx;
        const char* cdu;
        const char* cabinets;
        const char* maps;
    } kSubGroups[] = {
        {4, "J", "d dt", "2.1", std::string(kAll) + "41 42 71 72", 32, "[0,1]", "2", "Fipo; 71 72=Dafo Gavi",
         ""},
        {4, "J", "d dt", "2.2", std::string(kAll) + "41 42 43 71 72 73", 48, "[0,2]", "1",
         "Fipo; 71 72 73=Dafo Gavi", ""},
        {4, "J", "dh dht", "2.3", std::string(kAll) + "41 42 43", 24, "[0,3]; 43=[0,2,4]", "2; 43=1", "Fipo",
         ""},
        {4, "J", "dh dht", "2.4", std::string(kAll) + "41 42 43 71 72", 40, "[0,2,4]", "1; 71 72=2",
         "Fipo; 71 72=Dafo Gavi", ""},
        {4, "J", "dh dht", "3.6", std::string(kAll) + "41 42", 16, "[0,2,4,6]", "2", "Fipo", ""},
        {5, "G", "d dt", "2.1", std::string(kAll) + "1 2 3 4 41 42 64 65 71 72 | 4: 1 2 3 4", 88, "[0,1]",
         "2", "Buxe Fuvo; 41 42=Fipo; 71 72=Dafo Gavi", ""},
        {5, "G", "d dt", "2.2", std::string(kAll) + "1 2 3 41 42 43 64 65 66 71 72 73 | 4: 1 2 3", 102,
         "[0,2]", "1", "Buxe Fuvo; 41 42 43=Fipo; 71 72 73=Dafo Gavi", ""},
        {5, "G", "dh dht", "2.3", std::string(kAll) + "1 2 3 4 5 41 42 43 | 4: 1 2 3 4 5", 74,
         "[0,3]; 3 43=[0,2,4]", "2; 3 43=1", "Buxe Fuvo; 41 42 43=Fipo", ""},
        {5, "G", "dh dht", "2.4", std::string(kAll) + "1 2 3 11 12 13 41 42 43 71 72 | 4: 1 2 3", 94,
         "[0,2,4]", "1; 71 72=2", "Buxe Fuvo; 41 42 43=Fipo; 71 72=Dafo Gavi", ""},
        {5, "G", "dh dht", "3.6", std::string(kAll) + "1 2 41 42 | 4: 1 2", 36, "[0,2,4,6]", "2",
         "Buxe Fuvo; 41 42=Fipo", ""},
        {6, "J", "dh dht", "2.2", std::string(kAll) + "71 72 73", 24, "[0,2]", "1", "Dafo Gavi", ""},
        {6, "J", "d dt", "4.4", std::string(kAll) + "71 72", 16, "[0,2,4]", "2", "Dafo Gavi", ""},
        {7, "G", "dh dht", "2.2", std::string(kAll) + "1 2 3 64 65 66 71 72 73 | 4: 1 2 3", 78, "[0,2]", "1",
         "Buxe Fuvo; 71 72 73=Dafo Gavi", ""},
        {7, "G", "d dt", "4.4", std::string(kAll) + "1 2 4 5 6 71 72 | 4: 1 2 4 5 6", 66, "[0,2,4]", "2",
         "Buxe Fuvo; 4 5 6=Buxe; 71 72=Dafo Gavi", ""},
        {8, "K", "d dt", "2.1", std::string(kAll) + "1 2 64 65", 32, "[0,1]", "2", "Buxe Fuvo", ""},
        {8, "K", "d dt", "2.2", std::string(kAll) + "1 2 3 64 65 66", 48, "[0,2]", "1", "Buxe Fuvo", ""},
        {8, "K", "dh dht", "2.2", std::string(kAll) + "1 2 3 64 65 66", 48, "[0,2]", "1", "Buxe Fuvo", ""},
        {8, "K", "dh dht", "2.4", std::string(kAll) + "1 2 3", 24, "[0,2,4]", "1", "Buxe Fuvo", ""},
        {8, "K", "dh dht", "3.6", std::string(kAll) + "1", 8, "[0,2,4,6]", "2", "Buxe Fuvo", ""},
        {8, "K", "dh4 dht4", "4.4", std::string(kAll) + "1 2 3", 24, "[0,2,4]", "2", "Buxe", kMaps44},
        {8, "K", "dh4 dht4", "5.6", std::string(kAll) + "1 2", 16, "[0,2,4,6]", "3", "Buxe Fuvo", kMaps56},
        {8, "K", "d dt", "4.4", std::string(kAll) + "4 5 6", 24, "[0,2,4]", "2", "Buxe Fuvo", ""},
        {8, "K", "d dt", "6.6", std::string(kAll) + "1 2", 16, "[0,2,4,6]", "3", "Buxe Fuvo", ""},
        {8, "K", "d dt", "12.12", std::string(kAll) + "-", 8, kEvens12, "6", "Buxe Fuvo", ""},
        {9, "G", "d dt", "6.6", "18 19 4 8 9: - 1 2", 30, "[0,2,4,6]", "3", "Buxe; -=Buxe Fuvo", ""},
        {9, "G", "d dt", "12.12", "18 19 4 8 9: -", 10, kEvens12, "6", "Buxe", ""},
        {9, "G", "dh4 dht4", "4.4", std::string(kAll) + "1 2 3", 24, "[0,2,4]", "2", "Buxe", kMaps44},
        {9, "G", "dh4 dht4", "5.6", std::string(kAll) + "1 2", 16, "[0,2,4,6]", "3", "Buxe", kMaps56},
        {9, "G", "d dt", "3.3", "18 19 4 8 9: 1 2", 20, "[0,3]", "2", "Buxe Fuvo", ""},
        {9, "G", "dh dht", "1.2", std::string(kAll) + "1 2 3", 24, "[0,2]", "1", "Buxe Fuvo", ""},
        {9, "G", "dhta", "3.4", "18 8 9: 1 3 | 19: 1 3 11 13", 10, "[0,2,4]", "1", "Fuvo", ""},
        {9, "G", "dh dht", "4.8", "18 4 8 9: 1 2 | 19: 1 2 11 12", 24, "[0,2,4,6,8]", "2", "Buxe Fuvo", ""},
        {9, "G", "dh dht", "6.12", "18 19 4 8 9: -", 10, kEvens12, "3", "Buxe Fuvo", ""},
        {9, "G", "dhta4", "4.4", "18 8 9: 81 82 | 19: 81 82 91 92", 10, "[0,2,4]", "1", "Fuvo",
         "; 81 91=0CB1AD2CB3AD; 82 92=8CB9AD10CB11AD"},
        {9, "G", "dh4 dht4", "4.8", "18 8 9: 1 2 | 19: 1 2 11 12 | 4: 1", 22, "[0,2,4,6,8]", "2", "Buxe Fuvo",
         "; 1 11=0AB1CD2AB3CD4AB5CD6AB7CD; 2 12=4CD5AB6CD7AB8AB9CD10AB11CD"},
        {9, "G", "dh4 dht4", "6.12", "18 19 4 8 9: 1", 10, kEvens12, "3", "Buxe Fuvo",
         "; 1=0AB1CD2AB3CD4AB5CD6AB7CD8AB9CD10AB11CD"},
        {9, "G", "dhH dhtH", "1.4", std::string(kAll) + "1 2 3", 24, "[0,2,4]", "1", "Buxe Fuvo", ""},
        {9, "G", "dhH dhtH", "2.4", std::string(kAll) + "1 2 3", 24, "[0,2,4]", "1", "Buxe Fuvo", ""},
        {9, "G", "dhHa dhtHa", "2.4", std::string(kAll) + "1 3", 16, "[0,2,4]", "1", "Buxe Fuvo", ""},
        {9, "G", "dhH dhtH", "2.8", std::string(kAll) + "1 2", 16, "[0,2,4,6,8]", "2", "Buxe Fuvo", ""},
        {9, "G", "dhH dhtH", "3.12", std::string(kAll) + "-", 8, kEvens12, "3", "Buxe Fuvo", ""},
    };
    // These names have records in the table but no entry in the registry. They stay in the
    // generated names, because the counts and the order of run 9 include them.
    const std::set<std::string> kUnregistered = {"G19dhta_3.4/1", "G19dhta_3.4/3", "G19dhta4_4.4/81",
                                                 "G19dhta4_4.4/82"};
    std::map<int, std::vector<std::string>> runs;
    std::size_t records = 0;
    for (const auto& group : kSubGroups)
    {
        const std::vector<std::string> names =
            SubGroupNames(group.family, group.flags, group.kind, group.by_bands);
        EXPECT_EQ(names.size(), group.records) << group.family << " " << group.kind << " " << group.flags;
        for (const std::string& name : names)
        {
            const std::string suffix = SuffixOf(name);
            if (kUnregistered.count(name))
            {
                // The absence is an expectation too: if such a name were registered one day, this
                // check would ask for its values to be tested.
                EXPECT_EQ(Entry(name), nullptr) << name;
                continue;
            }
            ExpectEntry(name, name, BySuffix(group.trx, suffix), BySuffix(group.cdu, suffix),
                        BySuffix(group.cabinets, suffix), BySuffix(group.maps, suffix),
                        FlagsOf(name).find('t') != std::string::npos);
        }
        // Appends to the run the group belongs to, which keeps the order of the groups within each
        // run.
        runs[group.run].insert(runs[group.run].end(), names.begin(), names.end());
        records += names.size();
    }
    // The sum of the runs 4 to 9: 160 + 394 + 40 + 144 + 248 + 298. It guards against a whole
    // group missing from the table.
    EXPECT_EQ(records, 1284u);
    // Compares names and order run by run. The later runs of G and J, 25 and 27, are not in this
    // table and are covered with the first-generation families.
    for (const auto& [run, names] : runs)
        EXPECT_EQ(names, RunNames(run)) << "run " << run;
}

// The MF sub-groups: the four-RX-way maps by the TRX positions of the suffix.
TEST_F(TrxRecords, MfRecordsFollowTheirSubGroups)
{
    // The counts add up to the 512 records of run 10. Suffix "4" of the last group starts its map
    // at position 6 and so overlaps the maps of "2" and "3", which start at 4 and 8.
    ExpectNameRuleFamily("MF",
                         {
                             {"2.2", "d dt", "1 10 2 3 4 5 6 7 8 9", 80, "[0,2]", ""},
                             {"3.2", "da dta", "1 2 3 4 5 6", 48, "[0,2]", ""},
                             {"3.3", "d dt", "1 2 3 4", 32, "[0,3]", ""},
                             {"4.4", "d dt", "1 2 3 4 5 6", 48, "[0,2,4]", ""},
                             {"6.6", "d dt", "1 2", 16, "[0,2,4,6]", ""},
                             {"8.8", "d dt", "102 203", 16, "[0,2,4,6,8]", ""},
                             {"12.12", "d dt", "1", 8, "[0,2,4,6,8,10,12]", ""},
                             {"2.2", "dh dht", "1 10 2 3 4 5 6 7 8 9", 80, "[0,2]", ""},
                             {"2.2", "dha dhta", "1 2 3 4 5 6", 48, "[0,2]", ""},
                             {"2.3", "dh dht", "1 2 3 4", 32, "[0,3]", ""},
                             {"2.4", "dh dht", "1 2 3 4 5 6", 48, "[0,2,4]", ""},
                             {"3.6", "dh dht", "1 2", 16, "[0,2,4,6]", ""},
                             {"4.8", "dh dht", "102 203", 16, "[0,2,4,6,8]", ""},
                             {"6.12", "dh dht", "1", 8, "[0,2,4,6,8,10,12]", ""},
                             {"4.4", "dht4", "1 2 3 4", 16, "[0,2,4]",
                              "; 1=0AD1CB2CB3AD; 2=4AD5CB6CB7AD; 3=8AD9CB10CB11AD; 4=6AD7CB8CB9AD"},
                         },
                         "Jiru Joka Kalu Kevo Kixa Kevo/1 Jiru/1 Joka/1 Kixa/1 Kalu/1 Jufe/1", 10);
    // Eleven cabinet names lead to twelve codes, because "Kevo" sets 49 and 53. The numbers stand
    // here directly, so they do not pass through the name table.
    const std::set<int> kTwelveFlags = {48, 49, 50, 52, 53, 54, 55, 56, 58, 59, 60, 62};
    EXPECT_EQ(FlagsSet(*Entry("MF9dht4_4.4/4")), kTwelveFlags);
}

// MC, L and the first-generation families, by the tables of their records. A row's TMA column lists
// the TMA rows of its records; a minimum of "units a b c" is a minimum-units row of FUs, CUs and DUs.
TEST_F(TrxRecords, FirstGenerationMcAndLRecordsFollowTheirTables)
{
    const char* const kB4 = "{18,19,8,9}";
    const struct
    {
        // In the notation of Expand. A name may appear in one row only, and the rows need not
        // follow the order of the records, since names are compared as sets at the end.
        std::string names;
        // Either a single unit name or a combination of the words "TMA" and "SPLITTED". The code
        // searches for those words inside the text but takes a unit name only when it is the whole
        // text.
        const char* tma;
        const char* trx; // null: the description row alone
        // A plain CDU number as text, or "units" with three single digits. Null goes together with
        // a null TRX text.
        const char* minimum;
        const char* cabinets;
    } kTable[] = {
        {std::string("MC") + kB4 + "d_2.2 MC" + kB4 + "dH_2.2/{1,2} MC{18,9}dha_2.2 MC" + kB4 + "ds_4.2", "",
         "[0,2]", "0", "Doka"},
        {std::string("MC") + kB4 + "d_4.4 MC" + kB4 + "dH_2.4 MC{18,9}dh_2.4", "", "[0,2,4]", "0", "Doka"},
        {std::string("MC") + kB4 + "d_6.6 MC" + kB4 + "dH_3.6 MC{18,9}dh_3.6", "", "[0,2,4,6]", "0", "Doka"},
        {"L{19,8}dhH_2.4/{1,2,3,4,5,6}", "", "[0,2,4]", "1", "Gilu"},
        {"L{19,8}dhtH_2.4/{1,2,3,4,5,6}", "TMA", "[0,2,4]", "1", "Gilu"},
        {"L{19,8}dhH_2.8/{1,2,3,4,5,6}", "", "[0,2,4,6,8]", "1", "Gilu"},
        {"L{19,8}dhtH_2.8/{1,2,3,4,5,6}", "TMA", "[0,2,4,6,8]", "1", "Gilu"},
        {"L{19,8}dhH_2.12/{1,2,3,4,5,6}", "", "[0,2,4,6,8,10,12]", "1", "Gilu"},
        {"L{19,8}dhtH_2.12/{1,2,3,4,5,6}", "TMA", "[0,2,4,6,8,10,12]", "1", "Gilu"},
        // A
        {"A9d_2.2", "", "[0..2]", "1", "Bemi Bira Bolu Feso"},
        {"A9d_2.2/1", "", "[0..2]", "1", "Bolu Feso"},
        {"A{18,19}_2.2", "TMA", "[0..2]", "1", "Bemi Bira Feso"},
        {"A{18,19}_2.2/1", "TMA", "[0..2]", "1", "Feso"},
        {"A18_4.2", "", "[0..2]", "1", "Bemi Bira Feso"},
        {"A18_4.2/1", "", "[0..2]", "1", "Feso"},
        {"A{18,19}_4.4", "TMA", "[0..4]", "1", "Bira Feso"},
        {"A9d_4.4", "", "[0..4]", "1", "Bira Feso"},
        {"A18_8.4", "", "[0..4]", "1", "Feso"},
        // X, XY, PV
        {"X9_0.0/{2,4} X{18,19}_0.0/4 XY_0.0/4", "", nullptr, nullptr, ""},
        {"PV{4,9,18,19}_0.1", "", "[0,1]", "0", ""},
        {"PV{4,8,9,18,19}_{0.2,0.2/1,0.2/2,2.2/1,2.2/2} PV{4,8,9,18,19}h4_4.2/1", "", "[0..2]", "0", ""},
        // C
        {"C9d_3.6 C{18,19}_5.6", "", "[0,2..6]", "2", "Bira Feso"},
        {"C9d_3.6/1", "", "[0,2..6]", "2", "Bolu"},
        {"C{18,19}_3.6", "TMA", "[0,2..6]", "2", "Bira Feso"},
        {"C9d_2.4", "SPLITTED", "[0,2..4]", "2", "Bira Bolu Feso"},
        {"C9d_2.4/1 C{18,19}_4.4/1", "SPLITTED", "[0,2..4]", "2", "Bemi"},
        {"C{18,19}_2.4", "TMA SPLITTED", "[0,2..4]", "2", "Bira Feso"},
        {"C{18,19}_2.4/1", "TMA SPLITTED", "[0,2..4]", "2", "Bemi"},
        {"C{18,19}_4.4", "SPLITTED", "[0,2..4]", "2", "Bira Feso"},
        {"C9d_2.1{,/1}", "", "[0,1]", "2", "Bira Bolu Feso"},
        {"C{18,19}_2.1{,/1}", "TMA", "[0,1]", "2", "Bira Feso"},
        {"C{18,19}_4.1{,/1}", "", "[0,1]", "2", "Bira Feso"},
        // PC
        {"PC9d_2.4{,/1}", "", "[0..2]", "1", "Bira Bolu Feso"},
        {"PC9d_2.4/{2,3}", "", "[0..2]", "1", "Bemi"},
        {"PC{18,19}_2.4{,/1}", "TMA", "[0..2]", "1", "Bira Feso"},
        {"PC{18,19}_2.4/{2,3}", "TMA", "[0..2]", "1", "Bemi"},
        {"PC{18,19}_4.4{,/1}", "", "[0..2]", "1", "Bira Feso"},
        {"PC{18,19}_4.4/{2,3}", "", "[0..2]", "1", "Bemi"},
        // D
        {"D9d_2.6", "", "[0..6]", "units 1 1 1", "Bira Bolu Feso"},
        {"D9d_2.12", "SPLITTED", "[0,2..12]", "units 2 2 2", "Bira Bolu Feso"},
        {"D9_3.6 D18d_2.6", "", "[0..6]", "units 1 1 1", "Bira Feso"},
        {"D18_2.6", "TMA", "[0..6]", "units 1 1 1", "Bira Feso"},
        {"D18_2.12", "TMA SPLITTED", "[0..12]", "units 1 1 1", "Bira Feso"},
        {"D18d_2.12", "SPLITTED", "[0,2..12]", "units 2 2 2", "Bira Feso"},
        {"D19_2.6", "TMA", "[0..6]", "units 1 1 1", "Feso"},
        {"D19d_2.6", "", "[0..6]", "units 1 1 1", "Feso"},
        {"D19_2.12", "TMA SPLITTED", "[0..12]", "units 1 1 1", "Feso"},
        {"D19d_2.12", "SPLITTED", "[0,2..12]", "units 2 2 2", "Feso"},
        // PD
        {"PD9d_2.12{,/1}", "", "[0..6]", "units 1 1 1", "Bira Bolu Feso"},
        {"PD18_2.12{,/1}", "TMA", "[0..6]", "units 1 1 1", "Bira Feso"},
        {"PD18d_2.12{,/1}", "", "[0..6]", "units 1 1 1", "Bira Feso"},
        {"PD19_2.12{,/1}", "TMA", "[0..6]", "units 1 1 1", "Feso"},
        {"PD19d_2.12{,/1}", "", "[0..6]", "units 1 1 1", "Feso"},
        // Cp
        {"Cp9d_3.6", "", "[0..6]", "2", "Bira Bolu Feso"},
        {"Cp{18,19}d_3.6", "", "[0..6]", "2", "Bira Feso"},
        {"Cp{18,19}_3.6", "TMA", "[0..6]", "2", "Bira Feso"},
        {"Cp9d_2.4", "", "[0..4]", "2", "Bira Bolu Feso"},
        {"Cp9d_2.4/1 Cp9d_2.1/2", "SPLITTED", "[0,2..4]", "2", "Bira Bolu Feso"},
        {"Cp{9,18,19}d_2.4/4", "SPLITTED", "[0,2..4]", "2", "Bemi"},
        {"Cp{18,19}d_2.4", "", "[0..4]", "2", "Bira Feso"},
        {"Cp{18,19}d_2.4/1", "SPLITTED", "[0,2..4]", "2", "Bira Feso"},
        {"Cp{18,19}d_2.1/2", "SPLITTED", "[0..4]", "1", "Bira Feso"},
        {"Cp{18,19}_2.4", "TMA", "[0..4]", "2", "Bira Feso"},
        {"Cp{18,19}_{2.4/1,2.1/2}", "TMA SPLITTED", "[0,2..4]", "2", "Bira Feso"},
        {"Cp{18,19}_2.4/4", "TMA SPLITTED", "[0,2..4]", "2", "Bemi"},
        {"Cp{9,18}d_2.2", "", "[0..2]", "1", "Bira Bemi Bolu Feso"},
        {"Cp19d_2.2", "", "[0..2]", "1", "Bemi Bira Feso"},
        {"Cp18_2.2", "TMA", "[0..2]", "1", "Bemi Bira Bolu Feso"},
        {"Cp19_2.2", "TMA", "[0..2]", "1", "Bemi Bira Feso"},
        // PCp
        {"PCp9d_2.4{,/1}", "", "[0..2]", "1", "Bira Bolu Feso"},
        {"PCp{18,19}d_2.4{,/1}", "", "[0..2]", "1", "Bira Feso"},
        {"PCp{9,18,19}d_2.4/{2,3}", "", "[0..2]", "1", "Bemi"},
        {"PCp{18,19}_2.4{,/1}", "TMA", "[0..2]", "1", "Bira Feso"},
        {"PCp{18,19}_2.4/{2,3}", "TMA", "[0..2]", "1", "Bemi"},
        // M
        {"M{9,18,19}d_{2.2,1.2}", "", "[0,2]", "1", "Goba Gupa"},
        {"M{9,18,19}d_1.2/1", "", "[0,2]", "1", "Hiva"},
        {"M{9,18,19}_4.2", "", "[0,2]", "1", "Goba"},
        {"M9d_2.2/1", "CEU", "[0,2]", "1", "Gupa"},
        {"M{18,19}d_2.2/1", "ACTANT500", "[0,2]", "1", "Gupa"},
        {"M19d_2.2/2", "ACTANT1250", "[0,2]", "1", "Gupa"},
        {"M{9,18,19}d_4.4", "", "[0,2,4]", "1", "Gupa"},
        {"M9d_4.4/1", "CEU", "[0,2,4]", "1", "Gupa"},
        {"M{18,19}d_4.4/1", "ACTANT500", "[0,2,4]", "1", "Gupa"},
        {"M19d_4.4/2", "ACTANT1250", "[0,2,4]", "1", "Gupa"},
        {"M{9,18,19}d_6.6", "", "[0,2,4,6]", "1", "Gupa"},
        {"M9d_6.6/1", "CEU", "[0,2,4,6]", "1", "Gupa"},
        {"M{18,19}d_6.6/1", "ACTANT500", "[0,2,4,6]", "1", "Gupa"},
        {"M19d_6.6/2", "ACTANT1250", "[0,2,4,6]", "1", "Gupa"},
        // F
        {"F{9,18,19}d_2.4/{1,2,3} F{9,18}da_2.4/{11,33} F{9,18,19}da_2.4/{1,3}", "", "[0,2,4]", "1",
         "Buxe Fuvo"},
        {"F{9,18,19}dt_2.4/{1,2,3} F{9,18}dta_2.4/{11,33} F{9,18,19}dta_2.4/{1,3}", "TMA", "[0,2,4]", "1",
         "Buxe Fuvo"},
        {"F{9,18,19}d_2.6/{1,2}", "", "[0,2,4,6]", "2", "Buxe Fuvo"},
        {"F{9,18,19}dt_2.6/{1,2}", "TMA", "[0,2,4,6]", "2", "Buxe Fuvo"},
        {"F{9,18,19}d_2.8/{1,2}", "", "[0,2,4,6,8]", "2", "Buxe Fuvo"},
        {"F{9,18,19}dt_2.8/{1,2}", "TMA", "[0,2,4,6,8]", "2", "Buxe Fuvo"},
        {"F{9,18,19}d_2.12", "", "[0,2,4,6,8,10,12]", "3", "Buxe Fuvo"},
        {"F{9,18,19}dt_2.12", "TMA", "[0,2,4,6,8,10,12]", "3", "Buxe Fuvo"},
        // G of the late run
        {"G8dhH_2.8/{11,22} G19d_8.8/{11,22}", "", "[0,2,4,6,8]", "2", "Buxe Fuvo"},
        {"G19d_6.6/{11,22}", "", "[0,2,4,6]", "2", "Buxe Fuvo"},
        {"G8dhtH_2.8/{11,22} G19dt_8.8/{11,22}", "TMA", "[0,2,4,6,8]", "2", "Buxe Fuvo"},
        {"G19dt_6.6/{11,22}", "TMA", "[0,2,4,6]", "2", "Buxe Fuvo"},
        {"G8dhH_3.12/10 G19d_12.12/10", "", "[0,2,4,6,8,10,12]", "3", "Buxe Fuvo"},
        {"G8dhtH_3.12/10 G19dt_12.12/10", "TMA", "[0,2,4,6,8,10,12]", "3", "Buxe Fuvo"},
        {"G8dhHa_2.4/{11,33} G19d_4.4/{11,22,33}", "", "[0,2,4]", "1", "Buxe Fuvo"},
        {"G8dhtHa_2.4/{11,33} G19dt_4.4/{11,22,33}", "TMA", "[0,2,4]", "1", "Buxe Fuvo"},
        // N
        {"N{8,9,18,19}dh_1.2/{1,2} N{8,19}h_2.2/{1,2} N{9,18}dh_2.2/{1,2}", "", "[2]", "0", "Hami"},
        {"N{8,9,18,19}dh_2.4 N{8,19}h_4.4", "", "[4]", "0", "Hami"},
        {"N{9,18}dh_4.6/{1,2}", "", "[6]", "0", "Hami"},
        {"N{8,9,18,19}dh_4.8 N{8,19}h_8.8", "", "[8]", "0", "Hami"},
        {"N{8,9,18,19}dh_6.12 N{8,19}h_12.12", "", "[12]", "0", "Hami"},
        // J of the late run, T, MB, MD
        {"J{9,18}dh_2.4/711", "", "[0,2,4]", "2", "Dafo Gavi"},
        {"J{9,18}dht_2.4/711", "TMA", "[0,2,4]", "2", "Dafo Gavi"},
        {"T{8,9,18,19}d_1.1/{1,2}", "", "[1]", "0", "Heko"},
        {"T{8,9,18,19}d_2.1/{1,2}", "", "[1]", "0", "Diro Heko"},
        {"T{8,9,18,19}d_2.2", "", "[2]", "0", "Diro Heko"},
        {"T{8,9,18,19}dt_2.1/{1,2}", "TMA", "[1]", "0", "Diro"},
        {"T{8,9,18,19}dt_2.2", "TMA", "[2]", "0", "Diro"},
        {"MB9d_2.1", "", "[0..1]", "0", "Dezu"},
        {"MD{18,19}d_2.2", "", "[0..1]", "0", "Hodu"},
    };
    std::set<std::string> tested;
    for (const auto& row : kTable)
        for (const std::string& name : Expand(row.names))
        {
            SCOPED_TRACE(name);
            // Two rows for one name would usually demand different values, and the failure would
            // then point at the entry instead of at the table.
            EXPECT_TRUE(tested.insert(name).second) << "twice in the table";
            const RegistryEntry* entry = Entry(name);
            ASSERT_NE(entry, nullptr);
            const std::string minimum = row.minimum ? row.minimum : "";
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for the prefix.
            const bool units = minimum.rfind("units ", 0) == 0;
            EXPECT_NE(entry->description, "");
            // The entry's own description is handed in as the expected one, so this call checks
            // the layout, the texts, the flags and the absence of a map, but not the wording. The
            // wording is the subject of the next test.
            ExpectEntry(name, entry->description, row.trx ? row.trx : "", units ? "" : minimum, row.cabinets,
                        "", std::string(row.tma).find("TMA") != std::string::npos);
            EXPECT_EQ(entry->splitted_flag,
                      std::string(row.tma).find("SPLITTED") != std::string::npos ? 1 : 0);
            // The lookup needs the exact text, so "TMA" or "TMA SPLITTED" is not found and the
            // expected kind is 0.
            const std::map<std::string, int> kUnits = {{"CEU", 3}, {"ACTANT500", 1}, {"ACTANT1250", 2}};
            EXPECT_EQ(entry->tma_kind, kUnits.count(row.tma) ? kUnits.at(row.tma) : 0);
            // The digits stand at the fixed places 6, 8 and 10: "units 1 1 1" gives {1, 1, 1}.
            // Numbers of two digits would not fit this form. Records without units must hold three
            // zeros.
            const std::array<int, 3> numbers =
                units ? std::array<int, 3>{minimum[6] - '0', minimum[8] - '0', minimum[10] - '0'}
                      : std::array<int, 3>{0, 0, 0};
            EXPECT_EQ(entry->entry_numbers, numbers);
        }
    // Every record of MC, L and the first-generation runs is in the table, but the one without an entry.
    std::set<std::string> recorded;
    // Runs 1 and 2 are MC and L, and the first-generation runs 12 to 30 follow below. The runs
    // between them have their own tests.
    for (int run : {1, 2})
        for (const std::string& name : RunNames(run))
            recorded.insert(name);
    for (int run = 12; run <= 30; ++run)
        for (const std::string& name : RunNames(run))
            recorded.insert(name);
    // This record has no entry, so the table cannot list it: the lookup in the loop above would
    // end the test.
    recorded.erase("MD18d_1.1");
    // Works in both directions: a record without a table row fails, and so does a table row for a
    // name that has no record in these runs.
    EXPECT_EQ(tested, recorded);
}

// The descriptions of the first-generation records: the quoted ones byte for byte, and every one
// naming exactly its allowed cabinets, its band, ALNA where it has a TMA row, and the CDUs of its
// minimum where the tables say the minimum counts them.
TEST_F(TrxRecords, FirstGenerationDescriptions)
{
    const struct
    {
        const char* name;
        // Irregular blanks and control bytes are part of the expected text. In "\x01. 2 TRU" the
        // full stop ends the escape. A digit or a letter from a to f right after it would be read
        // as part of the number.
        const char* description;
    } kQuoted[] = {
        {"A9d_2.2",
         "2 TRU (GSM 900), 1 CDU with duplexer connected to 2 antennas, in Bemi, Bira,  Bolu and Feso "
         "cabinets. Min. config 1 TRU. (CDU in position 0  and 2 in Bolu and Feso cabinets)"},
        {"A18_2.2",
         "2 TRU (GSM 1800).  1 CDU connected to 2 antennas,    2 antennas equipped with ALNA.  Minimum "
         "configuration: 1 TRU.  Available for cabinets Bemi Bira and Feso.  (CDU must be in position 0 "
         "or 2    in cabinet Feso.)"},
        {"X9_0.0/2", "Dummy BB. Defines a 2-TRU gap. No TRUs or CDUs."},
        {"X9_0.0/4", "Dummy BB. Defines a 4-TRU gap. No TRUs or CDUs."},
        {"X19_0.0/4", "Dummy BB. Defines a 4-TRU gap. No TRUs or CDUs."},
        {"PV4_0.1", "Verification BB. 1 TRU (450), no CDUs"},
        {"PV9_0.1", "Verification BB. 1 TRU (900), no CDUs"},
        {"PV18_0.1", "Verification BB. 1 TRU (GSM 1800), no CDUs"},
        {"PV19_0.1", "Verification BB. 1 TRU (GSM 1900), no CDUs"},
        {"PV4_0.2", "Production and Verification BB. 1 dTRU (450), no CDUs"},
        {"PV19_2.2/1", "Production and Verification BB. 1 dTRU (1900), no CDUs"},
        {"PV8_0.2/2", "Production and Verification BB. 1 dTRU (800) with HComb, no CDUs"},
        {"PV18_2.2/2", "Production and Verification BB. 1 dTRU (1800) with HComb, no CDUs"},
        {"PV9h4_4.2/1",
         "Production and Verification BB. 1 dTRU (900) with HComb, no CDUs Using 4 way diversity"},
        {"C9d_2.4/1",
         "4 TRU (GSM 900), 2 CDUs with duplexer connected to 2 antennas, in two Bemi cabinets. Min "
         "config 2 TRUs."},
        {"C18_2.1",
         "1 TRU (GSM 1800), 2 CDUs connected to 2 antennas with ALNA, in Bira and Feso. (Expansion to "
         "C18_2.4)"},
        {"PC18_2.4",
         "Production BB. Used in the Master cabinet when testing C18_2.4. 2 TRU (GSM 1800), 1 CDU "
         "connected to 2 antennas with ALNA, in Bira and Feso cabinets. Min config 1 TRU."},
        {"PC18_2.4/2",
         "Production BB. Used in the Master cabinet when testing C18_2.4\x01. 2 TRU (GSM 1800), 1 CDU "
         "connected to 2 antennas with ALNA, in Bemi cabinet. Min config 1 TRU."},
        {"D9d_2.6",
         "6 TRU(GSM 900), 3 CU, 1 FUd(duplexer), 1 DU, connected to 2 antennas, in Bira, Bolu and Feso "
         "cabinets. Min config 1 TRU."},
        {"D18_2.12",
         "12 TRU (GSM 1800), 6 CU, 2 FU, 2 DU, connected to 2 antennas with ALNA, in two Bira or Feso "
         "cabinets.  Min config 1 TRU."},
        {"D19d_2.12", "12 TRU (GSM 1900), 6 CU, 2 FUd (duplexer), 2 DU, connected to 2 antennas, in two Feso "
                      "cabinets. Min config 2 TRU."},
        {"PD9d_2.12",
         "Production BB. Used in the Master cabinet when testing D9d_2.12. 6 TRU (GSM 900), 3 CU, 1 FUd "
         "(duplexer), 1 DU, connected to 1 antenna in one Bira, Bolu or Feso cabinet. Min config 1 TRU."},
        {"Cp9d_3.6",
         "6 TRU (GSM 900), 3 CDUs with duplexer connected to 3 antennas, in Bira, Bolu and Feso cabinets, "
         "two CDUs connected to the first CDU-Bus. Min config 1 TRU."},
        {"Cp9d_2.4/1",
         "4 TRU (GSM 900), 2 CDUs with duplexer, connected to 2 antennas, for antenna systems splitted "
         "between two Bira, Bolu and Feso cabinets. Min config 2 TRUs."},
        {"PCp18_2.4/1",
         "Production BB. Used in the Extension cabinet when testing Cp18_2.4\x01. 2 TRU (GSM 1800), "
         "1 CDU connected to 2 antennas with ALNA, in Bira and Feso cabinets. Min config 1 TRU."},
        {"M9d_2.2/1", "2 TRU (GSM 900), with duplexer in Gupa, connected to 1 CEUs."},
        {"M18d_2.2/1", "2 TRU (GSM 1800), with duplexer, connected to 2 active antennas (500W) in Gupa."},
        {"M19d_2.2/2", "2 TRU (GSM 1900), with duplexer, connected to 2 active antennas (1250W) in Gupa."},
        {"M9d_1.2",
         "2 TRU (GSM 900), with duplexer, connected to 1 antenna via a multicasting box in Goba or Gupa."},
        {"F9d_2.4/1",
         "2 dTRUs (GSM 900), 1 CDU with Duplexer connected to 2 antennas, in Buxe or Fuvo cabinets. Min "
         "config 1 dTRU. (left pos)"},
        {"F9da_2.4/1",
         "2 dTRU (GSM900), 2 CDU with duplexer, connected to 2 antennas, in Buxe and Fuvo cabinet. The "
         "second antenna is shared from neighbour cabinet via ASU_CDU cable. (left pos. in right "
         "cabinet)"},
        {"XY_0.0/4", "Dummy BB. Defines a 4-TRX gap. No dTRUs or CDUs."},
        {"G8dhH_2.8/11",
         "4 dTRUs (GSM 800) with HComb, 2 CDU with duplexer connected to 2 antennas, in Buxe or Fuvo "
         "cabinets HCU is used between dTRU and CDU Min config 1 dTRU. Left Pos."},
        {"G19d_4.4/11",
         "2 dTRUs (GSM 1900), 1 CDU connected to 2 antennas and 2 TRX connected to 2 antennas via "
         "TXBP-filter. Left pos."},
        {"N8dh_1.2/1", "2 TRX (GSM 800), with duplexer, connected to 1 antenna in one RRU."},
        {"N9dh_4.8", "8 TRX (GSM 900), connected to 4 antennas in two DADi."},
        {"N19h_12.12", "12 TRX (GSM 1900), connected to 12 antennas in three DADi."},
        {"J9dh_2.4/711",
         "2 dTRU (GSM 900) with HComb, 2 CDU-J with duplexer connected to 2 antennas, in Dafo or "
         "Gavi cabinet Min config 2 dTRU. (left pos)"},
        {"J9dht_2.4/711",
         "2 dTRU (GSM 900) with HComb, 2 CDU-J with duplexer connected to 2 antennas, with ddTMA, "
         "in Dafo or Gavi cabinet Min config 2 dTRU. (left pos)"},
        {"T8d_1.1/1", "1 TRX (GSM 800), with duplexer, connected to 1 antenna in one RRU."},
        {"T8dt_2.1/1",
         "1 TRX (GSM 800), with duplexer, connected to 2 antennas with externally powered TMA, in one "
         "RRU."},
        {"MB9d_2.1", "One TRX building block for KolmDezu"},
        {"MD18d_2.2", "Two TRX building block for KolmHodu"},
        {"MD19d_2.2", "Two TRX building block for KolmHodu"},
    };
    for (const auto& row : kQuoted)
    {
        const RegistryEntry* entry = Entry(row.name);
        // Fatal, as the next check reads through the pointer.
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->description, row.description) << row.name;
    }

    // The words as the descriptions write them. Band 4 is looked for as the bare number, without
    // "GSM".
    const std::map<std::string, std::string> kBandWords = {
        {"4", "450"}, {"8", "GSM 800"}, {"9", "GSM 900"}, {"18", "GSM 1800"}, {"19", "GSM 1900"}};
    // The first group is the number of CDUs and the second the optional half. Just the first match
    // in a description is used, and "no CDUs" does not match at all.
    const std::regex kCdus("([0-9]+)( and 1/2)? CDU");
    for (int run = 12; run <= 30; ++run)
        for (const std::string& name : RunNames(run))
        {
            const RegistryEntry* entry = Entry(name);
            // Passes over the one record of these runs that has no entry, "MD18d_1.1".
            if (!entry)
                continue;
            SCOPED_TRACE(name);
            const std::string& text = entry->description;
            const std::string family = FamilyOf(name);
            // A description that names cabinet types names those its record allows; the N and T records
            // speak of radio units instead and name none, as do those that allow none.
            std::set<int> named;
            // The table has filler names "xxxx" for codes without a cabinet, and those must not be
            // searched for. The search takes a name anywhere in the text.
            for (int code = 1; code < kCabinetFlags; ++code)
                if (std::strcmp(CabinetTypeNameTable[code], "xxxx") != 0 &&
                    text.find(CabinetTypeNameTable[code]) != std::string::npos)
                    named.insert(code);
            // A description that names no cabinet is accepted for most families. For N and T, and
            // for entries that allow none, the empty set is itself the expectation and is
            // compared.
            if (!named.empty() || family == "N" || family == "T" || FlagsSet(*entry).empty())
            {
                EXPECT_EQ(named, family == "N" || family == "T" ? std::set<int>() : FlagsSet(*entry));
            }
            // These families are left out because their descriptions do not follow the wording of
            // the map. XY has no band at all, and looking up its empty band would throw.
            if (family != "X" && family != "XY" && family != "MB" && family != "MD" && family != "PV")
            {
                std::string band = kBandWords.at(BandOf(name));
                // Some descriptions write the band without the blank: "F9da_2.4/1" has "GSM900"
                // where others have "GSM 900". Either spelling is accepted.
                std::string unbroken = band;
                unbroken.erase(std::remove(unbroken.begin(), unbroken.end(), ' '), unbroken.end());
                EXPECT_TRUE(text.find(band) != std::string::npos || text.find(unbroken) != std::string::npos);
            }
            static const std::set<std::string> kAlnaFamilies = {"A", "C", "Cp", "D", "PC", "PCp", "PD"};
            // In these families ALNA in the text and a TMA row have to go together, in both
            // directions. The two names excluded here do not follow that rule.
            if (kAlnaFamilies.count(family) && name != "PC18_4.4/2" && name != "PC18_4.4/3")
            {
                EXPECT_EQ(text.find("ALNA") != std::string::npos, entry->tma_flag == 1);
            }
            std::smatch cdus;
            // F, G and J count the CDUs of their minimum, but for the F records that share an antenna with
            // the neighbour cabinet (flag a, /1 and /3).
            const bool shared = family == "F" && FlagsOf(name).find('a') != std::string::npos &&
                                (SuffixOf(name) == "1" || SuffixOf(name) == "3");
            // The search runs last, so the match is filled only for the families that are tested.
            // The records that share an antenna are excluded, since "F9da_2.4/1" speaks of 2 CDUs
            // while its minimum is 1.
            if ((family == "F" || family == "G" || family == "J") && !shared &&
                std::regex_search(text, cdus, kCdus))
            {
                // A half counts as a whole one: a text with "2 and 1/2 CDU" would ask for a
                // minimum of "3". Without the half the number has to equal the minimum as it is.
                EXPECT_EQ(std::to_string(std::stoi(cdus[1]) + (cdus[2].matched ? 1 : 0)),
                          entry->min_cdu_text);
            }
            if (family == "PC" || family == "PCp")
            {
                const std::string suffix = SuffixOf(name);
                // The suffix carries two facts: none and "2" belong to the Master cabinet, "1" and
                // "3" to the Extension cabinet, while "2" and "3" are the Bemi versions.
                const bool master = suffix.empty() || suffix == "2";
                const bool bemi = suffix == "2" || suffix == "3";
                // Cuts the leading "P" and the suffix to get the name of the tested configuration:
                // "PCp18_2.4/2" has its slash at 9, so 8 characters from place 1 give "Cp18_2.4".
                const std::string tested = name.substr(
                    1, name.find('/') == std::string::npos ? std::string::npos : name.find('/') - 1);
                // The control byte expected after the tested name depends on family and suffix: PC
                // has none or \x01, PCp has \x01 or \x04, the second of each pair for the Bemi
                // versions.
                const std::string mark = family == "PC" ? (bemi ? "\x01" : "") : (bemi ? "\x04" : "\x01");
                // Finding the text at position 0 means that the description begins with it. What
                // follows the sentence is left to the other checks.
                EXPECT_EQ(text.rfind(std::string("Production BB. Used in the ") +
                                         (master ? "Master" : "Extension") + " cabinet when testing " +
                                         tested + mark + ". ",
                                     0),
                          0u);
            }
        }
    EXPECT_EQ(lookup_code_by_name(kTableTrx, "MD18d_1.1"), -1); // its description stands nowhere
}

// --- The filters' cabinet test over the records ----------------------------------------------------

// Whether the expert filter (mode 1) offers the configuration for the first TRX slot of a site of these
// cabinets, its other properties chosen as the configuration has them.
bool Offered(const char* name, std::vector<int> cabinets)
{
    // The filter has no initial values of its own here, so all fields are set to -1 before the
    // chosen ones are written. Without the fill the query would read indeterminate values.
    ConfigFilter filter;
    std::fill(std::begin(filter.values), std::end(filter.values), -1);
    filter.values[ConfigFilter::index] = 0;
    // The cabinet types lie four places apart in the header, so the second cabinet goes to
    // cabinet_type + 4.
    for (int k = 0; k < static_cast<int>(cabinets.size()); ++k)
        filter.values[ConfigFilter::cabinet_type + 4 * k] = cabinets[static_cast<std::size_t>(k)];
    const int code = lookup_code_by_name(kTableTrx, name);
    // Fills the fields of the first sector with the configuration's own properties. None of them
    // can then rule it out, and the answer depends on the cabinets alone.
    for (int param : {kWantBand, kWantCduType, kWantDuplexer, kWantTma, kWantTxCombining, kWantRxSharing,
                      kWantRxDiversity, kWantSplitter, kWantMaxTrx, kWantTmaKind})
        filter.values[ConfigFilter::kHeader + sector_field_of(param)] = property_of(code, param);
    // Has room for as many results as there are codes. The -1 in unused places is no valid code.
    std::vector<int> out(kTrxPropertyCodes, -1);
    void* result = out.data();
    const int n = pomu_filter_config_params(1, kWantBasicConfig, &filter, 0, &result);
    // Looks only at the results reported. A negative return value counts as none, so the end of
    // the search never lies before its start.
    return std::find(out.begin(), out.begin() + std::max(n, 0), code) != out.begin() + std::max(n, 0);
}

// Finds a cabinet code by its exact name, so "Kevo" and "Kevo/2" are different. The -1 for an
// unknown name equals the value of an unset filter field, so callers have to pass names that the
// table holds.
int Cabinet(const char* name)
{
    for (int code = 1; code < kCabinetFlags; ++code)
        if (std::strcmp(CabinetTypeNameTable[code], name) == 0)
            return code;
    return -1;
}

TEST_F(TrxRecords, TheFiltersTestTheRecordsAgainstTheCabinetsAndTheirLimits)
{
    // Refusals come from different rules: "A18_4.4" has no row for Bemi, while "N9dh_4.6/1" has
    // one for Hami but brings 6 TRXs against a limit of 4. Cases with the same configuration in
    // several cabinets show which rule decides.
    const struct
    {
        const char* trx;
        std::vector<const char*> cabinets;
        bool offered;
    } kCases[] = {
        // "Gilu" stands for the first group of six: Gilu/4 takes an L configuration, Gilu/8 does not.
        {"L19dhH_2.4/1", {"Gilu/4"}, true},
        {"L19dhH_2.4/1", {"Gilu/1"}, true},
        {"L8dhtH_2.12/6", {"Gilu/8"}, false},
        // A split configuration needs its second cabinet as well; its TRX count is never held against
        // the limit of one cabinet (4 would fit Bira's 6 anyway).
        {"C18_2.4", {"Bira"}, false},
        {"C18_2.4", {"Bira", "Bira"}, true},
        {"C18_2.4", {"Feso", "Bira"}, true},
        {"C18_2.4", {"Bira", "Bemi"}, false},
        {"Cp9d_2.4/4", {"Bemi", "Bemi"}, true}, // four TRXs over two cabinets of limit 2
        // Unsplit: the TRX count against the limit of the cabinet type (Hami 4, Bira 6, Buxe 12).
        {"N8dh_1.2/1", {"Hami"}, true},
        {"N8dh_2.4", {"Hami"}, true},
        {"N9dh_4.6/1", {"Hami"}, false},
        {"N8h_12.12", {"Hami"}, false},
        {"C9d_3.6", {"Bira"}, true},
        {"F9d_2.12", {"Buxe"}, true},
        {"A9d_2.2", {"Bemi"}, true},
        {"A18_4.4", {"Bemi"}, false}, // not allowed there
        // Kevo/2 through the "Kevo" row; the "/1" types by their own rows, Jufe/1 held by its TRX limit.
        {"MF18d_2.2/1", {"Jiru"}, true},
        {"MF18d_2.2/1", {"Kevo/2"}, true},
        {"MF18d_2.2/1", {"Jiru/1"}, true},
        {"MF18d_2.2/1", {"Kevo/1"}, true},
        {"MF18d_2.2/1", {"Jufe/1"}, false},
    };
    for (const auto& c : kCases)
    {
        // The list keeps the order of the case, since the first cabinet and the second one fill
        // different places of the filter.
        std::vector<int> cabinets;
        for (const char* cabinet : c.cabinets)
            cabinets.push_back(Cabinet(cabinet));
        EXPECT_EQ(Offered(c.trx, cabinets), c.offered) << c.trx << " in " << c.cabinets[0];
    }
}

// The filter of CDU types offers the MF family only for the "/1" types, and the MF records allow those
// types too: on a "/1" site both filters let an MF configuration through.
TEST_F(TrxRecords, MfCduTypeAndCabinetTestAgreeOnTheRugTypes)
{
    // Asks for the CDU types with nothing given but the cabinet and the band. Value 1 is the band
    // property of the "18" names, the band of the MF configuration tested at the end.
    auto cdu_types = [](int cabinet)
    {
        ConfigFilter filter;
        std::fill(std::begin(filter.values), std::end(filter.values), -1);
        filter.values[ConfigFilter::index] = 0;
        filter.values[ConfigFilter::cabinet_type] = cabinet;
        filter.values[ConfigFilter::kHeader + ConfigFilter::freq_band] = 1;
        std::vector<int> out(kTrxPropertyCodes, 0);
        void* result = out.data();
        const int n = pomu_filter_config_params(1, kWantCduType, &filter, 0, &result);
        // Cut to the number of results, so that unused places of the buffer do not take part in
        // the search.
        out.resize(static_cast<std::size_t>(std::max(n, 0)));
        return out;
    };
    // -11 is the CDU type that the MF configurations get from their names.
    EXPECT_THAT(cdu_types(Cabinet("Jiru/1")), ::testing::Contains(-11));
    EXPECT_THAT(cdu_types(Cabinet("Jiru")), Not(::testing::Contains(-11)));
    EXPECT_TRUE(Offered("MF18d_2.2/1", {Cabinet("Jiru/1")}));
}

// The separate filter's candidates from the attribute records: one per configuration and allowed
// cabinet type, and the RBB names of its queries as the MG records leave them.
TEST_F(TrxRecords, SeparateFilterCandidatesAndTheirRbbNames)
{
    ConfigFilter filter;
    std::fill(std::begin(filter.values), std::end(filter.values), -1);
    // Sets the 16 RBB fields of each of the three sectors to 0, while all other fields stay at -1.
    // The sectors lie kSectorInts apart.
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 16; ++i)
            filter.values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * s + ConfigFilter::rbb + i] = 0;
    // 13,671 rows, less the five of records without an entry, and the "Kevo/2" flag of the 672 "Kevo" rows.
    EXPECT_EQ(pomu_filter_config_params_separate(1, &filter, 0, 0), 13671 - 5 + 672);
    // Each set is complete, so a missing RBB name fails as well as an additional one.
    const std::map<int, std::set<std::string>> kQueries = {
        // The MF configurations of codes from 12440 on share the class of query 19 and have no RBB.
        {19,
         {"RBB 12 1a", "RBB 11 1a", "RBB 10 1a", "RBB 22 2b", "RBB 22 1a", "RBB 32 3a", "RBB 32 3b",
          "RBB 43 4a", "RBB 24 1a", "RBB 24 2a", "undefined"}},
        {20, {"RBB 22 2c", "RBB 42 2d", "RBB 42 2e", "RBB 44 2c"}},
        {21, {"RBB 24 2a", "RBB 24 1a"}},
        {22, {"RBB 44 1d"}},
        {23, {"RBB 22 1f", "RBB 22 1g"}},
        {31, {"RBB 24 1c"}},
    };
    for (const auto& [query, expected] : kQueries)
    {
        // The array starts with null pointers, and its size is passed along as the limit. The
        // names come back as pointers, which are copied into strings below.
        char* names[1000] = {};
        const int n = pomu_filter_config_params_string_result(query, names, 1000, 0, 0);
        // A negative number would make the range for the set below invalid.
        ASSERT_GE(n, 0);
        std::set<std::string> found(names, names + n);
        EXPECT_EQ(found, expected) << "query " << query;
        // The set drops repeated names. If its size equals the number returned, the query gave
        // each name once.
        EXPECT_EQ(found.size(), static_cast<std::size_t>(n)) << "query " << query << " repeats a name";
    }
}

// --- The MG records --------------------------------------------------------------------------------

// What a pattern's entries hold after loading, as the stored-result table gives it.
struct MgStored
{
    // The names for the other bands and for "t" are made from this one by character position, so
    // it has to begin with "MG18d".
    const char* pattern; // the band-18 name without "t"
    const char* rbb_text;
    // The expected kind bits go with the text: 4 where it is "Ulvo" and 0 where it is empty.
    int rbb_kinds;
    // Written the way the test prints the digits and the letter of the entry's first RBB slot.
    const char* rbb_id;
    const char* port_text;
    int yes_flag;
    int yes_flag2;
};

// MgRecords addresses these rows by number, so a row inserted in the middle shifts all sub-groups
// after it. Twenty patterns in eight versions give the 160 records. The flags differ from the
// texts: they stay set once a group of the record has set them, while the texts hold the last
// group's values.
const MgStored kMgStored[] = {
    {"MG18d_2.1/1", "Ulvo", 4, "RBB 12 1a", "CF:0", 1, 1},
    {"MG18d_2.1/21", "", 0, "RBB 22 2c", "CE:0", 1, 1},
    {"MG18d_2.1/51", "", 0, "RBB 22 1f", "CF:0", 0, 0},
    {"MG18d_2.1/52", "", 0, "RBB 22 1g", "CF:0", 0, 0},
    {"MG18da_2.1/1", "Ulvo", 4, "RBB 11 1a", "CF:0", 0, 0},
    {"MG18da_3.1/1", "", 0, "RBB 10 1a", "CF:0", 0, 0},
    {"MG18d_2.2/1", "Ulvo", 4, "RBB 22 2b", "CF:0,CF:1", 0, 0},
    {"MG18d_2.2/31", "Ulvo", 4, "RBB 22 1a", "CF:1", 1, 1},
    {"MG18d_3.3/1", "", 0, "RBB 32 3a", "CF:0,CF:1,CF:2", 0, 0},
    {"MG18da_4.3/1", "", 0, "RBB 32 3b", "CF:0,CF:1,CF:2", 0, 0},
    {"MG18d_4.4/1", "", 0, "RBB 43 4a", "CF:0,CF:1,CF:2,CF:3", 0, 0},
    {"MG18d_4.2/21", "", 0, "RBB 42 2d", "CF:0,CF:1", 0, 0},
    {"MG18d_4.2/31", "", 0, "RBB 42 2e", "CE:0,CF:1", 1, 1},
    {"MG18do_4.2/1", "Ulvo", 4, "RBB 24 2a", "CF:0,CF:1", 0, 0},
    {"MG18do_4.2/21", "", 0, "RBB 44 2c", "CF:0,CF:1", 0, 0},
    {"MG18do_4.2/31", "Ulvo", 4, "RBB 24 1a", "CF:1", 0, 0},
    {"MG18d4_4.2/1", "", 0, "RBB 24 2a", "CF:0,CF:1", 0, 0},
    {"MG18d4_4.2/21", "", 0, "RBB 44 2c", "CF:0,CF:1", 0, 0},
    {"MG18do_4.1/21", "", 0, "RBB 24 1c", "CE:1", 0, 0},
    {"MG18do_4.1/41", "Ulvo", 4, "RBB 44 1d", "CF:0", 0, 0},
};

struct MgRecord
{
    std::string name;
    // Points into the constant table above, so copies of the record made by the test framework
    // share one set of expected values.
    const MgStored* stored;
};

// The test framework finds this function by the argument's type and prints the name in its
// messages. Without it the parameter would appear as raw bytes.
void PrintTo(const MgRecord& record, std::ostream* out)
{
    *out << record.name;
}

// The 160 records in record order: the sub-groups of patterns, each for the bands 18, 19, 8, 9, first
// without "t", then with it.
std::vector<MgRecord> MgRecords()
{
    // The numbers are rows of kMgStored. All patterns of a group are listed for one band and one
    // "t" setting before the next: MG18d_2.1/1, /21, /51, /52, then MG18dt_2.1/1 and so on.
    const std::vector<std::vector<int>> kSubGroups = {
        {0, 1, 2, 3}, {4}, {5}, {6, 7}, {8}, {9}, {10}, {11, 12}, {13, 14, 15}, {16, 17}, {18, 19}};
    std::vector<MgRecord> records;
    for (const std::vector<int>& patterns : kSubGroups)
        for (const char* band : {"18", "19", "8", "9"})
            for (const char* t : {"", "t"})
                for (int p : patterns)
                {
                    // The "t" goes right after the "d": for "MG18do_4.2/1", band 8 and "t" the
                    // parts "MG", "8", "d", "t" and "o_4.2/1" give "MG8dto_4.2/1".
                    const std::string pattern = kMgStored[p].pattern; // "MG18" + flags + "_" + rest
                    records.push_back(
                        {"MG" + std::string(band) + pattern.substr(4, 1) + t + pattern.substr(5),
                         &kMgStored[p]});
                }
    return records;
}

// Joins the fixture with the loaded content and the parameter, so each record is a test of its own
// and reports by its name.
class MgStoredResult : public SharedContent, public ::testing::WithParamInterface<MgRecord>
{
};

TEST_P(MgStoredResult, EntryHoldsItsPatternsLastValues)
{
    const MgRecord& record = GetParam();
    const MgStored& stored = *record.stored;
    const RegistryEntry* entry = Entry(record.name);
    ASSERT_NE(entry, nullptr);
    // MG records describe themselves by their name, and they all allow "[0]" and need "0" CDUs.
    EXPECT_EQ(Comment(entry->code), BlockComment(record.name, "[0]", "0"));
    EXPECT_EQ(entry->tma_flag, FlagsOf(record.name).find('t') != std::string::npos ? 1 : 0);
    // Eight names lead to nine codes, since "Kevo" brings 53 along with 49.
    EXPECT_EQ(FlagsSet(*entry), CabinetCodes("Jiru Joka Kalu Kevo Kixa Koru Kusi Lafe"));
    EXPECT_EQ(entry->rare().rbb_text, stored.rbb_text);
    EXPECT_EQ(entry->rbb_kind_bits, stored.rbb_kinds);
    // Slot 0 holds the RBB of the record's last group. The rows of "MG9dt_2.1/1" name "RBB 12 1a",
    // then "RBB 12 2a", then "RBB 12 1a" again, and the last one is what remains.
    const RBB_Id& id = entry->rbb[0];
    char text[32];
    std::snprintf(text, sizeof text, "RBB %d%d %d%c", id.first_digit, id.second_digit, id.third_digit,
                  id.letter);
    EXPECT_STREQ(text, stored.rbb_id);
    // Can be dereferenced because the code comes from a registered entry, which the check at the
    // start has ensured.
    const TrxConfigProperties& properties = *trx_properties_of(entry->code);
    // The RBB is held twice, as an id in the entry and as single numbers in the property table,
    // and both have to follow the last group. The digits become int for the comparison and for
    // readable output.
    EXPECT_EQ(properties[TrxConfigProperties::rbb_first], int{id.first_digit});
    EXPECT_EQ(properties[TrxConfigProperties::rbb_second], int{id.second_digit});
    EXPECT_EQ(properties[TrxConfigProperties::rbb_third], int{id.third_digit});
    EXPECT_EQ(properties[TrxConfigProperties::rbb_letter], id.letter);
    EXPECT_EQ(entry->rare().ce_text, stored.port_text);
    // Flags are not reset by later groups. In "MG9dt_2.1/1" the first group sets one flag, the
    // second group the other, the third none, and both are 1 at the end.
    EXPECT_EQ(entry->yes_flag, stored.yes_flag);
    EXPECT_EQ(entry->yes_flag2, stored.yes_flag2);
    // Of the two flags this one also has a copy in the property table.
    EXPECT_EQ(properties[TrxConfigProperties::yes_flag2], stored.yes_flag2);
    // No row says "Mixed": the second slots stay empty.
    EXPECT_EQ(entry->rbb[1].first_digit + entry->rbb[1].second_digit + entry->rbb[1].third_digit, 0);
    EXPECT_EQ(entry->rbb[1].letter, 0);
    EXPECT_EQ(entry->rare().mixed_ce_text, "");
}

INSTANTIATE_TEST_SUITE_P(AllRecords, MgStoredResult, ::testing::ValuesIn(MgRecords()),
                         [](const ::testing::TestParamInfo<MgRecord>& info)
                         {
                             std::string name = info.param.name;
                             // Test names may hold just letters, digits and underscores, so
                             // "MG18d_2.1/1" becomes "MG18d_2_1_1". The names stay distinct after
                             // the change, which the framework requires.
                             std::replace(name.begin(), name.end(), '.', '_');
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// The records' order and the RBB groups of one record, row by row: the groups of the pattern in order,
// the CE/CF rows of a full set running through every text of its order.
TEST(MgRecordRows, RecordsAndTheirGroupsInOrder)
{
    std::vector<std::string> names;
    for (const MgRecord& record : MgRecords())
        names.push_back(record.name);
    // Ties the generated list to the table: the parameter tests above cover each record of run 11
    // just because this comparison holds.
    EXPECT_EQ(names, RunNames(11));

    // Writes the rows of rank 4 as lines of text. The first ten characters, "set_entry_", are cut
    // from the operation, which leaves for example "rbb_name RBB 12 1a".
    auto rows_of = [](const std::string& name)
    {
        std::string rows;
        for (const CallRow& row : trx_record_rows())
            if (std::string(row.name) == name && FormRank(std::string(row.operation)) == 4)
                rows += std::string(row.operation).substr(10) + " " + std::string(row.text) + "\n";
        return rows;
    };
    // Three groups in a row explain the stored values of this pattern: the last group brings the
    // text "Ulvo", the name "RBB 12 1a" and the port text "CF:0", while both flags come from the
    // groups before.
    EXPECT_EQ(rows_of("MG9dt_2.1/1"),
              "rbb_text \nrbb_name RBB 12 1a\nce_text CE:0\nce_text CF:0\nyes_flag YES\n"
              "rbb_text \nrbb_name RBB 12 2a\nce_text CE:0\nyes_flag2 YES\n"
              "rbb_text Ulvo\nrbb_name RBB 12 1a\nce_text CE:0\nce_text CF:0\n");
    // Here the last port row is "CF:1", without a second port, and this is what the stored table
    // expects for the pattern although earlier rows name two ports.
    EXPECT_EQ(rows_of("MG8d_2.2/31"), "rbb_text \nrbb_name RBB 22 1a\nce_text CE:0,CF:0\nce_text CF:1,CF:0\n"
                                      "yes_flag YES\nrbb_text \nrbb_name RBB 22 2d\nce_text CE:0,CF:1\n"
                                      "yes_flag2 YES\nrbb_text Ulvo\nrbb_name RBB 22 1a\nce_text CE:0\n"
                                      "ce_text CF:1\n");
    std::string full4 = "rbb_text \nrbb_name RBB 43 4a\n";
    // Each bit of the counter stands for one port: a set bit writes "CF", a clear one "CE". The
    // counter 5 gives "CF:0,CE:1,CF:2,CE:3". The last value, 15, gives "CF" for all four, which is
    // the text that stays in the entry.
    for (int i = 0; i < 16; ++i)
    {
        std::string text;
        for (int s = 0; s < 4; ++s)
            text += std::string(s ? "," : "") + ((i >> s) & 1 ? "CF:" : "CE:") + std::to_string(s);
        full4 += "ce_text " + text + "\n";
    }
    // This record has one group with sixteen port rows and no flag rows, in line with the two
    // zeros in its stored flags.
    EXPECT_EQ(rows_of("MG19d_4.4/1"), full4);
}

} // namespace
