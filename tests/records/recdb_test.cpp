// SPDX-License-Identifier: GPL-3.0-or-later

// The records database: creating and opening a user's file, its schema, book copies, test-opening
// a restored file, and the names that may not become file names.
#include "failure.h"
#include "loginpassword.h"
#include "recordsfilelock.h"
#include "recordsfixture.h"
#include "recordsschema.h"
#include "sql.h"
#include "sqliteconnection.h"
#include "storagefault.h"
#include "unprivilegedrun.h"
#include "username.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using RecDBTest = RecordsFixture;

// Takes the list by value and returns a sorted copy, so an expected list can be compared in sorted
// order whatever order RecordsTableNames gives.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Truncate makes the file hold exactly these bytes, even if it already existed. An empty array
// leaves an empty file. A failed open ends only this helper, through gtest's fatal assertion; the
// caller's next checks then show what went wrong.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// createFirstUser builds User1's records file and lists the user in the word database. The test
// then checks every row and option that a first start writes.
TEST_F(RecDBTest, FirstStartCreatesFourteenTablesOneUserRowAndSevenOptions) {
    createFirstUser();
    const QSqlDatabase db = rec->records();

    EXPECT_EQ(tableNames(db), sorted(RecordsTableNames()));
    // The count is checked apart from the names, so changing the schema and RecordsTableNames
    // together still fails here unless there are 14 tables.
    EXPECT_EQ(tableNames(db).size(), 14);

    // Exactly one row is expected. The lookups below read that row's columns by name.
    Records user = QueryRows(db, u"SELECT * FROM Users"_s);
    ASSERT_EQ(user.count(), 1);
    EXPECT_EQ(user[u"Name"_s].toString(), u"User1"_s);
    EXPECT_EQ(user[u"sysj"_s].toDouble(), 0.0);
    EXPECT_EQ(user[u"css"_s].toInt(), 0);
    EXPECT_EQ(user[u"cds"_s].toDouble(), 0.0);
    EXPECT_EQ(user[u"cwcs"_s].toInt(), 0);
    EXPECT_DOUBLE_EQ(user[u"zfsp"_s].toDouble(), 0.8);
    EXPECT_EQ(user[u"Cnt"_s].toString(), u"S"_s);
    EXPECT_EQ(user[u"LastRiqi"_s].toString(), u"2024-12-11"_s);
    EXPECT_EQ(user[u"Lastsj"_s].toDouble(), 0.0);
    EXPECT_EQ(user[u"SaveDate"_s].toString(), u"2024-12-11"_s);
    // UserID is left NULL on creation, not set to zero or an empty string.
    EXPECT_TRUE(user[u"UserID"_s].isNull());
    // The login password is kept only as a salted hash.
    const QString pwd = user[u"Pwd"_s].toString();
    // The stored value carries the algorithm prefix. On failure it is streamed out so the test
    // output shows what was stored.
    EXPECT_TRUE(pwd.startsWith(u"sha256$"_s)) << pwd.toStdString();
    // The clear password must appear nowhere in the stored string, not even next to the hash.
    EXPECT_FALSE(pwd.contains(kDefaultLoginPassword));
    // hCheckPassword checks against the stored hash: the first-start password is accepted and any
    // other password is refused.
    EXPECT_TRUE(rec->hCheckPassword(u"User1"_s, kDefaultLoginPassword.toString()));
    EXPECT_FALSE(rec->hCheckPassword(u"User1"_s, u"654321"_s));

    // Whole lists are compared, so the content, the count of seven and the order that options()
    // gives all matter.
    EXPECT_EQ(options(),
              (QStringList{u"LearnItems=1"_s, u"FlashTimes=0"_s, u"StartRiqi=2024-12-11"_s, u"LearnWays=23"_s,
                           u"OpenSpeak=1"_s, u"NullLogin=1"_s, u"HegeXisu=一般"_s}));

    // ORDER BY ID reads the notebooks in the order they were inserted. Each one must belong to
    // User1.
    Records notes = QueryRows(db, u"SELECT UserName, NoteName FROM Notes ORDER BY ID"_s);
    QStringList noteNames;
    for (; !notes.eof(); notes.next()) {
        EXPECT_EQ(notes.value(0).toString(), u"User1"_s);
        noteNames.append(notes.value(1).toString());
    }
    EXPECT_EQ(noteNames, (QStringList{u"例句生词笔记本"_s, u"笔记本1"_s, u"笔记本2"_s, u"笔记本3"_s}));

    // The user is listed once in the word database, and the file exists on disk under the path
    // recordsFile() gives.
    EXPECT_EQ(count(word, u"Users"_s, u"Name = 'User1'"_s), 1);
    EXPECT_TRUE(QFileInfo::exists(recordsFile()));
}

