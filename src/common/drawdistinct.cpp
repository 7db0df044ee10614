// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawdistinct.h"

#include "randomint.h"

QList<int> DrawDistinct(int m, int k) {
    QList<int> pool;
    for (int i = 1; i <= m; ++i)
        pool.append(i);
    QList<int> drawn;
    // Stops after k draws or once the pool is empty, so m < k gives all m; removing each pick
    // keeps the draws distinct.
    while (drawn.size() < k && !pool.isEmpty()) {
        const int place = RandomInt(0, static_cast<int>(pool.size()) - 1);
        drawn.append(pool.takeAt(place));
    }
    return drawn;
}
