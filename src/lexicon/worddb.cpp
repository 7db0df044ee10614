// SPDX-License-Identifier: GPL-3.0-or-later

#include "worddb.h"

#include "failure.h"
#include "guarded.h"
#include "jiaomi.h"
#include "lookups_p.h"
#include "reporter.h"
#include "sql.h"
#include "wordschema.h"

#include <array>
#include <atomic>
#include <limits>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The Qt SQLite driver, checked and loaded by this name.
constexpr QStringView kDriver = u"QSQLITE";
// The database component cannot be set up (the driver is missing).
constexpr QStringView kConfigFailureText = u"系统配置出错，请检查数据组件版本及配置！";
// The file is missing, unreadable or not a word database.
constexpr QStringView kDataMissingText = u"数据未找到，请检查数据文件Words7.dat是否存在！";
// A word database that is there but not whole says so: it is the installation's file, and only a
// new copy of it helps.
constexpr QStringView kDamagedText = u"词库文件Words7.dat已损坏，无法使用。请重新安装本软件！";

// Book number 0 is the user's sentence notebook, kept in the records database.
constexpr QStringView kNotebookName = u"例句生词笔记本";

// The published word and item counts of the standard books, by the word their names contain,
// tested in this order.
struct BookFigures {
    // Matched with contains(), not equality, so any book whose name holds this word gets the fixed
    // figures.
    QStringView nameWord;
    qint32 words;
    qint32 items;
};
// Tested in order and the first match wins, so a name holding two of these words gets the figures
// of the earlier entry.
constexpr std::array<BookFigures, 5> kStandardBookFigures{{
    {u"中考", 2700, 5100},
    {u"高考", 4800, 6900},
    {u"四级", 5700, 7700},
    {u"六级", 7300, 9600},
    {u"考研", 6500, 8500},
}};

// Familiarity estimate of a new headword: the summed counts of its senses, capped, scaled to 0–5,
// lowered for long words, and kept below the familiarity of a learned word.
constexpr int kMaxEstimateCount = 200;
// Worked example: a 9-letter word whose senses sum to 120 counts gives 120 / 40 = 3.0, divided by
// 1 + (9 − 4) / 10 = 1.5, giving 2.0.
constexpr double kCountPerFamiliarity = 40.0;
constexpr qsizetype kShortWordLength = 4;
constexpr double kLettersPerStep = 10.0;
constexpr double kMaxEstimate = 4.9;

// Numbers each WordDb so every object registers its own named Qt connection. The counter is
// atomic, so objects built on different threads still get distinct numbers.
std::atomic<int> g_connectionCount{0};

// A 16-bit sum, failing as the original arithmetic did when it overflows.
qint16 addShort(qint16 sum, qint64 value) {
    // The sum is formed in 64 bits so that leaving the qint16 range is seen instead of wrapping:
    // 32000 + 800 throws.
    const qint64 result = sum + value;
    if (result > std::numeric_limits<qint16>::max() || result < std::numeric_limits<qint16>::min())
        throw Failure(u"溢出"_s);
    return static_cast<qint16>(result);
}

// The lower-case names of the columns of `table`.
QSet<QString> columnsOf(const QSqlDatabase& db, const QString& table) {
    QSet<QString> columns;
    Records rows = QueryRows(db, u"PRAGMA table_info("_s + QuoteIdentifier(table) + u')');
    for (; !rows.eof(); rows.next())
        columns.insert(rows[u"name"_s].toString().toLower());
    return columns;
}

// Throws a Failure naming the first missing table or column. Extra columns are allowed, and column
// types are not checked.
void requireTable(const QSqlDatabase& db, const QSet<QString>& tables, const WordTable& table) {
    if (!tables.contains(table.name.toLower()))
        throw Failure(u"table %1 is missing"_s.arg(table.name));
    const QSet<QString> present = columnsOf(db, table.name);
    for (const QString& column : table.columns) {
        if (!present.contains(column.toLower()))
            throw Failure(u"column %1.%2 is missing"_s.arg(table.name, column));
    }
}

} // namespace

