// The station object's faulty-unit report and flags over a station of a main unit, a TRU carrying
// TRX 0 and 1, and a fan, their fault monitors defined, the second link's fault read answered by the test.
#include "unit_station.h"

#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/ru.h"

#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

constexpr FuncType kFan = FuncType(12);

class KolmFaultyTest : public UnitStationTest
{
protected:
    void SetUp() override
    {
        UnitStationTest::SetUp();
        auto units = UnitsOf({{0, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {7, 0, 'E'}, {12, 0, 'E'}});
        HoldStation(12, 34, oms_kolm_struct_rev_55_0, units);
        Place(FuncType(12), 0, 0, 0, 1, 2);
        Place(FuncType(1), 0, 0, 0, 2, 1);
        Place(FuncType(1), 1, 0, 0, 2, 5);
        manager->CreateObjects();
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
        quil.quilState = dstConnected;
        quil.scriptMonitors = true;
        quil.offered[""] = {"O4", "FAN0", "TRU0"};
        fan = manager->GetRU_Obj(kFan, 0);
        tru = manager->GetRU_Obj(FuncType(1), 0);
        ASSERT_NE(fan, nullptr);
        ASSERT_NE(tru, nullptr);
        Define(*fan, "OMS/RU/FAN-0/FAULT_STATUS", "FAN0", "Fault status", FuncType(0), 0);
        Define(*fan, "OMS/RU/FAN-0/SPEED", "FS0", "Speed", FuncType(0), 0);
        Define(*fan, "OMS/BUS/X/FAULT_STATUS", "", "Fault Status for X Bus", FuncType(0), 0);
        Define(*tru, "OMS/RU/TRU-1/FAULT_STATUS", "TRU1", "Fault status", FuncType(1), 1);
    }
    void TearDown() override
    {
        for (int capability : {30, 31})
            ::SetCapabilities(Kolm_CapabilitieType(capability), false);
        UnitStationTest::TearDown();
    }

    static void Define(CRU_Obj& unit, const char* name, const char* shortName, const char* label,
                       FuncType node, int instance)
    {
        unit.AddStatusParam(name, shortName, label, 2, node, instance);
        unit.GetStatusParams().Add(
            new StatusParamStruct(*unit.GetStatusParamDefs().GetAt(unit.GetStatusParamDefs().GetSize() - 1)));
    }
    static std::string Name(CBaseObject* object)
    {
        CString name;
        object->GetName(name);
        return name.GetString();
    }

    // The answer: the entries whose monitor names are listed become faulty, "O4" reports the items;
    // `sent` keeps the monitor names asked for.
    void Answer(ServiceResult result, std::vector<std::string> faulty, std::string o4 = "",
                std::vector<std::string> notRead = {})
    {
        quil.faultyRUs = [=, this](CArray<FaultMonitorStruct>& entries, CArray<CString>& rejected)
        {
            sent.clear();
            for (INT_PTR i = 0; i < entries.GetSize(); ++i)
            {
                FaultMonitorStruct& entry = entries[i];
                sent.push_back(
                    std::string(entry.monitorName.GetString()) +
                    (entry.alternativeName.IsEmpty() ? "" : "/" + std::string(entry.alternativeName)));
                for (const std::string& name : faulty)
                    entry.faulty = entry.faulty || entry.monitorName == name.c_str();
                if (entry.monitorName == "O4" && !o4.empty())
                {
                    entry.faulty = true;
                    entry.command = o4.c_str();
                }
            }
            for (const std::string& unit : notRead)
                rejected.Add(unit.c_str());
            return result;
        };
    }

    CKolm_Obj* kolm = nullptr;
    CRU_Obj* fan = nullptr;
    CRU_Obj* tru = nullptr;
    std::vector<std::string> sent;
};

TEST_F(KolmFaultyTest, ReportWithoutTheStationMonitorSendsEveryMonitor)
{
    Answer(srOK, {"OMS/RU/FAN-0/FAULT_STATUS", "OMS/BUS/X/FAULT_STATUS"});
    CString report = "old";
    EXPECT_EQ(kolm->GetFaultyRUs(report), srOK);
    // No filter, no "O4"; both of the fan's own monitors and its logical one.
    EXPECT_EQ(sent.size(), 4u);
    for (const std::string& name : sent)
        EXPECT_EQ(name.find("O4"), std::string::npos);
    const std::string fanName = Name(fan);
    EXPECT_NE(std::string(report).find(fanName + "\r\n  in Cabinet: 0\r\n"), std::string::npos) << report;
    EXPECT_NE(std::string(report).find("X Bus"), std::string::npos) << report;
}

TEST_F(KolmFaultyTest, StationMonitorFiltersAndNamesEachUnitOnce)
{
    ::SetCapabilities(Kolm_CapabilitieType(30), true);
    ::SetCapabilities(Kolm_CapabilitieType(31), true);
    // The fan is reported by its own monitor and in "O4"; "O4" also names the TRU, an item without a
    // dash, an empty item and units that do not exist.
    Answer(srOK, {"OMS/RU/FAN-0/FAULT_STATUS"}, "12-0, 1-0, 7, , 99-3, 12-9, 1-1");
    CString report;
    EXPECT_EQ(kolm->GetFaultyRUs(report), srOK);
    // Only fault-status monitors stay; a short name the station lacks (TRU1) is dropped.
    // (the logical one has no short name).
    EXPECT_EQ(sent, (std::vector<std::string>{"OMS/RU/TRU-1/FAULT_STATUS", "OMS/RU/FAN-0/FAULT_STATUS/FAN0",
                                              "O4"}));
    const std::string text = report.GetString();
    const std::string fanName = Name(fan);
    EXPECT_EQ(text.find(fanName), text.rfind(fanName)) << text;
    CString truText;
    tru->GetFaltyRUString(truText);
    EXPECT_NE(text.find(std::string(truText) + "\r\n  in Cabinet: "), std::string::npos) << text;
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(KolmFaultyTest, EmptyTimeoutAndUnreadMainUnits)
{
    struct Case
    {
        const char* what;
        ServiceResult answer;
        std::vector<std::string> notRead;
        ServiceResult result;
        const char* report;
    };
    const Case cases[] = {
        {"nothing found", srOK, {}, srUndefined, ""},
        {"a time-out",
         ServiceResult(14),
         {},
         ServiceResult(14),
         "No faults found on checked RUs\r\n ** Timeout received **\r\n  could not read all fault "
         "monitors\r\n"},
        {"main units not read",
         srOK,
         {"DXU", "TRU 1"},
         srOK,
         "No faults found on checked RUs\r\n\r\nCould not check faultstatus for RUs handled                  "
         "\r\n"
         "by the following main RUs:\r\nDXU\r\nTRU 1\r\n"},
        {"the link lost", ServiceResult(2), {}, ServiceResult(2), ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Answer(c.answer, {}, "", c.notRead);
        CString report = "old";
        EXPECT_EQ(kolm->GetFaultyRUs(report), c.result);
        EXPECT_EQ(report, c.report);
    }
}

TEST_F(KolmFaultyTest, FlagsSetThroughTheContainingUnit)
{
    CRU_Obj* const dxu = manager->GetRU_Obj(FuncType(0), 0);
    ASSERT_NE(dxu, nullptr);
    dxu->SetFaulty(true);
    // Without the station monitor the faulty entries mark their units; every other is cleared.
    Answer(srOK, {"OMS/RU/TRU-1/FAULT_STATUS"});
    EXPECT_EQ(kolm->SetFaultyRUs(), srOK);
    EXPECT_EQ(sent.size(), 3u); // the unit monitors only, not the logical one
    EXPECT_TRUE(tru->GetFaulty());
    EXPECT_FALSE(fan->GetFaulty());
    EXPECT_FALSE(dxu->GetFaulty());

    // With it only "O4" is read; TRX 1 marks the TRU that carries it, the fan its own item; items
    // naming nothing are skipped.
    ::SetCapabilities(Kolm_CapabilitieType(31), true);
    Answer(srOK, {}, "1-1,5,200-7,-3");
    EXPECT_EQ(kolm->SetFaultyRUs(), srOK);
    EXPECT_EQ(sent, std::vector<std::string>{"O4"});
    EXPECT_TRUE(tru->GetFaulty());
    EXPECT_FALSE(fan->GetFaulty());
    Answer(srOK, {}, "12-0");
    EXPECT_EQ(kolm->SetFaultyRUs(), srOK);
    EXPECT_FALSE(tru->GetFaulty());
    EXPECT_TRUE(fan->GetFaulty());
    EXPECT_EQ(NewErrors(), "");
}

} // namespace
