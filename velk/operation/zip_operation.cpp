#include "velk/operation/zip_operation.h"

#include "velk/operation/operation_instance.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/station/station_objects.h"

#include "general/trace.h"
#include "general/zlib_manager.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

constexpr int kAutomationOnly = 4;
// From this revision on the IDB no longer travels with its support file.
constexpr int kLastRevisionWithSupportFile = 200;

CString BareName(const CString& path)
{
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return path.Mid(slash + 1);
}

} // namespace

void CZip_Operation::InitOperations()
{
    VELK_TRACE_FUNCTION("CZip_Operation::InitOperations()");
    RegisterOperFunc<CVelk_Obj>(true, ID_CREATE_ZIP, ID_CREATE_ZIP_FOOTER, &Operate, 255, 0, kAutomationOnly,
                                0);
    VELK_RETURN();
}

void CZip_Operation::Operate(CBaseObject*) {}

bool CZip_Operation::CheckParameters(const automation::ZipParameters& parameters)
{
    return !parameters.archivePath.IsEmpty() && parameters.files.GetSize() > 0;
}

bool CZip_Operation::OperateWizardCreate(CBaseObject*, const automation::ZipParameters& parameters)
{
    VELK_TRACE_FUNCTION("CZip_Operation::OperateWizardCreate()");
    int revision = 0;
    if (CIDB_Obj* const idb = CIDB_Obj::Get(); idb != nullptr)
    {
        revision = int(idb->GetStructRev());
        (void)facade::NoErrorPending();
    }
    if (!CheckParameters(parameters))
        VELK_RETURN(false);
    CZlib_Manager zip;
    if (!zip.OpenZip(parameters.archivePath.GetString(), 0, nullptr))
        VELK_RETURN(false);
    for (INT_PTR i = 0; i < parameters.files.GetSize(); ++i)
    {
        const CString& file = parameters.files[i];
        if (file.Find("support.dbt") >= 0 && revision > kLastRevisionWithSupportFile)
            continue;
        // The manager closes the archive with what it holds when it goes.
        if (!zip.AddFileToZip(file.GetString(), BareName(file).GetString(), nullptr))
            VELK_RETURN(false);
    }
    VELK_RETURN(zip.CloseZip());
}
