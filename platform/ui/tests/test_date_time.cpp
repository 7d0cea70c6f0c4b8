/*
 * Checks OLE date arithmetic, the locale's short date text, the date-time picker and the exchange
 * of values between a dialog's controls and its members. The date tests work on plain values and
 * need no window. The picker tests create a CPickerDialog from the template registered in SetUp,
 * and creating it loads its members into its controls. They then act through the class library or
 * straight on the Qt widget, and compare texts, times and the notifications the dialog has
 * collected. Tests that depend on the current time install a virtual clock first.
 */
#include "platform/core/clock.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/date_time_ctrl.h"
#include "platform/ui/dialog.h"
#include "platform/ui/locale_date.h"
#include "platform/ui/message_box.h"
#include "ui_fixture.h"

#include <QDateTimeEdit>
#include <QLocale>
#include <QMessageBox>

#include <string>
#include <vector>

namespace
{

using namespace velk::ui;
using velk::ui::test::UiTest;

// ---- The OLE date ----

struct OleRow
{
    int year, month, day, hour, minute, second;
    // Whole days count from 1899-12-30, and the size of the fraction is the time of day, also
    // below zero. So -1.25 is 1899-12-29 at 06:00, a quarter into that day and not a quarter
    // before it.
    double number;
};

TEST(OleDateTime, NumbersBothWays)
{
    const OleRow rows[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},    {2000, 1, 1, 0, 0, 0, 36526.0},     {2000, 1, 1, 18, 0, 0, 36526.75},
        {1899, 12, 29, 6, 0, 0, -1.25},  {2024, 2, 29, 12, 0, 0, 45351.5},   {9999, 1, 1, 0, 0, 0, 2958101.0},
        {100, 1, 1, 0, 0, 0, -657434.0}, {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const OleRow& r : rows)
    {
        const COleDateTime built(r.year, r.month, r.day, r.hour, r.minute, r.second);
        EXPECT_EQ(built.GetStatus(), COleDateTime::valid) << r.number;
        EXPECT_DOUBLE_EQ(built.m_dt, r.number);
        const COleDateTime read(r.number);
        EXPECT_EQ(read.GetStatus(), COleDateTime::valid) << r.number;
        EXPECT_EQ((std::vector<int>{read.GetYear(), read.GetMonth(), read.GetDay(), read.GetHour(),
                                    read.GetMinute(), read.GetSecond()}),
                  (std::vector<int>{r.year, r.month, r.day, r.hour, r.minute, r.second}))
            << r.number;
    }
    EXPECT_EQ(COleDateTime(2000, 1, 1, 0, 0, 0).GetDayOfWeek(), 7) << "a Saturday";
}

TEST(OleDateTime, DaysThatDoNotExistAreInvalid)
{
    // The last column stays 0 and is not read here. 1900 has no 29 February because it divides by
    // 100 but not by 400, year 99 is one below the earliest accepted year, and hour 24 and minute
    // 60 are one past their ranges.
    const OleRow rows[] = {
        {2001, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2000, 13, 1, 0, 0, 0, 0},
        {2000, 0, 1, 0, 0, 0, 0},  {2000, 4, 31, 0, 0, 0, 0}, {99, 12, 31, 0, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0, 0}, {2000, 1, 1, 24, 0, 0, 0}, {2000, 1, 1, 0, 60, 0, 0},
    };
    for (const OleRow& r : rows)
    {
        COleDateTime date;
        EXPECT_EQ(date.SetDateTime(r.year, r.month, r.day, r.hour, r.minute, r.second), 1)
            << r.year << r.month;
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
        // A refused date answers -1 for a part and an empty text for any format, so no leftover
        // value can pass for a real day.
        EXPECT_EQ(date.GetYear(), -1);
        EXPECT_EQ(date.Format("%y%m%d"), "");
    }
    // 2958465 is 9999-12-31, so the next whole number is the first day out of range.
    EXPECT_EQ(COleDateTime(2958466.0).GetStatus(), COleDateTime::invalid) << "past 9999";
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    EXPECT_EQ(none.GetDay(), -1);
    // Null and invalid are separate states: arithmetic on a null date must stay null and not turn
    // into invalid.
    EXPECT_EQ((none + COleDateTimeSpan(1, 0, 0, 0)).GetStatus(), COleDateTime::null);
}

TEST(OleDateTime, CalendarDayArithmeticAndFormat)
{
    struct
    {
        COleDateTime from;
        long days;
        const char* expected;
    } rows[] = {
        {COleDateTime(2024, 2, 28, 0, 0, 0), 1, "2024-02-29"},
        {COleDateTime(2023, 2, 28, 0, 0, 0), 1, "2023-03-01"},
        {COleDateTime(2024, 3, 1, 0, 0, 0), -1, "2024-02-29"},
        {COleDateTime(2024, 1, 1, 0, 0, 0), 59, "2024-02-29"},
        {COleDateTime(2023, 1, 1, 0, 0, 0), 59, "2023-03-01"},
        {COleDateTime(2023, 3, 1, 0, 0, 0), 59, "2023-04-29"},
        {COleDateTime(1899, 12, 29, 6, 0, 0), 2, "1899-12-31"},
        {COleDateTime(1900, 1, 1, 6, 0, 0), -3, "1899-12-29"},
    };
    for (const auto& r : rows)
    {
        // Days are added on the calendar, not on the raw number. 1899-12-29 06:00 is stored as
        // -1.25, and plain addition of 2 would give 0.75, which is 1899-12-30 18:00. The expected
        // sum is 1899-12-31 06:00, stored as 1.25.
        const COleDateTime sum = r.from + COleDateTimeSpan(r.days, 0, 0, 0);
        EXPECT_EQ(sum.Format("%Y-%m-%d"), r.expected) << r.days;
        EXPECT_EQ(sum.GetHour(), r.from.GetHour()) << "the time of day stays";
        // Subtraction has to allow for the sign as well: 1.25 minus -1.25 is 2.5, but the two
        // dates lie exactly 2 days apart.
        EXPECT_DOUBLE_EQ((sum - r.from).GetTotalDays(), static_cast<double>(r.days));
    }
    EXPECT_EQ((COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(1, 0, 0, 0)).GetStatus(),
              COleDateTime::invalid);
    EXPECT_LT(COleDateTime(1899, 12, 29, 23, 0, 0), COleDateTime(1899, 12, 30, 1, 0, 0));
    // The two-digit year drops the century, so 2100 gives 00 and 2099 gives 99.
    EXPECT_EQ(COleDateTime(2100, 3, 5, 7, 9, 0).Format("%y%m%d"), "000305");
    EXPECT_EQ(COleDateTime(2099, 12, 31, 7, 9, 0).Format("%y%m%d %H:%M"), "991231 07:09");
}

TEST(OleDateTime, NowIsTheInstalledClocksLocalTime)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    // The third field is the day of the week, so the day is 14. 22:30:15 plus 120 minutes is
    // 00:30:15, and the date has to move on to the 15th with it.
    clock.SetUtcTime(SYSTEMTIME{2031, 7, 0, 14, 22, 30, 15, 500});
    clock.SetLocalOffsetMinutes(120);
    EXPECT_EQ(COleDateTime::GetCurrentTime().Format("%Y-%m-%d %H:%M:%S"), "2031-07-15 00:30:15");
}

