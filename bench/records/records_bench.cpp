// SPDX-License-Identifier: GPL-3.0-or-later

// Answer saves and the status-line figures on a records file of a long-time user: 10 000 records
// in each learning-record table, a book copy of 5 000 entries, a notebook of 200 words and a year
// of daily options.
#include "clock.h"
#include "datetext.h"
#include "intervalmodel.h"
#include "loginpassword.h"
#include "recdb.h"
#include "recordsfilecheck.h"
#include "resultsave.h"
#include "resultstore.h"
#include "selectionindexes.h"
#include "sql.h"
#include "statistics.h"
#include "vocabulary.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecordsPerTable = 10'000;
constexpr int kBookEntries = 5'000;
constexpr int kNotebookWords = 200;
constexpr int kDaysOfOptions = 365;
constexpr int kBookID = 2;
const QString kBook = u"高考英语大纲词汇及常用词组"_s;

// A program folder with a word database (user tables, catalogue, one book) and User1's records.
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
        Execute(
            word,
            u"CREATE TABLE "_s + QuoteIdentifier(kBook) +
                u" (ID INTEGER PRIMARY KEY, TitleID INTEGER, ItemID INTEGER, ZL INTEGER, IndexID INTEGER,"
                u" WordIDs TEXT, DY TEXT, Yuxi INTEGER DEFAULT 0, Suxi REAL DEFAULT -1, SC INTEGER DEFAULT 0)"_s);
        {
            Transaction t(word);
            for (int i = 1; i <= kBookEntries; ++i)
                Execute(word,
                        u"INSERT INTO "_s + QuoteIdentifier(kBook) +
                            u" (TitleID, ItemID, ZL, IndexID, WordIDs, DY) VALUES (?, ?, ?, ?, ?, '1')"_s,
                        {i, i, i % 5 == 0 ? 2 : 1, i, QString(u","_s + QString::number(i) + u","_s)});
            t.commit();
        }
        rec = std::make_unique<RecDB>(folder, word);
        rec->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString());
        rec->AddSiftWord(kBook);
        fillRecords();
        // The indexes group composition keeps on every records file.
        EnsureSelectionIndexes(rec->records(), kBook);
        store = std::make_unique<ResultStore>(*rec);
    }

    void fillRecords() {
        const QSqlDatabase db = rec->records();
        const qint64 past = 202412010900;
        const qint64 now = DateNumber(CurrentClock().now());
        Transaction t(db);
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s}) {
            const bool meaning = table == u"MeanRec";
            for (int i = 1; i <= kRecordsPerTable; ++i) {
                const bool notebook = i % 50 == 0;
                const int item = (i - 1) % kBookEntries + 1;
                const int cs = i % 7;
                Execute(db,
                        u"INSERT INTO "_s + table +
                            u" (TitleID, WordIDs, ItemID, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, "
                            u"Sk, PXBH, ZL,"
                            u" BookID, DY, Hg, Sc"_s +
                            (meaning ? u", Stage) "_s : u") "_s) +
                            u"VALUES (?, ?, ?, ?, ?, 600, 300, ?, ?, ?, 1, 1, 3, ?, ?, ?, '1', ?, ?"_s +
                            (meaning ? u", 1)"_s : u")"_s),
                        {item, QString(u","_s + QString::number(item) + u","_s), item, past,
                         i % 3 == 0 ? past : now + 10000, cs, (i % 60) / 10.0, cs * 1.0, item,
                         item % 5 == 0 ? 2 : 1, notebook ? 0 : (i % 4 == 0 ? 1 : kBookID),
                         i % 97 == 0 ? 1 : 0, i % 31 == 0 ? 1 : 0});
            }
        }
        for (int i = 1; i <= kNotebookWords; ++i)
            Execute(db,
                    u"INSERT INTO 例句生词笔记本 (Word, CnMean, WordID, Kind, SentID, SentKind, Yuxi, Suxi)"
                    u" VALUES ('word', '词', ?, 1, 1, 1, 1, 0)"_s,
                    {100000 + i});
        QDate day(2024, 1, 1);
        for (int i = 0; i < kDaysOfOptions; ++i, day = day.addDays(1))
            for (const QString& what : {u"Gesu"_s, u"Sancu"_s, u"Jifen"_s})
                Execute(db, u"INSERT INTO Options(OptName, OptValue) VALUES (?, ?)"_s,
                        {QString(QString::number(DayNumber(day)) + what), QString::number(i)});
        t.commit();
    }

    ~LongTimeUser() {
        store.reset();
        rec.reset();
        word.close();
        word = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"bench-words"_s);
    }

    QTemporaryDir dir;
    QString folder;
    QSqlDatabase word;
    std::unique_ptr<RecDB> rec;
    std::unique_ptr<ResultStore> store;
};

