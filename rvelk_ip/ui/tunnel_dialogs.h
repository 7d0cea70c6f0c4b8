// The SSH tunnel's two dialogs, "Connecting to Host" (106) and "Using Secure Shell Client" (107),
// built from this library's templates on the window layer, and the host-key question. The program
// installs them for the tunnel with InstallTunnelDialogs; everything runs on the user-interface thread.
#pragma once

#include "rvelk_ip/rvelk_ip.h"

#include <memory>

namespace velk::ui
{
class CDialog;
}

constexpr UINT IDD_CONNECTING = 106;
constexpr UINT IDD_PASSWORD = 107;
constexpr UINT IDR_CONNECTING_CLIP = 108;
constexpr UINT IDI_TUNNEL = 109;
constexpr int IDC_PASSWORD_PROMPT = 1007;
constexpr int IDC_PASSWORD = 1008;
constexpr int IDC_CONNECTING_CLIP = 1009;
constexpr int IDC_CONNECTING_TEXT = 1006;

// Registers the templates under "rvelk_ip.dll" (once) and answers the module.
HINSTANCE RegisterTunnelResources();

class CTunnelDialogs : public ITunnelDialogs
{
public:
    CTunnelDialogs();
    ~CTunnelDialogs() override;

    void ShowConnectingDialog(const CString& address, std::function<void()> onCancel) override;
    void CloseConnecting() override;
    int AskPassword(const CString& user, const CString& host, CString& password) override;
    bool ApproveHostKey(const CString& host, const CString& fingerprint) override;
    void BringToForeground(HWND window) override;

    // The open connecting dialog, for tests and screenshots; null when none.
    velk::ui::CDialog* Connecting() const;

private:
    std::unique_ptr<velk::ui::CDialog> m_connecting;
};

// Installs one set of the dialogs for the tunnel (null: none); the caller keeps it alive.
void InstallTunnelDialogs(CTunnelDialogs* dialogs);
