// SPDX-License-Identifier: GPL-3.0-or-later

#include "rounding.h"

#include "failure.h"
#include "guarded.h"
#include "roundwhole.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

// From 2^23 on every float is a whole number, so rounding to decimals leaves it as it is.
constexpr float kWholeFloats = 8388608.0f;
constexpr double kTenthsScale = 10.0;
constexpr double kHundredthsScale = 100.0;

void RequireFinite(float x) {
    if (!std::isfinite(x))
        throw Failure(u"溢出"_s);
}

// |x| · scale to the nearest whole number, an exact tie to the even one. A float has 24 significant
// bits, so its product with 10 or 100 is exact in double: the rounding sees the value itself
// (0.35f is 0.3499999940…, below the tie), as the rule "the integer nearest to 10·|x|" says.
double NearestUnits(float x, double scale) {
    return std::nearbyint(std::fabs(static_cast<double>(x)) * scale);
}

float Signed(float x, double units, double scale) {
    const double magnitude = units / scale;
    return static_cast<float>(x < 0 ? -magnitude : magnitude);
}

} // namespace

float RoundTenth(float x) {
    return guarded(u"3035 ", QString(), 0.0f, [&] {
        RequireFinite(x);
        if (std::fabs(x) >= kWholeFloats)
            return x;
        // Below 0.05 the nearest tenth is 0 anyway (0.05 itself is a tie that goes to 0).
        const double units = NearestUnits(x, kTenthsScale);
        return units == 0 ? 0.0f : Signed(x, units, kTenthsScale);
    });
}

float RoundHundredth(float x) {
    return guarded(u"3040 ", QString(), 0.0f, [&] {
        RequireFinite(x);
        if (std::fabs(x) >= kWholeFloats)
            return x;
        // Below 0.01 the result is 0, even from 0.005 on where the nearest hundredth would be 0.01.
        if (std::fabs(static_cast<double>(x)) < 1.0 / kHundredthsScale)
            return 0.0f;
        return Signed(x, NearestUnits(x, kHundredthsScale), kHundredthsScale);
    });
}

double StoredDecimal(float value, int decimals) {
    if (!std::isfinite(value))
        throw Failure(u"溢出"_s);
    // The shortest text that reads back as the float is the decimal it was computed as.
    std::array<char, 32> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc())
        throw Failure(u"溢出"_s);
    double decimal = 0;
    std::from_chars(text.data(), end, decimal);
    const double scale = std::pow(10.0, decimals);
    return static_cast<double>(RoundWhole(decimal * scale)) / scale;
}
