// The configuration list model: its catalogue and column sets, the rows a fill makes, and the texts of
// the whole site.
#include "velk/dialogs/create_idb/create_idb_system_list.h"

#include "list_text.h"

#include "general/conv_tables.h"
#include "platform/ui/list_ctrl.h"
#include "test_support/golden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using L = CreateIDB_SystemList;

class SystemListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool filled = []
        {
            // Another fixture of the same program may have filled them: a second fill doubles every row.
            if (g_serviceResultTypeConvTableObj.GetSize(allRows) == 0)
                InitGeneral();
            return true;
        }();
        (void)filled;
        ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, RECT{0, 0, 400, 200}, nullptr, 1));
        model.InitColumnData();
    }

    std::vector<std::string> Rows() const { return create_idb_test::ListRows(list); }
    std::vector<std::string> Headers() const { return create_idb_test::ListHeaders(list, true); }
    static L::ColumnSet Set(std::initializer_list<L::ColumnID> ids)
    {
        L::ColumnSet set;
        for (L::ColumnID id : ids)
            set.Add(id);
        return set;
    }
    static std::vector<int> Ids(const L::ColumnSet& set)
    {
        std::vector<int> ids;
        for (INT_PTR i = 0; i < set.GetSize(); ++i)
            ids.push_back(set[i]);
        return ids;
    }
    // Sector s with n antenna systems lettered from `letter` on, each its own band.
    static void Sector(ConfigParams& config, int s, int n, int letter)
    {
        config.antennaSector[s].noOfAntennaSystems = n;
        for (int a = 0; a < std::min(n, 4); ++a)
        {
            config.antennaSector[s].antennaSystem[a].antennaSystemID = letter + a;
            config.antennaSector[s].antennaSystem[a].frequency = a % 2 ? 8 : 1;
        }
    }

    velk::ui::CListCtrl list;
    L model;
};

TEST_F(SystemListTest, CatalogueHoldsTheTwentyFourColumnsInTheirOrder)
{
    std::string table;
    for (INT_PTR i = 0; i < model.GetColumnData().GetSize(); ++i)
    {
        const L::ConfigData& row = model.GetColumnData()[i];
        table +=
            std::to_string(row.id) + "\t" + row.header.GetString() + "\t" + std::to_string(row.width) + "\n";
    }
    EXPECT_GOLDEN(table, "create_idb/system_list_catalogue.txt");
}

TEST_F(SystemListTest, ColumnSetsStartEmptyAndTakeTheirFlaggedColumns)
{
    L::ColumnSet set = Set({L::colAntenna, L::colAntenna});
    SetStandardColumns(set, true, true);
    EXPECT_EQ(Ids(set), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    SetStandardColumns(set, false, false);
    EXPECT_EQ(Ids(set), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    SetExpertColumns(set, true, true);
    EXPECT_EQ(Ids(set), (std::vector<int>{0, 1, 2, 3, 4, 5, 10, 11, 12, 9, 14}));
    SetExpertColumns(set, false, false);
    EXPECT_EQ(Ids(set), (std::vector<int>{1, 2, 3, 4, 5, 10, 11, 12, 14}));
    SetRadioUnitColumns(set, true);
    EXPECT_EQ(Ids(set), (std::vector<int>{0, 2, 8, 7, 15, 25, 23, 17}));
    SetRadioUnitColumns(set, false);
    EXPECT_EQ(Ids(set), (std::vector<int>{2, 8, 7, 15, 25, 23, 17}));
    SetSiteConfigColumns(set);
    EXPECT_EQ(Ids(set), (std::vector<int>{21, 22, 24}));
}

TEST_F(SystemListTest, FillShowsOneRowPerAntennaSystemOfTheSectorsAsked)
{
    ConfigParams config;
    config.noOfAntennaSectors = 3;
    Sector(config, 0, 2, 0);
    Sector(config, 1, 0, 2); // no antenna system: no row
    Sector(config, 2, 6, 2); // more than four recorded: four rows
    // An id without a catalogue entry keeps its column out and its cells empty.
    const L::ColumnSet columns =
        Set({L::colSector, L::colSystem, L::colFrequency, static_cast<L::ColumnID>(19)});
    model.FillList(list, columns, config, -1);
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Sector/50", "System/50", "Frequency/102"}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0|A|GSM 1800", "0|B|GSM 900", "2|C|GSM 1800", "2|D|GSM 900",
                                                "2|E|GSM 1800", "2|F|GSM 900"}));

    // Rows only, and a second fill adds rows but no second set of columns.
    list.DeleteAllItems();
    model.FillList(list, columns, config, 2);
    model.FillList(list, columns, config, 0);
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0|A|GSM 1800", "0|B|GSM 900", "2|C|GSM 1800", "2|D|GSM 900",
                                                "2|E|GSM 1800", "2|F|GSM 900"}));
}

