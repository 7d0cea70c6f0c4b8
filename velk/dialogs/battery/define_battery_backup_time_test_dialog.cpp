/*
 * Edits one backup-time test record and stores it, through a tabbed window or straight from
 * automation values. InitOperations registers the menu entry and the automation entry; the menu
 * path goes through ShowFor, the automation path through Automate with SetMacroParameters as its
 * filler. m_macroRecord keeps the automation values, while m_record is the working copy the pages
 * share, filled by LoadRecord and written by StoreControls. Expected backup times are packed with
 * hours in the high byte, and the stop voltage is held in millivolts. Both paths apply the same
 * minimum distance between stop voltage and battery disconnect level.
 */
#include "velk/dialogs/battery/define_battery_backup_time_test_dialog.h"

#include "velk/dialogs/battery/battery_parameter_rules.h"
#include "velk/dialogs/battery/expected_backup_time.h"
#include "velk/facade/app_call.h"
#include "velk/objects/units/battery.h"
#include "velk/operation/display/display_battery_backup_time_test_parameters_operation.h"
#include "velk/resources/backup_time_test_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/ole_date_time.h"

#include <cstdlib>

using namespace velk::resources;

namespace
{

// State n takes bit n - 1: state 2 gives 2, state 5 gives 16, together 18.
constexpr UINT kEnabledMask = 18; // terminal states 2 and 5
// Millivolts, both ends allowed: 22.5 V to 23.5 V.
constexpr WORD kLowestStop = 22500;
constexpr WORD kHighestStop = 23500;
constexpr WORD kFirstInterval = 60;
constexpr WORD kLastInterval = 365;
// Hours 255 and minutes 255, so the ordinary 23 and 59 limits refuse it and no separate flag is
// needed.
constexpr WORD kNoTime = 0xFFFF;

const char kNotCapable[] = "The Kolm is not capable of setting battery backup time test parameters\r\n"
                           "in connected state.\r\n";
const char kUnableToSet[] = "Unable to set Battery Backup Time Test Parameters\r\n ";
const char kWrongParameters[] = "\r\n\r\nThe following parameters were not correct:\r\n";

// Help by the control that asked: a label's and a group's controls give their field's context.
const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_BT_CABINET1_TIME, IDC_BT_CABINET0_TIME},
    {IDC_BT_CABINET0_LABEL, IDC_BT_CABINET0_TIME},
    {IDC_BT_CABINET1_LABEL, IDC_BT_CABINET0_TIME},
    {IDC_BT_CABINET0_TIME, IDC_BT_CABINET0_TIME},
    {IDC_BT_FIRST_DATE, IDC_BT_FIRST_DATE},
    {IDC_BT_FIRST_DATE_HELP, IDC_BT_FIRST_DATE},
    {IDC_BT_TEST_TIME, IDC_BT_TEST_TIME},
    {IDC_BT_ENABLE_LABEL, IDC_BT_ENABLE_YES},
    {IDC_BT_ENABLE_NO, IDC_BT_ENABLE_YES},
    {IDC_BT_ENABLE_YES, IDC_BT_ENABLE_YES},
    {IDC_BT_STOP_VOLTAGE_HELP, IDC_BT_STOP_VOLTAGE},
    {IDC_BT_STOP_VOLTAGE, IDC_BT_STOP_VOLTAGE},
    {IDC_BT_INTERVAL_HELP, IDC_BT_INTERVAL},
    {IDC_BT_INTERVAL, IDC_BT_INTERVAL},
};

bool CapableNow()
{
    // Without a connected station the capability is not asked for; with one, the station must
    // report it.
    return !define_dialog::StationConnected() || define_dialog::StationHas(kcBackupTimeTest);
}

// The highest disconnect level main (tenths of a volt) of the expected batteries that answer; 0 for none.
WORD HighestMainDisconnectLevel()
{
    CObjectManager* const objects = CObjectManager::Get();
    WORD highest = 0;
    if (objects == nullptr)
        return highest;
    for (int i = 0; i < objects->GetNoOfRU(ftBATTERY); ++i)
    {
        CBatteryObj* const battery = objects->GetBatteryObj(i);
        BatteryParams params;
        // The tests run left to right, so a missing or unexpected battery is never read, and a
        // failed read cannot raise the maximum with leftover values.
        if (battery != nullptr && battery->IsExpected() && battery->GetBatteryParameters(params) == srOK)
            highest = std::max(highest, params.field2);
    }
    (void)facade::NoErrorPending();
    return highest;
}

