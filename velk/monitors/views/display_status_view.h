// The status parameters of any object that has status monitors, kept current while the view is open:
// each report rewrites the whole text, and the monitors that could not start are listed under it.
#pragma once

#include "velk/monitors/views/display_view_engine.h"

class CDisplayStatusView : public CDisplayViewOf<CDisplayStatusView, CMonitorDisplayView>
{
    DECLARE_DYNCREATE(CDisplayStatusView)
public:
    // Closes every report's text.
    static constexpr char kReportEnd[] = "\r\n********************************************\r\n";

    CDisplayStatusView();
    ~CDisplayStatusView() override;
    // The result of the monitors' start; nonzero leaves the view with nothing to show.
    int SetObject(CBaseObject* object) override;
    void Update() override {}
    static void UpdateStatus(void* view, const CString& text);
    static void StopStatusMonitor(void* view);

private:
    CString m_failedMonitorsText;
};
