// The cabinet-combination catalogue and the cabinet hardware tables it names. The catalogue's rows
// follow fixed patterns over the cabinet-type names and are generated here in registration order;
// each row names its table by the table's place in the catalogue, so rows that share a table share
// the number. The tables' rows are data (data/cabinet_hardware.tsv, written by
// make_cabinet_hardware.py), walked by one routine.
#include "pomu/data/config_content.h"
#include "pomu/data/content_text.h"

#include "pomu/engine/attribute_tables.h"
#include "pomu/engine/station_model.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pomu
{

namespace
{

struct CabinetHardwareRow
{
    ContentText table;
    ContentText unit;
    ContentText instance;
    int bank;
    ContentText cabinet;
    ContentText rack;
    ContentText shelf;
    ContentText slot;
};

constexpr CabinetHardwareRow kHardwareRows[] = {
#include "cabinet_hardware.inc"
};

constexpr const char* kNone = "xxxx";
const char* const kTriple[] = {"Goba", "Gupa", "Hiva"};
const char* const kHamiSet[] = {"Hami", "Diro", "Heko"};

// Tables of item-8 sites named by an earlier site.
const std::pair<const char*, const char*> kSharedTables[] = {
    {"Fipo/2", "Fuvo"},   {"Fazo", "Gexo"},     {"Hupe", "Gexo"},   {"Jabo/1", "Gexo/1"},
    {"Hupe/1", "Fazo/1"}, {"Kevo", "Jiru"},     {"Kevo/2", "Jiru"}, {"Kixa", "Jiru"},
    {"Kevo/1", "Jiru/1"}, {"Kixa/1", "Jiru/1"}, {"Kalu", "Jufe"},   {"Kalu/1", "Jufe/1"},
};

const char* const kSingleSitesA[] = {"Bemi", "Bira", "Bolu", "Buxe", "Feso", "Fuvo"};
const char* const kSingleSitesB[] = {"Gavi", "Dafo"};
const char* const kSingleSitesC[] = {"Duvi", "Hodu", "Fipo", "Buxe/1"};
const char* const kSingleSitesD[] = {
    "Gexo",   "Dezu",   "Doka",   "Fuvo/1", "Fipo/1", "Jabo",   "Buxe/2", "Fipo/2",
    "Fazo",   "Hupe",   "Fazo/1", "Gexo/1", "Hupe/1", "Jabo/1", "Doka/1", "Jiru/1",
    "Jiru",   "Joka",   "Joka/1", "Jufe/1", "Jufe",   "Kalu/1", "Kalu",   "Kevo",
    "Kevo/1", "Kevo/2", "Kixa",   "Kixa/1", "Koru",   "Kusi",   "Lafe",   "Lafe",
};

struct CatalogueRow
{
    std::string table;
    std::string cabinets[4];
};

// The table of a Hami/Diro/Heko site depends only on where its Hami cabinets stand: the others are
// named x, y, z in the order they come.
std::string HamiPattern(const char* a, const char* b, const char* c)
{
    const char* const places[] = {a, b, c};
    const char* const free_names[] = {"x", "y", "z"};
    std::string pattern;
    int free_places = 0;
    for (const char* place : places)
    {
        if (!pattern.empty())
            pattern += '+';
        pattern += std::strcmp(place, "Hami") == 0 ? "Hami" : free_names[free_places++];
    }
    return free_places == 0 ? "Hami+Hami+Hami+Hami" : pattern;
}

std::string SharedTableOf(const char* site)
{
    for (const auto& shared : kSharedTables)
        if (std::strcmp(shared.first, site) == 0)
            return shared.second;
    return site;
}

void AddSingles(std::vector<CatalogueRow>& rows, const char* const* sites, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({SharedTableOf(sites[i]), {sites[i], sites[i], sites[i], kNone}});
}

void AddHamiRows(std::vector<CatalogueRow>& rows, const char* first)
{
    for (const char* b : kHamiSet)
        for (const char* c : kHamiSet)
            rows.push_back({HamiPattern(first, b, c), {first, b, c, first}});
}

// The 242 rows of the first registration, in order.
std::vector<CatalogueRow> FirstCatalogue()
{
    std::vector<CatalogueRow> rows;
    AddSingles(rows, kSingleSitesA, std::size(kSingleSitesA));
    for (const char* a : kTriple)
        for (const char* b : kTriple)
            for (const char* c : kTriple)
            {
                const bool single = std::strcmp(a, b) == 0 && std::strcmp(b, c) == 0;
                rows.push_back(
                    {single ? std::string(a) : std::string(a) + "+" + b + "+" + c, {a, b, c, kNone}});
            }
    AddHamiRows(rows, "Hami");
    AddSingles(rows, kSingleSitesB, std::size(kSingleSitesB));
    AddHamiRows(rows, "Diro");
    AddHamiRows(rows, "Heko");
    AddSingles(rows, kSingleSitesC, std::size(kSingleSitesC));
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j)
        {
            const std::string a = "Gilu/" + std::to_string(i);
            const std::string b = "Gilu/" + std::to_string(j);
            rows.push_back({a + "+" + b, {a, b, kNone, kNone}});
        }
    AddSingles(rows, kSingleSitesD, std::size(kSingleSitesD));
    return rows;
}

std::vector<CatalogueRow> SecondCatalogue()
{
    return {{"Hami+Hami+Gupa+Gupa", {"Hami", "Hami", "Gupa", "Gupa"}},
            {"Heko+Heko+Gupa+Gupa", {"Heko", "Heko", "Gupa", "Gupa"}}};
}

struct TableIndex
{
    std::vector<std::string> names;          // catalogue order
    std::vector<std::pair<int, int>> ranges; // rows of each table in kHardwareRows
};

const TableIndex& Index()
{
    static const TableIndex index = []
    {
        TableIndex built;
        std::vector<CatalogueRow> all = FirstCatalogue();
        for (CatalogueRow& row : SecondCatalogue())
            all.push_back(std::move(row));
        for (const CatalogueRow& row : all)
        {
            bool known = false;
            for (const std::string& name : built.names)
                known = known || name == row.table;
            if (!known)
                built.names.push_back(row.table);
        }
        // A table's rows are the first run of rows that bear its name; a table without rows has the
        // empty range at the end. One walk over the rows, by name, not one walk per table.
        const int count = static_cast<int>(std::size(kHardwareRows));
        built.ranges.assign(built.names.size(), {count, count});
        std::unordered_map<std::string_view, std::size_t> place;
        for (std::size_t t = 0; t < built.names.size(); ++t)
            place.emplace(built.names[t], t);
        std::vector<bool> found(built.names.size(), false);
        for (int first = 0; first < count;)
        {
            const std::string_view name(kHardwareRows[first].table);
            int last = first + 1;
            while (last < count && name == std::string_view(kHardwareRows[last].table))
                ++last;
            const auto at = place.find(name);
            if (at != place.end() && !found[at->second])
            {
                found[at->second] = true;
                built.ranges[at->second] = {first, last};
            }
            first = last;
        }
        return built;
    }();
    return index;
}

void Register(const std::vector<CatalogueRow>& rows)
{
    for (const CatalogueRow& row : rows)
        add_cabinet_combination(ModuleRef{ModuleKind::Combination, cabinet_table_id(row.table.c_str())},
                                row.cabinets[0].c_str(), row.cabinets[1].c_str(), row.cabinets[2].c_str(),
                                row.cabinets[3].c_str());
}

} // namespace

