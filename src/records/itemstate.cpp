// SPDX-License-Identifier: GPL-3.0-or-later

#include "itemstate.h"

#include "clock.h"
#include "datetext.h"
#include "guarded.h"
#include "recdb.h"
#include "recordhelpers_p.h"
#include "recordsschema.h"
#include "sql.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

// Preview, which asks no single item, works on all three items of an entry.
constexpr LearningItem kAllItems = LearningItem::None;
// StoredDecimal rounds the familiarity to this many places once, and the same value is written to
// every table.
constexpr int kFamiliarityDecimals = 3;

QString Notebook() {
    // The notebook table's name is placed into the SQL text rather than bound as a parameter, so
    // it is quoted.
    return QuoteIdentifier(kSentenceNotebook.toString());
}

// The record list form of an entry's word IDs: ,12,345,
QString EnclosedIDs(const QString& wordIDs) {
    // "12,345" becomes ",12,345", and a single ID 12 becomes ",12,". This is the form compared
    // with the WordIDs column.
    return u","_s + wordIDs + u","_s;
}

// The flag is used only in the failure context text.
QString Flag(bool value) {
    return value ? u"True"_s : u"False"_s;
}

} // namespace

void SetSuxidu(RecDB& rec, int bookID, const QString& bookName, qint32 titleID, qint32 itemID, qint32 indexID,
               EntryKind kind, float suxidu, LearningItem learnItem) {
    // The context only describes the call in a failure report; it takes no part in the statements.
    const QString context = u":BookID:"_s + QString::number(bookID) + u",ItemID:"_s +
                            QString::number(itemID) + u",Kind:"_s + QString::number(StoredNumber(kind)) +
                            u",Suxidu:"_s + NumberText(suxidu);
    guarded(u"6025 ", context, [&] {
        const QSqlDatabase db = rec.records();
        const double s = StoredDecimal(suxidu, kFamiliarityDecimals);
        // All updates share one transaction, and commit is reached only when every statement
        // before it has succeeded.
        Transaction transaction(db);
        // Book 0 is the notebook. Its row is found by the title ID, and this update comes in
        // addition to the record updates below.
        if (bookID == 0)
            Execute(db, u"UPDATE "_s + Notebook() + u" SET Suxi = ? WHERE NoteTitleID = ?"_s, {s, titleID});
        // Spelling and dictation records are found by PXBH, which is given the index ID. Every
        // other item goes to the book copy and MeanRec by item ID.
        if (learnItem == LearningItem::Spelling || learnItem == LearningItem::Dictation) {
            Execute(db,
                    u"UPDATE "_s + LearnRecTable(learnItem) + u" SET Suxi = ? WHERE PXBH = ? AND ZL = ?"_s,
                    {s, indexID, StoredNumber(kind)});
        } else {
            // CheckedBookTable is called only for a positive book ID. For book 0 or a negative ID,
            // only MeanRec is updated.
            if (bookID > 0)
                Execute(db,
                        u"UPDATE "_s + CheckedBookTable(rec, bookName) +
                            u" SET Suxi = ? WHERE ItemID = ? AND ZL = ?"_s,
                        {s, itemID, StoredNumber(kind)});
            Execute(db, u"UPDATE MeanRec SET Suxi = ? WHERE ItemID = ? AND ZL = ?"_s,
                    {s, itemID, StoredNumber(kind)});
        }
        transaction.commit();
    });
}

void SetDelWord(RecDB& rec, int bookID, const QString& bookName, qint32 itemID, qint32 wordID, qint32 indexID,
                EntryKind wordKind, bool delState, LearningItem learnItem) {
    const QString context = u"BookID:"_s + QString::number(bookID) + u",ItemID:"_s + QString::number(itemID) +
                            u",WordKind:"_s + QString::number(StoredNumber(wordKind)) + u",Del:"_s +
                            Flag(delState);
    guarded(u"6120 ", context, [&] {
        const QSqlDatabase db = rec.records();
        // The flag is written as the integer 1 or 0 into every table below.
        const int f = delState ? 1 : 0;
        Transaction transaction(db);
        if (bookID == 0)
            Execute(db, u"UPDATE "_s + Notebook() + u" SET Sc = ? WHERE WordID = ? AND Kind = ?"_s,
                    {f, wordID, StoredNumber(wordKind)});
        // kAllItems passes all three tests below, so a single call updates the meaning, spelling
        // and dictation records together.
        if (learnItem == LearningItem::Meaning || learnItem == kAllItems) {
            if (bookID > 0) {
                Execute(db,
                        u"UPDATE "_s + CheckedBookTable(rec, bookName) +
                            u" SET Sc = ? WHERE ItemID = ? AND ZL = ?"_s,
                        {f, itemID, StoredNumber(wordKind)});
                Execute(db, u"UPDATE MeanRec SET Sc = ? WHERE ItemID = ? AND ZL = ?"_s,
                        {f, itemID, StoredNumber(wordKind)});
            } else {
                // A notebook entry has no book copy and no item number: its record is found by its word.
                Execute(db, u"UPDATE MeanRec SET Sc = ? WHERE WordIDs = ? AND ZL = ?"_s,
                        {f, EnclosedIDs(QString::number(wordID)), StoredNumber(wordKind)});
            }
        }
        // Spelling records are found by PXBH with the index ID, whichever book is given.
        if (learnItem == LearningItem::Spelling || learnItem == kAllItems)
            Execute(db, u"UPDATE WordRec SET Sc = ? WHERE PXBH = ? AND ZL = ?"_s,
                    {f, indexID, StoredNumber(wordKind)});
        if (learnItem == LearningItem::Dictation || learnItem == kAllItems)
            Execute(db, u"UPDATE DictRec SET Sc = ? WHERE PXBH = ? AND ZL = ?"_s,
                    {f, indexID, StoredNumber(wordKind)});
        transaction.commit();
    });
}

