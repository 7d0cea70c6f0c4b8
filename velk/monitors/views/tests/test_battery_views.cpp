// The battery views' texts, byte for byte: the backup-time test's parameters and result, the battery
// test's result and parameters, each from its record (the station's items as bytes, packed as the
// station packs them); and the four views as the program opens them: their captions, the kind that two
// classes share, a failed read, and their pictures.
#include "views_fixture.h"

#include "velk/monitors/views/display_battery_backup_time_test_parameters_view.h"
#include "velk/monitors/views/display_battery_backup_time_test_result_view.h"
#include "velk/monitors/views/display_battery_test_parameters_view.h"
#include "velk/monitors/views/display_battery_test_result_view.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/display/display_battery_backup_time_test_parameters_operation.h"
#include "velk/operation/display/display_battery_backup_time_test_result_operation.h"

#include "velk/facade/ec_parameter_reader.h"

#include "test_support/golden_image.h"
#include "tools/station_sim/station_replies.h"

#include <QLocale>

#include <map>
#include <string>
#include <vector>

namespace
{

using station_sim::Bytes;
using station_sim::DynamicParameter;
using station_sim::RecordOf;

// All items in these tests are packed for the same unit, so a test varies just the id and the
// value bytes. The value is taken over by move, while the packing around it is left to the
// simulator's own helper.
DynamicParameter Item(const char* id, Bytes value)
{
    return station_sim::PackedParameter(ftECU, 0, id, std::move(value));
}

// Dates in a form the tests can spell out.
class SwedishDates
{
public:
    // Sets the default locale of the whole process, so the object has to live until the last text
    // with a date has been built. Under it 3 May 2017 is written 2017-05-03, the form the expected
    // lines use.
    SwedishDates() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    // Goes back to the system's locale, not to whatever default stood before, so these objects
    // must not be nested inside another locale setting.
    ~SwedishDates() { QLocale::setDefault(QLocale::system()); }
};

// The texts need the conversion tables, as the program fills them at start-up.
class BatteryTextTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite rather than before each one.
    static void SetUpTestSuite() { InitGeneral(); }
};

