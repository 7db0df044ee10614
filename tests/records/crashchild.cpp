// SPDX-License-Identifier: GPL-3.0-or-later

// The child of the crash-safety test: a learner who answers without end through the real save
// path on a program folder, until it is killed. Started as
//   records_crash_child FOLDER first|again BOOK
// "first" is a first start (the user and his records file are created); "again" opens the file.
// Before the answers, the book's table is copied and three of its entries are taken in, as group
// composition does. After each stored answer it prints one line "saved", so that the test knows
// which answers were reported stored before the kill.
#include "loginpassword.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "resultsave.h"
#include "resultstore.h"
#include "sql.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBookId = 2;
constexpr int kEntries = 3;
constexpr int kFirstItem = 101;
constexpr int kFirstIndex = 201;
constexpr int kFirstWord = 301;
// Exit codes: a failure that the test reports with what the child printed.
constexpr int kStartFailed = 2;
constexpr int kSaveFailed = 3;

// The intake of a new book's first entries: one meaning record each, in one transaction.
void TakeInEntries(const QSqlDatabase& db) {
    if (QueryValue(db, u"SELECT count(*) FROM MeanRec"_s).toInt() > 0)
        return;
    Transaction intake(db);
    for (int i = 0; i < kEntries; ++i) {
        const QString wordIds = u","_s + QString::number(kFirstWord + i) + u","_s;
        Execute(db,
                u"INSERT INTO MeanRec (TitleID, WordIDs, ItemID, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf,"
                u" Pjf, Sk, PXBH, ZL, BookID, DY, Stage) VALUES (?, ?, ?, 202412111500, 202412111500, 0, 0,"
                u" 0, 0, 0, 0, 0, 0, ?, 1, ?, '1', 1)"_s,
                {i + 1, wordIds, kFirstItem + i, kFirstIndex + i, kBookId});
    }
    intake.commit();
}

// The question of a record with its stored history, answered well at its first showing.
Ask AnsweredQuestion(const QSqlDatabase& db, qint32 recId, const QString& book) {
    const Records row = QueryRows(
        db, u"SELECT ItemID, PXBH, WordIDs, Cs, Jfs, Suxi, Ljf, Jg FROM MeanRec WHERE RecID = ?"_s, {recId});
    Ask ask;
    ask.RecID = recId;
    ask.BookID = kBookId;
    ask.BookName = book;
    ask.ItemID = row.value(0).toInt();
    ask.IndexID = row.value(1).toInt();
    ask.WordIDs = row.value(2).toString();
    ask.WordID = ask.WordIDs.mid(1, ask.WordIDs.size() - 2).toInt();
    ask.Kind = EntryKind::Word;
    ask.Word = u"word"_s;
    ask.Times = row.value(3).toInt();
    ask.Grips = row.value(4).toFloat();
    ask.LastSuxidu = row.value(5).toFloat();
    ask.LastGrip = row.value(6).toFloat();
    ask.LastJg = row.value(7).toInt();
    ask.Grip = 1;
    ask.NewSuxidu = -1;
    ask.KeyCnts = 1;
    return ask;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return kStartFailed;
    const QString folder = args[1];
    const bool firstStart = args[2] == u"first"_s;
    const QString book = args[3];
    RecordingReporter reporter;

    QSqlDatabase word = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"crash-child-words"_s);
    word.setDatabaseName(QDir(folder).filePath(u"Words7.dat"_s));
    if (!word.open())
        return kStartFailed;
    RecDB rec(folder, word);
    try {
        if (firstStart) {
            if (!rec.CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString()))
                return kStartFailed;
            rec.SetLastUser(u"User1"_s);
        } else {
            rec.ConnRecDB(u"User1"_s);
        }
        if (!rec.AddSiftWord(book))
            return kStartFailed;
        TakeInEntries(rec.records());
    } catch (const std::exception&) {
        return kStartFailed;
    }
    std::puts("started");
    std::fflush(stdout);

    ResultStore store(rec);
    for (qint32 recId = 1;; recId = recId % kEntries + 1) {
        Ask ask = AnsweredQuestion(rec.records(), recId, book);
        if (!SaveResult(store, u"User1"_s, LearningItem::Meaning, LearningWay::Meaning, ask,
                        ModelFigures{})) {
            for (const auto& message : reporter.messages)
                std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
            return kSaveFailed;
        }
        std::puts("saved");
        std::fflush(stdout);
    }
}
