// The 55 basic configuration lists of the content: what the engine holds after pomu_init, list by
// list against the list table and row by row against the data file; the shapes the lists must have
// across them; the basic-hardware callbacks; and a spread of every list's configurations built into
// IDBs that kolm's reader reads back.
#include "pomu_test_support.h"

#include "pomu/data/basic_config_lists.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/station_model.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace pomu;
using namespace pomu_test;
using F = ConfigDefineCodes;

// The list table: cabinet and extension types, rows (DBB append rows included) and configurations,
// the template (transmission; power; climate), the revision letters other than "0" with their counts,
// and the TRX families the rows name, most frequent first.
struct ListRow
{
    int list;
    const char* cabinet;
    const char* extension;
    // A configuration with DBB types counts one row per type, another counts one. So lists 47 to
    // 55 have 84766 rows for 4489 configurations, and in the other lists both numbers are equal.
    int rows;
    int configurations;
    // Three groups split by ";", read by TemplateGroups. They fill up to 3, 8 and 8 fields of a
    // record, and a field past the end of its group is expected to be -1. A -3 inside a group is
    // compared like any other value.
    const char* templ;
    // Written as Letters makes it: letter and count in letter order, such as "H42 S2", and empty
    // when no configuration has a letter other than '0'.
    const char* letters;
    // Written as FamiliesByFrequency makes it. Families with equal counts stand in name order, so
    // the text has one possible form.
    const char* families;
};

// The order of the rows matters. The list test and PlacesOf find a list in the engine by adding up
// the configurations of the rows before it, so a row moved or a wrong count shifts every later
// list.
const ListRow kListTable[] = {
    {1, "Bemi", "", 29, 29, "0 1; 1 3; 4 2", "", "Cp C A"},
    {2, "Bira", "", 169, 169, "0 1; 2 4; 5", "H42", "Cp C A D"},
    {3, "Goba", "", 6, 6, "0 1; 6; 0", "", "M"},
    {4, "Bolu", "", 26, 26, "0; 5; 3", "", "C Cp A D"},
    {5, "Feso", "", 171, 171, "0 1; 7 9 8; 1", "H42 S2", "Cp C A D"},
    {6, "Gupa", "", 38, 38, "0 1; 6 10 12 17; 0", "N24 P4", "M"},
    {7, "Hiva", "", 3, 3, "0 1; 11; 0", "", "M"},
    {8, "Heko", "Gupa", 156, 156, "0 1; 20 21 22 -3 6 10 12 17; 7 10 -3 0", "", "T M"},
    {9, "Diro", "", 544, 544, "0 1; 20 21 22; 7 10", "", "T"},
    {10, "Dezu", "", 3, 3, "0 1; 2; 0", "", "MB"},
    {11, "Doka", "", 48, 48, "0 1; 19 15; 0", "", "MC"},
    {12, "Doka/1", "", 96, 96, "0 1; 19 15; 0", "", "MC"},
    {13, "Hami", "Gupa", 164, 164, "0 1; 20 21 22 -3 6 10 12 17; 7 10 -3 0", "", "N M"},
    {14, "Hami", "", 244, 244, "0 1 2; 20 21 22; 7 10", "", "N"},
    {15, "Hodu", "", 2, 2, "3; 0; 0", "", "MD"},
    {16, "Buxe", "", 7987, 7987, "0 1; 19 18; 8 9", "", "K G F XY"},
    {17, "Buxe/1", "", 7987, 7987, "0 1; 19 18; 8 9", "", "K G F XY"},
    {18, "Buxe/2", "", 6183, 6183, "0 1; 19 18; 8 9", "", "K G F XY"},
    {19, "Fuvo", "", 6207, 6207, "0 1; 14 15 8; 6", "", "K G F XY"},
    {20, "Fuvo/1", "", 6207, 6207, "0 1; 14 15 8; 6", "", "K G F XY"},
    {21, "Gavi", "", 10608, 10608, "0 1; 24 23 8; 6", "", "J G"},
    {22, "Dafo", "", 10608, 10608, "0 1; 26 25; 12", "", "J G"},
    {23, "Duvi", "", 8, 8, "0 1; 14 8; 0", "", "G J"},
    {24, "Fipo", "", 648, 648, "0 1; 14 15 8; 6", "", "G J"},
    {25, "Fipo/1", "", 728, 728, "0 1; 14 15 8; 6", "", "G XY"},
    {26, "Fipo/2", "", 772, 772, "0 1; 14 15 8; 6", "", "G XY"},
    {27, "Gilu/1", "Gilu/7", 12, 12, "0 1; 0 -3 0; 13 -3 0", "", "L"},
    {28, "Gilu/2", "Gilu/8", 12, 12, "0 1; 0 -3 0; 13 -3 0", "", "L"},
    {29, "Gilu/3", "Gilu/9", 12, 12, "0 1; 0 -3 0; 13 -3 0", "", "L"},
    {30, "Gilu/4", "Gilu/10", 12, 12, "0 1; 0 -3 0; 13 -3 0", "", "L"},
    {31, "Gilu/5", "Gilu/11", 12, 12, "0 1; 0 -3 0; 6 -3 0", "", "L"},
    {32, "Gilu/6", "Gilu/12", 12, 12, "0 1; 0 -3 0; 13 -3 0", "", "L"},
    {33, "Fazo", "", 7802, 7802, "0 1; 28; 15", "", "MA"},
    {34, "Gexo", "", 7802, 7802, "0 1; 28 29 27; 14", "", "MA"},
    {35, "Hupe", "", 7802, 7802, "0 1; 28 29; 15", "", "MA"},
    {36, "Jabo", "", 7802, 7802, "0 1; 28 29 27; 14", "", "MA"},
    {37, "Fazo/1", "", 7802, 7802, "0 1; 18 19 15; 9", "", "MA"},
    {38, "Gexo/1", "", 7802, 7802, "0 1; 14 15 8; 6", "", "MA"},
    {39, "Hupe/1", "", 7802, 7802, "0 1; 18 19 15; 9", "", "MA"},
    {40, "Jabo/1", "", 7802, 7802, "0 1; 14 15 8; 6", "", "MA"},
    {41, "Jiru/1", "", 4828, 4828, "0 1; 33 37; 21", "", "MF"},
    {42, "Joka/1", "", 4828, 4828, "0 1; 33 37 38; 16 17", "", "MF"},
    {43, "Jufe/1", "", 4828, 4828, "0 1; 40 41 42; 30 31 32", "", "MF"},
    {44, "Kalu/1", "", 4828, 4828, "0 1; 40 43 41 42; 26 27 28", "", "MF"},
    {45, "Kevo/1", "", 4828, 4828, "0 1; 35 33 36 37; 18 19", "", "MF"},
    {46, "Kixa/1", "", 4828, 4828, "0 1; 39; 24", "", "MF"},
    {47, "Jiru", "", 84766, 4489, "0 1; 33 37; 21", "", "MG"},
    {48, "Joka", "", 84766, 4489, "0 1; 33 37 38; 16 17", "", "MG"},
    {49, "Jufe", "", 84766, 4489, "0 1; 40 41 42; 30 31 32", "", "MG"},
    {50, "Kalu", "", 84766, 4489, "0 1; 40 43 41 42; 26 27 28", "", "MG"},
    {51, "Kevo/2", "", 84766, 4489, "0 1; 35 33 36 37; 18 19", "", "MG"},
    {52, "Kixa", "", 84766, 4489, "0 1; 39; 24", "", "MG"},
    {53, "Koru", "", 84766, 4489, "0 1; 33 44; 25", "", "MG"},
    {54, "Kusi", "", 84766, 4489, "0 1; 39; 34 35", "", "MG"},
    {55, "Lafe", "", 84766, 4489, "0 1; 34 27 33; 20", "", "MG"},
};

