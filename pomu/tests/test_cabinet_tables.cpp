// The cabinet-combination catalogue and the cabinet hardware tables: what pomu_init registers, and
// what each table run adds to the model, against the tables' known totals (testdata/cabinet_tables.txt:
// table, rows, cabinets, rows per bank, kinds with their rows in the order of their first rows).
#include "pomu_test_support.h"

#include "pomu/data/config_content.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

using namespace pomu;
using namespace pomu_test;

namespace
{

using CabinetTables = LoadedPomu;

constexpr char kBankLetters[] = "MSPC";

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

int RunWithCabinets(int table, int cabinets)
{
    reset_model();
    set_cabinet_count(cabinets);
    run_cabinet_table(table);
    int rows = 0;
    for (const HardwareRow& row : ModelRows())
        rows += row.IsAdded() ? 1 : 0;
    return rows;
}

TEST_F(CabinetTables, TheCatalogueHoldsEveryRowNewestFirst)
{
    const std::vector<CabinetCombination>& list = context().cabinet_combinations;
    ASSERT_EQ(list.size(), 244u);
    auto codes = [](const char* a, const char* b, const char* c, const char* d)
    {
        std::array<int, 4> out{};
        const char* names[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            out[static_cast<std::size_t>(i)] = lookup_code_by_name(kTableCabinet, names[i]);
        return out;
    };
    EXPECT_EQ(list[0].cabinet_codes, codes("Heko", "Heko", "Gupa", "Gupa"));
    EXPECT_EQ(list[1].cabinet_codes, codes("Hami", "Hami", "Gupa", "Gupa"));
    EXPECT_EQ(list[243].cabinet_codes, codes("Bemi", "Bemi", "Bemi", "xxxx"));
    EXPECT_EQ(list[243].cabinet_codes[3], -1);

    // Gilu/3+Gilu/5 is row 67 + 2 * 12 + 4 = 95 of 244.
    const CabinetCombination& gilu = list[244 - 95];
    EXPECT_THAT(gilu.cabinet_codes, ::testing::ElementsAre(22, 24, -1, -1));
    EXPECT_STREQ(cabinet_table_name(gilu.builder.table), "Gilu/3+Gilu/5");

    // Both Lafe rows stay, with one table.
    EXPECT_EQ(list[2].cabinet_codes, codes("Lafe", "Lafe", "Lafe", "xxxx"));
    EXPECT_EQ(list[3].cabinet_codes, list[2].cabinet_codes);
    EXPECT_EQ(list[2].builder, list[3].builder);

    std::map<int, int> rowsPerTable;
    for (const CabinetCombination& row : list)
    {
        EXPECT_EQ(row.builder.kind, ModuleKind::Combination);
        ASSERT_GE(row.builder.table, 0);
        ++rowsPerTable[row.builder.table];
    }
    EXPECT_EQ(rowsPerTable.size(), 212u);
    EXPECT_EQ(cabinet_table_count(), 212);
    EXPECT_EQ(rowsPerTable[cabinet_table_id("x+y+z")], 8);
    EXPECT_EQ(rowsPerTable[cabinet_table_id("Hami+x+y")], 4);
    EXPECT_EQ(rowsPerTable[cabinet_table_id("Hami+Hami+Hami+Hami")], 1);
    EXPECT_EQ(rowsPerTable[cabinet_table_id("Jiru")], 4);
    EXPECT_EQ(rowsPerTable[cabinet_table_id("Gexo")], 3);
    EXPECT_EQ(rowsPerTable[cabinet_table_id("Lafe")], 2);
    EXPECT_GOLDEN(Log(), "init.err"); // every name of the catalogue is registered
}

// Each table that a basic configuration runs adds, with room for all its cabinets, the rows of the
// known totals: per bank, per kind, and the kinds of a bank in the order of their first rows.
TEST_F(CabinetTables, EveryRunTableAddsItsKnownRows)
{
    const std::vector<std::string> lines = Split(ReadGolden("cabinet_tables.txt"), '\n');
    ASSERT_EQ(lines.size(), 44u);
    std::set<int> run;
    for (const std::string& line : lines)
    {
        const std::vector<std::string> f = Split(line, '\t');
        ASSERT_EQ(f.size(), 5u) << line;
        const int table = cabinet_table_id(f[0].c_str());
        ASSERT_NE(table, -1) << f[0];
        run.insert(table);
        RunWithCabinets(table, 5);

        std::map<std::string, int> perKind;
        std::map<char, int> perBank;
        std::map<char, std::vector<std::string>> bankOrder;
        std::map<std::string, char> bankOfKind;
        int rows = 0, lastCabinet = 0;
        for (int bank = 0; bank < kBanks; ++bank)
            for (int i = 0; i < kBankRows; ++i)
            {
                const HardwareRow& row = context().model.Bank(bank)[i];
                if (!row.IsAdded())
                    continue;
                ++rows;
                lastCabinet = std::max(lastCabinet, row.cabinet);
                const char letter = kBankLetters[bank];
                ++perBank[letter];
                if (perKind[row.ru_name]++ == 0)
                    bankOrder[letter].push_back(row.ru_name);
                bankOfKind[row.ru_name] = letter;
            }
        std::string banks;
        for (const char letter : std::string(kBankLetters))
            if (perBank[letter])
                banks += (banks.empty() ? "" : ", ") + std::string(1, letter) + " " +
                         std::to_string(perBank[letter]);
        EXPECT_EQ(std::to_string(rows), f[1]) << f[0];
        EXPECT_EQ("0 to " + std::to_string(lastCabinet), f[2]) << f[0];
        EXPECT_EQ(banks, f[3]) << f[0];

        std::map<char, std::vector<std::string>> expectedOrder;
        std::size_t kinds = 0;
        for (const std::string& item : Split(f[4], ','))
        {
            std::istringstream in(item);
            std::string kind;
            int count = 0;
            in >> kind >> count;
            ++kinds;
            EXPECT_EQ(perKind[kind], count) << f[0] << " " << kind;
            expectedOrder[bankOfKind[kind]].push_back(kind);
        }
        EXPECT_EQ(perKind.size(), kinds) << f[0];
        EXPECT_EQ(bankOrder, expectedOrder) << f[0];
    }
    // Nothing else is run, so no other table has rows.
    for (int table = 0; table < cabinet_table_count(); ++table)
        EXPECT_EQ(cabinet_table_rows(table) > 0, run.count(table) == 1) << cabinet_table_name(table);
}

TEST_F(CabinetTables, BemiRowsFollowTheCabinetCount)
{
    const int bemi = cabinet_table_id("Bemi");
    EXPECT_EQ(RunWithCabinets(bemi, 0), 0);
    EXPECT_EQ(RunWithCabinets(bemi, 1), 47);
    EXPECT_EQ(RunWithCabinets(bemi, 2), 92);
    EXPECT_EQ(RunWithCabinets(bemi, 3), 137);
    EXPECT_EQ(RunWithCabinets(bemi, 4), 137);

    // Cabinet 1 repeats cabinet 0's places with the instances raised by the kind's count per cabinet.
    RunWithCabinets(bemi, 2);
    const HardwareRow* psu = find_row_by_name("PSU", 11);
    ASSERT_NE(psu, nullptr);
    EXPECT_EQ(psu->cabinet, 1);
    EXPECT_EQ(psu->slot[0], '9');
    EXPECT_EQ(psu->slot[1], '8');
    EXPECT_EQ(find_row_by_name("PSU", 12)->rack, '-');
    EXPECT_EQ(find_row_by_name("EACU", 1), nullptr);
}

TEST_F(CabinetTables, BemiCabinetZeroRowByRow)
{
    RunWithCabinets(cabinet_table_id("Bemi"), 1);
    std::string rows;
    for (int bank = 0; bank < kBanks; ++bank)
        for (int i = 0; i < kBankRows; ++i)
        {
            const HardwareRow& row = context().model.Bank(bank)[i];
            if (!row.IsAdded())
                continue;
            const std::string rack = row.rack ? std::string(1, row.rack) : "";
            const std::string shelf = row.shelf == kNoPosition
                                          ? (row.rack == '-' ? "-" : "")
                                          : (row.shelf < 10 ? "0" : "") + std::to_string(row.shelf);
            const std::string slot(row.slot.data(), row.slot[0] ? (row.slot[1] ? 2 : 1) : 0);
            EXPECT_EQ(row.cabinet, 0);
            rows += row.ru_name + " " + std::to_string(row.instance) + " " + kBankLetters[bank] + " \"" +
                    rack + "\" \"" + shelf + "\" \"" + slot + "\"\n";
        }
    EXPECT_GOLDEN(rows, "bemi_cabinet0.txt");
}

TEST_F(CabinetTables, SplittersAndUnplacedCablesWhateverTheCount)
{
    RunWithCabinets(cabinet_table_id("Doka"), 0);
    int splitters = 0;
    for (const HardwareRow& row : ModelRows())
        splitters += row.ru_name == "SPLITTER" ? 1 : 0;
    EXPECT_EQ(splitters, 6);

    RunWithCabinets(cabinet_table_id("Buxe"), 3);
    int ovp = 0;
    for (int i = 0; i < kBankRows; ++i)
        ovp += context().model.Bank(kBankCable)[i].ru_name == "OVP" ? 1 : 0;
    EXPECT_EQ(ovp, 3);
}

TEST_F(CabinetTables, UnknownTablesAreNone)
{
    EXPECT_EQ(cabinet_table_id("Nothing"), -1);
    EXPECT_EQ(cabinet_table_id(nullptr), -1);
    EXPECT_STREQ(cabinet_table_name(-1), "");
    EXPECT_EQ(RunWithCabinets(-1, 3), 0);
    EXPECT_EQ(RunWithCabinets(cabinet_table_count(), 3), 0);
}

} // namespace
