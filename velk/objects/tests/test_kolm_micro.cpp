// The micro station cabinets: the two-mask rule of their operation table on the main unit's cabinet
// and the others, their texts, local/remote and reset of the cabinet's units over the scripted second
// link, the software report per cabinet, and two objects of one index.
#include "unit_station.h"

#include "velk/objects/station/site_objects.h"
#include "velk/objects/units/radio_objects.h"

#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

void NoOperation(CBaseObject*) {}

class KolmMicroTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        CKolm_MicroObj::DeleteAllOper();
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }

    // The main unit in cabinet 0; TRUs 0 and 1 in cabinet 1 (TRU 2 prepared there), TRU 3 in cabinet 0.
    void HoldMicroStation(int cabinetType = 5)
    {
        HoldStation(
            cabinetType, 0, oms_kolm_struct_rev_55_0,
            UnitsOf(
                {{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'P'}, {1, 3, 'E'}}));
        Place(FuncType(0), 0, 0, 0, 0, 0);
        Place(FuncType(1), 0, 1, 0, 0, 1);
        Place(FuncType(1), 1, 1, 0, 0, 2);
        Place(FuncType(1), 2, 1, 0, 0, 3);
        Place(FuncType(1), 3, 0, 0, 0, 4);
        manager->CreateObjects();
        ASSERT_NE(manager->GetDXU_Obj(), nullptr);
        ASSERT_NE(manager->GetTRU_Obj(3), nullptr);
        quil.scriptUnits = true;
        quil.calls.clear();
    }
};

TEST_F(KolmMicroTest, TheCabinetRuleOfTheEntries)
{
    HoldMicroStation();
    CKolm_MicroObj main(0);
    CKolm_MicroObj other(1);
    ASSERT_TRUE(main.IsMainUnitCabinet());
    ASSERT_FALSE(other.IsMainUnitCabinet());
    const int n = main.CBaseObject::GetNoOfOperations();
    // Main cabinet in state 5 only, not elsewhere; main in state 2, elsewhere (flag set) in state 5.
    CKolm_MicroObj::AddOperFunc(9001, 9002, NoOperation, 16, 0, 16, 0, 0);
    CKolm_MicroObj::AddOperFunc(9003, 9004, NoOperation, 2, 1, 16, 2, 5);
    CKolm_MicroObj::AddPopupHeader(9005, 9006, 7);
    ASSERT_EQ(main.GetNoOfOperations(), n + 3);
    EXPECT_EQ(main.GetOperationNameID(n + 1), 9003u);
    EXPECT_EQ(main.GetOperationFooterText(n + 1), 9004u);
    EXPECT_EQ(main.GetPopupType(n + 1), 5);
    EXPECT_EQ(other.GetOperationID(n + 1), &NoOperation);
    EXPECT_EQ(main.GetOperationID(n + 2), nullptr);
    EXPECT_TRUE(CKolm_MicroObj::FindPopupHeader(9005));
    EXPECT_FALSE(CKolm_MicroObj::FindPopupHeader(9006));

    struct Case
    {
        CKolm_MicroObj* object;
        int entry;
        int state;
        bool enabled;
        int itemType;
    };
    const Case cases[] = {
        {&main, 0, 5, true, 0}, {&main, 0, 2, false, 0}, {&other, 0, 5, false, 4}, {&other, 0, 2, false, 4},
        {&main, 1, 2, true, 2}, {&main, 1, 5, false, 2}, {&other, 1, 5, true, 2},  {&other, 1, 2, false, 2},
        {&main, 2, 1, true, 1}, {&main, 2, 5, true, 1},  {&other, 2, 5, false, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.object == &main ? "main" : "other") << " entry " << c.entry
                                        << " state " << c.state);
        SetState(c.state);
        c.object->SetExpected(false); // the rule never asks
        EXPECT_EQ(c.object->IsOperationEnabled(n + c.entry), c.enabled);
        EXPECT_EQ(c.object->GetItemType(n + c.entry), c.itemType);
    }
    CKolm_MicroObj::DeleteOperFunc(9001, 9002, NoOperation);
    EXPECT_EQ(main.GetNoOfOperations(), n + 2);
    // Without a main unit object no cabinet is the main one.
    manager->DeleteObjects();
    EXPECT_FALSE(main.IsMainUnitCabinet());
}

