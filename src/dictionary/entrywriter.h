// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "entrylookup.h"
#include "entrytext.h"

#include <QString>
#include <QStringList>

// The texts of the dictionary's entries, built from what the lookups found.

// What a lookup by Chinese meaning found: parallel lists, one place per sense.
struct ChineseMatches {
    QStringList headwords;
    QStringList senseLines; // "class meaning"
    QStringList enSents;
    QStringList cnSents;

    bool isEmpty() const { return headwords.isEmpty(); }
    void append(const ChineseMatches& more);
};

// The hint at the end of an entry shown while typing.
inline constexpr QStringView kEnterForDetails = u" (回车查询详细解释)";

// The entry shown while an English word is typed: " word: [phonetic]" (or " word:"), then per
// word class a class line and the senses numbered from 1 within it, then the Enter hint. Empty
// when the entry has no sense.
EntryText ShortEnglishEntry(const QString& word, const EntryLookup::ShortEntry& entry);

// The full entry of an English word: the header with the phonetic and the irregular verb forms
// (" word: [phonetic] (past；participle)"), then per word class a class line and the senses, each
// followed by its English and Chinese example. Empty when no sense has an example.
EntryText FullEnglishEntry(const QString& word, const EntryLookup::FullEntry& entry, const QString& pastForms,
                           const QString& participleForms);

// The entry of a Chinese query: "query: ", an empty line, then per sense found "headword: class
// meaning"; `withExamples` adds each sense's example and an empty line, otherwise the Enter hint
// ends the entry. Nothing found: "没有找到“query”。".
EntryText ChineseEntry(const QString& query, const ChineseMatches& matches, bool withExamples);

// The entry of a query that nothing was found for: "没有找到 query", and the nearest headwords when
// there are any.
EntryText NotFoundEntry(const QString& query, const QStringList& nearest);
