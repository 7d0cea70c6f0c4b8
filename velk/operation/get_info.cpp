/*
 * Registers an empty callback for ID_GET_INFO on the base object and IDB classes, while
 * OperateMacro does the actual read by having the object fill the caller's map.
 */
#include "velk/operation/get_info.h"

#include "velk/objects/base_object.h"
#include "velk/objects/idb/idb_obj.h"

#include "general/trace.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

constexpr int kAutomationOnly = 4;

} // namespace

void CGetInfo::InitOperations()
{
    VELK_TRACE_FUNCTION("CGetInfo::InitOperations()");
    // Both deletes come before the adds, so a repeated call starts again from removed entries.
    CBaseObject::OperTable().Delete(ID_GET_INFO, 0, &Operate);
    CIDB_Obj::DeleteOperFunc(ID_GET_INFO, 0, &Operate);
    CBaseObject::AddOperFunc(ID_GET_INFO, 0, &Operate, 255, 0, TRUE, kAutomationOnly, 0);
    CIDB_Obj::AddOperFunc(ID_GET_INFO, 0, &Operate, 255, 5, kAutomationOnly, 0);
    VELK_RETURN();
}

void CGetInfo::Operate(CBaseObject*) {}

bool CGetInfo::OperateMacro(CBaseObject* object, CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CGetInfo::OperateMacro()");
    if (object == nullptr)
        VELK_RETURN(false);
    object->GetMacroInfo(info);
    VELK_RETURN(info.GetCount() > 0);
}
