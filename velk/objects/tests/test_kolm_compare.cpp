// What both series of the hardware-versus-IDB comparison share: the check records' insertion and
// counts, the mismatch line, the band lookup, the IDB units compared in their order, and the names the
// detected hardware shows for IDB units, on the real kolm.
#include "unit_station.h"

#include "velk/objects/units/ru.h"

#include <string>
#include <tuple>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

// Builds a record with just one side filled. The bit in `sides` and the name have to land on the
// same side, because the merge checks below read both.
CheckIdbRuInstanceInfo Record(int kind, int instance, bool station, const char* name = "")
{
    CheckIdbRuInstanceInfo record;
    record.kind = kind;
    record.instance = BYTE(instance);
    // The sides are bits, so a record merged from both sources reads 3, while a fresh one from
    // here carries a single bit.
    record.sides = station ? CheckIdbRuInstanceInfo::kHwSide : CheckIdbRuInstanceInfo::kIdbSide;
    (station ? record.hwSide : record.idbSide).name = name;
    return record;
}

// The steps build on one another in a single map, so their order matters: a step's result depends
// on the sides and instances that earlier steps have filled.
TEST(KolmCompareRecords, AddToRuMapMergesCountsAndDrops)
{
    CheckIdbRuMap map;
    struct Step
    {
        const char* key;
        int kind;
        int instance;
        // Passed twice, as the side's name and as the source argument, so the finished map shows
        // which text ended up on which side.
        const char* source;
        BYTE flag;
        // The expected return value; false means the record was dropped and left the counters
        // alone.
        bool ok;
    } const steps[] = {
        {"RADIO", ckRadio, 0, "IDB", 0, true},
        {"RADIO", ckRadio, 0, "Kolm", 1, true},  // fills the station side of instance 0
        {"RADIO", ckRadio, 0, "Kolm", 1, false}, // that side is filled: dropped, not counted
        {"RADIO", ckRadio, 1, "Kolm", 1, true},  // a new instance
        {"RADIO", ckRadio, 1, "kolm", 1, true},  // not "Kolm" exactly: the IDB side
        {"TMA", ckTMA, 0, "Kolm", 0, true},
        {"TMA", ckTMA, 0, "Kolm", 0, true},           // TMA records never merge
        {"TMA", ckTMA_ExtPowered, 3, "IDB", 0, true}, // externally powered: its own counter
        {"TMA", ckTMA_MayExist, 4, "Kolm", 0, true},  // may exist: its own counter
        {"PSU_DC", ckPSU_DC, 0, "Kolm", 1, true},
    };
    // The side is chosen here by an exact comparison with "Kolm", so "kolm" produces an IDB
    // record, the same way AddToRuMap is expected to read the source.
    for (const Step& s : steps)
        EXPECT_EQ(CKolm_Obj::AddToRuMap(map, s.key,
                                        Record(s.kind, s.instance, CString(s.source) == "Kolm", s.source),
                                        s.source, s.flag),
                  s.ok)
            << s.key << " " << s.instance << " " << s.source;

    const CheckIdbRuInfo& radio = *map.at("RADIO");
    // The first RADIO step passes flag 0 and the later ones pass 1, yet 0 stays.
    EXPECT_EQ(radio.compareByCount, 0); // the category keeps the flag it was made with
    // Of the five RADIO steps, "IDB" for instance 0 and "kolm" for instance 1 count here, "Kolm"
    // for instances 0 and 1 counts as hardware, and the repeated "Kolm" for instance 0 counts
    // nowhere.
    EXPECT_EQ(radio.idbCount, 2);
    EXPECT_EQ(radio.hwCount, 2);
    // An ASSERT, because the checks after it index both elements and must not run on a shorter
    // array.
    ASSERT_EQ(radio.instances.GetSize(), 2);
    EXPECT_EQ(radio.instances[0].sides, 3);
    EXPECT_EQ(radio.instances[0].hwSide.name, "Kolm");
    EXPECT_EQ(radio.instances[0].idbSide.name, "IDB");
    EXPECT_EQ(radio.instances[1].sides, 3);
    EXPECT_EQ(radio.instances[1].idbSide.name, "kolm");

    const CheckIdbRuInfo& tma = *map.at("TMA");
    // Instance 0 was added twice with the same source and gives two entries, where RADIO would
    // have refused the second. The externally powered and may-exist records make four.
    EXPECT_EQ(tma.instances.GetSize(), 4);
    EXPECT_EQ(tma.hwCount, 2);
    EXPECT_EQ(tma.hwMayExistCount, 1);
    EXPECT_EQ(tma.idbExtPoweredCount, 1);
    // The one IDB record here was externally powered and went to idbExtPoweredCount, so the plain
    // IDB count stays at zero.
    EXPECT_EQ(tma.idbCount, 0);
    EXPECT_EQ(map.at("PSU_DC")->compareByCount, 1);
    EXPECT_EQ(map.at("PSU_DC")->hwCount, 1);
}

