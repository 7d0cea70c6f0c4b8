// The battery change against the station simulator: the entry by cabinet type and link, Disconnect
// and Reconnect with the station's answers, a reconnect that fails keeping the dialog, and help.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/battery/change_battery_dialog.h"
#include "velk/resources/battery_check_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/common/cancel_dialog.h"

#include "kolm/protocol/signal_catalogue.h"
#include "tools/station_sim/station_replies.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "tools/station_sim/station_model.h"
#include "ui_fixture.h"

#include <QTimer>

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using Dialog = CChangeBatteryDialog;

class ChangeBatteryTest : public define_test::DefineTest
{
protected:
    void TearDown() override
    {
        velk::ui::ClearScripts();
        operation::BindRegistrant(Dialog::kClassName, nullptr);
        DefineTest::TearDown();
    }
    void Station(int cabinetType = ctFuvo)
    {
        HoldStation(cabinetType, 0, oms_kolm_struct_rev_55_0,
                    UnitsOf({{ftDX, 0, 'E'}, {ftBATTERY, 0, 'E'}, {ftCABINET, 0, 'E'}}));
        MakeManagers();
    }
    void MakeManagers()
    {
        manager->CreateObjects();
        delete COperationManager::Get();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        ASSERT_TRUE(operation::BindRegistrant(Dialog::kClassName, &Dialog::InitOperations));
        COperationManager::Get()->Update();
        battery = manager->GetBatteryObj(0);
        ASSERT_NE(battery, nullptr);
    }
    void Connect()
    {
        Station();
        ConnectStationHoldingTheIdb();
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
        manager->DeleteObjects();
        MakeManagers();
    }
    // The dialog from the menu with `drive` inside it; whether it had ended afterwards.
    bool Run(const std::function<void(Dialog&)>& drive, int boxCount = 3, std::vector<int> answers = {})
    {
        bool ended = false;
        velk::ui::NoteMessageBoxes(boxes, boxCount, std::move(answers));
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                auto& dialog = dynamic_cast<Dialog&>(d);
                drive(dialog);
                ended = dialog.HasEnded();
                if (!ended)
                    dialog.EndDialog(IDCANCEL);
            });
        Dialog::Operate(battery);
        velk::ui::ClearScripts();
        return ended;
    }
    std::size_t Taken(kolm::Signal signal) const
    {
        std::size_t count = 0;
        for (const station_sim::Bytes& request : station.Requests())
            count += !request.empty() && request[0] == int(signal);
        return count;
    }
    static std::string State(Dialog& d)
    {
        std::string state = d.GetDlgItemText(IDC_CHANGE_BATTERY_TEXT).GetString();
        for (const int id : {int(IDCANCEL), int(IDC_DISCONNECT_BATTERY), int(IDC_RECONNECT_BATTERY)})
            state += d.GetDlgItem(id)->IsWindowEnabled() ? " E" : " D";
        return state;
    }

    CBatteryObj* battery = nullptr;
    std::vector<std::string> boxes;
};

TEST_F(ChangeBatteryTest, OfferedOnTheSwitchableCabinetTypesAndEnabledOnlyConnected)
{
    Station(ctFuvo);
    EXPECT_EQ(EntryOf(battery, ID_CHANGE_BATTERY), "D0") << "not connected";
    COperationManager::Get()->Update();
    int entries = 0;
    for (int i = 0; i < battery->GetNoOfOperations(); ++i)
        entries += battery->GetOperationNameID(i) == ID_CHANGE_BATTERY;
    EXPECT_EQ(entries, 1) << "one entry after many updates";
    delete COperationManager::Get();
    Station(ctGoba);
    EXPECT_EQ(EntryOf(battery, ID_CHANGE_BATTERY), "-");
    delete COperationManager::Get();
    Connect();
    EXPECT_EQ(EntryOf(battery, ID_CHANGE_BATTERY), "E0");
}

