// The TF compensation dialog on the station object: its form for a GSM master and for a Tavi master
// against the template, the master delay table, the recommendation TF = M - S - ESB by "Apply", the
// values kept from one opening to the next, OK's checks and questions, and the automation entry.
#include "../../tests/define_fixture.h"

#include "kolm/kolm_exports_transmission.h"
#include "velk/dialogs/transmission/define_tf_comp_dialog.h"
#include "velk/objects/station/esb.h"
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
using Block = VelkDefineTF_CompensationRun;

class DefineTF_CompensationTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        CDefineTF_CompensationDialog::ResetKeptValues();
        ASSERT_TRUE(operation::BindRegistrant(CDefineTF_CompensationDialog::kClassName,
                                              &CDefineTF_CompensationDialog::InitOperations));
        Station(9, 40);
        ASSERT_NE(manager->GetESB_Obj(), nullptr);
        ASSERT_EQ(manager->GetESB_Obj()->SetDelay(250), srOK);
        ASSERT_EQ(Kolm()->SetTF_Compensation(30), srOK);
    }
    void TearDown() override
    {
        CDefineTF_CompensationDialog::ResetKeptValues();
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineTF_CompensationDialog::kClassName, nullptr);
    }
    CKolm_Obj* Kolm() { return manager->GetKolmObj(); }
    int Stored()
    {
        int value = 0;
        int source = 0;
        EXPECT_EQ(Kolm()->GetTF_Compensation(value, source), srOK);
        return value;
    }
    static std::string Text(velk::ui::CDialog& d, int id) { return d.GetDlgItemText(id).GetString(); }
    static void Choose(velk::ui::CDialog& d, int id, int index)
    {
        dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(d.GetDlgItem(id)->GetSafeHwnd()));
    }
    static bool Enabled(velk::ui::CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Visible(velk::ui::CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
};

TEST(TF_CompensationTable, TheMasterDelaysByTypeTmaAndCombiner)
{
    const std::pair<const char*, int> rows[] = {
        {"Kolm Tavi:No:HCOMB", 15871},  {"Kolm Tavi:No:FCOMB", 16453},  {"Kolm Tavi:Yes:HCOMB", 15903},
        {"Kolm Tavi:Yes:FCOMB", 16485}, {"Kolm Bavo:No:HCOMB", 15788},  {"Kolm Bavo:No:FCOMB", 16201},
        {"Kolm Bavo:Yes:HCOMB", 15808}, {"Kolm Bavo:Yes:FCOMB", 16221},
    };
    for (const auto& [key, want] : rows)
    {
        int delay = 0;
        EXPECT_TRUE(CDefineTF_CompensationDialog::GetKolm_Tavi_Bavo_TransmissionChainDelay(key, delay))
            << key;
        EXPECT_EQ(delay, want) << key;
    }
    int delay = 7;
    EXPECT_FALSE(
        CDefineTF_CompensationDialog::GetKolm_Tavi_Bavo_TransmissionChainDelay("Kolm GSM:No:FCOMB", delay));
    EXPECT_FALSE(CDefineTF_CompensationDialog::GetKolm_Tavi_Bavo_TransmissionChainDelay(
        "Kolm Tavi:Unknown:FCOMB", delay));
    EXPECT_EQ(delay, 7);
}

// A Tavi master shows the combiner, TMA and feeder rows; a GSM master the M input in their place.
TEST_F(DefineTF_CompensationTest, TheFormForATaviAndAGsmMaster)
{
    std::string all;
    for (const int master : {0, 2})
    {
        SCOPED_TRACE(master);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                Choose(d, IDC_TF_MASTER_KOLM, master);
                d.ClickDlgButton(IDC_TF_APPLY);
                all += "== master " + std::to_string(master) + "\ntitle " + d.GetWindowText().GetString() +
                       "\n" + velk_test::DialogControlTable(d);
                velk_test::ExpectTemplateGeometry(d);
                EXPECT_IMAGE_GOLDEN(
                    d.Grab(), "define_tf_compensation_" + std::to_string(master) + ".png",
                    velk::ui::test::SamplesOf(
                        {{152, 19, 64, 12}, {152, 35, 64, 12}, {152, 138, 64, 12}, {58, 262, 50, 14}}));
                d.ClickDlgButton(IDCANCEL);
            });
        CDefineTF_CompensationDialog::Operate(Kolm());
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
    }
    EXPECT_GOLDEN(all, "define_tf_compensation_forms.txt");
}

