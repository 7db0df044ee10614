// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class WordDb;

// Lookups of the word database that only the dictionary makes.

// The phrases that contain the word `word` (a headword of either kind), in the order the word
// database links them; phrases kept out of the phrase lists (Cnt1 = 0) are left out. Empty when
// the word is not a headword, or on a failure (reported, 7220).
QStringList GetPhrase(const WordDb& words, const QString& word);

// The Chinese meaning words whose pinyin, typed without tones and blanks, is `pinyin` ("pingguo"
// gives 苹果), in the order the word database holds them. Empty on a failure (reported, 7222).
QStringList WordsSpelledInPinyin(const WordDb& words, const QString& pinyin);

// Every single-word headword, in index order: the vocabulary the nearest headwords are drawn from.
// A failure is thrown to the caller.
QStringList SingleWordHeadwords(const WordDb& words);
