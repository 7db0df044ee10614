// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// English example text cut into the tokens that the program counts word positions over.

struct SentenceToken {
    QString text;     // as it stands, punctuation included
    QString key;      // lower case, without the punctuation around it; empty for punctuation only
    QString core;     // as key, but with its case kept
    int position = 0; // 1, 2, … ; 0 for a token that is a single punctuation mark
};

// The text as the word database stores it: runs of blanks reduced to one, trimmed, and `. "`
// joined to `."`, so that cutting at blanks gives the program's tokens.
QString NormalizeEnglishText(const QString& text);

// The tokens of a normalized text.
QList<SentenceToken> TokenizeEnglish(const QString& normalizedText);

// The punctuation that matching strips from both ends of a token.
bool IsTokenPunctuation(QChar c);

// The key of the nearest token before `index` that is a word; empty at the start.
QString PreviousWordKey(const QList<SentenceToken>& tokens, int index);
