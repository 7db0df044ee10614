// SPDX-License-Identifier: GPL-3.0-or-later

// What the records screen reads when its tab is opened, on a records file of a long-time user:
// 10 000 records in each learning-record table, a year of daily options and twelve test results.
// Each iteration draws the screen through its controller into a view that keeps nothing, so the
// figure is the screen's reading time without the painting.
#include "clock.h"
#include "databaserecordsfigures.h"
#include "datetext.h"
#include "frameview.h"
#include "loginpassword.h"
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

constexpr int kRecordsPerTable = 10'000;
constexpr int kBookEntries = 5'000;
constexpr int kDaysOfOptions = 365;
constexpr int kTests = 30;
constexpr int kBookID = 2;
const QString kBook = u"高考英语大纲词汇及常用词组"_s;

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

// A program folder with a word database (user tables, catalogue, one book) and User1's records,
// filled as the records benchmark fills them.
class LongTimeUser {
public:
    LongTimeUser() {
        folder = dir.path();
        word = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"bench-words"_s);
        word.setDatabaseName(QDir(folder).filePath(u"Words7.dat"_s));
        word.open();
        Execute(word, u"CREATE TABLE Users (Name TEXT COLLATE NOCASE)"_s);
        Execute(word, u"CREATE TABLE LastUser (UserName TEXT)"_s);
        Execute(word, u"CREATE TABLE Phones (IsFull TEXT)"_s);
        Execute(
            word,
            u"CREATE TABLE Books (ID INTEGER PRIMARY KEY, BookName TEXT COLLATE NOCASE, OrderID INTEGER)"_s);
        Execute(word, u"INSERT INTO Books(ID, BookName, OrderID) VALUES (?, ?, 2)"_s, {kBookID, kBook});
        Execute(word,
                u"CREATE TABLE "_s + QuoteIdentifier(kBook) +
                    u" (ID INTEGER PRIMARY KEY, TitleID INTEGER, ItemID INTEGER, ZL INTEGER, IndexID INTEGER,"
                    u" WordIDs TEXT, DY TEXT, Yuxi INTEGER DEFAULT 0, Suxi REAL DEFAULT -1,"
                    u" SC INTEGER DEFAULT 0)"_s);
        rec = std::make_unique<RecDB>(folder, word);
        rec->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString());
        fillRecords();
    }

    void fillRecords() {
        const QSqlDatabase db = rec->records();
        const QDateTime now = CurrentClock().now();
        Transaction t(db);
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s}) {
            const bool meaning = table == u"MeanRec";
            for (int i = 1; i <= kRecordsPerTable; ++i) {
                const int item = (i - 1) % kBookEntries + 1;
                const int cs = i % 7;
                // Due times spread over the past week and the coming two months.
                const qint64 due = DateNumber(now.addSecs(qint64(i % 67 - 7) * 86'400 + i % 1440 * 60));
                Execute(db,
                        u"INSERT INTO "_s + table +
                            u" (TitleID, WordIDs, ItemID, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, "
                            u"Sk, PXBH,"
                            u" ZL, BookID, DY, Hg, Sc"_s +
                            (meaning ? u", Stage) "_s : u") "_s) +
                            u"VALUES (?, ?, ?, ?, ?, 600, 300, ?, ?, ?, 1, 1, 3, ?, ?, ?, '1', ?, ?"_s +
                            (meaning ? u", 1)"_s : u")"_s),
                        {item, QString(u","_s + QString::number(item) + u","_s), item, DateNumber(now), due,
                         cs, (i % 60) / 10.0, cs * 1.0, item, item % 5 == 0 ? 2 : 1,
                         i % 50 == 0 ? 0 : (i % 4 == 0 ? 1 : kBookID), i % 97 == 0 ? 1 : 0,
                         i % 31 == 0 ? 1 : 0});
            }
        }
        QDate day = now.date().addDays(-kDaysOfOptions + 1);
        for (int i = 0; i < kDaysOfOptions; ++i, day = day.addDays(1))
            for (const QString& what : {u"Gesu"_s, u"Sancu"_s, u"Jifen"_s})
                Execute(db, u"INSERT INTO Options(OptName, OptValue) VALUES (?, ?)"_s,
                        {QString(QString::number(DayNumber(day)) + what), QString::number(i)});
        for (int i = 0; i < kTests; ++i)
            Execute(db, u"INSERT INTO ExamRec(UserName, ExamDate, ExamGrade) VALUES ('User1', ?, ?)"_s,
                    {DateText(now.date().addDays(-i)), u"词义测验：85分(良好)"_s});
        t.commit();
    }

    ~LongTimeUser() {
        rec.reset();
        word.close();
        word = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"bench-words"_s);
    }

    QTemporaryDir dir;
    QString folder;
    QSqlDatabase word;
    std::unique_ptr<RecDB> rec;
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
    DatabaseRecordsFigures figures([&user] { return user.rec.get(); });
    DiscardingView view;
    NoFrame frame;
    RecordsController controller(run, figures, view, frame);
    for (auto _ : state)
        controller.enter();
}
BENCHMARK(BM_RecordsScreenOpen)->Unit(benchmark::kMillisecond);

// The two day pictures alone, each one query.
void BM_DueForecast(benchmark::State& state) {
    DatabaseRecordsFigures figures([] { return User().rec.get(); });
    for (auto _ : state)
        benchmark::DoNotOptimize(figures.dueForecast(kBookID, kRecordsChartDays));
}
BENCHMARK(BM_DueForecast)->Unit(benchmark::kMillisecond);

void BM_DailyPoints(benchmark::State& state) {
    DatabaseRecordsFigures figures([] { return User().rec.get(); });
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
