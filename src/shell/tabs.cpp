/*
 * Hit-tests the tab strip and looks up tab entries by screen state, both by a linear walk of
 * kTabs.
 */
#include "tabs.h"
#include "vocabulary.h"

// Returns 0 outside the hot band. Edges count as inside, and where hot zones overlap the first tab
// in kTabs wins.
int HitTab(int x, int y) {
    if (y < kTabHotTop || y > kTabHotBottom)
        return 0;
    for (const TabInfo& tab : kTabs) {
        if (x >= tab.hotLeft && x <= tab.hotRight)
            return tab.formState;
    }
    return 0;
}

const TabInfo* TabOfState(ScreenState formState) {
    for (const TabInfo& tab : kTabs) {
        if (tab.formState == formState)
            return &tab;
    }
    return nullptr;
}
