/*
 * Base behaviour for the pages: it keeps the pointer to the dialog's record, accepts every save,
 * and routes the Reset button to the page's own OnReset.
 */
#include "velk/dialogs/battery/backup_time_dialog.h"

#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/command_map.h"

CBackupTimeDialog::CBackupTimeDialog(UINT templateId, velk::ui::CWnd* parent) : CDialog(templateId, parent) {}

void CBackupTimeDialog::IniData(BatteryBackupTimeTestParameters* record)
{
    m_record = record;
}

bool CBackupTimeDialog::SaveData()
{
    return true;
}

// Reads the controls into the page's members through UpdateData; a failed exchange makes it false.
bool CBackupTimeDialog::ValidateTab()
{
    return UpdateData(TRUE) != FALSE;
}

const velk::ui::CommandMap* CBackupTimeDialog::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {velk::ui::OnClicked<CBackupTimeDialog>(velk::resources::IDC_DEFINE_RESET,
                                                &CBackupTimeDialog::OnReset)}};
    return &map;
}
