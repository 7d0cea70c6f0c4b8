// What the battery parameters dialog reads from an IDB and writes back: a record per battery group,
// the cabinets' system voltages where the power system and cabinet type keep them.
#include "../../tests/define_fixture.h"

#include "kolm/kolm_idb_records.h"
#include "velk/dialogs/battery/battery_parameter_writes.h"
#include "velk/objects/units/battery.h"
#include "velk/objects/units/cabinet.h"

#include "general/user_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class BatteryParameterStore : public define_test::DefineTest
{
protected:
    // Four batteries in two cabinets (0 and 1 in cabinet 0, 2 and 3 in cabinet 1) of valid values whose
    // disconnect level main is 220 plus the index, and the two cabinets, of the cabinet type and power
    // system.
    void Station(int cabinetType, int powerSystem, OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        const auto battery = [](int index) -> idb_builder::ParameterValues
        {
            idb_builder::ParameterValues values;
            for (int n = 1; n <= 12; ++n)
                values.push_back({(n < 10 ? "EX000" : "EX00") + std::to_string(n), {0, 0}});
            values[0].second = {0, 218};
            values[1].second = {0, BYTE(220 + index)};
            values[2].second = {0, 250};
            values[3].second = {0, 55};
            values[8].second = {0, 30};
            values[5].second = {1};
            values[6].second = {0};
            values[9].second = {4};
            values[10].second = {6};
            values[11].second = {16, 3, 9};
            return values;
        };
        HoldStation(cabinetType, powerSystem, rev,
                    UnitsOf({{ftDX, 0, 'E'},
                             {ftBFU, 0, 'E'},
                             {ftBATTERY, 0, 'E'},
                             {ftBATTERY, 1, 'E'},
                             {ftBATTERY, 2, 'E'},
                             {ftBATTERY, 3, 'E'},
                             {ftCABINET, 0, 'E'},
                             {ftCABINET, 1, 'E'}}),
                    nullptr,
                    {{{ftBATTERY, 0}, battery(0)},
                     {{ftBATTERY, 1}, battery(1)},
                     {{ftBATTERY, 2}, battery(2)},
                     {{ftBATTERY, 3}, battery(3)}});
        for (int i = 0; i < 4; ++i)
            Place(ftBATTERY, i, BYTE(i / 2), 0, 0, BYTE(i));
        manager->CreateObjects();
        WatchBoxes(8);
    }

    // The station of a cabinet type and power system that keep the voltages on the cabinets, its
    // groups' records read into `records` (with `readDates` their dates into `dates`).
    void ReadStation(bool readDates)
    {
        Station(ctBolu, pst230VACNoBackup_1);
        ReadBatteryRecords(records, dates, readDates);
        ASSERT_EQ(records.size(), 2u);
    }

    BatteryPassiveDataMap records;
    ServiceDate dates;
};

