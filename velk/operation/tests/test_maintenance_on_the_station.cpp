// Local/remote changes and resets end to end: the station simulator on loopback, the terminal
// connected on both links over TCP/IP with the station's IDB read, the requests going out on the Quil
// link as the station hears them. A main-unit reset ends its busy state when the station drops the
// link; the local/remote change succeeds, fails on a silent station, and on Cancel takes both links
// down with the window title emptied.
#include "station_link_fixture.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/maintenance/change_local_remote_operation.h"
#include "velk/operation/maintenance/reset_operation.h"

#include "platform/ui/tests/ui_test_environment.h"

#include <QTimer>

#include <string>
#include <vector>

namespace
{

using station_sim::QuilReply;

class StationMaintenanceTest : public operation_test::StationLinkTest
{
protected:
    StationMaintenanceTest() : StationLinkTest({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}, 2) {}
};

TEST_F(StationMaintenanceTest, MainUnitResetBusyUntilTheStationDropsTheLink)
{
    CDXU_Obj* const dxu = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(dxu, nullptr);
    station.Quil().Script("DX:PLS>HARDWARE RESET", QuilReply{{}, 0, true}, 1);
    AnswerBoxes({IDYES}, 2);
    CResetOperation::OperateDXU(dxu);
    EXPECT_EQ(boxes.size(), 1u) << "the question only: the request went out";
    // The station's side records the command on its own thread.
    EXPECT_TRUE(velk::ui::test::PumpUntil([this] { return !Heard().empty(); }));
    EXPECT_EQ(Heard(), std::vector<std::string>{"DX:PLS>HARDWARE RESET 1"});
    EXPECT_EQ(journal.busy, 1);
    EXPECT_EQ(journal.Last("footer"), "footer Resetting...");
    // The station restarts: the link drops, the object manager handles it, the terminal is ready.
    // The drop comes through the link's own watch, which a loaded machine can slow past the usual limit.
    ASSERT_TRUE(velk::ui::test::PumpUntil([] { return journal.busy == 0; }, 30000)) << NewErrors();
    EXPECT_EQ(journal.Last("footer"), "footer Ready");
    EXPECT_FALSE(Connected());
}

TEST_F(StationMaintenanceTest, LocalRemoteChangedOrRefusedByASilentStation)
{
    CDXU_Obj* const dxu = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(dxu, nullptr);
    const std::string name = CConfigObj::GetDX_Name(CabinetType(2)).GetString();
    AnswerBoxes({IDYES}, 2);
    CChangeLocalRemoteOperation::OperateDXU(dxu);
    velk::ui::ClearScripts();
    ASSERT_EQ(boxes.size(), 1u) << "changed: nothing told";
    EXPECT_EQ(boxes[0], "Do you really want to change the Local/Remote state of the " + name + " ?");
    EXPECT_EQ(Heard(), std::vector<std::string>{"DX:PLS>BUTTON LOCAL"});
    EXPECT_TRUE(Connected());

    // The station does not answer: the wait ends without the change, the link stays.
    quil::SetIdleGuard(300);
    station.Quil().Script("DX:PLS>BUTTON LOCAL", QuilReply{}, 1);
    boxes.clear();
    AnswerBoxes({IDYES}, 2);
    CChangeLocalRemoteOperation::OperateDXU(dxu);
    velk::ui::ClearScripts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Unable to change state");
    EXPECT_TRUE(Connected());
}

TEST_F(StationMaintenanceTest, CancelledChangeTakesBothLinksDown)
{
    // The station takes the request and never answers; the technician presses Cancel meanwhile.
    station.Quil().Script("DX:PLS>BUTTON LOCAL", QuilReply{}, 1);
    QTimer press;
    press.setInterval(5);
    QObject::connect(&press, &QTimer::timeout,
                     [this, &press]
                     {
                         CProgressDialog* const dialog = CProgressDialog::GetProgressDialog();
                         if (dialog == nullptr || dialog->GetSafeHwnd() == nullptr || Heard().empty())
                             return;
                         PostMessage(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                         press.stop();
                     });
    press.start();
    AnswerBoxes({IDYES}, 2);
    CChangeLocalRemoteOperation::OperateKolm(CKolm_Obj::Get());
    velk::ui::ClearScripts();
    press.stop();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Do you really want to change the Local/Remote state ?");
    EXPECT_EQ(boxes[1], StringText(46340));
    EXPECT_FALSE(Connected()) << "the station link";
    EXPECT_EQ(stationQuil.inner.GetQuil_State(), dstDisconnected) << "the Quil link";
    ASSERT_FALSE(frame.titles.empty());
    EXPECT_EQ(frame.titles.back(), "");
}

} // namespace
