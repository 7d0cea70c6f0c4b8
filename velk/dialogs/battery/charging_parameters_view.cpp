#include "velk/dialogs/battery/charging_parameters_view.h"
#include "velk/dialogs/battery/battery_parameter_reads.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/resources/define_dialog_resources.h"

#include "general/conv_tables.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/date_time_ctrl.h"

using namespace velk::resources;

namespace
{

// A group's controls: the list, then the first-boost date, days between, boost time and boost event,
// each field with its label.
struct ChargingGroup
{
    int mode;
    int date;
    int dateLabel;
    int days;
    int daysLabel;
    int time;
    int timeLabel;
    int event;
    int eventLabel;
};
constexpr ChargingGroup kGroups[2] = {
    {IDC_CHARGING_MODE, IDC_FIRST_BOOST, IDC_FIRST_BOOST_LABEL, IDC_DAYS_BETWEEN, IDC_DAYS_BETWEEN_LABEL,
     IDC_BOOST_TIME, IDC_BOOST_TIME_LABEL, IDC_BOOST_EVENT, IDC_BOOST_EVENT_LABEL},
    {IDC_CHARGING_MODE2, IDC_FIRST_BOOST2, IDC_FIRST_BOOST2_LABEL, IDC_DAYS_BETWEEN2, IDC_DAYS_BETWEEN2_LABEL,
     IDC_BOOST_TIME2, IDC_BOOST_TIME2_LABEL, IDC_BOOST_EVENT2, IDC_BOOST_EVENT2_LABEL},
};
constexpr int kFirstGroup[] = {IDC_BATTERY_GROUP1,     IDC_CHARGING_MODE_LABEL, IDC_FIRST_BOOST_LABEL,
                               IDC_DAYS_BETWEEN_LABEL, IDC_BOOST_TIME_LABEL,    IDC_BOOST_EVENT_LABEL,
                               IDC_CHARGING_MODE,      IDC_DAYS_BETWEEN,        IDC_BOOST_TIME,
                               IDC_BOOST_EVENT,        IDC_FIRST_BOOST};
constexpr int kSecondGroup[] = {IDC_BATTERY_GROUP2,      IDC_CHARGING_MODE2_LABEL, IDC_FIRST_BOOST2_LABEL,
                                IDC_DAYS_BETWEEN2_LABEL, IDC_BOOST_TIME2_LABEL,    IDC_BOOST_EVENT2_LABEL,
                                IDC_CHARGING_MODE2,      IDC_DAYS_BETWEEN2,        IDC_BOOST_TIME2,
                                IDC_BOOST_EVENT2,        IDC_FIRST_BOOST2};
constexpr int kNumberOrder[] = {IDC_BOOST_EVENT, IDC_BOOST_EVENT2, IDC_BOOST_TIME,
                                IDC_BOOST_TIME2, IDC_DAYS_BETWEEN, IDC_DAYS_BETWEEN2};

constexpr StructRev kBoostRev = 94;
const velk::ui::COleDateTime kEarliestDate(2000, 1, 1, 0, 0, 0);

StructRev Revision()
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    return idb != nullptr ? idb->GetStructRev() : StructRev(0);
}

// A packed first-boost date as a date of this century (at least 2000); a month or day the
// calendar lacks becomes 1.
velk::ui::COleDateTime FirstBoostDate(DWORD packed)
{
    const int century = velk::ui::COleDateTime::GetCurrentTime().GetYear() / 100 * 100;
    int year = static_cast<int>((packed >> 16) & 0xFF) + century;
    if (year < 2000)
        year = 2000;
    int month = static_cast<int>((packed >> 8) & 0xFF);
    int day = static_cast<int>(packed & 0xFF);
    if (month < 1 || month > 12)
        month = 1;
    if (day == 0 || day > 31)
        day = 1;
    velk::ui::COleDateTime date;
    if (date.SetDate(year, month, day) != 0)
        date.SetStatus(velk::ui::COleDateTime::invalid);
    return date;
}

} // namespace

CChargingParametersView::CChargingParametersView(BatteryPassiveDataMap* records,
                                                 SystemVoltageMap* systemVoltages, ServiceDate* serviceDates,
                                                 velk::ui::CWnd* parent)
    : CBatteryParametersDialog(records, systemVoltages, serviceDates, parent, IDD_CHARGING_PARAMETERS)
{
    m_firstBoost[0] = velk::ui::COleDateTime::GetCurrentTime();
    m_firstBoost[1] = m_firstBoost[0];
}

const velk::ui::CommandMap* CChargingParametersView::GetCommandMap() const
{
    using Self = CChargingParametersView;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {velk::ui::OnClicked<Self>(IDC_DEFINE_RESET, &Self::OnReset),
         velk::ui::OnCommandOf<Self>(IDC_CHARGING_MODE, CBN_SELCHANGE, &Self::OnCbnSelchangeChargingMode),
         velk::ui::OnCommandOf<Self>(IDC_CHARGING_MODE2, CBN_SELCHANGE, &Self::OnCbnSelchangeChargingMode)}};
    return &map;
}

BOOL CChargingParametersView::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool second = SecondGroupShown();
    for (int group = 0; group < (second ? 2 : 1); ++group)
        if (auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(GetDlgItem(kGroups[group].date)))
        {
            picker->SetFormat("yyyy-MM-dd");
            picker->SetRange(&kEarliestDate, nullptr);
        }
    LayOutGroups({kFirstGroup, kSecondGroup, IDC_BOOST_EVENT});
    OnReset();
    return TRUE;
}

