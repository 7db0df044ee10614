// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"

#include <functional>
#include <QString>

// Judging a typed answer against the question's word, phrase or meaning. The judgement is lenient
// where learners rely on it: a word may be typed several times over, an accepted other spelling
// counts, a phrase may be typed by first letters, and a meaning by the pinyin initials of its
// characters. Comparisons are exact and case-sensitive, except that typed meaning initials are put
// in lower case first.

// The other accepted spelling of a word (colour/color), or an empty text. The word database
// answers it (WordDb::hSameWord); tests pass a table.
using SameWordLookup = std::function<QString(const QString& word)>;

// True when `key` is the word, its other spelling (when that differs in length by less than 2),
// or the word typed several times separated by blanks or commas.
bool hIsRightWord(const Ask& ask, const QString& key, const SameWordLookup& sameWord);

// True when `key` is the phrase, or the phrase typed several times over, word by word, each word
// possibly in its other spelling.
bool hIsRightPhrase(const Ask& ask, const QString& key, const SameWordLookup& sameWord);

// Phrase quick input: a one-letter part that is the first letter of the phrase word at its place
// stands for the whole word, unless it is the last part and no blank followed it yet. "" for
// anything but a phrase; "单词个数太多！" when the answer has far more parts than the phrase.
QString hPhrase(const Ask& ask, const QString& key);

// True when `key` gives the pinyin initials of one piece of the meaning (all initials, the first
// and the last, or all but the 的/地 of an adjective or adverb). `oldKey` holds the meanings entered
// so far, separated by blanks; `enterMean` receives the matched piece with its word-class mark.
bool hIsRightMean(const Ask& ask, const QString& key, const QString& oldKey, QString& enterMean);

// True when some initials group of the meaning begins with "d" and does not begin with `key`.
bool hHaveFirstD(const Ask& ask, const QString& key);

// The hint for meaning initials: per piece its first initial and its length (m3；h2).
QString hFirstPinyin(const Ask& ask);
