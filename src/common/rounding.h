// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Rounding of scores and timings to one or two decimals. The value itself is rounded: 0.35f is the
// binary 0.3499999940… and gives 0.3; only a value exactly halfway (0.25, 0.75) is a tie, which goes
// to the even neighbour: 0.25 -> 0.2, 0.75 -> 0.8.
// A value that is not finite is reported (3035 / 3040) and gives 0.

// 0 when |x| < 0.05, otherwise sign(x) * N / 10 with N the integer nearest to 10·|x|, ties to even.
float RoundTenth(float x);

// 0 when |x| < 0.01, otherwise sign(x) * N / 100 with N the integer nearest to 100·|x|, ties to even.
float RoundHundredth(float x);

// A single-precision score or familiarity as the decimal it stands for (0.56f as 0.56), rounded
// to `decimals` places the way a stored column keeps it (an exact tie of the binary product goes
// to the even neighbour). A value that is not finite throws Failure.
double StoredDecimal(float value, int decimals);
