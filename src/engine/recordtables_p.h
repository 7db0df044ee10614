#pragma once

// The records tables of the learning items, shared by the composition and the question builder.

#include "learnrectable.h"

#include <QString>

namespace recordtables {

using namespace Qt::StringLiterals;

// A group holds at most this many questions.
inline constexpr int kGroupSize = 20;

// The records table of a learning item: MeanRec (1 meaning), WordRec (2 spelling), DictRec
// (3 dictation). Any other item is refused.
inline QString RecordTable(int learnItem) {
    return LearnRecTable(learnItem);
}

// "12,345" -> ",12,345,", the form of WordIDs in the records tables.
inline QString WrapIds(const QString& ids) {
    return u',' + ids + u',';
}

} // namespace recordtables
