// The hardware-versus-IDB comparison end to end: an IDB of real units held by the station simulator,
// the station's detected units served over the TCP/IP link, and both texts and the result of
// CompareHW_AndIDB, for the main units and both cabinet series.
#include "unit_station.h"

#include "kolm/protocol/signal_catalogue.h"
#include "velk/objects/units/ru.h"

#include <cstdio>
#include <functional>
#include <tuple>
#include <map>
#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;
using station_sim::DetectedUnit;

// A row of the IDB to build. Run turns it into a builder unit: the kind comes from funcType, the
// number within that kind from the order of the rows, and the instance is taken as given.
struct IdbUnit
{
    int funcType;
    int instance;
    const char* name; // nullptr: the builder's
    // Written together with the name, so it has no effect while the name is nullptr: {1, 0,
    // nullptr, 1, 'P'} names it only to reach the mark.
    BYTE ruType = 1;
    // Handed to the builder as it stands. A transceiver marked 'P' is printed with "(Not
    // present)", and a BFU or main unit marked so is left out of its count.
    char mark = 'E'; // 'P': prepared, not expected
};

// Builds one unit of the station's answer. The shelf and slot default to 1; the main units that
// must have no position pass 255 for both.
DetectedUnit Hw(int funcType, int instance, int ruType, const char* name, const char* serial, BYTE shelf = 1,
                BYTE slot = 1, const char* group = "", std::uint8_t mayExist = 0)
{
    DetectedUnit unit;
    // With 1 here a unit is told apart from the ones found: one TMA with 0 and one with 1 read
    // "number in HW is 1 (in addition 1 may exist)".
    unit.firstValue = mayExist;
    unit.funcType = std::uint8_t(funcType);
    unit.unitIndex = std::uint8_t(instance);
    unit.variantCode = std::uint16_t(ruType);
    unit.unitType = name;
    // Product number and revision are the same for all units made here, so no scenario can differ
    // by them.
    unit.productNumber = "PN 1";
    unit.revision = "R1A";
    unit.serialNumber = serial;
    // The group ties the radio parts of one VAV unit together, as in "158_0"; it stays empty for
    // the other units.
    unit.lastText = group;
    unit.rackPosition = 'A';
    unit.shelf = shelf;
    unit.slot = slot;
    return unit;
}

// One comparison with its input and its expected outcome. The tables fill it by position, so a new
// member belongs at the end, and a row that needs a late member has to spell out those before it,
// as in "0, rev, {}, {}, 0, trx900".
struct Scenario
{
    const char* name;
    int cabinetType;
    std::vector<IdbUnit> idb;
    std::vector<DetectedUnit> hardware;
    // The rows switch single steps of the comparison on by adding to this list: 37 goes with a
    // frequency table, 39 with the UC/HC switch and 42 with the alarm ports.
    std::vector<std::uint8_t> capabilities = {14};
    std::vector<station_sim::Frequency> frequencies = {};
    // This and the two texts are compared exactly by RunAll, down to the line ends and double
    // blanks.
    ServiceResult result = srNoReasonForUpgrade;
    std::string text;
    std::string info;
    // Goes to HoldStation. The rows that expect a count of PSU_DC set it to 15.
    int powerSystem = 0;
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0;
    // Written to the IDB while it is local.
    std::function<void()> prepare = {};
    // Changed on the station's data before the connect.
    std::function<void(station_sim::StationData&)> station = {};
    // The first argument of CompareHW_AndIDB. With 0 an IDB radio marked 'P' that the station
    // lacks passes in silence; with 1 the same radio gives a Warning line and srIDB_NotConforming.
    int allRadiosExpected = 0;
    // Set on the objects once they are made (frequencies the radio path would set).
    std::function<void()> objects = {};
};

// The unit object's frequency.
std::function<void()> Frequencies(std::vector<std::tuple<int, int, int>> units)
{
    // The list is captured by value because the function returned runs much later, from Run, when
    // the parameter is gone.
    return [units]
    {
        for (const auto& [funcType, instance, band] : units)
        {
            // The object is looked up at the time of the call, so this can run only after
            // CreateObjects has made the objects.
            CRU_Obj* object = CObjectManager::Get()->GetRU_Obj(FuncType(funcType), instance);
            // A failed ASSERT leaves just this lambda: the remaining units get no frequency, but
            // Run carries on with the comparison.
            ASSERT_NE(object, nullptr) << funcType << ":" << instance;
            // The value 8 comes out as the band "900" in the expected texts.
            object->SetFrequency(band);
        }
    };
}

