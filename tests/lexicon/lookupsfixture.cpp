// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookupsfixture.h"

#include "fixturelexicon.h"
#include "sql.h"

#include <QDir>

using namespace Qt::StringLiterals;

// Gives each lookup test its own folder copy of the fixture word database, opened through WordDb,
// and a fresh SQLite records database beside it with empty MeanRec and sentence-notebook tables.
// The helpers find headword and sense IDs in the word copy, add meaning records, copy a book table
// across and run statements on the word copy. Reports gathered by the reporter must be drained
// with takeReports, since TearDown turns every one still held into a test failure.
void LookupFixture::SetUp() {
    folder = CopyOfFixtureProgramFolder();
    words = std::make_unique<WordDb>(folder);
    words->ConnWordDB();
    ASSERT_TRUE(words->isOpen());
    // Qt replaces an existing connection when addDatabase reuses its name, so the static counter
    // gives each fixture its own name: lookups-records-1, lookups-records-2 and so on.
    static int connections = 0;
    m_connection = u"lookups-records-%1"_s.arg(++connections);
    records = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    records.setDatabaseName(QDir(folder).filePath(u"records.dat"_s));
    ASSERT_TRUE(records.open());
    Execute(records, u"PRAGMA synchronous = OFF"_s);
    Execute(records,
            u"CREATE TABLE MeanRec (RecID INTEGER PRIMARY KEY AUTOINCREMENT, WordIDs TEXT, ItemID INTEGER,"
            u" ZL INTEGER, PXBH INTEGER, Suxi REAL)"_s);
    Execute(records,
            u"CREATE TABLE \"例句生词笔记本\" (NoteTitleID INTEGER PRIMARY KEY AUTOINCREMENT, Word TEXT,"
            u" WordID INTEGER, Kind INTEGER, SentID INTEGER, SentKind INTEGER)"_s);
}

void LookupFixture::TearDown() {
    for (const auto& m : reporter.messages)
        ADD_FAILURE() << "unexpected report: " << m.text.toStdString();
    records.close();
    // The handle is dropped before removeDatabase, which otherwise warns that the connection is
    // still in use.
    records = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    words.reset();
}

qint32 LookupFixture::indexId(const QString& headword) const {
    const QString sql = headword.contains(u' ') ? u"SELECT ID FROM PhraseIndex WHERE Word = ?"_s
                                                : u"SELECT ID FROM WordPhone WHERE Word = ?"_s;
    return QueryValue(word(), sql, {headword}, 0).toInt();
}

qint32 LookupFixture::senseId(const QString& headword, int number) const {
    const QString table = headword.contains(u' ') ? u"Phrases"_s : u"Words"_s;
    Records rows = QueryRows(word(), u"SELECT ID FROM "_s + table + u" WHERE IndexID = ? ORDER BY ID"_s,
                             {indexId(headword)});
    // Rows are counted from 1, so number 2 of a headword whose senses have IDs 40 and 41 gives 41;
    // a number past the last sense, or below 1, gives 0.
    for (int i = 1; !rows.eof(); rows.next(), ++i) {
        if (i == number)
            return rows[0].toInt();
    }
    return 0;
}

void LookupFixture::addMeaningRecord(const QString& wordIds, EntryKind kind, qint32 index,
                                     const QVariant& itemId, double suxi) {
    Execute(records, u"INSERT INTO MeanRec (WordIDs, ItemID, ZL, PXBH, Suxi) VALUES (?, ?, ?, ?, ?)"_s,
            {QString(u","_s + wordIds + u","_s), itemId, StoredNumber(kind), index, suxi});
}

void LookupFixture::copyBook(const QString& bookName) {
    // Attaching the word file as w lets one CREATE TABLE ... AS SELECT copy the book into the
    // records database; book names such as kZhongkao are quoted because they are not plain
    // identifiers.
    Execute(records, u"ATTACH DATABASE ? AS w"_s, {QDir(folder).filePath(u"Words7.dat"_s)});
    Execute(records, u"CREATE TABLE main."_s + QuoteIdentifier(bookName) + u" AS SELECT * FROM w."_s +
                         QuoteIdentifier(bookName));
    Execute(records, u"DETACH DATABASE w"_s);
}

void LookupFixture::executeOnWords(const QString& sql, const QVariantList& params) const {
    Execute(word(), sql, params);
}

QStringList LookupFixture::takeReports() {
    QStringList texts;
    for (const auto& m : reporter.messages)
        texts.append(m.text);
    reporter.messages.clear();
    return texts;
}
