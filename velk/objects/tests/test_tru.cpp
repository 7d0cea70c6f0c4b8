// The transceiver unit on the real kolm: its software parameters by cabinet 0's type (the TCB too),
// the second-link operations with and without a transceiver function and the P16/P19 readings, the
// band of a CDU or FU by its name and the bands set along the ways (a CXU takes the station's), the
// antenna mapping text, the re-map rows, and the reset of a unit of RU type 41.
#include "current_config_station.h"
#include "objects_fixture.h"

#include "velk/objects/station/managed_objects.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using objects_test::ObjectsTest;

constexpr FuncType kTRU = FuncType(1);
constexpr FuncType kCDU = FuncType(4);

struct Namer : IdbTest
{
    using IdbTest::SetType;
};

class TruTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        quil.scriptUnits = true;
        quil.calls.clear();
    }
    // The main unit, cabinet 0 and the units given after them, with the ways given; the objects built.
    void HoldAndBuild(std::vector<idb_builder::Unit> more, const std::vector<idb_builder::UnitWay>& ways = {},
                      const std::vector<std::pair<int, const char*>>& names = {},
                      const std::vector<idb_builder::UnitPorts>& ports = {})
    {
        std::vector<idb_builder::Unit> units = {{dbh_MainFunction, 1, FuncType(0), 0},
                                                {dbh_PassiveFunction, 1, FuncType(7), 0}};
        units.insert(units.end(), more.begin(), more.end());
        Hold(units, false, oms_kolm_struct_rev_55_0, ways, {}, ports);
        for (const auto& [index, name] : names)
            Namer::SetType(*global_IDB, units[size_t(index) + 2].kind, units[size_t(index) + 2].number, name);
        manager->CreateObjects();
        NewErrors();
        ClearErrorStatus();
    }
    // Cabinet 0 of the IDB held made of that type.
    static void SetCabinetType(int type)
    {
        Namer::SetType(*global_IDB, dbh_PassiveFunction, 1, "CABINET");
        OMS_kolm_cabinet_info_3_0_type info;
        info.cabinetType = BYTE(type);
        Kolm_SetCabinetInfo_3_0(0, &info);
    }
    CObjectManager* manager = nullptr;
};

TEST_F(TruTest, WithoutATransceiverFunctionNothingIsAskedAndTheReadingsStayUndetermined)
{
    HoldAndBuild({{dbh_MainFunction, 2, kTRU, 0}});
    CTRU_Obj tru(0);
    CString log;
    EXPECT_EQ(tru.ChangeLocalRemoteState(), ServiceResult(25));
    EXPECT_EQ(tru.ChangeMaintenanceMode(Velk_Type(0), mmtFullMaintenanceMode, 0), ServiceResult(25));
    EXPECT_EQ(tru.GetKolm_Log(0, log, nullptr, LogAreaType(0), true, kTRU), ServiceResult(25));
    int status = 0;
    EXPECT_EQ(tru.GetLocalRemoteStatus(status), ServiceResult(11));
    EXPECT_EQ(status, 3);
    MaintenanceModeType mode = mmtNoMaintenanceMode;
    EXPECT_EQ(tru.GetMaintenanceMode(mode), ServiceResult(11));
    EXPECT_EQ(mode, mmtUnknown);
    EXPECT_EQ(tru.Reset(), ServiceResult(25));
    EXPECT_TRUE(quil.calls.empty());
}

