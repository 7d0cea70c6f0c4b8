/*
 * Converts between calendar fields and the stored day number with its fraction. SetDateTime checks
 * the fields and encodes them; reads go through Split, which decodes the number to whole seconds
 * since the epoch and then to fields. Arithmetic and comparison also work on those linear seconds,
 * because before the epoch the stored number doesn't grow steadily with time. The value and its
 * status travel together, and the field getters decode anew on each call, answering -1 unless the
 * date is valid.
 */
#include "platform/ui/ole_date_time.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace velk::ui
{
namespace
{

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

// Days from 1970-01-01 of a proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Rounds down for negative years too, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, (153 + 2) / 5 =
    // 31 for April, (306 + 2) / 5 = 61 for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1970-01-01 the era is 4, yoe 369 and doe 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, using the same March-based year and 400-year era.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the era's last day, doe 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March: 0 is March, 9 December, 10 January and 11 February, the last two
    // falling in the next calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Constant so that pickers and dates made before main() see them.
constexpr std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);
// Both limits are inclusive and count days from the epoch, so the first one is negative.
constexpr std::int64_t kFirstDay = DaysFromCivil(kMinYear, 1, 1) - kEpoch;
constexpr std::int64_t kLastDay = DaysFromCivil(kMaxYear, 12, 31) - kEpoch;

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be within 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The OLE number of a day (from the epoch) and the seconds into it.
DATE Encode(std::int64_t day, std::int64_t seconds)
{
    const double fraction = static_cast<double>(seconds) / kSecondsPerDay;
    // The fraction is added away from zero: noon two days before the epoch is -2 - 0.5 = -2.5.
    // Seconds must be within 0 to 86399.
    return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

// Whole seconds since the epoch, the fraction of a day read forward from the day's start.
bool Decode(DATE date, std::int64_t& linearSeconds)
{
    if (!std::isfinite(date))
        return false;
    double whole = 0.0;
    // The sign belongs to the day alone, so -0.25 reads the same as 0.25: day 0 at 06:00.
    const double fraction = std::fabs(std::modf(date, &whole));
    std::int64_t day = static_cast<std::int64_t>(whole);
    std::int64_t seconds = std::llround(fraction * kSecondsPerDay);
    // Rounding can fill up the day: 1.999999 gives 86399.9 seconds, rounded to 86400, which
    // becomes day 2 at 00:00.
    if (seconds == kSecondsPerDay)
    {
        ++day;
        seconds = 0;
    }
    if (day < kFirstDay || day > kLastDay)
        return false;
    linearSeconds = day * kSecondsPerDay + seconds;
    return true;
}

DATE FromLinear(std::int64_t linearSeconds, bool& inRange)
{
    // Rounds down, so the seconds left are never negative: -1 gives day -1 and second 86399, where
    // plain division would give day 0 and second -1.
    const std::int64_t day = linearSeconds >= 0 ? linearSeconds / kSecondsPerDay
                                                : -((-linearSeconds + kSecondsPerDay - 1) / kSecondsPerDay);
    inRange = day >= kFirstDay && day <= kLastDay;
    return Encode(day, linearSeconds - day * kSecondsPerDay);
}

} // namespace

// The parts aren't limited to a clock's range: 36 hours make 1.5 days. The double factors keep
// large values from overflowing int.
COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(static_cast<double>(days) + (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay)
{
}

COleDateTime::COleDateTime(DATE date) : m_dt(date)
{
    std::int64_t linear = 0;
    // An undecodable number stays in m_dt; only the status tells that it is invalid.
    m_status = Decode(date, linear) ? valid : invalid;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(const SYSTEMTIME& time)
{
    SetDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return COleDateTime(now);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // The month is tested before DaysInMonth is called, which the short-circuit makes safe for the
    // table lookup.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
    {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    m_dt = Encode(DaysFromCivil(year, month, day) - kEpoch, hour * 3600 + minute * 60 + second);
    m_status = valid;
    return 0;
}

bool COleDateTime::Split(Fields& parts) const
{
    std::int64_t linear = 0;
    // Both tests are needed: m_dt and m_status are public and can be set independently.
    if (m_status != valid || !Decode(m_dt, linear))
        return false;
    const std::int64_t day =
        linear >= 0 ? linear / kSecondsPerDay : -((-linear + kSecondsPerDay - 1) / kSecondsPerDay);
    const std::int64_t seconds = linear - day * kSecondsPerDay;
    CivilFromDays(day + kEpoch, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    // 1970-01-01 was a Thursday (4, Sunday being 0).
    const std::int64_t unixDay = day + kEpoch;
    // The remainder is negative before 1970, hence the added 7: unixDay -1 gives (-1 + 7 + 4) % 7
    // = 3, a Wednesday.
    parts.dayOfWeek = static_cast<int>(((unixDay % 7) + 7 + 4) % 7);
    return true;
}

int COleDateTime::GetYear() const
{
    Fields p{};
    return Split(p) ? p.year : -1;
}

int COleDateTime::GetMonth() const
{
    Fields p{};
    return Split(p) ? p.month : -1;
}

int COleDateTime::GetDay() const
{
    Fields p{};
    return Split(p) ? p.day : -1;
}

int COleDateTime::GetHour() const
{
    Fields p{};
    return Split(p) ? p.hour : -1;
}

int COleDateTime::GetMinute() const
{
    Fields p{};
    return Split(p) ? p.minute : -1;
}

int COleDateTime::GetSecond() const
{
    Fields p{};
    return Split(p) ? p.second : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    Fields p{};
    return Split(p) ? p.dayOfWeek + 1 : -1;
}

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    Fields p{};
    if (!Split(p))
        return FALSE;
    time = SYSTEMTIME{static_cast<WORD>(p.year),      static_cast<WORD>(p.month),
                      static_cast<WORD>(p.dayOfWeek), static_cast<WORD>(p.day),
                      static_cast<WORD>(p.hour),      static_cast<WORD>(p.minute),
                      static_cast<WORD>(p.second),    0};
    return TRUE;
}

CString COleDateTime::Format(const char* format) const
{
    Fields p{};
    if (format == nullptr || !Split(p))
        return CString();
    std::tm tm{};
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    tm.tm_wday = p.dayOfWeek;
    // Days since January 1, from 0: February 1 gives 31.
    tm.tm_yday = static_cast<int>(DaysFromCivil(p.year, p.month, p.day) - DaysFromCivil(p.year, 1, 1));
    tm.tm_isdst = -1;
    char buffer[256];
    // The caller's picture is the point of Format.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &tm);
#pragma GCC diagnostic pop
    // strftime answers 0 when the text doesn't fit and leaves the buffer unspecified, so the
    // length decides what is copied: here, nothing.
    return CString(buffer, static_cast<int>(length));
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    std::int64_t linear = 0;
    COleDateTime result;
    if (m_status != valid || !Decode(m_dt, linear))
    {
        // Null stays null through arithmetic; any other unusable date becomes invalid.
        result.m_status = m_status == null ? null : invalid;
        return result;
    }
    bool inRange = false;
    // The span is rounded to whole seconds, so repeated additions don't gather fractions of a
    // second.
    result.m_dt = FromLinear(linear + std::llround(span.m_span * kSecondsPerDay), inRange);
    result.m_status = inRange ? valid : invalid;
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    return *this + COleDateTimeSpan(-span.m_span);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    std::int64_t mine = 0;
    std::int64_t theirs = 0;
    if (!Decode(m_dt, mine) || !Decode(other.m_dt, theirs))
        return COleDateTimeSpan();
    // Subtracting seconds gives the time elapsed: from -1.75 (18:00 the day before the epoch) to
    // 0.25 is 43200 seconds, 0.5 days, though the stored numbers differ by 2.
    return COleDateTimeSpan(static_cast<double>(mine - theirs) / kSecondsPerDay);
}

bool COleDateTime::operator==(const COleDateTime& other) const
{
    // Two dates that share a status other than valid are equal, whatever their numbers.
    return m_status == other.m_status && (m_status != valid || (*this - other).m_span == 0.0);
}

bool COleDateTime::operator<(const COleDateTime& other) const
{
    // Comparing the stored numbers would misorder times within a day before the epoch: -1.75 is
    // later than -1.25.
    return (*this - other).m_span < 0.0;
}

} // namespace velk::ui
