// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"

#include <QList>
#include <QString>
#include <QStringList>

class FormTables;

// One word of a choice question's sentence: a gap where the entry's word stood (with the
// punctuation that followed it), else the word as written.
struct GapToken {
    QString text;
    bool gap = false;
    bool operator==(const GapToken&) const = default;
};

// The sentence of `ask` (EnSent) word by word, the entry's words (the positions jPlace, counted
// from 1 without lone punctuation marks) replaced by "__".
QList<GapToken> GapTokens(const QString& enSent, const QList<int>& places);
// The sentence with its gaps as one line: the tokens joined by blanks (TestTitle).
QString GapTitle(const QList<GapToken>& tokens);

// The three choices as a question shows them, and the form the entry has in the sentence.
struct ChoiceForms {
    QString sentenceForm; // the entry as it stands in the sentence
    QStringList shown;    // the choices in the order of `baseForms`
};

// Brings the three choices `baseForms` (the entry's word among them) into the form the entry has
// in its sentence: a noun in the plural or with 's, an adjective or adverb compared, a verb in the
// past, -ing or -s form; in a phrase the first word that differs from the sentence is put into
// the sentence's form in each choice. Entries of two letters or fewer, and any question where
// one of the choices gets no form, show the choices as stored. Failures of the tables are thrown.
ChoiceForms ChoiceFormsOf(const FormTables& tables, const Ask& ask, const QStringList& baseForms);

// The expected answer of a choice question: the sentence form, then "(" + word + ")" when the
// two differ (case counts), then ": " + word class + meaning.
QString ChoiceAnswer(const Ask& ask, const QString& sentenceForm);
