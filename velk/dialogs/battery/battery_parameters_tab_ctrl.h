// The tab control of the battery parameters dialog of the older family (control 7186): it owns the
// four pages, shows the page of the selected tab on its display area, keeps the tab while the page
// shown refuses its values, and at OK has every page save, bringing up the one that refused.
#pragma once

#include "velk/dialogs/battery/auxiliary_view.h"
#include "velk/dialogs/battery/charging_parameters_view.h"
#include "velk/dialogs/battery/define_system_voltage_dialog.h"
#include "velk/dialogs/battery/reconnect_disconnect_voltage_view.h"

#include "platform/ui/tab_ctrl.h"

#include <memory>

class CBatteryParametersTabCtrl : public velk::ui::CTabCtrl
{
public:
    static constexpr int kPageCount = 4;

    CBatteryParametersTabCtrl(BatteryPassiveDataMap* records, SystemVoltageMap* systemVoltages,
                              ServiceDate* serviceDates);
    ~CBatteryParametersTabCtrl() override;

    // The page windows in `dialog` and the four tabs.
    void InitDialogs(velk::ui::CDialog* dialog);
    // The pages over the display area, the current one shown.
    void ActivateTabDialogs();
    // The selection changed: the new page when the current one lets go of it.
    void OnSelchange();
    void SetCabinetObj(const SystemVoltageObjects& objects);
    // The current page's input is acceptable.
    bool ValidateTab();
    // Every page saved; otherwise the page to look at is shown.
    bool ValidateSiteSpecificData();

    CBatteryParametersDialog* Page(int index) const;
    int GetCurrentPage() const { return m_current; }
    CReconnectDisconnectVoltageView& Voltages() { return *m_voltages; }
    CChargingParametersView& Charging() { return *m_charging; }
    CAuxiliaryView& Auxiliary() { return *m_auxiliary; }
    CDefineSystemVoltageDialog& SystemVoltage() { return *m_systemVoltage; }

private:
    bool PageAccepts(int index);

    std::unique_ptr<CReconnectDisconnectVoltageView> m_voltages;
    std::unique_ptr<CChargingParametersView> m_charging;
    std::unique_ptr<CAuxiliaryView> m_auxiliary;
    std::unique_ptr<CDefineSystemVoltageDialog> m_systemVoltage;
    velk::ui::CDialog* m_dialog = nullptr;
    int m_current = 0;
};
