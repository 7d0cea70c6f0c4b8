/*
 * Checks the three questions and notices of CTunnelDialogs without a user: the connecting window,
 * the password dialog and the host key question. The connecting window returns at once and is
 * operated directly, while the other two wait for an answer, so their script or answer is queued
 * before the call. Layout is checked by comparing a few pixels with kept pictures. After each test
 * the fixture checks that every queued script was used.
 */
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/ui_script.h"
#include "platform/ui/wnd.h"
#include "rvelk_ip/ui/tunnel_dialogs.h"
#include "test_support/golden_image.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{

using velk::ui::CDialog;

// Sample points of a kept picture: the dialog's face, and the left, top and bottom edges of the
// frame of each control given by its template rectangle in dialog units, where a control that moved,
// changed its size or lost its frame shows. Texts are left out: their glyphs differ between fonts.
std::vector<QPoint> Samples(std::initializer_list<QRect> controls)
{
    // One point for the face and three for each control, so the password dialog with its four
    // controls gives 13.
    std::vector<QPoint> points = {QPoint(1, 1)};
    for (const QRect& units : controls)
    {
        // QRect's bottom() is top + height - 1, the last row inside: top 10 and height 14 give 23.
        // The point therefore lies on the frame and not below it.
        const QRect r = velk::ui::DialogUnitsToPixels(units.x(), units.y(), units.width(), units.height());
        points.insert(points.end(), {QPoint(r.left(), r.center().y()), QPoint(r.center().x(), r.top()),
                                     QPoint(r.center().x(), r.bottom())});
    }
    return points;
}

class TunnelDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { velk::ui::ClearScripts(); }
    void TearDown() override
    {
        // A script left over means that a dialog the test expected did not open. EXPECT lets the
        // clearing below still run, so the next test starts with none.
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
        velk::ui::ClearScripts();
    }
    CTunnelDialogs m_dialogs;
};

} // namespace

TEST_F(TunnelDialogsTest, ConnectingDialogShowsTheAddressAndCancels)
{
    bool cancelled = false;
    // The callback refers to a local variable, so the dialog has to be closed before this test
    // returns.
    m_dialogs.ShowConnectingDialog("10.1.2.3", [&] { cancelled = true; });
    CDialog* dialog = m_dialogs.Connecting();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetWindowText(), "Connecting to Host");
    EXPECT_STREQ(dialog->GetDlgItemText(IDC_CONNECTING_TEXT),
                 "Trying to connect to 10.1.2.3 using SECURE SHELL");
    // The template's size goes through the same conversion as the dialog, so the check does not
    // depend on a pixel size.
    EXPECT_EQ(dialog->GetWidget()->size(),
              QSize(velk::ui::DialogUnitsToPixelsX(181), velk::ui::DialogUnitsToPixelsY(58)));
    ASSERT_NE(dialog->GetDlgItem(IDC_CONNECTING_CLIP), nullptr);
    // The Cancel button.
    EXPECT_IMAGE_GOLDEN(dialog->Grab(), "connecting_dialog.png", Samples({{72, 37, 37, 12}}));
    EXPECT_TRUE(dialog->ClickDlgButton(IDCANCEL));
    EXPECT_TRUE(cancelled);
    m_dialogs.CloseConnecting();
    EXPECT_EQ(m_dialogs.Connecting(), nullptr);
}

TEST_F(TunnelDialogsTest, PasswordDialogDrivenById)
{
    velk::ui::ScriptDialog(
        [](CDialog& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Using Secure Shell Client");
            EXPECT_STREQ(d.GetDlgItemText(IDC_PASSWORD_PROMPT), "Enter password for tech@10.1.2.3:");
            auto* edit = dynamic_cast<velk::ui::CEdit*>(d.GetDlgItem(IDC_PASSWORD));
            // A failed ASSERT leaves only this lambda, not the test around it.
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->IsPassword());
            // The password's edit, OK, Cancel and Help.
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "password_dialog.png",
                Samples({{7, 24, 103, 14}, {7, 45, 50, 14}, {62, 45, 50, 14}, {116, 45, 50, 14}}));
            // Help must leave the dialog open, because the script goes on to type and press OK.
            d.ClickDlgButton(IDHELP);
            d.SetDlgItemText(IDC_PASSWORD, std::string(60, 'p').c_str());
            d.ClickDlgButton(IDOK);
        });
    CString password;
    EXPECT_EQ(m_dialogs.AskPassword("tech", "10.1.2.3", password), IDOK);
    // 60 characters were entered and 50 come back: the password is cut at that length, not
    // refused.
    EXPECT_EQ(std::string(password.GetString()), std::string(50, 'p'));

    velk::ui::ScriptDialog(
        [](CDialog& d)
        {
            d.SetDlgItemText(IDC_PASSWORD, "typed");
            d.ClickDlgButton(IDCANCEL);
        });
    // A value to recognise afterwards: on Cancel the caller's string keeps it, although "typed"
    // was already in the edit.
    CString untouched = "before";
    EXPECT_EQ(m_dialogs.AskPassword("tech", "10.1.2.3", untouched), IDCANCEL);
    EXPECT_STREQ(untouched, "before");
}

TEST_F(TunnelDialogsTest, HostKeyQuestion)
{
    // Each question uses up one answer, so the second is queued only after the first call has
    // returned.
    velk::ui::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(m_dialogs.ApproveHostKey("10.1.2.3:22", "SHA256:abc"));
    velk::ui::ScriptMessageBoxAnswer(IDNO);
    EXPECT_FALSE(m_dialogs.ApproveHostKey("10.1.2.3:22", "SHA256:abc"));
}
