// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookfigures.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kItemsPerSunPoint = 6;
constexpr int kItemsPerMoonPoint = 30;
constexpr int kItemsPerStarPoint = 150;

constexpr double kGaokaoItemsPerTargetPoint = 150.0;
constexpr double kItemsPerTargetPoint = 120.0;

struct ExperienceStep {
    int upToLearned; // inclusive
    double factor;
};
// Steps are tried in order, and the first whose bound covers the learned count applies. So 350
// meanings use 0.8, and 500 or more pass all three and keep the base.
constexpr ExperienceStep kExperienceSteps[] = {{299, 0.7}, {399, 0.8}, {499, 0.9}};

// Whole number nearest to x, an exact half going to the even neighbour (the default rounding
// mode of the floating-point environment).
int roundHalfEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

MedalUnits MedalUnitsForItems(int itemCnt) {
    return {itemCnt / kItemsPerSunPoint, itemCnt / kItemsPerMoonPoint, itemCnt / kItemsPerStarPoint};
}

MedalCounts CountMedals(int points, const MedalUnits& units) {
    MedalCounts counts;
    // A zero unit (the star unit is 0 below 150 items) or no points gives all zeros. For example,
    // 130 points with units 100/20/4 make 1 sun, the rest of 30 makes 1 moon, and the rest of 10
    // makes 2 stars.
    if (points <= 0 || units.sun <= 0 || units.moon <= 0 || units.star <= 0)
        return counts;
    counts.suns = points / units.sun;
    const int rest = points % units.sun;
    counts.moons = rest / units.moon;
    counts.stars = (rest % units.moon) / units.star;
    return counts;
}

int DailyTargetBase(int itemCnt, const QString& bookName) {
    const double perPoint = bookName.contains(u"高考"_s) ? kGaokaoItemsPerTargetPoint : kItemsPerTargetPoint;
    // For example, 660 items in a book without 高考 in its name give 5.5, which rounds to the even
    // 6.
    return roundHalfEven(itemCnt / perPoint);
}

int DailyTarget(int itemCnt, const QString& bookName, int learnedMeanings) {
    const int base = DailyTargetBase(itemCnt, bookName);
    for (const ExperienceStep& step : kExperienceSteps) {
        if (learnedMeanings <= step.upToLearned)
            return roundHalfEven(base * step.factor);
    }
    return base;
}