// ---- The picker and the data exchange ----

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr UINT kDialogId = 760;
enum : int
{
    kTime = 761,
    kDate,
    kUndefined,
    kPlain,
    kVolts,
    kRatio,
};
// The last four numbers of a row are x, y, width and height in dialog units. kPlain gets neither a
// format nor a value from the dialog, which makes it the picker that shows the defaults.
const DialogControl kControls[] = {
    {kTime, ControlKind::kDateTimePicker, "", kChild | WS_TABSTOP | DTS_UPDOWN | DTS_TIMEFORMAT, 4, 4, 60,
     14},
    {kDate, ControlKind::kDateTimePicker, "", kChild | WS_TABSTOP, 4, 22, 80, 14},
    {kUndefined, ControlKind::kDateTimePicker, "", kChild | WS_TABSTOP, 4, 40, 120, 14},
    {kPlain, ControlKind::kDateTimePicker, "", kChild | WS_TABSTOP | DTS_UPDOWN, 4, 58, 80, 14},
    {kVolts, ControlKind::kEdit, "", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 4, 76, 50, 12},
    {kRatio, ControlKind::kEdit, "", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 4, 92, 50, 12},
};
const DialogTemplate kDialogs[] = {
    {kDialogId, "Pickers", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 140, 110, kControls},
};

// Three pickers share one date under different formats, and two edits hold range-checked numbers.
// The tests change the public members before Create to choose what the controls start with.
class CPickerDialog : public CDialog
{
public:
    CPickerDialog() : CDialog(kDialogId) {}
    std::vector<std::pair<int, SYSTEMTIME>> changes;
    COleDateTime when = COleDateTime(2024, 2, 29, 9, 5, 0);
    double volts = 22.5;
    float ratio = 0.25f;
    // Cleared before Create, this keeps the dialog from loading or saving anything, so a test
    // alone decides what the pickers hold.
    bool exchange = true;

