// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "entrylookup.h"
#include "entrywriter.h"
#include "nearestheadwords.h"
#include "wordformtables.h"

#include <memory>
#include <QString>
#include <QStringList>

class WordDb;

// Everything the dictionary reads from the word database, in one place: entries, lookups by
// Chinese meaning and by pinyin, phrases, spelling variants, irregular verb forms, the tables of
// the inflection rules, and the nearest headwords. Each lookup reports its own failure.
class DictionaryLookups {
public:
    // How many nearest headwords are offered when nothing is found.
    static constexpr qsizetype kNearestCount = 5;

    explicit DictionaryLookups(const WordDb& words);
    ~DictionaryLookups();
    DictionaryLookups(const DictionaryLookups&) = delete;
    DictionaryLookups& operator=(const DictionaryLookups&) = delete;

    EntryLookup::ShortEntry shortEntry(const QString& text) const;
    EntryLookup::FullEntry fullEntry(const QString& text) const;
    ChineseMatches chineseMatches(const QString& text) const;
    QStringList phrasesOf(const QString& word) const;
    QString otherSpelling(const QString& word) const;
    // The irregular past and participle forms, "或" between two; empty for a regular verb.
    void irregularVerbForms(const QString& verb, QString& pastForms, QString& participleForms) const;
    // The Chinese meaning words spelled by the pinyin `text`.
    QStringList meaningsSpelledBy(const QString& text) const;
    // The headwords nearest to `word`; the headwords are read once, at the first call.
    QStringList nearestHeadwords(const QString& word) const;

    // The irregular tables for the inflection rules.
    const FormTables& forms() const { return m_forms; }

private:
    const WordDb& m_words;
    EntryLookup m_entries;
    WordDbFormTables m_forms;
    mutable std::unique_ptr<NearestHeadwords> m_nearest;
};
