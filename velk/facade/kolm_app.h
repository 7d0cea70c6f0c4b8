// The binding of the station library: CKolm_App starts kolm when it is made and ends it when it goes,
// and turns kolm's three callbacks into the facade's.
#pragma once

#include "facade_callbacks.h"

#include "kolm/kolm_exports_link.h"
#include "kolm/kolm_results.h"

class CKolm_App
{
public:
    // Made by CApp's constructor only. A second call reports "m_pMySelf == NULL" and answers the
    // instance there is.
    static CKolm_App* Create(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                             Kolm_MonitorRpt monitorReport);
    // Ends kolm.
    ~CKolm_App();
    CKolm_App(const CKolm_App&) = delete;
    CKolm_App& operator=(const CKolm_App&) = delete;

    // The callbacks registered with Kolm_Init. kolm hears 0 (go on), 2 (cancelled) or 12 (not OK).
    static OMS_kolm_result_type ProgressReport(CString& text, unsigned char percent);
    static void Disconnected(int reason);
    static void MonReport(unsigned short monitorId, OMS_kolm_result_type result, unsigned char length,
                          char* data);

private:
    CKolm_App(ProgressRptFunc progress, DisconnectedRptFunc disconnected, Kolm_MonitorRpt monitorReport);

    ProgressRptFunc m_progress;
    DisconnectedRptFunc m_disconnected;
    Kolm_MonitorRpt m_monitorReport;

    static CKolm_App* m_pMySelf;
};
