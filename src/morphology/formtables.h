// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <QList>
#include <QString>

// The word-database tables that inflection needs: the known headwords, the irregular plurals
// (Pluralities), the irregular verbs (Tenses), the word-class lists (nouns, adjs, verbs) and the
// spelling variants (SameWords). The lexicon reads them from the word database; tests give a table
// in memory. A failure to read is thrown as Failure; the operations of tablelookups.h report it.
class FormTables {
public:
    // One irregular verb: its base and its past and past participle forms, each a comma-separated
    // list ("was,were").
    struct VerbForms {
        QString word;
        QString pastForms;
        QString participleForms;
    };
    enum class WordList { Nouns, Adjectives, Verbs };

    virtual ~FormTables() = default;

    // True when `word` is a single-word headword of the word database.
    virtual bool hasHeadword(const QString& word) const = 0;
    // The singular listed for the irregular plural `plural`: nullopt when it is not listed, an
    // empty text when it is listed without a singular.
    virtual std::optional<QString> singularOfPlural(const QString& plural) const = 0;
    // The irregular plural listed for `singular`, or an empty text.
    virtual QString pluralOfSingular(const QString& singular) const = 0;
    // The irregular verb whose base is `verb`.
    virtual std::optional<VerbForms> verbForms(const QString& verb) const = 0;
    // The irregular verbs whose past or participle list contains the text `form` anywhere, in
    // table order (the caller picks the exact matches).
    virtual QList<VerbForms> verbsWithFormText(const QString& form) const = 0;
    // True when the list of nouns, adjectives or verbs holds `word`.
    virtual bool listHolds(WordList list, const QString& word) const = 0;
    // The other spelling of a word that has two (colour / color), or an empty text.
    virtual QString otherSpelling(const QString& word) const = 0;
};
