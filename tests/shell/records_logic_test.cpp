// SPDX-License-Identifier: GPL-3.0-or-later

// The records screen's logic on a real records file: the figures and pictures it hands to its
// view, the reset, and the texts of its lines.
#include "databaserecordsfigures.h"
#include "frameview.h"
#include "learningfixture.h"
#include "qstringprinter.h"
#include "quietframe.h"
#include "recordscontroller.h"
#include "recordsview.h"
#include "runstate.h"
#include "sql.h"
#include "statistics.h"

#include <gtest/gtest.h>
#include <optional>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Keeps what the controller asked the records screen to show; each clearPage starts afresh.
class RecordingRecordsView final : public RecordsView {
public:
    void clearPage() override {
        ++pages;
        title.clear();
        figureLines.clear();
        bands.reset();
        pointsLine.clear();
        note.clear();
        history.reset();
        forecast.reset();
        daily.reset();
    }
    void showTitle(const QString& text) override { title = text; }
    void showFigureLines(const QStringList& lines) override { figureLines = lines; }
    void showFamiliarityBands(const FamiliarityBands& b) override { bands = b; }
    void showPointsLine(const QString& line) override { pointsLine = line; }
    void showNote(const QString& text) override { note = text; }
    void showTestHistory(const QList<TestHistoryRow>& rows) override { history = rows; }
    void showDueForecast(const DueForecast& f) override { forecast = f; }
    void showDailyPoints(const DailyPointsChart& c) override { daily = c; }
    bool confirmReset(const QString& question, const QString& questionTitle) override {
        questions.append(questionTitle + u'|' + question);
        return answer;
    }

    int pages = 0;
    QString title;
    QStringList figureLines;
    std::optional<FamiliarityBands> bands;
    QString pointsLine;
    QString note;
    std::optional<QList<TestHistoryRow>> history;
    std::optional<DueForecast> forecast;
    std::optional<DailyPointsChart> daily;
    QStringList questions;
    bool answer = false;
};

// The frame around the screen: only the medal row matters here.
class MedalFrame final : public QuietFrame {
public:
    void redrawMedals() override { ++medalRedraws; }

    int medalRedraws = 0;
};

// The clock stands at 2024-12-11 15:07; date numbers are yyyymmddhhmm.
constexpr qint64 kOverdue = 202412100800;
constexpr qint64 kLaterToday = 202412112200;
constexpr qint64 kTomorrow = 202412120930;
constexpr qint64 kInAWeek = 202412181100;
constexpr qint64 kBeyondThePicture = 202501200900;

class RecordsScreenTest : public LearningFixture {
protected:
    void SetUp() override {
        LearningFixture::SetUp();
        run.state.LastBook = kGaokao;
        run.state.LastBookID = kGaokaoID;
        run.state.WordCnt = 1728;
        run.state.ItemCnt = 3456;
        run.state.DailyTarget = 20;
    }

    // A review of the 高考 book in `table` answered `cs` times, next due at `due`.
    qint32 addReview(const QString& table, qint64 due, const QVariantMap& more = {}) {
        const qint32 id = addRecord(table);
        setColumns(table, id, {{u"Cs"_s, 2}, {u"Riqi2"_s, due}, {u"Suxi"_s, 2.0}});
        setColumns(table, id, more);
        return id;
    }

    void fillReviews() {
        // 3 due tomorrow: two meanings and a spelling.
        addReview(u"MeanRec"_s, kTomorrow);
        addReview(u"MeanRec"_s, kTomorrow + 200);
        addReview(u"WordRec"_s, kTomorrow);
        // 5 in a week: meanings of the book and of the notebook, a dictation.
        for (int i = 0; i < 3; ++i)
            addReview(u"MeanRec"_s, kInAWeek);
        addReview(u"MeanRec"_s, kInAWeek, {{u"BookID"_s, 0}});
        addReview(u"DictRec"_s, kInAWeek);
        // Today's column: one overdue, one later today, and a notebook entry never answered (the
        // notebook's entries are due from the start).
        addReview(u"MeanRec"_s, kOverdue);
        addReview(u"MeanRec"_s, kLaterToday);
        addReview(u"MeanRec"_s, kOverdue, {{u"BookID"_s, 0}, {u"Cs"_s, 0}});
        // Never counted: never answered, passed, deleted, of another book, past the picture's days.
        addReview(u"MeanRec"_s, kTomorrow, {{u"Cs"_s, 0}});
        addReview(u"MeanRec"_s, kTomorrow, {{u"Hg"_s, 1}});
        addReview(u"MeanRec"_s, kTomorrow, {{u"Sc"_s, 1}});
        addReview(u"MeanRec"_s, kTomorrow, {{u"BookID"_s, kZhongkaoID}});
        addReview(u"MeanRec"_s, kBeyondThePicture);
    }

