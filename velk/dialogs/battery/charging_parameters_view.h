// The "Charging parameters" page (6115): the charging mode and the boost charging of each battery
// group. The boost controls follow the mode, and the modes must suit the system voltages of the
// System Voltage page.
#pragma once

#include "velk/dialogs/battery/battery_parameters_dialog.h"

#include "platform/ui/ole_date_time.h"

class CChargingParametersView : public CBatteryParametersDialog
{
public:
    CChargingParametersView(BatteryPassiveDataMap* records, SystemVoltageMap* systemVoltages,
                            ServiceDate* serviceDates, velk::ui::CWnd* parent = nullptr);

    bool SaveData() override { return SaveGroups(); }
    bool CheckUserInput() override;
    // The modes suit `g_systemVoltage` where the station sets a system voltage; a failure of the
    // voltage names the System Voltage page.
    bool CheckValues();
    void OnCbnSelchangeChargingMode();
    // The charging mode the group's list has selected (0 without a selection).
    int SelectedMode(int group);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    bool StoreGroups() override;
    void OnReset() override;

private:
    UINT m_boostTime[2] = {};
    UINT m_boostEvent[2] = {};
    UINT m_daysBetween[2] = {};
    velk::ui::COleDateTime m_firstBoost[2];
};
