// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formtables.h"

class WordDb;

// The irregular tables of the word database, for inflection: known headwords (WordPhone), irregular
// plurals (Pluralities), irregular verbs (Tenses), the class lists (nouns, adjs, verbs) and the
// spelling variants (SameWords). Reads the word connection on every call; a failing query throws.
class WordDbFormTables final : public FormTables {
public:
    explicit WordDbFormTables(const WordDb& words);

    bool hasHeadword(const QString& word) const override;
    std::optional<QString> singularOfPlural(const QString& plural) const override;
    QString pluralOfSingular(const QString& singular) const override;
    std::optional<VerbForms> verbForms(const QString& verb) const override;
    QList<VerbForms> verbsWithFormText(const QString& form) const override;
    bool listHolds(WordList list, const QString& word) const override;
    QString otherSpelling(const QString& word) const override;

private:
    const WordDb& m_words;
};
