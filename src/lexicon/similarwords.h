// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Similar words and spelling variants from the word database: the wrong choices of a meaning test
// and the other accepted spelling of a word. Each operation reads the word connection `wordDb`
// and reports its own failure.

// The choice list of a meaning test for the entry `word` (kind 1 word, 2 phrase) in the sense
// `senseId` shown with the example `sentId`: the word first, then up to two different similar
// words drawn at random, from the list chosen for that sense and example or else from a group of
// mutually similar words that holds the word. Empty for an empty word or a word in no group.
// `choices` receives a new list; on a failure (reported, 7175) it keeps what was added before.
void GetLeisiword(const QSqlDatabase& wordDb, qint32 senseId, qint32 sentId, const QString& word,
                  EntryKind kind, QStringList& choices);

// The other spelling of a word that has two (colour / color), or an empty text. A word of two
// characters or fewer, or with an apostrophe or a blank, has none and is not looked up. Empty on
// a failure (reported, 7145).
QString hSameWord(const QSqlDatabase& wordDb, const QString& word);
