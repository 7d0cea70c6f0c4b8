// The newer family's battery test entries: where the five stand and with which masks by station,
// units, state and node; and the on-demand start and stop against the station simulator.
#include "battery_test_fixture.h"

#include "velk/dialogs/battery/define_battery_test_parameters.h"
#include "velk/dialogs/battery/start_battery_test_on_demand_dialog.h"
#include "velk/dialogs/battery/stop_battery_test_on_demand_operation.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/display/display_battery_test_parameters_operation.h"
#include "velk/operation/display/display_battery_test_result_operation.h"
#include "velk/resources/battery_test_resources.h"

#include "kolm/protocol/signal_catalogue.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "tools/station_sim/station_model.h"
#include "ui_fixture.h"

#include "platform/ui/controls.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_script.h"

#include <QTimer>

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using battery_test_test::BatteryTestFixture;
using Start = CStartBatteryTestOnDemandDialog;
using Stop = CStopBatteryTestOnDemandOperation;

const std::pair<const char*, void (*)(int)> kMembers[] = {
    {CDefineBatteryTestParameters::kClassName, &CDefineBatteryTestParameters::InitOperations},
    {CDisplayBatteryTestResultOperation::kClassName, &CDisplayBatteryTestResultOperation::InitOperations},
    {CDisplayBatteryTestParametersOperation::kClassName,
     &CDisplayBatteryTestParametersOperation::InitOperations},
    {Start::kClassName, &Start::InitOperations},
    {Stop::kClassName, &Stop::InitOperations},
};

// The station's result code that the terminal takes as the service result.
std::uint8_t StationCode(ServiceResult result)
{
    switch (result)
    {
    case srOK:
        return std::uint8_t(oms_kolm_result_ok);
    case srCancel:
        return std::uint8_t(oms_kolm_result_cancel);
    case srError:
        return std::uint8_t(oms_kolm_result_not_ok);
    case srUnitsNotPulledOut:
        return std::uint8_t(oms_kolm_result_units_not_pulled_out);
    default:
        return std::uint8_t(oms_kolm_result_undefined);
    }
}

class BatteryTestOperationsTest : public BatteryTestFixture
{
protected:
    void SetUp() override
    {
        BatteryTestFixture::SetUp();
        for (const auto& [name, init] : kMembers)
            ASSERT_TRUE(operation::BindRegistrant(name, init));
    }
    void TearDown() override
    {
        velk::ui::ClearScripts();
        for (const auto& [name, init] : kMembers)
            operation::BindRegistrant(name, nullptr);
        DisconnectStation();
        BatteryTestFixture::TearDown();
    }
    // The entry of the name on the class's own table: "-" none, "x" more than one, else
    // "enabled/expected/item/popup".
    static std::string Entry(COperationTable& table, UINT nameID)
    {
        std::string found = "-";
        for (int i = 0; i < table.OwnCount(); ++i)
            if (table.Own(i).nameID == nameID)
            {
                const OperStruct& e = table.Own(i);
                found = found != "-"
                            ? "x"
                            : std::to_string(e.enabledMask) + "/" + std::to_string(e.expectedMask) + "/" +
                                  std::to_string(e.itemType) + "/" + std::to_string(e.popupType);
            }
        return found;
    }
    // The five entries: define, display parameters, start, stop on the station; the result on the DUG
    // and on the DXU.
    static std::string Entries()
    {
        return Entry(CKolm_Obj::OperTable(), ID_DEFINE_BATTERY_TEST_PARAMETERS) + " " +
               Entry(CKolm_Obj::OperTable(), ID_DISPLAY_BATTERY_TEST_PARAMETERS) + " " +
               Entry(CKolm_Obj::OperTable(), ID_START_BATTERY_TEST_ON_DEMAND) + " " +
               Entry(CKolm_Obj::OperTable(), ID_STOP_BATTERY_TEST_ON_DEMAND) + " | " +
               Entry(CDUG_Obj::OperTable(), ID_DISPLAY_BATTERY_TEST_RESULT) + " " +
               Entry(CDXU_Obj::OperTable(), ID_DISPLAY_BATTERY_TEST_RESULT);
    }

    // Connected to the simulator holding the station's IDB, with the capabilities given.
    void Connect(std::vector<std::uint8_t> capabilities)
    {
        Station();
        station.SetCapabilities(std::move(capabilities));
        ConnectStationHoldingTheIdb();
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
        manager->DeleteObjects();
        manager->CreateObjects();
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
        from = station.Requests().size();
    }
    // The on-demand requests the station took since the last call: "start F;" and "stop;".
    std::string OnDemandRequests()
    {
        using kolm::Signal;
        std::string out;
        const std::vector<station_sim::Bytes> requests = station.Requests();
        for (std::size_t i = from; i < requests.size(); ++i)
        {
            const station_sim::Bytes& r = requests[i];
            if (!r.empty() && r[0] == int(Signal::startBatteryTestOnDemand))
                out += "start " + (r.size() >= 2 ? std::to_string(int(r[1])) : std::string("?")) + ";";
            else if (!r.empty() && r[0] == int(Signal::stopBatteryTestOnDemand))
                out += "stop;";
        }
        from = requests.size();
        return out;
    }

