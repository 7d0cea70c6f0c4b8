// The loss dialog on a loss cable, a feeder and an ASU/CDU RX link: the entries it registers by cabinet
// type, the value read and shown, the range OK takes with its refusal, a stored loss across Save and
// Open, and the automation entry by object name and run style.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/antenna/define_loss_dialog.h"
#include "velk/objects/units/asu_cdu_rx.h"
#include "velk/objects/units/feeder.h"
#include "velk/objects/units/hlouhlin.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/ui_script.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

constexpr const char* kIllegal = "Illegal value.\r\nLegal values are -384 to 384.";

class DefineLossTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(
            operation::BindRegistrant(CDefineLossDialog::kClassName, &CDefineLossDialog::InitOperations));
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineLossDialog::kClassName, nullptr);
    }
    // An HL cable, a feeder (FEED_TXB) and an RX link in cabinet 0 of the type; the managers made.
    void LossStation(int cabinetType)
    {
        delete COperationManager::Get();
        // The cables keep the loss first in their parameters, the feeder and the link second.
        HoldStation(
            cabinetType, 0, oms_kolm_struct_rev_55_0,
            UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {ftHLOUT_HLIN, 0, 'E'}, {ftFEED_TXB, 0, 'E'}, {114, 0, 'E'}}),
            nullptr,
            {{{ftHLOUT_HLIN, 0}, {{"RX0001", {0, 0}}}},
             {{ftFEED_TXB, 0}, {{"RX0001", {0, 0}}, {"RX0002", {0, 0}}}},
             {{114, 0}, {{"RX0001", {0, 0}}, {"RX0002", {0, 0}}}}});
        MakeManagers();
    }
    CRU_PassiveObj* Cable()
    {
        return dynamic_cast<CHLOUT_HLIN_CableObj*>(manager->GetRU_Obj(ftHLOUT_HLIN, 0));
    }
    CRU_PassiveObj* Feeder() { return dynamic_cast<CFeederObj*>(manager->GetRU_Obj(ftFEED_TXB, 0)); }
    CRU_PassiveObj* Link() { return dynamic_cast<CASU_CDU_RX_Obj*>(manager->GetRU_Obj(FuncType(114), 0)); }
    static double Loss(CRU_PassiveObj* unit)
    {
        double loss = -1000;
        EXPECT_EQ(CDefineLossDialog::ReadLoss(unit, loss), srOK);
        return loss;
    }
    // Types `typed` into the dialog opened from the unit's entry and presses OK: what the field showed
    // when it opened, and whether the dialog stayed open.
    std::pair<std::string, bool> TypeAndOK(CRU_PassiveObj* unit, const char* typed)
    {
        std::string shown;
        bool open = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                shown = d.GetDlgItemText(IDC_LOSS_EDIT).GetString();
                d.SetDlgItemText(IDC_LOSS_EDIT, typed);
                d.ClickDlgButton(IDOK);
                open = !dynamic_cast<CDefineLossDialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefineLossDialog::Operate(unit);
        return {shown, open};
    }
    HRESULT Run(CBaseObject* object, const char* name, int style, double loss)
    {
        return Request(ID_DEFINE_LOSS, object, name, style, VelkDefineLossRun{loss});
    }
};

// Every unit kind has the entry in its "&Define" popup, with an IDB open and no link; cabinet type 41
// has none; two updates leave one.
TEST_F(DefineLossTest, TheEntriesByCabinetType)
{
    for (const int cabinetType : {9, 41, 48})
    {
        SCOPED_TRACE(cabinetType);
        LossStation(cabinetType);
        COperationManager::Get()->Update();
        COperationManager::Get()->Update();
        for (CBaseObject* unit : std::initializer_list<CBaseObject*>{Cable(), Feeder(), Link()})
        {
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(EntryOf(unit, ID_DEFINE_LOSS), cabinetType == 41 ? "-" : "E2") << NameOf(unit);
        }
        SetState(5);
        EXPECT_EQ(EntryOf(Cable(), ID_DEFINE_LOSS), cabinetType == 41 ? "-" : "D2") << "connected";
        SetState(2);
    }
}

// The field shows the stored loss to three decimals; OK takes -384 to 384 and refuses the rest with the
// message, the IDB unchanged; the stored value comes back in the station's resolution (3/256 dB).
TEST_F(DefineLossTest, OkTakesMinus384To384OnEveryKind)
{
    LossStation(9);
    const struct
    {
        const char* typed;
        double stored; // NaN: refused
    } rows[] = {
        {"-384", -384.0}, {"384", 384.0}, {" 1.5 ", 1.5}, {"-384.001", NAN}, {"384.5", NAN},
        {"abc", NAN},     {"", NAN},      {"12abc", NAN}, {"1e2", NAN},      {"0x10", NAN},
    };
    for (CRU_PassiveObj* unit : {Cable(), Feeder(), Link()})
        for (const auto& row : rows)
        {
            SCOPED_TRACE(NameOf(unit) + " \"" + row.typed + "\"");
            ASSERT_EQ(CDefineLossDialog::WriteLoss(unit, 3.0), srOK);
            std::vector<std::string> texts;
            velk::ui::NoteMessageBoxes(texts, 1);
            const auto [shown, open] = TypeAndOK(unit, row.typed);
            EXPECT_EQ(shown, "3.000");
            const bool refused = std::isnan(row.stored);
            EXPECT_EQ(open, refused);
            EXPECT_EQ(texts, refused ? std::vector<std::string>{kIllegal} : std::vector<std::string>{});
            EXPECT_NEAR(Loss(unit), refused ? 3.0 : row.stored, 3.0 / 256);
            velk::ui::ClearScripts();
        }
}

