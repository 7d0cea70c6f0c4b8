#include "velk/dialogs/battery/battery_parameters_tab_ctrl.h"

#include "velk/resources/battery_parameters_resources.h"

using namespace velk::resources;

CBatteryParametersTabCtrl::CBatteryParametersTabCtrl(BatteryPassiveDataMap* records,
                                                     SystemVoltageMap* systemVoltages,
                                                     ServiceDate* serviceDates)
    : m_voltages(std::make_unique<CReconnectDisconnectVoltageView>(records, systemVoltages, serviceDates)),
      m_charging(std::make_unique<CChargingParametersView>(records, systemVoltages, serviceDates)),
      m_auxiliary(std::make_unique<CAuxiliaryView>(records, systemVoltages, serviceDates)),
      m_systemVoltage(std::make_unique<CDefineSystemVoltageDialog>(records, systemVoltages, serviceDates))
{
}

CBatteryParametersTabCtrl::~CBatteryParametersTabCtrl() = default;

CBatteryParametersDialog* CBatteryParametersTabCtrl::Page(int index) const
{
    switch (index)
    {
    case 0:
        return m_voltages.get();
    case 1:
        return m_charging.get();
    case 2:
        return m_auxiliary.get();
    case 3:
        return m_systemVoltage.get();
    default:
        return nullptr;
    }
}

void CBatteryParametersTabCtrl::SetCabinetObj(const SystemVoltageObjects& objects)
{
    m_systemVoltage->SetCabinetObj(objects);
}

void CBatteryParametersTabCtrl::InitDialogs(velk::ui::CDialog* dialog)
{
    m_dialog = dialog;
    static constexpr UINT kTemplates[kPageCount] = {IDD_RECONNECT_DISCONNECT_VOLTAGE, IDD_CHARGING_PARAMETERS,
                                                    IDD_AUXILIARY, IDD_DEFINE_SYSTEM_VOLTAGE};
    static constexpr const char* kTexts[kPageCount] = {"Reconnect/Disconnect Voltage", "Charging parameters",
                                                       "Auxiliary", "System Voltage"};
    for (int index = 0; index < kPageCount; ++index)
    {
        Page(index)->Create(kTemplates[index], dialog);
        InsertItem(index, kTexts[index]);
    }
    SetCurSel(m_current);
}

void CBatteryParametersTabCtrl::ActivateTabDialogs()
{
    if (m_dialog == nullptr)
        return;
    const velk::ui::CRect area = DisplayAreaIn(*m_dialog);
    for (int index = 0; index < kPageCount; ++index)
        Page(index)->SetWindowPos(&velk::ui::CWnd::wndTop, area.left, area.top, area.Width(), area.Height(),
                                  SWP_HIDEWINDOW);
    Page(m_current)->SetWindowPos(&velk::ui::CWnd::wndTop, area.left, area.top, area.Width(), area.Height(),
                                  SWP_SHOWWINDOW);
}

bool CBatteryParametersTabCtrl::PageAccepts(int index)
{
    CBatteryParametersDialog* const page = Page(index);
    // Without batteries the pages hold nothing to refuse.
    if (!page->HasBatteries())
        return true;
    return page->CheckUserInput() && page->UpdateData(TRUE);
}

void CBatteryParametersTabCtrl::OnSelchange()
{
    const int selected = GetCurSel();
    if (selected != m_current)
    {
        SetCurSel(m_current);
        if (!PageAccepts(m_current))
            return;
    }
    SetCurSel(selected);
    m_current = selected;
    Page(m_current)->UpdateData(FALSE);
    ActivateTabDialogs();
}

bool CBatteryParametersTabCtrl::ValidateTab()
{
    return PageAccepts(m_current);
}

bool CBatteryParametersTabCtrl::ValidateSiteSpecificData()
{
    for (int index = 0; index < kPageCount; ++index)
    {
        CBatteryParametersDialog* const page = Page(index);
        if (page->SaveData())
            continue;
        m_current = page->GetPageToShow() == -1 ? index : page->GetPageToShow();
        SetCurSel(m_current);
        ActivateTabDialogs();
        return false;
    }
    return true;
}