TEST(KolmCompareRecords, MismatchLinesBandsAndRadioKeys)
{
    // Each row is the hardware text, the IDB text and the expected line. The last row fixes the
    // choice when both are empty: the missing hardware text decides, and the IDB name is simply
    // left blank in the sentence.
    const std::tuple<const char*, const char*, const char*> mismatches[] = {
        {"", " RUS 01 ", "*  RUS 01 is defined in IDB but was not found in HW.\r\n"},
        {" DRU 0", "", "*  DRU 0 was not defined in IDB but is present in HW.\r\n"},
        {"CDU-G", "CDU-K", "*  CDU-K is defined in IDB but CDU-G was found in HW.\r\n"},
        {"", "", "*   is defined in IDB but was not found in HW.\r\n"},
    };
    for (const auto& [hw, idb, line] : mismatches)
    {
        // Changeable copies are needed because GetMismatchText trims its argument in place: " DRU
        // 0" comes back as "DRU 0", which the second check relies on.
        CString h(hw), i(idb);
        EXPECT_EQ(CKolm_Obj::GetMismatchText(h, i), line);
        EXPECT_EQ(h, CString(hw).Trim());
    }

    CArray<RU_Frequency, const RU_Frequency&> frequencies;
    for (const RU_Frequency& f :
         {RU_Frequency{151, 255, 1}, RU_Frequency{151, 1, 2}, RU_Frequency{151, 1, 8}})
        frequencies.Add(f);
    // Two entries fit function 151, instance 1, with values 2 and 8; the first in the list wins.
    // The entry for instance 255 stands before both and is not taken as a wildcard.
    EXPECT_EQ(int(CKolm_Obj::LookUpRU_SystemType(frequencies, FuncType(151), 1)), 2);
    // 32 is the answer for no band found. Instance 255 gets it even though an entry with 255
    // exists, and so does function 4, which has no entry at all.
    EXPECT_EQ(int(CKolm_Obj::LookUpRU_SystemType(frequencies, FuncType(151), 255)), 32);
    EXPECT_EQ(int(CKolm_Obj::LookUpRU_SystemType(frequencies, FuncType(4), 1)), 32);

    // Model name and expected key, made of the mapped model, the band and the instance. When a
    // name holds both "DADI nu" and "DADI ny", the latter decides. The ending matters too: "DADI
    // puA" becomes "VAV pu", but "DADI puDS" becomes "DADI pu".
    const std::tuple<const char*, const char*> keys[] = {
        {"DADI nu", "VAV la 900 3"},  {"DADI nu DADI ny", "VAV ma 900 3"}, {"DADI ny", "VAV ma 900 3"},
        {"DADI puA", "VAV pu 900 3"}, {"DADI puDS", "DADI pu 900 3"},      {"RUS ka", "RUS ka 900 3"},
        {"RRU22B", "RRU 22 900 3"},   {"Radio Liba", "RRU Liba 900 3"},    {"FOO", "(as passed)"},
    };
    for (const auto& [model, key] : keys)
    {
        // The two sides share instance 3 but differ in band, 900 against 1800, so a key built from
        // the wrong side's band would show.
        CheckIdbRuInstanceInfo radio;
        radio.instance = 3;
        radio.hwSide.ruTypeName = model;
        radio.hwSide.bandText = "900";
        radio.idbSide.ruTypeName = "RUS ka";
        radio.idbSide.bandText = "1800";
        CString kolm("(as passed)"), idb;
        // An unknown model must leave the caller's text untouched, so "FOO" keeps the marker. The
        // known models start empty, so the whole key is what the call wrote.
        if (std::string(model) != "FOO")
            kolm.Empty();
        CKolm_Obj::GetRUNames(radio, kolm, idb);
        EXPECT_EQ(kolm, key) << model;
        EXPECT_EQ(idb, "RUS ka 1800 3");
    }
}

