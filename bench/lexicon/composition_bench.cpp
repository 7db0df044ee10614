// SPDX-License-Identifier: GPL-3.0-or-later

// Group composition and question building on the records file of a long-time user: a full book of
// 9 600 items (7 680 headwords, every fourth with two meanings), three examples per sense, and
// 10 000 records in each learning-record table (9 000 book entries taken, 1 000 notebook words).
//
// The word database is built with the authoring tool from a generated source, so that every
// lookup reads enciphered fields, sentence tables and link tables of the real shape.
//
// The floor beside the composition: the very statements one composition runs (captured with their
// bound values as SQLite starts them), prepared, stepped through every column of every row and
// finalised through the SQLite C API alone. Composition time over floor time is what the program
// adds to the database's own work: reading rows into values, deciphering, building questions.
#include "buildworddatabase.h"
#include "clock.h"
#include "datetext.h"
#include "groupcomposer.h"
#include "questionbuilder.h"
#include "recdb.h"
#include "reporter.h"
#include "sql.h"
#include "testclock.h"
#include "vocabulary.h"
#include "worddb.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTextStream>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHeadwords = 7'680;
constexpr int kTwoMeaningEvery = 4; // every fourth headword has a second meaning: 9 600 items
constexpr int kTakenEntries = 9'000;
constexpr int kNotebookRecords = 1'000;
constexpr int kBookId = 4;
const QString kBook = u"大学英语六级词汇及常用词组"_s;
const QDateTime kNow{QDate(2024, 12, 11), QTime(15, 7)};

const QStringList kMeanings{u"苹果，水果"_s, u"书本"_s,         u"快乐的，幸福的"_s, u"跑步"_s,
                            u"学习，研究"_s, u"美丽的，好看"_s, u"城市"_s,           u"决定，决心"_s,
                            u"经济"_s,       u"环境，周围"_s,   u"重要的"_s,         u"现象"_s};
const QStringList kClasses{u"n."_s, u"v."_s, u"adj."_s, u"adv."_s};

// "wbcda": a made-up single word per number.
QString Headword(int i) {
    QString word = u"w"_s;
    for (int k = 0; k < 4; ++k, i /= 26)
        word += QChar(u'a' + i % 26);
    return word;
}

void WriteFile(const QString& path, const QStringList& lines) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream out(&file);
    for (const QString& line : lines)
        out << line << '\n';
}

// The source of the word database: one book, its headwords, senses, examples and links.
void WriteSource(const QString& dir) {
    QStringList entries{u"Headword\tKind\tPhonetic"_s};
    QStringList senses{u"Headword\tSense\tWordClass\tMeaning\tCnt\tNandu"_s};
    QStringList items{u"BookID\tHeadword\tSenses"_s};
    QStringList sentences{u"SentID\tKind\tEnglish\tChinese"_s};
    QStringList links{u"SentID\tHeadword\tSense\tExample"_s};
    int sentId = 0;
    for (int i = 0; i < kHeadwords; ++i) {
        const QString hw = Headword(i);
        entries.append(hw + u"\t1\twɜːd"_s);
        const int meanings = i % kTwoMeaningEvery == 0 ? 2 : 1;
        for (int s = 1; s <= meanings; ++s) {
            const QString sense = QString::number(s);
            senses.append(hw + u'\t' + sense + u'\t' + kClasses[(i + s) % kClasses.size()] + u'\t' +
                          kMeanings[(i * 7 + s) % kMeanings.size()] + u'\t' +
                          QString::number((i * 37 + s) % 150) + u'\t' + QString::number(1 + (i + s) % 5));
            items.append(QString::number(kBookId) + u'\t' + hw + u'\t' + sense);
            // Two example sentences naming another headword, one short phrase.
            for (int e = 0; e < 2; ++e) {
                const QString other = Headword((i * 13 + e * 101 + 7) % kHeadwords);
                sentences.append(QString::number(++sentId) + u"\t1\tThe "_s + hw + u" met the "_s + other +
                                 u" today.\t这是一个例句。"_s);
                links.append(QString::number(sentId) + u'\t' + hw + u'\t' + sense + u"\t1"_s);
                if (other != hw)
                    links.append(QString::number(sentId) + u'\t' + other + u"\t1\t0"_s);
            }
            sentences.append(QString::number(++sentId) + u"\t2\ta "_s + hw + u"\t一个词组"_s);
            links.append(QString::number(sentId) + u'\t' + hw + u'\t' + sense + u"\t1"_s);
        }
    }
    WriteFile(QDir(dir).filePath(u"books.tsv"_s),
              {u"BookID\tBookName"_s, QString::number(kBookId) + u'\t' + kBook});
    WriteFile(QDir(dir).filePath(u"entries.tsv"_s), entries);
    WriteFile(QDir(dir).filePath(u"senses.tsv"_s), senses);
    WriteFile(QDir(dir).filePath(u"bookitems.tsv"_s), items);
    WriteFile(QDir(dir).filePath(u"sentences.tsv"_s), sentences);
    WriteFile(QDir(dir).filePath(u"links.tsv"_s), links);
}

