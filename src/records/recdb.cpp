#include "recdb.h"

#include "clock.h"
#include "datetext.h"
#include "failure.h"
#include "guarded.h"
#include "onlinebackup.h"
#include "recordsfilecheck.h"
#include "recordsschema.h"
#include "reporter.h"
#include "sql.h"
#include "sqliteconnection.h"
#include "username.h"

#include <filesystem>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// Connection names: each RecDB names its records connection apart, so that a second object (a
// test, a tool) can never take over the connection of the first; a new file is built and a
// restored file test-opened on short-lived connections of their own.
constexpr QStringView kRecordsConnection = u"records-";
constexpr QStringView kCreateConnection = u"-create";
constexpr QStringView kCheckConnection = u"-check";

int g_recDBCount = 0;

// The name under which the word database is attached while a book table is copied.
constexpr QStringView kWordSchema = u"yh_words";
constexpr QStringView kWordDbFileName = u"Words7.dat";

constexpr QStringView kFileMissingMessage = u"数据记录文件丢失，请重新启动！";
constexpr QStringView kConfigurationMessage = u"系统配置出错，请检查数据组件版本及配置！";
constexpr QStringView kUserExistsMessage = u"该用户已经存在！";
constexpr QStringView kNotFoundMessage = u"数据未找到！";
// Added to the message about an unreadable records file: where it was kept.
const QString kSetAsideMessage = u"\n\n该文件无法读取，已改名保存为：\n%1\n请重新启动本软件！"_s;
// A file set aside keeps its name with this and the time before its extension.
constexpr QStringView kSetAsideInfix = u".无法读取-";
// Temporary names beside a file being written: a copy in progress, and the file a restore replaced.
constexpr QStringView kPartSuffix = u".part";
constexpr QStringView kReplacedSuffix = u".bak";
constexpr QStringView kRestoreConnection = u"-restore";

QString title() {
    return kMessageTitle.toString();
}

void showMessage(QStringView text) {
    CurrentReporter().showMessage(title(), text.toString());
}

