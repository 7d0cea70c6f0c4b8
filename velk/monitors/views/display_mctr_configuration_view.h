// The MCTR configuration the station reports, one row per MCTR of the IDB: power, TRXs and per-TRX
// power, the first column marking each row that differs from the IDB's own configuration. Read from
// the station's "O18" monitor, or its allocation monitor "O16" when the station does not offer it.
#pragma once

#include "velk/monitors/views/quil_report_view.h"

#include "kolm/kolm_idb_records.h"

class CDisplayMCTR_ConfigurationView : public CQuilReportView<CDisplayMCTR_ConfigurationView>
{
    DECLARE_DYNCREATE(CDisplayMCTR_ConfigurationView)
public:
    // The result of the start, 11 when a stored error ended it.
    int SetObject(CBaseObject* object) override;
    // "O18" falls back to "O16" when the station does not offer it.
    ServiceResult StartMonitor(const CString& name);
    bool CheckMonitorSupported(const CString& name);
    bool IsO18Supported() const { return m_bO18Supported != 0; }
    static void MonitorReport(void* view, CBaseObject* object, const CString& name, const CString& text);
    // The table of the station's configuration against the IDB's.
    void UpdateStatus(const Kolm_MCTR_Configuration& station);

private:
    int m_bO18Supported = 1;
};