TEST_F(RecDBTest, TablesKeepTheirColumnsInOrderAndFlagsReadFalseUnlessWritten) {
    createFirstUser();
    const QSqlDatabase db = rec->records();
    // Leading columns shared by the three learning-record tables. Each one appends its own tail
    // below.
    const QString learnHead =
        u"RecID,TitleID,WordIDs,ItemID,CH,Riqi1,Riqi2,Jg,Pjg,Cs,Suxi,Jfs,Ljf,Pjf,Sk,PXBH"_s;
    // Shared layout of the four notebook tables, whose names match the rows written into Notes.
    const QString notebook = u"NoteTitleID,Word,CnMean,PY,DY,WordID,Kind,SentID,SentKind,Yuxi,Sc,Suxi"_s;
    const struct {
        QString table;
        QString columns;
    } cases[] = {
        {u"Users"_s, u"ID,UserID,Name,sysj,zfsp,css,cds,cwcs,Cnt,Pwd,LastRiqi,Lastsj,SaveDate"_s},
        {u"Notes"_s, u"ID,UserName,NoteName"_s},
        {u"UseTime"_s, u"LearnMode,BookID,WordCnt,Times"_s},
        {u"Options"_s, u"OptName,OptValue"_s},
        {u"ZFSP"_s, u"ID,YH,AJ,ZI"_s},
        {u"ExamRec"_s, u"ID,UserName,ExamGrade,ExamDate"_s},
        {u"Test"_s, u"RecID,WordID,Kind"_s},
        {u"MeanRec"_s, learnHead + u",Stage,ZL,LastJZBH,LastJZZL,Hg,Sc,Cf,BookID,DY,CY"_s},
        {u"WordRec"_s, learnHead + u",ZL,Hg,Sc,Cf,BookID,DY"_s},
        {u"DictRec"_s, learnHead + u",ZL,Hg,Sc,Cf,BookID,DY,CY"_s},
        {u"例句生词笔记本"_s, notebook},
        {u"笔记本1"_s, notebook},
        {u"笔记本2"_s, notebook},
        {u"笔记本3"_s, notebook},
    };
    // A renamed, added, dropped or moved column fails the case named by SCOPED_TRACE. The table
    // name is bound as a parameter, so the Chinese names need no quoting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        QStringList columns;
        for (Records info = QueryRows(db, u"SELECT name FROM pragma_table_info(?)"_s, {c.table}); !info.eof();
             info.next())
            columns.append(info.value(0).toString());
        EXPECT_EQ(columns.join(u','), c.columns);
    }

    // A record inserted without its flags is neither passed, deleted nor a repeat, and the
    // engine numbers it.
    Execute(db, u"INSERT INTO MeanRec(TitleID, ZL, BookID) VALUES (1, 1, 2)"_s);
    // Two rows are inserted so that max minus min equals 1. This shows the engine numbered RecID
    // itself, with consecutive values.
    Execute(db, u"INSERT INTO MeanRec(TitleID, ZL, BookID) VALUES (2, 1, 2)"_s);
    // The three flags were left out of both inserts, so they must read 0 through column defaults,
    // not NULL.
    EXPECT_EQ(count(db, u"MeanRec"_s, u"Hg = 0 AND Sc = 0 AND Cf = 0"_s), 2);
    EXPECT_EQ(QueryValue(db, u"SELECT max(RecID) - min(RecID) FROM MeanRec"_s).toInt(), 1);
    // The same check for a notebook table. Yuxi and Sc default to 0 when only Word, WordID and
    // Kind are given.
    Execute(db, u"INSERT INTO 例句生词笔记本(Word, WordID, Kind) VALUES ('apple', 7, 1)"_s);
    EXPECT_EQ(count(db, u"例句生词笔记本"_s, u"Yuxi = 0 AND Sc = 0"_s), 1);
}

// The bytes are taken after restart, so the comparison covers only what CreateUserMDB does to an
// existing, listed user.
TEST_F(RecDBTest, SecondCreationOfAKnownUserChangesNothing) {
    createFirstUser();
    restart();
    const QByteArray before = fileBytes(recordsFile());

    // A listed user is refused with one message. The file is not opened, and the new password
    // "000000" is never written into it.
    EXPECT_FALSE(rec->CreateUserMDB(u"User1"_s, u"000000"_s));
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    EXPECT_EQ(reporter.messages[0].text, u"该用户已经存在！"_s);
    EXPECT_FALSE(rec->isOpen());
    EXPECT_EQ(fileBytes(recordsFile()), before);
    // The word database still lists one user; no duplicate row was added.
    EXPECT_EQ(count(word, u"Users"_s), 1);
}

// Deleting from Users in the word database unlists User1 but leaves the file in place. This is the
// case CreateUserMDB must adopt rather than rebuild.
TEST_F(RecDBTest, ExistingFileOfAnUnlistedNameIsListedAndOpenedUnchanged) {
    createFirstUser();
    rec->SetOptValue(u"LastBook"_s, kGaokao);
    restart();
    Execute(word, u"DELETE FROM Users"_s);
    const QByteArray before = fileBytes(recordsFile());

    // The file is adopted silently and opened. The user is listed again, and LastBook and the old
    // password survive.
    EXPECT_TRUE(rec->CreateUserMDB(u"User1"_s, u"000000"_s));
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_TRUE(rec->isOpen());
    EXPECT_EQ(count(word, u"Users"_s, u"Name = 'User1'"_s), 1);
    EXPECT_EQ(rec->GetOptValue(u"LastBook"_s), kGaokao);
    EXPECT_TRUE(rec->hCheckPassword(u"User1"_s, kDefaultLoginPassword.toString())); // not the new one
    // The bytes are compared only after closing, so nothing written while the file was open, or
    // when it was closed, escapes the check.
    rec->CloseRecDB();
    EXPECT_EQ(fileBytes(recordsFile()), before);
}

