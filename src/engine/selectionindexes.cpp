// SPDX-License-Identifier: GPL-3.0-or-later

#include "selectionindexes.h"

#include "sql.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

struct Index {
    QString name;
    QString statement;
};

Index indexStatement(const QString& table, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns)
        quoted.append(QuoteIdentifier(c));
    const QString name = u"yh_"_s + table + u'_' + columns.join(u'_');
    return {name, u"CREATE INDEX IF NOT EXISTS "_s + QuoteIdentifier(name) + u" ON "_s +
                      QuoteIdentifier(table) + u" ("_s + quoted.join(u", "_s) + u')'};
}

QList<Index> statements(const QString& bookName, bool withBook) {
    QList<Index> s;
    for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s}) {
        s.append(indexStatement(table, {u"BookID"_s, u"Riqi2"_s})); // due items of a book
        s.append(indexStatement(table, {u"PXBH"_s, u"ZL"_s}));      // records of a headword
        s.append(indexStatement(table, {u"ItemID"_s, u"ZL"_s}));    // records of an item
        // Also scanned whole (instead of the table) when a sense is searched inside WordIDs.
        s.append(indexStatement(table, {u"WordIDs"_s, u"ZL"_s}));
    }
    // Covering indexes of the status-line and records-screen figures (review counts, familiarity
    // bands, points): they are answered from the index alone instead of reading every record.
    s.append(indexStatement(
        u"MeanRec"_s, {u"BookID"_s, u"ZL"_s, u"Sk"_s, u"Sc"_s, u"Cs"_s, u"Riqi2"_s, u"Hg"_s, u"Suxi"_s}));
    for (const QString& table : {u"WordRec"_s, u"DictRec"_s})
        s.append(indexStatement(table, {u"BookID"_s, u"ZL"_s, u"Cs"_s, u"Sc"_s, u"Suxi"_s}));
    if (withBook) {
        s.append(indexStatement(bookName, {u"ItemID"_s, u"ZL"_s}));
        s.append(indexStatement(bookName, {u"IndexID"_s, u"ZL"_s}));
        // The next entry to take: the first in book order that is not taken yet.
        s.append(indexStatement(bookName, {u"Yuxi"_s, u"TitleID"_s}));
        s.append(indexStatement(bookName, {u"Suxi"_s, u"TitleID"_s}));
    }
    return s;
}

} // namespace

void EnsureSelectionIndexes(const QSqlDatabase& records, const QString& bookName) {
    const bool withBook = !bookName.isEmpty() && TableExists(records, bookName);
    // One read tells which indexes exist: every group composition comes here, and a CREATE INDEX
    // statement is a write even when the index exists, which costs a journal round on every call.
    QSet<QString> existing;
    for (Records rows = QueryRows(records, u"SELECT name FROM sqlite_master WHERE type = 'index'"_s);
         !rows.eof(); rows.next())
        existing.insert(rows[0].toString());
    for (const Index& index : statements(bookName, withBook))
        if (!existing.contains(index.name))
            Execute(records, index.statement);
}
