// The TEI dialog on a main unit (DXU, DUG) and on the main unit's micro object: its form against the
// template (a table and a picture of each), the entries it registers, the field rule of OK with its
// message, focus and selection, the store's results, and the automation entries by object name and
// run style, through the operation manager's launcher as a client reaches them.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/transmission/define_tei_dialog.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/registrations.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/resources.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

const char* KindName(velk::ui::ControlKind kind)
{
    switch (kind)
    {
    case velk::ui::ControlKind::kStatic:
        return "static";
    case velk::ui::ControlKind::kEdit:
        return "edit";
    case velk::ui::ControlKind::kButton:
        return "button";
    default:
        return "other";
    }
}

class DefineTeiTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(operation::BindRegistrant("CDefineTEI_Dialog", &CDefineTEI_Dialog::InitOperations));
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant("CDefineTEI_Dialog", nullptr);
    }
    static int TEI() { return CObjectManager::Get()->GetDXU_Obj()->GetTEI(); }
    // The form as it stands: title, client size, then each control of the template with its kind,
    // text, enabled and visible flags and its place in pixels against the template's.
    static std::string Form(velk::ui::CDialog& d)
    {
        std::string out = "title \"" + std::string(d.GetWindowText().GetString()) + "\"\n";
        RECT client{};
        d.GetClientRect(&client);
        const QRect size = velk::ui::DialogUnitsToPixels(0, 0, 201, 61);
        out += "client " + std::to_string(client.right - client.left) + "x" +
               std::to_string(client.bottom - client.top) +
               (client.right - client.left == size.width() && client.bottom - client.top == size.height()
                    ? " (201 x 61 units)\n"
                    : " (not 201 x 61 units)\n");
        for (const velk::ui::DialogControl& control : d.GetTemplate()->controls)
        {
            velk::ui::CWnd* const w = d.GetDlgItem(control.id);
            if (w == nullptr)
            {
                out += std::to_string(control.id) + " missing\n";
                continue;
            }
            RECT place{};
            w->GetWindowRect(&place);
            d.ScreenToClient(&place);
            const QRect want = velk::ui::DialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
            const bool placed = place.left == want.x() && place.top == want.y() &&
                                place.right - place.left == want.width() &&
                                place.bottom - place.top == want.height();
            out += std::to_string(control.id) + " " + KindName(control.kind) + " \"" +
                   w->GetWindowText().GetString() + "\" " + (w->IsWindowEnabled() ? "enabled" : "disabled") +
                   " " + (w->IsWindowVisible() ? "visible" : "hidden") +
                   (placed ? " at its template place" : " moved") + "\n";
        }
        return out;
    }
};

TEST_F(DefineTeiTest, TheFormOnTheMainUnitsAndTheMicroObjectWithItsEntries)
{
    struct Case
    {
        const char* name;
        int cabinetType;
        BYTE ruType;
        bool micro;
    };
    const Case cases[] = {{"dxu", 9, 1, false}, {"dug", 53, 4, false}, {"micro", 5, 1, true}};
    std::string all;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Station(c.cabinetType, 40, c.ruType);
        CDXU_Obj* const unit = manager->GetDXU_Obj();
        CBaseObject* chosen = unit;
        if (c.micro)
        {
            ASSERT_NE(manager->GetKolm_MicroObj(1), nullptr);
            chosen = manager->GetKolm_MicroObj(0);
            ASSERT_NE(chosen, nullptr);
            // Offered on the main unit's cabinet only.
            EXPECT_EQ(EntryOf(manager->GetKolm_MicroObj(1), ID_DEFINE_TEI), "D4");
        }
        EXPECT_EQ(c.ruType == 4, dynamic_cast<CDUG_Obj*>(unit) != nullptr);
        EXPECT_EQ(EntryOf(chosen, ID_DEFINE_TEI), "E2");
        EXPECT_EQ(EntryOf(chosen, ID_DEFINE_POPUP), "E1");
        SetState(5);
        EXPECT_EQ(EntryOf(chosen, ID_DEFINE_TEI), "D2") << "connected: grey";
        SetState(2);
        OperFunc callback = nullptr;
        for (int i = 0; i < chosen->GetNoOfOperations(); ++i)
            if (chosen->GetOperationNameID(i) == ID_DEFINE_TEI)
                callback = chosen->GetOperationID(i);
        ASSERT_NE(callback, nullptr);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                all += std::string("== ") + c.name + "\n" + Form(d);
                EXPECT_IMAGE_GOLDEN(
                    d.Grab(), std::string("define_tei_") + c.name + ".png",
                    velk::ui::test::SamplesOf(
                        {{60, 10, 40, 12}, {18, 36, 50, 14}, {76, 36, 50, 14}, {134, 36, 50, 14}}));
                d.ClickDlgButton(IDCANCEL);
            });
        callback(chosen);
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
        const std::string title = "title \"Define TEI for " + NameOf(chosen) + "\"";
        EXPECT_NE(all.find(title), std::string::npos) << "the title names the object chosen";
        delete COperationManager::Get();
    }
    EXPECT_GOLDEN(all, "define_tei_forms.txt");
}

