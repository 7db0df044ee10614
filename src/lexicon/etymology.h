// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class WordDb;

// Word-formation notes: a headword cut into its parts (the etymon, e.g. "re port"), the Chinese
// explanation of the parts and the word-formation rule that applies.

// The explanatory text of a rule key ("派生", "合成", "con", "ad", "in", …); any other key is
// returned unchanged.
QString GouciRuleText(const QString& key);

// The note of the headword `indexId`: `etymon` and `etymonMean` deciphered and trimmed, `gouci` the
// rule's text. The outputs are written only when the headword has a note, so the caller passes them
// empty. A failure is reported (7075) and leaves the outputs as they were at that moment.
void GetEtymon(const WordDb& words, qint32 indexId, QString& etymon, QString& etymonMean, QString& gouci);
