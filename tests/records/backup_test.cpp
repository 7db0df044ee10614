// SPDX-License-Identifier: GPL-3.0-or-later

// Backup and restore of a records file: the consistent export, the checks of a file to import, and
// the restore that replaces a user's file only with a whole, checked copy and keeps the old one.
#include "failure.h"
#include "recordsfilecheck.h"
#include "recordsfixture.h"
#include "sql.h"
#include "sqliteconnection.h"
#include "username.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// An ASSERT inside a void helper returns only from the helper. On failure the calling test runs on
// with the file unwritten.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Runs `statement` on a records file through a connection of its own.
void editFile(const QString& path, const QString& statement, const QVariantList& params = {}) {
    // The edit uses a named connection of its own, so it does not go through the fixture's open
    // records.
    SqliteConnection edit(u"test-edit"_s, path, SqliteMode::ReadWrite);
    ASSERT_TRUE(edit.open());
    Execute(edit.db(), statement, params);
}

class BackupTest : public RecordsFixture {
protected:
    QString path(const QString& name) const { return QDir(folder).filePath(name); }
    // The files of the program folder, sorted.
    QStringList folderFiles() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // Enough rows that a copy of the file takes several steps of the online backup.
    void growRecords() {
        // All 3000 inserts go into one transaction that is committed at the end, rather than each
        // insert committing on its own.
        Transaction transaction(rec->records());
        // 200-character grades in 3000 rows make the file large enough for the size assertion in
        // the big-export test.
        const QString grade = QString(200, u'优');
        for (int i = 0; i < 3000; ++i)
            Execute(rec->records(),
                    u"INSERT INTO ExamRec(UserName, ExamGrade, ExamDate) VALUES ('User1', ?, '2024-12-11')"_s,
                    {grade});
        transaction.commit();
    }
};

} // namespace

TEST_F(BackupTest, AnExportedFileRestoresTheLearnersStateAndKeepsTheReplacedFile) {
    createFirstUser();
    rec->SetOptValue(u"LearnWays"_s, u"234"_s);
    const QString backup = path(u"备份 一.dat"_s);
    // A file already at the target shows that the export replaces it.
    writeFile(backup, "an older backup that is replaced");
    rec->ExportRecordsFile(backup);
    EXPECT_FALSE(QFileInfo::exists(backup + u".part"_s));
    // This later value must not survive the restore: the restored file must give "234", while the
    // replaced file must keep "2".
    rec->SetOptValue(u"LearnWays"_s, u"2"_s); // learning goes on after the backup

    QString oldUser;
    // The file is checked first and reports the user it belongs to, and that name is then passed
    // to the restore.
    ASSERT_TRUE(rec->RecoverConnRecDB(backup, oldUser));
    EXPECT_EQ(oldUser, u"User1"_s);
    rec->RestoreRecordsFile(backup, oldUser);
    EXPECT_FALSE(rec->isOpen()) << "the restore closes the records; the program then ends";
    EXPECT_FALSE(QFileInfo::exists(recordsFile() + u".part"_s));

    // After the restart the file is opened again as User1, so the value read next comes from the
    // restored file.
    restart().ConnRecDB(u"User1"_s);
    EXPECT_EQ(rec->GetOptValue(u"LearnWays"_s), u"234"_s) << "the state of the backup is back";
    rec->CloseRecDB();
    // The replaced file stays beside it, whole.
    const QString replaced = RecDB::replacedFilePath(recordsFile());
    // The replaced file is the records file name with ".bak" appended. It must pass the records
    // check and still hold the value set after the backup.
    EXPECT_EQ(replaced, recordsFile() + u".bak"_s);
    SqliteConnection old(u"test-old"_s, replaced, SqliteMode::ReadOnly);
    ASSERT_TRUE(old.open());
    EXPECT_EQ(RecordsDatabaseProblem(old.db()), QString());
    EXPECT_EQ(QueryValue(old.db(), u"SELECT OptValue FROM Options WHERE OptName = 'LearnWays'"_s).toString(),
              u"2"_s);
}

TEST_F(BackupTest, AnExportOfABigFileWhileItIsOpenIsAWholeRecordsDatabase) {
    createFirstUser();
    growRecords();
    const QString backup = path(u"big.dat"_s);
    rec->ExportRecordsFile(backup);
    // 4096 × 64 is 262144 bytes. Exceeding it makes sure the export of an open, large file was
    // copied in more than one step.
    ASSERT_GT(QFileInfo(backup).size(), 4096 * 64) << "the copy took more than one step";
    SqliteConnection copy(u"test-copy"_s, backup, SqliteMode::ReadOnly);
    ASSERT_TRUE(copy.open());
    EXPECT_EQ(RecordsDatabaseProblem(copy.db()), QString());
    // All 3000 grown rows must be in the copy.
    EXPECT_EQ(count(copy.db(), u"ExamRec"_s), 3000);
    EXPECT_TRUE(rec->isOpen()) << "the export leaves the records open";
}