// The family's number reader on a decimal field whose range holds negatives: blanks around the
// number are taken, "-0" is 0, trailing text, an empty field and an exponent are no number, and a
// number past the range is refused.
TEST_F(DefineLossTest, TheNumberReaderOnADecimalField)
{
    LossStation(9);
    const struct
    {
        const char* typed;
        double stored; // NaN: refused with the dialog's message
    } rows[] = {{"12", 12.0}, {" 12", 12.0},       {"12abc", NAN}, {"", NAN},
                {"-0", 0.0},  {"2147483648", NAN}, {"1e3", NAN}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string("\"") + row.typed + "\"");
        ASSERT_EQ(CDefineLossDialog::WriteLoss(Cable(), 3.0), srOK);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        const bool refused = std::isnan(row.stored);
        EXPECT_EQ(TypeAndOK(Cable(), row.typed).second, refused);
        EXPECT_EQ(texts, refused ? std::vector<std::string>{kIllegal} : std::vector<std::string>{});
        EXPECT_NEAR(Loss(Cable()), refused ? 3.0 : row.stored, 3.0 / 256);
        velk::ui::ClearScripts();
    }
}

// Reset brings back the stored loss over a typed one; a unit whose loss cannot be read shows "Unknown".
TEST_F(DefineLossTest, ResetAndAnUnreadableLoss)
{
    LossStation(9);
    ASSERT_EQ(CDefineLossDialog::WriteLoss(Feeder(), -2.25), srOK);
    std::string reset;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(std::string(d.GetWindowText().GetString()),
                      "Define Loss for " + std::string(define_dialog::ObjectName(Feeder()).GetString()));
            d.SetDlgItemText(IDC_LOSS_EDIT, "77");
            d.ClickDlgButton(IDC_DEFINE_RESET);
            reset = d.GetDlgItemText(IDC_LOSS_EDIT).GetString();
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineLossDialog::Operate(Feeder());
    EXPECT_EQ(reset, "-2.250");

    // A unit of no loss kind reads nothing.
    double loss = 0;
    EXPECT_EQ(CDefineLossDialog::ReadLoss(nullptr, loss), srError);
    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = d.GetDlgItemText(IDC_LOSS_EDIT).GetString();
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineLossDialog::Operate(manager->GetRU_Obj(FuncType(7), 0));
    EXPECT_EQ(shown, "Unknown");
}

// A loss set in the dialog is in the saved IDB file and comes back when it is opened again.
TEST_F(DefineLossTest, TheLossAcrossSaveAndOpen)
{
    LossStation(9);
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    ASSERT_FALSE(TypeAndOK(Cable(), "-12.5").second);
    ASSERT_FALSE(TypeAndOK(Link(), "7.125").second);
    CString path = (folder / "loss.dbb").string().c_str();
    ASSERT_EQ(app->SaveIDB(path, oms_kolm_bool_true), srOK);
    ASSERT_EQ(CDefineLossDialog::WriteLoss(Cable(), 0.0), srOK);
    delete COperationManager::Get();
    manager->DeleteObjects();
    ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
    MakeManagers();
    EXPECT_NEAR(Loss(Cable()), -12.5, 3.0 / 256);
    EXPECT_NEAR(Loss(Link()), 7.125, 3.0 / 256);
    EXPECT_TRUE(texts.empty());
    velk::ui::ClearScripts();
}

// Run style 0 and 2 store without a window, 1 opens the dialog with the value; a value out of range
// is refused with the message in the error file and nothing stored; the names reach their kinds.
TEST_F(DefineLossTest, AutomationByObjectNameAndRunStyle)
{
    LossStation(9);
    int windows = 0;
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    EXPECT_EQ(Run(Cable(), "HLOUT_HLIN", 0, -384.0), S_OK);
    EXPECT_NEAR(Loss(Cable()), -384.0, 3.0 / 256);
    EXPECT_EQ(Run(Feeder(), "FEED_TXB", 2, 20.0), S_OK);
    EXPECT_NEAR(Loss(Feeder()), 20.0, 3.0 / 256);
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();
    EXPECT_EQ(Run(Cable(), "NO_SUCH_CABLE", 0, 1.0), E_FAIL) << "no other name";

    NewErrors();
    Run(Cable(), "HLOUT_HLIN", 0, 384.001);
    EXPECT_NE(NewErrors().find("Legal values are -384 to 384."), std::string::npos);
    EXPECT_NEAR(Loss(Cable()), -384.0, 3.0 / 256);

    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = d.GetDlgItemText(IDC_LOSS_EDIT).GetString();
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(Run(Feeder(), "FEED_RXA", 1, 4.5), S_OK);
    EXPECT_EQ(shown, "4.500");
    EXPECT_NEAR(Loss(Feeder()), 4.5, 3.0 / 256);
}

} // namespace
