// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contentmodel.h"

class Ecdict;
class Lemmatizer;

// The irregular forms the program's inflection rules cannot make.

// True when `form` is a regular past or past participle of `verb`: -ed, -d after e, -ied after a
// consonant and y, a doubled final consonant, -cked after c.
bool IsRegularPast(const QString& verb, const QString& form);

// True when `plural` is a regular plural of `noun`: -s, -es after s, x, z, ch, sh or o, -ies
// after a consonant and y.
bool IsRegularPlural(const QString& noun, const QString& plural);

// The verbs of the model whose past or participle ECDICT gives in an irregular form, with the
// second forms the lemma list knows ("learned,learnt").
QList<IrregularVerb> FindIrregularVerbs(const ContentModel& model, const Lemmatizer& lemmas);

// The nouns of the model whose plural is irregular (man → men, leaf → leaves, analysis → analyses),
// each confirmed by the lemma list or a form entry of ECDICT.
QList<std::pair<QString, QString>> FindIrregularPlurals(const ContentModel& model, const Ecdict& dict,
                                                        const Lemmatizer& lemmas);