TEST_F(TruTest, TheSecondLinkOperationsAndTheP16AndP19Readings)
{
    HoldAndBuild({{dbh_MainFunction, 2, kTRU, 4}, {dbh_MainFunction, 3, kTRU, 5}});
    CTRU_Obj tru(4);
    tru.AddFuncId(kTRU, 4);
    tru.AddFuncId(kTRU, 5);
    CString log;
    EXPECT_EQ(tru.ChangeLocalRemoteState(), srOK);
    EXPECT_EQ(tru.ChangeMaintenanceMode(Velk_Type(2), mmtAlarmSuppressed, 7), srOK);
    EXPECT_EQ(tru.GetKolm_Log(1, log, nullptr, LogAreaType(1), false, FuncType(0)), srOK);
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"SetLocalRemoteMode(1,4)", "SetMaintenanceMode(2,1,1,4)",
                                                    "ReadKolm_Log(1,5,1,0)"}));
    struct Case
    {
        const char* value;
        int status;
    } const leds[] = {{"  LED=2(0=OFF,1=FLASHING,2=ON) now", 2},
                      {"LED=0(0=OFF,1=FLASHING,2=ON)", 0},
                      {"LED=1(0=OFF,1=FLASHING,2=ON)", 1},
                      {"LED=2", 3},
                      {"led=2(0=off,1=flashing,2=on)", 3}};
    for (const Case& c : leds)
    {
        quil.values["P16"] = c.value;
        int status = -1;
        EXPECT_EQ(tru.GetLocalRemoteStatus(status), srOK);
        EXPECT_EQ(status, c.status) << c.value;
    }
    const Case modes[] = {{" flash", 3}, {"Fast Flash", 1}, {"on", 2}, {"OFF", 0}, {"FLASHING", 4}, {"", 4}};
    for (const Case& c : modes)
    {
        quil.values["P19"] = c.value;
        MaintenanceModeType mode = mmtNoMaintenanceMode;
        EXPECT_EQ(tru.GetMaintenanceMode(mode), srOK);
        EXPECT_EQ(int(mode), c.status) << c.value;
    }
    EXPECT_EQ(quil.calls.back(), "GetMonitorValue(1,4,P19)");
}

TEST_F(TruTest, TheSoftwareParametersLookAtCabinetZero)
{
    HoldAndBuild({{dbh_MainFunction, 2, kTRU, 0}});
    EXPECT_EQ(CTRU_Obj(0).GetSW_Params().GetSize(), 3);
    EXPECT_EQ(CTCB_Obj(0).GetSW_Params().GetSize(), 3);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    ASSERT_NE(idb, nullptr);
    SetCabinetType(6);
    ASSERT_EQ(idb->GetCurrentCabinetType(0), CabinetType(6));
    const CTCB_Obj tcb(0);
    ASSERT_EQ(tcb.GetSW_Params().GetSize(), 1);
    EXPECT_EQ(tcb.GetSW_Params()[0]->name, CString("SW Rev RAM"));
}

TEST_F(TruTest, TheBandOfACombiningOrFilterUnitIsReadFromItsName)
{
    std::vector<idb_builder::Unit> units;
    const char* const names[] = {"CDU-C+ 1800", "CDU-A 900", "CDU-G 850", "CDU-X 450", "KRC 1800", "CDU-8"};
    const int kind = KindOf(kCDU);
    for (int n = 0; n < 6; ++n)
        units.push_back({kind, 2 + n, kCDU, BYTE(n)});
    std::vector<std::pair<int, const char*>> named;
    for (int n = 0; n < 6; ++n)
        named.push_back({n, names[n]});
    HoldAndBuild(units, {}, named);
    CTRU_Obj tru(0);
    const int bands[] = {1, 8, 16, 4, 32, 16};
    for (int n = 0; n < 6; ++n)
    {
        ASSERT_NE(manager->GetRU_Obj(kCDU, n), nullptr) << n;
        EXPECT_EQ(int(tru.GetSystemType(kCDU, n)), bands[n]) << names[n];
    }
    // Other units have no band.
    EXPECT_EQ(int(tru.GetSystemType(FuncType(7), 0)), 32);
}

