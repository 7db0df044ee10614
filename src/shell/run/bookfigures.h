// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Figures derived from the size of the current book: the points a medal is worth and the day's
// points target.

struct MedalUnits {
    int sun = 0;  // points per sun
    int moon = 0; // points per moon
    int star = 0; // points per star
};

struct MedalCounts {
    int suns = 0;
    int moons = 0;
    int stars = 0;
    bool operator==(const MedalCounts&) const = default;
};

// Books with fewer learning items than this show no medals.
inline constexpr int kMinItemsForMedals = 300;

// One sun per sixth of the book's learning items, one moon per thirtieth, one star per 150th.
MedalUnits MedalUnitsForItems(int itemCnt);

// How many suns, moons and stars `points` earn: as many suns as fit, then moons from the rest,
// then stars from what is left after the moons. A unit of 0 earns nothing.
MedalCounts CountMedals(int points, const MedalUnits& units);

// The day's target before the learner's experience is taken into account: the item count over
// 150 for a 高考 book, over 120 for any other, rounded to the nearest (ties to even).
int DailyTargetBase(int itemCnt, const QString& bookName);

// The day's target: the base, scaled by 0.7 up to 299 learned meanings, 0.8 up to 399, 0.9 up to
// 499 and left as it is from 500 on, rounded again (ties to even).
int DailyTarget(int itemCnt, const QString& bookName, int learnedMeanings);
