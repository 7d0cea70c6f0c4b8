// The monitor setup and selection dialogs against the station simulator over TCP/IP with the real Quil
// client: the station's monitor trees listed and each pair checked on the unit, a unit that does not
// answer, a Cancel while the station is asked (the presence check, the setup's report texts), and the
// link dropped while the setup collects the unit's monitors.
#include "station_link_fixture.h"

#include "velk/monitors/views/install_display_views.h"
#include "velk/monitors/views/monitor_selection_dialog.h"
#include "velk/monitors/views/monitor_setup_dialog.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/display/display_monitor_view.h"
#include "velk/resources/command_ids.h"

#include "common/monitor_object_table.h"
#include "kolm/protocol/signal_catalogue.h"
#include "platform/ui/cursors.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/ui_script.h"
#include "platform/ui/tests/ui_test_environment.h"

#include <string>
#include <vector>

namespace
{

using station_sim::QuilReply;
using velk::ui::CTreeCtrl;

constexpr char kCancelled[] = "Operation cancelled.\r\nThe Velk will be disconnected.";
constexpr char kNotFound[] = "The selected monitor was not found in the Kolm.";

class MonitorDialogsStationTest : public operation_test::StationLinkTest
{
protected:
    MonitorDialogsStationTest() : StationLinkTest({{0, 0, 'E'}, {7, 0, 'E'}}, 2, &QuilClientAdapter()) {}
    void SetUp() override
    {
        StationLinkTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(window.Open(900, 800));
        InstallDisplayViews();
        dxu = CObjectManager::Get()->GetDXU_Obj();
        ASSERT_NE(dxu, nullptr);
        Pump();
    }
    void TearDown() override
    {
        velk::ui::ClearScripts();
        RemoveDisplayViews();
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        StationLinkTest::TearDown();
    }
    // The main unit's items of the available tree whose monitor the link lists by its path on the
    // unit itself: the item, the monitor's path.
    struct Pair
    {
        HTREEITEM item;
        std::string path;
    };
    std::vector<Pair> MainUnitPairs(const CTreeCtrl& tree) const
    {
        std::vector<Pair> pairs;
        for (HTREEITEM group = tree.GetChildItem(tree.GetRootItem()); group != nullptr;
             group = tree.GetNextSiblingItem(group))
        {
            const int id = static_cast<int>(tree.GetItemData(group));
            CString path;
            CString name;
            g_monitorObjectTable.GetMonitorInternalName(id, path, name);
            if (id == CMonitorSelectionDialog::kStationParameter || path.Find('/') < 0 ||
                g_monitorObjectTable.GetRU_Type(id, votDXU, 0) != ftDX ||
                g_monitorObjectTable.GetRuInstance(id, votDXU, 0) > 0)
                continue;
            for (HTREEITEM item = tree.GetChildItem(group); item != nullptr;
                 item = tree.GetNextSiblingItem(item))
                if (reinterpret_cast<CBaseObject*>(tree.GetItemData(item)) == dxu)
                    pairs.push_back({item, path.GetString()});
        }
        return pairs;
    }
    // Nothing of a wait is left: no capture, no progress dialog, no progress callback.
    static void ExpectNothingHeld()
    {
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    }

    operation_test::MainWindow window;
    CDXU_Obj* dxu = nullptr;
};

// A pair the unit lists moves and starts on the unit; a pair it does not list, and one of a unit that
// does not answer, stay where they were with the message.
TEST_F(MonitorDialogsStationTest, ThePairsAreCheckedOnTheUnitAndTheStartedOneRunsThere)
{
    station_sim::QuilNewServer& sim = station.Quil().NewDialect();
    std::string offered;
    std::string absent;
    std::string moved;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& dialog)
        {
            auto& d = static_cast<CMonitorSelectionDialog&>(dialog);
            CTreeCtrl& available = d.MonitorTree();
            std::vector<Pair> pairs = MainUnitPairs(available);
            if (pairs.size() < 2)
            {
                ADD_FAILURE() << "the main unit carries fewer than two monitors listed by path";
                d.ClickDlgButton(IDCANCEL);
                return;
            }
            offered = pairs[0].path;
            absent = pairs[1].path;
            sim.SetMonitor("DX:", offered, "7");
            const CString absentText = available.GetItemText(pairs[1].item);
            for (const bool unreachable : {false, true})
            {
                SCOPED_TRACE(unreachable ? "unit does not answer" : "not listed");
                sim.SetUnreachable("DX:", unreachable);
                boxes.clear();
                AnswerBoxes({}, 1);
                available.SelectItem(pairs[1].item);
                d.AddMonitor();
                EXPECT_EQ(boxes, std::vector<std::string>{kNotFound});
                EXPECT_EQ(available.GetItemText(pairs[1].item), absentText);
                EXPECT_EQ(d.StartTree().GetChildItem(d.StartTree().GetRootItem()), nullptr);
                EXPECT_TRUE(Connected());
            }
            sim.SetUnreachable("DX:", false);
            boxes.clear();
            AnswerBoxes({}, 1);
            available.SelectItem(pairs[0].item);
            d.AddMonitor();
            EXPECT_TRUE(boxes.empty()) << boxes.front();
            CTreeCtrl& start = d.StartTree();
            const HTREEITEM group = start.GetChildItem(start.GetRootItem());
            if (group != nullptr)
                moved = start.GetItemText(start.GetChildItem(group)).GetString();
            d.ClickDlgButton(IDOK);
        });
    CMonitorSelectionDialog::Operate(nullptr);
    ExpectNothingHeld();
    CString name;
    dxu->GetName(name);
    EXPECT_EQ(moved, name.GetString());
    const std::vector<std::string> heard = Heard();
    for (const std::string& path : {offered, absent})
        EXPECT_NE(
            std::find(heard.begin(), heard.end(), "DX:PLS>MONITOR LIST " + path.substr(0, path.rfind('/'))),
            heard.end())
            << path;
    const int views = COperationManager::GetNoOfViews();
    ASSERT_GT(views, 0);
    auto* const view = dynamic_cast<CDisplayMonitorView*>(COperationManager::GetView(views - 1));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsMonitoring());
    EXPECT_TRUE(velk::ui::test::PumpUntil([&] { return sim.Running("DX:").count(offered) > 0; }))
        << testing::PrintToString(Heard());
    COperationManager::RemoveAllViews();
}

