// SPDX-License-Identifier: GPL-3.0-or-later

// Point-and-translate on the learning screens in the real main window, on a program folder with
// the fixture word database: the pointer, moved by the test, rests on the words of the example
// line of a meaning question; the popup shows, hides, tells about the word being learned and
// collects a word into the sentence notebook. Screenshots go to <build>/pointing-shots/.
#include "bookchoice.h"
#include "bottombar.h"
#include "databasesession.h"
#include "fonts.h"
#include "learningscreen.h"
#include "learnpanel.h"
#include "mainwindow.h"
#include "pagebutton.h"
#include "paintsurface.h"
#include "picturebutton.h"
#include "pointtranslate.h"
#include "previewpanel.h"
#include "programrun.h"
#include "qstringprinter.h"
#include "questionscreen.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "recordslearningdata.h"
#include "screentext.h"
#include "sql.h"
#include "startchoices.h"
#include "startpage.h"
#include "testclock.h"
#include "vocabulary.h"
#include "windowtestbed.h"

#include <gtest/gtest.h>
#include <memory>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixture sentence 3 links "are" (position 2) to be and "apples" (position 4) to apple; a
// punctuation token is added at its end, which the link positions do not count.
constexpr qint32 kSentence = 3;
const QString kExample = u"There are three apples on the table ."_s;
constexpr int kExampleSize = 18;
// Long enough for the resting timer to tick several times; a failing wait ends here.
constexpr int kLongestWaitMs = 3000;
constexpr int kRestMs = 600;

using ProgramRun = ProgramRunWith<SilentSpeaker>;

class PointingWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        ASSERT_TRUE(PrepareFixtureProgramFolder(folder));
        shots = QStringLiteral(YH_BINARY_DIR "/pointing-shots/");
        QDir().mkpath(shots);

        run = std::make_unique<ProgramRun>(folder);
        run->window.setProgramEnd([] {});
        run->window.setBrowser([](const QUrl&) {});
        run->learning.driver().setWait([](float) { QCoreApplication::processEvents(); });
        run->window.show();
        run->window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&run->window));
        run->window.initialise();
        ASSERT_TRUE(run->window.isInitialised());
    }

    void TearDown() override {
        if (run)
            run->window.ExitProgram();
        run.reset();
    }

    // A meaning question of the 高考 book with fixture sentence 3 on its example line, "apple"
    // being learned.
    void showMeaningQuestion() {
        LearnPanel* panel = run->bed.learnPanel();
        QTest::mouseClick(panel->bookChoice()->bookButton(2), Qt::LeftButton);
        QTest::mouseClick(panel->startPage()->wayButton(2), Qt::LeftButton);
        ASSERT_TRUE(ask()) << "回想词义 shows a meaning question";
        ASSERT_EQ(run->bed.run.state.LearnItem, LearningItem::Meaning);
        ask()->Word = u"apple"_s;
        ask()->SentID = kSentence;
        ask()->SentKind = StoredNumber(SentenceKind::Sentence);
        ask()->EnSent = kExample;
        ask()->jPlace = {4};
        screen().drawExampleLine(*ask());
    }

    QuestionScreen& screen() const { return *run->learning.questionScreen(); }
    const Job::AskPtr& ask() const { return run->bed.run.currentAsk; }
    PointTranslate& pointing() const { return *run->bed.screens->pointing; }
    PaintSurface& popup() const { return *pointing().popup(); }

    // The x of the middle of token `index` of the example line, in the line's coordinates.
    int tokenMiddle(int index) const {
        const QStringList tokens = kExample.split(u' ');
        int x = 2;
        for (int j = 0; j < index; ++j)
            x += TextWidth(u" "_s + tokens[j], kExampleSize, false);
        return x + TextWidth(tokens[index], kExampleSize, false) / 2;
    }

    // Moves the pointer to `pos` of the example line, as a learner's hand does, and lets it rest.
    void restAt(QPoint pos) {
        PaintSurface* line = screen().sentenceLine();
        QCursor::setPos(line->mapToGlobal(pos));
        QTest::mouseMove(line, pos);
        QTest::qWait(kRestMs);
    }
    void restOnToken(int index) { restAt(QPoint(tokenMiddle(index), screen().sentenceLine()->height() / 2)); }

    bool waitForPopup(bool visible) {
        for (int waited = 0; waited < kLongestWaitMs && popup().isVisible() != visible; waited += 20)
            QTest::qWait(20);
        return popup().isVisible() == visible;
    }

    int notebookRows(const QString& word) const {
        return QueryValue(run->session.recDb()->records(),
                          u"SELECT count(*) FROM \"例句生词笔记本\" WHERE Word = ?"_s, {word})
            .toInt();
    }

    void shoot(const QString& name) {
        QCoreApplication::processEvents();
        run->window.grab().save(shots + name + u".png"_s);
    }

    RecordingReporter reporter;
    TestClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    QTemporaryDir dir;
    QString folder;
    QString shots;
    std::unique_ptr<ProgramRun> run;
};

} // namespace

