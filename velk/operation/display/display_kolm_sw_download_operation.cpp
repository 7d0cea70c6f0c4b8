#include "velk/operation/display/display_kolm_sw_download_operation.h"

#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_operation.h"
#include "velk/operation/operation_support.h"

#include "general/trace.h"
#include "general/user_info.h"

namespace
{

enum : UINT
{
    kDownload = 46168,
    kDownloadFooter = 46167,
    kAnyConnected = 28,
    kConnectedWithIdb = 24,
    kDownloadForm = 6042,
};

const display_operation::DisplayKind kDownloadDisplay{
    .kind = 16, .title = "Kolm Software Download", .formId = kDownloadForm};

// A second window for the object is refused; the open one stays as it is.
void OperateDownload(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_SW_DownloadOperation::Operate()");
    if (object == nullptr)
        VELK_RETURN();
    int index = -1;
    if (display_operation::FindOpenView(kDownloadDisplay.kind, object, index) != nullptr)
    {
        DisplayUserInfo(OperationText(CDisplayKolm_SW_DownloadOperation::kAlreadyRunning).GetString(), MB_OK);
        VELK_RETURN();
    }
    display_operation::Construct(kDownloadDisplay, object, 0);
    VELK_RETURN();
}

} // namespace

void CDisplayKolm_SW_DownloadOperation::InitOperations()
{
    CKolm_Obj::DeleteOperFunc(kDownload, kDownloadFooter, &OperateOnKolm);
    CKolm_MicroObj::DeleteOperFunc(kDownload, kDownloadFooter, &OperateOnMicroKolm);
    CKolm_Obj::AddOperFunc(kDownload, kDownloadFooter, &OperateOnKolm, kAnyConnected, kAnyConnected, 2, 5);
    // Not offered on the micro stations of the other cabinets.
    CKolm_MicroObj::AddOperFunc(kDownload, kDownloadFooter, &OperateOnMicroKolm, kConnectedWithIdb, 0, 0, 2,
                                5);
}

void CDisplayKolm_SW_DownloadOperation::OperateOnKolm(CBaseObject* station)
{
    OperateDownload(station);
}

void CDisplayKolm_SW_DownloadOperation::OperateOnMicroKolm(CBaseObject* micro)
{
    OperateDownload(micro);
}
