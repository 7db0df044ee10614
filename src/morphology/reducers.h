// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formtables.h"

#include <QString>

// Reducers take an inflected form back to its base. Each trims the word, builds one candidate by
// the ending rules (with fallbacks while a candidate is not a known word, hIsRightWord) and returns
// the candidate when it is a known word, else the trimmed word. A failure of a lookup is reported
// (location code, `Name:value,`) and an empty text comes back.

// cities → city, knives → knife (knif unknown), boxes → box, books → book, children → child.
// A plural whose ending candidates are all unknown is looked up in the irregular plurals
// (hypotheses → hypothesis). (3165)
QString SingularOf(const FormTables& tables, const QString& word);
// being → be, lying → lie, making → make, seeing → see, running → run (doubled consonant, six
// characters or more). (3170)
QString BaseOfIng(const FormTables& tables, const QString& word);
// less, least → little; further, farther … → far; older, elder … → old; happier → happy,
// larger → large, bigger → big. Three characters or fewer stay. (3175)
QString BaseOfCompared(const FormTables& tables, const QString& word);
// studied → study, liked → like, played → play, stopped → stop; an irregular form through the
// table of irregular verbs (went → go), also when its ending looks regular but the ending rules
// give no known word (fled → flee). (3180)
QString BaseOfPast(const FormTables& tables, const QString& word);

// The word in lower case; is, are, am, was and were become "be".
QString BeBase(const QString& word);
// The word before its first apostrophe (he's → he), unless nothing would be left; the words that
// keep their apostrophe (o'clock, one's …) come back unchanged. (3195)
QString StripClitic(const QString& word);