// The leading letters of a TRX name: "MA9dt_4.4/1" gives "MA" and "A9d_2.2" gives "A". A name that
// begins with another character gives an empty family.
std::string Family(const std::string& name)
{
    std::size_t end = 0;
    // The cast keeps isalpha defined where char is signed, since a negative value other than EOF
    // is not a valid argument.
    while (end < name.size() && std::isalpha(static_cast<unsigned char>(name[end])))
        ++end;
    return name.substr(0, end);
}

int TrxCount(const std::string& name) // "MA9dt_4.4/1": 4
{
    // The search for the dot begins at the underscore. Without an underscore the inner find gives
    // npos, the outer one then finds nothing either, and the result is -1. atoi stops at the "/",
    // so "4/1" reads as 4.
    const std::size_t dot = name.find('.', name.find('_'));
    return dot == std::string::npos ? -1 : std::atoi(name.c_str() + dot + 1);
}

// The layout text of a configuration's TRX counts: the first antenna systems of the sectors, then
// after "|" the second ones where a sector has one; N sectors of M each as "NxM".
std::string LayoutOf(const std::string (&names)[12], int sectors)
{
    // Equal counts fold into the short form and others are joined by "+": {2, 2, 2} gives "3x2"
    // and {2, 1} gives "2+1". It reads counts[0], so there must be at least one sector.
    auto joined = [](const std::vector<int>& counts)
    {
        if (std::all_of(counts.begin(), counts.end(), [&](int c) { return c == counts[0]; }))
            return std::to_string(counts.size()) + "x" + std::to_string(counts[0]);
        std::string text;
        for (int c : counts)
            text += (text.empty() ? "" : "+") + std::to_string(c);
        return text;
    };
    // The first antenna systems of sectors one to three stand four slots apart, and sectors four
    // to six follow in slots 9 to 11. The table has six places, so sectors must not exceed 6.
    const int first_slots[] = {0, 4, 8, 9, 10, 11};
    std::vector<int> first, second;
    bool any_second = false;
    for (int s = 0; s < sectors; ++s)
    {
        first.push_back(TrxCount(names[first_slots[s]]));
        // Up to three sectors, slots 1, 5 and 9 hold the second antenna systems. With more sectors
        // slot 9 belongs to the fourth sector, so it must not be read as a second system of the
        // third.
        if (sectors <= 3)
        {
            const std::string& other = names[4 * s + 1];
            // A sector without a second system is entered as 0, so that the others keep their
            // places after the "|": {2, 0} gives "2+0". The part is left out when no sector has
            // one.
            second.push_back(other.empty() ? 0 : TrxCount(other));
            any_second = any_second || !other.empty();
        }
    }
    return joined(first) + (any_second ? "|" + joined(second) : "");
}

std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> values;
    std::istringstream in(text);
    for (int v; in >> v;)
        values.push_back(v);
    return values;
}

// Splits "0 1; 1 3; 4 2" into {0, 1}, {1, 3} and {4, 2}. The blank after a semicolon does no harm,
// as Numbers skips white space.
std::vector<std::vector<int>> TemplateGroups(const char* templ)
{
    std::vector<std::vector<int>> groups;
    std::string text = templ;
    for (std::size_t at = 0;;)
    {
        const std::size_t semicolon = text.find(';', at);
        // For the last group semicolon is npos, and the very large length that results is cut by
        // substr to the end of the text.
        groups.push_back(Numbers(text.substr(at, semicolon - at)));
        if (semicolon == std::string::npos)
            return groups;
        at = semicolon + 1;
    }
}

// What one list holds, counted from the engine's records.
struct Census
{
    int configurations = 0;
    int rows = 0;
    // A configuration with the letter '0' adds 0 here, which makes an entry with no count. Letters
    // leaves such entries out.
    std::map<char, int> letters;
    int master = 0; // [7] = 1
    std::set<int> per_cabinet;
    std::map<int, int> sectors;
    // Counts configurations, not slots: a family named in several slots of one configuration
    // counts once.
    std::map<std::string, int> families;
    std::set<int> modes;
    std::set<std::pair<int, int>> cabinets; // own, extension
    std::set<std::string> names;
    std::set<std::vector<int>> dbb_sequences;
    // The start values lie outside what the lists hold, 1 to 31 types, so the first sequence
    // replaces both. They stay as they are in a list without DBB types.
    int dbb_shortest = 99, dbb_longest = 0;
    std::set<int> first_dbb;
    // The DBB sequences of each configuration's rows that differ only in their cable length.
    std::map<std::string, std::set<std::vector<int>>> dbb_by_configuration;
    // Only the first mismatch keeps its text, the others are just counted, so a shift that breaks
    // thousands of configurations still gives a readable failure.
    std::string first_mismatch;
    int mismatches = 0;
};

// Walks the data file and the engine's configurations together (the engine's oldest first) and
// counts each list; every configuration must be the row the file gives.
class CensusWalk : public BasicConfigListVisitor
{
public:
    std::map<int, Census> lists;
    std::set<std::string> layouts;
    // Counts name slots of the data file whose name has no code in the registry, over all the
    // lists together.
    int unregistered = 0;
    int bad_layouts = 0;

    // Sets what the configurations that follow are checked against. The walk must therefore call
    // this before a list's first Configuration. An empty extension gives -1, the value an unused
    // cabinet slot holds.
    void List(const BasicConfigListHead& head) override
    {
        list_ = head.number;
        cabinet_ = lookup_code_by_name(kTableCabinet, head.cabinet.c_str());
        extension_ = head.extension.empty() ? -1 : lookup_code_by_name(kTableCabinet, head.extension.c_str());
    }

