// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookorder.h"

#include <algorithm>

BookOrderFigures MeasureBookOrder(const QList<BookOrderRow>& rows, const QSet<QString>& below, int headSize) {
    BookOrderFigures f;
    QSet<QString> fresh;
    for (const BookOrderRow& row : rows) {
        if (!below.contains(row.headword))
            fresh.insert(row.headword);
    }
    // A book that adds only 30 new headwords to the one below looks at its first 30 distinct
    // headwords, not at 200.
    const int looked = std::min(headSize, int(fresh.size()));
    QSet<QString> counted;
    int run = 0;
    const BookOrderRow* previous = nullptr;
    for (const BookOrderRow& row : rows) {
        // The further items of one headword continue it: no new headword, no longer run.
        if (previous != nullptr && previous->headword == row.headword && previous->phrase == row.phrase)
            continue;
        previous = &row;
        // A word row ends the run, and each phrase headword that follows another lengthens it.
        run = row.phrase ? run + 1 : 0;
        f.longestPhraseRun = std::max(f.longestPhraseRun, run);
        // Distinct headwords are counted in order until `looked` is reached, and a headword that
        // comes back later is not counted again.
        if (f.head < looked && !counted.contains(row.headword)) {
            counted.insert(row.headword);
            ++f.head;
            f.headNew += below.contains(row.headword) ? 0 : 1;
        }
    }
    return f;
}
