/*
 * Registers the command that stops an on-demand battery test and carries it out when chosen.
 * InitOperations hands OperateKolm over as the callback, so the two meet only through the
 * registered entry. OperateKolm checks the station's capability, then the object, then the user's
 * answer, and a refusal at any of these leaves before the stop is requested.
 */
#include "velk/dialogs/battery/stop_battery_test_on_demand_operation.h"

#include "velk/dialogs/battery/battery_test_on_demand.h"
#include "velk/dialogs/define_dialog.h"
#include "velk/facade/app_call.h"
#include "velk/operation/display/battery_test_registration.h"

using namespace velk::resources;

void CStopBatteryTestOnDemandOperation::InitOperations(int)
{
    const battery_test::Facts facts = battery_test::ReadFacts();
    // A failure raised while the terminal state was read leaves the table as it is.
    if (!facts.stateRead)
        return;
    battery_test::RegisterEntry<CKolm_Obj>(battery_test::Member::kStopOnDemand, facts,
                                           ID_STOP_BATTERY_TEST_ON_DEMAND,
                                           ID_STOP_BATTERY_TEST_ON_DEMAND_FOOTER, &OperateKolm);
}

void CStopBatteryTestOnDemandOperation::OperateKolm(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CStopBatteryTestOnDemandOperation::OperateKolm()");
    if (!define_dialog::StationHas(kcBatteryVariants))
    {
        DisplayUserInfo("The Kolm is not capable of stopping battery test on demand.\r\n", MB_OK);
        VELK_RETURN();
    }
    auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
    // dynamic_cast gives null for a null object as well as for one of another type, so the cast
    // above may come first and both cases end here.
    if (!VELK_CHECK(object != NULL) || kolm == nullptr)
        VELK_ERROR_RETURN();
    ServiceResult result = srOK;
    {
        // The inner block bounds the operation's life: it exists for the question and the call,
        // whose progress dialog it owns, and is gone before the result box opens. Answering No
        // also destroys it on the way out.
        CStopBatteryTestOnDemandOperation operation;
        if (DisplayUserInfo("Do you really want to stop battery test ?",
                            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            VELK_RETURN();
        result = battery_test::CallUnderProgress(operation.m_progressDialog, 10000, "Stop battery test",
                                                 "Stop battery test...", &ProgressRpt,
                                                 [kolm] { return kolm->StopBatteryTestOnDemand(); });
    }
    (void)facade::NoErrorPending();
    DisplayUserInfo(battery_test::OnDemandResultText(result, "Succeed stopping on-demand battery test.",
                                                     "Failed stopping on-demand battery test.")
                        .GetString(),
                    MB_OK);
    if (result == srError)
        battery_test::RefreshAfterOnDemand();
    VELK_RETURN();
}
