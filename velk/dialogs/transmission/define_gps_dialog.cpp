#include "velk/dialogs/transmission/define_gps_dialog.h"

#include "velk/objects/config/config_obj.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "platform/ui/data_exchange.h"

using namespace velk::resources;

namespace
{

// IDB open without link, connected with the station's IDB.
constexpr UINT kLocalOrStationIdb = 18;

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_GPS_NO, IDC_GPS_YES},
    {IDC_GPS_YES, IDC_GPS_YES},
    {IDC_GPS_PRESENT_LABEL, IDC_GPS_YES},
    {IDC_GPS_RX_DELAY, IDC_GPS_RX_DELAY},
    {IDC_GPS_RX_DELAY_LABEL, IDC_GPS_RX_DELAY},
    {IDC_GPS_RX_DXU_DELAY, IDC_GPS_RX_DXU_DELAY},
    {IDC_GPS_RX_DXU_DELAY_LABEL, IDC_GPS_RX_DXU_DELAY},
};

const char kNotCapable[] = "The Kolm is not capable of setting GPS parameters in Connected State.\r\n";

// The cabinet types without a GPS receiver of their own.
bool HoldsGPS(CabinetType type)
{
    switch (type)
    {
    case ctBolu:
    case ctGoba:
    case ctGupa:
    case ctHiva:
    case ctDezu:
    case ctDoka:
    case ctHodu:
    case ctDokaV2:
        return false;
    default:
        return true;
    }
}

} // namespace

CDefineGPS_Dialog::CDefineGPS_Dialog() : CDefineDialog(IDD_DEFINE_GPS)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_GPS);
}

void CDefineGPS_Dialog::InitOperations(int)
{
    const bool add = MainStructRevision() > 103 && HoldsGPS(MainCabinetType());
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(), {ID_DEFINE_GPS_PARAMETERS, ID_DEFINE_GPS_PARAMETERS_FOOTER, &Operate, kLocalOrStationIdb},
        add);
    InstallAutomationEntries();
}

void CDefineGPS_Dialog::Operate(CBaseObject* object)
{
    if (!define_dialog::CapabilityAllows(Row(), kNotCapable))
        return;
    ShowFor(dynamic_cast<CKolm_Obj*>(object), define_dialog::ObjectName(object));
}

bool CDefineGPS_Dialog::Operate(CKolm_Obj* object, const VelkDefineGPS_Run& block)
{
    return Automate(
        object, define_dialog::ObjectName(object),
        [&block](CDefineGPS_Dialog& dialog)
        {
            dialog.m_block = block;
            dialog.m_rxDelay = block.rxDelay;
            dialog.m_rxDxuDelay = block.rxDxuDelay;
        },
        kNotCapable);
}

void CDefineGPS_Dialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineGPS,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* values = std::any_cast<VelkDefineGPS_Run>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           return values != nullptr && kolm != nullptr && Operate(kolm, *values);
                       });
}

bool CDefineGPS_Dialog::CheckMacroData()
{
    CString lines;
    if (m_block.rxDelay < 0 || m_block.rxDelay > kMaxDelay)
        lines += "gps_rx_delay > 65535 or < 0";
    if (m_block.rxDxuDelay < 0 || m_block.rxDxuDelay > kMaxDelay)
        lines += "gps_rx_dxu_delay > 65535 or < 0";
    if (lines.IsEmpty())
        return true;
    return RefuseMacroData("\r\n\r\n" + lines);
}

ServiceResult CDefineGPS_Dialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineGPS_Dialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    GPS_Data gps;
    gps.gpsPresent = m_block.present != 0 ? 1 : 0;
    gps.gpsRxDelay = static_cast<WORD>(m_block.rxDelay);
    gps.gpsRxDxuDelay = static_cast<WORD>(m_block.rxDxuDelay);
    VELK_RETURN(Report(m_object->SetGPS_Data(gps)));
}

BOOL CDefineGPS_Dialog::OnInitDialog()
{
    CString label;
    label.Format("GPS RX %s delay (ns):", CConfigObj::GetDX_Name(MainCabinetType()).GetString());
    SetDlgItemText(IDC_GPS_RX_DXU_DELAY_LABEL, label);
    const BOOL answer = CDefineDialog::OnInitDialog();
    // The family skips Reset for a dialog of automation values under the data exchange; this one
    // still shows the present flag of the values.
    if (m_macro != 0)
        OnReset();
    return answer;
}

void CDefineGPS_Dialog::ShowValues()
{
    int present = m_block.present;
    if (m_macro == 0)
    {
        GPS_Data gps;
        if (m_object->GetGPS_Data(gps) != srOK)
        {
            DisplayUserInfo("Could not read the GPS parameters.", MB_OK);
            return;
        }
        present = gps.gpsPresent;
        m_rxDelay = gps.gpsRxDelay;
        m_rxDxuDelay = gps.gpsRxDxuDelay;
    }
    CheckDlgButton(IDC_GPS_YES, present != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GPS_NO, present != 0 ? BST_UNCHECKED : BST_CHECKED);
    UpdateData(FALSE);
}

void CDefineGPS_Dialog::StoreControls()
{
    if (!UpdateData(TRUE))
        return;
    GPS_Data gps;
    // Neither button checked counts as present.
    gps.gpsPresent = IsDlgButtonChecked(IDC_GPS_NO) == BST_CHECKED ? 0 : 1;
    gps.gpsRxDelay = static_cast<WORD>(m_rxDelay);
    gps.gpsRxDxuDelay = static_cast<WORD>(m_rxDxuDelay);
    const ServiceResult result = WriteWithProgress("Define GPS parameters", "Setting GPS parameters...",
                                                   [&] { return m_object->SetGPS_Data(gps); });
    if (result != srCancel)
        Report(result);
}

ServiceResult CDefineGPS_Dialog::Report(ServiceResult result)
{
    if (result == srOK)
        return EndByResult(result, CString());
    DisplayUserInfo(define_dialog::FailureLine("Unable to set GPS parameters\r\n ", result).GetString(),
                    MB_OK);
    return result;
}

void CDefineGPS_Dialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    velk::ui::DDX_Text(dx, IDC_GPS_RX_DELAY, m_rxDelay);
    velk::ui::DDV_MinMaxInt(dx, m_rxDelay, 0, kMaxDelay);
    velk::ui::DDX_Text(dx, IDC_GPS_RX_DXU_DELAY, m_rxDxuDelay);
    velk::ui::DDV_MinMaxInt(dx, m_rxDxuDelay, 0, kMaxDelay);
}

std::span<const define_dialog::HelpGroup> CDefineGPS_Dialog::HelpGroups() const
{
    return kHelpGroups;
}
