// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QString>

// The learning-record table of a learning item: 1 MeanRec (meaning), 2 WordRec (spelling),
// 3 DictRec (dictation). Throws Failure for any other item.
QString LearnRecTable(LearningItem learnItem);
