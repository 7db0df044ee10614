// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the current test once more in a child process of this test program, as the unprivileged
// user nobody (through setpriv), and fails unless the child ran that one test and it passed.
// For tests whose fault only shows where file permissions hold, which they do not for root.
void RunThisTestUnprivileged();
