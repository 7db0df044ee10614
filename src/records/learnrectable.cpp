// SPDX-License-Identifier: GPL-3.0-or-later

#include "learnrectable.h"

#include "failure.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

QString LearnRecTable(LearningItem learnItem) {
    switch (learnItem) {
    case LearningItem::Meaning:
        return u"MeanRec"_s;
    case LearningItem::Spelling:
        return u"WordRec"_s;
    case LearningItem::Dictation:
        return u"DictRec"_s;
    // None has no table. The break leaves the switch for the throw below, which is also reached by
    // any value outside the listed cases.
    case LearningItem::None:
        break;
    }
    throw Failure(u"学习项目只能是 1、2 或 3：%1"_s.arg(StoredNumber(learnItem)));
}
