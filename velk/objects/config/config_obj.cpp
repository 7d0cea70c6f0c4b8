/*
 * Gives the base cabinet model's answers and makes the model object that fits a cabinet type.
 * Questions on position, capacity and sub-types get fixed neutral answers here, which a model
 * overrides where it knows better. Questions on dependencies and logical ids go on to the facade's
 * application object, whose result is handed back even when an error is pending.
 */
#include "config_obj.h"
#include "kolm_gilu_config_obj.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/ru.h"

#include <algorithm>
#include <iterator>

CConfigObj::CConfigObj(const CabinetType& cabinetType)
    : TOperTable("BASE_CONFIG", -1, -1, votNone), m_pObjectManager(CObjectManager::Get()),
      m_cabinetType(cabinetType)
{
    // IDBs before 32:0 have no hub positions.
    CIDB_Obj* const idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    // Without an object manager or an IDB the constructor leaves the hub table unfilled, and the
    // object is still usable for the other questions.
    if (idb != nullptr && idb->GetStructRev() >= StructRev(oms_kolm_struct_rev_32_0))
        RefreshHubTable();
}

void CConfigObj::GetRU_Position(BYTE cabinet, int instance, Position& position)
{
    (void)cabinet;
    (void)instance;
    (void)position;
}

int CConfigObj::GetRU_InstanceByPosition(BYTE cabinet, const Position& position)
{
    (void)cabinet;
    (void)position;
    return -1;
}

int CConfigObj::GetRU_Capacity(FuncType funcType)
{
    (void)funcType;
    return -1;
}

CabinetType CConfigObj::TranslateCabinetType(const CabinetType& cabinetType, const Position& position)
{
    (void)position;
    return cabinetType;
}

CabinetType CConfigObj::TranslateCabinetType(const CabinetType& cabinetType)
{
    return cabinetType;
}

bool CConfigObj::IsModelQuestion(int value)
{
    (void)value;
    return false;
}

bool CConfigObj::IsDependencyWayDataCorrect(int instance)
{
    (void)instance;
    return true;
}

void CConfigObj::UpdateObjectState(const CArray<FuncId, FuncId>& expected,
                                   const CArray<FuncId, FuncId>& notExpected)
{
    VELK_TRACE_FUNCTION("CConfigObj::UpdateObjectState()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    // The address of the list decides the mark. The expected list is walked first, so a unit that
    // stands in both lists ends up not expected.
    for (const auto* list : {&expected, &notExpected})
        for (INT_PTR n = 0; n < list->GetSize(); ++n)
            if (CRU_Obj* const object = m_pObjectManager->GetRU_Obj((*list)[n].funcType, (*list)[n].instance))
                object->SetExpected(list == &expected);
    VELK_RETURN();
}

ServiceResult CConfigObj::GetDependentMainRUs(FuncType funcType, int instance, CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetDependentMainRUs()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pApp->GetDependentMainRU(funcType, unsigned(instance), units);
    // A pending error only changes the way out of the function: the caller gets the facade's own
    // result in both cases, and `units` stays as the facade left it.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CConfigObj::GetDependencyWay(FuncType funcType, int instance, BYTE wayId,
                                           CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetDependencyWay()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pApp->GetDependencyWay(funcType, unsigned(instance), wayId, units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CConfigObj::GetLogicalId(FuncType funcType, int instance, CString& logicalId)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetLogicalId()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pApp->GetLogicalId(funcType, instance, logicalId, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ICabinetSubTypeConfig* MakeCabinetSubTypeConfig(const CabinetType& cabinetType)
{
    const int type = int(cabinetType);
    // Both ends belong to the range: 20 and 31 get the derived model, 19 and 32 the base one. The
    // object comes from `new` and no pointer to it is kept here, so its release falls to the
    // receiver.
    if (type >= 20 && type <= 31)
        return new CKolm_Gilu_ConfigObj(cabinetType);
    return new CConfigObj(cabinetType);
}
