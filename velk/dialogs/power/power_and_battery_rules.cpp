#include "velk/dialogs/power/power_and_battery_rules.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/command_ids.h"
#include "velk/shell/common/verify.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/controls.h"

#include <algorithm>
#include <cstdlib>

using namespace velk::resources;

namespace power_battery
{
namespace
{

CString Text(UINT id)
{
    return OperationText(id);
}

// A control that a commit reads: every control while loading, an enabled one on commit.
velk::ui::CWnd* Exchanged(velk::ui::CDataExchange* dx, int id)
{
    if (dx == nullptr || dx->Failed() || dx->m_pDlgWnd == nullptr)
        return nullptr;
    velk::ui::CWnd* const control = dx->m_pDlgWnd->GetDlgItem(id);
    if (control == nullptr || (dx->m_bSaveAndValidate && !control->IsWindowEnabled()))
        return nullptr;
    return dx->PrepareEditCtrl(id);
}

void CheckRange(velk::ui::CDataExchange* dx, int value, int low, int high)
{
    velk::ui::DDV_MinMaxInt(dx, value, low, high);
}

void CheckRange(velk::ui::CDataExchange* dx, float value, float low, float high)
{
    velk::ui::DDV_MinMaxFloat(dx, value, low, high);
}

void CheckRange(velk::ui::CDataExchange* dx, double value, double low, double high)
{
    velk::ui::DDV_MinMaxDouble(dx, value, low, high);
}

// The window layer's exchange and range check; the member keeps its value when the check fails.
template <class T> void ExchangeChecked(velk::ui::CDataExchange* dx, int id, T& value, T low, T high)
{
    if (Exchanged(dx, id) == nullptr)
        return;
    T taken = value;
    velk::ui::DDX_Text(dx, id, taken);
    if (dx->m_bSaveAndValidate)
        CheckRange(dx, taken, low, high);
    if (!dx->Failed())
        value = taken;
}

} // namespace

int AbsoluteValue(const CString& text, double factor)
{
    return std::abs(static_cast<int>(std::atof(text.GetString()) * factor));
}

CString DependencyFault(const DependencyValues& v, bool hasPsu, bool hasBfu, bool supplyRead,
                        bool distributionRead)
{
    CString text;
    if (hasPsu && supplyRead && !(v.nominal > v.alarmLevel + v.alarmCeaseOffset))
        text.Format("%s must be higher than %s + %s.\r\n", Text(IDS_NOMINAL_VOLTAGE).GetString(),
                    Text(IDS_SYSTEM_UNDERVOLTAGE_ALARM_LEVEL).GetString(),
                    Text(IDS_SYSTEM_UNDERVOLTAGE_CEASE_OFFSET).GetString());
    else if (hasBfu && supplyRead && distributionRead && !(v.alarmLevel > v.mainLoad))
        text.Format("%s must be higher than %s.\r\n", Text(IDS_SYSTEM_UNDERVOLTAGE_ALARM_LEVEL).GetString(),
                    Text(IDS_MAIN_LOAD_UNDERVOLTAGE_DISCONNECT).GetString());
    else if (distributionRead && !(v.mainLoad - v.priorityLoad >= 2))
        text.Format("%s must be at least 0.2 V higher than %s.\r\n",
                    Text(IDS_MAIN_LOAD_UNDERVOLTAGE_DISCONNECT).GetString(),
                    Text(IDS_PRIORITY_LOAD_UNDERVOLTAGE_DISCONNECT).GetString());
    return text;
}

bool IsExtendedNominal(double volts)
{
    return (kExtendedNominal.low <= volts && volts < kNormalNominal.low) ||
           (kNormalNominal.high < volts && volts <= kExtendedNominal.high);
}

void ExchangeField(velk::ui::CDataExchange* dx, int id, double& value, Range range)
{
    ExchangeChecked(dx, id, value, range.low, range.high);
}

void ExchangeField(velk::ui::CDataExchange* dx, int id, float& value, Range range)
{
    ExchangeChecked(dx, id, value, static_cast<float>(range.low), static_cast<float>(range.high));
}

void ExchangeField(velk::ui::CDataExchange* dx, int id, int& value, int low, int high)
{
    ExchangeChecked(dx, id, value, low, high);
}

void ExchangeList(velk::ui::CDataExchange* dx, int id, std::span<const char* const> items, int& index)
{
    if (dx == nullptr || dx->Failed() || dx->m_pDlgWnd == nullptr)
        return;
    auto* const list = dynamic_cast<velk::ui::CComboBox*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (list == nullptr)
        return;
    list->ResetContent();
    for (const char* item : items)
        list->AddString(item);
    list->SetCurSel(index);
}

bool CheckNumbers(velk::ui::CDialog& page, std::initializer_list<int> ids)
{
    for (const int id : ids)
    {
        velk::ui::CWnd* const field = page.GetDlgItem(id);
        if (field == nullptr || IsValidNumber(field->GetWindowText()))
            continue;
        DisplayUserInfo("Please enter a valid number.", 0);
        SelectField(page, id);
        return false;
    }
    return true;
}

void SelectField(velk::ui::CDialog& page, int id)
{
    velk::ui::CWnd* const field = page.GetDlgItem(id);
    if (field == nullptr)
        return;
    field->SetFocus();
    if (auto* const edit = dynamic_cast<velk::ui::CEdit*>(field))
        edit->SetSel(0, -1);
}

void EnableControls(velk::ui::CDialog& page, std::initializer_list<int> ids, bool enable)
{
    for (const int id : ids)
        if (velk::ui::CWnd* const control = page.GetDlgItem(id))
            control->EnableWindow(enable ? TRUE : FALSE);
}

void ShowControls(velk::ui::CDialog& page, std::initializer_list<int> ids, bool show)
{
    for (const int id : ids)
        if (velk::ui::CWnd* const control = page.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void LimitTexts(velk::ui::CDialog& page, std::initializer_list<TextLimit> limits)
{
    for (const TextLimit& limit : limits)
        if (auto* const edit = dynamic_cast<velk::ui::CEdit*>(page.GetDlgItem(limit.id)))
            edit->SetLimitText(limit.characters);
}

} // namespace power_battery

namespace power_battery
{

int BatteryTypeCount(const Kolm_BatteryParameters& parameters)
{
    return std::clamp(parameters.noOfBatteryTypes, 0, MAX_NO_BATTERY_DATA);
}

int SelectedBatteryType(const Kolm_BatteryParameters& parameters)
{
    return parameters.batteryType >= 0 && parameters.batteryType < MAX_NO_BATTERY_DATA
               ? parameters.batteryType
               : 0;
}

bool BatteryRecordsStorable(const BatteryRecord& edited, const BatteryRecord& read)
{
    if (VELK_DATA_CHECK_TEXT(edited.parameters.noOfParameterSets == 1,
                             "m_batteryParameters.no_of_entries == 1") &&
        VELK_DATA_CHECK_TEXT(read.parameters.noOfParameterSets == 1,
                             "m_orgBatteryParameters.no_of_entries == 1") &&
        VELK_DATA_CHECK_TEXT(edited.parameters.noOfBatteryTypes == read.parameters.noOfBatteryTypes,
                             "bp->m_no_of_entries == obp->m_no_of_entries"))
        return true;
    ::velk::RecoverInternalError();
    return false;
}

CApp* App()
{
    return CObjectManager::GetApp();
}

StructRev Revision()
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    return idb != nullptr ? idb->GetStructRev() : StructRev(0);
}

int VelkState()
{
    CApp* const app = App();
    return app != nullptr ? app->GetVelk_State() : oms_kolm_velk_state_undefined;
}

bool BfuPresent()
{
    CApp* const app = App();
    if (app == nullptr)
        return false;
    CArray<FuncId, FuncId> units;
    app->GetFuncs(ftBFU, 3, units, CString());
    return units.GetSize() > 0;
}

} // namespace power_battery
