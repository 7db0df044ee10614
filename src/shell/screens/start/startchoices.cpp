// SPDX-License-Identifier: GPL-3.0-or-later

#include "startchoices.h"

#include "vocabulary.h"

using namespace Qt::StringLiterals;

// The list is built once, on the first call. Its order is also the list order of the range
// drop-down, and index 0 is the default.
const QStringList& LearnRanges() {
    static const QStringList ranges{u"智能安排"_s, u"熟悉度<1"_s, u"熟悉度<2"_s, u"熟悉度<3"_s,
                                    u"熟悉度<4"_s, u"熟悉度<5"_s, u"学新单词"_s};
    return ranges;
}

QString DefaultLearnRange() {
    return LearnRanges().constFirst();
}

// Example: "熟悉度<3" with 99 learned meanings is refused and with 100 is allowed. "智能安排" is never
// refused.
bool RangeRefused(const QString& range, int learnedMeanings) {
    return range != DefaultLearnRange() && learnedMeanings < kRangeMinLearnedMeanings;
}

std::optional<LearnWayChoice> LearnWayOfButton(int button, const QString& learnWays) {
    switch (button) {
    // With learnWays "34" the sequence holds the meaning, spelling and dictation digits in that
    // order; with "" it holds only the meaning digit. Only this button sets AutoLearn.
    case kAllRoundButton: {
        // Meaning first; the option adds spelling ("3") and dictation ("4") passes.
        QString sequence = QString::number(StoredNumber(LearningItem::Meaning));
        if (learnWays.contains(u'3'))
            sequence += QString::number(StoredNumber(LearningItem::Spelling));
        if (learnWays.contains(u'4'))
            sequence += QString::number(StoredNumber(LearningItem::Dictation));
        return LearnWayChoice{LearningWay::Meaning, LearningItem::Meaning, sequence, true};
    }
    // Preview has no learning item and an empty sequence.
    case kPreviewButton:
        return LearnWayChoice{LearningWay::Preview, LearningItem::None, QString(), false};
    case kMeaningButton:
        return LearnWayChoice{LearningWay::Meaning, LearningItem::Meaning,
                              QString::number(StoredNumber(LearningItem::Meaning)), false};
    case kSpellingButton:
        return LearnWayChoice{LearningWay::Spelling, LearningItem::Spelling,
                              QString::number(StoredNumber(LearningItem::Spelling)), false};
    case kDictationButton:
        return LearnWayChoice{LearningWay::Dictation, LearningItem::Dictation,
                              QString::number(StoredNumber(LearningItem::Dictation)), false};
    // Any number outside 0..4 returns nothing.
    default:
        return std::nullopt;
    }
}
