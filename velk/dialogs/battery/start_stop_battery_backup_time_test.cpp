#include "velk/dialogs/battery/start_stop_battery_backup_time_test.h"

#include "velk/dialogs/battery/battery_parameter_rules.h"
#include "velk/dialogs/define_dialog.h"
#include "velk/resources/backup_time_test_resources.h"

#include "general/user_info.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/date_time_ctrl.h"

#include <cstdlib>

using namespace velk::resources;
using velk::ui::COleDateTime;

namespace
{

constexpr UINT kFirstInterval = 60;
constexpr UINT kLastInterval = 365;
constexpr double kLowestStop = 22.5;
constexpr double kHighestStop = 23.5;
constexpr int kFirstYear = 2000;

int Century(int year)
{
    return year / 100;
}

int NumberAt(const CString& text, int from)
{
    return std::atoi(text.Mid(from, 2).GetString());
}

} // namespace

CStartStopBatteryBackupTimeTest::CStartStopBatteryBackupTimeTest()
    : CBackupTimeDialog(IDD_START_STOP_BACKUP_TIME_TEST)
{
}

BOOL CStartStopBatteryBackupTimeTest::OnInitDialog()
{
    CBackupTimeDialog::OnInitDialog();
    if (define_dialog::TerminalConnected())
        m_lock = define_dialog::StationHas(kcBackupTimeCheckConnected);
    if (m_lock)
    {
        GetDlgItem(IDC_BT_STOP_VOLTAGE)->EnableWindow(FALSE);
        GetDlgItem(IDC_BT_STOP_VOLTAGE_LABEL)->EnableWindow(FALSE);
        SetDlgItemText(IDC_BT_STOP_VOLTAGE, "-");
    }
    if (auto* date = dynamic_cast<velk::ui::CDateTimeCtrl*>(GetDlgItem(IDC_BT_FIRST_DATE)))
    {
        const COleDateTime earliest(kFirstYear, 1, 1, 0, 0, 0);
        date->SetRange(&earliest, nullptr);
    }
    if (auto* time = dynamic_cast<velk::ui::CDateTimeCtrl*>(GetDlgItem(IDC_BT_TEST_TIME)))
        time->SetFormat("HH:mm");
    OnReset();
    return TRUE;
}

void CStartStopBatteryBackupTimeTest::OnReset()
{
    if (m_record == nullptr)
        return;
    // The record keeps the year without its century: the current one is taken, never before 2000.
    const int century = Century(COleDateTime::GetCurrentTime().GetYear()) * 100;
    const CString& date = m_record->startDate;
    const int year = std::max(kFirstYear, NumberAt(date, 0) + century);
    int month = NumberAt(date, 2);
    int day = NumberAt(date, 4);
    if (month < 1 || month > 12)
        month = 1;
    if (day < 1 || day > 31)
        day = 1;
    // 31 April and the like: the first of the month, as any other day that is not there.
    if (COleDateTime(year, month, day, 0, 0, 0).GetStatus() != COleDateTime::valid)
        day = 1;
    int hours = NumberAt(m_record->startTime, 0);
    int minutes = NumberAt(m_record->startTime, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        hours = minutes = 0;
    m_firstDate = COleDateTime(year, month, day, 0, 0, 0);
    m_testTime = COleDateTime(year, month, day, hours, minutes, 0);
    m_interval = m_record->intervalDays;
    m_stopVoltage = m_record->stopVoltage / 1000.0;
    UpdateData(FALSE);
}

void CStartStopBatteryBackupTimeTest::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CBackupTimeDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_BT_INTERVAL, m_interval);
    DDV_MinMaxUInt(dx, m_interval, kFirstInterval, kLastInterval);
    if (!m_lock)
    {
        DDX_Text(dx, IDC_BT_STOP_VOLTAGE, m_stopVoltage);
        DDV_MinMaxDouble(dx, m_stopVoltage, kLowestStop, kHighestStop);
    }
    DDX_DateTimeCtrl(dx, IDC_BT_FIRST_DATE, m_firstDate);
    DDX_DateTimeCtrl(dx, IDC_BT_TEST_TIME, m_testTime);
}

bool CStartStopBatteryBackupTimeTest::OnStopTestAt()
{
    velk::ui::CWnd* const edit = GetDlgItem(IDC_BT_STOP_VOLTAGE);
    if (edit == nullptr || !edit->IsWindowEnabled())
        return true;
    const CString text = edit->GetWindowText();
    bool valid = true;
    bool point = false;
    for (int i = 0; i < text.GetLength() && valid; ++i)
    {
        if (text[i] == '.' && i > 0 && !point)
            point = true;
        else
            valid = IsDigit(text[i]);
    }
    if (valid)
        return true;
    DisplayUserInfo("Please enter a valid number.", MB_OK);
    GotoDlgCtrl(edit);
    if (auto* field = dynamic_cast<velk::ui::CEdit*>(edit))
        field->SetSel(0, -1);
    return false;
}

bool CStartStopBatteryBackupTimeTest::ValidateTab()
{
    return OnStopTestAt() && UpdateData(TRUE) != FALSE;
}

bool CStartStopBatteryBackupTimeTest::SaveData()
{
    if (m_record == nullptr || !ValidateTab())
        return false;
    if (Century(m_firstDate.GetYear()) > Century(COleDateTime::GetCurrentTime().GetYear()))
        DisplayUserInfo("Note:\r\n  The century is not included in the date when it is saved.",
                        MB_ICONEXCLAMATION);
    m_record->intervalDays = static_cast<WORD>(m_interval);
    if (!m_lock)
        m_record->stopVoltage = MillivoltsFromVolts(m_stopVoltage);
    m_record->startDate = m_firstDate.Format("%y%m%d");
    m_record->startTime.Format("%.2d%.2d", m_testTime.GetHour(), m_testTime.GetMinute());
    return true;
}
