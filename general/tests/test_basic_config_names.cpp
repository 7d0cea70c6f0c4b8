// The basic-configuration table as InitGeneral leaves it, checked against its own aggregates (counts,
// order, families, bands, the grammar of the names) rather than against a second copy of the rows.
#include "general/conv_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{

// Reads the whole basic-configuration table into id and name pairs and checks it by its totals.
// One test looks at ids, their order and the known exceptions, the next takes the names apart and
// counts flags, bands and families, and the last asks the table directly in both directions. Row
// order matters throughout: breaks in the ids and the blocks of a family are found by comparing
// neighbours.
struct Row
{
    int id;
    std::string name;
};

// Takes the fallback row as well, which gives 3990 rows where withoutLastRow gives 3989. The index
// in the result equals the table index.
std::vector<Row> AllRows()
{
    std::vector<Row> rows;
    const int size = g_basicConfigTypeConvTableObj.GetSize(allRows);
    for (int i = 0; i < size; ++i)
        rows.push_back(
            {g_basicConfigTypeConvTableObj.IndexToID(i), g_basicConfigTypeConvTableObj.IndexToText(i).str()});
    return rows;
}

// Optional P, CDU letters, band digits, flags, "_" antennas, "." TRX, optional "/" variant.
const std::regex g_codedName(
    R"(^(P?)(C\+|M[ABCDFG]|[ACDFGJKLMNTVX])?(18|19|4|8|9)([dhtHasoer4]*)_(\d{1,2})\.(\d{1,2})(/(\d{1,5}))?$)");

} // namespace

TEST(BasicConfigNames, RowsIdsAndNames)
{
    const std::vector<Row> rows = AllRows();
    // An assertion rather than an expectation, because front(), back() and the fixed row numbers
    // below rely on the size.
    ASSERT_EQ(rows.size(), 3990u);
    EXPECT_EQ(g_basicConfigTypeConvTableObj.GetSize(withoutLastRow), 3989);
    EXPECT_EQ(rows.front().id, 0);
    EXPECT_EQ(rows.front().name, "No basic config.");
    EXPECT_EQ(rows.back().id, 12680);
    EXPECT_EQ(rows.back().name, "Unknown");

    std::set<int> ids;
    std::set<std::string> names;
    std::vector<std::pair<int, int>> breaks; // ids that do not rise: (previous, this)
    for (size_t i = 0; i < rows.size(); ++i)
    {
        ids.insert(rows[i].id);
        names.insert(rows[i].name);
        // Equal ids would count as a break too. A jump upwards does not: 6155 to 6166 passes, and
        // the step back from 6166 to 6157 is what gets recorded.
        if (i > 0 && rows[i].id <= rows[i - 1].id)
            breaks.emplace_back(rows[i - 1].id, rows[i].id);
        EXPECT_GE(rows[i].id, 0);
        EXPECT_LE(rows[i].id, 0xFFFF) << "ids are stored as 16-bit values";
    }
    // Two fewer ids than rows, since 10057 and 10058 occur twice, while all the names differ.
    EXPECT_EQ(ids.size(), 3988u);
    EXPECT_EQ(names.size(), 3990u);
    const std::vector<std::pair<int, int>> expectedBreaks = {{6166, 6157}, {10058, 10057}};
    EXPECT_EQ(breaks, expectedBreaks);
    EXPECT_EQ(ids.count(6156), 0u);

    // The two exceptions in place: 6166 between 6155 and 6157, the repeated 10057 and 10058.
    for (size_t i = 1; i + 1 < rows.size(); ++i)
    {
        if (rows[i].id == 6166)
        {
            EXPECT_EQ(rows[i - 1].name, "MC9ds_4.2");
            EXPECT_EQ(rows[i].name, "MC18ds_4.2");
            EXPECT_EQ(rows[i + 1].name, "MC19ds_4.2");
        }
        // Found by name, because id 10057 would match two rows.
        if (rows[i].name == "G4dh_2.3/4")
        {
            // Guards the three rows read ahead; the loop condition covers just one.
            ASSERT_LT(i + 3, rows.size());
            const std::vector<std::string> run = {rows[i].name, rows[i + 1].name, rows[i + 2].name,
                                                  rows[i + 3].name};
            const std::vector<int> runIds = {rows[i].id, rows[i + 1].id, rows[i + 2].id, rows[i + 3].id};
            EXPECT_EQ(run,
                      (std::vector<std::string>{"G4dh_2.3/4", "G4dht_2.3/4", "G4dh_2.3/5", "G4dht_2.3/5"}));
            EXPECT_EQ(runIds, (std::vector<int>{10057, 10058, 10057, 10058}));
        }
    }

    // Only the first and the last row carry texts beyond the name.
    for (int i = 0; i < 3990; ++i)
        EXPECT_TRUE(g_basicConfigTypeConvTableObj.ID_ToGI_Text(rows[i].id).IsEmpty());
}

