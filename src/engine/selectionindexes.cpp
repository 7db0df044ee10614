// SPDX-License-Identifier: GPL-3.0-or-later

#include "selectionindexes.h"

#include "sql.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString indexStatement(const QString& table, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns)
        quoted.append(QuoteIdentifier(c));
    return u"CREATE INDEX IF NOT EXISTS "_s + QuoteIdentifier(u"yh_"_s + table + u'_' + columns.join(u'_')) +
           u" ON "_s + QuoteIdentifier(table) + u" ("_s + quoted.join(u", "_s) + u')';
}

QStringList statements(const QString& bookName, bool withBook) {
    QStringList s;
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
    for (const QString& sql : statements(bookName, withBook))
        Execute(records, sql);
}
