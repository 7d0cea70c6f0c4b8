// The small "Setup" window of a monitor view: the view's objects and, under each, the monitors the
// view runs on it, as they were when it opened. Modeless, at most one per view; Close deletes it and
// tells the view, and the view closes it when it goes first.
#pragma once

#include "velk/operation/display/display_monitor_view.h"

#include "platform/ui/dialog.h"

class CMonitorSetupInfo : public velk::ui::CDialog
{
public:
    explicit CMonitorSetupInfo(CDisplayMonitorView* ownerView);
    ~CMonitorSetupInfo() override;

    // The owner view's records (not owned); read once, when the window opens.
    void SetParameters(const CArray<Quil_MonitoredObject*>* monitoredObjects);
    // Command 6410, and Escape: the window goes and the object with it.
    void OnClose() override;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override { OnClose(); }
    void PostNcDestroy() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    const CArray<Quil_MonitoredObject*>* m_monitoredObjectList = nullptr;
    CDisplayMonitorView* m_pOwnerView = nullptr;
    bool m_deleting = false; // the destructor destroys the window; PostNcDestroy must not delete again
};
