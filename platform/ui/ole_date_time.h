// The OLE date: a point in time as the number of days since 1899-12-30 00:00, the time of day as the
// fraction. Before that day the integer part counts back and the fraction still runs forward from the
// day's start (-1.25 is 1899-12-29 06:00), which is how stored dates and the date pickers read it.
// Years 100 to 9999; anything else is an invalid date. Seconds are the finest unit.
#pragma once

#include "platform/core/clock.h"
#include "platform/core/cstring.h"

using DATE = double;

namespace velk::ui
{

// A span of whole days and a time of day, as a number of days.
class COleDateTimeSpan
{
public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    double m_span = 0.0;
};

class COleDateTime
{
public:
    enum DateTimeStatus
    {
        valid = 0,
        invalid = 1,
        null = 2,
    };

    // 1899-12-30 00:00, valid.
    COleDateTime() = default;
    explicit COleDateTime(DATE date);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    explicit COleDateTime(const SYSTEMTIME& time);

    // The local time now, from the installed clock.
    static COleDateTime GetCurrentTime();

    // 0 when set; otherwise 1 and the value becomes invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    DateTimeStatus GetStatus() const { return m_status; }

    // -1 (the class library's AFX_OLE_DATETIME_ERROR) unless valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 = Sunday ... 7 = Saturday.
    int GetDayOfWeek() const;
    BOOL GetAsSystemTime(SYSTEMTIME& time) const;

    // strftime's codes on this time ("%y%m%d", "%H:%M", ...); empty unless valid.
    CString Format(const char* format) const;

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTimeSpan operator-(const COleDateTime& other) const;
    bool operator==(const COleDateTime& other) const;
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return !(other < *this); }
    bool operator>=(const COleDateTime& other) const { return !(*this < other); }

    operator DATE() const { return m_dt; }

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    struct Fields
    {
        int year, month, day, hour, minute, second, dayOfWeek;
    };
    bool Split(Fields& parts) const;
};

} // namespace velk::ui