// Run takes one scenario from the building of the IDB to the two texts, and RunAll checks a table
// of them, undoing the connection and the objects after each so that the next row starts afresh.
class CompareHwTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        // The names file is set on the class, not on one object, so it outlasts the test that set
        // it. It is unset here and not between rows: in OlderSeries it stays set for the rows
        // after "the cabinet alias".
        CKolm_Obj::SetNamesFile(CString());
        // The objects go before the base class takes down what they were made on. This also covers
        // a test that calls Run directly, without the clean-up in RunAll.
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }

    // The IDB of the scenario (a cabinet of its type first) held by the station, the terminal connected
    // with it and its objects made; the comparison's result and both texts.
    void Run(const Scenario& s, ServiceResult& result, std::string& text, std::string& info)
    {
        std::vector<idb_builder::Unit> units;
        // Remembers which row each builder unit came from, since names can be written only once
        // the IDB exists. The pointers refer to kCabinet and to the elements of s.idb, which both
        // outlive this vector.
        std::vector<std::pair<idb_builder::Unit, const IdbUnit*>> toName;
        // The last number given out per kind. A kind not seen before starts at 0, so its first
        // unit gets 1.
        std::map<int, int> numbers;
        auto add = [&](const IdbUnit& u)
        {
            // A function type with no kind of its own is filed among the passive functions, so
            // that it still gets a valid kind and number.
            int kind = KindOf(FuncType(u.funcType));
            if (kind == dbh_NoFunction)
                kind = dbh_PassiveFunction;
            // Number and instance are independent: two units of one kind become numbers 1 and 2
            // whatever their instances are. SetType later finds the unit by kind and number, not
            // by instance.
            const idb_builder::Unit unit{kind, ++numbers[kind], FuncType(u.funcType), BYTE(u.instance),
                                         u.mark};
            units.push_back(unit);
            toName.emplace_back(unit, &u);
        };
        static const IdbUnit kCabinet{7, 0, nullptr};
        // Being added first, the cabinet gets number 1 of its kind, whatever the scenario lists.
        add(kCabinet);
        for (const IdbUnit& u : s.idb)
            add(u);
        // A cabinet sub-unit's name gives the model.
        const char* subModel = nullptr;
        // Without a unit of function type 102 the model stays nullptr; with several the last one
        // would decide.
        for (const IdbUnit& u : s.idb)
            if (u.funcType == 102)
                subModel = u.name;
        // This has to come before the names and before prepare, as both work on the IDB it sets
        // up.
        HoldStation(s.cabinetType, s.powerSystem, s.rev, units, subModel);
        // The using-declaration in a struct makes SetType public, so that it can be called from
        // here without an object.
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        // Units with a null name keep the name and the RU type that the builder gave them.
        for (const auto& [unit, named] : toName)
            if (named->name != nullptr)
                Types::SetType(*global_IDB, unit.kind, unit.number, named->name, named->ruType);
        // Run after the names are set, so that it can override them, and before the connect, while
        // changes still go to the local IDB.
        if (s.prepare)
            s.prepare();
        // An ASSERT ends Run alone. The caller's result and texts then keep their starting values,
        // and RunAll goes on to compare those.
        ASSERT_FALSE(velk::ErrorPending()) << NewErrors();
        station_sim::StationData data;
        data.hardware = s.hardware;
        data.frequencies = s.frequencies;
        // The default station data is not empty, so the tables a scenario may depend on are
        // cleared. What the station then reports comes from the row itself.
        data.productNames.clear();
        data.marketNames.clear();
        data.switchInformation.clear();
        data.alarmPorts.clear();
        data.rusHardware.clear();
        // Called after the clearing, or the alarm ports and switch entries that a row puts in
        // would be lost again.
        if (s.station)
            s.station(data);
        station.SetData(data);
        station.SetCapabilities(s.capabilities);
        // Data and capabilities are in place by now, so the terminal meets the scenario's station
        // from its first request on.
        ConnectStationHoldingTheIdb();
        manager->CreateObjects();
        ASSERT_FALSE(velk::ErrorPending()) << NewErrors();
        // The frequencies are set on unit objects, which exist only from CreateObjects on.
        if (s.objects)
            s.objects();
        // The filler shows that the comparison clears the text it is given: a row that expects ""
        // would fail on "(emptied)" if the string were merely left alone or appended to.
        CString inconsistencies("(emptied)"), information;
        result = manager->GetKolmObj()->CompareHW_AndIDB(s.allRadiosExpected, inconsistencies, information);
        // An EXPECT and not an ASSERT, so that the texts are still handed back and a failing row
        // shows them next to the error.
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        text = inconsistencies.GetString();
        info = information.GetString();
    }

    void RunAll(const std::vector<Scenario>& scenarios)
    {
        for (const Scenario& s : scenarios)
        {
            // Adds the scenario's name to each failure reported below, also to those from inside
            // Run.
            SCOPED_TRACE(s.name);
            // No row expects srOK, so a Run that stops before the comparison cannot pass by
            // accident, even where both expected texts are empty.
            ServiceResult result = srOK;
            std::string text, info;
            Run(s, result, text, info);
            EXPECT_EQ(result, s.result);
            EXPECT_EQ(text, s.text);
            EXPECT_EQ(info, s.info);
            // The three steps give the next row a clean start: its own objects, a new connect with
            // its own capabilities, and no error left over, which Run would otherwise take for one
            // of its own.
            manager->DeleteObjects();
            DisconnectStation();
            ClearErrorStatus();
        }
    }
};

// The information text's end without notes.
const std::string kNoNotes = "\r\n\r\n";
// The two blanks after "on" are right: the name of the unit and port stands between them, and it
// is empty unless the alarm-port configuration names one. AlarmInletsTheStationOffers sets such a
// configuration and reads "on SCU 0".
const std::string kUnsupportedInlets = "Info        *  Alarm Inlet 1 on  is not supported.\r\n"
                                       "Info        *  Alarm Inlet 2 on  is not supported.\r\n"
                                       "Info        *  Alarm Inlet 3 on  is not supported.\r\n";

// Main units: counts, positions on the older cabinet types, the DUG variants and the one-cabinet model.
TEST_F(CompareHwTest, MainUnits)
{
    const IdbUnit dxu{0, 0, "DXU 21"};
    // Moves the IDB's main unit to shelf 2, while Hw leaves the station's at shelf 1. The same
    // mismatch is reported on cabinet type 25 and ignored on type 50.
    auto shelf2 = [this] { Place(FuncType(0), 0, 0, 9, 2, 1); };
    // The count of main units must agree and must not be zero: 1 against 2 is reported, and so is
    // 0 against 0. On cabinet type 41 neither line is written, although the IDB has one main unit
    // and the station none.
    RunAll({
        {"the same main unit on both sides",
         14,
         {dxu},
         {Hw(0, 0, 1, "DXU", "S-MAIN")},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         "OK          *  Number of DXU is 1.\r\n"},
        {"two main units in the station",
         14,
         {dxu},
         {Hw(0, 0, 1, "DXU", "S-MAIN"), Hw(0, 1, 1, "DXU", "S-MAIN2")},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  Number of DXU in IDB is 1, number in HW is 2.\r\n",
         ""},
        {"another shelf on an older cabinet type",
         25,
         {dxu},
         {Hw(0, 0, 1, "DXU", "S-MAIN")},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  DXU with position \" Shelf:2\" is defined in IDB but DXU with position \" Shelf:1\" "
         "was "
         "found in HW.\r\n",
         "",
         0,
         oms_kolm_struct_rev_55_0,
         shelf2},
        {"another shelf on a newer cabinet type: the names decide",
         50,
         {{0, 0, "DUG 20", 2}},
         {Hw(0, 0, 1, "DUG", "S-MAIN")},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         // The builder's IDB defines external alarms on inlets 1 to 3; this station offers no inlets.
         "OK          *  Number of DUG is 1.\r\n\r\n" + kUnsupportedInlets + kNoNotes,
         0,
         oms_kolm_struct_rev_55_0,
         shelf2},
        {"DUG zemo found where the IDB has DUG zuna: the comparison stops",
         50,
         {{0, 0, "DUG 20", 4}},
         {Hw(0, 0, 74, "DUG", "S-MAIN")},
         {14},
         {},
         srIDB_NotConforming,
         "Warning     *  DUG zuna is defined in IDB but DUG zemo is found in HW.\r\nNo further checks will "
         "be "
         "done.\r\n",
         ""},
        {"no main unit on either side is said",
         14,
         {{0, 0, "DXU 21", 1, 'P'}},
         {Hw(6, 0, 1, "BFU", "S-BFU")},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  Number of DXU in IDB is 0, number in HW is 0.\r\n",
         ""},
        {"the one-cabinet station: no OK line, the comparison goes on",
         41,
         {dxu},
         {Hw(102, 0, 60, "Hodu", "S-CAB")},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         ""},
    });
}