TEST_F(BatteryParameterStore, EachGroupIsReadFromItsKeyBatteryAndNoDateWithoutAStation)
{
    ReadStation(false);
    ASSERT_TRUE(records.count(0) == 1 && records.count(2) == 1);
    EXPECT_EQ(records[0]->field2, 220);
    EXPECT_EQ(records[2]->field2, 222);
    EXPECT_TRUE(dates.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BatteryParameterStore, AnInServiceDateNotReadStaysInvalid)
{
    // Not connected: the station cannot give the dates.
    ReadStation(true);
    ASSERT_EQ(dates.size(), 2u);
    for (const auto& [key, date] : dates)
        EXPECT_NE(date.GetStatus(), velk::ui::COleDateTime::valid) << key;
}

TEST_F(BatteryParameterStore, SystemVoltagesComeFromTheObjectsThePowerSystemAndCabinetTypeName)
{
    struct Row
    {
        int cabinetType;
        int powerSystem;
        size_t cabinets;
        size_t cabinetSubs;
    };
    const Row rows[] = {
        {ctBolu, pst230VACNoBackup_1, 2, 0},
        {ctFuvo, pst230VACNoBackup_1, 0, 0}, // no cabinet sub-units in this IDB
        {ctGoba, pst230VACNoBackup_1, 0, 0},
        {ctBolu, pstMinus48VDC_9, 0, 0},
        {ctBolu, pstNoPowerSystem, 0, 0},
    };
    for (const Row& row : rows)
    {
        Station(row.cabinetType, row.powerSystem);
        const SystemVoltageObjects objects = CollectSystemVoltageObjects();
        EXPECT_EQ(objects.cabinets.size(), row.cabinets) << row.cabinetType << " " << row.powerSystem;
        EXPECT_EQ(objects.cabinetSubs.size(), row.cabinetSubs) << row.cabinetType << " " << row.powerSystem;
    }
}

TEST_F(BatteryParameterStore, EachCabinetsSystemVoltageGoesUnderItsIndex)
{
    Station(ctBolu, pst230VACNoBackup_1);
    ASSERT_EQ(app->SetSystemVoltage(27.0f, 0), srOK);
    ASSERT_EQ(app->SetSystemVoltage(26.5f, 1), srOK);
    SystemVoltageMap voltages;
    ReadSystemVoltages(CollectSystemVoltageObjects(), voltages);
    ASSERT_EQ(voltages.size(), 2u);
    EXPECT_FLOAT_EQ(voltages[0], 27.0f);
    EXPECT_FLOAT_EQ(voltages[1], 26.5f);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BatteryParameterStore,
       AGroupsRecordGoesToTheBatteriesOfItsKeyBatterysCabinetAndVoltagesToTheirCabinets)
{
    ReadStation(false);
    records[0]->field2 = 215;
    records[2]->field2 = 218;
    std::vector<std::string> shown;
    const WriteProgress progress = [&shown](const CString& text) { shown.push_back(text.GetString()); };
    EXPECT_EQ(WriteBatteryRecords(records, dates, dates, false, progress), WriteOutcome::kWritten);
    const WORD expected[] = {215, 215, 218, 218};
    for (int i = 0; i < 4; ++i)
    {
        BatteryParams params;
        ASSERT_EQ(manager->GetBatteryObj(i)->GetBatteryParameters(params), srOK);
        EXPECT_EQ(params.field2, expected[i]) << i;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Setting parameters for battery 0...", "Setting parameters for battery 1...",
                         "Setting parameters for battery 2...", "Setting parameters for battery 3..."}));

    const SystemVoltageMap voltages{{0, 27.2f}, {1, 26.1f}};
    EXPECT_EQ(WriteSystemVoltages(voltages, CollectSystemVoltageObjects(), progress), WriteOutcome::kWritten);
    SystemVoltageMap read;
    ReadSystemVoltages(CollectSystemVoltageObjects(), read);
    EXPECT_FLOAT_EQ(read[0], 27.2f);
    EXPECT_FLOAT_EQ(read[1], 26.1f);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BatteryParameterStore, AnInServiceDateIsWrittenOnlyWhenSetAndChanged)
{
    // Not connected, so a date that is written fails and is told: the boxes show which were tried.
    ReadStation(false);
    const velk::ui::COleDateTime read(2021, 3, 4, 0, 0, 0);
    struct Row
    {
        const char* name;
        ServiceDate readDates;
        ServiceDate dates;
        bool tried;
    };
    velk::ui::COleDateTime invalid;
    invalid.SetStatus(velk::ui::COleDateTime::invalid);
    const Row rows[] = {
        {"not read, not set", {{0, invalid}}, {{0, invalid}}, false},
        {"read, unchanged", {{0, read}}, {{0, read}}, false},
        {"read, changed", {{0, read}}, {{0, velk::ui::COleDateTime(2022, 3, 4, 0, 0, 0)}}, true},
        {"not read, set", {{0, invalid}}, {{0, read}}, true},
    };
    for (const Row& row : rows)
    {
        boxes.clear();
        const WriteOutcome outcome =
            WriteBatteryRecords(records, row.dates, row.readDates, true, [](const CString&) {});
        EXPECT_EQ(outcome, row.tried ? WriteOutcome::kFailed : WriteOutcome::kWritten) << row.name;
        // Tried for battery 0, then the rest of its group is skipped.
        ASSERT_EQ(boxes.size(), row.tried ? 1u : 0u) << row.name;
        if (row.tried)
        {
            EXPECT_EQ(boxes[0].rfind("Unable to set In service date\r\n ", 0), 0u) << boxes[0];
        }
    }
}

