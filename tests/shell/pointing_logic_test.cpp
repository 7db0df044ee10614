// SPDX-License-Identifier: GPL-3.0-or-later

// Point-and-translate without widgets: the word under the pointer on a recorded line layout, the
// popup's place, and the pointing logic over a recording popup and a table of example words.
#include "ask.h"
#include "clock.h"
#include "findmeanview.h"
#include "frameview.h"
#include "linelayout.h"
#include "pointedwords.h"
#include "pointtranslator.h"
#include "qstringprinter.h"
#include "quietframe.h"
#include "testclock.h"

#include <gtest/gtest.h>
#include <memory>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Every character 10 pixels wide: a blank too.
int tenPerCharacter(const QString& text) {
    // Each character counts 10 pixels, blanks included, so "am" is 20 and "am " is 30.
    return int(text.size()) * 10;
}

LineLayout exampleLine(const QString& sentence, int originX = 0) {
    // Splits on single blanks, so two blanks in a row would give an empty token; originX shifts
    // the whole line right.
    return LayOutExampleLine(sentence.split(u' '), originX, tenPerCharacter);
}

TEST(LineLayout, ExampleTokensFollowEachOtherWithTheirLeadIn) {
    const LineLayout layout = exampleLine(u"I am here"_s);
    ASSERT_EQ(layout.size(), 3);
    // "I" drawn at 2 (range 0..12), "am" at 2 + 20 = 22 (20..42), "here" at 22 + 30 = 52 (50..92).
    EXPECT_EQ(layout[0].left, 0);
    EXPECT_EQ(layout[0].right, 12);
    EXPECT_EQ(layout[1].left, 20);
    EXPECT_EQ(layout[1].right, 42);
    EXPECT_EQ(layout[2].left, 50);
    EXPECT_EQ(layout[2].right, 92);
    // The preview draws its line 65 pixels further right.
    EXPECT_EQ(exampleLine(u"I am here"_s, 65)[2].left, 115);
}

TEST(LineLayout, HitWordInLineFindsTheWordAndItsLinkPosition) {
    struct Case {
        const char* why;
        QString sentence;
        int x;
        QString text;
        int position;
    };
    const Case cases[] = {
        {"first word", u"Yesterday we went to the park."_s, 5, u"Yesterday"_s, 1},
        {"last word, with its full stop", u"Yesterday we went to the park."_s, 260, u"park."_s, 6},
        {"the range is open: its left edge is not on the word", u"I am here"_s, 20, QString(), 0},
        {"one pixel inside the left edge", u"I am here"_s, 21, u"am"_s, 2},
        {"between two words (the gap belongs to none)", u"I am here"_s, 46, QString(), 0},
        {"past the end of the line", u"I am here"_s, 300, QString(), 0},
        {"a word with an apostrophe is one word", u"We don't know"_s, 50, u"don't"_s, 2},
        {"the word after it keeps its position", u"We don't know"_s, 100, u"know"_s, 3},
        {"a punctuation token is no word", u"Well , he said"_s, 55, QString(), 0},
        {"punctuation tokens are not counted", u"Well , he said"_s, 80, u"he"_s, 2},
        {"a leading double quote is dropped", u"\"Go home\" she said"_s, 20, u"Go"_s, 1},
        {"a fill-in blank is no word", u"He ___ home"_s, 45, QString(), 0},
        {"Chinese text without blanks is one token", u"我每天吃一个苹果。"_s, 40, u"我每天吃一个苹果。"_s, 1},
        {"an empty line holds no word", QString(), 5, QString(), 0},
    };
    // Each case lays its sentence out again from origin 0, so x is read against ranges like those
    // in the previous test: "am" spans 20..42, so x 20 misses it and x 21 hits it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // position counts words only, from 1; punctuation and blank tokens are skipped, so "he"
        // after a lone comma is word 2.
        const LineHit hit = HitWordInLine(exampleLine(c.sentence), c.x);
        EXPECT_EQ(hit.text, c.text);
        EXPECT_EQ(hit.position, c.position);
    }
}