// A second ConnRecDB on an open object keeps the file already open and does not look up the new
// name.
TEST_F(RecDBTest, OpeningAgainWhileOpenKeepsTheOpenFile) {
    createFirstUser();
    rec->ConnRecDB(u"User1"_s);
    rec->ConnRecDB(u"Nobody"_s); // would end the program if it looked for this file
    EXPECT_TRUE(rec->isOpen());
    // The connection name carries the file name percent-encoded, as in a file URI, so the expected
    // name is encoded the same way before the search.
    EXPECT_TRUE(rec->records().databaseName().contains(
        QString::fromLatin1(QUrl::toPercentEncoding(u"User1学习记录7.dat"_s))));
    EXPECT_TRUE(reporter.messages.isEmpty());

    // After closing, connecting again opens the same file, and an option written at first start is
    // read back.
    rec->CloseRecDB();
    EXPECT_FALSE(rec->isOpen());
    rec->ConnRecDB(u"User1"_s);
    EXPECT_TRUE(rec->isOpen());
    EXPECT_EQ(rec->GetOptValue(u"LearnWays"_s), u"23"_s);
}

// A listed user whose file is gone ends the program after one message. No empty file is created in
// its place.
TEST_F(RecDBTest, DeletedRecordsFileEndsTheProgramAndIsNotRecreated) {
    createFirstUser();
    restart();
    ASSERT_TRUE(QFile::remove(recordsFile()));

    EXPECT_THROW(rec->ConnRecDB(u"User1"_s), ProgramEnd);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    EXPECT_EQ(reporter.messages[0].text, u"数据记录文件丢失，请重新启动！"_s);
    EXPECT_FALSE(rec->isOpen());
    EXPECT_FALSE(QFileInfo::exists(recordsFile()));
}

// Each case writes unusable bytes under User1's file name. ConnRecDB must rename them aside,
// report once, build a new file and keep running.
TEST_F(RecDBTest, DamagedRecordsFileIsSetAsideWithOneMessageAndTheUserGoesOnWithANewFile) {
    // Builds a valid SQLite file whose only table is unrelated, so it opens as a database but
    // lacks every records table.
    const auto sqliteWithoutUsers = [&] {
        const QString other = QDir(folder).filePath(u"other.db"_s);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-other"_s);
            db.setDatabaseName(other);
            EXPECT_TRUE(db.open());
            Execute(db, u"CREATE TABLE Something (x)"_s);
            db.close();
        }
        // Called after the block, so no QSqlDatabase handle to the connection is still alive; Qt
        // expects that before removeDatabase.
        QSqlDatabase::removeDatabase(u"test-other"_s);
        return fileBytes(other);
    };
    // A whole records file of User1, changed by `damage` (a statement on it, or bytes overwritten).
    const auto userFileWith = [&](const QString& statement, qint64 overwriteAt) {
        // restart comes first, so each call starts from a fresh records object even when an
        // earlier case left one open.
        restart();
        createFirstUser();
        if (!statement.isEmpty())
            Execute(rec->records(), statement);
        rec->CloseRecDB();
        QByteArray bytes = fileBytes(recordsFile());
        if (overwriteAt >= 0)
            bytes.replace(overwriteAt, 512, QByteArray(512, '\xA5'));
        QFile::remove(recordsFile());
        Execute(word, u"DELETE FROM Users"_s);
        return bytes;
    };
    // SQLite's default page size; the second page begins with the b-tree header of the first table.
    constexpr qint64 kSecondPage = 4096;
    const struct {
        const char* why;
        QByteArray bytes;
    } cases[] = {
        {"not a database at all", QByteArray("这不是数据库 / not a database, just some text\n").repeated(40)},
        {"an empty file", QByteArray()},
        {"a database without the records tables", sqliteWithoutUsers()},
        {"a dropped table MeanRec", userFileWith(u"DROP TABLE MeanRec"_s, -1)},
        {"a dropped table Options", userFileWith(u"DROP TABLE Options"_s, -1)},
        {"a bad page", userFileWith(QString(), kSecondPage)},
        {"truncated to its first page", userFileWith(QString(), -1).left(int(kSecondPage))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Only the empty-file case may carry a null array, so a case that came out empty by
        // accident is not mistaken for it.
        ASSERT_FALSE(c.bytes.isNull() && QByteArray(c.why) != "an empty file");
        // LastUser is reset to User1 alone before every case, so each case starts from the same
        // word-database state.
        Execute(word, u"DELETE FROM LastUser"_s);
        Execute(word, u"INSERT INTO LastUser(UserName) VALUES ('User1')"_s);
        // Written after the reset and before restart, so ConnRecDB meets exactly these bytes.
        writeFile(recordsFile(), c.bytes);
        reporter.messages.clear();
        restart();
        ASSERT_NO_THROW(rec->ConnRecDB(u"User1"_s));
        // Never overwritten: the file is kept, byte for byte, under a name the message gives.
        const QString aside = QDir(folder).filePath(u"User1学习记录7.无法读取-20241211-150700.dat"_s);
        // The aside file must hold the case's bytes exactly, including the empty file. Nothing is
        // repaired or rewritten in place.
        EXPECT_EQ(fileBytes(aside), c.bytes);
        ASSERT_EQ(reporter.messages.size(), 1);
        // The message names the original file and gives the aside path in native separators, so
        // the user can find it.
        EXPECT_EQ(reporter.messages[0].text,
                  u"数据记录文件User1学习记录7.dat已损坏，无法读取。它已改名保存为：\n"_s +
                      QDir::toNativeSeparators(aside) +
                      u"\n\n本次为该用户建立了新的学习记录文件。若有备份，可用“导入记录”恢复。"_s);
        // The user goes on in this run with a whole new file, and the next start opens it quietly.
        ASSERT_TRUE(rec->isOpen());
        // The replacement is a complete new file: full schema and one User1 row.
        EXPECT_EQ(tableNames(rec->records()), sorted(RecordsTableNames()));
        EXPECT_EQ(count(rec->records(), u"Users"_s, u"Name = 'User1'"_s), 1);
        reporter.messages.clear();
        // A further restart must open the new file with no message, showing the repair is not
        // repeated on every start.
        restart();
        ASSERT_NO_THROW(rec->ConnRecDB(u"User1"_s));
        EXPECT_TRUE(rec->isOpen());
        EXPECT_TRUE(reporter.messages.isEmpty());
        rec->CloseRecDB();
        // Removing the aside file keeps the next case's identical aside name free.
        QFile::remove(aside);
    }
}