TEST_F(BackupTest, AnExportThatFailsHalfWayLeavesTheOlderBackupWhole) {
    createFirstUser();
    growRecords();
    const QString backup = path(u"backup.dat"_s);
    writeFile(backup, "an older backup");
    SetSqlFaultCountdown(1); // the first page batch is copied, the second fails
    EXPECT_THROW(rec->ExportRecordsFile(backup), Failure);
    // -1 turns the fault injection off, so the checks below run without faults.
    SetSqlFaultCountdown(-1);
    // The older backup is unchanged byte for byte, and the partial copy has been removed.
    EXPECT_EQ(fileBytes(backup), QByteArray("an older backup"));
    EXPECT_FALSE(QFileInfo::exists(backup + u".part"_s));
}

TEST_F(BackupTest, TheRecordsFileIsNeverExportedOntoItself) {
    createFirstUser();
    const QByteArray before = fileBytes(recordsFile());
    // An export onto the open records file throws, and the file's bytes and its open state stay as
    // they were.
    EXPECT_THROW(rec->ExportRecordsFile(recordsFile()), Failure);
    EXPECT_EQ(fileBytes(recordsFile()), before);
    EXPECT_TRUE(rec->isOpen());
}

TEST_F(BackupTest, FilesThatAreNoWholeRecordsDatabaseOfAUsableUserAreRefusedAndNothingChanges) {
    createFirstUser();
    const QString good = path(u"good.dat"_s);
    rec->ExportRecordsFile(good);
    const QByteArray goodBytes = fileBytes(good);
    const QString other = path(u"other.dat"_s);
    {
        // This builds a bare database holding only a Users table with one row. The block releases
        // the QSqlDatabase handle before removeDatabase, which Qt needs so that the connection is
        // no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-other"_s);
        db.setDatabaseName(other);
        ASSERT_TRUE(db.open());
        Execute(db, u"CREATE TABLE Users (Name TEXT)"_s);
        Execute(db, u"INSERT INTO Users VALUES ('User1')"_s);
        db.close();
    }
    QSqlDatabase::removeDatabase(u"test-other"_s);

    // Each case builds a candidate file its own way and names the one message the import must
    // report. An empty message means no message may be reported.
    const struct {
        const char* why;
        std::function<void(const QString&)> make;
        QString message; // empty: refused without a message (no user row)
    } cases[] = {
        {"a database with a Users table but none of the others",
         [&](const QString& p) { QFile::copy(other, p); }, u"数据未找到！"_s},
        {"a records file cut off half-way",
         [&](const QString& p) { writeFile(p, goodBytes.left(goodBytes.size() / 2)); }, u"数据未找到！"_s},
        {"an empty file", [&](const QString& p) { writeFile(p, QByteArray()); }, u"数据未找到！"_s},
        {"text, no database",
         [&](const QString& p) { writeFile(p, QByteArray("not a database\n").repeated(300)); },
         u"数据未找到！"_s},
        {"a records file without the SaveDate column",
         [&](const QString& p) {
             QFile::copy(good, p);
             editFile(p, u"ALTER TABLE Users DROP COLUMN SaveDate"_s);
         },
         u"数据未找到！"_s},
        {"a user that climbs out of the program folder",
         [&](const QString& p) {
             QFile::copy(good, p);
             editFile(p, u"UPDATE Users SET Name = '../x'"_s);
         },
         kBadImportedUserMessage.toString()},
        {"a user with a quote in his name",
         [&](const QString& p) {
             QFile::copy(good, p);
             editFile(p, u"UPDATE Users SET Name = ?"_s, {u"a'b"_s});
         },
         kBadImportedUserMessage.toString()},
        {"no user row",
         [&](const QString& p) {
             QFile::copy(good, p);
             editFile(p, u"DELETE FROM Users"_s);
         },
         QString()},
    };
    // These are the records file's bytes before any candidate is tried, and every case compares
    // against them.
    const QByteArray current = fileBytes(recordsFile());
    const QStringList wordUsers = {u"User1"_s};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case writes a new file, candidate1.dat, candidate2.dat and so on, so no case reuses
        // an earlier candidate.
        const QString candidate = path(u"candidate"_s + QString::number(++n) + u".dat"_s);
        c.make(candidate);
        const QByteArray candidateBytes = fileBytes(candidate);
        const QStringList filesBefore = folderFiles();
        // The messages are cleared for each case, so a count of exactly one belongs to this
        // candidate.
        reporter.messages.clear();
        // A refused file must leave this sentinel value untouched.
        QString oldUser = u"unchanged"_s;
        EXPECT_FALSE(rec->RecoverConnRecDB(candidate, oldUser));
        EXPECT_EQ(oldUser, u"unchanged"_s);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(reporter.messages.isEmpty());
        } else {
            ASSERT_EQ(reporter.messages.size(), 1);
            EXPECT_EQ(reporter.messages[0].text, c.message);
        }
        // A refusal changes neither the candidate, the records file nor the folder's file list,
        // and the records stay open.
        EXPECT_EQ(fileBytes(candidate), candidateBytes);
        EXPECT_EQ(fileBytes(recordsFile()), current);
        EXPECT_EQ(folderFiles(), filesBefore);
        EXPECT_TRUE(rec->isOpen());
    }
}

