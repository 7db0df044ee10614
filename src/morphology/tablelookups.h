// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formtables.h"

#include <QString>

// The lookups of the irregular tables, as inflection and its callers use them. Each trims its
// argument, reports its own failure (location code and `Name:value,` context) and then returns an
// empty text or false.

// A known word: empty, "sb", "sb.", "...", starting with a digit, one of . , ' ? ! : — or a
// headword of the word database.
bool hIsRightWord(const FormTables& tables, const QString& word);
// True when `word` is listed as an irregular plural. A failure is thrown to the caller.
bool hIsTesuFusu(const FormTables& tables, const QString& word);
// The singular of the irregular plural `word`; empty for an empty word, a word with an apostrophe,
// or a word that is not listed.
QString hTesuNoun(const FormTables& tables, const QString& word);
// The irregular plural of the singular `word`, or empty (the same guards). A failure is thrown to
// the caller.
QString IrregularPluralOf(const FormTables& tables, const QString& word);
// The irregular past tense forms of `verb` ("was,were"), or empty.
QString hTesuGoqu(const FormTables& tables, const QString& verb);
// The irregular past participle forms of `verb` ("got,gotten"), or empty.
QString hTesuGoqu2(const FormTables& tables, const QString& verb);
// The irregular forms of `verb` for the dictionary, each list with "," written as " 或 ". Without
// a row the outputs keep their values.
void GetTesuVerb(const FormTables& tables, const QString& verb, QString& pastForms, QString& participleForms);
// The base of an irregular past or participle form ("went" → "go"): the last verb whose past list
// holds the form exactly, else the last whose participle list does; empty when none does.
QString hTesuVerb(const FormTables& tables, const QString& form);
// The first word of `phrase` (only its first word for "v.") that the list of the class `wordClass`
// ("n.", "adj." or "v.") holds, or empty.
QString hZidinWord(const FormTables& tables, const QString& phrase, const QString& wordClass);
