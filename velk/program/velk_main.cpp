#include "velk/program/velk_main.h"

#include "general/general.h"
#include "outside/configure/configure.h"
#include "platform/ui/help.h"
#include "velk/dialogs/connection/connection_dialogs_install.h"
#include "velk/dialogs/define_dialogs_install.h"
#include "velk/dialogs/create_idb/create_idb_antenna_sector_dialog.h"
#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_dialog.h"
#include "velk/dialogs/create_idb/create_idb_antenna_system_dialog.h"
#include "velk/dialogs/create_idb/create_idb_cabinet_dialog.h"
#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/dialogs/create_idb/create_idb_standard_list_dialog.h"
#include "velk/dialogs/create_idb/create_idb_expert_list_dialog.h"
#include "velk/dialogs/create_idb/import_site_data_dialog.h"
#include "velk/dialogs/create_idb/create_idb_active_antenna_dialog.h"
#include "velk/dialogs/create_idb/create_idb_cable_length_dialog.h"
#include "velk/dialogs/create_idb/previous_config_store.h"
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"
#include "velk/dialogs/create_idb/site_data_reuse_checks.h"
#include "velk/shell/common/open_save_dialog.h"
#include "velk/shell/common/open_save_field_config_dialog.h"
#include "velk/facade/monitor_manager_if.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/monitors/monitor_manager.h"
#include "velk/monitors/views/install_display_views.h"
#include "velk/shell/automation_server.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/wizard_dialog.h"
#include "velk/operation/operation_manager.h"

#include <cstdio>

using namespace velk::shell;

CVelkApp::CVelkApp() : CWinApp("Velk") {}

void CVelkApp::SetArguments(int argc, const char* const* argv)
{
    m_argc = argc;
    m_argv = argv;
}

BOOL CVelkApp::InitInstance()
{
    // The command line first: a register or automation start must not empty the error file and the
    // general log of a terminal that is running.
    m_kind = ClassifyCommandLine(m_argc, m_argv);
    if (IsOrdinaryStart(m_kind))
        OpenFiles();

    if (RegisterAutomationClassObjects() < 0)
        return FALSE;
    m_classObjectsRegistered = true;
    // A start that COM makes for a client ends at once: clients are served by the terminal the user
    // started.
    if (m_kind == StartKind::kEmbedding || m_kind == StartKind::kAutomation)
        return FALSE;
    if (m_kind == StartKind::kUnregisterServer)
    {
        RemoveAppIdScript();
        UnregisterAutomationServer();
        return FALSE;
    }
    if (m_kind == StartKind::kRegisterServer)
    {
        ApplyAppIdScript();
        RegisterAutomationServer();
        CMFCAppModule::OpenServerKeys();
        return FALSE;
    }

    // The station's monitor manager and the Quil client, which the facades behind the object
    // manager use.
    SetMonitorManagerBinding(StationMonitorManagerBinding());
    InstallQuilClient();
    // The dialogs the connect operations ask their link's parameters with.
    InstallConnectionDialogs();
    // The define dialogs bind their menu registration before the operation manager is made.
    InstallDefineDialogs();
    // The Create-IDB main dialog of the Create IDB operations.
    InstallCreateIDB_Dialog();
    // Its previous configuration, and the steps of its OK.
    InstallPreviousConfigStore();
    InstallCreateIDB_ActiveAntennaDialog();
    InstallCreateIDB_CableLengthDialog();
    InstallCreateIDB_CabinetDialog();
    InstallCreateIDB_AntennaSectorDialog();
    InstallCreateIDB_AntennaSectorRUS_Dialog();
    InstallCreateIDB_AntennaSystemDialog();
    InstallCreateIDB_RadioEquipmentDialog();
    InstallCreateIDB_StandardListDialog();
    InstallCreateIDB_ExpertListDialog();
    // What the configuration lists may carry over from the IDB they replace.
    InstallSiteDataReuseChecks();
    // The import of site-specific data: the IDB's Import entry, its automation and the lists' re-use.
    InstallImportSiteSpecificDataDialog();
    // The display views that the Display entries open.
    InstallDisplayViews();
    // The file dialog of the IDB operations.
    InstallOpenSaveDialogs();
    // The field configurations' picker, and the wizard that follows a Create IDB.
    InstallFieldConfigPicker();
    COperationManager::SetConfigWizardStarter(
        []
        {
            CVelk_WizardDialog wizards;
            wizards.RunKolmConfigWizard();
        });

    CMainFrame* frame = CMainFrame::Create(m_nCmdShow);
    if (frame == nullptr)
        return FALSE;
    m_pMainWnd = frame;
    return frame->Init() ? TRUE : FALSE;
}

void CVelkApp::OpenFiles()
{
    const char* folder = GetVelkDataFilesPath();
    char path[260];
    std::snprintf(path, sizeof path, "%s%s", folder, "velk.err");
    ErrorHandlerCreate(0, path);
    std::snprintf(path, sizeof path, "%s%s", folder, "velk.log");
    InitLogFile(path);
    m_filesOpened = true;
}

int CVelkApp::ExitInstance()
{
    if (m_filesOpened)
    {
        ErrorHandlerDelete();
        CloseLogFile();
        m_filesOpened = false;
    }
    if (m_classObjectsRegistered)
    {
        RevokeAutomationClassObjects();
        m_classObjectsRegistered = false;
    }
    return CWinApp::ExitInstance();
}
