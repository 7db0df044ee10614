/*
 * Defines the ranges offered in the range list and picks the default among them. It decides when a
 * range is refused for a learner with too few learned meanings. It maps each learning-way button
 * to its way, its first item, the item sequence and whether learning runs automatically.
 */
#include "startchoices.h"

#include "learning.h"

using namespace Qt::StringLiterals;

// The list is built once on first call; its first entry is the default range.
const QStringList& LearnRanges() {
    static const QStringList ranges{u"智能安排"_s, u"熟悉度<1"_s, u"熟悉度<2"_s, u"熟悉度<3"_s,
                                    u"熟悉度<4"_s, u"熟悉度<5"_s, u"学新单词"_s};
    return ranges;
}

QString DefaultLearnRange() {
    return LearnRanges().constFirst();
}

// The default range is never refused; any other is refused while learnedMeanings is below
// kRangeMinLearnedMeanings.
bool RangeRefused(const QString& range, int learnedMeanings) {
    return range != DefaultLearnRange() && learnedMeanings < kRangeMinLearnedMeanings;
}

LearnWayChoice LearnWayOfButton(int button, const QString& learnWays) {
    switch (button) {
    case kAllRoundButton: {
        // Meaning first; the option adds spelling ("3") and dictation ("4") passes.
        QString sequence = QString::number(kLearnItemMeaning);
        if (learnWays.contains(u'3'))
            sequence += QString::number(kLearnItemSpelling);
        if (learnWays.contains(u'4'))
            sequence += QString::number(kLearnItemDictation);
        return {kLearnWayMeaning, kLearnItemMeaning, sequence, true};
    }
    case kPreviewButton:
        return {kLearnWayPreview, kLearnItemNone, QString(), false};
    case kMeaningButton:
        return {kLearnWayMeaning, kLearnItemMeaning, QString::number(kLearnItemMeaning), false};
    case kSpellingButton:
        return {kLearnWaySpelling, kLearnItemSpelling, QString::number(kLearnItemSpelling), false};
    case kDictationButton:
        return {kLearnWayDictation, kLearnItemDictation, QString::number(kLearnItemDictation), false};
    // An unknown button gives a value-initialised choice.
    default:
        return {};
    }
}