// The older series, unit by unit and then by counts. The station's main unit has no position, so the
// older cabinet types compare no positions.
TEST_F(CompareHwTest, OlderSeries)
{
    const IdbUnit dxu{0, 0, "DXU 21"};
    // Shelf and slot 255 stand for no position, which keeps position lines out of the expected
    // texts of this table.
    const DetectedUnit mainUnit = Hw(0, 0, 1, "DXU", "S-MAIN", 255, 255);
    const std::string dxuOk = "OK          *  Number of DXU is 1.\r\n";
    // The main unit of the cabinet type 47.
    const IdbUnit mu{0, 0, "MU 21"};
    const DetectedUnit muUnit = Hw(0, 0, 1, "MU", "S-MAIN", 255, 255);
    const std::string muOk = "OK          *  Number of MU is 1.\r\n";
    const auto rev = oms_kolm_struct_rev_55_0;
    // Gives the IDB's transceiver its band; the station's band is read from the unit's name, as in
    // "DTRU900".
    const auto trx900 = Frequencies({{1, 0, 8}});
    // Makes a names file with a single alias and has it loaded. The row "a cabinet named apart"
    // has the same units without it and expects a mismatch, so it must stay ahead of the alias
    // row: the file remains set until TearDown.
    auto alias = [this]
    {
        const std::string path = (folder / "names.txt").string();
        FILE* file = std::fopen(path.c_str(), "w");
        // Guards the write below against a null file. It leaves the lambda only, so the row would
        // go on without the alias and fail on its texts.
        ASSERT_NE(file, nullptr);
        // Three fields separated by tabs: the sort of name, the name as the station reports it and
        // the text to show. The text "Doka or DokaV2" then appears in the OK line, and the two
        // cabinets count as the same.
        std::fputs("ru\tDOKA2\tDoka or DokaV2\n", file);
        // The line may still sit in the stream's buffer until the file is closed, so closing comes
        // before the loading.
        std::fclose(file);
        CKolm_Obj::SetNamesFile(path.c_str());
        manager->GetKolmObj()->LoadNameMaps();
    };
    // The IDB's main unit without a position either.
    auto unplaced = [this] { Place(FuncType(0), 0, 255, 9, 255, 255); };
    // One alarm port of unit 142:0 with the lowest inlet bit set. The IDB has no smoke detector,
    // and the row adds capability 42 so that the ports are read.
    auto smokeDetector = [](station_sim::StationData& data) { data.alarmPorts = {{142, 0, 1, 0, 0x0001}}; };
    // The CXU bands are bit sets: 9 is 8 + 1 for 900/1800, 27 is 16 + 8 + 2 + 1 for all four
    // bands, 27 | 64 is still all four despite the extra bit, and 4 lies outside them. A CDU
    // reported as 27 is counted once per band instead, so an IDB with one CDU-K 900 agrees for 900
    // and gets a line for each of the other bands.
    RunAll({
        {"a DTRU with its instance and band",
         20,
         {dxu, {1, 0, "TRU", 3}},
         {mainUnit, Hw(1, 0, 2, "DTRU900", "S-T0")},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         dxuOk + "OK          *  DTRU 900 0\r\n",
         0,
         rev,
         unplaced,
         {},
         0,
         trx900},
        {"an IDB transceiver not present while connected",
         14,
         {dxu, {1, 0, nullptr, 1, 'P'}},
         {mainUnit, Hw(1, 0, 2, "DTRU900", "S-T0")},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  TRU 900 0 (Not present) is defined in IDB but DTRU 900 0 was found in HW.\r\n",
         dxuOk,
         0,
         rev,
         {},
         {},
         0,
         trx900},
        {"an EDTRU while the station has EdTRU support off",
         20,
         {dxu, {1, 0, "TRU", 3}},
         {mainUnit, Hw(1, 0, 2, "EDTRU900", "S-T0")},
         {14},
         {},
         srIDB_NotConforming,
         "Warning * EDTRU 900 0 detected in hardware but EdTRU support is not enabled in the Kolm.\r\n",
         dxuOk,
         0,
         rev,
         unplaced,
         {},
         0,
         trx900},
        {"a band warning comes before the other lines",
         14,
         {dxu, {1, 0, nullptr}},
         {mainUnit, Hw(1, 0, 2, "DTRU1800", "S-T0"), Hw(1, 5, 2, "DRU900", "S-T5")},
         {14},
         {},
         srIDB_NotConforming,
         "Warning *  TRU 900 0 is defined in IDB but DTRU 1800 0 was found in HW.\r\n"
         "Info        *  DRU 900 5 was not defined in IDB but is present in HW.\r\n",
         dxuOk,
         0,
         rev,
         {},
         {},
         0,
         trx900},
        {"a cabinet named apart",
         47,
         {mu, {102, 0, "Kolm_Doka_V2"}},
         {muUnit, Hw(102, 0, 1, "DOKA2", "S-CAB")},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  DokaV2 is defined in IDB but DOKA2 was found in HW.\r\n",
         muOk},
        {"the cabinet alias",
         47,
         {mu, {102, 0, "Kolm_Doka_V2"}},
         {muUnit, Hw(102, 0, 1, "DOKA2", "S-CAB")},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         muOk + "OK          *  Doka or DokaV2\r\n",
         0,
         rev,
         alias},
        {"CDU-K and CDU-G of one band",
         14,
         {dxu, {4, 0, "CDU-K"}, {4, 1, "CDU-K"}},
         {mainUnit, Hw(4, 0, 2, "CDU-K900", "S-C0"), Hw(4, 1, 2, "CDU-G900", "S-C1")},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  Number of CDU-K 900 in IDB is 2, number in HW is 1.\r\n"
         "Info        *  Number of CDU-G 900 in IDB is 0, number in HW is 1.\r\n",
         dxuOk,
         0,
         rev,
         {},
         {},
         0,
         Frequencies({{4, 0, 8}, {4, 1, 8}})},
        {"a CDU_M: nothing can be compared",
         14,
         {dxu, {4, 0, "CDU-K"}},
         {mainUnit, Hw(4, 0, 2, "CDU_MA", "S-C0")},
         {14},
         {},
         srIncompatible,
         "",
         ""},
        {"CXU band sets: all four with an extra bit, 900/1800, outside the four",
         14,
         {dxu, {79, 0, nullptr}},
         {mainUnit, Hw(79, 0, 2, "CXU", "S-X0"), Hw(79, 1, 2, "CXU", "S-X1"), Hw(79, 2, 2, "CXU", "S-X2")},
         {14, 37},
         {{79, 0, 9}, {79, 1, 27 | 64}, {79, 2, 4}},
         srIDB_NotConforming,
         "Info        *  Number of CXU outside frequency band \"800/900/1800/1900\" in HW is 1.\r\n"
         "Info        *  Number of CXU 900/1800 in HW is 1.\r\n",
         dxuOk + "OK          *  Number of CXU 800/900/1800/1900 is 1.\r\n",
         0,
         rev,
         {},
         {},
         0,
         Frequencies({{79, 0, 8}})},
        {"TMAs that may exist",
         14,
         {dxu, {20, 0, nullptr}, {21, 0, nullptr}},
         {mainUnit, Hw(20, 0, 2, "TMA", "S-A0"), Hw(20, 1, 2, "TMA", "S-A1", 1, 1, "", 1)},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  Number of TMA in IDB is 2, number in HW is 1 (in addition 1 may exist).\r\n",
         dxuOk},
        {"units without a band, an ECU off the main unit, a transceiver only in the station",
         14,
         {dxu, {6, 0, nullptr}, {80, 0, nullptr}, {5, 0, nullptr}},
         {mainUnit, Hw(6, 0, 2, "BFU", "S-B0"), Hw(2, 0, 2, "ECU", "S-E0"), Hw(5, 0, 16, "PSU", "S-P0"),
          Hw(1, 5, 2, "DRU900", "S-T5")},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  Number of ECU in IDB is 0, number in HW is 1.\r\n"
         "Info        *  Number of FCU in IDB is 1, number in HW is 0.\r\n"
         "Info        *  DRU 900 5 was not defined in IDB but is present in HW.\r\n",
         dxuOk + "OK          *  Number of BFU is 1.\r\nOK          *  Number of PSU_DC is 1.\r\n",
         15},
        {"UC/HC: the switch in hybrid combiner mode, the IDB transceiver uncombined",
         20,
         {dxu, {1, 0, "TRU", 3}},
         {mainUnit, Hw(1, 0, 54, "DTRU900", "S-T0")},
         {14, 39},
         {},
         srIDB_NotConforming,
         // The IDB's name with the band after its first blank.
         "Warning *  DTRU_pila 900 0 has UC/HC switch set to Hybrid combiner mode but in IDB it is "
         "Uncombined.\r\n",
         dxuOk,
         0,
         rev,
         unplaced,
         [](station_sim::StationData& data) {
             // An entry is the transceiver's instance and the switch position, where 1 is the
             // hybrid combiner mode. RU type 3 named "TRU" counts as uncombined on the IDB's side,
             // hence the warning.
             data.switchInformation = {{0, 1}};
         },
         0,
         trx900},
        {"UC/HC: the switch uncombined as in the IDB; another transceiver's switch",
         20,
         {dxu, {1, 0, "TRU", 3}},
         {mainUnit, Hw(1, 0, 54, "DTRU900", "S-T0")},
         {14, 39},
         {},
         srNoReasonForUpgrade,
         "",
         dxuOk + "OK          *  DTRU 900 0\r\n",
         0,
         rev,
         unplaced,
         [](station_sim::StationData& data) {
             // The entry for transceiver 1 stands first and would cause a warning if entries were
             // taken by their place in the list. Transceiver 0 has to be found by its instance,
             // with switch 0 for uncombined.
             data.switchInformation = {{1, 1}, {0, 0}};
         },
         0,
         trx900},
        {"UC/HC: without capability 39 the switch is not read",
         20,
         {dxu, {1, 0, "TRU", 3}},
         {mainUnit, Hw(1, 0, 54, "DTRU900", "S-T0")},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         dxuOk + "OK          *  DTRU 900 0\r\n",
         0,
         rev,
         unplaced,
         [](station_sim::StationData& data) {
             // The same switch data that gives a warning with capability 39; here it must have no
             // effect.
             data.switchInformation = {{0, 1}};
         },
         0,
         trx900},
        {"a CDU whose band the station reports as 27 counts in every band",
         14,
         {dxu, {4, 0, "CDU-K"}},
         {mainUnit, Hw(4, 0, 2, "CDU-K900", "S-C0")},
         {14, 37},
         {{4, 0, 27}},
         srIDB_NotConforming,
         "Info        *  Number of CDU-K 1800 in IDB is 0, number in HW is 1.\r\n"
         "Info        *  Number of CDU-K 1900 in IDB is 0, number in HW is 1.\r\n"
         "Info        *  Number of CDU-K 450 in IDB is 0, number in HW is 1.\r\n"
         "Info        *  Number of CDU-K 800 in IDB is 0, number in HW is 1.\r\n"
         "Info        *  Number of CDU-K Unknown in IDB is 0, number in HW is 1.\r\n",
         dxuOk + "OK          *  Number of CDU-K 900 is 1.\r\n",
         0,
         rev,
         {},
         {},
         0,
         Frequencies({{4, 0, 8}})},
        {"a smoke detector only in the station",
         14,
         {dxu},
         {mainUnit},
         {14, 42},
         {},
         srIDB_NotConforming,
         "\r\nInfo        *  HW - IDB mismatch for smoke alarm.\r\n",
         dxuOk,
         0,
         rev,
         {},
         smokeDetector},
    });
}

