// SPDX-License-Identifier: GPL-3.0-or-later

// A copy of a word database taking in a newer source: the user's tables (Users, LastUser, Phones)
// survive, the new content arrives, an unchanged source is not merged again, and an interrupted or
// failed merge leaves the old copy whole; the staging tool does the same. Real SQLite files with
// the real schema.
#include "programfolder.h"
#include "worddbrefresh.h"
#include "wordsfixture.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Runs statements on a database file and reads one column back, each on a connection of its own.
class DatabaseFile {
public:
    explicit DatabaseFile(QString path)
        : m_path(std::move(path)) {}

    void run(const QStringList& statements) const {
        withConnection([&](QSqlDatabase& db) {
            for (const QString& sql : statements) {
                QSqlQuery query(db);
                EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
            }
        });
    }
    QStringList column(const QString& sql) const {
        QStringList values;
        withConnection([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
            while (query.next())
                values.append(query.value(0).toString());
        });
        return values;
    }

private:
    template <typename Body> void withConnection(Body body) const {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(m_path);
            ASSERT_TRUE(db.open());
            body(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QString m_path;
};

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class WordDatabaseRefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        share = dir.filePath(u"share/yuhuibaohe"_s);
        home = dir.filePath(u"home/yuhuibaohe"_s);
        ASSERT_TRUE(QDir().mkpath(share));
        sharedDb = share + u"/Words7.dat"_s;
        copy = home + u"/Words7.dat"_s;
        // The installation's first database: one word, no user.
        WriteEmptyWordDatabase(sharedDb);
        DatabaseFile(sharedDb).run({u"INSERT INTO WordPhone(Word) VALUES ('apple')"_s,
                                    u"INSERT INTO Phones(IsFull) VALUES ('no')"_s});
        // The first start copies it; the learners then write their tables into the copy.
        ASSERT_EQ(start(), QString());
        DatabaseFile(copy).run({u"INSERT INTO Users(Name) VALUES ('李雷')"_s,
                                u"INSERT INTO Users(Name) VALUES ('Han Meimei')"_s,
                                u"INSERT INTO LastUser(UserName) VALUES ('Han Meimei')"_s,
                                u"UPDATE Phones SET IsFull = 'yes'"_s});
    }

    // The start-up steps of an installed program on the user's folder: the folder prepared, then,
    // once the run holds it, the copy brought up to date.
    QString start() const {
        const QString problem = PrepareUserFolder(share, home);
        return problem.isEmpty() ? UpdateUserWordDatabase(share, home) : problem;
    }

    // An upgrade: the shared database is replaced by a newer build with one more word.
    void upgradeShared() {
        ASSERT_TRUE(QFile::remove(sharedDb));
        WriteEmptyWordDatabase(sharedDb);
        DatabaseFile(sharedDb).run({u"INSERT INTO WordPhone(Word) VALUES ('apple')"_s,
                                    u"INSERT INTO WordPhone(Word) VALUES ('banana')"_s,
                                    u"INSERT INTO Phones(IsFull) VALUES ('no')"_s});
    }

    void expectUsersKept() const {
        const DatabaseFile user(copy);
        EXPECT_EQ(user.column(u"SELECT Name FROM Users ORDER BY Name"_s),
                  (QStringList{u"Han Meimei"_s, u"李雷"_s}));
        EXPECT_EQ(user.column(u"SELECT UserName FROM LastUser"_s), QStringList{u"Han Meimei"_s});
        EXPECT_EQ(user.column(u"SELECT IsFull FROM Phones"_s), QStringList{u"yes"_s});
    }
    QStringList words() const {
        return DatabaseFile(copy).column(u"SELECT Word FROM WordPhone ORDER BY Word"_s);
    }

    QTemporaryDir dir;
    QString share, home, sharedDb, copy;
};

} // namespace

TEST_F(WordDatabaseRefreshTest, ANewerSharedDatabaseArrivesWithTheUsersAndTheLastUserKept) {
    EXPECT_EQ(DatabaseFile(copy).column(u"SELECT count(*) FROM Users"_s), QStringList{u"2"_s});
    upgradeShared();
    ASSERT_EQ(start(), QString());
    EXPECT_EQ(words(), (QStringList{u"apple"_s, u"banana"_s})) << "the new content";
    expectUsersKept();
    EXPECT_FALSE(QFileInfo::exists(PartialCopyPath(copy)));
    EXPECT_FALSE(QFileInfo::exists(OldCopyPath(copy)));
    EXPECT_TRUE(QFileInfo(copy).isWritable());
    // The shared database is read, never written.
    EXPECT_EQ(DatabaseFile(sharedDb).column(u"SELECT count(*) FROM Users"_s), QStringList{u"0"_s});
}

