#include "velk/dialogs/battery/start_battery_test_on_demand_dialog.h"

#include "velk/dialogs/battery/battery_test_on_demand.h"
#include "velk/dialogs/define_dialog.h"
#include "velk/facade/app_call.h"
#include "velk/operation/display/battery_test_registration.h"
#include "velk/resources/battery_test_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/controls.h"
#include "platform/ui/help.h"

using namespace velk::resources;

namespace
{

const char kNotForced[] = "Not forced";

} // namespace

CStartBatteryTestOnDemandDialog::CStartBatteryTestOnDemandDialog()
    : CDialog(IDD_START_BATTERY_TEST_ON_DEMAND, nullptr)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_START_BATTERY_TEST_ON_DEMAND);
}

CStartBatteryTestOnDemandDialog::~CStartBatteryTestOnDemandDialog() = default;

void CStartBatteryTestOnDemandDialog::InitOperations(int)
{
    battery_test::RegisterEntry<CKolm_Obj>(battery_test::Member::kStartOnDemand, battery_test::ReadFacts(),
                                           ID_START_BATTERY_TEST_ON_DEMAND,
                                           ID_START_BATTERY_TEST_ON_DEMAND_FOOTER, &Operate);
}

void CStartBatteryTestOnDemandDialog::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CStartBatteryTestOnDemandDialog::Operate()");
    if (!define_dialog::StationHas(kcBatteryVariants))
    {
        DisplayUserInfo("The Kolm is not capable of starting battery test on demand.\r\n", MB_OK);
        VELK_RETURN();
    }
    {
        CStartBatteryTestOnDemandDialog dialog;
        auto* const obj = dynamic_cast<CKolm_Obj*>(object);
        if (!VELK_CHECK(obj != NULL))
            VELK_ERROR_RETURN();
        dialog.DoModal();
        if (dialog.m_started != 0)
        {
            const int forced = dialog.m_forced;
            const ServiceResult result = battery_test::CallUnderProgress(
                dialog.m_progressDialog, 0, "Start Battery Test on Demand", "Starting...", &ProgressRpt,
                [obj, forced] { return obj->StartBatteryTestOnDemand(forced); });
            (void)facade::NoErrorPending();
            DisplayUserInfo(battery_test::OnDemandResultText(result,
                                                             "Succeed starting on-demand battery test.",
                                                             "Failed starting on-demand battery test.")
                                .GetString(),
                            MB_OK);
        }
    }
    battery_test::RefreshAfterOnDemand();
    VELK_RETURN();
}

BOOL CStartBatteryTestOnDemandDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* const forced = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_BTD_FORCED)))
    {
        forced->ResetContent();
        forced->AddString(kNotForced);
        forced->AddString("Forced");
        // The list is sorted: "Forced" comes first, so an untouched Start forces the test.
        forced->SetCurSel(0);
        forced->EnableWindow(TRUE);
    }
    return TRUE;
}

void CStartBatteryTestOnDemandDialog::OnOK()
{
    CString text;
    if (auto* const forced = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_BTD_FORCED));
        forced != nullptr && forced->GetCurSel() >= 0)
        forced->GetLBText(forced->GetCurSel(), text);
    m_forced = text == kNotForced ? 0 : 1;
    m_started = 1;
    EndDialog(IDOK);
}

void CStartBatteryTestOnDemandDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CStartBatteryTestOnDemandDialog::OnHelpInfo(HELPINFO* helpInfo)
{
    DWORD context = define_dialog::DialogHelpContext(IDD_START_BATTERY_TEST_ON_DEMAND);
    if (velk::ui::GetKeyState(VK_F1) >= 0 && helpInfo != nullptr &&
        (helpInfo->iCtrlId == IDC_BTD_FORCED_LABEL || helpInfo->iCtrlId == IDC_BTD_FORCED))
        context = define_dialog::ControlHelpContext(IDC_BTD_FORCED);
    velk::ui::ShowApplicationHelp(context);
    return TRUE;
}
