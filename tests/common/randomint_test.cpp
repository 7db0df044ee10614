// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomint.h"
#include "testclock.h"

#include <climits>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QList>
#include <set>

namespace {

// Enough draws that each of eight values turns up with near certainty.
constexpr int kDraws = 2000;

} // namespace

// The cases include a single-value range, a range of negatives and the whole int range, which
// spans 2^32 values.
TEST(RandomInt, StaysWithinBothBoundsIncluded) {
    SeedRandom(1);
    const struct {
        int low;
        int high;
    } cases[] = {{1, 1}, {1, 8}, {-5, -1}, {0, INT_MAX}, {INT_MIN, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        for (int i = 0; i < kDraws; ++i) {
            const int value = RandomInt(c.low, c.high);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
        }
    }
}

TEST(RandomInt, YieldsEachValueEvenWhileTheClockStandsStill) {
    // Draws within one clock tick must differ: a generator seeded again from the clock for every
    // draw would repeat one number here.
    TestClock clock(QDateTime::currentDateTime());
    for (const quint32 seed : {7u, 2024u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i)
            seen.insert(RandomInt(1, 8));
        // With a fixed seed, 2000 draws from 1..8 must cover all eight values.
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

TEST(RandomInt, TheSameSeedRepeatsTheSameDraws) {
    const auto draw = [] {
        QList<int> values;
        for (int i = 0; i < 50; ++i)
            values.append(RandomInt(1, 1000));
        return values;
    };
    SeedRandom(99);
    const QList<int> first = draw();
    SeedRandom(99);
    EXPECT_EQ(draw(), first);
    SeedRandom(100);
    // A different seed must give a different list of 50 draws from 1..1000.
    EXPECT_NE(draw(), first);
}
