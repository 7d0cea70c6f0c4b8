#include "shu.h"

#include "velk/objects/object_call.h"

#include <algorithm>

void CSHU_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CSHU_Obj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    Kolm_NodeControl control;
    m_pApp->GetKolm_NodeControl(control);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (control.m_supportSystemControl == 0)
        VELK_RETURN();
    // The count the record names, bounded by the nodes it holds.
    const INT_PTR nodes =
        std::min<INT_PTR>(INT_PTR(control.m_noOfExternalNodes), control.m_externalNodes.GetSize());
    for (INT_PTR n = 0; n < nodes; ++n)
    {
        const ExternalNodeDataType& node = control.m_externalNodes[n];
        CString name = node.logicalName;
        name.Trim();
        CString block;
        block.Format("\r\nExternal node %d information:\r\n  Logical name: %s\r\n  Hub position: %s\r\n",
                     int(n + 1), name.GetString(),
                     g_hubPositionConvTableObj.ID_ToText(int(node.hubPosition), CT_PLAIN_LOOKUP).GetString());
        info += block;
    }
    VELK_RETURN();
}
