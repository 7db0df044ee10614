// SPDX-License-Identifier: GPL-3.0-or-later

// The records screen (记录) on the real window and the real files of a program folder: opened after
// a learned group, it shows the book's figures, the three pictures and the test history inside its
// panel, and its reset button clears the records after the question. A screenshot of the screen
// goes to <build>/records-screen.png.
#include "bookchoice.h"
#include "bottombar.h"
#include "databasesession.h"
#include "fonts.h"
#include "hintline.h"
#include "learnpanel.h"
#include "mainwindow.h"
#include "pagebutton.h"
#include "programrun.h"
#include "qstringprinter.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "recordspanel.h"
#include "screenpanel.h"
#include "sql.h"
#include "statistics.h"
#include "tabmarker.h"
#include "tabs.h"
#include "testclock.h"
#include "topbar.h"
#include "windowtestbed.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kGaokao = u"高考英语大纲词汇及常用词组"_s;
constexpr int kGaokaoID = 2;
constexpr QPoint kQuietPlace{700, 12};
// The clock stands at 2026-03-02 09:30; date numbers are yyyymmddhhmm.
constexpr qint64 kAnsweredToday = 202603020915;
constexpr qint64 kTomorrow = 202603031000;
constexpr qint64 kInThreeDays = 202603050800;
constexpr qint64 kInAWeek = 202603091200;

// Where a text item of a surface lies, measured in the font it is drawn in.
QRect TextBox(const PaintItem& item) {
    const QFontMetrics metrics(ScreenFont(item.fontFamily, item.size, item.bold));
    return QRect(item.pos, QSize(metrics.horizontalAdvance(item.text), int(PointsToPixels(item.size))));
}

class RecordsWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        ASSERT_TRUE(PrepareFixtureProgramFolder(folder));

        session = std::make_unique<DatabaseSession>(folder);
        bed = std::make_unique<WindowTestbed>(folder, *session);
        window = bed->window.get();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->initialise();
        // The first start: the learner chooses the 高考 book.
        PageButton* book = bed->learnPanel()->bookChoice()->bookButton(kGaokaoID);
        ASSERT_NE(book, nullptr);
        QTest::mouseClick(book, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
        ASSERT_EQ(bed->run.state.LastBook, kGaokao);
    }

    void TearDown() override {
        bed.reset();
        session.reset();
    }

    QSqlDatabase records() const { return session->recDb()->records(); }

    // What a finished group of twenty meaning items leaves in the records: every item answered
    // today, familiarity by how well it went, next reviews spread over the coming week; and the
    // day's answer counter.
    void learnAGroup() {
        const qint64 dues[] = {kTomorrow, kTomorrow, kTomorrow, kInAWeek,
                               kInAWeek,  kInAWeek,  kInAWeek,  kInAWeek};
        for (int i = 0; i < 20; ++i) {
            const qint64 due = i < 8 ? dues[i] : kInThreeDays;
            Execute(records(),
                    u"INSERT INTO MeanRec (ItemID, ZL, BookID, Cs, Sc, Hg, Riqi1, Riqi2, Suxi, Sk)"
                    u" VALUES (?, 1, ?, 1, 0, 0, ?, ?, ?, 5)"_s,
                    {1000 + i, kGaokaoID, kAnsweredToday, due, i < 5 ? 0.5 : (i < 15 ? 1.5 : 4.9)});
        }
        session->options().SetOptValue(u"20260302Gesu"_s, u"20"_s);
        SaveExam(*session->recDb(), u"User1"_s, u"词义测验：85分(良好)"_s);
    }

    void clickTab(ScreenState formState) {
        const TabInfo* tab = TabOfState(formState);
        ASSERT_NE(tab, nullptr);
        QTest::mouseMove(window->windowHandle(), kQuietPlace);
        QTest::mouseMove(window->windowHandle(), QPoint(tab->hotLeft + 5, 40));
        TabMarker* hover = bed->topBar()->hoverMarker();
        ASSERT_TRUE(hover->isVisible());
        ASSERT_EQ(hover->formState(), formState);
        QTest::mouseClick(hover, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    }

    RecordingReporter reporter;
    TestClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<DatabaseSession> session;
    std::unique_ptr<WindowTestbed> bed;
    MainWindow* window = nullptr;
};

} // namespace

