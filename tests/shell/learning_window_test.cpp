// SPDX-License-Identifier: GPL-3.0-or-later

// The learning screens in the real main window on a program folder with the fixture word
// database: a first start, the book 高考, a group of 全面记忆 (meanings by the choices, then
// spellings typed, some wrong, one revealed with Enter), its summary, and a later start with the
// clock past the due times, where the weak words come first. Screenshots of each screen kind go
// to <build>/learning-shots/.
#include "answerbox.h"
#include "bookchoice.h"
#include "bottombar.h"
#include "choiceoption.h"
#include "databasesession.h"
#include "familiarityscale.h"
#include "fonts.h"
#include "hintline.h"
#include "hintpanel.h"
#include "topbar.h"
#include "jiaomi.h"
#include "learningscreen.h"
#include "learnpanel.h"
#include "mainwindow.h"
#include "pagebutton.h"
#include "picturebutton.h"
#include "programrun.h"
#include "progressmarks.h"
#include "qstringprinter.h"
#include "questionscreen.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "recordslearningdata.h"
#include "reviewbutton.h"
#include "speaker.h"
#include "sql.h"
#include "startpage.h"
#include "testclock.h"
#include "useroptions.h"
#include "vocabulary.h"
#include "windowtestbed.h"
#include "wordschema.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QSet>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// The full name of book button 2, which the program stores as state.LastBook.
const QString kGaokao = u"高考英语大纲词汇及常用词组"_s;

// Plays nothing; notes the files it was asked to play.
class QuietSpeaker final : public Speaker {
public:
    // Notes only the file name of each requested voice file, even an empty or missing one. It
    // reports true only when the file exists.
    bool SpeakWord(const QString& voiceFile, const QString&) override {
        played << QFileInfo(voiceFile).fileName();
        return QFile::exists(voiceFile);
    }
    // Nothing is played, so the blocking call returns at once.
    bool PlayFileWait(const QString& file) override { return QFile::exists(file); }
    QStringList played;
};

// A short silent recording: a RIFF header and a tenth of a second of 8 kHz mono samples.
QByteArray SilentWave() {
    // The canonical 44-byte PCM header over 800 zero samples: the RIFF size is 36 + 1600, the byte
    // rate 16000 and the block alignment 2.
    constexpr quint32 kRate = 8000;
    constexpr quint32 kSamples = kRate / 10;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + kSamples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << kRate << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(kSamples * 2);
    for (quint32 i = 0; i < kSamples; ++i)
        out << qint16(0);
    return data;
}

using ProgramRun = ProgramRunWith<QuietSpeaker>;

class LearningWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    // Each test gets a fresh temporary program folder holding the fixture word database. The
    // screenshot folder is created if it isn't there.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        ASSERT_TRUE(PrepareFixtureProgramFolder(folder));
        shots = QStringLiteral(YH_BINARY_DIR "/learning-shots/");
        QDir().mkpath(shots);
    }

    // run stays null until start() is called, so every accessor below needs start() first. The
    // program end and the browser are replaced by test hooks, and the window is initialised only
    // after it is exposed.
    void start() {
        run = std::make_unique<ProgramRun>(folder);
        run->window.setProgramEnd([this] { ++programEnds; });
        run->window.setBrowser([](const QUrl&) {});
        // The designed pauses pass on the test's clock; the window keeps answering meanwhile.
        run->learning.driver().setWait([this](float seconds) {
            pass(seconds);
            QCoreApplication::processEvents();
            if (onWait)
                onWait(seconds);
        });
        run->window.show();
        run->window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&run->window));
        run->window.initialise();
        ASSERT_TRUE(run->window.isInitialised());
    }

    // Exiting must end the program exactly once. The counter is reset and the run destroyed so
    // that a later start() opens the same folder afresh.
    void stop() {
        run->window.ExitProgram();
        EXPECT_EQ(programEnds, 1);
        programEnds = 0;
        run.reset();
    }

    // Seconds are rounded to whole milliseconds: 0.3 becomes 300 and 6 × 24 × 3600 becomes
    // 518400000.
    void pass(double seconds) { clock.advance(std::chrono::milliseconds(qRound64(seconds * 1000))); }

    QuestionScreen& screen() const { return *run->learning.questionScreen(); }
    // The current question is null when none is open, which is what ends the question loops below.
    const Job::AskPtr& current() const { return run->bed.run.currentAsk; }
    AnswerBox* box() const { return screen().answerBox(); }

    void shoot(const QString& name) {
        QCoreApplication::processEvents();
        run->window.grab().save(shots + name + u".png"_s);
    }

    void clickChoice(int choice, Qt::MouseButton button) {
        // The click at (30, 17) falls inside even the narrowest choice, which is 60 × 35.
        QTest::mouseClick(screen().choice(choice), button, Qt::NoModifier, QPoint(30, 17));
    }

    void typeKeys(const QString& text) {
        box()->setFocus();
        // Each key comes 0.3 s after the previous one on the test clock. Characters are sent as
        // Latin-1, and toLatin1 gives 0 for any character outside it.
        for (const QChar c : text) {
            pass(0.3);
            QTest::keyClick(box(), c.toLatin1());
        }
    }
    void pressKey(Qt::Key key) { QTest::keyClick(box(), key); }

    // Whether the hint panel, if it shows, covers a control of the answer area (the choices, the
    // answer box, the key line, the 下一个 / 删除 / 朗读 buttons, the familiarity scale and its
    // caption) or the first line of the example box below it.
    bool hintCoversControls() const {
        const auto* panel = run->window.findChild<HintPanel*>();
        if (!panel || panel->isHidden())
            return false;
        // Maps a widget's rectangle into window coordinates, so widgets with different parents can
        // be compared.
        const auto onWindow = [this](const QWidget* widget) {
            return QRect(widget->mapTo(&run->window, QPoint(0, 0)), widget->size());
        };
        const QRect hint = onWindow(panel);
        QuestionScreen& question = screen();
        const QList<const QWidget*> controls{
            question.choicesRow(),    question.typingBox(),     question.keyLine(), question.reviewButton(1),
            question.reviewButton(2), question.reviewButton(3), question.scale(),   question.caption()};
        for (const QWidget* control : controls) {
            // Only controls that are visible count as covered.
            if (control->isVisible() && hint.intersects(onWindow(control)))
                return true;
        }
        // The first line of the example box is taken to be 20 px tall, starting 10 px below the
        // box's top.
        constexpr int kFirstLineTop = 10;
        constexpr int kLineHeight = 20;
        const QRect info = onWindow(question.moreInfo());
        return question.moreInfo()->isVisible() &&
               hint.intersects(QRect(info.left(), info.top() + kFirstLineTop, info.width(), kLineHeight));
    }

    QString hintPanelText() const {
        const auto* panel = run->window.findChild<HintPanel*>();
        // The panel's texts joined together, or empty when no panel shows.
        return panel && !panel->isHidden() ? panel->texts().join(u""_s) : QString();
    }

    RecordingReporter reporter;
    // A fixed start time makes the due-time arithmetic the same on every run.
    TestClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    QTemporaryDir dir;
    QString folder;
    QString shots;
    std::unique_ptr<ProgramRun> run;
    int programEnds = 0;
    // An optional hook called at the end of each designed pause with that pause's length.
    std::function<void(float)> onWait;
};

} // namespace

