/*
 * Moves two values per battery group between the shared records, the page's members and the
 * controls. OnInitDialog decides whether the date pickers are live and copies the dates in, then
 * OnReset loads the alarm values from the records and fills the screen. On the way back,
 * DoDataExchange reads and range-checks the fields, and StoreGroups copies the members into the
 * records and the date map. The m_dateTaken flags tie these steps together, since a picker is
 * exchanged only once its group has a date.
 */
#include "velk/dialogs/battery/auxiliary_view.h"

#include "velk/dialogs/define_dialog.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/resources/define_dialog_resources.h"

#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/date_time_ctrl.h"

#include <iterator>

using namespace velk::resources;

namespace
{

constexpr int kRaise[2] = {IDC_ALARM_RAISE, IDC_ALARM_RAISE2};
constexpr int kDate[2] = {IDC_IN_SERVICE, IDC_IN_SERVICE2};
constexpr int kFirstGroup[] = {IDC_BATTERY_GROUP1, IDC_ALARM_RAISE_LABEL, IDC_IN_SERVICE_LABEL,
                               IDC_ALARM_RAISE, IDC_IN_SERVICE};
constexpr int kSecondGroup[] = {IDC_BATTERY_GROUP2, IDC_ALARM_RAISE2_LABEL, IDC_IN_SERVICE2_LABEL,
                                IDC_ALARM_RAISE2, IDC_IN_SERVICE2};
const velk::ui::COleDateTime kEarliestDate(2000, 1, 1, 0, 0, 0);

} // namespace

CAuxiliaryView::CAuxiliaryView(BatteryPassiveDataMap* records, SystemVoltageMap* systemVoltages,
                               ServiceDate* serviceDates, velk::ui::CWnd* parent)
    : CBatteryParametersDialog(records, systemVoltages, serviceDates, parent, IDD_AUXILIARY)
{
    for (velk::ui::COleDateTime& date : m_inService)
        date.SetStatus(velk::ui::COleDateTime::invalid);
}

const velk::ui::CommandMap* CAuxiliaryView::GetCommandMap() const
{
    using Self = CAuxiliaryView;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {velk::ui::OnClicked<Self>(IDC_DEFINE_RESET, &Self::OnReset),
         velk::ui::OnNotifyOf<Self>(DTN_DATETIMECHANGE, IDC_IN_SERVICE, &Self::OnDateChange),
         velk::ui::OnNotifyOf<Self>(DTN_DATETIMECHANGE, IDC_IN_SERVICE2, &Self::OnDateChange)}};
    return &map;
}

BOOL CAuxiliaryView::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_inServiceDateFlag = define_dialog::StationHas(kcBatteryInServiceDate);
    // Without both a connected station and the in-service date flag, the pickers are disabled and
    // no date is taken from the map.
    const bool dates = define_dialog::StationConnected() && m_inServiceDateFlag;
    const int groups = SecondGroupShown() ? 2 : 1;
    for (int group = 0; group < groups; ++group)
    {
        auto* const picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(GetDlgItem(kDate[group]));
        if (picker == nullptr)
            continue;
        picker->SetFormat("yyyy-MM-dd");
        if (!dates)
        {
            EnableCtrl(kDate[group], false);
            continue;
        }
        picker->SetRange(&kEarliestDate, nullptr);
        if (static_cast<int>(m_serviceDates->size()) > group)
        {
            // Dates are matched to groups by position in the map, not by key: group 1 takes the
            // second entry, and a map of one entry leaves it unset.
            m_inService[group] = std::next(m_serviceDates->begin(), group)->second;
            m_dateTaken[group] = m_inService[group].GetStatus() == velk::ui::COleDateTime::valid;
            if (m_dateTaken[group])
                picker->SetTime(m_inService[group]);
        }
    }
    LayOutGroups({kFirstGroup, kSecondGroup, IDC_IN_SERVICE});
    // Comes last because it ends in UpdateData(FALSE), which relies on the m_dateTaken flags set
    // above.
    OnReset();
    return TRUE;
}

void CAuxiliaryView::OnDateChange(NMHDR* header, LRESULT* result)
{
    // Marks the group as dated; the picked value itself reaches m_inService at the next
    // UpdateData(TRUE).
    if (header != nullptr)
        m_dateTaken[header->idFrom == IDC_IN_SERVICE2 ? 1 : 0] = true;
    *result = 0;
}

void CAuxiliaryView::OnReset()
{
    for (int group = 0; group < 2; ++group)
    {
        const BatteryPassiveData* const record = RecordOf(group);
        if (record == nullptr)
            break;
        m_alarmRaise[group] = record->field4;
        // No control shows this value: it is held here so that StoreGroups can write it back.
        m_alarmCease[group] = record->field5;
    }
    UpdateData(FALSE);
}

void CAuxiliaryView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    const int groups = SecondGroupShown() ? 2 : 1;
    for (int group = 0; group < groups; ++group)
    {
        velk::ui::DDX_Text(dx, kRaise[group], m_alarmRaise[group]);
        // Follows its own field's exchange because it checks the number just read: 55 and 60 pass,
        // 54 and 61 do not.
        velk::ui::DDV_MinMaxInt(dx, m_alarmRaise[group], 55, 60);
        // A picker that stands for no date gives none.
        if (m_dateTaken[group])
            velk::ui::DDX_DateTimeCtrl(dx, kDate[group], m_inService[group]);
    }
}

bool CAuxiliaryView::CheckUserInput()
{
    return FieldsHoldNumbers(kRaise, kSecondGroup);
}

bool CAuxiliaryView::StoreGroups()
{
    for (int group = 0; group < 2; ++group)
    {
        BatteryPassiveData* const record = RecordOf(group);
        if (record == nullptr)
            break;
        record->field4 = static_cast<WORD>(m_alarmRaise[group]);
        record->field5 = static_cast<WORD>(m_alarmCease[group]);
    }
    auto date = m_serviceDates->begin();
    // Ends at two groups or at the map's last entry, whichever comes first, so entries are
    // overwritten but never added.
    for (int group = 0; group < 2 && date != m_serviceDates->end(); ++group, ++date)
        date->second = m_inService[group];
    return true;
}
