// SPDX-License-Identifier: GPL-3.0-or-later

#include "worddbmeantestlookups.h"

#include "similarwords.h"
#include "vocabulary.h"
#include "worddb.h"

// Answers the lookups of a meaning-test question by passing each one to a helper built over the
// same word database. The entry lookup gives the word, its class and its meaning. The sentence
// lookup gives the example sentence, its texts and the word positions. The hard-word helper, which
// also gets the records connection, gives the notes. The similar-word choices go straight to
// GetLeisiword on the word database's connection. Results that the helpers write into
// out-parameters are returned as values where the interface asks for a return value.
WordDbMeanTestLookups::WordDbMeanTestLookups(const WordDb& words, QSqlDatabase records)
    : m_words(words)
    , m_entries(words)
    , m_sentences(words, records)
    , m_hardWords(words, records) {}

void WordDbMeanTestLookups::GetTestWordInfo2(qint32 senseId, EntryKind kind, QString& wordClass,
                                             QString& word, QString& cnMean) {
    // The entry lookup also fills in a phonetic text, which the interface has no place for, so it
    // is dropped here.
    QString partPhone;
    m_entries.GetTestWordInfo2(senseId, kind, wordClass, word, cnMean, partPhone);
}

void WordDbMeanTestLookups::GetExamSentID(qint32 senseId, EntryKind kind, qint32& sentId, int& sentKind) {
    m_sentences.GetExamSentID(senseId, kind, sentId, sentKind);
}

void WordDbMeanTestLookups::GetSentInfo(qint32 sentId, int sentKind, QString& enSent, QString& cnSent) {
    m_sentences.GetSentInfo(sentId, sentKind, enSent, cnSent);
}

QList<int> WordDbMeanTestLookups::GetPlace(EntryKind kind, qint32 senseId, qint32 sentId, int sentKind) {
    QList<int> places;
    m_sentences.GetPlace(kind, senseId, sentId, sentKind, places);
    return places;
}

QString WordDbMeanTestLookups::hHardWordMean(qint32 sentId, int sentKind, const QString& senseIds,
                                             EntryKind kind) {
    return m_hardWords.hHardWordMean(sentId, sentKind, senseIds, kind);
}

QStringList WordDbMeanTestLookups::GetLeisiword(qint32 senseId, qint32 sentId, const QString& word,
                                                EntryKind kind) {
    // Filled by the free function in the global namespace, which shares this method's name, on the
    // word database's own connection rather than through one of the member helpers.
    QStringList choices;
    ::GetLeisiword(m_words.connection(), senseId, sentId, word, kind, choices);
    return choices;
}
