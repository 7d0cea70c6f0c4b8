// One object's monitor setup: the event monitors the station offers for the object (the station's own
// parameters first, then the second-link monitors the units behind it report), the descriptions of
// those marked, an optional log file, and Start, which hands the chosen monitors to the monitor display
// operation. Its entry "&Monitor..." stands on the station's objects while the terminal is connected
// with the IDB read from the station; the automation command "Monitor" runs it pre-filled or without
// a window.
#pragma once

#include "velk/objects/base_object.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_instance.h"

#include "platform/ui/dialog.h"

// The automation command's block: the display names in 30 slots of 64 characters, the log file name
// in 64, the log flag and the number of names in use. It comes from a client: a slot may lack its NUL
// and the count may be anything.
struct VelkMonitorRun
{
    static constexpr int kSlots = 30;
    static constexpr int kSlotLength = 64;
    char monitors[kSlots][kSlotLength] = {};
    char logFileName[kSlotLength] = {};
    int logToFile = 0;
    int noOfMonitors = 0;

    // The names in use: the count held to 0..30, each slot read to its NUL or its end.
    CStringArray Names() const;
    CString LogFileName() const;
};

class CMonitorSetupDialog : public velk::ui::CDialog,
                            public COperationInstance<CMonitorSetupDialog, NoProgressDialog::kFault>
{
public:
    static constexpr const char* kClassName = "CMonitorSetupDialog";
    static constexpr DWORD kHelpContext = 137124;

    explicit CMonitorSetupDialog(CBaseObject* object);

    // Once, from the operation manager's constructor: the entry on the classes that always have it.
    static void InitOperations(int argument);
    // At every update of the operation manager: the main unit's entry while it has an energy control
    // function, the ALNAs' for the older series, the TRU's on DUG-with-RUG cabinets.
    static void InitDXUOperations(int argument);
    static void InitALNAOperations(int argument);
    static void InitTRUOperations(int argument);
    // The rows of the operation manager's tables bound to the functions above, and the automation
    // entry installed.
    static void Install();
    static void Remove();

    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry by run style: 1 the dialog pre-filled, 0 started without a window.
    static bool Operate(CBaseObject* object, const VelkMonitorRun& block);
    // The progress callbacks given to the object model.
    static int ProgressRpt(int percent, const CString& text);
    static ProgressRptResponse QuilProgressRpt(BYTE percent, CString& text);

    // Fills the offered monitors and the list.
    void Refresh() { FillLBox(); }
    // True when nothing started because a chosen monitor already runs.
    bool StartMonitor();
    // The chosen monitors from the automation block; false on a stored error.
    bool InitiateMacroMonitors();
    // The kind of monitor asked of the object (1 event monitors); a test sets another.
    void SetMonitorType(int type) { m_monitorType = type; }

    const CArray<Quil_Monitor>& Monitors() const { return m_monitors; }
    const CArray<Quil_Monitor>& SelectedMonitors() const { return m_selectedMonitors; }
    bool IsLoggingToFile() const { return m_logToFile != 0; }
    const CString& LogFileName() const { return m_logFileName; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    virtual void OnStart();
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    static void OperateXXX();
    void FillLBox();
    void ShowParamInfo(const CStringArray& names);
    int ProgressReport(int percent, const CString& text);
    void OnSelchangeMonitorParameters();
    void OnLogToFile();
    void OnSelectFile();
    void StartCommand() { OnStart(); }
    // Logging off for the next Start, and the log box showing it.
    void SwitchLoggingOff();
    // The exchange was left unfinished: the dialog goes and the terminal disconnects.
    void CancelAndDisconnect();

    int m_logToFile = 0;
    int m_monitorType = 0;
    CString m_logFileName;
    int m_bStart = 0;
    CBaseObject* m_pObject = nullptr;
    int m_noOfParameters = 0;
    CArray<Quil_Monitor> m_monitors;
    CArray<Quil_Monitor> m_selectedMonitors;
    const VelkMonitorRun* m_pMacroParams = nullptr;
    int m_bMacro = 0;
    bool m_bCancelled = false;
};
