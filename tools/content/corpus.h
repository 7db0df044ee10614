// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// The English–Chinese example sentences (Tatoeba via ManyThings.org): one row per pair,
// "English<TAB>Chinese<TAB>credit".
struct CorpusSentence {
    QString english; // normalized (NormalizeEnglishText)
    QString chinese;
    QString credit; // the pair's attribution, kept with the sentence wherever it is stored
};

// Reads the pairs, keeping the first translation of each English sentence (the file often has the
// same sentence twice, once per script of its translation). Rows without an English text or without
// Chinese characters are skipped. Throws Failure when the file cannot be read or a row has not
// exactly three fields with a credit.
QList<CorpusSentence> LoadCorpus(const QString& path);