// Two RecDB objects in different folders reach the same file, one through each kind of link. The
// second must be refused while the first holds it.
TEST_F(RecDBTest, ARecordsFileInUseByAnotherCopyIsRefusedThroughAnyLink) {
    createFirstUser();
    // A second program folder whose records file is a link to the first one's: a symbolic link
    // names the path, a hard link shares only the file itself.
    struct LinkCase {
        const char* kind;
        // Creates `link` pointing at `target` and returns true on success.
        bool (*make)(const QString& target, const QString& link);
    };
    const LinkCase cases[] = {
        {"symbolic link",
         [](const QString& target, const QString& linkPath) { return QFile::link(target, linkPath); }},
        {"hard link",
         [](const QString& target, const QString& linkPath) {
             // POSIX link() returns 0 on success. encodeName gives the local 8-bit path that the
             // system call needs.
             return ::link(QFile::encodeName(target).constData(), QFile::encodeName(linkPath).constData()) ==
                    0;
         }},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The previous case closed `rec` at its end, so from the second case on it is reopened.
        // restart() returns the records object, so it connects at once.
        if (!rec->isOpen()) {
            ASSERT_NO_THROW(restart().ConnRecDB(u"User1"_s));
        }
        reporter.messages.clear();
        // QTemporaryDir removes the folder and the link when it leaves scope at the end of each
        // case.
        QTemporaryDir otherDir;
        ASSERT_TRUE(otherDir.isValid());
        const QString linked = QDir(otherDir.path()).filePath(u"User1学习记录7.dat"_s);
        ASSERT_TRUE(c.make(recordsFile(), linked));
        // A second records object for the other folder, sharing the word database connection.
        RecDB other(otherDir.path(), word);
        const QByteArray before = fileBytes(recordsFile());

        // Refused with one message and ProgramEnd. The file's bytes are unchanged and the first
        // object stays open.
        EXPECT_THROW(other.ConnRecDB(u"User1"_s), ProgramEnd);
        EXPECT_FALSE(other.isOpen());
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].text,
                  u"数据记录文件User1学习记录7.dat正被另一个正在运行的语汇宝盒使用，"
                  u"请先关闭那个程序，然后重新启动本软件！"_s);
        EXPECT_EQ(fileBytes(recordsFile()), before);
        EXPECT_TRUE(rec->isOpen());

        // Once the first copy lets go, the second one opens the file.
        rec->CloseRecDB();
        reporter.messages.clear();
        ASSERT_NO_THROW(other.ConnRecDB(u"User1"_s));
        EXPECT_TRUE(other.isOpen());
        EXPECT_TRUE(reporter.messages.isEmpty());
        other.CloseRecDB();
    }
}

// Checks RecordsFileLock::lockFilePath directly. Before the file exists, paths that resolve to the
// same place share a lock; once it exists, the lock follows the file itself.
TEST(RecordsFileLockTest, TheLockFollowsTheFileWhileItExistsAndItsResolvedPathBefore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir(u"a"_s));
    // "via" is a symbolic link to folder "a", so throughLink resolves to the same place as file.
    ASSERT_TRUE(QFile::link(folder.filePath(u"a"_s), folder.filePath(u"via"_s)));
    const QString file = folder.filePath(u"a/User1学习记录7.dat"_s);
    const QString throughLink = folder.filePath(u"via/User1学习记录7.dat"_s);
    const QString hardLink = folder.filePath(u"hard.dat"_s);
    const QString other = folder.filePath(u"a/User2学习记录7.dat"_s);

    // Not there yet (a first start): one lock for every path that resolves to the same place.
    const QString beforeCreation = RecordsFileLock::lockFilePath(file);
    EXPECT_EQ(RecordsFileLock::lockFilePath(throughLink), beforeCreation);
    // Another user's file in the same folder gets a lock of its own.
    EXPECT_NE(RecordsFileLock::lockFilePath(other), beforeCreation);

    writeFile(file, QByteArray("records"));
    writeFile(other, QByteArray("records"));
    // The hard link can only be made once the file exists. It has a different path but is the same
    // file.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString lock = RecordsFileLock::lockFilePath(file);
    EXPECT_EQ(RecordsFileLock::lockFilePath(throughLink), lock);
    // The hard link shares the lock although no path resolution joins the two names.
    EXPECT_EQ(RecordsFileLock::lockFilePath(hardLink), lock);
    EXPECT_NE(RecordsFileLock::lockFilePath(other), lock);

    // A file renamed into place is another file: its lock is its own.
    const QString replacement = folder.filePath(u"a/new.dat"_s);
    writeFile(replacement, QByteArray("records"));
    ASSERT_TRUE(QFile::remove(file));
    // Removing the file and renaming another into its path puts a different file there. The lock
    // for the path changes, while the hard link still reaches the old file and keeps the old lock.
    ASSERT_TRUE(QFile::rename(replacement, file));
    EXPECT_NE(RecordsFileLock::lockFilePath(file), lock);
    EXPECT_EQ(RecordsFileLock::lockFilePath(hardLink), lock);
}