    // Takes the engine's next record, counts its values into the list's census and compares them
    // with the file's row. The two sides are matched by position alone, so one record too many or
    // too few makes the rest mismatch.
    void Configuration(const BasicConfigRow& row) override
    {
        Census& c = lists[list_];
        const int count = basic_config_count();
        // The file has more configurations than the engine. The return comes before sectors_ and
        // next_ grow, which keeps the two in step, and the configuration is not counted in the
        // census.
        if (next_ >= count)
        {
            Mismatch(c, "no record");
            return;
        }
        sectors_.push_back(row.sectors);
        // Place 0 is the newest record, so the walk in file order starts at the far end: with
        // 191499 records the first row is compared with place 191498, the second with 191497.
        const ConfigDefineCodes r = basic_config_at(count - 1 - next_++).Expand();
        const std::int32_t* v = r.values;
        ++c.configurations;
        c.letters[GetRevisionLetter(r)] += GetRevisionLetter(r) == '0' ? 0 : 1;
        c.master += v[F::master_cabinet_type];
        c.per_cabinet.insert(v[F::per_cabinet]);
        c.modes.insert(v[F::build_method]);
        const int own = row.own_cabinets, ext = row.extension_cabinets;
        c.cabinets.insert({own, ext});

        std::string names[12];
        std::set<std::string> families;
        int sectors = 0;
        for (int j = 0; j < 12; ++j)
        {
            // An empty slot is -1 and leaves names[j] empty, which LayoutOf reads as no antenna
            // system.
            const int code = v[F::trx_config + j];
            if (code == -1)
                continue;
            names[j] = NameOf(code);
            if (names[j] != row.names[j])
                Mismatch(c, "slot " + std::to_string(j) + " " + names[j] + " for " + row.names[j]);
            families.insert(Family(names[j]));
            c.names.insert(names[j]);
        }
        // This loop asks the registry for the file's own names, apart from the record, so that an
        // unknown name is counted even where the engine's slot is empty.
        for (int j = 0; j < 12; ++j)
            if (*row.names[j] && CodeOf(row.names[j]) == -1)
                ++unregistered;
        for (const std::string& family : families)
            ++c.families[family];
        sectors = row.sectors;
        ++c.sectors[sectors];
        const std::string layout = GetAntennaText(r);
        layouts.insert(layout);
        // The layout is known three ways: the engine's text, the file's text and one worked out
        // here from the TRX counts in the names. All three must agree.
        if (layout != row.layout || layout != LayoutOf(names, sectors))
            ++bad_layouts;

        // The row's values where the engine puts them.
        bool same = v[F::cabinets] == own + ext && v[F::master_cabinet_type] == row.field7 &&
                    v[F::per_cabinet] == row.field8 && v[F::cable_length] == row.cable_length &&
                    v[0] == (sectors > 3 ? 1 : 0) && v[F::build_method] == (row.mode ? 2 : 0) &&
                    GetRevisionLetter(r) == row.revision;
        // Own cabinets fill the six slots first, then the extension cabinets, and the rest is -1.
        // With 2 own and 1 extension cabinet, slots 0 and 1 hold cabinet_, slot 2 holds extension_
        // and slots 3 to 5 hold -1.
        for (int k = 0; k < 6; ++k)
            same = same && v[F::cabinet_type + k] == (k < own ? cabinet_ : k < own + ext ? extension_ : -1);
        if (!same)
            Mismatch(c, "values");

        std::vector<int> dbb;
        // The types stand without gaps from the first field on. The first value that is not
        // positive ends them, and the bound ends a sequence that fills all the fields.
        for (int k = 0; k < kDbbFields && v[F::dbb_types + k] > 0; ++k)
            dbb.push_back(v[F::dbb_types + k]);
        std::vector<int> wanted;
        // A null dbb means that the row has no DBB types; wanted then stays empty and the record
        // must hold none either.
        if (row.dbb)
            for (const std::string& name : *row.dbb)
                wanted.push_back(dbb_index_of(name.c_str()));
        if (dbb != wanted)
            Mismatch(c, "DBB types");
        if (!dbb.empty())
        {
            // The configuration's own row carries the first type and each append row one more, so
            // the length of the sequence is the number of rows: 21 types are one row and twenty
            // append rows.
            c.rows += static_cast<int>(dbb.size());
            c.dbb_sequences.insert(dbb);
            c.dbb_shortest = std::min(c.dbb_shortest, static_cast<int>(dbb.size()));
            c.dbb_longest = std::max(c.dbb_longest, static_cast<int>(dbb.size()));
            c.first_dbb.insert(dbb[0]);
            // The key leaves the cable length out on purpose: rows that differ only in it fall
            // under one key, and a second sequence under that key shows that the DBB choice
            // depended on it.
            std::string configuration = std::to_string(own) + " " + std::to_string(ext) + " " +
                                        std::to_string(row.field7) + " " + std::to_string(row.field8) + " " +
                                        std::to_string(sectors) + " " + row.revision;
            // Empty slots go in too, as a bare blank, so the same name in two different slots
            // gives two keys.
            for (const std::string& name : names)
                configuration += " " + name;
            c.dbb_by_configuration[configuration].insert(dbb);
        }
        else
            ++c.rows;
    }

    int Walked() const { return next_; }
    // The sector count the file gives the configuration at a place (newest first).
    int SectorsOf(int place) const
    {
        // sectors_ is in file order, oldest first, while places run newest first, so the index is
        // turned round: the highest place gives index 0. A place the walk did not reach gives -1.
        const std::size_t oldest = static_cast<std::size_t>(basic_config_count() - 1 - place);
        return oldest < sectors_.size() ? sectors_[oldest] : -1;
    }

private:
    // The registry's answers, asked once per name and code.
    const std::string& NameOf(int code)
    {
        // try_emplace adds an empty name for a new code, and the lookup then writes into that
        // entry. The reference returned stays valid as the map grows, since a std::map does not
        // move its entries.
        auto [at, added] = name_of_.try_emplace(code);
        if (added)
            lookup_name_by_code(kTableTrx, code, at->second);
        return at->second;
    }
    int CodeOf(const char* name)
    {
        // A name that the registry does not know is kept with its -1 as well, so it is not looked
        // up again on its next use.
        auto [at, added] = code_of_.try_emplace(name, -1);
        if (added)
            at->second = lookup_code_by_name(kTableTrx, name);
        return at->second;
    }

    void Mismatch(Census& c, const std::string& what)
    {
        // When called after the census has counted the configuration, the number is its place in
        // the list counted from 1. For "no record" it is the number counted before the engine ran
        // out.
        if (c.mismatches++ == 0)
            c.first_mismatch = "configuration " + std::to_string(c.configurations) + ": " + what;
    }

    int list_ = 0;
    int cabinet_ = -1;
    int extension_ = -1;
    // Runs on over all the lists and is not set back by List, because the engine holds the lists
    // as one row of records.
    int next_ = 0;
    std::vector<int> sectors_;
    std::map<int, std::string> name_of_;
    std::map<std::string, int> code_of_;
};

std::string Letters(const std::map<char, int>& letters)
{
    std::string text;
    for (const auto& [letter, count] : letters)
        if (count)
            text += (text.empty() ? "" : " ") + std::string(1, letter) + std::to_string(count);
    return text;
}

