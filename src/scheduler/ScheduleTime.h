#pragma once

// Local start times of scheduled tasks: how they are written for the user
// and how the local date and time the user chose becomes the stored UTC.

#include <QDateTime>
#include <QLocale>

namespace ScheduleTime {

// Whether the language writes times on the 12-hour clock (English, Chinese,
// Korean); the C locale, where no language was chosen, writes English.
bool twelveHourClock(const QLocale &locale);

// The pattern of a time of day as the language writes it, with or without
// seconds: the AM/PM marker in capitals before two-digit hours on the
// 12-hour clock ("AP hh:mm"), "HH:mm" on the 24-hour clock.
QString timeFormat(const QLocale &locale, bool seconds);

// A time of day as the language writes it: "PM 08:05" in English, "20:05"
// on the 24-hour clock.
QString timeText(const QLocale &locale, const QTime &time);
// A local date and time: "2024/03/05 PM 08:05:00" or "2024/03/05 20:05:00".
QString dateTimeText(const QLocale &locale, const QDateTime &local);

// The UTC instant of a local date and time of this machine; invalid when
// that local time does not exist (the clocks skip it, as on the night summer
// time begins).
QDateTime localToUtc(const QDate &date, const QTime &time);

} // namespace ScheduleTime
