// The GPS and TF holdover mode dialogs on the station object: their forms against the templates (the
// main unit's name in the GPS label; two or three holdover rows), the capability gates by terminal
// state, the field ranges, the automation checks and the windowless stores.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/transmission/define_gps_dialog.h"
#include "velk/dialogs/transmission/define_tf_holdover_mode_dialog.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

// A test sets up its station, then works on the one station object that Kolm() gives: through
// Operate or ShowFor for a dialog, or through Run for an automation request. Gps() and Mode() read
// the stored values back from that object, so they show what was stored and not what a dialog
// displays.
class SynchronisationDialogsTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(
            operation::BindRegistrant(CDefineGPS_Dialog::kClassName, &CDefineGPS_Dialog::InitOperations));
        ASSERT_TRUE(operation::BindRegistrant(CDefineTF_HoldoverModeDialog::kClassName,
                                              &CDefineTF_HoldoverModeDialog::InitOperations));
    }
    void TearDown() override
    {
        // The capabilities are global and the holdover test sets one, so they are removed here
        // before the next test can see a station that is more capable than it asked for.
        g_Kolm_HasCapabilities.RemoveKey(kcGPS_ParametersConnected);
        g_Kolm_HasCapabilities.RemoveKey(CDefineTF_HoldoverModeDialog::kCapability);
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineGPS_Dialog::kClassName, nullptr);
        operation::BindRegistrant(CDefineTF_HoldoverModeDialog::kClassName, nullptr);
    }
    CKolm_Obj* Kolm() { return manager->GetKolmObj(); }
    std::string Gps()
    {
        GPS_Data gps;
        // EXPECT and not ASSERT, since gtest's fatal assertions return without a value and cannot
        // stand in a function that returns one.
        EXPECT_EQ(Kolm()->GetGPS_Data(gps), srOK);
        return std::to_string(gps.gpsPresent) + " " + std::to_string(gps.gpsRxDelay) + " " +
               std::to_string(gps.gpsRxDxuDelay);
    }
    int Mode()
    {
        // A failed read leaves -1, which is no mode and cannot pass for a stored one.
        int mode = -1;
        EXPECT_EQ(Kolm()->GetKolm_TF_HoldoverMode(mode), srOK);
        return mode;
    }
    template <class Values> HRESULT Run(UINT command, int style, const Values& values)
    {
        return Request(command, Kolm(), "Kolm", style, values);
    }
    static std::string Combo(velk::ui::CDialog& d)
    {
        auto* const box = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_TF_HOLDOVER_MODE_LIST));
        std::string out;
        for (int i = 0; i < box->GetCount(); ++i)
        {
            CString text;
            box->GetLBText(i, text);
            // The star stands before the selected row, as in "*Intra cell;Inter cell;".
            out += std::string(i == box->GetCurSel() ? "*" : "") + text.GetString() + ";";
        }
        return out;
    }
};

TEST_F(SynchronisationDialogsTest, TheGpsFormNamesTheMainUnitOfTheCabinetType)
{
    const struct
    {
        const char* name;
        int cabinetType;
        BYTE ruType;
    } cases[] = {{"dug", 53, 4}, {"ixu", 12, 1}, {"dxu", 9, 1}};
    std::string all;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each pass builds another station, and the operation manager of the pass before is
        // deleted first because its entries belong to the old objects.
        delete COperationManager::Get();
        Station(c.cabinetType, 40, c.ruType);
        GPS_Data gps;
        gps.gpsPresent = 1;
        gps.gpsRxDelay = 120;
        gps.gpsRxDxuDelay = 340;
        ASSERT_EQ(Kolm()->SetGPS_Data(gps), srOK);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                all += std::string("== ") + c.name + "\ntitle " + d.GetWindowText().GetString() + "\n" +
                       velk_test::DialogControlTable(d);
                velk_test::ExpectTemplateGeometry(d);
                if (c.cabinetType == 9)
                {
                    EXPECT_IMAGE_GOLDEN(d.Grab(), "define_gps.png",
                                        velk::ui::test::SamplesOf({{102, 34, 60, 12}, {10, 76, 50, 14}}));
                }
                d.ClickDlgButton(IDCANCEL);
            });
        CDefineGPS_Dialog::Operate(Kolm());
        // No script left means that the dialog did open; without this check a form that never
        // appeared would show up only as a difference in the golden text.
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
    }
    EXPECT_GOLDEN(all, "define_gps_forms.txt");
}