std::string FamiliesByFrequency(const std::map<std::string, int>& families)
{
    std::vector<std::pair<int, std::string>> order;
    // Negative counts let one ascending sort put the most frequent first and equal counts in name
    // order: 12 Cp and 10 C become {-12, Cp} and {-10, C}, which gives "Cp C".
    for (const auto& [family, count] : families)
        order.push_back({-count, family});
    std::sort(order.begin(), order.end());
    std::string text;
    for (const auto& entry : order)
        text += (text.empty() ? "" : " ") + entry.second;
    return text;
}

// The lists are made at their first use, not by pomu_init: whoever comes first (a reader on another
// thread, a record added, a clear) finds what making them at once gives.
using BasicConfigListsFirstUse = LoadedContent;

TEST_F(BasicConfigListsFirstUse, TwoThreadsReadingFirstFindTheWholeLists)
{
    // Each thread writes an element of its own, and both are read only after the joins, so the
    // test adds no data race to the first use it looks at.
    int counts[2] = {};
    std::thread first([&counts] { counts[0] = basic_config_count(); });
    std::thread second([&counts] { counts[1] = basic_config_count(); });
    first.join();
    second.join();
    // The lists are cleared and made again in one call on this thread. Their count is the measure
    // for both threads: a reader let in while the lists were still being made would have seen
    // fewer.
    clear_basic_configs();
    add_basic_config_lists();
    EXPECT_GT(counts[0], 0);
    EXPECT_EQ(counts[0], basic_config_count());
    EXPECT_EQ(counts[1], basic_config_count());
}

TEST_F(BasicConfigListsFirstUse, ARecordBeforeTheFirstReadIsNewestAndAClearLeavesNothing)
{
    ConfigDefineCodes whole;
    ResetConfigDefineCodes(whole);
    // Gives each field a value of its own, from -70000 upwards in steps of 1000, so a field read
    // from the wrong place would differ.
    for (int i = 0; i < ConfigDefineCodes::kSize; ++i)
        whole.values[i] = 1000 * i - 70000;
    add_basic_config_record(whole, nullptr);
    const int withRecord = basic_config_count();
    // The record was added before anything read the lists, yet it must stand at place 0. Adding a
    // record therefore has to leave the lists older than it, as if they had been made at the
    // start.
    EXPECT_EQ(basic_config_at(0).Expand().values[F::cabinets], whole.values[F::cabinets]);
    clear_basic_configs();
    add_basic_config_lists();
    EXPECT_EQ(withRecord, basic_config_count() + 1);

    // A fresh start, so that the clear is the first call to touch the lists. The count after it
    // must be 0: the clear also has to keep the lists from being made by the read that follows.
    pomu_exit();
    pomu_init(nullptr);
    clear_basic_configs();
    EXPECT_EQ(basic_config_count(), 0);
}

// The tests share one loaded content and one walk over the whole data file. They read both without
// changing the records, since places and census hold only while the engine's records stay as they
// were during the walk.
class BasicConfigLists : public SharedContent
{
protected:
    static void SetUpTestSuite()
    {
        // The base class's static set-up is hidden by this one and has to be called by name. It
        // comes first because the walk compares against the engine's loaded records.
        SharedContent::SetUpTestSuite();
        walk_ = new CensusWalk;
        ok_ = walk_basic_config_lists(basic_config_list_text(), *walk_);
    }
    static void TearDownTestSuite()
    {
        delete walk_;
        walk_ = nullptr;
        SharedContent::TearDownTestSuite();
    }

    static inline CensusWalk* walk_ = nullptr;
    // False when the walk stopped at a damaged line. The tests that need the whole census assert
    // it first, as the counts would otherwise cover only part of the file.
    static inline bool ok_ = false;
};

TEST_F(BasicConfigLists, EveryListHoldsWhatTheListTableSays)
{
    ASSERT_TRUE(ok_);
    EXPECT_EQ(Log().find("ERROR"), std::string::npos) << Log();
    int configurations = 0, rows = 0;
    const int count = basic_config_count();
    int oldest = count; // place (newest first) of the list's first configuration
    for (const ListRow& expected : kListTable)
    {
        SCOPED_TRACE("list " + std::to_string(expected.list));
        const Census& c = walk_->lists[expected.list];
        EXPECT_EQ(c.mismatches, 0) << c.first_mismatch;
        EXPECT_EQ(c.configurations, expected.configurations);
        EXPECT_EQ(c.rows, expected.rows);
        EXPECT_EQ(Letters(c.letters), expected.letters);
        EXPECT_EQ(FamiliesByFrequency(c.families), expected.families);
        EXPECT_EQ(c.modes, std::set<int>{0});
        const bool joint =
            expected.list == 8 || expected.list == 9 || expected.list == 13 || expected.list == 14;
        // A list has configurations with [7] = 1 exactly when it is one of the four joint lists.
        EXPECT_EQ(c.master > 0, joint) << c.master;
        EXPECT_EQ(c.per_cabinet,
                  std::set<int>{joint || (expected.list >= 27 && expected.list <= 32) ? 1 : 0});
        // The counts for one, two and three sectors are taken from the census itself, so only
        // their presence is checked; at() throws if one is missing. Four and six sectors must have
        // exactly 256 configurations each, and no other sector count may occur.
        if (expected.list >= 33 && expected.list <= 40)
            EXPECT_EQ(
                c.sectors,
                (std::map<int, int>{
                    {1, c.sectors.at(1)}, {2, c.sectors.at(2)}, {3, c.sectors.at(3)}, {4, 256}, {6, 256}}));
        else
            EXPECT_LE(c.sectors.rbegin()->first, 3);
        for (const auto& [own, ext] : c.cabinets)
        {
            EXPECT_TRUE(own >= 1 && own <= 4) << own;
            // Extension cabinets are allowed only in lists whose table row names an extension
            // type, and then two at most.
            EXPECT_TRUE(ext == 0 || (*expected.extension && ext <= 2)) << ext;
        }

        // The template's values in the list's first configuration.
        const ConfigDefineCodes first = basic_config_at(oldest - 1).Expand();
        const std::vector<std::vector<int>> groups = TemplateGroups(expected.templ);
        // A group shorter than its fields leaves -1 in the rest: "0 1" is expected as 0, 1, -1,
        // and "0" as 0, -1, -1.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(first.values[F::transmission + k],
                      k < static_cast<int>(groups[0].size()) ? groups[0][k] : -1);
        for (int k = 0; k < 8; ++k)
        {
            EXPECT_EQ(first.values[F::power_list + k],
                      k < static_cast<int>(groups[1].size()) ? groups[1][k] : -1);
            EXPECT_EQ(first.values[F::climate_list + k],
                      k < static_cast<int>(groups[2].size()) ? groups[2][k] : -1);
        }
        EXPECT_EQ(first.values[F::cabinet_type], lookup_code_by_name(kTableCabinet, expected.cabinet));
        // Moves on to the next list, which is newer. With 191499 records the first configuration
        // of list 1 is at place 191498. Its 29 configurations bring oldest to 191470, and list 2
        // begins at place 191469.
        oldest -= c.configurations;
        configurations += c.configurations;
        rows += c.rows;
    }
    // Indexing in the loop above adds a census for a list the walk did not meet, so this line
    // catches the other case, a list in the file that the table does not have.
    EXPECT_EQ(walk_->lists.size(), 55u);
    EXPECT_EQ(configurations, 191499);
    EXPECT_EQ(rows, 913992);
    // These are the append rows. Only lists 47 to 55 have them, 84766 - 4489 = 80277 each, and
    // nine times that is 722493.
    EXPECT_EQ(rows - configurations, 722493);
    EXPECT_EQ(count, 191499);
    // Every record was matched with a row of the file, so the engine holds none beyond those.
    EXPECT_EQ(walk_->Walked(), count);
}

