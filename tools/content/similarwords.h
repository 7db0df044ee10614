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

// For every sense of a book headword that has an example: up to five words of the same word class
// that look alike (adapt → adopt, adept; affect → effect), then members of its resemble group,
// then words of similar frequency whose first class is the sense's, so that a test always has two
// wrong choices.
// For a phrase: phrases sharing its first word (look after → look for, look into), then its last.
// Never a spelling variant of the word or a word with the same meaning: those would fit the gap.
QList<SimilarList> BuildSimilarLists(const ContentModel& model, const QList<QStringList>& resembleGroups,
                                     const QList<std::pair<QString, QString>>& variants);