// 0 to 65535 in each field; neither button checked stores the GPS as present.
TEST_F(SynchronisationDialogsTest, GpsOkTakesItsFieldsAndCountsNoButtonAsPresent)
{
    Station(9, 40);
    // The rows build on each other. The first stores flag 0 at the upper limit 65535, the second
    // is one above it and changes nothing, and the third has neither button checked: the flag read
    // back is 1 although 0 was in the store, so it comes from OK and not from the old value.
    const struct
    {
        const char* rx;
        bool yes;
        bool no;
        const char* stored; // null: refused on the field
    } rows[] = {
        {"65535", false, true, "0 65535 7"},
        {"65536", true, false, nullptr},
        {"12", false, false, "1 12 7"},
        {"13", true, false, "1 13 7"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.rx);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        // Taken before the dialog, because a refused row has to leave what the row before it
        // stored: for 65536 that is "0 65535 7".
        const std::string before = Gps();
        bool open = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                d.SetDlgItemText(IDC_GPS_RX_DELAY, row.rx);
                d.SetDlgItemText(IDC_GPS_RX_DXU_DELAY, "7");
                // Both buttons are set, checked or not, because the dialog opens with the stored
                // flag and would otherwise start from the row before.
                d.CheckDlgButton(IDC_GPS_YES, row.yes ? BST_CHECKED : BST_UNCHECKED);
                d.CheckDlgButton(IDC_GPS_NO, row.no ? BST_CHECKED : BST_UNCHECKED);
                d.ClickDlgButton(IDOK);
                // A refusal keeps the dialog open, and the script must then cancel it for Operate
                // to return.
                open = !dynamic_cast<CDefineGPS_Dialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefineGPS_Dialog::Operate(Kolm());
        EXPECT_EQ(open, row.stored == nullptr);
        EXPECT_EQ(Gps(), row.stored != nullptr ? row.stored : before);
        EXPECT_EQ(texts.size(), row.stored != nullptr ? 0u : 1u);
    }
}

TEST_F(SynchronisationDialogsTest, GpsAutomationAndItsCapabilityInStateFive)
{
    Station(9, 40);
    int windows = 0;
    // Queued to prove that it is not used: a window opened by run style 0 would take the script
    // and raise the count. Clearing it afterwards keeps it from the next dialog.
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    EXPECT_EQ(Run(ID_DEFINE_GPS_PARAMETERS, 0, VelkDefineGPS_Run{1, 65535, 0}), S_OK);
    EXPECT_EQ(Gps(), "1 65535 0");
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();

    // 65536: the line once, after 46011 and a blank line; logged without a window, nothing stored.
    NewErrors();
    EXPECT_EQ(Run(ID_DEFINE_GPS_PARAMETERS, 0, VelkDefineGPS_Run{0, 65536, 5}), E_FAIL);
    const std::string refused = std::string(OperationText(IDS_AUTOMATION_VALUES_WRONG).GetString()) +
                                "\r\n\r\ngps_rx_delay > 65535 or < 0";
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("gps_rx_delay > 65535 or < 0"), std::string::npos) << errors;
    // First and last position are equal only if the text occurs once.
    EXPECT_EQ(errors.find("gps_rx_delay > 65535 or < 0"), errors.rfind("gps_rx_delay > 65535 or < 0"));
    EXPECT_EQ(Gps(), "1 65535 0");
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = std::string(d.GetDlgItemText(IDC_GPS_RX_DELAY).GetString()) + " " +
                    (d.IsDlgButtonChecked(IDC_GPS_YES) ? "yes" : "no");
            d.ClickDlgButton(IDCANCEL);
        });
    // Run style 1 with both delays at -1: one box names both fields, then the dialog opens with
    // what is stored and not with the refused values. The flag tells them apart too, "yes" from
    // the store against the 0 requested.
    EXPECT_EQ(Run(ID_DEFINE_GPS_PARAMETERS, 1, VelkDefineGPS_Run{0, -1, -1}), E_FAIL);
    EXPECT_EQ(texts,
              std::vector<std::string>{std::string(OperationText(IDS_AUTOMATION_VALUES_WRONG).GetString()) +
                                       "\r\n\r\ngps_rx_delay > 65535 or < 0gps_rx_dxu_delay > 65535 or < 0"});
    EXPECT_EQ(shown, "65535 yes") << "the stored values";
    (void)refused;

    // Valid values in run style 2: the dialog with them, "No" checked for a flag of 0.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = std::string(d.GetDlgItemText(IDC_GPS_RX_DELAY).GetString()) + " " +
                    (d.IsDlgButtonChecked(IDC_GPS_NO) ? "no" : "yes");
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(Run(ID_DEFINE_GPS_PARAMETERS, 2, VelkDefineGPS_Run{0, 44, 55}), S_OK);
    EXPECT_EQ(shown, "44 no");
    EXPECT_EQ(Gps(), "0 44 55");

    // Connected with the station's IDB the station must offer the GPS parameters.
    SetState(5);
    std::vector<std::string> boxes;
    velk::ui::NoteMessageBoxes(boxes, 1);
    int opened = 0;
    // State 5 without the capability: the box appears and this script stays unused, so it is
    // cleared before state 2 is restored for what follows.
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++opened; });
    CDefineGPS_Dialog::Operate(Kolm());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(boxes,
              std::vector<std::string>{"The Kolm is not capable of setting GPS parameters in Connected "
                                       "State.\r\n"});
    velk::ui::ClearScripts();
    SetState(2);
}

