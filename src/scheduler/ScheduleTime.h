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
// seconds: two-digit hours on the 12-hour clock with the AM/PM word in
// capitals where the language puts it ("hh:mm AP" in English, "AP hh:mm"
// in Chinese or Korean), "HH:mm" on the 24-hour clock.
QString timeFormat(const QLocale &locale, bool seconds);

// A time of day as the language writes it: "08:05 PM" in English, "20:05"
// on the 24-hour clock.
QString timeText(const QLocale &locale, const QTime &time);
// A local date and time: "2024/03/05 08:05:00 PM" or "2024/03/05 20:05:00".
QString dateTimeText(const QLocale &locale, const QDateTime &local);

// The UTC instant of a local date and time of this machine; invalid when
// that local time does not exist (the clocks skip it, as on the night summer
// time begins).
QDateTime localToUtc(const QDate &date, const QTime &time);

} // namespace ScheduleTime
