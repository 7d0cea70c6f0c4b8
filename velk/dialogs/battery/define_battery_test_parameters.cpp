/*
 * Edits the battery test record: limits, test mode, start day, start time and the months in which
 * tests start. Automation values go to m_macroRecord, and the window works on m_record, with the
 * months split over m_selected and m_notSelected and the time kept in m_startTime. ShowValues
 * spreads a loaded record over these members and the controls, and StoreControls gathers them
 * again before writing. SelectedMonths and DayRefusal serve both the window and the windowless
 * MacroOK, so the two hold to the same rules for months and day.
 */
#include "velk/dialogs/battery/define_battery_test_parameters.h"

#include "velk/dialogs/battery/define_battery_backup_time_test_dialog.h"
#include "velk/facade/app_call.h"
#include "velk/operation/display/battery_test_registration.h"
#include "velk/resources/battery_test_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/date_time_ctrl.h"

#include <algorithm>

using namespace velk::resources;
using velk::ui::COleDateTime;

namespace
{

constexpr int kLongestBackupTime = 10080;
constexpr int kHighestHealth = 100;
constexpr int kLastDay = 31;
// The mode in which SetWindowsEnable opens the month, day and time controls.
constexpr int kConfigured = 1;
// Modes 0 to 2 can be chosen; this one ends the list in the window and is refused from automation.
constexpr int kUnknownMode = 3;

const char kNotCapable[] = "The Kolm is not capable of setting battery test parameters\r\n"
                           "in connected state.\r\n";
const char kUnableToSet[] = "Unable to set Battery Test Parameters\r\n ";
const char kWrongParameters[] = "\r\n\r\nThe following parameters were not correct:\r\n";
const char kDateNotCorrect[] = "Selected Date is not correct";
const char kNoMonth[] = "No Battery test month is selected";
const char kTimeZero[] = "Battery test time must be > 00:00 h";

// Help by the control that asked: a label gives its field's context, the month controls the lists'.
const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_BTP_BACKUP_TIME_LABEL, IDC_BTP_BACKUP_TIME},
    {IDC_BTP_BACKUP_TIME, IDC_BTP_BACKUP_TIME},
    {IDC_BTP_HEALTH, IDC_BTP_HEALTH},
    {IDC_BTP_HEALTH_LABEL, IDC_BTP_HEALTH},
    {IDC_BTP_START_DAY, IDC_BTP_START_DAY},
    {IDC_BTP_START_DAY_LABEL, IDC_BTP_START_DAY},
    {IDC_BTP_MODE_LABEL, IDC_BTP_MODE},
    {IDC_BTP_MODE, IDC_BTP_MODE},
    {IDC_BTP_START_TIME, IDC_BTP_START_TIME},
    {-1, IDC_BTP_START_TIME},
    {IDC_BTP_NOT_SELECTED, IDC_BTP_NOT_SELECTED},
    {IDC_BTP_MONTH_LABEL, IDC_BTP_NOT_SELECTED},
    {IDC_BTP_TO_NOT_SELECTED, IDC_BTP_NOT_SELECTED},
    {IDC_BTP_TO_SELECTED, IDC_BTP_NOT_SELECTED},
    {IDC_BTP_SELECTED, IDC_BTP_NOT_SELECTED},
};

bool CapableNow()
{
    return !define_dialog::StationConnected() || define_dialog::StationHas(kcBatteryVariants);
}

velk::ui::CListBox* ListBox(velk::ui::CDialog& dialog, int id)
{
    // Null both when the control does not exist and when it is of another class, so callers test
    // the result once.
    return dynamic_cast<velk::ui::CListBox*>(dialog.GetDlgItem(id));
}

void Fill(velk::ui::CListBox* box, const std::vector<int>& months)
{
    if (box == nullptr)
        return;
    box->ResetContent();
    for (const int month : months)
    {
        CString text;
        text.Format("%d", month);
        // AddString returns the row the text landed in, which in a sorting list need not be the
        // last. The month is attached to the row as data, so Move does not depend on row order or
        // on parsing text.
        box->SetItemData(box->AddString(text), DWORD_PTR(month));
    }
}

} // namespace

CDefineBatteryTestParameters::CDefineBatteryTestParameters()
    : CDefineDialog(IDD_DEFINE_BATTERY_TEST_PARAMETERS)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_BATTERY_TEST_PARAMETERS);
}

CDefineBatteryTestParameters::~CDefineBatteryTestParameters()
{
    m_selected.clear();
    m_notSelected.clear();
    m_object = nullptr;
}

