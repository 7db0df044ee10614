// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <QList>

// The number of insertions, deletions and substitutions that turn sequence `a` into sequence `b`
// (letters of two words, or words of two sentences). Two rows of the distance table are kept.
template <class Sequence> int EditDistance(const Sequence& a, const Sequence& b) {
    const int n = static_cast<int>(b.size());
    QList<int> previous(n + 1);
    QList<int> current(n + 1);
    for (int j = 0; j <= n; ++j)
        previous[j] = j;
    for (int i = 1; i <= static_cast<int>(a.size()); ++i) {
        current[0] = i;
        for (int j = 1; j <= n; ++j) {
            const int substitute = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitute});
        }
        std::swap(previous, current);
    }
    return previous[n];
}