    std::vector<std::string> boxes;
    std::size_t from = 0;
};

TEST_F(BatteryTestOperationsTest, RegistrationByFamilyRevisionUnitsStateAndController)
{
    struct
    {
        const char* what;
        Options options;
        int state;
        const char* entries;
    } rows[] = {
        {"older family", {.cabinetType = ctFuvo}, 2, "- - - - | - -"},
        {"newer, local", {}, 2, "18/0/2/4 26/0/2/5 - - | - 16/16/2/5"},
        {"revision 177", {.rev = oms_kolm_struct_rev_32_0}, 2, "- - - - | - 16/16/2/5"},
        {"connected", {}, 5, "18/0/2/4 26/0/2/5 16/16/0/0 16/16/0/0 | - 16/16/2/5"},
        {"connected, revision 177", {.rev = oms_kolm_struct_rev_32_0}, 5, "- - - - | - 16/16/2/5"},
        {"not the controller", {.controller = 0}, 5, "0/0/2/4 0/0/2/5 - - | - 0/0/2/5"},
        {"a BFU not expected", {.bfu = 'P'}, 5, "- - 16/16/0/0 16/16/0/0 | - 16/16/2/5"},
        {"a BDM, no BFU", {.bfu = 0, .bdm = true}, 5, "- - 16/16/0/0 16/16/0/0 | - 16/16/2/5"},
        {"no BFU nor BDM", {.bfu = 0}, 5, "- - - - | - 16/16/2/5"},
        {"no battery", {.battery = false}, 5, "- - - - | - 16/16/2/5"},
        {"the main unit a DUG", {.ruType = 4}, 5, "18/0/2/4 26/0/2/5 16/16/0/0 16/16/0/0 | 16/16/2/5 -"},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        Station(r.options);
        SetState(r.state);
        for (int update = 0; update < 3; ++update)
            COperationManager::Get()->Update();
        EXPECT_EQ(Entries(), r.entries);
    }
}

TEST_F(BatteryTestOperationsTest, WithoutCapability62NeitherStartNorStopAsksTheStation)
{
    Connect({});
    velk::ui::NoteMessageBoxes(boxes, 2);
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    Start::Operate(kolm);
    Stop::OperateKolm(kolm);
    EXPECT_EQ(velk::ui::PendingScripts(), 1) << "no dialog made";
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"The Kolm is not capable of starting battery test on demand.\r\n",
                                        "The Kolm is not capable of stopping battery test on demand.\r\n"}));
    EXPECT_EQ(OnDemandRequests(), "");
}

TEST_F(BatteryTestOperationsTest, StartSendsTheForcedChoiceAndTellsEveryResult)
{
    using kolm::Signal;
    Connect({kcBatteryVariants});
    const std::string other =
        std::string("Failed starting on-demand battery test.\r\n") +
        g_serviceResultTypeConvTableObj.ID_ToText(srUnitsNotPulledOut, CT_PLAIN_LOOKUP).GetString();
    struct
    {
        const char* choice; // null: Cancel; "": untouched
        int result;
        const char* requests;
        std::string box;
    } rows[] = {
        {"", srOK, "start 1;", "Succeed starting on-demand battery test."},
        {"Not forced", srOK, "start 0;", "Succeed starting on-demand battery test."},
        {"Forced", srError, "start 1;", "Failed starting on-demand battery test."},
        {"", srCancel, "start 1;", "Operation is canceled."},
        {"", srUnitsNotPulledOut, "start 1;", other},
        {nullptr, srOK, "", ""},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(::testing::Message() << (r.choice ? r.choice : "Cancel") << " " << r.result);
        station.SetResult(int(Signal::startBatteryTestOnDemand), StationCode(ServiceResult(r.result)));
        boxes.clear();
        std::string items;
        velk::ui::NoteMessageBoxes(boxes, 2);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                auto* forced = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_BTD_FORCED));
                for (int i = 0; i < forced->GetCount(); ++i)
                {
                    CString text;
                    forced->GetLBText(i, text);
                    items += std::string(i == forced->GetCurSel() ? "*" : "") + text.GetString() + ";";
                }
                if (r.choice != nullptr && *r.choice != 0)
                    forced->SetCurSel(forced->FindStringExact(-1, r.choice));
                d.ClickDlgButton(r.choice != nullptr ? IDOK : IDCANCEL);
            });
        const int updates = operationUpdates;
        Start::Operate(kolm);
        velk::ui::ClearScripts();
        ClearErrorStatus();
        EXPECT_EQ(items, "*Forced;Not forced;") << "sorted: Forced first and chosen";
        EXPECT_EQ(OnDemandRequests(), r.requests);
        EXPECT_EQ(boxes, r.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.box});
        EXPECT_GT(operationUpdates, updates) << "refreshed after Start and after Cancel";
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
        EXPECT_EQ(Start::Get(), nullptr);
    }
}

