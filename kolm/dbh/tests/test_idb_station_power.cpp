// The battery and power accessors, byte by byte: the fixed-point fields in both directions, the counts
// checked before a write, the gates of old revisions and the changed flag of each setter.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"

#include "test_support/idb_builder.h"

#include <cstring>

namespace
{

using namespace idb_builder;

class IdbPowerTest : public IdbTest
{
protected:
    static std::vector<BYTE> At(const BYTE* p, size_t n) { return std::vector<BYTE>(p, p + n); }

    static Kolm_BatteryParameters Battery()
    {
        Kolm_BatteryParameters b;
        b.noOfParameterSets = 1;
        b.chargingMode = 1;
        b.chargeMaxCurrent = 0x1234;
        b.disconnectTemp = 55;
        b.disconnectTempCeaseOffset = 5;
        b.batteryType = 2;
        b.noOfBatteryTypes = 3;
        for (Kolm_BatteryType& t : b.batteryTypes)
        {
            t.chargingVoltage = 27.35;
            t.tempCompVoltageSlope = -0.0036;
            t.nominalTemp = 25.0;
            t.tempCompMinVoltage = -1.5;
            t.tempCompMaxVoltage = 1.5;
            t.increasedChargeVoltage = 27.3;
            t.boostChargeTime = 0x105;
            t.boostChargeTriggerVoltage = 24.0;
            t.equalizeChargeTime = 3;
            t.equalizeChargeCyclicInterval = 0x10203;
            t.intermittentChargeConnectVoltage = 26.1;
            t.intermittentChargeConnectTime = 9;
            t.intermittentChargeDisconnectTime = 300;
        }
        return b;
    }
};

TEST_F(IdbPowerTest, BatteryParameters26_0ByteByByte)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    Kolm_BatteryParameters in = Battery();
    ASSERT_EQ(idb.SetBatteryParameters_26_0(&in), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    const BYTE* e = Raw(Cdb(idb).kolm_BatteryParameters_26_0);
    EXPECT_EQ(At(e + 3, 8), (std::vector<BYTE>{1, 1, 0x12, 0x34, 55, 5, 2, 3}));
    const std::vector<BYTE> type = {
        '+',  0x01, 0x11, // 27.35 V: 273 tenths
        '-',  0x00, 0x04, // -0.0036 V/degree: rounded to -4 thousandths
        0x00, 0xFA,       // 25.0
        '-',  0x00, 0x0F, // -1.5
        '+',  0x00, 0x0F, // 1.5
        '+',  0x01, 0x11, // 27.3: 273, not 272 from 272.99999999999997
        0x05,             // the low byte
        '+',  0x00, 0xF0, // 24.0
        0x03, 0x02, 0x03, // the low 16 bits
        '+',  0x01, 0x05, // 26.1
        0x09, 0x01, 0x2C,
    };
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(At(e + 11 + 30 * t, 30), type) << "battery type " << t;

    Kolm_BatteryParameters out;
    ASSERT_EQ(idb.GetBatteryParameters_26_0(&out), oms_kolm_result_ok);
    EXPECT_EQ(out.chargeMaxCurrent, 0x1234);
    EXPECT_EQ(out.noOfBatteryTypes, 3);
    const Kolm_BatteryType& t = out.batteryTypes[2];
    EXPECT_DOUBLE_EQ(t.chargingVoltage, 27.3);
    EXPECT_DOUBLE_EQ(t.tempCompVoltageSlope, -0.004);
    EXPECT_DOUBLE_EQ(t.tempCompMinVoltage, -1.5);
    EXPECT_DOUBLE_EQ(t.tempCompMaxVoltage, 1.5);
    EXPECT_EQ(t.boostChargeTime, 5);
    EXPECT_EQ(t.equalizeChargeCyclicInterval, 0x203);
    EXPECT_EQ(t.intermittentChargeDisconnectTime, 300);
}

TEST_F(IdbPowerTest, TruncationKeepsWhatLiesReallyBelowTheInteger)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    Kolm_BatteryParameters in = Battery();
    struct Case
    {
        double volts;
        BYTE sign;
        WORD tenths;
    };
    const Case cases[] = {
        {27.35, '+', 273}, {27.3, '+', 273}, {27.29999, '+', 272}, {-1.5, '-', 15},
        {-27.3, '-', 273}, {0.0, '+', 0},    {-0.04, '+', 0},
    };
    for (const Case& c : cases)
    {
        in.batteryTypes[0].chargingVoltage = c.volts;
        ASSERT_EQ(idb.SetBatteryParameters_26_0(&in), oms_kolm_result_ok);
        const BYTE* field = Raw(Cdb(idb).kolm_BatteryParameters_26_0) + 11;
        EXPECT_EQ(At(field, 3), (std::vector<BYTE>{c.sign, BYTE(c.tenths >> 8), BYTE(c.tenths)})) << c.volts;
    }
}

