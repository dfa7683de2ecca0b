#include "ScheduleTime.h"

namespace ScheduleTime {

bool twelveHourClock(const QLocale &locale)
{
    return locale.language() == QLocale::C
           || locale.timeFormat(QLocale::ShortFormat).contains(QLatin1String("ap"), Qt::CaseInsensitive);
}

QString timeText(const QLocale &locale, const QTime &time)
{
    return locale.toString(time, twelveHourClock(locale) ? QStringLiteral("AP hh:mm") : QStringLiteral("HH:mm"));
}

QString dateTimeText(const QLocale &locale, const QDateTime &local)
{
    return locale.toString(local, twelveHourClock(locale) ? QStringLiteral("yyyy/MM/dd AP hh:mm:ss")
                                                          : QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QDateTime localToUtc(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid())
        return QDateTime();
    // A time the clocks skip reads back moved past the gap.
    const QDateTime utc = local.toUTC();
    const QDateTime back = utc.toLocalTime();
    if (back.date() != date || back.time() != time)
        return QDateTime();
    return utc;
}

} // namespace ScheduleTime
