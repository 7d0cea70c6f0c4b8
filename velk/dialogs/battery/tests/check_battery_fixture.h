// What the tests of the battery backup time check share with its benchmark: the station of an
// older-family cabinet with a BFU and a battery, held by the simulator with its check waiting until
// the test ends it, connected; the BFU offers one monitor on the second link (the Quil double), and
// the dialog runs from the menu with the test's steps inside it.
#pragma once

#include "../../tests/define_fixture.h"

#include "velk/dialogs/battery/check_battery_backup_time_dialog.h"
#include "velk/objects/units/bfu.h"
#include "velk/resources/battery_check_resources.h"

#include "common/monitor_object_table.h"
#include "kolm/protocol/signal_catalogue.h"
#include "tools/station_sim/station_model.h"
#include "tools/station_sim/station_replies.h"

#include "platform/core/clock.h"
#include "platform/ui/date_time_ctrl.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace check_battery_test
{

using namespace velk::resources;
using Dialog = CCheckBatteryBackupTimeDialog;
using velk::ui::COleDateTime;

// A monitor of the catalogue bound straight to the BFU, as the Quil double offers it; a station's own
// BFU monitors are answered by its energy control unit (the end-to-end run reads them so).
constexpr const char* kBfuMonitor = "RTS/TX/C/PWR";

class CheckBatteryTest : public define_test::DefineTest
{
protected:
    void TearDown() override
    {
        velk::ui::ClearScripts();
        operation::BindRegistrant(Dialog::kClassName, nullptr);
        g_monitorObjectTable.ClearMonitorObjectList();
        DefineTest::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    void Station(OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0, char bfu = 'E', bool battery = true,
                 int cabinetType = ctFuvo)
    {
        std::vector<std::tuple<int, int, char>> units = {
            {ftDX, 0, 'E'}, {ftBFU, 0, bfu}, {ftCABINET, 0, 'E'}};
        if (battery)
            units.push_back({ftBATTERY, 0, 'E'});
        HoldStation(cabinetType, 0, rev, UnitsOf(units));
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
    }
    static void Offer()
    {
        ASSERT_TRUE(operation::BindRegistrant(Dialog::kClassName, &Dialog::InitOperations));
        COperationManager::Get()->Update();
    }
    // The station held by the simulator, its check waiting for the test, connected. Time is the
    // virtual clock's from the link's start on, so that the link's own timers count on it too; with
    // `virtualClock` false it is the real time.
    void Connect(std::vector<std::uint8_t> capabilities = {kcBackupTimeTest, kcBackupTimeCheckConnected},
                 bool virtualClock = true)
    {
        if (virtualClock && !clock)
        {
            clock.emplace();
            scopedClock.emplace(*clock);
        }
        Station();
        station.SetCapabilities(std::move(capabilities));
        station_sim::StationData data = station.Data();
        data.backupTimeHeld = true;
        data.parameters = {station_sim::PackedParameter(ftECU, 0, "EE0026", {24, 3, 1}),
                           station_sim::PackedParameter(ftECU, 0, "EE0027", {5, 7}),
                           station_sim::PackedParameter(ftECU, 0, "EE0028", {1})};
        station.SetData(data);
        ASSERT_NO_FATAL_FAILURE(ConnectAndRemakeManagers());
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
        // The BFU offers one monitor on the second link.
        quil.quilState = dstConnected;
        quil.scriptMonitors = true;
        quil.offered["RTS/TX/C"] = {kBfuMonitor};
        g_monitorObjectTable.AddElement(kBfuMonitor, votBFU, 0, ftBFU, 0);
    }
    // The dialog from the menu with `drive` run inside it, then closed if still open.
    void Run(const std::function<void(Dialog&)>& drive, int boxCount = 4)
    {
        velk::ui::NoteMessageBoxes(boxes, boxCount);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                drive(dynamic_cast<Dialog&>(d));
                if (!dynamic_cast<Dialog&>(d).HasEnded() && !dynamic_cast<Dialog&>(d).IsTestRunning())
                    d.ClickDlgButton(IDCANCEL);
            });
        Dialog::Operate(kolm);
        velk::ui::ClearScripts();
    }
    static void SetExpected(Dialog& d, int hour, int minute)
    {
        auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(d.GetDlgItem(IDC_CB_EXPECTED_TIME));
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->SetTime(COleDateTime(2000, 1, 1, hour, minute, 0)));
    }
    // The requests of a code the station took, each as its bytes after the code.
    std::vector<station_sim::Bytes> Taken(kolm::Signal signal) const
    {
        std::vector<station_sim::Bytes> taken;
        for (const station_sim::Bytes& request : station.Requests())
            if (!request.empty() && request[0] == int(signal))
                taken.emplace_back(request.begin() + 1, request.end());
        return taken;
    }
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    CBFU_Obj* Bfu() const { return manager->GetBFU_Obj(0); }
    // A report of the BFU's monitor as the second link hands it on.
    void Report(Dialog& d, const char* text)
    {
        Bfu()->Quil_MonitorReport(d.GetSafeHwnd(), kBfuMonitor, text);
    }

    CKolm_Obj* kolm = nullptr;
    std::vector<std::string> boxes;
    std::optional<velk::CVirtualClock> clock;
    std::optional<velk::CScopedClock> scopedClock;
};

} // namespace check_battery_test
