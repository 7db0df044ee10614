// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formtables.h"

#include <QString>

// Whether `word` (a word or a phrase as it stands in a sentence) is a form of `headword`: the
// headword itself, an inflected form of it (went of go, were of be, looked after of look after),
// its other spelling, or a form with a clitic (he's). Each blank-separated part of the headword
// must match a part of the word at the same position or later; the parts are compared after the
// reducers and against the generators. False on a failure (reported, 3185).
bool IsFormOf(const FormTables& tables, const QString& headword, const QString& word);
