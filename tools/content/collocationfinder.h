// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contentmodel.h"

#include <QSet>

class Ecdict;
class ExampleLinker;
class Lemmatizer;
class TokenResolver;

// Short example phrases (搭配) for the senses of book headwords that no example sentence shows:
// ECDICT's multi-word entries that contain the headword ("give up smoking 戒烟"), short ones before
// long ones, never one whose other words are of a higher book or of none ("malignant
// hyperthermia"), one with a subject field or slang mark on any line ("thigh bone [医] 股骨") or
// one whose Chinese is an explanation, nor a placeholder ("the latter", "be in": the headword with
// an article, "to" or be), nor an idiom whose Chinese shows no meaning of the sense ("sad sack"
// 冒失鬼 for sack 麻布袋), each given to the sense its translation and shape suggest.
class CollocationFinder {
public:
    CollocationFinder(const Ecdict& dict, const Lemmatizer& lemmas, const TokenResolver& resolver);

    // Adds collocations (examples of kind 2, numbered from `firstId`) for every sense of a book
    // headword without an example, at most two per sense, and links all their known words.
    // Returns the next free number.
    int addCollocations(ContentModel& model, ExampleLinker& linker, int firstId);

private:
    const Ecdict& m_dict;
    const Lemmatizer& m_lemmas;
    const TokenResolver& m_resolver;
};

// Adds an example text of kind 2 with the given number and returns its index.
int AddCollocationText(ContentModel& model, int id, const QString& english, const QString& chinese);

// Links every token of collocation `example` that stands for a known word other than the ones at
// `skipTokens`.
void LinkCollocationWords(ContentModel& model, ExampleLinker& linker, const TokenResolver& resolver,
                          int example, const QSet<int>& skipTokens);
