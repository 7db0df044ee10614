// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// True when the first character of `text` is an ASCII lower-case letter a–z. False for an empty text.
bool hIsLower(QStringView text);
// True when the first character of `text` is an ASCII capital A–Z. False for an empty text.
bool hIsUpper(QStringView text);
// True when `text` is exactly one of . , ; : ? ! '
bool hIsPunct(QStringView text);

// `text` without the blanks at its start and end; only blanks (not tabs or line breaks) are cut,
// the way sentences and answers are stored.
QString CutBlanks(const QString& text);

// Removes every group from a "(" through the next ")" after it, brackets included, joining the
// pieces on either side: "abc(de)f(g)h" -> "abcfh". Removal stops at the first ")" that has no "("
// before it (that bracket and everything after it stay) and when a "(" has no ")" after it.
QString DropBrackets(const QString& text);

// Splits a sentence into its words at single blanks, first word at index 0. A sentence that is
// empty or only blanks leaves `words` unchanged. Before splitting, each pair of blanks becomes one
// blank (a single pass, so a run of three or four blanks still leaves an empty word), `. "` becomes
// `."` (a closing quote stays with the last word), and leading and trailing blanks are cut.
void SplitSentence(const QString& sentence, QStringList& words);
