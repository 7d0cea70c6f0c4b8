// The page of when the test starts, how often it runs and at which system voltage it stops. With a
// station that checks the backup time itself (connected, capability 41) the stop voltage is the
// station's: the page neither shows, checks nor writes it.
#pragma once

#include "velk/dialogs/battery/backup_time_dialog.h"

#include "platform/ui/ole_date_time.h"

class CStartStopBatteryBackupTimeTest : public CBackupTimeDialog
{
public:
    CStartStopBatteryBackupTimeTest();

    bool SaveData() override;
    bool ValidateTab() override;
    void OnReset() override;
    // The number check of the stop-voltage text: digits and one "." after the first character.
    bool OnStopTestAt();

    bool StopVoltageLocked() const { return m_lock; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;

private:
    bool m_lock = false;
    UINT m_interval = 0;
    double m_stopVoltage = 0.0;
    velk::ui::COleDateTime m_firstDate = velk::ui::COleDateTime::GetCurrentTime();
    velk::ui::COleDateTime m_testTime = velk::ui::COleDateTime::GetCurrentTime();
};