void SetDelWord1(RecDB& rec, int bookID, const QString& bookName, LearningItem learnKind, EntryKind wordKind,
                 qint32 itemID, const QString& wordIDs, qint32 indexID) {
    const QString context = u"BookID:"_s + QString::number(bookID) + u",LearnKind:"_s +
                            QString::number(StoredNumber(learnKind)) + u",ItemId: "_s +
                            QString::number(itemID) + u",WordID: '"_s + wordIDs + u"'"_s;
    guarded(u"6115 ", context, [&] {
        const QSqlDatabase db = rec.records();
        // The book table is resolved once, before the transaction, and is reused for both
        // databases. It stays empty when the book ID is below 1, where no statement uses it.
        QString bookTable;
        if (bookID >= 1)
            bookTable = CheckedBookTable(rec, bookName);
        {
            Transaction transaction(db);
            if (learnKind == LearningItem::Meaning) {
                // A book entry is found by its item ID. For book 0 or a negative ID, the entry is
                // found by its enclosed word IDs.
                if (bookID >= 1)
                    Execute(db, u"UPDATE MeanRec SET Sc = 1 WHERE ItemID = ? AND ZL = ?"_s,
                            {itemID, StoredNumber(wordKind)});
                else
                    Execute(db, u"UPDATE MeanRec SET Sc = 1 WHERE WordIDs = ? AND ZL = ?"_s,
                            {EnclosedIDs(wordIDs), StoredNumber(wordKind)});
            } else {
                Execute(db,
                        u"UPDATE "_s + LearnRecTable(learnKind) + u" SET Sc = 1 WHERE PXBH = ? AND ZL = ?"_s,
                        {indexID, StoredNumber(wordKind)});
            }
            // Book 0 marks its notebook row, and a positive book ID deletes the row from the
            // user's book copy. A negative ID does neither.
            if (bookID == 0)
                Execute(db, u"UPDATE "_s + Notebook() + u" SET Sc = 1 WHERE WordID = ? AND Kind = ?"_s,
                        {wordIDs, StoredNumber(wordKind)});
            else if (bookID >= 1)
                Execute(db, u"DELETE FROM "_s + bookTable + u" WHERE ItemID = ? AND ZL = ?"_s,
                        {itemID, StoredNumber(wordKind)});
            transaction.commit();
        }
        // The entry leaves the book of the word database too, so that no user meets it again.
        if (bookID >= 1)
            Execute(rec.wordDb(), u"DELETE FROM "_s + bookTable + u" WHERE ItemID = ? AND ZL = ?"_s,
                    {itemID, StoredNumber(wordKind)});
    });
}

void SetDelWord2(RecDB& rec, LearningItem learnKind, EntryKind kind, qint32 wordID, qint32 itemID, int bookID,
                 const QString& bookName, qint32 indexID) {
    guarded(u"6117 ",
            u"LearnKind:"_s + QString::number(StoredNumber(learnKind)) + u",IndexID: "_s +
                QString::number(indexID),
            [&] {
                const QSqlDatabase db = rec.records();
                Transaction transaction(db);
                // Only bookID >= 1 selects the book branch, so book 0 and any negative ID take the
                // notebook branch below.
                if (learnKind == LearningItem::Spelling || learnKind == LearningItem::Dictation) {
                    Execute(db,
                            u"UPDATE "_s + LearnRecTable(learnKind) +
                                u" SET Sc = 1 WHERE PXBH = ? AND ZL = ?"_s,
                            {indexID, StoredNumber(kind)});
                } else if (bookID >= 1) {
                    Execute(db,
                            u"UPDATE "_s + CheckedBookTable(rec, bookName) +
                                u" SET Sc = 1 WHERE ItemID = ? AND ZL = ?"_s,
                            {itemID, StoredNumber(kind)});
                    Execute(db, u"UPDATE MeanRec SET Sc = 1 WHERE ItemID = ? AND ZL = ?"_s,
                            {itemID, StoredNumber(kind)});
                } else {
                    // The notebook row is found by word ID and kind, and its MeanRec record by the
                    // word ID enclosed in commas.
                    Execute(db, u"UPDATE "_s + Notebook() + u" SET Sc = 1 WHERE WordID = ? AND Kind = ?"_s,
                            {wordID, StoredNumber(kind)});
                    Execute(db, u"UPDATE MeanRec SET Sc = 1 WHERE WordIDs = ? AND ZL = ?"_s,
                            {EnclosedIDs(QString::number(wordID)), StoredNumber(kind)});
                }
                transaction.commit();
            });
}

