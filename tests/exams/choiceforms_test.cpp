// SPDX-License-Identifier: GPL-3.0-or-later

// The choices of a question put into the form the entry has in its sentence, the sentence with
// its gaps, and the expected answer.
#include "choiceforms.h"
#include "memoryformtables.h"
#include "recordingreporter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every entry gets the meaning "义", so answer texts end in it. `places` are the entry's word
// positions in the sentence, counted from 1: in "She has three books." position 4 is "books".
Ask entry(const QString& word, const QString& wordClass, EntryKind kind, const QString& sentence,
          QList<int> places) {
    Ask ask;
    ask.Word = word;
    ask.WordClass = wordClass;
    ask.CnMean = u"义"_s;
    ask.Kind = kind;
    ask.EnSent = sentence;
    ask.jPlace = std::move(places);
    return ask;
}

// `base` holds the stored choices, and `shown` holds the expected forms in the same order.
// `sentenceForm` is the form the entry has at its places in the sentence.
struct FormCase {
    const char* why;
    Ask ask;
    QStringList base;
    QStringList shown;
    QString sentenceForm;
};

TEST(ChoiceForms, PutsEveryChoiceIntoTheSentencesForm) {
    MemoryFormTables tables = SampleFormTables();
    // The added verb row makes "take" irregular, so its past is "took". Without it, the
    // broken-table case below shows "taked".
    tables.verbs.append({u"take"_s, u"took"_s, u"taken"_s});
    // For example, "began" at position 3 of "The lesson began." is a past form, so each choice is
    // put into the past: eat gives ate, study gives studied. "happily" is no compared form, so the
    // choices stay as stored. For "look after sth" at positions 2 and 3 the sentence form is
    // "looked after", without "sth".
    const FormCase cases[] = {
        {"a noun in the plural",
         entry(u"book"_s, u"n."_s, EntryKind::Word, u"She has three books."_s, {4}),
         {u"decision"_s, u"book"_s, u"child"_s},
         {u"decisions"_s, u"books"_s, u"children"_s},
         u"books"_s},
        {"a noun with 's",
         entry(u"child"_s, u"n."_s, EntryKind::Word, u"It is the child's toy."_s, {4}),
         {u"child"_s, u"book"_s, u"city"_s},
         {u"child's"_s, u"book's"_s, u"city's"_s},
         u"child's"_s},
        {"a verb in the past",
         entry(u"look"_s, u"v."_s, EntryKind::Word, u"He looked at the sky."_s, {2}),
         {u"take"_s, u"look"_s, u"stop"_s},
         {u"took"_s, u"looked"_s, u"stopped"_s},
         u"looked"_s},
        {"an irregular past of the entry",
         entry(u"begin"_s, u"v."_s, EntryKind::Word, u"The lesson began."_s, {3}),
         {u"begin"_s, u"eat"_s, u"study"_s},
         {u"began"_s, u"ate"_s, u"studied"_s},
         u"began"_s},
        {"a verb in -ing",
         entry(u"play"_s, u"v."_s, EntryKind::Word, u"They are playing now."_s, {3}),
         {u"play"_s, u"run"_s, u"make"_s},
         {u"playing"_s, u"running"_s, u"making"_s},
         u"playing"_s},
        {"an adjective in the comparative",
         entry(u"happy"_s, u"adj."_s, EntryKind::Word, u"She is happier now."_s, {3}),
         {u"big"_s, u"happy"_s, u"good"_s},
         {u"bigger"_s, u"happier"_s, u"better"_s},
         u"happier"_s},
        {"an adjective in the superlative",
         entry(u"large"_s, u"adj."_s, EntryKind::Word, u"It is the largest city."_s, {4}),
         {u"large"_s, u"big"_s, u"old"_s},
         {u"largest"_s, u"biggest"_s, u"oldest"_s},
         u"largest"_s},
        {"an adjective in no compared form: all as stored",
         entry(u"happy"_s, u"adj."_s, EntryKind::Word, u"The happily married pair."_s, {2}),
         {u"happy"_s, u"big"_s, u"old"_s},
         {u"happy"_s, u"big"_s, u"old"_s},
         u"happily"_s},
        {"the word as stored, with a capital: the capital stays in the answer's form",
         entry(u"open"_s, u"v."_s, EntryKind::Word, u"Open the door."_s, {1}),
         {u"open"_s, u"stop"_s, u"look"_s},
         {u"open"_s, u"stop"_s, u"look"_s},
         u"Open"_s},
        {"a capital the word lacks is dropped",
         entry(u"look"_s, u"v."_s, EntryKind::Word, u"Looked at from above, it is small."_s, {1}),
         {u"look"_s, u"take"_s, u"stop"_s},
         {u"looked"_s, u"took"_s, u"stopped"_s},
         u"looked"_s},
        {"two letters are shown as stored",
         entry(u"go"_s, u"v."_s, EntryKind::Word, u"He went home."_s, {2}),
         {u"go"_s, u"be"_s, u"see"_s},
         {u"go"_s, u"be"_s, u"see"_s},
         u"go"_s},
        {"a phrase in the past: the same word replaced, another verb inflected",
         entry(u"look after sth"_s, u"v."_s, EntryKind::Phrase, u"She looked after her brother."_s, {2, 3}),
         {u"take care of sth"_s, u"look after sth"_s, u"look for sth"_s},
         {u"took care of sth"_s, u"looked after"_s, u"looked for sth"_s},
         u"looked after"_s},
        {"a phrase with sth between its marked words: sth stands in the sentence form",
         entry(u"put sth off"_s, u"v."_s, EntryKind::Phrase, u"He put the meeting off."_s, {2, 5}),
         {u"put sth off"_s, u"take care of sth"_s, u"look after sth"_s},
         {u"put sth off"_s, u"take care of sth"_s, u"look after sth"_s},
         u"put sth off"_s},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case is computed from the same tables, with the extra "take" row.
        const ChoiceForms forms = ChoiceFormsOf(tables, c.ask, c.base);
        EXPECT_EQ(forms.shown, c.shown);
        EXPECT_EQ(forms.sentenceForm, c.sentenceForm);
    }
}

