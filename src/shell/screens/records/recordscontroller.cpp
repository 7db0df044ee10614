// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordscontroller.h"

#include "clock.h"
#include "frameview.h"
#include "guarded.h"
#include "recordsfigures.h"
#include "recordsview.h"
#include "rounding.h"
#include "runstate.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The text returned by useHint().
constexpr QStringView kUseHint =
    u"操作提示：在记录窗口可查看学习进度、复习时间、复习数量、词汇积分和测验成绩等。";
constexpr QStringView kResetQuestion = u"确实要清除当前用户的所有学习记录吗？";
constexpr QStringView kResetTitle = u" 警 告!";
// The total use time is kept in minutes; dividing by this gives hours for the third line.
constexpr float kMinutesPerHour = 60;
// The points target is the item count in whole hundreds.
constexpr int kTargetStep = 100;

} // namespace

QString RecordsTitle(const QString& bookName, const QString& today) {
    return bookName + u"学习记录（"_s + today + u"）"_s;
}

// Five fixed lines, then one line per familiarity band: eleven lines in all, in the order the
// panel lays them out.
QStringList RecordsFigureLines(const UseMinutes& minutes, const LearnedSums& sums) {
    QStringList lines{
        u"今日共复习 "_s + QString::number(RoundTenth(minutes.today)) + u" 分钟"_s,
        sums.TodaySum,
        // QString::number writes the leading 0 of a figure below one hour (0.5).
        u"累计共复习 "_s + QString::number(RoundTenth(minutes.total / kMinutesPerHour)) + u" 小时"_s,
        sums.FuxiCnt,
        u"单词数量："_s + QString::number(sums.WordFuxiCnt) + u" ，词组数量："_s +
            QString::number(sums.PhraseFuxiCnt),
    };
    // Band numbers 0 to 5 each read their count from sums.Suxi.
    for (int band = 0; band < 6; ++band)
        lines.append(u"共有 "_s + QString::number(sums.Suxi[band]) + u" 个词义熟悉度为"_s +
                     QString::number(band));
    return lines;
}

QString RecordsPointsLine(int points, int itemCnt) {
    // Integer division truncates, so 3456 items give 34 * 100 = 3400.
    return QString::number(points) + u"分, （目标积分: "_s +
           QString::number(itemCnt / kTargetStep * kTargetStep) + u"）"_s;
}

QString RecordsNote(const QString& bookName, int wordCnt, int itemCnt) {
    return u"说明："_s + bookName + u"包括大纲单词和常用词组共约"_s + QString::number(wordCnt) +
           u"个，共分解为"_s + QString::number(itemCnt) +
           u"个单项词义。单项词义不包含一些非常简单的词义，如人称代词等。"_s;
}

RecordsController::RecordsController(RunState& run, RecordsFigures& figures, RecordsView& view,
                                     FrameView& frame)
    : m_run(run)
    , m_figures(figures)
    , m_view(view)
    , m_frame(frame) {}

void RecordsController::enter() {
    draw();
}

QString RecordsController::useHint() const {
    return kUseHint.toString();
}

// A declined question leaves everything as it was. After erasing, the medals are redrawn before
// the page, so both show the emptied records.
void RecordsController::resetClicked() {
    if (!m_view.confirmReset(kResetQuestion.toString(), kResetTitle.toString()))
        return;
    // Records are erased for the current book's name, not its id.
    m_figures.eraseRecords(m_run.state.LastBook);
    m_frame.redrawMedals();
    draw();
}

void RecordsController::draw() {
    // The page is emptied outside the guarded block, so even a failed draw starts from a blank
    // page.
    m_view.clearPage();
    guarded(u"1610 ", QString(), [&] {
        MainState& state = m_run.state;
        // Without a book, every figure is asked for book id 0.
        const int bookId = state.hasBook() ? state.LastBookID : 0;
        m_view.showTitle(RecordsTitle(state.LastBook, m_figures.todayText()));

        const LearnedSums sums = m_figures.learnedSums(bookId);
        m_view.showFigureLines(RecordsFigureLines(m_figures.useTime(), sums));
        FamiliarityBands bands{};
        // Copies the band counts from the sums into the fixed six-slot array the view takes.
        std::copy(std::begin(sums.Suxi), std::end(sums.Suxi), bands.begin());
        m_view.showFamiliarityBands(bands);

        // The book's points are written back to the run state, not only shown.
        state.BookPoints = m_figures.bookPoints(bookId);
        m_view.showPointsLine(RecordsPointsLine(state.BookPoints, state.ItemCnt));
        if (state.hasBook())
            m_view.showNote(RecordsNote(state.LastBook, state.WordCnt, state.ItemCnt));

        const TestHistory history = m_figures.testHistory();
        QList<TestHistoryRow> rows;
        // Grades set the number of rows; a grade without a date gets an empty date text.
        for (qsizetype i = 0; i < history.grades.size(); ++i)
            rows.append({history.dates.value(i), history.grades.at(i)});
        m_view.showTestHistory(rows);

        // Both day pictures are anchored on today: it is the forecast's first day and the daily
        // points' last day.
        const QDate today = CurrentClock().now().date();
        m_view.showDueForecast({today, m_figures.dueForecast(bookId, kRecordsChartDays)});
        m_view.showDailyPoints({today, m_figures.dailyPoints(kRecordsChartDays), state.DailyTarget});
    });
}