void CDefineBatteryTestParameters::InitOperations(int)
{
    using battery_test::Member;
    // Read once, so that both masks and the offer are decided on the same facts.
    const battery_test::Facts facts = battery_test::ReadFacts();
    define_dialog::RegisterEntry<CKolm_Obj>(Row(),
                                            {ID_DEFINE_BATTERY_TEST_PARAMETERS,
                                             ID_DEFINE_BATTERY_TEST_PARAMETERS_FOOTER, &Operate,
                                             battery_test::EnabledMask(Member::kDefineParameters, facts),
                                             battery_test::ExpectedMask(Member::kDefineParameters, facts)},
                                            battery_test::Offered(Member::kDefineParameters, facts));
    InstallAutomationEntries();
}

void CDefineBatteryTestParameters::Operate(CBaseObject* object)
{
    if (!CapableNow())
    {
        DisplayUserInfo(kNotCapable, MB_OK);
        return;
    }
    ShowFor(dynamic_cast<CKolm_Obj*>(object), CString());
}

bool CDefineBatteryTestParameters::Operate(CKolm_Obj* object,
                                           const VelkDefineBatteryTestParameters_Run& values)
{
    // The filler refers to the caller's values and must run before this call returns.
    return Automate(
        object, CString(),
        [&values](CDefineBatteryTestParameters& dialog) { dialog.SetMacroParameters(values); }, kNotCapable);
}

void CDefineBatteryTestParameters::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineBatteryTestParameters,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           // A block of another type gives null rather than an exception, and the
                           // entry then answers false.
                           const auto* values =
                               std::any_cast<VelkDefineBatteryTestParameters_Run>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           return values != nullptr && kolm != nullptr && Operate(kolm, *values);
                       });
}

void CDefineBatteryTestParameters::SetMacroParameters(const VelkDefineBatteryTestParameters_Run& values)
{
    m_macroRecord.minimumBackupTime = values.minimumBackupTime;
    m_macroRecord.minimumStateOfHealth = values.minimumStateOfHealth;
    m_macroRecord.testMode = values.testMode;
    m_macroRecord.testStartDay = values.testStartDay;
    // All twelve entries: one that names no month selects nothing.
    m_macroRecord.noOfMonths = VelkDefineBatteryTestParameters_Run::kMonths;
    std::copy(std::begin(values.testStartMonth), std::end(values.testStartMonth),
              std::begin(m_macroRecord.months));
    // Packed as in the backup time test: "0830" becomes 2078. Malformed text becomes 0xFFFF, which
    // the hour limit in CheckMacroData refuses.
    m_macroRecord.testStartTime = CDefineBatteryBackupTimeTestDialog::GetTime(values.testStartTime);
}

bool CDefineBatteryTestParameters::CheckMacroData()
{
    CString lines;
    const BatteryTestParameters& r = m_macroRecord;
    // The limits 0 and kLongestBackupTime themselves are accepted, as in the window's own range
    // check in DoDataExchange.
    if (r.minimumBackupTime < 0 || r.minimumBackupTime > kLongestBackupTime)
        lines += "Minimum backup time is out of range.\r\n";
    if (r.minimumStateOfHealth < 0 || r.minimumStateOfHealth > kHighestHealth)
        lines += "Minimum state of health is out of range.\r\n";
    if (r.testMode < 0 || r.testMode >= kUnknownMode)
        lines += "Test mode is out of range.\r\n";
    // Day 0 passes here; the dialog's own 1-31 check refuses it.
    if (r.testStartDay < 0 || r.testStartDay > kLastDay)
        lines += "Test start day is out of range.\r\n";
    // Only the clock range is tested: 23:59 passes, hour 24 does not. 00:00 also passes here and
    // is refused later by MacroOK.
    const bool timeValid = (r.testStartTime >> 8) <= 23 && (r.testStartTime & 0xFF) <= 59;
    if (lines.IsEmpty() && timeValid)
        return true;
    return RefuseMacroData(kWrongParameters + lines);
}

std::vector<int> CDefineBatteryTestParameters::SelectedMonths(const BatteryTestParameters& record)
{
    // The count is part of the record and may be out of range, so it is clamped before it serves
    // as the end of the search.
    const int count = std::clamp(record.noOfMonths, 0, MAX_NO_OF_TEST_START_MONTHS_DATA);
    std::vector<int> months;
    // Going through the calendar instead of the record gives an ascending list without duplicates
    // and drops entries that are no month: 5, 0, 2, 5, 13 gives 2, 5.
    for (int month = 1; month <= 12; ++month)
        if (std::find(record.months, record.months + count, month) != record.months + count)
            months.push_back(month);
    return months;
}

