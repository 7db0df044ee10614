// SPDX-License-Identifier: GPL-3.0-or-later

// The learning screen's start page on the real window: the first-run book buttons, the book and
// range lists with their rules, the learning-way buttons and the way back, the start-page message
// and the status line. The real session runs on a copy of the fixture word database.
#include "bookchoice.h"
#include "bottombar.h"
#include "databasesession.h"
#include "fakesession.h"
#include "fonts.h"
#include "hintline.h"
#include "learningpart.h"
#include "learnpanel.h"
#include "mainwindow.h"
#include "optionlist.h"
#include "pagebutton.h"
#include "picturebutton.h"
#include "programrun.h"
#include "qstringprinter.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "runstate.h"
#include "sql.h"
#include "startpage.h"
#include "testclock.h"
#include "topbar.h"
#include "useroptions.h"
#include "voicemessages.h"
#include "windowtestbed.h"
#include "worddb.h"

#include <gtest/gtest.h>
#include <memory>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Drives the learning screen's start page through the real main window with Google Test and
// QtTest, checking what is drawn and what the run state holds after each click. Two fixtures share
// the WindowDriver helpers for pointer moves and drop-down choices. StartPageTest builds a
// DatabaseSession on a temporary copy of the program folder, so book tables, options and records
// are real SQLite files. StartPageFakeTest instead feeds a FakeSession whose books, counts, memory
// values and points the tests fill before start(). In both, the start page hands over to
// LearningStandIn, so the way buttons only run the lambdas a test installs, and screenshots of key
// states are written to the build folder.
const QString kZhongkao = u"中考英语大纲词汇及常用词组"_s;
const QString kGaokao = u"高考英语大纲词汇及常用词组"_s;
const QString kSiji = u"大学英语四级词汇及常用词组"_s;
const QString kLiuji = u"大学英语六级词汇及常用词组"_s;
const QString kKaoyan = u"考研英语大纲词汇及常用词组"_s;
// Holds the five titles in the order the first-run buttons and the book list present them; button
// number n shows kBooks[n - 1].
const QStringList kBooks{kZhongkao, kGaokao, kSiji, kLiuji, kKaoyan};

const QString kStartTitle = u"请选择一种方式开始学习："_s;
const QString kStartLine = u"全面记忆说明：先学习一组单词的词义，然后对该组单词进行拼写。"_s;
// The navy text colour that titles, book captions, the return button and message lines are all
// checked against.
const QColor kNavy{0, 0, 128};
// A place of the top bar with no tab, button or link.
constexpr QPoint kQuietPlace{700, 12};

// The learning screens as the start page hands over to them, standing in for the group driver:
// each hand-over runs what the test put there.
class LearningStandIn final : public LearningPart {
public:
    // Each override runs its callback only when the test set one, so a hand-over the test does not
    // watch does nothing.
    void startGroup() override {
        if (onGroup)
            onGroup();
    }
    void startPreview() override {
        if (onPreview)
            onPreview();
    }
    void resetLearning() override {
        if (onReset)
            onReset();
    }
    // Returns false without writing anything, and the other input handlers are empty, because
    // these tests never reach a running question.
    bool writeQuestionStatus() override { return false; }
    void enterPressed() override {}
    void continueClicked() override {}
    void hintLineClicked() override {}
    void statusLineClicked() override {}
    void sinkKeyReleased(int /*key*/) override {}

    // Set per test once the window exists; they capture that test's locals by reference, so they
    // may only fire while that test body runs.
    std::function<void()> onGroup;
    std::function<void()> onPreview;
    std::function<void()> onReset;
};

// Screenshots go to the build folder named by YH_BINARY_DIR, outside the temporary folder, so they
// remain after the test ends.
QString outputFile(const QString& name) {
    return QDir(QString::fromUtf8(YH_BINARY_DIR)).filePath(name);
}

// Runs statements on an SQLite file outside the program.
void ExecuteOnFile(const QString& file, const QStringList& statements) {
    // A connection name of its own keeps this editor apart from any connection the session opened
    // on the same file.
    const QString name = u"startpage-test-editor"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        for (const QString& s : statements)
            Execute(db, s);
        db.close();
    }
    // The handle went out of scope in the block above, because Qt expects no live QSqlDatabase
    // copy when a connection name is removed.
    QSqlDatabase::removeDatabase(name);
}

// Common moves of the learner on a window.
class WindowDriver {
protected:
    // Moves the pointer to (x, y) of the window; it first rests on a quiet place, since Qt drops a
    // move to where the pointer already is.
    void pointTo(WindowTestbed& bed, QPoint pos) {
        QTest::mouseMove(bed.window->windowHandle(), kQuietPlace);
        QTest::mouseMove(bed.window->windowHandle(), pos);
    }
    // Maps a point inside the widget, (10, 10) by default, to window coordinates, so the move
    // lands on that widget whatever its parent is.
    void pointAt(WindowTestbed& bed, QWidget* widget, QPoint inside = {10, 10}) {
        pointTo(bed, widget->mapTo(bed.window.get(), inside));
    }

