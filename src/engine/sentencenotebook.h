// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QString>
#include <QtGlobal>

class RecDB;
class WordDb;

// A word or phrase collected from an example sentence for the sentence notebook.
struct CollectedWord {
    QString word;   // as it was pointed at (its headword)
    QString cnMean; // the meaning shown with it: word class + meaning
    qint32 wordId = 0;
    EntryKind kind = EntryKind::Word;
    qint32 sentId = 0;
    int sentKind = 0;
};

// Adds `collected` to the sentence notebook and makes it a learning entry of its own (book 0): one
// row each in MeanRec, WordRec and DictRec, due at `now` (a date number, its minutes set to 00)
// with familiarity 0. Returns true (Repeat) when the notebook holds the word already or a book's
// meaning record has it as one of its senses; nothing is written then.
//
// The notebook row and its three learning rows are written in one transaction: a failure leaves
// none of them (a notebook row without learning rows would never be asked, yet block the word
// from being collected again). A failure is thrown to the caller.
bool AddWordFromSent(const WordDb& words, RecDB& records, const CollectedWord& collected, qint64 now);
