// The radio unit on the real kolm: its ports towards the digital unit (alone, cascaded, on a ring),
// the CPRI lines of the ports it leads, its antenna-system voltage and antenna configuration, the
// cables on its data ports and its reset.
#include "chain_station.h"
#include "current_config_station.h"

#include "kolm/kolm_exports_antenna.h"
#include "kolm/kolm_idb_records.h"
#include "kolm/kolm_results.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/rus.h"
#include "velk/objects/units/rus_rus_cpri.h"
#include "velk/objects/config/config_obj.h"

#include "test_support/golden.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

using objects_test::CableTest;
using objects_test::Fn;

class RusTest : public CableTest
{
protected:
    // The information text from the port section on.
    static std::string PortsText(CRUS_Obj* rus)
    {
        if (rus == nullptr)
            return "(no radio unit)";
        CString info;
        rus->GetInfo(info);
        const std::string text = info.GetString();
        size_t from = std::string::npos;
        for (const char* mark :
             {"\r\nRUS Port", "\r\nCascaded", "\r\nRing topology", "\r\nCPRI", "\r\nRUS Antenna"})
            from = std::min(from, text.find(mark));
        return from == std::string::npos ? std::string() : text.substr(from);
    }

    CCableObj* CableOf(int funcType, int instance = 0)
    {
        return dynamic_cast<CCableObj*>(manager->GetRU_Obj(FuncType(funcType), instance));
    }
    std::string NameOf(int funcType)
    {
        CString name;
        if (CCableObj* cable = CableOf(funcType))
            cable->GetName(name);
        return name.GetString();
    }
    void ExpectNoErrors()
    {
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("*** ERROR MESSAGE ***"), std::string::npos) << errors.substr(0, 600);
    }
};

// Alone on its port: the port its Data 1 faces, no data lines, its CPRI line. First of a cascade: both
// data lines (the port towards the digital unit Slave, the other Master) and its CPRI line. Second:
// only Data 1 and no CPRI line, which belongs to the first unit of the port. With the antenna
// configuration of the MCTR of the unit's number, where there is one.
TEST_F(RusTest, PortsAloneAndCascaded)
{
    HoldRadios();
    const std::string first = NameOf(156);
    const std::string link = NameOf(157);
    const std::string antenna = "\r\nAntenna Type:\r\n  External\r\n\r\nFeeder Supervision:\r\n  Off\r\n";
    EXPECT_EQ(PortsText(manager->GetRUS_Obj(0)),
              "\r\nCascaded\r\n\r\nRUS Ports:\r\n  Data 1: " + first + " (Slave)\r\n  Data 2: " + link +
                  " (Master)\r\n\r\nCPRI Characteristics:\r\n  DUG Port "
                  "\tLine speed\tMode\r\n  RI A\t\t1.23 Gbps  \tMaster\r\n" +
                  antenna);
    EXPECT_EQ(PortsText(manager->GetRUS_Obj(1)),
              "\r\nCascaded\r\n\r\nRUS Ports:\r\n  Data 1: " + link + " (Slave)\r\n" + antenna);
    EXPECT_EQ(PortsText(manager->GetRUS_Obj(2)),
              "\r\nRUS Port:\r\n  Data 2\r\n\r\nCPRI Characteristics:\r\n  DUG "
              "Port \tLine speed\tMode\r\n  RI B\t\t2.46 Gbps  \tSlave\r\n");
    ExpectNoErrors();
}

// The cable on a data port by the radio unit's number and the port code at either end; "-" without one.
TEST_F(RusTest, CablesOnTheDataPorts)
{
    HoldRadios();
    EXPECT_EQ(CRUS_Obj::GetCableObj(0, 206), CableOf(156));
    EXPECT_EQ(CRUS_Obj::GetCableObj(0, 207), CableOf(157));
    EXPECT_EQ(CRUS_Obj::GetCableObj(1, 206), CableOf(157));
    EXPECT_EQ(CRUS_Obj::GetCableObj(1, 207), nullptr);
    EXPECT_EQ(CRUS_Obj::GetCableObj(2, 207), CableOf(156, 1));
    EXPECT_EQ(CRUS_Obj::GetCableObj(2, 206), nullptr);
    ASSERT_NE(manager->GetRUS_Obj(1), nullptr);
    EXPECT_EQ(manager->GetRUS_Obj(1)->GetCableName(1, 207), "-");
    EXPECT_EQ(manager->GetRUS_Obj(1)->GetCableName(1, 206), NameOf(157));
    ExpectNoErrors();
}