// Connection names run "WordDb-1", "WordDb-2", and so on; the name is fixed for the object's life.
WordDb::WordDb(QString programFolder)
    : m_programFolder(std::move(programFolder))
    , m_connectionName(u"WordDb-%1"_s.arg(++g_connectionCount)) {}

// Closing here removes the named connection from Qt's registry when the object goes away.
WordDb::~WordDb() {
    CloseWordDB();
}

QString WordDb::filePath() const {
    return QDir(m_programFolder).filePath(kFileName.toString());
}

QSqlDatabase WordDb::connection() const {
    // While closed it returns a default-constructed handle, so a query through it fails instead of
    // reaching a stale connection.
    if (!m_open)
        return {};
    // false: fetches the registered connection without trying to open it again.
    return QSqlDatabase::database(m_connectionName, false);
}

void WordDb::ConnWordDB() {
    if (m_open)
        return;
    // Each failure path below hands its message to EndProgram; m_open stays false on every one of
    // them.
    if (!QSqlDatabase::isDriverAvailable(kDriver.toString()))
        EndProgram(kMessageTitle.toString(), kConfigFailureText.toString());
    {
        // The inner scope ends this local handle before the connection is used further. Each `db =
        // {}` before dropConnection releases the handle, so removeDatabase does not find a copy
        // still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver.toString(), m_connectionName);
        if (!db.isValid()) {
            db = {};
            dropConnection();
            EndProgram(kMessageTitle.toString(), kConfigFailureText.toString());
        }
        // SQLite would create a missing file on opening it; a missing file is an error here.
        const QFileInfo file(filePath());
        bool opened = false;
        // The name is set only for an existing regular file; otherwise `opened` stays false and
        // the missing-data message is shown.
        if (file.isFile()) {
            db.setDatabaseName(file.absoluteFilePath());
            opened = db.open();
        }
        if (!opened) {
            db = {};
            dropConnection();
            EndProgram(kMessageTitle.toString(), kDataMissingText.toString());
        }
    }
    // Set before checkStructure, because that check reads through connection(), which gives an
    // invalid handle while m_open is false.
    m_open = true;
    try {
        checkStructure();
    } catch (const Failure& f) {
        qWarning("Words7.dat is damaged: %s", qUtf8Printable(f.description()));
        // The connection is closed and removed before the program ends on a damaged file.
        CloseWordDB();
        EndProgram(kMessageTitle.toString(), kDamagedText.toString());
    }
}

void WordDb::CloseWordDB() {
    if (!m_open)
        return;
    m_open = false;
    dropConnection();
}