// True when `db` is a records database that this process can write. The write is tried inside a
// transaction that is rolled back, so the file stays as it was; it fails when the file or its
// folder is read-only (SQLite needs a journal file beside the database for every write).
bool isWritableRecordsDatabase(const QSqlDatabase& db) {
    try {
        if (!TableExists(db, u"Users"_s))
            return false;
        Transaction probe(db);
        Execute(db, u"CREATE TABLE yh_write_probe (x)"_s);
        return true; // leaving the scope rolls the probe back
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

RecDB::RecDB(QString programFolder, QSqlDatabase wordDb)
    : m_programFolder(std::move(programFolder))
    , m_wordDb(std::move(wordDb))
    , m_connectionName(kRecordsConnection + QString::number(++g_recDBCount)) {}

RecDB::~RecDB() {
    CloseRecDB();
}

QSqlDatabase RecDB::records() const {
    return m_records ? m_records->db() : QSqlDatabase();
}

bool RecDB::isOpen() const {
    return m_records && m_records->db().isOpen();
}

QString RecDB::recordsFilePath(const QString& userName) const {
    return QDir(m_programFolder).filePath(RecordsFileName(userName));
}

QString RecDB::todayText() const {
    return DateText(CurrentClock().now().date());
}

void RecDB::ConnRecDB(const QString& lastUser) {
    if (isOpen())
        return;
    if (!IsUsableUserName(lastUser))
        EndProgram(title(), kBadUserNameMessage.toString());
    const QString file = recordsFilePath(lastUser);
    if (!QFileInfo::exists(file)) {
        // The restart the message asks for must work: the next start goes on with another user.
        letGoOfLastUser(lastUser);
        EndProgram(title(), kFileMissingMessage.toString());
    }
    auto connection =
        std::make_unique<SqliteConnection>(m_connectionName, file, SqliteConnection::Mode::ReadWrite);
    if (!connection->isValid())
        EndProgram(title(), kConfigurationMessage.toString());
    const QString notFound = u"数据未找到，请检查数据文件"_s + lastUser + u"学习记录7.dat是否存在！"_s;
    if (!connection->open())
        EndProgram(title(), notFound);
    QString problem;
    try {
        // The learner's own file at every start: the quick check keeps the start short.
        problem = RecordsDatabaseProblem(connection->db(), RecordsCheck::Quick);
    } catch (const Failure&) {
        // No verdict on the file (locked, an I/O error): it stays where it is.
        EndProgram(title(), notFound);
    }
    if (!problem.isEmpty()) {
        // A file that is no records database is never overwritten: it is kept under a new name,
        // and the user can start afresh.
        connection.reset();
        const QString aside = setAside(file);
        letGoOfLastUser(lastUser);
        EndProgram(title(), aside.isEmpty() ? notFound : notFound + kSetAsideMessage.arg(aside));
    }
    if (!isWritableRecordsDatabase(connection->db()))
        EndProgram(title(), notFound);
    m_records = std::move(connection);
    m_openUser = lastUser;
}

void RecDB::letGoOfLastUser(const QString& userName) {
    try {
        forgetLastUser(userName);
    } catch (const Failure&) {
        // The message that ends the program comes all the same.
    }
}

QString RecDB::setAside(const QString& file) const {
    const QFileInfo info(file);
    const QString stamp = CurrentClock().now().toString(u"yyyyMMdd-HHmmss"_s);
    const QString aside =
        info.dir().filePath(info.completeBaseName() + kSetAsideInfix + stamp + u"."_s + info.suffix());
    return QFile::rename(file, aside) ? QDir::toNativeSeparators(aside) : QString();
}

bool RecDB::CreateMissingRecordsFile(const QString& userName, const QString& loginPwd) {
    if (!IsUsableUserName(userName)) {
        showMessage(kBadUserNameMessage);
        return false;
    }
    return guarded(u"6000 ", u"UserName:"_s + userName, false, [&] {
        const QString file = recordsFilePath(userName);
        if (!QFileInfo::exists(file))
            createRecordsFile(file, userName, loginPwd);
        ConnRecDB(userName);
        return isOpen() && m_openUser == userName;
    });
}

bool RecDB::CreateUserMDB(const QString& userName, const QString& loginPwd) {
    if (!IsUsableUserName(userName)) {
        showMessage(kBadUserNameMessage);
        return false;
    }
    return guarded(u"6000 ", u"UserName:"_s + userName, false, [&] {
        if (isListedUser(userName)) {
            showMessage(kUserExistsMessage);
            return false;
        }
        const QString file = recordsFilePath(userName);
        // An existing file is reused as it is, never overwritten.
        if (!QFileInfo::exists(file))
            createRecordsFile(file, userName, loginPwd);
        ConnRecDB(userName);
        // Listed only once the file is there, so that a failed creation leaves no user without one.
        Execute(m_wordDb, u"INSERT INTO Users(Name) VALUES (?)"_s, {userName});
        return isOpen() && m_openUser == userName;
    });
}

void RecDB::createRecordsFile(const QString& path, const QString& userName, const QString& loginPwd) const {
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw Failure(u"不能创建数据记录文件"_s + path + u"："_s + file.errorString());
    }
    // The file is ours from here on: if it cannot be completed, it goes again.
    auto removeUnfinished = qScopeGuard([&] { QFile::remove(path); });
    {
        SqliteConnection connection(m_connectionName + kCreateConnection, path,
                                    SqliteConnection::Mode::ReadWrite);
        if (!connection.isValid())
            EndProgram(title(), kConfigurationMessage.toString());
        if (!connection.open())
            throw Failure(connection.lastError());
        const QSqlDatabase db = connection.db();
        Transaction transaction(db);
        CreatePlainTables(db);
        CreateNotebookTables(db, userName);
        CreateLearnRecTables(db);
        writeNewUserRow(db, userName, loginPwd, todayText());
        writeInitialOptions(db, userName, todayText());
        transaction.commit();
    }
    removeUnfinished.dismiss();
}

void RecDB::CreateUserBook(const QString& userName) {
    guarded(u"6005 ", QString(), [&] { CreateNotebookTables(records(), userName); });
}

void RecDB::CreateLearnRecTable() {
    guarded(u"6010 ", QString(), [&] { CreateLearnRecTables(records()); });
}

void RecDB::CloseRecDB() {
    m_records.reset();
    m_openUser.clear();
}

bool RecDB::hExistTable(const QString& tableName) {
    // SQLite matches table names without regard to ASCII case; so does this question, so that a
    // table it denies can always be created.
    return QueryValue(
               records(),
               u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"_s,
               {tableName}, 0)
               .toInt() > 0;
}

bool RecDB::AddSiftWord(const QString& bookName) {
    if (bookName.isEmpty())
        return false;
    return guarded(u"6110 ", QString(), false, [&] {
        if (hExistTable(bookName))
            return true;
        // Only a book of the catalogue names a table; the name then travels quoted.
        if (QueryValue(m_wordDb, u"SELECT count(*) FROM Books WHERE BookName = ?"_s, {bookName}, 0).toInt() ==
            0)
            throw Failure(u"词库中没有“"_s + bookName + u"”这本书。"_s);
        const QSqlDatabase db = records();
        const QString wordDbFile = QDir(m_programFolder).filePath(kWordDbFileName.toString());
        Execute(db, u"ATTACH DATABASE ? AS "_s + kWordSchema, {SqliteUri(wordDbFile, SqliteMode::ReadOnly)});
        auto detach = qScopeGuard([&] {
            try {
                Execute(db, u"DETACH DATABASE "_s + kWordSchema);
            } catch (const Failure&) {
                // The attachment ends with the connection at the latest.
            }
        });
        if (QueryValue(db,
                       u"SELECT count(*) FROM "_s + kWordSchema +
                           u".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"_s,
                       {bookName}, 0)
                .toInt() == 0)
            throw Failure(u"词库中没有“"_s + bookName + u"”的词表。"_s);
        const QString table = QuoteIdentifier(bookName);
        Execute(db, u"CREATE TABLE main."_s + table + u" AS SELECT * FROM "_s + kWordSchema + u'.' + table);
        return true;
    });
}

bool RecDB::RecoverConnRecDB(const QString& path, QString& oldUser) {
    QString name;
    {
        SqliteConnection connection(m_connectionName + kCheckConnection, path,
                                    SqliteConnection::Mode::ReadOnly);
        if (!connection.isValid())
            EndProgram(title(), kConfigurationMessage.toString());
        try {
            if (!connection.open())
                throw Failure(connection.lastError());
            // A file that is not a whole records database of this program is refused like one
            // that does not open.
            if (!RecordsDatabaseProblem(connection.db()).isEmpty())
                throw Failure(kNotFoundMessage.toString());
            const Records rows = QueryRows(connection.db(), u"SELECT Name FROM Users LIMIT 1"_s);
            if (rows.eof())
                return false;
            name = rows.value(0).toString();
        } catch (const Failure&) {
            showMessage(kNotFoundMessage);
            return false;
        }
    }
    // The name becomes a file name in the program folder when the file is restored.
    if (!IsPlainUserName(name)) {
        showMessage(kBadImportedUserMessage);
        return false;
    }
    oldUser = name;
    return true;
}

QString RecDB::replacedFilePath(const QString& recordsFile) {
    return recordsFile + kReplacedSuffix;
}

namespace {

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Moves `from` over `to` in one step: a reader sees the old file or the new one, never a part.
void ReplaceFile(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(NativePath(from), NativePath(to), error);
    if (error)
        throw Failure(u"不能替换文件"_s + to + u"："_s + QString::fromLocal8Bit(error.message()));
}

} // namespace

void RecDB::ExportRecordsFile(const QString& target) {
    if (!isOpen())
        throw Failure(u"数据记录文件没有打开。"_s);
    const QString source = recordsFilePath(m_openUser);
    const QFileInfo targetInfo(target);
    // Copying the open file onto itself would destroy it.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == QFileInfo(source).canonicalFilePath())
        throw Failure(u"不能把数据记录文件备份到它自己。"_s);
    const QString partial = target + kPartSuffix;
    QFile::remove(partial);
    auto removePartial = qScopeGuard([&] { QFile::remove(partial); });
    CopyDatabaseFile(records(), partial);
    ReplaceFile(partial, target);
    removePartial.dismiss();
}

void RecDB::RestoreRecordsFile(const QString& source, const QString& oldUser) {
    if (!IsPlainUserName(oldUser))
        throw Failure(kBadImportedUserMessage.toString());
    const QString target = recordsFilePath(oldUser);
    const QString partial = target + kPartSuffix;
    QFile::remove(partial);
    auto removePartial = qScopeGuard([&] { QFile::remove(partial); });
    {
        SqliteConnection from(m_connectionName + kRestoreConnection, source,
                              SqliteConnection::Mode::ReadOnly);
        if (!from.open())
            throw Failure(from.lastError());
        CopyDatabaseFile(from.db(), partial);
    }
    {
        // The copy itself must be a records database of the user it will belong to.
        SqliteConnection copy(m_connectionName + kCheckConnection, partial, SqliteConnection::Mode::ReadOnly);
        if (!copy.open())
            throw Failure(copy.lastError());
        const QString problem = RecordsDatabaseProblem(copy.db());
        if (!problem.isEmpty())
            throw Failure(problem);
        const QString name = QueryValue(copy.db(), u"SELECT Name FROM Users LIMIT 1"_s).toString();
        if (name != oldUser)
            throw Failure(u"复制的文件属于另一个用户："_s + name);
    }
    CloseRecDB();
    if (QFileInfo::exists(target)) {
        const QString replaced = replacedFilePath(target);
        std::error_code error;
        std::filesystem::copy_file(NativePath(target), NativePath(replaced),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            throw Failure(u"不能保留原来的文件"_s + replaced + u"："_s +
                          QString::fromLocal8Bit(error.message()));
    }
    ReplaceFile(partial, target);
    removePartial.dismiss();
}