// On a ring: "Term RE: No" for a unit the ring only passes, and both roles Slave with "Term RE: Yes"
// for the unit that ends it.
TEST_F(RusTest, RingTopology)
{
    HoldRadios();
    MFRing ring;
    ring.number = 1;
    ring.entry[0] = {206, 0, 151, 1};
    ASSERT_EQ(app->SetMFRing(ring), srOK);
    const std::string first = NameOf(156);
    const std::string link = NameOf(157);
    const std::string zero = PortsText(manager->GetRUS_Obj(0));
    EXPECT_EQ(zero.substr(0, zero.find("\r\nCPRI")),
              "\r\nRing topology\r\nTerm RE: No\r\n\r\nRUS Ports:\r\n  Data 1: " + first +
                  " (Slave)\r\n  Data 2: " + link + " (Master)\r\n");
    const std::string one = PortsText(manager->GetRUS_Obj(1));
    EXPECT_EQ(one.substr(0, one.find("\r\nAntenna")),
              "\r\nRing topology\r\nTerm RE: Yes\r\n\r\nRUS Ports:\r\n  Data 1: " + link + " (Slave)\r\n");
    ExpectNoErrors();
}

// A connected-units entry naming a port beyond the CPRI data is the IDB's fault: reported, and the
// text ends there.
TEST_F(RusTest, APortTheCPRI_DataLacksEndsTheText)
{
    HoldRadios();
    CPRI_LinkArray one;
    one.Add(CPRI_LinkData{0, 0, 0, 206});
    ASSERT_EQ(app->SetCPRILinkConfiguration(one), srOK);
    WatchBoxes(1);
    const std::string text = PortsText(manager->GetRUS_Obj(2));
    EXPECT_EQ(text, "\r\nRUS Port:\r\n  Data 2\r\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("cpriData.GetSize() >= port + 1"), std::string::npos) << boxes[0];
    NewErrors();
}

TEST_F(RusTest, AntennaSystemVoltage)
{
    HoldRadios();
    Kolm_RUS_AntennaSysVoltageConfig voltages;
    voltages.noOfEntries = 1;
    voltages.entries[0] = {151, 0, tv17V};
    ASSERT_EQ(Kolm_SetAntennaSystemVoltageConfig(&voltages), oms_kolm_result_ok);
    ASSERT_NE(manager->GetRUS_Obj(0), nullptr);
    EXPECT_EQ(manager->GetRUS_Obj(0)->GetAntennaSystemVoltageInfo(),
              "\r\nRUS Antenna System Voltage:\r\n  17 V\r\n");
    EXPECT_EQ(manager->GetRUS_Obj(1)->GetAntennaSystemVoltageInfo(), "");
    ExpectNoErrors();
}

// The type text forms the base name that automation clients get as the object's name.
TEST_F(RusTest, ObjectNameIsTheTypeTextAndInstance)
{
    CRUS_Obj rus(0);
    CMapStringToString map;
    rus.GetMacroInfo(map);
    CString name;
    ASSERT_TRUE(map.Lookup("Object Name", name));
    EXPECT_EQ(name.str(), "DADI-0");
    NewErrors();
}

// With the support-system reset (capability 57) the station resets the radio unit (request 93); without
// it the Quil link is asked, after the monitors reading through the unit are stopped; a radio unit
// without its function resets nothing.
TEST_F(RusTest, Reset)
{
    HoldRadios();
    ConnectStationHoldingTheIdb();
    manager->DeleteObjects();
    manager->CreateObjects();
    CRUS_Obj* rus = manager->GetRUS_Obj(1);
    ASSERT_NE(rus, nullptr);
    ::SetCapabilities(Kolm_CapabilitieType(57), true);
    const size_t before = station.Requests().size();
    EXPECT_EQ(rus->Reset(), srOK);
    std::vector<idb_builder::Bytes> requests = station.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back(), (idb_builder::Bytes{93, 151, 1}));
    EXPECT_TRUE(quil.resets.empty());

    ::SetCapabilities(Kolm_CapabilitieType(57), false);
    rus->Reset();
    EXPECT_EQ(quil.resets, (std::vector<std::string>{"151,1"}));
    EXPECT_EQ(station.Requests().size(), before + 1);

    // The objects whose station monitors read through radio unit 1 are stopped with it; those of
    // radio unit 0 keep running.
    struct Watched : CRU_ActiveObj
    {
        Watched(int instance, std::vector<int>& stopped)
            : CRU_ActiveObj("WATCHED", instance, FuncType(55), -1, Velk_ObjectType(6)), m_stopped(stopped)
        {
            GetStatusParams().Add(new StatusParamStruct{"OMS/X", "", "x", 2, FuncType(151), instance, ""});
        }
        void StopAllMonitors(bool, bool, bool) override { m_stopped.push_back(GetIndex()); }
        std::vector<int>& m_stopped;
    };
    std::vector<int> stopped;
    Watched throughOne(1, stopped);
    Watched throughZero(0, stopped);
    for (CBaseObject* started : std::initializer_list<CBaseObject*>{&throughZero, &throughOne})
        manager->GetMonitorObjects()->Add(new MonitorObjStruct{started});
    rus->Reset();
    EXPECT_EQ(stopped, std::vector<int>{1});
    CArray<MonitorObjStruct*>& records = *manager->GetMonitorObjects();
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();

    CRUS_Obj bare(2);
    EXPECT_EQ(bare.Reset(), srError);
    EXPECT_EQ(quil.resets.size(), 2u);
    NewErrors();
}

} // namespace

