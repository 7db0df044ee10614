// SPDX-License-Identifier: GPL-3.0-or-later

// Answer saves and the status-line figures on a records file of a long-time user: 10 000 records
// in each learning-record table, a book copy of 5 000 entries, a notebook of 200 words and a year
// of daily options.
#include "clock.h"
#include "datetext.h"
#include "intervalmodel.h"
#include "longtimeuser.h"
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

constexpr int kRecordsPerTable = LongTimeUserFolder::kRecordsPerTable;
constexpr int kBookEntries = LongTimeUserFolder::kBookEntries;
constexpr int kNotebookWords = 200;
constexpr int kBookID = LongTimeUserFolder::kBookID;
const QString& kBook = LongTimeUserFolder::kBook;
// Every third record was due in the past; the others are due shortly after the start.
constexpr qint64 kPast = 202412010900;
constexpr int kDueEvery = 3;
constexpr qint64 kSoon = 10000;

// The long-time user with the book copy in his records, a notebook of 200 words and the indexes
// that group composition keeps on every records file.
class LongTimeUser {
public:
    LongTimeUser()
        : m_folder(LongTimeUserFolder::Shape{true, [](int) { return kPast; },
                                             [now = DateNumber(CurrentClock().now())](int i) {
                                                 return i % kDueEvery == 0 ? kPast : now + kSoon;
                                             },
                                             QDate(2024, 1, 1)})
        , rec(m_folder.rec.get()) {
        rec->AddSiftWord(kBook);
        const QSqlDatabase db = rec->records();
        Transaction t(db);
        for (int i = 1; i <= kNotebookWords; ++i)
            Execute(db,
                    u"INSERT INTO 例句生词笔记本 (Word, CnMean, WordID, Kind, SentID, SentKind, Yuxi, Suxi)"
                    u" VALUES ('word', '词', ?, 1, 1, 1, 1, 0)"_s,
                    {100000 + i});
        t.commit();
        EnsureSelectionIndexes(db, kBook);
        store = std::make_unique<ResultStore>(*rec);
    }

    ~LongTimeUser() { store.reset(); }

private:
    LongTimeUserFolder m_folder;

public:
    const QString& folder = m_folder.folder;
    RecDB* rec;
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
