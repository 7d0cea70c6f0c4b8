// The alarm inlets object over IDBs in memory and the station simulator: its information text and
// macro keys (a golden), the second-link monitor texts, the names of the units that carry inlets,
// and the alarm-port configuration read and written in its two parts by IDB revision.
#include "unit_station.h"

#include "velk/objects/station/external_alarms.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/dbh/elements/elements_alarm.h"
#include "kolm/dbh/elements/elements_supervision.h"
#include "test_support/golden.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

struct Alarm
{
    int inlet;
    DWORD id, severity, type;
    const char* comment;
};
struct Fault
{
    int inlet;
    DWORD functionality, faultClass, instance, type;
};
// A unit of the alarm-port configuration: FuncType, instance, port instance, port id.
using PortUnit = std::tuple<int, int, int, int>;

std::vector<std::string> g_reports;
void Report(void* /*handle*/, CBaseObject* /*object*/, const CString& name, const CString& value)
{
    g_reports.push_back(std::string(name.GetString()) + "=" + value.GetString());
}

class ExternalAlarmsTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        for (const int capability : {52, 64})
            ::SetCapabilities(Kolm_CapabilitieType(capability), false);
        UnitStationTest::TearDown();
    }

    // Cabinets 0 to 2 of the type (each cabinet's own type when given) and the further functions.
    void HoldAlarms(int cabinetType, OMS_kolm_struct_rev_type rev,
                    const std::vector<std::tuple<int, int, char>>& functions = {},
                    const std::vector<int>& cabinetTypes = {})
    {
        std::vector<std::tuple<int, int, char>> all = {{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {7, 2, 'E'}};
        all.insert(all.end(), functions.begin(), functions.end());
        HoldStation(cabinetType, 0, rev, UnitsOf(all));
        // The builder's IDB comes with inlets of its own.
        Define({}, {});
        for (size_t n = 0; n < cabinetTypes.size(); ++n)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(BYTE(n), &info);
            info.cabinetType = BYTE(cabinetTypes[n]);
            Kolm_SetCabinetInfo_3_0(BYTE(n), &info);
        }
    }

    static void Define(const std::vector<Alarm>& alarms, const std::vector<Fault>& faults)
    {
        AlarmInletLists lists;
        for (const Alarm& a : alarms)
            lists.alarms.Add(
                new ExternalAlarm{BYTE(a.inlet), a.id, a.severity, new CString(a.comment), a.type});
        for (const Fault& f : faults)
            lists.faults.Add(
                new ARAE_Fault{BYTE(f.inlet), f.functionality, f.faultClass, f.instance, f.type});
        ASSERT_EQ(Kolm_SetAlarmInlets(lists.alarms, lists.faults, 1), oms_kolm_result_ok);
    }

    // The IDB's alarm-port configuration: radio units (FuncType 151) in the 35:0 element, the others in
    // the 26:0 element, each with its count.
    static AlarmPortConfiguration Configuration(const std::vector<PortUnit>& units)
    {
        AlarmPortConfiguration config;
        for (const auto& [funcType, instance, portInstance, portId] : units)
        {
            config.funcList.Add(FuncId{FuncType(funcType), BYTE(instance)});
            config.portInstanceList.Add(BYTE(portInstance));
            config.portIdList.Add(BYTE(portId));
        }
        return config;
    }
    static void Ports(const std::vector<PortUnit>& units)
    {
        std::vector<PortUnit> others, radios;
        for (const PortUnit& unit : units)
            (std::get<0>(unit) == 151 ? radios : others).push_back(unit);
        CDBH_IDB_Element* ports26 = global_IDB->GetCDB()->m_data.kolm_AlarmPortConfiguration_26_0;
        ASSERT_TRUE(ports26->Bound().SetValue(DBH_AlarmPortConfiguration_26_0::Number_of_Entries.offset,
                                              DBH_AlarmPortConfiguration_26_0::Number_of_Entries.width,
                                              DWORD(others.size())));
        AlarmPortConfiguration config = Configuration(others);
        ASSERT_EQ(Kolm_SetAlarmPortConfiguration(config), oms_kolm_result_ok);
        if (!radios.empty())
        {
            AlarmPortConfiguration radioConfig = Configuration(radios);
            ASSERT_EQ(Kolm_SetAlarmPortConfiguration_35_0(radioConfig, true), oms_kolm_result_ok);
        }
    }

    static std::string Info()
    {
        CExternalAlarmsObj alarms;
        CString text = "the caller's";
        alarms.GetInfo(text);
        return text.GetString();
    }
    static std::string Macro()
    {
        CExternalAlarmsObj alarms;
        CMapStringToString map;
        alarms.GetMacroInfo(map);
        std::map<std::string, std::string> sorted;
        POSITION position = map.GetStartPosition();
        while (position != nullptr)
        {
            CString key, value;
            map.GetNextAssoc(position, key, value);
            sorted[key.GetString()] = value.GetString();
        }
        std::string text;
        for (const auto& [key, value] : sorted)
            text += key + "=" + value + "\r\n";
        return text;
    }
    static std::vector<std::string> HW_Units()
    {
        CStringArray names;
        names.Add("kept");
        CExternalAlarmsObj::GetHW_Units(names);
        std::vector<std::string> out;
        for (INT_PTR i = 1; i < names.GetSize(); ++i)
            out.emplace_back(names[i].GetString());
        return out;
    }
    static std::string CabinetText(int type)
    {
        return g_cabinetTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP).GetString();
    }
};

