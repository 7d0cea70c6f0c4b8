// Every member of the station queries and of the station settings, commands and IDB operations, one
// row each, against the real kolm holding real IDBs and the station simulator over TCP/IP: where its
// export refuses, where it acts, and where it writes through to the station.
#include "member_table.h"

#include <set>

namespace facade_test
{
namespace
{

TEST_F(MemberTableTest, EveryMemberKeepsItsRuleWhereItsExportRefusesAndGivesWhatKolmGivesWhereItActs)
{
    // The station knows every capability a write-through setter asks for, and reports a backup-time
    // check at once.
    model.SetCapabilities({50, 52, 53, 54, 56, 59, 62, 64});
    station_sim::StationData data = model.Data();
    data.backupTimeDelay = std::chrono::milliseconds(10);
    model.SetData(data);

    std::vector<Row> rows = QueryRows();
    const std::vector<Row> settings = SettingRows();
    rows.insert(rows.end(), settings.begin(), settings.end());

    // One row for every member of the two member tables, each named once.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.part == 103; }), 112);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.part == 104; }), 85);
    std::set<std::string> names;
    for (const Row& row : rows)
        EXPECT_TRUE(names.insert(row.name).second) << row.name;

    // In the order of the settings they need, so that the terminal changes state seldom.
    const auto byEnv = [&rows](Env Row::*env)
    {
        std::vector<const Row*> order;
        for (const Row& row : rows)
            order.push_back(&row);
        std::stable_sort(order.begin(), order.end(),
                         [env](const Row* a, const Row* b) { return a->*env < b->*env; });
        return order;
    };
    for (const Row* row : byEnv(&Row::refused))
    {
        if (row->refused != Env::none)
            Refused(*row);
    }
    for (const Row* row : byEnv(&Row::acts))
        Acts(*row);
    for (const Row* row : byEnv(&Row::through))
    {
        if (row->through != Env::none)
            Through(*row);
    }
}

} // namespace
} // namespace facade_test
