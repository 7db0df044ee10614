// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionarylookups.h"

#include "cnwordlookup.h"
#include "dictionaryqueries.h"
#include "guarded.h"
#include "similarwords.h"
#include "tablelookups.h"
#include "worddb.h"

using namespace Qt::StringLiterals;

// m_words keeps only a reference to the database, and the entry and form lookups are built from
// that same database, so it must outlive this object.
DictionaryLookups::DictionaryLookups(const WordDb& words)
    : m_words(words)
    , m_entries(words)
    , m_forms(words) {}

DictionaryLookups::~DictionaryLookups() = default;

EntryLookup::ShortEntry DictionaryLookups::shortEntry(const QString& text) const {
    EntryLookup::ShortEntry entry;
    // GetWordInfo7 fills `entry` in place; anything it leaves unset keeps the default of a fresh
    // ShortEntry.
    m_entries.GetWordInfo7(text, entry);
    return entry;
}

EntryLookup::FullEntry DictionaryLookups::fullEntry(const QString& text) const {
    EntryLookup::FullEntry entry;
    m_entries.GetWordInfo5(text, entry);
    return entry;
}

ChineseMatches DictionaryLookups::chineseMatches(const QString& text) const {
    ChineseMatches matches;
    GetCnWord3(m_words, text, matches.headwords, matches.senseLines, matches.enSents, matches.cnSents);
    return matches;
}

QStringList DictionaryLookups::phrasesOf(const QString& word) const {
    return GetPhrase(m_words, word);
}

QString DictionaryLookups::otherSpelling(const QString& word) const {
    return hSameWord(m_words.connection(), word);
}

void DictionaryLookups::irregularVerbForms(const QString& verb, QString& pastForms,
                                           QString& participleForms) const {
    GetTesuVerb(m_forms, verb, pastForms, participleForms);
}

QStringList DictionaryLookups::meaningsSpelledBy(const QString& text) const {
    return WordsSpelledInPinyin(m_words, text);
}

QStringList DictionaryLookups::nearestHeadwords(const QString& word) const {
    // The search runs through guarded, which is given the query word for its message and an empty
    // list as the result to use instead.
    return guarded(u"1920 ", u"Word:"_s + word + u',', QStringList(), [&] {
        // The headword index is built at the first call and kept in the mutable m_nearest, so
        // later calls reuse it even through a const object; if building throws, m_nearest stays
        // null and the next call tries again.
        if (!m_nearest)
            m_nearest = std::make_unique<NearestHeadwords>(SingleWordHeadwords(m_words));
        // kNearestCount caps the suggestions at five.
        return m_nearest->nearest(word, kNearestCount);
    });
}