void register_cabinet_combinations()
{
    Register(FirstCatalogue());
}

void register_cabinet_combinations2()
{
    Register(SecondCatalogue());
}

int cabinet_table_count()
{
    return static_cast<int>(Index().names.size());
}

int cabinet_table_id(const char* name)
{
    const std::vector<std::string>& names = Index().names;
    for (std::size_t i = 0; name && i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

int cabinet_site_table(const char* first, const char* second, const char* third)
{
    auto same = [](const std::string& a, const char* b) { return b && a == b; };
    for (const std::vector<CatalogueRow>& rows : {FirstCatalogue(), SecondCatalogue()})
        for (const CatalogueRow& row : rows)
            if (same(row.cabinets[0], first) && same(row.cabinets[1], second) &&
                same(row.cabinets[2], third ? third : kNone))
                return cabinet_table_id(row.table.c_str());
    return -1;
}

const char* cabinet_table_name(int table)
{
    if (table < 0 || table >= cabinet_table_count())
        return "";
    return Index().names[static_cast<std::size_t>(table)].c_str();
}

int cabinet_table_rows(int table)
{
    if (table < 0 || table >= cabinet_table_count())
        return 0;
    const std::pair<int, int>& range = Index().ranges[static_cast<std::size_t>(table)];
    return range.second - range.first;
}

void run_cabinet_table(int table)
{
    if (table < 0 || table >= cabinet_table_count())
        return;
    const std::pair<int, int>& range = Index().ranges[static_cast<std::size_t>(table)];
    for (int i = range.first; i < range.second; ++i)
    {
        const CabinetHardwareRow& row = kHardwareRows[i];
        add_hardware_row(row.unit, row.instance, row.bank, row.cabinet, row.rack, row.shelf, row.slot);
    }
}

} // namespace pomu
