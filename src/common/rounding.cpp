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
// Beyond 10^18 the divisor no longer fits; a float of at most 9 digits scaled down that far is below 1e-9.
constexpr int kMaxDivisorExponent = 18;
constexpr int kTenths = 1;
constexpr int kHundredths = 2;

std::uint64_t PowerOfTen(int exponent) {
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// magnitude · 10^places as an exact fraction whole + remainder / divisor, where magnitude is the
// shortest decimal that reads back as the float.
struct Scaled {
    std::uint64_t whole = 0;
    std::uint64_t remainder = 0;
    std::uint64_t divisor = 1;
};

Scaled ScaleDecimal(float magnitude, int places) {
    // Shortest round-trip text in the form "d.ddddde±XX".
    std::array<char, 32> text{};
    const auto [end, ec] =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific);
    if (ec != std::errc())
        throw Failure(u"溢出"_s);
    std::uint64_t digits = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    const char* p = text.data();
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (afterPoint)
            ++fractionDigits;
    }
    int exponent = 0;
    if (p != end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);

    const int scale = exponent - fractionDigits + places;
    Scaled result;
    if (scale >= 0) {
        result.whole = digits * PowerOfTen(scale);
    } else if (-scale <= kMaxDivisorExponent) {
        result.divisor = PowerOfTen(-scale);
        result.whole = digits / result.divisor;
        result.remainder = digits % result.divisor;
    }
    // else: far below one unit of the last place; everything stays 0.
    return result;
}

std::uint64_t NearestTiesToEven(const Scaled& s) {
    const std::uint64_t twiceRemainder = 2 * s.remainder;
    if (twiceRemainder > s.divisor || (twiceRemainder == s.divisor && s.whole % 2 == 1))
        return s.whole + 1;
    return s.whole;
}

void RequireFinite(float x) {
    if (!std::isfinite(x))
        throw Failure(u"溢出"_s);
}

float Signed(float x, std::uint64_t units, int places) {
    const double magnitude = static_cast<double>(units) / static_cast<double>(PowerOfTen(places));
    return static_cast<float>(x < 0 ? -magnitude : magnitude);
}

} // namespace

float RoundTenth(float x) {
    return guarded(u"3035 ", QString(), 0.0f, [&] {
        RequireFinite(x);
        if (std::fabs(x) >= kWholeFloats)
            return x;
        // Below 0.05 the nearest tenth is 0 anyway (0.05 itself is a tie that goes to 0).
        const std::uint64_t units = NearestTiesToEven(ScaleDecimal(std::fabs(x), kTenths));
        return units == 0 ? 0.0f : Signed(x, units, kTenths);
    });
}

float RoundHundredth(float x) {
    return guarded(u"3040 ", QString(), 0.0f, [&] {
        RequireFinite(x);
        if (std::fabs(x) >= kWholeFloats)
            return x;
        const Scaled scaled = ScaleDecimal(std::fabs(x), kHundredths);
        // Below 0.01 the result is 0, even from 0.005 on where the nearest hundredth would be 0.01.
        if (scaled.whole == 0)
            return 0.0f;
        return Signed(x, NearestTiesToEven(scaled), kHundredths);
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
