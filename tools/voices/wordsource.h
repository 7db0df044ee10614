// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Where the headwords and phrases of the voice library come from.

// The entries of a plain word list: a UTF-8 text file with one headword or phrase per line. Blanks
// around a line are cut and empty lines are left out. Throws Failure when the file cannot be read
// or is not UTF-8.
QStringList ReadWordList(const QString& path);

// The headwords and phrases of the word database Words7.dat in `folder`: the deciphered headword of
// every sense (Words, Phrases) and of the headword index (Ciku1), and the plain headword lists
// (WordPhone, PhraseIndex), since the program looks voices up under each of them. Texts come as
// stored; repeated texts are left out. Throws Failure when the database cannot be opened or read.
QStringList ReadWordDatabase(const QString& folder);