TEST_F(IdbPowerTest, BatteryCountsAreCheckedBeforeTheFirstByte)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    const Bytes before = ImageOf(idb);
    Kolm_BatteryParameters in = Battery();
    in.noOfParameterSets = 2;
    MarkLog();
    EXPECT_EQ(idb.SetBatteryParameters_26_0(&in), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : 1 == noOfBatteryParameters"));
    in = Battery();
    in.noOfBatteryTypes = 4;
    EXPECT_EQ(idb.SetBatteryParameters_26_0(&in), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : 3 == noOfBatteryTypes"));
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);

    // The getter fills what it read before the count that fails.
    Raw(Cdb(idb).kolm_BatteryParameters_26_0)[3] = 1;
    Raw(Cdb(idb).kolm_BatteryParameters_26_0)[10] = 2;
    Kolm_BatteryParameters out;
    EXPECT_EQ(idb.GetBatteryParameters_26_0(&out), oms_kolm_result_not_ok);
    EXPECT_EQ(out.noOfBatteryTypes, 2);
    EXPECT_DOUBLE_EQ(out.batteryTypes[0].chargingVoltage, 0.0) << "a record handed out starts at zero";
}

TEST_F(IdbPowerTest, BatteryParameters52AndTheSmallOnes)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    Kolm_BatteryParameters52 p52;
    p52.disconnectHighTemp = 0x13C;
    p52.elevatedChargeVoltage = 27.3f;
    p52.floatChargeVoltage = -1.5f;
    ASSERT_EQ(idb.SetKolm_Battery_Parameters_52(p52), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u) << "this setter leaves the flag";
    EXPECT_EQ(At(Raw(Cdb(idb).kolm_BatteryParameters_52_0) + 3, 7),
              (std::vector<BYTE>{0x3C, '+', 0x01, 0x11, '-', 0x00, 0x0F}));
    Kolm_BatteryParameters52 back;
    ASSERT_EQ(idb.GetKolm_Battery_Parameters_52(back), oms_kolm_result_ok);
    EXPECT_FLOAT_EQ(back.elevatedChargeVoltage, 27.3f);
    EXPECT_FLOAT_EQ(back.floatChargeVoltage, -1.5f);

    Kolm_BatteryParameter2 p34{0x10203};
    ASSERT_EQ(idb.SetBatteryParameters_34_0(&p34), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    EXPECT_EQ(At(Raw(Cdb(idb).kolm_BatteryParameters_34_0) + 3, 2), (std::vector<BYTE>{0x02, 0x03}));
    ASSERT_EQ(idb.GetBatteryParameters_34_0(&p34), oms_kolm_result_ok);
    EXPECT_EQ(p34.chargeMaxCurrent2, 0x203);

    idb.SetIsChanged(false);
    ASSERT_EQ(idb.SetKolm_SharedBattery(0x101), oms_kolm_result_ok);
    EXPECT_EQ(Raw(Cdb(idb).kolm_BatteryParameters_33_0)[3], 1);
    int shared = 0;
    ASSERT_EQ(idb.GetKolm_SharedBattery(shared), oms_kolm_result_ok);
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);

    Kolm_PowerSystemSetup setup{1};
    ASSERT_EQ(idb.SetKolm_PowerSystemSetup(&setup), oms_kolm_result_ok);
    EXPECT_EQ(Raw(Cdb(idb).kolm_PowerSystemSetup)[3], 1);
    setup.setupValue = 0;
    ASSERT_EQ(idb.GetKolm_PowerSystemSetup(&setup), oms_kolm_result_ok);
    EXPECT_EQ(setup.setupValue, 1);
}

