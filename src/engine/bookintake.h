// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QSqlDatabase>
#include <QString>

class RecDB;
class WordDb;

// Takes entries of the current book into learning: each entry taken is marked in the user's copy
// of the book and gets one record in MeanRec, WordRec and DictRec, due at once.
class BookIntake {
public:
    // `bookName`/`bookId`: the current book (its copy must be in the records database).
    BookIntake(const WordDb& words, const RecDB& rec, QString bookName, int bookId);

    // Takes up to `addCnt` entries. Without `yuxi` (0) the next entries not taken yet, in book
    // order; from preview (`yuxi` non-zero, `itemId` > 0) the entry `itemId`/`kind`. `itemId` and
    // `kind` return the last entry handled. An entry that already has a meaning record counts as
    // handled without new records. The meaning record starts at the familiarity estimated from the
    // entry's frequency and difficulty, the spelling and dictation records at the headword's
    // estimate (dictation at most 3); they are marked as repeats when the headword already has a
    // spelling record in this book or the notebook. Each entry is taken whole or not at all; a
    // failure is reported (5018) and the entries taken before it stay taken.
    void GetNewWords(int addCnt, int yuxi, qint32& itemId, EntryKind& kind) const;

    // The starting meaning familiarity of a new entry of book `bookName` from its use count
    // (the summed frequency of its senses) and its difficulty.
    static float StartFamiliarity(const QString& bookName, int useCount, int difficulty);

private:
    struct Statements;
    // Takes one entry; false when there is none left to take.
    bool takeEntry(Statements& statements, int yuxi, qint32& itemId, EntryKind& kind) const;

    const WordDb& m_words;
    QSqlDatabase m_records;
    QString m_bookName;
    int m_bookId;
};
