#include "velk/operation/display/compare_hw_and_idb_operation.h"

#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/compare_hw_and_idb_view.h"
#include "velk/operation/operation_instance.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/result_view_resources.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

enum : UINT
{
    kAnyStateWithIdb = 26,
};

} // namespace

void CCompareHW_AndIDB_Operation::InitOperations()
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_Operation::InitOperations()");
    RegisterOperFunc<CKolm_Obj>(true, ID_CHECK_IDB, ID_CHECK_IDB_FOOTER,
                                &CCompareHW_AndIDB_Operation::Operate, kAnyStateWithIdb, 0, 0, 0);
    VELK_RETURN();
}

void CCompareHW_AndIDB_Operation::Operate(CBaseObject* station)
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_Operation::Operate()");
    if (CCompareHW_AndIDB_View::GetLiveCount() == 0)
        CCompareHW_AndIDB_Operation operation(station);
    VELK_RETURN();
}

void CCompareHW_AndIDB_Operation::OperateWizard(CBaseObject* station, CMapStringToString& results)
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_Operation::OperateWizard()");
    if (g_visualMode == 1 && CCompareHW_AndIDB_View::GetLiveCount() == 0)
        CCompareHW_AndIDB_Operation operation(station);
    // A view without a window answers the results; it is never shown.
    auto* const view = new CCompareHW_AndIDB_View;
    view->GetMacroInfo(results, dynamic_cast<CKolm_Obj*>(station));
    delete view;
    VELK_RETURN();
}

CCompareHW_AndIDB_Operation::CCompareHW_AndIDB_Operation(CBaseObject* station) : m_object(station)
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_Operation::CCompareHW_AndIDB_Operation()");
    // Placed hidden and not activated: the window shows once the checks have filled it.
    CDisplayFrameWindow* const frame = display_operation::OpenDisplayFrame(
        velk::resources::IDD_COMPARE_HW_IDB_FORM, RUNTIME_CLASS(CCompareHW_AndIDB_View),
        SWP_HIDEWINDOW | SWP_NOACTIVATE);
    if (frame == nullptr)
        VELK_RETURN();
    frame->SetWindowText("Check IDB");
    auto* const view = dynamic_cast<CCompareHW_AndIDB_View*>(frame->GetView());
    if (view != nullptr)
        view->SetObject(dynamic_cast<CKolm_Obj*>(m_object));
    // A cancelled comparison leaves the view hidden and the station disconnected: the window goes,
    // so that the next Check IDB can open one.
    if (view != nullptr && frame->GetSafeHwnd() != nullptr && view->ComparisonFailed())
        frame->DestroyWindow();
    VELK_RETURN();
}
