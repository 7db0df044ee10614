// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSet>
#include <QString>

// Figures of a book's learning order: does it start with what is new at its level, and are its
// phrases spread among the words rather than bunched together?

// One row of a book in learning order: the headword's text and whether it is a phrase. A headword
// with several items stands on several rows.
struct BookOrderRow {
    QString headword;
    bool phrase = false;
};

// How many of a book's first headwords are looked at for what is new at its level.
inline constexpr int kOrderHead = 200;

struct BookOrderFigures {
    int head = 0;             // headwords looked at: the head size, or fewer when the book has fewer new ones
    int headNew = 0;          // of them, headwords the book below does not hold
    int longestPhraseRun = 0; // the most distinct phrases standing one after another
};

// The figures of `rows`, in learning order, against the headwords of the book below (`below`;
// empty for the first book, which makes every headword new), looking at the first `headSize`
// headwords, or at as many as the book has new ones when that is fewer (a book that adds only 50
// words to the one below should start with those 50).
BookOrderFigures MeasureBookOrder(const QList<BookOrderRow>& rows, const QSet<QString>& below,
                                  int headSize = kOrderHead);