// Reports go nowhere: a benchmark has no one to show them to, but counts them.
class CountingReporter final : public Reporter {
public:
    void showMessage(const QString&, const QString& text) override {
        ++count;
        qWarning("report: %s", qUtf8Printable(text));
    }
    bool askYesNo(const QString&, const QString&) override { return false; }
    int count = 0;
};

class LongTimeUser {
public:
    LongTimeUser() {
        SetReporter(&reporter);
        folder = dir.path();
        const QString source = QDir(folder).filePath(u"source"_s);
        QDir().mkpath(source);
        WriteSource(source);
        QElapsedTimer timer;
        timer.start();
        BuildWordDatabase(source, QDir(folder).filePath(u"Words7.dat"_s));
        qInfo("word database built in %lld ms", timer.elapsed());
        words = std::make_unique<WordDb>(folder);
        words->ConnWordDB();
        rec = std::make_unique<RecDB>(folder, words->connection());
        rec->CreateUserMDB(u"User1"_s, u"123456"_s);
        rec->AddSiftWord(kBook);
        fillRecords();
    }

    ~LongTimeUser() {
        rec.reset();
        words.reset();
        SetReporter(nullptr);
    }

    // 9 000 book entries taken into learning (reviewed, due over the coming days, some passed or
    // deleted, every eleventh a repeat) and 1 000 notebook words, in each of the three tables.
    void fillRecords() {
        const QSqlDatabase db = rec->records();
        const QString book = QuoteIdentifier(kBook);
        Transaction t(db);
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s}) {
            const bool meaning = table == u"MeanRec"_s;
            const QString extra = meaning ? u", Stage, LastJZBH, LastJZZL"_s : QString();
            const QString extraValues = meaning ? u", 1, 0, 0"_s : QString();
            Execute(
                db,
                u"INSERT INTO "_s + table +
                    u" (TitleID, WordIDs, ItemID, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, Sk, PXBH, "
                    u"ZL,"
                    u" BookID, DY, Hg, Sc, Cf"_s +
                    extra +
                    u") SELECT TitleID, ',' || WordIDs || ',', ItemID, ?, ? + (TitleID * 37 % 5000) * 100,"
                    u" TitleID * 53 % 20000, 600, 1 + TitleID % 9, (TitleID % 60) / 10.0, 1 + TitleID % 7,"
                    u" 0.5 + (TitleID % 10) / 10.0, 1, 3, IndexID, ZL, ?, DY, TitleID % 97 = 0, TitleID % 89 "
                    u"= 0,"
                    u" TitleID % 11 = 0"_s +
                    extraValues + u" FROM "_s + book + u" WHERE TitleID <= ? ORDER BY TitleID"_s,
                {DateNumber(kNow.addDays(-3)), DateNumber(kNow.addSecs(7200)), kBookId, kTakenEntries});
            for (int i = 1; i <= kNotebookRecords; ++i) {
                const int sense = (i * 7) % kHeadwords + 1;
                Execute(
                    db,
                    u"INSERT INTO "_s + table +
                        u" (TitleID, WordIDs, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, Sk, PXBH, ZL,"
                        u" BookID, DY, Hg, Sc, Cf"_s +
                        extra +
                        u") VALUES (?, ?, ?, ?, 900, 600, 2, 1.5, 2, 1, 1, 3, ?, 1, 0, 'w', 0, 0, 0"_s +
                        extraValues + u")"_s,
                    {i, QString(u","_s + QString::number(sense) + u","_s), DateNumber(kNow.addDays(-2)),
                     DateNumber(kNow.addSecs(7200 + i * 60)), sense});
            }
        }
        Execute(db, u"UPDATE "_s + book + u" SET Yuxi = 1, Suxi = 1 WHERE TitleID <= ?"_s, {kTakenEntries});
        t.commit();
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
            lastRecord[table] = QueryValue(db, u"SELECT max(RecID) FROM "_s + table).toInt();
    }

    // Undoes an intake: the records added after the setup go, their book entries are new again.
    void undoIntake() {
        const QSqlDatabase db = rec->records();
        Transaction t(db);
        for (auto it = lastRecord.cbegin(); it != lastRecord.cend(); ++it)
            Execute(db, u"DELETE FROM "_s + it.key() + u" WHERE RecID > ?"_s, {it.value()});
        Execute(db, u"UPDATE "_s + QuoteIdentifier(kBook) + u" SET Yuxi = 0, Suxi = -1 WHERE TitleID > ?"_s,
                {kTakenEntries});
        t.commit();
    }

    // Makes about a third of the book's records due now.
    void makeReviewsDue(bool due) {
        const QSqlDatabase db = rec->records();
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
            Execute(db,
                    u"UPDATE "_s + table +
                        u" SET Riqi2 = CASE WHEN ? AND TitleID % 3 = 0 THEN ? ELSE ? END"
                        u" WHERE BookID = ?"_s,
                    {due, DateNumber(kNow.addDays(-1)), DateNumber(kNow.addSecs(7200)), kBookId});
    }

    Job compose() const {
        Job job;
        job.SetNewJob(u"User1"_s);
        job.Kind = LearningItem::Meaning;
        GroupComposer(*words, *rec, kBook, kBookId)
            .ChooseOld(job, u"智能安排"_s, kBookId, LearningItem::Meaning, LearningWay::Meaning, 0);
        return job;
    }

    QTemporaryDir dir;
    QString folder;
    CountingReporter reporter;
    TestClock clock{kNow};
    std::unique_ptr<WordDb> words;
    std::unique_ptr<RecDB> rec;
    QMap<QString, qint32> lastRecord;
};

