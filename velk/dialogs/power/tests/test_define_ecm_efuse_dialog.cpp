// The ECM and efuse dialog of a PDU: the efuse reply read into the tree, the entry by family, the
// form in its states with its geometry, the three settings read and written over the Quil link, and
// an ECM set not present with the managers updated however the dialog ends.
#include "../../tests/define_fixture.h"

#include "kolm/kolm_results.h"
#include "velk/dialogs/power/define_ecm_efuse_dialog.h"
#include "velk/objects/units/ecm.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/controls.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using define_test::TreeText;

std::string Parsed(const char* reply, std::vector<int> ecms, std::vector<std::string>* skipped = nullptr)
{
    std::string out;
    for (const efuse::Reported& fuse : efuse::ParseEfuseList(reply, ecms, skipped))
        out += (out.empty() ? "" : " ") +
               (fuse.ecm < 0 ? std::string("PDUController") : "ECM" + std::to_string(fuse.ecm)) + ":" +
               std::to_string(fuse.number);
    return out;
}

TEST(EfuseReply, TheTokensOfTheReplyAndWhatIsSkipped)
{
    struct Case
    {
        const char* reply;
        std::vector<int> ecms;
        const char* efuses;
        size_t skipped;
    };
    const std::string forty = "x 002" + std::string(40, 'Y');
    const Case cases[] = {
        {"C:PDUCtrl31Y", {}, "PDUController:31", 0},
        {"C:PDUCtrl31Y\r\n", {}, "PDUController:31", 0},
        {"C:PDUCtrl7Y 000YNY 002NNNY\r\n", {0, 2}, "PDUController:7 ECM0:0 ECM0:2 ECM2:3", 0},
        {"C:PDUCtrl31N", {}, "", 0},
        {"C:PDUCtrl45y", {}, "PDUController:13", 0},
        {"C:PDUCtrl1N 002YNY", {2}, "ECM2:0 ECM2:2", 0},
        {"C:PDUCtrl1N 002yny 034NY", {2, 34}, "ECM2:0 ECM2:2 ECM34:1", 0},
        {"C:PDUCtrl1N 005YY", {2}, "", 0},
        {"", {2}, "", 0},
        {"x 1 12 ab3YY 002Y", {2}, "ECM2:0", 3},
        {forty.c_str(), {2}, "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reply);
        std::vector<std::string> skipped;
        const std::string got = Parsed(c.reply, c.ecms, &skipped);
        if (c.reply == forty)
        {
            EXPECT_EQ(got.substr(got.rfind(' ') + 1), "ECM2:31") << "letters beyond the 32nd are ignored";
            EXPECT_EQ(std::count(got.begin(), got.end(), ' '), 31);
            continue;
        }
        EXPECT_EQ(got, c.efuses);
        EXPECT_EQ(skipped.size(), c.skipped);
    }
    EXPECT_EQ(efuse::EfuseId(2, 5), 69);
    EXPECT_EQ(efuse::EfuseId(0, 37), 5);
}

// The Quil link's efuse requests as the station answers them: the reply, the settings by efuse id,
// and every set noted "id:setting=value".
struct EfuseQuil : objects_test::QuilClientDouble
{
    std::string reply;
    std::vector<std::vector<int>> asked;
    std::map<int, EfuseStatus_data> settings;
    std::vector<std::string> sets;
    ServiceResult setResult = srOK;
    std::string setError;

    ServiceResult GetEfuse(CArray<int>& fuses, CString& fuseText, CString&) override
    {
        std::vector<int> ids;
        for (INT_PTR i = 0; i < fuses.GetSize(); ++i)
            ids.push_back(fuses[i]);
        asked.push_back(ids);
        fuseText = reply.c_str();
        return srOK;
    }
    ServiceResult GetEfuseSettings(int fuse, EfuseStatus_data& read, CString&) override
    {
        read = settings[fuse];
        return srOK;
    }
    ServiceResult SetEfuseSettings(int fuse, Efuse_SettingType setting, int value, CString& error) override
    {
        sets.push_back(std::to_string(fuse) + ":" + std::to_string(setting) + "=" + std::to_string(value));
        if (setResult != srOK)
        {
            error = setError.c_str();
            return setResult;
        }
        int* const fields[] = {&settings[fuse].coldStart, &settings[fuse].loadType,
                               &settings[fuse].remoteControllable};
        *fields[setting] = value;
        return srOK;
    }
};

class EcmEfuseTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        SetQuil_Client(&efuses);
        ASSERT_TRUE(operation::BindRegistrant(CDefineECMandEfuseDialog::kClassName,
                                              &CDefineECMandEfuseDialog::InitOperations));
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineECMandEfuseDialog::kClassName, nullptr);
    }
    // A station of the cabinet type, connected: PDUs 0 and 1 of the RU type, ECMs 0 and 2 on PDU 0 and
    // 33 on PDU 1, and the managers.
    void Pdus(int cabinetType, DWORD ruType = 95)
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back({dbh_MainFunction, 60, FuncType(0), 0});
        units.push_back({KindOf(ftPDU), 1, ftPDU, 0});
        units.push_back({KindOf(ftPDU), 2, ftPDU, 1});
        int number = 11;
        for (const BYTE ecm : {0, 2, 33})
            units.push_back({KindOf(ftECM), number++, ftECM, ecm});
        HoldStation(cabinetType, 0, oms_kolm_struct_rev_55_0, units);
        // Named as a station names them: the list shows each by its logical id, name and instance.
        for (BYTE n = 0; n < 2; ++n)
        {
            global_IDB->SetRU_Name(ftPDU, n, "PDU");
            global_IDB->SetFD_Type8_0(ftPDU, n, "PDU", ruType);
        }
        ClearErrorStatus();
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        SetState(5);
    }
    CPDU_Obj* Pdu(int n) { return dynamic_cast<CPDU_Obj*>(manager->GetRU_Obj(ftPDU, n)); }

    static velk::ui::CTreeCtrl& Tree(velk::ui::CDialog& d)
    {
        return *dynamic_cast<velk::ui::CTreeCtrl*>(d.GetDlgItem(IDC_ECM_TREE));
    }
    static velk::ui::CComboBox& List(velk::ui::CDialog& d, int id)
    {
        return *dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(id));
    }
    static void Select(velk::ui::CDialog& d, const std::string& path)
    {
        const HTREEITEM item = define_test::TreeItem(Tree(d), path);
        ASSERT_NE(item, nullptr) << path;
        Tree(d).SelectItem(item);
    }
    // The window's close box: the dialog has no Cancel button.
    static void CloseBox(velk::ui::CDialog& d)
    {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    static void Choose(velk::ui::CDialog& d, int id, int entry)
    {
        List(d, id).SetCurSel(entry);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(d.GetDlgItem(id)->GetSafeHwnd()));
    }
    // The dialog on PDU 0 with the script; answers whether it was shown.
    bool Open(const std::function<void(velk::ui::CDialog&)>& script)
    {
        velk::ui::ScriptDialog(script);
        return CDefineECMandEfuseDialog::Show(Pdu(0));
    }

    EfuseQuil efuses;
};

