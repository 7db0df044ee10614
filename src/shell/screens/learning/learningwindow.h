// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the learning screens put a plain hint: each place belongs to one notice of theirs.
enum class HintPlace {
    Composing,           // "正在筛选单词…" and the notices while a group is composed
    ReviewNoticeMeaning, // the review notice over a meaning question
    ReviewNotice,        // the review notice over a spelling or dictation question
    PassNotice,          // the notice that a learning item is passed
    LongMeaning,         // the hint about typing long meanings
};

// The parts of the learning tab around the question screen that the group driver and the answer
// input use: the group's progress marks, the way back to the start page and the plain hints.
class LearningWindow {
public:
    virtual ~LearningWindow() = default;
    // Shows the first `count` progress marks of the group.
    virtual void showProgressMarks(int count) = 0;
    // Back to the start page, with `message` as its message.
    virtual void showStartPage(const QString& message) = 0;
    // A plain hint at `place`.
    virtual void showHintAt(HintPlace place, const QString& text) = 0;
};
