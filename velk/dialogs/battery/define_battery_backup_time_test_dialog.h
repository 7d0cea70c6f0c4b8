// The backup-time test parameters dialog (form 6001): whether the station tests its batteries' backup
// time, when the first test runs, how often, at which system voltage a test stops and how long each
// cabinet is expected to hold. One record, read from the IDB (or the automation values), is shown on
// the four pages of the tab control and written after OK, to a connected station too.
#pragma once

#include "velk/dialogs/battery/backup_time_test_tab_ctl.h"
#include "velk/dialogs/define_dialog.h"

class CDefineBatteryBackupTimeTestDialog : public CDefineDialog<CDefineBatteryBackupTimeTestDialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineBatteryBackupTimeTestDialog";

    CDefineBatteryBackupTimeTestDialog();
    ~CDefineBatteryBackupTimeTestDialog() override;

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry; true when the values were stored or the window ended with OK.
    static bool Operate(CKolm_Obj* object, const VelkDefineBatteryBackupTimeTestParameters_Run& values);
    // The automation target kDefineBatteryBackupTimeTest.
    static void InstallAutomationEntries();

    // The automation values into the automation record.
    void SetMacroParameters(const VelkDefineBatteryBackupTimeTestParameters_Run& values);
    // Four digits hhmm as hours in the high byte and minutes in the low; 255 and 255 otherwise.
    static WORD GetTime(const CString& text);
    // Six digits yymmdd with month 1-12 and a day the month has (`date`), or hours 0-23 and minutes
    // 0-59 of a packed time.
    static bool ValidDateTime(const CString& text, bool date);
    bool CheckMacroData() override;
    // The windowless store of the automation record.
    ServiceResult OnMacroOK() override { return MacroOK(); }
    ServiceResult MacroOK();

    const BatteryBackupTimeTestParameters& Record() const { return m_record; }
    const BatteryBackupTimeTestParameters& MacroRecord() const { return m_macroRecord; }
    CBackupTimeTestTabCtrl& Tabs() { return m_tabs; }

protected:
    BOOL OnInitDialog() override;
    CString TitleText() const override { return "Define Battery Backup Time Test Parameters"; }
    // Reset: the record read again (the automation values with the macro flag) on every page.
    void ShowValues() override;
    // OK.
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    // The working record from the automation record or the IDB; false when an error was left.
    bool LoadRecord();
    void OnTabSelChanging(NMHDR* header, LRESULT* result);
    void OnTabSelChange(NMHDR* header, LRESULT* result);

    BatteryBackupTimeTestParameters m_macroRecord;
    BatteryBackupTimeTestParameters m_record;
    CBackupTimeTestTabCtrl m_tabs;
};