TEST_F(EcmEfuseTest, TheEntryStandsOnThePdusOfTheNewerFamilyAndIsEnabledWhenConnected)
{
    Pdus(48);
    EXPECT_EQ(EntryOf(Pdu(0), ID_DEFINE_ECM_AND_EFUSES), "E2");
    EXPECT_EQ(EntryOf(Pdu(0), ID_DEFINE_POPUP), "E1");
    // The automation command only shows the dialog: carried out once shown.
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    EXPECT_EQ(Request(ID_DEFINE_ECM_AND_EFUSES, Pdu(0), "PDU 0", 1, 0), S_OK);
    EXPECT_EQ(Request(ID_DEFINE_ECM_AND_EFUSES, manager->GetRU_Obj(ftECM, 0), "ECM 0", 1, 0), E_FAIL);
    SetState(2);
    EXPECT_EQ(EntryOf(Pdu(0), ID_DEFINE_ECM_AND_EFUSES), "D2");
    delete COperationManager::Get();
    Pdus(11);
    EXPECT_EQ(EntryOf(Pdu(0), ID_DEFINE_ECM_AND_EFUSES), "-");
}

TEST_F(EcmEfuseTest, TheFormInItsStatesReadsTheEfusesOfTheChosenPdu)
{
    Pdus(48);
    efuses.reply = "C:PDUCtrl7Y 000YNY 002NNNY";
    efuses.settings[7] = {1, 0, 1};
    efuses.settings[2] = {0, 1, 0};
    std::string forms;
    EXPECT_TRUE(Open(
        [&](velk::ui::CDialog& d)
        {
            forms += "== a PDU chosen\n" + Controls(d, false, true);
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "define_ecm_efuse.png",
                velk::ui::test::SamplesOf({{17, 16, 110, 12}, {151, 15, 99, 14}, {195, 220, 55, 14}}));
            Select(d, "ECM 2");
            forms += "== an ECM item\n" + Controls(d);
            Select(d, "PDUController/Efuse 7");
            forms += "== an efuse under the PDU controller\n" + Controls(d);
            Select(d, "ECM 0/Efuse 2");
            forms += "== an efuse under an ECM, remote read as 0\n" + Controls(d);
            d.ClickDlgButton(IDOK);
        }));
    // The ECMs of PDU 0 are asked for, then the two efuses by PDU x 32 + number.
    EXPECT_EQ(efuses.asked, (std::vector<std::vector<int>>{{0, 2}}));

    // No PDU of RU type 95: only Close works.
    delete COperationManager::Get();
    Pdus(48, 1);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            forms += "== no PDU\n" + Controls(d);
            d.ClickDlgButton(IDOK);
        });
    CDefineECMandEfuseDialog::Show(Pdu(0));
    EXPECT_GOLDEN(forms, "define_ecm_efuse_forms.txt");
}

