// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary screen (词典) on the real window, on a copy of the fixture word database: typing
// into the real query box, Enter, a Chinese query, the list, the history and its buttons, copying,
// speaking and Esc. A screenshot of the screen goes to <build>/dictionary-shots.
#include "databasesession.h"
#include "dictionarypanel.h"
#include "fakesession.h"
#include "fonts.h"
#include "hintline.h"
#include "mainwindow.h"
#include "programrun.h"
#include "qstringprinter.h"
#include "recordingreporter.h"
#include "runstate.h"
#include "speaker.h"
#include "tabmarker.h"
#include "tabs.h"
#include "testclock.h"
#include "topbar.h"
#include "windowtestbed.h"

#include <gtest/gtest.h>
#include <memory>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

// A place of the top bar with no tab, button or link.
constexpr QPoint kQuietPlace{700, 12};

// Keeps the words the screen asked to speak, with their voice files.
class RecordingSpeaker final : public Speaker {
public:
    // Records the word and its voice file, and reports that speaking succeeded.
    bool SpeakWord(const QString& voiceFile, const QString& word) override {
        spoken.append(word);
        voiceFiles.append(voiceFile);
        return true;
    }
    // Playing a file always fails here.
    bool PlayFileWait(const QString& /*file*/) override { return false; }

    QStringList spoken;
    QStringList voiceFiles;
};

class DictionaryWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        ASSERT_TRUE(PrepareFixtureProgramFolder(folder));

        // Kept in unique_ptr so that TearDown can destroy them before it checks the reporter.
        session = std::make_unique<DatabaseSession>(folder);
        // No other dependency is passed; speech goes to the recording speaker.
        bed = std::make_unique<WindowTestbed>(folder, *session, nullptr, &speaker);
        window = bed->window.get();
        window->setProgramEnd([this] { ++programEnds; });
        window->show();
        window->activateWindow();
        // The window must be active for the query box to get the keyboard.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->initialise();
        openDictionary();
    }

    void TearDown() override {
        // The window is built on the session, so it goes first. Messages reported while they close
        // are still seen by the check below.
        bed.reset();
        session.reset();
        // No test here expects any message, so every one is a failure.
        for (const auto& m : reporter.messages)
            ADD_FAILURE() << "unexpected report: " << m.text.toStdString();
    }

    // Clicks the 词典 tab as the learner does: the pointer over the tab lights its hover marker,
    // which takes the click.
    void openDictionary() {
        const TabInfo* tab = TabOfState(ScreenState::Dict);
        ASSERT_NE(tab, nullptr);
        // Moving first to a quiet place makes the next move an entry into the tab, which lights
        // its hover marker.
        QTest::mouseMove(window->windowHandle(), kQuietPlace);
        QTest::mouseMove(window->windowHandle(), QPoint(tab->hotLeft + 5, 40));
        TabMarker* hover = bed->topBar()->hoverMarker();
        ASSERT_TRUE(hover->isVisible());
        ASSERT_EQ(hover->formState(), ScreenState::Dict);
        // The click goes to the marker, which covers the tab.
        QTest::mouseClick(hover, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        ASSERT_EQ(bed->run.state.FormState, ScreenState::Dict);
        ASSERT_TRUE(panel().isVisible());
    }

    DictionaryPanel& panel() const { return bed->screens->dictionary.panel(); }
    QLineEdit* line() const { return panel().queryLine(); }
    QString entryText() const { return panel().entryBox()->toPlainText(); }
    QStringList listed() const {
        QStringList items;
        for (int i = 0; i < panel().phraseList()->count(); ++i)
            items.append(panel().phraseList()->item(i)->text());
        return items;
    }
    QStringList history() const {
        QStringList items;
        for (int i = 0; i < panel().queryBox()->count(); ++i)
            items.append(panel().queryBox()->itemText(i));
        return items;
    }

    // Where the keys go: the widget with the keyboard, which must be the query box.
    QWidget* keyboard() const {
        QWidget* focused = QApplication::focusWidget();
        // The keyboard belongs either to the combo box or to its line edit.
        EXPECT_TRUE(focused == panel().queryBox() || focused == line());
        // Without a focused widget, the keys still go to the line edit.
        return focused ? focused : line();
    }

    // Empties the query box and types `text` into it, key by key, as the keyboard does; Chinese
    // characters come as the input method hands them over, each with its key press.
    void type(const QString& text) {
        line()->setFocus();
        // Selecting everything first lets a single Backspace empty the box.
        line()->selectAll();
        QTest::keyClick(keyboard(), Qt::Key_Backspace);
        for (const QChar c : text) {
            // ASCII keys go as key clicks; other characters go as a key event with no key code,
            // carrying the character as text.
            if (c.unicode() < 0x80) {
                QTest::keyClick(keyboard(), c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, keyboard(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }
    void pressEnter() { QTest::keyClick(keyboard(), Qt::Key_Return); }
    void lookUp(const QString& text) {
        type(text);
        pressEnter();
    }

    // The character format at the first place `text` occurs in the entry.
    QTextCharFormat formatAt(const QString& text) const {
        QTextDocument* document = panel().entryBox()->document();
        // `find` searches from the start of the document, so the first occurrence is used.
        const QTextCursor found = document->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor at(document);
        // `charFormat` reports the character before the cursor, so one step past the start reads
        // the first character of the match.
        at.setPosition(found.selectionStart() + 1);
        return at.charFormat();
    }

    RecordingReporter reporter;
    TestClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
    QTemporaryDir dir;
    QString folder;
    RecordingSpeaker speaker;
    std::unique_ptr<DatabaseSession> session;
    std::unique_ptr<WindowTestbed> bed;
    MainWindow* window = nullptr;
    int programEnds = 0;
};

} // namespace

TEST_F(DictionaryWindowTest, TheTabTakesTheKeyboardIntoTheQueryBoxAndShowsItsHint) {
    EXPECT_TRUE(line()->hasFocus());
    EXPECT_EQ(
        bed->topBar()->hintLine()->text(),
        u"操作提示：输入单词或词组可查询其词义，在索引栏点击一个词组可查询其词义。也可输入词义查询单词。"_s);
    EXPECT_EQ(panel().pos(), QPoint(0, MainWindow::kPanelTop));
}

TEST_F(DictionaryWindowTest, AnIrregularPastTypedAndEnteredShowsItsBaseForm) {
    type(u"ran"_s);
    // Typing shows only headwords; "ran" is not one, so the entry stays hidden until Enter.
    EXPECT_TRUE(entryText().isEmpty()) << "not a headword: nothing while typing";
    EXPECT_FALSE(panel().entryBox()->isVisible());

    pressEnter();
    // Enter replaces the query with its base form, and the history keeps that form.
    EXPECT_EQ(line()->text(), u"run"_s);
    ASSERT_TRUE(panel().entryBox()->isVisible());
    const QString text = entryText();
    EXPECT_TRUE(text.startsWith(u" run"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"(ran；run)"_s)) << "the irregular forms: " << text.toStdString();
    EXPECT_EQ(history(), QStringList{u"run"_s});
    EXPECT_TRUE(line()->hasFocus()) << "the query box keeps the keyboard";

    // The tagged runs in their styles.
    EXPECT_EQ(formatAt(u"run"_s).fontPointSize(), 18) << "the headword";
    EXPECT_EQ(formatAt(u"ran；"_s).fontPointSize(), 12) << "the header's forms in the box's style";
    // The block after the header is the word-class line.
    const QTextBlock second = panel().entryBox()->document()->findBlockByNumber(1);
    ASSERT_TRUE(second.isValid());
    QTextCursor classLine(second);
    // One step in, so `charFormat` reads its first character.
    classLine.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(classLine.charFormat().foreground().color(), QColor(255, 0, 0)) << second.text().toStdString();
    EXPECT_EQ(classLine.charFormat().fontPointSize(), 14);
}

TEST_F(DictionaryWindowTest, TheFullEntryStylesPhoneticSensesAndExamples) {
    lookUp(u"go"_s);
    const QString text = entryText();
    ASSERT_TRUE(text.startsWith(u" go: [ɡəʊ] (went；gone)"_s)) << text.toStdString();
    const QTextCharFormat phonetic = formatAt(u"ɡəʊ"_s);
    EXPECT_EQ(phonetic.fontPointSize(), 14);
    EXPECT_EQ(QFont(phonetic.font()).family(), kPhoneticFamily.toString()) << "the phonetic font by its name";

    // A sense line (" 1)…") is dark blue; the line after it, its English example, is 14 pt.
    QTextDocument* document = panel().entryBox()->document();
    bool sawSense = false;
    // Looks only at the first sense line and the line after it.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(u" 1)"_s))
            continue;
        QTextCursor sense(block);
        sense.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(sense.charFormat().foreground().color(), QColor(0, 0, 128));
        QTextCursor example(block.next());
        example.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(example.charFormat().fontPointSize(), 14) << block.next().text().toStdString();
        sawSense = true;
        break;
    }
    EXPECT_TRUE(sawSense) << text.toStdString();
}

TEST_F(DictionaryWindowTest, AChineseQueryListsTheWordsAndAListClickShowsOne) {
    type(u"苹果"_s);
    EXPECT_TRUE(panel().entryBox()->isVisible());
    EXPECT_TRUE(entryText().startsWith(u"苹果: "_s)) << entryText().toStdString();
    EXPECT_TRUE(entryText().contains(u"apple: "_s));
    // While typing, the short entry is shown with its hint to press Enter.
    EXPECT_TRUE(entryText().contains(u"(回车查询详细解释)"_s)) << "the short entry while typing";
    EXPECT_EQ(listed(), QStringList{u"apple"_s});

    pressEnter();
    EXPECT_FALSE(entryText().contains(u"(回车查询详细解释)"_s)) << "the full entry";
    EXPECT_TRUE(entryText().contains(u"apple: "_s));
    // The history takes only English words that were found.
    EXPECT_TRUE(history().isEmpty()) << "a Chinese query is no found word";

    QListWidget* list = panel().phraseList();
    ASSERT_EQ(list->count(), 1);
    // A click at the centre of the single list item looks that word up.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(line()->text(), u"apple"_s);
    EXPECT_TRUE(entryText().startsWith(u" apple"_s)) << entryText().toStdString();
    EXPECT_EQ(history(), QStringList{u"apple"_s});
}

TEST_F(DictionaryWindowTest, TheHistoryHoldsEachWordOnceAndItsButtonsStepThroughIt) {
    lookUp(u"apple"_s);
    lookUp(u"ran"_s);
    lookUp(u"apple"_s);
    lookUp(u"cities"_s);
    // Each word is kept once, by its base form. The second "apple" adds nothing, "ran" becomes
    // "run" and "cities" becomes "city".
    EXPECT_EQ(history(), (QStringList{u"apple"_s, u"run"_s, u"city"_s}));
    EXPECT_EQ(line()->text(), u"city"_s);

    struct Step {
        QPushButton* button;
        QString query;
    };
    // Starting at city: previous goes to run, then apple, and stays at apple at the front; next
    // goes to run, then city, and stays at city at the end.
    const Step steps[] = {
        {panel().previousButton(), u"run"_s},   {panel().previousButton(), u"apple"_s},
        {panel().previousButton(), u"apple"_s}, {panel().nextButton(), u"run"_s},
        {panel().nextButton(), u"city"_s},      {panel().nextButton(), u"city"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button->text().toStdString());
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_EQ(line()->text(), step.query);
        EXPECT_TRUE(entryText().startsWith(u' ' + step.query)) << entryText().toStdString();
    }
    EXPECT_EQ(history(), (QStringList{u"apple"_s, u"run"_s, u"city"_s})) << "stepping adds nothing";

    // A word chosen from the drop-down list is looked up.
    QComboBox* box = panel().queryBox();
    box->showPopup();
    QAbstractItemView* popup = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                      popup->visualRect(popup->model()->index(0, 0)).center());
    EXPECT_EQ(line()->text(), u"apple"_s);
    EXPECT_TRUE(entryText().startsWith(u" apple"_s)) << entryText().toStdString();
    EXPECT_EQ(history(), (QStringList{u"apple"_s, u"run"_s, u"city"_s}));
}

TEST_F(DictionaryWindowTest, CopySpeakAndTheFindButton) {
    type(u"looked"_s);
    // The find button also looks up the base form, "look", and lists its phrases.
    QTest::mouseClick(panel().findButton(), Qt::LeftButton);
    EXPECT_EQ(line()->text(), u"look"_s);
    EXPECT_TRUE(entryText().startsWith(u" look"_s));
    const QStringList phrases = listed();
    EXPECT_TRUE(phrases.contains(u"look after"_s)) << phrases.join(u'|').toStdString();
    EXPECT_TRUE(phrases.contains(u"look forward to"_s));
    QStringList sorted = phrases;
    sorted.sort();
    EXPECT_EQ(phrases, sorted) << "the list keeps its entries sorted";

    // The clipboard is preset, so the copy must visibly replace its text.
    QApplication::clipboard()->setText(u"something else"_s);
    QTest::mouseClick(panel().copyButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), u"look"_s);

    QTest::mouseClick(panel().speakButton(), Qt::LeftButton);
    EXPECT_EQ(speaker.spoken, QStringList{u"look"_s});
}