// Fixture for the tests that need a held station. Station also makes the objects; tests that work
// from the IDB and hand-made detected units call HoldStation directly and skip that step.
class KolmCompareTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        // Runs before the base teardown, and also for tests that made no objects or have already
        // deleted them, so DeleteObjects has to cope with having nothing to delete.
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }
    // The station of the cabinet type and power system with the units, its objects made.
    void Station(int cabinetType, int powerSystem, std::vector<idb_builder::Unit> units)
    {
        HoldStation(cabinetType, powerSystem, oms_kolm_struct_rev_55_0, units);
        manager->CreateObjects();
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_FALSE(velk::ErrorPending()) << NewErrors();
    }
    // Changes the unit in the IDB currently held, so it must follow HoldStation; a later
    // HoldStation calls for naming the unit again.
    static void Name(const idb_builder::Unit& unit, const char* name, BYTE ruType)
    {
        // The using declaration makes SetType callable from here through a local type, without
        // changing IdbTest.
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        Types::SetType(*global_IDB, unit.kind, unit.number, name, ruType);
    }
};

TEST_F(KolmCompareTest, TheIdbUnitsComparedInTheirOrder)
{
    const int main = KindOf(FuncType(0));
    // The added units stand as functions 0, 6, 13, 4, 4, unlike the expected 0, 4, 4, 6, 13, so
    // the order checked below has to come from GetIDBRUList and not from the insertion.
    auto units = [&]
    {
        std::vector<idb_builder::Unit> list = objects_test::StationUnits();
        list.push_back({main, 1, FuncType(0), 0});
        list.push_back({KindOf(FuncType(6)), 20, FuncType(6), 0});
        list.push_back({KindOf(FuncType(13)), 21, FuncType(13), 0});
        list.push_back({KindOf(FuncType(4)), 22, FuncType(4), 0});
        list.push_back({KindOf(FuncType(4)), 23, FuncType(4), 1, 'P'});
        return list;
    };
    for (const auto& [power, batteries] : {std::pair{0, true}, std::pair{19, false}})
    {
        SCOPED_TRACE(power);
        Station(14, power, units());
        CArray<CBaseObject*> list;
        manager->GetKolmObj()->GetIDBRUList(list);
        std::string order;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
        {
            // The list holds base pointers; the cast must succeed before the function type and
            // index can be read, hence the ASSERT.
            CRU_Obj* unit = dynamic_cast<CRU_Obj*>(list[i]);
            ASSERT_NE(unit, nullptr);
            order += std::to_string(int(unit->GetFuncType())) + ":" + std::to_string(unit->GetIndex()) + " ";
        }
        // Expected or not, every CDU; the battery only beside BFUs and not on power system 19.
        // The cabinets and the fan are not compared.
        EXPECT_EQ(order, batteries ? "0:0 4:0 4:1 6:0 13:0 " : "0:0 4:0 4:1 6:0 ");
        // Clears this run's objects before the next pass holds a station with the other power
        // system.
        manager->DeleteObjects();
    }
}