    // The cast is unchecked: the id must name a picker, and the window must exist.
    CDateTimeCtrl& Picker(int id) { return *static_cast<CDateTimeCtrl*>(GetDlgItem(id)); }

protected:
    BOOL OnInitDialog() override
    {
        Picker(kTime).SetFormat("HH:mm");
        Picker(kDate).SetFormat("yyyy-MM-dd");
        Picker(kUndefined).SetFormat("'Undefined      'yyyy-MM-dd");
        // The base class runs the first data exchange, so the values arrive in pickers that
        // already have their formats.
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        if (!exchange)
            return;
        DDX_DateTimeCtrl(dx, kTime, when);
        DDX_DateTimeCtrl(dx, kDate, when);
        DDX_DateTimeCtrl(dx, kUndefined, when);
        DDX_Text(dx, kVolts, volts);
        // The range check takes no control id; it applies to the field exchanged just before it.
        // It must therefore follow its own DDX_Text directly, or a bad value would put the focus
        // in another field.
        DDV_MinMaxDouble(dx, volts, 22.5, 23.5);
        DDX_Text(dx, kRatio, ratio);
        DDV_MinMaxFloat(dx, ratio, 0.1f, 0.7f);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The code is tested before the cast because other notifications carry other structures
        // behind the same header. The time is copied into the vector, so it outlasts the call.
        if (header->code == DTN_DATETIMECHANGE)
            changes.emplace_back(static_cast<int>(header->idFrom),
                                 reinterpret_cast<const NMDATETIMECHANGE*>(lParam)->st);
        return CDialog::OnNotify(wParam, lParam, result);
    }
};

class DateTimePicker : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Register({"", kDialogs, {}, {}});
    }
};

// A day's text follows the default locale from one call to the next, also for a day asked before.
TEST(ShortDateText, FollowsTheDefaultLocaleFromCallToCall)
{
    // A default-constructed QLocale takes the current default, which is put back at the end. The
    // checks between are EXPECTs, which do not leave the function, so a failure cannot skip that
    // step.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ShortDateText(2031, 7, 14), "7/14/31");
    EXPECT_EQ(ShortDateText(2031, 7, 15), "7/15/31");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(ShortDateText(2031, 7, 14), "14/07/2031");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A text remembered by day alone would still read 14/07/2031 here.
    EXPECT_EQ(ShortDateText(2031, 7, 14), "7/14/31");
    EXPECT_EQ(ShortDateText(2031, 2, 30), "");
    QLocale::setDefault(before);
}

TEST_F(DateTimePicker, ShowsEachFormatAndKeepsTheWholeValue)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    clock.SetUtcTime(SYSTEMTIME{2031, 7, 0, 14, 22, 30, 15, 0});
    CPickerDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetDlgItem(kTime)->GetWindowText(), "09:05");
    EXPECT_EQ(dialog.GetDlgItem(kDate)->GetWindowText(), "2024-02-29");
    EXPECT_EQ(dialog.GetDlgItem(kUndefined)->GetWindowText(), "Undefined      2024-02-29");
    EXPECT_EQ(dialog.GetDlgItem(kPlain)->GetWindowText(), ShortDateText(2031, 7, 14))
        << "now, the locale's form";
    // The time picker keeps the date it was given, the date pickers the time.
    COleDateTime read;
    ASSERT_TRUE(dialog.Picker(kTime).GetTime(read));
    EXPECT_EQ(read.Format("%Y-%m-%d %H:%M"), "2024-02-29 09:05");
    ASSERT_TRUE(dialog.Picker(kUndefined).GetTime(read));
    EXPECT_EQ(read.Format("%Y-%m-%d %H:%M"), "2024-02-29 09:05");
    SYSTEMTIME st{};
    EXPECT_EQ(dialog.Picker(kDate).GetTime(&st), static_cast<DWORD>(GDT_VALID));
    EXPECT_EQ(st.wYear, 2024);
    EXPECT_EQ(st.wDay, 29);
    dialog.DestroyWindow();
}

TEST_F(DateTimePicker, RangeWithAMinimumOnlyRefusesEarlierDates)
{
    CPickerDialog dialog;
    dialog.exchange = false;
    ASSERT_TRUE(dialog.Create());
    CDateTimeCtrl& picker = dialog.Picker(kDate);
    const COleDateTime earliest(2000, 1, 1, 0, 0, 0);
    // A null limit leaves that side open: GetRange then reports GDTR_MIN alone, and the upper date
    // reads as year 9999.
    ASSERT_TRUE(picker.SetRange(&earliest, nullptr));
    COleDateTime low;
    COleDateTime high;
    EXPECT_EQ(picker.GetRange(&low, &high), GDTR_MIN);
    EXPECT_EQ(low.Format("%Y-%m-%d"), "2000-01-01");
    EXPECT_EQ(high.GetYear(), 9999);

    ASSERT_TRUE(picker.SetTime(COleDateTime(2000, 1, 1, 0, 0, 0)));
    // The minimum itself is accepted, and one minute before it is refused.
    EXPECT_FALSE(picker.SetTime(COleDateTime(1999, 12, 31, 23, 59, 0)));
    COleDateTime invalid(2001, 2, 29, 0, 0, 0);
    EXPECT_FALSE(picker.SetTime(invalid));
    EXPECT_TRUE(picker.SetTime(COleDateTime(9999, 1, 1, 0, 0, 0))) << "no latest date";
    EXPECT_FALSE(picker.SetRange(&invalid, nullptr));
    // The user cannot step below the minimum either.
    ASSERT_TRUE(picker.SetTime(COleDateTime(2000, 1, 1, 0, 0, 0)));
    // Stepping the Qt widget directly stands for the user's arrow keys and goes round SetTime and
    // its refusal.
    auto* edit = qobject_cast<QDateTimeEdit*>(picker.GetWidget());
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    edit->stepBy(-1);
    EXPECT_EQ(picker.GetWindowText(), "2000-01-01");
    dialog.DestroyWindow();
}

