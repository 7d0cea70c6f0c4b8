#include "kolm_app.h"

CKolm_App* CKolm_App::m_pMySelf = nullptr;

CKolm_App* CKolm_App::Create(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                             Kolm_MonitorRpt monitorReport)
{
    VELK_TRACE_FUNCTION("CKolm_App::Create()");
    if (!VELK_REQUIRE(m_pMySelf == NULL))
        VELK_RETURN(m_pMySelf);
    m_pMySelf = new CKolm_App(progress, disconnected, monitorReport);
    VELK_RETURN(m_pMySelf);
}

CKolm_App::CKolm_App(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                     Kolm_MonitorRpt monitorReport)
    : m_progress(progress), m_disconnected(disconnected), m_monitorReport(monitorReport)
{
    VELK_TRACE_FUNCTION("CKolm_App::CKolm_App()");
    // The instance is the singleton before kolm starts, so that a report during the start finds it.
    m_pMySelf = this;
    Kolm_Init(CKolm_App::ProgressReport, CKolm_App::Disconnected, CKolm_App::MonReport);
    VELK_RETURN();
}

CKolm_App::~CKolm_App()
{
    VELK_TRACE_FUNCTION("CKolm_App::~CKolm_App()");
    m_progress = nullptr;
    m_disconnected = nullptr;
    m_monitorReport = nullptr;
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
    Kolm_Exit();
    VELK_RETURN();
}

OMS_kolm_result_type CKolm_App::ProgressReport(CString& text, unsigned char percent)
{
    VELK_TRACE_FUNCTION("CKolm_App::ProgressReport()");
    if (m_pMySelf == nullptr || m_pMySelf->m_progress == nullptr)
        VELK_RETURN(oms_kolm_result_ok);
    const ProgressRptResponse answer = m_pMySelf->m_progress(percent, text);
    // A callback that failed cannot let the station go on: kolm ends its wait with its error.
    if (VELK_FAILED())
        VELK_ERROR_RETURN(oms_kolm_result_not_ok);
    if (answer == prrGoOn)
        VELK_RETURN(oms_kolm_result_ok);
    if (answer == prrCancel)
        VELK_RETURN(oms_kolm_result_cancel);
    VELK_RETURN(oms_kolm_result_not_ok);
}

void CKolm_App::Disconnected(int reason)
{
    VELK_TRACE_FUNCTION("CKolm_App::Disconnected()");
    if (m_pMySelf != nullptr && m_pMySelf->m_disconnected != nullptr)
        m_pMySelf->m_disconnected(reason);
    VELK_RETURN();
}

void CKolm_App::MonReport(unsigned short monitorId, OMS_kolm_result_type result, unsigned char length,
                          char* data)
{
    VELK_TRACE_FUNCTION("CKolm_App::MonReport()");
    if (m_pMySelf != nullptr && m_pMySelf->m_monitorReport != nullptr)
        m_pMySelf->m_monitorReport(monitorId, result, length, data);
    VELK_RETURN();
}
