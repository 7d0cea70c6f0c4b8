#include "platform/ui/dialog.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/ui_script.h"
#include "platform/ui/wnd.h"
#include "rvelk_ip/ui/tunnel_dialogs.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

using velk::ui::CDialog;

const std::string kData = VELK_TEST_DATA_DIR;

// A kept picture of each dialog: compared loosely (size and a few pixels), refreshed on purpose.
void CompareWithKept(const QImage& image, const char* name)
{
    const std::string path = kData + "/" + name;
    if (std::getenv("VELK_UPDATE_GOLDEN") != nullptr)
        image.save(QString::fromStdString(path));
    const QImage kept(QString::fromStdString(path));
    ASSERT_FALSE(kept.isNull()) << path;
    EXPECT_EQ(image.size(), kept.size());
    for (const QPoint point : {QPoint(1, 1), QPoint(image.width() / 2, image.height() - 2)})
        EXPECT_EQ(image.pixel(point), kept.pixel(point)) << point.x() << "," << point.y();
}

class TunnelDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { velk::ui::ClearScripts(); }
    void TearDown() override
    {
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
        velk::ui::ClearScripts();
    }
    CTunnelDialogs m_dialogs;
};

} // namespace

TEST_F(TunnelDialogsTest, ConnectingDialogShowsTheAddressAndCancels)
{
    bool cancelled = false;
    m_dialogs.ShowConnectingDialog("10.1.2.3", [&] { cancelled = true; });
    CDialog* dialog = m_dialogs.Connecting();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetWindowText(), "Connecting to Host");
    EXPECT_STREQ(dialog->GetDlgItemText(IDC_CONNECTING_TEXT),
                 "Trying to connect to 10.1.2.3 using SECURE SHELL");
    EXPECT_EQ(dialog->GetWidget()->size(),
              QSize(velk::ui::DialogUnitsToPixelsX(181), velk::ui::DialogUnitsToPixelsY(58)));
    ASSERT_NE(dialog->GetDlgItem(IDC_CONNECTING_CLIP), nullptr);
    CompareWithKept(dialog->Grab(), "connecting_dialog.png");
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
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->IsPassword());
            CompareWithKept(d.Grab(), "password_dialog.png");
            d.ClickDlgButton(IDHELP);
            d.SetDlgItemText(IDC_PASSWORD, std::string(60, 'p').c_str());
            d.ClickDlgButton(IDOK);
        });
    CString password;
    EXPECT_EQ(m_dialogs.AskPassword("tech", "10.1.2.3", password), IDOK);
    EXPECT_EQ(std::string(password.GetString()), std::string(50, 'p'));

    velk::ui::ScriptDialog(
        [](CDialog& d)
        {
            d.SetDlgItemText(IDC_PASSWORD, "typed");
            d.ClickDlgButton(IDCANCEL);
        });
    CString untouched = "before";
    EXPECT_EQ(m_dialogs.AskPassword("tech", "10.1.2.3", untouched), IDCANCEL);
    EXPECT_STREQ(untouched, "before");
}

TEST_F(TunnelDialogsTest, HostKeyQuestion)
{
    velk::ui::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(m_dialogs.ApproveHostKey("10.1.2.3:22", "SHA256:abc"));
    velk::ui::ScriptMessageBoxAnswer(IDNO);
    EXPECT_FALSE(m_dialogs.ApproveHostKey("10.1.2.3:22", "SHA256:abc"));
}