TEST_F(TruTest, TheReMapRowsOfTheRadioConfigurationTypes)
{
    HoldAndBuild({{dbh_MainFunction, 2, kTRU, 0}});
    CTRU_Obj tru(0);
    struct Case
    {
        int type;
        const char* unit;
        const char* way;
        const char* antenna;
    } const cases[] = {
        {15, "RRU 1", "RXA", "ANTENNA 0"}, {15, "RRU 1", "RXB", "ANTENNA 1"},
        {16, "RRU 2", "RXA", "ANTENNA 2"}, {16, "RRU 2", "RXB", "ANTENNA 3"},
        {17, "RRU 1", "RXA", "ANTENNA 0"}, {17, "RRU 1", "RXB", "ANTENNA 1"},
        {17, "RRU 2", "RXA", "ANTENNA 0"}, {17, "RRU 2", "RXB", "ANTENNA 2"},
        {15, "RRU 2", "RXA", "kept"},      {16, "RRU 2", " TX", "kept"},
        {14, "RRU 1", "RXA", "kept"},
    };
    for (const Case& c : cases)
    {
        CString antenna = "kept";
        tru.ReMapAntennas(c.type, c.unit, c.way, antenna);
        EXPECT_EQ(antenna, CString(c.antenna)) << c.type << " " << c.unit << " " << c.way;
    }
}

TEST_F(TruTest, TheMappingTextAndTheBandsAlongTheWays)
{
    // TRX 0 and 1 of one unit reach antenna 1 on their RXA ways and, through a CDU named for 900,
    // antenna 0 on their TX ways; TRX 0's RXB way holds a CXU and antenna 2. The unit's own band is
    // the one set for its last transceiver.
    HoldAndBuild({{dbh_MainFunction, 2, kTRU, 0},
                  {dbh_MainFunction, 3, kTRU, 1},
                  {dbh_MainFunction, 4, kTRU, 2},
                  {KindOf(kCDU), 5, kCDU, 0},
                  {KindOf(FuncType(79)), 6, FuncType(79), 0},
                  {KindOf(FuncType(47)), 7, FuncType(47), 0},
                  {KindOf(FuncType(47)), 8, FuncType(47), 1},
                  {KindOf(FuncType(47)), 9, FuncType(47), 2}},
                 {{1, 0, 1, {{4, 0}, {47, 0}}},
                  {1, 0, 2, {{47, 1}}},
                  {1, 0, 3, {{79, 0}, {47, 2}}},
                  {1, 1, 1, {{4, 0}, {47, 0}}},
                  {1, 1, 2, {{47, 1}}},
                  {1, 2, 2, {{47, 1}}}},
                 {{3, "CDU-A 900"}, {5, "ANTENNA"}, {6, "ANTENNA"}, {7, "ANTENNA"}});
    CTRU_Obj pair(0);
    pair.AddFuncId(kTRU, 0);
    pair.AddFuncId(kTRU, 1);
    CTRU_Obj apart(0);
    apart.AddFuncId(kTRU, 0);
    apart.AddFuncId(kTRU, 2);
    CString text;
    pair.GetRX_TX_AntennaMappingInfo(text);
    text += "----\r\n";
    apart.GetRX_TX_AntennaMappingInfo(text);
    EXPECT_GOLDEN(std::string(text.GetString()), "tru_antenna_mapping.txt");
    EXPECT_EQ(NewErrors().find("ERROR"), std::string::npos);

    pair.SetFreqForRUs();
    EXPECT_EQ(pair.GetFrequency(), 8);
    EXPECT_EQ(manager->GetRU_Obj(kCDU, 0)->GetFrequency(), 8);
    EXPECT_EQ(manager->GetAntennaObj(0)->GetFrequency(), 8);
    EXPECT_EQ(manager->GetAntennaObj(2)->GetFrequency(), 8);
    ASSERT_NE(manager->GetRU_Obj(FuncType(79), 0), nullptr);
    EXPECT_EQ(manager->GetRU_Obj(FuncType(79), 0)->GetFrequency(),
              int(CObjectManager::GetApp()->GetSystemType()));
}

