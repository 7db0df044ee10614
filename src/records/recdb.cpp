// SPDX-License-Identifier: GPL-3.0-or-later

#include "recdb.h"

#include "clock.h"
#include "datetext.h"
#include "failure.h"
#include "guarded.h"
#include "loginpassword.h"
#include "onlinebackup.h"
#include "recordsfilecheck.h"
#include "recordsfilelock.h"
#include "recordsschema.h"
#include "reporter.h"
#include "sql.h"
#include "sqliteconnection.h"
#include "storagefault.h"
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
// The messages of a records file that cannot be used, each saying what is wrong with it; %1 is
// the file's name.
const QString kDamagedMessage =
    u"数据记录文件%1已损坏，无法读取。它已改名保存为：\n%2\n\n本次为该用户建立了新的学习记录文件。"
    u"若有备份，可用“导入记录”恢复。"_s;
const QString kDamagedKeptMessage = u"数据记录文件%1已损坏，无法读取，也无法改名保存。"
                                    u"请把该文件移到别处或用“导入记录”恢复后重新启动本软件！"_s;
const QString kInUseMessage = u"数据记录文件%1正被另一个正在运行的语汇宝盒使用，"
                              u"请先关闭那个程序，然后重新启动本软件！"_s;
const QString kReadOnlyMessage = u"数据记录文件%1或它所在的文件夹是只读的，学习记录无法保存。"
                                 u"请取消只读属性，然后重新启动本软件！"_s;
const QString kDiskFullStartMessage =
    u"磁盘空间不足，无法使用数据记录文件%1。请腾出一些磁盘空间，然后重新启动本软件！"_s;
// A file set aside keeps its name with this and the time before its extension.
constexpr QStringView kSetAsideInfix = u".无法读取-";
// Temporary names beside a file being written: a copy in progress, and the file a restore replaced.
constexpr QStringView kPartSuffix = u".part";
constexpr QStringView kReplacedSuffix = u".bak";
// SQLite's rollback journal beside a database file.
constexpr QStringView kJournalSuffix = u"-journal";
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
// A failure is thrown with SQLite's description.
void ProbeWrite(const QSqlDatabase& db) {
    Transaction probe(db);
    Execute(db, u"CREATE TABLE yh_write_probe (x)"_s);
    // leaving the scope rolls the probe back
}

// True when the file or its folder refuses writes to this process.
bool IsReadOnlyPlace(const QString& file) {
    const QFileInfo info(file);
    return !info.isWritable() || !QFileInfo(info.absolutePath()).isWritable();
}

// The message of a records file that opens but cannot be used, by what its failure says; the
// wording of a file that cannot be found when nothing more precise is known.
QString UnusableFileMessage(const QString& lastUser, const QString& file, const QString& description) {
    const QString name = RecordsFileName(lastUser);
    switch (ClassifyStorageFailure(description)) {
    case StorageFault::DiskFull:
        return kDiskFullStartMessage.arg(name);
    case StorageFault::Locked:
        return kInUseMessage.arg(name);
    case StorageFault::ReadOnly:
        return kReadOnlyMessage.arg(name);
    case StorageFault::Damaged:
    case StorageFault::Other:
        break;
    }
    if (IsReadOnlyPlace(file))
        return kReadOnlyMessage.arg(name);
    return u"数据未找到，请检查数据文件"_s + lastUser + u"学习记录7.dat是否存在！"_s;
}

// A file with no table at all: what a first start leaves when it is ended while SQLite has not
// yet written the first table (an empty file is an empty database to SQLite).
bool IsEmptyDatabaseFile(const QString& path, const QString& connectionName) {
    if (QFileInfo(path).size() == 0)
        return true;
    SqliteConnection connection(connectionName, path, SqliteConnection::Mode::ReadOnly);
    try {
        return connection.open() &&
               QueryValue(connection.db(), u"SELECT count(*) FROM sqlite_master"_s, {}, -1).toInt() == 0;
    } catch (const Failure&) {
        return false;
    }
}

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
    openFile(lastUser, true);
}

