// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomint.h"

#include "clock.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <QRandomGenerator>

namespace {

// One generator for the whole program. Seeding it again for every draw would repeat the same
// number for all draws within one clock tick.
std::optional<QRandomGenerator> g_generator;

QRandomGenerator& Generator() {
    if (!g_generator)
        g_generator.emplace(static_cast<quint32>(CurrentClock().now().toMSecsSinceEpoch()));
    return *g_generator;
}

} // namespace

int RandomInt(int low, int high) {
    const double r = Generator().generateDouble();
    // 64 bits: high − low + 1 overflows int for wide ranges.
    const auto span = static_cast<std::int64_t>(high) - low + 1;
    return static_cast<int>(static_cast<std::int64_t>(std::floor(static_cast<double>(span) * r)) + low);
}

void SeedRandom(quint32 seed) {
    g_generator.emplace(seed);
}
