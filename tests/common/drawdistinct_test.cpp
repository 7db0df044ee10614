// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawdistinct.h"
#include "randomint.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QSet>

// When k exceeds m, as in m=2, k=3, only m numbers come back, so all of 1..m are drawn. m=0 or k=0
// gives an empty list.
TEST(DrawDistinct, DrawsDifferentNumbersWithinRangeAllOfThemWhenFewerThanAsked) {
    // A fixed seed makes the 50 rounds of each case the same on every run.
    SeedRandom(7);
    struct Case {
        int m;
        int k;
        qsizetype expectedCount;
    };
    const Case cases[] = {{5, 2, 2}, {3, 3, 3}, {2, 3, 2}, {1, 2, 1}, {0, 2, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m=" << c.m << " k=" << c.k);
        for (int round = 0; round < 50; ++round) {
            const QList<int> drawn = DrawDistinct(c.m, c.k);
            ASSERT_EQ(drawn.size(), c.expectedCount);
            EXPECT_EQ(QSet<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "no number twice";
            for (int n : drawn) {
                EXPECT_GE(n, 1);
                EXPECT_LE(n, c.m);
            }
        }
    }
}

TEST(DrawDistinct, EveryNumberAndEveryOrderComesUpAndASeedRepeatsTheDraw) {
    SeedRandom(11);
    QSet<QList<int>> orders;
    for (int round = 0; round < 300; ++round)
        orders.insert(DrawDistinct(3, 3));
    // In 300 draws of a full order of three numbers, each of the six orders is expected at least
    // once.
    EXPECT_EQ(orders.size(), 6) << "all six orders of three";

    // Seeding again with the same value must give the same list, so DrawDistinct draws from the
    // seeded generator.
    SeedRandom(3);
    const QList<int> first = DrawDistinct(10, 4);
    SeedRandom(3);
    EXPECT_EQ(DrawDistinct(10, 4), first);
}