TEST_F(RecDBTest, AFirstStartEndedHalfWayLeavesNothingThatLocksTheNextOneOut) {
    // What an ended first start can leave: the part of the file being built with its journal,
    // and (from older versions) an empty file under the user's name that nobody lists.
    writeFile(recordsFile() + u".part"_s, QByteArray("half a database"));
    writeFile(recordsFile() + u".part-journal"_s, QByteArray("its journal"));
    // An empty file under the user's name that the word database does not list.
    writeFile(recordsFile(), QByteArray());

    // Creation succeeds over all three leftovers: the file is built afresh, both .part files are
    // gone and the user is listed once.
    ASSERT_TRUE(rec->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString()));
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_EQ(tableNames(rec->records()), sorted(RecordsTableNames()));
    EXPECT_FALSE(QFileInfo::exists(recordsFile() + u".part"_s));
    EXPECT_FALSE(QFileInfo::exists(recordsFile() + u".part-journal"_s));
    EXPECT_EQ(count(word, u"Users"_s), 1);
}

// A file that already has tables is adopted as it stands, even though the user is no longer
// listed.
TEST_F(RecDBTest, AFileWithTablesOfAnUnlistedUserIsNeverRebuilt) {
    createFirstUser();
    // css = 42 marks the file, so a rebuild would show as the default 0.
    Execute(rec->records(), u"UPDATE Users SET css = 42"_s);
    rec->CloseRecDB();
    Execute(word, u"DELETE FROM Users"_s);
    const QByteArray before = fileBytes(recordsFile());

    restart();
    // CreateUserMDB returns true and keeps the marked row. The byte comparison after closing shows
    // nothing else was touched.
    ASSERT_TRUE(rec->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString()));
    EXPECT_EQ(QueryValue(rec->records(), u"SELECT css FROM Users"_s).toInt(), 42);
    rec->CloseRecDB();
    EXPECT_EQ(fileBytes(recordsFile()), before);
}

// A countdown of n lets n statements through and fails the next one, as the loops below use it.
TEST_F(RecDBTest, RecordsFileThatCannotBeWrittenEndsTheProgramUntouched) {
    createFirstUser();
    restart();
    const QByteArray before = fileBytes(recordsFile());
    // The check reads the schema, then tries a write that it takes back. A failure on the way that
    // says nothing about the file (here an early read) leaves it where it is.
    SetSqlFaultCountdown(1);
    EXPECT_THROW(rec->ConnRecDB(u"User1"_s), ProgramEnd);
    ASSERT_EQ(reporter.messages.size(), 1);
    // The early failure gets the missing-data message and ends the program. The file's bytes
    // remain as they were.
    EXPECT_EQ(reporter.messages[0].text, u"数据未找到，请检查数据文件User1学习记录7.dat是否存在！"_s);
    EXPECT_FALSE(rec->isOpen());
    EXPECT_EQ(fileBytes(recordsFile()), before);
}

// Three kinds of SQLite refusal are injected, each one at every statement of the opening in turn.
// Each must produce its own message and leave the file and the last user unchanged.
TEST_F(RecDBTest, AStartThatCannotUseTheFileSaysWhatIsWrongAndLeavesItUntouched) {
    createFirstUser();
    rec->SetLastUser(u"User1"_s);
    rec->CloseRecDB();
    const QByteArray before = fileBytes(recordsFile());
    // SQLite's own descriptions of the refusals, injected at every statement of the opening in
    // turn: the schema reads, the quick check and the write probe.
    const struct {
        const char* what;
        QString description;
        QString message;
    } refusals[] = {
        {"a full disk", kInjectedDiskFull.toString(),
         u"磁盘空间不足，无法使用数据记录文件User1学习记录7.dat。请腾出一些磁盘空间，然后重新启动本软件！"_s},
        {"a lock held by another program", u"database is locked"_s,
         u"数据记录文件User1学习记录7.dat正被另一个正在运行的语汇宝盒使用，请先关闭那个程序，然后重新启动本软件！"_s},
        {"a read-only file", u"attempt to write a readonly database"_s,
         u"数据记录文件User1学习记录7.dat或它所在的文件夹是只读的，学习记录无法保存。请取消只读属性，然后重新启动本软件！"_s},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        int failures = 0;
        // successes grows until the opening gets through without ProgramEnd. The cap of 100 stops
        // a loop whose opening never completes.
        for (int successes = 0;; ++successes) {
            ASSERT_LT(successes, 100) << "the file never opened";
            SCOPED_TRACE(testing::Message() << "refused after " << successes << " statements");
            reporter.messages.clear();
            restart();
            // The refusal's description travels with the injected fault, and the expected message
            // is chosen from that text.
            SetSqlFaultCountdown(successes, refusal.description);
            bool ended = false;
            try {
                rec->ConnRecDB(u"User1"_s);
            } catch (const ProgramEnd&) {
                ended = true;
            }
            // -1 switches the countdown off before the checks, so their own queries are not
            // failed.
            SetSqlFaultCountdown(-1);
            if (!ended) {
                EXPECT_TRUE(rec->isOpen());
                EXPECT_TRUE(reporter.messages.isEmpty());
                break;
            }
            ++failures;
            ASSERT_EQ(reporter.messages.size(), 1);
            EXPECT_EQ(reporter.messages[0].text, refusal.message);
            EXPECT_FALSE(rec->isOpen());
            EXPECT_EQ(fileBytes(recordsFile()), before);
            // A refusal does not mean the file is damaged, so it is neither set aside nor dropped
            // as the last user.
            EXPECT_EQ(rec->hLastUser(), u"User1"_s) << "nothing is wrong with the file itself";
        }
        // failures counts the starts that a fault ended. It must exceed the 14 tables the schema
        // check reads.
        EXPECT_GT(failures, 14) << "every table of the schema was read";
    }
}

