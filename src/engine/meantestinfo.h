// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>

// The word-database lookups that loading a meaning-test question needs. WordDbMeanTestLookups
// answers them from the word database; tests give fixed answers.
class MeanTestLookups {
public:
    virtual ~MeanTestLookups() = default;
    // Word class, word and meaning of the sense `senseId` of kind `kind` (1 word, 2 phrase).
    virtual void GetTestWordInfo2(qint32 senseId, EntryKind kind, QString& wordClass, QString& word,
                                  QString& cnMean) = 0;
    // A random example sentence of the sense, and its sentence kind.
    virtual void GetExamSentID(qint32 senseId, EntryKind kind, qint32& sentId, int& sentKind) = 0;
    // English and Chinese text of a sentence.
    virtual void GetSentInfo(qint32 sentId, int sentKind, QString& enSent, QString& cnSent) = 0;
    // Positions of the sense's words in the sentence.
    virtual QList<int> GetPlace(EntryKind kind, qint32 senseId, qint32 sentId, int sentKind) = 0;
    // Notes on the hard words of the sentence, the entry's own senses `senseIds` left out.
    virtual QString hHardWordMean(qint32 sentId, int sentKind, const QString& senseIds, EntryKind kind) = 0;
    // The word followed by up to two similar words.
    virtual QStringList GetLeisiword(qint32 senseId, qint32 sentId, const QString& word, EntryKind kind) = 0;
};

// Loads everything a meaning-test question shows for the sense `WordID` of kind `Kind` of `ask`:
// word, class, meaning, an example sentence with the positions of the entry's words in it, the
// notes on its hard words, and the choice list `jLeisiWord` (the word and two similar words).
// The test builder drops a question whose choice list holds fewer than three words or that has
// no sentence. On a failure (reported, 7170) the question is left as it was.
void GetMeanTestInfo(MeanTestLookups& lookups, Ask& ask);