// Checks the text as a pure function of the record, the cabinet count and the stop voltage flag;
// no station or window is involved. The cabinet count decides how many backup time lines follow
// the four fixed ones, and the record's six entries are the upper limit: eight cabinets still give
// six lines.
TEST_F(BatteryTextTest, BackupTimeParametersByCabinetAndStopVoltage)
{
    BatteryBackupTimeTestParameters p;
    p.testEnabled = 1;
    // The date appears in the text just as it is stored, while the four digits of the time get a
    // colon: 0730 becomes 07:30.
    p.startDate = "170512";
    p.startTime = "0730";
    p.intervalDays = 90;
    // In thousandths of a volt, shown with one decimal: 48000 gives 48.0 V.
    p.stopVoltage = 48000;
    // Each entry holds the hours in its high byte and the minutes in its low byte. For i = 2 that
    // is 4 << 8 | 20 = 1044, told as 4 hours 20 minutes. All six entries differ, so a line that
    // took the wrong entry would show.
    for (int i = 0; i < 6; ++i)
        p.expectedBackupTime[i] = WORD((i + 2) << 8 | i * 10);
    BatteryBackupTimeTestParameters disabled = p;
    disabled.testEnabled = 0;
    // A value with a second decimal: 46550 is shown as 46.5 V, so the last digit is dropped and
    // not rounded up to 46.6.
    disabled.stopVoltage = 46550;
    const std::string head = "Battery backup time test: Enabled\r\nStart at: 170512  07:30\r\n"
                             "Stop at system voltage: 48.0 V\r\nTest interval: 90 days";
    std::string sixLines;
    for (int i = 0; i < 6; ++i)
        sixLines += "\r\nExpected backup time for cabinet " + std::to_string(i) + ": " +
                    std::to_string(i + 2) + " hours " + std::to_string(i * 10) + " minutes";
    struct Row
    {
        const char* what;
        // A reference, not a copy: the rows read p and disabled when the loop runs, so neither may
        // change after the table is set up.
        const BatteryBackupTimeTestParameters& parameters;
        int cabinets;
        // When true, the voltage line shows a dash and the record's own 48000 is ignored.
        bool stationsStopVoltage;
        std::string text;
    } const rows[] = {
        {"three cabinets", p, 3, false,
         head + "\r\nExpected backup time for cabinet 0: 2 hours 0 minutes"
                "\r\nExpected backup time for cabinet 1: 3 hours 10 minutes"
                "\r\nExpected backup time for cabinet 2: 4 hours 20 minutes"},
        {"no cabinet", p, 0, false, head},
        {"eight cabinets", p, 8, false, head + sixLines},
        {"the station's stop voltage", p, 0, true,
         "Battery backup time test: Enabled\r\nStart at: 170512  07:30\r\nStop at system voltage: - \r\n"
         "Test interval: 90 days"},
        {"disabled", disabled, 0, false,
         "Battery backup time test: Disabled\r\nStart at: 170512  07:30\r\nStop at system voltage: 46.5 V\r\n"
         "Test interval: 90 days"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CDisplayBatteryBackupTimeTestParametersView::ParametersText(row.parameters, row.cabinets,
                                                                              row.stationsStopVoltage)
                      .GetString(),
                  row.text)
            << row.what;
}

// The text has a fixed order of date, result and measured time, whatever order the items arrive
// in. The measured time is told for codes 0 and 1, where the test ran to its end; the rows with
// other codes leave it out even when the station sent it.
TEST_F(BatteryTextTest, BackupTimeResultFromTheStationsItems)
{
    const SwedishDates dates;
    // Year since 2000, month and day, one byte each.
    const DynamicParameter date = Item("EE0026", {17, 5, 3});
    // Hours and minutes, one byte each.
    const DynamicParameter measured = Item("EE0027", {2, 41});
    const auto result = [](BYTE code) { return Item("EE0028", {code}); };
    const std::string dateLine = "Date for test: 2017-05-03\r\n";
    // What a date outside the calendar turns into. Month 13, day 0 and day 32 each give this day
    // instead of an error, and the result line after it is still written.
    const std::string firstDay = "Date for test: 2000-01-01\r\n";
    const std::string passed = "Result: Test passed\r\n";
    const std::string measuredLine = "Measured backup time: 2 hours 41 minutes\r\n";
    struct Row
    {
        const char* what;
        // The outcome of the read counts before the items do: srCancel gives an empty text
        // although a date and a result are there, and srNotImplemented gives the one line that
        // tells why.
        ServiceResult read;
        // In the row with the short date item, the two bytes end the reading at that point: the
        // result before it is kept, the measured time after it is not shown, and the notice closes
        // the text.
        std::vector<DynamicParameter> items;
        std::string text;
    } const rows[] = {
        {"passed", srOK, {date, measured, result(0)}, dateLine + passed + measuredLine},
        {"failed, the result first",
         srOK,
         {result(1), date, measured},
         dateLine + "Result: Test failed\r\n" + measuredLine},
        {"high temperature",
         srOK,
         {date, measured, result(3)},
         dateLine + "Result: Test not completed. High battery temperature.\r\n"},
        {"code 9", srOK, {date, measured, result(9)}, dateLine + "Result: Undefined\r\n"},
        {"month 13",
         srOK,
         {Item("EE0026", {17, 13, 5}), result(2)},
         firstDay + "Result: Test not completed. EPC bus fault.\r\n"},
        {"day 0",
         srOK,
         {Item("EE0026", {17, 5, 0}), result(4)},
         firstDay + "Result: Test not completed. Test disabled.\r\n"},
        {"day 32", srOK, {Item("EE0026", {17, 5, 32})}, firstDay},
        // Stepped over by its own length, so the known items after it are read where they lie.
        {"an unknown item first",
         srOK,
         {Item("EE0099", {7, 7, 7, 7}), date, measured, result(0)},
         dateLine + passed + measuredLine},
        {"a date item cut short",
         srOK,
         {result(0), Item("EE0026", {17, 5}), measured},
         passed + "The station's answer was incomplete.\r\n"},
        {"not implemented",
         srNotImplemented,
         {},
         "Could not display Battery backup time test result: The function is not implemented in the Kolm"},
        {"cancelled", srCancel, {date, result(0)}, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            CDisplayBatteryBackupTimeTestResultView::ResultText(row.read, RecordOf(row.items)).GetString(),
            row.text)
            << row.what;

    // The record cut after its third item's value: what came, then the line that tells it.
    SpecificDynamic_EC_Parameters cut = RecordOf({result(0), date, measured});
    // One byte less is enough to make the last item incomplete. The result and the date before it
    // are still told, in the text's own order, but no measured time is guessed from what remains.
    cut.data.SetSize(cut.data.GetSize() - 1);
    EXPECT_EQ(CDisplayBatteryBackupTimeTestResultView::ResultText(srOK, cut).GetString(),
              dateLine + passed + "The station's answer was incomplete.\r\n");
}

// The 22 bytes of a test result.
Bytes TestResult(BYTE initiation, Bytes date, WORD hours, WORD minutes, std::int32_t consumed,
                 std::int32_t backup, std::int32_t nominal, BYTE health, BYTE outcome)
{
    // The layout is fixed by the order of the insertions: 1 byte initiation, 3 date, 2 hours, 2
    // minutes, three values of 4 bytes, 1 health and 1 outcome, 22 in all. A change of order here
    // shifts every later field.
    Bytes value = {initiation};
    value.insert(value.end(), date.begin(), date.end());
    // Hours and minutes take two bytes each here, unlike the backup time item, where each is a
    // single byte.
    station_sim::PutBigEndian16(value, hours);
    station_sim::PutBigEndian16(value, minutes);
    // Signed values with the high byte first, in the order consumed capacity, backup time, nominal
    // capacity.
    for (std::int32_t v : {consumed, backup, nominal})
        station_sim::PutBigEndian32(value, v);
    value.push_back(health);
    value.push_back(outcome);
    return value;
}

// The 23 bytes of the parameters used.
Bytes UsedParameters(std::int32_t capacity, Bytes date)
{
    // Sixteen filler bytes stand before the fields that the text shows; 4 bytes of capacity and 3
    // of date make up the 23. The filler is not zero, so a read at a wrong offset gives a visibly
    // wrong number.
    Bytes value(16, 0xEE);
    station_sim::PutBigEndian32(value, capacity);
    value.insert(value.end(), date.begin(), date.end());
    return value;
}

// ResultText gets its records through a callback, so the test can answer each id itself and note
// which ids were asked. The periodic result is read first, then the on demand one; the parameters
// used are asked for when at least one of the two had an outcome to show.
TEST_F(BatteryTextTest, BatteryTestResultFromTheThreeReads)
{
    // The marker for a 32-bit value that the station doesn't have; the text shows NA without a
    // unit.
    constexpr std::int32_t kNA = facade::CEC_ParameterReader::kNotAvailable32;
    // Values at the edges: 30 February is printed as it came, since day 30 and month 2 each lie in
    // range; 7 and 5 are padded to 07:05; a backup time of -5 keeps its sign; and health 100 still
    // counts as a percentage.
    const DynamicParameter periodicPassed =
        Item("EE0053", TestResult(9, {17, 2, 30}, 7, 5, kNA, -5, 100, 100, 1));
    const std::string periodicLines = "Periodic Battery Test Result: \r\n"
                                      "Initiation: ON_DEMAND_FORCED\r\n"
                                      "Date for test: 2017-02-30\r\n"
                                      "Time for test: 07:05\r\n"
                                      "Measured consumed capacity for test: NA \r\n"
                                      "Measured backup time for test: -5 minute(s)\r\n"
                                      "Estimated nominal battery capacity for test: 100 Ah\r\n"
                                      "Estimated battery state of health for test: 100%\r\n"
                                      "Outcome for test: PASSED\r\n";
    // Outcome 0 means there is nothing to tell: the heading stays and all the other fields are
    // left out, though they hold values.
    const DynamicParameter periodicUndefined = Item("EE0053", TestResult(1, {17, 2, 3}, 1, 2, 3, 4, 5, 6, 0));
    // The counterpart to the periodic item: month 0 falls back to 2000-01-01, and health 129 is
    // beyond a percentage and becomes NA.
    const DynamicParameter onDemandFailed =
        Item("EE0054", TestResult(4, {17, 0, 5}, 23, 59, 12, kNA, kNA, 129, 2));
    const std::string onDemandLines = "On Demand Battery Test Result: \r\n"
                                      "Initiation: ON_DEMAND\r\n"
                                      "Date for test: 2000-01-01\r\n"
                                      "Time for test: 23:59\r\n"
                                      "Measured consumed capacity for test: 12 Ah\r\n"
                                      "Measured backup time for test: NA \r\n"
                                      "Estimated nominal battery capacity for test: NA \r\n"
                                      "Estimated battery state of health for test: NA \r\n"
                                      "Outcome for test: FAILED\r\n";
    // The date is told as six digits, 180315, with the month padded, and not in the dashed form of
    // the result's date.
    const DynamicParameter used = Item("EE0055", UsedParameters(200, {18, 3, 15}));
    const std::string usedLines = "\r\nParameter used in Battery Test: \r\nNext schedule test date: "
                                  "180315\r\nReference battery capacity: 200 Ah\r\n";
    struct Answer
    {
        ServiceResult read;
        std::vector<DynamicParameter> items;
    };
    struct Row
    {
        const char* what;
        // An id missing here is answered with srError. The row cut short does list an on demand
        // answer, so it is the check on the asked ids that proves the reads stopped after the
        // first.
        std::map<std::string, Answer> answers; // by id asked
        std::string text;
        std::string asked;
        // Expected from ResultText's output argument. What was read before the cancel stays in the
        // text.
        bool cancelled;
    } const rows[] = {
        {"both undefined",
         {{"EE0053", {srOK, {periodicUndefined}}},
          {"EE0054", {srOK, {Item("EE0054", TestResult(0, {1, 1, 1}, 0, 0, 0, 0, 0, 0, 0))}}}},
         "Periodic Battery Test Result: \r\n\r\nOn Demand Battery Test Result: \r\n",
         "EE0053 EE0054 ",
         false},
        {"on demand failed after an undefined periodic",
         {{"EE0053", {srOK, {periodicUndefined}}},
          {"EE0054", {srOK, {onDemandFailed}}},
          {"EE0055", {srOK, {used}}}},
         "Periodic Battery Test Result: \r\n\r\n" + onDemandLines + usedLines,
         "EE0053 EE0054 EE0055 ",
         false},
        {"periodic passed, outcome 3 on demand, no parameters from the station",
         {{"EE0053", {srOK, {periodicPassed}}},
          {"EE0054", {srOK, {Item("EE0054", TestResult(1, {17, 2, 3}, 0, 0, 0, 0, 0, 0, 3))}}},
          {"EE0055", {srNotImplemented, {}}}},
         periodicLines + "\r\nOn Demand Battery Test Result: \r\n" +
             "\r\nParameter used in Battery Test: No available data \r\n",
         "EE0053 EE0054 EE0055 ",
         false},
        {"no data",
         {{"EE0053", {srNotImplemented, {}}}, {"EE0054", {srNotImplemented, {}}}},
         "\r\nPeriodic Battery Test Result: No available data\r\n"
         "\r\nOn Demand Battery Test Result: No available data\r\n",
         "EE0053 EE0054 ",
         false},
        {"an unknown item before the known one",
         {{"EE0053", {srOK, {Item("EE0077", {1, 2, 3}), periodicPassed}}},
          {"EE0054", {srNotImplemented, {}}},
          {"EE0055", {srOK, {used}}}},
         periodicLines + "\r\nOn Demand Battery Test Result: No available data\r\n" + usedLines,
         "EE0053 EE0054 EE0055 ",
         false},
        {"cancelled after the first item",
         {{"EE0053", {srOK, {periodicPassed}}}, {"EE0054", {srCancel, {}}}},
         periodicLines,
         "EE0053 EE0054 ",
         true},
        {"a result cut short ends the reads",
         {{"EE0053", {srOK, {Item("EE0053", Bytes(21, 1))}}}, {"EE0054", {srOK, {onDemandFailed}}}},
         "The station's answer was incomplete.\r\n",
         "EE0053 ",
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::string asked;
        // Starts as the opposite of what is expected, so the row passes only if ResultText sets
        // the flag itself, to true or to false.
        bool cancelled = !row.cancelled;
        const CString text = CDisplayBatteryTestResultView::ResultText(
            [&](const CString& id, SpecificDynamic_EC_Parameters& record)
            {
                // Noted before the lookup, so a request for an id that the row doesn't list also
                // shows up in the comparison.
                asked += std::string(id.GetString()) + " ";
                const auto answer = row.answers.find(id.GetString());
                if (answer == row.answers.end())
                    return srError;
                record = RecordOf(answer->second.items);
                return answer->second.read;
            },
            cancelled);
        EXPECT_EQ(text.GetString(), row.text);
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(cancelled, row.cancelled);
    }
}

// The start day, the months and the start time are told in mode 1 alone. Modes 0 and 7 end after
// the mode line, although the same record has all three filled in.
TEST_F(BatteryTextTest, BatteryTestParametersModesMonthsAndStartTime)
{
    BatteryTestParameters p;
    p.minimumBackupTime = 60;
    p.minimumStateOfHealth = 80;
    p.testStartDay = 5;
    // The count covers months[0] to months[2]. The entry between the two that are set keeps its
    // default and gives no line, so the list reads 3 and 9.
    p.noOfMonths = 3;
    p.months[0] = 3;
    p.months[2] = 9;
    p.months[3] = 11; // past the count
    // Hour in the high byte, minute in the low one: 7 << 8 | 5 = 1797, told as 07:05.
    p.testStartTime = 7 << 8 | 5;
    const std::string head = "Battery test parameters: \r\nMinimum backup time: 60 minute(s)\r\n"
                             "Minimum state of health: 80%\r\n";
    // Copied from p, so the start day and both minimums are the same and one head serves all the
    // rows.
    BatteryTestParameters every = p;
    // One more than the twelve months filled in below. The list must end with 12, so the count
    // from the record can't be trusted as a loop limit.
    every.noOfMonths = 13;
    for (int i = 0; i < 12; ++i)
        every.months[i] = i + 1;
    every.testStartTime = 10 << 8 | 30;
    every.testMode = 1;
    std::string twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += std::to_string(i) + "\r\n";
    struct Row
    {
        int mode;
        const BatteryTestParameters& parameters;
        std::string text;
    } const rows[] = {
        {0, p, head + "Test mode: Automatic \r\n"},
        {7, p, head + "Test mode: Unknown \r\n"},
        {1, p,
         head + "Test mode: Configured \r\nTest start day: 5 \r\nTest start month:  \r\n3\r\n9\r\n"
                "Test start time : 07:05"},
        {1, every,
         head + "Test mode: Configured \r\nTest start day: 5 \r\nTest start month:  \r\n" + twelve +
             "Test start time : 10:30"},
    };
    for (const Row& row : rows)
    {
        // A copy, because three rows refer to the same p and differ in nothing but the mode.
        BatteryTestParameters parameters = row.parameters;
        parameters.testMode = row.mode;
        EXPECT_EQ(CDisplayBatteryTestParametersView::ParametersText(parameters).GetString(), row.text)
            << row.mode;
    }
}

// The battery test's entries land with its operations; until then the views open as they will.
const display_operation::DisplayKind kBatteryTestParameters{
    .kind = 13, .viewClass = "CDisplayBatteryTestParametersView", .title = "Battery Test Parameters"};
// The placeholder takes the name of the unit the view is opened for, as the caption check below
// shows.
const display_operation::DisplayKind kBatteryTestResult{
    .kind = 14, .viewClass = "CDisplayBatteryTestResultView", .title = "Battery Test Result for %s"};

class BatteryViewsTest : public views_test::ViewsTest
{
protected:
    // Null when the station has no such unit or the object is of another class, so the tests
    // assert on it before they open a view.
    static CDXU_Obj* Dxu() { return dynamic_cast<CDXU_Obj*>(CObjectManager::Get()->GetRU_Obj(ftDX, 0)); }
    static std::string NameOf(CBaseObject* object)
    {
        CString name;
        object->GetName(name);
        return name.GetString();
    }
};

// Each row opens one view and then runs the other operation of the same kind. That second run has
// to end with the view already open: still one view, and the same object.
TEST_F(BatteryViewsTest, EachClassOpensUnderItsCaptionAndAnOpenViewOfItsKindServesBoth)
{
    CDXU_Obj* const dxu = Dxu();
    ASSERT_NE(dxu, nullptr);
    const std::string unit = NameOf(dxu);
    const auto backupParameters = []
    { CDisplayBatteryBackupTimeTestParametersOperation::Operate(Station()); };
    const auto testParameters = [] { display_operation::OperateDisplay(kBatteryTestParameters, Station()); };
    // The lambda keeps the bare pointer, which holds as long as the station isn't rebuilt; this
    // test builds none of its own.
    const auto backupResult = [dxu] { CDisplayBatteryBackupTimeTestResultOperation::OperateDXU(dxu); };
    const auto testResult = [dxu] { display_operation::OperateDisplay(kBatteryTestResult, dxu, ftDX); };
    struct Row
    {
        std::function<void()> open, other;
        const char* viewClass;
        std::string title;
        std::string text; // empty: not checked here
    } const rows[] = {
        {backupParameters, testParameters, "CDisplayBatteryBackupTimeTestParametersView",
         "Battery Backup Time Test Parameters", ""},
        {testParameters, backupParameters, "CDisplayBatteryTestParametersView", "Battery Test Parameters",
         ""},
        // A station without the capabilities of the reads.
        {backupResult, testResult, "CDisplayBatteryBackupTimeTestResultView",
         "Battery Backup Time Test Result for " + unit,
         "Could not display Battery backup time test result: The function is not implemented in the Kolm"},
        {testResult, backupResult, "CDisplayBatteryTestResultView", "Battery Test Result for " + unit,
         "\r\nPeriodic Battery Test Result: No available data\r\n"
         "\r\nOn Demand Battery Test Result: No available data\r\n"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.viewClass);
        // Needed between rows: the first two share a kind, so a view left over from the first
        // would serve the second's open and have the wrong class.
        COperationManager::RemoveAllViews();
        row.open();
        Pump();
        auto* const view = Newest<CRuledDisplayView>();
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->Rule().viewClass, row.viewClass);
        EXPECT_EQ(Title(view), row.title);
        if (!row.text.empty())
        {
            EXPECT_EQ(TextOf(view), row.text);
        }
        // The result views read from the station while they open; the progress dialog must be gone
        // once the open is done.
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        row.other();
        Pump();
        EXPECT_EQ(COperationManager::GetNoOfViews(), 1);
        EXPECT_EQ(Newest<CRuledDisplayView>(), view);
    }
    COperationManager::RemoveAllViews();
}

// The first part builds a new station for each row and checks how many cabinets are counted; the
// second keeps one view open and checks when its text changes.
TEST_F(BatteryViewsTest, TheParameterViewsFollowTheIdbAndCountItsCabinets)
{
    BatteryBackupTimeTestParameters backup;
    backup.testEnabled = 1;
    backup.startDate = "170512";
    backup.startTime = "0230";
    backup.intervalDays = 90;
    backup.stopVoltage = 46500;
    backup.expectedBackupTime[0] = 2 << 8 | 30;
    // No minutes set: 4 << 8 = 1024 is told as 4 hours 0 minutes, with the zero written out.
    backup.expectedBackupTime[1] = 4 << 8;
    backup.expectedBackupTime[2] = 1 << 8 | 5;
    const std::string head = "Battery backup time test: Enabled\r\nStart at: 170512  02:30\r\n"
                             "Stop at system voltage: 46.5 V\r\nTest interval: 90 days";
    const std::string cabinet0 = "\r\nExpected backup time for cabinet 0: 2 hours 30 minutes";
    const std::string cabinets3 = cabinet0 + "\r\nExpected backup time for cabinet 1: 4 hours 0 minutes" +
                                  "\r\nExpected backup time for cabinet 2: 1 hours 5 minutes";
    struct Row
    {
        const char* what;
        // Where a cabinet has sub-units, these are counted in its place: the first row gives three
        // lines, not four. A cabinet alone counts as one, and with none the text ends after the
        // interval.
        std::vector<std::tuple<int, int, char>> units;
        std::string text;
    } const rows[] = {
        {"three cabinet sub-units beside a cabinet",
         {{0, 0, 'E'}, {7, 0, 'E'}, {102, 0, 'E'}, {102, 1, 'E'}, {102, 2, 'E'}},
         head + cabinets3},
        {"one cabinet, no sub-units", {{0, 0, 'E'}, {7, 0, 'E'}}, head + cabinet0},
        {"no cabinet", {{0, 0, 'E'}}, head},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Done before the station is rebuilt, so no view of the previous row is left to serve the
        // open or to refer to the earlier station.
        COperationManager::RemoveAllViews();
        BuildStation(row.units, 2);
        // Written after the station is built and before the view opens, since the text is compared
        // without another update in between.
        ASSERT_EQ(global_IDB->SetBatteryBackupTimeTestParameters(backup), oms_kolm_result_ok);
        CDisplayBatteryBackupTimeTestParametersOperation::Operate(Station());
        Pump();
        auto* const view = Newest<CDisplayBatteryBackupTimeTestParametersView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view), row.text);
    }

    // Every operation's update rebuilds both views from the IDB.
    BatteryTestParameters test;
    test.minimumBackupTime = 45;
    test.minimumStateOfHealth = 70;
    ASSERT_EQ(global_IDB->SetKolm_BatteryTestParameters(test), oms_kolm_result_ok);
    COperationManager::RemoveAllViews();
    display_operation::OperateDisplay(kBatteryTestParameters, Station());
    Pump();
    auto* const testView = Newest<CDisplayBatteryTestParametersView>();
    ASSERT_NE(testView, nullptr);
    // The expected text comes from the view's own function, so this checks that the IDB's values
    // reach the view; the wording is checked in the text tests.
    EXPECT_EQ(TextOf(testView), CDisplayBatteryTestParametersView::ParametersText(test).GetString());
    // Changed while the view is open, so the new value can reach the text only through the update
    // that follows.
    test.minimumBackupTime = 50;
    ASSERT_EQ(global_IDB->SetKolm_BatteryTestParameters(test), oms_kolm_result_ok);
    COperationManager::Get()->Update();
    EXPECT_NE(TextOf(testView).find("Minimum backup time: 50 minute(s)"), std::string::npos);

    // A read that leaves an error pending (no IDB to read) ends the update: the text stays.
    const std::string shown = TextOf(testView);
    AnswerBoxes({});
    SetState(1);
    COperationManager::Get()->Update();
    EXPECT_EQ(TextOf(testView), shown);
    // The error left by the failed read is taken away before the views close, so it doesn't stay
    // pending beyond this check.
    ClearErrorStatus();
    COperationManager::RemoveAllViews();
}

