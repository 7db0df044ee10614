// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"

#include <chrono>
#include <QDateTime>
#include <QTime>

// A clock that stands still until it is set or advanced. Installs itself for its lifetime and
// restores the system clock afterwards.
class TestClock final : public Clock {
public:
    explicit TestClock(QDateTime start);
    ~TestClock() override;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    QDateTime now() const override { return m_now; }

    void set(const QDateTime& now) { m_now = now; }
    // Sets the time of day and keeps the date.
    void setTime(QTime time) { m_now.setTime(time); }
    void advance(std::chrono::milliseconds step) { m_now = m_now.addMSecs(step.count()); }

private:
    QDateTime m_now;
};
