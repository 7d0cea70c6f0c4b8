// The station-wide monitor selection: every monitor the IDB can run, each with the objects that carry
// it, in one tree; the user moves monitor-and-object pairs into a second tree, each move first asked of
// the station, and Start hands all pairs, grouped by object, to the monitor display operation, with an
// optional log file. Its entry "&Monitor..." is the miscellaneous operations' while the terminal is
// connected with the IDB read from the station.
#pragma once

#include "velk/objects/base_object.h"
#include "velk/operation/operation_instance.h"

#include "platform/ui/dialog.h"

namespace velk::ui
{
class CTreeCtrl;
}

class CMonitorSelectionDialog : public velk::ui::CDialog,
                                public COperationInstance<CMonitorSelectionDialog, NoProgressDialog::kFault>
{
public:
    static constexpr const char* kClassName = "CMonitorSelectionDialog";
    // The item data of a station parameter's group: it has no id in the monitor table.
    static constexpr int kStationParameter = -1;

    CMonitorSelectionDialog();

    // Once, from the operation manager's constructor.
    static void InitOperations(int argument);
    // The row of the operation manager's table bound to InitOperations.
    static void Install();
    static void Remove();
    // The menu callback (the miscellaneous-operations object is not used).
    static void Operate(CBaseObject* object);
    // The cancel poll of a presence check.
    static int ProgressRpt(int percent, const CString& text);
    static ProgressRptResponse QuilProgressRpt(BYTE percent, CString& text);

    // Moves the selected object of the available tree into the start tree once the station offers the
    // monitor for it; the selected object of the start tree back.
    void AddMonitor();
    void RemoveMonitor();
    // Whether the station offers the monitor for the object's unit.
    ServiceResult IsMonitorPresentInKolm(int internalId, CBaseObject* object, bool& found);
    // The log file name checked, given its ".log" and probed; true when the start may go on.
    bool IsFileValid(CString& name);

    velk::ui::CTreeCtrl& MonitorTree() const;
    velk::ui::CTreeCtrl& StartTree() const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    // Start monitor.
    void OnOK() override { OnStartMonitors(); }
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnStartMonitors();
    void OnSelchangedMonitorTree(NMHDR* header, LRESULT* result);
    void OnDoubleClickMonitorTree(NMHDR* header, LRESULT* result);
    void OnDoubleclickSelectedMonitorTree(NMHDR* header, LRESULT* result);
    void OnAddMonitor() { AddMonitor(); }
    void OnRemoveMonitor() { RemoveMonitor(); }
    void OnLogToFile();
    void OnBrowseFile();
    void UpdateMonitorDescription(const CString& text);
    int ProgressReport();

    int m_logToFile = 0;
};
