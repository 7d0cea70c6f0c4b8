// The copies of support-unit marks, battery parameters and system voltages from another IDB: marks
// change but never the set of units, battery values only when the voltages suit the batteries, voltages
// unchecked or within the window the batteries allow.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/unit_blocks.h"

#include "platform/core/messages.h"

#include "test_support/idb_builder.h"

#include <cstring>

namespace
{

using namespace idb_builder;

constexpr FuncType kBattery = FuncType(13);
constexpr FuncType kPdu = FuncType(144);
constexpr FuncType kCabinetSub = FuncType(102);

class IdbCopyUnitsTest : public IdbTest
{
protected:
    CDBH_IDB_Obj& Idle(const std::vector<Unit>& units)
    {
        return IdbTest::Idle(oms_kolm_struct_rev_55_0, units);
    }
    static CDBH_PFDB_Obj* Passive(CDBH_IDB_Obj& idb, int number)
    {
        return static_cast<CDBH_PFDB_Obj*>(idb.GetUnitDB(dbh_PassiveFunction, number));
    }
    // The battery's two data parameters: "EX0006" (2 bytes, the kind first) and "EX0001" (3 bytes); its
    // RU type 0 and its cabinet position.
    static void Battery(CDBH_IDB_Obj& idb, int number, BYTE kind, Bytes ex1, BYTE cabinet = 0)
    {
        BYTE* data = Raw(Passive(idb, number)->m_data.passiveData);
        const BYTE ex6[] = {'E', 'X', 0x00, 0x06, 0x00, 0x02, kind, 0x2A};
        const BYTE ex1Head[] = {'E', 'X', 0x00, 0x01, 0x00, 0x03};
        memcpy(data + 4, ex6, sizeof ex6);
        memcpy(data + 12, ex1Head, sizeof ex1Head);
        memcpy(data + 18, ex1.data(), 3);
        Raw(Passive(idb, number)->GetTypeElement())[3] = 0;
        Raw(Passive(idb, number)->m_data.physicalPosition)[5] = cabinet;
    }
    static Bytes Ex1(CDBH_IDB_Obj& idb, int number)
    {
        const BYTE* data = Raw(Passive(idb, number)->m_data.passiveData);
        return Bytes(data + 18, data + 21);
    }
    // System voltage v in thousandths of a volt, and the number of voltages.
    static void SetVoltage(CDBH_IDB_Obj& idb, int v, WORD thousandths, BYTE count)
    {
        BYTE* e = Raw(idb.GetCDB()->m_data.kolm_SystemVoltage);
        e[3] = count;
        e[4 + 2 * v] = BYTE(thousandths >> 8);
        e[5 + 2 * v] = BYTE(thousandths);
    }
    static DWORD Voltage(CDBH_IDB_Obj& idb, int v)
    {
        const BYTE* e = Raw(idb.GetCDB()->m_data.kolm_SystemVoltage);
        return DWORD(e[4 + 2 * v] << 8 | e[5 + 2 * v]);
    }
    bool Raised() const { return LogHas("Require failed") || LogHas("Check failed"); }
};

TEST_F(IdbCopyUnitsTest, MarksOfSupportUnitsAndEcuWaysButNeverNewUnits)
{
    CDBH_IDB_Obj& source = Idle({{dbh_MainFunction, 1, FuncType(2), 0, 'E'},
                                 {dbh_SubFunction, 1, kPdu, 0, 'P'},
                                 {dbh_SubFunction, 2, kCabinetSub, 0, 'P'},
                                 {dbh_SubFunction, 3, kPdu, 1, 'E'},
                                 {dbh_PassiveFunction, 1, kBattery, 0, 'E'}});
    CDBH_IDB_Obj& mine = Idle({{dbh_MainFunction, 1, FuncType(2), 0, 'E'},
                               {dbh_SubFunction, 1, kPdu, 0, 'E'},
                               {dbh_SubFunction, 2, kCabinetSub, 0, 'E'},
                               {dbh_PassiveFunction, 1, kBattery, 0, 'P'}});
    // The ECU's first way becomes way 12; its unit (the battery) decides the way's state.
    for (CDBH_IDB_Obj* idb : {&source, &mine})
        Raw(static_cast<CDBH_MFDB_Obj*>(idb->GetUnitDB(dbh_MainFunction, 1))->m_data.dependencyData3_0)[4] =
            12;
    ASSERT_EQ(mine.DBH_GetDepWayState(FuncType(2), 0, 12), oms_kolm_dep_way_state_prepared);
    mine.SetExpBFUstate();

    MarkLog();
    EXPECT_TRUE(mine.CopyRU_ExpectedState(&source, false));
    EXPECT_FALSE(Raised()) << ErrorLog();
    EXPECT_EQ(mine.IsPrepared_RU(kPdu, 0), 1u);
    EXPECT_EQ(mine.IsExpected_RU(kPdu, 0), 0u);
    EXPECT_EQ(mine.IsExpected_RU(kPdu, 1) + mine.IsPrepared_RU(kPdu, 1), 0u)
        << "a unit only the source holds";
    EXPECT_EQ(mine.IsExpected_RU(kCabinetSub, 0), 1u) << "a node unit without the node units";
    EXPECT_EQ(mine.DBH_GetDepWayState(FuncType(2), 0, 12), oms_kolm_dep_way_state_expected);
    EXPECT_EQ(mine.GetExpBFUstate(), 0u);

    EXPECT_TRUE(mine.CopyRU_ExpectedState(&source, true));
    EXPECT_EQ(mine.IsPrepared_RU(kCabinetSub, 0), 1u);
}

TEST_F(IdbCopyUnitsTest, BatteryParametersOnlyWhenTheVoltagesSuitTheBatteries)
{
    CDBH_IDB_Obj& source = Idle({{dbh_PassiveFunction, 1, kBattery, 0}});
    CDBH_IDB_Obj& mine = Idle({{dbh_PassiveFunction, 1, kBattery, 0}});
    Battery(source, 1, 0, {1, 2, 3});
    Battery(mine, 1, 0, {9, 9, 9});
    // 28.0 V lies outside 26.7 to 27.7, which a battery of kind 0 needs.
    SetVoltage(mine, 0, 28000, 1);
    EXPECT_TRUE(mine.CopyBatteryParameters(&source));
    EXPECT_EQ(Ex1(mine, 1), (Bytes{9, 9, 9}));
    SetVoltage(mine, 0, 27000, 1);
    EXPECT_TRUE(mine.CopyBatteryParameters(&source));
    EXPECT_EQ(Ex1(mine, 1), (Bytes{1, 2, 3}));
    EXPECT_EQ(mine.DBH_IsChanged(), 1u);
}

TEST_F(IdbCopyUnitsTest, ABatteryThisIdbLacksIsPassedOver)
{
    CDBH_IDB_Obj& source =
        Idle({{dbh_PassiveFunction, 1, kBattery, 0}, {dbh_PassiveFunction, 2, kBattery, 1}});
    CDBH_IDB_Obj& mine = Idle({{dbh_PassiveFunction, 1, kBattery, 1}});
    Battery(source, 1, 3, {1, 2, 3});
    Battery(source, 2, 3, {4, 5, 6});
    Battery(mine, 1, 3, {9, 9, 9});
    MarkLog();
    EXPECT_TRUE(mine.CopyBatteryParameters(&source));
    EXPECT_FALSE(Raised()) << ErrorLog();
    // Only as many batteries of the source's list are walked as this IDB has: here the one it lacks.
    EXPECT_EQ(Ex1(mine, 1), (Bytes{9, 9, 9}));
}

TEST_F(IdbCopyUnitsTest, SystemVoltagesUncheckedOrWithinTheBatteriesWindow)
{
    CDBH_IDB_Obj& source = Idle({});
    CDBH_IDB_Obj& mine = Idle({{dbh_PassiveFunction, 1, kBattery, 0}, {dbh_PassiveFunction, 2, kBattery, 1}});
    // Unchecked: tenths of a volt survive, 27.25 V becomes 27.2 V.
    SetVoltage(source, 0, 27250, 2);
    SetVoltage(source, 1, 28000, 2);
    SetVoltage(mine, 0, 27000, 2);
    SetVoltage(mine, 1, 27000, 2);
    EXPECT_TRUE(mine.CopySystemVoltage(&source, 1, 3, 0));
    EXPECT_EQ(Voltage(mine, 0), 27200u);
    EXPECT_EQ(Voltage(mine, 1), 28000u);

    struct Case
    {
        BYTE kindA, kindB;
        DWORD mask;
        DWORD expected0, expected1;
    };
    const Case cases[] = {
        // Both kinds at cabinet 0: the narrow window, 28.0 V stays out at both indexes.
        {0, 5, 0, 27000, 27000},
        // Only the other kind: the wide window; it is kept for index 1, which has no battery.
        {5, 5, 0, 28000, 28000},
        // The battery bit with a checked source power system copies unchecked.
        {0, 5, 0x2000, 28000, 28000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.kindA) << " " << int(c.kindB) << " " << c.mask);
        SetVoltage(source, 0, 28000, 2);
        SetVoltage(mine, 0, 27000, 2);
        SetVoltage(mine, 1, 27000, 2);
        Battery(mine, 1, c.kindA, {0, 0, 0});
        Battery(mine, 2, c.kindB, {0, 0, 0});
        EXPECT_TRUE(mine.CopySystemVoltage(&source, 3, 3, c.mask));
        EXPECT_EQ(Voltage(mine, 0), c.expected0);
        EXPECT_EQ(Voltage(mine, 1), c.expected1);
    }
}

} // namespace
