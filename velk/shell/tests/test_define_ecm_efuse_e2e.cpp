// The ECM and efuse dialog from the running terminal against the station simulator, through the
// program's own Quil client and the simulator's Quil side: the PDU's "Define ECM and Efuses..." reads
// the PDU's ECMs and efuses, Apply sends the changed settings and tells a refused one, an ECM set not
// present stays while the station refuses the write and goes once it takes it, and Close updates the
// managers.
#include "program_fixture.h"

#include "velk/dialogs/tests/define_fixture.h"

#include "velk/dialogs/power/define_ecm_efuse_dialog.h"
#include "velk/facade/app.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/resources/define_dialog_resources.h"

#include "kolm/protocol/signal_catalogue.h"
#include "platform/ui/controls.h"
#include "platform/ui/tree_ctrl.h"
#include "quil_client/internal/quil_com.h"
#include "tools/station_sim/quil_server.h"

#include <algorithm>

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

class EcmEfuseProgramTest : public ProgramTest
{
protected:
    void TearDown() override
    {
        ProgramTest::TearDown();
        // The test ran the program's own Quil client.
        ResetQuilClientModule();
    }
    static velk::ui::CTreeCtrl& Tree(velk::ui::CDialog& d)
    {
        return *dynamic_cast<velk::ui::CTreeCtrl*>(d.GetDlgItem(IDC_ECM_TREE));
    }
    static void Select(velk::ui::CDialog& d, const std::string& path)
    {
        const HTREEITEM item = define_test::TreeItem(Tree(d), path);
        ASSERT_NE(item, nullptr) << path;
        Tree(d).SelectItem(item);
    }
    static void Choose(velk::ui::CDialog& d, int id, int entry)
    {
        dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(id))->SetCurSel(entry);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(d.GetDlgItem(id)->GetSafeHwnd()));
    }
    // The efuse commands the Quil side took, their NULs cut off.
    std::vector<std::string> EfuseCommands()
    {
        std::vector<std::string> out;
        for (const station_sim::Bytes& data : station.Quil().Commands())
        {
            std::string text(data.begin(), data.end());
            text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
            if (text.find("EPS>") != std::string::npos)
                out.push_back(text);
        }
        return out;
    }
};

