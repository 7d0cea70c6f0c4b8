// Display Battery Log from the running terminal (terminal type 2): Connect and Read IDB by id against
// the station simulator holding the station's battery logs, then the station's "Dis&play" entry, or
// the automation command of the same name; the report in the data-files folder, read-only, opened by
// the desktop's opener, and the entry grey once the link is down.
#include "program_fixture.h"

#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/command_ids.h"

#include "general/conv_tables.h"
#include "test_support/automation_run.h"
#include "test_support/desktop_opener.h"
#include "tools/station_sim/station_model.h"
#include "tools/station_sim/station_replies.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace velk::resources;
using station_sim::Bytes;
using station_sim::Words16;
using station_sim::Words32;

// One evaluation entry: its date, then two figures and its temperature.
Bytes OneEvaluation()
{
    Bytes out = {1, 24, 1, 5};
    const Bytes figures = Words32({120, -3});
    out.insert(out.end(), figures.begin(), figures.end());
    out.push_back(25);
    return out;
}

station_sim::DynamicParameter P(int energyControlUnit, const std::string& id, Bytes value)
{
    return station_sim::PackedParameter(ftECU, energyControlUnit, id, std::move(value));
}

class BatteryLogProgramTest : public shell_test::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        velk_test::RecordLaunches(starts);
    }
    void TearDown() override
    {
        velk::ui::SetLaunchRecorder(nullptr);
        ProgramTest::TearDown();
    }

    // The simulator holding a station of the cabinet type with two expected batteries, battery b
    // supervised by energy control unit b, with the capabilities and the log parameters given; the
    // terminal started, connected and holding the station's IDB.
    CMainFrame* Station(int cabinetType, std::vector<std::uint8_t> capabilities,
                        std::vector<station_sim::DynamicParameter> parameters)
    {
        StationHolding(StationImage(cabinetType,
                                    {{7, 0, 'E'},
                                     {0, 0, 'E'},
                                     {ftECU, 0, 'E'},
                                     {ftECU, 1, 'E'},
                                     {ftBATTERY, 0, 'E'},
                                     {ftBATTERY, 1, 'E'}},
                                    {}, {}, nullptr,
                                    {{ftECU, 0, 10, {{ftBATTERY, 0}}}, {ftECU, 1, 10, {{ftBATTERY, 1}}}}));
        station.SetCapabilities(std::move(capabilities));
        station_sim::StationData data = station.Data();
        data.parameters = std::move(parameters);
        station.SetData(data);
        CMainFrame* const frame = StartProgram();
        if (frame == nullptr)
            return nullptr;
        ConnectAndRead(frame);
        return HasFatalFailure() ? nullptr : frame;
    }
    // The station's entry as its Display menu sends it, every box noted.
    void RunEntry(CMainFrame* frame)
    {
        NoteBoxes(4);
        RunForPicked(frame, CKolm_Obj::Get(), ID_DISPLAY_BATTERY_LOG_FOOTER);
    }
    fs::path Report(const char* name) const { return folder / "data" / name; }
    static bool ReadOnly(const fs::path& path)
    {
        struct stat status
        {
        };
        return ::stat(path.c_str(), &status) == 0 && (status.st_mode & 0222) == 0;
    }

    velk_test::StandInOpener opener;
    std::vector<std::vector<std::string>> starts;
};

TEST_F(BatteryLogProgramTest, TheOlderStationsLogIsItsTextReportOpenedReadOnly)
{
    CMainFrame* const frame =
        Station(9, {kcBatteryInServiceDate},
                {P(0, "EE0029", Words32({0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0})),
                 P(0, "EE0032", Words32({61})), P(0, "EE0033", {19, 6, 1}), P(0, "EE0034", {23, 11, 30}),
                 P(0, "EE0036", Words16({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4000})),
                 P(0, "EE0037", Words16({2, 95, 1, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
                 P(0, "EE0038", Words32({1441})), P(0, "EE0039", {23, 12, 1}),
                 P(1, "EE0035", Words32({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64800})),
                 P(1, "EE0039", {24, 3, 15})});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(COperationManager::Get()->IsMenuEnabled(ID_DISPLAY_BATTERY_LOG_FOOTER));

    RunEntry(frame);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    const fs::path path = Report("battery_log.txt");
    EXPECT_GOLDEN(velk_test::ReadBytes(path), "program_battery_log.txt");
    EXPECT_TRUE(ReadOnly(path));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (std::vector<std::string>{opener.Path(), path.string()}));

    // With the link down the entry stays on the station, grey.
    frame->SendMessage(WM_COMMAND, shell_test::kDisconnect);
    ASSERT_LT(State(), 3);
    ASSERT_NE(CKolm_Obj::Get(), nullptr);
    bool listed = false;
    const COperationTable& table = CKolm_Obj::OperTable();
    for (int i = 0; i < table.OwnCount(); ++i)
        listed = listed || table.Own(i).nameID == ID_DISPLAY_BATTERY_LOG;
    EXPECT_TRUE(listed);
    EXPECT_FALSE(COperationManager::Get()->IsMenuEnabled(ID_DISPLAY_BATTERY_LOG_FOOTER));
}

TEST_F(BatteryLogProgramTest, TheNewerStationsLogIsItsXmlReportAlsoByAutomation)
{
    CMainFrame* const frame = Station(
        ctJokaRUS, {kcBatteryInServiceDate, kcBatteryVariants, kcBatteryData3, kcBatteryData4},
        {P(0, "EE0029", Words32({0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})), P(0, "EE0041", {24, 2, 29}),
         P(0, "EE0043", Words16({3})), P(0, "EE0051", OneEvaluation()), P(1, "EE0041", {23, 10, 5})});
    ASSERT_NE(frame, nullptr);

    RunEntry(frame);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    const fs::path path = Report("battery_log.xml");
    const std::string report = velk_test::ReadBytes(path);
    EXPECT_GOLDEN(report, "program_battery_log.xml");
    EXPECT_TRUE(ReadOnly(path));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].back(), path.string());

    // The automation interface's operation of the same name runs the same entry.
    fs::remove(path);
    starts.clear();
    EXPECT_TRUE(velk_test::RunByAutomation(CKolm_Obj::Get(), ID_DISPLAY_BATTERY_LOG, "Kolm"));
    EXPECT_EQ(velk_test::ReadBytes(path), report);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(BatteryLogProgramTest, AStationWithoutTheLogIsToldAndNoFileIsWritten)
{
    CMainFrame* const frame = Station(9, {}, {P(0, "EE0039", {24, 3, 15})});
    ASSERT_NE(frame, nullptr);
    RunEntry(frame);
    // Each battery's request is told.
    const std::string told =
        "Could not display Battery log: " +
        std::string(
            g_serviceResultTypeConvTableObj.ID_ToText(int(srNotImplemented), CT_PLAIN_LOOKUP).GetString());
    EXPECT_EQ(boxes, (std::vector<std::string>{told, told}));
    EXPECT_FALSE(fs::exists(Report("battery_log.txt")));
    EXPECT_TRUE(starts.empty());
}

} // namespace
