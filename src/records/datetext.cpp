// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetext.h"

#include <cmath>

namespace {

// Each shift leaves room for the fields below it. For 2024-12-11 09:05 the sum is 2024·10^8 +
// 12·10^6 + 11·10^4 + 9·100 + 5 = 202412110905, which needs qint64.
constexpr qint64 kYearShift = 100'000'000; // yyyy·10^8 + mmddhhmm
constexpr qint64 kMonthShift = 1'000'000;
constexpr qint64 kDayShift = 10'000;
constexpr qint64 kHourShift = 100;
constexpr qint64 kTwoDigits = 100;

// 2024-12-11 gives 20241211, which fits in an int.
constexpr int kDayYearShift = 10'000; // yyyy·10^4 + mmdd
constexpr int kDayMonthShift = 100;

} // namespace

QString DateText(QDate date) {
    return date.toString(kDateTextFormat);
}

QDate DateFromText(const QString& text) {
    return QDate::fromString(text, kDateTextFormat);
}

qint64 DateNumber(const QDateTime& time) {
    const QDate d = time.date();
    const QTime t = time.time();
    return d.year() * kYearShift + d.month() * kMonthShift + d.day() * kDayShift + t.hour() * kHourShift +
           t.minute();
}

QDateTime DateTimeOfNumber(double dateNumber) {
    // NaN, infinities, zero and negative numbers are rejected before rounding.
    if (!std::isfinite(dateNumber) || dateNumber <= 0)
        return {};
    const qint64 n = std::llround(dateNumber);
    // 202412110905 splits into 2024, 12 and 11. A month field of 13 makes the date invalid, and
    // the result is then empty.
    const QDate date(int(n / kYearShift), int(n / kMonthShift % kTwoDigits), int(n / kDayShift % kTwoDigits));
    const QTime time(int(n / kHourShift % kTwoDigits), int(n % kTwoDigits));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

int DayNumber(QDate date) {
    return date.year() * kDayYearShift + date.month() * kDayMonthShift + date.day();
}
