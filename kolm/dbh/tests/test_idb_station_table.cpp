// One row per accessor of the alarm, power, cabinet and climate groups: on an idle IDB of its revision
// the result and whether it marks the IDB changed; on the revision before, its gate text, its failure
// value and an image left as it was.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"

#include "test_support/idb_builder.h"

#include <functional>

namespace
{

using namespace idb_builder;

using Call = std::function<OMS_kolm_result_type(CDBH_IDB_Obj&)>;

// Accessors without a result answer ok here; their failure shows in the log.
template <class F> Call NoResult(F f)
{
    return [f](CDBH_IDB_Obj& idb)
    {
        f(idb);
        return oms_kolm_result_ok;
    };
}

struct Row
{
    const char* name;
    OMS_kolm_struct_rev_type rev;    // the first revision it runs at
    OMS_kolm_struct_rev_type before; // one it refuses
    const char* gate;                // the failure text there
    OMS_kolm_result_type failure;    // the failure value there (ok for accessors without a result)
    int changed;                     // 1 marks the IDB changed, 0 leaves the flag
    Call call;
};

struct Records
{
    ExternalAlarmList alarms;
    ARAE_FaultList faults;
    AlarmPortConfiguration ports;
    Kolm_BatteryParameters battery;
    Kolm_BatteryParameter2 battery2;
    Kolm_BatteryParameters52 battery52;
    BatteryTestParameters test;
    BatteryBackupTimeTestParameters backup;
    Kolm_PowerSupply supply;
    Kolm_PowerDistribution distribution;
    Kolm_PowerSystemSetup setup;
    Kolm_RUS_AntennaSysVoltageConfig antenna;
    Kolm_SharedCabinetParameters shared;
    SU_Attributes su;
    Kolm_ClimateControlData climate;
    BYTE byte = 0;
    int number = 0;
    LONG value = 0;
    float volts = 0;
    CString text;
    bool flag = true;
    CabinetType cabinet = CabinetType(11);
    DBH_FuncIdList none;