TEST_F(DictionaryWindowTest, EscInTheQueryBoxGoesThroughTheExitRoutine) {
    type(u"apple"_s);
    QTest::keyClick(keyboard(), Qt::Key_Escape);
    EXPECT_EQ(programEnds, 1);
    // The run notes that the exit routine ran.
    EXPECT_TRUE(bed->run.exited);
    EXPECT_FALSE(session->isOpen()) << "the records are closed before the program ends";
}

TEST_F(DictionaryWindowTest, EscInTheEntryBoxGoesThroughTheExitRoutine) {
    lookUp(u"apple"_s);
    panel().entryBox()->setFocus();
    QTest::keyClick(panel().entryBox(), Qt::Key_Escape);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(session->isOpen());
}

TEST_F(DictionaryWindowTest, AScreenshotOfAFullEntry) {
    lookUp(u"go"_s);
    // The short wait lets the window paint before it is grabbed.
    QTest::qWait(50);
    const QString shots = QString::fromUtf8(YH_BINARY_DIR) + u"/dictionary-shots"_s;
    ASSERT_TRUE(QDir().mkpath(shots));
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(shots + u"/dictionary-go.png"_s));
    type(u"苹果"_s);
    QTest::qWait(50);
    EXPECT_TRUE(window->grab().toImage().save(shots + u"/dictionary-chinese.png"_s));
    type(u"look"_s);
    QTest::qWait(50);
    EXPECT_TRUE(window->grab().toImage().save(shots + u"/dictionary-look.png"_s));
}

