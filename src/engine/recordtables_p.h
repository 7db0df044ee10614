// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the composition and the question builder; the records table of a learning item is
// LearnRecTable (MeanRec 1 meaning, WordRec 2 spelling, DictRec 3 dictation).

#include "learnrectable.h"

#include <QString>

namespace recordtables {

using namespace Qt::StringLiterals;

// A group holds at most this many questions.
inline constexpr int kGroupSize = 20;

// "12,345" -> ",12,345,", the form of WordIDs in the records tables.
inline QString WrapIds(const QString& ids) {
    return u',' + ids + u',';
}

} // namespace recordtables
