// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

class WordDb;

// Hard words of an example: linked words of difficulty 3 and more (2 and more in the 中考 and 职称
// books) that the user has no meaning record of. They decide which example a question shows and
// get a short gloss under it.
class HardWords {
public:
    // `records` is the current user's records connection.
    HardWords(const WordDb& words, QSqlDatabase records);

    // Difficulty from which a linked word counts as hard in book `bookName`.
    static int HardThreshold(const QString& bookName);

    // False when the first linked word of the example is hard, has no meaning record of the user,
    // is not one of the question's senses `wordIds` (plain comma list) and is none of "a", "an",
    // "sb's", "there be"; true otherwise. Throws its failure to the caller.
    bool hAllLearned(qint32 sentId, int sentKind, const QString& wordIds, EntryKind kind,
                     const QString& bookName) const;

    // The gloss of up to three hard words (difficulty 3 and more) of an example, in sentence order,
    // leaving out the question's own senses and the senses the user has a meaning record of:
    // "headword：classmeaning" joined by "；", meanings without bracketed notes. Empty when there is
    // none or on a failure (7105).
    QString hHardWordMean(qint32 sentId, int sentKind, const QString& wordIds, EntryKind kind) const;

private:
    // True when the user has a meaning record of sense `senseId` of kind `kind`.
    bool hasMeaningRecord(qint32 senseId, EntryKind kind) const;

    const WordDb& m_words;
    QSqlDatabase m_records;
};