// "Apply": M from the table and the feeder delay, TF = M - S - ESB into the new value, OK enabled
// and the default; a typed input disables OK until the next Apply. OK stores TF with the ESB delay.
TEST_F(DefineTF_CompensationTest, ApplyRecommendsAndOkStores)
{
    ASSERT_EQ(manager->GetESB_Obj()->SetDelay(6000), srOK);
    std::string m, s, tf, newValue;
    bool okAtOpen = true, okAfterApply = false, okAfterTyping = true;
    UINT defaultAfterApply = 0, defaultAfterTyping = 0;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            okAtOpen = Enabled(d, IDOK);
            Choose(d, IDC_TF_MASTER_KOLM, 1); // "Kolm Bavo"
            Choose(d, IDC_TF_TMA, 1);         // "Yes"
            Choose(d, IDC_TF_COMBINER, 0);    // "FCOMB"
            d.SetDlgItemText(IDC_TF_FEEDER_DELAY, "100");
            d.ClickDlgButton(IDC_TF_APPLY);
            m = Text(d, IDC_TF_M);
            s = Text(d, IDC_TF_S);
            tf = Text(d, IDC_TF_TF);
            newValue = Text(d, IDC_TF_NEW_VALUE);
            okAfterApply = Enabled(d, IDOK);
            defaultAfterApply = d.GetDefID();
            d.SetDlgItemText(IDC_TF_FEEDER_DELAY, "101");
            okAfterTyping = Enabled(d, IDOK);
            defaultAfterTyping = d.GetDefID();
            d.ClickDlgButton(IDC_TF_APPLY);
            d.SetDlgItemText(IDC_TF_ESB_DELAY, "300");
            d.ClickDlgButton(IDOK);
        });
    CDefineTF_CompensationDialog::Operate(Kolm());
    EXPECT_FALSE(okAtOpen) << "nothing applied yet";
    EXPECT_EQ(m, "16321");
    EXPECT_EQ(tf, std::to_string(16321 - std::stoi(s) - 6000));
    EXPECT_EQ(newValue, tf);
    EXPECT_TRUE(okAfterApply);
    EXPECT_EQ(defaultAfterApply, UINT(IDOK));
    EXPECT_FALSE(okAfterTyping);
    EXPECT_EQ(defaultAfterTyping, UINT(IDC_TF_APPLY));
    // The ESB delay typed after the Apply is stored; TF as the Apply computed it.
    EXPECT_EQ(Stored(), 16322 - std::stoi(s) - 6000);
    WORD esb = 0;
    EXPECT_EQ(manager->GetESB_Obj()->GetDelay(esb), srOK);
    EXPECT_EQ(esb, 300);
    EXPECT_EQ(CDefineTF_CompensationDialog::KeptValues().masterIndex, 1);
    EXPECT_EQ(CDefineTF_CompensationDialog::KeptValues().tmaIndex, 1);
    EXPECT_EQ(CDefineTF_CompensationDialog::KeptValues().feederDelay, 101u);
}

// Without a key to look up, M reads "Error" and nothing can be accepted: TF is "Unknown" and OK stays
// disabled, where M's previous value would have been used, until an Apply finds the key.
TEST_F(DefineTF_CompensationTest, NoKeyGivesNoRecommendation)
{
    std::vector<std::string> seen;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDC_TF_APPLY);
            const std::string first = Text(d, IDC_TF_NEW_VALUE);
            Choose(d, IDC_TF_TMA, -1);
            d.ClickDlgButton(IDC_TF_APPLY);
            seen.push_back(Text(d, IDC_TF_M) + " " + Text(d, IDC_TF_TF) + " " +
                           (Enabled(d, IDOK) ? "ok" : "no ok") +
                           (Text(d, IDC_TF_NEW_VALUE) == first ? " kept" : " changed"));
            Choose(d, IDC_TF_TMA, 0);
            d.ClickDlgButton(IDC_TF_APPLY);
            seen.push_back(Text(d, IDC_TF_M) + " " + (Enabled(d, IDOK) ? "ok" : "no ok"));
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineTF_CompensationDialog::Operate(Kolm());
    EXPECT_EQ(seen, (std::vector<std::string>{"Error Unknown no ok kept", "16453 ok"}));
}