TEST_F(SynchronisationDialogsTest, TheHoldoverListHasUnknownOnlyForAStoredUnknown)
{
    Station(9, 40);
    std::string all;
    // Mode 2 is the unknown one: stored 1 lists two rows and stored 2 three, so the image name
    // counts the rows as stored + 1.
    for (const int stored : {1, 2})
    {
        SCOPED_TRACE(stored);
        ASSERT_EQ(Kolm()->SetKolm_TF_HoldoverMode(stored), srOK);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                all += "== stored " + std::to_string(stored) + "\ntitle " + d.GetWindowText().GetString() +
                       "\n" + velk_test::DialogControlTable(d) + "list " + Combo(d) + "\n";
                velk_test::ExpectTemplateGeometry(d);
                EXPECT_IMAGE_GOLDEN(d.Grab(),
                                    "define_tf_holdover_mode_" + std::to_string(stored + 1) + "_rows.png",
                                    velk::ui::test::SamplesOf({{80, 12, 94, 12}, {10, 38, 50, 14}}));
                d.ClickDlgButton(IDCANCEL);
            });
        CDefineTF_HoldoverModeDialog::Operate(Kolm());
    }
    EXPECT_GOLDEN(all, "define_tf_holdover_mode_forms.txt");

    // OK writes the selection.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // The last pass left the unknown mode stored and three rows in the list; row 0 stands
            // for mode 0, so OK replaces the unknown value.
            dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_TF_HOLDOVER_MODE_LIST))->SetCurSel(0);
            d.ClickDlgButton(IDOK);
        });
    CDefineTF_HoldoverModeDialog::Operate(Kolm());
    EXPECT_EQ(Mode(), 0);
}

TEST_F(SynchronisationDialogsTest, HoldoverAutomationAndItsCapabilityWhenConnected)
{
    Station(9, 40);
    int windows = 0;
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    // This request and the next ask for different modes, so that the second store shows in Mode()
    // and cannot pass by leaving the value of the first.
    EXPECT_EQ(Run(ID_DEFINE_TF_HOLDOVER_MODE, 0, VelkDefineTF_HoldoverModeRun{1}), S_OK);
    EXPECT_EQ(Mode(), 1);
    EXPECT_EQ(Run(ID_DEFINE_TF_HOLDOVER_MODE, 2, VelkDefineTF_HoldoverModeRun{0}), S_OK)
        << "run style 2 stores without a window";
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();

    const std::string wrong = OperationText(IDS_AUTOMATION_VALUES_WRONG).GetString();
    // Mode 2 can be stored directly, as the list test does, but automation refuses it just like 5
    // and -1, which match no row of the list.
    for (const int mode : {2, 5, -1})
    {
        SCOPED_TRACE(mode);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        std::string list;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                list = Combo(d);
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(Run(ID_DEFINE_TF_HOLDOVER_MODE, 1, VelkDefineTF_HoldoverModeRun{mode}), E_FAIL);
        EXPECT_EQ(texts, std::vector<std::string>{wrong + "\r\nTF holdover mode is unknown.\r\n"});
        EXPECT_EQ(list, "*Intra cell;Inter cell;") << "the dialog with the stored mode";
    }
    EXPECT_EQ(Mode(), 0);

    // Connected without capability 18 the dialog closes after its warning (state 3 to 5); the
    // automation check refuses a valid mode with 46011 alone after its own warning.
    for (const int state : {3, 5})
    {
        SCOPED_TRACE(state);
        SetState(state);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        // No script is queued here, so IDCANCEL is the dialog's own answer and not that of a
        // click.
        EXPECT_EQ(CDefineTF_HoldoverModeDialog::ShowFor(Kolm(), "Kolm"), IDCANCEL);
        EXPECT_EQ(texts, std::vector<std::string>{
                             "The Kolm is not capable of setting TF holdover mode in connected state."});
    }
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 2);
    // Operate is called without Request, so the run mode is set by hand and put back at once.
    g_visualMode = 2;
    EXPECT_FALSE(CDefineTF_HoldoverModeDialog::Operate(Kolm(), 1));
    g_visualMode = 1;
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "The Kolm is not capable of setting TF holdover mode in connected state", wrong}));
    g_Kolm_HasCapabilities.SetAt(CDefineTF_HoldoverModeDialog::kCapability, true);
    velk::ui::ScriptDialog([&](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); });
    // The answer is IDCANCEL again, as it was for the refused dialog, so it proves nothing by
    // itself; the used-up script is what shows that the dialog opened.
    EXPECT_EQ(CDefineTF_HoldoverModeDialog::ShowFor(Kolm(), "Kolm"), IDCANCEL);
    EXPECT_EQ(velk::ui::PendingScripts(), 0) << "with capability 18 the dialog opens";
    SetState(2);
}

} // namespace
