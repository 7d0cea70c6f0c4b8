// The cabinet sub-unit on the real kolm: its texts by cabinet type, power system, revision and station
// family, and its hardware-information writes on the cabinet type whose one object carries the SCU.
#include "unit_station.h"

#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <string>

namespace
{

using objects_test::UnitStationTest;

constexpr FuncType kSub = FuncType(102);
constexpr FuncType kSCU = FuncType(142);

class CabinetSubTest : public UnitStationTest
{
protected:
    void HoldSub(int cabinetType, const char* model, int powerSystem,
                 OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back({KindOf(kSub), 1, kSub, 0});
        units.push_back({KindOf(kSCU), KindOf(kSCU) == KindOf(kSub) ? 2 : 1, kSCU, 0});
        HoldStation(cabinetType, powerSystem, rev, units, model);
    }
};

TEST_F(CabinetSubTest, TextsByCabinetPowerSystemRevisionAndFamily)
{
    struct Case
    {
        const char* name;
        int cabinetType;
        const char* model;
        int powerSystem;
        OMS_kolm_struct_rev_type rev;
    } const cases[] = {
        {"climate cabinet, voltage", 11, "Kolm_Buxe", 34, oms_kolm_struct_rev_55_0},
        {"climate cabinet, power system without voltage", 11, "Kolm_Buxe", 8, oms_kolm_struct_rev_55_0},
        {"power system 0", 12, "Kolm_Hami", 0, oms_kolm_struct_rev_55_0},
        {"newer family", 57, "Kolm Koru", 34, oms_kolm_struct_rev_55_0},
        {"below 11:0", 12, "Kolm_Hami", 34, oms_kolm_struct_rev_10_9},
    };
    std::string texts;
    for (const Case& c : cases)
    {
        HoldSub(c.cabinetType, c.model, c.powerSystem, c.rev);
        CCabinetSub_Obj sub(0);
        sub.AddFuncId(kSub, 0);
        CString text;
        sub.GetInfo(text);
        const int at = text.Find("IDB Info:");
        CMapStringToString macro;
        sub.GetMacroInfo(macro);
        CString climate("(none)"), voltage("(none)");
        macro.Lookup("Climate Name", climate);
        macro.Lookup("System Voltage", voltage);
        texts += std::string("== ") + c.name + "\r\n" + text.Mid(at).GetString() +
                 "\r\n-- Climate Name: " + climate.GetString() + ", System Voltage: " + voltage.GetString() +
                 "\r\n";
        ClearErrorStatus();
    }
    EXPECT_GOLDEN(texts, "cabinet_sub_texts.txt");
}

TEST_F(CabinetSubTest, HardwareWritesOnTheCombinedObject)
{
    HoldSub(51, "Kolm Lafe", 34);
    CCabinetSub_Obj sub(0);
    CString product, revision, serial, text, name;
    EXPECT_EQ(sub.GetHW_Info(product, revision, serial, text, name), srError);
    EXPECT_EQ(sub.SetHW_Info("A", "B", "C", "D"), srError);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    ClearErrorStatus();
    sub.AddFuncId(kSub, 0);
    sub.AddFuncId(kSCU, 0);
    const auto productOf = [&](FuncType funcType)
    {
        CString p, r, s, f, n;
        app->GetHW_Info(funcType, 0, p, r, s, f, n);
        return std::string(p.GetString());
    };
    // The four texts go to both functions; the station library takes them for the cabinet sub-unit only
    // and refuses the SCU with a raise, which ends the walk with its result.
    EXPECT_EQ(sub.SetHW_Info("KRC 4/1", "R1", "S1", "four"), srError);
    EXPECT_EQ(productOf(kSub), "KRC 4/1");
    EXPECT_NE(NewErrors().find("unit == ftCABINET_SUB"), std::string::npos);
    ClearErrorStatus();
    // The seven values go to the cabinet sub-unit only.
    sub.SetHW_Info("KRC 7/1", "R2", "S2", "seven", "CAB", 1, "240101");
    EXPECT_EQ(productOf(kSub), "KRC 7/1");
    EXPECT_EQ(productOf(kSCU), "KRC 131 47/01");
    EXPECT_EQ(NewErrors(), "");
    // The raise stops the walk: the cabinet sub-unit after the SCU keeps its text.
    CCabinetSub_Obj scuFirst(0);
    scuFirst.AddFuncId(kSCU, 0);
    scuFirst.AddFuncId(kSub, 0);
    EXPECT_EQ(scuFirst.SetHW_Info("KRC 9/9", "R9", "S9", "stop"), srError);
    EXPECT_EQ(productOf(kSub), "KRC 7/1");
    ClearErrorStatus();
    CString produced, serviced;
    EXPECT_EQ(sub.GetProduction(produced, serviced), srOK);
    EXPECT_EQ(produced.GetLength(), 6);
}

} // namespace