void RecDB::openFile(const QString& lastUser, bool mayRebuild) {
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
    auto lock = std::make_unique<RecordsFileLock>(file);
    if (!lock->acquire())
        EndProgram(title(), kInUseMessage.arg(RecordsFileName(lastUser)));
    auto connection =
        std::make_unique<SqliteConnection>(m_connectionName, file, SqliteConnection::Mode::ReadWrite);
    if (!connection->isValid())
        EndProgram(title(), kConfigurationMessage.toString());
    if (!connection->open())
        EndProgram(title(), UnusableFileMessage(lastUser, file, connection->lastError()));
    QString problem;
    try {
        // The whole structure and SQLite's quick check, once at every start: a damaged file is
        // found here, not half-way through a screen.
        problem = RecordsDatabaseProblem(connection->db(), RecordsCheck::Quick);
    } catch (const Failure& failure) {
        // No verdict on the file (locked, an I/O error): it stays where it is.
        EndProgram(title(), UnusableFileMessage(lastUser, file, failure.description()));
    }
    if (!problem.isEmpty()) {
        connection.reset();
        lock.reset();
        rebuildDamaged(lastUser, file, mayRebuild);
        return;
    }
    try {
        ProbeWrite(connection->db());
    } catch (const Failure& failure) {
        EndProgram(title(), UnusableFileMessage(lastUser, file, failure.description()));
    }
    m_records = std::move(connection);
    m_lock = std::move(lock);
    m_openUser = lastUser;
}

void RecDB::rebuildDamaged(const QString& lastUser, const QString& file, bool mayRebuild) {
    const QString name = RecordsFileName(lastUser);
    // A damaged file is never overwritten: it is kept under a new name, the user goes on with a
    // new file, and one message says both.
    const QString aside = setAside(file);
    if (aside.isEmpty()) {
        letGoOfLastUser(lastUser);
        EndProgram(title(), kDamagedKeptMessage.arg(name));
    }
    showMessage(kDamagedMessage.arg(name, aside));
    try {
        if (!mayRebuild)
            throw Failure(u"新建的数据记录文件没有通过检查。"_s);
        createRecordsFile(file, lastUser, kDefaultLoginPassword.toString());
    } catch (const Failure& failure) {
        letGoOfLastUser(lastUser);
        EndProgram(title(), UnusableFileMessage(lastUser, file, failure.description()));
    }
    openFile(lastUser, false);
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
        // An existing file is reused as it is, never overwritten; only one without a single table,
        // which holds nothing of anybody, is built anew.
        if (QFileInfo::exists(file) && IsEmptyDatabaseFile(file, m_connectionName + kCheckConnection)) {
            if (!QFile::remove(file))
                throw Failure(u"不能替换空的数据记录文件"_s + file);
        }
        if (!QFileInfo::exists(file))
            createRecordsFile(file, userName, loginPwd);
        ConnRecDB(userName);
        // Listed only once the file is there, so that a failed creation leaves no user without one.
        Execute(m_wordDb, u"INSERT INTO Users(Name) VALUES (?)"_s, {userName});
        return isOpen() && m_openUser == userName;
    });
}

void RecDB::createRecordsFile(const QString& path, const QString& userName, const QString& loginPwd) const {
    // The file is built under a temporary name and renamed into place when complete: a program
    // ended half-way leaves no file under the user's name, only a part that the next try removes.
    const QString partial = path + kPartSuffix;
    QFile::remove(partial);
    QFile::remove(partial + kJournalSuffix);
    {
        QFile file(partial);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw Failure(u"不能创建数据记录文件"_s + path + u"："_s + file.errorString());
    }
    auto removeUnfinished = qScopeGuard([&] { QFile::remove(partial); });
    {
        SqliteConnection connection(m_connectionName + kCreateConnection, partial,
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
    if (QFileInfo::exists(path))
        throw Failure(u"数据记录文件"_s + path + u"已经存在。"_s);
    ReplaceFile(partial, path);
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
    m_lock.reset();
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
