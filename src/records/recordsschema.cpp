// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsschema.h"

#include "sql.h"

using namespace Qt::StringLiterals;

// Types. The records database was designed for an engine with fixed-width types; SQLite keeps a
// type affinity per column and stores every value in one of its own classes. The statements map:
//
//   Integer, Long                    -> INTEGER   (64-bit in SQLite; the 32-bit range fits)
//   Integer/Long IDENTITY,           -> INTEGER PRIMARY KEY AUTOINCREMENT
//   autoincrement                       (engine-assigned, increasing, never reused)
//   Double                           -> REAL
//   Numeric(p,s)                     -> REAL. Neither REAL nor NUMERIC keeps an exact decimal in
//                                       SQLite, and NUMERIC would hand whole values back as
//                                       integers; REAL gives every reader a floating number. The
//                                       writers round to the column's s decimals where the stored
//                                       value is shown or summed (use times, typing level).
//   TEXT(n)                          -> TEXT(n). SQLite reads and ignores the width; it stays as a
//                                       note of the intended size. Nothing relies on truncation.
//   Bit                              -> INTEGER NOT NULL DEFAULT 0, holding 0 or 1. A yes/no field
//                                       never held "no value" and read as false when not written;
//                                       the default keeps "Sc = 0" true for rows inserted without
//                                       the flag.
//   Date                             -> TEXT, holding the date text (yyyy-MM-dd).
//
// Users.Pwd holds the salted hash of the login password (loginpassword.h), far longer than the
// twelve characters of a clear password; its width says so.

namespace {

constexpr QStringView kIdentity = u"INTEGER PRIMARY KEY AUTOINCREMENT";
constexpr QStringView kFlag = u"INTEGER NOT NULL DEFAULT 0";

QString learnRecStatement(QStringView table, bool withStageAndSentence, bool withCy) {
    QString sql = u"CREATE TABLE "_s + table + u" (RecID "_s + kIdentity +
                  u", TitleID INTEGER, WordIDs TEXT(60), ItemID INTEGER, CH INTEGER,"
                  u" Riqi1 REAL, Riqi2 REAL, Jg INTEGER, Pjg INTEGER, Cs INTEGER, Suxi REAL,"
                  u" Jfs REAL, Ljf REAL, Pjf REAL, Sk REAL, PXBH INTEGER,"_s;
    if (withStageAndSentence)
        sql += u" Stage INTEGER,"_s;
    sql += u" ZL INTEGER,"_s;
    if (withStageAndSentence)
        sql += u" LastJZBH INTEGER, LastJZZL INTEGER,"_s;
    sql += u" Hg "_s + kFlag + u", Sc "_s + kFlag + u", Cf "_s + kFlag + u", BookID INTEGER, DY TEXT(5)"_s;
    if (withCy)
        sql += u", CY TEXT(35)"_s;
    return sql + u')';
}

constexpr int kSpareNotebooks = 3;

} // namespace

QStringList NotebookNames() {
    QStringList names{kSentenceNotebook.toString()};
    for (int i = 1; i <= kSpareNotebooks; ++i)
        names.append(u"笔记本"_s + QString::number(i));
    return names;
}

QStringList PlainTableStatements() {
    return {
        u"CREATE TABLE Users (ID "_s + kIdentity +
            u", UserID TEXT(16), Name TEXT(12), sysj REAL, zfsp REAL, css INTEGER, cds REAL,"
            u" cwcs INTEGER, Cnt TEXT(10), Pwd TEXT(104), LastRiqi TEXT(10), Lastsj REAL,"
            u" SaveDate TEXT(10))"_s,
        u"CREATE TABLE Notes (ID "_s + kIdentity + u", UserName TEXT(12), NoteName TEXT(50))"_s,
        u"CREATE TABLE UseTime (LearnMode TEXT(8), BookID INTEGER, WordCnt INTEGER, Times REAL)"_s,
        u"CREATE TABLE Options (OptName TEXT(40), OptValue TEXT(25))"_s,
        u"CREATE TABLE ZFSP (ID "_s + kIdentity + u", YH TEXT(12), AJ TEXT(3), ZI REAL)"_s,
        u"CREATE TABLE ExamRec (ID "_s + kIdentity +
            u", UserName TEXT(12), ExamGrade TEXT(25), ExamDate TEXT(10))"_s,
        u"CREATE TABLE Test (RecID "_s + kIdentity + u", WordID INTEGER, Kind INTEGER)"_s,
    };
}

QStringList LearnRecTableStatements() {
    return {
        learnRecStatement(u"MeanRec", true, true),
        learnRecStatement(u"WordRec", false, false),
        learnRecStatement(u"DictRec", false, true),
    };
}

QString NotebookTableStatement(const QString& name) {
    return u"CREATE TABLE "_s + QuoteIdentifier(name) + u" (NoteTitleID "_s + kIdentity +
           u", Word TEXT(50), CnMean TEXT(200), PY TEXT(58), DY TEXT(4), WordID INTEGER,"
           u" Kind INTEGER, SentID INTEGER, SentKind INTEGER, Yuxi "_s +
           kFlag + u", Sc "_s + kFlag + u", Suxi REAL)"_s;
}

QStringList RecordsTableNames() {
    return QStringList{u"Users"_s, u"Notes"_s,   u"UseTime"_s, u"Options"_s,
                       u"ZFSP"_s,  u"ExamRec"_s, u"Test"_s} +
           NotebookNames() + QStringList{u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s};
}

void CreatePlainTables(const QSqlDatabase& db) {
    for (const QString& sql : PlainTableStatements())
        Execute(db, sql);
}

void CreateLearnRecTables(const QSqlDatabase& db) {
    for (const QString& sql : LearnRecTableStatements())
        Execute(db, sql);
}

void CreateNotebookTables(const QSqlDatabase& db, const QString& userName) {
    for (const QString& name : NotebookNames()) {
        Execute(db, NotebookTableStatement(name));
        Execute(db, u"INSERT INTO Notes(UserName, NoteName) VALUES (?, ?)"_s, {userName, name});
    }
}
