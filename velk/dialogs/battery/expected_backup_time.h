// The page of the expected backup time of cabinets 0 and 1, hours and minutes each. A station of one
// cabinet keeps 01:00 for cabinet 1.
#pragma once

#include "velk/dialogs/battery/backup_time_dialog.h"

#include "platform/ui/ole_date_time.h"

// The cabinets a backup time is expected of: the cabinet sub-units, or the cabinets of a station that
// has none.
int NumberOfBackupTimeCabinets();

class CExpectedBackupTime : public CBackupTimeDialog
{
public:
    CExpectedBackupTime();

    bool SaveData() override;
    void OnReset() override;
    // False, with the message, when either picker shows 00:00.
    bool ValidateExpectedBackupTime();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;

private:
    velk::ui::COleDateTime m_cabinet0 = velk::ui::COleDateTime::GetCurrentTime();
    velk::ui::COleDateTime m_cabinet1 = velk::ui::COleDateTime::GetCurrentTime();
};
