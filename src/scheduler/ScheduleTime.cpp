#include "ScheduleTime.h"

namespace ScheduleTime {

bool twelveHourClock(const QLocale &locale)
{
    return locale.language() == QLocale::C
           || locale.timeFormat(QLocale::ShortFormat).contains(QLatin1String("ap"), Qt::CaseInsensitive);
}

QString timeFormat(const QLocale &locale, bool seconds)
{
    const QString clock = seconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
    if (!twelveHourClock(locale))
        return seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
    // The AM/PM marker first, in every language on the 12-hour clock.
    return QStringLiteral("AP ") + clock;
}

QString timeText(const QLocale &locale, const QTime &time)
{
    return locale.toString(time, timeFormat(locale, false));
}

QString dateTimeText(const QLocale &locale, const QDateTime &local)
{
    return locale.toString(local, QStringLiteral("yyyy/MM/dd ") + timeFormat(locale, true));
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
