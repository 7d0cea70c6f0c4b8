// The two Options dialogs of the Tools menu: the local terminal's (4016: the serial port and its speed,
// the field-configuration folder, the trace switch) and the remote terminal's (4026: the field-
// configuration folder, the folder of saved connection parameters, the trace switch). They read the
// settings once at start and write only what the user changed at OK; the modules that use the settings
// read them when they need them.
//
// On Linux the folders are written with "/" where the settings of the other system had "\"; the
// default field folder is one of the data files, and the serial port is chosen among the machine's
// serial devices.
#pragma once

#include "velk/shell/common/open_save_field_config_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <string>
#include <vector>

// What both dialogs share: the field-configuration folder (edit 4010) and the trace switch (4034).
class COptionsDialogBase : public velk::ui::CDialog
{
public:
    // True when the folder of edit 4010 is acceptable (stored when it changed); the refusals are shown.
    bool CheckFieldPath();
    // The trace check box: shown in Production Mode only, checked by "Traces enabled".
    void InitTraceSetting();
    // Writes "Traces enabled" when the shown check box differs from the value read at start.
    void UpdateTraceSetting();

protected:
    COptionsDialogBase(UINT templateId, velk::ui::CWnd* parent);
    // Reads "Field Tech Directory" and puts it into edit 4010.
    void InitFieldPath();

    CString m_fieldTechDirectory;
    bool m_traceEnabled = false;
};

namespace velk::shell
{
// The machine's serial devices in `folder` (ttyS*, ttyUSB*, ttyACM*), by kind, then number.
std::vector<std::string> SerialDevices(const std::string& folder = "/dev");
// Where the local Options dialog looks for them; "/dev" unless a test says otherwise.
void SetSerialDeviceFolder(const std::string& folder);
} // namespace velk::shell

class CVelk_SetupDialog : public COptionsDialogBase
{
public:
    explicit CVelk_SetupDialog(velk::ui::CWnd* parent = nullptr);

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The device of the port the settings name: port n's own setting, else the n-th of the first kind.
    static CString PortDevice(DWORD port);

    velk::ui::CComboBox m_comPort;
    velk::ui::CComboBox m_speed;
    velk::ui::CEdit m_fieldPath;
    // The devices of the entries after the scan entry: entry n is port n.
    std::vector<std::string> m_devices;
    int m_comPortIndex = 0;
    int m_speedIndex = 0;
};

class CRemoteVelk_SetupDialog : public COptionsDialogBase
{
public:
    explicit CRemoteVelk_SetupDialog(velk::ui::CWnd* parent = nullptr);

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    velk::ui::CEdit m_fieldPath;
    velk::ui::CEdit m_connectionPath;
    CString m_connectionParameterPath;
};
