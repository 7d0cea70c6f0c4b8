/*
 * Gives a logical unit its fault header, looked up by its id whatever the fault record holds.
 */
#include "ru_logical.h"

#include "velk/objects/object_call.h"

CString CRU_LogicalObj::GetFaultMonitorHeader(const FaultMonitorStruct& monitor)
{
    VELK_TRACE_FUNCTION("CRU_LogicalObj::GetFaultMonitorHeader()");
    (void)monitor;
    VELK_RETURN(g_logicalMonitorNamesConvTableObj.ID_ToText(m_logicalId, CT_PLAIN_LOOKUP));
}
