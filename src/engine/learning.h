#pragma once

// Learning items: which records table a question belongs to, and the Kind of a group.
enum LearnItemKind : int {
    kLearnItemNone = 0, // preview
    kLearnItemMeaning = 1,
    kLearnItemSpelling = 2,
    kLearnItemDictation = 3,
};

// Learning ways chosen on the start page.
enum LearnWayKind : int {
    kLearnWayPreview = 1,
    kLearnWayMeaning = 2,
    kLearnWaySpelling = 3,
    kLearnWayDictation = 4,
};

// Screen states of the main window that lower layers need to know about.
inline constexpr int kFormStateTest = 3;
