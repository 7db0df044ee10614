// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <QtGlobal>

// A fractional number taken to a whole number: the nearest one, an exact half going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). The value is taken as it is held in binary, so
// 0.7 * 1800 (held as 1259.99999…) gives 1260.
inline qint64 RoundWhole(double x) {
    // nearbyint follows the current rounding mode, which the program never changes from
    // round-to-nearest-even.
    return static_cast<qint64>(std::nearbyint(x));
}