// The cabinet type the detected units tell, one row per rule: the last unit that matches decides, a
// "Lafe" unit ends the walk, the radio kind (a DUG unit of RU type 74 or 6) picks between two types,
// names compare exactly.
TEST_F(KolmCompareTest, TheCabinetTypeOfTheDetectedUnits)
{
    struct Unit
    {
        const char* name;
        WORD ruType;
    };
    // Put ahead of another unit it changes the answer: RU type 71 alone gives 55 instead of 48,
    // and 83 gives 58 instead of 56.
    const Unit dug{"DUG", 74};
    // 64 is the answer when no rule matches. Rows about a unit that "leaves it" put a matching
    // unit first, as with RU type 41: its 12 must survive the "RRU 1" that follows. In the first
    // "Lafe" row, the 47 behind it would give 14 if the walk went on.
    const std::tuple<const char*, std::vector<Unit>, int> rows[] = {
        {"nothing detected", {}, 64},
        {"37 BuxeI", {{"BuxeI", 37}}, 19},
        {"37 Buxe_V3", {{"Buxe_V3", 37}}, 39},
        {"37 Fazo_V2", {{"Fazo_V2", 37}}, 43},
        {"37 Hupe_V2", {{"Hupe_V2", 37}}, 45},
        {"37 another name, also in another case", {{"buxei", 37}}, 11},
        {"47", {{"X", 47}}, 14},
        {"35 Fuvo_V2", {{"Fuvo_V2", 35}}, 36},
        {"35 FuvoV2", {{"FuvoV2", 35}}, 36},
        {"35 Gexo_V2", {{"Gexo_V2", 35}}, 44},
        {"35 Jabo_V2", {{"Jabo_V2", 35}}, 46},
        {"35 another", {{"X", 35}}, 9},
        {"44 Duvi", {{"Duvi", 44}}, 17},
        {"44 another", {{"X", 44}}, 13},
        {"49 Fipo_V2", {{"Fipo_V2", 49}}, 37},
        {"49 Fipo_V3", {{"Fipo_V3", 49}}, 40},
        {"49 another", {{"X", 49}}, 18},
        {"41", {{"X", 41}}, 12},
        {"45", {{"X", 45}}, 15},
        {"46", {{"X", 46}}, 16},
        {"36 RRU_C", {{"RRU_C 1", 36}}, 34},
        {"36 another leaves it", {{"X", 41}, {"RRU 1", 36}}, 12},
        {"56", {{"X", 56}}, 34},
        {"7 RRU_N", {{"RRU_N 1", 7}}, 35},
        {"62 RRU_N", {{"RRU_N 1", 62}}, 35},
        {"62 another leaves it", {{"X", 62}}, 64},
        {"57", {{"X", 57}}, 35},
        {"60", {{"X", 60}}, 41},
        {"71", {{"X", 71}}, 48},
        {"71 with a DUG", {dug, {"X", 71}}, 55},
        {"72", {{"X", 72}}, 53},
        {"75 with a DUG", {dug, {"X", 75}}, 50},
        {"78", {{"X", 78}}, 51},
        {"79", {{"X", 79}}, 52},
        {"79 with a DUG of RU type 6", {{"DUG", 6}, {"X", 79}}, 54},
        {"83", {{"X", 83}}, 56},
        {"83 with a DUG", {dug, {"X", 83}}, 58},
        {"86", {{"X", 86}}, 57},
        {"93", {{"X", 93}}, 59},
        {"93 with a DUG", {dug, {"X", 93}}, 60},
        {"99", {{"X", 99}}, 61},
        {"99 with a DUG", {dug, {"X", 99}}, 62},
        {"100", {{"X", 100}}, 63},
        {"another RU type leaves it", {{"X", 47}, {"X", 5}}, 14},
        {"the last match wins", {{"X", 47}, {"X", 41}}, 12},
        {"a Lafe unit ends the walk", {{"SUP Lafe", 5}, {"X", 47}}, 51},
        {"a Lafe unit after a match", {{"X", 47}, {"Lafe", 5}}, 51},
    };
    Station(14, 0, objects_test::StationUnits());
    for (const auto& [name, units, expected] : rows)
    {
        CArray<DetectedRU_Info*> list;
        for (const Unit& u : units)
        {
            // On the heap, because the list is handed to DeleteDetectedRUs after the check.
            auto* info = new DetectedRU_Info;
            info->name = u.name;
            info->ruType = u.ruType;
            list.Add(info);
        }
        EXPECT_EQ(int(manager->GetKolmObj()->GetDetectedCabinetType(list, 0)), expected) << name;
        CKolm_Obj::DeleteDetectedRUs(list);
    }

    // RU type 50: the cabinet model of the main unit's shelf and slot (kind 20, or 26 in mode 1); a unit
    // without the main unit's function leaves the type as it was.
    struct Placed
    {
        const char* name;
        bool mainUnit;
        BYTE shelf, slot;
        int mode, expected;
    };
    // The result is the base of the mode plus the place of the position, counted from 0: shelf 6,
    // slot 10 is the fourth, so 20 + 3 = 23, or 26 + 3 = 29 in mode 1. An unknown position yields
    // the bare base, 26 here.
    for (const Placed& p :
         {Placed{"the fourth main-unit position", true, 6, 10, 0, 23},
          Placed{"the same in mode 1", true, 6, 10, 1, 29}, Placed{"the first position", true, 3, 0, 0, 20},
          Placed{"a position of no main unit", true, 4, 0, 1, 26},
          Placed{"without the main unit's function", false, 6, 10, 0, 14}})
    {
        CArray<DetectedRU_Info*> list;
        // RU type 47 sets 14 first, so a second unit that decides nothing is seen as 14 and not as
        // the 64 of an empty result.
        auto* before = new DetectedRU_Info;
        before->name = "X";
        before->ruType = 47;
        list.Add(before);
        auto* info = new DetectedRU_Info;
        info->name = "X";
        info->ruType = 50;
        info->position.shelf = p.shelf;
        info->position.slot = p.slot;
        info->funcIds.Add(FuncId{p.mainUnit ? ftDX : ftTRX, 0});
        list.Add(info);
        EXPECT_EQ(int(manager->GetKolmObj()->GetDetectedCabinetType(list, p.mode)), p.expected) << p.name;
        EXPECT_FALSE(velk::ErrorPending()) << p.name;
        CKolm_Obj::DeleteDetectedRUs(list);
    }
}

