// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <optional>
#include <QString>
#include <QStringList>

// The choices of the start page that follow fixed rules: the learning ranges, what each of the
// five learning-way buttons sets, and who may choose a range other than the default.

// The learning ranges in list order; the first one is the default. The captions are also the
// values group composition works with.
const QStringList& LearnRanges();
QString DefaultLearnRange();

// A range other than the default needs this many learned meanings.
inline constexpr int kRangeMinLearnedMeanings = 100;

// True when a learner with `learnedMeanings` may not yet choose `range`.
bool RangeRefused(const QString& range, int learnedMeanings);

// What a learning-way button sets on the main window.
struct LearnWayChoice {
    LearningWay LearnWay = LearningWay::Meaning;
    LearningItem LearnItem = LearningItem::None;
    QString ItemSequence; // the group's learning items in order, one digit each
    bool AutoLearn = false;
    bool operator==(const LearnWayChoice&) const = default;
};

// The learning-way buttons: 0 全面记忆 (second row), 1 浏览预习, 2 回想词义, 3 拼写单词, 4 听写单词.
inline constexpr int kLearnWayButtons = 5;
inline constexpr int kAllRoundButton = 0;
inline constexpr int kPreviewButton = 1;
inline constexpr int kMeaningButton = 2;
inline constexpr int kSpellingButton = 3;
inline constexpr int kDictationButton = 4;

// The choice of button `button` (0..4); `learnWays` is the option LearnWays, whose digits "3"
// and "4" add the spelling and the dictation pass to 全面记忆. Any other button chooses nothing.
std::optional<LearnWayChoice> LearnWayOfButton(int button, const QString& learnWays);
