// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contentmodel.h"
#include "phrasepattern.h"

#include <QHash>
#include <QList>
#include <QString>

class Ecdict;
class Lemmatizer;
struct EcdictEntry;

// Where a phrase was found: the sentence (index into the model's examples) and the tokens of its
// fixed words.
struct PhraseMatch {
    int example = -1;
    QList<int> tokens;
};

// Finds ECDICT's phrases in the example sentences and chooses the common phrases of each book.
//
// A candidate is a lower-case dictionary phrase of two to six words with a general Chinese meaning.
// It belongs to an examination's book when one of its content words is on that examination's list
// and none of them is harder than the examination's level. Among those, a book takes its best
// phrases up to a share of its word count: the ones ECDICT marks as core vocabulary first, then
// the ones the example sentences use most; a phrase whose Chinese only repeats its words' meanings
// ("go back 回去") counts less, ill-formed pieces ("go and", "they say") not at all.
class PhraseSelector {
public:
    PhraseSelector(const Ecdict& dict, const Lemmatizer& lemmas);

    // Collects the candidates and finds them in every example of kind 1 of `model`.
    void findInExamples(const ContentModel& model);

    // Adds the chosen phrases to `model` (headwords of kind 2 with the books as their exams) and
    // returns, for each added headword, where it occurs.
    QHash<int, QList<PhraseMatch>> addBookPhrases(ContentModel& model);

    // True when `key` is `literal` or an inflected form of it.
    bool isForm(const QString& key, const QString& literal) const;

private:
    struct Candidate {
        const EcdictEntry* entry = nullptr;
        PhrasePattern pattern;
        QList<PhraseMatch> matches;
        bool verbShape = false;
    };

    int contentLevel(const QString& literal) const;
    ExamSet bookExamsOf(const Candidate& candidate) const;
    int score(const Candidate& candidate) const;
    bool isCompositional(const Candidate& candidate) const;
    bool isWellFormed(const Candidate& candidate) const;
    // "running out" is "run out" in its -ing form: ECDICT's entry of the form carries technical
    // meanings (漏炉，超差) that no translation of its sentences shows, while they show the meaning of
    // the base's phrase (用完), which they match as well.
    bool readsAsItsBasePhrase(const Candidate& candidate, const ContentModel& model) const;
    bool isVerbCandidate(const QString& key) const;

    const Ecdict& m_dict;
    const Lemmatizer& m_lemmas;
    QList<Candidate> m_candidates;
    // Candidates by their first two fixed words ("take|care"), or by the first and "*" when a
    // placeholder follows the first.
    QHash<QString, QList<int>> m_byOpening;
    // The words a token key can stand for: itself, "be" for a form of be, the bases of its
    // inflections. A copy (shared, so cheap): the cache grows and rehashes while a caller still
    // holds the forms of another key.
    QStringList formsOfKey(const QString& key) const;
    mutable QHash<QString, QStringList> m_keyForms;
};