void CChargingParametersView::OnReset()
{
    const StructRev rev = Revision();
    for (int group = 0; group < 2; ++group)
    {
        const BatteryPassiveData* const record = RecordOf(group);
        if (record == nullptr)
            break;
        const ChargingGroup& g = kGroups[group];
        if (auto* list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(g.mode)))
        {
            list->ResetContent();
            for (const int mode : ChargingModeChoices(int(rev), record->field6))
            {
                const int item = list->AddString(g_ChargingModeConvTableObj.IndexToText(mode).GetString());
                list->SetItemData(item, static_cast<DWORD_PTR>(mode));
                if (mode == record->field6)
                    list->SetCurSel(item);
            }
        }
        OnCbnSelchangeChargingMode();
        if (rev < kBoostRev)
        {
            if (auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(GetDlgItem(g.date)))
                picker->SetFormat("'Undefined      'yyyy-MM-dd");
            EnableCtrl(g.date, false);
            EnableCtrl(g.dateLabel, false);
            m_boostTime[group] = 6;
            m_boostEvent[group] = 6;
            m_daysBetween[group] = 175;
        }
        else
        {
            m_boostTime[group] = record->field11;
            m_boostEvent[group] = record->field10;
            m_daysBetween[group] = record->field9;
            m_firstBoost[group] = FirstBoostDate(record->field12);
        }
    }
    UpdateData(FALSE);
}

int CChargingParametersView::SelectedMode(int group)
{
    auto* list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(kGroups[group].mode));
    if (list == nullptr || list->GetCurSel() < 0)
        return chmTempCompensated;
    return static_cast<int>(list->GetItemData(list->GetCurSel()));
}

void CChargingParametersView::OnCbnSelchangeChargingMode()
{
    for (int group = 0; group < 2 && RecordOf(group) != nullptr; ++group)
    {
        const ChargingGroup& g = kGroups[group];
        const BoostControls enabled = BoostControlsOf(SelectedMode(group));
        const auto enable = [this](int field, int label, bool on)
        {
            EnableCtrl(field, on);
            EnableCtrl(label, on);
        };
        enable(g.date, g.dateLabel, enabled.firstBoostDate);
        enable(g.days, g.daysLabel, enabled.daysBetween);
        enable(g.event, g.eventLabel, enabled.boostEvent);
        enable(g.time, g.timeLabel, enabled.boostTime);
    }
}

void CChargingParametersView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    const int groups = SecondGroupShown() ? 2 : 1;
    for (int group = 0; group < groups; ++group)
    {
        const ChargingGroup& g = kGroups[group];
        velk::ui::DDX_Text(dx, g.time, m_boostTime[group]);
        velk::ui::DDV_MinMaxUInt(dx, m_boostTime[group], 0, 24);
        velk::ui::DDX_Text(dx, g.event, m_boostEvent[group]);
        velk::ui::DDV_MinMaxUInt(dx, m_boostEvent[group], 0, 24);
        velk::ui::DDX_Text(dx, g.days, m_daysBetween[group]);
        velk::ui::DDV_MinMaxUInt(dx, m_daysBetween[group], 30, 365);
        velk::ui::DDX_DateTimeCtrl(dx, g.date, m_firstBoost[group]);
    }
}

bool CChargingParametersView::CheckUserInput()
{
    return FieldsHoldNumbers(kNumberOrder, kSecondGroup);
}

bool CChargingParametersView::CheckValues()
{
    const int thisCentury = velk::ui::COleDateTime::GetCurrentTime().GetYear() / 100;
    for (int group = 0; group < 2 && RecordOf(group) != nullptr; ++group)
    {
        const bool voltageSet =
            KeyBatterysSystemVoltage(*m_systemVoltages, std::next(m_records->begin(), group)->first)
                .has_value();
        const CString fault =
            voltageSet ? ChargingModeVoltageFault(SelectedMode(group), g_systemVoltage[group]) : CString();
        if (!fault.IsEmpty())
        {
            DisplayUserInfo(("Illegal selection.\r\n" + fault).GetString(), 0);
            m_pageToShow = 3;
            return false;
        }
        if (m_firstBoost[group].GetStatus() == velk::ui::COleDateTime::valid &&
            thisCentury < m_firstBoost[group].GetYear() / 100)
        {
            DisplayUserInfo("Note:\r\n  The century is not included in the date when it is saved.",
                            MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

bool CChargingParametersView::StoreGroups()
{
    if (!CheckValues())
        return false;
    for (int group = 0; group < 2; ++group)
    {
        BatteryPassiveData* const record = RecordOf(group);
        if (record == nullptr)
            break;
        record->field6 = static_cast<BYTE>(SelectedMode(group));
        const velk::ui::COleDateTime& date = m_firstBoost[group];
        if (date.GetStatus() == velk::ui::COleDateTime::valid)
            record->field12 = (static_cast<DWORD>(date.GetYear() % 100) << 16) |
                              (static_cast<DWORD>(date.GetMonth()) << 8) | static_cast<DWORD>(date.GetDay());
        record->field9 = static_cast<WORD>(m_daysBetween[group]);
        record->field10 = static_cast<BYTE>(m_boostEvent[group]);
        record->field11 = static_cast<BYTE>(m_boostTime[group]);
    }
    return true;
}
