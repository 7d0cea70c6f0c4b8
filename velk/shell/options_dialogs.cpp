#include "velk/shell/options_dialogs.h"

#include "common/common.h"
#include "general/general.h"
#include "outside/configure/configure.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/file_find.h"
#include "platform/ui/message_box.h"
#include "velk/resources/tools_dialog_resources.h"

using namespace velk::ui;
using namespace velk::resources;
namespace constants = velk::constants;

namespace
{

constexpr int kRelative = 1;
constexpr int kAbsolute = 0;
constexpr char kSeparator = '/';

} // namespace

COptionsDialogBase::COptionsDialogBase(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

void COptionsDialogBase::InitFieldPath()
{
    m_fieldTechDirectory = GetRegString(constants::kFileKey, constants::kFieldTechDirectory,
                                        velk::shell::kDefaultFieldTechDirectory, kRelative);
    SetDlgItemText(IDC_FIELD_PATH, m_fieldTechDirectory);
}

bool COptionsDialogBase::CheckFieldPath()
{
    CString path = GetDlgItemText(IDC_FIELD_PATH);
    // The root is this system's drive root, the one folder whose name is a single character.
    const bool root = path == "/";
    if (path.GetLength() < 2 && !root)
        return false;
    if (path[path.GetLength() - 1] != kSeparator)
        path += kSeparator;
    if (path == m_fieldTechDirectory)
        return true;
    const CString pattern = root ? path + "*.*" : path.Left(path.GetLength() - 1);
    CFileFind find;
    BOOL more = find.FindFile(pattern);
    if (!more)
    {
        DisplayUserInfo("No such directory exists!\nYou have to create it first.", MB_OK);
        return false;
    }
    more = find.FindNextFile();
    const bool accepted = find.IsDirectory() || (root && more);
    find.Close();
    if (!accepted)
    {
        DisplayUserInfo("The selected path points to a file.\n", MB_OK);
        return false;
    }
    m_fieldTechDirectory = path;
    SetRegValue(constants::kFileKey, constants::kFieldTechDirectory, path, kRelative);
    return true;
}

void COptionsDialogBase::InitTraceSetting()
{
    const DWORD production = GetRegDword(constants::kFileKey, constants::kProductionMode, 0, kRelative);
    m_traceEnabled = GetRegDword(constants::kVelkTracesKey, constants::kTracesEnabled, 0, kAbsolute) == 1;
    CWnd* const box = GetDlgItem(IDC_TRACE_LOG);
    if (box == nullptr)
        return;
    box->ShowWindow(production == 1 ? SW_SHOW : SW_HIDE);
    CheckDlgButton(IDC_TRACE_LOG, m_traceEnabled ? BST_CHECKED : BST_UNCHECKED);
}

void COptionsDialogBase::UpdateTraceSetting()
{
    CWnd* const box = GetDlgItem(IDC_TRACE_LOG);
    if (box == nullptr || !box->IsWindowVisible())
        return;
    const bool checked = IsDlgButtonChecked(IDC_TRACE_LOG) == BST_CHECKED;
    if (checked && !m_traceEnabled)
        SetRegValue(constants::kVelkTracesKey, constants::kTracesEnabled, DWORD(1), kAbsolute);
    else if (!checked && m_traceEnabled)
        SetRegValue(constants::kVelkTracesKey, constants::kTracesEnabled, DWORD(0), kAbsolute);
}

// ---- The local terminal's Options ----------------------------------------------------------------

CVelk_SetupDialog::CVelk_SetupDialog(CWnd* parent) : COptionsDialogBase(IDD_VELK_SETUP, parent) {}

void CVelk_SetupDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COM_PORT, m_comPort);
    DDX_Control(dx, IDC_SPEED, m_speed);
    DDX_Control(dx, IDC_FIELD_PATH, m_fieldPath);
}

BOOL CVelk_SetupDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitFieldPath();
    m_comPortIndex = static_cast<int>(GetRegDword(constants::kSerialKey, constants::kComPort, 0, kAbsolute));
    m_speedIndex = static_cast<int>(
        GetRegDword(constants::kSerialKey, constants::kIncreasedTransmissionSpeed, 0, kAbsolute));
    // The entries are the link layer's port indexes: 0 scans the first two ports, n is port n.
    m_comPort.AddString("Scanning COM1 & COM2");
    for (int port = 1; port <= 256; ++port)
    {
        CString text;
        text.Format("COM%d", port);
        m_comPort.AddString(text);
    }
    m_comPort.SetCurSel(m_comPortIndex);
    m_comPort.SetFocus();
    m_speed.AddString("Disabled");
    m_speed.AddString("Enabled");
    m_speed.SetCurSel(m_speedIndex);
    InitTraceSetting();
    return FALSE;
}

void CVelk_SetupDialog::OnOK()
{
    // A refused folder has been shown and is not stored; the other choices are taken all the same.
    CheckFieldPath();
    const int port = m_comPort.GetCurSel();
    if (port != m_comPortIndex)
    {
        m_comPortIndex = port;
        SetRegValue(constants::kSerialKey, constants::kComPort, static_cast<DWORD>(port), kAbsolute);
        AfxMessageBox("Velk must be restarted for COM port changes to take effect.",
                      MB_OK | MB_ICONINFORMATION);
    }
    const int speed = m_speed.GetCurSel();
    if (speed != m_speedIndex)
    {
        m_speedIndex = speed;
        SetRegValue(constants::kSerialKey, constants::kIncreasedTransmissionSpeed, static_cast<DWORD>(speed),
                    kAbsolute);
    }
    UpdateTraceSetting();
    EndDialog(IDOK);
}

// ---- The remote terminal's Options ---------------------------------------------------------------

CRemoteVelk_SetupDialog::CRemoteVelk_SetupDialog(CWnd* parent)
    : COptionsDialogBase(IDD_REMOTE_VELK_SETUP, parent)
{
}

void CRemoteVelk_SetupDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FIELD_PATH, m_fieldPath);
    DDX_Control(dx, IDC_CONNECTION_PATH, m_connectionPath);
}

BOOL CRemoteVelk_SetupDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitFieldPath();
    const char* const data = GetVelkDataFilesPath();
    const CString fallback = CString(data != nullptr ? data : "") + "Favorite List";
    m_connectionParameterPath =
        GetRegString(constants::kFileKey, constants::kConnectionParameterPath, fallback, kRelative);
    SetDlgItemText(IDC_CONNECTION_PATH, m_connectionParameterPath);
    InitTraceSetting();
    return TRUE;
}

void CRemoteVelk_SetupDialog::OnOK()
{
    CheckFieldPath();
    CString path = GetDlgItemText(IDC_CONNECTION_PATH);
    path.Trim();
    if (!path.IsEmpty() && path[path.GetLength() - 1] == kSeparator)
        path = path.Left(path.GetLength() - 1);
    // The folder is not checked: the connection dialogs make and read it.
    if (path.CompareNoCase(m_connectionParameterPath) != 0)
    {
        m_connectionParameterPath = path;
        SetRegValue(constants::kFileKey, constants::kConnectionParameterPath, path, kRelative);
    }
    UpdateTraceSetting();
    EndDialog(IDOK);
}