TEST_F(BasicConfigLists, AcrossTheLists)
{
    ASSERT_TRUE(ok_);
    EXPECT_EQ(walk_->unregistered, 0);
    EXPECT_EQ(walk_->bad_layouts, 0);
    EXPECT_EQ(walk_->layouts.size(), 130u);
    for (const std::string& layout : walk_->layouts)
        EXPECT_LE(layout.size(), 11u) << layout;

    // The MF names: 432 in each of the lists 41 to 46, the other 80 of the registry in no list.
    std::set<std::string> mf_registered;
    // TRX names are spread over several registry tables, and both ends of the range count. The set
    // keeps a name found in more than one table once.
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : *registry_list(table))
            if (Family(entry.name) == "MF")
                mf_registered.insert(entry.name);
    EXPECT_EQ(mf_registered.size(), 512u);
    const std::set<std::string>& mf = walk_->lists[41].names;
    EXPECT_EQ(mf.size(), 432u);
    // List 41 is the measure for the other five: they must hold the same names, not just as many.
    for (int list = 42; list <= 46; ++list)
        EXPECT_EQ(walk_->lists[list].names, mf) << list;
    for (const auto& [list, census] : walk_->lists)
    {
        if (list >= 41 && list <= 46)
            continue;
        for (const std::string& name : census.names)
            EXPECT_NE(Family(name), "MF") << list << " " << name;
    }

    // Lists 47 to 55: every configuration 1 to 31 DBB types, 21 sequences, each begun by one of four.
    const std::set<int> begin = {dbb_index_of("DBB_10_01"), dbb_index_of("DBB_10_02"),
                                 dbb_index_of("DBB_10_44"), dbb_index_of("DBB_10_45")};
    for (int list = 1; list <= 55; ++list)
    {
        const Census& c = walk_->lists[list];
        if (list < 47)
        {
            EXPECT_TRUE(c.dbb_sequences.empty()) << list;
            continue;
        }
        EXPECT_EQ(c.dbb_sequences.size(), 21u) << list;
        EXPECT_EQ(c.dbb_shortest, 1) << list;
        EXPECT_EQ(c.dbb_longest, 31) << list;
        EXPECT_EQ(c.first_dbb, begin) << list;
        // The DBB choice does not ask for the cable length, the row it then finds has it: the rows of
        // one configuration that differ only in their cable length share their DBB sequence.
        EXPECT_EQ(c.dbb_by_configuration.size(), 1329u) << list;
        // Counts the configurations with more than one DBB sequence. The 4489 configurations of a
        // list fall under 1329 keys here, so many keys do bring several rows together.
        int split = 0;
        for (const auto& [configuration, sequences] : c.dbb_by_configuration)
            split += sequences.size() > 1 ? 1 : 0;
        EXPECT_EQ(split, 0) << list;
    }

    // List 8: one to four Heko, none to two Gupa (never with four Heko), half the rows with [7] = 1.
    const Census& heko = walk_->lists[8];
    std::set<int> own, ext;
    for (const auto& [o, e] : heko.cabinets)
    {
        own.insert(o);
        ext.insert(e);
        EXPECT_FALSE(o == 4 && e > 0);
    }
    EXPECT_EQ(own, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(ext, (std::set<int>{0, 1, 2}));
    // With 156 configurations in the list, 78 must have [7] = 1. Comparing the double avoids a
    // division that would hide an odd count.
    EXPECT_EQ(2 * heko.master, heko.configurations);
}

// Places (newest first) of the configurations of a list, in list order.
std::vector<int> PlacesOf(int list)
{
    // Adds up the configurations of the lists before the wanted one. For list 2 before is 29, so
    // its first place is 191499 - 1 - 29 = 191469. This holds only while no record newer than the
    // lists has been added. A list number not in the table gives an empty vector.
    int before = 0;
    for (const ListRow& row : kListTable)
    {
        if (row.list == list)
        {
            std::vector<int> places;
            for (int i = 0; i < row.configurations; ++i)
                places.push_back(basic_config_count() - 1 - before - i);
            return places;
        }
        before += row.configurations;
    }
    return {};
}

TEST_F(BasicConfigLists, TellingRecords)
{
    // The first record of list 1, value by value.
    const ConfigDefineCodes first = basic_config_at(PlacesOf(1).front()).Expand();
    const std::int32_t* v = first.values;
    // The bare indices check the record's layout itself, which a comparison through the field
    // names would not. The template of list 1, "0 1; 1 3; 4 2", appears as 0, 1, -1 from [2], 1, 3
    // from [20] and 4, 2 from [28].
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 1);
    EXPECT_EQ(v[4], -1);
    EXPECT_EQ(v[6], 0);
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(v[8], 0);
    EXPECT_EQ(v[9], 1);
    EXPECT_EQ(v[10], lookup_code_by_name(kTableCabinet, "Bemi"));
    for (int k = 11; k <= 15; ++k)
        EXPECT_EQ(v[k], -1) << k;
    EXPECT_EQ(v[20], 1);
    EXPECT_EQ(v[21], 3);
    EXPECT_EQ(v[28], 4);
    EXPECT_EQ(v[29], 2);
    EXPECT_EQ(v[48], 0);
    // The twelve TRX slots are [49] to [60]. A single name in the first one makes one sector of
    // two TRXs, hence the layout text "1x2" below.
    EXPECT_EQ(v[49], lookup_code_by_name(kTableTrx, "A9d_2.2"));
    for (int k = 50; k <= 60; ++k)
        EXPECT_EQ(v[k], -1) << k;
    EXPECT_EQ(GetAntennaText(first), "1x2");
    EXPECT_EQ(GetRevisionLetter(first), '0');
    EXPECT_EQ(v[61], 0);

    // A configuration of a MG list with twenty append rows holds 21 DBB codes, and nothing after them.
    bool found = false;
    for (int place : PlacesOf(47))
    {
        const ConfigDefineCodes r = basic_config_at(place).Expand();
        // The 21st field is filled and the 22nd is not, which picks a sequence of exactly 21
        // types. The flag makes the test fail if no configuration of the list is like that,
        // instead of passing with nothing checked.
        if (r.values[F::dbb_types + 20] > 0 && r.values[F::dbb_types + 21] <= 0)
        {
            for (int k = 0; k < 21; ++k)
                EXPECT_GE(r.values[F::dbb_types + k], 1) << k;
            found = true;
            break;
        }
    }
    EXPECT_TRUE(found);

    // A four-sector configuration: [0] = 1 and the sectors in [49], [53], [57] and [58].
    found = false;
    for (int place : PlacesOf(33))
    {
        const ConfigDefineCodes r = basic_config_at(place).Expand();
        // The sector count comes from the data file, so the slots checked below are not also what
        // chose the record.
        if (walk_->SectorsOf(place) != 4)
            continue;
        EXPECT_EQ(r.values[0], 1);
        // Slots 0, 4, 8 and 9 are the first four entries of the table in LayoutOf, and every other
        // slot must be empty.
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(r.values[F::trx_config + j] != -1, j == 0 || j == 4 || j == 8 || j == 9) << j;
        found = true;
        break;
    }
    EXPECT_TRUE(found);
}