TEST_F(TruTest, AUnitOfRUType41ResetsOnlyItsEvenTransceivers)
{
    HoldAndBuild({{dbh_MainFunction, 2, kTRU, 2}, {dbh_MainFunction, 3, kTRU, 3}});
    Namer::SetType(*global_IDB, dbh_MainFunction, 2, "TRU", 41);
    CTRU_Obj tru(2);
    tru.AddFuncId(kTRU, 2);
    tru.AddFuncId(kTRU, 3);
    quil.calls.clear();
    EXPECT_EQ(tru.Reset(), srOK);
    EXPECT_EQ(quil.calls, std::vector<std::string>{"Reset(1,2)"});
    Namer::SetType(*global_IDB, dbh_MainFunction, 2, "TRU", 1);
    CTRU_Obj other(3);
    other.AddFuncId(kTRU, 3);
    other.AddFuncId(kTRU, 2);
    quil.calls.clear();
    EXPECT_EQ(other.Reset(), srOK);
    EXPECT_EQ(quil.calls, std::vector<std::string>{"Reset(1,3)"});
}

} // namespace

namespace
{

// The map's keys in order with their values.
std::string Dump(CMapStringToString& map)
{
    std::map<std::string, std::string> sorted;
    for (POSITION p = map.GetStartPosition(); p != nullptr;)
    {
        CString key, value;
        map.GetNextAssoc(p, key, value);
        sorted[key.GetString()] = value.GetString();
    }
    std::string text;
    for (const auto& [key, value] : sorted)
        text += key + " = " + value + "\n";
    return text;
}

TEST_F(TruTest, ADoubleTransceiverUnitsInformationWithItsWaysAndTheCableNote)
{
    const std::string folder = ::testing::TempDir() + "velk_tru_variants/";
    std::filesystem::create_directories(folder);
    const std::string variants = folder + "variants.txt";
    {
        std::ofstream out(variants, std::ios::binary);
        out << "# two of them\n46015\tGMSK Tabo\tKRC 131 0001/1  Rev R1A and on\n"
               "46175\tEDGE Tabo\tKRC 131 0002/1  All Revisions\n";
    }
    ASSERT_TRUE(CTRU_Obj::LoadTX_CableVariants(variants.c_str()));
    HoldAndBuild({{dbh_MainFunction, 2, kTRU, 0},
                  {dbh_MainFunction, 3, kTRU, 1},
                  {KindOf(kCDU), 4, kCDU, 0},
                  {KindOf(FuncType(22)), 5, FuncType(22), 0},
                  {KindOf(FuncType(57)), 6, FuncType(57), 0},
                  {KindOf(FuncType(47)), 7, FuncType(47), 0},
                  {KindOf(FuncType(47)), 8, FuncType(47), 1},
                  {KindOf(FuncType(100)), 9, FuncType(100), 0},
                  {KindOf(FuncType(98)), 10, FuncType(98), 0}},
                 {{1, 0, 1, {{100, 0}, {57, 0}, {22, 0}, {4, 0}, {47, 0}}},
                  {1, 0, 2, {{98, 0}, {47, 1}}},
                  {1, 1, 1, {{4, 0}, {47, 0}}},
                  {1, 1, 4, {{22, 0}, {4, 0}}}},
                 {{2, "CDU-A 900"},
                  {3, "CDU_SPL_LOSS"},
                  {4, "TRU_TRU_TX"},
                  {5, "ANTENNA"},
                  {6, "ANTENNA"},
                  {7, "RUG"},
                  {8, "SPLITTER"}});
    CTRU_Obj* const tru = manager->GetTRU_Obj(0);
    ASSERT_NE(tru, nullptr);
    CString info;
    tru->GetInfo(info);
    CMapStringToString macro;
    tru->GetMacroInfo(macro);
    const std::string text = std::string(info.GetString()) + "----\r\n" + Dump(macro);
    EXPECT_GOLDEN(text, "tru_double_info.txt");
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 800);
    std::filesystem::remove_all(folder);
    CTRU_Obj::LoadTX_CableVariants("");
}

