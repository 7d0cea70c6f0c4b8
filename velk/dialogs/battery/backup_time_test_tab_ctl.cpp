/*
 * Owns the four pages and keeps one of them visible over the tab control's display area.
 * InitTabCtrl must run first, as it gives the pages their record and windows. A click on a tab
 * passes through OnSelChanging, which checks the page being left, and then OnSelChange, which
 * shows the new one; SelectPage switches from code without that check. m_current names the visible
 * page throughout.
 */
#include "velk/dialogs/battery/backup_time_test_tab_ctl.h"

#include "velk/dialogs/battery/enable_diasble_battery_backup_time_test.h"
#include "velk/dialogs/battery/expected_backup_time.h"
#include "velk/dialogs/battery/previous_next_test.h"
#include "velk/dialogs/battery/start_stop_battery_backup_time_test.h"

#include "velk/resources/backup_time_test_resources.h"

#include "platform/ui/geometry.h"

namespace
{

using namespace velk::resources;

struct TabRow
{
    const char* text;
    UINT form;
};
// The tabs in page order.
constexpr TabRow kTabs[CBackupTimeTestTabCtrl::kPages] = {
    {"Enable/Disable", IDD_ENABLE_DISABLE_BACKUP_TIME_TEST},
    {"Start/Stop", IDD_START_STOP_BACKUP_TIME_TEST},
    {"Expected Backup Time", IDD_EXPECTED_BACKUP_TIME},
    {"Previous Test", IDD_PREVIOUS_NEXT_TEST},
};

} // namespace

// The order must match kTabs, because InitTabCtrl pairs page and tab by index.
CBackupTimeTestTabCtrl::CBackupTimeTestTabCtrl()
    : m_pages{std::make_unique<CEnableDiasbleBatteryBackupTimeTest>(),
              std::make_unique<CStartStopBatteryBackupTimeTest>(), std::make_unique<CExpectedBackupTime>(),
              std::make_unique<CPreviousNextTest>()}
{
}

CBackupTimeTestTabCtrl::~CBackupTimeTestTabCtrl() = default;

// Gives null outside 0 to 3, which covers the -1 of a tab control with no selection.
CBackupTimeDialog* CBackupTimeTestTabCtrl::Page(int index) const
{
    return index >= 0 && index < kPages ? m_pages[static_cast<size_t>(index)].get() : nullptr;
}

void CBackupTimeTestTabCtrl::InitTabCtrl(BatteryBackupTimeTestParameters* record, velk::ui::CDialog* dialog)
{
    m_dialog = dialog;
    for (int i = 0; i < kPages; ++i)
    {
        CBackupTimeDialog* const page = Page(i);
        // The record is set before the window exists, so it is there for whatever the page does
        // while being created.
        page->IniData(record);
        page->Create(kTabs[i].form, dialog);
        InsertItem(i, kTabs[i].text);
    }
    SetCurSel(m_current);
}

bool CBackupTimeTestTabCtrl::ValidateTab()
{
    CBackupTimeDialog* const page = Page(m_current);
    return page != nullptr && page->ValidateTab();
}

int CBackupTimeTestTabCtrl::SaveAll()
{
    // Stops at the first page that refuses and returns its index: if page 2 refuses, pages 0 and 1
    // have already saved and page 3 is not asked.
    for (int i = 0; i < kPages; ++i)
        if (!Page(i)->SaveData())
            return i;
    return -1;
}

void CBackupTimeTestTabCtrl::RefreshAll()
{
    for (const auto& page : m_pages)
        page->OnReset();
}

void CBackupTimeTestTabCtrl::ShowPage()
{
    if (m_dialog == nullptr)
        return;
    const velk::ui::CRect area = DisplayAreaIn(*m_dialog);
    for (const auto& page : m_pages)
        page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                           SWP_NOZORDER | SWP_HIDEWINDOW);
    Page(m_current)->ShowWindow(SW_SHOW);
}

void CBackupTimeTestTabCtrl::SelectPage(int index)
{
    if (Page(index) == nullptr)
        return;
    m_current = index;
    SetCurSel(index);
    ShowPage();
}

bool CBackupTimeTestTabCtrl::OnSelChanging()
{
    // Inverted because true here holds the tab change back.
    return !ValidateTab();
}

void CBackupTimeTestTabCtrl::OnSelChange()
{
    const int wanted = GetCurSel();
    if (wanted == m_current || Page(wanted) == nullptr)
        return;
    // Until this point m_current still names the old page, which is what lets ValidateTab check
    // the page being left.
    m_current = wanted;
    Page(m_current)->UpdateData(FALSE);
    ShowPage();
}
