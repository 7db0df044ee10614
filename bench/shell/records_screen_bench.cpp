// SPDX-License-Identifier: GPL-3.0-or-later

// What the records screen reads when its tab is opened, on a records file of a long-time user:
// 10 000 records in each learning-record table, a year of daily options and thirty test results.
// Each iteration draws the screen through its controller into a view that keeps nothing, so the
// figure is the screen's reading time without the painting.
#include "clock.h"
#include "databaserecordsfigures.h"
#include "datetext.h"
#include "frameview.h"
#include "longtimeuser.h"
#include "quietframe.h"
#include "recdb.h"
#include "recordscontroller.h"
#include "recordsview.h"
#include "runstate.h"
#include "sql.h"
#include "statistics.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBookEntries = LongTimeUserFolder::kBookEntries;
constexpr int kTests = 30;
constexpr int kBookID = LongTimeUserFolder::kBookID;
const QString& kBook = LongTimeUserFolder::kBook;
constexpr qint64 kSecondsPerDay = 86'400;
// Due times spread over the past week and the coming two months.
constexpr int kDueDaysSpread = 67;
constexpr int kDueDaysBack = 7;
constexpr int kMinutesPerDay = 1440;

class DiscardingView final : public RecordsView {
public:
    void clearPage() override {}
    void showTitle(const QString& t) override { benchmark::DoNotOptimize(t); }
    void showFigureLines(const QStringList& l) override { benchmark::DoNotOptimize(l); }
    void showFamiliarityBands(const FamiliarityBands& b) override { benchmark::DoNotOptimize(b); }
    void showPointsLine(const QString& l) override { benchmark::DoNotOptimize(l); }
    void showNote(const QString& n) override { benchmark::DoNotOptimize(n); }
    void showTestHistory(const QList<TestHistoryRow>& r) override { benchmark::DoNotOptimize(r); }
    void showDueForecast(const DueForecast& f) override { benchmark::DoNotOptimize(f); }
    void showDailyPoints(const DailyPointsChart& c) override { benchmark::DoNotOptimize(c); }
    bool confirmReset(const QString&, const QString&) override { return false; }
};

using NoFrame = QuietFrame;

// The long-time user with his records due over the coming weeks and thirty test results.
class LongTimeUser {
public:
    LongTimeUser()
        : m_folder(LongTimeUserFolder::Shape{
              false, [now = CurrentClock().now()](int) { return DateNumber(now); },
              [now = CurrentClock().now()](int i) {
                  return DateNumber(now.addSecs(qint64(i % kDueDaysSpread - kDueDaysBack) * kSecondsPerDay +
                                                i % kMinutesPerDay * 60));
              },
              CurrentClock().now().date().addDays(-LongTimeUserFolder::kDaysOfOptions + 1)})
        , rec(m_folder.rec.get()) {
        const QSqlDatabase db = rec->records();
        const QDate today = CurrentClock().now().date();
        Transaction t(db);
        for (int i = 0; i < kTests; ++i)
            Execute(db, u"INSERT INTO ExamRec(UserName, ExamDate, ExamGrade) VALUES ('User1', ?, ?)"_s,
                    {DateText(today.addDays(-i)), u"词义测验：85分(良好)"_s});
        t.commit();
    }

private:
    LongTimeUserFolder m_folder;

public:
    RecDB* rec;
};

LongTimeUser& User() {
    static LongTimeUser user;
    return user;
}

// The whole screen: title, figures, points, history and the three pictures.
void BM_RecordsScreenOpen(benchmark::State& state) {
    LongTimeUser& user = User();
    RunState run;
    run.state.LastBook = kBook;
    run.state.LastBookID = kBookID;
    run.state.ItemCnt = kBookEntries;
    run.state.DailyTarget = 40;
    DatabaseRecordsFigures figures([&user] { return user.rec; });
    DiscardingView view;
    NoFrame frame;
    RecordsController controller(run, figures, view, frame);
    for (auto _ : state)
        controller.enter();
}
BENCHMARK(BM_RecordsScreenOpen)->Unit(benchmark::kMillisecond);

// The two day pictures alone, each one query.
void BM_DueForecast(benchmark::State& state) {
    DatabaseRecordsFigures figures([] { return User().rec; });
    for (auto _ : state)
        benchmark::DoNotOptimize(figures.dueForecast(kBookID, kRecordsChartDays));
}
BENCHMARK(BM_DueForecast)->Unit(benchmark::kMillisecond);

void BM_DailyPoints(benchmark::State& state) {
    DatabaseRecordsFigures figures([] { return User().rec; });
    for (auto _ : state)
        benchmark::DoNotOptimize(figures.dailyPoints(kRecordsChartDays));
}
BENCHMARK(BM_DailyPoints)->Unit(benchmark::kMillisecond);

// The figures of the records screen's text lines (GetLearnedSum), for comparison.
void BM_GetLearnedSum(benchmark::State& state) {
    LongTimeUser& user = User();
    for (auto _ : state) {
        LearnedSums sums;
        GetLearnedSum(*user.rec, kBookID, sums);
        benchmark::DoNotOptimize(sums);
    }
}
BENCHMARK(BM_GetLearnedSum)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
