#include "velk/dialogs/battery/check_battery_backup_time_dialog.h"

#include "velk/dialogs/battery/define_battery_backup_time_test_dialog.h"
#include "velk/dialogs/battery/previous_next_test.h"
#include "velk/facade/app_call.h"
#include "velk/monitors/views/monitor_dialog_support.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/bfu.h"
#include "velk/operation/display/monitor_log_file.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/backup_time_test_resources.h"
#include "velk/resources/battery_check_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/core/clock.h"
#include "platform/ui/cursors.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/date_time_ctrl.h"

using namespace velk::resources;
using velk::ui::COleDateTime;

namespace
{

constexpr UINT kConnectedOnly = 16;
constexpr BYTE kPlainPopup = 0;
// The monitor of the BFU that is never asked for while a test runs.
const char kLeftOutMonitor[] = "B17";
const char kTitle[] = "Check Battery Backup Time";
const char kNotCapable[] = "The Kolm is not capable of setting battery backup time test parameters\r\n"
                           "in connected state.\r\n";
const char kNotCapableOfCheck[] =
    "The Kolm is not capable of checking Battery Backup Time in connected state.";
const char kWrongParameters[] = "\r\n\r\nThe following parameters were not correct:\r\n"
                                "Expected backup time for Cabinet 0 is out of range.\r\n";
const char kZeroTime[] = "Expected backup time must be > 00:00 h";
// The station's end of a refused check.
constexpr ServiceResult kCheckFailed = srError;

// The label and the picker give the picker's context.
const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_CB_EXPECTED_LABEL, IDC_CB_EXPECTED_TIME},
    {IDC_CB_EXPECTED_TIME, IDC_CB_EXPECTED_TIME},
};

// The controls a running test disables, and enables again when idle.
constexpr int kIdleControls[] = {IDC_CB_START, IDC_CB_RESET, IDCANCEL, IDC_CB_EXPECTED_TIME,
                                 IDC_CB_LOG_TO_FILE};

} // namespace

CCheckBatteryBackupTimeDialog::CCheckBatteryBackupTimeDialog()
    : CDefineDialog(IDD_CHECK_BATTERY_BACKUP_TIME), m_expected(1899, 12, 30, 1, 0, 0)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CHECK_BATTERY_BACKUP_TIME);
}

CCheckBatteryBackupTimeDialog::~CCheckBatteryBackupTimeDialog()
{
    EndTest();
    m_object = nullptr;
}

bool CCheckBatteryBackupTimeDialog::Offered()
{
    CObjectManager* const objects = CObjectManager::Get();
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (objects == nullptr || idb == nullptr)
        return false;
    bool bfuExpected = false;
    for (int i = 0; i < objects->GetNoOfRU(ftBFU) && !bfuExpected; ++i)
    {
        CBFU_Obj* const bfu = objects->GetBFU_Obj(i);
        bfuExpected = bfu != nullptr && bfu->IsExpected();
    }
    const int batteries = objects->GetNoOfRU(ftBATTERY);
    const int revision = int(idb->GetStructRev());
    (void)facade::NoErrorPending();
    return revision > 93 && bfuExpected && batteries > 0 &&
           GetKolm_Family(MainCabinetType()) != kfNewerSeries;
}

void CCheckBatteryBackupTimeDialog::InitOperations(int)
{
    const bool add = Offered();
    // The plain entry stands with the station's "&Define" header, which it brings when missing.
    if (add && !CKolm_Obj::FindPopupHeader(ID_DEFINE_POPUP))
        CKolm_Obj::AddPopupHeader(ID_DEFINE_POPUP, ID_DEFINE_POPUP_FOOTER, kPlainPopup);
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(), {ID_CHECK_BATTERY, ID_CHECK_BATTERY_FOOTER, &Operate, kConnectedOnly}, add);
    InstallAutomationEntries();
}

void CCheckBatteryBackupTimeDialog::Operate(CBaseObject* object)
{
    if (define_dialog::StationConnected() && !define_dialog::StationHas(kcBackupTimeTest))
    {
        DisplayUserInfo(kNotCapable, MB_OK);
        return;
    }
    ShowFor(dynamic_cast<CKolm_Obj*>(object), CString());
}