// The sqlite3 handle under a QSQLITE connection (Debian's driver links the same libsqlite3).
sqlite3* HandleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        qFatal("the database driver is not SQLite");
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The statements run on a set of connections while it watches, each with its bound values.
class StatementTrace {
public:
    struct Statement {
        std::size_t connection;
        std::string sql;
    };

    explicit StatementTrace(std::vector<sqlite3*> connections)
        : m_connections(std::move(connections)) {
        m_watched.reserve(m_connections.size());
        for (std::size_t i = 0; i < m_connections.size(); ++i) {
            m_watched.push_back({this, i});
            sqlite3_trace_v2(m_connections[i], SQLITE_TRACE_STMT, &StatementTrace::started, &m_watched[i]);
        }
    }
    ~StatementTrace() {
        for (sqlite3* db : m_connections)
            sqlite3_trace_v2(db, 0, nullptr, nullptr);
    }
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    const std::vector<Statement>& statements() const { return m_statements; }

private:
    struct Watched {
        StatementTrace* trace;
        std::size_t connection;
    };

    static int started(unsigned, void* context, void* statement, void*) {
        const auto* watched = static_cast<Watched*>(context);
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql) {
            watched->trace->m_statements.push_back({watched->connection, sql});
            sqlite3_free(sql);
        }
        return 0;
    }

    std::vector<sqlite3*> m_connections;
    std::vector<Watched> m_watched;
    std::vector<Statement> m_statements;
};

// A plain SQLite connection reading the same files as a connection of the program: its main file
// and the databases attached to it.
sqlite3* OpenLike(sqlite3* model) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(sqlite3_db_filename(model, "main"), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        qFatal("cannot open %s", sqlite3_db_filename(model, "main"));
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(model, "PRAGMA database_list", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
        const char* file = reinterpret_cast<const char*>(sqlite3_column_text(list, 2));
        if (name == "main" || name == "temp" || !file || !*file)
            continue;
        char* attach = sqlite3_mprintf("ATTACH DATABASE %Q AS \"%w\"", file, name.c_str());
        sqlite3_exec(db, attach, nullptr, nullptr, nullptr);
        sqlite3_free(attach);
    }
    sqlite3_finalize(list);
    return db;
}