// The way entries of a unit's macro information, "key = value" a line in key order.
std::string WayEntries(CTRU_Obj& unit)
{
    CMapStringToString macro;
    unit.GetMacroInfo(macro);
    std::string entries;
    std::istringstream lines(Dump(macro));
    for (std::string line; std::getline(lines, line);)
        if (line.find(" way TRX ") != std::string::npos)
            entries += line + "\n";
    return entries;
}

TEST_F(TruTest, MacroWaysNumberTheTX_WaysOnTheirCabinetsAndASplitterPortNamesTheReceiveWay)
{
    // TRX 0 receives through a CDU and a splitter whose port the unit data names; TRX 1 through the
    // CDU alone. Both transmit through the CDU to antenna 0.
    HoldAndBuild({{dbh_MainFunction, 2, kTRU, 0},
                  {dbh_MainFunction, 3, kTRU, 1},
                  {KindOf(kCDU), 4, kCDU, 0},
                  {KindOf(FuncType(98)), 5, FuncType(98), 0},
                  {KindOf(FuncType(47)), 6, FuncType(47), 0},
                  {KindOf(FuncType(47)), 7, FuncType(47), 1}},
                 {{1, 0, 1, {{4, 0}, {47, 0}}},
                  {1, 0, 2, {{4, 0}, {98, 0}, {47, 1}}},
                  {1, 1, 1, {{4, 0}, {47, 0}}},
                  {1, 1, 2, {{4, 0}, {47, 1}}}},
                 {{2, "CDU-A 900"}, {3, "SPLITTER"}, {4, "ANTENNA"}, {5, "ANTENNA"}},
                 {{1, 0, 2, {98, 0}, {48}}});
    CTRU_Obj tru(0);
    tru.AddFuncId(kTRU, 0);
    tru.AddFuncId(kTRU, 1);
    // The splitter's port renames TRX 0's receive way and drops the CDU before it; the splitter itself
    // has no object, so no display name, and only the antenna follows.
    const std::string receive = "RXA way TRX 1 = CDU-A 900 0<-ANTENNA 1\n"
                                "RX_ANT1 way TRX 0 = ANTENNA 1\n";
    SetCabinetType(9);
    EXPECT_EQ(WayEntries(tru), receive + "TX1 way TRX 0 = CDU-A 900 0->ANTENNA 0\n"
                                         "TX2 way TRX 1 = CDU-A 900 0->ANTENNA 0\n");
    SetCabinetType(12);
    EXPECT_EQ(WayEntries(tru), receive + "TX way TRX 0 = CDU-A 900 0->ANTENNA 0\n"
                                         "TX way TRX 1 = CDU-A 900 0->ANTENNA 0\n");
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 800);
}

} // namespace

namespace
{

// The reset on a connected station whose TRXs 0 and 1 have their TRX controllers and the managed
// objects on them.
class TruResetTest : public objects_test::UnitStationTest
{
protected:
    void TearDown() override
    {
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }
    static void Stopped(void* handle) { stopped.push_back(static_cast<int*>(handle)); }
    static inline std::vector<int*> stopped;
};

TEST_F(TruResetTest, TheUnitsTRX_ControllerAndTheManagedObjectsOnItStopBeforeTheReset)
{
    HoldStation(12, 0, oms_kolm_struct_rev_55_0,
                UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}}));
    Place(kTRU, 0, 1, 0, 0, 1);
    Place(kTRU, 1, 1, 0, 0, 2);
    SetState(5);
    manager->CreateObjects();
    ASSERT_NE(manager->GetSOTRXC_Obj(1), nullptr);
    quil.scriptUnits = true;
    quil.quilState = dstConnected;
    // One status monitor on each: TRX 0's controller, its receiver and a timeslot, and TRX 1's
    // controller, which the reset of TRX 0's unit leaves.
    CBaseObject* const objects[] = {manager->GetSOTRXC_Obj(0), manager->GetAORX_Obj(0),
                                    manager->GetAOTS_Obj(0, 3), manager->GetSOTRXC_Obj(1)};
    int handles[4] = {};
    for (int n = 0; n < 4; ++n)
    {
        ASSERT_NE(objects[n], nullptr) << n;
        CString notStarted;
        objects[n]->StartStatusMon(&handles[n], nullptr, &Stopped, notStarted);
    }
    stopped.clear();
    CTRU_Obj tru(0);
    tru.AddFuncId(kTRU, 0);
    quil.calls.clear();
    EXPECT_EQ(tru.Reset(), srOK);
    EXPECT_EQ(stopped, (std::vector<int*>{&handles[0], &handles[1], &handles[2]}));
    EXPECT_EQ(quil.calls, std::vector<std::string>{"Reset(1,0)"});
    objects[3]->StopStatusMon(&handles[3]);
}