// Returns the text of the refusal, or null when the day suits each chosen month. It looks only at
// the ends of the short months, so the caller must already have held the day to 1-31.
const char* CDefineBatteryTestParameters::DayRefusal(int day, const std::vector<int>& months)
{
    for (const int month : months)
    {
        const bool shortMonth = month == 2 || month == 4 || month == 6 || month == 9 || month == 11;
        // Day 30 passes with April but not with February, and day 31 with neither. February ends
        // at 28 whatever the year, as the record has no year and the test must be possible in
        // each.
        if ((month == 2 && day > 28) || (shortMonth && day > 30))
            return kDateNotCorrect;
    }
    // The loop finds nothing to refuse in an empty list, so the missing month is caught here.
    return months.empty() ? kNoMonth : nullptr;
}

ServiceResult CDefineBatteryTestParameters::MacroOK()
{
    VELK_TRACE_FUNCTION("CDefineBatteryTestParameters::MacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    // What the window would refuse is not stored without one either: the months as the lists would
    // hold them, a day the chosen months have, a start time after 00:00.
    BatteryTestParameters record = m_macroRecord;
    // Works on a copy, so m_macroRecord keeps the twelve entries as they were given.
    const std::vector<int> months = SelectedMonths(record);
    record.noOfMonths = int(months.size());
    // Cleared before the copy, or old entries would remain behind the shorter list: twelve entries
    // holding only 2 and 5 become 2, 5 and ten zeros, with a count of 2.
    std::fill(std::begin(record.months), std::end(record.months), 0);
    std::copy(months.begin(), months.end(), std::begin(record.months));
    CString lines;
    // Asked first, because DayRefusal also answers an empty list and its text would then be
    // reported as a wrong date. The 1-31 test stands before DayRefusal, which relies on it.
    if (months.empty())
        lines += CString(kNoMonth) + "\r\n";
    else if (record.testStartDay < 1 || record.testStartDay > kLastDay ||
             DayRefusal(record.testStartDay, months) != nullptr)
        lines += CString(kDateNotCorrect) + "\r\n";
    // Hours and minutes are both zero only when the packed value is 0, so this matches
    // ValidateTestTime.
    if (record.testStartTime == 0)
        lines += CString(kTimeZero) + "\r\n";
    if (!lines.IsEmpty())
    {
        // The faults are collected first and told in one message; nothing is sent to the object.
        RefuseMacroData(kWrongParameters + lines);
        VELK_RETURN(srIllegalValue);
    }
    const ServiceResult result = m_object->SetKolm_BatteryTestParameters(record);
    if (result != srOK)
        DisplayUserInfo(define_dialog::FailureLine(kUnableToSet, result).GetString(), MB_OK);
    VELK_RETURN(result);
}

void CDefineBatteryTestParameters::LoadRecord()
{
    VELK_TRACE_FUNCTION("CDefineBatteryTestParameters::LoadRecord()");
    // Copies from the automation record and leaves it unchanged, so showing the values again
    // starts from what was given.
    if (m_macro != 0)
    {
        m_record.minimumBackupTime = m_macroRecord.minimumBackupTime;
        m_record.minimumStateOfHealth = m_macroRecord.minimumStateOfHealth;
        m_record.noOfMonths = m_macroRecord.noOfMonths;
        m_record.testMode = m_macroRecord.testMode;
        m_record.testStartDay = m_macroRecord.testStartDay;
        std::copy(std::begin(m_macroRecord.months), std::end(m_macroRecord.months),
                  std::begin(m_record.months));
        m_record.testStartTime = m_macroRecord.testStartTime;
        VELK_RETURN();
    }
    // A failed read is reported but does not stop ShowValues, which goes on with what m_record
    // holds.
    const ServiceResult read = m_object->GetKolm_BatteryTestParameters(m_record);
    (void)facade::NoErrorPending();
    if (read != srOK)
        DisplayUserInfo("Could not read the Battery Test Parameters.", MB_OK);
    VELK_RETURN();
}

void CDefineBatteryTestParameters::ShowValues()
{
    // Emptied first, since the method can run more than once: the months not selected are appended
    // below and would otherwise appear twice.
    m_selected.clear();
    m_notSelected.clear();
    Fill(ListBox(*this, IDC_BTP_SELECTED), m_selected);
    Fill(ListBox(*this, IDC_BTP_NOT_SELECTED), m_notSelected);
    auto* const mode = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_BTP_MODE));
    if (mode != nullptr)
        mode->ResetContent();
    // Hours and minutes only, because the packed start time has no room for seconds.
    if (auto* picker = dynamic_cast<velk::ui::CDateTimeCtrl*>(GetDlgItem(IDC_BTP_START_TIME)))
        picker->SetFormat("HH:mm");
    LoadRecord();
    m_selected = SelectedMonths(m_record);
    // The second list is the rest of the year, so each month stands in exactly one of the two.
    for (int month = 1; month <= 12; ++month)
        if (std::find(m_selected.begin(), m_selected.end(), month) == m_selected.end())
            m_notSelected.push_back(month);
    FillMonthLists();
    for (int i = 0; mode != nullptr && i < g_testModeConvTableObj.GetSize(allRows); ++i)
    {
        // Entries from the unknown mode onwards are not offered. The row to select is the one
        // AddString returned, not i, as the two can differ in a sorted box. A mode that is not in
        // the list leaves the box without a selection.
        const int id = g_testModeConvTableObj.IndexToID(i);
        if (id == kUnknownMode)
            break;
        const int item = mode->AddString(g_testModeConvTableObj.IndexToText(i));
        if (id == m_record.testMode)
            mode->SetCurSel(item);
    }
    // The date is just a carrier for the picker; hour and minute are what gets read back. A packed
    // 2078 splits into 8 and 30.
    m_startTime =
        COleDateTime(9999, 1, 1, (m_record.testStartTime >> 8) & 0xFF, m_record.testStartTime & 0xFF, 0);
    // Moves m_record and m_startTime into the controls, so both must be complete by now.
    UpdateData(FALSE);
    // Last, because it depends on the mode selected above.
    SetWindowsEnable();
}

