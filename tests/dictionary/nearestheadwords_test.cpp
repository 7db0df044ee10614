// SPDX-License-Identifier: GPL-3.0-or-later

#include "nearestheadwords.h"
#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An adjacent swap counts as one step, as in "aplpe" and "recieve", just like one insert, delete
// or replace. Every pair is checked in both orders with limit 5.
TEST(EditDistanceTest, InsertDeleteReplaceSwap) {
    struct Case {
        QString a;
        QString b;
        int distance;
    };
    const Case cases[] = {
        {u"apple"_s, u"apple"_s, 0},  {u"appel"_s, u"apple"_s, 1},     {u"aple"_s, u"apple"_s, 1},
        {u"applle"_s, u"apple"_s, 1}, {u"apply"_s, u"apple"_s, 1},     {u"appel"_s, u"ample"_s, 2},
        {u"aplpe"_s, u"apple"_s, 1},  {u"recieve"_s, u"receive"_s, 1}, {u"enviroment"_s, u"environment"_s, 1},
        {u"cat"_s, u"dog"_s, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditDistance(c.a, c.b, 5), c.distance) << c.a.toStdString() << " " << c.b.toStdString();
        EXPECT_EQ(EditDistance(c.b, c.a, 5), c.distance) << "symmetric";
    }
    // cat to dog needs 3 steps, more than the limit of 1, so the result is limit + 1 = 2 rather
    // than the true distance.
    EXPECT_EQ(EditDistance(u"cat"_s, u"dog"_s, 1), 2) << "beyond the limit: limit + 1";
    // The lengths 1 and 4 differ by 3, more than the limit of 2, and the result is again limit +
    // 1.
    EXPECT_EQ(EditDistance(u"a"_s, u"abcd"_s, 2), 3) << "lengths too far apart";
}

// nearest lists headwords by distance, ties in alphabetical order, at most n of them. At distance
// one, "Apple" comes before "apple". ample and apply at two steps follow, and maple at three is
// left out. A limit of 2 cuts the list after the first two.
TEST(NearestHeadwordsTest, NearestFirstThenAlphabeticalNeverTheWordItself) {
    const NearestHeadwords index({u"apple"_s, u"apply"_s, u"ample"_s, u"maple"_s, u"cat"_s, u"cut"_s,
                                  u"cart"_s, u"Apple"_s, u"environment"_s});
    EXPECT_EQ(index.nearest(u"appel"_s, 5), (QStringList{u"Apple"_s, u"apple"_s, u"ample"_s, u"apply"_s}))
        << "one step, then two steps; maple is three away";
    EXPECT_EQ(index.nearest(u"appel"_s, 2), (QStringList{u"Apple"_s, u"apple"_s}));
    // cart (one insert) and cut (one replace) are listed; the query "cat" itself is not.
    EXPECT_EQ(index.nearest(u"cat"_s, 5), (QStringList{u"cart"_s, u"cut"_s})) << "short word: distance one";
    EXPECT_EQ(index.nearest(u"enviroment"_s, 5), (QStringList{u"environment"_s}));
    // Nothing near and an empty query both give an empty list.
    EXPECT_TRUE(index.nearest(u"zzzzzz"_s, 5).isEmpty());
    EXPECT_TRUE(index.nearest(QString(), 5).isEmpty());
}

} // namespace
