// The station object's MCTR configuration: the report parser over a table of reports, the old-format
// TRX powers, the rebuild of the managed objects, and the load's wait for the report of the TRXC
// hardware-allocation monitor, which reaches the station object as a queued message on the virtual
// clock (a report during the wait, a lost link, the bound, a second load while it runs). Also the
// name-driven starts of that monitor and of the ALD, CC and download monitors.
#include "objects_fixture.h"

#include "velk/objects/config/mctr_power_configuration.h"

#include "platform/core/clock.h"
#include "platform/core/messages.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

using objects_test::ObjectsTest;

constexpr UINT kRun = WM_USER + 17;

// A hidden window that runs what is posted to it, as the link's reports arrive: through the thread's
// message queue, at the next dispatch.
struct Poster
{
    static inline std::deque<std::function<void()>> queued;
    static inline std::map<UINT_PTR, std::function<void()>> timed;
    HWND hwnd = nullptr;

    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == kRun && !queued.empty())
        {
            auto run = std::move(queued.front());
            queued.pop_front();
            run();
            return 0;
        }
        if (message == WM_TIMER)
        {
            KillTimer(hwnd, wParam);
            if (auto found = timed.find(wParam); found != timed.end())
            {
                auto run = std::move(found->second);
                timed.erase(found);
                run();
            }
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    Poster()
    {
        // Each test starts with a fresh message core: the class is registered again.
        WNDCLASS wc{};
        wc.lpfnWndProc = &Poster::Proc;
        wc.lpszClassName = "Velk MCTR Test Poster";
        RegisterClass(&wc);
        hwnd = CreateWindowEx(0, "Velk MCTR Test Poster", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                              nullptr);
        EXPECT_NE(hwnd, nullptr);
    }
    ~Poster()
    {
        DestroyWindow(hwnd);
        queued.clear();
        timed.clear();
    }
    void Post(std::function<void()> run)
    {
        queued.push_back(std::move(run));
        PostMessage(hwnd, kRun, 0, 0);
    }
    void After(UINT ms, std::function<void()> run)
    {
        static UINT_PTR next = 1;
        const UINT_PTR id = next++;
        timed[id] = std::move(run);
        SetTimer(hwnd, id, ms, nullptr);
    }
};

// A report of the monitor as the link hands it on: through the second-link facade to the manager.
void Report(CKolm_Obj* station, const char* name, const char* text)
{
    CQuil_App::MonitorReport(station, station, name, text, srOK);
}

// Twelve values joined by commas.
std::string Row(std::vector<std::string> values)
{
    values.resize(12, "-");
    std::string row;
    for (size_t i = 0; i < values.size(); ++i)
        row += (i > 0 ? "," : "") + values[i];
    return row;
}

class KolmMctrTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
    }
    void TearDown() override
    {
        CKolm_Obj::SetMO_RebuiltFunc(nullptr);
        velk::InstallClock(nullptr);
        ::SetCapabilities(Kolm_CapabilitieType(30), false);
        ObjectsTest::TearDown();
    }

    // A main unit of the RU type and a TRX, at the revision; its objects built.
    void HoldMain(BYTE ruType = 1, OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        Hold({{dbh_MainFunction, 1, FuncType(0), 0, 'E'}, {dbh_MainFunction, 2, FuncType(1), 0, 'E'}}, false,
             rev);
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        Types::SetType(*global_IDB, dbh_MainFunction, 1, "DXU", ruType);
        manager->CreateObjects();
    }

    // Connected with the station's IDB, the allocation monitor offered.
    void Connected()
    {
        SetState(5);
        quil.quilState = dstConnected;
        quil.scriptMonitors = true;
        quil.offered[""] = {"O16"};
    }

    Kolm_MCTR_Configuration Stored()
    {
        Kolm_MCTR_Configuration record;
        kolm->GetMCTR_Configuration(record);
        return record;
    }
    Kolm_MCTR_Configuration FromIdb()
    {
        Kolm_MCTR_Configuration record;
        EXPECT_EQ(manager->GetApp()->GetKolm_MCTR_Configuration(record), srOK);
        return record;
    }
    int Starts() const
    {
        int n = 0;
        for (const std::string& call : quil.calls)
            n += call.rfind("StartMonitor", 0) == 0 ? 1 : 0;
        return n;
    }

    CObjectManager* manager = nullptr;
    CKolm_Obj* kolm = nullptr;
};

