// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordingreporter.h"
#include "texthelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The cases set the boundary at the ASCII letters. The characters just outside them (@, [, `, {),
// a digit, a fullwidth letter, an accented letter, a Chinese character and the empty string are
// neither lower nor upper.
TEST(TextHelpers, LetterClassesLookAtTheFirstCharacterOnly) {
    const struct {
        QString text;
        bool lower;
        bool upper;
    } cases[] = {
        {u"apple"_s, true, false}, {u"Apple"_s, false, true}, {u"zA"_s, true, false},
        {u"Z"_s, false, true},     {u"@a"_s, false, false},   {u"[a"_s, false, false},
        {u"`"_s, false, false},    {u"{"_s, false, false},    {u"1a"_s, false, false},
        {u"ａ"_s, false, false},   {u"语a"_s, false, false},  {u"é"_s, false, false},
        {QString(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(hIsLower(c.text), c.lower);
        EXPECT_EQ(hIsUpper(c.text), c.upper);
    }
}

// The whole string must be exactly one of the seven marks. "..", ", ", the double quote, the
// hyphen and fullwidth Chinese marks all fail.
TEST(TextHelpers, PunctuationIsExactlyOneOfSevenMarks) {
    for (const QString& mark : {u"."_s, u","_s, u";"_s, u":"_s, u"?"_s, u"!"_s, u"'"_s}) {
        SCOPED_TRACE(mark.toStdString());
        EXPECT_TRUE(hIsPunct(mark));
    }
    for (const QString& other : {u".."_s, u", "_s, u"\""_s, u"-"_s, u"。"_s, u"，"_s, u"a"_s, QString()}) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_FALSE(hIsPunct(other));
    }
}

// Each "(" is paired with the next ")" and everything from one to the other is dropped. A ")" met
// outside a group stops all further removal. So "a(b(c)d)e" loses only "(b(c)" and keeps "d)e",
// and an unclosed "(" stays.
TEST(TextHelpers, DropBracketsRemovesEachGroupUpToTheFirstStrayClosingBracket) {
    const struct {
        QString in;
        QString out;
        const char* why;
    } cases[] = {
        {u"abc(de)f(g)h"_s, u"abcfh"_s, "two groups, pieces joined"},
        {u"(v.) to go"_s, u" to go"_s, "group at the start"},
        {u"a()b"_s, u"ab"_s, "empty group"},
        {u"a)b(c)d"_s, u"a)b(c)d"_s, "closing bracket first: it stays and nothing more is removed"},
        {u"a(b)c)d(e)f"_s, u"ac)d(e)f"_s, "stray closing bracket after a group ends the removal"},
        {u"a(b(c)d)e"_s, u"ad)e"_s, "nested: up to the next closing bracket, the other one is stray"},
        {u"ab(cd"_s, u"ab(cd"_s, "opening bracket without a closing one stays"},
        {u"看(kàn)见"_s, u"看见"_s, "any characters"},
        {u"plain"_s, u"plain"_s, "no brackets"},
        {QString(), QString(), "empty"},
    };
    // DropBrackets reports nothing for any of these inputs, unbalanced ones included.
    RecordingReporter reporter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DropBrackets(c.in), c.out);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// The ends are cut, and double blanks become single in one pass, so three blanks leave two and "a
// b" gives an empty middle word. A blank between a period and a closing quote is removed, so the
// quote stays with the last word.
TEST(TextHelpers, SplitSentenceCutsAtSingleBlanksAndKeepsTheClosingQuoteWithTheLastWord) {
    const struct {
        QString sentence;
        QStringList words;
        const char* why;
    } cases[] = {
        {u"He said \"I am here. \""_s,
         {u"He"_s, u"said"_s, u"\"I"_s, u"am"_s, u"here.\""_s},
         "period, blank, closing quote: the quote joins the period"},
        {u"He said \"Go.  \""_s, {u"He"_s, u"said"_s, u"\"Go.\""_s}, "double blank before the quote too"},
        {u"  I like  tea.  "_s, {u"I"_s, u"like"_s, u"tea."_s}, "double blanks become one, ends cut"},
        {u"a   b"_s, {u"a"_s, u""_s, u"b"_s}, "one pass: three blanks leave an empty word"},
        {u"Hello"_s, {u"Hello"_s}, "one word"},
        {u"Wait. \" he"_s, {u"Wait.\""_s, u"he"_s}, "joined wherever it stands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The list starts as {"old"} to show that SplitSentence replaces the list's contents
        // instead of appending to them.
        QStringList words{u"old"_s};
        SplitSentence(c.sentence, words);
        EXPECT_EQ(words, c.words);
    }
}

// A sentence of blanks only counts as empty: the list passed in is left as it was, not cleared.
TEST(TextHelpers, SplitSentenceLeavesTheWordsOfAnEmptySentenceAsTheyWere) {
    for (const QString& sentence : {QString(), u" "_s, u"    "_s}) {
        SCOPED_TRACE(sentence.size());
        QStringList words{u"kept"_s, u"words"_s};
        SplitSentence(sentence, words);
        EXPECT_EQ(words, (QStringList{u"kept"_s, u"words"_s}));
    }
}

// Only spaces are cut. Tabs and newlines at the ends stay, inner double spaces stay, and an
// all-space string becomes empty.
TEST(TextHelpers, CutBlanksCutsOnlyBlanksAtBothEnds) {
    const struct {
        QString text;
        QString cut;
    } cases[] = {
        {u"  take off "_s, u"take off"_s},
        {u"   "_s, QString()},
        {u"\ttab\n"_s, u"\ttab\n"_s},
        {u" a  b "_s, u"a  b"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CutBlanks(c.text), c.cut);
    }
}