TEST_F(KolmCompareTest, NamesTheDetectedHardwareShowsForIdbUnits)
{
    struct Case
    {
        int funcType;
        int cabinetType;
        int powerSystem;
        BYTE trxType; // the transceiver's RU type
        int ruType;   // the detected unit's
        const char* name;
        const char* shown;
        int climate = -1; // the climate system of cabinet 0; -1 as the station sets it
    } const cases[] = {
        {5, 17, 15, 1, 0, "PSU", "EPC Bus"},
        {5, 14, 15, 1, 0, "PSU", "PSU_DC"},
        {5, 14, 23, 1, 0, "PSU", "PSU_DC"},
        {5, 14, 26, 1, 0, "PSU", "PSU_AC"},
        {5, 14, 3, 1, 0, "PSU", "PSU"},
        {102, 20, 0, 1, 0, "x", "Gilu_TRX"},
        {102, 53, 0, 1, 0, "x", "Kolm Kevo"},
        {102, 63, 0, 1, 0, "x", "Kolm Kusi"},
        {102, 14, 0, 1, 0, "x", "Dafo"},
        {1, 14, 0, 3, 48, "dtru 9", "EDTRU 9"},
        {1, 20, 0, 3, 0, "dtru", "DTRU_pilaDTRU"}, // no blank: the whole (upper-cased) name follows
        {1, 20, 0, 3, 0, "dtru 9", "DTRU_pila 9"},
        {1, 35, 0, 3, 0, "dtru 9", "RRU_N 9"},
        {1, 14, 0, 3, 0, "dtru 9", "DTRU 9"},
        {1, 14, 0, 4, 0, "TRU 2", "RRU_M 2"},
        {1, 16, 0, 5, 0, "TRU 2", "RRU_H 2"},
        {1, 14, 0, 5, 0, "TRU 2", "RRU_T 2"},
        {1, 34, 0, 1, 0, "TRU 2", "RRU_C 2"},
        {1, 38, 0, 1, 59, "DRU 2", "EDRU 2"},
        {1, 38, 0, 1, 58, "DRU 2", "DRU 2"},
        {80, 14, 0, 1, 0, "x", "FCU 1"},
        {13, 14, 0, 1, 0, "x", "BATTERY 1"},
        {99, 14, 0, 1, 0, "x", "TMA_CM"},
        {47, 14, 0, 1, 0, "ANT 1", "ANT 1"},
        {82, 14, 0, 1, 0, "CCU 0", "CCU_01_CO", 8},
        {82, 14, 0, 1, 0, "CCU 0", "CCU_01_CO", 11},
        {82, 14, 0, 1, 0, "CCU 0", "CCU_01_HE", 9},
        {82, 14, 0, 1, 0, "CCU 0", "CCU_01_HE", 12},
        {82, 14, 0, 1, 0, "CCU 0", "CCU 0", 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.funcType) + " " + c.name + " on " + std::to_string(c.cabinetType));
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        // Index 1 must match the instance passed to GetDetectedIDB_CorrespondingName below, so
        // that the RU type set on this transceiver is the one looked up.
        const idb_builder::Unit trx{KindOf(FuncType(1)), 20, FuncType(1), 1};
        units.push_back({KindOf(FuncType(0)), 21, FuncType(0), 0});
        units.push_back(trx);
        HoldStation(c.cabinetType, c.powerSystem, oms_kolm_struct_rev_55_0, units);
        Name(trx, "TRU", c.trxType);
        if (c.climate >= 0)
        {
            // The whole record is read, changed in one field and written back, so the cabinet's
            // other values stay as the station set them. The ASSERT makes sure the application
            // sees the new climate system before the name is asked for.
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(0, &info);
            info.climateSystem = BYTE(c.climate);
            Kolm_SetCabinetInfo_3_0(0, &info);
            ASSERT_EQ(int(app->GetClimateSystem(0)), c.climate);
        }
        // Goes in as the detected name and comes out as the shown one. Where no rule applies it
        // stays as it was, as for "ANT 1" or "CCU 0" with climate system 10.
        CString name(c.name);
        manager->GetKolmObj()->GetDetectedIDB_CorrespondingName(FuncType(c.funcType), 1, c.ruType, name);
        EXPECT_EQ(name, c.shown);
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
    }

    // The cabinet's names on both sides: the first detected unit with a cabinet function.
    HoldStation(53, 0, oms_kolm_struct_rev_55_0, objects_test::StationUnits());
    // These live on the stack and the list only borrows them, so it must not go to
    // DeleteDetectedRUs.
    DetectedRU_Info fan, cabinet, other;
    fan.name = "FAN 1";
    fan.funcIds.Add(FuncId{FuncType(12), 0});
    // The trailing blanks are there to be trimmed: the expected name ends at the 0.
    cabinet.name = "Kolm Kevo 0   ";
    cabinet.funcIds.Add(FuncId{FuncType(102), 255});
    other.name = "Kolm Koru 1";
    other.funcIds.Add(FuncId{FuncType(102), 0});
    CArray<DetectedRU_Info*> detected;
    for (DetectedRU_Info* unit : {&fan, &cabinet, &other})
        detected.Add(unit);
    CString kolmName, idbName;
    manager->GetKolmObj()->GetCabinetNames(detected, CArray<CBaseObject*>(), kolmName, idbName);
    EXPECT_EQ(kolmName, "Kolm Kevo 0");
    EXPECT_EQ(idbName, "Kolm"); // instance 255: cut before the first blank
    // Removes the unit with instance 255, so the next cabinet unit, with instance 0, decides.
    detected.RemoveAt(1);
    manager->GetKolmObj()->GetCabinetNames(detected, CArray<CBaseObject*>(), kolmName, idbName);
    EXPECT_EQ(kolmName, "Kolm Koru 1");
    // The IDB name follows the held cabinet type 53, not the detected "Kolm Koru 1", and with an
    // ordinary instance it is not cut.
    EXPECT_EQ(idbName, "Kolm Kevo");
}

