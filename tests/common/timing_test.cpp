// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"
#include "testclock.h"
#include "timing.h"

#include <chrono>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <QTime>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// ElapsedSeconds takes two readings of seconds since midnight. When now is below start it adds
// 86400, then rounds to tenths: 10 - 86390 + 86400 = 20, and 0.2 - 86399.9 + 86400 = 0.3.
TEST(ElapsedSeconds, WrapsAtMidnightAndRoundsToTenths) {
    const struct {
        double now;
        double start;
        float elapsed;
        const char* why;
    } cases[] = {
        {10, 86390, 20, "the day wrapped: one day is added"},
        {5.04, 5, 0, "differences below 0.05 come out as 0"},
        {5.06, 5, 0.1f, "just above: one tenth"},
        {100, 100, 0, "same moment"},
        {0.2, 86399.9, 0.3f, "wrap with fractions"},
        {86399.5, 12, 86387.5f, "nearly a whole day without a wrap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ElapsedSeconds(c.now, c.start), c.elapsed);
    }
}

TEST(Clock, SecondsSinceMidnightFollowTheInstalledClockAcrossMidnight) {
    {
        // The inner braces limit how long the test clock, which SecondsSinceMidnight reads from,
        // stays installed.
        TestClock clock(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59, 900)));
        const float start = SecondsSinceMidnight();
        // 23:59:59.900 is 86399.9 seconds. A float holds this only approximately, so the check
        // allows a small error.
        EXPECT_FLOAT_EQ(start, 86399.9f);
        // 300 ms carries the clock into the next day, so the reading drops to 0.2 and
        // ElapsedSeconds must wrap to give 0.3.
        clock.advance(300ms);
        EXPECT_EQ(clock.now().date(), QDate(2024, 3, 10));
        EXPECT_FLOAT_EQ(SecondsSinceMidnight(), 0.2f);
        EXPECT_EQ(ElapsedSeconds(SecondsSinceMidnight(), start), 0.3f);
        // Midnight itself reads as exactly 0.
        clock.setTime(QTime(0, 0));
        EXPECT_EQ(SecondsSinceMidnight(), 0.0f);
    }
    // The system clock is back once the test clock is gone.
    EXPECT_EQ(CurrentClock().now().date(), QDate::currentDate());
}

namespace {

// Records what ran, in order, while a wait is in progress.
struct Trace {
    // The marks in the order they arrived.
    QStringList order;
    void mark(const QString& what) { order.append(what); }
};

} // namespace

// A queued call and a 10 ms timer both fire during a 50 ms wait, so WaitSeconds keeps handling
// events. The 60 s timer must not fire, so the wait returns once its time is up.
TEST(WaitSeconds, HandlesEventsThatArriveMeanwhileAndReturnsAfterTheRequestedTime) {
    Trace trace;
    QObject receiver;
    QMetaObject::invokeMethod(
        &receiver, [&] { trace.mark(u"queued"_s); }, Qt::QueuedConnection);
    QTimer::singleShot(10ms, &receiver, [&] { trace.mark(u"timer 10 ms"_s); });
    // Set far beyond the wait; if it shows up in the order, the wait ran too long.
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, &receiver, [&] { trace.mark(u"timer 60 s"_s); });
    late.start(60s);

    QElapsedTimer elapsed;
    elapsed.start();
    WaitSeconds(0.05f);
    trace.mark(u"returned"_s);

    EXPECT_EQ(trace.order, (QStringList{u"queued"_s, u"timer 10 ms"_s, u"returned"_s}));
    // A lower bound only: the wait never ends early.
    EXPECT_GE(elapsed.elapsed(), 50);
}

// The 10 ms timer moves the test clock 500 ms forward from 20 ms before midnight. Seconds since
// midnight therefore fall from near 86400 to about 0.5 mid-wait. The wait must still return, and
// not before 50 ms of real time.
TEST(WaitSeconds, AWaitThatStartsBeforeMidnightEndsAfterTheRequestedTime) {
    TestClock clock(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59, 980)));
    Trace trace;
    QObject receiver;
    // Midnight passes during the wait.
    QTimer::singleShot(10ms, &receiver, [&] {
        clock.advance(500ms);
        trace.mark(u"midnight passed"_s);
    });
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, &receiver, [&] { trace.mark(u"timer 60 s"_s); });
    late.start(60s);

    QElapsedTimer elapsed;
    elapsed.start();
    WaitSeconds(0.05f);
    trace.mark(u"returned"_s);

    EXPECT_EQ(trace.order, (QStringList{u"midnight passed"_s, u"returned"_s}));
    EXPECT_GE(elapsed.elapsed(), 50);
}

// Even with no time to wait, WaitSeconds handles events already queued before it returns, and a
// negative value does not block.
TEST(WaitSeconds, ZeroOrNegativeWaitStillRunsQueuedEventsFirst) {
    for (const float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        bool ran = false;
        QObject receiver;
        QMetaObject::invokeMethod(
            &receiver, [&] { ran = true; }, Qt::QueuedConnection);
        WaitSeconds(seconds);
        EXPECT_TRUE(ran);
    }
}