    RunState run;
    DatabaseRecordsFigures figures{[this] { return rec.get(); }};
    RecordingRecordsView view;
    MedalFrame frame;
    RecordsController controller{run, figures, view, frame};
};

TEST_F(RecordsScreenTest, ForecastCountsTheReviewsOfEachDayAhead) {
    fillReviews();
    controller.enter();
    ASSERT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    ASSERT_TRUE(view.forecast);
    EXPECT_EQ(view.forecast->firstDay, QDate(2024, 12, 11));
    QList<int> expected(kRecordsChartDays, 0);
    expected[0] = 3; // overdue, later today, the notebook's new entry
    expected[1] = 3; // tomorrow
    expected[7] = 5; // in a week, the notebook's meaning among them
    EXPECT_EQ(view.forecast->counts, expected);
}

TEST_F(RecordsScreenTest, ForecastReadsThroughTheDueTimeIndex) {
    fillReviews();
    controller.enter();
    // The screen made sure of its indexes; the due-time query of each table uses one.
    for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s}) {
        SCOPED_TRACE(table.toStdString());
        Records plan = QueryRows(
            rec->records(),
            u"EXPLAIN QUERY PLAN SELECT Riqi2 FROM "_s + table +
                u" WHERE BookID IN (0, ?) AND Riqi2 < ? AND Hg = 0 AND Sc = 0 AND (Cs > 0 OR BookID = 0)"_s,
            {kGaokaoID, kBeyondThePicture});
        QString details;
        for (; !plan.eof(); plan.next())
            details += plan.value(u"detail"_s).toString() + u'\n';
        EXPECT_TRUE(details.contains(u"USING INDEX"_s) || details.contains(u"USING COVERING INDEX"_s))
            << details.toStdString();
    }
    Records plan = QueryRows(
        rec->records(),
        u"EXPLAIN QUERY PLAN SELECT OptName, OptValue FROM Options WHERE OptName >= ? AND OptName < ?"_s,
        {u"20241110"_s, u"20241212"_s});
    EXPECT_TRUE(plan.value(u"detail"_s).toString().contains(u"yh_Options_OptName"_s))
        << plan.value(u"detail"_s).toString().toStdString();
}

TEST_F(RecordsScreenTest, DailyPointsOfTheLastThirtyDaysAgainstTheTarget) {
    const QSqlDatabase db = rec->records();
    // 100 answers yesterday: 14 points. Today 50 answers and 3 items deleted since yesterday's
    // snapshot: 7 + 3 = 10. Thirty days back (the first column) 40 answers: 5.6 -> 6. The day
    // before the picture counts only as the snapshot before its first day.
    const QList<std::pair<QString, QString>> options{
        {u"20241210Gesu"_s, u"100"_s}, {u"20241210Sancu"_s, u"4"_s}, {u"20241211Gesu"_s, u"50"_s},
        {u"20241211Sancu"_s, u"7"_s},  {u"20241112Gesu"_s, u"40"_s}, {u"20241111Gesu"_s, u"900"_s},
        {u"20241111Sancu"_s, u"0"_s},  {u"20241112Sancu"_s, u"0"_s}, {u"3Star"_s, u"1"_s},
    };
    for (const auto& [name, value] : options)
        Execute(db, u"INSERT INTO Options(OptName, OptValue) VALUES (?, ?)"_s, {name, value});

    controller.enter();
    ASSERT_TRUE(view.daily);
    EXPECT_EQ(view.daily->lastDay, QDate(2024, 12, 11));
    EXPECT_EQ(view.daily->target, 20);
    QList<int> expected(kRecordsChartDays, 0);
    expected[0] = 6;
    expected[28] = 14 + 4; // yesterday also deleted 4 items (no snapshot the day before)
    expected[29] = 10;
    EXPECT_EQ(view.daily->points, expected);
    // The same figure the start page reads for a day.
    EXPECT_EQ(view.daily->points.last(), hJifen1(*rec, u"2024-12-11"_s));
    EXPECT_EQ(view.daily->points.at(28), hJifen1(*rec, u"2024-12-10"_s));
}

