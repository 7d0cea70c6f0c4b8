#include "velk/dialogs/battery/battery_test_on_demand.h"

#include "velk/objects/base_object.h"
#include "velk/objects/main_frame_if.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"

namespace battery_test
{

ServiceResult CallUnderProgress(CProgressDialog*& progress, int showDelayMs, const CString& title,
                                const CString& message, ProgressHook hook,
                                const std::function<ServiceResult()>& call)
{
    progress = CProgressDialog::Create(showDelayMs, 30, 1);
    progress->Show(nullptr, 1, 0);
    progress->SetWindowText(title);
    progress->SetValue(message);
    CBaseObject::SetProgressFunc(hook);
    progress->StartProgressTimer();
    const ServiceResult result = call();
    CBaseObject::SetProgressFunc(nullptr);
    CloseProgress(progress);
    return result;
}

CString OnDemandResultText(ServiceResult result, const char* succeeded, const char* failed)
{
    switch (result)
    {
    case srOK:
        return succeeded;
    case srCancel:
        return "Operation is canceled.";
    case srError:
        return failed;
    default:
        return CString(failed) + "\r\n" + g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP);
    }
}

void RefreshAfterOnDemand()
{
    RefreshManagers();
    COperationManager::UpdateViews();
    if (IMainFrame* const frame = GetMainFrame())
        frame->SetCommandState(0, CString());
}

} // namespace battery_test