    // Clicks the entry `caption` of the drop-down list.
    static void clickListEntry(WindowTestbed& bed, const QString& caption) {
        // One shared OptionList shows either books or ranges; it must already be open before an
        // entry can be clicked.
        OptionList* list = bed.optionList();
        ASSERT_TRUE(list->isVisible());
        const QList<QListWidgetItem*> found = list->findItems(caption, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        // The click goes to the viewport, where list items receive mouse events, at the centre of
        // the item's rectangle so it never hits an edge.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(found.front()).center());
    }

    static void chooseFromBookList(WindowTestbed& bed, const QString& book) {
        // (8, 10) lies inside the small arrow beside the book box, which opens the book list.
        QTest::mouseClick(bed.learnPanel()->bookArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
        clickListEntry(bed, book);
    }

    static QString hint(const WindowTestbed& bed) { return bed.topBar()->hintLine()->text(); }
};

// ---- On the real files of a program folder ----

class StartPageTest : public ::testing::Test, protected WindowDriver {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    // Every test gets a fresh temporary folder holding the fixture program files, so database
    // changes never carry over between tests.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        ASSERT_TRUE(PrepareFixtureProgramFolder(folder));
    }

    void TearDown() override {
        // The testbed was built on a reference to the session, so it is destroyed first.
        bed.reset();
        session.reset();
    }

    // One start of the program on the folder.
    void start() {
        // A second call restarts the program on the same folder: the old window and session are
        // dropped in the same order as in TearDown before new ones open the files the first run
        // wrote.
        bed.reset();
        session.reset();
        session = std::make_unique<DatabaseSession>(folder);
        bed = std::make_unique<WindowTestbed>(folder, *session);
        window = bed->window.get();
        bed->screens->learn.startPage().handOverTo(learning);
        // Counts requests to end the program instead of letting them close the application.
        window->setProgramEnd([this] { ++programEnds; });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->initialise();
        // After start-up the learning screen must be current, whichever of its pages it shows.
        ASSERT_EQ(bed->run.state.FormState, ScreenState::Learn);
    }

    QSqlDatabase records() const { return session->recDb()->records(); }
    QSqlDatabase words() const { return session->wordDb()->connection(); }
    // The table name is quoted because book tables are named by their Chinese titles.
    int rowsOf(const QSqlDatabase& db, const QString& table) const {
        return QueryValue(db, u"SELECT count(*) FROM "_s + QuoteIdentifier(table), {}, 0).toInt();
    }
    // Each inserted MeanRec row counts as one learned meaning of book 2, the book the tests choose
    // first; the counts are read again only when the learning screen is switched to.
    void addLearnedMeanings(int count) {
        for (int i = 0; i < count; ++i)
            Execute(records(), u"INSERT INTO MeanRec (Cs, Sc, BookID) VALUES (1, 0, 2)"_s);
    }

    // number is 1-based, matching kBooks; the point (40, 10) lies inside the 484 × 34 button.
    void chooseFirstBook(int number) {
        PageButton* button = bed->learnPanel()->bookChoice()->bookButton(number);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    }

    // The tests read the messages and questions the window showed from reporter.
    RecordingReporter reporter;
    // Holds one fixed moment, so nothing a test checks depends on when it runs.
    TestClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<DatabaseSession> session;
    std::unique_ptr<WindowTestbed> bed;
    MainWindow* window = nullptr;
    LearningStandIn learning;
    int programEnds = 0;
};

} // namespace

TEST_F(StartPageTest, AFirstStartShowsTheBookButtonsAndNoStartPage) {
    start();
    LearnPanel* panel = bed->learnPanel();
    BookChoice* choice = panel->bookChoice();
    EXPECT_TRUE(choice->isVisible());
    EXPECT_FALSE(panel->startPage()->isVisible());
    EXPECT_EQ(choice->pos(), QPoint(258, 125));

    ASSERT_EQ(choice->title()->texts(), QStringList{u"请首先选择一本书："_s});
    const PaintItem& title = choice->title()->items().constFirst();
    EXPECT_EQ(title.pos, QPoint(1, 5));
    EXPECT_EQ(title.size, 16);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.colour, kNavy);

    EXPECT_EQ(choice->books(), kBooks) << "the word database's books in their order";
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        PageButton* button = choice->bookButton(number);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        // Buttons sit 60 pixels apart below the title at y 125: number 1 at y 185, number 5 at y
        // 425.
        EXPECT_EQ(button->mapTo(panel, QPoint(0, 0)), QPoint(258, 125 + 60 * number));
        EXPECT_EQ(button->size(), QSize(484, 34));
        EXPECT_EQ(button->backgroundName(), u"BookBack1.jpg"_s);
        ASSERT_EQ(button->texts(), QStringList{kBooks[number - 1]});
        EXPECT_EQ(button->items().constFirst().pos, QPoint(33, 6));
        EXPECT_EQ(button->items().constFirst().size, 14);
        EXPECT_EQ(button->items().constFirst().colour, kNavy);
    }
    // There is one button per catalogue book, so a sixth number yields null.
    EXPECT_EQ(choice->bookButton(6), nullptr);

    // The button under the pointer shows the hover picture, the others the normal one.
    pointAt(*bed, choice->bookButton(3));
    EXPECT_EQ(choice->bookButton(3)->backgroundName(), u"BookBack2.jpg"_s);
    pointAt(*bed, choice->bookButton(2));
    EXPECT_EQ(choice->bookButton(2)->backgroundName(), u"BookBack2.jpg"_s);
    EXPECT_EQ(choice->bookButton(3)->backgroundName(), u"BookBack1.jpg"_s);

    EXPECT_EQ(bed->bottomBar()->statusLine()->text(), u"尚未选择书本"_s);
    EXPECT_FALSE(bed->bottomBar()->dayProgress()->isVisible());
    EXPECT_EQ(panel->bookBox()->texts(), QStringList{u"请先选择一本书"_s});
    // value(0) returns an empty message when the list is empty, so building the failure text needs
    // no index check.
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();

    pointAt(*bed, choice->bookButton(3));
    const QString path = outputFile(u"startpage-bookchoice.png"_s);
    // Only the save is checked; the picture is left for a person to inspect.
    EXPECT_TRUE(window->grab(QRect(0, 0, 1001, 700)).save(path));
}

