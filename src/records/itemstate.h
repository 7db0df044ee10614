// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QString>

class RecDB;

// What the learner does to an item outside the answer save: set its familiarity by hand, delete
// or restore it, retire an entry whose content is unusable; the duplicate test used when records
// are created; and the reset of all learning records. Each operation reports its own failure
// (with its location code) and writes all of its statements or none.

// Writes a familiarity chosen by hand for the current entry, without moving its schedule:
// the notebook row (book 0), WordRec or DictRec by headword for spelling (2) and dictation (3),
// otherwise the book copy and MeanRec.
void SetSuxidu(RecDB& rec, int bookID, const QString& bookName, qint32 titleID, qint32 itemID, qint32 indexID,
               EntryKind kind, float suxidu, LearningItem learnItem);

// Sets or clears the deleted flag of an entry's item; learning item 0 means all three items and
// the book copy.
void SetDelWord(RecDB& rec, int bookID, const QString& bookName, qint32 itemID, qint32 wordID, qint32 indexID,
                EntryKind wordKind, bool delState, LearningItem learnItem);

// Retires an entry whose content turned out to be missing or invalid: its item is marked deleted,
// and a book entry leaves the user's book copy and the word database's book table for good.
void SetDelWord1(RecDB& rec, int bookID, const QString& bookName, LearningItem learnKind, EntryKind wordKind,
                 qint32 itemID, const QString& wordIDs, qint32 indexID);

// Deletes the current item during a review.
void SetDelWord2(RecDB& rec, LearningItem learnKind, EntryKind kind, qint32 wordID, qint32 itemID, int bookID,
                 const QString& bookName, qint32 indexID);

// True when a record for this item exists already (spelling and dictation: the same headword in
// this book or the notebook; meaning: the same item or the same words). False on a failure.
bool hIsRepeat(RecDB& rec, LearningItem learnKind, qint32 indexID, qint32 itemID, EntryKind kind, int bookID,
               const QString& wordIDs);

// Clears all learning records of the user: the current book's copy is reset, the records of books
// and the test history are deleted, notebook records are reset and due at once, the preview
// cursors set back and the daily snapshots deleted. Nothing happens for an empty book name.
void EraseRec(RecDB& rec, const QString& bookName);
