// SPDX-License-Identifier: GPL-3.0-or-later

#include "auditcards.h"

#include "jiaomi.h"
#include "readonlyworddb.h"
#include "sql.h"
#include "wordschema.h"

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Caps the examples printed on each card; the examples line still reports how many there are in
// all.
constexpr int kExamplesShown = 3;

// One row of a book table. kind 1 marks a word and any other value a phrase. indexId is the key
// into the headword, phonetic and word-formation tables, and senseIds holds comma-separated sense
// ids.
struct BookRowRef {
    QString book;
    qint32 item = 0;
    int kind = 1;
    qint32 indexId = 0;
    QString senseIds;
    QString unit;
};

// Books come in OrderID order, and rows within each book by TitleID. The random draw picks
// positions in this list, so this fixed order is what makes one seed draw the same cards each
// time.
QList<BookRowRef> allBookRows(const ReadOnlyWordDb& db) {
    QStringList books;
    for (QSqlQuery q = db.run(u"SELECT BookName FROM Books ORDER BY OrderID"_s); q.next();)
        books.append(q.value(0).toString());
    QList<BookRowRef> rows;
    for (const QString& book : books) {
        // Table names come from the Books table, so they are quoted before going into the SQL.
        for (QSqlQuery q = db.run(u"SELECT ItemID, ZL, IndexID, WordIDs, DY FROM "_s + QuoteIdentifier(book) +
                                  u" ORDER BY TitleID"_s);
             q.next();) {
            rows.append({book, q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                         q.value(3).toString(), q.value(4).toString()});
        }
    }
    return rows;
}

// Kind 1 reads senses from Words; any other kind reads them from Phrases.
QString senseTable(int kind) {
    return kind == 1 ? u"Words"_s : u"Phrases"_s;
}

// Prints one card per call. printMeaning fills m_senseNames and printExamples reads it, so print
// calls them in that order. The map is kept from card to card.
class CardPrinter {
public:
    CardPrinter(const ReadOnlyWordDb& db, QTextStream& out)
        : m_db(db)
        , m_out(out) {}

    void print(int number, const BookRowRef& row) {
        m_out << u"#"_s << number << u"  "_s << row.book << u", unit "_s << row.unit << Qt::endl;
        printHeadword(row);
        printMeaning(row);
        printExamples(row);
        if (row.kind == 1)
            printEtymon(row.indexId);
        m_out << Qt::endl;
    }

private:
    void printHeadword(const BookRowRef& row) {
        // The stored word is decoded with the row's id and kind; a missing row prints as no
        // headword.
        QSqlQuery q =
            m_db.run(u"SELECT Word FROM Ciku1 WHERE DCBH = ? AND ZL = ?"_s, {row.indexId, row.kind});
        const QString word =
            q.next() ? DecodeEntryWord(row.indexId, qint16(row.kind), q.value(0).toString()).trimmed()
                     : QString();
        m_out << u"    "_s << (word.isEmpty() ? u"(no headword)"_s : word);
        if (row.kind == 1) {
            QSqlQuery p = m_db.run(u"SELECT Phonetic FROM WordPhone WHERE ID = ?"_s, {row.indexId});
            // A missing phonetic row and a NULL value both print as no phonetic.
            const QString phonetic = p.next() && !p.value(0).isNull()
                                         ? DecodePhonetic(p.value(0).toString()).trimmed()
                                         : QString();
            m_out << u"  ["_s << (phonetic.isEmpty() ? u"no phonetic"_s : phonetic) << u"]"_s;
        } else {
            m_out << u"  (phrase)"_s;
        }
        m_out << Qt::endl;
    }

    void printMeaning(const BookRowRef& row) {
        // Only words have an item-level meaning; phrases show just their senses.
        if (row.kind == 1) {
            QSqlQuery q = m_db.run(u"SELECT CnMean FROM Words1 WHERE ID = ?"_s, {row.item});
            m_out << u"    item meaning: "_s
                  << (q.next() ? DecodeMeaning(row.item, q.value(0).toString()) : u"(none)"_s) << Qt::endl;
        }
        QStringList senses;
        // SkipEmptyParts lets a trailing or doubled comma pass without producing an empty id. A
        // non-numeric id becomes 0 through toInt.
        for (const QString& id : row.senseIds.split(u',', Qt::SkipEmptyParts)) {
            const qint32 sense = id.trimmed().toInt();
            QSqlQuery q = m_db.run(u"SELECT WordClass, CnMean, Cnt, Nandu FROM "_s + senseTable(row.kind) +
                                       u" WHERE ID = ?"_s,
                                   {sense});
            // A sense id with no row is shown in its place, so the gap stays visible on the card.
            if (!q.next()) {
                senses.append(u"(missing sense %1)"_s.arg(sense));
                continue;
            }
            QString own;
            if (row.kind == 1) {
                QSqlQuery p = m_db.run(u"SELECT Phonetic FROM SensePhone WHERE ID = ?"_s, {sense});
                if (p.next())
                    own = u" ["_s + DecodePhonetic(p.value(0).toString()) + u"]"_s;
            }
            senses.append(q.value(0).toString() + DecodeMeaning(sense, q.value(1).toString()) + own +
                          u" (Cnt %1, Nandu %2)"_s.arg(q.value(2).toInt()).arg(q.value(3).toInt()));
            // Stores the class and meaning only, without phonetic or counts. This is the label
            // printed after each example of that sense.
            m_senseNames.insert(sense, q.value(0).toString() + DecodeMeaning(sense, q.value(1).toString()));
        }
        m_out << u"    senses: "_s << senses.join(u" | "_s) << Qt::endl;
    }

