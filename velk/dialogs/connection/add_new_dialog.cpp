/*
 * Asks for the name of a new entry in a given folder. The caller sets the location before the
 * window opens, and reads the name and the result once it has closed.
 */
#include "velk/dialogs/connection/add_new_dialog.h"

#include "velk/resources/connect_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/general.h"

using namespace velk::resources;

CAddNew_Dialog::CAddNew_Dialog(velk::ui::CWnd* parent) : CDialog(IDD_ADD_NEW, parent)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_ADD_NEW);
}

BOOL CAddNew_Dialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_NEW_LOCATION, m_location.GetString());
    if (auto* const name = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_NEW_NAME)))
        name->SetLimitText(kMaxName);
    return TRUE;
}

void CAddNew_Dialog::OnOK()
{
    OnBnClickedOk();
}

void CAddNew_Dialog::OnCancel()
{
    OnBnClickedCancel();
}

void CAddNew_Dialog::OnBnClickedOk()
{
    m_name = GetDlgItemText(IDC_NEW_NAME);
    if (m_name.IsEmpty())
    {
        // Returning without EndDialog keeps the window open and leaves m_result as it was, so an
        // empty name is never reported as kOk.
        DisplayUserInfo("Name missing.", 0);
        return;
    }
    m_result = kOk;
    EndDialog(IDOK);
}

void CAddNew_Dialog::OnBnClickedCancel()
{
    m_result = kCancelled;
    EndDialog(IDCANCEL);
}