// A Cancel while the unit's list is awaited closes the dialog, tells the user and takes both links
// down; nothing of the wait is left.
TEST_F(MonitorDialogsStationTest, ACancelDuringAPresenceCheckClosesTheDialogAndDisconnects)
{
    station.Quil().Script("DX:PLS>MONITOR LIST", QuilReply{{}, 0, false});
    bool added = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& dialog)
        {
            auto& d = static_cast<CMonitorSelectionDialog&>(dialog);
            const std::vector<Pair> pairs = MainUnitPairs(d.MonitorTree());
            if (pairs.empty())
            {
                ADD_FAILURE() << "no monitor of the main unit listed by path";
                d.ClickDlgButton(IDCANCEL);
                return;
            }
            AnswerBoxes({});
            d.MonitorTree().SelectItem(pairs[0].item);
            const UINT_PTR timer = SetTimer(nullptr, 0, 300, &operation_test::PressCancel);
            d.AddMonitor();
            KillTimer(nullptr, timer);
            added = d.StartTree().GetChildItem(d.StartTree().GetRootItem()) != nullptr;
        });
    // The dialog ends by itself: the script presses nothing after the check.
    CMonitorSelectionDialog::Operate(nullptr);
    EXPECT_FALSE(added);
    EXPECT_EQ(boxes, std::vector<std::string>{kCancelled});
    EXPECT_FALSE(Connected());
    EXPECT_EQ(QuilClientAdapter().GetQuil_State(), dstDisconnected);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    ExpectNothingHeld();
}

// A Cancel while the station's report texts are collected, before the list is made: the dialog never
// shows, the user is told and both links go down.
TEST_F(MonitorDialogsStationTest, ACancelWhileTheReportTextsAreCollectedEndsTheSetupAndDisconnects)
{
    station.AddFault({station_sim::FaultKind::noReply, static_cast<int>(kolm::Signal::faultNames48), 0, 1});
    bool shown = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = true;
            d.ClickDlgButton(IDCANCEL);
        });
    AnswerBoxes({});
    const UINT_PTR timer = SetTimer(nullptr, 0, 300, &operation_test::PressCancel);
    CMonitorSetupDialog::Operate(CKolm_Obj::Get());
    KillTimer(nullptr, timer);
    EXPECT_FALSE(shown);
    EXPECT_EQ(boxes, std::vector<std::string>{kCancelled});
    EXPECT_FALSE(Connected());
    EXPECT_EQ(QuilClientAdapter().GetQuil_State(), dstDisconnected);
    EXPECT_EQ(CMonitorSetupDialog::Get(), nullptr);
    ExpectNothingHeld();
}

// The station drops the Quil link while the main unit's monitors are listed: both links are down and
// the dialog ends without showing.
TEST_F(MonitorDialogsStationTest, TheLinkDroppedWhileTheMonitorsAreCollected)
{
    station.Quil().Script("DX:PLS>MONITOR LIST", QuilReply{{}, 0, true}, 1);
    bool shown = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = true;
            d.ClickDlgButton(IDCANCEL);
        });
    AnswerBoxes({});
    CMonitorSetupDialog::Operate(dxu);
    // The dialog never shows: the user learns that the terminal went and that nothing can be offered.
    EXPECT_FALSE(shown);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), "The Velk has been disconnected");
    EXPECT_EQ(boxes.back(), "The current Kolm configuration does not support any monitors for this object");
    EXPECT_FALSE(Connected());
    EXPECT_EQ(QuilClientAdapter().GetQuil_State(), dstDisconnected);
    EXPECT_EQ(CMonitorSetupDialog::Get(), nullptr);
    ExpectNothingHeld();
}

} // namespace
