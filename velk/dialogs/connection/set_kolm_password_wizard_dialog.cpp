#include "velk/dialogs/connection/set_kolm_password_wizard_dialog.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/link/connect_operations.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/user_info.h"
#include "outside/configure/configure.h"
#include "platform/core/file.h"
#include "platform/ui/command_map.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/help.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <initializer_list>

CPassword::~CPassword()
{
    WipeSecret(*this);
}

bool CPassword::Matches(const CString& other) const
{
    return str() == other.str();
}

bool CPassword::IsValid() const
{
    const int length = GetLength();
    if (length < m_min || length > m_max)
        return false;
    for (const char c : str())
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string ClaimResultFile(const std::string& folder)
{
    for (int number = 1; number < INT_MAX; ++number)
    {
        const std::string path =
            (std::filesystem::path(folder) / ("setkolmpassword" + std::to_string(number) + ".xml")).string();
        CFileException error;
        if (CFile::CreateNew(path.c_str(), &error))
            return path;
        if (error.m_lOsError != EEXIST)
            return {};
    }
    return {};
}

using namespace velk::resources;

namespace
{

constexpr UINT kMaskUnconnected = 3; // Init, Local IDB

CVelk_Obj* Terminal()
{
    CObjectManager* const objects = CObjectManager::Get();
    return objects != nullptr ? objects->GetVelk_Obj() : nullptr;
}

} // namespace

void ProgressLog::Add(const CString& line)
{
    m_text += line + "\r\n";
    if (m_edit == nullptr)
        return;
    m_edit->SetWindowText(m_text);
    m_edit->LineScroll(m_edit->GetLineCount());
}

ConnectResultType KolmConnectionTerminalSteps::ConnectOnce(const RVELKIP_Connection& record)
{
    CVelk_Obj* const terminal = Terminal();
    if (terminal == nullptr)
        return crMiscKolmError;
    VelkConnectRun block;
    block.connection = record;
    int result = srUndefined;
    int connectResult = crMiscKolmError;
    g_visualMode = 0;
    // Pass flag 0: a plain connect. 1 would connect as after an install, waiting for a station that
    // resets, and take the last tunnel's Drel password in place of this station's own.
    const bool connected = CConnectKolm_Operation::Operate(terminal, &block, &result, 0, &connectResult);
    g_visualMode = 1;
    WipeSecrets(block.connection);
    return connected ? crNoError : static_cast<ConnectResultType>(connectResult);
}

KolmConnectionSteps::Answer KolmConnectionTerminalSteps::AskPasswords(CString& drelPassword,
                                                                      CString& bscPassword, bool drelUsed,
                                                                      bool failureNotice)
{
    return CDrel_BSC_PasswordDialog::Ask(drelPassword, bscPassword, drelUsed, failureNotice);
}

bool KolmConnectionTerminalSteps::HasCapability(Kolm_CapabilitieType capability)
{
    CKolm_Obj* const station = CKolm_Obj::Get();
    return station != nullptr && station->GetKolm_Capabilities(capability) != 0;
}

ServiceResult KolmConnectionTerminalSteps::SetPassword(const CString& password)
{
    CKolm_Obj* const station = CKolm_Obj::Get();
    return station != nullptr ? station->SetKolm_Password(password) : srError;
}

void KolmConnectionTerminalSteps::Disconnect()
{
    if (CVelk_Obj* const terminal = Terminal())
        CDisconnectKolm_Operation::Operate(terminal);
}

CSetKolm_PasswordWizardDialog::CSetKolm_PasswordWizardDialog(KolmConnectionSteps* steps,
                                                             velk::ui::CWnd* parent)
    : CDialog(IDD_SET_KOLM_PASSWORD, parent), m_steps(steps != nullptr ? steps : &m_terminalSteps)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_SET_KOLM_PASSWORD);
}

CSetKolm_PasswordWizardDialog::~CSetKolm_PasswordWizardDialog() = default;

void CSetKolm_PasswordWizardDialog::InitOperations(int)
{
    CKolm_Obj::DeleteOperFunc(ID_SET_KOLM_PASSWORD, ID_SET_KOLM_PASSWORD_FOOTER, &Operate);
    CKolm_Obj::AddOperFunc(ID_SET_KOLM_PASSWORD, ID_SET_KOLM_PASSWORD_FOOTER, &Operate, kMaskUnconnected, 0,
                           oitPlain, 0);
}

void CSetKolm_PasswordWizardDialog::Operate(CBaseObject*)
{
    {
        CSetKolm_PasswordWizardDialog dialog(nullptr, velk::ui::AfxGetMainWnd());
        dialog.DoModal();
    }
    if (COperationManager* const operations = COperationManager::Get())
        operations->Update();
}

const CString& CSetKolm_PasswordWizardDialog::LogText() const
{
    static const CString none;
    return m_log ? m_log->Text() : none;
}

BOOL CSetKolm_PasswordWizardDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_finished = false;
    m_clear = false;
    m_log =
        std::make_unique<ProgressLog>(dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_PROGRESS_INFORMATION)));
    CheckDlgButton(IDC_SET_PASSWORD, BST_CHECKED);
    CheckDlgButton(IDC_CLEAR_PASSWORD, BST_UNCHECKED);
    return TRUE;
}

void CSetKolm_PasswordWizardDialog::OnSelectFile()
{
    velk::ui::CFileDialog dialog(TRUE, nullptr, "*.xml", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                 "XML Files (*.xml)|*.xml|All Files (*.*)|*.*||");
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_CONNECTION_FILE, dialog.GetPathName());
}

