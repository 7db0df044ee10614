// SPDX-License-Identifier: GPL-3.0-or-later

#include "itemrecord.h"

#include "rounding.h"

namespace {

// Decimals of the score and familiarity columns (Numeric(5,3)).
constexpr int kScoreDecimals = 3;
constexpr float kNotSetByHand = -1.0f;

float Stored(float value) {
    return float(StoredDecimal(value, kScoreDecimals));
}

constexpr int kHoursPerDay = 24;

// The records keep a point in time as a date number yyyymmddhhmm: seconds and milliseconds are
// dropped.
QDateTime StoredTime(const QDateTime& time) {
    const QTime t = time.time();
    return QDateTime(time.date(), QTime(t.hour(), t.minute()));
}

// Whole hours from the last save to the composition, counted on the clock's hours as the
// composition counts them (the minutes are ignored).
int HoursSince(const QDateTime& lastDate, const QDateTime& now) {
    if (!lastDate.isValid() || !now.isValid())
        return 0;
    const qint64 days = lastDate.date().daysTo(now.date());
    return int(days * kHoursPerDay + now.time().hour() - lastDate.time().hour());
}

} // namespace

Ask ComposedAsk(const Ask& entry, const ItemRecord& record, const QDateTime& now) {
    Ask ask = entry;
    ask.Times = record.Cs;
    ask.LastJg = record.Jg;
    ask.PrevJg = record.Pjg;
    ask.LastSuxidu = record.Suxi;
    ask.Grips = record.Jfs;
    ask.LastGrip = record.Ljf;
    ask.PrevGrip = record.Pjf;
    ask.AverSk = record.Sk;
    ask.LastDate = record.Riqi1;
    ask.Grip = 1.0f;
    ask.Jindu = 0.0f;
    ask.Jindus = 0.0f;
    ask.JgHours = HoursSince(ask.LastDate, now);
    ask.NewSuxidu = kNotSetByHand;
    return ask;
}

void WriteOutcome(ItemRecord& record, const ResultOutcome& outcome) {
    record.Cs = outcome.Cs;
    record.Jg = outcome.Jg;
    record.Pjg = outcome.Pjg;
    record.Suxi = Stored(outcome.Suxi);
    record.Jfs = Stored(outcome.Jfs);
    record.Ljf = Stored(outcome.Ljf);
    record.Pjf = Stored(outcome.Pjf);
    record.Sk = Stored(outcome.Sk);
    record.Hg = outcome.Hg;
    record.Riqi1 = StoredTime(outcome.Riqi1);
    record.Riqi2 = StoredTime(outcome.Riqi2);
}