TEST_F(DefineTeiTest, OkTakesTwelveToSixtyThreeAndRefusesTheRestOnTheField)
{
    Station(9, 40);
    struct Row
    {
        const char* typed;
        int stored; // -1: refused with 46114
    };
    const Row rows[] = {{"11", -1}, {"64", -1},  {"", -1},   {"4a", -1},
                        {"-5", -1}, {"268", -1}, {"12", 12}, {"63", 63}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.typed);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 2);
        bool open = false;
        bool focused = false;
        int start = -1;
        int end = -1;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                EXPECT_EQ(std::string(d.GetDlgItemText(IDC_TEI_EDIT).GetString()), std::to_string(TEI()));
                d.SetDlgItemText(IDC_TEI_EDIT, row.typed);
                d.ClickDlgButton(IDOK);
                open = !dynamic_cast<CDefineTEI_Dialog&>(d).HasEnded();
                // The window is not the active one offscreen: the focus it gives its edit.
                focused = d.GetWidget()->focusWidget() == d.GetDlgItem(IDC_TEI_EDIT)->GetWidget();
                dynamic_cast<velk::ui::CEdit*>(d.GetDlgItem(IDC_TEI_EDIT))->GetSel(start, end);
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        const int before = TEI();
        CDefineTEI_Dialog::Operate(manager->GetDXU_Obj());
        if (row.stored < 0)
        {
            EXPECT_TRUE(open);
            EXPECT_EQ(texts,
                      (std::vector<std::string>{"Invalid TEI value!\r\n\r\nValid TEI values are 12 - 63."}));
            EXPECT_TRUE(focused);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, static_cast<int>(std::string(row.typed).size())) << "all its text selected";
            EXPECT_EQ(TEI(), before) << "nothing stored (268 not as 12)";
        }
        else
        {
            EXPECT_FALSE(open);
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(TEI(), row.stored);
        }
    }
}

// The family's number reader on a whole-number field whose range holds no negatives: blanks around
// the number are taken, trailing text, an empty field and an exponent are no number, "-0" is 0 and
// refused by the range, a number past 32 bits is refused and never wrapped into it.
TEST_F(DefineTeiTest, TheNumberReaderOnAWholeNumberField)
{
    Station(9, 40);
    const struct
    {
        const char* typed;
        int stored; // -1: refused with the dialog's message
    } rows[] = {{"12", 12}, {" 12", 12},        {"12abc", -1}, {"", -1},
                {"-0", -1}, {"2147483648", -1}, {"1e3", -1},   {"4294967308", -1}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string("\"") + row.typed + "\"");
        CObjectManager::Get()->GetDXU_Obj()->SetTEI(40);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 2);
        bool open = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                d.SetDlgItemText(IDC_TEI_EDIT, row.typed);
                d.ClickDlgButton(IDOK);
                open = !dynamic_cast<CDefineTEI_Dialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefineTEI_Dialog::Operate(manager->GetDXU_Obj());
        EXPECT_EQ(open, row.stored < 0);
        EXPECT_EQ(texts,
                  row.stored < 0
                      ? std::vector<std::string>{"Invalid TEI value!\r\n\r\nValid TEI values are 12 - 63."}
                      : std::vector<std::string>{});
        EXPECT_EQ(TEI(), row.stored < 0 ? 40 : row.stored);
        velk::ui::ClearScripts();
    }
}