// Runs one statement to its end, touching every column of every row as a reader of values would.
// Returns false for a statement that would write (the floor only reads).
bool RunRaw(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK || !statement)
        qFatal("cannot prepare %s: %s", sql.c_str(), sqlite3_errmsg(db));
    if (!sqlite3_stmt_readonly(statement)) {
        sqlite3_finalize(statement);
        return false;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, c));
                break;
            case SQLITE_FLOAT:
                benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
                break;
            case SQLITE_NULL:
                break;
            default:
                benchmark::DoNotOptimize(sqlite3_column_blob(statement, c));
                benchmark::DoNotOptimize(sqlite3_column_bytes(statement, c));
            }
        }
    }
    sqlite3_finalize(statement);
    return true;
}

LongTimeUser& User() {
    static LongTimeUser user;
    return user;
}

// Nothing due: the group is the intake of 50 entries and the first 20 of them.
void BM_ChooseOldWithIntake(benchmark::State& state) {
    LongTimeUser& user = User();
    user.makeReviewsDue(false);
    for (auto _ : state) {
        state.PauseTiming();
        user.undoIntake();
        state.ResumeTiming();
        const Job job = user.compose();
        if (job.Asks.count() != 20)
            state.SkipWithError("the group is not full");
    }
    user.undoIntake();
}
BENCHMARK(BM_ChooseOldWithIntake)->Unit(benchmark::kMillisecond);

// About 3 000 reviews due: the 20 with the shortest interval.
void BM_ChooseOldDueReviews(benchmark::State& state) {
    LongTimeUser& user = User();
    user.makeReviewsDue(true);
    for (auto _ : state) {
        const Job job = user.compose();
        if (job.Asks.count() != 20)
            state.SkipWithError("the group is not full");
    }
    user.makeReviewsDue(false);
}
BENCHMARK(BM_ChooseOldDueReviews)->Unit(benchmark::kMillisecond);

// The floor of the composition above: its statements, with the same values, run raw on the same
// records (the reviews stay due while it runs).
void BM_ChooseOldDueReviewsRawFloor(benchmark::State& state) {
    LongTimeUser& user = User();
    user.makeReviewsDue(true);
    user.compose();
    const std::vector<sqlite3*> connections{HandleOf(user.rec->records()),
                                            HandleOf(user.words->connection())};
    std::vector<StatementTrace::Statement> statements;
    {
        const StatementTrace trace(connections);
        const Job job = user.compose();
        if (job.Asks.count() != 20)
            state.SkipWithError("the group is not full");
        statements = trace.statements();
    }
    std::vector<sqlite3*> raw;
    for (sqlite3* model : connections)
        raw.push_back(OpenLike(model));
    int written = 0;
    // YH_PRINT_STATEMENTS=1 lists the captured statements: what a composition asks of SQLite.
    if (qEnvironmentVariableIsSet("YH_PRINT_STATEMENTS"))
        for (const StatementTrace::Statement& statement : statements)
            qInfo("%zu: %s", statement.connection, statement.sql.c_str());
    for (auto _ : state) {
        written = 0;
        for (const StatementTrace::Statement& statement : statements)
            written += RunRaw(raw[statement.connection], statement.sql) ? 0 : 1;
    }
    for (sqlite3* db : raw)
        sqlite3_close(db);
    user.makeReviewsDue(false);
    state.counters["statements"] = double(statements.size());
    state.counters["writes_left_out"] = written;
}
BENCHMARK(BM_ChooseOldDueReviewsRawFloor)->Unit(benchmark::kMillisecond);

// Filling one question of a composed group with everything its screen shows.
void BM_SetAskMeanSent(benchmark::State& state) {
    LongTimeUser& user = User();
    user.makeReviewsDue(true);
    const Job job = user.compose();
    user.makeReviewsDue(false);
    QList<Ask> composed;
    job.Asks.forEach([&](const Job::AskPtr& ask) { composed.append(*ask); });
    const QuestionBuilder builder(*user.words, *user.rec);
    qsizetype next = 0;
    int illegal = 0;
    for (auto _ : state) {
        Ask ask = composed[next];
        next = (next + 1) % composed.size();
        builder.SetAskMeanSent(ask, LearningWay::Meaning, LearningItem::Meaning);
        illegal += ask.Illegal ? 1 : 0;
        benchmark::DoNotOptimize(ask.EnSent);
    }
    state.counters["illegal"] = illegal;
}
BENCHMARK(BM_SetAskMeanSent)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const int reports = User().reporter.count;
    benchmark::Shutdown();
    return reports == 0 ? 0 : 1;
}
