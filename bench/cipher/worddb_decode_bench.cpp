// SPDX-License-Identifier: GPL-3.0-or-later

// Fields per second of every field decoder over the real rows of the fixture word database: each
// benchmark reads one enciphered column of one table once, then deciphers all its fields per pass.

#include "jiaomi.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// Columns 0, 1 and 2 of every query map onto id, kind and stored.
struct Row {
    qint32 id = 0;
    qint16 kind = 0;
    QString stored;
};

// The named connection is reused when it already exists. The inner block ends the query and the
// database handle before the rows are returned. A failed open, or a failed query, gives an empty
// list.
QList<Row> readRows(const QString& sql) {
    const QString name = u"bench-worddb"_s;
    QList<Row> rows;
    {
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name)
                                                       : QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(QStringLiteral(YH_FIXTURE_WORDDB));
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (!db.open())
            return rows;
        QSqlQuery query(db);
        query.exec(sql);
        while (query.next())
            rows.append({query.value(0).toInt(), qint16(query.value(1).toInt()), query.value(2).toString()});
    }
    return rows;
}

// The rows are read before the timed loop, so only deciphering is measured. Each decode returns a
// length, and these are summed into chars so the work cannot be optimised away.
void decodeColumn(benchmark::State& state, const QString& sql,
                  const std::function<qsizetype(const Row&)>& decode) {
    const QList<Row> rows = readRows(sql);
    // An empty result skips the benchmark, so it never reports a rate over zero fields.
    if (rows.isEmpty()) {
        state.SkipWithError("the fixture word database is missing or the column is empty");
        return;
    }
    qsizetype chars = 0;
    for (auto _ : state) {
        for (const Row& row : rows)
            chars += decode(row);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * rows.size());
    state.counters["fields"] = double(rows.size());
}

} // namespace

// A table with one kind selects that kind as a constant (Words is 1, Phrases is 2). Ciku1 reads
// its real kind from ZL.
static void BM_WordsWord(benchmark::State& s) {
    decodeColumn(s, u"SELECT ID, 1, Word FROM Words"_s,
                 [](const Row& r) { return DecodeEntryWord(r.id, 1, r.stored).size(); });
}
static void BM_PhrasesWord(benchmark::State& s) {
    decodeColumn(s, u"SELECT ID, 2, Word FROM Phrases"_s,
                 [](const Row& r) { return DecodeEntryWord(r.id, 2, r.stored).size(); });
}
static void BM_Ciku1Word(benchmark::State& s) {
    decodeColumn(s, u"SELECT DCBH, ZL, Word FROM Ciku1"_s,
                 [](const Row& r) { return DecodeEntryWord(r.id, r.kind, r.stored).size(); });
}
static void BM_WordsCnMean(benchmark::State& s) {
    decodeColumn(s, u"SELECT ID, 0, CnMean FROM Words"_s,
                 [](const Row& r) { return DecodeMeaning(r.id, r.stored).size(); });
}
static void BM_Words1CnMean(benchmark::State& s) {
    decodeColumn(s, u"SELECT ID, 0, CnMean FROM Words1"_s,
                 [](const Row& r) { return DecodeMeaning(r.id, r.stored).size(); });
}
static void BM_SentencesEnSent(benchmark::State& s) {
    decodeColumn(s, u"SELECT ID, 1, EnSent FROM Sentences"_s,
                 [](const Row& r) { return DecodeSentence(r.id, r.stored, 1).size(); });
}
static void BM_DuanyuEnSent(benchmark::State& s) {
    decodeColumn(s, u"SELECT ID, 2, EnSent FROM Duanyu"_s,
                 [](const Row& r) { return DecodeSentence(r.id, r.stored, 2).size(); });
}
static void BM_WordPhonePhonetic(benchmark::State& s) {
    // Rows with no phonetic are left out, since there is nothing to decipher.
    decodeColumn(s, u"SELECT ID, 0, Phonetic FROM WordPhone WHERE Phonetic IS NOT NULL"_s,
                 [](const Row& r) { return DecodePhonetic(r.stored).size(); });
}
static void BM_MainWordsPHone(benchmark::State& s) {
    decodeColumn(s, u"SELECT ID, 0, PHone FROM MainWords"_s,
                 [](const Row& r) { return DecodeEtymon(r.id, r.stored).size(); });
}
static void BM_LeisiWordLeisiWords(benchmark::State& s) {
    decodeColumn(s, u"SELECT WordID, 0, LeisiWords FROM LeisiWord"_s,
                 [](const Row& r) { return DecodeSimilarWords(r.id, r.stored).size(); });
}
static void BM_WordMeanWord(benchmark::State& s) {
    // DecodeMeaningIndex returns a number and not a text, so that number itself is summed. The id
    // column is 0 because this decoder takes none.
    decodeColumn(s, u"SELECT 0, 0, Word FROM WordMean"_s,
                 [](const Row& r) { return qsizetype(DecodeMeaningIndex(r.stored)); });
}

BENCHMARK(BM_WordsWord);
BENCHMARK(BM_PhrasesWord);
BENCHMARK(BM_Ciku1Word);
BENCHMARK(BM_WordsCnMean);
BENCHMARK(BM_Words1CnMean);
BENCHMARK(BM_SentencesEnSent);
BENCHMARK(BM_DuanyuEnSent);
BENCHMARK(BM_WordPhonePhonetic);
BENCHMARK(BM_MainWordsPHone);
BENCHMARK(BM_LeisiWordLeisiWords);
BENCHMARK(BM_WordMeanWord);

// Unlike BENCHMARK_MAIN, this main creates a QCoreApplication, because QSqlDatabase needs one to
// load the SQLite driver plugin.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
