// SPDX-License-Identifier: GPL-3.0-or-later

#include "answercheck.h"
#include "recordingreporter.h"

#include <gtest/gtest.h>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// The other spellings the word database would give.
QString OtherSpelling(const QString& word) {
    // Each pair is listed in both directions, so either spelling finds the other. A word missing
    // from the table yields an empty QString.
    static const QHash<QString, QString> table = {
        {u"colour"_s, u"color"_s}, {u"color"_s, u"colour"_s},      {u"honour"_s, u"honor"_s},
        {u"honor"_s, u"honour"_s}, {u"programme"_s, u"program"_s}, {u"program"_s, u"programme"_s},
    };
    return table.value(word);
}

// Builds an Ask with only the word and its kind set, which are the fields the word and phrase
// tests vary.
Ask Entry(const QString& word, EntryKind kind = EntryKind::Word) {
    Ask ask;
    ask.Word = word;
    ask.Kind = kind;
    return ask;
}

// cnPhon holds the initials of each meaning piece, separated by commas, in the order the pieces
// take in cnMean. So "美丽的，好看" pairs with "mld,hk".
Ask Meaning(const QString& cnMean, const QString& cnPhon, const QString& wordClass) {
    Ask ask;
    ask.CnMean = cnMean;
    ask.CnPhon = cnPhon;
    ask.WordClass = wordClass;
    return ask;
}

// One row of a word or phrase judgment: the entry, the key typed, and the expected verdict.
struct JudgeCase {
    const char* why;
    QString word;
    QString key;
    bool right;
};

} // namespace

// A word is accepted as itself or its other spelling, typed once or repeated with blanks or commas
// between. Case counts, and every repetition must be right. For a single word, the other spelling
// counts only when it is one letter shorter. So programme/program is refused here, though it is
// accepted inside a phrase below.
TEST(hIsRightWord, WordRepetitionsAndOtherSpellings) {
    const JudgeCase cases[] = {
        {"the word", u"colour"_s, u"colour"_s, true},
        {"its other spelling, one letter shorter", u"colour"_s, u"color"_s, true},
        {"another word", u"colour"_s, u"colours"_s, false},
        {"an other spelling two letters shorter does not count for a word", u"programme"_s, u"program"_s,
         false},
        {"case counts", u"apple"_s, u"Apple"_s, false},
        {"typed three times", u"apple"_s, u"apple apple apple"_s, true},
        {"typed twice, once wrong", u"apple"_s, u"apple appel"_s, false},
        {"followed by a comma", u"apple"_s, u"apple,"_s, true},
        {"separated by commas and blanks", u"apple"_s, u"apple, apple  apple "_s, true},
        {"nothing but a blank", u"apple"_s, u" "_s, false},
        {"nothing but a comma", u"apple"_s, u","_s, false},
        {"nothing typed, for a word without another spelling", u"a"_s, QString(), false},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(hIsRightWord(Entry(c.word), c.key, OtherSpelling), c.right);
    }
}

// Blanks around and between words are reduced before comparing. A phrase may be repeated only in
// full, and the "..." placeholder may be left out. Each word of the phrase may take its other
// spelling, even inside a repetition.
TEST(hIsRightPhrase, PhraseRepetitionsPlaceholdersAndOtherSpellings) {
    const JudgeCase cases[] = {
        {"the phrase", u"look forward to"_s, u"look forward to"_s, true},
        {"with blanks around it", u"look forward to"_s, u" look forward to "_s, true},
        {"with a double blank inside", u"look forward to"_s, u"look  forward to"_s, true},
        {"typed twice in full", u"look forward to"_s, u"look forward to look forward to"_s, true},
        {"an incomplete repetition", u"look forward to"_s, u"look forward to look"_s, false},
        {"too short", u"look forward to"_s, u"look forward"_s, false},
        {"a word wrong", u"look forward to"_s, u"look foreward to"_s, false},
        {"the placeholder left out", u"as ... as"_s, u"as as"_s, true},
        {"another spelling of a word of the phrase", u"in honour of"_s, u"in honor of"_s, true},
        {"another spelling two letters shorter counts in a phrase", u"a programme of"_s, u"a program of"_s,
         true},
        {"the other spelling in a repetition too", u"in honour of"_s, u"in honour of in honor of"_s, true},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(hIsRightPhrase(Entry(c.word, EntryKind::Phrase), c.key, OtherSpelling), c.right);
    }
}

