// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"
#include "formtables.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The irregular tables in memory, for tests of the rules: a handful of headwords, plurals, verbs,
// class lists and spelling variants. `failing` makes every lookup throw, as a broken database would.
class MemoryFormTables final : public FormTables {
public:
    // Every lookup calls check first, so once failing is set, each method throws before it reads
    // any table.
    bool hasHeadword(const QString& word) const override {
        check();
        return headwords.contains(word);
    }
    // This is a linear scan that returns the first pair whose plural matches. For "sheep", the
    // singular and the plural are the same word.
    std::optional<QString> singularOfPlural(const QString& plural) const override {
        check();
        for (const auto& [singular, p] : plurals) {
            if (p == plural)
                return singular;
        }
        return std::nullopt;
    }
    // An absent singular gives an empty QString rather than nullopt, so callers read emptiness as
    // "no irregular plural".
    QString pluralOfSingular(const QString& singular) const override {
        check();
        for (const auto& [s, plural] : plurals) {
            if (s == singular)
                return plural;
        }
        return {};
    }
    std::optional<VerbForms> verbForms(const QString& verb) const override {
        check();
        for (const VerbForms& row : verbs) {
            if (row.word == verb)
                return row;
        }
        return std::nullopt;
    }
    // This collects every row whose past or participle forms contain the text, so a form shared by
    // several verbs yields all of them, in the order of verbs.
    QList<VerbForms> verbsWithFormText(const QString& form) const override {
        check();
        QList<VerbForms> found;
        for (const VerbForms& row : verbs) {
            if (row.pastForms.contains(form) || row.participleForms.contains(form))
                found.append(row);
        }
        return found;
    }
    // A list that was never filled gives an empty set from value, so the answer is false and
    // nothing is inserted.
    bool listHolds(WordList list, const QString& word) const override {
        check();
        return lists.value(int(list)).contains(word);
    }
    // Both sides of each pair are checked, so "color" gives "colour" and the reverse. A word in no
    // pair gives an empty string.
    QString otherSpelling(const QString& word) const override {
        check();
        for (const auto& [a, b] : variants) {
            if (a == word)
                return b;
            if (b == word)
                return a;
        }
        return {};
    }

    QSet<QString> headwords;
    QList<std::pair<QString, QString>> plurals; // singular, plural
    QList<VerbForms> verbs;
    QHash<int, QSet<QString>> lists;
    QList<std::pair<QString, QString>> variants;
    // A test sets this to make every later lookup throw Failure.
    bool failing = false;

private:
    void check() const {
        if (failing)
            throw Failure(QStringLiteral("disk I/O error"));
    }
};

// Tables with the words the rule tests need.
MemoryFormTables SampleFormTables();