TEST_F(RecDBTest, ReadOnlyProgramFolderEndsTheProgramAndCreatesNothing) {
    // The superuser writes into any folder, so as root the test runs again in a child process of
    // an unprivileged user, where the folder really refuses writes.
    if (geteuid() == 0) {
        // The child process does the checks, and the return keeps the root run from repeating them
        // with a writable folder.
        RunThisTestUnprivileged();
        return;
    }
    createFirstUser();
    restart();
    const QByteArray before = fileBytes(recordsFile());
    const QFileDevice::Permissions writable = QFile::permissions(folder);
    // Read and execute only, for the owner: entries can be listed and opened, but none can be
    // created.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The guard restores the permissions however the test leaves, including by a failed ASSERT.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, writable); });
    {
        // Confirms that the folder really refuses writes. A probe written by mistake is removed
        // first, so the folder's contents stay the same.
        QFile probe(QDir(folder).filePath(u"probe"_s));
        const bool written = probe.open(QIODevice::WriteOnly);
        if (written)
            probe.remove();
        ASSERT_FALSE(written) << "this user writes into read-only folders; the test would show nothing";
    }

    // The existing file cannot be used in a folder that refuses writes. The program ends with the
    // read-only message.
    EXPECT_THROW(rec->ConnRecDB(u"User1"_s), ProgramEnd);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].text,
              u"数据记录文件User1学习记录7.dat或它所在的文件夹是只读的，学习记录无法保存。"
              u"请取消只读属性，然后重新启动本软件！"_s);

    reporter.messages.clear();
    // Creating another user fails too, with code 6000 and the name in the message. No file is made
    // and the user is not listed.
    EXPECT_FALSE(rec->CreateUserMDB(u"Bob"_s, u"111111"_s));
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"6000 UserName:Bob\r\n不能创建数据记录文件"_s));
    EXPECT_FALSE(QFileInfo::exists(recordsFile(u"Bob"_s)));
    EXPECT_FALSE(rec->hExistUser(u"Bob"_s));
    EXPECT_EQ(fileBytes(recordsFile()), before);
}

TEST_F(RecDBTest, FailedCreationLeavesNeitherFileNorListedUser) {
    // Fail the first statement, then the second, and so on, until the file is complete: before
    // that, every attempt reports once and leaves nothing behind.
    for (int n = 0;; ++n) {
        SCOPED_TRACE(n);
        ASSERT_LT(n, 100);
        reporter.messages.clear();
        restart();
        SetSqlFaultCountdown(n);
        bool created = false;
        try {
            created = rec->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString());
        } catch (const ProgramEnd&) {
            // A failure while opening the finished file ends the program.
        }
        // Switched off first, so tableNamesOfFile and count below run without faults.
        SetSqlFaultCountdown(-1);
        // The file is built under a temporary name: whatever the failure, no part stays.
        EXPECT_FALSE(QFileInfo::exists(recordsFile() + u".part"_s));
        // Once the finished file exists, the loop ends. Building the schema takes more than 20
        // statements, and the finished file must hold all the tables.
        if (QFileInfo::exists(recordsFile())) {
            EXPECT_GT(n, 20);
            EXPECT_EQ(tableNamesOfFile(recordsFile()), sorted(RecordsTableNames()));
            break;
        }
        EXPECT_FALSE(created);
        ASSERT_EQ(reporter.messages.size(), 1);
        // Every earlier attempt reports once, with code 6000, the user name and the injected fault
        // text.
        EXPECT_TRUE(reporter.messages[0].text.contains(u"6000 UserName:User1\r\ninjected database fault"_s));
        // No attempt lists the user or leaves the file open.
        EXPECT_EQ(count(word, u"Users"_s), 0);
        EXPECT_FALSE(rec->isOpen());
    }
}