void CDefineBatteryTestParameters::FillMonthLists()
{
    // Sorted as numbers, so 10 follows 9; sorted as text it would come before 2.
    std::sort(m_selected.begin(), m_selected.end());
    std::sort(m_notSelected.begin(), m_notSelected.end());
    Fill(ListBox(*this, IDC_BTP_SELECTED), m_selected);
    Fill(ListBox(*this, IDC_BTP_NOT_SELECTED), m_notSelected);
}

void CDefineBatteryTestParameters::OnToNotSelected()
{
    Move(IDC_BTP_SELECTED, m_selected, m_notSelected);
}

void CDefineBatteryTestParameters::OnToSelected()
{
    Move(IDC_BTP_NOT_SELECTED, m_notSelected, m_selected);
}

// Moves the months selected in one list box to the other vector and then redraws both boxes. Both
// directions use it, with the vectors exchanged.
void CDefineBatteryTestParameters::Move(int box, std::vector<int>& from, std::vector<int>& to)
{
    velk::ui::CListBox* const list = ListBox(*this, box);
    if (list == nullptr)
        return;
    // GetSelCount gives a negative number for an error, which becomes zero rows here, so nothing
    // is moved.
    std::vector<int> rows(std::max(list->GetSelCount(), 0));
    if (!rows.empty())
        list->GetSelItems(int(rows.size()), rows.data());
    for (const int row : rows)
    {
        // The boxes are left as they are during the loop, so the row numbers collected above stay
        // valid while the vectors change.
        const int month = int(list->GetItemData(row));
        // A month is added to one vector only after it was found and erased in the other, which
        // keeps it from standing in both.
        if (const auto at = std::find(from.begin(), from.end(), month); at != from.end())
        {
            from.erase(at);
            to.push_back(month);
        }
    }
    FillMonthLists();
}

void CDefineBatteryTestParameters::OnModeChange()
{
    SetWindowsEnable();
}

void CDefineBatteryTestParameters::SetWindowsEnable()
{
    auto* const mode = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_BTP_MODE));
    CString text;
    if (mode != nullptr && mode->GetCurSel() >= 0)
        mode->GetLBText(mode->GetCurSel(), text);
    // The text is turned back into an ID through the same table that filled the box, so the row
    // number plays no part.
    const BOOL configured = g_testModeConvTableObj.TextToID(text) == kConfigured ? TRUE : FALSE;
    // Disabling blocks input only; StoreControls still reads and checks the day, time and months
    // in the other modes.
    for (const int id : {IDC_BTP_SELECTED, IDC_BTP_NOT_SELECTED, IDC_BTP_START_DAY, IDC_BTP_START_TIME})
        if (velk::ui::CWnd* const control = GetDlgItem(id))
            control->EnableWindow(configured);
}

