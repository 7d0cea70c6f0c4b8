// The Tools menu's commands of the main frame: the Options dialog of the terminal type, and the
// Wizards dialog, before which this program is made the automation server the wizards find.
#include "general/general.h"
#include "velk/shell/automation_server.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/options_dialogs.h"
#include "velk/shell/wizard_dialog.h"

void CMainFrame::OnOptions()
{
    CVelk_SetupDialog dialog;
    dialog.DoModal();
}

void CMainFrame::OnRemoteOptions()
{
    CRemoteVelk_SetupDialog dialog;
    dialog.DoModal();
}

void CMainFrame::OnWizards()
{
    CVelk_WizardDialog dialog;
    velk::shell::ApplyAppIdScript();
    velk::shell::RegisterAutomationServer();
    char path[260 + 1] = {};
    const DWORD length = GetModuleFileName(nullptr, path, 260);
    velk::shell::CMFCAppModule::WriteServerPaths(CString(path, static_cast<int>(length)));
    dialog.DoModal();
}