TEST_F(KolmMicroTest, TextsOfTheCabinets)
{
    HoldMicroStation();
    CKolm_MicroObj main(0);
    CKolm_MicroObj other(1);
    const std::string type = g_cabinetTypeConvTableObj.ID_ToText(5, CT_PLAIN_LOOKUP).GetString();
    const std::string power =
        g_powerSystemTypeConvTableObj.ID_ToText(int(app->GetPowerSystem(0)), CT_PLAIN_LOOKUP).GetString();
    const std::string climate =
        g_climateSystemTypeConvTableObj.ID_ToText(int(app->GetClimateSystem(0)), CT_PLAIN_LOOKUP).GetString();
    const std::string body = "    Type: " + type + "\r\n    Power System: " + power +
                             "\r\n    Climate System: " + climate + "\r\n";
    const std::string tei = std::to_string(int(manager->GetDXU_Obj()->GetTEI()));
    CString text = "before\r\n";
    main.GetInfo(text);
    EXPECT_EQ(std::string(text.GetString()), "before\r\nCabinet 0:\r\n" + body + "\r\nTEI: " + tei + "\r\n");
    text.Empty();
    other.GetInfo(text);
    EXPECT_EQ(std::string(text.GetString()), "Cabinet 1:\r\n" + body);

    CMapStringToString macro;
    main.GetMacroInfo(macro);
    CString value;
    EXPECT_TRUE(macro.Lookup("Object Name", value) && value == "MICRO KOLM-0");
    EXPECT_TRUE(macro.Lookup("Cabinet", value) && value == "0");
    EXPECT_TRUE(macro.Lookup("Cabinet Type", value) && std::string(value.GetString()) == type);
    EXPECT_TRUE(macro.Lookup("TEI Value", value) && std::string(value.GetString()) == tei);
    CMapStringToString otherMacro;
    other.GetMacroInfo(otherMacro);
    EXPECT_FALSE(otherMacro.Lookup("TEI Value", value));
    EXPECT_EQ(NewErrors(), "");
}

// A cabinet of type 41 shows its TRU's text and no TEI, also on the main unit's cabinet.
TEST_F(KolmMicroTest, TheSmallestCabinetShowsItsTRUAndNoTEI)
{
    HoldMicroStation(41);
    CKolm_MicroObj main(0, "Kolm Hodu");
    EXPECT_EQ(std::string(main.GetObjectGroup().GetString()), "CMRU");
    CString name;
    main.GetName(name);
    EXPECT_EQ(name, "Kolm Hodu-0");
    CString text;
    main.GetInfo(text);
    CString tru;
    manager->GetTRU_Obj(0)->GetInfo(tru);
    const std::string info = text.GetString();
    // The TRU's own text ends it: no main-unit TEI line before or after.
    const size_t hodu = info.find("\r\nKolm Hodu Info\r\n");
    ASSERT_NE(hodu, std::string::npos);
    EXPECT_EQ(info.substr(hodu), "\r\nKolm Hodu Info\r\n" + std::string(tru.GetString()));
    EXPECT_EQ(info.substr(0, hodu).find("TEI"), std::string::npos);
}

void Restarted(int reason)
{
    static_cast<void>(reason);
}

TEST_F(KolmMicroTest, LocalRemoteAndResetOfTheCabinetsUnits)
{
    HoldMicroStation();
    CKolm_MicroObj main(0);
    CKolm_MicroObj other(1);
    CKolm_MicroObj empty(2);
    // Elsewhere: the first expected TRU of the cabinet only; the reset takes every expected TRU.
    EXPECT_EQ(other.ChangeLocalRemoteState(1), srOK);
    EXPECT_EQ(other.Reset(Restarted, 1), srOK);
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"SetLocalRemoteMode(1,0)", "Reset(1,0)", "Reset(1,1)"}));
    // The last reset's answer is the result.
    quil.unitResult = ServiceResult(11);
    EXPECT_EQ(other.Reset(Restarted, 1), ServiceResult(11));
    quil.unitResult = srOK;
    // A cabinet without units: 25, nothing sent.
    quil.calls.clear();
    EXPECT_EQ(empty.ChangeLocalRemoteState(2), ServiceResult(25));
    EXPECT_EQ(empty.Reset(Restarted, 2), ServiceResult(25));
    EXPECT_TRUE(quil.calls.empty());

    // The main unit's cabinet: the main unit, after every monitor of the terminal has stopped.
    manager->GetDXU_Obj()->StartSW_Mon(CRU_MainObj::SW_MonitorUser::Window(this), nullptr);
    ASSERT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 1);
    EXPECT_EQ(main.ChangeLocalRemoteState(0), srOK);
    EXPECT_EQ(main.Reset(Restarted, 0), srOK);
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"SetLocalRemoteMode(0,0)", "Reset(0,0)"}));
}

struct SW_Window
{
    static inline std::vector<std::string> reports;
    static void Report(const void* window, const CString* text)
    {
        reports.push_back(std::string(static_cast<const char*>(window)) + "|" + text->GetString());
    }
};

char g_windowA[] = "A";
char g_windowB[] = "B";

std::string Report(const CRU_MainObj::SW_MonitorUser& unit, const char* text)
{
    SW_Window::reports.clear();
    CKolm_MicroObj::MainRU_SW_Report(unit, text);
    std::string all;
    for (const std::string& report : SW_Window::reports)
        all += report + ";";
    return all;
}