TEST_F(WordDatabaseRefreshTest, AnUnchangedSharedDatabaseIsNotMergedAgainEvenWhenItsTimeChanges) {
    // A row only the copy has shows whether the copy was rebuilt from the shared database.
    DatabaseFile(copy).run({u"INSERT INTO WordPhone(Word) VALUES ('only-in-the-copy')"_s});
    const QByteArray before = bytesOf(copy);
    ASSERT_EQ(start(), QString());
    EXPECT_EQ(bytesOf(copy), before) << "same file, same time";

    // The package reinstalled: the same bytes under a new time.
    QFile shared(sharedDb);
    ASSERT_TRUE(shared.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        shared.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    shared.close();
    ASSERT_EQ(start(), QString());
    EXPECT_EQ(bytesOf(copy), before) << "the content stamp decides, not the time";
}

TEST_F(WordDatabaseRefreshTest, ACopyFromBeforeStampsWereKeptIsMergedOnceWithItsUsers) {
    ASSERT_TRUE(QFile::remove(CopyStampPath(copy)));
    upgradeShared();
    ASSERT_EQ(start(), QString());
    EXPECT_EQ(words(), (QStringList{u"apple"_s, u"banana"_s}));
    expectUsersKept();
    EXPECT_TRUE(QFileInfo::exists(CopyStampPath(copy)));
}

TEST_F(WordDatabaseRefreshTest, AnInterruptedMergeLeavesTheOldCopyWorking) {
    struct Case {
        const char* why;
        bool leavePart;     // the new copy was being built
        bool moveCopyToOld; // between the two renames: only the old copy is there
    };
    const Case cases[] = {
        {"killed while the new copy was built: a part file beside the old copy", true, false},
        {"killed between the renames: the old copy under its .old name, no copy", false, true},
        {"both: part file and the old copy set aside", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.leavePart)
            writeBytes(PartialCopyPath(copy), "half a database");
        if (c.moveCopyToOld) {
            ASSERT_TRUE(QFile::rename(copy, OldCopyPath(copy)));
        }
        // The next start with the shared database unchanged: the old copy, whole, with its users.
        ASSERT_EQ(start(), QString());
        expectUsersKept();
        EXPECT_EQ(words(), QStringList{u"apple"_s});
        EXPECT_FALSE(QFileInfo::exists(PartialCopyPath(copy)));
        EXPECT_FALSE(QFileInfo::exists(OldCopyPath(copy)));
    }
    // And a newer shared database still arrives afterwards.
    writeBytes(PartialCopyPath(copy), "half a database");
    upgradeShared();
    ASSERT_EQ(start(), QString());
    EXPECT_EQ(words(), (QStringList{u"apple"_s, u"banana"_s}));
    expectUsersKept();
}

TEST_F(WordDatabaseRefreshTest, AFailedMergeSaysSoAndKeepsTheOldCopyByteForByte) {
    const QByteArray before = bytesOf(copy);
    const QString damaged = dir.filePath(u"damaged.dat"_s);
    writeBytes(damaged, QByteArray(4096, 'x'));
    const QString problem = MergeWordDatabase(damaged, copy);
    EXPECT_TRUE(problem.startsWith(u"无法用新版词库更新 "_s)) << problem.toStdString();
    EXPECT_TRUE(problem.contains(copy));
    EXPECT_EQ(bytesOf(copy), before);
    EXPECT_FALSE(QFileInfo::exists(PartialCopyPath(copy)));
    EXPECT_FALSE(QFileInfo::exists(OldCopyPath(copy)));
}

TEST(WordDatabaseStamp, FollowsTheBytesOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(u"a.dat"_s);
    const QString b = dir.filePath(u"b.dat"_s);
    writeBytes(a, "same bytes");
    writeBytes(b, "same bytes");
    EXPECT_EQ(WordDatabaseStamp(a), WordDatabaseStamp(b));
    EXPECT_EQ(WordDatabaseStamp(a).size(), 64) << "hex SHA-256";
    writeBytes(b, "other bytes");
    EXPECT_NE(WordDatabaseStamp(a), WordDatabaseStamp(b));
    EXPECT_EQ(WordDatabaseStamp(dir.filePath(u"missing.dat"_s)), QString());
}

TEST_F(WordDatabaseRefreshTest, TheStagingToolMergesANewerBuildIntoAStagedCopyWithItsUsers) {
    struct Run {
        int exitCode;
        QString output;
    };
    const auto runTool = [](const QStringList& arguments) {
        QProcess tool;
        tool.start(QString::fromUtf8(WORDDBREFRESH_PATH), arguments);
        EXPECT_TRUE(tool.waitForFinished());
        return Run{tool.exitCode(),
                   QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError())};
    };
    EXPECT_EQ(runTool({sharedDb}).exitCode, 2) << "a wrong command line";

    upgradeShared();
    const Run merged = runTool({sharedDb, copy});
    EXPECT_EQ(merged.exitCode, 0) << merged.output.toStdString();
    EXPECT_TRUE(merged.output.startsWith(u"Staged the word database: "_s)) << merged.output.toStdString();
    EXPECT_EQ(words(), (QStringList{u"apple"_s, u"banana"_s}));
    expectUsersKept();

    const Run again = runTool({sharedDb, copy});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.output.startsWith(u"The word database is up to date: "_s))
        << again.output.toStdString();

    const QString fresh = dir.filePath(u"app/Words7.dat"_s);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"app"_s)));
    EXPECT_EQ(runTool({sharedDb, fresh}).exitCode, 0) << "a missing copy is made";
    EXPECT_EQ(bytesOf(fresh), bytesOf(sharedDb));

    const QString damaged = dir.filePath(u"damaged.dat"_s);
    writeBytes(damaged, QByteArray(4096, 'x'));
    const QByteArray before = bytesOf(copy);
    EXPECT_EQ(runTool({damaged, copy}).exitCode, 1);
    EXPECT_EQ(bytesOf(copy), before) << "the staged copy stays whole";
}