// Each text as it stands: nothing defined; the smoke alarm alone; an ARAE block replaced by the
// external alarm on its inlet beside an MCPA and a plain ARAE block, and no block for inlet 192, which
// no list takes, so that the IDB's list is not read for it;
// the inlets of a newer-series station named by the units that carry them. The macro keys of the
// same inlets follow: those of every fault and every alarm.
TEST_F(ExternalAlarmsTest, InformationAndMacroTexts)
{
    std::string text;
    const auto section = [&text](const char* title, const std::string& body)
    { text += std::string("== ") + title + "\r\n" + body + "\r\n"; };

    HoldAlarms(1, oms_kolm_struct_rev_55_0);
    section("nothing defined", Info());

    HoldAlarms(1, oms_kolm_struct_rev_55_0, {{142, 0, 'E'}});
    Ports({{142, 0, 1, 0}});
    section("the smoke alarm alone", Info());

    HoldAlarms(1, oms_kolm_struct_rev_55_0);
    Define({{3, 1, 2, 1, "DOOR OPEN"}, {0, 2, 1, 0, "MAINS"}, {160, 3, 3, 0, "BEYOND"}},
           {{3, 0, 1, 2, 0}, {20, 3, 2, 1, 0}, {40, 2, 2, 0, 1}});
    // No list takes inlet 192: only a damaged or foreign IDB carries it, and it is not read.
    CDBH_IDB_Element* upper = global_IDB->GetCDB()->m_data.kolm_External_Alarms_RE3;
    ASSERT_TRUE(
        upper->Bound().SetValue(4 + DBH_InletInfo::Inlet_no.offset, DBH_InletInfo::Inlet_no.width, 192));
    section("blocks by inlet", Info());
    section("macro keys", Macro());

    HoldAlarms(48, oms_kolm_struct_rev_55_0, {{142, 0, 'E'}, {151, 1, 'E'}});
    Ports({{142, 0, 0, 0}, {151, 1, 0, 6}});
    Define({{5, 1, 1, 0, "CABINET DOOR"}, {97, 1, 1, 1, "RADIO DOOR"}}, {});
    section("named by the carrying units", Info());

    EXPECT_GOLDEN(text, "alarm_inlets_texts.txt");
    EXPECT_EQ(NewErrors(), "");
}

