// SPDX-License-Identifier: GPL-3.0-or-later

#include "queryhistory.h"
#include "querytext.h"
#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The English part is trimmed and may hold letters, spaces, apostrophes, hyphens and '&'; a digit
// or Chinese text ends it. The Chinese part ends at the full-width comma or at ASCII, and keeps
// '*' at either end. "*" and "*a" still yield "*" as the Chinese part, yet IsChineseQuery is false
// without a Chinese character.
TEST(QueryTextTest, EnglishAndChineseParts) {
    struct Case {
        QString query;
        QString english;
        QString chinese;
        bool isChinese;
        const char* why;
    };
    const Case cases[] = {
        {u"apple"_s, u"apple"_s, QString(), false, "a word"},
        {u"  look after "_s, u"look after"_s, QString(), false, "a phrase, trimmed"},
        {u"apple苹果"_s, u"apple"_s, QString(), false, "English followed by Chinese: the English part"},
        {u"o'clock"_s, u"o'clock"_s, QString(), false, "apostrophe"},
        {u"well-known"_s, u"well-known"_s, QString(), false, "hyphen"},
        {u"B&B"_s, u"B&B"_s, QString(), false, "ampersand"},
        {u"apple2"_s, u"apple"_s, QString(), false, "a digit ends it"},
        {u"苹果"_s, QString(), u"苹果"_s, true, "Chinese"},
        {u"苹果，香蕉"_s, QString(), u"苹果"_s, true, "a Chinese comma ends it"},
        {u"*果"_s, QString(), u"*果"_s, true, "leading wildcard"},
        {u"苹*"_s, QString(), u"苹*"_s, true, "trailing wildcard"},
        {u"*果*"_s, QString(), u"*果*"_s, true, "both wildcards"},
        {u"苹果apple"_s, QString(), u"苹果"_s, true, "ASCII ends the Chinese part"},
        {u"*"_s, QString(), u"*"_s, false, "a lone asterisk is not Chinese"},
        {u"*a"_s, QString(), u"*"_s, false, "asterisk then ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(EnglishQueryText(c.query), c.english);
        EXPECT_EQ(ChineseQueryText(c.query), c.chinese);
        EXPECT_EQ(IsChineseQuery(c.query), c.isChinese);
    }
}

// Pinyin here means two or more letters, mixed case allowed, with no space or digit.
TEST(QueryTextTest, PinyinLooksLikeLettersOnly) {
    EXPECT_TRUE(LooksLikePinyin(u"pingguo"_s));
    EXPECT_TRUE(LooksLikePinyin(u"PingGuo"_s));
    EXPECT_FALSE(LooksLikePinyin(u"p"_s));
    EXPECT_FALSE(LooksLikePinyin(u"ping guo"_s));
    EXPECT_FALSE(LooksLikePinyin(u"ping1"_s));
}

// previous and next return std::nullopt only on an empty history; at either end they return the
// end word again. A duplicate add returns false and moves the cursor onto that word, index 0 for
// apple, so the first next() gives city.
TEST(QueryHistoryTest, EachWordOnceAndTheCursorFollowsTheWordShown) {
    QueryHistory history;
    EXPECT_EQ(history.previous(), std::nullopt) << "empty: nothing happens";
    EXPECT_EQ(history.next(), std::nullopt);
    EXPECT_TRUE(history.add(u"apple"_s));
    EXPECT_TRUE(history.add(u"city"_s));
    EXPECT_TRUE(history.add(u"run"_s));
    EXPECT_FALSE(history.add(u"apple"_s)) << "no duplicate";
    EXPECT_EQ(history.words(), (QStringList{u"apple"_s, u"city"_s, u"run"_s}));
    EXPECT_EQ(history.cursor(), 0) << "the word found again is the one on screen";
    EXPECT_EQ(history.previous(), u"apple"_s) << "not before the first";
    EXPECT_EQ(history.next(), u"city"_s);
    EXPECT_EQ(history.next(), u"run"_s);
    EXPECT_EQ(history.next(), u"run"_s) << "not past the last";
    EXPECT_EQ(history.previous(), u"city"_s);
}

} // namespace
