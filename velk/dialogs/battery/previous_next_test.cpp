#include "velk/dialogs/battery/previous_next_test.h"

#include "velk/dialogs/define_dialog.h"
#include "velk/facade/app_call.h"
#include "velk/facade/ec_parameter_reader.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/resources/backup_time_test_resources.h"

#include "general/conv_tables.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/locale_date.h"
#include "platform/ui/ole_date_time.h"

#include <algorithm>
#include <iterator>

using namespace velk::resources;
using velk::ui::COleDateTime;

namespace
{

const char kDateId[] = "EE0026";
const char kDurationId[] = "EE0027";
const char kOutcomeId[] = "EE0028";

struct OutcomeText
{
    int code;
    const char* text;
};
constexpr OutcomeText kOutcomes[] = {
    {0, "Passed"}, {1, "Failed"}, {2, "Not complete"}, {3, "Not complete"}, {4, "Not complete"},
};
const char kUndefinedOutcome[] = "Undefined";

} // namespace

PreviousBackupTest DecodePreviousBackupTest(const SpecificDynamic_EC_Parameters& record)
{
    PreviousBackupTest test;
    facade::CEC_ParameterReader reader(record);
    facade::EC_ParameterItem item;
    while (reader.Next(item))
    {
        if (item.id == kDateId && item.Holds(3))
            test.date = std::array<BYTE, 3>{item.Byte(0), item.Byte(1), item.Byte(2)};
        else if (item.id == kDurationId && item.Holds(2))
            test.duration = std::array<BYTE, 2>{item.Byte(0), item.Byte(1)};
        else if (item.id == kOutcomeId && item.Holds(1))
            test.outcome = item.Byte(0);
    }
    return test;
}

COleDateTime NextTestDate(int year, int month, int day, int interval)
{
    return COleDateTime(year, month, day, 0, 0, 0) + velk::ui::COleDateTimeSpan(interval - 1, 0, 0, 0);
}

bool ReadPreviousBackupTest(PreviousBackupTest& test)
{
    VELK_TRACE_FUNCTION("ReadPreviousBackupTest()");
    CObjectManager* const objects = CObjectManager::Get();
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (!define_dialog::StationConnected() || objects == nullptr || idb == nullptr)
        VELK_RETURN(false);
    const CabinetType type = idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet);
    SpecificDynamic_EC_Parameters record;
    ServiceResult result = srError;
    if (IsIn(kBatteryTestEcuCabinets, type))
    {
        CECU_Obj* const ecu = objects->GetECU_Obj(0);
        if (ecu != nullptr)
            result = ecu->GetBatteryBackupTimeTestResult(record);
    }
    else if (IsIn(kBatteryTestDxuCabinets, type))
    {
        CDXU_Obj* const dxu = objects->GetDXU_Obj();
        if (dxu != nullptr)
            result = dxu->GetBatteryBackupTimeTestResult(record);
    }
    (void)facade::NoErrorPending();
    if (result != srOK)
        VELK_RETURN(false);
    test = DecodePreviousBackupTest(record);
    VELK_RETURN(true);
}

std::array<int, 3> PreviousTestDay(const std::array<BYTE, 3>& date)
{
    const int year = 2000 + date[0];
    const int month = date[1];
    const int day = date[2];
    if (month < 1 || month > 12 || day < 1 || day > 31 ||
        COleDateTime(year, month, day, 0, 0, 0).GetStatus() != COleDateTime::valid)
        return {2000, 1, 1};
    return {year, month, day};
}

void PreviousTestTexts(const PreviousBackupTest& test, CString& duration, CString& outcome)
{
    if (test.duration)
        duration.Format("%.2d:%.2d", (*test.duration)[0], (*test.duration)[1]);
    if (!test.outcome)
        return;
    outcome = kUndefinedOutcome;
    for (const OutcomeText& row : kOutcomes)
        if (row.code == *test.outcome)
            outcome = row.text;
}

CPreviousNextTest::CPreviousNextTest() : CBackupTimeDialog(IDD_PREVIOUS_NEXT_TEST) {}

BOOL CPreviousNextTest::OnInitDialog()
{
    CBackupTimeDialog::OnInitDialog();
    OnReset();
    return TRUE;
}

void CPreviousNextTest::OnReset()
{
    GetPrevTest();
    UpdateData(FALSE);
}

void CPreviousNextTest::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CBackupTimeDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_BT_PREVIOUS_DATE, m_previousDate);
    DDX_Text(dx, IDC_BT_PREVIOUS_RESULT, m_previousResult);
    DDX_Text(dx, IDC_BT_PREVIOUS_DURATION, m_previousDuration);
    DDX_Text(dx, IDC_BT_NEXT_DATE, m_nextDate);
    DDX_Text(dx, IDC_BT_NEXT_TIME, m_nextTime);
}

void CPreviousNextTest::GetPrevTest()
{
    PreviousBackupTest test;
    if (!ReadPreviousBackupTest(test))
        return;
    if (test.date)
    {
        const std::array<int, 3> day = PreviousTestDay(*test.date);
        m_previousDate = velk::ui::ShortDateText(day[0], day[1], day[2]);
        GetNextTest(day[0], day[1], day[2]);
    }
    PreviousTestTexts(test, m_previousDuration, m_previousResult);
}

void CPreviousNextTest::GetNextTest(int year, int month, int day)
{
    const int interval = m_record != nullptr ? m_record->intervalDays : 0;
    const COleDateTime next = NextTestDate(year, month, day, interval);
    m_nextDate = velk::ui::ShortDateText(next.GetYear(), next.GetMonth(), next.GetDay());
    const CString time = m_record != nullptr ? m_record->startTime : CString();
    m_nextTime = time.Left(2) + ":" + time.Mid(2);
}