// The newer series over check records: radios by their keys, TMAs, SCUs, the units judged by count
// and the alarm inlets. The builder's IDB defines external alarms on inlets 1 to 3 that this station
// does not offer.
TEST_F(CompareHwTest, NewerSeries)
{
    // A main unit with radio units (RU type 4, "DUG zuna" on both sides).
    const IdbUnit dug{0, 0, "DUG 20", 4};
    // A radio unit object needs an MCTR in the IDB.
    const IdbUnit mctr{153, 0, nullptr};
    // RU type 69 is the station's counterpart of RU type 4 in the IDB; a pair that did not match
    // would end the comparison at the main unit, before any radio is looked at.
    const DetectedUnit mainUnit = Hw(0, 0, 69, "DUG", "S-MAIN", 255, 255);
    const std::string dugOk = "OK          *  Number of DUG is 1.\r\n";
    const auto rev = oms_kolm_struct_rev_55_0;
    const auto radio900 = Frequencies({{151, 0, 8}});
    // The end of the information text when there are no notes. The inlet lines come in every row
    // here, as no row sets alarm ports.
    const std::string tail = "\r\n" + kUnsupportedInlets + kNoNotes;
    // The builder's IDB marks MCTR capabilities, which hide the TMA counts.
    auto noMCTR = []
    {
        // A default-constructed set marks no capability. Without this step the row with TMAs would
        // get no TMA line to compare.
        Kolm_MCTR_Capabilities none;
        ASSERT_EQ(Kolm_SetKolm_MCTR_Capabilities(none), oms_kolm_result_ok);
    };
    // Expected only in the rows where both the IDB and the station have a radio; with a radio on
    // one side alone the text ends without it.
    const std::string cpriNote = "Note: Only radio units connected to CPRI ports that are configured in the "
                                 "IDB in Kolm can be detected.\r\n"
                                 "\r\n";
    const std::string radioTail = tail + cpriNote;
    // How a radio mismatch is worded depends on the IDB's mark: an expected radio gives "Warning",
    // one marked 'P' gives "Info" with "(Not present)", and both give srIDB_NotConforming. In the
    // count row two BFUs are in the IDB, one of them marked 'P', so 1 is compared with 1.
    RunAll({
        {"equal radio keys",
         50,
         {dug, {151, 0, "RUS ka"}, mctr},
         {mainUnit, Hw(151, 0, 70, "RUS ka 900", "S-R0")},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         dugOk + "OK          *  RUS ka 900 0\r\n" + radioTail,
         0,
         rev,
         {},
         {},
         0,
         radio900},
        {"radio keys differ, the IDB radio expected: two blanks where the note would be",
         50,
         {dug, {151, 0, "RUS ka"}, mctr},
         {mainUnit, Hw(151, 0, 70, "RUS ke 900", "S-R0")},
         {14},
         {},
         srIDB_NotConforming,
         "Warning *  RUS ka 900 0  is defined in IDB but RUS ke 900 0 was found in HW.\r\n",
         dugOk + radioTail,
         0,
         rev,
         {},
         {},
         0,
         radio900},
        {"radio keys differ, the IDB radio not present",
         50,
         {dug, {151, 0, "RUS ka", 1, 'P'}, mctr},
         {mainUnit, Hw(151, 0, 70, "RUS ke 900", "S-R0")},
         {14},
         {},
         srIDB_NotConforming,
         "Info *  RUS ka 900 0 (Not present) is defined in IDB but RUS ke 900 0 was found in HW.\r\n",
         dugOk + radioTail,
         0,
         rev,
         {},
         {},
         0,
         radio900},
        {"an IDB-only radio not present is not reported",
         50,
         {dug, {151, 0, "RUS ka", 1, 'P'}, mctr},
         {mainUnit},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         dugOk + tail,
         0,
         rev,
         {},
         {},
         0,
         radio900},
        {"the same when every radio counts as expected",
         50,
         {dug, {151, 0, "RUS ka", 1, 'P'}, mctr},
         {mainUnit},
         {14},
         {},
         srIDB_NotConforming,
         "Warning *  RUS ka 900 0 is defined in IDB but was not found in HW.\r\n",
         dugOk + tail,
         0,
         rev,
         {},
         {},
         1,
         radio900},
        {"a station-only VAV radio at the end of the walk",
         50,
         {dug},
         {mainUnit, Hw(151, 0, 70, "VAV la 900", "S-R0")},
         {14},
         {},
         srIDB_NotConforming,
         // Without radio units in the IDB the station's radio has no sequence number.
         "Info        *  VAV la 900 255 was not defined in IDB but is present in HW.\r\n",
         dugOk + tail},
        {"TMAs: external ones none, some may exist; the TMA note",
         50,
         {dug, {20, 0, nullptr}, {21, 0, nullptr}},
         {mainUnit, Hw(20, 0, 2, "TMA", "S-A0"), Hw(20, 1, 2, "TMA", "S-A1"),
          Hw(20, 2, 2, "TMA", "S-A2", 1, 1, "", 1)},
         {14, 55},
         {},
         srIDB_NotConforming,
         "Info        *  Number of TMA in IDB is 2, number in HW is 2 (in addition 1 may exist).\r\n",
         dugOk + tail +
             "Note: Any current-consuming device connected to an RF port may be reported as a TMA.\r\n",
         0,
         rev,
         noMCTR},
        {"count order: the later category of PDU and PSU_DC first; a BFU not present is not counted",
         50,
         {dug,
          {6, 0, nullptr},
          {6, 1, nullptr, 1, 'P'},
          {144, 0, nullptr},
          {5, 0, nullptr},
          {142, 0, nullptr}},
         {mainUnit, Hw(6, 0, 2, "BFU", "S-B0"), Hw(5, 0, 16, "PSU", "S-P0"), Hw(144, 0, 2, "PDU", "S-D0"),
          Hw(142, 0, 2, "SCU", "S-S0")},
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         dugOk +
             "OK          *  Number of SCU is 1.\r\nOK          *  Number of PDU is 1.\r\n"
             "OK          *  Number of PSU_DC is 1.\r\nOK          *  Number of BFU is 1.\r\n" +
             tail,
         15},
        {"an SCU of a Lafe station is not counted",
         50,
         {dug, {142, 0, nullptr}},
         {mainUnit, Hw(142, 0, 2, "SUP Lafe", "S-S0")},
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  Number of SCU in IDB is 1, number in HW is 0.\r\n",
         dugOk + tail},
    });
}

