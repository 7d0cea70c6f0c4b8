#include "idb_obj.h"

#include "velk/objects/object_call.h"

#include <sys/stat.h>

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

namespace
{

bool HoldsIdb(int state)
{
    return state == 2 || state == 4 || state == 5;
}

} // namespace

CabinetType CIDB_Obj::GetCurrentCabinetType(int cabinet)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetCurrentCabinetType()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(ctUnknown);
    const int state = m_pApp->GetVelk_State();
    if (!HoldsIdb(state))
        VELK_RETURN(ctUnknown);
    const BYTE number = CApp::IntToBYTE(cabinet);
    const CabinetType type = m_pApp->GetCabinetType(number, CString());
    if (!facade::NoErrorPending())
        VELK_RETURN(ctUnknown);
    VELK_RETURN(type);
}

bool CIDB_Obj::ExistsFuncId(const FuncId& function)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::ExistsFuncId()");
    for (const int selector : {3, 2})
    {
        CArray<FuncId, FuncId> functions;
        GetFuncs(function.funcType, selector, functions);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        for (INT_PTR i = 0; i < functions.GetSize(); ++i)
            if (functions[i].instance == function.instance)
                VELK_RETURN(true);
    }
    VELK_RETURN(false);
}

void CIDB_Obj::GetFuncs(FuncType funcType, int selector, CArray<FuncId, FuncId>& functions)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetFuncs()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->GetFuncs(funcType, selector, functions, "");
    VELK_RETURN();
}

StructRev CIDB_Obj::GetStructRev()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetStructRev()");
    constexpr StructRev kWithoutIdb = 201;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(kWithoutIdb);
    if (!HoldsIdb(m_pApp->GetVelk_State()))
        VELK_RETURN(kWithoutIdb);
    const StructRev revision = m_pApp->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_RETURN(kWithoutIdb);
    VELK_RETURN(revision);
}

bool CIDB_Obj::IsFieldTechDirValid()
{
    const CString folder = GetRegString("File", "Field Tech Directory", CString(), 1);
    if (folder.IsEmpty())
        return false;
    struct stat info
    {
    };
    return ::stat(folder.GetString(), &info) == 0 && S_ISDIR(info.st_mode);
}
