// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every fuzz target needs once before its first input: Qt's log and the message reporter
// silenced (a report is an expected outcome of a bad input, and printing it only slows the run).
void QuietForFuzzing();