// The newer series' steps read the detected hardware and the frequencies again (the conversion's
// bands, the radio rules' note); within one comparison the station is asked for each once, and the
// answer kept goes with the call: the next comparison asks anew and sees what the station reports then.
TEST_F(CompareHwTest, TheStationIsAskedOncePerComparison)
{
    const DetectedUnit mainUnit = Hw(0, 0, 69, "DUG", "S-MAIN", 255, 255);
    // The expected result and texts in this scenario are not used: Run is called directly, and the
    // test checks its output itself below. Capability 37 and the frequency table are there so that
    // the frequencies are asked for at all.
    const Scenario s{"one radio with its band",
                     50,
                     {{0, 0, "DUG 20", 4}, {151, 0, "RUS ka"}, {153, 0, nullptr}},
                     {mainUnit, Hw(151, 0, 70, "RUS ka 900", "S-R0")},
                     {14, 37},
                     {{151, 0, 8}},
                     srNoReasonForUpgrade,
                     "",
                     "",
                     0,
                     oms_kolm_struct_rev_55_0,
                     {},
                     {},
                     0,
                     Frequencies({{151, 0, 8}})};
    // Counts the two kinds of request from the given index on, so that each comparison can be
    // looked at separately in the one growing list.
    const auto asked = [this](std::size_t from)
    {
        int hardware = 0, frequencies = 0;
        const std::vector<Bytes> requests = station.Requests();
        for (std::size_t r = from; r < requests.size(); ++r)
        {
            // The first byte of a request is its signal. The comparison yields 0 or 1, which is
            // added to the count.
            hardware += requests[r][0] == BYTE(kolm::Signal::detectedHardwareAllAtOnce);
            frequencies += requests[r][0] == BYTE(kolm::Signal::radioFrequencies);
        }
        return std::pair{hardware, frequencies};
    };
    const std::string tail = "\r\n" + kUnsupportedInlets + kNoNotes;
    const std::string dugOk = "OK          *  Number of DUG is 1.\r\n";
    ServiceResult result = srOK;
    std::string text, info;
    // The connect and the IDB read that Run makes ask for neither.
    const std::size_t start = station.Requests().size();
    Run(s, result, text, info);
    EXPECT_EQ(result, srNoReasonForUpgrade);
    EXPECT_EQ(text, "");
    EXPECT_EQ(info,
              dugOk + "OK          *  RUS ka 900 0\r\n" + tail +
                  "Note: Only radio units connected to CPRI ports that are configured in the IDB in Kolm "
                  "can be detected.\r\n\r\n");
    // Hardware first, then frequencies. A second read of either within the comparison would make
    // its number 2.
    EXPECT_EQ(asked(start), std::pair(1, 1));

    // The radio gone: the next comparison reads it gone, and without a radio there is no note.
    station_sim::StationData data = station.Data();
    // Only the hardware changes; the frequency table still lists radio 151:0. The radio has to
    // vanish because of the new hardware answer alone.
    data.hardware = {mainUnit};
    // There is no new connect in between, so an answer kept from the first comparison would still
    // show the radio here.
    station.SetData(data);
    // Taken after the first comparison, so that its requests are not counted again.
    const std::size_t before = station.Requests().size();
    CString again("(emptied)"), againInfo;
    EXPECT_EQ(manager->GetKolmObj()->CompareHW_AndIDB(0, again, againInfo), srIDB_NotConforming);
    EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
    EXPECT_EQ(again.str(), "Warning *  RUS ka 900 0 is defined in IDB but was not found in HW.\r\n");
    EXPECT_EQ(againInfo.str(), dugOk + tail);
    // Exactly one request each again: 0 would mean that an old answer was used, 2 that it was not
    // kept during the call.
    EXPECT_EQ(asked(before), std::pair(1, 1));
}