TEST_F(ChangeBatteryTest, DisconnectThenReconnectOnTheStation)
{
    const std::vector<QPoint> kSamples = velk::ui::test::SamplesOf({{5, 68, 180, 3}});
    Connect();
    std::string before;
    std::string between;
    std::string table;
    const bool ended = Run(
        [&](Dialog& d)
        {
            before = State(d);
            table += "# disconnect pending\n" + velk_test::DialogControlTable(d);
            EXPECT_IMAGE_GOLDEN(d.Grab(), "change_battery_6005_pending.png", kSamples);
            d.ClickDlgButton(IDC_DISCONNECT_BATTERY);
            between = State(d);
            table += "# disconnected\n" + velk_test::DialogControlTable(d);
            EXPECT_IMAGE_GOLDEN(d.Grab(), "change_battery_6005_disconnected.png", kSamples);
            EXPECT_EQ(Taken(kolm::Signal::disconnectBattery), 1u);
            d.ClickDlgButton(IDC_RECONNECT_BATTERY);
        });
    EXPECT_TRUE(ended);
    EXPECT_EQ(before, "Click to disconnect battery E E D");
    EXPECT_EQ(between, "Battery disconnected.\r\n\r\nReplace battery and click Reconnect D D E");
    EXPECT_EQ(Taken(kolm::Signal::reconnectBattery), 1u);
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    EXPECT_GOLDEN(table, "change_battery_6005.txt");
}

TEST_F(ChangeBatteryTest, ARefusedDisconnectClosesAndARefusedReconnectStaysToRetry)
{
    Connect();
    // The station's 12: the facade's error.
    station.SetResult(int(kolm::Signal::disconnectBattery), 12);
    EXPECT_TRUE(Run([](Dialog& d) { d.ClickDlgButton(IDC_DISCONNECT_BATTERY); }));
    ClearErrorStatus();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Couldn't disconnect the battery!\r\n\r\nError: Error");

    boxes.clear();
    station.SetResult(int(kolm::Signal::disconnectBattery), 0);
    station.SetResult(int(kolm::Signal::reconnectBattery), 12);
    std::string after;
    bool askedFirst = false;
    const bool ended = Run(
        [&](Dialog& d)
        {
            d.ClickDlgButton(IDC_DISCONNECT_BATTERY);
            d.ClickDlgButton(IDC_RECONNECT_BATTERY);
            after = State(d);
            // Closing while disconnected asks first; No keeps the dialog.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            askedFirst = !d.HasEnded();
            station.SetResult(int(kolm::Signal::reconnectBattery), 0);
            d.ClickDlgButton(IDC_RECONNECT_BATTERY);
        },
        3, {IDOK, IDNO});
    ClearErrorStatus();
    EXPECT_TRUE(ended);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "The battery is still disconnected.\r\n\r\nClose anyway?");
    EXPECT_TRUE(askedFirst);
    EXPECT_EQ(boxes[0], "Couldn't reconnect the battery!\r\n\r\nError: Error");
    EXPECT_EQ(after, "Battery disconnected.\r\n\r\nReplace battery and click Reconnect D D E");
    EXPECT_EQ(Taken(kolm::Signal::reconnectBattery), 2u);
}

TEST_F(ChangeBatteryTest, CancelInTheCancelDialogClosesAndTakesBothLinksDown)
{
    Connect();
    station.AddFault(
        *station_sim::ParseFault("late:1500@" + std::to_string(int(kolm::Signal::disconnectBattery))));
    quil.quilState = dstConnected;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&poll]
                     {
                         CCancelDialog* const cancel = CCancelDialog::GetCancelDialog();
                         if (cancel == nullptr || cancel->GetSafeHwnd() == nullptr)
                             return;
                         poll.stop();
                         ::PostMessage(cancel->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                       0);
                     });
    const bool ended = Run(
        [&](Dialog& d)
        {
            poll.start(10);
            d.ClickDlgButton(IDC_DISCONNECT_BATTERY);
        });
    poll.stop();
    ClearErrorStatus();
    EXPECT_TRUE(ended);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), "Operation cancelled.\r\nThe Velk will be disconnected.");
    EXPECT_LT(manager->GetVelk_State(), 3) << "both links down";
    EXPECT_EQ(quil.quilState, dstDisconnected);
    EXPECT_EQ(CCancelDialog::GetCancelDialog(), nullptr);
}

TEST_F(ChangeBatteryTest, HelpFromAnyControlIsTheDialogs)
{
    Station();
    const std::vector<std::string> opened = HelpOpened(
        {"137077.html"},
        [&] {
            Run([&](Dialog& d) { AskHelp(d, {IDC_CHANGE_BATTERY_TEXT, IDC_DISCONNECT_BATTERY, IDCANCEL}); });
        });
    ASSERT_EQ(opened.size(), 3u);
    for (const std::string& topic : opened)
        EXPECT_NE(topic.find("137077"), std::string::npos) << topic;
}

} // namespace
