// The IDB operations of CApp on the terminal's main road (read the station's IDB, install the IDB into
// the station, open and save IDB files, read one element, import and report site-specific data), the
// changed flag and the expected and prepared units.
//
// kolm carries them out and reports their progress through the callback the facade registered; a
// cancel there ends a read or an install with srCancel.
#include "app_call.h"
#include "kolm/kolm_exports_units.h"

ServiceResult CApp::ReadIDB()
{
    VELK_TRACE_FUNCTION("CApp::ReadIDB()");
    const OMS_kolm_result_type result = Kolm_ReadIDB();
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::InstallIDB(Kolm_InstallNotification notify, bool callerReconnects)
{
    VELK_TRACE_FUNCTION("CApp::InstallIDB()");
    const OMS_kolm_result_type result = Kolm_InstallIDB(notify, callerReconnects);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::OpenIDB(CString& fileName, unsigned long copyMask, bool markChanged)
{
    VELK_TRACE_FUNCTION("CApp::OpenIDB()");
    CString name = fileName;
    const OMS_kolm_result_type result = Kolm_OpenIDB_File(name.GetBuffer(), copyMask, markChanged);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SaveIDB(CString& fileName, OMS_kolm_bool_type binary)
{
    VELK_TRACE_FUNCTION("CApp::SaveIDB()");
    CString name = fileName;
    const OMS_kolm_result_type result = Kolm_SaveIDB(name.GetBuffer(), binary);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::ReadIDB_Element(ElementId id, IDB_Element& element)
{
    VELK_TRACE_FUNCTION("CApp::ReadIDB_Element");
    const OMS_kolm_result_type result = Kolm_ReadIDB_Element(id, element);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::ImportSiteSpecificData(const CString& fileName, unsigned long copyMask)
{
    VELK_TRACE_FUNCTION("CApp::ImportSiteSpecificData()");
    const OMS_kolm_result_type result = Kolm_ImportSiteSpecificData(fileName, copyMask);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SaveSiteSpecificData(std::ostream& out, CUIntArray& alnaFrequencies,
                                         const CList<CString, CString>& defineOperations,
                                         const CArray<CString, CString>& extraSections,
                                         const CString& fileName, int withSystemVoltage,
                                         int withBatteryParameters)
{
    VELK_TRACE_FUNCTION("CApp::SaveSiteSpecificData()");
    const OMS_kolm_result_type result =
        Kolm_SaveSiteSpecificData(out, alnaFrequencies, defineOperations, extraSections, fileName,
                                  withSystemVoltage, withBatteryParameters);
    VELK_RETURN(ConvertServiceResult(result));
}

bool CApp::IsIDB_Changed()
{
    VELK_TRACE_FUNCTION("CApp::IsIDB_Changed()");
    const OMS_kolm_bool_type changed = Kolm_IsChanged();
    if (!facade::NoErrorPending())
        VELK_RETURN(true);
    VELK_RETURN(changed != oms_kolm_bool_false);
}

void CApp::Set_IsChanged(bool changed)
{
    VELK_TRACE_FUNCTION("CApp::Set_IsChanged()");
    Kolm_Set_IsChanged(changed);
    VELK_RETURN();
}

bool CApp::IsExpected(FuncType funcType, BYTE instance, const CString& fileName)
{
    VELK_TRACE_FUNCTION("CApp::IsExpected()");
    const OMS_kolm_bool_type answer = Kolm_IsExpected(funcType, instance, fileName);
    VELK_RETURN(facade::IsTrue(answer));
}

ServiceResult CApp::SetFuncs(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared, int anyState)
{
    VELK_TRACE_FUNCTION("CApp::SetFuncs()");
    const OMS_kolm_result_type result = Kolm_SetFuncs(expected, prepared, anyState);
    VELK_RETURN(ConvertServiceResult(result));
}
