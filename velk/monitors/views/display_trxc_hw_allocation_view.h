// Which radio unit each TRXC of the station executes on, from the station's allocation monitor: each
// report is stored in the station object and the text rebuilt from it, one line per allocated TRXC.
#pragma once

#include "velk/monitors/views/quil_report_view.h"

class CDisplayTRXC_HW_AllocationView : public CQuilReportView<CDisplayTRXC_HW_AllocationView>
{
    DECLARE_DYNCREATE(CDisplayTRXC_HW_AllocationView)
public:
    // The result of the start.
    int SetObject(CBaseObject* object) override;
    static void MonitorReport(void* view, CBaseObject* object, const CString& name, const CString& text);
    // The lines of the station's stored allocation.
    void UpdateStatus();
};
