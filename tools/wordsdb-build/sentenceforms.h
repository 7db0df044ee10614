// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Finding where a word or phrase stands in an English example, counted as the program counts word
// positions: the blank-separated tokens from 1, a token that is one punctuation mark not counted.

// The English text as it is stored: blanks reduced to single blanks, trimmed, and `. "` joined to
// `."`, so that splitting it at blanks gives exactly the program's tokens.
QString NormalizeEnglish(const QString& text);

// A token as forms compare it: lower case, without the punctuation around it.
QString TokenKey(const QString& token);

struct SentenceTokens {
    QStringList tokens;
    QList<int> positions; // the position of each token; 0 for a punctuation mark
    QStringList keys;     // TokenKey of each token; empty for tokens that are only punctuation
};

SentenceTokens TokenizeSentence(const QString& english);

// Every occurrence of `form` in the sentence, left to right, not overlapping: for each, the
// positions of its tokens. Blank-separated words of the form must stand one after the other (tokens
// that are only punctuation may come between them); "..." or "…" stands for any number of tokens.
// An empty list when the form does not occur.
QList<QList<int>> FindForm(const SentenceTokens& sentence, const QString& form);

// Why `form` cannot be searched for (an empty form, a word that is only punctuation, "..." at
// either end); empty when it can.
QString FormProblem(const QString& form);
