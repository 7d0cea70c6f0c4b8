#include "locale_date.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cstdint>
#include <unordered_map>

namespace
{

// The texts made for the days asked about, in the locale they were made in: a list asks for the same
// few days of production and service on every unit, and the locale's formatting is slow. A thread
// keeps its own; another locale, or more days than kMostKept, starts them anew.
struct MadeTexts
{
    QLocale locale;
    std::unordered_map<std::int64_t, CString> texts;
};
constexpr size_t kMostKept = 1024;

} // namespace

namespace velk::ui
{

CString ShortDateText(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return CString();
    thread_local MadeTexts made;
    const QLocale locale;
    if (made.locale != locale || made.texts.size() >= kMostKept)
    {
        made.locale = locale;
        made.texts.clear();
    }
    const std::int64_t key = date.toJulianDay();
    if (const auto found = made.texts.find(key); found != made.texts.end())
        return found->second;
    const CString text(locale.toString(date, QLocale::ShortFormat).toLocal8Bit().constData());
    made.texts.emplace(key, text);
    return text;
}

CString CurrentDateTimeText()
{
    return CString(
        QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toLocal8Bit().constData());
}

} // namespace velk::ui
