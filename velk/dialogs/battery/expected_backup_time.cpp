#include "velk/dialogs/battery/expected_backup_time.h"

#include "velk/objects/object_manager.h"
#include "velk/resources/backup_time_test_resources.h"

#include "general/user_info.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/date_time_ctrl.h"

using namespace velk::resources;
using velk::ui::COleDateTime;

namespace
{

// A backup time (hours in the high byte, minutes in the low) on a day of its own.
COleDateTime TimeOf(WORD packed)
{
    return COleDateTime(9999, 1, 1, packed >> 8, packed & 0xFF, 0);
}

WORD PackedOf(const COleDateTime& time)
{
    return static_cast<WORD>(time.GetHour() * 256 + time.GetMinute());
}

velk::ui::CDateTimeCtrl* Picker(velk::ui::CWnd& page, int id)
{
    return dynamic_cast<velk::ui::CDateTimeCtrl*>(page.GetDlgItem(id));
}

} // namespace

int NumberOfBackupTimeCabinets()
{
    CObjectManager* const objects = CObjectManager::Get();
    if (objects == nullptr)
        return 0;
    const int subUnits = objects->GetNoOfRU(ftCABINET_SUB);
    return subUnits > 0 ? subUnits : objects->GetNoOfRU(ftCABINET);
}

CExpectedBackupTime::CExpectedBackupTime() : CBackupTimeDialog(IDD_EXPECTED_BACKUP_TIME) {}

BOOL CExpectedBackupTime::OnInitDialog()
{
    CBackupTimeDialog::OnInitDialog();
    for (const int id : {IDC_BT_CABINET0_TIME, IDC_BT_CABINET1_TIME})
        if (velk::ui::CDateTimeCtrl* picker = Picker(*this, id))
            picker->SetFormat("HH:mm");
    OnReset();
    return TRUE;
}

void CExpectedBackupTime::OnReset()
{
    if (m_record == nullptr)
        return;
    m_cabinet0 = TimeOf(m_record->expectedBackupTime[0]);
    const bool twoCabinets = NumberOfBackupTimeCabinets() >= 2;
    m_cabinet1 = twoCabinets ? TimeOf(m_record->expectedBackupTime[1]) : COleDateTime(9999, 1, 1, 1, 0, 0);
    GetDlgItem(IDC_BT_CABINET1_TIME)->EnableWindow(twoCabinets);
    GetDlgItem(IDC_BT_CABINET1_LABEL)->EnableWindow(twoCabinets);
    UpdateData(FALSE);
}

void CExpectedBackupTime::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CBackupTimeDialog::DoDataExchange(dx);
    DDX_DateTimeCtrl(dx, IDC_BT_CABINET0_TIME, m_cabinet0);
    DDX_DateTimeCtrl(dx, IDC_BT_CABINET1_TIME, m_cabinet1);
}

bool CExpectedBackupTime::ValidateExpectedBackupTime()
{
    for (const int id : {IDC_BT_CABINET0_TIME, IDC_BT_CABINET1_TIME})
    {
        COleDateTime shown;
        velk::ui::CDateTimeCtrl* const picker = Picker(*this, id);
        if (picker != nullptr && picker->GetTime(shown) && shown.GetHour() == 0 && shown.GetMinute() == 0)
        {
            DisplayUserInfo("Expected backup time must be > 00:00 h", MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

bool CExpectedBackupTime::SaveData()
{
    if (m_record == nullptr || !ValidateExpectedBackupTime() || !UpdateData(TRUE))
        return false;
    m_record->expectedBackupTime[0] = PackedOf(m_cabinet0);
    m_record->expectedBackupTime[1] = PackedOf(m_cabinet1);
    return true;
}
