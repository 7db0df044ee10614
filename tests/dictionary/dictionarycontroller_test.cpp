// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionarycontroller.h"
#include "fixturelexicon.h"
#include "recordingdictionaryview.h"
#include "recordingreporter.h"
#include "sql.h"
#include "textprinters.h"
#include "worddb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Part = EntryText::Part;

namespace {

// The dictionary on a copy of the fixture word database, with a view that records what it shows.
class DictionaryControllerTest : public ::testing::Test {
protected:
    // The word database copy is connected before any lookup runs.
    void SetUp() override { words.ConnWordDB(); }
    // Any report the test did not clear fails it here. A test that expects a report must empty
    // reporter.messages itself.
    void TearDown() override {
        for (const auto& m : reporter.messages)
            ADD_FAILURE() << "unexpected report: " << m.text.toStdString();
    }

    // Typing `text` into the query box: a key press, then the change of its text.
    void type(const QString& text) {
        view.query = text; // what the box holds, as the user typed it
        // A key press before the text change. Without it an English text change starts no lookup
        // (see ProgramChangesToAnEnglishQueryStartNoLookup).
        controller.keyPressedInQuery();
        controller.queryTextChanged(text);
    }

    RecordingReporter reporter;
    // Members are built in declaration order: lookups needs words, and the controller needs
    // lookups and view. Moving these lines would hand out references to unbuilt members.
    WordDb words{CopyOfFixtureProgramFolder()};
    DictionaryLookups lookups{words};
    RecordingDictionaryView view;
    DictionaryController controller{lookups, view};
};

// Each case types the query, which gives the short entry, and then finds it. shownQuery is what
// both the box and queryText() hold afterwards. A base form replaces the typed word, and "color"
// shows both spellings while the headword is "colour".
TEST_F(DictionaryControllerTest, FindFallsBackToVariantsAndBaseForms) {
    struct Case {
        QString query;
        QString shownQuery;
        QString headword;
        const char* why;
    };
    const Case cases[] = {
        {u"apple"_s, u"apple"_s, u"apple"_s, "a headword"},
        {u"ran"_s, u"run"_s, u"run"_s, "irregular past, through the irregular verbs"},
        {u"went"_s, u"go"_s, u"go"_s, "irregular past"},
        {u"cities"_s, u"city"_s, u"city"_s, "plural"},
        {u"children"_s, u"child"_s, u"child"_s, "irregular plural"},
        {u"knives"_s, u"knife"_s, u"knife"_s, "-ves"},
        {u"color"_s, u"color=colour"_s, u"colour"_s, "the other spelling"},
        {u"looked"_s, u"look"_s, u"look"_s, "regular past"},
        {u"stopped"_s, u"stop"_s, u"stop"_s, "past with a doubled consonant"},
        {u"running"_s, u"run"_s, u"run"_s, "-ing with a doubled consonant"},
        {u"happier"_s, u"happy"_s, u"happy"_s, "comparative"},
        {u"apple苹果"_s, u"apple苹果"_s, u"apple"_s, "English followed by Chinese: the English part"},
    };
    // The fixture is not rebuilt between cases, so each case runs on the view and controller state
    // left by the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        type(c.query);
        controller.find(c.query);
        EXPECT_EQ(view.query, c.shownQuery);
        EXPECT_EQ(controller.queryText(), c.shownQuery);
        EXPECT_EQ(view.entry.textOf(Part::Headword), c.headword);
        EXPECT_TRUE(view.entryVisible);
    }
}

// The full entry header carries the phonetic and the irregular forms. Finding the word also
// records a "focus" action, and speakWord then speaks the headword that is shown.
TEST_F(DictionaryControllerTest, FullEntryHasExamplesPhoneticAndIrregularForms) {
    type(u"go"_s);
    controller.find(u"go"_s);
    const QString text = view.entry.plainText();
    EXPECT_TRUE(text.startsWith(u" go: [ɡəʊ] (went；gone)\n"_s)) << text.toStdString();
    EXPECT_FALSE(view.entry.textOf(Part::EnglishExample).isEmpty()) << "examples are shown";
    EXPECT_FALSE(view.entry.textOf(Part::Sense).isEmpty());
    EXPECT_FALSE(text.contains(u"回车查询详细解释"_s)) << "the hint belongs to the short entry";
    EXPECT_TRUE(view.actions.contains(u"focus"_s));

    controller.speakWord();
    EXPECT_EQ(view.actions.last(), u"speak:go"_s);
}

