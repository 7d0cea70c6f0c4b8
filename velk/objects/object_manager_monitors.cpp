// The started-monitor list of the object manager: the objects that have monitors running, so that a
// released link can stop them all.
#include "object_manager.h"

#include "idb/idb_obj.h"
#include "object_call.h"
#include "station/managed_objects.h"
#include "station/station_objects.h"
#include "units/radio_objects.h"
#include "units/unit_classes.h"

namespace
{

// The object a station monitor report of kind 0 to 34 is for; null when it does not exist.
CBaseObject* ReportedObject(CObjectManager& manager, int kind, int instance)
{
    // The order of these tests matters: the range tests further down have no lower bound of their
    // own and rely on the single kinds before them having returned already. Two kinds, 1 and 4 for
    // instance, ignore the instance because their getters take none.
    if (kind == 0)
        return manager.GetKolm_Obj();
    if (kind == 1)
        return manager.GetDXU_Obj();
    if (kind == 2)
        return manager.GetTRU_Obj(instance);
    if (kind == 3)
        return manager.GetECU_Obj(instance);
    if (kind == 4)
        return manager.GetSOCF_Obj();
    if (kind == 5)
        return manager.GetSOTRXC_Obj(instance);
    if (kind == 6)
        return manager.GetAOTX_Obj(instance);
    if (kind == 7)
        return manager.GetAORX_Obj(instance);
    // Kinds 8 to 15 share one getter, and the kind itself supplies its second argument, 0 to 7:
    // kind 10 with instance 3 asks for GetAOTS_Obj(3, 2).
    if (kind <= 15)
        return manager.GetAOTS_Obj(instance, kind - 8);
    if (kind == 16)
        return manager.GetAOTF_Obj();
    if (kind == 17)
        return manager.GetAOIS_Obj();
    // Kinds 18 to 21 become the arguments 0 to 3; the instance is not used.
    if (kind <= 21)
        return manager.GetAODP_Obj(kind - 18);
    if (kind == 22)
        return manager.GetAOCON_Obj();
    // What is left is taken as 23 to 34 and becomes 0 to 11, so kind 34 asks for 11. Nothing here
    // stops a larger kind; the caller has to check the range first.
    return manager.GetAOMCTR_Obj(kind - 23);
}

} // namespace

// Shared first half of MonitorReport and FaultMapReport: it checks the range that ReportedObject
// relies on, traces the report and finds its object. The monitor type is only traced here and has
// no part in the choice.
CBaseObject* CObjectManager::ReportedObjectChecked(int kind, int instance, int monitorType)
{
    VELK_TRACE_FUNCTION("CObjectManager::ReportedObjectChecked()");
    if (!VELK_CHECK(m_pMySelf != NULL))
        VELK_ERROR_RETURN(nullptr);
    if (kind < 0 || kind > 34)
    {
        VELK_RAISE("Illegal monObj");
        VELK_ERROR_RETURN(nullptr);
    }
    VELK_TRACE_MSG(BuildString("monObj = %d", kind));
    VELK_TRACE_MSG(BuildString("Instance = %d", instance));
    VELK_TRACE_MSG(BuildString("MonType = %d", monitorType));
    CBaseObject* const pObj = ReportedObject(*m_pMySelf, kind, instance);
    // A pending error is looked at before the null test, so that a lookup that failed is passed on
    // as that failure and not reported as a missing object.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(nullptr);
    if (!VELK_CHECK(pObj != NULL))
        VELK_ERROR_RETURN(nullptr);
    VELK_RETURN(pObj);
}

// Finds the object and hands the report over to it. The status is reduced to a flag, so 1 and 2
// both arrive as true and only 0 as false.
void CObjectManager::MonitorReport(int kind, int instance, int monitorType, const CString& name,
                                   const CString& value, int status)
{
    VELK_TRACE_FUNCTION("CObjectManager::MonitorReport()");
    CBaseObject* const pObj = ReportedObjectChecked(kind, instance, monitorType);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (pObj != nullptr)
        pObj->MonitorReport(monitorType, name, value, status != 0);
    VELK_RETURN();
}

void CObjectManager::FaultMapReport(int kind, int instance, int monitorType, const CString& name,
                                    CFaultMap* faultMap)
{
    VELK_TRACE_FUNCTION("CObjectManager::FaultMapReport()");
    CBaseObject* const pObj = ReportedObjectChecked(kind, instance, monitorType);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (pObj != nullptr)
        pObj->FaultMapReport(monitorType, name, faultMap);
    VELK_RETURN();
}

// Searches the started-monitor list for the object and then that object's own monitor structures
// for the name. The name alone decides: the type a monitor was started with is not compared. With
// no list at all the answer is false.
bool CObjectManager::IsMonitorStarted(CBaseObject* object, const CString& name)
{
    VELK_TRACE_FUNCTION("CObjectManager::IsMonitorStarted()");
    if (m_pMonitorObjects == nullptr)
        VELK_RETURN(false);
    for (INT_PTR i = 0; i < m_pMonitorObjects->GetSize(); ++i)
    {
        CBaseObject* const listed = (*m_pMonitorObjects)[i]->object;
        // An entry that does not fit is skipped and the search goes on, so an object listed more
        // than once is still found through a later entry.
        if (listed != object || !listed->IsAnyMonitorStarted())
            continue;
        const CArray<Quil_MonitorStruct*>& monitors = listed->GetQuil_MonitorList();
        for (INT_PTR m = 0; m < monitors.GetSize(); ++m)
            for (INT_PTR n = 0; n < monitors[m]->names.GetSize(); ++n)
                if (*monitors[m]->names[n] == name)
                    VELK_RETURN(true);
    }
    VELK_RETURN(false);
}
