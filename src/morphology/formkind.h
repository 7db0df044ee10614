// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formtables.h"

#include <QString>

// Which kind of inflected form a word is, by its ending, so that a wrong choice of a test can be
// put into the same form as the right one.
enum class FormKindValue : int {
    TooShort = 0,            // fewer than two characters
    IrregularPlural = 1,     // listed in the irregular plurals
    Possessive = 2,          // 's
    Comparative = 3,         // -er, worse
    Superlative = 4,         // -st
    IngForm = 5,             // -ng
    PastForm = 6,            // -ed, had, did, was, were, am, and anything not told otherwise
    ThirdPersonOrPlural = 7, // -s, has, is
};

// The form kind of `word`, 0 to 7 (FormKindValue); 0 on a failure of the lookup (reported, 3130).
int FormKind(const FormTables& tables, const QString& word);