TEST_F(StartPageTest, ChoosingGaokaoShowsTheStartPageAndCopiesTheBookTableOnce) {
    start();
    // The records start without the book's table, so the copy found below comes from this first
    // choice.
    ASSERT_FALSE(TableExists(records(), kGaokao));
    chooseFirstBook(2);

    const MainState& state = bed->run.state;
    EXPECT_EQ(state.LastBook, kGaokao);
    EXPECT_EQ(state.LastBookID, 2);
    EXPECT_EQ(session->options().GetOptValue(u"LastBook"_s), kGaokao);
    ASSERT_TRUE(TableExists(records(), kGaokao)) << "the book table is copied into the records";
    // The copy has as many rows as the word database's table.
    EXPECT_EQ(rowsOf(records(), kGaokao), rowsOf(words(), kGaokao));
    EXPECT_EQ(state.WordCnt, 4800);
    EXPECT_EQ(state.ItemCnt, 6900);
    EXPECT_EQ(state.DailyTarget, 46) << "6900 / 150, without the learned-meanings factor";
    // The medals follow from the 6900 items: a sixth gives 1150 suns, a fifth of that gives 230
    // moons, and a fifth again gives 46 stars.
    EXPECT_EQ(state.Medals.sun, 1150);
    EXPECT_EQ(state.Medals.moon, 230);
    EXPECT_EQ(state.Medals.star, 46);

    LearnPanel* panel = bed->learnPanel();
    StartPage* page = panel->startPage();
    EXPECT_FALSE(panel->bookChoice()->isVisible());
    ASSERT_TRUE(page->isVisible());
    // The start page sits at (16, 158) in the window and covers 968 × 456.
    EXPECT_EQ(page->mapTo(window, QPoint(0, 0)), QPoint(16, 158));
    EXPECT_EQ(page->size(), QSize(968, 456));
    ASSERT_GE(page->items().size(), 2);
    EXPECT_EQ(page->items()[0].text, kStartTitle);
    EXPECT_EQ(page->items()[0].pos, QPoint(88, 25));
    EXPECT_EQ(page->items()[0].size, 16);
    EXPECT_TRUE(page->items()[0].bold);
    EXPECT_EQ(page->items()[0].colour, kNavy);
    EXPECT_EQ(page->items()[1].text, kStartLine);
    EXPECT_EQ(page->items()[1].pos, QPoint(323, 258));
    EXPECT_EQ(page->items()[1].size, 14);
    EXPECT_EQ(page->items()[1].colour, kNavy);

    // Button 0 sits alone lower left, while buttons 1 to 4 form a row at y 88, each about 220
    // pixels to the right of the last.
    const QPoint places[] = {{80, 231}, {80, 88}, {302, 88}, {523, 88}, {743, 88}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        PictureButton* way = page->wayButton(i);
        EXPECT_TRUE(way->isVisible());
        EXPECT_EQ(way->pos(), places[i]);
        EXPECT_EQ(way->size(), QSize(157, 66));
        EXPECT_TRUE(way->hasPictures());
    }

    EXPECT_EQ(panel->bookBox()->texts(), QStringList{kGaokao});
    EXPECT_EQ(panel->bookBox()->items().constFirst().pos, QPoint(4, 4));
    EXPECT_EQ(hint(*bed), UseHintText(u"操作提示：请选择一种学习方式开始学习。"_s));
    // A newly chosen book has no learned words, so both counts are 0 and the day bar reads 0%.
    EXPECT_EQ(bed->bottomBar()->statusLine()->text(), u"单词数量:0；词组数量:0；今日任务完成进度: "_s);
    EXPECT_TRUE(bed->bottomBar()->dayProgress()->isVisible());
    EXPECT_TRUE(bed->bottomBar()->dayProgress()->texts().contains(u"0%"_s));
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();

    const QString path = outputFile(u"startpage.png"_s);
    EXPECT_TRUE(window->grab(QRect(0, 0, 1001, 700)).save(path));

    // The learner's marks in his copy survive choosing the book again: it is copied once.
    Execute(records(), u"UPDATE "_s + QuoteIdentifier(kGaokao) + u" SET Suxi = 3 WHERE TitleID = 1"_s);
    chooseFromBookList(*bed, kSiji);
    EXPECT_EQ(bed->run.state.LastBook, kSiji);
    EXPECT_EQ(bed->run.state.DailyTarget, 45) << "7700 / 120 = 64, times 0.7 for a beginner";
    // Going back to the first book must not copy it again, since a new copy would lose the Suxi
    // mark set above.
    chooseFromBookList(*bed, kGaokao);
    EXPECT_EQ(
        QueryValue(records(), u"SELECT Suxi FROM "_s + QuoteIdentifier(kGaokao) + u" WHERE TitleID = 1"_s)
            .toDouble(),
        3.0);
    EXPECT_EQ(rowsOf(records(), kGaokao), rowsOf(words(), kGaokao));
    EXPECT_EQ(bed->run.state.DailyTarget, 32) << "the list applies the learned-meanings factor";

    // The next start finds the book again and scales the target by experience.
    start();
    // The book is found again from the options the first run wrote, so the book buttons do not
    // appear.
    EXPECT_EQ(bed->run.state.LastBook, kGaokao);
    EXPECT_EQ(bed->run.state.LastBookID, 2);
    EXPECT_EQ(bed->run.state.DailyTarget, 32) << "46 × 0.7";
    EXPECT_TRUE(bed->learnPanel()->startPage()->isVisible());
    EXPECT_FALSE(bed->learnPanel()->bookChoice()->isVisible());
    EXPECT_EQ(bed->learnPanel()->startPage()->title(), kStartTitle);
    EXPECT_EQ(bed->learnPanel()->bookBox()->texts(), QStringList{kGaokao});
}