TEST_F(BackupTest, ARestoreWhoseCopyFailsHalfWayLeavesTheCurrentFileIntact) {
    createFirstUser();
    growRecords();
    const QString backup = path(u"backup.dat"_s);
    rec->ExportRecordsFile(backup);
    // Set after the export so that the current file differs from the backup. After the failed
    // restore this value must still be read.
    rec->SetOptValue(u"LearnWays"_s, u"2"_s);
    const QByteArray current = fileBytes(recordsFile());
    const QStringList filesBefore = folderFiles();

    SetSqlFaultCountdown(1); // the first page batch is copied, the second fails
    EXPECT_THROW(rec->RestoreRecordsFile(backup, u"User1"_s), Failure);
    SetSqlFaultCountdown(-1);
    EXPECT_EQ(fileBytes(recordsFile()), current);
    EXPECT_EQ(folderFiles(), filesBefore) << "no partial copy and no .bak stay behind";
    restart().ConnRecDB(u"User1"_s);
    EXPECT_EQ(rec->GetOptValue(u"LearnWays"_s), u"2"_s);
}

TEST_F(BackupTest, ARestoreFailingAtAnyStepLosesNoFileAndLeavesNothingBehind) {
    createFirstUser();
    growRecords();
    const QString backup = path(u"backup.dat"_s);
    rec->ExportRecordsFile(backup);
    rec->SetOptValue(u"LearnWays"_s, u"2"_s);
    const QByteArray current = fileBytes(recordsFile());
    const QByteArray backupBytes = fileBytes(backup);
    const QStringList filesBefore = folderFiles();

    // Fail the copy's page batches, the check's reads of the copy, each in turn, until the
    // restore goes through: before that, the user's file and the backup are as they were.
    for (int successes = 0;; ++successes) {
        // The cap of 200 rounds ends the loop if the restore never goes through. Each round lets
        // one more SQL step succeed before the injected fault.
        ASSERT_LT(successes, 200) << "the restore never completed";
        SCOPED_TRACE(testing::Message() << "fault after " << successes << " steps");
        SetSqlFaultCountdown(successes);
        bool restored = true;
        try {
            rec->RestoreRecordsFile(backup, u"User1"_s);
        } catch (const Failure&) {
            restored = false;
        }
        // The injection is turned off before the checks and the restart.
        SetSqlFaultCountdown(-1);
        // The backup is never changed, whether this round failed or went through.
        EXPECT_EQ(fileBytes(backup), backupBytes);
        if (restored) {
            // On success, the previous file, with LearnWays still "2", lies at the replaced path
            // byte for byte.
            EXPECT_EQ(fileBytes(RecDB::replacedFilePath(recordsFile())), current);
            restart().ConnRecDB(u"User1"_s);
            EXPECT_NE(rec->GetOptValue(u"LearnWays"_s), u"2"_s) << "the backup's own value";
            break;
        }
        // On failure, the user's file and the folder listing are as before, and a new start reads
        // the value set after the export.
        EXPECT_EQ(fileBytes(recordsFile()), current);
        EXPECT_EQ(folderFiles(), filesBefore) << "no partial copy and no .bak stay behind";
        restart().ConnRecDB(u"User1"_s);
        EXPECT_EQ(rec->GetOptValue(u"LearnWays"_s), u"2"_s);
    }
    // No round reported a message: every failure came only as a thrown Failure.
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(BackupTest, ARestoreForAnotherUserThanTheFileNamesIsRefused) {
    createFirstUser();
    const QString backup = path(u"backup.dat"_s);
    rec->ExportRecordsFile(backup);
    const QStringList filesBefore = folderFiles();
    // The backup was exported for User1, so a restore for another name, or for one that climbs out
    // of the folder, throws and leaves the folder's files as they were.
    EXPECT_THROW(rec->RestoreRecordsFile(backup, u"Bob"_s), Failure);
    EXPECT_EQ(folderFiles(), filesBefore);
    EXPECT_THROW(rec->RestoreRecordsFile(backup, u"../Bob"_s), Failure);
    EXPECT_EQ(folderFiles(), filesBefore);
}
