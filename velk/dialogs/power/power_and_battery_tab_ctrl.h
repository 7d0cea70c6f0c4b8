// The tab control of the power and battery dialog (control 6923): it owns the four pages and the
// last-edited-field cell of the first two, shows the page of the selected tab on its display area,
// keeps the tab while the page shown refuses its values, and hands the dialog's checks and its store
// on to the pages.
#pragma once

#include "velk/dialogs/power/battery_parameters_view.h"
#include "velk/dialogs/power/battery_type_parameters_view.h"
#include "velk/dialogs/power/power_distribution_view.h"
#include "velk/dialogs/power/power_supply_view.h"

#include "platform/ui/tab_ctrl.h"

#include <memory>

class CPowerAndBatteryTabCtrl : public velk::ui::CTabCtrl
{
public:
    static constexpr int kPageCount = 4;

    // The pages read their records now, before any window exists.
    CPowerAndBatteryTabCtrl();
    ~CPowerAndBatteryTabCtrl() override;

    // The page windows in `dialog` and the four tabs.
    void InitDialogs(velk::ui::CDialog* dialog);
    // The pages over the display area, the selected one shown.
    void ActivateTabDialogs();
    // On the dialog's paint: the pages placed again, and the tab control updated, only where the
    // display area moved since they were placed (placing them paints the dialog again).
    void PlaceMovedTabDialogs();
    // TCN_SELCHANGING: true keeps the tab (the page shown refused its values).
    bool OnSelChanging();
    // TCN_SELCHANGE: the new page loaded and shown.
    void OnSelchange();
    // The selected page is valid and committed.
    bool ValidateTab();
    bool ValidateSiteSpecificData();
    // Each page writes what changed; a line per failed write.
    void UpdateIdb(CString& errors);
    // The field edited last focused; the index of its page (0 when none).
    int ShowLastEditedField();
    void RefreshSelectedTab();
    // A line per record that could not be read.
    CString ReadFailures() const;

    // The control's text of page 0 or 1 by id; empty for another id.
    CString FieldText(int id) const;

    velk::ui::CDialog* Page(int index) const;
    int GetCurrentPage() const { return m_current; }
    int LastEditedField() const { return *m_lastEdited; }
    CPowerSupplyView& PowerSupply() { return *m_powerSupply; }
    CPowerDistributionView& PowerDistribution() { return *m_powerDistribution; }
    CBatteryParametersView& BatteryParameters() { return *m_batteryParameters; }
    CBatteryTypeParametersView& BatteryTypeParameters() { return *m_batteryTypeParameters; }

private:
    bool ValidatePage(int index);
    // The display area in the dialog's client coordinates.
    velk::ui::CRect DisplayArea();

    velk::ui::CRect m_placed;

    std::unique_ptr<CBatteryParametersView> m_batteryParameters;
    std::unique_ptr<CBatteryTypeParametersView> m_batteryTypeParameters;
    std::unique_ptr<CPowerSupplyView> m_powerSupply;
    std::unique_ptr<CPowerDistributionView> m_powerDistribution;
    std::unique_ptr<int> m_lastEdited;
    velk::ui::CDialog* m_dialog = nullptr;
    int m_current = 0;
};