TEST_F(StartPageTest, TheListsOpenUnderTheirBoxesAndCloseOnAClickElsewhere) {
    start();
    chooseFirstBook(1);
    OptionList* list = bed->optionList();
    QTest::mouseClick(bed->learnPanel()->bookArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->listKind(), OptionList::Books);
    // The book list opens just below the book box at (52, 110) and is 200 × 90 pixels.
    EXPECT_EQ(QRect(list->mapTo(window, QPoint(0, 0)), list->size()), QRect(52, 110, 200, 90));
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text(), kZhongkao);
    const QString path = outputFile(u"startpage-booklist.png"_s);
    EXPECT_TRUE(window->grab(QRect(0, 0, 1001, 700)).save(path));

    QTest::mouseClick(bed->learnPanel()->startPage(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
    EXPECT_FALSE(list->isVisible()) << "a click anywhere else hides the list";

    QTest::mouseClick(bed->learnPanel()->rangeArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->listKind(), OptionList::Ranges);
    // The range list opens at x 331, further right, and offers seven ranges.
    EXPECT_EQ(QRect(list->mapTo(window, QPoint(0, 0)), list->size()), QRect(331, 110, 81, 111));
    EXPECT_EQ(list->count(), 7);
    // The entry that is current only hides the list.
    clickListEntry(*bed, u"智能安排"_s);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(StartPageTest, ARangeNeedsAHundredLearnedMeanings) {
    start();
    chooseFirstBook(2);
    // 99 meanings, one short of the limit the range needs.
    addLearnedMeanings(99);
    window->SwitchScreen(ScreenState::Learn); // the learning tab reads the learned counts again
    ASSERT_EQ(bed->run.user.LearnMeanCnt, 99);

    QTest::mouseClick(bed->learnPanel()->rangeArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    clickListEntry(*bed, u"熟悉度<3"_s);
    // The refused range brings exactly one message, leaves the range on its default and closes the
    // list.
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    EXPECT_EQ(reporter.messages[0].text,
              u"学习数量太少，至少学习或筛选100个有效词义后才能选择这个学习范围!"_s);
    EXPECT_EQ(bed->run.state.SelectRange, u"智能安排"_s);
    EXPECT_EQ(bed->learnPanel()->rangeBox()->texts(), QStringList{u"智能安排"_s});
    EXPECT_FALSE(bed->optionList()->isVisible());

    // The hundredth meaning lets the same choice pass without a new message; the box then draws
    // the range in a blue colour.
    addLearnedMeanings(1);
    window->SwitchScreen(ScreenState::Learn);
    QTest::mouseClick(bed->learnPanel()->rangeArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    clickListEntry(*bed, u"熟悉度<3"_s);
    EXPECT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(bed->run.state.SelectRange, u"熟悉度<3"_s);
    EXPECT_EQ(bed->learnPanel()->rangeBox()->texts(), QStringList{u"熟悉度<3"_s});
    EXPECT_EQ(bed->learnPanel()->rangeBox()->items().constFirst().colour, QColor(65, 105, 225));
}

TEST_F(StartPageTest, ChangingTheBookDuringAGroupAbandonsIt) {
    start();
    chooseFirstBook(2);
    int resets = 0;
    // Counts the resets the start page asks of the learning screens when it abandons the group.
    learning.onReset = [&] { ++resets; };
    // The group driver's stand-in: a group of one question.
    learning.onGroup = [&] {
        // A job holding one arranged Ask makes groupRunning() true; the status text takes the
        // place of a group's progress line.
        auto job = std::make_unique<Job>();
        job->SetNewJob(bed->run.state.UserName);
        auto ask = std::make_shared<Ask>();
        ask->RecID = 1;
        job->Asks.add(u"1"_s, ask);
        job->Arrange();
        bed->run.job = std::move(job);
        bed->run.currentAsk = ask;
        window->showStatus(u"本组进度:"_s);
    };
    QTest::mouseClick(bed->learnPanel()->startPage()->wayButton(2), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 20));
    ASSERT_TRUE(bed->run.groupRunning());
    EXPECT_TRUE(bed->learnPanel()->returnBar()->isVisible());
    EXPECT_FALSE(bed->learnPanel()->startPage()->isVisible());
    // The page buttons are shown by hand, so the test can see the book change hide them.
    bed->bottomBar()->pageButton(2)->show();
    bed->bottomBar()->pageButton(3)->show();

    // Opens the list directly while the start page is hidden behind the running group.
    bed->screens->learn.startPage().showBookList(); // the list as the arrow opens it
    clickListEntry(*bed, kSiji);

    EXPECT_EQ(bed->run.state.LastBook, kSiji);
    EXPECT_FALSE(bed->run.groupRunning());
    EXPECT_EQ(bed->run.job.get(), nullptr);
    EXPECT_EQ(bed->run.currentAsk, nullptr);
    EXPECT_GE(resets, 1);
    StartPage* page = bed->learnPanel()->startPage();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->line(), kStartLine);
    EXPECT_TRUE(page->texts().contains(kStartLine));
    EXPECT_FALSE(page->messagePicture()->isVisible());
    EXPECT_FALSE(bed->bottomBar()->pageButton(2)->isVisible());
    EXPECT_FALSE(bed->bottomBar()->pageButton(3)->isVisible());
    EXPECT_FALSE(bed->learnPanel()->returnBar()->isVisible());
    EXPECT_EQ(hint(*bed), UseHintText(u"操作提示：更改选项后，请重新选择一种学习方式开始学习。"_s));
    // The status line goes back to the counts of the newly chosen book.
    EXPECT_EQ(bed->bottomBar()->statusLine()->text(), u"单词数量:0；词组数量:0；今日任务完成进度: "_s);

    // Without questions nothing is abandoned: the hint stays.
    bed->run.job = std::make_unique<Job>();
    window->ShowUseHint(u"操作提示：请选择一种学习方式开始学习。"_s);
    chooseFromBookList(*bed, kGaokao);
    // The empty job is left in place: a job without questions is not a running group.
    EXPECT_NE(bed->run.job.get(), nullptr);
    EXPECT_EQ(hint(*bed), UseHintText(u"操作提示：请选择一种学习方式开始学习。"_s));
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(StartPageTest, ABookWithoutItsTableChangesNothing) {
    start();
    chooseFirstBook(2);
    // The 四级 table goes missing from the word database while the program runs.
    ExecuteOnFile(folder + u"Words7.dat"_s, {u"DROP TABLE "_s + QuoteIdentifier(kSiji)});
    // Choosing the book fails with error 6110, and every piece of state stays on the previous
    // book: options, counts, box text and records.
    chooseFromBookList(*bed, kSiji);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"6110 "_s));
    EXPECT_TRUE(reporter.messages[0].text.contains(u"词库中没有“"_s + kSiji + u"”的词表。"_s))
        << reporter.messages[0].text.toStdString();
    EXPECT_EQ(bed->run.state.LastBook, kGaokao);
    EXPECT_EQ(bed->run.state.LastBookID, 2);
    EXPECT_EQ(bed->run.state.ItemCnt, 6900);
    EXPECT_EQ(session->options().GetOptValue(u"LastBook"_s), kGaokao);
    EXPECT_EQ(bed->learnPanel()->bookBox()->texts(), QStringList{kGaokao});
    // No empty copy of the missing table is created in the records.
    EXPECT_FALSE(TableExists(records(), kSiji));
    EXPECT_FALSE(bed->optionList()->isVisible());
}

TEST_F(StartPageTest, ANameOutsideTheCatalogueNeverReachesTheDatabase) {
    start();
    chooseFirstBook(2);
    // Neither name is in the catalogue: one carries a double quote and statement text, the other
    // appends a quoted condition to a real title.
    const QStringList names{u"Books\"; DROP TABLE Books; --"_s, kGaokao + u"' OR '1'='1"_s};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        reporter.messages.clear();
        bed->screens->learn.startPage().showBookList();
        // Calling chooseListEntry directly lets names reach the page that the list never offers.
        bed->screens->learn.startPage().chooseListEntry(name);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_TRUE(reporter.messages[0].text.contains(u"1100"_s));
        EXPECT_TRUE(reporter.messages[0].text.contains(u"词库中没有“"_s + name + u"”这本书。"_s));
        EXPECT_EQ(bed->run.state.LastBook, kGaokao);
        EXPECT_EQ(session->options().GetOptValue(u"LastBook"_s), kGaokao);
    }
    // The Books table still holds its five rows, so no part of either name ran as a statement.
    EXPECT_EQ(QueryValue(words(), u"SELECT count(*) FROM Books"_s).toInt(), 5);
}