// The units a callback adds to a fresh model: "unit instance" each, "?" after one expected with
// state 1, and the name text its definition gave.
std::string CallbackUnits(int list, int cabinets, int kind_count, int gupa, int* cabinet_count)
{
    // The model is emptied first, so that every unit found afterwards was added by this callback.
    reset_model();
    const BasicHardwareCallback callback = basic_hardware_callback(list);
    // The text matches no expected unit list, so a missing callback fails the comparison. The
    // cabinet count is left as the caller set it.
    if (!callback)
        return "no callback";
    callback(cabinets, kind_count, gupa, 0);
    *cabinet_count = context().model.cabinet_count;
    std::string text;
    for (const InstanceEntry& entry : context().model.instances)
    {
        // Antennas and entries without a definition row are left out of the text.
        if (entry.unit == "ANTENNA" || !entry.row)
            continue;
        // An instance with an absolute number gets an "A" before it: "EC A1? ECU" is absolute
        // number 1 of unit EC, expected with state 1, with the name text ECU.
        text += (text.empty() ? "" : ", ") + entry.unit + " " + (entry.kind == kInstanceAbsolute ? "A" : "") +
                std::to_string(entry.number) + (entry.row->assigned_level == 1 ? "?" : "");
        if (entry.row->type_data && !entry.row->type_data->subtype.empty())
            text += " " + entry.row->type_data->subtype;
    }
    return text;
}