TEST_F(LearningWindowTest, AFirstGroupOfAllRoundLearningAndTheWeakWordsComingBack) {
    start();
    LearnPanel* panel = run->bed.learnPanel();
    ASSERT_FALSE(panel->bookChoice()->isHidden()) << "a first start shows the book buttons";
    shoot(u"0-book-choice"_s);
    // Book button 2 chooses the 高考 book, which comes with the learning ways "23".
    QTest::mouseClick(panel->bookChoice()->bookButton(2), Qt::LeftButton);
    ASSERT_EQ(run->bed.run.state.LastBook, kGaokao);
    ASSERT_EQ(run->bed.run.state.LearnWays, u"23"_s);
    ASSERT_FALSE(panel->startPage()->isHidden());

    // Way button 0 is 全面记忆.
    QTest::mouseClick(panel->startPage()->wayButton(0), Qt::LeftButton);
    ASSERT_TRUE(current()) << "全面记忆 starts with a meaning question";
    EXPECT_EQ(run->bed.run.state.LearnItem, LearningItem::Meaning);
    EXPECT_FALSE(screen().isHidden());
    // The group shows 20 progress marks. The first is orange because its question is on screen.
    EXPECT_EQ(run->learning.progressMarks()->shownMarks(), 20);
    EXPECT_EQ(run->bed.bottomBar()->statusLine()->text(), u"本组进度:"_s);
    EXPECT_EQ(run->learning.progressMarks()->colours().first(), QColor(255, 165, 0))
        << "the question on screen";
    // A click on the status line copies the example sentence.
    QTest::mouseClick(run->bed.bottomBar()->statusLine(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), current()->EnSent);
    shoot(u"1-meaning-question"_s);

    // The meaning pass: the 2nd and the 7th entry are not known at first.
    QSet<qint32> weak;
    int questions = 0;
    bool shotAnswer = false;
    // The limit of 60 stops the loop if the group never leaves the meaning item.
    while (current() && run->bed.run.state.LearnItem == LearningItem::Meaning && questions < 60) {
        ++questions;
        // Only the first showing (KeyCnts 1) of entries 2 and 7 is answered "not known". Any later
        // showing of them is answered "known".
        const bool notKnown =
            current()->KeyCnts == 1 && (current()->Sequence == 2 || current()->Sequence == 7);
        if (notKnown)
            weak.insert(current()->RecID);
        // 2 s pass before the left click answers, and 1 s before the right click goes on to the
        // next question.
        pass(2.0);
        clickChoice(notKnown ? 2 : 1, Qt::LeftButton);
        EXPECT_TRUE(screen().markShown());
        EXPECT_FALSE(hintCoversControls()) << hintPanelText().toStdString();
        if (!shotAnswer) {
            shoot(u"2-meaning-answered"_s);
            shotAnswer = true;
        }
        pass(1.0);
        // The spelling notice shows during the pause after the last meaning.
        onWait = [this](float seconds) {
            if (seconds == 3.0f && hintPanelText() == u"即将拼写单词，请准备！"_s)
                shoot(u"3-spelling-notice"_s);
        };
        clickChoice(notKnown ? 2 : 1, Qt::RightButton);
    }
    onWait = nullptr;
    EXPECT_EQ(weak.size(), 2);
    EXPECT_EQ(questions, 22);
    EXPECT_TRUE(QFile::exists(shots + u"3-spelling-notice.png"_s)) << "the notice was on screen";

    // The spelling pass: most typed right; one wrong and corrected; one revealed with Enter.
    ASSERT_TRUE(current());
    ASSERT_EQ(run->bed.run.state.LearnItem, LearningItem::Spelling);
    shoot(u"4-spelling-question"_s);
    int spelled = 0;
    bool revealed = false;
    bool corrected = false;
    while (current() && !run->learning.driver().groupEnded() && spelled < 60) {
        ++spelled;
        const QString word = current()->Word;
        // The first word longer than three letters gets its first two letters plus zz and then
        // Enter. The error mark appears and the right part stays; a second Enter goes on.
        if (!revealed && current()->Kind == EntryKind::Word && word.size() > 3) {
            typeKeys(word.left(2) + u"zz"_s);
            pressKey(Qt::Key_Return);
            EXPECT_EQ(screen().mark()->backgroundName(), u"error2.jpg"_s);
            EXPECT_EQ(box()->text(), word.left(2)) << "the right part stays";
            EXPECT_FALSE(hintCoversControls()) << hintPanelText().toStdString();
            shoot(u"6-spelling-revealed"_s);
            revealed = true;
            pass(0.5);
            pressKey(Qt::Key_Return);
            // continue skips the typing and the Enter of an ordinary answer.
            continue;
        }
        // The next such word, on its first showing, gets one wrong letter, which is deleted with
        // Backspace before the rest is typed.
        if (!corrected && current()->Kind == EntryKind::Word && current()->KeyCnts == 1 && word.size() > 3) {
            typeKeys(word.left(1) + u"q"_s);
            EXPECT_FALSE(screen().markShown()) << "a wrong answer shows no mark while typing";
            pressKey(Qt::Key_Backspace);
            typeKeys(word.mid(1));
            corrected = true;
        } else {
            typeKeys(word);
        }
        // The mark appears as soon as the whole word is typed right, before Enter is pressed.
        EXPECT_TRUE(screen().markShown()) << word.toStdString();
        if (spelled == 2)
            shoot(u"5-spelling-right"_s);
        pass(0.5);
        pressKey(Qt::Key_Return);
    }
    EXPECT_TRUE(revealed);
    EXPECT_TRUE(corrected);
    ASSERT_TRUE(run->learning.driver().groupEnded());
    const QString summary = screen().summary()->toPlainText();
    EXPECT_TRUE(summary.contains(u"本组单词全部学习完毕，下面是学习结果："_s));
    EXPECT_TRUE(summary.contains(u"，差：2个。"_s)) << summary.toStdString();
    int good = 0;
    // Counts the entries whose CnGrip is 1.0 or more.
    for (const GripAsk& entry : run->learning.driver().gripAsks())
        good += entry.CnGrip >= 1.0f ? 1 : 0;
    EXPECT_EQ(good, 18);
    EXPECT_FALSE(run->bed.bottomBar()->pageButton(2)->isHidden()) << "继 续";
    EXPECT_FALSE(run->bed.bottomBar()->pageButton(3)->isHidden()) << "返 回";
    EXPECT_TRUE(run->bed.bottomBar()->statusLine()->text().startsWith(u"单词数量:"_s))
        << "no question open: the day's figures";
    EXPECT_TRUE(run->learning.progressMarks()->isHidden());
    shoot(u"7-summary"_s);
    stop();

    // Six days later every meaning is due (a first answer is due within 128 hours); the weak ones, with the
    // shortest interval, come first.
    pass(6 * 24 * 3600);
    start();
    ASSERT_EQ(run->bed.run.state.LastBook, kGaokao);
    panel = run->bed.learnPanel();
    ASSERT_FALSE(panel->startPage()->isHidden()) << "a later start opens on the start page";
    // Way button 2 is 回想词义. It opens with the due meanings.
    QTest::mouseClick(panel->startPage()->wayButton(2), Qt::LeftButton);
    ASSERT_TRUE(current());
    // The first two questions must be exactly the two weak entries, in either order.
    QSet<qint32> firstTwo{current()->RecID};
    pass(2.0);
    clickChoice(1, Qt::LeftButton);
    pass(1.0);
    clickChoice(1, Qt::RightButton);
    ASSERT_TRUE(current());
    firstTwo.insert(current()->RecID);
    EXPECT_EQ(firstTwo, weak);
    EXPECT_EQ(run->bed.run.job->Asks.count(), 20) << "the twenty entries are due again";
    shoot(u"8-review-group"_s);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    stop();
}

