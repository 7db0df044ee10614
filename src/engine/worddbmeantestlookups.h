// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "entrylookup.h"
#include "hardwords.h"
#include "meantestinfo.h"
#include "sentencelookup.h"
#include "vocabulary.h"

#include <QSqlDatabase>

class WordDb;

// The lookups of a meaning-test question answered from the word database, with the current
// user's records for the hard-word notes.
class WordDbMeanTestLookups final : public MeanTestLookups {
public:
    WordDbMeanTestLookups(const WordDb& words, QSqlDatabase records);

    void GetTestWordInfo2(qint32 senseId, EntryKind kind, QString& wordClass, QString& word,
                          QString& cnMean) override;
    void GetExamSentID(qint32 senseId, EntryKind kind, qint32& sentId, int& sentKind) override;
    void GetSentInfo(qint32 sentId, int sentKind, QString& enSent, QString& cnSent) override;
    QList<int> GetPlace(EntryKind kind, qint32 senseId, qint32 sentId, int sentKind) override;
    QString hHardWordMean(qint32 sentId, int sentKind, const QString& senseIds, EntryKind kind) override;
    QStringList GetLeisiword(qint32 senseId, qint32 sentId, const QString& word, EntryKind kind) override;

private:
    // Held by reference, so the WordDb given to the constructor must outlive this object;
    // GetLeisiword uses its connection directly.
    const WordDb& m_words;
    // These helpers are built in the order they are declared, all over the same WordDb. The
    // sentence and hard-word helpers also take the records connection; the hard words need it for
    // the current user's notes.
    EntryLookup m_entries;
    SentenceLookup m_sentences;
    HardWords m_hardWords;
};