// AddSiftWord copies a book's table from the word database into the records file, once. Choosing
// it again keeps the user's copy.
TEST_F(RecDBTest, ChoosingABookCopiesItsTableOnceAndAnotherBookAddsASecondTable) {
    createFirstUser();
    const QSqlDatabase db = rec->records();

    EXPECT_TRUE(rec->AddSiftWord(kGaokao));
    EXPECT_TRUE(rec->hExistTable(kGaokao));
    // The fixture's word database gives this book three rows.
    EXPECT_EQ(count(db, kGaokao), 3);
    // WordIDs keeps its leading and trailing commas in the copy. The table name goes through
    // QuoteIdentifier because it is not a plain identifier.
    EXPECT_EQ(QueryValue(db, u"SELECT WordIDs FROM "_s + QuoteIdentifier(kGaokao) + u" WHERE TitleID = 2"_s)
                  .toString(),
              u",302,"_s);
    // The copy is the user's own: what he does to it stays when the book is chosen again.
    Execute(db, u"UPDATE "_s + QuoteIdentifier(kGaokao) + u" SET Suxi = 2.5, Yuxi = 1 WHERE TitleID = 1"_s);
    // A second choice neither recopies nor adds rows: still 3 rows, and the edited row keeps Suxi
    // 2.5 and Yuxi 1.
    EXPECT_TRUE(rec->AddSiftWord(kGaokao));
    EXPECT_EQ(count(db, kGaokao), 3);
    EXPECT_EQ(count(db, kGaokao, u"Suxi = 2.5 AND Yuxi = 1"_s), 1);

    EXPECT_TRUE(rec->AddSiftWord(kZhongkao));
    EXPECT_EQ(count(db, kZhongkao), 2);
    EXPECT_EQ(count(db, kGaokao, u"Suxi = 2.5"_s), 1);
    // 14 schema tables plus the two book copies.
    EXPECT_EQ(tableNames(db).size(), 16);
    // The word database's own table is read, never written.
    EXPECT_EQ(count(word, kGaokao, u"Suxi = -1"_s), 3);
    EXPECT_TRUE(reporter.messages.isEmpty());
    // The word database is attached only while a copy is made.
    EXPECT_EQ(QueryRows(db, u"PRAGMA database_list"_s).count(), 1);
}

// Book names come from the word database and may hold any text. Only a name listed in Books whose
// table exists is copied, always as one quoted identifier.
TEST_F(RecDBTest, BookNamesReachSqlOnlyAsCheckedQuotedIdentifiers) {
    createFirstUser();
    const QString hostile = u"x\"; DROP TABLE Options; --"_s;
    // The hostile name is bound as a parameter, so it is stored as data. Book 8 is listed without
    // any table.
    Execute(word, u"INSERT INTO Books(ID, BookName, OrderID) VALUES (7, ?, 7), (8, '无表之书', 8)"_s,
            {hostile});
    // Creates the hostile-named table in the word database with one row.
    addBookTable(hostile, 1);
    const QSqlDatabase db = rec->records();

    // A listed book with a strange name is copied under exactly that name.
    EXPECT_TRUE(rec->AddSiftWord(hostile));
    EXPECT_TRUE(rec->hExistTable(hostile));
    EXPECT_EQ(count(db, hostile), 1);

    // The first two names are not listed in Books. The third is listed but has no table, and that
    // case gets a different message ending.
    const struct {
        QString name;
        QString description;
    } refused[] = {
        {kGaokao + u"\" AS SELECT 1; DROP TABLE Users; --"_s, u"这本书"_s},
        {u"Users"_s + u"x"_s, u"这本书"_s},
        {u"无表之书"_s, u"的词表"_s},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name.toStdString());
        reporter.messages.clear();
        EXPECT_FALSE(rec->AddSiftWord(r.name));
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_TRUE(
            reporter.messages[0].text.contains(u"6110 词库中没有“"_s + r.name + u"”"_s + r.description));
        EXPECT_FALSE(rec->hExistTable(r.name));
    }
    // Only the hostile-named table was added. Options still has 7 rows and Users 1, so no text
    // inside a name ran as SQL.
    EXPECT_EQ(tableNames(db), sorted(RecordsTableNames() + QStringList{hostile}));
    EXPECT_EQ(count(db, u"Options"_s), 7);
    EXPECT_EQ(count(db, u"Users"_s), 1);

    reporter.messages.clear();
    // An empty name is refused without any message.
    EXPECT_FALSE(rec->AddSiftWord(QString()));
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// Table lookup ignores case. An empty name or an unknown one gives false.
TEST_F(RecDBTest, ExistingTablesAreFoundWithoutRegardToCase) {
    createFirstUser();
    EXPECT_TRUE(rec->hExistTable(u"MeanRec"_s));
    EXPECT_TRUE(rec->hExistTable(u"meanrec"_s));
    EXPECT_TRUE(rec->hExistTable(u"例句生词笔记本"_s));
    EXPECT_FALSE(rec->hExistTable(u"MeanRec2"_s));
    EXPECT_FALSE(rec->hExistTable(QString()));
}