TEST_F(KolmMctrTest, ReportsParsedIntoTheRecord)
{
    HoldMain();
    const DWORD none = 65535;
    struct Case
    {
        const char* what;
        std::string report;
        ServiceResult result;
        DWORD mctrs;
        DWORD trxs;
        std::vector<DWORD> mapping; // the first entries; the rest 255
        std::vector<DWORD> powers;  // the first entries; the rest 65535
        std::vector<DWORD> milliwatts;
    };
    const Case cases[] = {
        {"newer labels",
         "TRX to MCTR Mapping: " + Row({"0", "0", "1"}) + "\r\n*0.1dBm: " + Row({"430", "400"}) +
             "\r\nmwatt: " + Row({"20000", "10000"}) + "\r\n",
         srOK,
         12,
         3,
         {0, 0, 1},
         {430, 400},
         {20000, 10000}},
        {"values by line feed, the supporting-instance label ignored",
         "TRX to MCTR Mapping:\n2\n3\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\nSupporting MCTR instance: 2,3\nMCTR: " +
             Row({"-", "-", "380"}) + "\nmwatt: " + Row({}),
         srOK,
         12,
         2,
         {2, 3},
         {none, none, 380},
         {}},
        {"out of range and empty mapping values allocate nothing",
         "TRX to MCTR Mapping: 12,-1,99, ,11," + Row({}) + "\n*0.1dBm: " + Row({}) + "\nmwatt: " + Row({}),
         srOK,
         12,
         1,
         {255, 255, 255, 255, 11},
         {},
         {}},
        {"a report cut short in the mapping", "TRX to MCTR Mapping: 0,1", srError, 12, 2, {}, {}, {}},
        {"a short power list and no milliwatt label",
         "TRX to MCTR Mapping: " + Row({"0"}) + "\n*0.1dBm: 430",
         srOK,
         12,
         1,
         {0},
         {430},
         {}},
        {"not supported", "The Kolm does not support this function.", srError, 0, 0, {}, {}, {}},
        {"no mapping label", "*0.1dBm: " + Row({}), srError, 12, 0, {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kolm->StoreMCTR_Configuration(c.report.c_str()), c.result);
        const Kolm_MCTR_Configuration record = Stored();
        EXPECT_EQ(record.value[0], c.mctrs);
        EXPECT_EQ(record.value[25], c.trxs);
        if (c.result != srOK)
            continue;
        for (int i = 0; i < 12; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(record.value[38 + i], size_t(i) < c.mapping.size() ? c.mapping[size_t(i)] : 255u);
            EXPECT_EQ(record.value[1 + i], size_t(i) < c.powers.size() ? c.powers[size_t(i)] : none);
            EXPECT_EQ(record.value[13 + i], size_t(i) < c.milliwatts.size() ? c.milliwatts[size_t(i)] : none);
        }
    }
    EXPECT_EQ(NewErrors(), "");
}

// Older stations give only the MCTR powers: each TRX gets its share of its MCTR's level (the next
// row when the count has none); the newer format leaves the TRX powers alone.
TEST_F(KolmMctrTest, OlderFormatSpreadsTheMctrPowerOverItsTrxs)
{
    HoldMain();
    ASSERT_EQ(kolm->StoreMCTR_Configuration(
                  ("TRX to MCTR Mapping: " + Row({"0"}) + "\nMCTR: " + Row({"430"}) + "\nmwatt: " + Row({}))
                      .c_str()),
              srOK);
    Kolm_MCTR_Configuration record = Stored();
    const int row = CMCTR_PowerConfiguration::FindPowerLevelByCode(430);
    ASSERT_NE(row, 17);
    DWORD expected = DWORD(CMCTR_PowerConfiguration::LookupPowerLevel(row, 1));
    if (expected == 65535)
        expected = DWORD(CMCTR_PowerConfiguration::LookupPowerLevel(row + 1, 1));
    EXPECT_EQ(record.value[25], 1u);
    EXPECT_EQ(record.value[26], expected);
    for (int trx = 1; trx < 12; ++trx)
        EXPECT_EQ(record.value[26 + trx], 65535u) << trx;

    // A power no level has gives no TRX power.
    ASSERT_EQ(kolm->StoreMCTR_Configuration(("TRX to MCTR Mapping: " + Row({"0", "0"}) +
                                             "\nMCTR: " + Row({"1"}) + "\nmwatt: " + Row({}))
                                                .c_str()),
              srOK);
    ASSERT_EQ(CMCTR_PowerConfiguration::FindPowerLevelByCode(1), 17);
    record = Stored();
    EXPECT_EQ(record.value[26], 65535u);
    EXPECT_EQ(record.value[27], 65535u);

    // The newer format keeps the TRX powers the record had.
    record.value[26] = 123;
    ASSERT_EQ(kolm->StoreMCTR_Configuration(("TRX to MCTR Mapping: " + Row({"0"}) +
                                             "\n*0.1dBm: " + Row({"430"}) + "\nmwatt: " + Row({}))
                                                .c_str()),
              srOK);
    EXPECT_EQ(Stored().value[26], 65535u); // still what the older report left
}

TEST_F(KolmMctrTest, NotConfiguredTakesTheIdbsRecord)
{
    HoldMain();
    ASSERT_EQ(kolm->StoreMCTR_Configuration(
                  ("TRX to MCTR Mapping: " + Row({"3"}) + "\n*0.1dBm: " + Row({"1"}) + "\nmwatt: " + Row({}))
                      .c_str()),
              srOK);
    EXPECT_EQ(kolm->StoreMCTR_Configuration("MCTR Not configured"), srOK);
    const Kolm_MCTR_Configuration idb = FromIdb();
    const Kolm_MCTR_Configuration stored = Stored();
    // The IDB keeps no milliwatt values.
    for (int i = 0; i < 50; ++i)
    {
        if (i < 13 || i >= 25)
        {
            EXPECT_EQ(stored.value[i], idb.value[i]) << i;
        }
    }
}

// A report rebuilds the managed objects on a main unit of RU type 4 from IDB revision 173 (28:0) on.
TEST_F(KolmMctrTest, ReportRebuildsTheManagedObjectsOnRadioStations)
{
    static int rebuilt = 0;
    CKolm_Obj::SetMO_RebuiltFunc([] { ++rebuilt; });
    const std::string report =
        "TRX to MCTR Mapping: " + Row({"0", "0"}) + "\n*0.1dBm: " + Row({"430"}) + "\nmwatt: " + Row({});
    struct Case
    {
        BYTE ruType;
        OMS_kolm_struct_rev_type rev;
        int rebuilds;
    };
    for (const Case& c : {Case{4, oms_kolm_struct_rev_28_0, 1}, Case{4, oms_kolm_struct_rev_27_0, 0},
                          Case{1, oms_kolm_struct_rev_28_0, 0}})
    {
        SCOPED_TRACE(testing::Message() << "RU type " << int(c.ruType) << " rev " << int(c.rev));
        manager->DeleteObjects();
        HoldMain(c.ruType, c.rev);
        rebuilt = 0;
        EXPECT_EQ(kolm->StoreMCTR_Configuration(report.c_str()), srOK);
        EXPECT_EQ(rebuilt, c.rebuilds);
        if (c.rebuilds > 0)
        {
            EXPECT_NE(manager->GetSOTRXC_Obj(0), nullptr);
            EXPECT_NE(manager->GetSOTRXC_Obj(1), nullptr);
        }
    }
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(KolmMctrTest, LoadOutsideTheConnectionReadsTheIdb)
{
    HoldMain();
    quil.scriptMonitors = true;
    quil.calls.clear();
    Kolm_MCTR_Configuration out;
    out.value[13] = 777; // the caller's milliwatt values stay
    kolm->LoadKolm_MCTR_Configuration(out, false, "O16");
    EXPECT_TRUE(quil.calls.empty());
    const Kolm_MCTR_Configuration idb = FromIdb();
    EXPECT_EQ(out.value[0], idb.value[0]);
    EXPECT_EQ(out.value[13], 777u);
    // Connected, the IDB is read when asked for it.
    Connected();
    kolm->LoadKolm_MCTR_Configuration(out, true, "O16");
    EXPECT_TRUE(quil.calls.empty());
}

TEST_F(KolmMctrTest, LoadWaitsForTheReportPostedDuringTheWait)
{
    velk::CVirtualClock clock;
    velk::InstallClock(&clock);
    HoldMain();
    Connected();
    Poster poster;
    const std::string report =
        "TRX to MCTR Mapping: " + Row({"1", "1"}) + "\n*0.1dBm: " + Row({"-", "410"}) + "\nmwatt: " + Row({});
    quil.insideStart = [&] { poster.After(50, [&] { Report(kolm, "O16", report.c_str()); }); };
    const ULONGLONG before = GetTickCount64();
    Kolm_MCTR_Configuration out;
    kolm->LoadKolm_MCTR_Configuration(out, false, "O16");
    EXPECT_GE(GetTickCount64() - before, 50u);
    EXPECT_LT(GetTickCount64() - before, 30000u);
    EXPECT_EQ(out.value[25], 2u);
    EXPECT_EQ(out.value[38], 1u);
    EXPECT_EQ(out.value[2], 410u);
    EXPECT_EQ(Starts(), 1);
    EXPECT_TRUE(manager->IsMonitorStarted(kolm, "O16"));

    // The monitor runs: a second load copies the last report without waiting; a later report
    // refreshes the record.
    quil.insideStart = nullptr;
    poster.Post(
        [&]
        {
            Report(kolm, "O16",
                   ("TRX to MCTR Mapping: " + Row({"4"}) + "\n*0.1dBm: " + Row({}) + "\nmwatt: " + Row({}))
                       .c_str());
        });
    const ULONGLONG second = GetTickCount64();
    kolm->LoadKolm_MCTR_Configuration(out, false, "O16");
    EXPECT_EQ(GetTickCount64(), second);
    EXPECT_EQ(out.value[38], 1u);
    EXPECT_EQ(Starts(), 1);
    velk::PumpWaitingMessages();
    kolm->LoadKolm_MCTR_Configuration(out, false, "O16");
    EXPECT_EQ(out.value[38], 4u);
    kolm->StopMonitor(kolm);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(KolmMctrTest, LoadEndsOnALostLinkAndAtItsBound)
{
    velk::CVirtualClock clock;
    velk::InstallClock(&clock);
    HoldMain();
    Connected();
    Poster poster;
    // A lost link ends the wait with the stored record.
    ASSERT_EQ(
        kolm->StoreMCTR_Configuration(
            ("TRX to MCTR Mapping: " + Row({"5"}) + "\n*0.1dBm: " + Row({}) + "\nmwatt: " + Row({})).c_str()),
        srOK);
    quil.insideStart = [&] { poster.After(1000, [&] { quil.quilState = dstDisconnected; }); };
    const ULONGLONG before = GetTickCount64();
    Kolm_MCTR_Configuration out;
    kolm->LoadKolm_MCTR_Configuration(out, false, "O16");
    EXPECT_EQ(GetTickCount64() - before, 1000u);
    EXPECT_EQ(out.value[38], 5u);
    kolm->StopMonitor(kolm);

    // No report and no loss: the wait ends at its bound (30 s unless set) with the stored record.
    quil.quilState = dstConnected;
    quil.insideStart = nullptr;
    const ULONGLONG start = GetTickCount64();
    kolm->LoadKolm_MCTR_Configuration(out, false, "O16");
    EXPECT_EQ(GetTickCount64() - start, 30000u);
    EXPECT_EQ(out.value[38], 5u);
    kolm->StopMonitor(kolm);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
}

// The three name-driven starts over their table, and the download monitor.
TEST_F(KolmMctrTest, NameDrivenStarts)
{
    HoldMain();
    Connected();
    static std::vector<std::string> texts;
    texts.clear();
    const MonitorReportFunc callback = [](void*, CBaseObject*, const CString& name, const CString& text)
    { texts.push_back(std::string(name.GetString()) + ": " + text.GetString()); };
    using Start = ServiceResult (CKolm_Obj::*)(void*, MonitorReportFunc, MonitorStopFunc, const CString&);
    struct Case
    {
        const char* what;
        Start start;
        ServiceResult list; // the list query's answer
        bool offered;
        ServiceResult began; // the start's answer
        ServiceResult result;
        const char* text; // the callback's, or null
        bool running;
    };
    const char* const notSupported = "R79: The Kolm does not support this function.";
    // In this order: the short-monitor cache keeps the last list the station gave, and a list query
    // that fails answers from it.
    const Case cases[] = {
        {"ALD list cancelled", &CKolm_Obj::StartALD_StatusMon, ServiceResult(2), false, srOK,
         ServiceResult(2), nullptr, false},
        {"ALD offered", &CKolm_Obj::StartALD_StatusMon, srOK, true, srOK, srOK, nullptr, true},
        {"ALD list timed out, name listed", &CKolm_Obj::StartALD_StatusMon, ServiceResult(14), true, srOK,
         srOK, nullptr, true},
        {"ALD refused", &CKolm_Obj::StartALD_StatusMon, srOK, true, ServiceResult(14), ServiceResult(14),
         "R79: Could not start the ALD Status Monitor.", false},
        {"CC refused", &CKolm_Obj::StartCC_ConfigurationMon, srOK, true, ServiceResult(14), ServiceResult(14),
         nullptr, false},
        {"allocation offered", &CKolm_Obj::StartTRXC_HW_AllocationMon, srOK, true, srOK, srOK, nullptr, true},
        {"ALD not offered", &CKolm_Obj::StartALD_StatusMon, srOK, false, srOK, srOK, notSupported, false},
        {"CC not offered", &CKolm_Obj::StartCC_ConfigurationMon, srOK, false, srOK, srOK, notSupported,
         false},
        {"allocation not offered", &CKolm_Obj::StartTRXC_HW_AllocationMon, srOK, false, srOK, srError,
         notSupported, false},
        {"allocation list timed out", &CKolm_Obj::StartTRXC_HW_AllocationMon, ServiceResult(14), false, srOK,
         srError, notSupported, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        texts.clear();
        quil.listResult = c.list;
        quil.offered[""] = c.offered ? std::vector<std::string>{"R79"} : std::vector<std::string>{"O16"};
        quil.startResult = c.began;
        int handle = 0;
        const CString name("R79");
        ServiceResult result = srUndefined;
        if (c.start == &CKolm_Obj::StartALD_StatusMon)
            result = kolm->StartALD_StatusMon(&handle, callback, nullptr, name);
        else if (c.start == &CKolm_Obj::StartCC_ConfigurationMon)
            result = kolm->StartCC_ConfigurationMon(&handle, callback, nullptr, name);
        else
            result = kolm->StartTRXC_HW_AllocationMon(&handle, callback, nullptr, name);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(texts, c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        EXPECT_EQ(manager->IsMonitorStarted(kolm, "R79"), c.running);
        EXPECT_EQ(CBaseObject::NoOfMonitors(), c.running ? 1 : 0);
        kolm->StopMonitor(&handle);
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    }
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(KolmMctrTest, DownloadMonitorByShortOrLongName)
{
    HoldMain();
    Connected();
    static std::vector<std::string> texts;
    const MonitorReportFunc callback = [](void*, CBaseObject*, const CString& name, const CString& text)
    { texts.push_back(std::string(name.GetString()) + ": " + text.GetString()); };
    struct Case
    {
        const char* what;
        bool shortNames;
        std::vector<std::string> shortList;
        std::vector<std::string> longList;
        ServiceResult began;
        ServiceResult result;
        const char* text;
        const char* started; // the name, or null
    };
    const Case cases[] = {
        {"P15", true, {"P15"}, {}, srOK, srOK, nullptr, "P15"},
        {"no P15",
         true,
         {"O16"},
         {"MPSR/CSM/LOADIND"},
         srOK,
         srUndefined,
         "P15: Kolm software download monitor not found in Kolm",
         nullptr},
        {"long names", false, {}, {"MPSR/CSM/LOADIND"}, srOK, srOK, nullptr, "MPSR/CSM/LOADIND"},
        {"long names, none",
         false,
         {},
         {"MPSR/CSM/X"},
         srOK,
         srUndefined,
         "MPSR/CSM/LOADIND: Kolm software download monitor not found in Kolm",
         nullptr},
        {"refused",
         true,
         {"P15"},
         {},
         ServiceResult(14),
         ServiceResult(14),
         "P15: Could not start Kolm software download monitor",
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        texts.clear();
        quil.calls.clear();
        ::SetCapabilities(Kolm_CapabilitieType(30), c.shortNames);
        quil.offered[""] = c.shortList;
        quil.offered["MPSR/CSM"] = c.longList;
        quil.startResult = c.began;
        int handle = 0;
        EXPECT_EQ(kolm->StartKolm_SW_DownloadMonitor(&handle, callback, nullptr), c.result);
        EXPECT_EQ(texts, c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        if (c.started != nullptr)
        {
            EXPECT_TRUE(manager->IsMonitorStarted(kolm, c.started));
        }
        EXPECT_EQ(CBaseObject::NoOfMonitors(), c.started ? 1 : 0);
        kolm->StopMonitor(&handle);
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    }
}

} // namespace
