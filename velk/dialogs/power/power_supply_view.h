// The "Power supply" page of the power and battery dialog (template 6084): the nominal voltage with
// its normal or extended range, the system undervoltage alarm level and its cease offset, and the
// power system setup. It reads its records when it is made and writes what changed when its owner
// stores.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/dialogs/power/power_and_battery_rules.h"

#include "platform/ui/dialog.h"

class CPowerSupplyView : public velk::ui::CDialog
{
public:
    explicit CPowerSupplyView(velk::ui::CWnd* parent = nullptr);

    // The owner's last-edited-field cell.
    void SetRef(int* lastEdited) { m_lastEdited = lastEdited; }
    // Every edit field holds a number; otherwise told, and the field focused.
    bool CheckUserInput();
    void ResetData();
    // Writes the changed records; a line per failed write is appended to `errors`.
    void UpdateIdb(CString& errors);
    // A line per record whose read failed.
    CString ReadFailures() const;

    power_battery::Range NominalRange() const { return m_nominal; }
    const Kolm_PowerSupply& Supply() const { return m_supply; }
    int Setup() const { return m_setup.setupValue; }
    bool SupplyRead() const { return m_supplyRead; }

    void OnEditChange(UINT id);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnExtendedRange();
    void OnSetupChange();
    void OnReset();
    void CompactLayout();
    void SetRangeFor(double nominal);

    Kolm_PowerSupply m_idbSupply;
    Kolm_PowerSupply m_supply;
    Kolm_PowerSystemSetup m_idbSetup{1};
    Kolm_PowerSystemSetup m_setup{1};
    power_battery::Range m_nominal = power_battery::kNormalNominal;
    int* m_lastEdited = nullptr;
    // Read (at its revision, without failure): only then shown for editing and written.
    bool m_supplyRead = false;
    bool m_setupRead = false;
    bool m_supplyFailed = false;
    bool m_setupFailed = false;
    bool m_exchanging = false;
};