// Each master type keeps its own delay: the GSM master's M and the Tavi/Bavo feeder delay last
// applied come back, across switches and across two openings; typed text is replaced.
TEST_F(DefineTF_CompensationTest, TheKeptValuesAcrossSwitchesAndOpenings)
{
    std::vector<std::string> seen;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, IDC_TF_MASTER_KOLM, 0);
            d.SetDlgItemText(IDC_TF_FEEDER_DELAY, "40");
            d.ClickDlgButton(IDC_TF_APPLY);
            d.SetDlgItemText(IDC_TF_FEEDER_DELAY, "41"); // typed, not applied: replaced
            Choose(d, IDC_TF_MASTER_KOLM, 2);
            seen.push_back("gsm feeder " + Text(d, IDC_TF_FEEDER_DELAY) + " m " +
                           Text(d, IDC_TF_MASTER_DELAY_INPUT));
            d.SetDlgItemText(IDC_TF_MASTER_DELAY_INPUT, "17000");
            d.ClickDlgButton(IDC_TF_APPLY);
            Choose(d, IDC_TF_MASTER_KOLM, 1);
            seen.push_back("bavo feeder " + Text(d, IDC_TF_FEEDER_DELAY) + " m " +
                           Text(d, IDC_TF_MASTER_DELAY_INPUT));
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineTF_CompensationDialog::Operate(Kolm());
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            seen.push_back("reopened " + Text(d, IDC_TF_MASTER_KOLM) + " feeder " +
                           Text(d, IDC_TF_FEEDER_DELAY));
            Choose(d, IDC_TF_MASTER_KOLM, 2);
            seen.push_back("gsm m " + Text(d, IDC_TF_MASTER_DELAY_INPUT));
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineTF_CompensationDialog::Operate(Kolm());
    EXPECT_EQ(seen, (std::vector<std::string>{"gsm feeder 0 m 0", "bavo feeder 40 m 0",
                                              "reopened Kolm Bavo feeder 40", "gsm m 17000"}));
    EXPECT_EQ(Stored(), 30) << "Cancel stores nothing";
}

// A recommendation outside -10000..10000 is shown by Apply and refused by OK's range check; an
// ESB delay of 0 gets its note and still computes.
TEST_F(DefineTF_CompensationTest, OkRefusesARecommendationOutOfRangeAndApplyNotesAZeroEsbDelay)
{
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 2);
    std::string tf;
    bool open = false;
    bool esbFocused = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, IDC_TF_MASTER_KOLM, 2);
            const int s = std::stoi(Text(d, IDC_TF_S));
            d.SetDlgItemText(IDC_TF_ESB_DELAY, "0");
            d.SetDlgItemText(IDC_TF_MASTER_DELAY_INPUT, std::to_string(s + 10001).c_str());
            d.ClickDlgButton(IDC_TF_APPLY);
            esbFocused = d.GetWidget()->focusWidget() == d.GetDlgItem(IDC_TF_ESB_DELAY)->GetWidget();
            tf = Text(d, IDC_TF_TF);
            d.ClickDlgButton(IDOK);
            open = !dynamic_cast<CDefineTF_CompensationDialog&>(d).HasEnded();
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineTF_CompensationDialog::Operate(Kolm());
    EXPECT_EQ(tf, "10001");
    EXPECT_TRUE(open);
    EXPECT_TRUE(esbFocused);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Note:\r\n    Delay for ESB: 0 ns\r\n\r\nPlease enter a valid value.\r\n",
                         "Please enter an integer between -10000 and 10000."}));
    EXPECT_EQ(Stored(), 30);
}

// A value the BSC set asks first; No leaves the dialog open with nothing stored.
TEST_F(DefineTF_CompensationTest, ABscSourceAsksBeforeOk)
{
    OMS_kolm_TF_Compensation_element_type element{};
    ASSERT_EQ(Kolm_GetTF_CompensationElement(element), oms_kolm_result_ok);
    element.configurationSource = 0;
    ASSERT_EQ(Kolm_SetTF_CompensationElement(element, 1), oms_kolm_result_ok);
    for (const int answer : {IDNO, IDYES})
    {
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1, {answer});
        bool open = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                d.ClickDlgButton(IDC_TF_APPLY);
                d.SetDlgItemText(IDC_TF_NEW_VALUE, "-45");
                d.ClickDlgButton(IDOK);
                open = !dynamic_cast<CDefineTF_CompensationDialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefineTF_CompensationDialog::Operate(Kolm());
        EXPECT_EQ(texts,
                  std::vector<std::string>{"BSC is configuration source for TF Compensation.\r\n\r\n"
                                           "Do you really want to define TF Compensation value ?\r\n"
                                           "TF Compensation value might not be used by the Kolm.\r\n"});
        EXPECT_EQ(open, answer == IDNO);
        EXPECT_EQ(Stored(), answer == IDNO ? 30 : -45);
    }
}

