// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class RecDB;
class WordDb;

// Where preview stands in a book and how it moves: the entry to start at, the next entry (taking
// it into learning on the way) and the previous one. The position of each book is kept in the
// option "YuxiLastID_" + book number, so that a later run starts where this one stopped.
class PreviewCursor {
public:
    // More meaning reviews due than this stop preview from adding to the workload.
    static constexpr int kMostDueReviews = 258;

    // `lastBook`/`lastBookId`: the current book (its copy must be in the records database).
    PreviewCursor(const WordDb& words, RecDB& rec, QString lastBook, int lastBookId);

    // The option holding the cursor of book `bookId`.
    static QString cursorOption(int bookId);

    // The entry to start at: the cursor, or for a book never previewed its first entry (which is
    // stored as the cursor, and the first untaken entry of the book is taken into learning).
    // 0 without a book or for an empty one; a failure is reported (5065) and gives 0.
    qint32 hLastTitleID() const;

    // The next entry after `titleId` (of kind `kind`, 0 for any), taken into learning when it is
    // not yet, its meaning familiarity raised to 0.1 when never reviewed. 0 when there is none.
    // When the move adds to the workload while too many reviews are due, `needFuxi` is set and
    // 0 returned, the cursor unmoved. A failure is reported (5075) and gives 0.
    qint32 hNextTitleID(qint32 titleId, int kind, bool& needFuxi) const;

    // The entry before `titleId` (of kind `kind`, 0 for any); nothing is taken into learning.
    // 0 when there is none. A failure is reported (5080) and gives 0.
    qint32 hPrevTitleID(qint32 titleId, int kind) const;

private:
    // The book's table name, quoted; throws Failure for a name outside the catalogue.
    QString bookTable() const;
    void storeCursor(qint32 titleId) const;

    const WordDb& m_words;
    RecDB& m_rec;
    QString m_lastBook;
    int m_lastBookId;
};
