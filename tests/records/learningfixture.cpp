// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningfixture.h"

#include "sql.h"

#include <QSqlField>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

// The base SetUp runs first, User1 is created before AddSiftWord copies the kGaokao book, and any
// report raised along the way stops the test before its body runs.
void LearningFixture::SetUp() {
    RecordsFixture::SetUp();
    createFirstUser();
    // The tests write many small rows; waiting for the disk after each would only slow them down.
    Execute(rec->records(), u"PRAGMA synchronous = OFF"_s);
    ASSERT_TRUE(rec->AddSiftWord(kGaokao));
    ASSERT_TRUE(reporter.messages.isEmpty());
}

// Inserts a never-answered record: TitleID is itemID - 100 (101 gives 1), Riqi1 and Riqi2 both
// hold the creation stamp, every counter is 0, PXBH gets the index ID and ZL the kind's stored
// number; the new RecID is read back as max(RecID).
qint32 LearningFixture::addRecord(const QString& table, const NewRecord& r) {
    const QSqlDatabase db = rec->records();
    // Created at 15:00 of the fixture's day, the minutes set to 00.
    const qint64 created = 202412111500;
    // Only MeanRec gets the extra Stage column, set to 1.
    const bool meaning = table == u"MeanRec";
    Execute(
        db,
        u"INSERT INTO "_s + table +
            u" (TitleID, WordIDs, ItemID, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, Sk, PXBH, ZL,"
            u" BookID, DY"_s +
            (meaning ? u", Stage) "_s : u") "_s) +
            u"VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, ?, ?, ?, '1'"_s + (meaning ? u", 1)"_s : u")"_s),
        {r.itemID - 100, r.wordIDs, r.itemID, created, created, r.indexID, StoredNumber(r.kind), r.bookID});
    return QueryValue(db, u"SELECT max(RecID) FROM "_s + table).toInt();
}

// Runs one UPDATE per entry, with the key spliced in as the column name and the value bound;
// entries are applied in the map's key order.
void LearningFixture::setColumns(const QString& table, qint32 recId, const QVariantMap& values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        Execute(rec->records(), u"UPDATE "_s + table + u" SET "_s + it.key() + u" = ? WHERE RecID = ?"_s,
                {it.value(), recId});
}

// Adds an 'apple' row with SentID 7, Yuxi 1 and Suxi 0 for the given word and kind, and takes the
// highest NoteTitleID as the new row's.
qint32 LearningFixture::addNoteRow(qint32 wordID, EntryKind kind) {
    const QSqlDatabase db = rec->records();
    Execute(db,
            u"INSERT INTO 例句生词笔记本 (Word, CnMean, WordID, Kind, SentID, SentKind, Yuxi, Suxi)"
            u" VALUES ('apple', '苹果', ?, ?, 7, 1, 1, 0)"_s,
            {wordID, StoredNumber(kind)});
    return QueryValue(db, u"SELECT max(NoteTitleID) FROM 例句生词笔记本"_s).toInt();
}

QVariantMap LearningFixture::row(const QString& table, const QString& where,
                                 const QVariantList& params) const {
    Records rows = QueryRows(rec->records(),
                             u"SELECT * FROM "_s + QuoteIdentifier(table) + u" WHERE "_s + where, params);
    QVariantMap result;
    if (rows.eof())
        return result;
    // Records has no field list of its own: read the columns by name from the table's schema.
    Records columns = QueryRows(rec->records(), u"SELECT name FROM pragma_table_info(?)"_s, {table});
    for (; !columns.eof(); columns.next()) {
        const QString name = columns.value(0).toString();
        result.insert(name, rows.value(name));
    }
    return result;
}

QVariantMap LearningFixture::record(const QString& table, qint32 recId) const {
    return row(table, u"RecID = ?"_s, {recId});
}

QVariant LearningFixture::value(const QString& sql, const QVariantList& params) const {
    return QueryValue(rec->records(), sql, params);
}

QString LearningFixture::content() const {
    QString text;
    for (const QString& table : tableNames(rec->records())) {
        text += u"== "_s + table + u'\n';
        Records columns = QueryRows(rec->records(), u"SELECT name FROM pragma_table_info(?)"_s, {table});
        int count = 0;
        for (; !columns.eof(); columns.next())
            ++count;
        Records rows =
            QueryRows(rec->records(), u"SELECT * FROM "_s + QuoteIdentifier(table) + u" ORDER BY rowid"_s);
        for (; !rows.eof(); rows.next()) {
            for (int i = 0; i < count; ++i)
                text += rows.value(i).toString() + u'|';
            text += u'\n';
        }
    }
    return text;
}
