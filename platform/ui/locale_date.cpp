#include "locale_date.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace velk::ui
{

CString ShortDateText(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return CString();
    return CString(QLocale().toString(date, QLocale::ShortFormat).toLocal8Bit().constData());
}

CString CurrentDateTimeText()
{
    return CString(
        QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toLocal8Bit().constData());
}

} // namespace velk::ui
