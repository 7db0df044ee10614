// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabs.h"

#include "vocabulary.h"

// Tabs have gaps between their zones. (100, 40) falls in 66..116 and gives Exam; (62, 40) and
// (100, 29) give nullopt.
std::optional<ScreenState> HitTab(int x, int y) {
    if (y < kTabHotTop || y > kTabHotBottom)
        return std::nullopt;
    for (const TabInfo& tab : kTabs) {
        if (x >= tab.hotLeft && x <= tab.hotRight)
            return tab.formState;
    }
    return std::nullopt;
}

const TabInfo* TabOfState(ScreenState formState) {
    // A linear search that returns the first tab with a matching state.
    for (const TabInfo& tab : kTabs) {
        if (tab.formState == formState)
            return &tab;
    }
    return nullptr;
}
