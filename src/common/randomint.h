// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Random whole numbers from one generator, seeded once from the clock on first use.
// RandomInt(low, high) = floor((high − low + 1) · r) + low with r uniform in [0, 1): both bounds are
// included when low <= high.
int RandomInt(int low, int high);

// Restarts the generator from `seed`, so that the draws that follow repeat (tests).
void SeedRandom(quint32 seed);
