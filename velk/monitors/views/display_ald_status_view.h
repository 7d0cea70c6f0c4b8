// The status reports of the station's antenna line devices as a running log: each report of the
// station's "R79" monitor, and each notice of its start, one line after the time it arrived.
#pragma once

#include "velk/monitors/views/quil_report_view.h"

class CDisplayALD_StatusView : public CQuilReportView<CDisplayALD_StatusView>
{
    DECLARE_DYNCREATE(CDisplayALD_StatusView)
public:
    static constexpr char kWaitingText[] = "Fetching ALD status ...";

    // Also after a failed start the view's monitors are stopped, without a text.
    ~CDisplayALD_StatusView() override;
    // The result of the start; a station without the monitor counts as started.
    int SetObject(CBaseObject* object) override;
    static void MonitorReport(void* view, CBaseObject* object, const CString& name, const CString& text);
};