bool StopTooLow(WORD stopVoltage)
{
    // The two arguments differ in unit: the stop voltage is in millivolts, the disconnect level in
    // tenths of a volt. A stop at 22.5 V goes in as 22500, a level of 22.0 V as 220.
    return MainTooCloseToStopVoltage({true, stopVoltage}, HighestMainDisconnectLevel());
}

} // namespace

CDefineBatteryBackupTimeTestDialog::CDefineBatteryBackupTimeTestDialog()
    : CDefineDialog(IDD_DEFINE_BATTERY_BACKUP_TIME_TEST)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_BATTERY_BACKUP_TIME_TEST);
}

CDefineBatteryBackupTimeTestDialog::~CDefineBatteryBackupTimeTestDialog()
{
    // The Kolm object is not owned here, so the pointer is dropped without a delete.
    m_object = nullptr;
}

void CDefineBatteryBackupTimeTestDialog::InitOperations(int)
{
    define_dialog::RegisterEntry<CKolm_Obj>(Row(),
                                            {ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS,
                                             ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS_FOOTER, &Operate,
                                             kEnabledMask},
                                            CDisplayBatteryBackupTimeTestParametersOperation::Offered());
    // Installed whether or not the menu entry is offered at the moment.
    InstallAutomationEntries();
}

void CDefineBatteryBackupTimeTestDialog::Operate(CBaseObject* object)
{
    if (!CapableNow())
    {
        DisplayUserInfo(kNotCapable, MB_OK);
        return;
    }
    ShowFor(dynamic_cast<CKolm_Obj*>(object), CString());
}

bool CDefineBatteryBackupTimeTestDialog::Operate(CKolm_Obj* object,
                                                 const VelkDefineBatteryBackupTimeTestParameters_Run& values)
{
    // The lambda holds the values by reference, so it must run before this call returns.
    return Automate(
        object, CString(),
        [&values](CDefineBatteryBackupTimeTestDialog& dialog) { dialog.SetMacroParameters(values); },
        kNotCapable);
}

void CDefineBatteryBackupTimeTestDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineBatteryBackupTimeTest,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           // The pointer form of any_cast gives null for a block of another type
                           // instead of throwing; the entry then answers false, as it does for an
                           // object that is not a Kolm.
                           const auto* values =
                               std::any_cast<VelkDefineBatteryBackupTimeTestParameters_Run>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           return values != nullptr && kolm != nullptr && Operate(kolm, *values);
                       });
}

void CDefineBatteryBackupTimeTestDialog::SetMacroParameters(
    const VelkDefineBatteryBackupTimeTestParameters_Run& values)
{
    m_macroRecord.testEnabled = values.testEnabled;
    m_macroRecord.intervalDays = values.performTestEveryDay;
    // To one decimal first, as the field shows it: 22.46 V is stored as 22.5 V.
    CString volts;
    volts.Format("%.1f", static_cast<double>(values.stopTestAtVoltage));
    // Rounding comes before the range check, so it decides borderline values: 22.46 V becomes
    // 22500 and passes, 22.44 V becomes 22400 and is refused by CheckMacroData.
    m_macroRecord.stopVoltage = MillivoltsFromVolts(std::atof(volts.GetString()));
    // Start date and start time stay text and are parsed only for checking; the expected backup
    // times are packed at once.
    m_macroRecord.startDate = values.performTestFirstDate;
    m_macroRecord.startTime = values.performTestFirstTime;
    m_macroRecord.expectedBackupTime[0] = GetTime(values.expectedBackupTime1);
    m_macroRecord.expectedBackupTime[1] = GetTime(values.expectedBackupTime2);
}

WORD CDefineBatteryBackupTimeTestDialog::GetTime(const CString& text)
{
    if (text.GetLength() != 4)
        return kNoTime;
    // Checked digit by digit because atoi would also take a sign or leading blanks, such as "-1".
    for (int i = 0; i < 4; ++i)
        if (!IsDigit(text[i]))
            return kNoTime;
    const int hours = std::atoi(text.Left(2).GetString());
    const int minutes = std::atoi(text.Mid(2, 2).GetString());
    // "0830" gives 8 * 256 + 30 = 2078. Ranges are not checked here: "9999" packs as 99 and 99, so
    // callers must test hours and minutes themselves.
    return static_cast<WORD>(hours << 8 | minutes);
}