// Each cabinet starts its own units' software monitors for its windows and stops only those; the
// units report to the cabinet that started them.
TEST_F(KolmMicroTest, TheSoftwareReportPerCabinet)
{
    HoldMicroStation();
    CKolm_MicroObj main(0);
    CKolm_MicroObj other(1);
    CDXU_Obj* const dxu = manager->GetDXU_Obj();
    CTRU_Obj* const tru0 = manager->GetTRU_Obj(0);
    CTRU_Obj* const tru3 = manager->GetTRU_Obj(3);
    main.StartSW_Mon(g_windowA, &SW_Window::Report);
    other.StartSW_Mon(g_windowB, &SW_Window::Report);
    other.StartSW_Mon(g_windowA, &SW_Window::Report);
    EXPECT_EQ(dxu->GetNoOfSW_Users(), 1);
    EXPECT_EQ(tru3->GetNoOfSW_Users(), 1);
    EXPECT_EQ(tru0->GetNoOfSW_Users(), 1);
    EXPECT_EQ(manager->GetTRU_Obj(1)->GetNoOfSW_Users(), 1);
    EXPECT_EQ(manager->GetTRU_Obj(2)->GetNoOfSW_Users(), 0);

    using User = CRU_MainObj::SW_MonitorUser;
    // The main unit's text always ends its line; an empty TRU text adds none.
    EXPECT_EQ(Report({&other, FuncType(1), 1}, "TRU 1 SW"), "B|\r\nTRU 1 SW\r\n;A|\r\nTRU 1 SW\r\n;");
    EXPECT_EQ(Report({&main, FuncType(0), 0}, "DXU SW"), "A|DXU SW\r\n;");
    EXPECT_EQ(Report({&main, FuncType(1), 3}, "TRU 3 SW"), "A|DXU SW\r\nTRU 3 SW\r\n;");
    // A TRU past the twelve places, and a unit of another kind, are refused.
    EXPECT_EQ(Report({&main, FuncType(1), 12}, "x"), "");
    EXPECT_NE(NewErrors().find("Unknown RU Type"), std::string::npos);
    ClearErrorStatus();
    EXPECT_EQ(Report({&main, FuncType(2), 0}, "x"), "");
    EXPECT_NE(NewErrors().find("Unknown RU Type"), std::string::npos);
    ClearErrorStatus();
    // A report for an object that is gone tells no one.
    EXPECT_EQ(Report(User::MainUnit(FuncType(0), 0), "x"), "");

    // The last window of the other cabinet leaves: its TRUs stop, the main cabinet's units go on.
    other.StopSW_Mon(g_windowB);
    EXPECT_EQ(tru0->GetNoOfSW_Users(), 1);
    other.StopSW_Mon(g_windowA);
    EXPECT_EQ(tru0->GetNoOfSW_Users(), 0);
    EXPECT_EQ(manager->GetTRU_Obj(1)->GetNoOfSW_Users(), 0);
    EXPECT_EQ(dxu->GetNoOfSW_Users(), 1);
    EXPECT_EQ(tru3->GetNoOfSW_Users(), 1);
    main.StopSW_Mon(g_windowA);
    EXPECT_EQ(dxu->GetNoOfSW_Users(), 0);
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
}

// A cabinet and a "Kolm Hodu" object may share an index: each leaves the class-wide list alone.
TEST_F(KolmMicroTest, TwoObjectsOfOneIndex)
{
    auto* const cabinet = new CKolm_MicroObj(1);
    auto* const hodu = new CKolm_MicroObj(1, "Kolm Hodu");
    EXPECT_EQ(std::string(hodu->GetObjectGroup().GetString()), "DMRU");
    const INT_PTR before = CKolm_MicroObj::AllMicroObjects().GetSize();
    delete cabinet;
    ASSERT_EQ(CKolm_MicroObj::AllMicroObjects().GetSize(), before - 1);
    bool found = false;
    for (INT_PTR i = 0; i < CKolm_MicroObj::AllMicroObjects().GetSize(); ++i)
        found = found || CKolm_MicroObj::AllMicroObjects()[i] == hodu;
    EXPECT_TRUE(found);
    delete hodu;
    EXPECT_EQ(CKolm_MicroObj::AllMicroObjects().GetSize(), before - 2);
}

TEST_F(KolmMicroTest, ClientValues)
{
    const unsigned int value = CKolm_MicroObj::MakeClientPtr(1, 7);
    EXPECT_EQ(value, 65543u);
    EXPECT_EQ(CKolm_MicroObj::GetFuncType(int(value)), 1u);
    EXPECT_EQ(CKolm_MicroObj::GetRU_Inst(value), 7);
}

} // namespace
