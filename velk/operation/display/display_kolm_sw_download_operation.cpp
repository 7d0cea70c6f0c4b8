#include "velk/operation/display/display_kolm_sw_download_operation.h"

#include "velk/operation/operation_instance.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_operation.h"
#include "velk/operation/operation_support.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

enum : UINT
{
    kAnyConnected = 28,
    kConnectedWithIdb = 24,
};

const display_operation::DisplayKind kDownloadDisplay{
    .kind = 16, .title = "Kolm Software Download", .formId = velk::resources::IDD_KOLM_SW_DOWNLOAD_FORM};

// A second window for the object is refused; the open one stays as it is.
void OperateDownload(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_SW_DownloadOperation::Operate()");
    if (object == nullptr)
        VELK_RETURN();
    int index = -1;
    if (display_operation::FindOpenView(kDownloadDisplay.kind, object, index) != nullptr)
    {
        DisplayUserInfo(OperationText(IDS_SW_DOWNLOAD_RUNNING).GetString(), MB_OK);
        VELK_RETURN();
    }
    display_operation::Construct(kDownloadDisplay, object, 0);
    VELK_RETURN();
}

} // namespace

void CDisplayKolm_SW_DownloadOperation::InitOperations()
{
    RegisterOperFunc<CKolm_Obj>(true, ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD,
                                ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD_FOOTER, &OperateOnKolm, kAnyConnected,
                                kAnyConnected, 2, 5);
    // Not offered on the micro stations of the other cabinets.
    RegisterOperFunc<CKolm_MicroObj>(true, ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD,
                                     ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD_FOOTER, &OperateOnMicroKolm,
                                     kConnectedWithIdb, 0, 0, 2, 5);
}

void CDisplayKolm_SW_DownloadOperation::OperateOnKolm(CBaseObject* station)
{
    OperateDownload(station);
}

void CDisplayKolm_SW_DownloadOperation::OperateOnMicroKolm(CBaseObject* micro)
{
    OperateDownload(micro);
}
