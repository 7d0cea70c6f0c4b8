// The page that turns the station's backup-time test on or off.
#pragma once

#include "velk/dialogs/battery/backup_time_dialog.h"

class CEnableDiasbleBatteryBackupTimeTest : public CBackupTimeDialog
{
public:
    CEnableDiasbleBatteryBackupTimeTest();

    bool SaveData() override;
    void OnReset() override;

protected:
    BOOL OnInitDialog() override;
};
