// SPDX-License-Identifier: GPL-3.0-or-later

#include "longtimeuser.h"

#include "datetext.h"
#include "loginpassword.h"
#include "sql.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// The constructor registers the word database under this connection name, and the destructor
// removes it again under the same name.
constexpr auto kConnection = QStringView(u"bench-words");
// Every 50th record is a notebook word, every fourth of the others belongs to another book.
constexpr int kNotebookEvery = 50;
constexpr int kOtherBookEvery = 4;
constexpr int kOtherBookID = 1;
// Passed and deleted records, spread through the table.
constexpr int kPassedEvery = 97;
constexpr int kDeletedEvery = 31;
// Every fifth entry is a phrase.
constexpr int kPhraseEvery = 5;

} // namespace

const QString LongTimeUserFolder::kBook = u"高考英语大纲词汇及常用词组"_s;

// The word database is built first: the user tables, the Books row and the book's own table,
// filled only when the shape asks for entries. Then the RecDB is made on that folder and
// connection, User1's records file is created, and the records are filled into it.
LongTimeUserFolder::LongTimeUserFolder(const Shape& shape) {
    folder = dir.path();
    word = QSqlDatabase::addDatabase(u"QSQLITE"_s, kConnection.toString());
    word.setDatabaseName(QDir(folder).filePath(u"Words7.dat"_s));
    word.open();
    Execute(word, u"CREATE TABLE Users (Name TEXT COLLATE NOCASE)"_s);
    Execute(word, u"CREATE TABLE LastUser (UserName TEXT)"_s);
    Execute(word, u"CREATE TABLE Phones (IsFull TEXT)"_s);
    Execute(word,
            u"CREATE TABLE Books (ID INTEGER PRIMARY KEY, BookName TEXT COLLATE NOCASE, OrderID INTEGER)"_s);
    Execute(word, u"INSERT INTO Books(ID, BookName, OrderID) VALUES (?, ?, 2)"_s, {kBookID, kBook});
    Execute(word,
            u"CREATE TABLE "_s + QuoteIdentifier(kBook) +
                u" (ID INTEGER PRIMARY KEY, TitleID INTEGER, ItemID INTEGER, ZL INTEGER, IndexID INTEGER,"
                u" WordIDs TEXT, DY TEXT, Yuxi INTEGER DEFAULT 0, Suxi REAL DEFAULT -1,"
                u" SC INTEGER DEFAULT 0)"_s);
    if (shape.bookEntries)
        fillBook();
    rec = std::make_unique<RecDB>(folder, word);
    rec->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString());
    fillRecords(shape);
}

// rec is reset before the word connection closes because it was handed that connection. Both
// handles are let go before removeDatabase, since Qt warns about a connection that is still in
// use.
LongTimeUserFolder::~LongTimeUserFolder() {
    rec.reset();
    word.close();
    word = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnection.toString());
}

void LongTimeUserFolder::fillBook() {
    Transaction t(word);
    // Entry i gets ItemID, IndexID and TitleID i and WordIDs ",i,"; every fifth entry has ZL 2
    // (phrase), the others 1.
    for (int i = 1; i <= kBookEntries; ++i)
        Execute(word,
                u"INSERT INTO "_s + QuoteIdentifier(kBook) +
                    u" (TitleID, ItemID, ZL, IndexID, WordIDs, DY) VALUES (?, ?, ?, ?, ?, '1')"_s,
                {i, i, i % kPhraseEvery == 0 ? 2 : 1, i, QString(u","_s + QString::number(i) + u","_s)});
    t.commit();
}

void LongTimeUserFolder::fillRecords(const Shape& shape) {
    const QSqlDatabase db = rec->records();
    Transaction t(db);
    for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s}) {
        const bool meaning = table == u"MeanRec";
        for (int i = 1; i <= kRecordsPerTable; ++i) {
            // Items wrap around the book: with 5 000 entries, record 5001 maps back to item 1.
            const int item = (i - 1) % kBookEntries + 1;
            const int cs = i % 7;
            // The notebook test comes first, so record 100 is a notebook word (BookID 0) and not
            // the other book. Record 8 goes to book 1, and record 7 to kBookID.
            const int book =
                i % kNotebookEvery == 0 ? 0 : (i % kOtherBookEvery == 0 ? kOtherBookID : kBookID);
            // Cs runs 0..6 and Jfs equals it, Suxi runs 0.0..5.9, and only MeanRec gets the extra
            // Stage column, set to 1. Record 3007 is both passed (Hg) and deleted (Sc).
            Execute(
                db,
                u"INSERT INTO "_s + table +
                    u" (TitleID, WordIDs, ItemID, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, Sk, PXBH,"
                    u" ZL, BookID, DY, Hg, Sc"_s +
                    (meaning ? u", Stage) "_s : u") "_s) +
                    u"VALUES (?, ?, ?, ?, ?, 600, 300, ?, ?, ?, 1, 1, 3, ?, ?, ?, '1', ?, ?"_s +
                    (meaning ? u", 1)"_s : u")"_s),
                {item, QString(u","_s + QString::number(item) + u","_s), item, shape.lastReview(i),
                 shape.dueTime(i), cs, (i % 60) / 10.0, cs * 1.0, item, item % kPhraseEvery == 0 ? 2 : 1,
                 book, i % kPassedEvery == 0 ? 1 : 0, i % kDeletedEvery == 0 ? 1 : 0});
        }
    }
    // Each day gets three options keyed by its day number plus Gesu, Sancu or Jifen, each holding
    // the day's index from firstDay.
    QDate day = shape.firstDay;
    for (int i = 0; i < kDaysOfOptions; ++i, day = day.addDays(1))
        for (const QString& what : {u"Gesu"_s, u"Sancu"_s, u"Jifen"_s})
            Execute(db, u"INSERT INTO Options(OptName, OptValue) VALUES (?, ?)"_s,
                    {QString(QString::number(DayNumber(day)) + what), QString::number(i)});
    t.commit();
}