void WordDb::dropConnection() {
    {
        // Scoped so this handle is gone before removeDatabase runs; a live copy would keep the
        // connection registered.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

// A file that SQLite cannot read ("file is not a database") fails at the first query; a database
// of another program lacks tables or columns. Both count as a damaged word database.
void WordDb::checkStructure() {
    const QSqlDatabase db = connection();
    QSet<QString> tables;
    // Table names are lowered, so the lookups in requireTable ignore case.
    Records rows = QueryRows(db, u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
    for (; !rows.eof(); rows.next())
        tables.insert(rows[0].toString().toLower());
    // Every fixed table must exist. A later table is checked only when present, so an older
    // database without it still opens.
    for (const WordTable& table : FixedWordTables())
        requireTable(db, tables, table);
    for (const WordTable& table : LaterWordTables()) {
        if (tables.contains(table.name.toLower()))
            requireTable(db, tables, table);
    }
    // Recorded here so hasSensePhonetics answers without a query.
    m_hasSensePhone = tables.contains(kSensePhoneTable.toString().toLower());
    // Each book listed in Books must have its own table with the book layout; a listed book
    // without one counts as damage.
    Records books = QueryRows(db, u"SELECT BookName FROM Books"_s);
    for (; !books.eof(); books.next())
        requireTable(db, tables, BookWordTable(books[0].toString()));
}

void WordDb::GetBooks(QStringList& books) const {
    // Appends without clearing `books`, so the caller's entries stay in front.
    Records rows = QueryRows(connection(), u"SELECT BookName FROM Books ORDER BY OrderID ASC"_s);
    for (; !rows.eof(); rows.next())
        books.append(rows[0].toString());
}

qint16 WordDb::hBookID(const QString& bookName) const {
    // 0 is the fallback when no row matches, so an unknown name gives book number 0.
    return static_cast<qint16>(
        QueryValue(connection(), u"SELECT ID FROM Books WHERE BookName = ?"_s, {bookName}, 0).toInt());
}

QString WordDb::hBookName(qint32 bookId) const {
    // 0 is answered without a query, because the notebook is kept in the records database and not
    // in Books.
    if (bookId == 0)
        return kNotebookName.toString();
    return QueryValue(connection(), u"SELECT BookName FROM Books WHERE ID = ?"_s, {bookId}).toString();
}

void WordDb::GetWordAndItemCnt(const QString& bookName, qint32& wordCount, qint32& itemCount) const {
    if (bookName.isEmpty())
        return;
    guarded(u"7000 ", u","_s, [&] {
        // The name is checked first because it is spliced into the SQL as a table name.
        lookups::RequireBook(*this, bookName);
        const QSqlDatabase db = connection();
        const QString table = QuoteIdentifier(bookName);
        // DISTINCT IndexID counts a headword with several items once, while count(*) counts every
        // item.
        wordCount = QueryValue(db, u"SELECT count(DISTINCT IndexID) FROM "_s + table, {}, 0).toInt();
        itemCount = QueryValue(db, u"SELECT count(*) FROM "_s + table, {}, 0).toInt();
        // The counts are still queried first, so a failing query is reported even for a standard
        // book; on success the fixed figures then overwrite the counted ones.
        for (const BookFigures& figures : kStandardBookFigures) {
            if (bookName.contains(figures.nameWord)) {
                wordCount = figures.words;
                itemCount = figures.items;
                break;
            }
        }
    });
}

qint32 WordDb::hIndexID(const QString& word, std::optional<EntryKind> given) const {
    // trimmed() cuts every kind of whitespace at both ends, not only blanks.
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // With no kind given, a blank decides: "look up" is looked up in PhraseIndex and "look" in
    // WordPhone.
    const EntryKind kind = given.value_or(trimmed.contains(u' ') ? EntryKind::Phrase : EntryKind::Word);
    return guarded(
        u"7070 ", u"Word:"_s + trimmed + u",Kind:"_s + QString::number(StoredNumber(kind)) + u","_s, 0, [&] {
            const QString sql = kind == EntryKind::Word ? u"SELECT ID FROM WordPhone WHERE Word = ?"_s
                                                        : u"SELECT ID FROM PhraseIndex WHERE Word = ?"_s;
            return QueryValue(connection(), sql, {trimmed}, 0).toInt();
        });
}

bool WordDb::hIsActiveWord(const QString& word) const {
    // The Chinese table name is quoted in the SQL text. Any matching row makes the word active.
    return QueryRows(connection(), u"SELECT ID FROM \"积极词汇\" WHERE Word = ?"_s, {word}).count() > 0;
}

void WordDb::WordUseCnt(const QString& senseIds, EntryKind kind, qint16& useCount, qint16& difficulty) const {
    guarded(u"7047 ", u"WordIDs:"_s + senseIds + u",Kind:"_s + QString::number(StoredNumber(kind)) + u","_s,
            [&] {
                const QString sql =
                    u"SELECT Cnt, Nandu FROM "_s + lookups::SensesTable(kind) + u" WHERE ID = ?"_s;
                // Each piece is trimmed and read as a number. A piece that is not a number, such
                // as the empty piece after a trailing comma, is looked up as ID 0.
                for (const QString& piece : senseIds.split(u',')) {
                    Records row = QueryRows(connection(), sql, {piece.trimmed().toInt()});
                    if (row.eof())
                        continue;
                    // Adds onto the caller's useCount. An overflow throws inside guarded and
                    // leaves the senses added before it.
                    useCount = addShort(useCount, row[0].toLongLong());
                    // Only a difficulty still at 0 is replaced, so the first sense with a nonzero
                    // Nandu sets it and later senses leave it alone.
                    if (difficulty == 0)
                        difficulty = static_cast<qint16>(row[1].toInt());
                }
            });
}

float WordDb::hWordSuxidu(qint32 indexId, EntryKind kind) const {
    const QString context =
        u"IndexID:"_s + QString::number(indexId) + u",Kind:"_s + QString::number(StoredNumber(kind)) + u","_s;
    return guarded(u"7046 ", context, 0.0f, [&] {
        const QString table = lookups::SensesTable(kind);
        QList<qint32> ids;
        QString stored;
        // One pass collects every sense ID of the headword and keeps the first non-empty stored
        // word for the length test.
        for (Records rows = QueryRows(
                 connection(), u"SELECT ID, Word FROM "_s + table + u" WHERE IndexID = ?"_s, {indexId});
             !rows.eof(); rows.next()) {
            ids.append(rows[0].toInt());
            if (stored.isEmpty())
                stored = rows[1].toString();
        }
        const QString word =
            ids.isEmpty() ? QString() : DecodeEntryWord(ids.front(), qint16(StoredNumber(kind)), stored);
        // Each count is fetched by ID and summed with the same overflow check as WordUseCnt.
        qint16 sum = 0;
        for (qint32 id : ids) {
            sum = addShort(
                sum, QueryValue(connection(), u"SELECT Cnt FROM "_s + table + u" WHERE ID = ?"_s, {id}, 0)
                         .toLongLong());
        }
        // The cap comes before scaling: 200 counts or more give 5.0 at most.
        double estimate = std::min<int>(sum, kMaxEstimateCount) / kCountPerFamiliarity;
        // Only single words are shortened for length; a phrase keeps its plain count estimate.
        if (kind == EntryKind::Word && word.size() > kShortWordLength)
            estimate /= 1.0 + (word.size() - kShortWordLength) / kLettersPerStep;
        // Example: a short word with 200 counts gives 5.0, which is cut to 4.9.
        return static_cast<float>(std::min(estimate, kMaxEstimate));
    });
}

qint16 WordDb::hWordUseCnt(qint32 indexId, EntryKind kind) const {
    const QString context =
        u"IndexID:"_s + QString::number(indexId) + u",Kind:"_s + QString::number(StoredNumber(kind)) + u","_s;
    return guarded(u"7046 ", context, qint16(0), [&] {
        // Counts the sense rows with this IndexID, giving the number of senses rather than a
        // frequency.
        return static_cast<qint16>(
            QueryValue(connection(),
                       u"SELECT count(*) FROM "_s + lookups::SensesTable(kind) + u" WHERE IndexID = ?"_s,
                       {indexId}, 0)
                .toInt());
    });
}

void WordDb::GetYuxiWordInfo(const QSqlDatabase& records, qint32 titleId, const QString& bookName,
                             YuxiWordInfo& info) const {
    // Logged with the failure under code 7238; the book name is given because it selects the table
    // read.
    const QString context = u" TitleID:"_s + QString::number(titleId) + u",BookName:"_s + bookName;
    guarded(u"7238 ", context, [&] {
        lookups::RequireBook(*this, bookName);
        // Reads from the records connection passed in, not the word connection. LIMIT 1 takes one
        // row when a title appears more than once.
        Records row = QueryRows(records,
                                u"SELECT ID, ItemID, ZL, WordIDs, IndexID, SC, Suxi FROM "_s +
                                    QuoteIdentifier(bookName) + u" WHERE TitleID = ? LIMIT 1"_s,
                                {titleId});
        if (row.eof())
            return;
        // Filled in a local copy and assigned only at the end, so a failure part-way leaves `info`
        // as the caller passed it.
        YuxiWordInfo read;
        read.ID = row[0].toInt();
        read.ItemID = row[1].toInt();
        // A stored ZL that EntryKindFromStored does not accept is read as a single word.
        read.Kind = EntryKindFromStored(row[2].toInt()).value_or(EntryKind::Word);
        read.WordIDs = row[3].toString();
        read.IndexID = row[4].toInt();
        // Any nonzero SC reads as deleted.
        read.Del = row[5].toBool();
        read.Suxi = row[6].toFloat();
        info = read;
    });
}