TEST_F(LearningWindowTest, DictationPlaysTheWordAndShowsItsExampleOnceAnswered) {
    // Recordings of every headword of the 高考 book.
    const QStringList headwords{u"report"_s,
                                u"abandon"_s,
                                u"important"_s,
                                u"decision"_s,
                                u"church"_s,
                                u"forward"_s,
                                u"happiness"_s,
                                u"attention"_s,
                                u"result"_s,
                                u"apple"_s,
                                u"go"_s,
                                u"child"_s,
                                u"look"_s,
                                u"take"_s,
                                u"look forward to"_s,
                                u"take part in"_s,
                                u"make a decision"_s,
                                u"pay attention to"_s,
                                u"so ... that"_s,
                                u"at least"_s,
                                u"take care of"_s};
    // Each headword gets a silent recording in Voices, named by EncodeVoiceName, so that every
    // entry has a voice file.
    QDir().mkpath(folder + u"Voices"_s);
    for (const QString& word : headwords) {
        QFile wave(folder + u"Voices/"_s + EncodeVoiceName(word) + u".wav"_s);
        ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
        wave.write(SilentWave());
    }
    start();
    LearnPanel* panel = run->bed.learnPanel();
    QTest::mouseClick(panel->bookChoice()->bookButton(2), Qt::LeftButton);
    // Way button 4 is 听写单词.
    QTest::mouseClick(panel->startPage()->wayButton(4), Qt::LeftButton);
    ASSERT_TRUE(current()) << "听写单词";
    ASSERT_EQ(run->bed.run.state.LearnItem, LearningItem::Dictation);
    ASSERT_FALSE(current()->VoiceFile.isEmpty());
    // played holds file names only, so it is compared with the file name of the current voice
    // file.
    EXPECT_EQ(run->speaker.played.last(), QFileInfo(current()->VoiceFile).fileName()) << "the word is played";
    EXPECT_TRUE(screen().sentenceLine()->items().isEmpty()) << "no example before the answer";
    EXPECT_EQ(screen().keyLine()->texts(), QStringList{u"单词输入处:"_s});
    shoot(u"9-dictation-question"_s);

    const Job::AskPtr first = current();
    // Typing the whole word answers the question without Enter: the verdict is Right and the mark
    // shows.
    typeKeys(first->Word);
    EXPECT_EQ(first->IsRight, AnswerVerdict::Right);
    EXPECT_TRUE(screen().markShown());
    EXPECT_FALSE(screen().sentenceLine()->items().isEmpty()) << "the example shows once answered";
    EXPECT_TRUE(screen().sentenceBox()->texts().contains(first->Word))
        << "the answer word in the sentence box";
    shoot(u"10-dictation-answered"_s);
    pressKey(Qt::Key_Return);
    EXPECT_NE(current(), first);
    // With every recording present, the option ShowNoVoice stays "0".
    EXPECT_EQ(run->session.options().GetOptValue(u"ShowNoVoice"_s), u"0"_s)
        << "no voice message with a full library";
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    stop();
}