// Stations with their sectors' basic configurations: the band of a transceiver from the sector
// configuration of the antenna system its TX way ends in, and the antenna mapping of a cabinet of
// type 35 by its radio configuration type.
class TruBandTest : public objects_test::CurrentConfigStationTest
{
};

TEST_F(TruBandTest, ATransceiversBandIsThatOfItsAntennaSystemsSectorConfiguration)
{
    objects_test::ConfigStation station;
    station.cabinetTypes = {12};
    station.units = {
        {0, 0, "DXU 21"},  {1, 0}, {1, 1}, {1, 2}, {1, 3}, {47, 0, "ANTENNA"}, {47, 1, "ANTENNA"},
        {47, 2, "ANTENNA"}};
    // The used slots, counted over the sectors, are antenna systems A (1800) and B (900); D has no
    // configuration; a transceiver without a TX way counts as antenna system A.
    station.antennaSystems = {{0, 'A'}, {1, 'B'}, {2, 'D'}};
    station.sectors[0][0] = Code("A18_2.2");
    station.sectors[1][0] = Code("M9d_1.2");
    station.ways = {{1, 0, 1, {{47, 0}}}, {1, 1, 1, {{47, 1}}}, {1, 2, 1, {{47, 2}}}};
    HoldConfigured(station);
    CTRU_Obj tru(0);
    struct Case
    {
        int instance;
        int band;
    } const cases[] = {{0, 1}, {1, 8}, {2, 32}, {3, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(int(tru.GetSystemType(kTRU, c.instance)), c.band) << c.instance;
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 800);
}

TEST_F(TruBandTest, OnCabinetType35TheRadioConfigurationReMapsTheReceiveAntennas)
{
    // Four transceivers combined eight-way in sector 0: radio configuration type 15, where the RX ways
    // of "RRU 1" lead to antennas 0 and 1, whatever the IDB's ways say. The TX way is shown as it is.
    objects_test::ConfigStation station;
    station.cabinetTypes = {35};
    station.units = {{0, 0, "DXU 21"}, {1, 1}, {47, 0, "ANTENNA"}, {47, 1, "ANTENNA"}, {47, 2, "ANTENNA"}};
    station.antennaSystems = {{0, 'A'}, {1, 'A'}, {2, 'A'}};
    station.sectors[0][0] = Code("C18_2.4");
    station.ways = {{1, 1, 1, {{47, 2}}}, {1, 1, 2, {{47, 2}}}, {1, 1, 3, {{47, 2}}}};
    HoldConfigured(station);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    idb->SetRadioConfigType();
    ASSERT_EQ(idb->GetRadioConfigType(), 15);
    CTRU_Obj tru(1);
    tru.AddFuncId(kTRU, 1);
    CString name;
    tru.GetName(name);
    ASSERT_EQ(name, CString("RRU 1"));
    CString text;
    tru.GetRX_TX_AntennaMappingInfo(text);
    EXPECT_EQ(std::string(text.GetString()),
              "1\t\t TX\t\tANTENNA 2\r\n\r\n1\t\tRXA\t\tANTENNA 0\r\n\r\n1\t\tRXB\t\tANTENNA 1\r\n\r\n");
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 800);
}

} // namespace