// An empty query text yields a Records object that is not open, and reports nothing.
TEST_F(RecDBTest, EmptyQueryGivesUnopenedRowsAndNoReport) {
    createFirstUser();
    const Records rows = OpenRecords(QString(), rec->records());
    EXPECT_FALSE(rows.isOpen());
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(RecDBTest, TestOpeningARestoredFileNamesItsUserAndChangesNothing) {
    // A backup of another user, made by this program.
    ASSERT_TRUE(rec->CreateUserMDB(u"Bob"_s, u"111111"_s));
    const QString backup = QDir(folder).filePath(u"backup.dat"_s);
    restart();
    ASSERT_TRUE(QFile::rename(recordsFile(u"Bob"_s), backup));
    const QByteArray backupBytes = fileBytes(backup);
    createFirstUser();

    // Preset, to show that oldUser is written only on success.
    QString oldUser = u"unchanged"_s;
    EXPECT_TRUE(rec->RecoverConnRecDB(backup, oldUser));
    EXPECT_EQ(oldUser, u"Bob"_s);
    // Test-opening reads the backup without changing its bytes. It does not switch the open file.
    EXPECT_EQ(fileBytes(backup), backupBytes);
    EXPECT_TRUE(rec->isOpen());
    EXPECT_EQ(rec->GetOptValue(u"NullLogin"_s), u"1"_s); // still User1's file
    EXPECT_TRUE(reporter.messages.isEmpty());

    const QString garbage = QDir(folder).filePath(u"garbage.dat"_s);
    writeFile(garbage, "no records here");
    const QString missing = QDir(folder).filePath(u"missing.dat"_s);
    // A file that is not a records database and a path that does not exist both give the same
    // single message and leave oldUser alone.
    for (const QString& path : {garbage, missing}) {
        SCOPED_TRACE(path.toStdString());
        reporter.messages.clear();
        oldUser = u"unchanged"_s;
        EXPECT_FALSE(rec->RecoverConnRecDB(path, oldUser));
        EXPECT_EQ(oldUser, u"unchanged"_s);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].text, u"数据未找到！"_s);
    }
    // The missing path is not created, and the garbage file keeps its bytes.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(fileBytes(garbage), QByteArray("no records here"));
}

TEST_F(RecDBTest, RestoredFileWithoutAUsableUserIsRefused) {
    createFirstUser();
    const QString backup = QDir(folder).filePath(u"backup.dat"_s);
    ASSERT_TRUE(QFile::copy(recordsFile(), backup));
    {
        // Each edit runs in its own block, so the connection is closed before RecoverConnRecDB
        // opens the backup.
        SqliteConnection edit(u"test-edit"_s, backup, SqliteMode::ReadWrite);
        ASSERT_TRUE(edit.open());
        // A user name that cannot name a file in the program folder is refused with its own
        // message. oldUser is not set.
        Execute(edit.db(), u"UPDATE Users SET Name = '../../evil'"_s);
    }
    QString oldUser;
    EXPECT_FALSE(rec->RecoverConnRecDB(backup, oldUser));
    EXPECT_TRUE(oldUser.isEmpty());
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].text, kBadImportedUserMessage.toString());

    {
        SqliteConnection edit(u"test-edit"_s, backup, SqliteMode::ReadWrite);
        ASSERT_TRUE(edit.open());
        // With no user row at all, the backup is refused without any message.
        Execute(edit.db(), u"DELETE FROM Users"_s);
    }
    reporter.messages.clear();
    EXPECT_FALSE(rec->RecoverConnRecDB(backup, oldUser));
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// Each bad name is tried through creation, last-user saving, recovery and connecting. None may
// touch the folder, its parent or the word database.
TEST_F(RecDBTest, UserNamesThatCannotNameAFileInTheProgramFolderAreRefused) {
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList parentBefore =
        QDir(folder + u"/.."_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString bad[] = {
        QString(),          u".."_s,   u"../x"_s,      u"..\\x"_s,   u"a/b"_s,         u"/tmp/x"_s, u"a\\b"_s,
        QString(u"a\0b"_s), u"a\nb"_s, u"tab\there"_s, u"del\x7f"_s, QString(u"\0"_s),
    };
    for (const QString& name : bad) {
        // The trace shows the name in hex, because several names hold NUL or control characters.
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        reporter.messages.clear();
        EXPECT_FALSE(rec->CreateUserMDB(name, u"123456"_s));
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
        EXPECT_EQ(reporter.messages[0].text, kBadUserNameMessage.toString());

        reporter.messages.clear();
        // SetLastUser and RecoverOldUser return nothing. Each must report once, giving two
        // messages in all.
        rec->SetLastUser(name);
        rec->RecoverOldUser(name);
        EXPECT_EQ(reporter.messages.size(), 2);

        reporter.messages.clear();
        // Connecting under a bad name ends the program with the bad-name message, before any path
        // is built.
        EXPECT_THROW(rec->ConnRecDB(name), ProgramEnd);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].text, kBadUserNameMessage.toString());
    }
    // Neither the program folder nor its parent gained or lost an entry, so no name escaped the
    // folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(QDir(folder + u"/.."_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), parentBefore);
    EXPECT_EQ(count(word, u"Users"_s), 0);
    EXPECT_EQ(count(word, u"LastUser"_s), 0);
    EXPECT_FALSE(rec->isOpen());
}

TEST_F(RecDBTest, OrdinaryNamesWithDotsQuotesAndChineseAreUsers) {
    // Quotes, dots, Chinese and SQL-looking text are allowed in user names. Each becomes its own
    // file and user row, stored exactly as given.
    for (const QString& name : {u"张三"_s, u"O'Brien"_s, u"a.b"_s, u"Robert'); DROP TABLE Users; --"_s}) {
        SCOPED_TRACE(name.toStdString());
        restart();
        EXPECT_TRUE(rec->CreateUserMDB(name, u"123456"_s));
        EXPECT_TRUE(QFileInfo::exists(recordsFile(name)));
        EXPECT_TRUE(rec->hExistUser(name));
        // Each user made here gets NullLogin 0 in its own file.
        EXPECT_EQ(rec->GetOptValue(u"NullLogin"_s), u"0"_s);
        EXPECT_EQ(QueryValue(rec->records(), u"SELECT Name FROM Users"_s).toString(), name);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
    // All four users stay listed across the restarts, and none of them produced a message.
    EXPECT_EQ(count(word, u"Users"_s), 4);
}