    Records()
    {
        battery.noOfParameterSets = 1;
        battery.noOfBatteryTypes = 3;
        su.entries.SetSize(30);
        strcpy(climate.climateName, "A");
    }
    ~Records()
    {
        for (ExternalAlarm* a : alarms)
        {
            delete a->text;
            delete a;
        }
        for (ARAE_Fault* f : faults)
            delete f;
    }
};

class IdbStationTableTest : public IdbTest
{
};

TEST_F(IdbStationTableTest, EveryAccessorWithItsGateAndChangedFlag)
{
    static Records r;
    using I = CDBH_IDB_Obj;
    const char* const rev26 = "GetStructRev() >= oms_kolm_struct_rev_26_0";
    const char* const rev35 = "GetStructRev() >= oms_kolm_struct_rev_35_0";
    const OMS_kolm_result_type ok = oms_kolm_result_ok;
    const OMS_kolm_result_type nok = oms_kolm_result_not_ok;
    const auto r25 = oms_kolm_struct_rev_25_0;
    const Row rows[] = {
        // primary-node alarm clearing
        {"ClearPrimaryNodeAlarmsInIDB", oms_kolm_struct_rev_35_0, oms_kolm_struct_rev_34_0, rev35, nok, 1,
         [](I& i) { return i.ClearPrimaryNodeAlarmsInIDB(); }},
        // alarms and alarm ports
        {"GetARAE_Faults", oms_kolm_struct_rev_4_0, oms_kolm_struct_rev_3_0,
         "GetStructRev() >= oms_kolm_struct_rev_4_0", ok, 0,
         NoResult([](I& i) { i.GetARAE_Faults(r.faults); })},
        {"SetARAE_Faults", oms_kolm_struct_rev_4_0, oms_kolm_struct_rev_3_0,
         "GetStructRev() >= oms_kolm_struct_rev_4_0", ok, 1,
         NoResult([](I& i) { i.SetARAE_Faults(r.faults); })},
        {"GetAlarmPortConfiguration", oms_kolm_struct_rev_26_0, r25, rev26, nok, 0,
         [](I& i) { return i.GetAlarmPortConfiguration(r.ports); }},
        {"SetAlarmPortConfiguration", oms_kolm_struct_rev_26_0, r25, rev26, nok, 1,
         [](I& i)
         {
             AlarmPortConfiguration empty;
             return i.SetAlarmPortConfiguration(empty);
         }},
        {"GetAlarmPortConfiguration_35_0", oms_kolm_struct_rev_35_0, oms_kolm_struct_rev_34_0, rev35, nok, 0,
         [](I& i) { return i.GetAlarmPortConfiguration_35_0(r.ports); }},
        {"SetAlarmPortConfiguration_35_0", oms_kolm_struct_rev_35_0, oms_kolm_struct_rev_34_0, rev35, nok, 1,
         [](I& i)
         {
             AlarmPortConfiguration empty;
             return i.SetAlarmPortConfiguration_35_0(empty, true);
         }},
        {"SetMF_TechnicianPresent", oms_kolm_struct_rev_32_0, oms_kolm_struct_rev_30_0,
         "GetStructRev() >= oms_kolm_struct_rev_32_0", nok, 1,
         [](I& i) { return i.SetMF_TechnicianPresent(0); }},
        // battery and power
        {"GetBatteryParameters_26_0", oms_kolm_struct_rev_26_0, r25, rev26, nok, 0,
         [](I& i)
         {
             i.SetBatteryParameters_26_0(&r.battery);
             i.SetIsChanged(false);
             return i.GetBatteryParameters_26_0(&r.battery);
         }},
        {"SetBatteryParameters_26_0", oms_kolm_struct_rev_26_0, r25, rev26, nok, 1,
         [](I& i) { return i.SetBatteryParameters_26_0(&r.battery); }},
        {"GetBatteryParameters_34_0", oms_kolm_struct_rev_34_0, oms_kolm_struct_rev_33_0,
         "GetStructRev() >= oms_kolm_struct_rev_34_0", nok, 0,
         [](I& i) { return i.GetBatteryParameters_34_0(&r.battery2); }},
        {"GetKolm_Battery_Parameters_52", oms_kolm_struct_rev_52_0, oms_kolm_struct_rev_51_0,
         "GetStructRev() >= oms_kolm_struct_rev_52_0", nok, 0,
         [](I& i) { return i.GetKolm_Battery_Parameters_52(r.battery52); }},
        {"GetKolm_BatteryTestParameters", oms_kolm_struct_rev_33_0, oms_kolm_struct_rev_32_0,
         "GetStructRev() >= oms_kolm_struct_rev_33_0", nok, 0,
         [](I& i)
         {
             i.SetKolm_BatteryTestParameters(r.test);
             i.SetIsChanged(false);
             return i.GetKolm_BatteryTestParameters(r.test);
         }},
        {"GetBatteryBackupTimeTestParameters", oms_kolm_struct_rev_12_0, oms_kolm_struct_rev_11_0,
         "GetStructRev() >= oms_kolm_struct_rev_12_0", nok, 0,
         [](I& i) { return i.GetBatteryBackupTimeTestParameters(r.backup); }},
        {"GetKolm_SharedBattery", oms_kolm_struct_rev_33_0, oms_kolm_struct_rev_32_0,
         "GetStructRev() >= oms_kolm_struct_rev_33_0", nok, 0,
         [](I& i) { return i.GetKolm_SharedBattery(r.number); }},
        {"GetPowerSupply", oms_kolm_struct_rev_26_0, r25, rev26, nok, 0,
         [](I& i) { return i.GetPowerSupply(&r.supply); }},
        {"GetPowerDistribution", oms_kolm_struct_rev_26_0, r25, rev26, nok, 0,
         [](I& i) { return i.GetPowerDistribution(&r.distribution); }},
        {"SetPowerDistribution", oms_kolm_struct_rev_26_0, r25, rev26, nok, 1,
         [](I& i) { return i.SetPowerDistribution(&r.distribution); }},
        {"GetKolm_PowerSystemSetup", oms_kolm_struct_rev_51_0, oms_kolm_struct_rev_50_0,
         "GetStructRev() >= oms_kolm_struct_rev_51_0", nok, 0,
         [](I& i) { return i.GetKolm_PowerSystemSetup(&r.setup); }},
        {"GetSystemVoltage", oms_kolm_struct_rev_11_0, oms_kolm_struct_rev_10_9, nullptr,
         oms_kolm_result_not_applicable, 0, [](I& i) { return i.GetSystemVoltage(r.volts, 0); }},
        {"SetAntennaSystemVoltageConfig", oms_kolm_struct_rev_36_0, oms_kolm_struct_rev_35_0,
         "GetStructRev() >= oms_kolm_struct_rev_36_0", nok, 0,
         [](I& i) { return i.SetAntennaSystemVoltageConfig(&r.antenna); }},
        // cabinet parameters, system type and support units
        {"GetCabinetParameters_26_0", oms_kolm_struct_rev_26_0, r25, rev26, nok, 0,
         [](I& i)
         {
             BYTE entry = 0;
             return i.GetCabinetParameters_26_0(entry, r.byte, r.text);
         }},
        {"GetKolm_SharedCabinetParameters", oms_kolm_struct_rev_50_0, oms_kolm_struct_rev_46_0,
         "GetStructRev() >= oms_kolm_struct_rev_50_0", nok, 0,
         [](I& i) { return i.GetKolm_SharedCabinetParameters(r.shared); }},
        {"GetKolm_SU_Attributes", oms_kolm_struct_rev_55_0, oms_kolm_struct_rev_54_0,
         "oms_kolm_struct_rev_55_0 <= GetStructRev()", nok, 0,
         [](I& i) { return i.GetKolm_SU_Attributes(&r.su); }},
        // climate
        {"SetClimateKolmConfigId_15_0", oms_kolm_struct_rev_15_0, oms_kolm_struct_rev_14_0,
         "GetStructRev() >= oms_kolm_struct_rev_15_0", ok, 1,
         NoResult([](I& i) { i.SetClimateKolmConfigId_15_0(0, 1); })},
        {"SetClimateCabinetParameters_26_0", oms_kolm_struct_rev_26_0, r25, rev26, nok, 1,
         [](I& i) { return i.SetClimateCabinetParameters_26_0(0, ClimateSystemType(0), 0, r.none, r.none); }},
        {"GetCabinetParameterInProfile", oms_kolm_struct_rev_26_0, r25, rev26, nok, 0,
         [](I& i)
         {
             if (auto* profiles = i.GetCDB()->m_data.kolm_CabinetParametersProfiles_26_0)
                 profiles->Bound().data[3] = 2;
             if (auto* nodes = i.GetCDB()->m_data.kolm_CabinetParameters_26_0)
                 nodes->Bound().data[4] = 0;
             return i.GetCabinetParameterInProfile("Hysteresis", r.value);
         }},
        {"GetClimateName", oms_kolm_struct_rev_9_0, oms_kolm_struct_rev_8_0, nullptr,
         oms_kolm_result_not_applicable, 0, [](I& i) { return i.GetClimateName(r.text, 0); }},
        {"GetKolm_ClimateControlMode", oms_kolm_struct_rev_30_0, oms_kolm_struct_rev_26_0,
         "GetStructRev() >= oms_kolm_struct_rev_30_0", nok, 0,
         [](I& i) { return i.GetKolm_ClimateControlMode(r.byte); }},
        {"GetKolm_ClimateRegulationSystem", oms_kolm_struct_rev_46_0, oms_kolm_struct_rev_45_0,
         "GetStructRev() >= oms_kolm_struct_rev_46_0", nok, 0,
         [](I& i) { return i.GetKolm_ClimateRegulationSystem(r.byte); }},
        {"SetKolm_Environment", oms_kolm_struct_rev_21_0, oms_kolm_struct_rev_20_0,
         "GetStructRev() >= oms_kolm_struct_rev_21_0", nok, 0,
         [](I& i) { return i.SetKolm_Environment(r.flag, r.cabinet); }},
    };
    for (const Row& row : rows)
    {
        {
            CDBH_IDB_Obj& idb = Idle(row.rev);
            // The samples may count more cabinets than the configuration identity of 3:0 holds here.
            if (idb.GetCDB()->m_data.kolm_Config_Id_15_0 != nullptr)
                idb.GetCDB()->m_data.kolm_Config_Id_15_0->Bound().data[3] = 1;
            MarkLog();
            EXPECT_EQ(row.call(idb), oms_kolm_result_ok) << row.name << "\n" << ErrorLog();
            EXPECT_EQ(idb.DBH_IsChanged(), DWORD(row.changed)) << row.name;
        }
        m_idbs.clear();
        {
            CDBH_IDB_Obj& idb = Idle(row.before);
            const Bytes before = ImageOf(idb);
            MarkLog();
            EXPECT_EQ(row.call(idb), row.failure) << row.name;
            if (row.gate != nullptr)
                EXPECT_TRUE(LogHas(std::string("Require failed : ") + row.gate)) << row.name;
            else
                EXPECT_EQ(ErrorLog(), "") << row.name << ": an older IDB is no error here";
            EXPECT_EQ(ImageOf(idb), before) << row.name;
            EXPECT_EQ(idb.DBH_IsChanged(), 0u) << row.name;
        }
        m_idbs.clear();
    }
}

} // namespace
