// The "Reconnect/Disconnect Voltage" page (6114): the disconnect levels prioritized and main and the
// reconnect level of each battery group, in volts with one decimal, and the rules between them,
// whose message depends on the field the technician edited last.
#pragma once

#include "velk/dialogs/battery/battery_parameters_dialog.h"

class CReconnectDisconnectVoltageView : public CBatteryParametersDialog
{
public:
    CReconnectDisconnectVoltageView(BatteryPassiveDataMap* records, SystemVoltageMap* systemVoltages,
                                    ServiceDate* serviceDates, velk::ui::CWnd* parent = nullptr);

    bool SaveData() override { return SaveGroups(); }
    bool CheckUserInput() override;
    // The rules for the group of key `groupKey` (its controls' group); the message and the focus on
    // a failure. False also when the station's backup time test cannot be read.
    bool CheckLegalValues(const BatteryPassiveData& values, int groupKey);
    // A VoltageField code.
    int LastFocused() const { return m_lastFocused; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    bool StoreGroups() override;
    void OnReset() override;

private:
    CString m_prioritized[2] = {"0", "0"};
    CString m_main[2] = {"0", "0"};
    CString m_reconnect[2] = {"0", "0"};
    int m_lastFocused = vfPrioritized;
};
