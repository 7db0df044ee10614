// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Seconds from `start` to `now`, both seconds since midnight (SecondsSinceMidnight). A `now` below
// `start` means the day wrapped in between, so one day is added. The result is rounded to tenths
// (RoundTenth): differences below 0.05 s come out as 0.
float ElapsedSeconds(double now, double start);

// Returns after `seconds` (typically 0.02 to 8) while the event loop keeps running, so the window
// repaints and handles clicks, keys and timers meanwhile; events that arrive during the wait are
// handled before it returns. The wait is measured on a monotonic timer, so it is neither cut short
// nor stretched by midnight or by a change of the system time. A negative wait returns after the
// events already queued.
void WaitSeconds(float seconds);