TEST_F(RecordsWindowTest, OpenedAfterALearnedGroupItShowsTheFiguresAndPictures) {
    learnAGroup();
    clickTab(ScreenState::Record);
    RecordsPanel* panel = bed->recordsPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->backgroundName(), u"RecordBack.jpg"_s);
    EXPECT_TRUE(bed->topBar()->hintLine()->text().startsWith(
        u"操作提示：在记录窗口可查看学习进度、复习时间、复习数量、词汇积分和测验成绩等。"_s));
    ASSERT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();

    const QStringList texts = panel->texts();
    const auto has = [&texts](const QString& text) { return texts.contains(text); };
    EXPECT_TRUE(has(kGaokao + u"学习记录（2026-03-02）"_s)) << texts.join(u" | "_s).toStdString();
    EXPECT_TRUE(has(u"词义: 20；拼写: 0；听写: 0"_s)) << "answered today";
    EXPECT_TRUE(has(u"单词数量：20 ，词组数量：0"_s));
    EXPECT_TRUE(has(u"共有 5 个词义熟悉度为0"_s));
    EXPECT_TRUE(has(u"共有 10 个词义熟悉度为1"_s));
    EXPECT_TRUE(has(u"共有 5 个词义熟悉度为5"_s));
    // 2.5 + 15 + 24.5 = 42 familiarity points: 8.4 -> 8.
    EXPECT_TRUE(has(u"8分, （目标积分: 6900）"_s)) << texts.join(u" | "_s).toStdString();
    EXPECT_EQ(bed->run.state.BookPoints, 8);
    EXPECT_TRUE(has(u"2026年03月02日"_s));
    EXPECT_TRUE(has(u"词义测验：85分(良好)"_s));
    // The pictures: what is due tomorrow and the day's points against the target.
    EXPECT_TRUE(has(u"今天 0 个，明天 3 个"_s)) << texts.join(u" | "_s).toStdString();
    EXPECT_TRUE(has(u"近30天每日积分（目标 "_s + QString::number(bed->run.state.DailyTarget) + u" 分）"_s));
    EXPECT_TRUE(has(u"未来30天待复习数量"_s));

    // Readable: every text inside the panel and clear of every other text.
    QList<QRect> boxes;
    for (const PaintItem& item : panel->items()) {
        if (item.kind != PaintItem::Kind::Text)
            continue;
        const QRect box = TextBox(item);
        EXPECT_TRUE(panel->rect().contains(box)) << item.text.toStdString();
        for (const QRect& other : std::as_const(boxes))
            EXPECT_FALSE(box.intersects(other)) << item.text.toStdString();
        boxes.append(box);
    }
    // The reset button clear of the texts too.
    const QRect reset(panel->resetButton()->pos(), panel->resetButton()->size());
    ASSERT_TRUE(panel->resetButton()->isVisible());
    EXPECT_EQ(panel->resetButton()->texts(), QStringList{u"清除记录"_s});
    for (const QRect& box : std::as_const(boxes))
        EXPECT_FALSE(box.intersects(reset));

    QTest::mouseMove(window->windowHandle(), kQuietPlace);
    EXPECT_TRUE(window->grab(QRect(0, 0, 1001, 700))
                    .save(QDir(QString::fromUtf8(YH_BINARY_DIR)).filePath(u"records-screen.png"_s)));
}

TEST_F(RecordsWindowTest, TheResetButtonAsksThenClearsAndDrawsAgain) {
    learnAGroup();
    session->options().SetOptValue(u"1Star"_s, u"1"_s);
    clickTab(ScreenState::Record);
    RecordsPanel* panel = bed->recordsPanel();

    reporter.answers = {false};
    QTest::mouseClick(panel->resetButton(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    ASSERT_EQ(reporter.questions.size(), 1);
    EXPECT_EQ(reporter.questions.at(0).title, u" 警 告!"_s);
    EXPECT_EQ(reporter.questions.at(0).text, u"确实要清除当前用户的所有学习记录吗？"_s);
    EXPECT_TRUE(panel->texts().contains(u"8分, （目标积分: 6900）"_s)) << "No keeps everything";

    reporter.answers = {true};
    QTest::mouseClick(panel->resetButton(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    EXPECT_EQ(reporter.questions.size(), 2);
    ASSERT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    const QStringList texts = panel->texts();
    EXPECT_TRUE(texts.contains(u"0分, （目标积分: 6900）"_s)) << texts.join(u" | "_s).toStdString();
    EXPECT_TRUE(texts.contains(u"今天 0 个，明天 0 个"_s));
    EXPECT_TRUE(texts.contains(u"尚无测验成绩"_s));
    EXPECT_EQ(QueryValue(records(), u"SELECT count(*) FROM MeanRec WHERE BookID > 0"_s).toInt(), 0);
    EXPECT_EQ(session->options().GetOptValue(u"1Star"_s), u"1"_s) << "an award stays announced";
}