TEST_F(BatteryParameterStore, AutomationGroupsCarryTheStationsFactsAndAnUnreadBackupTestSkipsOnlyItsRule)
{
    ReadStation(false);
    BatteryBackupTimeTestParameters test;
    ASSERT_EQ(manager->GetKolmObj()->GetBatteryBackupTimeTestParameters(test), srOK);
    test.testEnabled = 1;
    test.stopVoltage = 22250;
    ASSERT_EQ(manager->GetKolmObj()->SetBatteryBackupTimeTestParameters(test), srOK);
    const SystemVoltageMap voltages{{1, 28.0f}};
    const std::vector<MacroGroup> groups = MacroGroupsOf(records, dates, voltages);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].record, records[0].get());
    EXPECT_FALSE(groups[0].systemVoltage.has_value());
    ASSERT_TRUE(groups[1].systemVoltage.has_value());
    EXPECT_FLOAT_EQ(*groups[1].systemVoltage, 28.0f);
    ASSERT_TRUE(groups[0].stop.has_value());
    EXPECT_TRUE(groups[0].stop->applies);
    EXPECT_EQ(groups[0].stop->stopVoltage, 22250);
    EXPECT_FALSE(groups[0].bdm);
    // Main 22.0 V is less than 0.3 V below a stop at 22.25 V: told, not refused.
    EXPECT_FALSE(CheckMacroGroups(groups).rejected);
    EXPECT_NE(CheckMacroGroups(groups).lines.Find("at least 0.3 V"), -1);

    // Below the revision that keeps the backup time test no record can be read: the other rules run.
    Station(ctBolu, pst230VACNoBackup_1, oms_kolm_struct_rev_11_0);
    records.clear();
    ReadBatteryRecords(records, dates, false);
    ASSERT_FALSE(records.empty());
    records.begin()->second->field4 = 70;
    const std::vector<MacroGroup> older = MacroGroupsOf(records, dates, voltages);
    ASSERT_FALSE(older.empty());
    EXPECT_FALSE(older[0].stop.has_value());
    const MacroVerdict verdict = CheckMacroGroups(older);
    EXPECT_TRUE(verdict.rejected);
    EXPECT_NE(verdict.lines.Find("Alarm raise limit is out of range."), -1);
}

TEST_F(BatteryParameterStore, AGroupRefusedByTheStationIsToldAndCountsThoughTheNextGroupIsWritten)
{
    ReadStation(false);
    ConnectStationHoldingTheIdb();
    ASSERT_FALSE(HasFatalFailure());
    manager->DeleteObjects();
    manager->CreateObjects();
    // The first request after the link is up, the first battery's write, refused: its group's second battery
    // is skipped, the next group written.
    station_sim::Fault refusal;
    refusal.kind = station_sim::FaultKind::rejection;
    refusal.count = 1;
    station.AddFault(refusal);
    records[0]->field2 = 215;
    records[2]->field2 = 218;
    std::vector<std::string> shown;
    const WriteProgress progress = [&shown](const CString& text) { shown.push_back(text.GetString()); };
    EXPECT_EQ(WriteBatteryRecords(records, dates, dates, false, progress), WriteOutcome::kFailed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Unable to set Battery Parameters\r\n ", 0), 0u) << boxes[0];
    EXPECT_EQ(shown, (std::vector<std::string>{"Setting parameters for battery 0...",
                                               "Setting parameters for battery 2...",
                                               "Setting parameters for battery 3..."}));
    const WORD expected[] = {220, 221, 218, 218};
    for (int i = 0; i < 4; ++i)
    {
        BatteryParams params;
        ASSERT_EQ(manager->GetBatteryObj(i)->GetBatteryParameters(params), srOK);
        EXPECT_EQ(params.field2, expected[i]) << i;
    }
    DisconnectStation();
}

} // namespace