TEST_F(BasicConfigLists, EachCallbackAddsItsUnits)
{
    const struct
    {
        // The expected cabinet_count can exceed the cabinets passed in. List 8 with 4 cabinets, 2
        // of them Gupa, numbers them A0, A1, A3 and A4; the gap at A2 counts, which gives 5.
        int list, cabinets, kind_count, gupa, cabinet_count;
        const char* units;
    } kCases[] = {
        {1, 2, 0, 0, 2,
         "DX 0 DXU, EC 0 DXU, EC 1 DXU, CABINET 0 Kolm_Bemi, CABINET 1 Kolm_Bemi, SUBRACK 0, "
         "SUBRACK 1, DC/DC_CONVERTER 0 DC/DC CONV, EACU 0"},
        {2, 1, 0, 0, 1,
         "DX 0 DXU, EC 0 DXU, CABINET 0 Kolm_Bira, SUBRACK 0, DC/DC_CONVERTER 0 DC/DC CONV, EACU 0"},
        {4, 2, 0, 0, 2,
         "DX 0 DXU, EC 0 DXU, EC 1 DXU, CABINET 0 Kolm_Bolu, CABINET 1 Kolm_Bolu, "
         "DC/DC_CONVERTER 0 DC/DC CONV"},
        {5, 1, 0, 0, 1, "DX 0 DXU, EC 0 DXU, CABINET 0 Kolm_Feso"},
        {3, 1, 0, 0, 1, "DX 0 DXU, CABINET 0 Kolm_Goba"},
        {6, 3, 0, 0, 3, "DX 0 DXU, CABINET 0 Kolm_Gupa, CABINET 1 Kolm_Gupa, CABINET 2 Kolm_Gupa"},
        {15, 2, 0, 0, 2, "DX 0 DXU, EC 0 DXU, CABINET 0 Kolm_Hodu, CABINET 1 Kolm_Hodu"},
        {8, 2, 2, 0, 2,
         "DX 0 DXB, EC A0 ECU, EC A1? ECU, EC A3? ECU, CABINET A0 Kolm_Heko, CABINET A1 Kolm_Heko, "
         "TIM 0"},
        {8, 4, 2, 2, 5,
         "DX 0 DXB, EC A0 ECU, EC A1? ECU, EC A3? ECU, CABINET A0 Kolm_Heko, CABINET A1 Kolm_Heko, "
         "CABINET A3 Kolm_Gupa, CABINET A4 Kolm_Gupa, TIM 0"},
        {13, 5, 2, 2, 5,
         "DX 0 DXB, EC A0 ECU, EC A1? ECU, EC A2? ECU, EC A3? ECU, EC A4? ECU, "
         "CABINET A0 Kolm_Hami, CABINET A1 Kolm_Hami, CABINET A2 Kolm_Hami, CABINET A3 Kolm_Gupa, "
         "CABINET A4 Kolm_Gupa, TIM 0"},
        {14, 3, 2, 0, 3,
         "DX 0 DXB, EC A0 ECU, EC A1? ECU, EC A2? ECU, EC A3? ECU, EC A4? ECU, "
         "CABINET A0 Kolm_Hami, CABINET A1 Kolm_Hami, CABINET A2 Kolm_Hami, TIM 0"},
        {9, 4, 3, 0, 4,
         "DX 0 DXB, EC A0 ECU, EC A1? ECU, EC A3? ECU, EC A5? ECU, CABINET A0 Kolm_Diro, "
         "CABINET A1 Kolm_Diro, CABINET A2 Kolm_Diro, CABINET A3 Kolm_Diro, TIM 0"},
        {11, 1, 0, 0, 1, "DX 0 IXU, EC 0 IXU, CABINET_SUB 0 Kolm_Doka"},
        {16, 1, 0, 0, 1, "DX 0 IXU, EC 0 IXU, CABINET_SUB 0 Kolm_Buxe, CABINET 0? Kolm_Jemi"},
        {27, 2, 0, 0, 2, "DX 0 MU, EC 0 MU, CABINET_SUB 0 Kolm_GiluTRX, CABINET 1 Kolm_GiluMCPA"},
        {34, 1, 0, 0, 1, "DX 0 IXU, EC 0 IXU, CABINET 0 Kolm_Gexo"},
        {35, 1, 0, 0, 1, "DX 0 IXU, EC 0 IXU, CABINET 0 Kolm_Jabo"},
        {40, 1, 0, 0, 1, "DX 0 IXU, EC 0 IXU, CABINET_SUB 0 Kolm_Jabo_V2, CABINET 0 Kolm_Jabo"},
        {43, 1, 0, 0, 1,
         "DX 0 DUG, EC 0 BSU, CABINET_SUB 0 Kolm Jufe, SC 0 SCU, SA 0? SAU, SH 0 SHU, SX 0 SXU"},
        {50, 1, 0, 0, 1,
         "DX 0 DUG, EC 0 DUG, TRX 0 DUG, TRX 1 DUG, TRX 2 DUG, TRX 3 DUG, TRX 4 DUG, TRX 5 DUG, "
         "TRX 6 DUG, TRX 7 DUG, TRX 8 DUG, TRX 9 DUG, TRX 10 DUG, TRX 11 DUG, REC 0 DUG, "
         "CABINET_SUB 0 Kolm Kalu, SC 0 SCU, SA 0? SAU, SH 0 SHU, SX 0 SXU, DUG_RUS 0?, DUG_RUS 1?, "
         "DUG_RUS 2?, DUG_RUS 3?, DUG_RUS 4?, DUG_RUS 5?, RUS_RUS_CPRI 0?, RUS_RUS_CPRI 1?, "
         "RUS_RUS_CPRI 2?, RUS_RUS_CPRI 3?, RUS_RUS_CPRI 4?"},
        {55, 1, 0, 0, 1,
         "DX 0 DUG, EC 0 DUG, TRX 0 DUG, TRX 1 DUG, TRX 2 DUG, TRX 3 DUG, TRX 4 DUG, TRX 5 DUG, "
         "TRX 6 DUG, TRX 7 DUG, TRX 8 DUG, TRX 9 DUG, TRX 10 DUG, TRX 11 DUG, REC 0 DUG, "
         "CABINET_SUB 0 Kolm Lafe, SC 0 SCU, SA 0? SAU, SH 0 SHU, SC 1? SUP, SC 2? SUP, SC 3? SUP, "
         "SC 4? SUP, SC 5? SUP, SC 6? SUP, DUG_RUS 0?, DUG_RUS 1?, DUG_RUS 2?, DUG_RUS 3?, "
         "DUG_RUS 4?, DUG_RUS 5?, RUS_RUS_CPRI 0?, RUS_RUS_CPRI 1?, RUS_RUS_CPRI 2?, "
         "RUS_RUS_CPRI 3?, RUS_RUS_CPRI 4?"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE("list " + std::to_string(c.list) + ", " + std::to_string(c.cabinets) + " cabinets");
        int cabinet_count = -1;
        // Marks the end of the log before the call, so that only lines written by this callback
        // are compared. There must be none.
        const std::size_t logged = Log().size();
        EXPECT_EQ(CallbackUnits(c.list, c.cabinets, c.kind_count, c.gupa, &cabinet_count), c.units);
        EXPECT_EQ(Log().substr(logged), "");
        EXPECT_EQ(cabinet_count, c.cabinet_count);
    }
    // The newer family's main unit is "DUG" of RU type 0 on the RUG types (lists 41 to 46) and of RU type
    // 4 on the types of RUS units (lists 47 to 55).
    for (int list = 41; list <= 55; ++list)
    {
        SCOPED_TRACE("list " + std::to_string(list));
        int cabinet_count = -1;
        // Called for the model it leaves behind, not for its text: the DX row below is looked up
        // in that model.
        CallbackUnits(list, 1, 0, 0, &cabinet_count);
        const HardwareRow* dx = find_row_by_name("DX", 0);
        ASSERT_NE(dx, nullptr);
        ASSERT_NE(dx->type_data, nullptr);
        EXPECT_EQ(dx->type_data->subtype, "DUG");
        EXPECT_EQ(dx->type_data->type, list <= 46 ? 0 : 4);
    }
    // Lists 33 and 34 share one callback, which is why the 55 lists give 54 different ones below.
    EXPECT_EQ(basic_hardware_callback(34), basic_hardware_callback(33));
    std::set<BasicHardwareCallback> callbacks;
    for (int list = 1; list <= 55; ++list)
        callbacks.insert(basic_hardware_callback(list));
    EXPECT_EQ(callbacks.size(), 54u);
    EXPECT_EQ(callbacks.count(nullptr), 0u);
    // Leaves an empty model, so the units of the last callback do not stay behind in the content
    // the suite shares.
    reset_model();
}

// A spread of every list's configurations built into IDBs with the whole content, the TRX modules
// included: the first and the last, and the first of each kind (cabinet counts, sectors, revision
// letter, the families of its names). Each build ends with result 1 and no line of a content fault,
// and kolm's reader reads the file back without a complaint.
class BasicConfigBuilds : public ::testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite()
    {
        // The folder has to be there before pomu_init and outlive pomu_exit, so the tear-down goes
        // in the opposite order.
        folder_ = new DataFolder;
        pomu_init(nullptr);
    }
    static void TearDownTestSuite()
    {
        pomu_exit();
        delete folder_;
        folder_ = nullptr;
    }

    static inline DataFolder* folder_ = nullptr;
};

// Makes the text that sorts configurations into kinds. Values that are not part of it, such as the
// cable length or the DBB types, do not make a new kind and so do not add a build.
std::string KindOf(const ConfigDefineCodes& r)
{
    std::string kind = std::to_string(r.values[F::cabinets]) + " " +
                       std::to_string(r.values[F::cabinet_type + 1]) + " " +
                       std::to_string(r.values[F::master_cabinet_type]) + " " + GetRevisionLetter(r);
    std::set<std::string> families;
    int sectors = 0;
    for (int j = 0; j < 12; ++j)
    {
        std::string name;
        if (r.values[F::trx_config + j] != -1 &&
            lookup_name_by_code(kTableTrx, r.values[F::trx_config + j], name))
            families.insert(Family(name));
        // Counts slots 0, 4 and 8 only, so the number ends at 3. values[0], added at the end,
        // tells a configuration of more than three sectors from one of three.
        sectors += r.values[F::trx_config + j] != -1 && j % 4 == 0 ? 1 : 0;
    }
    for (const std::string& family : families)
        kind += " " + family;
    return kind + " " + std::to_string(sectors) + " " + std::to_string(r.values[0]);
}

TEST_P(BasicConfigBuilds, ASpreadOfTheListBuildsIntoIdbs)
{
    const int list = GetParam();
    const std::vector<int> places = PlacesOf(list);
    ASSERT_FALSE(places.empty());
    std::vector<int> chosen = {places.front(), places.back()};
    std::set<std::string> kinds;
    for (int place : places)
        if (kinds.insert(KindOf(basic_config_at(place).Expand())).second)
            chosen.push_back(place);
    KolmTextReader reader(folder_->Path());
    int band[12], keep_t[12];
    std::fill(std::begin(band), std::end(band), 16); // every name as it stands
    std::fill(std::begin(keep_t), std::end(keep_t), 1);
    for (int place : chosen)
    {
        // A copy, since the selection and the equipment value are written into it before the
        // build.
        ConfigDefineCodes q = basic_config_at(place).Expand();
        take_selection(q, q.values[F::transmission]);
        q.values[F::qorv_equipment] = 0; // the main program's choice: none
        SCOPED_TRACE(KindOf(q) + " " + GetAntennaText(q));
        // The length of the log before the build marks where its own lines begin. The checks below
        // then leave out what earlier builds logged.
        const std::string before = folder_->Log();
        const std::filesystem::path path = folder_->Path() / "built.cfg";
        ASSERT_EQ(pomu_build_idb(&q, band, keep_t, path.c_str(), kStructRevCurrent), kPomuDone)
            << folder_->Log().substr(before.size());
        const std::string log = folder_->Log().substr(before.size());
        EXPECT_EQ(ContentFaultLines(log), "") << log;
        reader.ExpectReadsBack(path);
        // The read-back can record failures without ending the test. Stopping here keeps one fault
        // from being reported again for every remaining place.
        if (HasFailure())
            break;
    }
}

