// The "Battery type parameters" page of the power and battery dialog (template 6087): the charging
// voltages, times and temperature compensation of the battery type chosen on the battery parameters
// page, and whether the battery is shared. It edits that page's records in place; only the user-defined
// type with user-defined charging and a BFU can be changed.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/dialogs/power/power_and_battery_rules.h"

#include "platform/ui/dialog.h"

class CBatteryTypeParametersView : public velk::ui::CDialog
{
public:
    explicit CBatteryTypeParametersView(velk::ui::CWnd* parent = nullptr);

    // The battery parameters page's edit copies; each is kept as it stands now for Reset.
    void SetBatteryParameters(power_battery::BatteryRecord* parameters);
    void SetBatteryParameters(Kolm_BatteryParameters52* parameters);
    // Which of those records were read: the fields of one that was not stay disabled.
    void SetRecordsRead(bool parameters, bool parameters52, bool shared);

    // The seven real fields hold numbers; otherwise told, and the field focused.
    bool CheckUserInput();
    void ResetData();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnCbnSelchangeComboSharedBattery();
    void OnReset();

    power_battery::BatteryRecord* m_batteryParameters = nullptr;
    power_battery::BatteryRecord m_savedParameters;
    Kolm_BatteryParameters52* m_batteryParameters3 = nullptr;
    Kolm_BatteryParameters52 m_savedParameters3;
    bool m_bfu = false;
    bool m_read = true;
    bool m_read52 = true;
    bool m_readShared = true;
};
