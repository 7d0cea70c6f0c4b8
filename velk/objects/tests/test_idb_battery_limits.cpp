// The battery limits through an IDB of revision 94 on the real kolm: each cabinet's battery fuse way
// is judged by its battery's own parameters (main disconnect voltage, window flag), the cabinet's
// system voltage and the backup-time test; writing the power system's way states leaves out the ways
// of a cabinet that fails.
#include "chain_station.h"

#include "velk/objects/idb/idb_obj.h"

#include <map>
#include <string>
#include <vector>

namespace
{

using objects_test::CableTest;

constexpr int kPowerSystem = 2;
constexpr int kBattery = 13;

class IdbBatteryLimitsTest : public CableTest
{
protected:
    // Two cabinets of type 3: power system 0 with battery 0 (the wide window, flag 1) on its way 10 in
    // cabinet 0, power system 1 with battery 2 (the narrow window) on its way 10 in cabinet 1; both
    // batteries disconnect at 21.0 V. The system voltages are 27.0 V and 26.5 V, the backup-time test
    // is on and stops at `stop` mV.
    void HoldBatteries(WORD stop)
    {
        const auto battery = [](BYTE flag)
        {
            idb_builder::ParameterValues values;
            for (int n = 1; n <= 12; ++n)
                values.push_back({(n < 10 ? "EX000" : "EX00") + std::to_string(n), {0, 0}});
            values[1].second = {0, 210};
            values[5].second = {flag};
            return values;
        };
        chainRev = oms_kolm_struct_rev_12_0;
        HoldChain(3, {{kPowerSystem, 0}, {kPowerSystem, 1}, {kBattery, 0}, {kBattery, 2}},
                  {{kPowerSystem, 0, 10, {{kBattery, 0}}}, {kPowerSystem, 1, 10, {{kBattery, 2}}}}, {}, {},
                  {}, {{{kBattery, 0}, battery(1)}, {{kBattery, 2}, battery(0)}});
        NewErrors();
        ClearErrorStatus();
        ASSERT_EQ(app->SetSystemVoltage(27.0f, 0), srOK) << NewErrors();
        ASSERT_EQ(app->SetSystemVoltage(26.5f, 1), srOK) << NewErrors();
        BatteryBackupTimeTestParameters test;
        ASSERT_EQ(app->GetBatteryBackupTimeTestParameters(test), srOK) << NewErrors();
        test.testEnabled = 1;
        test.stopVoltage = stop;
        ASSERT_EQ(app->SetBatteryBackupTimeTestParameters(test), srOK) << NewErrors();
    }

    // Way 10 of power system `instance`, in the cabinet.
    static DepWayRecord BatteryWay(BYTE instance, int cabinet)
    {
        DepWayRecord record;
        record.way.instance = instance;
        record.way.wayIds.Add(10);
        record.cabinet = cabinet;
        return record;
    }
};

TEST_F(IdbBatteryLimitsTest, EachCabinetIsJudgedByItsBatteryItsVoltageAndTheBackupTest)
{
    HoldBatteries(21300);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    DepWayRecord records[] = {BatteryWay(0, 0), BatteryWay(1, 1)};
    DepWayRecords ways;
    for (DepWayRecord& record : records)
        ways.Add(&record);
    CString message;
    EXPECT_EQ(idb->CheckLimits(ways, 0, message), 0);
    EXPECT_EQ(message, "");
    // 26.5 V is inside the wide window only.
    EXPECT_EQ(idb->CheckLimits(ways, 1, message), 10);
    EXPECT_EQ(message, "Could not activate all BFUs.\r\nSystem voltage is out of range.");

    // A test that stops less than 0.3 V above the main disconnect voltage fails the first cabinet too.
    HoldBatteries(21299);
    message.Empty();
    EXPECT_EQ(idb->CheckLimits(ways, 0, message), 10);
    EXPECT_NE(message.Find("Stop test at system voltage"), -1) << message.GetString();
    ExpectNoErrors();
}

TEST_F(IdbBatteryLimitsTest, WritingTheWayStatesLeavesOutTheFailingCabinetsBatteryWay)
{
    HoldBatteries(21300);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    DepWayRecord records[] = {BatteryWay(0, 0), BatteryWay(1, 1)};
    DepWayRecords ways;
    CArray<DepWay*, DepWay*> all;
    for (DepWayRecord& record : records)
    {
        ways.Add(&record);
        all.Add(&record.way);
    }
    // Both ways prepared first.
    CArray<DepWay*, DepWay*> none;
    ASSERT_EQ(app->SetDepwayState(FuncType(kPowerSystem), none, all), srOK) << NewErrors();
    ASSERT_EQ(idb->GetDepwayState(FuncType(kPowerSystem), 0, 10), int(oms_kolm_dep_way_state_prepared));
    ASSERT_EQ(idb->GetDepwayState(FuncType(kPowerSystem), 1, 10), int(oms_kolm_dep_way_state_prepared));

    CString message;
    EXPECT_EQ(idb->SetDepwayState(FuncType(kPowerSystem), ways, none, message), srIllegalValue);
    EXPECT_EQ(message, "Could not activate all BFUs.\r\nSystem voltage is out of range.");
    EXPECT_EQ(idb->GetDepwayState(FuncType(kPowerSystem), 0, 10), int(oms_kolm_dep_way_state_expected));
    EXPECT_EQ(idb->GetDepwayState(FuncType(kPowerSystem), 1, 10), int(oms_kolm_dep_way_state_prepared));
    ExpectNoErrors();
}

} // namespace