// The count of ')' minus one leaves out the ')' of the trailing hint, so it counts only the sense
// numbers such as " 1)".
TEST_F(DictionaryControllerTest, ShortEntryWhileTyping) {
    type(u"look"_s);
    const QString text = view.entry.plainText();
    EXPECT_TRUE(text.startsWith(u" look: ["_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u" (回车查询详细解释)"_s));
    EXPECT_LE(text.count(u')') - 1, 3) << "at most three senses";
    EXPECT_TRUE(view.list.contains(u"look after"_s)) << "the phrases of the word";
    EXPECT_TRUE(view.list.contains(u"look forward to"_s));
    EXPECT_TRUE(view.entryVisible);
    EXPECT_TRUE(view.history.isEmpty()) << "only the full entry enters the history";

    // "ran" reaches "run" through find (see the first test), but while typing only an exact
    // headword gets a short entry.
    type(u"ran"_s);
    EXPECT_TRUE(view.entry.isEmpty()) << "not a headword: nothing while typing";
    EXPECT_FALSE(view.entryVisible);
    EXPECT_TRUE(view.list.isEmpty());
}

// A text change alone, as when the program sets the box, shows nothing for English. Typing shows
// the entry, and a bare key press then empties both entry and list.
TEST_F(DictionaryControllerTest, ProgramChangesToAnEnglishQueryStartNoLookup) {
    controller.queryTextChanged(u"apple"_s);
    EXPECT_TRUE(view.entry.isEmpty());
    type(u"apple"_s);
    EXPECT_FALSE(view.entry.isEmpty());
    controller.keyPressedInQuery();
    EXPECT_TRUE(view.entry.isEmpty()) << "a key press empties the entry";
    EXPECT_TRUE(view.list.isEmpty());
}

