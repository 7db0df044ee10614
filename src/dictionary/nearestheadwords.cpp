// SPDX-License-Identifier: GPL-3.0-or-later

#include "nearestheadwords.h"

#include <algorithm>
#include <vector>

namespace {

// One row of the distance table.
using Row = std::vector<int>;

} // namespace

// This is the optimal string alignment variant of Damerau–Levenshtein distance, kept in three
// rolling rows.
int EditDistance(QStringView a, QStringView b, int limit) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // The length difference alone needs that many insertions: "cat" against "catalog" with limit 2
    // differs by 4, so 3 is returned without any table.
    if (std::abs(int(n - m)) > limit)
        return limit + 1;
    // The swap case reads row i−2, which is why three rows are kept.
    Row beforePrevious(size_t(m + 1));
    Row previous(size_t(m + 1));
    Row current(size_t(m + 1));
    for (qsizetype j = 0; j <= m; ++j)
        previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        // Column 0 holds i deletions.
        current[0] = int(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min(
                {previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, previous[size_t(j - 1)] + cost});
            // For "ab" against "ba", at i=2, j=2 the swap gives beforePrevious[0]+1 = 1 instead of
            // 2 replacements.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, beforePrevious[size_t(j - 2)] + 1);
            current[size_t(j)] = d;
            rowBest = std::min(rowBest, d);
        }
        // No later row can come back below the best of this one.
        if (rowBest > limit)
            return limit + 1;
        std::swap(beforePrevious, previous);
        std::swap(previous, current);
    }
    // The last cell can still exceed limit even when some cell of its row did not, so it is capped
    // here as well.
    return std::min(previous[size_t(m)], limit + 1);
}

NearestHeadwords::NearestHeadwords(const QStringList& headwords) {
    for (const QString& word : headwords) {
        if (word.isEmpty())
            continue;
        // Headwords are grouped by the length of their original text and compared in lower case.
        m_byLength[word.size()].append({word.toLower(), word});
        ++m_size;
    }
}

QStringList NearestHeadwords::nearest(const QString& word, qsizetype count) const {
    const QString lower = word.trimmed().toLower();
    if (lower.isEmpty() || count <= 0)
        return {};
    // A query of up to four letters such as "cat" allows distance 1; "hause" allows 2.
    const int limit = lower.size() <= kShortWord ? 1 : kLargestDistance;
    struct Found {
        int distance;
        QString text;
    };
    QList<Found> found;
    // Only the groups within limit of the query's length are searched: with length 5 and limit 2,
    // lengths 3 to 7.
    for (qsizetype length = lower.size() - limit; length <= lower.size() + limit; ++length) {
        const auto group = m_byLength.constFind(length);
        if (group == m_byLength.constEnd())
            continue;
        for (const Headword& h : *group) {
            // A headword equal to the query, ignoring case, is never offered.
            if (h.lower == lower)
                continue;
            const int d = EditDistance(lower, h.lower, limit);
            if (d <= limit)
                found.append({d, h.text});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.text < b.text;
    });
    QStringList result;
    for (const Found& f : found) {
        if (result.size() == count)
            break;
        // Repeated headword texts are skipped before they count toward `count`.
        if (!result.contains(f.text))
            result.append(f.text);
    }
    return result;
}