TEST(BasicConfigNames, GrammarFlagsVariantsFamiliesAndBands)
{
    const std::vector<Row> rows = AllRows();
    std::set<std::string> flags;
    std::set<int> antennas, trx, variants;
    int withoutVariant = 0;
    int withP = 0;
    std::map<int, int> bands;
    std::map<std::string, int> familyRows;
    // The runs of one family in table order, each as its first and last id.
    std::map<std::string, std::vector<std::pair<int, int>>> familyBlocks;
    std::string previousFamily;
    // Counts a row for its family and tracks unbroken runs. A change of family opens a block with
    // this id at both ends, and further rows move the end. A block shows no gaps inside it: C runs
    // from 1000 to 1041 with 28 rows.
    auto count = [&](const std::string& family, int id)
    {
        ++familyRows[family];
        if (family != previousFamily)
            familyBlocks[family].emplace_back(id, id);
        familyBlocks[family].back().second = id;
        previousFamily = family;
    };

    // Leaves out "No basic config." and "Unknown", which contain no coded parts.
    for (size_t i = 1; i + 1 < rows.size(); ++i)
    {
        const std::string& name = rows[i].name;
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        if (name[0] == 'P')
            ++withP;
        if (name.find('/') == std::string::npos)
            ++withoutVariant;
        std::smatch m;
        if (name == "XY_0.0/4" || name == "P4_0.1")
        {
            // The two names outside the grammar, with their fixed ids.
            EXPECT_EQ(rows[i].id, name == "XY_0.0/4" ? 6007 : 6010);
            count(name == "XY_0.0/4" ? "X" : "P", rows[i].id);
            // "XY_0.0/4" has no band and adds nothing here, so the band counts add up to 3987, one
            // less than the 3988 rows visited.
            if (name == "P4_0.1")
                ++bands[4];
            continue;
        }
        ASSERT_TRUE(std::regex_match(name, m, g_codedName)) << name;
        // The P stays in the key, so PC and C are separate families. Group 2 is empty when a name
        // has no letters.
        count(m[1].str() + m[2].str(), rows[i].id);
        ++bands[std::stoi(m[3].str())];
        flags.insert(m[4].str());
        antennas.insert(std::stoi(m[5].str()));
        trx.insert(std::stoi(m[6].str()));
        // Names without a variant leave this group unmatched, and std::stoi would throw on the
        // empty text.
        if (m[8].matched)
            variants.insert(std::stoi(m[8].str()));
        // A final o or 4 of the flags is only read from a part before "_" of more than four characters.
        const std::string prefix = name.substr(0, name.find('_'));
        // "PV4h4_4.2/1" ends its flags in 4 and has the five-character part "PV4h4", so it passes.
        if (!m[4].str().empty() && (m[4].str().back() == 'o' || m[4].str().back() == '4'))
        {
            EXPECT_GT(prefix.size(), 4u) << name;
        }
    }

    // Agrees with the family rows below: PC 20, PD 10, PC+ 20, PV 34 and P 1.
    EXPECT_EQ(withP, 85);
    EXPECT_EQ(flags, (std::set<std::string>{"",     "d",     "d4",    "dH",   "da",  "de",   "dh",   "dh4",
                                            "dhH",  "dhHa",  "dha",   "dhs",  "dht", "dht4", "dhtH", "dhtHa",
                                            "dhta", "dhta4", "dhtas", "dhts", "do",  "dr",   "ds",   "dt",
                                            "dt4",  "dta",   "dto",   "dts",  "e",   "h",    "h4"}));
    EXPECT_EQ(antennas, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 8, 10, 12}));
    EXPECT_EQ(trx, (std::set<int>{0, 1, 2, 3, 4, 6, 8, 10, 12}));
    // Holds the variants above 16; the loop below adds 1 to 16.
    std::set<int> expectedVariants = {
        21, 22, 23, 24, 25, 26, 27, 28, 29,  30,  31,  32,  33,  41,  42,  43,  51,   52,    64,    65,
        66, 71, 72, 73, 81, 82, 91, 92, 102, 103, 203, 205, 305, 506, 609, 711, 1104, 10203, 10205, 50609};
    for (int v = 1; v <= 16; ++v)
        expectedVariants.insert(v);
    // "XY_0.0/4" is outside the grammar but carries variant 4, which the coded names have anyway.
    EXPECT_EQ(variants, expectedVariants);
    EXPECT_EQ(withoutVariant, 211);

    EXPECT_EQ(bands, (std::map<int, int>{{4, 82}, {8, 926}, {9, 969}, {18, 979}, {19, 1031}}));

    struct Family
    {
        const char* letters;
        // First and last id of each run in table order. A family split by others has several: C+
        // stops at 4060, PC+ takes 4061 to 4080, and C+ resumes at 4081.
        std::vector<std::pair<int, int>> blocks;
        int rows;
    };
    const Family families[] = {
        {"A", {{1, 12}}, 12},
        {"C", {{1000, 1041}}, 28},
        {"PC", {{1042, 1061}}, 20},
        {"D", {{3001, 3021}}, 19},
        {"PD", {{3022, 3031}}, 10},
        {"C+", {{4000, 4060}, {4081, 4085}}, 54},
        {"PC+", {{4061, 4080}}, 20},
        {"M", {{5000, 5029}}, 30},
        {"N", {{5100, 5202}}, 38},
        {"F", {{5300, 5463}}, 68},
        {"G",
         {{5500, 5989},
          {7000, 7095},
          {7404, 7507},
          {7638, 7679},
          {7872, 7970},
          {10000, 10045},
          {10053, 10076}},
         858},
        {"X", {{6000, 6001}, {6005, 6009}}, 7},
        {"PV", {{6002, 6004}, {6011, 6034}, {10046, 10052}}, 34},
        {"P", {{6010, 6010}}, 1},
        {"MB", {{6100, 6100}}, 1},
        {"MC", {{6120, 6157}}, 38},
        {"J", {{7200, 7403}}, 204},
        {"T", {{7600, 7637}}, 32},
        {"L", {{7800, 7871}}, 72},
        {"MA", {{8000, 9845}}, 968},
        {"MD", {{10101, 10102}}, 2},
        {"K", {{10950, 11215}}, 248},
        {"MG", {{11388, 11491}, {11764, 12439}}, 712},
        {"MF", {{11492, 11763}, {12440, 12679}}, 512},
    };
    int total = 0;
    for (const Family& family : families)
    {
        SCOPED_TRACE(family.letters);
        // The map's operator[] inserts a zero for a family that is absent, so a missing one fails
        // here, while an unlisted one makes the size check at the end fail.
        EXPECT_EQ(familyRows[family.letters], family.rows);
        EXPECT_EQ(familyBlocks[family.letters], family.blocks);
        total += family.rows;
    }
    // All rows except the first and the fallback row.
    EXPECT_EQ(total, 3988);
    EXPECT_EQ(familyRows.size(), std::size(families)) << "no family outside the list";
}