// The newer series' alarm inlets against the alarm ports the station offers (capability 42). The
// builder's IDB defines external alarms and ARAE faults on inlets 16 to 18; its alarm-port
// configuration puts the SCU on port id 1 (inlets 16 to 31), which names the unit and port of an inlet
// the station does not offer. Without radio units among the station's ports, each unit offers the next
// 16 inlets at its port id while the ids are distinct, else in the order listed; with one, a unit's
// inlets start at its port id.
TEST_F(CompareHwTest, AlarmInletsTheStationOffers)
{
    const IdbUnit dug{0, 0, "DUG 20", 2};
    const std::string dugOk = "OK          *  Number of DUG is 1.\r\n";
    // The four lists are parallel: the entry at index 0 of each describes the same port, here port
    // instance 0 of SCU 0 with port id 1. A further port needs an entry in all of them.
    auto scuOnPortId1 = []
    {
        AlarmPortConfiguration config;
        config.funcList.Add(FuncId{ftSCU, 0});
        config.portInstanceList.Add(0);
        config.portIdList.Add(1);
        config.capabilityList.Add(0);
        ASSERT_EQ(CObjectManager::GetApp()->SetAlarmPortConfiguration(config), srOK);
    };
    // The ports are copied into the returned function, which Run calls after the argument has
    // gone.
    auto ports = [](std::vector<station_sim::AlarmPort> offered)
    { return [offered](station_sim::StationData& data) { data.alarmPorts = offered; }; };
    // Builds the inlet part from the numbers shown in the text, which count from 1 within the
    // SCU's 16 inlets: inlet 18 of the station is 18 - 16 + 1 = 3. The blank line at the start
    // belongs to the list, so a row with nothing to report expects "" and not a call with an empty
    // list.
    auto unsupported = [](std::vector<int> onScu)
    {
        std::string lines = "\r\n";
        for (int port : onScu)
            lines += "Info        *  Alarm Inlet " + std::to_string(port) + " on SCU 0 is not supported.\r\n";
        return lines;
    };
    struct Row
    {
        const char* name;
        std::vector<std::uint8_t> capabilities;
        std::vector<station_sim::AlarmPort> offered;
        std::string inlets; // the information text's inlet part
    };
    // The last value of a port is a mask with one bit per inlet, starting from the unit's first.
    // From inlet 16 on, 0x0007 offers 16 to 18, 0x0003 lacks 18, and 0x0005 offers 16 and 18 but
    // lacks 17, which is reported as inlet 2. In the last row port id 0 keeps even a full mask at
    // 0 to 15, so all three inlets are missing.
    const std::vector<Row> rows = {
        {"no alarm-port capability: no inlet offered",
         {14},
         {{142, 0, 0, 0, 0xFFFF}},
         unsupported({1, 2, 3})},
        {"the second unit listed offers 16 to 18",
         {14, 42},
         {{142, 0, 0, 0, 0x0000}, {143, 0, 0, 1, 0x0007}},
         ""},
        {"the second unit lacks inlet 18",
         {14, 42},
         {{142, 0, 0, 0, 0xFFFF}, {143, 0, 0, 1, 0x0003}},
         unsupported({3})},
        {"one unit on port id 1 offers 16 to 31", {14, 42}, {{142, 0, 0, 1, 0xFFFF}}, ""},
        {"a unit of port id 1 listed before one of port id 0 offers 16 to 18",
         {14, 42},
         {{143, 0, 0, 1, 0x0007}, {142, 0, 0, 0, 0x0000}},
         ""},
        {"two units on port id 0: the second listed offers 16 to 18",
         {14, 42},
         {{142, 0, 0, 0, 0x0000}, {143, 0, 0, 0, 0x0007}},
         ""},
        {"with a radio unit the port id places the inlets: 16 and 18",
         {14, 42},
         {{151, 0, 0, 6, 0x00FF}, {142, 0, 0, 1, 0x0005}},
         unsupported({2})},
        {"with a radio unit, port id 0 offers 0 to 15 only",
         {14, 42},
         {{142, 0, 0, 0, 0xFFFF}, {151, 0, 0, 6, 0x00FF}},
         unsupported({1, 2, 3})},
    };
    std::vector<Scenario> scenarios;
    // The rows share everything but capabilities, ports and inlet lines. The result is
    // srNoReasonForUpgrade for all: an unsupported inlet is told in the information text and does
    // not make the IDB non-conforming.
    for (const Row& row : rows)
        scenarios.push_back({row.name,
                             50,
                             {dug},
                             {Hw(0, 0, 1, "DUG", "S-MAIN")},
                             row.capabilities,
                             {},
                             srNoReasonForUpgrade,
                             "",
                             dugOk + row.inlets + kNoNotes,
                             0,
                             oms_kolm_struct_rev_55_0,
                             scuOnPortId1,
                             ports(row.offered)});
    RunAll(scenarios);
}

