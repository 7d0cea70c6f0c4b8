// The tab control of the backup-time test parameters dialog (control 7185): it owns the four pages,
// shows the one of the selected tab on its display area and keeps the tab while the page shown does
// not give up what is entered.
#pragma once

#include "velk/dialogs/battery/backup_time_dialog.h"

#include "platform/ui/tab_ctrl.h"

#include <array>
#include <memory>

class CBackupTimeTestTabCtrl : public velk::ui::CTabCtrl
{
public:
    static constexpr int kPages = 4;

    CBackupTimeTestTabCtrl();
    ~CBackupTimeTestTabCtrl() override;

    // Gives each page the record, creates it as a child of `dialog` and inserts the tabs.
    void InitTabCtrl(BatteryBackupTimeTestParameters* record, velk::ui::CDialog* dialog);
    // The data of the page shown into its members; false when that fails.
    bool ValidateTab();
    // SaveData of every page in tab order: the index of the first that refused, -1 when all wrote.
    int SaveAll();
    void RefreshAll();
    // Hides the pages, lays them on the tab's display area and shows the current one.
    void ShowPage();
    // Makes `index` the selected tab and the page shown.
    void SelectPage(int index);
    // TCN_SELCHANGING: true keeps the tab.
    bool OnSelChanging();
    // TCN_SELCHANGE.
    void OnSelChange();

    CBackupTimeDialog* Page(int index) const;
    int GetCurrentPage() const { return m_current; }

private:
    std::array<std::unique_ptr<CBackupTimeDialog>, kPages> m_pages;
    velk::ui::CDialog* m_dialog = nullptr;
    int m_current = 0;
};
