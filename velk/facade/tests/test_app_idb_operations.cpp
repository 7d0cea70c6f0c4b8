// The IDB operations of CApp end to end over the real TCP/IP link to the station simulator: the read
// with its progress and a cancel, the install with and without the station's reset (kolm reconnecting
// or the caller), a release in mid-install, the saves that open back, and configuration data that does
// not fit its request. The frame texts of four members, and a station password that reaches no file.
#include "member_table.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace facade_test
{
namespace
{

struct Report
{
    int percent;
    std::string text;
    bool operator==(const Report&) const = default;
};
std::vector<Report> g_reports;
// The report at which the user cancels; -1 never.
int g_cancelAt = -1;
std::vector<int> g_notes;

ProgressRptResponse Progress(BYTE percent, CString& text)
{
    g_reports.push_back({percent, text.str()});
    return static_cast<int>(g_reports.size()) == g_cancelAt ? prrCancel : prrGoOn;
}

void Noted(int tcpIp)
{
    g_notes.push_back(tcpIp);
}

class AppIdbOperationTest : public MemberTableTest
{
protected:
    void SetUp() override
    {
        g_reports.clear();
        g_cancelAt = -1;
        g_notes.clear();
        progress = Progress;
        MemberTableTest::SetUp();
    }

    // The terminal connected with its own IDB: the station's one with a cascading order the station
    // does not have.
    idb_builder::Bytes ConnectWithChangedIdb()
    {
        Connect(Idb::e1, kConnectedLocalIdb);
        Kolm_EC_CascadingOrder order;
        order.nodeCascadingOrder = 3;
        EXPECT_EQ(Kolm_SetKolm_EC_CascadingOrder(order), oms_kolm_result_ok);
        const idb_builder::Bytes held = HeldImage();
        EXPECT_NE(held, model.Image());
        g_reports.clear();
        return held;
    }

    std::vector<Report> Texts(const char* text) const
    {
        std::vector<Report> matching;
        for (const Report& r : g_reports)
        {
            if (r.text == text)
                matching.push_back(r);
        }
        return matching;
    }
};

TEST_F(AppIdbOperationTest, AReadReportsItsProgressAndACancelKeepsTheIdbThereWas)
{
    const idb_builder::Bytes ours = ConnectWithChangedIdb();
    model.SetImage(Image(Idb::t1));
    g_cancelAt = 2;
    EXPECT_EQ(app->ReadIDB(), srCancel);
    EXPECT_EQ(HeldImage(), ours);
    EXPECT_EQ(g_reports.back(), (Report{0, "Reading IDB..."}));

    g_reports.clear();
    g_cancelAt = -1;
    EXPECT_EQ(app->ReadIDB(), srOK);
    EXPECT_EQ(HeldImage(), Image(Idb::t1));
    EXPECT_EQ(app->GetVelk_State(), kConnected);
    ASSERT_FALSE(g_reports.empty());
    EXPECT_EQ(g_reports.front(), (Report{0, "Reading IDB..."}));
    EXPECT_EQ(g_reports.back(), (Report{100, "Reading IDB..."}));
}

TEST_F(AppIdbOperationTest, AnInstallWithoutTheResetSendsTheIdbAndReadsItBack)
{
    const idb_builder::Bytes ours = ConnectWithChangedIdb();
    EXPECT_EQ(app->InstallIDB(Noted, false), srOK);
    EXPECT_EQ(model.Image(), ours);
    EXPECT_EQ(HeldImage(), ours);
    EXPECT_EQ(app->GetVelk_State(), kConnected);
    EXPECT_TRUE(g_notes.empty());
    ASSERT_FALSE(g_reports.empty());
    EXPECT_EQ(g_reports.front(), (Report{0, "Installing IDB..."}));
    EXPECT_EQ(g_reports.back(), (Report{100, "Reading IDB..."}));
}

TEST_F(AppIdbOperationTest, AnInstallWithTheResetTellsOnceAndKolmReconnectsItself)
{
    model.SetCapabilities({0});
    model.SetResetDelay(std::chrono::milliseconds(300));
    const idb_builder::Bytes ours = ConnectWithChangedIdb();
    EXPECT_EQ(app->InstallIDB(Noted, false), srOK);
    // Told once that the link is TCP/IP.
    EXPECT_EQ(g_notes, std::vector<int>{1});
    EXPECT_EQ(model.Resets(), 1);
    // What the terminal holds is the station's new IDB, read back: ours, as the station took it.
    EXPECT_EQ(HeldImage(), model.Image());
    EXPECT_EQ(model.Image().size(), ours.size());
    Kolm_EC_CascadingOrder order;
    EXPECT_EQ(Kolm_GetKolm_EC_CascadingOrder(order), oms_kolm_result_ok);
    EXPECT_EQ(order.nodeCascadingOrder, 3u);
    EXPECT_EQ(app->GetVelk_State(), kConnected);
    EXPECT_FALSE(Texts("Resetting & reconnecting...").empty());
    EXPECT_EQ(g_reports.back(), (Report{100, "Reading IDB..."}));
}

TEST_F(AppIdbOperationTest, AnInstallWithTheResetLeavesTheReconnectToTheCallerAndTellsNothing)
{
    model.SetCapabilities({0});
    model.SetResetDelay(std::chrono::milliseconds(300));
    const idb_builder::Bytes ours = ConnectWithChangedIdb();
    EXPECT_EQ(app->InstallIDB(Noted, true), srOK);
    EXPECT_TRUE(g_notes.empty());
    EXPECT_EQ(model.Resets(), 1);
    EXPECT_TRUE(Texts("Receiving IDB Data...").empty());
    // The caller's own connect and read.
    // The station's reset runs on the real clock; the terminal's Sleep would pass on the virtual one.
    for (int wait = 0; wait < 200 && !model.Up(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(model.Up());
    ConnectResultType outcome = crProtocolError;
    ASSERT_EQ(app->ConnectKolm(&record, outcome, 0), srOK);
    EXPECT_EQ(app->ReadIDB(), srOK);
    EXPECT_EQ(HeldImage(), model.Image());
    EXPECT_EQ(model.Image().size(), ours.size());
    Kolm_EC_CascadingOrder order;
    EXPECT_EQ(Kolm_GetKolm_EC_CascadingOrder(order), oms_kolm_result_ok);
    EXPECT_EQ(order.nodeCascadingOrder, 3u);
}

TEST_F(AppIdbOperationTest, AReleaseInMidInstallLeavesBothIdbs)
{
    const idb_builder::Bytes ours = ConnectWithChangedIdb();
    const idb_builder::Bytes theirs = model.Image();
    model.AddFault({station_sim::FaultKind::release, 27, 0, 1});
    EXPECT_EQ(app->InstallIDB(Noted, false), srDisconnected);
    EXPECT_EQ(model.Image(), theirs);
    EXPECT_EQ(HeldImage(), ours);
    EXPECT_EQ(app->GetVelk_State(), kLocal);
}

TEST_F(AppIdbOperationTest, BinaryAndTextSavesOpenBackAsTheIdbThatWasSaved)
{
    // The builder's IDB as it stands (the room the other tests give the battery types leaves zeroed
    // signed fields, which the text form refuses).
    CString built(File(idb_builder::Build(Request(Idb::e1)).image, "built.dbb").c_str());
    ASSERT_EQ(app->OpenIDB(built, 0, false), srOK);
    const idb_builder::Bytes saved = HeldImage();
    CString binary((folder / "saved.dbb").c_str());
    CString text((folder / "saved.dbt").c_str());
    ASSERT_EQ(app->SaveIDB(binary, oms_kolm_bool_true), srOK);
    ASSERT_EQ(app->SaveIDB(text, oms_kolm_bool_false), srOK);

    NewApp();
    ASSERT_EQ(app->OpenIDB(binary, 0, false), srOK);
    EXPECT_EQ(HeldImage(), saved);
    // The text form opens back as the IDB it was written from: saved again, it is the same text.
    NewApp();
    ASSERT_EQ(app->OpenIDB(text, 0, false), srOK);
    CString again((folder / "again.dbt").c_str());
    ASSERT_EQ(app->SaveIDB(again, oms_kolm_bool_false), srOK);
    EXPECT_EQ(ReadFile(folder / "again.dbt"), ReadFile(folder / "saved.dbt"));
    EXPECT_FALSE(app->IsIDB_Changed());
}

TEST_F(AppIdbOperationTest, ConfigurationDataLongerThanItsLengthByteIsRefusedAndNothingSent)
{
    Connect(Idb::e1, kConnected);
    const std::vector<BYTE> file(256, 0x41);
    const std::size_t requests = model.Requests().size();
    CString reply = "caller";
    EXPECT_EQ(app->SendKolm_ConfigurationData(3, 1, file.data(), static_cast<int>(file.size()), reply),
              srIllegalValue);
    EXPECT_EQ(model.Requests().size(), requests);
    EXPECT_EQ(reply, "caller");
    // 255 bytes fit.
    EXPECT_EQ(app->SendKolm_ConfigurationData(3, 1, file.data(), 255, reply), srOK);
    ASSERT_EQ(model.Requests().size(), requests + 1);
    EXPECT_EQ(LastRequest().size(), 4u + 255u);
}

TEST_F(AppIdbOperationTest, FourFramesCarryTheirTextsAsTheyStand)
{
    // Refused inside each export, so that the error file writes the frames' trace.
    NewErrors();
    IDB_Element element;
    app->ReadIDB_Element(static_cast<ElementId>(17), element);
    app->ReconnectBattery();
    AlarmPortConfiguration ports;
    app->SetAlarmPortConfiguration_35_0(ports, false);
    app->SetClimateCabinetParameter_26_0(0, static_cast<ClimateSystemType>(5), 0, static_cast<CabinetType>(1),
                                         crsRegulationSystem0);
    TakeQuit();
    const std::string errors = NewErrors();
    for (const char* frame :
         {"Entering CApp::ReadIDB_Element at line", "Entering CApp::ReconnectBattery at line",
          "Entering CApp::SetAlarmPortConfiguration()_35_0 at line",
          "Entering CApp::SetClimateCabinetParameter_26_0 at line"})
        EXPECT_NE(errors.find(frame), std::string::npos) << frame;
    // And the others with their parentheses.
    app->GetDBB(*std::make_unique<CString>());
    TakeQuit();
    EXPECT_NE(NewErrors().find("Entering CApp::GetDBB() at line"), std::string::npos);
}

TEST_F(AppIdbOperationTest, TheStationPasswordReachesTheStationAndNoFile)
{
    EnableTraces(1);
    EnableVelkTraces(1);
    Connect(Idb::e1, kConnected);
    const char* password = "Pw-Secret-77";
    EXPECT_EQ(app->SetKolm_Password(password), srOK);
    EXPECT_EQ(model.Password(), password);
    app->DisconnectKolm(1);
    EnableTraces(0);
    EnableVelkTraces(0);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        ++files;
        EXPECT_EQ(ReadFile(entry.path()).find(password), std::string::npos) << entry.path();
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace facade_test