TEST_F(IdbPowerTest, BatteryTestScheduleAndItsMonths)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_35_0);
    BatteryTestParameters in;
    in.minimumBackupTime = 0x0102;
    in.minimumStateOfHealth = 80;
    in.testMode = 2;
    in.testStartDay = 15;
    in.noOfMonths = 3;
    in.months[0] = 1;
    in.months[1] = 6;
    in.months[2] = 12;
    in.testStartTime = 0x0A1E;
    ASSERT_EQ(idb.SetKolm_BatteryTestParameters(in), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    const BYTE* e = Raw(Cdb(idb).kolm_BatteryTestParameters);
    EXPECT_EQ(At(e + 3, 9), (std::vector<BYTE>{0x01, 0x02, 80, 2, 15, 3, 1, 6, 12}));
    EXPECT_EQ(At(e + 21, 2), (std::vector<BYTE>{0x0A, 0x1E}));
    BatteryTestParameters out;
    ASSERT_EQ(idb.GetKolm_BatteryTestParameters(out), oms_kolm_result_ok);
    EXPECT_EQ(out.noOfMonths, 3);
    EXPECT_EQ(out.months[2], 12);
    EXPECT_EQ(out.months[3], 0);
    EXPECT_EQ(out.testStartTime, 0x0A1E);

    // Thirteen months fit neither the element nor the record.
    in.noOfMonths = 13;
    const Bytes before = ImageOf(idb);
    EXPECT_EQ(idb.SetKolm_BatteryTestParameters(in), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
    Raw(Cdb(idb).kolm_BatteryTestParameters)[8] = 13;
    EXPECT_EQ(idb.GetKolm_BatteryTestParameters(out), oms_kolm_result_not_ok);
}

TEST_F(IdbPowerTest, BackupTimeTestKeepsItsDateAndTimeTexts)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    BatteryBackupTimeTestParameters in;
    in.testEnabled = 1;
    in.startDate = "240131";
    in.startTime = "0930";
    in.intervalDays = 90;
    in.stopVoltage = 46000;
    for (int i = 0; i < 6; ++i)
        in.expectedBackupTime[i] = WORD(0x0100 + i);
    ASSERT_EQ(idb.SetBatteryBackupTimeTestParameters(in), oms_kolm_result_ok);
    const BYTE* e = Raw(Cdb(idb).kolm_BatteryTimeTest);
    EXPECT_EQ(At(e + 3, 10), (std::vector<BYTE>{1, 24, 1, 31, '0', '9', '3', '0', 0, 90}));
    EXPECT_EQ(At(e + 23, 4), (std::vector<BYTE>{0x01, 0x05, 0xB3, 0xB0}));
    BatteryBackupTimeTestParameters out;
    ASSERT_EQ(idb.GetBatteryBackupTimeTestParameters(out), oms_kolm_result_ok);
    EXPECT_EQ(out.startDate, CString("240131"));
    EXPECT_EQ(out.startTime, CString("0930"));
    EXPECT_EQ(out.expectedBackupTime[5], 0x0105);
    EXPECT_EQ(out.stopVoltage, 46000);

    memset(Raw(Cdb(idb).kolm_BatteryTimeTest) + 4, 0, 3);
    ASSERT_EQ(idb.GetBatteryBackupTimeTestParameters(out), oms_kolm_result_ok);
    EXPECT_EQ(out.startDate, CString("000000"));
}

