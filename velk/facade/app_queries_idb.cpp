// Station queries of CApp: the IDB files, the identity and structure of the IDB in memory, the
// function lists the object manager builds from, and the configuration mode.
#include "app_call.h"
#include "read_hold.h"

#include "common/common.h"
#include "kolm/kolm_exports_link.h"
#include "kolm/kolm_exports_transmission.h"
#include "kolm/kolm_exports_units.h"

#include <array>
#include <cstring>

namespace
{

// The structure revision as the object model compares it; unknown (201) when the read failed.
StructRev RevisionOrUnknown(OMS_kolm_struct_rev_type revision)
{
    return facade::NoErrorPending() ? ConvertStructRev(revision) : NO_STRUCT_REV;
}

// The caller's identity fields in the order and widths of the station library's block.
struct IdentityField
{
    char* text;
    std::size_t width;
};
std::array<IdentityField, 5> IdentityFields(IDB_ConfigIdentity& identity)
{
    return {{{identity.configName, sizeof identity.configName},
             {identity.initContRev, sizeof identity.initContRev},
             {identity.scc, sizeof identity.scc},
             {identity.cabinetConfig, sizeof identity.cabinetConfig},
             {identity.basicConfigs, sizeof identity.basicConfigs}}};
}
static_assert(sizeof(IDB_ConfigIdentity) == sizeof(OMS_kolm_IDB_config_type));

} // namespace

ServiceResult CApp::CheckIDB(CString fileName, CStringArray& differences)
{
    VELK_TRACE_FUNCTION("CApp::CheckIDB()");
    const OMS_kolm_result_type result = Kolm_CheckIDB(fileName.GetBuffer(), differences);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::CopyIDB_FileToBinaryFile(CString sourceFileName, CString targetFileName)
{
    VELK_TRACE_FUNCTION("CApp::CopyIDB_FileToBinaryFile()");
    const OMS_kolm_result_type result =
        Kolm_CopyIDB_FileToBinaryFile(sourceFileName.GetBuffer(), targetFileName.GetBuffer());
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::ExportSiteSpecificData(const CString& fileName)
{
    VELK_TRACE_FUNCTION("CApp::ExportSiteSpecificData()");
    const OMS_kolm_result_type result = Kolm_ExportSiteSpecificData(fileName);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetTemp_IDB_Information(CString& description, CString fileName)
{
    VELK_TRACE_FUNCTION("CApp::GetTemp_IDB_Information()");
    const OMS_kolm_result_type result = Kolm_GetIDB_Information(description, fileName.GetBuffer());
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetDBB(CString& dbb)
{
    VELK_TRACE_FUNCTION("CApp::GetDBB()");
    Kolm_GetDBB(dbb);
    VELK_RETURN(facade::StatusResult());
}

ServiceResult CApp::GetInitContRev(CString& initContRev)
{
    const auto read = [&initContRev]() -> ServiceResult
    {
        VELK_TRACE_FUNCTION("CApp::GetInitContRev()");
        // A read refused without an error (another long operation running) writes nothing: the
        // caller's text stands in the buffer first.
        char text[8] = {};
        std::strncpy(text, initContRev.GetString(), sizeof text - 1);
        Kolm_GetInitContRev(text);
        if (!facade::NoErrorPending())
            VELK_RETURN(srError);
        text[sizeof text - 1] = '\0';
        initContRev = text;
        VELK_RETURN(srOK);
    };
    // Every unit's position text asks it with an empty text.
    CReadHold::Answers* held = CReadHold::Held();
    if (held == nullptr || !initContRev.IsEmpty() || !facade::NoErrorPending())
        return read();
    if (held->initContRev)
    {
        initContRev = held->initContRev->second;
        return held->initContRev->first;
    }
    const ServiceResult result = read();
    if (facade::NoErrorPending())
        held->initContRev.emplace(result, initContRev);
    return result;
}

ServiceResult CApp::GetCurrentConfig(IDB_ConfigIdentity& identity)
{
    VELK_TRACE_FUNCTION("CApp::GetCurrentConfig()");
    // The block starts as the caller's record, for a read refused without an error writes nothing.
    OMS_kolm_IDB_config_type block;
    std::size_t at = 0;
    for (const IdentityField& field : IdentityFields(identity))
    {
        std::memcpy(block.block + at, field.text, field.width);
        at += field.width;
    }
    Kolm_GetIDB_ConfigElement(&block);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    at = 0;
    for (const IdentityField& field : IdentityFields(identity))
    {
        std::memcpy(field.text, block.block + at, field.width);
        field.text[field.width - 1] = '\0';
        at += field.width;
    }
    VELK_RETURN(srOK);
}

StructRev CApp::GetStructRev()
{
    const auto read = []() -> StructRev
    {
        VELK_TRACE_FUNCTION("CApp::GetStructRev()");
        const OMS_kolm_struct_rev_type revision = Kolm_GetStructRev();
        VELK_RETURN(RevisionOrUnknown(revision));
    };
    CReadHold::Answers* held = CReadHold::Held();
    if (held == nullptr || !facade::NoErrorPending())
        return read();
    if (held->structRev)
        return *held->structRev;
    const StructRev revision = read();
    if (facade::NoErrorPending())
        held->structRev = revision;
    return revision;
}

StructRev CApp::GetStructRev(CString& fileName)
{
    VELK_TRACE_FUNCTION("CApp::GetStructRev()");
    const OMS_kolm_struct_rev_type revision = Kolm_GetStructRev(fileName);
    VELK_RETURN(RevisionOrUnknown(revision));
}

StructRev CApp::GetBasRev()
{
    VELK_TRACE_FUNCTION("CApp::GetBasRev()");
    const OMS_kolm_struct_rev_type revision = Kolm_GetKolm_SW_Revision();
    VELK_RETURN(RevisionOrUnknown(revision));
}

ServiceResult CApp::GetFuncs(FuncType funcType, int selector, CArray<FuncId, FuncId>& units, CString fileName)
{
    VELK_TRACE_FUNCTION("CApp::GetFuncs()");
    units.RemoveAll();
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    Kolm_GetFuncs(funcType, expected, prepared, fileName);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    if (selector == 3)
        units.Copy(expected);
    else if (selector == 2)
        units.Copy(prepared);
    VELK_RETURN(srOK);
}

void CApp::ClearGlobalFunction()
{
    VELK_TRACE_FUNCTION("CApp::ClearGlobalFunction()");
    Kolm_ClearGlobalFunction();
    VELK_RETURN();
}

ServiceResult CApp::ClearPrimaryNodeAlarmsInIDB()
{
    VELK_TRACE_FUNCTION("CApp::ClearPrimaryNodeAlarmsInIDB()");
    const OMS_kolm_result_type result = Kolm_ClearPrimaryNodeAlarmsInIDB();
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::ClearTechnicianPresent()
{
    VELK_TRACE_FUNCTION("CApp::ClearTechnicianPresent()");
    const OMS_kolm_result_type result = Kolm_ClearTechnicianPresent();
    VELK_RETURN(ConvertServiceResult(result));
}

int CApp::GetConfMode(int mode)
{
    VELK_TRACE_FUNCTION("CApp::GetConfMode()");
    if (mode != 1)
        VELK_RETURN(0);
    const DWORD production = GetRegDword("File", "Production Mode", 0, 1);
    VELK_RETURN(production != 0 ? 2 : 1);
}