TEST_F(RecordsScreenTest, FiguresInTheirOrderWithThePointsLineAndNote) {
    fillReviews();
    Execute(rec->records(), u"UPDATE Users SET sysj = 30, Lastsj = 12.34, LastRiqi = ?"_s, {u"2024-12-11"_s});
    SaveExam(*rec, u"User1"_s, u"词义测验：85分(良好)"_s);
    SaveExam(*rec, u"User1"_s, u"拼写测验：55分(不及格)"_s);
    controller.enter();
    ASSERT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();

    EXPECT_EQ(view.title, kGaokao + u"学习记录（2024-12-11）"_s);
    ASSERT_EQ(view.figureLines.size(), 11);
    EXPECT_EQ(view.figureLines.at(0), u"今日共复习 12.3 分钟"_s);
    EXPECT_EQ(view.figureLines.at(2), u"累计共复习 0.5 小时"_s) << "a leading 0 below one hour";
    EXPECT_EQ(view.figureLines.at(3), u"词义: 11；拼写: 1；听写: 1"_s)
        << "answered rows of the book and the notebook, passed and deleted ones among them";
    EXPECT_EQ(view.figureLines.at(10), u"共有 0 个词义熟悉度为5"_s);
    // Every answered meaning item of the book (familiarity 2.0) is in band 2.
    EXPECT_EQ(view.figureLines.at(7), u"共有 11 个词义熟悉度为2"_s);
    ASSERT_TRUE(view.bands);
    EXPECT_EQ(*view.bands, (FamiliarityBands{0, 0, 11, 0, 0, 0}));
    EXPECT_EQ(run.state.BookPoints, hJifen(*rec, kGaokaoID)) << "refreshed by the drawing";
    EXPECT_EQ(view.pointsLine, QString::number(run.state.BookPoints) + u"分, （目标积分: 3400）"_s);
    EXPECT_EQ(view.note, u"说明："_s + kGaokao +
                             u"包括大纲单词和常用词组共约1728个，共分解为3456个单项词义。"
                             u"单项词义不包含一些非常简单的词义，如人称代词等。"_s);
    ASSERT_TRUE(view.history);
    ASSERT_EQ(view.history->size(), 2);
    EXPECT_EQ(view.history->at(0), (TestHistoryRow{u"2024年12月11日"_s, u"拼写测验：55分(不及格)"_s}))
        << "newest first";
}

TEST_F(RecordsScreenTest, WithoutABookNoNoteAndNoTarget) {
    run.state.LastBook.clear();
    run.state.LastBookID = 0;
    run.state.ItemCnt = 0;
    controller.enter();
    EXPECT_EQ(view.title, u"学习记录（2024-12-11）"_s);
    EXPECT_TRUE(view.note.isEmpty());
    EXPECT_EQ(view.pointsLine, u"0分, （目标积分: 0）"_s);
    EXPECT_TRUE(view.history && view.history->isEmpty());
}

