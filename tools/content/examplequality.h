// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What makes an example sentence fit to show a sense: its length, its likeness to the other
// examples of the sense, and a translation without evident typos.

// The most example sentences one sense keeps.
inline constexpr int kExamplesPerSense = 3;
// No example sentence is shorter; sentences from kPreferredMinWords to kPreferredMaxWords words
// are taken first.
inline constexpr int kMinSentenceWords = 4;
inline constexpr int kPreferredMinWords = 5;
inline constexpr int kPreferredMaxWords = 15;
// Two examples of one sense that differ by this many words or fewer are one example twice.
inline constexpr int kNearDuplicateWords = 3;

// The words of an English text, lower case, without punctuation.
QStringList SentenceWords(const QString& english);

// The number of words to insert, delete or replace to turn one word list into the other.
int WordEditDistance(const QStringList& a, const QStringList& b);

// True when two word lists differ by kNearDuplicateWords words or fewer.
bool NearDuplicates(const QStringList& a, const QStringList& b);

// True when a Chinese translation carries an evident typo: a doubled "的" or a known miswritten
// word (领居 for 邻居).
bool HasEvidentChineseTypo(const QString& chinese);

// True when `english` is no example but a placeholder made from the headword `word` alone: the
// word by itself or after an article, "to" or a form of be ("the cathedral", "be accustomed").
bool IsPlaceholderExample(const QString& english, const QString& word);
