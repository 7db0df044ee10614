// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsfixture.h"

#include "loginpassword.h"
#include "sql.h"
#include "sqliteconnection.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Fixed connection names, so TearDown must remove the word connection before the next test adds it
// again. The inspect name keeps read-only looks at other files apart from the fixture's own
// connection.
constexpr QStringView kWordConnection = u"test-words";
constexpr QStringView kInspectConnection = u"test-inspect";

} // namespace

void RecordsFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    // The program folder inside a folder of the test's own, so that a test can check that nothing
    // appeared beside it while other tests run at the same time.
    folder = dir.filePath(u"program"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    word = QSqlDatabase::addDatabase(u"QSQLITE"_s, kWordConnection.toString());
    word.setDatabaseName(QDir(folder).filePath(u"Words7.dat"_s));
    ASSERT_TRUE(word.open());
    // The user tables and the catalogue as the word database has them: names compare without
    // regard to case.
    Execute(word, u"CREATE TABLE Users (Name TEXT COLLATE NOCASE)"_s);
    Execute(word, u"CREATE TABLE LastUser (UserName TEXT)"_s);
    Execute(word, u"CREATE TABLE Phones (IsFull TEXT)"_s);
    Execute(word, u"INSERT INTO Phones(IsFull) VALUES ('no')"_s);
    Execute(word,
            u"CREATE TABLE Books (ID INTEGER PRIMARY KEY, BookName TEXT COLLATE NOCASE, OrderID INTEGER)"_s);
    // The rows go in with ID 2 before ID 1, so the insertion order of Books differs from its ID
    // order. OrderID equals ID for both books.
    Execute(word, u"INSERT INTO Books(ID, BookName, OrderID) VALUES (2, ?, 2), (1, ?, 1)"_s,
            {kGaokao, kZhongkao});
    // Gaokao gets three entry rows and Zhongkao two. The first row of each has ItemID 101, IndexID
    // 201 and WordIDs ",301,", the values that the tests' questions carry.
    addBookTable(kGaokao, 3);
    addBookTable(kZhongkao, 2);
    // RecDB is built only once the word database has all its tables, and it shares the same open
    // connection.
    rec = std::make_unique<RecDB>(folder, word);
}

void RecordsFixture::TearDown() {
    // Injection is switched off first, so a test that ends with a countdown still armed cannot
    // make the closing statements fail.
    SetSqlFaultCountdown(-1);
    // The records database goes before the word connection it was given is closed.
    rec.reset();
    word.close();
    // The fixture's handle is dropped before removeDatabase, otherwise Qt reports the connection
    // as still in use.
    word = QSqlDatabase();
    QSqlDatabase::removeDatabase(kWordConnection.toString());
}

void RecordsFixture::addBookTable(const QString& name, int rows) {
    // Book names are Chinese text and must be quoted as identifiers.
    const QString table = QuoteIdentifier(name);
    Execute(
        word,
        u"CREATE TABLE "_s + table +
            u" (ID INTEGER PRIMARY KEY, TitleID INTEGER, ItemID INTEGER, ZL INTEGER, IndexID INTEGER,"
            u" WordIDs TEXT, DY TEXT, Yuxi INTEGER DEFAULT 0, Suxi REAL DEFAULT -1, SC INTEGER DEFAULT 0)"_s);
    // Row i gets TitleID i, ItemID 100+i, IndexID 200+i and WordIDs ",30i,". For example, i = 2
    // gives 102, 202 and ",302,". Yuxi, Suxi and SC keep their column defaults, so Suxi starts at
    // -1.
    for (int i = 1; i <= rows; ++i)
        Execute(word,
                u"INSERT INTO "_s + table +
                    u" (TitleID, ItemID, ZL, IndexID, WordIDs, DY) VALUES (?, ?, 1, ?, ?, '1')"_s,
                {i, 100 + i, 200 + i, QString(u","_s + QString::number(300 + i) + u","_s)});
}

RecDB& RecordsFixture::restart() {
    // Resetting first closes the old RecDB before the new one opens the same folder and
    // connection.
    rec.reset();
    rec = std::make_unique<RecDB>(folder, word);
    return *rec;
}

void RecordsFixture::createFirstUser() {
    // ASSERT in a void helper only leaves this helper. The calling test goes on unless it checks
    // for fatal failures itself.
    ASSERT_TRUE(rec->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString()));
    ASSERT_TRUE(rec->isOpen());
    ASSERT_TRUE(reporter.messages.isEmpty());
}

QString RecordsFixture::recordsFile(const QString& user) const {
    // For example, User1 gives folder/User1学习记录7.dat.
    return QDir(folder).filePath(user + u"学习记录7.dat"_s);
}

QStringList RecordsFixture::tableNames(const QSqlDatabase& db) {
    QStringList names;
    // The underscore is escaped, so only names that begin with the literal "sqlite_" are dropped.
    // Without the escape, "_" would match any single character.
    Records rows = QueryRows(
        db,
        u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"_s);
    for (; !rows.eof(); rows.next())
        names.append(rows.value(0).toString());
    // Sorted, so that tests can compare against a fixed list whatever order sqlite_master returns.
    names.sort();
    return names;
}

QStringList RecordsFixture::tableNamesOfFile(const QString& path) {
    // Opened read-only under a connection name of its own, leaving the fixture's word connection
    // as it is.
    SqliteConnection connection(kInspectConnection.toString(), path, SqliteMode::ReadOnly);
    // A file that cannot be opened gives an empty list, the same result as a file without tables.
    if (!connection.open())
        return {};
    return tableNames(connection.db());
}

int RecordsFixture::count(const QSqlDatabase& db, const QString& table, const QString& where,
                          const QVariantList& params) {
    // An empty condition counts the whole table. Otherwise params bind to the ? marks inside
    // where.
    const QString condition = where.isEmpty() ? QString() : u" WHERE "_s + where;
    return QueryValue(db, u"SELECT count(*) FROM "_s + QuoteIdentifier(table) + condition, params).toInt();
}

QByteArray RecordsFixture::fileBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList RecordsFixture::options() const {
    QStringList result;
    // rowid order is the order in which the option rows were first inserted.
    Records rows = QueryRows(rec->records(), u"SELECT OptName, OptValue FROM Options ORDER BY rowid"_s);
    for (; !rows.eof(); rows.next())
        result.append(rows.value(0).toString() + u'=' + rows.value(1).toString());
    return result;
}
