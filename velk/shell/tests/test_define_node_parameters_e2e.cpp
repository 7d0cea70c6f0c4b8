// The node parameters dialog from the running terminal against the station simulator: the station
// object's "Node Parameters..." opens it, the station becomes the support-system controller at EC X
// with an external node added at EC X, and OK writes the node elements to the station; a node-control
// write that the station answers late, cancelled in the progress dialog, takes both links down.
#include "program_fixture.h"

#include "velk/dialogs/tests/hub_position_host.h"

#include "velk/dialogs/define_node_parameters_dialog.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/node_dialog_resources.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "platform/ui/controls.h"

namespace
{

using namespace velk::resources;
using hub_test::Choose;
using shell_test::CancelProgress;
using shell_test::ProgramTest;
using shell_test::RunEntry;

constexpr int kExternalNodeObjects = 9;

Hub_Position& PageOf(velk::ui::CDialog& d, UINT templateId)
{
    return *dynamic_cast<CDefineNodeParametersDialog&>(d).Tabs().Page(templateId);
}

void Click(velk::ui::CDialog& page, int id)
{
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(page.GetDlgItem(id)->GetSafeHwnd()));
}

// "True", the own node at EC X, an external node added at EC X through "Add node", OK.
void BecomeControllerWithANodeAtEcX(velk::ui::CDialog& d)
{
    Hub_Position& own = PageOf(d, IDD_OWN_HUB_POSITION);
    own.CheckDlgButton(IDC_SUPPORT_SYSTEM_TRUE, BST_CHECKED);
    own.CheckDlgButton(IDC_SUPPORT_SYSTEM_FALSE, BST_UNCHECKED);
    Click(own, IDC_SUPPORT_SYSTEM_TRUE);
    Choose(own, IDC_OWN_HUB_POSITION, "EC X");
    // Cascading order 1 leaves EC X room for the cabinets of the other orders.
    Choose(own, IDC_OWN_CASCADING_ORDER, "1");
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& add)
        {
            Choose(add, IDC_HUB_ADDRESS, "EC X");
            add.ClickDlgButton(IDOK);
        });
    Click(PageOf(d, IDD_EXTERNAL_HUB_POSITION), IDC_ADD_NODE);
    d.ClickDlgButton(IDOK);
}

TEST_F(ProgramTest, TheNodeParametersDialogWritesTheNodeDataToTheStationAndItsCancelTakesTheLinksDown)
{
    const idb_builder::Bytes image =
        StationImage(ctKevoRUG, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {int(ftSCU), 0, 'E'}},
                     {{0, 0, 0, 0}, {1, 0, 1, 1}});
    station.SetCapabilities({kcNodeControl, kcNodeInformation, kcHubPosition});
    StationHolding(image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ShortenNodeControlDelay(10);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CObjectManager* objects = CObjectManager::Get();
    ASSERT_GE(CObjectManager::GetApp()->GetStructRev(), kSharedCabinetStructRev);

    std::vector<UINT> opened;
    NoteBoxes(4);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            opened.push_back(d.GetTemplateId());
            BecomeControllerWithANodeAtEcX(d);
        });
    ASSERT_TRUE(RunEntry(objects->GetKolmObj(), ID_DEFINE_NODE_PARAMETERS));
    velk::ui::ClearScripts();
    EXPECT_EQ(opened, std::vector<UINT>{IDD_DEFINE_NODE_PARAMETERS});
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    // The station holds what the terminal wrote, beside its image.
    const std::map<int, idb_builder::Bytes> written = station.Elements();
    for (const DBH_ElementNumber& element :
         {dbh_element::NodeControl26, dbh_element::NodeControl28, dbh_element::EcCascadingOrder,
          dbh_element::HubPosition, dbh_element::SharedCabinet})
        EXPECT_TRUE(written.count(element.Station()) != 0) << element.Station();
    ASSERT_TRUE(written.count(dbh_element::NodeControl28.Station()) != 0);
    const idb_builder::Bytes& control = written.at(dbh_element::NodeControl28.Station());
    // Controller, EC X at 252, then one node at EC X, its address that of cascading order 1.
    ASSERT_GE(control.size(), 3u + 255 + 1 + 3);
    EXPECT_EQ(idb_builder::Bytes(control.begin(), control.begin() + 3), (idb_builder::Bytes{1, hpECX, 252}));
    EXPECT_EQ(control[3 + 255], 1);
    EXPECT_EQ(control[3 + 255 + 2], hpECX);
    // The own node's order, then one order per external node.
    EXPECT_EQ(written.at(dbh_element::EcCascadingOrder.Station()), (idb_builder::Bytes{1, 1, 2}));
    // The object tree shows the external node.
    objects = CObjectManager::Get();
    CArray<CBaseObject*> externals;
    objects->GetMiscObjs(kExternalNodeObjects, externals);
    EXPECT_EQ(externals.GetSize(), 1);

    // The node-control write answered late: Cancel in the progress dialog.
    objects->GetVelkObj()->SetKolm_Password("Stn-Pw-7731");
    station.AddFault(
        *station_sim::ParseFault("late:3000@16/" + std::to_string(dbh_element::NodeControl26.Station())));
    NoteBoxes(4);
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, CancelProgress);
    ASSERT_TRUE(RunEntry(objects->GetKolmObj(), ID_DEFINE_NODE_PARAMETERS));
    KillTimer(nullptr, timer);
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>{OperationText(IDS_CANCELLED_DATA_SENT).GetString()});
    EXPECT_LT(State(), 3) << "the station link is down";
    EXPECT_NE(m_quil.quilState, dstConnected) << "the Quil link is down";
    EXPECT_EQ(CObjectManager::Get()->GetVelkObj()->GetKolm_Password(), "") << "the password forgotten";
}

} // namespace
