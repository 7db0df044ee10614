// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics.h"

#include <QString>

// Texts and figures of the status line of the learning screen.

// The status line with no book chosen.
QString NoBookStatusText();

// The status line at rest (no question open): the words and phrases met in the book, then what
// is due now, ending where the day's progress bar follows.
QString RestStatusText(const ReviewCounts& counts);

// The day's progress in percent: `points` over `dailyTarget`, rounded to the nearest whole number
// (ties to even), at most 100. A target of 0 or below shows 0.
int TargetPercent(int points, int dailyTarget);
