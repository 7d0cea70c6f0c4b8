#include "velk/dialogs/power/power_and_battery_tab_ctrl.h"

#include "velk/resources/power_battery_resources.h"

#include "platform/ui/geometry.h"

using namespace velk::resources;

namespace
{

// The page of an edit field the cross-page rules read and focus: 0, 1, or -1 for another field.
int PageOfField(int id)
{
    if (id == IDC_PS_ALARM_LEVEL || id == IDC_PS_NOMINAL || id == IDC_PS_CEASE_OFFSET)
        return 0;
    if (id == IDC_PD_MAIN || id == IDC_PD_PRIORITY)
        return 1;
    return -1;
}

} // namespace

CPowerAndBatteryTabCtrl::CPowerAndBatteryTabCtrl()
    : m_batteryParameters(std::make_unique<CBatteryParametersView>()),
      m_batteryTypeParameters(std::make_unique<CBatteryTypeParametersView>()),
      m_powerSupply(std::make_unique<CPowerSupplyView>()),
      m_powerDistribution(std::make_unique<CPowerDistributionView>()), m_lastEdited(std::make_unique<int>(0))
{
    m_powerSupply->SetRef(m_lastEdited.get());
    m_powerDistribution->SetRef(m_lastEdited.get());
    m_batteryTypeParameters->SetBatteryParameters(m_batteryParameters->GetBatteryParameters());
    m_batteryTypeParameters->SetBatteryParameters(m_batteryParameters->GetBatteryParameters3());
    m_batteryTypeParameters->SetRecordsRead(m_batteryParameters->ParametersRead(),
                                            m_batteryParameters->Parameters52Read(),
                                            m_batteryParameters->SharedRead());
}

CPowerAndBatteryTabCtrl::~CPowerAndBatteryTabCtrl() = default;

velk::ui::CDialog* CPowerAndBatteryTabCtrl::Page(int index) const
{
    switch (index)
    {
    case 0:
        return m_powerSupply.get();
    case 1:
        return m_powerDistribution.get();
    case 2:
        return m_batteryParameters.get();
    case 3:
        return m_batteryTypeParameters.get();
    default:
        return nullptr;
    }
}

void CPowerAndBatteryTabCtrl::InitDialogs(velk::ui::CDialog* dialog)
{
    m_dialog = dialog;
    static constexpr UINT kTemplates[kPageCount] = {IDD_POWER_SUPPLY, IDD_POWER_DISTRIBUTION,
                                                    IDD_BATTERY_PARAMETERS, IDD_BATTERY_TYPE_PARAMETERS};
    for (int index = 0; index < kPageCount; ++index)
        Page(index)->Create(kTemplates[index], dialog);
    InsertItem(0, "Power supply");
    InsertItem(1, "Power distribution");
    InsertItem(2, "Battery parameters");
    InsertItem(3, "Battery type parameters");
    SetCurSel(m_current);
}

velk::ui::CRect CPowerAndBatteryTabCtrl::DisplayArea()
{
    velk::ui::CRect area;
    GetClientRect(&area);
    AdjustRect(FALSE, &area);
    velk::ui::CRect placed;
    GetWindowRect(&placed);
    m_dialog->ScreenToClient(&placed);
    area.OffsetRect(placed.left, placed.top);
    return area;
}

void CPowerAndBatteryTabCtrl::PlaceMovedTabDialogs()
{
    if (m_dialog == nullptr || DisplayArea() == m_placed)
        return;
    ActivateTabDialogs();
    UpdateWindow();
}

void CPowerAndBatteryTabCtrl::ActivateTabDialogs()
{
    velk::ui::CDialog* const selected = Page(GetCurSel());
    if (m_dialog == nullptr)
        return;
    const velk::ui::CRect area = DisplayArea();
    m_placed = area;
    for (int index = 0; index < kPageCount; ++index)
        Page(index)->SetWindowPos(&velk::ui::CWnd::wndTop, area.left, area.top, area.Width(), area.Height(),
                                  SWP_HIDEWINDOW);
    if (selected != nullptr)
        selected->SetWindowPos(&velk::ui::CWnd::wndTop, area.left, area.top, area.Width(), area.Height(),
                               SWP_SHOWWINDOW);
}

bool CPowerAndBatteryTabCtrl::ValidatePage(int index)
{
    switch (index)
    {
    case 0:
        return m_powerSupply->CheckUserInput() && m_powerSupply->UpdateData(TRUE);
    case 1:
        return m_powerDistribution->CheckUserInput() && m_powerDistribution->UpdateData(TRUE);
    case 2:
        return m_batteryParameters->UpdateData(TRUE) != FALSE;
    case 3:
        return m_batteryTypeParameters->CheckUserInput() && m_batteryTypeParameters->UpdateData(TRUE);
    default:
        return false;
    }
}

bool CPowerAndBatteryTabCtrl::OnSelChanging()
{
    return !ValidatePage(m_current);
}

void CPowerAndBatteryTabCtrl::OnSelchange()
{
    m_current = GetCurSel();
    if (velk::ui::CDialog* const page = Page(m_current))
        page->UpdateData(FALSE);
    ActivateTabDialogs();
}

bool CPowerAndBatteryTabCtrl::ValidateTab()
{
    return ValidatePage(GetCurSel());
}

bool CPowerAndBatteryTabCtrl::ValidateSiteSpecificData()
{
    return m_batteryParameters->ValidateSiteSpecificData();
}

void CPowerAndBatteryTabCtrl::UpdateIdb(CString& errors)
{
    m_powerSupply->UpdateIdb(errors);
    m_powerDistribution->UpdateIdb(errors);
    m_batteryParameters->UpdateIdb(errors);
}

int CPowerAndBatteryTabCtrl::ShowLastEditedField()
{
    const int id = *m_lastEdited;
    const int page = PageOfField(id);
    if (page < 0)
        return 0;
    power_battery::SelectField(*Page(page), id);
    return page;
}

void CPowerAndBatteryTabCtrl::RefreshSelectedTab()
{
    if (GetCurSel() == m_current)
        return;
    m_current = GetCurSel();
    ActivateTabDialogs();
}

CString CPowerAndBatteryTabCtrl::ReadFailures() const
{
    return m_powerSupply->ReadFailures() + m_powerDistribution->ReadFailures() +
           m_batteryParameters->ReadFailures();
}

CString CPowerAndBatteryTabCtrl::FieldText(int id) const
{
    velk::ui::CDialog* const page = Page(PageOfField(id));
    return page != nullptr ? page->GetDlgItemText(id) : CString();
}
