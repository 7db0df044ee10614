// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

// Where the program reads the date and time of day. The program uses the system clock; tests
// install a settable one (TestClock) so that day roll-overs and the midnight wrap can be shown.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// Installs the clock read by CurrentClock. Passing nullptr restores the system clock. Nothing here
// owns the clock.
void SetClock(Clock* clock);
Clock& CurrentClock();

// Seconds since local midnight of CurrentClock(), with millisecond resolution; 0 <= result < 86400.
// A clock reading is single precision, like every stored reading it is compared with, so that a
// difference of two readings lands on the same side of a tenth however it was taken.
float SecondsSinceMidnight();
