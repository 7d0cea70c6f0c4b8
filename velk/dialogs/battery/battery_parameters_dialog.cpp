#include "velk/dialogs/battery/battery_parameters_dialog.h"

#include "velk/objects/object_manager.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/resources/define_dialog_resources.h"

#include "general/user_info.h"
#include "platform/ui/controls.h"

#include <algorithm>
#include <iterator>

using namespace velk::resources;

CBatteryParametersDialog::CBatteryParametersDialog(BatteryPassiveDataMap* records,
                                                   SystemVoltageMap* systemVoltages,
                                                   ServiceDate* serviceDates, velk::ui::CWnd* parent,
                                                   UINT templateId)
    : CDialog(templateId, parent), m_records(records), m_systemVoltages(systemVoltages),
      m_serviceDates(serviceDates)
{
    CObjectManager* const manager = CObjectManager::Get();
    m_batteries = manager != nullptr ? manager->GetNoOfRU(ftBATTERY) : 0;
    m_hasBatteries = m_batteries > 0;
}

bool CBatteryParametersDialog::GetBatteryValues(int controlId, WORD& value)
{
    return TenthsFromText(GetDlgItemText(controlId), value);
}

void CBatteryParametersDialog::EnableCtrl(int controlId, bool enable)
{
    if (velk::ui::CWnd* const control = GetDlgItem(controlId))
        control->EnableWindow(enable ? TRUE : FALSE);
}

bool CBatteryParametersDialog::SecondGroupShown() const
{
    return m_batteries > 1 && m_records->size() > 1;
}

BatteryPassiveData* CBatteryParametersDialog::RecordOf(int group) const
{
    if (group < 0 || group >= static_cast<int>(m_records->size()))
        return nullptr;
    return std::next(m_records->begin(), group)->second.get();
}

velk::ui::CRect CBatteryParametersDialog::PlaceOf(int controlId)
{
    velk::ui::CRect place;
    if (velk::ui::CWnd* const control = GetDlgItem(controlId))
    {
        control->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    return place;
}

void CBatteryParametersDialog::PlaceReset(int right, int bottom)
{
    velk::ui::CWnd* const reset = GetDlgItem(IDC_DEFINE_RESET);
    if (reset == nullptr)
        return;
    const velk::ui::CRect place = PlaceOf(IDC_DEFINE_RESET);
    reset->MoveWindow(right - place.Width(), bottom + place.Height() / 2, place.Width(), place.Height());
}

void CBatteryParametersDialog::LayOutGroups(const GroupControls& controls)
{
    if (m_batteries >= 2)
    {
        SetDlgItemText(controls.first.front(), m_batteries > 3 ? "BATTERY 0/1:" : "BATTERY 0:");
        SetDlgItemText(controls.second.front(), m_batteries > 3 ? "BATTERY 2/3:" : "BATTERY 2:");
        if (m_records->size() > 1)
        {
            GetDlgItem(controls.first.front())->ShowWindow(SW_SHOW);
            for (const int id : controls.second)
                GetDlgItem(id)->ShowWindow(SW_SHOW);
        }
    }
    else if (m_batteries == 1)
        PlaceReset(PlaceOf(controls.resetAnchor).right, PlaceOf(controls.first.front()).bottom);
    else
        for (const int id : controls.first)
            EnableCtrl(id, false);
}

void CBatteryParametersDialog::FailField(int controlId, const CString& text, UINT boxFlags)
{
    DisplayUserInfo(text.GetString(), boxFlags);
    velk::ui::CWnd* const control = GetDlgItem(controlId);
    if (control == nullptr)
        return;
    GotoDlgCtrl(control);
    if (auto* edit = dynamic_cast<velk::ui::CEdit*>(control))
        edit->SetSel(0, -1);
}

bool CBatteryParametersDialog::FieldsHoldNumbers(std::span<const int> order, std::span<const int> secondGroup)
{
    const bool second = SecondGroupShown();
    for (const int id : order)
    {
        if (!second && std::find(secondGroup.begin(), secondGroup.end(), id) != secondGroup.end())
            continue;
        WORD value = 0;
        if (!GetBatteryValues(id, value))
        {
            FailField(id, "Please enter a valid number.");
            return false;
        }
    }
    return true;
}

bool CBatteryParametersDialog::SaveGroups()
{
    if (!m_hasBatteries)
        return true;
    if (!UpdateData(TRUE) || !StoreGroups())
    {
        OnReset();
        return false;
    }
    return true;
}
