// The unit base on the real kolm: position texts of both cabinet families, the shelf numbering of
// the cabinets that count shelves from 21, the macro map, position writes, fault monitors and their
// header, and the radio units' logs.
#include "unit_station.h"

#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <cstdio>
#include <map>
#include <string>

namespace
{

using objects_test::UnitStationTest;

constexpr FuncType kCabinet = FuncType(7);
constexpr FuncType kFan = FuncType(12);
constexpr FuncType kDummy = FuncType(32);

// The map as "key=value" lines in key order.
std::string MapText(CMapStringToString& map)
{
    // Copying into std::map puts the entries in key order, because CMapStringToString hands them
    // out in hash order and the golden text must not depend on that.
    std::map<std::string, std::string> sorted;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr)
    {
        CString key, value;
        // GetNextAssoc moves pos on and sets it to null after the last entry, which ends the loop.
        // An empty map gives a null start position and therefore an empty text.
        map.GetNextAssoc(pos, key, value);
        sorted[key.GetString()] = value.GetString();
    }
    std::string text;
    for (const auto& [key, value] : sorted)
        text += key + "=" + value + "\n";
    return text;
}

// Adds nothing to the station fixture; it only gives these tests a suite name of their own.
class UnitBaseTest : public UnitStationTest
{
};

TEST_F(UnitBaseTest, PositionTextsOfBothFamilies)
{
    struct Case
    {
        const char* name;
        int cabinetType;
        FuncType funcType;
        int instance;
        BYTE cabinet;
        int rack;
        BYTE shelf;
        BYTE slot;
    } const cases[] = {
        {"older, placed", 12, kFan, 0, 1, 0, 2, 5},
        {"older, side unknown, no shelf", 12, kFan, 0, 2, 8, 255, 7},
        {"older, rack 9 255/255", 12, kFan, 0, 1, 9, 255, 255},
        {"older, no cabinet", 12, kFan, 0, 255, 3, 2, 5},
        {"older, model without places", 34, kFan, 0, 1, 0, 2, 5},
        {"newer, placed", 53, kFan, 0, 1, 3, 21, 255},
        {"newer, rack 9 255/255", 53, kFan, 0, 1, 9, 255, 255},
        {"newer, no cabinet", 64, kFan, 0, 255, 0, 2, 5},
        {"type 2, first", 2, kDummy, 0, 0, 6, 255, 255},
        {"type 2, second", 2, kDummy, 2, 1, 6, 1, 1},
    };
    std::string texts;
    for (const Case& c : cases)
    {
        // Each case loads its own cabinet type before placing the function, so a row must state
        // its whole position and cannot lean on the row before it.
        HoldStation(c.cabinetType, 34);
        Place(c.funcType, c.instance, c.cabinet, c.rack, c.shelf, c.slot);
        CRU_PassiveObj unit("UNIT", c.instance, c.funcType, -1, Velk_ObjectType(-1));
        // The position is read through the unit's function list, not through the type given to the
        // constructor. Without this line the getter would raise the empty-list error that
        // AUnitWithoutFunctionsAnswersItsFailureValues counts.
        unit.AddFuncId(c.funcType, BYTE(c.instance));
        // The text starts filled, so the golden file also records what GetPositionInfo does with
        // content that is already there.
        CString text("before\r\n");
        unit.GetPositionInfo(text);
        texts += std::string("== ") + c.name + "\r\n" + text.GetString();
    }
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(texts, "position_texts.txt");
}

