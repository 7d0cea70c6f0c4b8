#include "velk/dialogs/battery/enable_diasble_battery_backup_time_test.h"

#include "velk/resources/backup_time_test_resources.h"

using namespace velk::resources;

CEnableDiasbleBatteryBackupTimeTest::CEnableDiasbleBatteryBackupTimeTest()
    : CBackupTimeDialog(IDD_ENABLE_DISABLE_BACKUP_TIME_TEST)
{
}

BOOL CEnableDiasbleBatteryBackupTimeTest::OnInitDialog()
{
    CBackupTimeDialog::OnInitDialog();
    OnReset();
    return TRUE;
}

void CEnableDiasbleBatteryBackupTimeTest::OnReset()
{
    if (m_record == nullptr)
        return;
    const bool enabled = m_record->testEnabled != 0;
    CheckDlgButton(IDC_BT_ENABLE_YES, enabled ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BT_ENABLE_NO, enabled ? BST_UNCHECKED : BST_CHECKED);
}

bool CEnableDiasbleBatteryBackupTimeTest::SaveData()
{
    if (m_record != nullptr)
        m_record->testEnabled = IsDlgButtonChecked(IDC_BT_ENABLE_YES) == BST_CHECKED ? 1 : 0;
    return true;
}