TEST(BasicConfigNames, Lookups)
{
    struct IdCase
    {
        int id;
        const char* name;
    };
    // A repeated id gives the name of its first row, and an id without a row gives the fallback
    // text.
    const IdCase byId[] = {
        {1, "A9d_4.4"},     {12679, "MF19dht_2.4/6"}, {6166, "MC18ds_4.2"},
        {6156, "Unknown"},  {10057, "G4dh_2.3/4"},    {10058, "G4dht_2.3/4"},
        {4014, "C+18_2.4"}, {-1, "Unknown"},          {0, "No basic config."},
    };
    for (const IdCase& c : byId)
        EXPECT_EQ(g_basicConfigTypeConvTableObj.ID_ToText(c.id, CT_PLAIN_LOOKUP), c.name) << c.id;

    // Matching is exact: another case, "Cp" for "C+" or a trailing space leads to 12680. The two
    // directions are not inverse: "G4dh_2.3/5" gives 10057, which reads back as "G4dh_2.3/4".
    const IdCase byName[] = {
        {10057, "G4dh_2.3/5"}, {10058, "G4dht_2.3/5"}, {0, "No basic config."},
        {4014, "C+18_2.4"},    {12680, "c+18_2.4"},    {12680, "Cp18_2.4"},
        {12680, ""},           {12680, "C+18_2.4 "},   {6007, "XY_0.0/4"},
        {12680, "Unknown"},
    };
    for (const IdCase& c : byName)
        EXPECT_EQ(g_basicConfigTypeConvTableObj.TextToID(c.name), c.id) << c.name;

    EXPECT_EQ(g_basicConfigTypeConvTableObj.IndexToID(0), 0);
    EXPECT_EQ(g_basicConfigTypeConvTableObj.IndexToID(3989), 12680);
    // An id that the table lacks becomes 12680 through its index, as the IDB reader turns it.
    EXPECT_EQ(g_basicConfigTypeConvTableObj.IndexToID(g_basicConfigTypeConvTableObj.ID_ToIndex(6156)), 12680);
}
