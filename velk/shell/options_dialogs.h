// The two Options dialogs of the Tools menu: the local terminal's (4016: the serial port and its speed,
// the field-configuration folder, the trace switch) and the remote terminal's (4026: the field-
// configuration folder, the folder of saved connection parameters, the trace switch). They read the
// settings once at start and write only what the user changed at OK; the modules that use the settings
// read them when they need them.
//
// On Linux the folders are written with "/" where the settings of the other system had "\", and the
// drive root of the default field folder is the file system's root "/".
#pragma once

#include "velk/shell/common/open_save_field_config_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace velk::shell
{
// The default of "Field Tech Directory", which the field-configuration dialog reads too.
inline constexpr const char* kDefaultFieldTechDirectory = ::kDefaultFieldTechDirectory;
} // namespace velk::shell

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

class CVelk_SetupDialog : public COptionsDialogBase
{
public:
    explicit CVelk_SetupDialog(velk::ui::CWnd* parent = nullptr);

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    velk::ui::CComboBox m_comPort;
    velk::ui::CComboBox m_speed;
    velk::ui::CEdit m_fieldPath;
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