TEST_F(IdbPowerTest, PowerSupplyAndDistributionInTenths)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    Kolm_PowerSupply supply{-48.0, 1.5, -57.3, 2.0, -42.35};
    ASSERT_EQ(idb.SetPowerSupply(&supply), oms_kolm_result_ok);
    EXPECT_EQ(At(Raw(Cdb(idb).kolm_PowerSupply_26_0) + 3, 11),
              (std::vector<BYTE>{'-', 0x01, 0xE0, 15, '-', 0x02, 0x3D, 20, '-', 0x01, 0xA7}));
    Kolm_PowerSupply back;
    ASSERT_EQ(idb.GetPowerSupply(&back), oms_kolm_result_ok);
    EXPECT_DOUBLE_EQ(back.overvoltageLevel, -57.3);
    EXPECT_DOUBLE_EQ(back.undervoltageLevel, -42.3);
    EXPECT_DOUBLE_EQ(back.overvoltageCeaseOffset, 1.5);

    Kolm_PowerDistribution dist{-43.0, -44.5, 1.0};
    ASSERT_EQ(idb.SetPowerDistribution(&dist), oms_kolm_result_ok);
    EXPECT_EQ(At(Raw(Cdb(idb).kolm_PowerDistribution_26_0) + 3, 7),
              (std::vector<BYTE>{'-', 0x01, 0xAE, '-', 0x01, 0xBD, 10}));
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);

    MarkLog();
    EXPECT_EQ(idb.GetPowerSupply(nullptr), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : data != NULL"));
}

TEST_F(IdbPowerTest, SystemVoltagePerCabinet)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    ASSERT_EQ(idb.SetSystemVoltage(273.0f, 1), oms_kolm_result_ok);
    EXPECT_EQ(At(Raw(Cdb(idb).kolm_SystemVoltage) + 6, 2), (std::vector<BYTE>{0x6A, 0xA4}));
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    float volts = 0;
    ASSERT_EQ(idb.GetSystemVoltage(volts, 1), oms_kolm_result_ok);
    EXPECT_FLOAT_EQ(volts, 27.3f);
    ASSERT_EQ(idb.SetSystemVoltage(480.9f, 5), oms_kolm_result_ok);
    EXPECT_EQ(At(Raw(Cdb(idb).kolm_SystemVoltage) + 14, 2), (std::vector<BYTE>{0xBB, 0x80})) << "48000";

    const Bytes before = ImageOf(idb);
    EXPECT_EQ(idb.SetSystemVoltage(100.0f, 6), oms_kolm_result_not_ok);
    EXPECT_EQ(idb.GetSystemVoltage(volts, 6), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);

    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_10_9);
    volts = 5;
    MarkLog();
    EXPECT_EQ(old.GetSystemVoltage(volts, 0), oms_kolm_result_not_applicable);
    EXPECT_FLOAT_EQ(volts, 5);
    EXPECT_EQ(ErrorLog(), "");

    CDBH_IDB_Obj& none = NewIdb();
    EXPECT_EQ(none.SetSystemVoltage(273.0f, 0), oms_kolm_result_not_ok);
    EXPECT_EQ(none.GetSystemVoltage(volts, 0), oms_kolm_result_not_ok);
}

TEST_F(IdbPowerTest, AntennaSystemVoltageThroughTheVoltageTable)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_36_0);
    Kolm_RUS_AntennaSysVoltageConfig in;
    in.noOfEntries = 2;
    in.entries[0] = {151, 1, tv17V};
    in.entries[1] = {151, 2, tv30V};
    ASSERT_EQ(idb.SetAntennaSystemVoltageConfig(&in), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u) << "this setter leaves the flag";
    EXPECT_EQ(At(Raw(Cdb(idb).kolm_RUS_AntennaSystemVoltage) + 3, 7),
              (std::vector<BYTE>{2, 151, 1, 17, 151, 2, 30}));
    Kolm_RUS_AntennaSysVoltageConfig out;
    ASSERT_EQ(idb.GetAntennaSystemVoltageConfig(&out), oms_kolm_result_ok);
    EXPECT_EQ(out.noOfEntries, 2);
    EXPECT_EQ(out.entries[0].voltage, tv17V);
    EXPECT_EQ(out.entries[1].voltage, tv30V);
    EXPECT_EQ(out.entries[1].instance, 2);

    in.noOfEntries = 7;
    const Bytes before = ImageOf(idb);
    EXPECT_EQ(idb.SetAntennaSystemVoltageConfig(&in), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
    Raw(Cdb(idb).kolm_RUS_AntennaSystemVoltage)[3] = 7;
    EXPECT_EQ(idb.GetAntennaSystemVoltageConfig(&out), oms_kolm_result_not_ok);
}

