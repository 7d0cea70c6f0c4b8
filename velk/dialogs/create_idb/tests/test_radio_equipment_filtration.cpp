// The standard site configurations the list offers: the database's list as it comes for a classic
// station, cleaned for a radio-unit station and named by the record's own TRX distribution.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/radio_equipment_filtration.h"

#include "general/general_log.h"

#include <fstream>

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::RecordingFilter;

// A sector's TRX as its radio equipments carry them: per RE the four MCTR counts.
struct SectorTRX
{
    std::vector<std::array<int, 4>> re;
    int rxDiversity = 1;
};

ConfigParams RadioRecord(const std::vector<SectorTRX>& sectors, int radioUnit = rutRUS)
{
    ConfigParams config;
    config.noOfCabinets = 1;
    config.cabinet[0].cabinetType = ctJokaRUS;
    config.cabinet[0].radioUnitTypeID = radioUnit;
    config.noOfAntennaSectors = static_cast<int>(sectors.size());
    for (std::size_t s = 0; s < sectors.size(); ++s)
    {
        AntennaSystemParams& as = config.antennaSector[s].antennaSystem[0];
        config.antennaSector[s].noOfAntennaSystems = 1;
        as.rxDiversity = sectors[s].rxDiversity;
        as.maxNoOfRE = static_cast<int>(sectors[s].re.size());
        for (std::size_t r = 0; r < sectors[s].re.size(); ++r)
            std::copy(sectors[s].re[r].begin(), sectors[s].re[r].end(), as.re[r].noOfTRXInMCTR);
    }
    return config;
}

TEST(BuildSCC_TRXText, NamesTheSectorsTRXDistribution)
{
    struct Case
    {
        const char* label;
        std::vector<SectorTRX> sectors;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"three sectors of 4 over two REs",
         {{{{2, 0, 0, 0}, {1, 1, 0, 0}}}, {{{4, 0, 0, 0}}}, {{{0, 0, 0, 4}}}},
         "3x4"},
        {"mixed sectors keep their order", {{{{4, 0, 0, 0}}}, {{{4, 0, 0, 0}}}, {{{2, 0, 0, 0}}}}, "4+4+2"},
        {"4-way diversity halves each sector", {{{{2, 0, 0, 0}}, 2}, {{{2, 0, 0, 0}}, 2}}, "2x1"},
        {"a sector of 26 TRX is left out", {{{{4, 0, 0, 0}}}, {{{13, 13, 0, 0}}}, {{{4, 0, 0, 0}}}}, "2x4"},
        {"left out between two values", {{{{4, 0, 0, 0}}}, {{{26, 0, 0, 0}}}, {{{2, 0, 0, 0}}}}, "4+2"},
        {"no sector in range", {{{{26, 0, 0, 0}}}, {{}}}, "-"},
        {"no sector", {}, "-"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(BuildSCC_TRXText(RadioRecord(c.sectors)).GetString(), c.name) << c.label;

    // Only the REs in use count: an entry past maxNoOfRE keeps its old TRX.
    ConfigParams config = RadioRecord({{{{3, 0, 0, 0}}}});
    config.antennaSector[0].antennaSystem[0].re[1].noOfTRXInMCTR[0] = 5;
    EXPECT_STREQ(BuildSCC_TRXText(config).GetString(), "1x3");
}

class SCC_Lookup : public CreateIdbTest
{
protected:
    // An SCC whose sectors 0 and 1 have these basic configurations in antenna system 0.
    static SCC_Data Entry(const char* name, int sector0, int sector1)
    {
        int grid[SCC_Data::NO_OF_SECTORS][SCC_Data::NO_OF_SLOTS];
        for (auto& row : grid)
            std::fill(std::begin(row), std::end(row), -1);
        grid[0][0] = sector0;
        grid[1][0] = sector1;
        grid[1][1] = sector0; // other antenna systems are not compared
        return SCC_Data(name, grid, "");
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            names.emplace_back(list[i].m_name.GetString());
        return names;
    }
    // The lines of the general log that name the SCCs.
    std::vector<std::string> LogLines(const std::filesystem::path& path) const
    {
        std::vector<std::string> lines;
        std::ifstream log(path);
        for (std::string line; std::getline(log, line);)
            for (const char* text : {"no of SCCs: ", "the first SCC is removed!!"})
                if (const std::size_t at = line.find(text); at != std::string::npos)
                    lines.push_back(line.substr(at));
        return lines;
    }

    RecordingFilter filter;
    SCC_List list;
};

TEST_F(SCC_Lookup, RadioUnitStationsAreCleanedAndNamedClassicOnesKeepTheDatabasesList)
{
    struct Case
    {
        const char* label;
        int radioUnit;
        std::vector<SCC_Data> found;
        std::vector<std::string> names;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"classic duplicates kept",
         rutTRU,
         {Entry("A", 1, 7), Entry("B", 1, 7)},
         {"A", "B"},
         {"no of SCCs: 2"}},
        {"differing only in sector 0",
         rutRUS,
         {Entry("A", 1, 7), Entry("B", 2, 7), Entry("C", 3, 7)},
         {"2x4"},
         {"no of SCCs: 1"}},
        {"two differing in sector 1",
         rutTesk,
         {Entry("A", 1, 7), Entry("B", 1, 8)},
         {"2x4"},
         {"no of SCCs: 2", "the first SCC is removed!!"}},
        {"three different",
         rutRUS,
         {Entry("A", 1, 7), Entry("B", 1, 8), Entry("C", 1, 9)},
         {"A", "B", "C"},
         {"no of SCCs: 3"}},
    };
    for (const Case& c : cases)
    {
        // A log of its own for each case.
        const std::filesystem::path path = folder / (std::string(c.label) + ".log");
        InitLogFile(path.c_str());
        SetTraceLevel(5);
        filter.calls.clear();
        filter.sccs = [&](const create_idb_test::FilterCall&) { return c.found; };
        filter.answer = [&](const create_idb_test::FilterCall&) { return static_cast<int>(c.found.size()); };
        ConfigParams config = RadioRecord({{{{4, 0, 0, 0}}}, {{{4, 0, 0, 0}}}}, c.radioUnit);
        SCC_Data stale = Entry("stale", 0, 0);
        list.Add(stale);
        EXPECT_TRUE(GetSCC_Data(filter, config, list)) << c.label;
        CloseLogFile();
        EXPECT_EQ(Names(), c.names) << c.label;
        EXPECT_EQ(LogLines(path), c.log) << c.label;
        const auto asked = filter.Of("SCC");
        ASSERT_EQ(asked.size(), 1u) << c.label;
        EXPECT_EQ(asked[0].method, 0) << c.label;
        EXPECT_EQ(asked[0].param, 16) << c.label;
        EXPECT_EQ(asked[0].index, 0) << c.label;
    }
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(SCC_Lookup, OneSectorMakesEveryRadioUnitListOne)
{
    filter.sccs = [](const create_idb_test::FilterCall&) {
        return std::vector<SCC_Data>{Entry("A", 1, 7), Entry("B", 2, 8)};
    };
    filter.answer = [](const create_idb_test::FilterCall&) { return 2; };
    ConfigParams config = RadioRecord({{{{2, 0, 0, 0}}}});
    EXPECT_EQ(CRadioEquipment_Filtration(filter).FilterConfigParams(0, 16, &config, 0, &list), 1);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_STREQ(list[0].m_name.GetString(), "A");
    EXPECT_EQ(list[0].m_basicConfig[1][0], 7);
}

} // namespace