// The alarm-port configuration exists from revision 26:0 on and the fault inlets from 4:0: older IDBs
// name their inlets by the cabinet and show their alarms without asking for either.
TEST_F(ExternalAlarmsTest, OlderIdbsAskForNothingTheyLack)
{
    HoldAlarms(1, oms_kolm_struct_rev_25_0);
    Define({{2, 1, 1, 0, "DOOR"}}, {});
    const std::string cabinet = CabinetText(1);
    EXPECT_NE(Info().find("Alarm Inlet " + cabinet + " 0/3: \r\n    Usage: External Alarm\r\n"),
              std::string::npos);
    EXPECT_NE(Macro().find("Alarm Inlet " + cabinet + " 0/3Comment=DOOR"), std::string::npos);

    HoldAlarms(1, oms_kolm_struct_rev_3_9);
    Define({{2, 1, 1, 0, "DOOR"}}, {});
    EXPECT_NE(Info().find("Comment: DOOR"), std::string::npos);
    EXPECT_NE(Macro().find("0/3Comment=DOOR"), std::string::npos);
    EXPECT_EQ(NewErrors(), "");
}

// The monitor values, one character per inlet, as lines of the station's defined inlets: the states
// '-', 'A' and 'N', the whole value for any other character and for an inlet past its end; the loop
// ends with the value or the inlets. Empty IDBs say so; another monitor's value is shown as it came.
TEST_F(ExternalAlarmsTest, MonitorTextsOfTheInletStates)
{
    HoldAlarms(1, oms_kolm_struct_rev_55_0);
    Define({{0, 1, 1, 0, "DOOR"}, {1, 1, 1, 0, "FIRE"}, {2, 1, 1, 0, ""}, {20, 1, 1, 0, "WATER"}},
           {{4, 0, 1, 0, 0}, {5, 3, 1, 0, 0}});
    const std::string c = "Alarm Inlet " + CabinetText(1) + " 0/";
    // The comment as the IDB keeps it, blanks and all.
    const auto n = [](std::string text) { return text.append(62 - text.size(), ' '); };
    const std::string longValue = "AN-AAAAAAAAAAAAAAAAAQ";
    struct Case
    {
        const char* name;
        std::string value;
        std::string text;
    };
    const Case cases[] = {
        {"O2", "AN-",
         c + "1" + n("DOOR") + ": Activated\r\n" + c + "2" + n("FIRE") + ": Not activated\r\n" + c +
             "3: Monitor value is missing!\r\n"},
        {"OMS/EXTAL/STATUS", "NA",
         c + "1" + n("DOOR") + ": Not activated\r\n" + c + "2" + n("FIRE") + ": Activated\r\n"},
        {"O2", "xAN-",
         c + "1" + n("DOOR") + ": xAN-" + c + "2" + n("FIRE") + ": Activated\r\n" + c +
             "3: Not activated\r\n" + c + "21" + n("WATER") + ": xAN-"},
        {"O2", longValue,
         c + "1" + n("DOOR") + ": Activated\r\n" + c + "2" + n("FIRE") + ": Not activated\r\n" + c +
             "3: Monitor value is missing!\r\n" + c + "21" + n("WATER") + ": " + longValue},
        {"O1", "----AN", c + "5: Activated\r\n" + c + "6: Not activated\r\n"},
        {"OMS/EXTAL/ARAE", "----", c + "5: ----" + c + "6: ----"},
        {"OMS/EXTAL/OTHER", "AN", "AN"},
    };
    CExternalAlarmsObj alarms;
    int handle = 1;
    quil.scriptMonitors = true;
    CArray<CString*> names;
    names.Add(new CString("O2"));
    ASSERT_EQ(alarms.StartQuil_Mon(&handle, names, nullptr, Report), srOK);
    delete names[0];
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        g_reports.clear();
        alarms.Quil_MonitorReport(&handle, c.name, c.value.c_str());
        EXPECT_EQ(g_reports, std::vector<std::string>{std::string(c.name) + "=" + c.text});
    }

    HoldAlarms(1, oms_kolm_struct_rev_55_0);
    g_reports.clear();
    alarms.Quil_MonitorReport(&handle, "O2", "AAAA");
    alarms.Quil_MonitorReport(&handle, "O1", "AAAA");
    EXPECT_EQ(g_reports, (std::vector<std::string>{"O2=No defined external alarms!\r\n",
                                                   "O1=No defined ARAE faults!\r\n"}));
    alarms.StopMonitor(&handle);
    EXPECT_EQ(NewErrors(), "");
}

