/*
 * Runs the two Options dialogs over a shared base that handles the field folder and the trace
 * switch. Each dialog follows the same path: OnInitDialog reads the settings into members and
 * controls, and OnOK compares the controls with those members and writes only what differs. The
 * members are therefore the baseline for change detection and must be filled before OnOK runs. The
 * local dialog also lists the serial devices found in a folder and maps the chosen entry to a port
 * number and a device name.
 */
#include "velk/shell/options_dialogs.h"

#include "common/common.h"
#include "general/general.h"
#include "outside/configure/configure.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/file_find.h"
#include "platform/ui/message_box.h"
#include "velk/operation/field_config/field_config_operations.h"
#include "velk/resources/tools_dialog_resources.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

using namespace velk::ui;
using namespace velk::resources;
namespace constants = velk::constants;

namespace
{

// Last argument of the settings calls. Here the file key goes with kRelative, the serial and trace
// keys with kAbsolute; a value must be read and written with the same one, or the write would not
// reach the place the next start reads.
constexpr int kRelative = 1;
constexpr int kAbsolute = 0;
constexpr char kSeparator = '/';
// The kinds of serial device, in the order the list shows them.
constexpr const char* kSerialKinds[] = {"ttyS", "ttyUSB", "ttyACM"};

// Read each time the local dialog opens, so a change takes effect at the next opening and not in a
// dialog already shown.
std::string g_deviceFolder = "/dev";

} // namespace

