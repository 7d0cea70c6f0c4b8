// The power and battery dialog of the newer family (form 6083, "Define Power and Battery
// Parameters"): the power supply, power distribution, battery parameters and battery type pages of
// its tab control, the voltage rules that span the first two pages, and one store through the pages
// with one summary of the writes that failed. It has no automation entry.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/dialogs/power/power_and_battery_tab_ctrl.h"

#include <memory>

class CDefinePowerAndBatteryDialog : public CDefineDialog<CDefinePowerAndBatteryDialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefinePowerAndBatteryDialog";

    CDefinePowerAndBatteryDialog();
    ~CDefinePowerAndBatteryDialog() override;

    // At every update of the operation manager: the entry on the station object of the newer family.
    static void InitOperations(int argument);
    // The menu callback.
    static void Operate(CBaseObject* object);

    // The voltage rules across the first two pages; on a failure the message is shown and the page
    // of the field edited last comes up.
    bool ValidateDependencies();
    // A field's text of the first two pages as a number times `factor`, truncated and made positive.
    int GetValue(int controlId, double factor) const;

    // Without an automation entry there are no macro values to check.
    bool CheckMacroData() override { return false; }

    CPowerAndBatteryTabCtrl& Tabs() { return *m_tabs; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    CString TitleText() const override { return "Define Power and Battery Parameters"; }
    // Each page has its own Reset; the dialog has none.
    void ShowValues() override {}
    // OK.
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    void OnPaint() override;

private:
    void OnTabSelChanging(NMHDR* header, LRESULT* result);
    void OnTabSelChange(NMHDR* header, LRESULT* result);
    void UpdateIdb();

    std::unique_ptr<CPowerAndBatteryTabCtrl> m_tabs;
    bool m_initialised = false;
};