// Each letter followed by a blank becomes the phrase word at that position, and the count carries
// on through repetitions: in "t c o t c o " the fourth letter maps back to "take". A letter that
// is not that word's first letter, or a whole word, stays as typed. Fifteen parts still expand,
// while 25 parts return the message instead of an expansion.
TEST(hPhrase, FirstLettersExpandOnceTheirBlankIsTyped) {
    struct Case {
        const char* why;
        QString key;
        QString expansion;
    };
    const Case cases[] = {
        {"two letters, each followed by a blank", u"t c "_s, u"take care "_s},
        {"the last letter waits for its blank", u"t c o"_s, u"take care o"_s},
        {"then the blank expands it", u"t c o "_s, u"take care of "_s},
        {"whole words stay as typed", u"take c "_s, u"take care "_s},
        {"a letter that is not the word's first stays", u"t x "_s, u"take x "_s},
        {"the phrase repeated", u"t c o t c o "_s, u"take care of take care of "_s},
        {"blanks reduced", u"  t   c "_s, u"take care "_s},
        {"a lone blank stays a blank", u" "_s, u" "_s},
        {"nothing typed", QString(), QString()},
        {"15 parts: seven times the phrase is still allowed", u"t c o t c o t c o t c o t c o"_s,
         u"take care of take care of take care of take care of take care o"_s},
        {"25 parts are too many", u"t c o t c o t c o t c o t c o t c o t c o t c o t"_s,
         u"单词个数太多！"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(hPhrase(Entry(u"take care of"_s, EntryKind::Phrase), c.key), c.expansion);
    }

    // For a word entry the result is empty, not the key as typed.
    EXPECT_EQ(hPhrase(Entry(u"take"_s, EntryKind::Word), u"t "_s), QString()) << "only phrases are expanded";
    // A typed "……" becomes the three-dot placeholder, which matches the "…" gap in the phrase.
    EXPECT_EQ(hPhrase(Entry(u"as … as"_s, EntryKind::Phrase), u"a …… a "_s), u"as ... as "_s)
        << "a typed …… is the placeholder ..., the phrase's … a gap";
}

// "mld,hk" makes two pieces. A key matches a piece by all its initials, by its first and last
// initial, or without a final 的, with case and blanks ignored. On success, enterMean gets the word
// class followed by the piece. A single letter or the full pinyin matches nothing.
TEST(hIsRightMean, InitialsOfAMeaningPiece) {
    struct Case {
        const char* why;
        QString key;
        QString oldKey;
        bool right;
        QString enterMean;
    };
    const Case cases[] = {
        {"all initials", u"mld"_s, QString(), true, u"adj.美丽的"_s},
        {"first and last initial", u"md"_s, QString(), true, u"adj.美丽的"_s},
        {"the final 的 left out", u"ml"_s, QString(), true, u"adj.美丽的"_s},
        {"upper case and blanks are ignored", u"M L D"_s, QString(), true, u"adj.美丽的"_s},
        {"the second piece once the first is entered", u"hk"_s, u"adj.美丽的"_s, true, u"adj.好看"_s},
        {"the first again: no other group begins with mld", u"mld"_s, u"adj.美丽的"_s, true, u"adj.美丽的"_s},
        {"one letter matches nothing", u"m"_s, QString(), false, QString()},
        {"the full pinyin is not accepted", u"meilide"_s, QString(), false, QString()},
    };
    const Ask ask = Meaning(u"美丽的，好看"_s, u"mld,hk"_s, u"adj."_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Seeded with "stale" so each case proves that hIsRightMean overwrites enterMean, leaving
        // it empty on a miss.
        QString enterMean = u"stale"_s;
        EXPECT_EQ(hIsRightMean(ask, c.key, c.oldKey, enterMean), c.right);
        EXPECT_EQ(enterMean, c.enterMean);
    }
}

// Sense numbers and bracketed notes are dropped before the initials are compared. A key that still
// begins another group waits and returns false. Whether a final 的 or 地 may be left out depends on
// the word class: adverbs and pieces without a class may drop 地, the place word 出生地 keeps it, and
// the noun 目的 keeps its 的.
TEST(hIsRightMean, SensesBracketsEnteredPiecesAndPlaceNouns) {
    struct Case {
        const char* why;
        QString cnMean;
        QString cnPhon;
        QString wordClass;
        QString key;
        QString oldKey;
        bool right;
        QString enterMean;
    };
    const Case cases[] = {
        {"sense numbers and bracketed notes are not part of a piece", u"1）书(本)，册；2）预订"_s,
         u"s,c,yd"_s, u"n."_s, u"yd"_s, QString(), true, u"n.预订"_s},
        {"an entered piece that another group still begins with: wait", u"大的，大地主"_s, u"dd,ddz"_s,
         u"adj."_s, u"dd"_s, u"adj.大的"_s, false, QString()},
        {"no word class: 的 may be left out", u"高兴地"_s, u"gxd"_s, QString(), u"gx"_s, QString(), true,
         u"高兴地"_s},
        {"no word class: a place noun keeps its 地", u"出生地"_s, u"csd"_s, QString(), u"cs"_s, QString(),
         false, QString()},
        {"a noun keeps its 的", u"目的"_s, u"md"_s, u"n."_s, u"m"_s, QString(), false, QString()},
        {"adverb: 地 may be left out", u"高兴地"_s, u"gxd"_s, u"adv."_s, u"gx"_s, QString(), true,
         u"adv.高兴地"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        QString enterMean;
        EXPECT_EQ(hIsRightMean(Meaning(c.cnMean, c.cnPhon, c.wordClass), c.key, c.oldKey, enterMean),
                  c.right);
        EXPECT_EQ(enterMean, c.enterMean);
    }
}

TEST(hIsRightMean, AMeaningWithMorePiecesThanInitialsIsReported) {
    RecordingReporter reporter;
    QString enterMean;
    // cnMean has two pieces but cnPhon has only one group of initials. The check fails, and
    // exactly one message is recorded, carrying the key and the old key as typed.
    EXPECT_FALSE(hIsRightMean(Meaning(u"美丽的，好看"_s, u"mld"_s, u"adj."_s), u"mld"_s, u"x"_s, enterMean));
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"4065 Key:mld,OldKey:x,\r\n"_s));
}

