// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The part-of-speech tags of the example sentences, from the tagger that Node runs
// (tagger/tagsentences.js over the npm package wink-pos-tagger).
struct PosTaggerSetup {
    QString node;    // the node program
    QString script;  // tagger/tagsentences.js
    QString modules; // the node_modules folder that holds wink-pos-tagger
};

// One Penn Treebank tag per token of every sentence, in order. A token is given as it stands;
// tokens must not be empty nor hold a tab or a line break. Throws Failure when the tagger cannot
// run, fails, or does not give one tag per token.
QList<QStringList> TagSentences(const PosTaggerSetup& setup, const QList<QStringList>& sentences);

// The word-class family of a Penn Treebank tag as WordClassFamily names them: "n", "v", "adj",
// "adv", "prep." (IN), "conj." (CC), "pron." (PRP, PRP$), "aux." (MD); empty for any other tag.
QString FamilyOfTag(const QString& tag);

// A proper noun's tag (NNP, NNPS): the tagger gives it to any capitalised word, also a common word
// at the start of a sentence, so it says nothing about the class.
bool IsProperNounTag(const QString& tag);
