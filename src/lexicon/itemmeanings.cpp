// SPDX-License-Identifier: GPL-3.0-or-later

#include "itemmeanings.h"

#include "guarded.h"
#include "jiaomi.h"
#include "lookups_p.h"
#include "sql.h"
#include "vocabulary.h"
#include "worddb.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using namespace lookups;

namespace {} // namespace

ItemMeanings::ItemMeanings(const WordDb& words, QSqlDatabase records)
    : m_words(words)
    , m_records(std::move(records)) {}

// For a word, the item is read from Words1 and its sense from Words. Any other kind looks the item
// ID up in Phrases and ignores `wordIds`.
QString ItemMeanings::meaningOfItem(qint32 itemId, const QString& wordIds, EntryKind kind) const {
    const QSqlDatabase db = m_words.connection();
    if (kind == EntryKind::Word) {
        Records item = QueryRows(db, u"SELECT CnMean FROM Words1 WHERE ID = ?"_s, {itemId});
        if (item.eof())
            return {};
        // An item of several senses has a combined meaning of its own.
        if (wordIds.contains(u','))
            return DecodeMeaning(itemId, item[0].toString());
        // A single sense: " 57 " trims to 57. A text that is not a number gives 0.
        const qint32 sense = wordIds.trimmed().toInt();
        Records row = QueryRows(db, u"SELECT WordClass, CnMean FROM Words WHERE ID = ?"_s, {sense});
        // An empty stored meaning gives an empty result, not a bare word class.
        if (row.eof() || row[1].toString().isEmpty())
            return {};
        // The class is prefixed with no separator, e.g. "n." and "书" give "n.书".
        return row[0].toString() + DecodeMeaning(sense, row[1].toString());
    }
    Records phrase = QueryRows(db, u"SELECT CnMean FROM Phrases WHERE ID = ?"_s, {itemId});
    return phrase.eof() ? QString() : DecodeMeaning(itemId, phrase[0].toString());
}

QString ItemMeanings::GetBookCnMean(qint32 itemId, const QString& wordIds, EntryKind kind, qint32 indexId,
                                    LearningItem learnItem) const {
    const QString context = u"ItemID:"_s + Number(itemId) + u",WordIDs:"_s + wordIds + u", IndexID:"_s +
                            Number(indexId) + u"Kind:"_s + Number(StoredNumber(kind)) + u","_s;
    return guarded(u"7067 ", context, QString(), [&] {
        qint32 item = itemId;
        QString senses = wordIds;
        // For a meaning group, the given item is shown as it is.
        if (learnItem != LearningItem::Meaning) {
            // Spelling and dictation show the meaning the user knows least of this headword.
            Records weakest = QueryRows(
                m_records,
                u"SELECT ItemID, WordIDs FROM MeanRec WHERE PXBH = ? ORDER BY Suxi ASC, RecID ASC LIMIT 1"_s,
                {indexId});
            // The lowest Suxi wins, with the earliest RecID breaking a tie. With no record, or a
            // null ItemID, the given item and senses stay.
            if (!weakest.eof() && !weakest[0].isNull()) {
                item = weakest[0].toInt();
                // The record's sense list is turned into the plain comma list that meaningOfItem
                // expects.
                senses = UnwrapIds(weakest[1].toString());
            }
        }
        return meaningOfItem(item, senses, kind);
    });
}

QString ItemMeanings::hMoreMean(const QString& bookName, qint32 itemId, qint32 indexId,
                                EntryKind kind) const {
    // This must come before `bookName` is spliced into the statement as a table name, so a name
    // outside the catalogue throws here.
    RequireBook(m_words, bookName);
    QList<std::pair<QString, qint32>> items; // (sense IDs, item ID)
    // Items of the same headword and kind from the user's copy of the book, in insertion order,
    // leaving out `itemId` itself.
    for (Records rows = QueryRows(m_records,
                                  u"SELECT WordIDs, ItemID FROM "_s + QuoteIdentifier(bookName) +
                                      u" WHERE IndexID = ? AND ZL = ? AND ItemID <> ? ORDER BY rowid"_s,
                                  {indexId, StoredNumber(kind), itemId});
         !rows.eof(); rows.next())
        items.append({rows[0].toString(), rows[1].toInt()});
    // Only words get the word database's items; a phrase's other meanings come from the book copy
    // alone.
    if (kind == EntryKind::Word) {
        for (Records rows =
                 QueryRows(m_words.connection(),
                           u"SELECT Words, ID FROM Words1 WHERE IndexID = ? ORDER BY ID"_s, {indexId});
             !rows.eof(); rows.next()) {
            const qint32 id = rows[1].toInt();
            // Items already taken from the book copy are compared by item ID only, so none is
            // added twice.
            const bool collected = std::any_of(items.cbegin(), items.cend(),
                                               [&](const auto& item) { return item.second == id; });
            // The Words column of Words1 serves as the sense list of these items.
            if (!collected && id != itemId)
                items.append({rows[0].toString(), id});
        }
    }
    // A single other item comes without "1) ". No items give an empty text, since the loop below
    // does not run.
    if (items.size() == 1)
        return meaningOfItem(items[0].second, items[0].first, kind);
    QString text;
    for (int i = 0; i < items.size(); ++i) {
        // An item whose meaning is missing still takes its number, e.g. "1) 书； 2) ".
        const QString meaning = meaningOfItem(items[i].second, items[i].first, kind);
        if (i > 0)
            text += u"； "_s;
        text += Number(i + 1) + u") "_s + meaning;
    }
    return text;
}
