#include "velk/dialogs/power/define_power_and_battery_dialog.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/power_battery_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/general.h"

using namespace velk::resources;

namespace
{

// Local IDB or connected.
constexpr UINT kLocalOrConnected = 18;
constexpr const char* kSaveFailed =
    "An error ocurred when saving data, some values may not have been updated.\r\n";
constexpr const char* kReadFailed = "These values could not be read and cannot be changed:\r\n";
// The tenths the voltage rules compare.
constexpr double kTenths = 10.0;

// Each label shares its field's help.
const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_PS_ALARM_LEVEL, IDC_PS_ALARM_LEVEL},
    {IDC_PS_ALARM_LEVEL_LABEL, IDC_PS_ALARM_LEVEL},
    {IDC_PS_NOMINAL, IDC_PS_NOMINAL},
    {IDC_PS_NOMINAL_LABEL, IDC_PS_NOMINAL},
    {IDC_PD_MAIN, IDC_PD_MAIN},
    {IDC_PD_MAIN_LABEL, IDC_PD_MAIN},
    {IDC_BT_SHARED, IDC_BT_SHARED},
    {IDC_BT_SHARED_LABEL, IDC_BT_SHARED},
    {IDC_BT_FLOAT_CHARGE, IDC_BT_FLOAT_CHARGE},
    {IDC_BT_FLOAT_CHARGE_LABEL, IDC_BT_FLOAT_CHARGE},
    {IDC_BT_CONNECT_TIME, IDC_BT_CONNECT_TIME},
    {IDC_BT_CONNECT_TIME_LABEL, IDC_BT_CONNECT_TIME},
    {IDC_PS_CEASE_OFFSET, IDC_PS_CEASE_OFFSET},
    {IDC_PS_CEASE_OFFSET_LABEL, IDC_PS_CEASE_OFFSET},
    {IDC_BP_HIGH_TEMP, IDC_BP_HIGH_TEMP},
    {IDC_BP_HIGH_TEMP_LABEL, IDC_BP_HIGH_TEMP},
    {IDC_BP_TEMP_CEASE, IDC_BP_TEMP_CEASE},
    {IDC_BP_TEMP_CEASE_LABEL, IDC_BP_TEMP_CEASE},
    {IDC_PD_CEASE_OFFSET, IDC_PD_CEASE_OFFSET},
    {IDC_PD_CEASE_OFFSET_LABEL, IDC_PD_CEASE_OFFSET},
    {IDC_PD_PRIORITY, IDC_PD_PRIORITY},
    {IDC_PD_PRIORITY_LABEL, IDC_PD_PRIORITY},
    {IDC_BP_MAX_CURRENT, IDC_BP_MAX_CURRENT},
    {IDC_BP_MAX_CURRENT_LABEL, IDC_BP_MAX_CURRENT},
    {IDC_BP_CHARGING_MODE, IDC_BP_CHARGING_MODE},
    {IDC_BP_CHARGING_MODE_LABEL, IDC_BP_CHARGING_MODE},
    {IDC_BP_DATE, IDC_BP_DATE},
    {IDC_BP_DATE_LABEL, IDC_BP_DATE},
    {IDC_BT_ELEVATED_CHARGE, IDC_BT_ELEVATED_CHARGE},
    {IDC_BT_ELEVATED_CHARGE_LABEL, IDC_BT_ELEVATED_CHARGE},
    {IDC_BT_EQUALIZE_INTERVAL, IDC_BT_EQUALIZE_INTERVAL},
    {IDC_BT_EQUALIZE_INTERVAL_LABEL, IDC_BT_EQUALIZE_INTERVAL},
    {IDC_BT_EQUALIZE_TIME, IDC_BT_EQUALIZE_TIME},
    {IDC_BT_EQUALIZE_TIME_LABEL, IDC_BT_EQUALIZE_TIME},
    {IDC_BT_CONNECT_VOLTAGE, IDC_BT_CONNECT_VOLTAGE},
    {IDC_BT_CONNECT_VOLTAGE_LABEL, IDC_BT_CONNECT_VOLTAGE},
    {IDC_BT_DISCONNECT_TIME, IDC_BT_DISCONNECT_TIME},
    {IDC_BT_DISCONNECT_TIME_LABEL, IDC_BT_DISCONNECT_TIME},
    {IDC_BT_BOOST_TIME, IDC_BT_BOOST_TIME},
    {IDC_BT_BOOST_TIME_LABEL, IDC_BT_BOOST_TIME},
    {IDC_BT_BOOST_TRIGGER, IDC_BT_BOOST_TRIGGER},
    {IDC_BT_BOOST_TRIGGER_LABEL, IDC_BT_BOOST_TRIGGER},
    {IDC_BT_NOMINAL_TEMP, IDC_BT_NOMINAL_TEMP},
    {IDC_BT_NOMINAL_TEMP_LABEL, IDC_BT_NOMINAL_TEMP},
    {IDC_BT_COMP_MAX, IDC_BT_COMP_MAX},
    {IDC_BT_COMP_MAX_LABEL, IDC_BT_COMP_MAX},
    {IDC_BT_COMP_MIN, IDC_BT_COMP_MIN},
    {IDC_BT_COMP_MIN_LABEL, IDC_BT_COMP_MIN},
    {IDC_BT_COMP_SLOPE, IDC_BT_COMP_SLOPE},
    {IDC_BT_COMP_SLOPE_LABEL, IDC_BT_COMP_SLOPE},
};

} // namespace

