// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class WordDb;

// Lookup by Chinese meaning for the dictionary. `text` is a Chinese word, with "*" as wildcard:
// "*词" finds meaning words ending with 词, "词*" those beginning with it, "*词*" (more than two
// characters) meanings containing it anywhere, no asterisk a meaning word equal to it. For every
// sense found, in index order, four parallel texts are appended: the headword, the sense line
// ("class meaning"), and the English and Chinese text of its first example (empty without one).
// A failure is reported (7205) and leaves what was appended so far.
void GetCnWord3(const WordDb& words, const QString& text, QStringList& headwords, QStringList& senseLines,
                QStringList& enSents, QStringList& cnSents);