LongTimeUser& User() {
    static LongTimeUser user;
    return user;
}

// One finished meaning question of a book entry, answered for the fourth time.
Ask Finished(qint32 recId) {
    Ask ask;
    ask.RecID = recId;
    ask.BookID = kBookID;
    ask.BookName = kBook;
    ask.ItemID = (recId - 1) % kBookEntries + 1;
    ask.Kind = EntryKind::Word;
    ask.WordID = ask.ItemID;
    ask.SentID = 12;
    ask.SentKind = 1;
    ask.Times = 3;
    ask.Grips = 3.1f;
    ask.LastGrip = 1;
    ask.PrevGrip = 1.05f;
    ask.LastJg = 600;
    ask.LastSuxidu = 2.5f;
    ask.JgHours = 30;
    ask.Grip = 1;
    ask.NewSuxidu = -1;
    ask.AverSk = 6;
    return ask;
}

void BM_SaveResult(benchmark::State& state) {
    LongTimeUser& user = User();
    qint32 recId = 1;
    for (auto _ : state) {
        Ask ask = Finished(recId);
        SaveResult(*user.store, u"User1"_s, LearningItem::Meaning, LearningWay::Meaning, ask, ModelFigures{});
        recId = recId % kRecordsPerTable + 1;
    }
}
BENCHMARK(BM_SaveResult)->Unit(benchmark::kMillisecond);

// What the status line computes at rest: the due counts, today's snapshot and today's points,
// and the book's vocabulary points of the medal row.
void BM_StatusLineFigures(benchmark::State& state) {
    LongTimeUser& user = User();
    const QString today = DateText(CurrentClock().now().date());
    for (auto _ : state) {
        ReviewCounts counts;
        GetReviewCnt(*user.rec, kBookID, counts);
        SaveJifen(*user.rec);
        benchmark::DoNotOptimize(hJifen1(*user.rec, today));
        benchmark::DoNotOptimize(hJifen(*user.rec, kBookID));
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_StatusLineFigures)->Unit(benchmark::kMillisecond);

// The due counts alone, without the snapshot's write.
void BM_GetReviewCnt(benchmark::State& state) {
    LongTimeUser& user = User();
    for (auto _ : state) {
        ReviewCounts counts;
        GetReviewCnt(*user.rec, kBookID, counts);
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_GetReviewCnt)->Unit(benchmark::kMillisecond);

// The check of a records file that every start now runs before opening it (and every import):
// every table and column of the schema and SQLite's integrity check, on the long-time user's file.
// Argument 0: the full check of an import; 1: the quick check of every start.
void BM_RecordsDatabaseProblem(benchmark::State& state) {
    LongTimeUser& user = User();
    const RecordsCheck depth = state.range(0) == 0 ? RecordsCheck::Full : RecordsCheck::Quick;
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordsDatabaseProblem(user.rec->records(), depth));
}
BENCHMARK(BM_RecordsDatabaseProblem)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The export's consistent copy of the open file (online backup into a temporary name, renamed).
void BM_ExportRecordsFile(benchmark::State& state) {
    LongTimeUser& user = User();
    const QString target = QDir(user.folder).filePath(u"backup.dat"_s);
    for (auto _ : state)
        user.rec->ExportRecordsFile(target);
    state.counters["bytes"] = double(QFileInfo(target).size());
}
BENCHMARK(BM_ExportRecordsFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
