// The node parameters dialog from the running terminal against the station simulator: the station
// object's "Node Parameters..." opens it, the station becomes the support-system controller at EC X
// with an external node added at EC X, and OK writes the node elements to the station; a node-control
// write that the station answers late, cancelled in the progress dialog, takes both links down; and a
// role change whose unit lists or alarm inlets the station refuses is told and stops there.
#include "program_fixture.h"

#include "velk/dialogs/tests/hub_position_host.h"

#include "velk/dialogs/node/define_node_parameters_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/node_dialog_resources.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/protocol/signal_catalogue.h"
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

// "False", OK.
void StopControlling(velk::ui::CDialog& d)
{
    Hub_Position& own = PageOf(d, IDD_OWN_HUB_POSITION);
    own.CheckDlgButton(IDC_SUPPORT_SYSTEM_TRUE, BST_UNCHECKED);
    own.CheckDlgButton(IDC_SUPPORT_SYSTEM_FALSE, BST_CHECKED);
    Click(own, IDC_SUPPORT_SYSTEM_FALSE);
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

// The station taking up and giving up the support-system control while it refuses, in turn, the unit
// lists sent before and after the node elements and the alarm inlets of a node that stops
// controlling: each refusal is told, what was written before it stays, and the next run starts there.
TEST_F(ProgramTest, ARefusedStepOfARoleChangeIsToldAndKeepsWhatWasWrittenBeforeIt)
{
    // No transceiver; the fans its climate system expects or prepares are there.
    std::vector<std::tuple<int, int, char>> functions = {{7, 0, 'E'}, {0, 0, 'E'}, {int(ftSCU), 0, 'E'}};
    for (int fan = 0; fan < 8; ++fan)
        functions.emplace_back(int(ftFAN), fan, 'P');
    const idb_builder::Bytes image = StationImage(ctKevoRUG, functions, {{0, 0, 0, 0}});
    station.SetCapabilities({kcNodeControl, kcNodeInformation, kcHubPosition, kcAlarmInlets});
    StationHolding(image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ShortenNodeControlDelay(10);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    const std::string units = "units";
    const std::string unitLists = std::to_string(kolm::Code(kolm::Signal::expectedUnitList));
    const std::string inlets = "28"; // the alarm inlets' element
    std::vector<std::string> node;
    for (const DBH_ElementNumber& element :
         {dbh_element::NodeControl26, dbh_element::NodeControl28, dbh_element::NodeInformation,
          dbh_element::ExternalNodeInformation, dbh_element::EcCascadingOrder, dbh_element::HubPosition,
          dbh_element::SharedCabinet})
        node.push_back(std::to_string(element.Station()));
    const auto join = [](std::initializer_list<std::vector<std::string>> parts)
    {
        std::vector<std::string> all;
        for (const std::vector<std::string>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Step
    {
        const char* name;
        bool become;
        std::string refused; // the fault, empty for none
        int passed;          // unit lists answered before the refused one
        std::vector<std::string> sent;
        bool controller; // after the step, as the IDB holds it
    };
    // The station's IDB holds a controller.
    const Step steps[] = {
        {"stopping, units refused", false, "reject@" + unitLists, 0, {units}, true},
        {"stopping, inlets refused", false, "reject@16/" + inlets, 0, join({{units}, node, {inlets}}), false},
        {"becoming, units refused", true, "reject@" + unitLists, 0, {units}, false},
        {"becoming", true, "", 0, join({{units}, node}), true},
        {"stopping, second units refused", false, "reject@" + unitLists, 1,
         join({{units}, node, {inlets, units}}), false},
    };
    const std::string told = "Could not store Node Control configuration data.\r\n"
                             "The function is not implemented in the Kolm\r\n";
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        station.ClearFaults();
        if (step.passed != 0)
        {
            station_sim::Fault pass = *station_sim::ParseFault("late:0@" + unitLists);
            pass.count = step.passed;
            station.AddFault(pass);
        }
        if (!step.refused.empty())
            station.AddFault(*station_sim::ParseFault(step.refused));
        const std::size_t before = station.Requests().size();
        boxes.clear();
        NoteBoxes(4);
        velk::ui::ScriptDialog(step.become ? BecomeControllerWithANodeAtEcX : StopControlling);
        CObjectManager* objects = CObjectManager::Get();
        ASSERT_TRUE(RunEntry(objects->GetKolmObj(), ID_DEFINE_NODE_PARAMETERS));
        velk::ui::ClearScripts();
        std::vector<std::string> sent;
        const std::vector<idb_builder::Bytes> requests = station.Requests();
        for (std::size_t i = before; i < requests.size(); ++i)
        {
            if (requests[i][0] == kolm::Code(kolm::Signal::expectedUnitList))
                sent.push_back(units);
            else if (requests[i].size() > 1 && requests[i][0] == kolm::Code(kolm::Signal::writeElement))
                sent.push_back(std::to_string(requests[i][1]));
        }
        EXPECT_EQ(sent, step.sent);
        EXPECT_EQ(boxes, step.refused.empty() ? std::vector<std::string>{} : std::vector<std::string>{told});
        EXPECT_EQ(CObjectManager::GetApp()->IsSupportSystemController(), step.controller);
        EXPECT_EQ(State(), 5) << "a refusal keeps the link";
        // The object tree follows the nodes the IDB holds.
        objects = CObjectManager::Get();
        CArray<CBaseObject*> externals;
        objects->GetMiscObjs(kExternalNodeObjects, externals);
        EXPECT_EQ(externals.GetSize() != 0, step.controller);
    }
}

} // namespace
