// The "Power distribution" page of the power and battery dialog (template 6085): the main-load and
// priority-load undervoltage disconnect levels and their cease offset, editable where the station has
// a BFU. It reads its record when it is made and writes it when it changed and its owner stores.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/dialogs/power/power_and_battery_rules.h"

#include "platform/ui/dialog.h"

class CPowerDistributionView : public velk::ui::CDialog
{
public:
    explicit CPowerDistributionView(velk::ui::CWnd* parent = nullptr);

    void SetRef(int* lastEdited) { m_lastEdited = lastEdited; }
    bool CheckUserInput();
    void ResetData();
    void UpdateIdb(CString& errors);
    CString ReadFailures() const;

    const Kolm_PowerDistribution& Distribution() const { return m_distribution; }
    bool DistributionRead() const { return m_read; }

    void OnEditChange(UINT id);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnReset();

    Kolm_PowerDistribution m_idbDistribution;
    Kolm_PowerDistribution m_distribution;
    int* m_lastEdited = nullptr;
    bool m_read = false;
    bool m_failed = false;
    bool m_exchanging = false;
};
