/*
 * Runs the tabs of the node parameters dialog over three pages that edit one shared set of working
 * data. InitData hands that data to the pages and has to run before InitPages, which asks the own
 * page for the structure revision to decide on the third tab. On a tab change OnSelChanging first
 * lets the page shown store its input and may veto the change; OnSelChange then moves `m_current`,
 * and ShowCurrentPage refreshes and shows the new page. Requests about positions and limits go to
 * the page that answers them.
 */
#include "velk/dialogs/node/node_parameter_tab_ctrl.h"

#include "velk/resources/node_dialog_resources.h"

#include "platform/ui/geometry.h"

using namespace velk::resources;

namespace
{

// The support-system page comes with 32:0.
constexpr StructRev kSupportSystemPageStructRev = 177;

} // namespace

CNodeParameterTabCtrl::CNodeParameterTabCtrl()
    : m_own(std::make_unique<Own_Hub_Position>(this)), m_external(std::make_unique<External_Hub_Position>()),
      m_supportSystem(std::make_unique<Support_System_Hub_Position>())
{
    m_pages = {{IDD_OWN_HUB_POSITION, m_own.get()},
               {IDD_EXTERNAL_HUB_POSITION, m_external.get()},
               {IDD_SUPPORT_SYSTEM_HUB_POSITION, m_supportSystem.get()}};
}

CNodeParameterTabCtrl::~CNodeParameterTabCtrl() = default;

Hub_Position* CNodeParameterTabCtrl::Page(UINT templateId) const
{
    const auto page = m_pages.find(templateId);
    return page != m_pages.end() ? page->second : nullptr;
}

Hub_Position* CNodeParameterTabCtrl::PageAt(int index) const
{
    // The order here has to match the tab indexes given in InitPages. An index outside 0 to 2,
    // such as the -1 of a tab control with no selection, yields no page.
    static constexpr UINT kTemplates[] = {IDD_OWN_HUB_POSITION, IDD_EXTERNAL_HUB_POSITION,
                                          IDD_SUPPORT_SYSTEM_HUB_POSITION};
    return index >= 0 && index < int(std::size(kTemplates)) ? Page(kTemplates[index]) : nullptr;
}

void CNodeParameterTabCtrl::InitData(const HubPositionData& data)
{
    m_own->InitData(data);
    m_external->InitData(data);
    m_supportSystem->InitData(data);
}

void CNodeParameterTabCtrl::InitPages(velk::ui::CDialog* dialog)
{
    m_dialog = dialog;
    // The support-system page is created even when its tab is left out below, because the loops
    // over `m_pages` call into it whatever the revision.
    for (const auto& [templateId, page] : m_pages)
        page->Create(templateId, dialog);
    InsertItem(0, "GSM Node");
    InsertItem(1, "External Nodes");
    if (m_own->GetStructRev() >= kSupportSystemPageStructRev)
        InsertItem(2, "Support System Hub Position");
    SetCurSel(m_current);
    CHubPositionRules::BuildExclusiveHubPositions();
}

void CNodeParameterTabCtrl::ShowCurrentPage()
{
    Hub_Position* const current = PageAt(m_current);
    if (current == nullptr || m_dialog == nullptr)
        return;
    current->ShowWindow(SW_HIDE);
    const velk::ui::CRect area = DisplayAreaIn(*m_dialog);
    // The pages stay above the tab control, in front of its display area.
    for (const auto& [templateId, page] : m_pages)
        page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                           SWP_NOZORDER | SWP_HIDEWINDOW);
    // The recommendations are worked out before Update, which on the own page uses them to settle
    // the cascading order.
    current->UpdateRecommendedCascadingOrder();
    current->Update(0);
    current->ShowWindow(SW_SHOW);
    // The role set on the own page decides what the support-system page enables, so the hidden
    // pages get this call too.
    for (const auto& [templateId, page] : m_pages)
        page->UpdateExternalVisible();
}

bool CNodeParameterTabCtrl::OnSelChanging()
{
    Hub_Position* const current = PageAt(m_current);
    return current != nullptr && !current->UpdateData(TRUE);
}

void CNodeParameterTabCtrl::OnSelChange()
{
    const int wanted = GetCurSel();
    if (wanted == m_current)
        return;
    m_current = wanted;
    if (Hub_Position* const page = PageAt(m_current))
        page->UpdateData(FALSE);
    ShowCurrentPage();
}

void CNodeParameterTabCtrl::ResetPages()
{
    for (const auto& [templateId, page] : m_pages)
    {
        // Emptying comes before Update: the own page reloads its shared cabinet identifier only
        // into an empty box, even with flag 1, and for a controller text left there would
        // overwrite the stored identifier.
        page->ResetHubPosition();
        page->Update(1);
        page->UpdateExternalVisible();
    }
}

void CNodeParameterTabCtrl::ForgetSelectedNode()
{
    m_external->ForgetSelectedNode();
}

void CNodeParameterTabCtrl::UpdatePages()
{
    for (const auto& [templateId, page] : m_pages)
        page->Update(0);
}

void CNodeParameterTabCtrl::UpdateOwnNames()
{
    m_own->UpdateLogicAndFullName();
}

void CNodeParameterTabCtrl::UpdateOwnSharedCabinetIdentifier()
{
    m_own->UpdateSharedCabinetIdentifier();
}

int CNodeParameterTabCtrl::GetAvailableHubPositions(std::vector<const HDLC_AddressTableEntry_t*>& out,
                                                    bool own, bool external, bool unit, bool all,
                                                    bool counting)
{
    return m_own->GetAvailableHubPositions(out, own, external, unit, all, counting);
}

void CNodeParameterTabCtrl::GetAvaliableShuHubPosition(CArray<int, int>& out, FuncType funcType)
{
    m_supportSystem->GetAvaliableShuHubPosition(out, funcType);
}

int CNodeParameterTabCtrl::GetMaxNoOfExternalNodes(CabinetType cabinetType)
{
    return m_own->MaxNoOfExternalNodes(cabinetType);
}
