// Display Battery Log run against the station simulator on loopback: the station's log parameters
// read through the station object, the report written read-only into the data-files folder and
// opened by the desktop's opener (its argument vector recorded), the failures told with their result
// texts, nothing written or opened after them, and busy cleared on every road.
#include "chain_station.h"

#include "velk/dialogs/battery/display_battery_log_operation.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/registrations.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "outside/configure/configure.h"
#include "platform/core/safe_save.h"
#include "platform/ui/launcher.h"
#include "test_support/automation_run.h"
#include "test_support/desktop_opener.h"
#include "tools/station_sim/station_replies.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using station_sim::Bytes;

class BatteryLogRunTest : public objects_test::CableTest
{
protected:
    void SetUp() override
    {
        CableTest::SetUp();
        velk::resources::RegisterVelkResources();
        std::string pattern = (fs::temp_directory_path() / "velk-battery-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        setenv("VELK_DATA_DIR", folder.c_str(), 1);
        velk_test::RecordLaunches(starts);
    }
    void TearDown() override
    {
        velk::ui::SetLaunchRecorder(nullptr);
        unsetenv("VELK_DATA_DIR");
        delete COperationManager::Get();
        CableTest::TearDown();
        fs::remove_all(folder);
    }

    // A connected station of the cabinet type whose energy control unit 0 supervises battery 0, with
    // the capabilities and the log parameters given.
    void Connect(int cabinetType, std::vector<std::uint8_t> capabilities,
                 std::vector<station_sim::DynamicParameter> parameters, int batteries = 1,
                 bool firstSupervised = true)
    {
        std::vector<objects_test::Fn> units = {{ftECU, 0}};
        idb_builder::UnitWay way{ftECU, 0, 10, {}};
        for (int b = 0; b < batteries; ++b)
        {
            units.push_back({ftBATTERY, b});
            if (b > 0 || firstSupervised)
                way.units.push_back({ftBATTERY, b});
        }
        HoldChain(cabinetType, units, {way}, {});
        // What the build of an IDB notes is not the battery log's concern.
        NewErrors();
        ClearErrorStatus();
        station.SetCapabilities(std::move(capabilities));
        station_sim::StationData data = station.Data();
        data.parameters = std::move(parameters);
        station.SetData(data);
        ConnectStationHoldingTheIdb();
        ASSERT_FALSE(HasFatalFailure());
        manager->DeleteObjects();
        manager->CreateObjects();
        delete COperationManager::Get();
        ASSERT_TRUE(operation::BindRegistrant("CDisplayBatteryLogOperation",
                                              &CDisplayBatteryLogOperation::InitOperations));
        ASSERT_NE(COperationManager::Create(Busy, Nothing, Nothing, NoFooter, NoViews, NoViews, 4001),
                  nullptr);
        ASSERT_NE(CKolm_Obj::Get(), nullptr);
        ASSERT_EQ(int(CIDB_Obj::Get()->GetCurrentCabinetType(0)), cabinetType);
    }
    static void Nothing(int) {}
    static void NoFooter(CString*) {}
    static void NoViews() {}
    static station_sim::DynamicParameter P(const std::string& id, Bytes value)
    {
        return station_sim::PackedParameter(ftECU, 0, id, std::move(value));
    }
    static void Busy(int busy) { busyNow = busy; }

    void Run()
    {
        velk::ui::NoteMessageBoxes(boxes, 4);
        CDisplayBatteryLogOperation::Operate(CKolm_Obj::Get());
        EXPECT_EQ(busyNow, 0);
        EXPECT_FALSE(CDisplayBatteryLogOperation::IsRunning());
    }
    bool ReadOnly(const fs::path& path) const
    {
        struct stat status
        {
        };
        return ::stat(path.c_str(), &status) == 0 && (status.st_mode & 0222) == 0;
    }

    static inline int busyNow = 0;
    fs::path folder;
    velk_test::StandInOpener opener;
    std::vector<std::vector<std::string>> starts;
};

TEST_F(BatteryLogRunTest, OlderStationsLogIsWrittenReadOnlyAndOpened)
{
    Bytes minutes;
    station_sim::PutBigEndian32(minutes, 1441);
    Connect(9, {22}, {P("EE0038", minutes), P("EE0039", {24, 3, 15})});
    const fs::path path = folder / "battery_log.txt";
    ASSERT_TRUE(velk::SaveWholeFile(path, "the last report", 0444));
    Run();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    const std::string text = velk_test::ReadBytes(path);
    EXPECT_NE(text.find("Battery 0\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("In service date: 240315\r\n"), std::string::npos);
    EXPECT_NE(text.find("Maximum disconnect time:  1 days,  0 h,  1 min\r\n"), std::string::npos);
    EXPECT_TRUE(ReadOnly(path));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (std::vector<std::string>{opener.Path(), path.string()}));
}

TEST_F(BatteryLogRunTest, FailuresAreToldAndNothingIsWrittenOrOpened)
{
    // Without capability 22 the station keeps no log.
    Connect(9, {}, {});
    Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Could not display Battery log: " +
                  std::string(g_serviceResultTypeConvTableObj.ID_ToText(15, CT_PLAIN_LOOKUP).GetString()));
    EXPECT_FALSE(fs::exists(folder / "battery_log.txt"));
    EXPECT_TRUE(starts.empty());
}

TEST_F(BatteryLogRunTest, NewerStationsLogIsTheXmlReport)
{
    Connect(48, {22, 62, 65, 72}, {P("EE0041", {24, 2, 29})});
    Run();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    const fs::path path = folder / "battery_log.xml";
    const std::string xml = velk_test::ReadBytes(path);
    EXPECT_NE(xml.find("<InstallationDate>20240229</InstallationDate>"), std::string::npos)
        << xml.substr(0, 300);
    EXPECT_TRUE(ReadOnly(path));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].back(), path.string());

    // A data-files folder that takes no new file: the old report stays, nothing opens.
    starts.clear();
    velk::SetSafeSaveHook([](velk::SafeSaveStep) { return false; });
    Run();
    velk::SetSafeSaveHook(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Could not display Battery log: ", 0), 0u) << boxes[0];
    EXPECT_EQ(velk_test::ReadBytes(path), xml);
    EXPECT_TRUE(starts.empty());
}

