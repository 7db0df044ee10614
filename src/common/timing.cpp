// SPDX-License-Identifier: GPL-3.0-or-later

#include "timing.h"

#include "rounding.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kMillisecondsPerSecond = 1000.0;
// Longest single wait; keeps the conversion to milliseconds in range (a day is far above any use).
constexpr double kLongestWaitSeconds = kSecondsPerDay;

} // namespace

float ElapsedSeconds(double now, double start) {
    const double difference = now >= start ? now - start : now - start + kSecondsPerDay;
    return RoundTenth(static_cast<float>(difference));
}

void WaitSeconds(float seconds) {
    // NaN and negative waits become 0; fmax/fmin drop the NaN.
    const double wanted = std::fmin(std::fmax(static_cast<double>(seconds), 0.0), kLongestWaitSeconds);
    const auto interval = std::chrono::milliseconds(std::llround(wanted * kMillisecondsPerSecond));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // A precise timer never fires early; the default coarse one may fire up to 5 % before time.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(interval);
    loop.exec();
}
