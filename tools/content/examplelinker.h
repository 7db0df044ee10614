#pragma once

#include "contentmodel.h"
#include "phraseselector.h"
#include "tokenresolver.h"

#include <QHash>
#include <QList>
#include <QSet>

// Links the words and phrases of the example texts to the senses they stand for, and chooses which
// texts serve as examples of each sense.
class ExampleLinker {
public:
    explicit ExampleLinker(ContentModel& model);

    // Links every token of example `example` that `resolved` names a headword of the model.
    void linkWords(int example, const QList<ResolvedToken>& resolved);

    // Records one link; returns its index in the model's links.
    int addLink(const Link& link);

    // Links the phrase `headword` where it was found.
    void linkPhrase(int headword, const QList<PhraseMatch>& matches);

    // Marks as examples, for every sense, up to a handful of the texts that contain it, from easy
    // to hard (by the hardest other word and the length), spread over the range so that later
    // reviews meet harder examples. A word that stands only inside a phrase of the books ("fed"
    // in "fed up") does not take that text as its example.
    void chooseExamples();

    // The difficulty of an example for a headword: the hardest other word linked in it (0 when
    // none), one more for a long text.
    int exampleNandu(int example, int headword) const;

private:
    QHash<int, QList<int>> m_linksOfExample;
    QHash<int, QList<int>> m_tokensOfLink; // word links: the tokens they stand for
    QSet<qint64> m_phraseTokens;           // (example, token) inside a phrase of the books
    ContentModel& m_model;
};

// The most examples one sense keeps.
inline constexpr int kExamplesPerSense = 8;