namespace
{

using objects_test::CableTest;
using objects_test::Fn;

// A DUG station whose IDB holds no REC has no radio chains: the readers of the chains answer none, and
// the CPRI cables' port names and link state built on them are told without a raised error.
TEST_F(RusTest, AStationWithoutARecHasNoRadioChains)
{
    HoldChain(48, {{151, 0}, {151, 1}, {156, 0}, {157, 0}}, {}, {},
              {{{0, 0}, "DUG", 4}, {{151, 0}, "RUS 01", 1}, {{151, 1}, "RUS 01", 1}});
    NewErrors();
    ConnectedUnits chains;
    chains.noOfSlots = 3;
    EXPECT_EQ(manager->GetIDB_Obj()->GetRadioChains(chains), srOK);
    EXPECT_EQ(chains.noOfSlots, 0);
    EXPECT_EQ(CObjectManager::GetRadioChains(chains), srOK);
    CConfigObj* const config = manager->GetConfigObj();
    ASSERT_NE(config, nullptr);
    CRUS_RUS_CPRI_CableObj* const link = dynamic_cast<CRUS_RUS_CPRI_CableObj*>(CableOf(157));
    ASSERT_NE(link, nullptr);
    CStringArray names, codes;
    config->GetDUG_RUS_PortNames(FuncType(156), 0, names, codes);
    config->GetRUS_RUS_CPRI_PortNames(FuncType(157), 0, names, codes);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_TRUE(link->isActiveCPRI(1, 206, 0));
    ExpectNoErrors();
    MSG quit;
    EXPECT_FALSE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the program was asked to end";
}

// The configuration of the current-configuration tests' stations: the sectors' basic configurations.
struct Sectors : objects_test::CurrentConfigStationTest
{
    using CurrentConfigStationTest::Code;
    using CurrentConfigStationTest::WriteSectors;
};

class RusWaysTest : public CableTest
{
protected:
    // Radio unit 0 with MCTRs 0 and 1, whose ways reach the antennas, a CDU, an RXD unit and named cables.
    void HoldMCTRs(const char* radioName = "RUS 01")
    {
        std::map<std::pair<int, int>, idb_builder::ParameterValues> inSystemA;
        for (int a = 0; a < 3; ++a)
            inSystemA[{47, a}] = {{"RX0001", {BYTE('A')}}};
        HoldRadios({{47, 0}, {47, 1}, {47, 2}, {4, 0}, {98, 0}, {27, 0}, {61, 0}, {55, 1}}, inSystemA,
                   {{153, 0, 1, {{4, 0}, {27, 0}, {61, 0}, {55, 1}, {153, 0}, {47, 0}, {47, 1}}},
                    {153, 0, 2, {{98, 0}, {61, 0}, {47, 1}}},
                    {153, 0, 3, {{47, 2}}},
                    {153, 0, 4, {{61, 0}, {47, 0}}},
                    {153, 1, 1, {{47, 2}}}},
                   {{{47, 0}, "ANTENNA", 0},
                    {{47, 1}, "ANTENNA", 0},
                    {{47, 2}, "ANTENNA", 0},
                    {{4, 0}, "CDU-A 900", 0},
                    {{98, 0}, "SPL", 0},
                    {{27, 0}, "TRU_TRU_TX", 0},
                    {{61, 0}, "CDU_SPL_LOSS", 0},
                    {{55, 1}, "VAV_TX", 0},
                    {{151, 0}, radioName, 1}});
        rus = manager->GetRUS_Obj(0);
        ASSERT_NE(rus, nullptr);
        rus->AddFuncId(FuncType(153), 0);
        rus->AddFuncId(FuncType(153), 1);
    }
    // The MCTR sections of the information text.
    std::string MCTR_Sections()
    {
        CString info;
        rus->GetInfo(info);
        const std::string text = info.GetString();
        const size_t from = text.find("\r\nMCTR ");
        if (from == std::string::npos)
            return "(no MCTR section)";
        size_t to = std::string::npos;
        for (const char* mark : {"\r\nRUS Port", "\r\nCascaded", "\r\nRing topology", "\r\nCPRI"})
            to = std::min(to, text.find(mark, from));
        return text.substr(from, to - from);
    }
    // The station's MCTR configuration in the IDB: the MCTR of each TRX (255 none).
    void StoreMCTRs(DWORD mctrs, const std::vector<DWORD>& ofTRX)
    {
        Kolm_MCTR_Configuration current;
        current.value[0] = mctrs;
        current.value[25] = DWORD(ofTRX.size());
        for (size_t j = 0; j < 12; ++j)
            current.value[38 + j] = j < ofTRX.size() ? ofTRX[j] : 255;
        Kolm_MCTR_Configuration previous = current;
        ASSERT_EQ(app->SetKolm_MCTR_Configuration(current, previous), srOK);
    }
    CRUS_Obj* rus = nullptr;
};

// Per MCTR its ways: the TX way by market names with the note on a TRU-to-TRU cable and the MCTR by
// the unit's name, the RXD unit on the RX way by the radio its number names, the splitter losses only
// on the power ways. Before 180 the TX way lists only the radio-group units, by the radio they name.
TEST_F(RusWaysTest, MCTR_SectionsByRevision)
{
    for (const auto& [rev, golden] : {std::pair{oms_kolm_struct_rev_55_0, "rus_mctr_sections.txt"},
                                      std::pair{oms_kolm_struct_rev_34_0, "rus_mctr_sections_179.txt"}})
    {
        SCOPED_TRACE(golden);
        chainRev = rev;
        HoldMCTRs();
        NewErrors();
        ClearErrorStatus();
        EXPECT_GOLDEN(MCTR_Sections(), golden);
        ExpectNoErrors();
        manager->DeleteObjects();
    }
}

// Per MCTR the TRXs the station's configuration puts on it, the last antenna of each way; the ways
// without a collection are dropped; an MCTR that carries no TRX is left out.
TEST_F(RusWaysTest, MappingPerMCTR)
{
    HoldMCTRs();
    StoreMCTRs(12, {0, 0, 1, 255});
    CString text;
    rus->GetRX_TX_AntennaMappingInfo(text);
    EXPECT_EQ(std::string(text.GetString()), "0-1\t\tTX\t\t0\t0\t ANT 1\r\n"
                                             "0-1\t\tRXA\t\t0\t0\t ANT 1\r\n"
                                             "0-1\t\tRXB\t\t0\t0\t ANT 2\r\n"
                                             "\r\n"
                                             "2\t\tTX\t\t1\t0\t ANT 2\r\n");
    StoreMCTRs(12, {1, 255, 1});
    text.Empty();
    rus->GetRX_TX_AntennaMappingInfo(text);
    EXPECT_EQ(std::string(text.GetString()), "0,2\t\tTX\t\t1\t0\t ANT 2\r\n");
    // A radio-group radio names its group from 180 on, its antennas before.
    for (const auto& [rev, last] :
         {std::pair{oms_kolm_struct_rev_55_0, " VAV 1"}, std::pair{oms_kolm_struct_rev_34_0, " ANT 2"}})
    {
        manager->DeleteObjects();
        chainRev = rev;
        HoldMCTRs("VAV 01");
        REG_ConfigurationType reg;
        reg.noOfGroups = 2;
        reg.groups[1].noOfUnits = 1;
        reg.groups[1].units[0] = FuncId{FuncType(151), 0};
        // The IDBs before radio groups hold no group configuration.
        if (rev >= oms_kolm_struct_rev_35_0)
        {
            ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
        }
        StoreMCTRs(12, {255, 1});
        text.Empty();
        rus->GetRX_TX_AntennaMappingInfo(text);
        EXPECT_EQ(std::string(text.GetString()), std::string("1\t\tTX\t\t1\t0\t") + last + "\r\n") << rev;
    }
    StoreMCTRs(0, {});
    text.Empty();
    rus->GetRX_TX_AntennaMappingInfo(text);
    EXPECT_EQ(std::string(text.GetString()),
              "Undefined, could not read the MCTR configuration from the Kolm.\r\n");
    ExpectNoErrors();
}

// The second-link operations and readings address the radio unit itself; a unit without its function
// asks nothing. The radio group reads its maintenance mode through its first radio unit's object.
TEST_F(RusWaysTest, SecondLinkOperationsOnTheRadioUnit)
{
    HoldMCTRs();
    quil.scriptUnits = true;
    quil.calls.clear();
    EXPECT_EQ(rus->ChangeLocalRemoteState(), srOK);
    EXPECT_EQ(rus->ChangeMaintenanceMode(Velk_Type(2), mmtAlarmSuppressed, 7), srOK);
    quil.values["P16"] = "LED=2(0=OFF,1=FLASHING,2=ON)";
    int status = 0;
    EXPECT_EQ(rus->GetLocalRemoteStatus(status), srOK);
    EXPECT_EQ(status, 2);
    quil.values["P19"] = "Fast Flash";
    MaintenanceModeType mode = mmtUnknown;
    EXPECT_EQ(rus->GetMaintenanceMode(mode), srOK);
    EXPECT_EQ(mode, mmtAlarmSuppressed);
    EXPECT_EQ(quil.calls,
              (std::vector<std::string>{"SetLocalRemoteMode(151,0)", "SetMaintenanceMode(2,1,151,0)",
                                        "GetMonitorValue(151,0,P16)", "GetMonitorValue(151,0,P19)"}));

    CRUS_Obj bare(2);
    bare.AddFuncId(FuncType(153), 2);
    quil.calls.clear();
    EXPECT_EQ(bare.ChangeLocalRemoteState(), srError);
    EXPECT_EQ(bare.GetMaintenanceMode(mode), ServiceResult(11));
    EXPECT_EQ(mode, mmtUnknown);
    EXPECT_TRUE(quil.calls.empty());

    CREG_Obj group(0);
    group.AddFuncId(FuncType(158), 0);
    group.AddFuncId(FuncType(151), 0);
    quil.values["P19"] = "ON";
    EXPECT_EQ(group.GetMaintenanceMode(mode), srOK);
    EXPECT_EQ(mode, mmtFullMaintenanceMode);
    EXPECT_EQ(quil.calls, std::vector<std::string>{"GetMonitorValue(151,0,P19)"});
    // A radio unit the object manager holds no object of.
    CREG_Obj orphan(1);
    orphan.AddFuncId(FuncType(151), 9);
    EXPECT_EQ(orphan.GetMaintenanceMode(mode), srError);
    EXPECT_EQ(mode, mmtUnknown);
    ExpectNoErrors();
}

// The bands follow the MCTRs: an MCTR's TX way ending in an antenna of system A takes the band of the
// first sector configuration; a CDU on the way gives no band on a radio unit, whatever its name.
TEST_F(RusWaysTest, BandsAlongTheMCTR_Ways)
{
    HoldMCTRs();
    int codes[3][4] = {};
    codes[0][0] = Sectors::Code("A18_2.2");
    Sectors::WriteSectors(codes);
    CRUS_Obj first(0);
    first.AddFuncId(FuncType(151), 0);
    first.AddFuncId(FuncType(153), 1);
    EXPECT_EQ(first.GetSystemType(FuncType(153), 1), SystemType(1));
    EXPECT_EQ(first.GetSystemType(FuncType(151), 0), SystemType(32));
    EXPECT_EQ(first.GetSystemType(FuncType(4), 0), SystemType(32));
    first.SetFreqForRUs();
    EXPECT_EQ(first.GetFrequency(), 1);
    EXPECT_EQ(manager->GetAntennaObj(2)->GetFrequency(), 1);
    rus->SetFreqForRUs();
    EXPECT_EQ(manager->GetRU_Obj(FuncType(4), 0)->GetFrequency(), 32);
    EXPECT_EQ(rus->GetFrequency(), 1);
    ExpectNoErrors();
}

} // namespace
