// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <array>
#include <optional>
#include <QStringView>

// The six tabs of the top bar: caption, screen state, where the markers sit and the zone that
// answers the pointer.
struct TabInfo {
    QStringView caption;
    ScreenState formState;
    int markerX; // x of the hover and pressed markers on this tab
    int hotLeft; // the pointer zone, x inclusive
    int hotRight;
};

inline constexpr std::array<TabInfo, 6> kTabs{{
    {u"学习", ScreenState::Learn, 8, 10, 60},
    {u"评测", ScreenState::Exam, 64, 66, 116},
    {u"记录", ScreenState::Record, 120, 122, 172},
    {u"词典", ScreenState::Dict, 176, 178, 228},
    {u"关于", ScreenState::About, 232, 234, 285},
    {u"帮助", ScreenState::Help, 288, 290, 340},
}};

// Tab geometry on the top bar.
inline constexpr int kTabTop = 29;
inline constexpr int kTabWidth = 56;
inline constexpr int kTabHeight = 28;
inline constexpr int kTabCaptionX = 16; // caption position inside a tab
inline constexpr int kTabCaptionY = 9;
inline constexpr int kTabCaptionSize = 10;
// The rows of the top bar that answer the pointer, inclusive.
inline constexpr int kTabHotTop = 30;
inline constexpr int kTabHotBottom = 54;

// The screen state of the tab under the pointer at (x, y) of the top bar, 0 for none.
std::optional<ScreenState> HitTab(int x, int y);

// The tab of a screen state, or nullptr for a state without a tab.
const TabInfo* TabOfState(ScreenState formState);