// The detected-hardware view's summaries: count lines without a severity, bands from the unit names
// (no capability 37), an ECU on the main unit not counted, a CXU of 450 outside the four bands.
TEST_F(KolmCompareTest, SummariesOfTheDetectedHardware)
{
    HoldStation(14, 0, oms_kolm_struct_rev_55_0, objects_test::StationUnits());
    struct Unit
    {
        const char* name;
        WORD ruType;
        std::vector<int> funcTypes;
    } const units[] = {
        {"DXU", 1, {0, 2}},   {"BFU", 1, {6}},     {"ECU", 1, {2}},      {"BATTERY", 1, {13}},
        {"PSU", 16, {5}},     {"FCU", 1, {80}},    {"CDU-G900", 1, {4}}, {"CDU-K1800", 1, {4}},
        {"CDU-G900", 1, {4}}, {"CXU900", 1, {79}}, {"CXU450", 1, {79}},
    };
    // Sized in full up front, since the list keeps pointers to the elements and growing the vector
    // would leave them dangling.
    std::vector<DetectedRU_Info> infos(std::size(units));
    CArray<DetectedRU_Info*> detected;
    for (std::size_t i = 0; i < std::size(units); ++i)
    {
        infos[i].name = units[i].name;
        infos[i].ruType = units[i].ruType;
        infos[i].instance = BYTE(i);
        for (const int funcType : units[i].funcTypes)
            infos[i].funcIds.Add(FuncId{FuncType(funcType), BYTE(i)});
        detected.Add(&infos[i]);
    }
    CKolm_Obj* kolm = manager->GetKolmObj();
    CString noBand, cdus, cxus;
    kolm->CollectInfoForRUs_without_freq(detected, noBand);
    kolm->CollectInfoForCDU(detected, cdus);
    kolm->CollectInfoForCXU(detected, cxus);
    EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
    // The ECU function carried by the DXU adds nothing, so ECU stays at 1. The PSU of RU type 16
    // is shown as PSU_DC and comes last, although it stands before the FCU in the input. CDUs and
    // CXUs are left to their own summaries.
    EXPECT_EQ(
        noBand,
        "Number of DXU is 1.\r\nNumber of BFU is 1.\r\nNumber of ECU is 1.\r\nNumber of BATTERY is 1.\r\n"
        "Number of FCU is 1.\r\nNumber of PSU_DC is 1.\r\n");
    // By type, then band: the CDU-K (-9) before the CDU-G (8).
    EXPECT_EQ(cdus, "Number of CDU-K1800 is 1.\r\nNumber of CDU-G900 is 2.\r\n");
    // A band outside the four gets no line of its own: the CXU450 appears just in the collective
    // count.
    EXPECT_EQ(cxus, "Number of CXU900 is 1.\r\n"
                    "Number of CXUs outside frequency band \"800/900/1800/1900\" is 1.\r\n");
}

} // namespace
