// The station object's event-monitor sweeps over its managed objects, by the monitor manager's call
// log, on a station connected over TCP/IP to the simulator; and the station software report for
// several clients.
#include "unit_station.h"

#include "velk/objects/station/managed_objects.h"
#include "velk/objects/units/radio_objects.h"

#include "platform/core/messages.h"

#include <string>
#include <tuple>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

class KolmSweepTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        ::SetCapabilities(Kolm_CapabilitieType(61), false);
        UnitStationTest::TearDown();
    }

    // A main unit and TRXs 0 and 1 expected (2 and 3 prepared) in slots of their own, each its TRU.
    void HoldStationOfTwoTRUs()
    {
        Hold(UnitsOf({{0, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'P'}, {1, 3, 'P'}}), false);
        Place(FuncType(1), 0, 0, 0, 1, 5);
        Place(FuncType(1), 1, 0, 0, 0, 9);
        Place(FuncType(1), 2, 0, 0, 0, 2);
        Place(FuncType(1), 3, 0, 0, 0, 2);
    }

    // "kind,instance" of each station monitor start or stop of the name, in order.
    std::vector<std::string> Calls(const char* verb, const char* name)
    {
        std::vector<std::string> calls;
        const std::string lead = std::string(verb) + " " + name + ",";
        for (const std::string& event : monitors.events)
        {
            if (event.rfind(lead, 0) != 0)
                continue;
            const std::string rest = event.substr(lead.size());
            // A start logs "type,kind,instance", a stop "kind,instance,type".
            if (std::string(verb) == "start")
                calls.push_back(rest.substr(rest.find(',') + 1));
            else
                calls.push_back(rest.substr(0, rest.rfind(',')));
        }
        return calls;
    }
    static std::string KindOf(CBaseObject* object)
    {
        const int index = object->GetIndex();
        return std::to_string(object->GetMonObjectKind()) + "," + std::to_string(index < 0 ? 0 : index);
    }
    // The sweep's order: the central objects, two DPs, the first `mctrs` MCTR objects, then per TRX
    // its controller, transmitter, receiver and eight timeslots.
    std::vector<std::string> SweepOrder(int mctrs, const std::vector<int>& trxs)
    {
        std::vector<std::string> order;
        for (CBaseObject* object : {static_cast<CBaseObject*>(manager->GetSOCF_Obj()),
                                    static_cast<CBaseObject*>(manager->GetAOTF_Obj()),
                                    static_cast<CBaseObject*>(manager->GetAOIS_Obj()),
                                    static_cast<CBaseObject*>(manager->GetAOCON_Obj()),
                                    static_cast<CBaseObject*>(manager->GetAODP_Obj(0)),
                                    static_cast<CBaseObject*>(manager->GetAODP_Obj(1))})
            order.push_back(KindOf(object));
        for (int n = 0; n < mctrs; ++n)
            order.push_back(KindOf(manager->GetAOMCTR_Obj(n)));
        for (const int m : trxs)
        {
            order.push_back(KindOf(manager->GetSOTRXC_Obj(m)));
            order.push_back(KindOf(manager->GetAOTX_Obj(m)));
            order.push_back(KindOf(manager->GetAORX_Obj(m)));
            for (int t = 0; t < 8; ++t)
                order.push_back(KindOf(manager->GetAOTS_Obj(m, t)));
        }
        return order;
    }
};

TEST_F(KolmSweepTest, EventSweepOrderAndItsStop)
{
    HoldStationOfTwoTRUs();
    ConnectStationHoldingTheIdb();
    manager->CreateObjects();
    CKolm_Obj* const kolm = manager->GetKolmObj();
    ASSERT_NE(manager->GetSOCF_Obj(), nullptr);
    // The simulator reports no capability 6: two DPs. The prepared TRXs 2 and 3 take no part.
    EXPECT_EQ(manager->GetAODP_Obj(2), nullptr);
    const std::vector<std::string> expected = SweepOrder(0, {0, 1});
    CString name("EV");
    CArray<CString*> names;
    names.Add(&name);
    int handle = 0;
    monitors.events.clear();
    kolm->StartEventMon(&handle, names, nullptr, nullptr);
    EXPECT_EQ(Calls("start", "EV"), expected);
    EXPECT_EQ(NewErrors(), "");

    monitors.events.clear();
    kolm->StopMonitor(&handle);
    EXPECT_EQ(Calls("stop", "EV"), expected);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    EXPECT_EQ(NewErrors(), "");
}