// ---- On a session without a word database ----

namespace {

class DictionaryWithoutWordsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

} // namespace

TEST_F(DictionaryWithoutWordsTest, TypingLooksNothingUpAndEscStillEndsTheProgram) {
    FakeSession session;
    // A fake session opened on the program's folder, with no word database.
    WindowTestbed bed(QString::fromUtf8(YH_APP_DIR), session);
    int programEnds = 0;
    bed.window->setProgramEnd([&programEnds] { ++programEnds; });
    bed.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bed.window.get()));
    bed.window->initialise();
    // Switches screens directly, with no tab click.
    bed.window->SwitchScreen(ScreenState::Dict);
    DictionaryPanel& panel = bed.screens->dictionary.panel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(bed.screens->dictionary.screen().controller(), nullptr) << "no word database, no lookups";

    QTest::keyClicks(panel.queryLine(), u"apple"_s);
    QTest::keyClick(panel.queryLine(), Qt::Key_Return);
    // The typing is neither looked up nor replaced by a base form.
    EXPECT_EQ(panel.queryLine()->text(), u"apple"_s) << "the box still takes the typing";
    EXPECT_TRUE(panel.entryBox()->toPlainText().isEmpty());
    EXPECT_EQ(panel.queryBox()->count(), 0);

    QTest::keyClick(panel.queryLine(), Qt::Key_Escape);
    EXPECT_EQ(programEnds, 1);
    // The fake counts its closings; one closing shows that Esc went through the exit routine.
    EXPECT_EQ(session.closes, 1) << "through the exit routine";
}