    void printExamples(const BookRowRef& row) {
        const QString table = SentenceBookTableName(row.book);
        // A book without a sentence table prints no examples line at all.
        if (table.isEmpty())
            return;
        struct Example {
            qint32 sense;
            qint32 id;
            int kind;
        };
        QList<Example> examples;
        // Gathers the examples of this item and kind in ID order, so the ones shown are those with
        // the lowest IDs.
        for (QSqlQuery q = m_db.run(u"SELECT WordID, SentID, SentKind FROM "_s + QuoteIdentifier(table) +
                                        u" WHERE ItemID = ? AND Kind = ? ORDER BY ID"_s,
                                    {row.item, row.kind});
             q.next();)
            examples.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
        m_out << u"    examples: "_s << examples.size() << Qt::endl;
        for (int i = 0; i < examples.size() && i < kExamplesShown; ++i) {
            const Example& e = examples[i];
            // Kind 1 texts are sentences and others are collocations, each kind in its own table.
            QSqlQuery q = m_db.run(u"SELECT EnSent, CnSent FROM "_s +
                                       (e.kind == 1 ? u"Sentences"_s : u"Duanyu"_s) + u" WHERE ID = ?"_s,
                                   {e.id});
            if (!q.next()) {
                m_out << u"      (missing text %1)"_s.arg(e.id) << Qt::endl;
                continue;
            }
            // A sense not seen by printMeaning gives an empty label, printed as [].
            m_out << u"      "_s << (e.kind == 1 ? u"sentence: "_s : u"collocation: "_s)
                  << DecodeSentence(e.id, q.value(0).toString(), qint16(e.kind)) << u"  "_s
                  << (q.value(1).toString().isEmpty() ? u"(no translation)"_s : q.value(1).toString())
                  << u"   ["_s << m_senseNames.value(e.sense) << u"]"_s << Qt::endl;
            // Similar-word choices are keyed by the example's sense and text id. They are read
            // from the word or the phrase table, chosen by the row's kind.
            QSqlQuery s =
                m_db.run(u"SELECT LeisiWords FROM "_s + (row.kind == 1 ? u"LeisiWord"_s : u"LeisiPhrase"_s) +
                             u" WHERE WordID = ? AND SentID = ?"_s,
                         {e.sense, e.id});
            if (s.next())
                m_out << u"        similar: "_s << DecodeSimilarWords(e.sense, s.value(0).toString())
                      << Qt::endl;
        }
    }

    void printEtymon(qint32 indexId) {
        // SY is matched against the index id in its text form.
        QSqlQuery q = m_db.run(u"SELECT ID, PHone, EtymonMean, Gouci FROM MainWords WHERE SY = ?"_s,
                               {QString::number(indexId)});
        if (!q.next())
            return;
        const qint32 id = q.value(0).toInt();
        m_out << u"    word formation: "_s << DecodeEtymon(id, q.value(1).toString()).trimmed() << u"  "_s
              << DecodeMeaning(id, q.value(2).toString()).trimmed();
        // Gouci is printed only when it is not NULL.
        if (!q.value(3).isNull())
            m_out << u"  ("_s << q.value(3).toString() << u')';
        m_out << Qt::endl;
    }

    const ReadOnlyWordDb& m_db;
    QTextStream& m_out;
    QHash<qint32, QString> m_senseNames;
};

} // namespace

void PrintAuditCards(const QString& dbPath, const AuditCardOptions& options, QTextStream& out) {
    const ReadOnlyWordDb db(dbPath);
    const QList<BookRowRef> rows = allBookRows(db);
    QRandomGenerator random(options.seed);
    QList<int> chosen;
    QSet<int> taken;
    // Capping at the row count lets the loop below end. With 0 rows nothing is drawn, and bounded
    // is never called.
    const int wanted = std::min(options.count, int(rows.size()));
    while (int(chosen.size()) < wanted) {
        // Draws indexes and rejects repeats. For example, with 3 rows and a count of 5, wanted is
        // 3, and the loop runs until all three indexes have appeared.
        const int pick = int(random.bounded(quint32(rows.size())));
        if (!taken.contains(pick)) {
            taken.insert(pick);
            chosen.append(pick);
        }
    }
    CardPrinter printer(db, out);
    out << u"Audit cards: "_s << chosen.size() << u" of "_s << rows.size() << u" book rows, seed "_s
        << options.seed << Qt::endl
        << Qt::endl;
    // Cards are numbered from 1 in draw order, not in book order.
    for (int i = 0; i < chosen.size(); ++i)
        printer.print(i + 1, rows[chosen[i]]);
}
