// The battery parameters dialog of the older family (form 6018, "Define Battery Parameters"): the
// disconnect and reconnect voltages, the charging mode and boost charging, the temperature alarm
// limit and in-service date of each battery group, and the system voltage of each cabinet, on the
// four pages of its tab control. OK writes every group's record to the batteries of its cabinet and
// the system voltages to their cabinets, under one cancel dialog.
#pragma once

#include "velk/dialogs/battery/battery_parameter_writes.h"
#include "velk/dialogs/battery/battery_parameters_tab_ctrl.h"
#include "velk/dialogs/define_dialog.h"

#include <memory>

class CCancelDialog;

class CDefineBatteryParametersDialog : public CDefineDialog<CDefineBatteryParametersDialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineBatteryParametersDialog";

    CDefineBatteryParametersDialog();
    ~CDefineBatteryParametersDialog() override;

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry; true when the values were stored or the window ended with OK.
    static bool Operate(CKolm_Obj* object, const VelkBatteryParametersRun& values);
    // The automation target kDefineBatteryParameters.
    static void InstallAutomationEntries();
    // Whether the menu entry stands: revision above 83, a BFU or BDM, a cabinet of the older family.
    static bool Offered();

    // The automation block into the three maps.
    void SetMacroParameters(const VelkBatteryParametersRun& values);
    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override { return MacroOK() ? srOK : srUndefined; }
    // The windowless store: the records, then the system voltages.
    bool MacroOK();
    // Each group's record and in-service date to its batteries; true when all were written.
    bool SetBatteryParameters();
    // Each cabinet's system voltage; true when all were written.
    bool SaveSystemVoltage();
    // Before a window without automation values: the maps hold nothing of a refused block.
    bool ReadForWindow(bool tell) override;

    CBatteryParametersTabCtrl& Tabs() { return *m_tabs; }
    const BatteryPassiveDataMap& Records() const { return m_records; }
    const SystemVoltageMap& SystemVoltages() const { return m_systemVoltages; }
    const ServiceDate& ServiceDates() const { return m_serviceDates; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    CString TitleText() const override { return "Define Battery Parameters"; }
    // Each page has its own Reset; the dialog has none.
    void ShowValues() override {}
    // OK.
    void StoreControls() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnTabSelChange(NMHDR* header, LRESULT* result);
    WriteOutcome WriteRecords();
    WriteOutcome WriteSystemVoltages();
    WriteProgress Progress();

    BatteryPassiveDataMap m_records;
    SystemVoltageMap m_systemVoltages;
    ServiceDate m_serviceDates;
    // The dates as read, so that only a changed one is written.
    ServiceDate m_readDates;
    SystemVoltageObjects m_objects;
    bool m_objectsCollected = false;
    bool m_inServiceDateFlag = true;
    CCancelDialog* m_cancelDialog = nullptr;
    std::unique_ptr<CBatteryParametersTabCtrl> m_tabs;
};