TEST_F(SystemListTest, SiteListShowsTheFirstSectorsRowsWithTheSiteTexts)
{
    ConfigParams config;
    config.noOfAntennaSectors = 2;
    Sector(config, 0, 2, 0);
    Sector(config, 1, 1, 2);
    config.sccString = "SCC 7";
    config.dbb = 12;
    for (int s = 0; s < 2; ++s)
        config.antennaSector[s].antennaSystem[0].maxNoOfRE = 3;
    L::ColumnSet columns;
    SetSiteConfigColumns(columns);
    model.FillList(list, columns, config, -1);
    EXPECT_EQ(Headers(), (std::vector<std::string>{"SCC/90", "No. of Ant./80", "Port Setup/320"}));
    const std::string row = "SCC 7|2x3|External Cascaded RBB, RIA=S0,S3, RIB=S1,S4, RIC=S2,S5";
    EXPECT_EQ(Rows(), (std::vector<std::string>{row, row}));
}

TEST_F(SystemListTest, NoOfAntennasCountsEachSectorByItsRadioEquipment)
{
    struct Sec
    {
        int re, diversity, sharing, reType;
    };
    struct Row
    {
        std::vector<Sec> sectors;
        const char* text;
    };
    const Row rows[] = {
        {{{2, 2, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}}, "3x4"},
        {{{2, 0, 0, 0}, {2, 0, 0, 13}, {2, 0, 0, 0}}, "2+4+2"},
        {{{1, 2, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 2}}, "1+2+2"},
        {{{1, 0, 0, 3}}, "1x2"},
        {{{1, 0, 0, 14}, {3, 0, 1, 0}, {3, 0, 0, 0}, {6, 0, 0, 0}}, "4+4+3+6"},
        {{}, ""},
    };
    for (const Row& row : rows)
    {
        ConfigParams config;
        config.noOfAntennaSectors = static_cast<int>(row.sectors.size());
        for (std::size_t s = 0; s < row.sectors.size(); ++s)
        {
            AntennaSystemParams& as = config.antennaSector[s].antennaSystem[0];
            as.maxNoOfRE = row.sectors[s].re;
            as.rxDiversity = row.sectors[s].diversity;
            as.rxAntennaSharing = row.sectors[s].sharing;
            as.re[0].reType = row.sectors[s].reType;
        }
        EXPECT_EQ(L::NoOfAntText(config), row.text);
    }
}

TEST_F(SystemListTest, PortSetupNamesEveryDbbType)
{
    std::string table;
    for (int dbb = 0; dbb <= 37; ++dbb)
        table += std::to_string(dbb) + "\t" + L::PortSetupText(dbb).GetString() + "\n";
    EXPECT_GOLDEN(table, "create_idb/port_setup.txt");
}

TEST_F(SystemListTest, RadioUnitCellsAndTheNewerSeriesBandText)
{
    ConfigParams config;
    config.noOfCabinets = 1;
    config.cabinet[0].cabinetType = ctJokaRUS;
    config.noOfAntennaSectors = 1;
    Sector(config, 0, 1, 0);
    AntennaSystemParams& as = config.antennaSector[0].antennaSystem[0];
    as.frequency = 8;
    as.rxDiversity = -2;
    as.rxAntennaSharing = 1;
    as.maxNoOfRE = 2;
    as.antennaSystemDevice = 3;
    as.re[0].mixedMode = 1;
    as.rbbTX = 2;
    as.rbbRX = 2;
    as.rbbCPRI = 1;
    as.rbbVariation = 'f';
    L::ColumnSet columns;
    SetRadioUnitColumns(columns, true);
    model.FillList(list, columns, config, -1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0|GSM 900 (B0/B8)|2/4-Way|Yes|2|30V TMA|Mixed|RBB 22 1f"}));

    config.cabinet[0].cabinetType = ctHami;
    list.DeleteAllItems();
    model.FillList(list, columns, config, -1);
    EXPECT_EQ(list.GetItemText(0, 1), "GSM 900");
}

} // namespace
