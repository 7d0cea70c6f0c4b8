// The station's combined-cell configuration: each report of its monitor is added to the text as the
// station sends it.
#pragma once

#include "velk/monitors/views/quil_report_view.h"

class CDisplayCC_ConfigurationView : public CQuilReportView<CDisplayCC_ConfigurationView>
{
    DECLARE_DYNCREATE(CDisplayCC_ConfigurationView)
public:
    // The result of the start; a station without the monitor counts as started.
    int SetObject(CBaseObject* object) override;
    static void MonitorReport(void* view, CBaseObject* object, const CString& name, const CString& text);
};
