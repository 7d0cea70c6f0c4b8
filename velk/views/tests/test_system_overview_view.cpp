// The system overview page on the real object model: the terminal's caption from the revision text,
// the controls of each terminal type, the controller's role, the external nodes, the BSC and the link
// mark, each control where its template row puts it, and the picture of each terminal type.
#include "views_fixture.h"

#include "velk/facade/app.h"
#include "velk/resources/view_resources.h"
#include "velk/views/system_overview_view.h"

#include "platform/ui/dialog_units.h"
#include "test_support/golden_image.h"
#include "kolm/protocol/kolm_transfer.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

using namespace velk::ui;
using namespace velk::resources;
using views_test::PageHost;
using views_test::ViewsTest;

std::string Text(CViewObjectButton& button)
{
    return button.GetText().GetString();
}

TEST(SystemOverviewCaption, TheRevisionIsCutToItsVersion)
{
    const struct
    {
        const char* revision;
        const char* version;
    } rows[] = {
        {"Ver R1A Build 7", "R1A"},
        {"Velk Ver R01_00 Build 1", "R01_00"},
        {"Ver R1A", "R1A"},                   // no "Build": to the end
        {"Rev R2B Build 9", " R2B"},          // no "Ver": from position 3
        {"Build 7 Ver R1", "Build 7 Ver R1"}, // the end before the start: the whole text
        {"Ver", "Ver"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(velk::views::RevisionVersion(row.revision), row.version) << row.revision;
    EXPECT_EQ(velk::views::TerminalCaption(0, "Ver R1A Build 7"), "Velk\nR1A");
    EXPECT_EQ(velk::views::TerminalCaption(1, "Ver R1A Build 7"), "Remote Velk\n R1A");
    EXPECT_EQ(velk::views::TerminalCaption(2, "Ver R1A Build 7"), "Remote Velk\nover IP R1A");
}

class SystemOverviewTest : public ViewsTest
{
protected:
    void TearDown() override
    {
        unsetenv("VELK_TERMINAL_TYPE");
        ViewsTest::TearDown();
    }
    static void TerminalType(int type) { setenv("VELK_TERMINAL_TYPE", std::to_string(type).c_str(), 1); }

    // The main unit, cabinet 0 and a TRU; on the newer series a node control with `nodes` external
    // nodes, this node controlling the support system or not.
    void HoldSite(int cabinetType, int nodes = 0, bool controller = true)
    {
        HoldObjects(cabinetType, {{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
        if (nodes == 0 && controller)
            return;
        Kolm_NodeControl control;
        control.m_supportSystemControl = controller ? 1 : 0;
        control.m_noOfExternalNodes = DWORD(nodes);
        for (int i = 0; i < nodes; ++i)
            control.m_externalNodes.Add(ExternalNodeDataType());
        ASSERT_EQ(app->SetKolm_NodeControl(control), srOK);
        Kolm_NodeControl_26_0 own;
        own.supportSystemControl = controller ? 1 : 0;
        ASSERT_EQ(Kolm_SetKolm_NodeControl_26_0(own), oms_kolm_result_ok);
        manager->DeleteObjects();
        manager->CreateObjects();
    }
};

// Per terminal type: the terminal button's control and the controls hidden.
struct TerminalRow
{
    int type;
    UINT terminalControl;
    std::vector<UINT> hidden;
    const char* caption;
};
const TerminalRow kTerminals[] = {
    {0,
     IDC_SYS_VELK_LOCAL,
     {IDC_SYS_VELK_REMOTE, IDC_SYS_REMOTE_LINE_DOWN, IDC_SYS_REMOTE_LINE_ACROSS, IDC_SYS_REMOTE_MARK},
     "Velk\nR01_00"},
    {1,
     IDC_SYS_VELK_REMOTE,
     {IDC_SYS_LOCAL_MARK, IDC_SYS_LOCAL_LINE, IDC_SYS_VELK_LOCAL},
     "Remote Velk\n R01_00"},
    {2,
     IDC_SYS_VELK_REMOTE,
     {IDC_SYS_LOCAL_MARK, IDC_SYS_LOCAL_LINE, IDC_SYS_VELK_LOCAL},
     "Remote Velk\nover IP R01_00"},
};

TEST_F(SystemOverviewTest, EachTerminalTypeShowsItsLinkAndItsCaption)
{
    for (const TerminalRow& row : kTerminals)
    {
        SCOPED_TRACE(row.type);
        TerminalType(row.type);
        manager->DeleteObjects();
        HoldSite(12);
        PageHost<CSystemOverviewView> view;
        ASSERT_TRUE(view.Open());
        CSystemOverviewView& page = view.page;
        EXPECT_EQ(page.GetPageKind(), CBaseView::kSystemPage);
        EXPECT_EQ(page.TerminalButton().GetDlgCtrlID(), int(row.terminalControl));
        EXPECT_EQ(Text(page.TerminalButton()), row.caption);
        EXPECT_EQ(page.TerminalButton().GetTextFlag(), btfLineFeeds);
        for (const DialogControl& control : FindDialogTemplate(nullptr, IDD_SYSTEM_OVERVIEW)->controls)
        {
            if (control.id < 0)
                continue;
            CWnd* const wnd = page.GetDlgItem(control.id);
            ASSERT_NE(wnd, nullptr) << control.id;
            const bool hidden =
                std::find(row.hidden.begin(), row.hidden.end(), UINT(control.id)) != row.hidden.end();
            const bool node =
                control.id >= int(IDC_SYS_EXT_NODE_FIRST) && control.id < int(IDC_SYS_EXT_NODE_FIRST) + 7;
            // The link mark shows while not connected; the older series has no external nodes.
            EXPECT_EQ(wnd->IsWindowVisible() != FALSE, !hidden && !node) << control.id;
            // Each control where its row in dialog units puts it.
            RECT placed;
            wnd->GetWindowRect(&placed);
            page.ScreenToClient(&placed);
            const QRect expected = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
            EXPECT_EQ(CRect(placed),
                      CRect(expected.left(), expected.top(), expected.left() + expected.width(),
                            expected.top() + expected.height()))
                << control.id;
        }
        views_test::ExpectCaptionsFit(page);
        // The picture, looked at against the template: the buttons' faces and the link.
        EXPECT_IMAGE_GOLDEN(page.Grab(), "system_overview_type_" + std::to_string(row.type) + ".png",
                            velk::ui::test::SamplesOf({{78, 187, 80, 23},
                                                       {36, 42, 50, 29},
                                                       {7, 81, 23, 23},
                                                       {36, 81, 50, 23},
                                                       {97, 77, 54, 30},
                                                       {117, 116, 13, 11},
                                                       {17, 115, 13, 11},
                                                       {17, 140, 1, 1}}));
    }
}

TEST_F(SystemOverviewTest, ButtonsAreBoundToTheStationsObjectsInWidgetOrder)
{
    HoldSite(53, 3);
    PageHost<CSystemOverviewView> view;
    ASSERT_TRUE(view.Open());
    CSystemOverviewView& page = view.page;
    const struct
    {
        CViewObjectButton* button;
        int type;
        int instance;
    } rows[] = {
        {&page.TerminalButton(), 2, 0}, {&page.IdbButton(), 5, 0},          {&page.StationButton(), 1, 0},
        {&page.AlarmsButton(), 3, 0},   {&page.TransmissionButton(), 4, 0},
    };
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    ASSERT_EQ(widgets.GetSize(), 12);
    for (INT_PTR i = 0; i < 5; ++i)
    {
        EXPECT_EQ(widgets[i], rows[i].button) << i;
        EXPECT_EQ(rows[i].button->GetWgtType(), rows[i].type);
        EXPECT_EQ(rows[i].button->GetObjectPtr(), manager->GetMiscObj(rows[i].type, rows[i].instance)) << i;
    }
    EXPECT_NE(page.IdbButton().GetObjectPtr(), nullptr);
    EXPECT_NE(page.TerminalButton().GetObjectPtr(), nullptr);
    // Three external nodes exist: their buttons are bound, the other four stay in state 0; all shown.
    for (int n = 0; n < 7; ++n)
    {
        CViewObjectButton& node = page.ExternalNodeButton(n);
        EXPECT_EQ(widgets[5 + n], &node);
        EXPECT_EQ(Text(node), "Ext. Node " + std::to_string(n + 1));
        EXPECT_EQ(node.GetWgtInstance(), n);
        EXPECT_EQ(node.GetObjectPtr() != nullptr, n < 3) << n;
        EXPECT_EQ(node.GetButtonState() != 0, n < 3) << n;
        EXPECT_TRUE(node.IsWindowVisible()) << n;
    }
    // The BSC is in no list and stands for nothing: a click says so and selects nothing.
    EXPECT_EQ(page.BscButton().GetButtonState(), 0);
    page.AnyButtonClick(&page.IdbButton());
    ASSERT_TRUE(page.BscButton().Click());
    EXPECT_EQ(page.GetSelectedObject(), nullptr);
    EXPECT_EQ(LastMessageFooter(), "Object is not available");
    EXPECT_EQ(LastSelectedFooter(), " ");
    // A click on a bound button selects its object.
    ASSERT_TRUE(page.StationButton().Click());
    EXPECT_EQ(page.GetSelectedObject(), manager->GetMiscObj(1, 0));
}

TEST_F(SystemOverviewTest, TheControllersRoleShowsOnTheNewerSeriesOnly)
{
    const struct
    {
        int cabinetType;
        bool controller;
        int state;
        const char* idb;
        const char* station;
        const char* alarms;
    } rows[] = {
        {12, true, 2, "Installation Data Base", "GSM Node", "Alarm Inlets"},
        {12, true, 5, "Installation Data Base", "GSM Node", "Alarm Inlets"},
        {53, true, 2, "Installation Data Base\r\n(Primary)", "GSM Node", "Alarm Inlets"},
        {53, true, 5, "Installation Data Base\r\n(Primary)", "GSM Node\r\n(Primary)", "Alarm Inlets"},
        {53, false, 2, "Installation Data Base\r\n(Secondary)", "GSM Node",
         "Alarm Inlets\r\n(Controlled by \r\nother node)"},
        {53, false, 5, "Installation Data Base\r\n(Secondary)", "GSM Node\r\n(Secondary)",
         "Alarm Inlets\r\n(Controlled by \r\nother node)"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << row.cabinetType << " controller " << row.controller << " state " << row.state);
        manager->DeleteObjects();
        HoldSite(row.cabinetType, 0, row.controller);
        SetState(row.state);
        PageHost<CSystemOverviewView> view;
        ASSERT_TRUE(view.Open());
        CSystemOverviewView& page = view.page;
        EXPECT_EQ(Text(page.IdbButton()), row.idb);
        EXPECT_EQ(Text(page.StationButton()), row.station);
        EXPECT_EQ(Text(page.AlarmsButton()), row.alarms);
        // The model label.
        const CString model = page.GetDlgItemText(IDC_SYS_MODEL);
        EXPECT_EQ(model, "Kolm " + g_cabinetTypeConvTableObj.ID_ToText2(row.cabinetType));
        // A refresh in the other state follows it: the station's role while connected only.
        SetState(row.state == 5 ? 2 : 5);
        page.Refresh();
        EXPECT_EQ(Text(page.IdbButton()), row.idb);
        if (row.cabinetType == 53)
        {
            EXPECT_NE(Text(page.StationButton()), row.station);
        }
    }
}

} // namespace

// The page over the TCP/IP link to the station simulator: the mark on the link across a connect, and
// the buttons bound on the IDB read from the station (state 5).
class SystemOverviewOverIpTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, FuncType(0), 0}, {dbh_MainFunction, 2, FuncType(1), 0, 'P'}};
        model.SetImage(idb_builder::Build(request).image);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        kolm::SetAcceptedRadioUnitNames({});
    }
    void TearDown() override
    {
        if (CApp* a = CObjectManager::GetApp(); a != nullptr && a->GetVelk_State() >= 3)
            a->DisconnectKolm(1);
        ViewsTest::TearDown();
        velk_test::LeaveIpRoute();
        kolm::SetLinkSeam(kolm::DefaultLinkSeam());
        tcp.reset();
        unsetenv("VELK_TERMINAL_TYPE");
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
};

TEST_F(SystemOverviewOverIpTest, TheLinkMarkFollowsTheConnectionAndTheReadIdbIsBound)
{
    PageHost<CSystemOverviewView> view;
    ASSERT_TRUE(view.Open());
    CSystemOverviewView& page = view.page;
    CWnd* const mark = page.GetDlgItem(IDC_SYS_REMOTE_MARK);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IsWindowVisible()) << "not connected";
    EXPECT_EQ(Text(page.TerminalButton()), "Remote Velk\nover IP R01_00");
    // Without an IDB only the terminal object is there.
    EXPECT_EQ(page.IdbButton().GetObjectPtr(), manager->GetIDB_Obj());

    ConnectResultType outcome = crProtocolError;
    ASSERT_EQ(app->ConnectKolm(&record, outcome, 0), srOK);
    ASSERT_EQ(outcome, crNoError);
    page.Refresh();
    EXPECT_FALSE(mark->IsWindowVisible()) << "the next refresh after connecting hides it";

    ASSERT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
    ASSERT_EQ(manager->GetVelk_State(), 5);
    manager->CreateObjects();
    PageHost<CSystemOverviewView> read;
    ASSERT_TRUE(read.Open());
    EXPECT_FALSE(read.page.GetDlgItem(IDC_SYS_REMOTE_MARK)->IsWindowVisible());
    for (CViewObjectButton* button :
         {&read.page.TerminalButton(), &read.page.IdbButton(), &read.page.StationButton()})
    {
        EXPECT_NE(button->GetObjectPtr(), nullptr);
        EXPECT_NE(button->GetButtonState(), 0);
    }
    read.page.AnyButtonClick(&read.page.IdbButton());
    CString name;
    manager->GetIDB_Obj()->GetName(name);
    EXPECT_EQ(LastSelectedFooter(), name.GetString());

    app->DisconnectKolm(1);
    read.page.Refresh();
    EXPECT_TRUE(read.page.GetDlgItem(IDC_SYS_REMOTE_MARK)->IsWindowVisible());
}