// Each match carries a key of kind index and number, so the sort is numeric and not alphabetic:
// ttyS2 (0, 2) comes before ttyS10 (0, 10), and both before ttyUSB0 (1, 0).
std::vector<std::string> velk::shell::SerialDevices(const std::string& folder)
{
    std::vector<std::pair<std::pair<std::size_t, unsigned long>, std::string>> found;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        for (std::size_t kind = 0; kind < std::size(kSerialKinds); ++kind)
        {
            const std::string prefix = kSerialKinds[kind];
            // The min keeps substr within names shorter than the prefix, where it would throw;
            // such a name then yields an empty number and is refused below.
            const std::string number = name.substr(std::min(prefix.size(), name.size()));
            // Only digits may follow the prefix, so a bare "ttyS" or "ttyS1x" is left out. The
            // limit of four digits also keeps stoul from overflowing.
            if (name.compare(0, prefix.size(), prefix) == 0 && !number.empty() && number.size() <= 4 &&
                number.find_first_not_of("0123456789") == std::string::npos)
                found.push_back({{kind, std::stoul(number)}, entry.path().string()});
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> devices;
    for (const auto& device : found)
        devices.push_back(device.second);
    return devices;
}

void velk::shell::SetSerialDeviceFolder(const std::string& folder)
{
    g_deviceFolder = folder;
}

COptionsDialogBase::COptionsDialogBase(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

void COptionsDialogBase::InitFieldPath()
{
    // Kept as the baseline with which CheckFieldPath compares the edited text.
    m_fieldTechDirectory = field_config::FieldDirectory();
    SetDlgItemText(IDC_FIELD_PATH, m_fieldTechDirectory);
}

bool COptionsDialogBase::CheckFieldPath()
{
    CString path = GetDlgItemText(IDC_FIELD_PATH);
    // The root is this system's drive root, the one folder whose name is a single character.
    const bool root = path == "/";
    // An empty text or a single character other than "/" is refused without a message. The test
    // also guarantees that the index of the last character below is valid.
    if (path.GetLength() < 2 && !root)
        return false;
    // Folders are compared and stored with a closing slash: "/data/cfg" becomes "/data/cfg/",
    // while "/" stays as it is.
    if (path[path.GetLength() - 1] != kSeparator)
        path += kSeparator;
    // An unchanged folder passes without a look at the disk, even if it no longer exists.
    if (path == m_fieldTechDirectory)
        return true;
    // The search looks for the folder itself as an entry, so "/data/cfg/" is searched as
    // "/data/cfg". The root is no entry of another folder, so its contents are searched instead.
    const CString pattern = root ? path + "*.*" : path.Left(path.GetLength() - 1);
    CFileFind find;
    BOOL more = find.FindFile(pattern);
    if (!more)
    {
        DisplayUserInfo("No such directory exists!\nYou have to create it first.", MB_OK);
        return false;
    }
    // The finder describes an entry only after FindNextFile, so this call must come before
    // IsDirectory. Its result tells whether further entries follow, which is enough to accept the
    // root even when its first entry is a file.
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
    // Only the value 1 counts as enabled; a missing setting reads as 0.
    m_traceEnabled = GetRegDword(constants::kVelkTracesKey, constants::kTracesEnabled, 0, kAbsolute) == 1;
    CWnd* const box = GetDlgItem(IDC_TRACE_LOG);
    if (box == nullptr)
        return;
    // The box gets its check mark even when hidden, but UpdateTraceSetting ignores a hidden box,
    // so the stored value then stays as it was.
    box->ShowWindow(production == 1 ? SW_SHOW : SW_HIDE);
    CheckDlgButton(IDC_TRACE_LOG, m_traceEnabled ? BST_CHECKED : BST_UNCHECKED);
}

// Must run before EndDialog, while the dialog is still on screen, because a box that is not
// visible is taken as not offered to the user.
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
    // The base call runs DoDataExchange, which attaches the combo boxes to their members; they
    // cannot be filled before it.
    CDialog::OnInitDialog();
    InitFieldPath();
    m_comPortIndex = static_cast<int>(GetRegDword(constants::kSerialKey, constants::kComPort, 0, kAbsolute));
    m_speedIndex = static_cast<int>(
        GetRegDword(constants::kSerialKey, constants::kIncreasedTransmissionSpeed, 0, kAbsolute));
    // The entries are the link layer's port indexes: 0 scans the first two ports, n is port n, whose
    // device is the n-th the machine has. A stored device the machine lacks stays on the list.
    m_devices = velk::shell::SerialDevices(g_deviceFolder);
    // Position 0 is the scan entry, so a device at index i of m_devices stands at position i + 1.
    // With ttyS0, ttyS1 and ttyUSB0 found and ttyUSB0 stored, the selection is 3.
    int selected = 0;
    if (m_comPortIndex > 0)
    {
        const std::string stored = PortDevice(static_cast<DWORD>(m_comPortIndex)).GetString();
        auto at = std::find(m_devices.begin(), m_devices.end(), stored);
        if (at == m_devices.end())
            at = m_devices.insert(m_devices.end(), stored);
        selected = static_cast<int>(at - m_devices.begin()) + 1;
    }
    // From here the member holds the list position, not the stored port number. The two can differ
    // when devices have come or gone, and OnOK must compare positions so that an untouched list
    // writes nothing.
    m_comPortIndex = selected;
    m_comPort.AddString("Scanning COM1 & COM2");
    for (const std::string& device : m_devices)
        m_comPort.AddString(device.c_str());
    m_comPort.SetCurSel(m_comPortIndex);
    m_comPort.SetFocus();
    m_speed.AddString("Disabled");
    m_speed.AddString("Enabled");
    m_speed.SetCurSel(m_speedIndex);
    InitTraceSetting();
    // FALSE because the focus was set above; TRUE would let the dialog move it to its first
    // control.
    return FALSE;
}

// The port must be at least 1: the fallback name counts from zero, so port 1 is formatted with 0,
// and port 0 would wrap around.
CString CVelk_SetupDialog::PortDevice(DWORD port)
{
    CString name;
    name.Format(constants::kComDeviceFormat, static_cast<unsigned long>(port));
    CString fallback;
    fallback.Format(constants::kComDeviceDefaultFormat, static_cast<unsigned long>(port - 1));
    return GetRegString(constants::kSerialKey, name, fallback, kAbsolute);
}

void CVelk_SetupDialog::OnOK()
{
    // A refused folder has been shown and is not stored; the other choices are taken all the same.
    CheckFieldPath();
    const int port = m_comPort.GetCurSel();
    // A negative position means that nothing is selected; it is neither stored nor used as an
    // index.
    if (port >= 0 && port != m_comPortIndex)
    {
        m_comPortIndex = port;
        SetRegValue(constants::kSerialKey, constants::kComPort, static_cast<DWORD>(port), kAbsolute);
        // The device name is stored under the chosen port's own name, where PortDevice finds it at
        // the next start. Position 3 writes port 3 with m_devices[2]; the scan entry has no device
        // and writes only its number.
        if (port > 0)
        {
            CString name;
            name.Format(constants::kComDeviceFormat, static_cast<unsigned long>(port));
            SetRegValue(constants::kSerialKey, name,
                        CString(m_devices[static_cast<std::size_t>(port) - 1].c_str()), kAbsolute);
        }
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
    // The folder name is appended directly, so the data path must bring its own closing separator.
    // A null path leaves just the bare name.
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
    // This folder is kept without a closing slash, unlike the field folder: "/data/fav/" becomes
    // "/data/fav". The empty test guards the index of the last character.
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
