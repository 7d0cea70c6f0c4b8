#include "velk/operation/unzip_operation.h"

#include "velk/objects/station/station_objects.h"
#include "velk/operation/archive_password.h"

#include "general/trace.h"
#include "general/zlib_manager.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

constexpr int kAutomationOnly = 4;

} // namespace

CUnzip_Operation::CUnzip_Operation() : m_zip(std::make_unique<CZlib_Manager>()) {}

CUnzip_Operation::~CUnzip_Operation()
{
    m_zip->CloseUnzip();
}

void CUnzip_Operation::InitOperations()
{
    VELK_TRACE_FUNCTION("CUnzip_Operation::InitOperations()");
    RegisterOperFunc<CVelk_Obj>(true, ID_UNZIP, ID_UNZIP_FOOTER, &Operate, 255, 0, kAutomationOnly, 0);
    VELK_RETURN();
}

void CUnzip_Operation::Operate(CBaseObject*) {}

bool CUnzip_Operation::OperateWizard(automation::UnzipParameters& parameters)
{
    VELK_TRACE_FUNCTION("CUnzip_Operation::OperateWizard()");
    switch (parameters.operation)
    {
    case automation::UnzipParameters::kOpen:
    {
        // The archive a client left open is closed, not left behind.
        delete Get();
        CUnzip_Operation* const archive = new CUnzip_Operation();
        // Without a password of the client's the terminal's own archives open with the installation's.
        CString password = parameters.password;
        if (password.IsEmpty())
            velk::operation::GetArchivePassword(password);
        parameters.entries = 0;
        const bool opened =
            archive->m_zip->OpenForUnzip(parameters.archivePath.GetString(), parameters.entries,
                                         password.IsEmpty() ? nullptr : password.GetString());
        password.Empty();
        VELK_RETURN(opened);
    }
    case automation::UnzipParameters::kNextEntry:
        if (!IsRunning())
            VELK_RETURN(false);
        VELK_RETURN(Get()->m_zip->GetDataFromZip(parameters.content));
    case automation::UnzipParameters::kClose:
        delete Get();
        VELK_RETURN(true);
    default:
        parameters.errorText = "Unknown operation";
        VELK_RETURN(false);
    }
}
