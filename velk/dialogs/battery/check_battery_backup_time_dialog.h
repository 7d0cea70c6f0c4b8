// The check of the batteries' backup time on the connected station (form 6080): the technician sets
// the expected backup time of cabinet 0 and starts the test, which runs as one station request for
// as long as the station tests. While that request waits, the elapsed-time timer, the BFU's
// second-link reports (the system voltage, appended to a log file when asked) and "Stop Test" are
// handled inside it. The station's previous test is shown beside.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/operation/display/display_monitor_view.h"

#include "platform/core/file.h"
#include "platform/ui/cursors.h"
#include "platform/ui/ole_date_time.h"

#include <memory>

class CCheckBatteryBackupTimeDialog : public CDefineDialog<CCheckBatteryBackupTimeDialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CCheckBatteryBackupTimeDialog";
    static constexpr UINT_PTR kElapsedTimer = 1;
    static constexpr UINT kElapsedPeriodMs = 60000;

    CCheckBatteryBackupTimeDialog();
    ~CCheckBatteryBackupTimeDialog() override;

    // From the operation manager's constructor and at every update.
    static void InitOperations(int argument);
    // The entry's conditions: a revision above 93, an expected BFU, a battery and the older family.
    static bool Offered();
    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry of the check; true when the values were carried out.
    static bool Operate(CKolm_Obj* object, const VelkCheckBatteryBackupTime_Run& values);
    static void InstallAutomationEntries();

    void SetMacroParameters(const VelkCheckBatteryBackupTime_Run& values);
    bool CheckMacroData() override;
    // Without a window no test runs: nothing is stored (the IDB's test parameters are not replaced by
    // a record that holds only the expected time), and the call fails.
    ServiceResult OnMacroOK() override { return MacroOK(); }
    ServiceResult MacroOK();
    WORD MacroExpectedTime() const { return m_macroExpected; }

    // The second-link monitor's callbacks, which reach the dialog through the current instance.
    static void MonitorReport(void* handle, CBaseObject* object, const CString& name, const CString& report);
    static void StopMonitor(void* handle);

    // What a test sees while the dialog waits.
    bool IsTestRunning() const { return m_testRunning; }
    bool IsMonitorRunning() const { return m_monitorRunning != 0; }
    bool IsLogOpen() const { return m_logFile != nullptr; }
    UINT_PTR ElapsedTimer() const { return m_timerId; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    CString TitleText() const override { return "Check Battery Backup Time"; }
    // Reset.
    void ShowValues() override;
    // Start Test.
    void StoreControls() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void GetPrevTest();
    void OnStopTest();
    void OnSelectLogToFile();
    void OnButtonBrowseRes();
    bool ValidateExpectedBacupTime();
    void StartBFUMonitor();
    void StopBFUMonitor();
    void OnMonitorReport(const CString& report);
    void StartProgressTimer();
    void StopProgressTimer();
    void ShowElapsed();
    bool CreateLogFile(const CString& path);
    void WriteToLogFile(const CString& text);
    void CloseLogFile();
    // The controls of a running test, and of an idle dialog.
    void RunningControls();
    void IdleControls();
    // The end of a test on every road: no monitor, timer, log, progress dialog or capture is left.
    void EndTest();
    static ProgressRptResponse ListProgress(BYTE percent, CString& text);

    WORD m_macroExpected = 0;
    CString m_macroText;
    velk::ui::COleDateTime m_expected;
    CString m_testDate;
    CString m_testResult;
    CString m_testedFor;
    CString m_voltage;
    CString m_elapsed;
    int m_logToFile = 0;
    std::unique_ptr<CFile> m_logFile;
    int m_monitorRunning = 0;
    bool m_startingMonitor = false;
    int m_elapsedHours = 0;
    int m_elapsedMinutes = 0;
    UINT_PTR m_timerId = 0;
    CArray<Quil_MonitoredObject*> m_monitored;
    HWND m_handle = nullptr;
    bool m_testRunning = false;
    std::unique_ptr<velk::ui::CWaitCursor> m_waitCursor;
};