TEST_F(DefineTF_CompensationTest, AutomationChecksTheBlockInOrderAndStoresInRunStyleZeroOnly)
{
    int windows = 0;
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    EXPECT_EQ(Request(ID_DEFINE_TF_COMPENSATION, Kolm(), "Kolm", 0, Block{1, 1, 0, 50, 0, -77}), S_OK);
    EXPECT_EQ(Stored(), -77);
    EXPECT_EQ(CDefineTF_CompensationDialog::KeptValues().masterIndex, 1);
    EXPECT_EQ(CDefineTF_CompensationDialog::KeptValues().feederDelay, 50u);
    // Run style 2 stores nothing, and the client hears that it was not carried out.
    NewErrors();
    EXPECT_EQ(Request(ID_DEFINE_TF_COMPENSATION, Kolm(), "Kolm", 2, Block{2, 0, 0, 0, 0, 12}), E_FAIL);
    EXPECT_NE(NewErrors().find("automation not carried out"), std::string::npos);
    EXPECT_EQ(Stored(), -77);
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();

    // Every value wrong: the lines in their order after 46011, in an information box.
    std::vector<std::string> texts;
    std::vector<unsigned> flags;
    velk::SetMessageBoxPresenter(
        [&](const char* text, const char*, unsigned type, unsigned)
        {
            texts.push_back(text);
            flags.push_back(type);
            return IDOK;
        });
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); });
    EXPECT_EQ(Request(ID_DEFINE_TF_COMPENSATION, Kolm(), "Kolm", 1, Block{3, 2, 2, 10001, 65536, 10001}),
              E_FAIL);
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDCANCEL); });
    EXPECT_EQ(Request(ID_DEFINE_TF_COMPENSATION, Kolm(), "Kolm", 1, Block{-1, 0, -1, -1, -1, -10001}),
              E_FAIL);
    velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
    const std::string head = std::string(OperationText(IDS_AUTOMATION_VALUES_WRONG).GetString()) +
                             "\r\n\r\nThe following parameters were not correct:\r\n";
    EXPECT_EQ(texts, (std::vector<std::string>{
                         head + "Unknown value for TMA. \r\nUnknown value for Master Kolm.\r\n"
                                "Unknown value for Combiner. \r\nCurrent TF Compensation value > 10000 . \r\n"
                                "Feeder Delay > 10000 . \r\nMaster Transmitter Chain Delay > 65535 . \r\n",
                         head + "Unknown value for TMA. \r\nUnknown value for Master Kolm.\r\n"
                                "Current TF Compensation value < -10000 . \r\nFeeder Delay < 0 . \r\n"
                                "Master Transmitter Chain Delay < 0 . \r\n"}));
    EXPECT_EQ(flags, (std::vector<unsigned>{MB_ICONINFORMATION, MB_ICONINFORMATION}));
    EXPECT_EQ(CDefineTF_CompensationDialog::KeptValues().masterIndex, 2)
        << "valid values are kept in run style 2 as well, refused ones never";

    // Run style 1: the dialog recommends at once from the block; "Present Value" is the block's, and
    // an ESB delay of 0 gives no note.
    ASSERT_EQ(manager->GetESB_Obj()->SetDelay(0), srOK);
    std::vector<std::string> boxes;
    velk::ui::NoteMessageBoxes(boxes, 1);
    std::string present, newValue, s;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            present = Text(d, IDC_TF_PRESENT_VALUE);
            newValue = Text(d, IDC_TF_NEW_VALUE);
            s = Text(d, IDC_TF_S);
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(Request(ID_DEFINE_TF_COMPENSATION, Kolm(), "Kolm", 1, Block{2, 0, 0, 0, 10000, 99}), S_OK);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(present, "99");
    EXPECT_EQ(newValue, std::to_string(10000 - std::stoi(s)));
    EXPECT_EQ(Stored(), 10000 - std::stoi(s));
}

// A station without transceivers has no transmitter chain: the note asks first, and No is Cancel.
TEST_F(DefineTF_CompensationTest, TheChainNotesAskBeforeTheDialog)
{
    delete COperationManager::Get();
    HoldStation(9, 0, oms_kolm_struct_rev_55_0, UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}}));
    manager->CreateObjects();
    ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
              nullptr);
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1, {IDNO});
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    EXPECT_EQ(CDefineTF_CompensationDialog::ShowFor(Kolm(), "Kolm"), IDCANCEL);
    velk::ui::ClearScripts();
    EXPECT_EQ(texts, std::vector<std::string>{
                         "Note:\r\n    No TX Chain\r\n\r\nDo you really want to continue ?\r\n"});
}

} // namespace
