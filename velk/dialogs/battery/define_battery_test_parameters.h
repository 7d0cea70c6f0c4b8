// The battery test parameters dialog of the newer family (form 6107): the minimum backup time and
// state of health a battery must show, the test mode and, for the configured mode, the day of the
// month, the months and the time of day of the test. One record, read from the IDB (or the automation
// values), written after OK, to a connected station with capability 62 too.
#pragma once

#include "velk/dialogs/define_dialog.h"

#include "platform/ui/ole_date_time.h"

#include <vector>

class CDefineBatteryTestParameters : public CDefineDialog<CDefineBatteryTestParameters, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineBatteryTestParameters";

    CDefineBatteryTestParameters();
    ~CDefineBatteryTestParameters() override;

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry; true when the values were stored or the window ended with OK.
    static bool Operate(CKolm_Obj* object, const VelkDefineBatteryTestParameters_Run& values);
    // The automation target kDefineBatteryTestParameters.
    static void InstallAutomationEntries();

    void SetMacroParameters(const VelkDefineBatteryTestParameters_Run& values);
    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override { return MacroOK(); }
    // The windowless store: the dialog's own rules first, then the record.
    ServiceResult MacroOK();

    // The months 1 to 12 that the record's valid entries name, ascending and once.
    static std::vector<int> SelectedMonths(const BatteryTestParameters& record);
    // Why OK refuses the start day for the months chosen: "Selected Date is not correct", "No Battery
    // test month is selected", or null. The day's 1-31 range is the data exchange's.
    static const char* DayRefusal(int day, const std::vector<int>& months);

    const BatteryTestParameters& Record() const { return m_record; }
    const BatteryTestParameters& MacroRecord() const { return m_macroRecord; }
    const std::vector<int>& Selected() const { return m_selected; }
    const std::vector<int>& NotSelected() const { return m_notSelected; }

protected:
    CString TitleText() const override { return "Define Battery Test Parameters"; }
    // Reset: the lists and the record's values again.
    void ShowValues() override;
    void StoreControls() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void LoadRecord();
    void FillMonthLists();
    void OnToNotSelected();
    void OnToSelected();
    // Every highlighted month of the box moves from one list to the other.
    void Move(int box, std::vector<int>& from, std::vector<int>& to);
    void OnModeChange();
    void SetWindowsEnable();
    bool ValidateTestTime();
    bool ValidateDay();

    BatteryTestParameters m_record;
    BatteryTestParameters m_macroRecord;
    velk::ui::COleDateTime m_startTime = velk::ui::COleDateTime::GetCurrentTime();
    std::vector<int> m_selected;
    std::vector<int> m_notSelected;
};