// A battery whose log cannot be read is told with its result's text and keeps its section empty; the
// next battery is read and the report written.
TEST_F(BatteryLogRunTest, ABatteryWhoseLogFailsIsToldAndTheReadGoesOn)
{
    Bytes minutes;
    station_sim::PutBigEndian32(minutes, 1441);
    Connect(9, {22}, {P("EE0038", minutes)}, 2, false);
    Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Could not display Battery log: " +
                  std::string(g_serviceResultTypeConvTableObj.ID_ToText(11, CT_PLAIN_LOOKUP).GetString()));
    const std::string text = velk_test::ReadBytes(folder / "battery_log.txt");
    const std::size_t second = text.find("Battery 1\r\n");
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_GT(text.find("Maximum disconnect time:  1 days"), second);
    EXPECT_NE(text.find("Maximum disconnect time: \r\n"), std::string::npos);
    EXPECT_EQ(starts.size(), 1u);
}

// A report holds two batteries: with three the assertion is reported and the user told so, and
// nothing is asked or written.
TEST_F(BatteryLogRunTest, ThreeBatteriesAreTold)
{
    Connect(9, {22}, {}, 3);
    const std::size_t asked = station.Requests().size();
    Run();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("noOfBatteries <= maxNoOfBatteries"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1], "The battery log can be shown for two batteries at most.");
    EXPECT_EQ(station.Requests().size(), asked);
    EXPECT_FALSE(fs::exists(folder / "battery_log.txt"));
    EXPECT_TRUE(starts.empty());
    ClearErrorStatus();
}

// The automation interface's "Display Battery Log" runs the station's entry.
TEST_F(BatteryLogRunTest, TheAutomationCommandRunsTheSameEntry)
{
    Connect(48, {22, 62, 65, 72}, {P("EE0041", {24, 2, 29})});
    EXPECT_TRUE(
        velk_test::RunByAutomation(CKolm_Obj::Get(), velk::resources::ID_DISPLAY_BATTERY_LOG, "Kolm"));
    EXPECT_NE(velk_test::ReadBytes(folder / "battery_log.xml")
                  .find("<InstallationDate>20240229</InstallationDate>"),
              std::string::npos);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(busyNow, 0);
}

} // namespace
