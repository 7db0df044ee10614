// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contentmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

// Similar words: the wrong choices of the meaning tests, and groups of easily confused words.

// The groups of ECDICT's resemble.txt ("% quite, rather, pretty, fairly"), each member trimmed.
// Throws Failure when the file cannot be read.
QList<QStringList> LoadResembleGroups(const QString& path);

// The number of single-character edits between two words.
int EditDistance(const QString& a, const QString& b);

// The most single-character edits that make two words look alike, and the length of a shared
// beginning or ending that does too.
inline constexpr int kLookAlikeEdits = 2;
inline constexpr int kLookAlikeAffix = 4;

// True when a learner could take one word for the other: at most kLookAlikeEdits edits apart
// (adapt, adopt), or sharing their first or last kLookAlikeAffix letters (attendance, attention).
// Phrases look alike when they share their first or their last word (look after, look into).
bool LooksAlike(const QString& a, const QString& b);

// For every sense of a book headword that has an example: up to five words of the same word class
// that look alike (adapt → adopt, adept; affect → effect), then members of its resemble group.
// For a phrase: phrases sharing its first word (look after → look for, look into), then its last.
// A short list, or none, rather than one padded with words that neither look alike nor belong to
// the group: those would be no test of telling similar words apart. Never a spelling variant of
// the word or a word with the same meaning: those would fit the gap.
QList<SimilarList> BuildSimilarLists(const ContentModel& model, const QList<QStringList>& resembleGroups,
                                     const QList<std::pair<QString, QString>>& variants);
