// A page of the backup-time test parameters dialog: a frameless child dialog that shows part of one
// backup-time test record, checks what the user enters and writes its part back when the dialog's OK
// asks. The record is the dialog's; a page only points at it.
// The pages are not on the define-dialog engine's field rows: their numbers go through the class
// library's exchange (DDX_Text with DDV_MinMax*), which refuses trailing text and an empty field with
// its own prompts, and the stop voltage has a syntax message of its own before that.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "platform/ui/dialog.h"

class CBackupTimeDialog : public velk::ui::CDialog
{
public:
    explicit CBackupTimeDialog(UINT templateId, velk::ui::CWnd* parent = nullptr);

    virtual void IniData(BatteryBackupTimeTestParameters* record);
    // OK's write of the page's fields into the record; false keeps the dialog open on this page.
    virtual bool SaveData();
    // Whether the page gives up what is entered when another tab is chosen.
    virtual bool ValidateTab();
    // The page's Reset: the record's values again, what was entered discarded.
    virtual void OnReset() {}

protected:
    const velk::ui::CommandMap* GetCommandMap() const override;

    BatteryBackupTimeTestParameters* m_record = nullptr;
};