// ---- On a session without files ----

namespace {

class StartPageFakeTest : public ::testing::Test, protected WindowDriver {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    // A learner on a book of 1800 items (sun 300, moon 60, star 12 points).
    void SetUp() override {
        // The last book is the third, so start-up goes straight to the start page on an 1800-item
        // book.
        session.bookNames = {kZhongkao, kGaokao, u"我的词汇"_s};
        session.itemCounts = {{kZhongkao, 5100}, {kGaokao, 6900}, {u"我的词汇"_s, 1800}};
        session.lastBookName = u"我的词汇"_s;
        session.lastBookId = 3;
    }

    void makeWindow() {
        // Unlike the real fixture, no folder is copied: the window is given YH_APP_DIR directly.
        bed = std::make_unique<WindowTestbed>(QString::fromUtf8(YH_APP_DIR), session);
        window = bed->window.get();
        bed->screens->learn.startPage().handOverTo(learning);
    }

    void start() {
        makeWindow();
        window->setProgramEnd([] {});
        // Web pages the window would open are collected in opened instead.
        window->setBrowser([this](const QUrl& url) { opened.append(url); });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->initialise();
        ASSERT_TRUE(bed->learnPanel()->startPage()->isVisible());
    }

    StartPage* page() const { return bed->learnPanel()->startPage(); }

