// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The headwords nearest to a word that is not one, the way a spelling checker offers them: by the
// number of letters inserted, deleted, replaced or swapped with a neighbour (edit distance,
// without regard to case). The headwords are held grouped by length, so that a query compares
// only with those whose length is within the largest distance of its own.
class NearestHeadwords {
public:
    // Words are offered up to this distance; words of four letters or fewer only up to one.
    static constexpr int kLargestDistance = 2;
    static constexpr qsizetype kShortWord = 4;

    explicit NearestHeadwords(const QStringList& headwords);

    // Up to `count` headwords nearest to `word`, nearest first, then in alphabetical order; none
    // farther than the largest distance, and never `word` itself.
    QStringList nearest(const QString& word, qsizetype count) const;

    qsizetype size() const { return m_size; }

private:
    struct Headword {
        QString lower;
        QString text;
    };
    QHash<qsizetype, QList<Headword>> m_byLength;
    qsizetype m_size = 0;
};

// The edit distance between `a` and `b` (insertions, deletions, replacements and swaps of two
// neighbours), or `limit` + 1 when it is larger than `limit`.
int EditDistance(QStringView a, QStringView b, int limit);