TEST_F(DateTimePicker, TellsTheParentOfTheUsersChangesOnly)
{
    CPickerDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.Picker(kTime).SetTime(COleDateTime(2024, 3, 1, 10, 30, 0));
    dialog.Picker(kTime).SetFormat("HH:mm");
    // This loads the member date again, replacing 2024-03-01 10:30 with 2024-02-29 09:05. The
    // single step below therefore reports 09:06 on the 29th.
    dialog.UpdateData(FALSE);
    EXPECT_TRUE(dialog.changes.empty()) << "the program's changes are quiet";
    auto* edit = qobject_cast<QDateTimeEdit*>(dialog.Picker(kTime).GetWidget());
    edit->setCurrentSection(QDateTimeEdit::MinuteSection);
    edit->stepBy(1);
    ASSERT_EQ(dialog.changes.size(), 1u);
    EXPECT_EQ(dialog.changes[0].first, kTime);
    EXPECT_EQ(dialog.changes[0].second.wHour, 9);
    EXPECT_EQ(dialog.changes[0].second.wMinute, 6);
    EXPECT_EQ(dialog.changes[0].second.wDay, 29);
    dialog.DestroyWindow();
}

TEST_F(DateTimePicker, RealNumbersAreExchangedInTheCFormWithTheRangeMessage)
{
    struct
    {
        const char* volts;
        const char* ratio;
        const char* message; // null: accepted
        int focus;
    } rows[] = {
        {"22.5", "0.25", nullptr, 0},
        {" 23.5 ", "+0.7", nullptr, 0},
        {"22,5", "0.25", "Please enter a number.", kVolts},
        {"", "0.25", "Please enter a number.", kVolts},
        {"22.5V", "0.25", "Please enter a number.", kVolts},
        {"24", "0.25", "Please enter a number between 22.5 and 23.5.", kVolts},
        {"22.4999", "0.25", "Please enter a number between 22.5 and 23.5.", kVolts},
        {"23", "0.05", "Please enter a number between 0.1 and 0.7.", kRatio},
    };
    for (const auto& r : rows)
    {
        CPickerDialog dialog;
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.GetDlgItemText(kVolts), "22.5");
        EXPECT_EQ(dialog.GetDlgItemText(kRatio), "0.25");
        dialog.SetDlgItemText(kVolts, r.volts);
        dialog.SetDlgItemText(kRatio, r.ratio);
        std::vector<std::string> shown;
        // This has to stand before UpdateData(TRUE), which raises the message box from inside the
        // call.
        NoteMessageBoxes(shown, r.message ? 1 : 0);
        const BOOL saved = dialog.UpdateData(TRUE);
        EXPECT_EQ(saved != FALSE, r.message == nullptr) << r.volts;
        if (r.message)
        {
            EXPECT_EQ(shown, std::vector<std::string>{r.message}) << r.volts;
            CWnd* field = dialog.GetDlgItem(r.focus);
            // The window may not be active offscreen: its focus child is what the user would type into.
            EXPECT_EQ(dialog.GetWidget()->focusWidget(), field->GetWidget()) << r.volts;
            int start = -1;
            int end = -1;
            static_cast<CEdit*>(field)->GetSel(start, end);
            EXPECT_EQ(end - start, field->GetWindowTextLength()) << "the whole text selected";
        }
        dialog.DestroyWindow();
    }
    CPickerDialog dialog;
    // Both values lie within their ranges and test the text form: 22.6 shows no binary rounding
    // digits, and a third is cut to six significant digits.
    dialog.volts = 22.6;
    dialog.ratio = 1.0f / 3.0f;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetDlgItemText(kVolts), "22.6");
    EXPECT_EQ(dialog.GetDlgItemText(kRatio), "0.333333");
    dialog.DestroyWindow();
}

} // namespace
