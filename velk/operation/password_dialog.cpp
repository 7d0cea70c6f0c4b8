#include "velk/operation/password_dialog.h"

#include "velk/operation/operation_manager.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/data_exchange.h"

#include <algorithm>

using velk::resources::IDC_PASSWORD_EDIT;
using velk::resources::IDC_PASSWORD_USER;
using velk::resources::IDD_PASSWORD;

CPasswordDialog::CPasswordDialog(velk::ui::CWnd* parent, const CString& userLine)
    : CDialog(IDD_PASSWORD, parent), m_userLine(userLine)
{
    velk::resources::RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_PASSWORD);
}

CPasswordDialog::~CPasswordDialog()
{
    // The copy handed out is the caller's; this one goes with the dialog.
    if (!m_password.IsEmpty())
    {
        char* const bytes = m_password.GetBuffer(m_password.GetLength());
        std::fill(bytes, bytes + m_password.GetLength(), '\0');
        m_password.ReleaseBuffer(0);
    }
}

CString CPasswordDialog::GetPassword()
{
    COperationManager::SetBusy(1);
    return m_password;
}

void CPasswordDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Text(dx, IDC_PASSWORD_EDIT, m_password);
    velk::ui::DDV_MaxChars(dx, m_password, kMaxPassword);
}

BOOL CPasswordDialog::OnInitDialog()
{
    if (!m_userLine.IsEmpty())
    {
        if (velk::ui::CWnd* const line = GetDlgItem(IDC_PASSWORD_USER))
        {
            line->SetWindowText(m_userLine);
            line->ShowWindow(SW_SHOW);
        }
    }
    COperationManager::SetBusy(0);
    SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    CDialog::OnInitDialog();
    return TRUE;
}

void CPasswordDialog::OnOK()
{
    // The length check keeps the dialog open on a refusal.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CPasswordDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

int AskKolm_Password(CString& password, const CString& userLine)
{
    CPasswordDialog dialog(nullptr, userLine);
    if (dialog.DoModal() != IDOK)
        return 2;
    password = dialog.GetPassword();
    return 0;
}
