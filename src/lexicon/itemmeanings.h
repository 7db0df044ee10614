// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

class WordDb;

// The meaning texts of learning items as a question shows them: the item's own meaning, and the
// other meanings of its headword in the book.
class ItemMeanings {
public:
    // `records` is the current user's records connection (meaning records, the user's book copies).
    ItemMeanings(const WordDb& words, QSqlDatabase records);

    // The meaning of item `itemId` (senses `wordIds`, plain comma list; headword `indexId`): the
    // item's combined meaning when it groups several senses, else its sense line (word class +
    // meaning), for a phrase the phrase's meaning. In a spelling or dictation group (`learnItem`
    // above 1) the headword's least familiar meaning record decides which item is meant. Empty
    // when the item is missing or on a failure (7067).
    QString GetBookCnMean(qint32 itemId, const QString& wordIds, EntryKind kind, qint32 indexId,
                          LearningItem learnItem) const;

    // The other meanings of headword `indexId` beside item `itemId`: those of the user's copy of
    // book `bookName`, then (for a word) its other items of the word database. One is returned as
    // it is; several are numbered "1) …； 2) …". Throws its failure to the caller, also when
    // `bookName` is not a book of the catalogue.
    QString hMoreMean(const QString& bookName, qint32 itemId, qint32 indexId, EntryKind kind) const;

private:
    // The meaning of one item; empty when its rows are missing.
    QString meaningOfItem(qint32 itemId, const QString& wordIds, EntryKind kind) const;

    const WordDb& m_words;
    QSqlDatabase m_records;
};
