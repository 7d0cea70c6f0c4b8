// The CDU object on the real kolm: its type and type text from the letters of its name, the mended
// reads of a name that ends too early, and the power-supervision flag kept on a refused set.
#include "unit_station.h"

#include "velk/objects/units/unit_classes.h"

#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

constexpr FuncType kCDU = FuncType(4);

class CduTest : public UnitStationTest
{
protected:
    // The station with CDU 0 of the name given (its logical id is the name and the unit's port).
    void HoldCdu(const char* name)
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back({dbh_MainFunction, 60, FuncType(0), 0});
        units.push_back({KindOf(kCDU), kNumber, kCDU, 0});
        HoldStation(12, 34, oms_kolm_struct_rev_55_0, units);
        Rename(name);
    }
    void Rename(const char* name)
    {
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        Namer::SetType(*global_IDB, KindOf(kCDU), kNumber, name);
    }
    const int kNumber = KindOf(kCDU) == dbh_PassiveFunction ? 7 : 2;
};

// The trace note of an unknown type is written out while the traces are on.
struct TracesOn
{
    TracesOn() { EnableVelkTraces(1); }
    ~TracesOn() { EnableVelkTraces(0); }
};

TEST_F(CduTest, EveryTypeOfTheTableAndItsText)
{
    const TracesOn traces;
    HoldCdu("CDU-A");
    struct Case
    {
        const char* name;
        int type;
        const char* text;
    } const cases[] = {
        {"CDU-A", 1, "A"},    {"CDU-C", 2, "C"},  {"CDU-C+", 2, "C+"},  {"CDU-+", 4, "-+"},
        {"CDU-V", 5, "V"},    {"CDU-X", 6, "X"},  {"CDU-MD", 7, "M"},   {"CDU-ME", 7, "ME"},
        {"CDU-G", 8, "G"},    {"CDU-F", 9, "F"},  {"CDU-L", 10, "L"},   {"CDU-N", -3, "N"},
        {"CDU-J", -4, "J"},   {"CDU-T", -5, "T"}, {"CDU-MA", -6, "MA"}, {"CDU-MB", -7, "MB"},
        {"CDU-MC", -8, "MC"}, {"CDU-K", -9, "K"}, {"CDU-MF", -11, "M"}, {"CDU-MG", -12, "M"},
        {"CDU-Q", -1, "Q"},   {"CDU-D", -1, "D"},
    };
    for (const Case& c : cases)
    {
        Rename(c.name);
        CCDU_Obj cdu(0);
        cdu.AddFuncId(kCDU, 0);
        NewErrors();
        EXPECT_EQ(int(cdu.GetCDU_Type()), c.type) << c.name;
        CString text;
        cdu.GetCDU_Type(text);
        EXPECT_EQ(std::string(text.GetString()), c.text) << c.name;
        EXPECT_EQ(NewErrors().find("Default statement reached, CDU type unknown") != std::string::npos,
                  c.type == -1)
            << c.name;
    }
}

// A unit whose name is given as it stands (a name of the station's own, without the port).
struct NamedCdu : CCDU_Obj
{
    NamedCdu(const char* name) : CCDU_Obj(0) { m_displayName = name; }
};

TEST_F(CduTest, ANameThatEndsBeforeItsLettersIsOfNoType)
{
    HoldCdu("CDU-A");
    const TracesOn traces;
    for (const char* name : {"CDU-", "CDU", "CDU-M", ""})
    {
        NamedCdu cdu(name);
        NewErrors();
        EXPECT_EQ(int(cdu.GetCDU_Type()), -1) << name;
        EXPECT_NE(NewErrors().find("Default statement reached, CDU type unknown"), std::string::npos) << name;
        CString text;
        cdu.GetCDU_Type(text);
        EXPECT_EQ(std::string(text.GetString()), std::string(name) == "CDU-M" ? "M" : "") << name;
    }
}

TEST_F(CduTest, ARefusedPowerSupervisionSetKeepsItOn)
{
    HoldCdu("CDU-C+");
    CCDU_Obj cdu(0);
    cdu.AddFuncId(kCDU, 0);
    ConnectStationHoldingTheIdb();
    station.SetResult(21, 5);
    EXPECT_NE(cdu.SetCDU_PowerSupervision(0), srOK);
    EXPECT_EQ(cdu.IsCDU_PowerSupervisionOn(), 1);
    station.SetResult(21, 0);
    EXPECT_EQ(cdu.SetCDU_PowerSupervision(0), srOK);
    EXPECT_EQ(cdu.IsCDU_PowerSupervisionOn(), 0);
    cdu.ResetCDU_PowerSupervision();
    EXPECT_EQ(cdu.IsCDU_PowerSupervisionOn(), 1);
}

} // namespace
