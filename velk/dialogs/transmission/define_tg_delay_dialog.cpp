/*
 * Asks for one transmission-group instance and its delay, and copies the pair into the caller's
 * record on OK. The edits are limited in length at start, DoDataExchange moves and range-checks
 * the numbers, and OnOK writes the record only after that exchange succeeds.
 */
#include "velk/dialogs/transmission/define_tg_delay_dialog.h"

#include "velk/resources/shared_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

using namespace velk::resources;

namespace
{

constexpr DWORD kDialogHelp = 0x20000 + IDD_DEFINE_TG_DELAY;
constexpr DWORD kControlHelp = 0x10000;
// Digit limits only shorten the typing: three digits still admit 512 to 999, and five admit 65535
// to 99999. The range checks in DoDataExchange refuse those.
constexpr UINT kInstanceDigits = 3;
constexpr UINT kDelayDigits = 5;

} // namespace

CDefineTGdelayDialog::CDefineTGdelayDialog(TG_Delay* result) : CDialog(IDD_DEFINE_TG_DELAY), m_result(result)
{
    RegisterVelkResources();
}

BOOL CDefineTGdelayDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* const instance = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_TG_INSTANCE)))
        instance->SetLimitText(kInstanceDigits);
    if (auto* const delay = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_TG_DELAY)))
        delay->SetLimitText(kDelayDigits);
    return TRUE;
}

void CDefineTGdelayDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Text(dx, IDC_TG_INSTANCE, m_tgInstance);
    velk::ui::DDV_MinMaxUInt(dx, m_tgInstance, 0, 511);
    velk::ui::DDX_Text(dx, IDC_TG_DELAY, m_delayNs);
    velk::ui::DDV_MinMaxUInt(dx, m_delayNs, 0, 65534);
}

void CDefineTGdelayDialog::OnOK()
{
    // A failed exchange keeps the window open and leaves the caller's record untouched, so the
    // record never holds half a pair.
    if (!UpdateData(TRUE))
        return;
    if (m_result != nullptr)
    {
        m_result->tgInstance = static_cast<std::int32_t>(m_tgInstance);
        m_result->delayNs = static_cast<std::int32_t>(m_delayNs);
    }
    EndDialog(IDOK);
}

BOOL CDefineTGdelayDialog::OnHelpInfo(HELPINFO* helpInfo)
{
    DWORD context = kDialogHelp;
    // GetKeyState is negative while the key is down. Held F1 therefore skips the control lookup
    // and keeps the dialog's own topic.
    if (velk::ui::GetKeyState(VK_F1) >= 0 && helpInfo != nullptr)
    {
        switch (helpInfo->iCtrlId)
        {
        case IDC_TG_INSTANCE_LABEL:
        case IDC_TG_INSTANCE:
            context = kControlHelp + IDC_TG_INSTANCE;
            break;
        case IDC_TG_DELAY_LABEL:
        case IDC_TG_DELAY:
            context = kControlHelp + IDC_TG_DELAY;
            break;
        default:
            break;
        }
    }
    velk::ui::ShowApplicationHelp(context);
    return TRUE;
}