// With `failing` set the irregular lookup fails. The reporter made here is expected to catch the
// inflection's report, while the regular ending rules still produce every form.
TEST(ChoiceForms, ABrokenTableIsReportedAndTheEndingRulesStillApply) {
    RecordingReporter reporter;
    MemoryFormTables tables = SampleFormTables();
    tables.failing = true;
    const Ask ask = entry(u"look"_s, u"v."_s, EntryKind::Word, u"He looked at the sky."_s, {2});
    const QStringList base{u"look"_s, u"take"_s, u"stop"_s};
    const ChoiceForms forms = ChoiceFormsOf(tables, ask, base);
    // Without the irregular table "take" gets the regular ending; the question is still shown.
    EXPECT_EQ(forms.shown, (QStringList{u"looked"_s, u"taked"_s, u"stopped"_s}));
    EXPECT_EQ(forms.sentenceForm, u"looked"_s);
    ASSERT_FALSE(reporter.messages.isEmpty()) << "the inflection reports the failed lookup";
    // Only the first recorded message is checked for the error text.
    EXPECT_TRUE(reporter.messages[0].text.contains(u"disk I/O error"_s));
}

// ChoiceAnswer adds the stored word in parentheses only when the shown form differs from it,
// compared case-sensitively: "books" gives "books(book): n.义", and "book" gives "book: n.义".
TEST(ChoiceForms, AnswerNamesTheStoredWordWhenTheFormDiffers) {
    // The sentence and places are left empty; the answer is built from the form and the entry.
    const Ask ask = entry(u"book"_s, u"n."_s, EntryKind::Word, QString(), {});
    EXPECT_EQ(ChoiceAnswer(ask, u"books"_s), u"books(book): n.义"_s);
    EXPECT_EQ(ChoiceAnswer(ask, u"book"_s), u"book: n.义"_s);
    EXPECT_EQ(ChoiceAnswer(ask, u"Book"_s), u"Book(book): n.义"_s) << "case counts";
}

// Positions count words from 1, so {2, 5} marks "put" and "off". Each becomes "__", and the period
// attached to "off" stays, giving "__.". tokens[1] is the second token, the first gap. In "Well ,
// he looked ." the lone marks take no position, so 3 is "looked".
TEST(ChoiceForms, GapsReplaceTheEntrysWordsAndKeepTheirPunctuation) {
    const QList<GapToken> tokens = GapTokens(u"He put the meeting off."_s, {2, 5});
    EXPECT_EQ(GapTitle(tokens), u"He __ the meeting __."_s);
    EXPECT_TRUE(tokens[1].gap);
    EXPECT_FALSE(tokens[2].gap);
    // A lone punctuation mark is no position of its own.
    EXPECT_EQ(GapTitle(GapTokens(u"Well , he looked ."_s, {3})), u"Well , he __ ."_s);
}

} // namespace