TEST_F(DefineTeiTest, AStoreThatFailsIsReportedAndTheDialogStaysOpen)
{
    Station(9, 40);
    // A main unit whose function is of another type than the main unit's: the setter answers 25.
    CDXU_Obj bare;
    bare.AddFuncId(FuncType(1), 0);
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 2);
    bool open = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(IDC_TEI_EDIT, "20");
            d.ClickDlgButton(IDOK);
            open = !dynamic_cast<CDefineTEI_Dialog&>(d).HasEnded();
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineTEI_Dialog::Operate(&bare);
    ClearErrorStatus();
    EXPECT_TRUE(open);
    EXPECT_EQ(texts, (std::vector<std::string>{"Couldn't set TEI!\r\n\r\nError\r\n"}));
}

TEST_F(DefineTeiTest, AutomationByObjectNameAndRunStyle)
{
    Station(5, 40);
    CBaseObject* const micro = manager->GetKolm_MicroObj(0);
    CBaseObject* const unit = manager->GetDXU_Obj();
    auto run = [&](CBaseObject* object, const char* name, int style, BYTE tei)
    {
        VelkRun block;
        block.objectName = name;
        block.runStyle = style;
        block.values = VelkDefineTEI_Run{tei};
        VelkResult result;
        g_visualMode = static_cast<std::uint32_t>(style);
        const HRESULT answer =
            COperationManager::Get()->RunParameterDlg(block, result, ID_DEFINE_TEI, object);
        g_visualMode = 1;
        return answer;
    };
    int windows = 0;
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    // Both spellings of the micro object's name reach its entry; run style 0 stores without a window.
    EXPECT_EQ(run(micro, "MICRO KOLM", 0, 41), S_OK);
    EXPECT_EQ(TEI(), 41);
    EXPECT_EQ(run(micro, "MICRO Kolm", 0, 42), S_OK);
    EXPECT_EQ(TEI(), 42);
    EXPECT_EQ(run(unit, "DXU", 2, 43), S_OK) << "run style 2 stores without a window too";
    EXPECT_EQ(TEI(), 43);
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();
    EXPECT_EQ(run(unit, "TRU", 0, 40), E_FAIL) << "no other name";

    // 70 without a window: the text in the error file, no box, nothing stored, and the client hears it.
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 2);
    NewErrors();
    EXPECT_EQ(run(unit, "DXU", 0, 70), E_FAIL);
    const std::string refused = std::string(OperationText(IDS_AUTOMATION_VALUES_WRONG).GetString()) +
                                "TEI is outside interval 12-63\r\n";
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("TEI is outside interval 12-63"), std::string::npos) << errors;
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(TEI(), 43);

    // The dialog's TEI as it opens and after "Reset" over a typed one; then the button.
    std::string shown;
    std::string reset;
    auto scriptReset = [&](int button)
    {
        velk::ui::ScriptDialog(
            [&, button](velk::ui::CDialog& d)
            {
                shown = d.GetDlgItemText(IDC_TEI_EDIT).GetString();
                d.SetDlgItemText(IDC_TEI_EDIT, "13");
                d.ClickDlgButton(IDC_DEFINE_RESET);
                reset = d.GetDlgItemText(IDC_TEI_EDIT).GetString();
                d.ClickDlgButton(button);
            });
    };
    // 70 with the dialog: the message, then the dialog with the IDB's TEI; Reset shows it again.
    scriptReset(IDCANCEL);
    EXPECT_EQ(run(unit, "DXU", 1, 70), E_FAIL);
    EXPECT_EQ(texts, (std::vector<std::string>{refused}));
    EXPECT_EQ(shown, "43");
    EXPECT_EQ(reset, "43");

    // 30 with the dialog: the automation value, Reset keeps it, OK stores it.
    scriptReset(IDOK);
    EXPECT_EQ(run(micro, "MICRO KOLM", 1, 30), S_OK);
    EXPECT_EQ(shown, "30");
    EXPECT_EQ(reset, "30");
    EXPECT_EQ(TEI(), 30);

    // Connected, the entry is disabled: the launcher refuses before the dialog is asked.
    SetState(5);
    EXPECT_EQ(run(unit, "DXU", 0, 20), E_FAIL);
    SetState(2);
    EXPECT_EQ(TEI(), 30);
}

} // namespace
