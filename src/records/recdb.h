// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <memory>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class RecordsFileLock;
class SqliteConnection;

// The learning-records store of the current user: one SQLite file per user in the program folder
// (user name + 学习记录7.dat), opened once and kept open until the program ends. The program holds
// one RecDB; at most one records connection is open at a time.
//
// RecDB also writes the two user tables of the word database (Users, LastUser) on the word
// connection it is given. Every operation that the records store names reports its own failure
// (location codes 6000–6260, and 7005/7155/7160 for the user list) and returns a neutral result;
// the operations that cannot go on without their file (ConnRecDB, RecoverConnRecDB) show their
// message and end the program by throwing ProgramEnd.
//
// The files carry no database password: an SQLite file has none, and a password compiled into
// every copy of the program would protect nothing. The user's login password is stored hashed
// (loginpassword.h).
class RecDB {
public:
    RecDB(QString programFolder, QSqlDatabase wordDb);
    ~RecDB();
    RecDB(const RecDB&) = delete;
    RecDB& operator=(const RecDB&) = delete;

    // The records connection; an invalid, closed connection before ConnRecDB and after CloseRecDB.
    QSqlDatabase records() const;
    bool isOpen() const;
    QSqlDatabase wordDb() const { return m_wordDb; }
    const QString& programFolder() const { return m_programFolder; }
    // Program folder + user name + 学习记录7.dat.
    QString recordsFilePath(const QString& userName) const;
    // Today as date text, from the program's clock.
    QString todayText() const;

    // ---- The records database ----

    // Opens the records file of `lastUser` as the records connection; does nothing when one is
    // open. The file is locked by its resolved path, so that no second copy of the program (from
    // another program folder, through a link) uses it at the same time. A file that is not a whole
    // records database (a table or column missing, SQLite's quick check failing) is renamed, never
    // overwritten, and the user goes on with a new file; one message says where the old one went.
    // A refused name, a missing file, a file in use, read-only, on a full disk or otherwise
    // unusable shows a message that says which, and ends the program. A missing file no longer
    // names its user as the last user, so that the next start can go on with another user.
    void ConnRecDB(const QString& lastUser);

    // Registers a new user in the word database and gives him a records database with all
    // tables, his user row (login password stored hashed) and the initial options, then opens it.
    // A name the word database already lists: "该用户已经存在！", nothing changes. An existing file
    // of an unlisted name is listed and opened unchanged, unless it has no table at all (left by
    // a first start that was ended early): that one is built anew. The new file is built under a
    // temporary name and renamed into place: it appears whole or not at all. True when the user's records
    // database is open afterwards.
    bool CreateUserMDB(const QString& userName, const QString& loginPwd);

    // The four notebook tables and their Notes rows, on the records connection.
    void CreateUserBook(const QString& userName);
    // MeanRec, WordRec and DictRec, on the records connection.
    void CreateLearnRecTable();

    // Closes the records connection if it is open; ConnRecDB may open one again.
    void CloseRecDB();

    // Gives a user whom the word database lists but whose records file is gone a new records file
    // (as CreateUserMDB builds it) and opens it; an existing file is opened unchanged. True when
    // the user's records database is open afterwards. Failures are reported as 6000.
    bool CreateMissingRecordsFile(const QString& userName, const QString& loginPwd);

    // ---- Backup and restore ----

    // Copies the open records database to `target` with SQLite's online backup API (consistent
    // while open), through a temporary file beside it that replaces `target` only when whole.
    // Refuses the records file itself. A failure is thrown (Failure); `target` is then unchanged.
    void ExportRecordsFile(const QString& target);
    // Replaces the records file of `oldUser` by a copy of `source` (already test-opened by
    // RecoverConnRecDB): the copy goes to a temporary file in the program folder, is checked to be
    // a records database of `oldUser`, and then replaces the file in one rename; the replaced file
    // is kept beside it as its name + ".bak". Closes the records connection first. A failure is
    // thrown (Failure) and leaves the user's file as it was; the connection stays closed.
    void RestoreRecordsFile(const QString& source, const QString& oldUser);
    // The name under which a restore keeps the file it replaced.
    static QString replacedFilePath(const QString& recordsFile);

    // True when the records database has a table of that name (table names match without regard
    // to ASCII case, as the engine does). A failure is thrown to the caller.
    bool hExistTable(const QString& tableName);

    // Makes sure the records database holds its own copy of the book table `bookName`, copied
    // whole from Words7.dat the first time. The name must be a book of the word database's
    // catalogue (Books) with a table. True when the copy exists afterwards.
    bool AddSiftWord(const QString& bookName);

    // Test-opens the records file at `path` read-only on a temporary connection. True when it is
    // a whole records database of this program (every table and column of the schema, SQLite's
    // integrity check) with a user row whose name is plain (IsPlainUserName); `oldUser` then
    // receives that name. A file that does not open, read or pass the check shows "数据未找到！";
    // a name that is not plain shows kBadImportedUserMessage; no user row answers false quietly.
    bool RecoverConnRecDB(const QString& path, QString& oldUser);

    // ---- Users and options ----

