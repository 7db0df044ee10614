// SPDX-License-Identifier: GPL-3.0-or-later

#include "testclock.h"

// Installs this clock through SetClock. The destructor's SetClock(nullptr) undoes that.
TestClock::TestClock(QDateTime start)
    : m_now(std::move(start)) {
    SetClock(this);
}

TestClock::~TestClock() {
    SetClock(nullptr);
}
