// The date-time picker. Its display format is the system's picture ("HH:mm", "yyyy-MM-dd", quoted
// literals such as "'Undefined      'yyyy-MM-dd"); without one it shows the locale's short date, or
// the time with DTS_TIMEFORMAT. A range limits what it takes, set or typed; DTN_DATETIMECHANGE goes to
// the parent only for the user's changes, never for SetTime.
#pragma once

#include "platform/ui/ole_date_time.h"
#include "platform/ui/wnd.h"

class QDateTime;

#define DTS_UPDOWN 0x0001u
#define DTS_SHOWNONE 0x0002u
#define DTS_SHORTDATEFORMAT 0x0000u
#define DTS_LONGDATEFORMAT 0x0004u
#define DTS_SHORTDATECENTURYFORMAT 0x000Cu
#define DTS_TIMEFORMAT 0x0009u
#define DTS_RIGHTALIGN 0x0020u

#define GDT_ERROR (-1)
#define GDT_VALID 0
#define GDT_NONE 1
#define GDTR_MIN 0x0001u
#define GDTR_MAX 0x0002u

#define DTN_DATETIMECHANGE (0u - 759u)

struct NMDATETIMECHANGE
{
    NMHDR nmhdr;
    DWORD dwFlags; // GDT_VALID
    SYSTEMTIME st;
};

namespace velk::ui
{

class CDateTimeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL SetFormat(LPCSTR format);
    // A null limit is none (the type's own end). FALSE for a limit that is not a valid date.
    BOOL SetRange(const COleDateTime* minimum, const COleDateTime* maximum);
    // GDTR_MIN / GDTR_MAX for the limits that are set.
    DWORD GetRange(COleDateTime* minimum, COleDateTime* maximum) const;
    // FALSE, the shown value kept, for a value that is not valid or lies outside the range.
    BOOL SetTime(const COleDateTime& time);
    BOOL SetTime(const SYSTEMTIME* time);
    // The value shown, status valid; FALSE (status invalid) without a control.
    BOOL GetTime(COleDateTime& time) const;
    // GDT_VALID, or GDT_ERROR without a control.
    DWORD GetTime(SYSTEMTIME* time) const;

    static QWidget* MakeWidget(DWORD style, QWidget* parent);

protected:
    bool AcceptsWidget(QWidget* widget) const override;
    void ConnectNotifications() override;

private:
    // The picker's range and value again after a format that hides the date or the time.
    void Apply(const QDateTime& value);

    DWORD m_rangeSet = 0;
    COleDateTime m_minimum{100, 1, 1, 0, 0, 0};
    COleDateTime m_maximum{9999, 12, 31, 23, 59, 59};
};

} // namespace velk::ui
