// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contentmodel.h"

#include <QSet>

class ExampleLinker;
class Lemmatizer;
class TokenResolver;
class UsageExamples;

// Finds real examples for the learning items that the linker left without any, instead of a
// placeholder made from the headword. First the example sentences once more: a sentence of the
// headword (or a form of it) that the linker gave to another word or did not choose as an example
// ("accustomed" read as a form of "accustom"), where the tagger's word class is the item's and the
// translation shows the sense. Then the English usage examples of the word's commonest meaning in
// the item's word class (UsageExamples), given to the item's first sense of that class: at least
// kMinSentenceWords words make an example sentence, fewer a collocation; either only when every
// other word is one the learner has met at the headword's level or a lower one. Such an example
// comes without a translation.
class BareItemExamples {
public:
    BareItemExamples(ContentModel& model, ExampleLinker& linker, const TokenResolver& resolver,
                     const Lemmatizer& lemmas, const UsageExamples& usage, int nextSentenceId,
                     int nextCollocationId);

    // Gives item `item` of headword `headword` its examples; false when none was found.
    bool give(int headword, const Item& item);

    int nextCollocationId() const { return m_nextCollocationId; }
    int fromSentences() const { return m_fromSentences; } // items given a sentence of the corpus
    int fromUsage() const { return m_fromUsage; }         // items given a usage example

private:
    bool fromCorpus(int headword, const Item& item);
    bool fromUsageExamples(int headword, const Item& item);
    bool knownAtLevel(const QList<SentenceToken>& tokens, int own, int level) const;
    void indexSentences();
    int addExample(int kind, const QString& english, const QString& credit);
    void linkExample(int example, int headword, int sense, int token);

    ContentModel& m_model;
    ExampleLinker& m_linker;
    const TokenResolver& m_resolver;
    const Lemmatizer& m_lemmas;
    const UsageExamples& m_usage;
    int m_nextSentenceId;
    int m_nextCollocationId;
    int m_fromSentences = 0;
    int m_fromUsage = 0;
    QHash<QString, QList<std::pair<int, int>>> m_tokensByKey; // sentences' (example, token) by key
    QHash<qint64, int> m_linkOfToken;                         // (example, token, headword) → link
};

// The most usage examples one sense takes.
inline constexpr int kUsageExamplesPerSense = 2;