TEST_F(RecordsScreenTest, ResetClearsTheBooksFiguresAndKeepsTheAwards) {
    fillReviews();
    const QSqlDatabase db = rec->records();
    for (const QString& name : {u"1Sun"_s, u"4Moon"_s, u"3Star"_s, u"20241211Gesu"_s, u"20241211Sancu"_s})
        Execute(db, u"INSERT INTO Options(OptName, OptValue) VALUES (?, '1')"_s, {name});
    SaveExam(*rec, u"User1"_s, u"词义测验：85分(良好)"_s);
    controller.enter();
    ASSERT_NE(view.forecast->counts, QList<int>(kRecordsChartDays, 0));

    // No: nothing changes, nothing is drawn again.
    view.answer = false;
    controller.resetClicked();
    EXPECT_EQ(view.questions, QStringList{u" 警 告!|确实要清除当前用户的所有学习记录吗？"_s});
    EXPECT_EQ(view.pages, 1);
    EXPECT_EQ(frame.medalRedraws, 0);
    EXPECT_EQ(count(db, u"MeanRec"_s, u"BookID > 0"_s), 13 - 1);

    view.answer = true;
    controller.resetClicked();
    ASSERT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    EXPECT_EQ(frame.medalRedraws, 1);
    EXPECT_EQ(view.pages, 2) << "drawn again";
    EXPECT_EQ(count(db, u"MeanRec"_s, u"BookID > 0"_s), 0);
    // Only the notebook's two entries are left, both due at once.
    QList<int> dueAtOnce(kRecordsChartDays, 0);
    dueAtOnce[0] = 2;
    EXPECT_EQ(view.forecast->counts, dueAtOnce);
    EXPECT_EQ(view.daily->points, QList<int>(kRecordsChartDays, 0));
    EXPECT_EQ(*view.bands, FamiliarityBands{});
    EXPECT_EQ(view.pointsLine, u"0分, （目标积分: 3400）"_s);
    EXPECT_EQ(run.state.BookPoints, 0);
    EXPECT_TRUE(view.history->isEmpty());
    // The awards once announced stay announced.
    EXPECT_EQ(options().filter(QRegularExpression(u"^\\d+(Sun|Moon|Star)="_s)),
              (QStringList{u"1Sun=1"_s, u"4Moon=1"_s, u"3Star=1"_s}));
}

TEST_F(RecordsScreenTest, AFailureIsReportedAs1610AndStopsTheDrawing) {
    rec->CloseRecDB();
    controller.enter();
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages.at(0).text.contains(u"1610 "_s))
        << reporter.messages.at(0).text.toStdString();
    EXPECT_EQ(view.pages, 1);
    EXPECT_TRUE(view.title.isEmpty());
    EXPECT_FALSE(view.forecast);
}

TEST(RecordsTexts, PointsLineTargetIsTheItemCountInWholeHundreds) {
    struct Case {
        int items;
        int target;
        const char* why;
    };
    const Case cases[] = {
        {3456, 3400, "rounded down, not to the nearest"},
        {3400, 3400, "a whole hundred stays"},
        {99, 0, "below a hundred"},
        {0, 0, "no book"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RecordsPointsLine(437, c.items),
                  u"437分, （目标积分: "_s + QString::number(c.target) + u"）"_s);
    }
}

TEST(RecordsTexts, UseTimesInTenthsOfMinutesAndHours) {
    struct Case {
        float today;
        float total;
        QString todayLine;
        QString totalLine;
    };
    const Case cases[] = {
        {0, 0, u"今日共复习 0 分钟"_s, u"累计共复习 0 小时"_s},
        {12.34f, 30, u"今日共复习 12.3 分钟"_s, u"累计共复习 0.5 小时"_s},
        {0.04f, 2, u"今日共复习 0 分钟"_s, u"累计共复习 0 小时"_s}, // below a twentieth of an hour
        {59.96f, 600, u"今日共复习 60 分钟"_s, u"累计共复习 10 小时"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.todayLine.toStdString());
        const QStringList lines = RecordsFigureLines({c.today, c.total}, LearnedSums{});
        EXPECT_EQ(lines.at(0), c.todayLine);
        EXPECT_EQ(lines.at(2), c.totalLine);
    }
    LearnedSums sums;
    sums.WordFuxiCnt = 12;
    sums.PhraseFuxiCnt = 3;
    EXPECT_EQ(RecordsFigureLines({}, sums).at(4), u"单词数量：12 ，词组数量：3"_s);
}

} // namespace