TEST_F(BatteryTestOperationsTest, StopAsksFirstAndTellsEveryResult)
{
    using kolm::Signal;
    Connect({kcBatteryVariants});
    const std::string other =
        std::string("Failed stopping on-demand battery test.\r\n") +
        g_serviceResultTypeConvTableObj.ID_ToText(srUnitsNotPulledOut, CT_PLAIN_LOOKUP).GetString();
    struct
    {
        int answer;
        int result;
        const char* requests;
        std::string box; // after the question
        bool refreshed;
    } rows[] = {
        {IDNO, srOK, "", "", false},
        {IDYES, srOK, "stop;", "Succeed stopping on-demand battery test.", false},
        {IDYES, srError, "stop;", "Failed stopping on-demand battery test.", true},
        {IDYES, srCancel, "stop;", "Operation is canceled.", false},
        {IDYES, srUnitsNotPulledOut, "stop;", other, false},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(::testing::Message() << r.answer << " " << r.result);
        station.SetResult(int(Signal::stopBatteryTestOnDemand), StationCode(ServiceResult(r.result)));
        boxes.clear();
        velk::ui::NoteMessageBoxes(boxes, 2, {r.answer});
        bool progressShown = false;
        define_test::ProgressCanceller poll(
            [&](CProgressDialog&)
            {
                progressShown = true;
                return false;
            });
        poll.Start();
        const int updates = operationUpdates;
        Stop::OperateKolm(kolm);
        poll.Stop();
        velk::ui::ClearScripts();
        ClearErrorStatus();
        std::vector<std::string> expected = {"Do you really want to stop battery test ?"};
        if (!r.box.empty())
            expected.push_back(r.box);
        EXPECT_EQ(boxes, expected);
        EXPECT_EQ(OnDemandRequests(), r.requests);
        EXPECT_EQ(operationUpdates > updates, r.refreshed);
        if (r.answer == IDNO)
        {
            EXPECT_FALSE(progressShown) << "no progress for a stop answered No";
        }
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    }
}

TEST_F(BatteryTestOperationsTest, TheProgressHookIsTheRunningCommandsOnlyDuringTheCall)
{
    using kolm::Signal;
    Connect({kcBatteryVariants});
    for (const int request : {int(Signal::startBatteryTestOnDemand), int(Signal::stopBatteryTestOnDemand)})
        station.AddFault(*station_sim::ParseFault("late:400@" + std::to_string(request)));
    std::vector<std::string> seen;
    define_test::ProgressCanceller poll(
        [&](CProgressDialog& progress)
        {
            const auto hook = CBaseObject::GetProgressFunc();
            seen.push_back(std::string(progress.GetWindowText().GetString()) + " " +
                           (hook == &Start::ProgressRpt  ? "start"
                            : hook == &Stop::ProgressRpt ? "stop"
                                                         : "other"));
            return false;
        });
    velk::ui::NoteMessageBoxes(boxes, 4, {IDOK, IDYES, IDOK});
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    poll.Start();
    Start::Operate(kolm);
    Stop::OperateKolm(kolm);
    poll.Stop();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Start Battery Test on Demand start");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Stop battery test stop"), seen.end())
        << ::testing::PrintToString(seen);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    EXPECT_EQ(OnDemandRequests(), "start 1;stop;");
}

TEST_F(BatteryTestOperationsTest, TheStartFormAndItsHelp)
{
    Connect({kcBatteryVariants});
    std::string table;
    std::vector<std::string> opened = HelpOpened(
        {"137180.html", "72727.html"},
        [&]
        {
            velk::ui::ScriptDialog(
                [&](velk::ui::CDialog& d)
                {
                    table = velk_test::DialogControlTable(d) + ItemLines(d, {IDC_BTD_FORCED});
                    RECT client{};
                    d.GetClientRect(&client);
                    const QRect units = velk::ui::DialogUnitsToPixels(0, 0, 186, 90);
                    EXPECT_EQ(client.right - client.left, units.width());
                    EXPECT_EQ(client.bottom - client.top, units.height());
                    EXPECT_IMAGE_GOLDEN(d.Grab(), "battery_test_6108.png",
                                        velk::ui::test::SamplesOf({{36, 64, 50, 14}, {100, 64, 50, 14}}));
                    AskHelp(d, {IDC_BTD_FORCED_LABEL, IDC_BTD_FORCED, IDOK});
                    velk::ui::SimulateKey(*d.GetDlgItem(IDC_BTD_FORCED), VK_F1);
                    d.ClickDlgButton(IDCANCEL);
                });
            Start::Operate(kolm);
        });
    EXPECT_EQ(opened, (std::vector<std::string>{"72727.html", "72727.html", "137180.html", "137180.html"}));
    EXPECT_GOLDEN(table, "battery_test_6108.txt");
}

} // namespace