// The cases run in sequence on one controller. The last one, "苹果，香蕉", leaves "苹果" in the box,
// which is what the check after the loop relies on.
TEST_F(DictionaryControllerTest, ChineseQueriesWithTheFourWildcardForms) {
    struct Case {
        QString query;
        QStringList found;
        const char* why;
    };
    const Case cases[] = {
        {u"苹果"_s, {u"apple"_s}, "a whole meaning word"},
        {u"*色"_s, {u"colour"_s}, "meaning words ending with 色 (颜色, 涂色)"},
        {u"色*"_s, {u"colour"_s}, "meaning words beginning with 色 (色彩)"},
        {u"*孩*"_s, {u"child"_s}, "meanings containing 孩"},
        {u"色"_s, {}, "no meaning word is 色 itself"},
        {u"苹果，香蕉"_s, {u"apple"_s}, "the query ends at the comma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        controller.queryTextChanged(c.query); // Chinese is looked up without a key press
        for (const QString& word : c.found)
            EXPECT_TRUE(view.list.contains(word)) << word.toStdString();
        // When nothing matches, the list is empty and the entry is only the not-found line, with
        // the query in Chinese quotation marks.
        if (c.found.isEmpty()) {
            EXPECT_TRUE(view.list.isEmpty());
            EXPECT_EQ(view.entry.plainText(), u"没有找到“"_s + c.query + u"”。"_s);
        } else {
            EXPECT_TRUE(view.entry.plainText().endsWith(u" (回车查询详细解释)"_s));
        }
    }
    EXPECT_EQ(view.query, u"苹果"_s) << "the Chinese part is put into the query box";

    // find turns the Chinese query into the full entry with examples, but the history stays empty.
    controller.find(u"苹果"_s);
    EXPECT_EQ(view.entry.textOf(Part::FoundWord), u"apple"_s);
    EXPECT_FALSE(view.entry.textOf(Part::EnglishExample).isEmpty()) << "the full entry has the examples";
    EXPECT_TRUE(view.history.isEmpty()) << "a Chinese query is no history word";

    // Choosing from the list shows that headword's entry and puts it in the box and the history,
    // while the list of matches stays.
    controller.listEntryChosen(u"apple"_s);
    EXPECT_EQ(view.entry.textOf(Part::Headword), u"apple"_s);
    EXPECT_EQ(view.query, u"apple"_s);
    EXPECT_EQ(view.list, QStringList{u"apple"_s}) << "a list click keeps the list";
    EXPECT_EQ(view.history, QStringList{u"apple"_s});
}

// A letters-only query such as "pingguo" is looked up as pinyin both while typing and on find. The
// entry opens with the Chinese word, and the list holds the one headword found.
TEST_F(DictionaryControllerTest, PinyinFindsTheChineseMeaning) {
    type(u"pingguo"_s);
    EXPECT_EQ(view.entry.textOf(Part::FoundWord), u"apple"_s) << "while typing";
    controller.find(u"pingguo"_s);
    EXPECT_EQ(view.entry.textOf(Part::FoundWord), u"apple"_s);
    EXPECT_TRUE(view.entry.plainText().startsWith(u"苹果: "_s));
    EXPECT_EQ(view.list, QStringList{u"apple"_s});
}

// A misspelling gets the not-found line plus the nearest headwords in the list. The box keeps the
// typed text, and nothing enters the history until a list entry is chosen.
TEST_F(DictionaryControllerTest, NothingFoundOffersTheNearestHeadwords) {
    type(u"appel"_s);
    controller.find(u"appel"_s);
    EXPECT_TRUE(view.entry.plainText().startsWith(u"没有找到 appel"_s))
        << view.entry.plainText().toStdString();
    EXPECT_TRUE(view.list.contains(u"apple"_s));
    EXPECT_EQ(view.query, u"appel"_s) << "the query as typed";
    EXPECT_TRUE(view.history.isEmpty());

    controller.listEntryChosen(u"apple"_s);
    EXPECT_EQ(view.entry.textOf(Part::Headword), u"apple"_s);
    EXPECT_EQ(view.history, QStringList{u"apple"_s});

    // No headword is close to "qqqqqqq", so only the bare not-found line is written.
    type(u"qqqqqqq"_s);
    controller.find(u"qqqqqqq"_s);
    EXPECT_EQ(view.entry.plainText(), u"没有找到 qqqqqqq"_s) << "nothing near";
}

// Five finds give apple, city, run (from "ran"), apple again and city (from "cities"). Only three
// distinct words enter, with three showHistory calls. The last find leaves the cursor on city, so
// the first previous() goes to apple.
TEST_F(DictionaryControllerTest, HistoryWithoutDuplicatesAndStepping) {
    for (const QString& word : {u"apple"_s, u"city"_s, u"ran"_s, u"apple"_s, u"cities"_s}) {
        type(word);
        controller.find(word);
    }
    EXPECT_EQ(view.history, (QStringList{u"apple"_s, u"city"_s, u"run"_s}));
    EXPECT_EQ(view.historyUpdates, 3) << "a word found again is not added";

    controller.previous();
    EXPECT_EQ(view.query, u"apple"_s);
    EXPECT_EQ(view.entry.textOf(Part::Headword), u"apple"_s);
    controller.previous();
    EXPECT_EQ(view.query, u"apple"_s) << "not before the first";
    controller.next();
    controller.next();
    EXPECT_EQ(view.query, u"run"_s);
    EXPECT_EQ(view.entry.textOf(Part::Headword), u"run"_s);
    controller.next();
    EXPECT_EQ(view.query, u"run"_s) << "not past the last";
    EXPECT_EQ(view.history.size(), 3);
}

TEST_F(DictionaryControllerTest, CopyEscapeAndLongSelections) {
    type(u"apple"_s);
    controller.copyQuery();
    EXPECT_EQ(view.actions.last(), u"copy:apple"_s);
    // kLongestSelection itself is still allowed; one character more leaves the entry.
    controller.entrySelectionChanged(DictionaryController::kLongestSelection);
    EXPECT_NE(view.actions.last(), u"leave entry"_s);
    controller.entrySelectionChanged(DictionaryController::kLongestSelection + 1);
    EXPECT_EQ(view.actions.last(), u"leave entry"_s);
    // Both ways out go through the exit routine, so that the day is rolled over and the
    // databases are closed.
    for (const auto escape : {&DictionaryController::escapeInQuery, &DictionaryController::escapeInEntry}) {
        // Cleared each time, so the comparison sees only the actions of this one escape.
        view.actions.clear();
        (controller.*escape)();
        EXPECT_EQ(view.actions, QStringList{u"exit routine"_s});
    }
}

// "sheep" gets a short entry while typing, but find reports it not found and adds nothing to the
// history.
TEST_F(DictionaryControllerTest, AWordWithoutExamplesIsNotFoundInFull) {
    type(u"sheep"_s);
    EXPECT_FALSE(view.entry.isEmpty()) << "the short entry needs no example";
    controller.find(u"sheep"_s);
    EXPECT_TRUE(view.entry.plainText().startsWith(u"没有找到 sheep"_s))
        << view.entry.plainText().toStdString();
    EXPECT_TRUE(view.history.isEmpty());
}

} // namespace

namespace {

// Countdown 0 fails the very next statement, the lookup of the typed word. The test then clears
// the one expected report (code 7070 with the word and kind) so TearDown does not flag it. A
// second identical keystroke must show the headword normally.
TEST_F(DictionaryControllerTest, AFailingLookupIsReportedOnceAndTheNextKeystrokeWorks) {
    SetSqlFaultCountdown(0); // the next statement fails
    type(u"apple"_s);
    SetSqlFaultCountdown(-1);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"7070 Word:apple,Kind:1,"_s))
        << reporter.messages[0].text.toStdString();
    reporter.messages.clear();
    EXPECT_TRUE(view.entry.isEmpty()) << "nothing half-written";

    type(u"apple"_s);
    EXPECT_EQ(view.entry.textOf(Part::Headword), u"apple"_s);
}

} // namespace