TEST_F(EcmEfuseProgramTest, TheDialogReadsAndSetsTheEfusesOnTheStationAndSetsAnEcmNotPresent)
{
    // Cabinet type 48, a PDU of RU type 95 with ECMs 0 and 2.
    StationHolding(StationImage(
        48, {{7, 0, 'E'}, {0, 0, 'E'}, {ftPDU, 0, 'E'}, {ftECM, 0, 'E'}, {ftECM, 2, 'E'}}, {}, {},
        []
        {
            global_IDB->SetRU_Name(ftPDU, 0, "PDU");
            global_IDB->SetFD_Type8_0(ftPDU, 0, "PDU", 95);
        }));
    station_sim::QuilNewServer& eps = station.Quil().NewDialect();
    eps.SetPduController(0, 7, true);
    eps.SetEcmEfuses(0, "YNY");
    eps.SetEcmEfuses(2, "NNNY");
    eps.SetFuse(2, {"ON", 0, 0, 1});
    eps.SetFuse(7, {"ON", 1, 0, 0});
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    InstallQuilClient();
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    ASSERT_EQ(CObjectManager::Get()->GetQuilApp()->GetQuil_State(), dstConnected) << DataFile("velk.err");
    station.Quil().Script("EC0:EPS>SetEfuseSettings 2 RemoteControllable", {{"E:EPS busy\r\n"}});
    // The ECM write the station refuses, then the one it takes.
    station.SetResult(int(kolm::Signal::expectedUnitList), 10);

    CBaseObject* const pdu = CObjectManager::Get()->GetRU_Obj(ftPDU, 0);
    ASSERT_NE(pdu, nullptr);
    std::string pdus, tree, treeAfter;
    int coldStartAfterApply = -1;
    bool remoteShownAsRefused = false;
    NoteBoxes(4);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            pdus = d.GetDlgItem(IDC_ECM_PDU_LIST)->GetWindowText().GetString();
            tree = define_test::TreeText(Tree(d), Tree(d).GetRootItem());
            Select(d, "ECM 0/Efuse 2");
            Choose(d, IDC_EFUSE_LOAD_TYPE, 1);
            Choose(d, IDC_EFUSE_COLD_START, 1);
            d.ClickDlgButton(IDC_EFUSE_APPLY);
            coldStartAfterApply =
                dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_EFUSE_COLD_START))->GetCurSel();
            Choose(d, IDC_EFUSE_REMOTE, 0);
            d.ClickDlgButton(IDC_EFUSE_APPLY);
            remoteShownAsRefused =
                dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_EFUSE_REMOTE))->GetCurSel() == 1;
            Select(d, "ECM 2");
            d.ClickDlgButton(IDC_ECM_NOT_PRESENT);
            station.SetResult(int(kolm::Signal::expectedUnitList), 0);
            Select(d, "ECM 2");
            d.ClickDlgButton(IDC_ECM_NOT_PRESENT);
            treeAfter = define_test::TreeText(Tree(d), Tree(d).GetRootItem());
            d.ClickDlgButton(IDOK);
        });
    ASSERT_TRUE(RunEntry(pdu, ID_DEFINE_ECM_AND_EFUSES));
    velk::ui::ClearScripts();

    EXPECT_EQ(pdus, "PDU 0");
    EXPECT_EQ(tree, "ECM 0\n  Efuse 0\n  Efuse 2\nECM 2\n  Efuse 3\nPDUController\n  Efuse 7\n");
    // The read asks for the PDU's ECMs; Apply sends the changes in their order and reads back.
    EXPECT_EQ(EfuseCommands(), (std::vector<std::string>{
                                   "EC0:EPS>GetEfuse 0 2 ",
                                   "EC0:EPS>GetEfuseSettings 2",
                                   "EC0:EPS>SetEfuseSettings 2 ColdStart 1",
                                   "EC0:EPS>SetEfuseSettings 2 LoadType 1",
                                   "EC0:EPS>GetEfuseSettings 2",
                                   "EC0:EPS>SetEfuseSettings 2 RemoteControllable 0",
                                   "EC0:EPS>GetEfuseSettings 2",
                               }));
    EXPECT_EQ(eps.Fuse(2).coldStart, 1);
    EXPECT_EQ(eps.Fuse(2).loadType, 1);
    EXPECT_EQ(eps.Fuse(2).remoteControllable, 1) << "the refused set changed nothing";
    EXPECT_EQ(coldStartAfterApply, 1);
    EXPECT_TRUE(remoteShownAsRefused) << "the read after the refused set shows the station's value";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "EPS busy\r\n");
    EXPECT_EQ(boxes[1].rfind("Unable to set ECM to not present\r\n ", 0), 0u) << boxes[1];
    EXPECT_EQ(treeAfter, "ECM 0\n  Efuse 0\n  Efuse 2\nPDUController\n  Efuse 7\n");
    // Both writes asked the station for ECM 2 prepared and nothing expected.
    std::vector<station_sim::Bytes> lists;
    for (const station_sim::Bytes& request : station.Requests())
        if (!request.empty() && request[0] == int(kolm::Signal::expectedUnitList))
            lists.push_back(request);
    const station_sim::Bytes notPresent{BYTE(kolm::Signal::expectedUnitList), 0, 1, BYTE(ftECM), 2};
    EXPECT_EQ(lists, (std::vector<station_sim::Bytes>{notPresent, notPresent}));
    // The station took ECM 2 as prepared, and the managers after Close know it so.
    EXPECT_FALSE(CObjectManager::GetApp()->IsExpected(ftECM, 2, CString()));
    EXPECT_TRUE(CObjectManager::GetApp()->IsExpected(ftECM, 0, CString()));
    CBaseObject* const ecm = CObjectManager::Get()->GetRU_Obj(ftECM, 2);
    EXPECT_TRUE(ecm == nullptr || !ecm->IsExpected());
}

} // namespace
