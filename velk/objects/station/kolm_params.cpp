// The station's monitor texts and parameter names: the monitor-report texts come from the station's
// own names, the parameter names and help texts from the monitor manager where the monitor object
// table does not know them.
#include "station_objects.h"

#include "velk/objects/object_call.h"

#include "common/common.h"

// Passes on the result of the application's call, except that a pending error replaces it with
// srError.
ServiceResult CKolm_Obj::FillMonitorRptTranslationTable()
{
    VELK_TRACE_FUNCTION("CKolm_Obj::FillMonitorRptTranslationTable()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pApp->GetMonitorRptTranslationTable();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    VELK_RETURN(sr);
}

// Repeats the fill on each call before handing out the shared table. The fill's ServiceResult is
// dropped: a pending error gives nullptr, while a result other than srOK alone still returns the
// table.
CTableOfMonitorRptInTxt* CKolm_Obj::GetMonitorRptTranslationTable()
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetMonitorRptTranslationTable()");
    (void)FillMonitorRptTranslationTable();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(nullptr);
    VELK_RETURN(CTableOfMonitorRptInTxt::Get());
}

// Appends to names without emptying it, so entries the caller already had stay in front.
void CKolm_Obj::GetParamNames(int kind, CStringArray& names)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetParamNames()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CArray<CString*> found;
    (void)m_pApp->GetParamNames(0, kind, found);
    if (facade::NoErrorPending())
        for (INT_PTR i = 0; i < found.GetSize(); ++i)
            names.Add(*found[i]);
    // The strings in found are owned here, and names holds copies of them. They are deleted even
    // after an error, which is why the error return waits until this loop is done.
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
        delete found[i];
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CKolm_Obj::GetParamInfo(const CString& name, CString& info)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetParamInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const int id = g_monitorObjectTable.GetMonitorId(name);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Ids from 1 up are described by the table; 0 or a negative id sends the name to the
    // application.
    if (id >= 1)
        g_monitorObjectTable.GetMonitorDescription(id, info);
    else
        (void)m_pApp->GetParamInfo(name, info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
