#include "idb_obj.h"

#include "velk/objects/object_call.h"

CIDB_Obj::CIDB_Obj() : TOperTable("IDB", -1, -1, Velk_ObjectType(-1)) {}

void CIDB_Obj::Update()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::Update()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
