// The PCM connect dialog: its opening values whatever it was made with, the two radio buttons, the
// ranges of OK, and the automation check without a window.
#include "../../tests/dialogs_fixture.h"

namespace
{

using dialogs_test::DialogsTest;
using namespace velk::resources;

// What one look at the open dialog found, copied into plain strings so that it can still be
// compared after DoModal has returned.
struct Seen
{
    bool standAlone = false;
    bool teiEnabled = true;
    std::string tei, timeslot;
};

// The TEI counts as enabled only while its box and its label both are; one of the two being
// disabled is enough to give false.
Seen Look(velk::ui::CDialog& dialog)
{
    return {dialog.IsDlgButtonChecked(IDC_STAND_ALONE) == BST_CHECKED,
            dialog.GetDlgItem(IDC_TEI_VALUE)->IsWindowEnabled() != FALSE &&
                dialog.GetDlgItem(IDC_TEI_LABEL)->IsWindowEnabled() != FALSE,
            dialog.GetDlgItemText(IDC_TEI_VALUE).GetString(),
            dialog.GetDlgItemText(IDC_TIMESLOT).GetString()};
}

TEST_F(DialogsTest, PcmDialogOpensStandAloneOnTimeslot23AndTheRadioButtonsSetTheTei)
{
    // Made with automation's values: the window shows its own all the same.
    CConnectKolm_Dialog dialog(40, 7);
    std::vector<Seen> seen;
    // The script is handed over before DoModal, which runs it against the open window. It writes
    // through a reference, so `seen` has to outlive the DoModal call.
    velk::ui::ScriptDialog(
        [&seen](velk::ui::CDialog& d)
        {
            seen.push_back(Look(d));
            d.SetDlgItemText(IDC_TIMESLOT, "9");
            d.ClickDlgButton(IDC_CASCADE);
            seen.push_back(Look(d));
            d.SetDlgItemText(IDC_TEI_VALUE, "17");
            d.ClickDlgButton(IDC_CASCADE);
            seen.push_back(Look(d));
            d.ClickDlgButton(IDC_STAND_ALONE);
            seen.push_back(Look(d));
            // Typed after the last radio click on purpose: a click puts the held timeslot back, so
            // an earlier 31 would be lost just as the 9 was.
            d.SetDlgItemText(IDC_TIMESLOT, "31");
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The four looks are indexed below, so a script that stopped early has to end the test here.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].standAlone);
    EXPECT_FALSE(seen[0].teiEnabled);
    EXPECT_EQ(seen[0].tei, "0");
    EXPECT_EQ(seen[0].timeslot, "23");
    EXPECT_FALSE(seen[1].standAlone);
    EXPECT_TRUE(seen[1].teiEnabled);
    EXPECT_EQ(seen[1].tei, "62");
    EXPECT_EQ(seen[1].timeslot, "23") << "a typed timeslot gives way to the held one";
    EXPECT_EQ(seen[2].tei, "62") << "Cascade always shows 62";
    EXPECT_EQ(seen[3].tei, "0");
    EXPECT_FALSE(seen[3].teiEnabled);
    // The 0 comes from the Stand alone click; neither the 40 of the constructor nor the typed 17
    // survives.
    EXPECT_EQ(dialog.GetValue(), 0u);
    EXPECT_EQ(dialog.GetTimeslot(), 31u);
}

TEST_F(DialogsTest, PcmDialogOkTakesTei0To63AndTimeslot1To31OnlyAndCancelHandsNothing)
{
    struct Row
    {
        const char* tei;
        const char* timeslot;
        bool accepted;
    };
    // The rows stand on both sides of each limit: 63 and 64, 1 and 0, 31 and 32. A refused row has
    // one bad value only, so the refusal can be put down to it.
    const Row rows[] = {
        {"0", "1", true},   {"63", "31", true}, {"5", "25", true}, // 25 to 31 also for a T1 line
        {"64", "5", false}, {"5", "0", false},  {"5", "32", false},
    };
    for (const Row& row : rows)
    {
        const std::string label = std::string(row.tei) + "/" + row.timeslot;
        std::vector<std::string> boxes;
        if (!row.accepted)
            NoteBoxes(boxes, 1);
        CConnectKolm_Dialog dialog;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                // Cascade comes before the typing because its click fills in 62 and the held
                // timeslot. Clicked afterwards, it would turn the row 5/25 into 62/23.
                d.ClickDlgButton(IDC_CASCADE);
                d.SetDlgItemText(IDC_TEI_VALUE, row.tei);
                d.SetDlgItemText(IDC_TIMESLOT, row.timeslot);
                d.ClickDlgButton(IDOK);
                // A refused OK leaves the dialog open for Cancel.
                if (!row.accepted)
                    d.ClickDlgButton(IDCANCEL);
            });
        const INT_PTR answer = dialog.DoModal();
        EXPECT_EQ(answer, row.accepted ? IDOK : IDCANCEL) << label;
        if (row.accepted)
        {
            EXPECT_EQ(dialog.GetValue(), std::stoul(row.tei)) << label;
            EXPECT_EQ(dialog.GetTimeslot(), std::stoul(row.timeslot)) << label;
        }
        else
        {
            ASSERT_EQ(boxes.size(), 1u) << label;
            EXPECT_NE(boxes[0].find("Please enter an integer between"), std::string::npos)
                << label << boxes[0];
        }
    }
}

TEST(PcmDialogMacro, TheCheckWithoutAWindowComparesUnsigned)
{
    struct Row
    {
        unsigned int tei, timeslot;
        bool ok;
    };
    // 0xFFFFFFFF stands for a negative TEI text.
    const Row rows[] = {{63, 31, true},          {0, 1, true},  {64, 1, false},
                        {0xFFFFFFFFu, 5, false}, {5, 0, false}, {5, 32, false}};
    for (const Row& row : rows)
    {
        CConnectKolm_Dialog dialog(row.tei, row.timeslot);
        // As an unsigned number 0xFFFFFFFF is 4294967295 and lies above 63, so the upper limit
        // refuses it. Compared as signed it would be -1 and pass that limit.
        EXPECT_EQ(dialog.OnMacroOK(), row.ok) << row.tei << "/" << row.timeslot;
        EXPECT_EQ(dialog.GetValue(), row.tei) << "held unchanged";
        EXPECT_EQ(dialog.GetTimeslot(), row.timeslot);
    }
}

} // namespace