TEST(PopupPlace, UnderTheLineAndInsideTheWindow) {
    const QSize popup(560, 58);
    const QSize window(1000, 700);
    struct Case {
        const char* why;
        QRect line;
        int pointerX;
        QPoint place;
    };
    // Line rows 100..128 put the popup at y 134, 5 pixels under the line. At x 900 it would spill
    // past 1000, so x becomes 1000 - 560 - 4 = 436; at x 1 it is kept 4 in. For the line at
    // 620..648, under it would end at 712 > 700, so y becomes 620 - 5 - 58 = 557.
    const Case cases[] = {
        {"at the pointer, under the line", QRect(16, 100, 975, 29), 200, QPoint(200, 134)},
        {"far right: moved left to stay inside", QRect(16, 100, 975, 29), 900, QPoint(436, 134)},
        {"near the left edge: kept off it", QRect(0, 100, 975, 29), 1, QPoint(4, 134)},
        {"no room under the line: above it", QRect(16, 620, 975, 29), 200, QPoint(200, 557)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QPoint place = PopupPlace(c.line, c.pointerX, popup, window);
        EXPECT_EQ(place, c.place);
        const QRect shown(place, popup);
        EXPECT_FALSE(shown.intersects(c.line)) << "never over the line";
        EXPECT_TRUE(QRect(QPoint(0, 0), window).contains(shown));
    }
}

// The popup and its timer as calls.
class RecordingPopup final : public FindMeanView {
public:
    void switchTimer(bool on) override { timer = on; }
    // Records the entry and place and counts each drawing; a new entry clears any earlier notice.
    void showEntry(const FindMeanEntry& e, QPoint at) override {
        visible = true;
        entry = e;
        notice.clear();
        place = at;
        ++drawn;
    }
    // The learning notice empties the entry, so only the notice text and place remain.
    void showLearningNotice(QPoint at) override {
        visible = true;
        entry = {};
        notice = u"正在学习此单词。"_s;
        place = at;
        ++drawn;
    }
    // Sets the notice only: it neither shows the popup nor counts as a drawing.
    void showNotice(const QString& text) override { notice = text; }
    void hidePopup() override { visible = false; }
    bool popupVisible() const override { return visible; }

    bool timer = false;
    bool visible = false;
    FindMeanEntry entry;
    QString notice;
    QPoint place;
    int drawn = 0;
};

class CountingFrame final : public QuietFrame {
public:
    // Counts status-line refreshes; a successful collect should cause exactly one.
    void refreshStatusLine() override { ++refreshes; }
    int refreshes = 0;
};

// The words linked to the positions of one example, and the notebook as a set.
class TableWords final : public PointedWords {
public:
    // Ignores the sentence id and kind; a position not in the table gives a default PointedWord,
    // which counts as a word with no entry.
    PointedWord wordAt(qint32, int, int position) override {
        ++reads;
        return linked.value(position);
    }
    // The notebook refuses a duplicate, so collecting the same word twice adds it once.
    CollectOutcome collect(qint32, int, const QString& word, const QString&) override {
        if (notebook.contains(word))
            return CollectOutcome::AlreadyThere;
        notebook.append(word);
        return CollectOutcome::Added;
    }
    // In the fixture's line, word 2 is "are" (token 1) and word 4 is "apples" (token 3); word 3,
    // "three" (token 2), has no link.
    QHash<int, PointedWord> linked{{2, {u"be"_s, u"v."_s, u"是"_s, u"bi:"_s}},
                                   {4, {u"apple"_s, u"n."_s, u"苹果"_s, QString()}}};
    QStringList notebook;
    int reads = 0;
};

class PointTranslatorTest : public ::testing::Test {
protected:
    PointTranslatorTest() {
        // Tokens 0..7, the last being the lone full stop; layout ranges are in line coordinates,
        // and inWindow places the line at x 16, y 100.
        line.layout = exampleLine(u"There are three apples on the table ."_s);
        line.inWindow = QRect(16, 100, 975, 29);
        line.sentId = 3;
        line.sentKind = 1;
        // Equals the word linked to token 3, so pointing there gives the learning notice.
        line.questionWord = u"apple"_s;
        line.ask = ask;
    }

    // The pointer moves onto token `index` and rests there while the timer ticks (at most two).
    void restOn(int index) {
        // The middle of the token's range, 15 pixels down the line; for token 1 (60..92) that is x
        // 76.
        const QPoint at((line.layout[index].left + line.layout[index].right) / 2, 15);
        // Each call starts the timer again; the loop then ticks until the popup stops it, and at
        // most twice, since the first tick only notes the place.
        translator.pointerMoved([this] { return std::optional<PointedLine>(line); });
        for (int tick = 0; tick < 2 && popup.timer; ++tick)
            translator.FindTick(at);
    }

    TestClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    RecordingPopup popup;
    CountingFrame frame;
    TableWords words;
    std::shared_ptr<Ask> ask = std::make_shared<Ask>();
    PointedLine line;
    // The popup size and window size match the PopupPlace cases, so places can be checked with the
    // same numbers.
    PointTranslator translator{popup, frame, [this] { return &words; }, QSize(560, 58),
                               [] { return QSize(1000, 700); }};
};

TEST_F(PointTranslatorTest, OneTickOfRestShowsTheLinkedWordAndStopsTheTimer) {
    translator.pointerMoved([this] { return std::optional<PointedLine>(line); });
    EXPECT_TRUE(popup.timer);
    const QPoint at((line.layout[1].left + line.layout[1].right) / 2, 15);
    translator.FindTick(at);
    EXPECT_FALSE(popup.visible) << "the first tick only notes where the pointer is";
    translator.FindTick(at);
    ASSERT_TRUE(popup.visible);
    EXPECT_EQ(popup.entry.headword, u"be"_s);
    EXPECT_EQ(popup.entry.phonetic, u"bi:"_s);
    EXPECT_EQ(translator.shownMean(), u"v.是"_s);
    // The line starts at x 16, so token 1's x 76 gives 92; y 134 is 5 pixels under the line's rows
    // 100..128.
    EXPECT_EQ(popup.place, QPoint(16 + at.x(), 134));
    EXPECT_FALSE(popup.timer) << "the next mouse move starts it again";
    // Showing an entry starts the look-up time kept on the Ask.
    EXPECT_GT(ask->StartFind, 0.0f);
}

TEST_F(PointTranslatorTest, TheWordOnShowIsNotReadOrDrawnAgain) {
    restOn(1);
    const int reads = words.reads;
    restOn(1);
    EXPECT_EQ(popup.drawn, 1);
    // The word is read again but not redrawn when it matches the one on show.
    EXPECT_EQ(words.reads, reads + 1) << "one read to learn it is the same word";
    // Token 3 is the question word, so the learning notice counts as the second drawing.
    restOn(3);
    EXPECT_EQ(popup.drawn, 2) << "the next word replaces it";
}

TEST_F(PointTranslatorTest, NothingShowsWhereNoWordIsLinkedOrPointingIsOff) {
    struct Case {
        const char* why;
        int token;
        bool pointable;
    };
    const Case cases[] = {
        {"punctuation", 7, true},
        {"a word linked to no entry", 2, true},
        {"a line that cannot be pointed at now (a spelling question)", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case begins with "be" on show, so the test checks that the popup is hidden rather
        // than never shown.
        restOn(1);
        ASSERT_TRUE(popup.visible);
        const QPoint at((line.layout[c.token].left + line.layout[c.token].right) / 2, 15);
        // A line that returns nullopt counts as one that cannot be pointed at, and it hides the
        // popup as well.
        translator.pointerMoved([this, c]() -> std::optional<PointedLine> {
            return c.pointable ? std::optional<PointedLine>(line) : std::nullopt;
        });
        translator.FindTick(at);
        translator.FindTick(at);
        EXPECT_FALSE(popup.visible);
        EXPECT_TRUE(translator.shownWord().isEmpty());
    }
}

TEST_F(PointTranslatorTest, TheWordBeingLearnedIsNamedAndNotCollected) {
    restOn(3);
    EXPECT_EQ(popup.notice, u"正在学习此单词。"_s);
    // No collect call reaches the notebook for the word being learned.
    translator.AddPointedWord();
    EXPECT_EQ(popup.notice, u"正在学习该单词，不用添加！"_s);
    EXPECT_TRUE(words.notebook.isEmpty());
}

TEST_F(PointTranslatorTest, CollectingTwiceAddsOnceAndRefreshesTheStatusLine) {
    restOn(1);
    translator.AddPointedWord();
    // The notice joins headword, part of speech and meaning; the popup stays open.
    EXPECT_EQ(popup.notice, u"添加成功：be v.是"_s);
    EXPECT_TRUE(popup.visible);
    EXPECT_EQ(frame.refreshes, 1) << "one more item is due";
    translator.AddPointedWord();
    EXPECT_EQ(popup.notice, u"该单词已经存在！"_s);
    EXPECT_EQ(words.notebook, QStringList{u"be"_s});
    // A word already there does not refresh the status line again.
    EXPECT_EQ(frame.refreshes, 1);
}

TEST_F(PointTranslatorTest, AClickWithoutThePopupCollectsNothing) {
    // With nothing on show there is no word to collect and no notice.
    translator.AddPointedWord();
    EXPECT_TRUE(words.notebook.isEmpty());
    EXPECT_TRUE(popup.notice.isEmpty());
}

TEST_F(PointTranslatorTest, AQuestionThatEndedBeforeThePointerLeftIsNotTouched) {
    restOn(1);
    std::weak_ptr<Ask> gone = ask;
    // Both owning pointers are dropped, so the Ask is gone before the pointer leaves.
    line.ask.reset();
    ask.reset();
    ASSERT_TRUE(gone.expired()) << "the group that held the question went";
    translator.pointerLeft();
    EXPECT_FALSE(popup.visible);
}

TEST_F(PointTranslatorTest, LeavingTheLineBooksAtMost28SecondsOfLookingUp) {
    struct Case {
        const char* why;
        int seconds;
        float booked;
    };
    // 5 seconds are booked as they are; 90 seconds are cut to 28.
    const Case cases[] = {{"a short look", 5, 5.0f}, {"a long look is cut at 28 s", 90, 28.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Reset for each case, since restOn starts the look-up time again.
        ask->FindTime = 0.0f;
        ask->StartFind = 0.0f;
        restOn(1);
        // The test clock moves forward by the case's seconds between showing the popup and leaving
        // the line.
        clock.advance(std::chrono::seconds(c.seconds));
        translator.pointerLeft();
        EXPECT_FALSE(popup.visible);
        EXPECT_FLOAT_EQ(ask->FindTime, c.booked);
        // Leaving the line ends the look-up, and StartFind returns to 0.
        EXPECT_EQ(ask->StartFind, 0.0f);
    }
}

} // namespace
