// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

class WordDb;

// The example sentences (sentence kind 1, table Sentences) and short example phrases (sentence
// kind 2, table Duanyu) of the word database: reading them, choosing the example of a question,
// where a word stands in an example and which word stands at a place.
//
// Outputs that the caller passes in keep their values when an operation finds nothing. Operations
// with a location code report their own failure through ReportError; GetFirstSent and hSentID
// throw theirs to the caller.
class SentenceLookup {
public:
    // `records` is the current user's records connection (the sentence notebook and the meaning
    // records); only GetRandomSentID reads it.
    SentenceLookup(const WordDb& words, QSqlDatabase records);

    // English and Chinese text of an example, trimmed. English starts empty; without a row the
    // Chinese keeps the caller's value (7095).
    void GetSentInfo(qint32 sentId, int sentKind, QString& enSent, QString& cnSent) const;

    // The example of a meaning question for item `itemId` of book `bookName`/`bookId`, with the
    // item's senses `wordIds` (plain comma list), its review count `times` and score sum `grips`.
    // `learnItem` is the learning item of the group being asked (1 meaning, 2 spelling, 3 dictation).
    //
    // A notebook entry (book 0) with a score below 2 keeps the sentence it was collected from.
    // Otherwise the item's examples are those of its book's sentence table, or, for an item that
    // has none there (other books, the notebook), the examples of its senses (WordSent and
    // WordPhrase, easiest first). A meaning question reviewed more than three times moves one
    // example further every second review; an example whose first linked word is a hard word the
    // user has not learned makes the choice fall back to a random earlier one. Nothing is written
    // when the item has no example; 0 in `sentId` then means none (7071).
    void GetRandomSentID(qint32 itemId, const QString& bookName, EntryKind kind, const QString& wordIds,
                         int times, float grips, int bookId, LearningItem learnItem, qint32& sentId,
                         int& sentKind, qint32& wordId) const;

    // The easiest example sentence of the first of the senses `wordIds` that has one. Throws.
    void GetFirstSent(const QString& wordIds, EntryKind kind, QString& enSent, QString& cnSent) const;
    // A random example sentence of sense `wordId` for a test (7083).
    void GetExamSentID(qint32 wordId, EntryKind kind, qint32& sentId, int& sentKind) const;
    // The positions (counted as in the link tables) of sense `wordId` in an example, in order; the
    // list is replaced (7096).
    void GetPlace(EntryKind kind, qint32 wordId, qint32 sentId, int sentKind, QList<int>& places) const;
    // The word at `position` of an example: headword, word class, meaning and phonetic; all four
    // start empty (7165).
    void GetSentWordInfo(qint32 sentId, int sentKind, int position, QString& word, QString& wordClass,
                         QString& cnMean, QString& phonetic) const;
    // The reading figure of an example: the distinct linked senses + 1 plus the links to single
    // words, compressed as f^0.85 + 1 above 3; 0 for sentence 0, an example without links or a
    // failure (7140).
    float hSentLength(qint32 sentId, int sentKind) const;
    // The first example sentence of sense `wordId`, or 0. Throws.
    qint32 hSentID(qint32 wordId, EntryKind kind) const;

private:
    const WordDb& m_words;
    QSqlDatabase m_records;
};