void CDefineBatteryTestParameters::DoDataExchange(velk::ui::CDataExchange* dx)
{
    // Runs in both directions: ShowValues uses it to fill the controls, StoreControls to read
    // them.
    velk::ui::CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_BTP_BACKUP_TIME, m_record.minimumBackupTime);
    // Each range check directly follows the exchange of its own field, so that a refusal belongs
    // to the control just read.
    DDV_MinMaxInt(dx, m_record.minimumBackupTime, 0, kLongestBackupTime);
    DDX_Text(dx, IDC_BTP_HEALTH, m_record.minimumStateOfHealth);
    DDV_MinMaxInt(dx, m_record.minimumStateOfHealth, 0, kHighestHealth);
    DDX_Text(dx, IDC_BTP_START_DAY, m_record.testStartDay);
    // Gives DayRefusal the 1-31 range it relies on; a day of 0 ends here.
    DDV_MinMaxInt(dx, m_record.testStartDay, 1, kLastDay);
    DDX_DateTimeCtrl(dx, IDC_BTP_START_TIME, m_startTime);
}

bool CDefineBatteryTestParameters::ValidateTestTime()
{
    // Either part is enough: 00:01 and 01:00 pass, 00:00 does not.
    if (m_startTime.GetHour() != 0 || m_startTime.GetMinute() != 0)
        return true;
    DisplayUserInfo(kTimeZero, MB_ICONEXCLAMATION);
    return false;
}

bool CDefineBatteryTestParameters::ValidateDay()
{
    // Uses the day from m_record, so UpdateData must have read the controls first, but the months
    // come from m_selected, which Move keeps up to date.
    const char* const refusal = DayRefusal(m_record.testStartDay, m_selected);
    if (refusal == nullptr)
        return true;
    DisplayUserInfo(refusal, MB_ICONEXCLAMATION);
    return false;
}

void CDefineBatteryTestParameters::StoreControls()
{
    VELK_TRACE_FUNCTION("CDefineBatteryTestParameters::StoreControls()");
    // The order matters: UpdateData fills the members the two checks look at, and the first
    // refusal stops the rest, so the user gets one message at a time.
    if (!UpdateData(TRUE) || !ValidateTestTime() || !ValidateDay())
        VELK_RETURN();
    // The same packing as GetTime: 08:30 gives 8 * 256 + 30 = 2078.
    m_record.testStartTime = m_startTime.GetHour() * 256 + m_startTime.GetMinute();
    m_record.noOfMonths = int(m_selected.size());
    // Zeros the whole array first, so months taken out of the selection do not remain behind the
    // new count.
    std::fill(std::begin(m_record.months), std::end(m_record.months), 0);
    std::copy(m_selected.begin(), m_selected.end(), std::begin(m_record.months));
    CString mode;
    if (auto* box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_BTP_MODE));
        box != nullptr && box->GetCurSel() >= 0)
        box->GetLBText(box->GetCurSel(), mode);
    // Mode is the one value DoDataExchange does not carry, so it is fetched from the box here,
    // before the write.
    m_record.testMode = g_testModeConvTableObj.TextToID(mode);
    const ServiceResult result = m_object->SetKolm_BatteryTestParameters(m_record);
    // A store that failed leaves the dialog open for another try or Cancel.
    if (result != srOK)
    {
        DisplayUserInfo(define_dialog::FailureLine(kUnableToSet, result).GetString(), MB_OK);
        VELK_RETURN();
    }
    End(IDOK);
    VELK_RETURN();
}

std::span<const define_dialog::HelpGroup> CDefineBatteryTestParameters::HelpGroups() const
{
    return kHelpGroups;
}

const velk::ui::CommandMap* CDefineBatteryTestParameters::GetCommandMap() const
{
    using Self = CDefineBatteryTestParameters;
    // Built at the first call and chained to the base map. A double click in a list does the same
    // as the button that moves its selection to the other list.
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<Self>(IDC_BTP_RESET, &Self::OnReset),
            velk::ui::OnClicked<Self>(IDC_BTP_TO_NOT_SELECTED, &Self::OnToNotSelected),
            velk::ui::OnCommandOf<Self>(IDC_BTP_SELECTED, LBN_DBLCLK, &Self::OnToNotSelected),
            velk::ui::OnClicked<Self>(IDC_BTP_TO_SELECTED, &Self::OnToSelected),
            velk::ui::OnCommandOf<Self>(IDC_BTP_NOT_SELECTED, LBN_DBLCLK, &Self::OnToSelected),
            velk::ui::OnCommandOf<Self>(IDC_BTP_MODE, CBN_SELCHANGE, &Self::OnModeChange),
        }};
    return &map;
}
