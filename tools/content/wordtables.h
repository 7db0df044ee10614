// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contentmodel.h"

class Ecdict;
class Lemmatizer;
class QDir;

// Fills the model's word tables: irregular verbs and plurals, spelling variants, similar-word groups
// and lists, word-formation notes and the active vocabulary. `ecdictDir` holds resemble.txt and
// wordroot.txt. Throws Failure when one of them cannot be read.
void AddWordTables(ContentModel& model, const Ecdict& dict, const Lemmatizer& lemmas, const QDir& ecdictDir);

// The active vocabulary: the words of the 中考 and 高考 lists and the common words of the other
// lists (the first 3000 by frequency), which a learner should be able to spell.
QStringList ActiveWords(const ContentModel& model);
