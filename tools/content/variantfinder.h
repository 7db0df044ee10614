// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contentmodel.h"

class Ecdict;

// British and American spellings of one word found in the data: for every single word of the
// model, the spellings the usual differences make (colour/color, centre/center, realise/realize,
// analyse/analyze, catalogue/catalog, defence/defense, traveller/traveler, programme/program,
// plough/plow, …) that ECDICT has as a common word with a meaning in common.
QList<std::pair<QString, QString>> FindSpellingVariants(const ContentModel& model, const Ecdict& dict);

// The spellings the usual British/American differences make of `word` (not checked against any
// dictionary).
QStringList SpellingCandidates(const QString& word);
