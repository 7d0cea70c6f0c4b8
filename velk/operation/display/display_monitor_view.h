// The monitor view: the reports of the monitors chosen for one or several station objects as one
// growing text of time-stamped blocks, held below a bound by dropping its oldest lines, and appended
// to a log file when asked. What the monitor views share (the records, the running flag, the log file
// and the setup window) serves the fault-code description view too.
#pragma once

#include "velk/objects/base_object.h"
#include "velk/operation/display/base_display_view.h"

#include "platform/core/file.h"

#include <memory>

class CMonitorSetupInfo;
namespace velk::ui
{
class CEdit;
}

// One monitored object: the object (not owned), its kind and instance, and its chosen monitors.
struct Quil_MonitoredObject
{
    CBaseObject* object = nullptr;
    int objectType = 0;
    int index = 0;
    CArray<Quil_Monitor> monitors;
};

// Appends `block` at the end of a report edit whose text is held below `limit` characters: past nine
// tenths of it the oldest tenth of the lines goes first, and more lines when the block still would not
// fit. The removed text is deleted, never put on the clipboard; a block longer than the limit still
// goes in whole.
void AppendBoundedBlock(velk::ui::CEdit& edit, const CString& block, int limit);

class CDisplayMonitorView : public CBaseDisplayView
{
    DECLARE_DYNCREATE(CDisplayMonitorView)
public:
    static constexpr int kTextLimit = 111111;
    static constexpr char kStopText[] = "***********************\r\n      Monitor stopped \r\n ";

    CDisplayMonitorView();
    ~CDisplayMonitorView() override;

    // Takes the records over (the list is emptied), opens the log file when asked and starts each
    // object's monitors that the monitor table knows, one object at a time under the progress dialog.
    void SetObject(CArray<Quil_MonitoredObject*>& objects, int logToFile, const CString& logFileName);
    // The report callback of the view's monitors: one time-stamped block.
    static void MonitorReport(void* view, CBaseObject* object, const CString& name, const CString& text);
    // The stop callback of the view's objects.
    static void StopMonitor(void* view);
    // Stops every monitor of the view with the stop text; later only disables the button.
    virtual void OnStopMonitor();
    // The progress poll of the starts: the dialog's Cancel flag.
    static int ProgressReport(int percent, const CString& text);

    void Update() override {}
    // Copy and Select All serve the monitor text, and only while it has the keyboard focus.
    bool IsSelectAllTextAvailable() override;
    bool IsTextSelected() override;
    void OnEditCopy() override;
    void OnSelectAll() override;
    // Opens the log file for appending, a line break first; false, after telling the user the file's
    // name and the system's reason, when it cannot.
    virtual bool CreateLogFile();
    // The text's characters at the end of the log file, nothing added; false when writing failed.
    virtual bool WriteToLogFile(const CString& text);
    // Flushes, closes and forgets the log file; false when closing failed.
    virtual bool CloseLogFile();
    // Whether the record's object may still be called: the managed objects that a TRX allocation
    // rebuilds hold only while the manager's object of that kind and index is still the record's.
    virtual bool ObjectExists(const Quil_MonitoredObject& record);
    // Opens the "Setup" window of this view, or gives the open one the focus.
    virtual void OnShowSetup();
    // The setup window went; the view forgets it.
    void MonitorSetupClosed() { m_monitorSetup = nullptr; }
    CMonitorSetupInfo* SetupInfo() const { return m_monitorSetup; }

    bool IsMonitoring() const { return m_bMonitorStarted != 0; }
    const CArray<Quil_MonitoredObject*>& MonitoredObjects() const { return m_monitoredObjects; }
    // The monitor text (empty once the window has gone).
    CString Text() const;

protected:
    // For the views that bring their own form; they set kind, flags and readiness.
    explicit CDisplayMonitorView(UINT formId);
    // Asks every monitored object that still exists to stop what it runs for this view.
    void StopObjectMonitors();
    // The running flag cleared, the objects stopped and the log closed; false on a stored error (the log
    // stays open).
    bool EndMonitoring();
    // With logging asked for, the log file opened; when it cannot be, the records released, the frame
    // closing and false: nothing may start that the user believes logged.
    bool OpenLogOrClose(CArray<Quil_MonitoredObject*>& objects);
    // The view's copy of a record, appended to its list.
    Quil_MonitoredObject* AdoptCopy(const Quil_MonitoredObject& record);
    void OnDestroy() override;
    // The edit fills the view above the two buttons, which split the width into three equal gaps.
    void OnSize(UINT type, int cx, int cy) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

    int m_bMonitorStarted = 0;
    int m_bLogToFile = 0;
    int m_bReady = 0;
    CString m_fileName;
    std::unique_ptr<CFile> m_logFile;
    CArray<Quil_MonitoredObject*> m_monitoredObjects;
    // The open setup window (it deletes itself on Close and then tells the view).
    CMonitorSetupInfo* m_monitorSetup = nullptr;
    // The object whose monitors are being started, and the last report that came for it meanwhile:
    // the link and the object both tell of a refused start, and the user reads it once.
    CBaseObject* m_startingObject = nullptr;
    CString m_startReportName;
    CString m_startReportText;

private:
    void AppendBlock(const CString& block);
    // The monitor text while it has the keyboard focus, else null.
    velk::ui::CEdit* FocusedText() const;
    void ShowSetupCommand() { OnShowSetup(); }
    void StopCommand() { OnStopMonitor(); }
};
