#include "velk/program/velk_main.h"
#include "velk/program/quick_start.h"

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

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velk::shell;

namespace
{

// The readiness message of the service managers' notification protocol: one "READY=1" datagram to the
// Unix socket that $NOTIFY_SOCKET names ("@" first for the abstract namespace). Without the variable,
// or when the socket cannot be reached, nobody is told and the terminal runs on as ever.
void TellReadiness()
{
    const char* path = std::getenv("NOTIFY_SOCKET");
    if (path == nullptr || path[0] == '\0')
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t length = std::strlen(path);
    if (length >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, path, length);
    if (address.sun_path[0] == '@')
        address.sun_path[0] = '\0';
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    static constexpr char kReady[] = "READY=1";
    ::sendto(fd, kReady, sizeof kReady - 1, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
             static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length));
    ::close(fd);
}

} // namespace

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

    // The main window measures its first texts as it is made.
    velk::program::AwaitFontConfiguration();
    CMainFrame* frame = CMainFrame::Create(m_nCmdShow);
    if (frame == nullptr)
        return FALSE;
    m_pMainWnd = frame;
    return frame->Init() ? TRUE : FALSE;
}

BOOL CVelkApp::OnIdle(LONG count)
{
    const BOOL more = CWinApp::OnIdle(count);
    if (count == 0 && !m_readinessTold)
    {
        m_readinessTold = true;
        TellReadiness();
    }
    return more;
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