CDefinePowerAndBatteryDialog::CDefinePowerAndBatteryDialog() : CDefineDialog(IDD_DEFINE_POWER_AND_BATTERY)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_POWER_AND_BATTERY);
    // The pages read their records with the dialog object, before any window exists.
    m_tabs = std::make_unique<CPowerAndBatteryTabCtrl>();
}

CDefinePowerAndBatteryDialog::~CDefinePowerAndBatteryDialog() = default;

void CDefinePowerAndBatteryDialog::InitOperations(int)
{
    UINT enabledMask = kLocalOrConnected;
    CObjectManager* const manager = CObjectManager::Get();
    CVelk_Obj* const terminal = manager != nullptr ? manager->GetVelkObj() : nullptr;
    // Shown but never enabled on a node that is not the support-system controller.
    if (terminal != nullptr && terminal->HasIDB())
    {
        CApp* const app = CObjectManager::GetApp();
        enabledMask = app != nullptr && app->IsSupportSystemController() ? kLocalOrConnected : 0;
    }
    const CabinetType cabinetType = MainCabinetType();
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(), {ID_DEFINE_POWER_AND_BATTERY, ID_DEFINE_POWER_AND_BATTERY_FOOTER, &Operate, enabledMask},
        GetKolm_Family(cabinetType) == kfNewerSeries && cabinetType != ctLafe);
}

void CDefinePowerAndBatteryDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CKolm_Obj*>(object), define_dialog::ObjectName(object));
}

void CDefinePowerAndBatteryDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    velk::ui::DDX_Control(dx, IDC_POWER_AND_BATTERY_TAB, *m_tabs);
}

BOOL CDefinePowerAndBatteryDialog::OnInitDialog()
{
    if (!VELK_CHECK(m_object != NULL))
        return FALSE;
    velk::ui::CDialog::OnInitDialog();
    SetWindowText(TitleText());
    m_tabs->InitDialogs(this);
    m_tabs->ActivateTabDialogs();
    m_initialised = true;
    const CString unread = m_tabs->ReadFailures();
    if (!unread.IsEmpty())
        DisplayUserInfo((kReadFailed + unread).GetString(), MB_ICONEXCLAMATION);
    return TRUE;
}

void CDefinePowerAndBatteryDialog::OnPaint()
{
    CDefineDialog::OnPaint();
    if (m_initialised)
        m_tabs->PlaceMovedTabDialogs();
}

const velk::ui::CommandMap* CDefinePowerAndBatteryDialog::GetCommandMap() const
{
    using Self = CDefinePowerAndBatteryDialog;
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {
            velk::ui::OnNotifyOf<Self>(TCN_SELCHANGING, IDC_POWER_AND_BATTERY_TAB, &Self::OnTabSelChanging),
            velk::ui::OnNotifyOf<Self>(TCN_SELCHANGE, IDC_POWER_AND_BATTERY_TAB, &Self::OnTabSelChange),
        }};
    return &map;
}

void CDefinePowerAndBatteryDialog::OnTabSelChanging(NMHDR*, LRESULT* result)
{
    *result = m_tabs->OnSelChanging() ? TRUE : FALSE;
}

void CDefinePowerAndBatteryDialog::OnTabSelChange(NMHDR*, LRESULT* result)
{
    m_tabs->OnSelchange();
    *result = 0;
}

int CDefinePowerAndBatteryDialog::GetValue(int controlId, double factor) const
{
    return power_battery::AbsoluteValue(m_tabs->FieldText(controlId), factor);
}

bool CDefinePowerAndBatteryDialog::ValidateDependencies()
{
    CObjectManager* const manager = CObjectManager::Get();
    const bool psu = manager != nullptr && manager->GetNoOfRU(ftPSU) > 0;
    const bool bfu = manager != nullptr && manager->GetNoOfRU(ftBFU) > 0;
    const power_battery::DependencyValues values{
        GetValue(IDC_PS_NOMINAL, kTenths), GetValue(IDC_PS_CEASE_OFFSET, kTenths),
        GetValue(IDC_PS_ALARM_LEVEL, kTenths), GetValue(IDC_PD_MAIN, kTenths),
        GetValue(IDC_PD_PRIORITY, kTenths)};
    const CString fault = power_battery::DependencyFault(values, psu, bfu, m_tabs->PowerSupply().SupplyRead(),
                                                         m_tabs->PowerDistribution().DistributionRead());
    if (fault.IsEmpty())
        return true;
    DisplayUserInfo((fault + power_battery::kAbsoluteValuesNote).GetString(), MB_ICONEXCLAMATION | MB_OK);
    m_tabs->SetCurSel(m_tabs->ShowLastEditedField());
    m_tabs->RefreshSelectedTab();
    return false;
}

void CDefinePowerAndBatteryDialog::StoreControls()
{
    if (!m_tabs->ValidateTab())
        return;
    if (!ValidateDependencies() || !m_tabs->ValidateSiteSpecificData())
        return;
    UpdateIdb();
    End(IDOK);
}

void CDefinePowerAndBatteryDialog::UpdateIdb()
{
    CString errors;
    m_tabs->UpdateIdb(errors);
    // What was written stays written; the dialog closes all the same.
    if (!errors.IsEmpty())
        DisplayUserInfo((kSaveFailed + errors).GetString(), 0);
}

std::span<const define_dialog::HelpGroup> CDefinePowerAndBatteryDialog::HelpGroups() const
{
    return kHelpGroups;
}
