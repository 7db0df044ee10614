// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"

#include <QTime>

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

SystemClock g_systemClock;
// Null while no clock is installed; CurrentClock then reads g_systemClock.
Clock* g_clock = nullptr;

} // namespace

void SetClock(Clock* clock) {
    g_clock = clock;
}

Clock& CurrentClock() {
    return g_clock ? *g_clock : g_systemClock;
}

float SecondsSinceMidnight() {
    // The milliseconds are divided in double before narrowing, so 12:00:00.500 becomes 43200.5.
    return static_cast<float>(CurrentClock().now().time().msecsSinceStartOfDay() / kMillisecondsPerSecond);
}