TEST_F(PointingWindowTest, RestingOnAWordShowsItsBaseFormUnderTheLineAndLeavingHidesIt) {
    showMeaningQuestion();
    restOnToken(1); // "are"
    ASSERT_TRUE(waitForPopup(true)) << "the pointer rested on a word";
    const QStringList texts = popup().texts();
    EXPECT_EQ(texts.value(0), u"be ["_s) << "the inflected form shows its headword";
    EXPECT_TRUE(texts.contains(u"(单击此单词可添加到笔记本中)"_s)) << texts.join(u'|').toStdString();
    EXPECT_EQ(pointing().translator().shownWord(), u"be"_s);
    const QRect line(screen().sentenceLine()->mapTo(&run->window, QPoint(0, 0)),
                     screen().sentenceLine()->size());
    const QRect shown(popup().pos(), popup().size());
    EXPECT_FALSE(shown.intersects(line)) << "the popup never covers the line";
    EXPECT_TRUE(QRect(QPoint(0, 0), run->window.size()).contains(shown)) << "inside the window";
    shoot(u"1-word-meaning"_s);

    // Down out of the line: the popup hides and the look-up time is booked.
    ASSERT_GT(ask()->StartFind, 0.0f) << "the look-up started";
    clock.advance(std::chrono::seconds(4));
    QCursor::setPos(run->window.mapToGlobal(QPoint(500, 650)));
    QTest::mouseMove(screen().sentenceLine(), QPoint(500, screen().sentenceLine()->height() + 40));
    QTest::mouseMove(&run->window, QPoint(500, 650));
    EXPECT_TRUE(waitForPopup(false));
    EXPECT_FLOAT_EQ(ask()->FindTime, 4.0f);
    EXPECT_EQ(ask()->StartFind, 0.0f);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
}

