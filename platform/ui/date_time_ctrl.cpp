/*
 * Runs the date and time picker on a Qt edit. ConnectNotifications reports changes to the parent,
 * while SetTime, SetRange and SetFormat all end in Apply, which puts the range and the value into
 * the edit together. The range that counts is the one in m_minimum and m_maximum, because Qt
 * narrows the edit's own range to suit the display format. The `quiet` flag is raised around these
 * changes by the program, so the parent does not hear of them.
 */
#include "platform/ui/date_time_ctrl.h"

#include "platform/ui/internal/control_factory.h"
#include "platform/ui/text_1252.h"

#include <QDateTimeEdit>
#include <QLocale>

namespace velk::ui
{
namespace
{

// Knows whether a change of its value came from the program, which the parent is not told of.
class CDateTimeEdit : public QDateTimeEdit
{
public:
    using QDateTimeEdit::QDateTimeEdit;
    // Raised while the program changes the edit, and read by the dateTimeChanged handler.
    bool quiet = false;
};

// Null for a null widget or one of another class, which the public calls turn into a failed
// answer.
CDateTimeEdit* EditOf(QWidget* widget)
{
    return dynamic_cast<CDateTimeEdit*>(widget);
}

// The picker keeps wall time as it is given: no time zone, so no day loses an hour to a clock change.
QDateTime ToQt(const COleDateTime& time)
{
    return QDateTime(QDate(time.GetYear(), time.GetMonth(), time.GetDay()),
                     QTime(time.GetHour(), time.GetMinute(), time.GetSecond()), Qt::UTC);
}

COleDateTime FromQt(const QDateTime& time)
{
    return COleDateTime(time.date().year(), time.date().month(), time.date().day(), time.time().hour(),
                        time.time().minute(), time.time().second());
}

// The type's own ends: what a picker without a limit takes.
const COleDateTime kEarliest(100, 1, 1, 0, 0, 0);
// SetRange stores these two ends for a side given as null, so SetTime can compare with both limits
// without a special case.
const COleDateTime kLatest(9999, 12, 31, 23, 59, 59);

QString DefaultFormat(DWORD style)
{
    // The time format is made of several bits, the up-down bit among them, so all have to be
    // present; a test for any of them would take an up-down date picker for a time picker.
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
        return QStringLiteral("HH:mm:ss");
    return QLocale().dateFormat((style & DTS_LONGDATEFORMAT) ? QLocale::LongFormat : QLocale::ShortFormat);
}

} // namespace

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

QWidget* CDateTimeCtrl::MakeWidget(DWORD style, QWidget* parent)
{
    auto* edit = new CDateTimeEdit(parent);
    edit->setTimeSpec(Qt::UTC);
    edit->setDateTimeRange(ToQt(kEarliest), ToQt(kLatest));
    edit->setDisplayFormat(DefaultFormat(style));
    // A new picker shows now, as the system's does.
    edit->setDateTime(ToQt(COleDateTime::GetCurrentTime()));
    edit->setCalendarPopup((style & DTS_UPDOWN) == 0);
    if (style & DTS_RIGHTALIGN)
        edit->setAlignment(Qt::AlignRight);
    return edit;
}

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // RECT holds edges and QRect takes a size: left 10 and right 110 give a width of 100.
    return ControlFactory::Create(*this, ControlKind::kDateTimePicker, "", style, 0,
                                  QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                  parent, id)
               ? TRUE
               : FALSE;
}

// Takes only the edit class defined above, since the other methods need its quiet flag.
bool CDateTimeCtrl::AcceptsWidget(QWidget* widget) const
{
    return EditOf(widget) != nullptr;
}

void CDateTimeCtrl::ConnectNotifications()
{
    CDateTimeEdit* edit = EditOf(m_widget);
    if (!edit)
        return;
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    // m_signals is the context of the connection, so destroying it disconnects the handler, which
    // holds `this`.
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, m_signals.get(),
                     [this, edit](const QDateTime& value)
                     {
                         if (edit->quiet)
                             return;
                         NMDATETIMECHANGE change{};
                         change.nmhdr.code = DTN_DATETIMECHANGE;
                         change.dwFlags = GDT_VALID;
                         FromQt(value).GetAsSystemTime(change.st);
                         NotifyParent(&change.nmhdr);
                     });
}

BOOL CDateTimeCtrl::SetFormat(LPCSTR format)
{
    CDateTimeEdit* edit = EditOf(m_widget);
    if (!edit)
        return FALSE;
    const QDateTime value = edit->dateTime();
    edit->quiet = true;
    // Qt pins a picker without date fields to the day it shows and one without time fields to the
    // day's start; the system's picker keeps its whole value and range whatever it shows.
    edit->setDisplayFormat(format ? FromCp1252(format) : DefaultFormat(m_style));
    edit->quiet = false;
    // Puts back the saved value and the full range; without it, 14:30 would become 00:00 on a
    // change to a format with only a date.
    Apply(value);
    return TRUE;
}

// Callers make sure of the edit first, as it is not tested here. The range goes in before the
// value, because Qt holds a new value to the range in force. Setting the range can itself move the
// present value, so the flag covers both steps.
void CDateTimeCtrl::Apply(const QDateTime& value)
{
    CDateTimeEdit* edit = EditOf(m_widget);
    edit->quiet = true;
    edit->setDateTimeRange(ToQt(m_minimum), ToQt(m_maximum));
    edit->setDateTime(value);
    edit->quiet = false;
}

BOOL CDateTimeCtrl::SetRange(const COleDateTime* minimum, const COleDateTime* maximum)
{
    CDateTimeEdit* edit = EditOf(m_widget);
    if (!edit || (minimum && minimum->GetStatus() != COleDateTime::valid) ||
        (maximum && maximum->GetStatus() != COleDateTime::valid))
        return FALSE;
    // Both limits have been checked by now, so a refused call changes neither.
    m_minimum = minimum ? *minimum : kEarliest;
    m_maximum = maximum ? *maximum : kLatest;
    Apply(edit->dateTime());
    m_rangeSet = (minimum ? GDTR_MIN : 0) | (maximum ? GDTR_MAX : 0);
    return TRUE;
}

DWORD CDateTimeCtrl::GetRange(COleDateTime* minimum, COleDateTime* maximum) const
{
    if (minimum)
        *minimum = m_minimum;
    if (maximum)
        *maximum = m_maximum;
    // An open side reads back as the type's own end, so these flags are what tells a set limit
    // from none.
    return m_rangeSet;
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& time)
{
    CDateTimeEdit* edit = EditOf(m_widget);
    if (!edit || time.GetStatus() != COleDateTime::valid)
        return FALSE;
    // A time out of range is refused, not moved to the limit, and the picker keeps its value.
    if (time < m_minimum || time > m_maximum)
        return FALSE;
    Apply(ToQt(time));
    return TRUE;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time)
{
    return time ? SetTime(COleDateTime(*time)) : FALSE;
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& time) const
{
    CDateTimeEdit* edit = EditOf(m_widget);
    if (!edit)
    {
        // DDX_DateTimeCtrl does not look at the answer, so this status is what tells its member
        // that there was no picker to read.
        time.SetStatus(COleDateTime::invalid);
        return FALSE;
    }
    time = FromQt(edit->dateTime());
    return TRUE;
}

DWORD CDateTimeCtrl::GetTime(SYSTEMTIME* time) const
{
    COleDateTime value;
    if (!time || !GetTime(value) || !value.GetAsSystemTime(*time))
        return static_cast<DWORD>(GDT_ERROR);
    return GDT_VALID;
}

} // namespace velk::ui