    RecordingReporter reporter;
    FakeSession session;
    std::unique_ptr<WindowTestbed> bed;
    MainWindow* window = nullptr;
    LearningStandIn learning;
    QList<QUrl> opened;
};

} // namespace

TEST_F(StartPageFakeTest, EachLearningWaySetsItsMembersAndHandsOver) {
    struct Case {
        int button;
        LearningWay learnWay;
        LearningItem learnItem;
        QString sequence;
        bool autoLearn;
        bool preview;
    };
    // Button 1 alone previews: it clears the item and the sequence and calls startPreview, while
    // every other button sets one item and starts a group, and button 0 also sets AutoLearn with
    // sequence 12.
    const Case cases[] = {
        {0, LearningWay::Meaning, LearningItem::Meaning, u"12"_s, true, false},
        {1, LearningWay::Preview, LearningItem::None, QString(), false, true},
        {2, LearningWay::Meaning, LearningItem::Meaning, u"1"_s, false, false},
        {3, LearningWay::Spelling, LearningItem::Spelling, u"2"_s, false, false},
        {4, LearningWay::Dictation, LearningItem::Dictation, u"3"_s, false, false},
    };
    // A stored LearnWays of 23 matches none of the expected sequences, so each button must set its
    // own.
    session.memory.values.insert(u"LearnWays"_s, u"23"_s);
    start();
    int groups = 0;
    int previews = 0;
    learning.onGroup = [&] { ++groups; };
    learning.onPreview = [&] { ++previews; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const int groupsBefore = groups;
        const int previewsBefore = previews;
        PictureButton* way = page()->wayButton(c.button);
        pointAt(*bed, way);
        EXPECT_EQ(way->state(), PictureButton::State::Over) << "the hover picture";
        // The click hands over and swaps the page for the return bar at (15, 3).
        QTest::mouseClick(way, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));

        const MainState& state = bed->run.state;
        EXPECT_EQ(state.LearnWay, c.learnWay);
        EXPECT_EQ(state.LearnItem, c.learnItem);
        EXPECT_EQ(state.ItemSequence, c.sequence);
        EXPECT_EQ(state.AutoLearn, c.autoLearn);
        EXPECT_EQ(previews - previewsBefore, c.preview ? 1 : 0);
        EXPECT_EQ(groups - groupsBefore, c.preview ? 0 : 1);
        EXPECT_EQ(way->state(), PictureButton::State::Normal)
            << "the clicked button shows its normal picture";
        EXPECT_FALSE(page()->isVisible());
        PaintSurface* bar = bed->learnPanel()->returnBar();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->pos(), QPoint(15, 3));
        EXPECT_EQ(bar->size(), QSize(411, 25));
        PageButton* back = bed->learnPanel()->returnButton();
        EXPECT_EQ(back->size(), QSize(75, 23));
        ASSERT_EQ(back->texts(), QStringList{u"<< 返 回"_s});
        EXPECT_EQ(back->items().constFirst().pos, QPoint(9, 5));
        EXPECT_EQ(back->items().constFirst().colour, kNavy);
        if (c.button == 2) {
            EXPECT_TRUE(window->grab(QRect(0, 0, 1001, 700)).save(outputFile(u"startpage-returnbar.png"_s)));
        }

        // A 返回 page button left over from a summary goes with the return bar's 返回 too.
        window->showPageButtons(false, true);
        // The return button brings back the page with its description line, no message picture and
        // the start hint.
        QTest::mouseClick(back, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_FALSE(bed->bottomBar()->pageButton(3)->isVisible()) << "no page button on the start page";
        EXPECT_FALSE(bar->isVisible());
        EXPECT_TRUE(page()->isVisible());
        EXPECT_EQ(page()->texts(),
                  QStringList{u"全面记忆：先学习一组单词的词义，然后对该组单词进行拼写。"_s});
        EXPECT_FALSE(page()->messagePicture()->isVisible());
        EXPECT_EQ(back->pos(), QPoint(0, 0)) << "the pressed look is over";
        EXPECT_EQ(hint(*bed), UseHintText(u"操作提示：请选择一种方式进行学习。"_s));
    }
    // The pointer on the page's background restores every normal picture.
    pointAt(*bed, page()->wayButton(3));
    // (500, 420) lies on the page below every way button.
    pointAt(*bed, page(), QPoint(500, 420));
    EXPECT_EQ(page()->wayButton(3)->state(), PictureButton::State::Normal);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(StartPageFakeTest, ThePageButtonReturnGoesBackToTheStartPage) {
    start();
    QTest::mouseClick(page()->wayButton(3), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // An empty job stands for the one a finished group leaves behind; going back drops it.
    bed->run.job = std::make_unique<Job>();
    BottomBar* bar = bed->bottomBar();
    window->showPageButtons(true, true);
    bar->pageButton(2)->show();
    bar->pageButton(3)->show();
    QTest::mouseClick(bar->pageButton(3), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(page()->isVisible());
    EXPECT_FALSE(bar->pageButton(2)->isVisible());
    EXPECT_FALSE(bar->pageButton(3)->isVisible());
    EXPECT_EQ(bed->run.job.get(), nullptr);
    // The button is back at its resting place, so its pressed look has ended.
    EXPECT_EQ(bar->pageButton(3)->pos(), QPoint(915, 4));
    EXPECT_EQ(hint(*bed), UseHintText(u"操作提示：请选择一种学习方式开始学习。"_s));
}

TEST_F(StartPageFakeTest, DictationNeedsTheCompleteVoiceLibraryOnceManyItemsAreLearned) {
    // 101 dictated items learned with speech on, the case in which dictation needs the full voice
    // library.
    session.profile.LearnDictCnt = 101;
    session.profile.OpenSpeak = true;
    start();
    // The command text that the message must quote.
    bed->run.voiceBuildCommand = u"/opt/yh/voicesbuild --app-dir /opt/yh"_s;
    ASSERT_TRUE(bed->learnPanel()->speechBox()->isChecked());
    int groups = 0;
    learning.onGroup = [&] { ++groups; };
    QTest::mouseClick(page()->wayButton(4), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    EXPECT_EQ(reporter.messages[0].text, DictationVoiceMessage(bed->run.voiceBuildCommand));
    EXPECT_TRUE(reporter.messages[0].text.contains(u"/opt/yh/voicesbuild --app-dir /opt/yh"_s));
    EXPECT_TRUE(opened.isEmpty()) << "no web page: the message names the command";
    // ShowNoVoice in memory records that the message was shown.
    EXPECT_EQ(session.memory.values.value(u"ShowNoVoice"_s), u"1"_s);
    EXPECT_EQ(groups, 0) << "nothing starts";
    EXPECT_TRUE(page()->isVisible());

    // Speech off: dictation starts.
    bed->learnPanel()->speechBox()->setChecked(false);
    QTest::mouseClick(page()->wayButton(4), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(groups, 1);
    // Dictation with speech off starts without another message.
    EXPECT_EQ(reporter.messages.size(), 1);
}

TEST_F(StartPageFakeTest, AMedalAwardIsAnnouncedOnceWithTheFlower) {
    // 437 points pass the 300 needed for one sun.
    session.points = 437;
    start();
    StartPage* p = page();
    EXPECT_EQ(p->messageLines(), QStringList{u"  恭祝你的词汇积分星级获得1个太阳！"_s});
    EXPECT_TRUE(p->messagePicture()->isVisible());
    EXPECT_EQ(p->messagePicture()->backgroundName(), u"Flower.jpg"_s);
    EXPECT_EQ(p->messagePicture()->geometry(), QRect(35, 345, 100, 100));
    // 1Sun in memory marks the sun as announced, and the second start reads it.
    EXPECT_EQ(session.memory.values.value(u"1Sun"_s), u"1"_s);
    bool found = false;
    for (const PaintItem& item : p->items()) {
        if (item.text != p->messageLines().constFirst())
            continue;
        found = true;
        EXPECT_EQ(item.pos, QPoint(150, 361)) << "one line starts lowest";
        EXPECT_EQ(item.size, 13);
        EXPECT_EQ(item.colour, kNavy);
    }
    EXPECT_TRUE(found);
    // The medal row shows the sun and the moons and stars of the rest: 437 = 300 + 2 × 60 + 1 × 12 + 5.
    EXPECT_EQ(bed->bottomBar()->medalRow()->items().size(), 4);

    // The next start does not announce it again: a beginner gets the advice to preview.
    start();
    EXPECT_EQ(page()->messageLines().size(), 2);
    EXPECT_EQ(page()->messagePicture()->backgroundName(), u"Advice.jpg"_s);
    QList<int> tops;
    for (const PaintItem& item : page()->items()) {
        if (page()->messageLines().contains(item.text))
            tops.append(item.pos.y());
    }
    // Two lines start 31 pixels apart from y 345, while the single line above was placed at y 361.
    EXPECT_EQ(tops, (QList<int>{345, 376}));
    const QString path = outputFile(u"startpage-message.png"_s);
    EXPECT_TRUE(window->grab(QRect(0, 0, 1001, 700)).save(path));
}

TEST_F(StartPageFakeTest, AnExperiencedLearnerIsJudgedByTheLastDaysPoints) {
    // 1800 / 120 = 15, times 0.8 at 300 learned meanings: target 12; 6 points the last day is 50 %.
    session.profile.LearnMeanCnt = 300;
    // The last learning day is read from memory, and its points from dayPointsByDate.
    session.memory.values.insert(u"LastRiqi"_s, u"2026-02-28"_s);
    session.dayPointsByDate.insert(u"2026-02-28"_s, 6);
    start();
    EXPECT_EQ(bed->run.state.DailyTarget, 12);
    EXPECT_EQ(page()->messageLines().join(QString()),
              u"  有人不高兴了吧，因为你昨天仅仅获得积分6，如果再多学一会，你就会得到笑脸！"_s);
    EXPECT_EQ(page()->messagePicture()->backgroundName(), u"Criticize.jpg"_s);
    EXPECT_EQ(
        hint(*bed),
        u"操作提示：选择一种学习方式开始学习（若有需要复习的单词，程序会自动安排复习，复习完毕后自动安排学习新词）"_s);
}

TEST_F(StartPageFakeTest, TheStatusLineAtRestShowsTheTaskAndTheDaysProgress) {
    // The review counts fill the status line: 10 words, 4 phrases and a current task of five
    // meanings to review.
    session.review = {3, 2, 10, 4};
    session.dayPointsByDate.insert(session.today, 6); // target 1800 / 120 × 0.7 = 10.5 → 10
    start();
    EXPECT_EQ(bed->run.state.DailyTarget, 10);
    QLabel* status = bed->bottomBar()->statusLine();
    EXPECT_EQ(status->text(), u"单词数量:10；词组数量:4；此刻任务:复习词义5个；今日任务完成进度: "_s);
    EXPECT_GE(session.snapshots, 1) << "today's snapshot is stored with the line";
    PaintSurface* progress = bed->bottomBar()->dayProgress();
    ASSERT_TRUE(progress->isVisible());
    EXPECT_GT(progress->x(), status->x() + 300) << "right after the text";
    QList<int> widths;
    for (const PaintItem& item : progress->items()) {
        if (item.kind == PaintItem::Kind::Rectangle)
            widths.append(item.rect.width());
    }
    // 6 of 10 points is 60 %, so the bar is 2 × 60 = 120 pixels inside a frame of 2 × 100 + 2 =
    // 202.
    EXPECT_EQ(widths, (QList<int>{202, 120})) << "a frame for 100 % and two pixels per percent";
    EXPECT_TRUE(progress->texts().contains(u"60%"_s));

    // A text of its own replaces the line and its bar.
    window->showStatus(u"本组进度:"_s);
    EXPECT_EQ(status->text(), u"本组进度:"_s);
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(StartPageFakeTest, ACancelledBackupStillEndsOnTheStartPage) {
    // With 12 save days the start-up asks about a backup; the yes answer then meets a chooser
    // returning an empty path, which counts as cancelled.
    session.saveDays = 12;
    reporter.answers = {true};
    makeWindow();
    window->setProgramEnd([] {});
    window->setBackupFileChooser([] { return QString(); });
    window->show();
    window->initialise();
    EXPECT_EQ(reporter.questions.size(), 1);
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(page()->title(), kStartTitle);
    // Both top bar buttons being visible shows the start-up ran to its end.
    EXPECT_TRUE(bed->topBar()->minimiseButton()->isVisible());
    EXPECT_TRUE(bed->topBar()->closeButton()->isVisible());
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(StartPageFakeTest, AfterTheAnswerYesLaterFailuresOfTheStartUpArePassedOver) {
    struct Case {
        int saveDays;
        bool reported;
    };
    // A first start without a book lists the books last; here that list cannot be read.
    for (const Case c : {Case{12, false}, Case{0, true}}) {
        // With 12 save days the backup question comes first, and after the yes answer the
        // unreadable list passes silently; with 0 the same failure is reported with code 1180.
        SCOPED_TRACE(c.saveDays);
        RecordingReporter local;
        local.answers = {true};
        FakeSession fresh;
        // booksFail makes reading the book list fail.
        fresh.booksFail = true;
        fresh.saveDays = c.saveDays;
        // Each case builds its own bed on a FakeSession that has no last book.
        WindowTestbed freshBed(QString::fromUtf8(YH_APP_DIR), fresh);
        MainWindow& w = *freshBed.window;
        w.setProgramEnd([] {});
        w.setBackupFileChooser([] { return QString(); });
        w.show();
        w.initialise();
        EXPECT_EQ(freshBed.run.state.FormState, ScreenState::Learn);
        if (c.reported) {
            ASSERT_EQ(local.messages.size(), 1);
            EXPECT_TRUE(local.messages[0].text.contains(u"1180"_s));
        } else {
            EXPECT_TRUE(local.messages.isEmpty());
            EXPECT_TRUE(freshBed.topBar()->minimiseButton()->isVisible())
                << "the start-up went on to its end";
        }
    }
}
