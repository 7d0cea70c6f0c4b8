// The "Auxiliary" page (6116): the temperature alarm raise limit and the in-service date of each
// battery group. The dates come from a connected station that keeps them; one that could not be
// read stays unset until the technician picks one.
#pragma once

#include "velk/dialogs/battery/battery_parameters_dialog.h"

#include "platform/ui/ole_date_time.h"

class CAuxiliaryView : public CBatteryParametersDialog
{
public:
    CAuxiliaryView(BatteryPassiveDataMap* records, SystemVoltageMap* systemVoltages,
                   ServiceDate* serviceDates, velk::ui::CWnd* parent = nullptr);

    bool SaveData() override { return SaveGroups(); }
    bool CheckUserInput() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    bool StoreGroups() override;
    void OnReset() override;

private:
    void OnDateChange(NMHDR* header, LRESULT* result);

    int m_alarmRaise[2] = {60, 60};
    int m_alarmCease[2] = {5, 5};
    velk::ui::COleDateTime m_inService[2];
    // The group's picker stands for a date: one read, or one the technician picked.
    bool m_dateTaken[2] = {};
    bool m_inServiceDateFlag = true;
};