// A created Gilu/1 + Gilu/7 site reads back as its cabinets: the extension cabinet's name, longer than
// the IDB's unit-name field, is found by the cut name the file keeps.
TEST_F(BasicConfigBuilds, ACreatedGiluSiteReadsBackAsItsCabinetTypes)
{
    // As a TEST_F this test has no parameter and GetParam must not be called in it, so the list is
    // given as a number.
    ConfigDefineCodes q = basic_config_at(PlacesOf(27).front()).Expand();
    take_selection(q, q.values[F::transmission]);
    q.values[F::qorv_equipment] = 0;
    ASSERT_EQ(q.values[F::cabinets], 2);
    int band[12], keep_t[12];
    std::fill(std::begin(band), std::end(band), 16);
    std::fill(std::begin(keep_t), std::end(keep_t), 1);
    const std::filesystem::path path = folder_->Path() / "gilu.cfg";
    ASSERT_EQ(pomu_build_idb(&q, band, keep_t, path.c_str(), kStructRevCurrent), kPomuDone);
    // The callback's name for the second cabinet is Kolm_GiluMCPA, 13 characters; the file is
    // expected to hold 12 of them, in capitals and without the last A.
    EXPECT_NE(ReadFile(path).find("KOLM_GILUMCP"), std::string::npos);
    KolmTextReader(folder_->Path()).ExpectReadsBack(path, {20, 26});
}

// Range leaves its end out, so 1 to 56 makes lists 1 to 55. The name function gives readable and
// distinct test names such as List27.
INSTANTIATE_TEST_SUITE_P(EveryList, BasicConfigBuilds, ::testing::Range(1, 56),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "List" + std::to_string(info.param); });

} // namespace

namespace
{

// The reader over small texts of its own: a list that repeats another's rows reads them again, and a
// damaged line ends the walk there with a line in the log.
class BasicConfigText : public LoadedPomu
{
protected:
    // Writes each call down as text, so that one comparison checks the order of the calls as well
    // as their values.
    struct Seen : BasicConfigListVisitor
    {
        std::string text;
        void List(const BasicConfigListHead& head) override
        {
            // The number after "same" is 0 for a list with rows of its own.
            text += "list " + std::to_string(head.number) + " " + head.cabinet + " same " +
                    std::to_string(head.same_as) + ";";
        }
        void Configuration(const BasicConfigRow& row) override
        {
            text += std::string(" ") + row.names[0] + " " + row.layout + " " + row.revision +
                    (row.dbb ? " " + std::to_string(row.dbb->size()) + " DBB" : "") + ";";
        }
    };

    static constexpr const char* kHead = "# a note\nnames 2\nA9d_2.2\nMG8dt_2.1/1\nlayouts 1\n1x2\n"
                                         "dbb 1\nDBB_10_01 DBB_11_02\n";
};

TEST_F(BasicConfigText, RepeatedListsAndDamagedLines)
{
    Seen seen;
    // The second row ends in "H 0 0 0:1": revision H, layout 0 ("1x2"), DBB sequence 0 (two types)
    // and name 1 in slot 0 (MG8dt_2.1/1). A "-" in place of the sequence means no DBB types. List
    // 2 then gets both rows again, after a head of its own.
    EXPECT_TRUE(walk_basic_config_lists(std::string(kHead) +
                                            "list 1 Bemi - 1 0 0 0 0\nrows 2\n1 0 0 0 0 1 0 0 0 - 0:0\n"
                                            "1 0 0 0 0 1 0 H 0 0 0:1\nlist 2 Bira - 1 0 0 0 0\nsame 1\nend\n",
                                        seen));
    EXPECT_EQ(seen.text, "list 1 Bemi same 0; A9d_2.2 1x2 0; MG8dt_2.1/1 1x2 H 2 DBB;list 2 Bira same 1; "
                         "A9d_2.2 1x2 0; MG8dt_2.1/1 1x2 H 2 DBB;");
    EXPECT_EQ(Log().find("ERROR"), std::string::npos);

    const struct
    {
        const char* lists;
        const char* logged;
    } kDamaged[] = {
        {"list 1 Bemi - 1 0 0 0 0\nrows 1\n1 0 0 0 0 1 0 0 0 - 12:0\nend\n", "line 11 (configuration)"},
        {"list 1 Bemi - 1 0 0 0 0\nrows 1\n1 0 0 0 0 1 0 0 5 - 0:0\nend\n", "line 11 (configuration)"},
        {"list 1 Bemi - 1 0 0 0 0\nsame 7\nend\n", "line 10 (same)"},
        {"list 1 Bemi - 4 0 0 0 0 0 0 0 0\nrows 0\nend\n", "line 9 (list)"},
        {"list 1 Bemi - 1 0 0 0 0\nrows 2\n1 0 0 0 0 1 0 0 0 - 0:0\n", "line 11 (configuration)"},
        // A name number too large for an int is no number, not name 0.
        {"list 1 Bemi - 1 0 0 0 0\nrows 1\n1 0 0 0 0 1 0 0 0 - 0:99999999999\nend\n",
         "line 11 (configuration)"},
    };
    for (const auto& damaged : kDamaged)
    {
        SCOPED_TRACE(damaged.lists);
        const std::size_t logged = Log().size();
        Seen partial;
        EXPECT_FALSE(walk_basic_config_lists(std::string(kHead) + damaged.lists, partial));
        // The whole new part of the log is compared, so a damaged text must give exactly one line,
        // and reading must not go on to report a second fault.
        EXPECT_EQ(Log().substr(logged),
                  std::string("ERROR: Basic configuration lists damaged in basic_config_lists.txt at ") +
                      damaged.logged + ", the lists from there not loaded\r\n");
    }

    // A count no text can hold is refused where the text ends, without room taken for it first.
    const std::size_t logged = Log().size();
    Seen partial;
    EXPECT_FALSE(walk_basic_config_lists("names 2000000000\nA9d_2.2\n", partial));
    EXPECT_EQ(Log().substr(logged), "ERROR: Basic configuration lists damaged in basic_config_lists.txt at "
                                    "line 2 (tables), the lists from there not loaded\r\n");
}

} // namespace