    // The option's value, or its default (optiondefaults.h), which some names store when read.
    QString GetOptValue(const QString& optName);
    // Stores a value, updating the option's row or adding it; a name never gets two rows.
    void SetOptValue(const QString& optName, const QString& optValue);
    // The seven options of a new user.
    void InitOptions(const QString& userName);
    // The user row of a new user; `pwd` is the clear login password, stored as its salted hash.
    void AddNewUser(const QString& name, const QString& pwd);
    // True when `pwd` is the login password of `userName`.
    bool hCheckPassword(const QString& userName, const QString& pwd);

    // sysj into `useTime` and zfsp into `finger`; both unchanged when the user has no row.
    void GetUserInfo(const QString& userName, float& useTime, float& finger);
    // Adds minutes of use to the total and to the day's time (restarted on a new day).
    void SaveUseTime(const QString& userName, float useTime);
    // Total minutes of use of the first user row; 0 when missing.
    float hUseTime();
    // Adds minutes and a count to the UseTime row of `learnMode`.
    void SaveUseTime2(const QString& learnMode, float times, int wordCnt);
    // Both bookings of a question's minutes, the user's use time and the learning mode's, in one
    // commit: every commit of the records file waits for the disk, and the next question should
    // not wait twice. A failure is reported once (a full disk in plain words, else 6140) and
    // leaves both bookings as they were.
    void SaveQuestionTime(const QString& userName, const QString& learnMode, float minutes);
    // Minutes of use today (unchanged when the day in the row is another) and in total.
    // A failure is thrown to the caller.
    void GetUseTime(float& todayTime, float& totalTime);
    // Notes today as the day of the last backup.
    void SaveSaveDate();
    // Day boundaries from the last backup to today.
    int hSaveDays();
    // Stores the typing level (seconds per key).
    void SaveFinger(const QString& userName, float fingerGrade);
    // Items of learning item 1 (MeanRec), 2 (WordRec) or 3 (DictRec) answered at least once or
    // deleted.
    int GetLearnedCnt(LearningItem learnItem);
    // Book entries ever taken into learning (MeanRec rows with BookID > 0).
    int GetYuxiCnt();

    // The user of the last run from the word database; empty when there is none. A failure is
    // thrown to the caller.
    QString hLastUser();
    // Stores the user of this run in the word database.
    void SetLastUser(const QString& userName);
    // True when the word database lists the user.
    bool hExistUser(const QString& userName);
    // Lists a restored user in the word database when missing and makes him the last user.
    void RecoverOldUser(const QString& userName);
    // The listed users in the order they were listed; names that cannot name a file are left out.
    // A failure is thrown to the caller.
    QStringList listedUsers();
    // `userName` is no longer the last user (the user stays listed). A failure is thrown.
    void forgetLastUser(const QString& userName);
    // The last chosen book (option LastBook, "0" = none) and its number in the word database's
    // catalogue; `bookID` unchanged when the book is not listed. A failure is thrown to the caller.
    void GetLastBook(int& bookID, QString& bookName);

    // The day roll-over at exit: when TodayRiqi is not today, LastRiqi takes its day and TodayRiqi
    // becomes today. Each step runs even if an earlier one failed; nothing is reported.
    void RollDayOver();

private:
    // ConnRecDB; `mayRebuild`: a damaged file may be replaced by a new one (once per open).
    void openFile(const QString& lastUser, bool mayRebuild);
    // Sets the damaged file aside, tells the learner, and opens a new file for `lastUser`.
    void rebuildDamaged(const QString& lastUser, const QString& file, bool mayRebuild);
    // Builds a complete new records file at `path` (which must not exist) under a temporary
    // name in one transaction and renames it into place; on failure nothing stays behind and the
    // failure is thrown.
    void createRecordsFile(const QString& path, const QString& userName, const QString& loginPwd) const;
    // The statements of AddNewUser and InitOptions on `db`; a failure is thrown.
    static void writeNewUserRow(const QSqlDatabase& db, const QString& name, const QString& pwd,
                                const QString& today);
    static void writeInitialOptions(const QSqlDatabase& db, const QString& userName, const QString& today);
    // The two bookings of use time without their own report; a failure is thrown.
    void addUseTime(const QString& userName, float useTime) const;
    void addModeTime(const QString& learnMode, float times, int wordCnt) const;
    // The stored value of an option ("" when it has no row); a failure is thrown.
    QString storedOptValue(const QString& optName) const;
    void storeOptValue(const QString& optName, const QString& optValue) const;
    bool isListedUser(const QString& userName) const;
    // forgetLastUser, with a failure passed over (the caller ends the program with its message).
    void letGoOfLastUser(const QString& userName);
    // Renames an unreadable records file out of the way; its new full name, empty when the
    // rename failed.
    QString setAside(const QString& file) const;

    QString m_programFolder;
    QSqlDatabase m_wordDb;
    QString m_connectionName;
    std::unique_ptr<SqliteConnection> m_records;
    std::unique_ptr<RecordsFileLock> m_lock; // held while m_records is open
    QString m_openUser;                      // whose records file m_records holds
};