void CSetKolm_PasswordWizardDialog::OnSetPassword()
{
    m_clear = false;
    EnablePasswords(true);
}

void CSetKolm_PasswordWizardDialog::OnClearPassword()
{
    m_clear = true;
    EmptyPasswords();
    EnablePasswords(false);
}

void CSetKolm_PasswordWizardDialog::EnablePasswords(bool enable)
{
    for (const int id : {static_cast<int>(IDC_NEW_PASSWORD), static_cast<int>(IDC_CONFIRM_PASSWORD)})
        if (velk::ui::CWnd* const edit = GetDlgItem(id))
            edit->EnableWindow(enable ? TRUE : FALSE);
}

void CSetKolm_PasswordWizardDialog::EmptyPasswords()
{
    SetDlgItemText(IDC_NEW_PASSWORD, "");
    SetDlgItemText(IDC_CONFIRM_PASSWORD, "");
}

void CSetKolm_PasswordWizardDialog::OnOK()
{
    if (m_finished)
    {
        EndDialog(IDOK);
        return;
    }
    if (velk::ui::CWnd* const notice = GetDlgItem(IDC_PASSWORD_CONFIRMATION))
        notice->ShowWindow(SW_HIDE);
    CString password;
    if (!m_clear)
    {
        const CPassword typed(8, 50, GetDlgItemText(IDC_NEW_PASSWORD));
        CString confirm = GetDlgItemText(IDC_CONFIRM_PASSWORD);
        const bool valid = typed.IsValid();
        const bool matches = valid && typed.Matches(confirm);
        WipeSecret(confirm);
        if (!matches)
        {
            if (!valid)
                DisplayUserInfo("Password must be 8-50 characters,\r\nand within the ranges a-z, A-Z, 0-9",
                                MB_OK);
            else if (velk::ui::CWnd* const notice = GetDlgItem(IDC_PASSWORD_CONFIRMATION))
                notice->ShowWindow(SW_SHOW);
            EmptyPasswords();
            if (velk::ui::CWnd* const edit = GetDlgItem(IDC_NEW_PASSWORD))
                GotoDlgCtrl(edit);
            return;
        }
        password = typed;
    }
    for (const int id : std::initializer_list<int>{IDC_NEW_PASSWORD, IDC_CONFIRM_PASSWORD, IDC_WIZARD_OK,
                                                   IDCANCEL, IDC_CONNECTION_FILE, IDC_SELECT_FILE,
                                                   IDC_SET_PASSWORD, IDC_CLEAR_PASSWORD})
        if (velk::ui::CWnd* const control = GetDlgItem(id))
            control->EnableWindow(FALSE);
    EmptyPasswords();
    Run(password);
    WipeSecret(password);
    SetDlgItemText(IDC_WIZARD_OK, "Finish");
    if (velk::ui::CWnd* const finish = GetDlgItem(IDC_WIZARD_OK))
    {
        finish->EnableWindow(TRUE);
        GotoDlgCtrl(finish);
    }
}

void CSetKolm_PasswordWizardDialog::Run(const CString& password)
{
    m_finished = true;
    const CString path = GetDlgItemText(IDC_CONNECTION_FILE);
    m_log->Add("Opening " + path);
    KolmConnectionArray stations;
    KolmConnectionReader reader(stations);
    if (reader.Load(path.str()))
        reader.ReadConnections();
    if (stations.GetSize() == 0)
    {
        m_log->Add("No Kolms found.");
        if (!reader.GetErrorText().IsEmpty())
            m_log->Add("Error: " + reader.GetErrorText());
        return;
    }
    {
        KolmConnectionRun run(stations, *m_steps);
        run.ProcessAll(password, *m_log);
    }
    m_log->Add("All Kolms processed.");
    // A result that cannot be written is said so, with where it was meant to go.
    const std::string folder = GetVelkDataFilesPath();
    const std::string result = ClaimResultFile(folder);
    if (!result.empty() && KolmConnectionWriter(stations).Write(result))
        m_log->Add(CString(result) + " written with result from operation.");
    else
    {
        // The claimed name is given back: an empty file is no result.
        if (!result.empty())
            std::remove(result.c_str());
        const std::string meant =
            result.empty() ? (std::filesystem::path(folder) / "setkolmpassword<n>.xml").string() : result;
        m_log->Add("Error: Could not write " + CString(meant) + ".");
    }
    EnableWindow(TRUE);
    SetForegroundWindow();
}

BOOL CSetKolm_PasswordWizardDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kSetKolmPasswordHelp);
    return TRUE;
}

const velk::ui::CommandMap* CSetKolm_PasswordWizardDialog::GetCommandMap() const
{
    using D = CSetKolm_PasswordWizardDialog;
    static const velk::ui::CommandMap map{CDialog::GetCommandMap(),
                                          {
                                              velk::ui::OnClicked<D>(IDC_WIZARD_OK, &D::OnOK),
                                              velk::ui::OnClicked<D>(IDC_SELECT_FILE, &D::OnSelectFile),
                                              velk::ui::OnClicked<D>(IDC_SET_PASSWORD, &D::OnSetPassword),
                                              velk::ui::OnClicked<D>(IDC_CLEAR_PASSWORD, &D::OnClearPassword),
                                          }};
    return &map;
}
