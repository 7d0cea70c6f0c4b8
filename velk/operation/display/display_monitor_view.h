// What the monitor views share: the monitored objects with their chosen monitors, the running flag,
// and the log file the reports are appended to. The fault-code description view builds on it.
#pragma once

#include "velk/objects/base_object.h"
#include "velk/operation/display/base_display_view.h"

#include "platform/core/file.h"

#include <memory>

class CMonitorSetupInfo;

// One monitored object: the object (not owned), its kind and instance, and its chosen monitors.
struct Quil_MonitoredObject
{
    CBaseObject* object = nullptr;
    int objectType = 0;
    int index = 0;
    CArray<Quil_Monitor> monitors;
};

class CDisplayMonitorView : public CBaseDisplayView
{
    DECLARE_DYNAMIC(CDisplayMonitorView)
public:
    ~CDisplayMonitorView() override;

    void Update() override {}
    // Opens the log file for appending, a line break first; false (an error stored) when it cannot.
    virtual bool CreateLogFile();
    // The text's characters at the end of the log file, nothing added; false when writing failed.
    virtual bool WriteToLogFile(const CString& text);
    // Flushes, closes and forgets the log file; false when closing failed.
    virtual bool CloseLogFile();
    // Opens the "Setup" window of this view, or gives the open one the focus.
    virtual void OnShowSetup();
    // The setup window went; the view forgets it.
    void MonitorSetupClosed() { m_monitorSetup = nullptr; }
    CMonitorSetupInfo* SetupInfo() const { return m_monitorSetup; }

    bool IsMonitoring() const { return m_bMonitorStarted != 0; }
    const CArray<Quil_MonitoredObject*>& MonitoredObjects() const { return m_monitoredObjects; }

protected:
    // For the views that bring their own form; they set kind, flags and readiness.
    explicit CDisplayMonitorView(UINT formId);
    // Asks every monitored object to stop what it runs for this view.
    void StopObjectMonitors();

    int m_bMonitorStarted = 0;
    int m_bLogToFile = 0;
    int m_bReady = 0;
    CString m_fileName;
    std::unique_ptr<CFile> m_logFile;
    CArray<Quil_MonitoredObject*> m_monitoredObjects;
    // The open setup window (it deletes itself on Close and then tells the view).
    CMonitorSetupInfo* m_monitorSetup = nullptr;
};
