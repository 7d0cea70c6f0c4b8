#include "velk/dialogs/battery/change_battery_dialog.h"

#include "velk/facade/app_call.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/battery_check_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/common/cancel_dialog.h"

#include <algorithm>
#include <memory>

using namespace velk::resources;

namespace
{

constexpr UINT kConnected = 16;
// The cabinet types whose battery the station can switch off and on.
constexpr CabinetType kSwitchable[] = {ctFuvo,   ctBuxe,   ctGavi,   ctDafo,   ctFipo,   ctBuxeI,  ctFuvoV2,
                                       ctFipoV2, ctBuxeV3, ctFipoV3, ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2};
const char kCouldNotDisconnect[] = "Couldn't disconnect the battery!\r\n\r\nError: ";
const char kCouldNotReconnect[] = "Couldn't reconnect the battery!\r\n\r\nError: ";
const char kCloseDisconnected[] = "The battery is still disconnected.\r\n\r\nClose anyway?";

} // namespace

CChangeBatteryDialog::CChangeBatteryDialog() : CDefineDialog(IDD_CHANGE_BATTERY)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CHANGE_BATTERY);
}

CChangeBatteryDialog::~CChangeBatteryDialog()
{
    m_object = nullptr;
}

void CChangeBatteryDialog::InitOperations(int)
{
    const CabinetType type = MainCabinetType();
    const bool add = std::find(std::begin(kSwitchable), std::end(kSwitchable), type) != std::end(kSwitchable);
    define_dialog::RegisterEntry<CBatteryObj>(
        Row(), {ID_CHANGE_BATTERY, ID_CHANGE_BATTERY_FOOTER, &Operate, kConnected, kConnected}, add);
}

void CChangeBatteryDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CBatteryObj*>(object), CString());
}

void CChangeBatteryDialog::UpdateDialogState()
{
    const bool pending = m_disconnectPending != 0;
    SetDlgItemText(IDC_CHANGE_BATTERY_TEXT,
                   OperationText(pending ? IDS_CLICK_TO_DISCONNECT_BATTERY : IDS_BATTERY_DISCONNECTED));
    GetDlgItem(IDCANCEL)->EnableWindow(pending ? TRUE : FALSE);
    GetDlgItem(IDC_DISCONNECT_BATTERY)->EnableWindow(pending ? TRUE : FALSE);
    GetDlgItem(IDC_RECONNECT_BATTERY)->EnableWindow(pending ? FALSE : TRUE);
}

void CChangeBatteryDialog::DisableButtons()
{
    for (const int id : {int(IDCANCEL), int(IDC_DISCONNECT_BATTERY), int(IDC_RECONNECT_BATTERY)})
        GetDlgItem(id)->EnableWindow(FALSE);
}

void CChangeBatteryDialog::OnChangeBatteryState()
{
    VELK_TRACE_FUNCTION("CChangeBatteryDialog::OnChangeBatteryState()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN();
    if (m_changing)
        VELK_RETURN();
    m_changing = true;
    const bool disconnect = m_disconnectPending != 0;
    ServiceResult result = srOK;
    {
        // Deleted at the end: a confirmed Cancel takes both links down once the request has returned.
        CCancelDialog* const made = CCancelDialog::Create("Change Battery", IDS_CANCELLED_DISCONNECT, true);
        // Another one running is not this dialog's to delete.
        if (made == nullptr || !facade::NoErrorPending())
        {
            m_changing = false;
            VELK_FAILURE_RETURN();
            VELK_RETURN();
        }
        std::unique_ptr<CCancelDialog> cancel(made);
        EnableWindow(FALSE);
        DisableButtons();
        cancel->SetValue(disconnect ? "Disconnecting Battery..." : "Reconnecting Battery...");
        result = disconnect ? m_object->DisconnectBattery() : m_object->ReconnectBattery();
        EnableWindow(TRUE);
    }
    m_changing = false;
    if (result == srCancel)
    {
        End(IDCANCEL);
        VELK_RETURN();
    }
    if (result != srOK)
    {
        DisplayUserInfo(
            define_dialog::FailureLine(disconnect ? kCouldNotDisconnect : kCouldNotReconnect, result)
                .GetString(),
            MB_ICONEXCLAMATION);
        // A battery left disconnected keeps the dialog for another try.
        if (disconnect)
            End(IDCANCEL);
        else
            UpdateDialogState();
        VELK_RETURN();
    }
    m_disconnectPending = disconnect ? 0 : 1;
    if (disconnect)
        UpdateDialogState();
    else
        End(IDCANCEL);
    VELK_RETURN();
}

void CChangeBatteryDialog::OnCancel()
{
    if (m_changing)
        return;
    // Esc and the close box while the battery is off: the technician confirms leaving it so.
    if (m_disconnectPending == 0 &&
        DisplayUserInfo(kCloseDisconnected, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
        return;
    CDefineDialog::OnCancel();
}

const velk::ui::CommandMap* CChangeBatteryDialog::GetCommandMap() const
{
    using Self = CChangeBatteryDialog;
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<Self>(IDC_DISCONNECT_BATTERY, &Self::OnChangeBatteryState),
            velk::ui::OnClicked<Self>(IDC_RECONNECT_BATTERY, &Self::OnChangeBatteryState),
        }};
    return &map;
}