// With capability 61 the MCTR objects follow the DPs; a station without TRUs sweeps its central
// objects alone. A report waiting when an object's monitor starts is handled before the next object's.
TEST_F(KolmSweepTest, MCTRsJoinWithCapability61AndAReportIsHandledBetweenObjects)
{
    struct Case
    {
        const char* what;
        std::vector<std::tuple<int, int, char>> functions;
        bool capability61;
        int mctrs; // swept
        int trus;  // swept (TRX 0 or none)
    };
    const Case cases[] = {
        {"MCTRs without 61", {{0, 0, 'E'}, {1, 0, 'E'}, {153, 0, 'E'}, {153, 1, 'P'}}, false, 0, 1},
        {"MCTRs with 61: the expected one",
         {{0, 0, 'E'}, {1, 0, 'E'}, {153, 0, 'E'}, {153, 1, 'P'}},
         true,
         1,
         1},
        {"no TRU", {{0, 0, 'E'}}, true, 0, 0},
    };
    static std::vector<std::string>* journal = nullptr;
    journal = &monitors.events;
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
    {
        if (message != WM_USER)
            return DefWindowProc(hwnd, message, wParam, lParam);
        journal->push_back("report");
        return 0;
    };
    wc.lpszClassName = "Velk Sweep Test Reports";
    RegisterClass(&wc);
    HWND reports =
        CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(reports, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        manager->DeleteObjects();
        Hold(UnitsOf(c.functions), false);
        SetState(5);
        ::SetCapabilities(Kolm_CapabilitieType(61), c.capability61);
        manager->CreateObjects();
        const std::vector<std::string> expected =
            SweepOrder(c.mctrs, c.trus == 0 ? std::vector<int>{} : std::vector<int>{0});
        CString name("EV");
        CArray<CString*> names;
        names.Add(&name);
        int handle = 0;
        monitors.events.clear();
        PostMessage(reports, WM_USER, 0, 0);
        manager->GetKolmObj()->StartEventMon(&handle, names, nullptr, nullptr);
        EXPECT_EQ(Calls("start", "EV"), expected);
        ASSERT_GE(monitors.events.size(), 3u);
        EXPECT_EQ(monitors.events[0].rfind("start EV,", 0), 0u);
        EXPECT_EQ(monitors.events[1], "report");
        manager->GetKolmObj()->StopMonitor(&handle);
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
        EXPECT_EQ(NewErrors(), "");
    }
    DestroyWindow(reports);
}

// Two clients share the monitors; a window registered twice goes in one stop; the combined text
// leaves out empty unit texts.
TEST_F(KolmSweepTest, SoftwareReportForSeveralClients)
{
    HoldStationOfTwoTRUs();
    manager->CreateObjects();
    CKolm_Obj* const kolm = manager->GetKolmObj();
    CDXU_Obj* const dxu = manager->GetDXU_Obj();
    ASSERT_NE(dxu, nullptr);
    // TRUs 0 and 1 expected, TRU 2 (TRXs 2 and 3) prepared.
    ASSERT_EQ(manager->GetNoOfRU(FuncType(1)), 3);
    static std::vector<std::string> seen;
    seen.clear();
    const CKolm_Obj::SW_ReportFunc report = [](const void* window, const CString* text)
    { seen.push_back(std::to_string(*static_cast<const int*>(window)) + ":" + text->GetString()); };
    const int first = 1;
    const int second = 2;
    kolm->StartSW_Mon(&first, report);
    kolm->StartSW_Mon(&second, report);
    kolm->StartSW_Mon(&second, report);
    EXPECT_EQ(dxu->GetNoOfSW_Users(), 1);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(manager->GetTRU_Obj(n)->GetNoOfSW_Users(), manager->GetTRU_Obj(n)->IsExpected() ? 1 : 0)
            << n;

    using User = CRU_MainObj::SW_MonitorUser;
    CKolm_Obj::MainRU_SW_Report(User::MainUnit(FuncType(1), 0), "TRU 0 SW");
    EXPECT_EQ(kolm->GetCombinedSW_Text(), "\r\nTRU 0 SW\r\n");
    CKolm_Obj::MainRU_SW_Report(User::MainUnit(FuncType(0), 0), "DXU SW");
    CKolm_Obj::MainRU_SW_Report(User::MainUnit(FuncType(1), 1), "");
    EXPECT_EQ(kolm->GetCombinedSW_Text(), "DXU SW\r\nTRU 0 SW\r\n");
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen.back(), "2:DXU SW\r\nTRU 0 SW\r\n");

    // A unit the station has no slot for changes nothing.
    seen.clear();
    CKolm_Obj::MainRU_SW_Report(User::MainUnit(FuncType(1), 12), "TRU 12");
    CKolm_Obj::MainRU_SW_Report(User::MainUnit(FuncType(5), 0), "PSU");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(kolm->GetCombinedSW_Text(), "DXU SW\r\nTRU 0 SW\r\n");
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("Unknown RU Type"), std::string::npos);
    ClearErrorStatus();

    kolm->StopSW_Mon(&second);
    EXPECT_EQ(kolm->GetNoOfSW_Clients(), 1);
    EXPECT_EQ(dxu->GetNoOfSW_Users(), 1);
    kolm->StopSW_Mon(&first);
    EXPECT_EQ(kolm->GetNoOfSW_Clients(), 0);
    EXPECT_EQ(dxu->GetNoOfSW_Users(), 0);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(manager->GetTRU_Obj(n)->GetNoOfSW_Users(), 0) << n;
}

} // namespace
