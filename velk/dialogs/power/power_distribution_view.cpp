/*
 * Edits one station record through two copies: the one read in the constructor stays as the
 * reference, while the working copy takes what DoDataExchange brings in from the fields. UpdateIdb
 * compares the two to decide whether to write, and ResetData copies the reference back over the
 * working copy. Both read flags are settled in the constructor; OnInitDialog and UpdateIdb then
 * rely on m_read.
 */
#include "velk/dialogs/power/power_distribution_view.h"

#include "velk/objects/object_manager.h"
#include "velk/resources/power_battery_resources.h"

using namespace velk::resources;
using namespace power_battery;

namespace
{

constexpr StructRev kPowerRecordsRev = 171;
// Negative voltages, so the more negative bound comes first: -44.0 lies inside, -39.5 outside.
constexpr Range kDisconnect{-48.0, -40.0};

} // namespace

CPowerDistributionView::CPowerDistributionView(velk::ui::CWnd* parent)
    : CDialog(IDD_POWER_DISTRIBUTION, parent)
{
    CApp* const app = App();
    // At a lower revision, say 170, m_read and m_failed both stay false: the fields are disabled
    // and nothing is written, yet ReadFailures has nothing to report.
    if (app != nullptr && Revision() >= kPowerRecordsRev)
    {
        m_read = app->GetPowerDistribution(&m_idbDistribution) == srOK;
        m_failed = !m_read;
        if (m_failed)
            m_idbDistribution = Kolm_PowerDistribution();
        m_distribution = m_idbDistribution;
    }
}

CString CPowerDistributionView::ReadFailures() const
{
    return m_failed ? CString("Could not read power distribution data.\r\n") : CString();
}

const velk::ui::CommandMap* CPowerDistributionView::GetCommandMap() const
{
    using Self = CPowerDistributionView;
    static const velk::ui::CommandMap map{CDialog::GetCommandMap(),
                                          {EditChangeEntry<Self>(IDC_PD_MAIN),
                                           EditChangeEntry<Self>(IDC_PD_PRIORITY),
                                           EditChangeEntry<Self>(IDC_PD_CEASE_OFFSET),
                                           velk::ui::OnClicked<Self>(IDC_PB_RESET, &Self::OnReset)}};
    return &map;
}

BOOL CPowerDistributionView::OnInitDialog()
{
    CDialog::OnInitDialog();
    LimitTexts(*this, {{IDC_PD_MAIN, 5}, {IDC_PD_PRIORITY, 5}});
    CObjectManager* const manager = CObjectManager::Get();
    const bool bfu = manager != nullptr && manager->GetNoOfRU(ftBFU) > 0;
    EnableControls(*this, {IDC_PD_MAIN, IDC_PD_PRIORITY, IDC_PD_CEASE_OFFSET, IDC_PB_RESET}, bfu && m_read);
    return TRUE;
}

void CPowerDistributionView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    // Filling an edit field raises its change notification too. Without this flag a plain refresh
    // would leave IDC_PD_CEASE_OFFSET, the last field filled, recorded as the last edited one.
    m_exchanging = true;
    ExchangeField(dx, IDC_PD_MAIN, m_distribution.mainLoadUndervoltageDisconnect, kDisconnect);
    ExchangeField(dx, IDC_PD_PRIORITY, m_distribution.priorityLoadUndervoltageDisconnect, kDisconnect);
    ExchangeField(dx, IDC_PD_CEASE_OFFSET, m_distribution.undervoltageDisconnectCeaseOffset, {1.0, 10.0});
    m_exchanging = false;
}

void CPowerDistributionView::OnEditChange(UINT id)
{
    if (!m_exchanging && m_lastEdited != nullptr)
        *m_lastEdited = int(id);
}

void CPowerDistributionView::ResetData()
{
    m_distribution = m_idbDistribution;
}

void CPowerDistributionView::OnReset()
{
    ResetData();
    UpdateData(FALSE);
}

bool CPowerDistributionView::CheckUserInput()
{
    return CheckNumbers(*this, {IDC_PD_MAIN, IDC_PD_PRIORITY, IDC_PD_CEASE_OFFSET});
}

void CPowerDistributionView::UpdateIdb(CString& errors)
{
    const Kolm_PowerDistribution& a = m_distribution;
    const Kolm_PowerDistribution& b = m_idbDistribution;
    // A change in one value, such as -44.0 to -44.5, is enough to send the whole record.
    const bool changed = a.mainLoadUndervoltageDisconnect != b.mainLoadUndervoltageDisconnect ||
                         a.priorityLoadUndervoltageDisconnect != b.priorityLoadUndervoltageDisconnect ||
                         a.undervoltageDisconnectCeaseOffset != b.undervoltageDisconnectCeaseOffset;
    CApp* const app = App();
    if (app != nullptr && m_read && changed && app->SetPowerDistribution(&m_distribution) != srOK)
        errors += "Could not store power distribution data.\r\n";
}