bool CCheckBatteryBackupTimeDialog::Operate(CKolm_Obj* object, const VelkCheckBatteryBackupTime_Run& values)
{
    return Automate(
        object, CString(),
        [&values](CCheckBatteryBackupTimeDialog& dialog) { dialog.SetMacroParameters(values); }, kNotCapable);
}

void CCheckBatteryBackupTimeDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kCheckBatteryBackupTime,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* values = std::any_cast<VelkCheckBatteryBackupTime_Run>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           if (values == nullptr || kolm == nullptr)
                               return false;
                           const bool done = Operate(kolm, *values);
                           // A window is the technician's run; without one nothing was carried out.
                           return done || g_visualMode != 0;
                       });
}

void CCheckBatteryBackupTimeDialog::SetMacroParameters(const VelkCheckBatteryBackupTime_Run& values)
{
    m_macroText = values.expectedBackupTime;
    m_macroExpected = CDefineBatteryBackupTimeTestDialog::GetTime(values.expectedBackupTime);
}

bool CCheckBatteryBackupTimeDialog::CheckMacroData()
{
    if (CDefineBatteryBackupTimeTestDialog::ValidDateTime(m_macroText, false))
        return true;
    return RefuseMacroData(kWrongParameters);
}

ServiceResult CCheckBatteryBackupTimeDialog::MacroOK()
{
    VELK_TRACE_FUNCTION("CCheckBatteryBackupTimeDialog::MacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(srNotImplemented);
}

BOOL CCheckBatteryBackupTimeDialog::OnInitDialog()
{
    velk::ui::CDialog::OnInitDialog();
    if (define_dialog::TerminalConnected() && !define_dialog::StationHas(kcBackupTimeCheckConnected))
    {
        DisplayUserInfo(kNotCapableOfCheck, MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    GetDlgItem(IDC_CB_LOG_PATH)->EnableWindow(FALSE);
    GetDlgItem(IDC_CB_BROWSE)->EnableWindow(FALSE);
    if (auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(GetDlgItem(IDC_CB_EXPECTED_TIME)))
        picker->SetFormat("HH:mm");
    m_handle = GetSafeHwnd();
    OnReset();
    GetDlgItem(IDC_CB_STOP)->EnableWindow(FALSE);
    return TRUE;
}

void CCheckBatteryBackupTimeDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDefineDialog::DoDataExchange(dx);
    DDX_DateTimeCtrl(dx, IDC_CB_EXPECTED_TIME, m_expected);
    DDX_Text(dx, IDC_CB_PREVIOUS_DATE, m_testDate);
    DDX_Text(dx, IDC_CB_PREVIOUS_RESULT, m_testResult);
    DDX_Text(dx, IDC_CB_PREVIOUS_DURATION, m_testedFor);
    DDX_Text(dx, IDC_CB_VOLTAGE, m_voltage);
    DDX_Text(dx, IDC_CB_ELAPSED, m_elapsed);
    DDX_Check(dx, IDC_CB_LOG_TO_FILE, m_logToFile);
}

void CCheckBatteryBackupTimeDialog::ShowValues()
{
    if (m_macro == 0)
        GetPrevTest();
    m_expected = COleDateTime(2000, 1, 1, 1, 0, 0);
    m_voltage.Empty();
    m_elapsed.Empty();
    m_elapsedHours = 0;
    m_elapsedMinutes = 0;
    UpdateData(FALSE);
}

void CCheckBatteryBackupTimeDialog::GetPrevTest()
{
    PreviousBackupTest test;
    if (!ReadPreviousBackupTest(test))
        return;
    if (test.date)
    {
        const std::array<int, 3> day = PreviousTestDay(*test.date);
        m_testDate.Format("20%.2d-%.2d-%.2d", day[0] - 2000, day[1], day[2]);
    }
    PreviousTestTexts(test, m_testedFor, m_testResult);
}

bool CCheckBatteryBackupTimeDialog::ValidateExpectedBacupTime()
{
    if (m_expected.GetHour() != 0 || m_expected.GetMinute() != 0)
        return true;
    DisplayUserInfo(kZeroTime, MB_ICONEXCLAMATION);
    return false;
}

void CCheckBatteryBackupTimeDialog::StoreControls()
{
    VELK_TRACE_FUNCTION("CCheckBatteryBackupTimeDialog::StoreControls()");
    // A second Start while this one waits for the station.
    if (m_testRunning)
        VELK_RETURN();
    m_waitCursor = std::make_unique<velk::ui::CWaitCursor>();
    SetCapture();
    if (m_logToFile != 0)
    {
        const CString path = GetDlgItemText(IDC_CB_LOG_PATH);
        // A test asked to be logged never runs without its log.
        if (!path.IsEmpty() && !CreateLogFile(monitor_dialog::WithLogSuffix(path)))
        {
            EndTest();
            IdleControls();
            VELK_RETURN();
        }
    }
    m_voltage.Empty();
    m_elapsed.Empty();
    m_elapsedHours = 0;
    m_elapsedMinutes = 0;
    RunningControls();
    if (!UpdateData(TRUE) || !ValidateExpectedBacupTime())
    {
        EndTest();
        IdleControls();
        VELK_RETURN();
    }
    m_testRunning = true;
    StartBFUMonitor();
    CheckBatteryBackupTimeParameters expected =
        static_cast<WORD>(m_expected.GetHour() << 8 | m_expected.GetMinute());
    StartProgressTimer();
    ServiceResult result = m_object->SetBatteryBackupTime(expected);
    if (facade::NoErrorPending() && result == srOK)
        result = m_object->GetBatteryBackupTime();
    const bool failed = !facade::NoErrorPending();
    EndTest();
    UINT message = IDS_CHECK_BATTERY_CANCELLED;
    if (failed || result == kCheckFailed)
        message = IDS_CHECK_BATTERY_FAILED;
    else if (result == srOK)
        message = IDS_CHECK_BATTERY_COMPLETED;
    DisplayUserInfo(message, MB_ICONEXCLAMATION);
    IdleControls();
    if (failed)
        VELK_FAILURE_RETURN();
    GetPrevTest();
    UpdateData(FALSE);
    VELK_RETURN();
}

void CCheckBatteryBackupTimeDialog::EndTest()
{
    StopBFUMonitor();
    StopProgressTimer();
    CloseLogFile();
    EndProgress();
    for (INT_PTR i = 0; i < m_monitored.GetSize(); ++i)
        delete m_monitored[i];
    m_monitored.RemoveAll();
    if (GetSafeHwnd() != nullptr)
    {
        if (::GetCapture() == GetSafeHwnd())
            ::ReleaseCapture();
        EnableWindow(TRUE);
    }
    m_waitCursor.reset();
    m_testRunning = false;
}

void CCheckBatteryBackupTimeDialog::RunningControls()
{
    for (const int id : kIdleControls)
        GetDlgItem(id)->EnableWindow(FALSE);
    GetDlgItem(IDC_CB_LOG_PATH)->EnableWindow(FALSE);
    GetDlgItem(IDC_CB_BROWSE)->EnableWindow(FALSE);
    GetDlgItem(IDC_CB_STOP)->EnableWindow(TRUE);
    GotoDlgCtrl(GetDlgItem(IDC_CB_STOP));
}

void CCheckBatteryBackupTimeDialog::IdleControls()
{
    GetDlgItem(IDC_CB_STOP)->EnableWindow(FALSE);
    for (const int id : kIdleControls)
        GetDlgItem(id)->EnableWindow(TRUE);
    GetDlgItem(IDC_CB_LOG_PATH)->EnableWindow(m_logToFile != 0 ? TRUE : FALSE);
    GetDlgItem(IDC_CB_BROWSE)->EnableWindow(m_logToFile != 0 ? TRUE : FALSE);
    GotoDlgCtrl(GetDlgItem(IDC_CB_START));
}

void CCheckBatteryBackupTimeDialog::OnCancel()
{
    // Esc and the close box while the test's request waits would end the dialog under it.
    if (m_testRunning)
        return;
    CDefineDialog::OnCancel();
}

void CCheckBatteryBackupTimeDialog::OnStopTest()
{
    VELK_TRACE_FUNCTION("CCheckBatteryBackupTimeDialog::OnStopTest()");
    BeginProgress(kTitle, "Stopping Battery Backup Time Test ...");
    if (m_monitorRunning != 0)
        StopBFUMonitor();
    m_object->CheckBatteryBackupTimeAbort();
    const bool failed = !facade::NoErrorPending();
    EndProgress();
    EnableWindow(TRUE);
    // The station's test may still run: Stop Test stays to try again.
    if (failed)
        VELK_FAILURE_RETURN();
    StopProgressTimer();
    IdleControls();
    VELK_RETURN();
}

ProgressRptResponse CCheckBatteryBackupTimeDialog::ListProgress(BYTE percent, CString& text)
{
    return ProgressRpt(percent, text) != 0 ? prrCancel : prrGoOn;
}

void CCheckBatteryBackupTimeDialog::StartBFUMonitor()
{
    VELK_TRACE_FUNCTION("CCheckBatteryBackupTimeDialog::StartBFUMonitor()");
    CObjectManager* const objects = CObjectManager::Get();
    CBFU_Obj* const bfu = objects != nullptr ? objects->GetBFU_Obj(0) : nullptr;
    if (bfu == nullptr)
        VELK_RETURN();
    auto record = std::make_unique<Quil_MonitoredObject>();
    record->object = bfu;
    BeginProgress(kTitle, "Starting BFU Information monitor ...");
    CArray<Quil_Monitor> offered;
    bfu->GetQuil_ParamNames(offered, &ListProgress);
    CArray<CString*> names;
    for (INT_PTR i = 0; i < offered.GetSize(); ++i)
    {
        if (offered[i].name == kLeftOutMonitor)
            continue;
        names.Add(new CString(offered[i].StartName()));
        record->monitors.Add(offered[i]);
    }
    EndProgress();
    EnableWindow(TRUE);
    if (!facade::NoErrorPending())
    {
        for (INT_PTR n = 0; n < names.GetSize(); ++n)
            delete names[n];
        // The test goes on without the BFU's reports.
        VELK_FAILURE_RETURN();
    }
    if (names.GetSize() > 0)
    {
        m_monitored.Add(record.release());
        // What the start reports are its failures, not the BFU's values: neither shown nor logged.
        m_startingMonitor = true;
        const ServiceResult result = bfu->StartQuil_Mon(m_handle, names, &StopMonitor, &MonitorReport);
        m_startingMonitor = false;
        const bool started = facade::NoErrorPending() && result == srOK;
        // What did start under the handle goes with a start that failed.
        if (!started)
            bfu->StopMonitor(m_handle);
        m_monitorRunning = started ? 1 : 0;
    }
    for (INT_PTR n = 0; n < names.GetSize(); ++n)
        delete names[n];
    VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CCheckBatteryBackupTimeDialog::StopBFUMonitor()
{
    VELK_TRACE_FUNCTION("CCheckBatteryBackupTimeDialog::StopBFUMonitor()");
    if (m_monitorRunning == 0)
        VELK_RETURN();
    m_monitorRunning = 0;
    CObjectManager* const objects = CObjectManager::Get();
    for (INT_PTR i = 0; i < m_monitored.GetSize(); ++i)
    {
        CBaseObject* const object = m_monitored[i]->object;
        // Objects made again since the start (a new link) do not know the handle.
        if (objects == nullptr || object != objects->GetBFU_Obj(0))
            continue;
        object->StopMonitor(m_handle);
        if (!facade::NoErrorPending())
            break;
    }
    if (m_logToFile != 0)
        CloseLogFile();
    for (INT_PTR i = 0; i < m_monitored.GetSize(); ++i)
        delete m_monitored[i];
    m_monitored.RemoveAll();
    VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CCheckBatteryBackupTimeDialog::MonitorReport(void*, CBaseObject*, const CString&, const CString& report)
{
    if (CCheckBatteryBackupTimeDialog* const dialog = Instance::Get())
        dialog->OnMonitorReport(report);
}

void CCheckBatteryBackupTimeDialog::StopMonitor(void*)
{
    if (CCheckBatteryBackupTimeDialog* const dialog = Instance::Get())
        dialog->StopBFUMonitor();
}

void CCheckBatteryBackupTimeDialog::OnMonitorReport(const CString& report)
{
    if (m_startingMonitor)
        return;
    const int u = report.Find('U');
    const int equals = u >= 0 ? report.Find('=', u) : -1;
    const int bracket = equals >= 0 ? report.Find('[', equals) : -1;
    if (bracket >= 0)
        m_voltage = report.Mid(equals + 1, bracket - equals - 1);
    if (m_logToFile != 0 && m_logFile)
    {
        SYSTEMTIME now{};
        ::GetLocalTime(&now);
        CString line;
        line.Format("Time: %.2d/%.2d %.2d:%.2d", now.wMonth, now.wDay, now.wHour, now.wMinute);
        WriteToLogFile(line + "\n" + report + "\r" + "\n");
    }
    UpdateData(FALSE);
}

void CCheckBatteryBackupTimeDialog::StartProgressTimer()
{
    m_timerId = SetTimer(kElapsedTimer, kElapsedPeriodMs);
    ShowElapsed();
}

void CCheckBatteryBackupTimeDialog::StopProgressTimer()
{
    if (m_timerId != 0 && GetSafeHwnd() != nullptr)
        KillTimer(m_timerId);
    m_timerId = 0;
    m_elapsedHours = 0;
    m_elapsedMinutes = 0;
}

void CCheckBatteryBackupTimeDialog::OnTimer(UINT_PTR id)
{
    if (id != kElapsedTimer || m_timerId == 0)
        return;
    if (++m_elapsedMinutes == 60)
    {
        m_elapsedMinutes = 0;
        m_elapsedHours = (m_elapsedHours + 1) % 24;
    }
    ShowElapsed();
}

void CCheckBatteryBackupTimeDialog::ShowElapsed()
{
    m_elapsed.Format("%.2d:%.2d", m_elapsedHours, m_elapsedMinutes);
    SetDlgItemText(IDC_CB_ELAPSED, m_elapsed);
}

bool CCheckBatteryBackupTimeDialog::CreateLogFile(const CString& path)
{
    m_logFile = OpenMonitorLog(path);
    return m_logFile != nullptr;
}

void CCheckBatteryBackupTimeDialog::WriteToLogFile(const CString& text)
{
    if (m_logFile)
        AppendToMonitorLog(*m_logFile, text);
}

void CCheckBatteryBackupTimeDialog::CloseLogFile()
{
    if (!m_logFile)
        return;
    m_logFile->Close();
    m_logFile.reset();
}

void CCheckBatteryBackupTimeDialog::OnSelectLogToFile()
{
    m_logToFile = m_logToFile != 0 ? 0 : 1;
    monitor_dialog::ShowLogChoice(*this, m_logToFile != 0, IDC_CB_LOG_TO_FILE, IDC_CB_LOG_PATH,
                                  IDC_CB_BROWSE);
    if (m_logToFile != 0)
        GotoDlgCtrl(GetDlgItem(IDC_CB_LOG_PATH));
    UpdateData(TRUE);
}

void CCheckBatteryBackupTimeDialog::OnButtonBrowseRes()
{
    CString path;
    if (!monitor_dialog::ChooseLogFile(path) || !monitor_dialog::MayAppendTo(path))
        return;
    SetDlgItemText(IDC_CB_LOG_PATH, path);
    if (m_logToFile == 0)
    {
        m_logToFile = 1;
        monitor_dialog::ShowLogChoice(*this, true, IDC_CB_LOG_TO_FILE, IDC_CB_LOG_PATH, IDC_CB_BROWSE);
    }
}

BOOL CCheckBatteryBackupTimeDialog::OnHelpInfo(HELPINFO* helpInfo)
{
    // The check shares its help topic with the test parameters' dialog.
    DWORD context = define_dialog::DialogHelpContext(IDD_DEFINE_BATTERY_BACKUP_TIME_TEST);
    if (velk::ui::GetKeyState(VK_F1) >= 0 && helpInfo != nullptr)
        for (const define_dialog::HelpGroup& group : HelpGroups())
            if (group.control == helpInfo->iCtrlId)
                context = define_dialog::ControlHelpContext(group.groupControl);
    velk::ui::ShowApplicationHelp(context);
    return TRUE;
}

std::span<const define_dialog::HelpGroup> CCheckBatteryBackupTimeDialog::HelpGroups() const
{
    return kHelpGroups;
}

const velk::ui::CommandMap* CCheckBatteryBackupTimeDialog::GetCommandMap() const
{
    using Self = CCheckBatteryBackupTimeDialog;
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<Self>(IDC_CB_STOP, &Self::OnStopTest),
            velk::ui::OnClicked<Self>(IDC_CB_LOG_TO_FILE, &Self::OnSelectLogToFile),
            velk::ui::OnClicked<Self>(IDC_CB_BROWSE, &Self::OnButtonBrowseRes),
        }};
    return &map;
}