TEST_F(IdbPowerTest, GatesOfOldRevisionsAndStates)
{
    struct Case
    {
        const char* name;
        OMS_kolm_struct_rev_type rev;
        const char* text;
        std::function<OMS_kolm_result_type(CDBH_IDB_Obj&)> call;
    };
    static Kolm_BatteryParameters battery;
    static Kolm_BatteryParameter2 battery2;
    static Kolm_BatteryParameters52 battery52;
    static BatteryTestParameters test;
    static BatteryBackupTimeTestParameters backup;
    static Kolm_PowerSupply supply;
    static Kolm_PowerSystemSetup setup;
    static Kolm_RUS_AntennaSysVoltageConfig antenna;
    static int shared;
    const Case cases[] = {
        {"battery 26:0", oms_kolm_struct_rev_21_0, "GetStructRev() >= oms_kolm_struct_rev_26_0",
         [](CDBH_IDB_Obj& i) { return i.GetBatteryParameters_26_0(&battery); }},
        {"battery 34:0", oms_kolm_struct_rev_33_0, "GetStructRev() >= oms_kolm_struct_rev_34_0",
         [](CDBH_IDB_Obj& i) { return i.SetBatteryParameters_34_0(&battery2); }},
        {"battery 52:0", oms_kolm_struct_rev_51_0, "GetStructRev() >= oms_kolm_struct_rev_52_0",
         [](CDBH_IDB_Obj& i) { return i.SetKolm_Battery_Parameters_52(battery52); }},
        {"battery test", oms_kolm_struct_rev_32_0, "GetStructRev() >= oms_kolm_struct_rev_33_0",
         [](CDBH_IDB_Obj& i) { return i.SetKolm_BatteryTestParameters(test); }},
        {"backup time", oms_kolm_struct_rev_11_0, "GetStructRev() >= oms_kolm_struct_rev_12_0",
         [](CDBH_IDB_Obj& i) { return i.SetBatteryBackupTimeTestParameters(backup); }},
        {"shared battery", oms_kolm_struct_rev_32_0, "GetStructRev() >= oms_kolm_struct_rev_33_0",
         [](CDBH_IDB_Obj& i) { return i.SetKolm_SharedBattery(shared); }},
        {"power supply", oms_kolm_struct_rev_21_0, "GetStructRev() >= oms_kolm_struct_rev_26_0",
         [](CDBH_IDB_Obj& i) { return i.SetPowerSupply(&supply); }},
        {"set-up", oms_kolm_struct_rev_50_0, "GetStructRev() >= oms_kolm_struct_rev_51_0",
         [](CDBH_IDB_Obj& i) { return i.SetKolm_PowerSystemSetup(&setup); }},
        {"antenna voltage", oms_kolm_struct_rev_35_0, "GetStructRev() >= oms_kolm_struct_rev_36_0",
         [](CDBH_IDB_Obj& i) { return i.GetAntennaSystemVoltageConfig(&antenna); }},
    };
    for (const Case& c : cases)
    {
        CDBH_IDB_Obj& idb = Idle(c.rev);
        const Bytes before = ImageOf(idb);
        MarkLog();
        EXPECT_EQ(c.call(idb), oms_kolm_result_not_ok) << c.name;
        EXPECT_TRUE(LogHas(std::string("Require failed : ") + c.text)) << c.name;
        EXPECT_EQ(ImageOf(idb), before) << c.name;
        m_idbs.clear();
    }

    // The idle gate refuses a setter while the station reads; a getter without a state gate goes on.
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    idb.DBH_PrepareRead(false);
    MarkLog();
    EXPECT_EQ(idb.SetPowerSupply(&supply), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == idle"));
    EXPECT_EQ(idb.GetKolm_Battery_Parameters_52(battery52), oms_kolm_result_ok);
}

} // namespace