bool CDefineBatteryBackupTimeTestDialog::ValidDateTime(const CString& text, bool date)
{
    if (!date)
    {
        // Malformed text comes back as kNoTime, whose hour byte of 255 fails the test below.
        const WORD packed = GetTime(text);
        return (packed >> 8) <= 23 && (packed & 0xFF) <= 59;
    }
    if (text.GetLength() != 6)
        return false;
    for (int i = 0; i < 6; ++i)
        if (!IsDigit(text[i]))
            return false;
    // "240230" splits into 24, 2 and 30. It passes the plain limits but is refused because 30
    // February 2024 is no valid date, while "240229" is accepted.
    const int year = std::atoi(text.Left(2).GetString());
    const int month = std::atoi(text.Mid(2, 2).GetString());
    const int day = std::atoi(text.Mid(4, 2).GetString());
    // A day the month does not have (30 February) would be kept by the station as it is. The year
    // of the century is taken in the 2000s, where the leap years fall as in any century but 2100's.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           velk::ui::COleDateTime(2000 + year, month, day, 0, 0, 0).GetStatus() ==
               velk::ui::COleDateTime::valid;
}

bool CDefineBatteryBackupTimeTestDialog::CheckMacroData()
{
    // Each fault adds its line, so one refusal names them together instead of stopping at the
    // first.
    CString lines;
    const WORD stop = m_macroRecord.stopVoltage;
    const bool stopInRange = stop >= kLowestStop && stop <= kHighestStop;
    if (!stopInRange)
        lines += "Stop at system voltage parameter is out of range.\r\n";
    if (m_macroRecord.intervalDays < kFirstInterval || m_macroRecord.intervalDays > kLastInterval)
        lines += "Test interval parameter is out of range.\r\n";
    if (!ValidDateTime(m_macroRecord.startDate, true))
        lines += "Start at parameter (date) is out of range.\r\n";
    if (!ValidDateTime(m_macroRecord.startTime, false))
        lines += "Start at parameter (time) is out of range.\r\n";
    const auto validTime = [](WORD packed) { return (packed >> 8) <= 23 && (packed & 0xFF) <= 59; };
    if (!validTime(m_macroRecord.expectedBackupTime[0]))
        lines += "Expected backup time for Cabinet 0 is out of range.\r\n";
    // The second time counts only where there are two cabinets; with one cabinet the block may
    // leave it out.
    if (NumberOfBackupTimeCabinets() == 2 && !validTime(m_macroRecord.expectedBackupTime[1]))
        lines += "Expected backup time for Cabinet 1 is out of range.\r\n";
    // Compared with the batteries only once the stop voltage is in range, so one bad value does
    // not draw two lines.
    if (stopInRange && StopTooLow(stop))
        lines += "Stop at system voltage must be at least \r\n0.3 V higher than disconnect level main.\r\n";
    if (lines.IsEmpty())
        return true;
    return RefuseMacroData(kWrongParameters + lines);
}

