#include "rvelk_ip/ui/tunnel_dialogs.h"

#include "general/general_log.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/wnd.h"

namespace
{

using velk::ui::CDialog;
using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// What the password line to plink takes besides its line end.
constexpr int kPasswordRoom = 50;

// The resources of this library, as the resource file gives them.
const DialogControl kConnectingControls[] = {
    {IDC_CONNECTING_CLIP, ControlKind::kAnimation, "", kChild | ACS_TRANSPARENT, 5, 6, 17, 19},
    {IDC_CONNECTING_TEXT, ControlKind::kStatic, "Trying to connect to xxx.xxx.xxx.xxx using SECURE SHELL",
     kChild | SS_LEFT, 32, 10, 141, 15},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 72, 37, 37, 12},
};
const DialogControl kPasswordControls[] = {
    {IDC_PASSWORD_PROMPT, ControlKind::kStatic, "Enter password for user@host:", kChild | SS_LEFT, 7, 5, 161,
     18},
    {IDC_PASSWORD, ControlKind::kEdit, "", kChild | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7,
     24, 103, 14},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 45, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 62, 45, 50, 14},
    {IDHELP, ControlKind::kButton, "Help", kChild | BS_PUSHBUTTON | WS_TABSTOP, 116, 45, 50, 14},
};
const DialogTemplate kDialogs[] = {
    {IDD_CONNECTING, "Connecting to Host", "Microsoft Sans Serif", 8,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND, 181, 58, kConnectingControls},
    {IDD_PASSWORD, "Using Secure Shell Client", "MS Shell Dlg", 8,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SYSMODAL | DS_SETFOREGROUND, 175, 66,
     kPasswordControls},
};

CTunnelDialogs* g_installed = nullptr;

// Both dialogs have no owner: centred on the screen, the password dialog above every other window.
void SetDialogBoxPosition(CDialog& dialog, bool topmost)
{
    dialog.CenterWindow();
    if (topmost)
        dialog.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

class ConnectingDialogBox : public CDialog
{
public:
    ConnectingDialogBox(HINSTANCE module, CString address, std::function<void()> onCancel)
        : CDialog(IDD_CONNECTING, nullptr, module), m_module(module), m_address(std::move(address)),
          m_onCancel(std::move(onCancel))
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CString text;
        text.Format("Trying to connect to %s using SECURE SHELL", m_address.GetString());
        SetDlgItemText(IDC_CONNECTING_TEXT, text);
        SetDialogBoxPosition(*this, false);
        // The clip plays when the installation carries one; the control stays empty otherwise.
        if (auto* clip = dynamic_cast<velk::ui::CAnimateCtrl*>(GetDlgItem(IDC_CONNECTING_CLIP)))
            if (clip->Open(m_module, IDR_CONNECTING_CLIP))
                clip->Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
        return FALSE; // no initial focus
    }
    void OnCancel() override
    {
        if (m_onCancel)
            m_onCancel();
        CDialog::OnCancel();
    }

private:
    HINSTANCE m_module;
    CString m_address;
    std::function<void()> m_onCancel;
};

class PassworDialogBox : public CDialog
{
public:
    PassworDialogBox(HINSTANCE module, const CString& user, const CString& host)
        : CDialog(IDD_PASSWORD, nullptr, module), m_module(module)
    {
        m_prompt.Format("Enter password for %s@%s:", user.GetString(), host.GetString());
    }
    CString m_password;

protected:
    BOOL OnInitDialog() override
    {
        SetDlgItemText(IDC_PASSWORD_PROMPT, m_prompt);
        if (const velk::ui::BinaryResource* icon =
                velk::ui::FindBinaryResource(m_module, velk::ui::ResourceType::kIcon, IDI_TUNNEL))
            SetIcon(QImage::fromData(icon->data.data(), static_cast<int>(icon->data.size())));
        SetDialogBoxPosition(*this, true);
        if (CWnd* edit = GetDlgItem(IDC_PASSWORD))
            edit->SetFocus();
        return FALSE;
    }
    void OnOK() override
    {
        m_password = GetDlgItemText(IDC_PASSWORD).Left(kPasswordRoom);
        CDialog::OnOK();
    }
    void OnHelp()
    {
        // The help file is not part of this installation; the button says so in the log.
        WriteLog(TRACEH, "tunnel_dialogs.cpp", __LINE__,
                 "Help for the SSH password dialog: no help file installed");
    }
    const velk::ui::CommandMap* GetCommandMap() const override
    {
        static const velk::ui::CommandMap map{CDialog::DialogCommandMap(),
                                              {velk::ui::OnClicked(IDHELP, &PassworDialogBox::OnHelp)}};
        return &map;
    }

private:
    HINSTANCE m_module;
    CString m_prompt;
};

} // namespace

HINSTANCE RegisterTunnelResources()
{
    static const HINSTANCE module = velk::ui::RegisterResources({"rvelk_ip.dll", kDialogs, {}, {}});
    return module;
}

CTunnelDialogs::CTunnelDialogs()
{
    RegisterTunnelResources();
}

CTunnelDialogs::~CTunnelDialogs()
{
    CloseConnecting();
    if (g_installed == this)
        InstallTunnelDialogs(nullptr);
}

void CTunnelDialogs::ShowConnectingDialog(const CString& address, std::function<void()> onCancel)
{
    CloseConnecting();
    auto dialog =
        std::make_unique<ConnectingDialogBox>(RegisterTunnelResources(), address, std::move(onCancel));
    if (dialog->Create())
        m_connecting = std::move(dialog);
}

void CTunnelDialogs::CloseConnecting()
{
    if (m_connecting)
    {
        m_connecting->DestroyWindow();
        m_connecting.reset();
    }
}

CDialog* CTunnelDialogs::Connecting() const
{
    return m_connecting.get();
}

int CTunnelDialogs::AskPassword(const CString& user, const CString& host, CString& password)
{
    PassworDialogBox dialog(RegisterTunnelResources(), user, host);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK)
        password = dialog.m_password;
    std::string& typed = dialog.m_password.str();
    std::fill(typed.begin(), typed.end(), '\0');
    return result == -1 ? -1 : static_cast<int>(result);
}

bool CTunnelDialogs::ApproveHostKey(const CString& host, const CString& fingerprint)
{
    CString text;
    text.Format(
        "The host key of %s is not known.\r\nIts fingerprint is %s.\r\n\r\nDo you trust this host and "
        "connect?",
        host.GetString(), fingerprint.GetString());
    return MessageBox(nullptr, text, "Using Secure Shell Client",
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void CTunnelDialogs::BringToForeground(HWND window)
{
    ::SetForegroundWindow(window);
}

void InstallTunnelDialogs(CTunnelDialogs* dialogs)
{
    g_installed = dialogs;
    SetTunnelDialogs(dialogs);
}