TEST_F(PointingWindowTest, NothingShowsOnPunctuationPastTheEndOrAnUnlinkedWord) {
    showMeaningQuestion();
    struct Case {
        const char* why;
        QPoint pos;
    };
    const int middle = screen().sentenceLine()->height() / 2;
    const QStringList tokens = kExample.split(u' ');
    const Case cases[] = {
        {"the punctuation token at the end", QPoint(tokenMiddle(int(tokens.size()) - 1), middle)},
        {"past the end of the line", QPoint(screen().sentenceLine()->width() - 20, middle)},
        {"a word the example links to no entry (three)", QPoint(tokenMiddle(2), middle)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        restOnToken(1); // a word first, so that hiding is seen
        ASSERT_TRUE(waitForPopup(true));
        restAt(c.pos);
        EXPECT_TRUE(waitForPopup(false));
    }
}

TEST_F(PointingWindowTest, TheWordBeingLearnedIsNamedAsSuchAndNotCollected) {
    showMeaningQuestion();
    restOnToken(3); // "apples", red: the word being learned
    ASSERT_TRUE(waitForPopup(true));
    EXPECT_EQ(popup().texts(), QStringList{u"正在学习此单词。"_s});
    QTest::mouseClick(screen().sentenceLine(), Qt::LeftButton, Qt::NoModifier, QPoint(tokenMiddle(3), 15));
    EXPECT_EQ(popup().texts(), QStringList{u"正在学习该单词，不用添加！"_s});
    EXPECT_EQ(notebookRows(u"apple"_s), 0);
    shoot(u"2-word-being-learned"_s);
    // The next question empties the line: the popup about its word goes with it.
    screen().ResetFuxiControl(LearningItem::Meaning);
    EXPECT_FALSE(popup().isVisible());
}

TEST_F(PointingWindowTest, ACollectedWordIsKeptOnceAndComesInTheNextGroup) {
    showMeaningQuestion();
    restOnToken(1);
    ASSERT_TRUE(waitForPopup(true));
    const QPoint on(tokenMiddle(1), 15);
    QTest::mouseClick(screen().sentenceLine(), Qt::LeftButton, Qt::NoModifier, on);
    ASSERT_EQ(popup().texts().size(), 1);
    EXPECT_TRUE(popup().texts().first().startsWith(u"添加成功：be v."_s))
        << popup().texts().first().toStdString();
    EXPECT_TRUE(popup().isVisible()) << "the notice stays";
    shoot(u"3-collected"_s);
    QTest::mouseClick(screen().sentenceLine(), Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(popup().texts(), QStringList{u"该单词已经存在！"_s});
    EXPECT_EQ(notebookRows(u"be"_s), 1) << "collected twice, kept once";

    // Back to the start page and a new group of the same book: the notebook entry is due now.
    QTest::mouseClick(run->bed.bottomBar()->pageButton(3), Qt::LeftButton);
    ASSERT_FALSE(run->bed.learnPanel()->startPage()->isHidden());
    QTest::mouseClick(run->bed.learnPanel()->startPage()->wayButton(2), Qt::LeftButton);
    ASSERT_TRUE(run->bed.run.job);
    bool found = false;
    const KeyedList<Job::AskPtr>& asks = run->bed.run.job->Asks;
    // The notebook entry is the only one of book 0 (the group's first question is filled already).
    for (qsizetype i = 1; i <= asks.count(); ++i)
        found = found || asks.at(i)->BookID == 0;
    EXPECT_TRUE(found) << "the collected word is learned with the book";
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
}

TEST_F(PointingWindowTest, ThePreviewExampleLineIsPointedAtToo) {
    LearnPanel* panel = run->bed.learnPanel();
    QTest::mouseClick(panel->bookChoice()->bookButton(2), Qt::LeftButton);
    QTest::mouseClick(panel->startPage()->wayButton(kPreviewButton), Qt::LeftButton);
    PreviewPanel& page = run->bed.screens->preview.panel();
    ASSERT_TRUE(page.isVisible());
    const LineLayout layout = page.exampleLayout();
    ASSERT_FALSE(layout.isEmpty()) << "the first entry shows an example";
    const int middle = PreviewPanel::exampleBand().center().y();
    // Every word of the example in turn: the entry's own word is named as the one being learned.
    bool ownWordNamed = false;
    for (const WordBox& box : layout) {
        const QPoint at((box.left + box.right) / 2, middle);
        QCursor::setPos(page.mapToGlobal(at));
        QTest::mouseMove(&page, at);
        QTest::qWait(kRestMs);
        if (popup().isVisible()) {
            const QRect shown(popup().pos(), popup().size());
            EXPECT_GT(shown.top(), page.mapTo(&run->window, PreviewPanel::exampleBand().bottomLeft()).y())
                << "under the line";
            ownWordNamed = ownWordNamed || popup().texts() == QStringList{u"正在学习此单词。"_s};
        }
    }
    EXPECT_TRUE(ownWordNamed);
    shoot(u"4-preview"_s);
    // Past the end of the line nothing shows.
    const QPoint past(layout.last().right + 40, middle);
    QCursor::setPos(page.mapToGlobal(past));
    QTest::mouseMove(&page, past);
    EXPECT_TRUE(waitForPopup(false));
}
