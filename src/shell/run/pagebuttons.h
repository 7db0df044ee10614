// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The page buttons of the bottom bar that the learning screen gives a meaning to: "继 续" and
// "返 回" (numbered as the bar numbers its three page buttons, 1..3).
inline constexpr int kContinuePageButton = 2;
inline constexpr int kReturnPageButton = 3;