// VAV units end to end: the IDB's REG configuration groups the unit's radio units, the station names
// each radio part "DADI nu" with the group ("158_" and the REG's number) it belongs to. Both sides take
// the instance of the REG's first radio unit and then its sequence number, so the unit's parts meet
// as one radio and a radio after it counts the unit once.
TEST_F(CompareHwTest, VavUnitsEndToEnd)
{
    const IdbUnit dug{0, 0, "DUG 20", 4};
    const IdbUnit mctr{153, 0, nullptr};
    const DetectedUnit mainUnit = Hw(0, 0, 69, "DUG", "S-MAIN", 255, 255);
    // Two radio units and the REG that groups them. The grouping itself is not part of this list;
    // each row adds it through its prepare step.
    const std::vector<IdbUnit> vavUnit = {
        dug, {151, 0, "VAV la"}, {151, 1, "VAV la"}, {158, 0, nullptr}, mctr};
    // The station's side of the same unit, with both parts in the group passed in. The group is
    // what the rows vary: one that the IDB has, one that it lacks, or none.
    auto parts = [&](const char* group)
    {
        return std::vector<DetectedUnit>{mainUnit, Hw(151, 0, 70, "DADI nu 900", "S-R0", 1, 1, group),
                                         Hw(151, 1, 70, "DADI nu 900", "S-R1", 1, 1, group)};
    };
    auto oneGroup = []
    {
        // Puts radio units 0 and 1 into the first group, which the station's "158_0" has to meet.
        // The unit count and the filled entries must agree.
        REG_ConfigurationType reg;
        reg.noOfGroups = 1;
        reg.groups[0].noOfUnits = 2;
        reg.groups[0].units[0] = FuncId{ftRUS, 0};
        reg.groups[0].units[1] = FuncId{ftRUS, 1};
        ASSERT_EQ(Kolm_SetKolm_REG_Configuration(reg), oms_kolm_result_ok);
    };
    // For the row whose IDB has radio unit 0 only: the group must not name a radio unit that this
    // IDB lacks.
    auto oneRadioGroup = []
    {
        REG_ConfigurationType reg;
        reg.noOfGroups = 1;
        reg.groups[0].noOfUnits = 1;
        reg.groups[0].units[0] = FuncId{ftRUS, 0};
        ASSERT_EQ(Kolm_SetKolm_REG_Configuration(reg), oms_kolm_result_ok);
    };
    const auto rev = oms_kolm_struct_rev_55_0;
    const std::string dugOk = "OK          *  Number of DUG is 1.\r\n";
    const std::string tail = "\r\n" + kUnsupportedInlets + kNoNotes +
                             "Note: Only radio units connected to CPRI ports that are configured in the "
                             "IDB in Kolm can be detected.\r\n"
                             "\r\n";
    std::vector<IdbUnit> withRus = vavUnit;
    // Instance 2 in the IDB but number 1 in the expected text: the two parts before it make one
    // unit, numbered 0, so the next radio gets 1.
    withRus.push_back({151, 2, "RUS ka"});
    std::vector<DetectedUnit> partsAndRus = parts("158_0");
    // Shelf 2 and slot 3 set this radio apart from the parts, which share shelf 1 and slot 1, and
    // it has no group.
    partsAndRus.push_back(Hw(151, 2, 70, "RUS ka 900", "S-R2", 2, 3));
    // With "158_1" the station's parts find no REG in the IDB, so they get the number 255 and meet
    // nothing: the unit is reported once as missing and once as not defined. With an empty group
    // the unit is still met under number 0, but the number of its parts cannot be checked.
    RunAll({
        {"both parts on both sides: one OK line under the REG's first radio",
         50,
         vavUnit,
         parts("158_0"),
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         dugOk + "OK          *  VAV la 900 0\r\n" + tail,
         0,
         rev,
         oneGroup,
         {},
         0,
         Frequencies({{151, 0, 8}, {151, 1, 8}})},
        {"a radio after the unit: its sequence number counts the unit once",
         50,
         withRus,
         partsAndRus,
         {14},
         {},
         srNoReasonForUpgrade,
         "",
         dugOk + "OK          *  VAV la 900 0\r\nOK          *  RUS ka 900 1\r\n" + tail,
         0,
         rev,
         oneGroup,
         {},
         0,
         Frequencies({{151, 0, 8}, {151, 1, 8}, {151, 2, 8}})},
        {"a part missing on the station",
         50,
         vavUnit,
         {mainUnit, Hw(151, 0, 70, "DADI nu 900", "S-R0", 1, 1, "158_0")},
         {14},
         {},
         srIDB_NotConforming,
         "Warning *  VAV la 900 0  (2 RE) is defined in IDB but VAV la 900 0 (1 RE) was found in HW.\r\n",
         dugOk + tail,
         0,
         rev,
         oneGroup,
         {},
         0,
         Frequencies({{151, 0, 8}, {151, 1, 8}})},
        {"a part more on the station than in the IDB",
         50,
         {dug, {151, 0, "VAV la"}, {158, 0, nullptr}, mctr},
         parts("158_0"),
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  VAV la 900 0 (1 RE) was defined in IDB but VAV la 900 0 (2 RE) is present in "
         "HW.\r\n",
         dugOk + tail,
         0,
         rev,
         oneRadioGroup,
         {},
         0,
         Frequencies({{151, 0, 8}})},
        {"the station's parts in a group the IDB's REG configuration lacks",
         50,
         vavUnit,
         parts("158_1"),
         {14},
         {},
         srIDB_NotConforming,
         "Info        *  VAV la 900 0 is defined in IDB but was not found in HW.\r\n"
         "Info        *  VAV la 900 255 was not defined in IDB but is present in HW.\r\n",
         dugOk + tail,
         0,
         rev,
         oneGroup,
         {},
         0,
         Frequencies({{151, 0, 8}, {151, 1, 8}})},
        {"the station's parts without a group cannot be validated",
         50,
         vavUnit,
         parts(""),
         {14},
         {},
         srIDB_NotConforming,
         "Warning  *  VAV la 900 0 is defined in IDB and a VAV la 900 0 was found in HW.\r\n"
         "         Can not validate all data, not supported by Kolm.\r\n",
         dugOk + tail,
         0,
         rev,
         oneGroup,
         {},
         0,
         Frequencies({{151, 0, 8}, {151, 1, 8}})},
    });
}