// A book whose items have no example (the word database keeps such items rather than show a
// placeholder made from the headword): the meaning question shows the word with an empty example
// line, the learner answers and goes on, and nothing is retired or reported.
TEST_F(LearningWindowTest, AnItemWithoutAnExampleIsAskedOnTheQuestionScreen) {
    // A separate connection name keeps these deletions apart from the program's own connection.
    const QString connection = u"strip-examples"_s;
    {
        QSqlDatabase words = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        words.setDatabaseName(folder + u"Words7.dat"_s);
        ASSERT_TRUE(words.open());
        // Deletes every example: the book's sentence table, whose name is quoted as an identifier,
        // then WordSent and WordPhrase.
        Execute(words, u"DELETE FROM "_s + QuoteIdentifier(SentenceBookTableName(kGaokao)));
        Execute(words, u"DELETE FROM WordSent"_s);
        Execute(words, u"DELETE FROM WordPhrase"_s);
        words.close();
    }
    // The connection is removed only after the braces have destroyed its QSqlDatabase object,
    // before the program starts.
    QSqlDatabase::removeDatabase(connection);
    start();
    LearnPanel* panel = run->bed.learnPanel();
    QTest::mouseClick(panel->bookChoice()->bookButton(2), Qt::LeftButton);
    QTest::mouseClick(panel->startPage()->wayButton(2), Qt::LeftButton);
    ASSERT_TRUE(current()) << "回想词义";
    // The group's size is noted so the end of the test can check that no entry left it.
    const int entries = int(run->bed.run.job->Asks.count());
    for (int asked = 0; asked < 3; ++asked) {
        ASSERT_TRUE(current());
        SCOPED_TRACE(current()->Word.toStdString());
        // The item is kept rather than marked illegal, and its SentID is 0 because it has no
        // example.
        EXPECT_FALSE(current()->Illegal);
        EXPECT_EQ(current()->SentID, 0);
        EXPECT_TRUE(screen().sentenceLine()->items().isEmpty()) << "no example line";
        EXPECT_TRUE(screen().keyLine()->texts().join(QString()).contains(current()->Word))
            << "the word is asked";
        // The texts ask about the word itself, not about an example that is not there.
        EXPECT_TRUE(screen().keyLine()->texts().contains(u"的意思你知道吗？"_s))
            << screen().keyLine()->texts().join(u'|').toStdString();
        EXPECT_EQ(screen().title()->texts().join(QString()), u"回顾单词的含义，根据熟悉情况进行选择："_s);
        EXPECT_EQ(
            run->bed.topBar()->hintLine()->text(),
            u"操作提示：1）回顾单词的意思；2）做出选择；3）在选项处右击鼠标学习下一个；4）也可点击“下一个”继续。"_s);
        EXPECT_TRUE(screen().choicesRow()->isVisible());
        if (asked == 0)
            shoot(u"11-meaning-without-example"_s);
        pass(2.0);
        clickChoice(1, Qt::LeftButton);
        pass(1.0);
        clickChoice(1, Qt::RightButton);
    }
    EXPECT_EQ(run->bed.run.job->Asks.count(), entries) << "no entry left the group";
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    stop();
}