TEST_F(UnitBaseTest, ShelvesCountedFrom21OnlyOnTheModelsPowerSystemAndRevision)
{
    struct Case
    {
        int cabinetType;
        int powerSystem;
        OMS_kolm_struct_rev_type rev;
        BYTE shelf;
        // The shelf expected from GetShelf. On the first row's station the stored shelves 1, 21
        // and 31 read 20 higher, as 21, 41 and 51, while 11 stays 11. The last rows each change
        // one condition (power system 34, revision 55:0, cabinet type 63) and the stored 21 comes
        // back unchanged.
        int shown;
    } const cases[] = {
        {53, 33, oms_kolm_struct_rev_27_0, 21, 41}, {53, 33, oms_kolm_struct_rev_27_0, 11, 11},
        {53, 33, oms_kolm_struct_rev_27_0, 1, 21},  {53, 33, oms_kolm_struct_rev_27_0, 31, 51},
        {50, 33, oms_kolm_struct_rev_27_0, 21, 41}, {53, 34, oms_kolm_struct_rev_27_0, 21, 21},
        {53, 33, oms_kolm_struct_rev_55_0, 21, 21}, {63, 33, oms_kolm_struct_rev_27_0, 21, 21},
    };
    for (const Case& c : cases)
    {
        HoldStation(c.cabinetType, c.powerSystem, c.rev);
        Place(kFan, 0, 1, 0, c.shelf, 3);
        CFAN_Obj fan(0);
        fan.AddFuncId(kFan, 0);
        // The failure message casts the shelf to int because a BYTE would be streamed as a
        // character.
        EXPECT_EQ(fan.GetShelf(), c.shown)
            << c.cabinetType << "/" << c.powerSystem << " shelf " << int(c.shelf);
        CString text;
        fan.GetPositionInfo(text);
        // The position text must agree with GetShelf, so the expected line is built from the shown
        // number: a stored 21 that reads 41 is looked up as 41.
        const CString expected =
            "IDB Info:\r\n  Shelf: " + ShelfPositionIdToString(c.shown) + "   Slot: 3 \r\n";
        EXPECT_EQ(text, expected);
        // The macro map shows the shelf as stored.
        CMapStringToString map;
        fan.GetMacroPositionInfo(map);
        CString stored;
        EXPECT_TRUE(map.Lookup("Shelf", stored));
        // to_string promotes the BYTE to int, so shelf 21 is compared as the digits "21" even
        // where the position text shows 41.
        EXPECT_EQ(stored, CString(std::to_string(c.shelf).c_str()));
    }
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(UnitBaseTest, MacroMapsWithHardwareDatesAndPosition)
{
    HoldStation(12, 34);
    CFAN_Obj fan(0);
    fan.AddFuncId(kFan, 0);
    std::string maps;
    const auto show = [&](const char* name)
    {
        // A fresh map for each state, so that a key left out in one state cannot survive from the
        // state shown before it.
        CMapStringToString map;
        fan.GetMacroInfo(map);
        maps += std::string("== ") + name + "\n" + MapText(map);
    };
    Place(kFan, 0, 1, 7, 2, 255);
    OMS_kolm_production_type dates;
    // The dates are six digits, year, month and day; 240229 is a leap day and so a real date.
    // snprintf keeps the copy within the field and terminates it.
    std::snprintf(dates.dateOfProduction, sizeof dates.dateOfProduction, "%s", "240229");
    std::snprintf(dates.dateOfService, sizeof dates.dateOfService, "%s", "000000");
    Kolm_SetProduction(kFan, 0, &dates);
    show("placed, serviced never");
    Place(kFan, 0, 1, 9, 255, 255);
    // Month 13 does not exist. The production date in the same structure is left alone, so only
    // the service date differs from the first section.
    std::snprintf(dates.dateOfService, sizeof dates.dateOfService, "%s", "241301");
    Kolm_SetProduction(kFan, 0, &dates);
    show("rack 9 255/255, a service date that is no date");
    // Only the position is written again here; the test leaves the dates as they were last set.
    Place(kFan, 0, 255, 0, 2, 5);
    show("no cabinet");
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(maps, "macro_maps.txt");
}

TEST_F(UnitBaseTest, APositionIsWrittenToEveryFunctionOnlyInACabinetOfTheIdb)
{
    HoldStation(12, 34);
    Place(kFan, 0, 1, 0, 2, 5);
    Place(kDummy, 2, 1, 0, 2, 5);
    CRU_PassiveObj unit("UNIT", 0, kFan, -1, Velk_ObjectType(-1));
    unit.AddFuncId(kFan, 0);
    unit.AddFuncId(kDummy, 2);
    Position position;
    position.cabinet = 7; // no such cabinet
    position.rackPosition = 1;
    position.shelf = 3;
    position.slot = 4;
    // The refusal must come before anything is written: both functions still read cabinet 1
    // afterwards, so neither is left half moved.
    EXPECT_EQ(unit.SetPosition(position), srIllegalValue);
    EXPECT_EQ(CRU_Obj::GetCabinetNo(kFan, 0), 1);
    EXPECT_EQ(CRU_Obj::GetCabinetNo(kDummy, 2), 1);
    // 255 stands for no cabinet and is accepted, unlike the unknown cabinet 7.
    for (const BYTE cabinet : {BYTE(2), BYTE(255)})
    {
        position.cabinet = cabinet;
        EXPECT_EQ(unit.SetPosition(position), srOK);
        EXPECT_EQ(CRU_Obj::GetCabinetNo(kFan, 0), cabinet);
        // Reading the second function by its own type and instance shows that the write went
        // through the whole function list and not only to the first entry.
        EXPECT_EQ(CRU_Obj::GetCabinetNo(kDummy, 2), cabinet);
        EXPECT_EQ(CRU_Obj::GetSlotNo(kDummy, 2), 4);
        EXPECT_EQ(unit.GetRack(), 'R');
    }
    // The cabinet is still 255 from the last turn of the loop. Only the rack changes, from 1,
    // which reads 'R', to 9, which reads '-'.
    position.rackPosition = 9;
    EXPECT_EQ(unit.SetPosition(position), srOK);
    EXPECT_EQ(unit.GetRack(), '-');
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(UnitBaseTest, AUnitWithoutFunctionsAnswersItsFailureValues)
{
    HoldStation(12, 34);
    CFAN_Obj fan(0);
    EXPECT_EQ(int(fan.GetFuncType()), -1);
    EXPECT_EQ(fan.GetSlot(), 0);
    EXPECT_EQ(fan.GetShelf(), 0);
    EXPECT_EQ(fan.GetRack(), 0);
    CString text("kept");
    fan.GetPositionInfo(text);
    fan.GetProductNo(text);
    fan.GetInventoryInfo(text);
    EXPECT_EQ(text, "kept");
    CArray<FaultMonitorStruct> monitors;
    fan.GetRU_FaultMonitors(monitors);
    fan.GetLogicalRU_FaultMonitors(monitors);
    EXPECT_EQ(monitors.GetSize(), 0);
    const std::string errors = NewErrors();
    // Counts how often the empty-list check was raised. The expected 9 equals the nine getters
    // called on the empty unit above, so a getter added to or taken from this test changes the
    // number.
    std::size_t raised = 0;
    for (std::size_t at = errors.find("m_funcIdList.GetSize() > 0"); at != std::string::npos;
         at = errors.find("m_funcIdList.GetSize() > 0", at + 1))
        ++raised;
    EXPECT_EQ(raised, 9u) << errors;
    ClearErrorStatus();
}

// Before the facade exists (and after it is gone) nobody can read a position.
TEST_F(UnitBaseTest, ThePositionOfAnyFunctionNeedsTheFacade)
{
    delete manager;
    // The fixture's pointer must not keep the address of the deleted manager.
    manager = nullptr;
    ASSERT_EQ(CApp::GetAppObj(), nullptr);
    // Cabinet and slot are stored as bytes, so -1 cannot be mistaken for a stored value such as
    // 255.
    EXPECT_EQ(CRU_Obj::GetCabinetNo(kFan, 0), -1);
    EXPECT_EQ(CRU_Obj::GetSlotNo(kFan, 0), -1);
    ClearErrorStatus();
}

TEST_F(UnitBaseTest, FaultMonitorsSplitByLabelAndTheHeaderNamesEveryCabinet)
{
    HoldStation(12, 34);
    CFAN_Obj fan(0);
    fan.AddFuncId(kFan, 0);
    // The third argument, the label, decides the split. "Fault status" alone makes the monitor the
    // unit's own, while "Fault status for ..." in either spelling of upper and lower case makes it
    // a logical one. The fourth argument is 2 for the second link and 1 for the station; the
    // station one lands in neither list.
    fan.AddStatusParam("OMS/RU/FAN-0/FAULT_STATUS", "FAN0", "Fault status", 2, FuncType(0), 0);
    fan.AddStatusParam("OMS/BUS/X/FAULT_STATUS", "XB", "Fault Status for X Bus", 2, FuncType(2), 1);
    fan.AddStatusParam("OMS/BUS/Y/FAULT_STATUS", "", "FAULT STATUS FOR Y Bus", 2, FuncType(2), 1);
    fan.AddStatusParam("FAN_SPEED", "", "Fault status for speed", 1, FuncType(0), 0); // a station monitor
    // The parameter list holds pointers, so every definition is copied into an object of its own.
    for (INT_PTR i = 0; i < fan.GetStatusParamDefs().GetSize(); ++i)
        fan.GetStatusParams().Add(new StatusParamStruct(*fan.GetStatusParamDefs()[i]));

    CArray<FaultMonitorStruct> own;
    // One entry is put in beforehand to show that the getter appends: 1 + 1 gives the size 2
    // below, and the fan's monitor is at index 1.
    own.Add(FaultMonitorStruct());
    fan.GetRU_FaultMonitors(own);
    ASSERT_EQ(own.GetSize(), 2);
    const FaultMonitorStruct& m = own[1];
    EXPECT_EQ(m.funcType, FuncType(0));
    EXPECT_EQ(m.instance, 0);
    EXPECT_EQ(m.unit, "");
    EXPECT_EQ(m.monitorName, "OMS/RU/FAN-0/FAULT_STATUS");
    EXPECT_EQ(m.alternativeName, "FAN0");
    EXPECT_EQ(m.command, "");
    // The owner is the fan, type 12, while funcType above is the type the monitor is read through,
    // here 0.
    EXPECT_EQ(m.ownerUnit, (FuncId{kFan, 0}));
    EXPECT_FALSE(m.logical);
    EXPECT_FALSE(m.faulty);

    CArray<FaultMonitorStruct> logical;
    fan.GetLogicalRU_FaultMonitors(logical);
    ASSERT_EQ(logical.GetSize(), 2);
    EXPECT_EQ(logical[0].monitorName, "OMS/BUS/X/FAULT_STATUS");
    EXPECT_EQ(logical[0].funcType, FuncType(2));
    EXPECT_EQ(logical[0].instance, 1);
    EXPECT_TRUE(logical[0].logical);
    EXPECT_EQ(logical[1].monitorName, "OMS/BUS/Y/FAULT_STATUS");

    std::string headers = fan.GetFaultMonitorHeader(logical[0]).GetString();
    headers += "==\r\n";
    // Another main unit's monitor of the same name is not this one's.
    FaultMonitorStruct other = logical[0];
    // Only the instance differs from logical[0], which was read through instance 1, so a match by
    // name alone would show up in the golden text.
    other.instance = 0;
    headers += fan.GetFaultMonitorHeader(other).GetString();
    headers += "==\r\n";
    headers += fan.GetFaultMonitorHeader(own[1]).GetString();
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(headers, "fault_monitor_header.txt");
}

// Notes the log requests that reach the second link.
struct LogRecorder : objects_test::QuilClientDouble
{
    ServiceResult ReadPostMortemLog(FuncType unit, int instance, CString& log, ProgressRptFunc) override
    {
        // The type and instance are noted as they arrive, and each override fills the log with a
        // text of its own, so the test can tell which request answered.
        calls.push_back("PostMortem(" + std::to_string(unit) + "," + std::to_string(instance) + ")");
        log = "post-mortem";
        return srOK;
    }
    ServiceResult ReadREAdditionalLog(FuncType unit, int instance, CString& log, ProgressRptFunc) override
    {
        calls.push_back("REAdditional(" + std::to_string(unit) + "," + std::to_string(instance) + ")");
        log = "additional";
        return srOK;
    }
};

TEST_F(UnitBaseTest, OnlyARadioUnitReadsItsLogsOverTheSecondLink)
{
    LogRecorder recorder;
    SetQuil_Client(&recorder);
    HoldStation(12, 34);
    CRU_ActiveObj unit("RUS", 1, FuncType(5), -1, Velk_ObjectType(-1));
    unit.AddFuncId(FuncType(5), 1);
    CString log("kept");
    // The call names type 151, but the unit's list holds only type 5, so it is refused before the
    // link is used and the log keeps its text.
    EXPECT_EQ(unit.GetPostMortemLog(1, log, FuncType(151), nullptr), srError);
    EXPECT_EQ(unit.GetREAdditionalLog(1, log, FuncType(151), nullptr), srError);
    EXPECT_EQ(log, "kept");
    EXPECT_TRUE(recorder.calls.empty());
    unit.AddFuncId(FuncType(151), 1);
    // Having the 151 function is what opens the way. The instance asked for, 4, is passed on as
    // given, although the unit's own function is instance 1.
    EXPECT_EQ(unit.GetPostMortemLog(4, log, FuncType(151), nullptr), srOK);
    EXPECT_EQ(log, "post-mortem");
    EXPECT_EQ(unit.GetREAdditionalLog(4, log, FuncType(151), nullptr), srOK);
    EXPECT_EQ(log, "additional");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"PostMortem(151,4)", "REAdditional(151,4)"}));
    // The recorder is a local, so the fixture's client is put back before it goes out of scope.
    // The checks above are EXPECTs, which carry on after a failure; an ASSERT there would return
    // early and leave the global client pointing at a destroyed object.
    SetQuil_Client(&quil);
}

} // namespace
