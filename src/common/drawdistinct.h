// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

// k different whole numbers from 1 to m in random order (all m of them, shuffled, when m < k):
// from the list 1..m, k times an element at a uniformly random place is taken out and appended to
// the result. Draws from RandomInt, so SeedRandom repeats them. Empty for m < 1 or k < 1.
QList<int> DrawDistinct(int m, int k);