TEST(AnswerCheck, InitialsHints) {
    // The hint gives each group's first letter followed by its length, with groups joined by "；".
    // A one-letter group is shown as "=" and its length, so "m" becomes "=1". No initials give an
    // empty hint.
    EXPECT_EQ(hFirstPinyin(Meaning(QString(), u"mld,hk"_s, QString())), u"m3；h2"_s);
    EXPECT_EQ(hFirstPinyin(Meaning(QString(), u"m,ab,abcd"_s, QString())), u"=1；a2；a4"_s);
    EXPECT_EQ(hFirstPinyin(Meaning(QString(), QString(), QString())), QString());

    const Ask d = Meaning(QString(), u"dx,hk"_s, QString());
    // With "dx,hk", a typed h leaves the d group unmatched, so the result is true. A typed d
    // begins that group, so the result is false. An empty key, or a list without a d group, also
    // gives false.
    EXPECT_TRUE(hHaveFirstD(d, u"h"_s)) << "a d that cannot continue the typed h";
    EXPECT_FALSE(hHaveFirstD(d, u"d"_s)) << "the typed d begins the group";
    EXPECT_FALSE(hHaveFirstD(d, QString()));
    EXPECT_FALSE(hHaveFirstD(Meaning(QString(), u"mld,hk"_s, QString()), u"h"_s));
}
