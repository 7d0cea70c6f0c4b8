#include "velk/objects/station/temp_idb.h"

#include "velk/objects/object_call.h"

CTemp_IDB_Obj::CTemp_IDB_Obj() : CBaseObject("Temp_IDB", -1, -1, votNone) {}

ServiceResult CTemp_IDB_Obj::GetInfo(CString& text, const CString& fileName)
{
    VELK_TRACE_FUNCTION("CTemp_IDB_Obj::GetInfo()");
    if (fileName.IsEmpty())
    {
        text += "No file name given";
        VELK_RETURN(srOK);
    }
    text += "IDB Filename: " + fileName + "\r\n";
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetTemp_IDB_Information(text, fileName);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

CabinetType CTemp_IDB_Obj::GetCabinetType(BYTE cabinet, const CString& fileName)
{
    VELK_TRACE_FUNCTION("CTemp_IDB_Obj::GetCabinetType()");
    const CabinetType none = ctUnknown;
    if (fileName.IsEmpty())
        VELK_RETURN(none);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(none);
    const CabinetType type = m_pApp->GetCabinetType(cabinet, fileName);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(none);
    VELK_RETURN(type);
}

ServiceResult CTemp_IDB_Obj::CopyIDB_FileToBinaryFile(ObjectProgressFunc progress, const CString& source,
                                                      const CString& target)
{
    VELK_TRACE_FUNCTION("CTemp_IDB_Obj::CopyIDB_FileToBinaryFile()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    SetProgressFunc(progress);
    const ServiceResult result = m_pApp->CopyIDB_FileToBinaryFile(source, target);
    SetProgressFunc(nullptr);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}
