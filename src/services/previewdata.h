// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QString>
#include <QtGlobal>

class Ask;

// What preview needs of the word database and the user's records besides the questions' content
// (LearningData): its position in the current book and the moves from entry to entry, the book
// row of an entry, its deletion and the learned count. Each operation reports its own failure and
// returns its neutral result.
class PreviewData {
public:
    virtual ~PreviewData() = default;

    // The entry preview of book `bookId` (`bookName`) starts at; 0 for none.
    virtual qint32 hLastTitleID(const QString& bookName, int bookId) = 0;
    // The next entry after `titleId`, taken into learning on the way; 0 for none. `needFuxi` is set
    // (and 0 returned) when too many reviews are due to take in more.
    virtual qint32 hNextTitleID(const QString& bookName, int bookId, qint32 titleId, bool& needFuxi) = 0;
    // The entry before `titleId`; 0 for none.
    virtual qint32 hPrevTitleID(const QString& bookName, int bookId, qint32 titleId) = 0;
    // The book row of entry `titleId` into `ask` (ID, ItemID, Kind, WordIDs, IndexID, Del,
    // LastSuxidu). False when the book has no such row.
    virtual bool GetYuxiWordInfo(Ask& ask, qint32 titleId, const QString& bookName) = 0;
    // Marks the entry of `ask` deleted (or not) in all three learning items and the book.
    virtual void SetDelWord(const Ask& ask, bool deleted) = 0;
    // The learned count of the statistics (items met in the most advanced learning item).
    virtual int hLearnedCnt() = 0;
};
