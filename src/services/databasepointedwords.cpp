// SPDX-License-Identifier: GPL-3.0-or-later

#include "databasepointedwords.h"

#include "clock.h"
#include "datetext.h"
#include "entrylookup.h"
#include "failure.h"
#include "formmatch.h"
#include "guarded.h"
#include "recdb.h"
#include "sentencelookup.h"
#include "sentencenotebook.h"
#include "worddb.h"
#include "wordformtables.h"

using namespace Qt::StringLiterals;

// Only stores the two getters and calls neither, so this object can be built before the session
// has opened either database.
DatabasePointedWords::DatabasePointedWords(std::function<WordDb*()> words, std::function<RecDB*()> records)
    : m_words(std::move(words))
    , m_records(std::move(records)) {}

DatabasePointedWords::~DatabasePointedWords() = default;

// Returns an all-empty PointedWord when either database is missing or closed, rather than
// throwing; otherwise SentenceLookup fills the four fields through its output parameters.
PointedWord DatabasePointedWords::wordAt(qint32 sentId, int sentKind, int position) {
    PointedWord pointed;
    WordDb* words = m_words();
    RecDB* records = m_records();
    if (!words || !words->isOpen() || !records || !records->isOpen())
        return pointed;
    SentenceLookup(*words, records->records())
        .GetSentWordInfo(sentId, sentKind, position, pointed.word, pointed.wordClass, pointed.cnMean,
                         pointed.phonetic);
    return pointed;
}

CollectOutcome DatabasePointedWords::collect(qint32 sentId, int sentKind, const QString& word,
                                             const QString& shownMean) {
    WordDb* words = m_words();
    RecDB* records = m_records();
    if (!words || !words->isOpen() || !records || !records->isOpen())
        return CollectOutcome::NotAdded;
    // The irregular-form tables are built on first use and rebuilt whenever the getter hands back
    // a different WordDb object, because they are read from that database; m_tablesOf compares
    // only the pointer.
    if (!m_tables || m_tablesOf != words) {
        m_tables = std::make_unique<WordDbFormTables>(*words);
        m_tablesOf = words;
    }
    const WordDbFormTables& tables = *m_tables;
    // The lambda lets the sense lookup accept an inflected form of a headword through the cached
    // tables; it holds them by reference, which is fine because m_tables outlives the call.
    const qint32 sense = EntryLookup(*words).GetWordID(
        sentId, sentKind, word, shownMean,
        [&tables](const QString& headword, const QString& form) { return IsFormOf(tables, headword, form); });
    // A sense id of zero or less means no sense matched the word and its shown meaning.
    if (sense <= 0)
        return CollectOutcome::NotAdded;
    // A space marks a phrase: "look up" is stored as Phrase, "went" as Word.
    const EntryKind kind = word.contains(u' ') ? EntryKind::Phrase : EntryKind::Word;
    const CollectedWord collected{word, shownMean, sense, kind, sentId, sentKind};
    const QString context = u"Word:"_s + word + u",Mean:"_s + shownMean + u",WordID:"_s +
                            QString::number(sense) + u",Kind:"_s + QString::number(StoredNumber(kind));
    // The 6250 tag and the context line go with any failure inside the lambda, and NotAdded is the
    // result then; AddWordFromSent's true means the word was present already.
    return guarded(u"6250 ", context, CollectOutcome::NotAdded, [&] {
        return AddWordFromSent(*words, *records, collected, DateNumber(CurrentClock().now()))
                   ? CollectOutcome::AlreadyThere
                   : CollectOutcome::Added;
    });
}