// Both views are created directly, without an operation, so no object was ever set. The update
// must log the failed check and return instead of reading through a null pointer.
TEST_F(BatteryViewsTest, AResultViewNeverBoundSaysSo)
{
    CDisplayBatteryBackupTimeTestResultView backup;
    backup.UpdateView();
    EXPECT_NE(ErrFile().find("m_dxu_object != NULL || m_ecu_object != NULL"), std::string::npos);
    CDisplayBatteryTestResultView test;
    test.UpdateView();
    // The first view's message can't satisfy this search: it has m_dxu_object and m_ecu_object,
    // and neither contains m_object.
    EXPECT_NE(ErrFile().find("m_object != NULL"), std::string::npos);
}

// Each view as the user sees it; the samples are the margin, the edit's border and its lower right.
TEST_F(BatteryViewsTest, TheViewsPictures)
{
    CDXU_Obj* const dxu = Dxu();
    ASSERT_NE(dxu, nullptr);
    BatteryBackupTimeTestParameters parameters;
    // Default parameters are stored first, so the first picture doesn't depend on what the
    // station's IDB held.
    ASSERT_EQ(global_IDB->SetBatteryBackupTimeTestParameters(parameters), oms_kolm_result_ok);
    const std::function<void()> opens[] = {
        [] { CDisplayBatteryBackupTimeTestParametersOperation::Operate(Station()); },
        [dxu] { CDisplayBatteryBackupTimeTestResultOperation::OperateDXU(dxu); },
        [dxu] { display_operation::OperateDisplay(kBatteryTestResult, dxu, ftDX); },
        [] { display_operation::OperateDisplay(kBatteryTestParameters, Station()); },
    };
    for (const auto& open : opens)
    {
        // The first and the last entry share a kind, and each picture needs a view that was opened
        // by its own operation.
        COperationManager::RemoveAllViews();
        open();
        Pump();
        auto* const view = Newest<CRuledDisplayView>();
        ASSERT_NE(view, nullptr);
        // Set only here because the class is known once the view is open; from here on a failed
        // picture names its view.
        SCOPED_TRACE(view->Rule().viewClass);
        ExpectPicture(view);
    }
    COperationManager::RemoveAllViews();
}

} // namespace