// The units that carry alarm inlets: on the newer series the expected units of the configuration,
// each once; on a mixed micro station or one whose first cabinet is of type 6 the cabinets (once a
// cabinet of type 6 is met, those after it are named as type 6); otherwise cabinet 0 alone.
TEST_F(ExternalAlarmsTest, TheUnitsThatCarryInlets)
{
    HoldAlarms(48, oms_kolm_struct_rev_55_0, {{142, 0, 'E'}, {143, 0, 'P'}, {151, 1, 'E'}, {151, 2, 'E'}});
    Ports({{142, 0, 0, 0}, {143, 0, 0, 1}, {142, 0, 0, 2}, {151, 1, 0, 6}, {151, 2, 0, 7}});
    EXPECT_EQ(HW_Units(), (std::vector<std::string>{"SCU 0", "Tesk 1", "Tesk 2"}));

    const std::string six = CabinetText(6);
    HoldAlarms(12, oms_kolm_struct_rev_55_0, {}, {12, 6, 12});
    EXPECT_EQ(HW_Units(), (std::vector<std::string>{CabinetText(12) + " 0", six + " 1", six + " 2"}));
    HoldAlarms(6, oms_kolm_struct_rev_55_0, {}, {6, 13, 13});
    EXPECT_EQ(HW_Units(), (std::vector<std::string>{six + " 0", six + " 1", six + " 2"}));
    HoldAlarms(12, oms_kolm_struct_rev_55_0, {}, {12, 13, 13});
    EXPECT_EQ(HW_Units(), (std::vector<std::string>{CabinetText(12) + " 0"}));
    EXPECT_EQ(NewErrors(), "");
}

// Connected, the configuration reaches the station (capabilities 52 and 64) as two elements from
// revision 35:0 on: the radio units in 35:0, the others in 26:0; below it the radio units stay out.
// Read back, the 35:0 units follow the 26:0 ones.
TEST_F(ExternalAlarmsTest, TheConfigurationIsSplitAtRevision35)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        bool radiosWritten;
    };
    for (const Case& c : {Case{oms_kolm_struct_rev_34_0, false}, Case{oms_kolm_struct_rev_35_0, true}})
    {
        SCOPED_TRACE(int(c.rev));
        HoldAlarms(48, c.rev, {{142, 0, 'E'}, {151, 1, 'E'}, {151, 2, 'E'}});
        ConnectStationHoldingTheIdb();
        for (const int capability : {52, 64})
            ::SetCapabilities(Kolm_CapabilitieType(capability), true);
        CExternalAlarmsObj alarms;
        EXPECT_EQ(
            alarms.SetAlarmPortConfiguration(Configuration({{151, 1, 3, 6}, {142, 0, 1, 0}, {151, 2, 4, 7}})),
            srOK);
        std::map<int, idb_builder::Bytes> written = station.Elements();
        EXPECT_EQ(written[dbh_element::AlarmPorts26.Station()], (idb_builder::Bytes{1, 142, 0, 1, 0}));
        if (c.radiosWritten)
        {
            EXPECT_EQ(written[dbh_element::AlarmPorts35.Station()],
                      (idb_builder::Bytes{2, 151, 1, 3, 6, 151, 2, 4, 7}));
        }
        else
        {
            EXPECT_EQ(written.count(dbh_element::AlarmPorts35.Station()), 0u);
        }
        DisconnectStation();
        NewErrors();
    }

    // Read from the IDB: the 26:0 units, then the expected 35:0 units.
    HoldAlarms(48, oms_kolm_struct_rev_35_0, {{142, 0, 'E'}, {151, 1, 'E'}, {151, 2, 'P'}});
    Ports({{142, 0, 1, 0}, {151, 1, 3, 6}, {151, 2, 4, 7}});
    AlarmPortConfiguration read = Configuration({{7, 7, 7, 7}});
    EXPECT_EQ(CExternalAlarmsObj::GetAlarmPortConfiguration(read), srOK);
    ASSERT_EQ(read.funcList.GetSize(), 2);
    EXPECT_EQ(int(read.funcList[0].funcType), 142);
    EXPECT_EQ(int(read.funcList[1].funcType), 151);
    EXPECT_EQ(read.portIdList[1], 6);
    EXPECT_EQ(read.capabilityList.GetSize(), 2);
    EXPECT_EQ(NewErrors(), "");
}

} // namespace