ServiceResult CDefineBatteryBackupTimeTestDialog::MacroOK()
{
    VELK_TRACE_FUNCTION("CDefineBatteryBackupTimeTestDialog::MacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    // Writes the automation record as it stands. The limits are tested in CheckMacroData, not
    // here.
    const ServiceResult result = m_object->SetBatteryBackupTimeTestParameters(m_macroRecord);
    if (result != srOK)
        DisplayUserInfo(define_dialog::FailureLine(kUnableToSet, result).GetString(), MB_OK);
    VELK_RETURN(result);
}

bool CDefineBatteryBackupTimeTestDialog::LoadRecord()
{
    VELK_TRACE_FUNCTION("CDefineBatteryBackupTimeTestDialog::LoadRecord()");
    // The automation values take the place of a read. m_macroRecord itself is not changed by the
    // pages, so loading again brings back the values as they were given.
    if (m_macro != 0)
    {
        m_record.testEnabled = m_macroRecord.testEnabled;
        m_record.stopVoltage = m_macroRecord.stopVoltage;
        m_record.startDate = m_macroRecord.startDate;
        m_record.startTime = m_macroRecord.startTime;
        m_record.intervalDays = m_macroRecord.intervalDays;
        m_record.expectedBackupTime[0] = m_macroRecord.expectedBackupTime[0];
        m_record.expectedBackupTime[1] = m_macroRecord.expectedBackupTime[1];
        VELK_RETURN(true);
    }
    // Two kinds of failure are told apart. A pending error gives false, and the callers then leave
    // the pages alone; a bad result without one is reported, and the pages still come up with what
    // m_record holds.
    const ServiceResult read = m_object->GetBatteryBackupTimeTestParameters(m_record);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (read != srOK)
        DisplayUserInfo("Could not read the Battery Backup Time Test Parameters.", MB_OK);
    VELK_RETURN(true);
}

BOOL CDefineBatteryBackupTimeTestDialog::OnInitDialog()
{
    if (!VELK_CHECK(m_object != NULL))
        return FALSE;
    velk::ui::CDialog::OnInitDialog();
    // TRUE here leaves the window without its pages, since there is no record to show on them.
    if (!LoadRecord())
        return TRUE;
    m_tabs.SubclassDlgItem(IDC_BACKUP_TIME_TEST_TAB, this);
    // The control gets the address of m_record, so the pages and this dialog work on the same
    // record. It must be attached to its window before this, and the pages must exist before one
    // is shown.
    m_tabs.InitTabCtrl(&m_record, this);
    m_tabs.ShowPage();
    return TRUE;
}

void CDefineBatteryBackupTimeTestDialog::ShowValues()
{
    // LoadRecord refills the record the pages already point to, so refreshing them is enough.
    if (LoadRecord())
        m_tabs.RefreshAll();
}

void CDefineBatteryBackupTimeTestDialog::StoreControls()
{
    VELK_TRACE_FUNCTION("CDefineBatteryBackupTimeTestDialog::StoreControls()");
    if (!m_tabs.ValidateTab())
        VELK_RETURN();
    // Gives the index of the page that refused, or a negative number when none did. Page 0 is a
    // valid answer, hence the test for >= 0; the refusing page is brought to the front for
    // correction.
    const int refused = m_tabs.SaveAll();
    if (refused >= 0)
    {
        m_tabs.SelectPage(refused);
        VELK_RETURN();
    }
    // Must follow SaveAll, which brings the stop voltage from its page into m_record.
    if (StopTooLow(m_record.stopVoltage))
    {
        DisplayUserInfo("Stop at system voltage must be at least 0.3 V\r\nhigher than disconnect level main.",
                        MB_OK);
        VELK_RETURN();
    }
    // The window takes no input during the write, so OK cannot be pressed twice. It is enabled
    // again before any message or closing.
    EnableWindow(FALSE);
    BeginProgress("Define Battery Time Test parameters", "Setting battery time test parameters...");
    const ServiceResult result = m_object->SetBatteryBackupTimeTestParameters(m_record);
    EnableWindow(TRUE);
    EndProgress();
    // Success closes the window and a cancelled write goes through CancelWrite; any other result
    // is reported and leaves the window open with its values.
    if (result == srOK)
        End(IDOK);
    else if (result == srCancel)
        CancelWrite(IDOK);
    else
        DisplayUserInfo(define_dialog::FailureLine(kUnableToSet, result).GetString(), MB_OK);
    VELK_RETURN();
}

// The table has static storage, so the returned span stays valid after the call.
std::span<const define_dialog::HelpGroup> CDefineBatteryBackupTimeTestDialog::HelpGroups() const
{
    return kHelpGroups;
}

// For TCN_SELCHANGING a result of TRUE keeps the current page, so OnSelChanging returns true to
// stop the change.
void CDefineBatteryBackupTimeTestDialog::OnTabSelChanging(NMHDR*, LRESULT* result)
{
    *result = m_tabs.OnSelChanging() ? TRUE : FALSE;
}

void CDefineBatteryBackupTimeTestDialog::OnTabSelChange(NMHDR*, LRESULT* result)
{
    m_tabs.OnSelChange();
    *result = 0;
}

const velk::ui::CommandMap* CDefineBatteryBackupTimeTestDialog::GetCommandMap() const
{
    using Self = CDefineBatteryBackupTimeTestDialog;
    // Built once, at the first call, and chained to the base map so that the common commands still
    // arrive.
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {
            velk::ui::OnNotifyOf<Self>(TCN_SELCHANGING, IDC_BACKUP_TIME_TEST_TAB, &Self::OnTabSelChanging),
            velk::ui::OnNotifyOf<Self>(TCN_SELCHANGE, IDC_BACKUP_TIME_TEST_TAB, &Self::OnTabSelChange),
        }};
    return &map;
}