TEST_F(EcmEfuseTest, ApplySendsOnlyTheChangedSettingsInTheirOrderAndReadsThemBack)
{
    Pdus(48);
    efuses.reply = "C:PDUCtrl0N 000NNNNNY";
    efuses.settings[5] = {0, 0, 1};
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 2);
    EXPECT_TRUE(Open(
        [&](velk::ui::CDialog& d)
        {
            Select(d, "ECM 0/Efuse 5");
            EXPECT_FALSE(d.GetDlgItem(IDC_EFUSE_APPLY)->IsWindowEnabled()) << "nothing changed";
            Choose(d, IDC_EFUSE_REMOTE, 0);
            Choose(d, IDC_EFUSE_COLD_START, 1);
            EXPECT_TRUE(d.GetDlgItem(IDC_EFUSE_APPLY)->IsWindowEnabled());
            d.ClickDlgButton(IDC_EFUSE_APPLY);
            // Read back: not remote controllable any more, the other two cannot be changed.
            EXPECT_FALSE(d.GetDlgItem(IDC_EFUSE_COLD_START)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(IDC_EFUSE_LOAD_TYPE)->IsWindowEnabled());
            Choose(d, IDC_EFUSE_REMOTE, 1);
            EXPECT_FALSE(d.GetDlgItem(IDC_EFUSE_COLD_START)->IsWindowEnabled()) << "not before the next read";
            // A set the station refuses is told; the read shows what it holds.
            efuses.setResult = srError;
            efuses.setError = "EPS busy";
            d.ClickDlgButton(IDC_EFUSE_APPLY);
            EXPECT_EQ(List(d, IDC_EFUSE_REMOTE).GetCurSel(), 0);
            d.ClickDlgButton(IDOK);
        }));
    EXPECT_EQ(efuses.sets, (std::vector<std::string>{"5:0=1", "5:2=0", "5:2=1"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"EPS busy"}));

    // Not connected: nothing is asked or sent, the tree holds the ECMs alone.
    efuses.asked.clear();
    efuses.sets.clear();
    SetState(2);
    std::string tree;
    EXPECT_TRUE(Open(
        [&](velk::ui::CDialog& d)
        {
            tree = TreeText(Tree(d), Tree(d).GetRootItem());
            d.ClickDlgButton(IDOK);
        }));
    EXPECT_TRUE(efuses.asked.empty());
    EXPECT_EQ(tree, "ECM 0\nECM 2\n");
}

TEST_F(EcmEfuseTest, AnEcmSetNotPresentLeavesTheTreeAndTheManagersFollowHoweverTheDialogEnds)
{
    Pdus(48);
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 2);
    // The write the station link refuses: the message, the ECM stays.
    operationUpdates = 0;
    std::string tree;
    EXPECT_TRUE(Open(
        [&](velk::ui::CDialog& d)
        {
            Select(d, "ECM 2");
            d.ClickDlgButton(IDC_ECM_NOT_PRESENT);
            tree = TreeText(Tree(d), Tree(d).GetRootItem());
            CloseBox(d);
        }));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Unable to set ECM to not present\r\n ", 0), 0u) << texts[0];
    EXPECT_EQ(tree, "ECM 0\nECM 2\n");
    EXPECT_EQ(operationUpdates, 0) << "the close box with nothing changed updates nothing";

    // In the IDB alone: the ECM goes, prepared, and the close box updates the managers.
    texts.clear();
    EXPECT_TRUE(Open(
        [&](velk::ui::CDialog& d)
        {
            SetState(2);
            Select(d, "ECM 2");
            d.ClickDlgButton(IDC_ECM_NOT_PRESENT);
            tree = TreeText(Tree(d), Tree(d).GetRootItem());
            CloseBox(d);
        }));
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(tree, "ECM 0\n");
    EXPECT_FALSE(app->IsExpected(ftECM, 2, CString()));
    EXPECT_GT(operationUpdates, 0);
}

} // namespace