bool hIsRepeat(RecDB& rec, LearningItem learnKind, qint32 indexID, qint32 itemID, EntryKind kind, int bookID,
               const QString& wordIDs) {
    const QString context = u"LearnKind:"_s + QString::number(StoredNumber(learnKind)) + u",IndexID:"_s +
                            QString::number(indexID) + u",ItemID:"_s + QString::number(itemID) + u",Kind:"_s +
                            QString::number(StoredNumber(kind));
    return guarded(u"6105 ", context, false, [&] {
        QVariant count;
        // For spelling and dictation, the count is of records with the same headword in this book
        // or the notebook (BookID 0). For meaning, it is of records with the same item or the same
        // word IDs, of this kind.
        if (learnKind == LearningItem::Spelling || learnKind == LearningItem::Dictation)
            count = QueryValue(rec.records(),
                               u"SELECT count(*) FROM "_s + LearnRecTable(learnKind) +
                                   u" WHERE PXBH = ? AND (BookID = ? OR BookID = 0)"_s,
                               {indexID, bookID}, 0);
        else
            count = QueryValue(rec.records(),
                               u"SELECT count(*) FROM MeanRec WHERE (ItemID = ? OR WordIDs = ?) AND ZL = ?"_s,
                               {itemID, EnclosedIDs(wordIDs), StoredNumber(kind)}, 0);
        // Any count above zero means a duplicate. A failure returns the fallback false, so the
        // caller then treats the item as new.
        return count.toInt() > 0;
    });
}

void EraseRec(RecDB& rec, const QString& bookName) {
    // An empty book name returns before anything is done, and no failure is reported.
    if (bookName.isEmpty())
        return;
    guarded(u"6245 ", QString(), [&] {
        const QSqlDatabase db = rec.records();
        const QString book = CheckedBookTable(rec, bookName);
        // One timestamp is taken for every reset row, so Riqi1 and Riqi2 are equal everywhere. For
        // example, 2024-12-11 09:05 becomes 202412110905.
        const qint64 now = DateNumber(CurrentClock().now());
        Transaction transaction(db);
        // Every row of the current book's copy is reset, with no WHERE clause.
        Execute(db, u"UPDATE "_s + book + u" SET Yuxi = 0, Suxi = -1, Sc = 0"_s);
        Execute(db, u"UPDATE Users SET sysj = 0, Lastsj = 0"_s);
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
            Execute(db, u"DELETE FROM "_s + table + u" WHERE RecID > 0 AND BookID > 0"_s);
        Execute(db, u"DELETE FROM ExamRec WHERE ID > 0"_s);
        // Notebook entries stay, as new and due at once.
        Execute(
            db,
            u"UPDATE MeanRec SET Riqi1 = ?, Riqi2 = ?, Stage = 1, Jg = 0, Pjg = 0, Cs = 0, Suxi = 0, Jfs = 0,"
            u" Ljf = 0, Pjf = 0, Hg = 0 WHERE BookID = 0"_s,
            {now, now});
        // WordRec and DictRec get the same reset as MeanRec, except for Stage, which is set only
        // in MeanRec.
        for (const QString& table : {u"WordRec"_s, u"DictRec"_s})
            Execute(db,
                    u"UPDATE "_s + table +
                        u" SET Riqi1 = ?, Riqi2 = ?, Jg = 0, Pjg = 0, Cs = 0, Suxi = 0, Jfs = 0, Ljf = 0, "
                        u"Pjf = 0,"
                        u" Hg = 0 WHERE BookID = 0"_s,
                    {now, now});
        Execute(db, u"UPDATE Options SET OptValue = '0' WHERE OptName LIKE 'YuxiLastID%'"_s);
        // Any option whose name contains the part anywhere is deleted, for example the day option
        // 20241211Gesu.
        for (const QString& part : {u"Gesu"_s, u"Jifen"_s, u"Sancu"_s})
            Execute(db, u"DELETE FROM Options WHERE OptName LIKE ?"_s, {QString(u"%"_s + part + u"%"_s)});
        transaction.commit();
    });
}