// The newer series' radio walk over check records as the conversion leaves them (instances in order,
// the radio parts of one VAV unit under one instance number): VAV units of one or two radio parts on
// either side, a group pending on one side, the end of the walk, and the UC/HC rule of the station's
// switch against the IDB's.
TEST_F(CompareHwTest, RadioWalkOverCheckRecords)
{
    // One side of a check record. The defaults describe a part of a VAV unit, so the rows for
    // other radios have to clear the group.
    struct Side
    {
        const char* model; // nullptr: the side is missing
        const char* group = "158_1";
        // 0 is uncombined, 1 a hybrid combiner and 2 no switch. With 2 on the station's side
        // nothing is reported, even if the IDB has 1.
        int ucHc = 2;
        BYTE expected = 1;
    };
    // One record of the walk, the station's side before the IDB's. Two entries with the same
    // instance are two radio parts of one VAV unit.
    struct Radio
    {
        int instance;
        Side hw;
        Side idb;
    };
    // Its null model makes fill return at once, so the record does not get the bit of that side.
    const Side none{nullptr};
    // The station names the model "DADI nu", the IDB "VAV la": both keys read "VAV la".
    const Side vav{"DADI nu"};
    const Side vavIdb{"VAV la"};
    const Side rus{"RUS ka", ""};
    struct Case
    {
        const char* name;
        std::vector<Radio> radios;
        std::string text;
        std::string info;
        std::vector<std::uint8_t> capabilities = {14};
    };
    const std::string twoInHw =
        "Info        *  VAV la 900 3 (1 RE) was defined in IDB but VAV la 900 3 (2 RE) is present in HW.\r\n";
    // The walk can judge a VAV unit only when the instance changes or the records end, as another
    // part may follow. That is why the same unit appears with a record after it and as the last
    // one. With {3, both} and {3, IDB only} the IDB has 2 parts and the station 1, which gives "(2
    // RE)" against "(1 RE)".
    const Case cases[] = {
        {"both parts on both sides: one OK line",
         {{3, vav, vavIdb}, {3, vav, vavIdb}, {5, rus, rus}},
         "",
         "OK          *  VAV la 900 3\r\nOK          *  RUS ka 900 5\r\n"},
        {"one part on both sides at the end of the walk",
         {{3, vav, vavIdb}},
         "",
         "OK          *  VAV la 900 3\r\n"},
        {"one part on both sides, the walk moving on",
         {{3, vav, vavIdb}, {5, rus, rus}},
         "",
         "OK          *  VAV la 900 3\r\nOK          *  RUS ka 900 5\r\n"},
        {"two parts in the station, one in the IDB", {{3, vav, vavIdb}, {3, vav, none}}, twoInHw, ""},
        {"two parts in the IDB, one in the station",
         {{3, vav, vavIdb}, {3, none, vavIdb}},
         "Warning *  VAV la 900 3  (2 RE) is defined in IDB but VAV la 900 3 (1 RE) was found in HW.\r\n",
         ""},
        {"an IDB unit pending until the next instance",
         {{3, none, vavIdb}, {5, rus, rus}},
         "Info        *  VAV la 900 3 is defined in IDB but was not found in HW.\r\n",
         "OK          *  RUS ka 900 5\r\n"},
        {"an IDB unit pending to the end of the walk",
         {{5, rus, rus}, {6, none, vavIdb}},
         "Info        *  VAV la 900 6 is defined in IDB but was not found in HW.\r\n",
         "OK          *  RUS ka 900 5\r\n"},
        {"a station unit pending until the next instance",
         {{3, vav, none}, {3, vav, none}, {5, rus, rus}},
         "Info        *  VAV la 900 3 was not defined in IDB but is present in HW.\r\n",
         "OK          *  RUS ka 900 5\r\n"},
        {"a unit without its group told once",
         {{3, {"DADI nu", ""}, vavIdb}, {3, {"DADI nu", ""}, vavIdb}},
         "Warning  *  VAV la 900 3 is defined in IDB and a VAV la 900 3 was found in HW.\r\n"
         "         Can not validate all data, not supported by Kolm.\r\n",
         ""},
        {"UC/HC: the station's switch in hybrid combiner mode",
         {{5, {"RUS ka", "", 1}, {"RUS ka", "", 0}}},
         "Warning *  RUS 5 has UC/HC switch set to Hybrid combiner mode but in IDB it is Uncombined.\r\n",
         "",
         {14, 39}},
        {"UC/HC: the station's switch uncombined, the IDB's a hybrid combiner",
         {{5, {"RUS ka", "", 0}, {"RUS ka", "", 1}}},
         "Warning *  RUS 5 has UC/HC switch set to Uncombined mode but in IDB it is Hybrid combiner.\r\n",
         "",
         {14, 39}},
        {"UC/HC: a station without a switch",
         {{5, {"RUS ka", "", 2}, {"RUS ka", "", 1}}},
         "",
         "OK          *  RUS ka 900 5\r\n",
         {14, 39}},
        {"UC/HC: without capability 39",
         {{5, {"RUS ka", "", 1}, {"RUS ka", "", 0}}},
         "",
         "OK          *  RUS ka 900 5\r\n"},
    };
    // A cabinet and a main unit are enough here: the radios are not built into the IDB but written
    // straight into the check records.
    std::vector<idb_builder::Unit> units = {{dbh_PassiveFunction, 1, FuncType(7), 0, 'E'},
                                            {dbh_MainFunction, 1, FuncType(0), 0, 'E'}};
    // Held once for all cases, since none of them changes the IDB; the connect is repeated for
    // each case because the capabilities differ.
    HoldStation(50, 0, oms_kolm_struct_rev_55_0, units, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        station_sim::StationData data;
        // The station reports no units, so each line in the texts must come from the records.
        data.hardware.clear();
        station.SetData(data);
        station.SetCapabilities(c.capabilities);
        ConnectStationHoldingTheIdb();
        CheckIdbRuMap map;
        // Creates the entry with a null pointer and keeps a reference to it. The reference ends
        // with the entry, which the walk removes, so it must not be used after the call below.
        auto& radios = map["RADIO"];
        radios = std::make_unique<CheckIdbRuInfo>();
        for (const Radio& r : c.radios)
        {
            // A new record for each radio, so that no side bit or text is carried over from the
            // one before.
            CheckIdbRuInstanceInfo record;
            record.kind = ckRadio;
            record.instance = BYTE(r.instance);
            const auto fill = [&record](const Side& from, CheckIdbRuSideInfo& side, BYTE bit)
            {
                if (from.model == nullptr)
                    return;
                // Set only for a side that has a model. This bit, not an empty name, tells the
                // walk that the side is present.
                record.sides |= bit;
                // The first three letters, so "RUS ka" becomes "RUS"; the UC/HC warning shows this
                // short name with the instance, as in "RUS 5".
                side.name = CString(from.model).Left(3);
                side.ruTypeName = from.model;
                side.bandText = "900";
                // The value 8 goes with the band text "900" above; both sides get the same band,
                // so no case differs by it.
                side.systemType = 8;
                side.groupId = from.group;
                side.ucHc = from.ucHc;
                side.expected = from.expected;
            };
            fill(r.hw, record.hwSide, CheckIdbRuInstanceInfo::kHwSide);
            fill(r.idb, record.idbSide, CheckIdbRuInstanceInfo::kIdbSide);
            radios->instances.Add(record);
        }
        CString text, info, notes;
        // The walk is called on its own, without the main unit check and the counts, so the texts
        // hold radio lines only.
        manager->GetKolmObj()->CompareMevuRadio(map, 0, text, info, notes);
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        EXPECT_EQ(text.str(), c.text);
        EXPECT_EQ(info.str(), c.info);
        // The walk must take its records out of the map, so that they are not there for a later
        // step to handle a second time.
        EXPECT_EQ(map.count("RADIO"), 0u);
        // The next case needs a new connect for its capabilities, and an error left pending would
        // be blamed on it.
        DisconnectStation();
        ClearErrorStatus();
    }
}

} // namespace
