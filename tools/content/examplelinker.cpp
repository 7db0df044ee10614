// SPDX-License-Identifier: GPL-3.0-or-later

#include "examplelinker.h"

#include "meaningparser.h"
#include "postagger.h"
#include "sensechooser.h"
#include "wordlists.h"

#include <algorithm>
#include <array>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool hasFamily(const Headword& headword, const QString& family) {
    return std::any_of(headword.senses.begin(), headword.senses.end(),
                       [&](const Sense& sense) { return WordClassFamily(sense.wordClass) == family; });
}

// Words before which no verb stands.
bool isArticleOrPossessive(const QString& lower) {
    static const QSet<QString> words = {u"a"_s,   u"an"_s,  u"the"_s,   u"my"_s,   u"your"_s, u"his"_s,
                                        u"its"_s, u"our"_s, u"their"_s, u"each"_s, u"every"_s};
    return words.contains(lower);
}

constexpr QStringView kExistentialTag = u"EX";
constexpr int kLongText = 10;     // tokens; a longer example counts one grade harder
constexpr int kVeryLongText = 16; // … and another above this
constexpr int kMaxNandu = 9;

} // namespace

ExampleLinker::ExampleLinker(ContentModel& model)
    : m_model(model) {}

void ExampleLinker::countWordClasses(const QList<ResolvedToken>& resolved, const QStringList& tags) {
    for (int t = 0; t < resolved.size() && t < tags.size(); ++t) {
        const int h = resolved[t].headword.isEmpty() ? -1 : m_model.find(resolved[t].headword);
        const QString family = FamilyOfTag(tags[t]);
        if (h >= 0 && !family.isEmpty() && !IsProperNounTag(tags[t]) &&
            hasFamily(m_model.headwords[h], family)) {
            m_classCounts[h][family] += 1;
            m_taggedCounts[h] += 1;
        }
    }
}

double ExampleLinker::classShare(int headword, const QString& family) const {
    const int total = m_taggedCounts.value(headword);
    return total < kMinTaggedForShare ? -1.0 : double(m_classCounts.value(headword).value(family)) / total;
}

int ExampleLinker::witnessRareClass(int headword, int sense, const QString& chinese) const {
    const Headword& hw = m_model.headwords[headword];
    const QString family = WordClassFamily(hw.senses[sense].wordClass);
    const double share = classShare(headword, family);
    if (share < 0 || share >= kRareClassShare)
        return sense;
    // The word's commonest class in the sentences, and the best evidence of its senses.
    const QHash<QString, int> counts = m_classCounts.value(headword);
    QString main;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (main.isEmpty() || it.value() > counts.value(main))
            main = it.key();
    }
    if (main.isEmpty() || main == family)
        return sense;
    int mainEvidence = 0;
    for (const Sense& s : hw.senses) {
        if (WordClassFamily(s.wordClass) == main)
            mainEvidence = std::max(mainEvidence, ChineseEvidence(s.pieces, chinese));
    }
    if (ChineseEvidence(hw.senses[sense].pieces, chinese) > mainEvidence)
        return sense;
    return ChooseSense(hw, chinese, main, kTaggedFamilyWeight);
}

void ExampleLinker::linkWords(int example, const QList<ResolvedToken>& resolved) {
    const ExampleText& text = m_model.examples[example];
    struct Occurrence {
        int token;
        int headword;
        int sense;
    };
    // Occurrences grouped by the form's key, in sentence order: the program's form matching counts
    // matches of the same key.
    QHash<QString, QList<Occurrence>> byKey;
    QStringList keyOrder;
    for (int t = 0; t < text.tokens.size(); ++t) {
        const QString& word = resolved[t].headword;
        if (word.isEmpty())
            continue;
        const int h = m_model.find(word);
        if (h < 0)
            continue;
        // The tagger's class when it gave one; a proper-noun tag only says the word is capitalised.
        // After a form of be or a linking verb the tagger's lexicon often reads a predicative
        // adjective as a noun or a verb ("you may be right", "I'm right"): the context decides.
        // A noun right after a subject pronoun ("He runs." tagged as plural "runs") or a verb right
        // after an article or possessive ("The house I bought", "our house,") is no sentence's
        // grammar: the context decides there too.
        const QString tag = t < text.tags.size() ? text.tags[t] : QString();
        // Existential "there" ("There's a dog in the yard.") means no place: it is no occurrence of
        // the adverb 在那里.
        if (tag == kExistentialTag)
            continue;
        const QString previous = PreviousWordKey(text.tokens, t);
        const bool doubtful =
            ((tag == u"NN"_s || tag == u"VB"_s) && IsLinkingVerb(previous)) ||
            (tag.startsWith(u"NN"_s) && IsSubjectPronoun(previous) && previous != u"you"_s) ||
            (tag.startsWith(u"VB"_s) && isArticleOrPossessive(previous));
        const bool tagged = !tag.isEmpty() && !IsProperNounTag(tag) && !doubtful;
        QString family = tagged ? FamilyOfTag(tag) : GuessFamily(text.tokens, t, resolved[t].formType);
        // The tagger marks a subordinating conjunction ("while", "since") as a preposition.
        if (tagged && family == u"prep."_s && !hasFamily(m_model.headwords[h], family))
            family = u"conj."_s;
        int sense = ChooseSense(m_model.headwords[h], text.chinese, family,
                                tagged ? kTaggedFamilyWeight : kGuessedFamilyWeight);
        sense = witnessRareClass(h, sense, text.chinese);
        // A past tense or past participle ("leaves much to be desired", "was housed") is a verb or
        // an adjective, never a noun, whatever the translation shares with a noun sense (要求).
        const QChar formType = resolved[t].formType;
        if ((formType == u'p' || formType == u'd') &&
            WordClassFamily(m_model.headwords[h].senses[sense].wordClass) == u"n"_s)
            sense = ChooseSense(m_model.headwords[h], text.chinese, family,
                                tagged ? kTaggedFamilyWeight : kGuessedFamilyWeight, u"n");
        const QString& key = text.tokens[t].key;
        if (!byKey.contains(key))
            keyOrder.append(key);
        byKey[key].append({t, h, sense});
    }
    // Tokens with the same key that the resolver left unlinked still count as matches.
    QHash<QString, int> matchesOfKey;
    for (const SentenceToken& token : text.tokens)
        matchesOfKey[token.key] += 1;
    for (const QString& key : keyOrder) {
        const QList<Occurrence>& list = byKey[key];
        bool uniform = list.size() == matchesOfKey.value(key);
        for (const Occurrence& o : list)
            uniform = uniform && o.headword == list.first().headword && o.sense == list.first().sense;
        if (uniform) {
            const Occurrence& o = list.first();
            const int link = addLink({example, o.headword, o.sense, text.tokens[o.token].core, 0});
            for (const Occurrence& each : list)
                m_tokensOfLink[link].append(each.token);
            continue;
        }
        // Matches of the key are counted over every token with it, linked or not.
        int k = 0;
        for (int t = 0; t < text.tokens.size(); ++t) {
            if (text.tokens[t].key != key)
                continue;
            ++k;
            for (const Occurrence& o : list) {
                if (o.token == t)
                    m_tokensOfLink[addLink({example, o.headword, o.sense, text.tokens[t].core, k})].append(t);
            }
        }
    }
}

int ExampleLinker::addLink(const Link& link) {
    const int index = int(m_model.links.size());
    m_linksOfExample[link.example].append(index);
    m_model.links.append(link);
    return index;
}

void ExampleLinker::linkPhrase(int headword, const QList<PhraseMatch>& matches) {
    const Headword& phrase = m_model.headwords[headword];
    QSet<QString> linked;
    for (const PhraseMatch& match : matches) {
        const ExampleText& text = m_model.examples[match.example];
        const QString form = PhrasePattern::formOf(text.tokens, match.tokens);
        const QString key = QString::number(match.example) + u'|' + form.toLower();
        if (linked.contains(key))
            continue;
        linked.insert(key);
        const int sense = ChooseSense(phrase, text.chinese, QString());
        addLink({match.example, headword, sense, form, 0});
        for (int t : match.tokens)
            m_phraseTokens.insert((qint64(match.example) << 16) | t);
    }
}

int ExampleLinker::exampleNandu(int example, int headword) const {
    int hardest = 0;
    for (int l : m_linksOfExample.value(example)) {
        const Link& link = m_model.links[l];
        if (link.headword == headword || m_model.headwords[link.headword].kind != 1)
            continue;
        hardest = std::max(hardest, m_model.headwords[link.headword].senses[link.sense].nandu);
    }
    const qsizetype length = m_model.examples[example].tokens.size();
    if (length > kLongText)
        ++hardest;
    if (length > kVeryLongText)
        ++hardest;
    return std::min(hardest, kMaxNandu);
}

const QStringList& ExampleLinker::wordsOf(const ExampleText& text) {
    auto it = m_wordsOfExample.find(text.id);
    if (it == m_wordsOfExample.end())
        it = m_wordsOfExample.insert(text.id, SentenceWords(text.english));
    return *it;
}

void ExampleLinker::chooseExamples() {
    // For each sense, the links that could serve as its examples (one per text).
    QHash<qint64, QList<int>> candidates;
    QSet<qint64> seen;
    for (int l = 0; l < m_model.links.size(); ++l) {
        const Link& link = m_model.links[l];
        const qint64 senseKey = (qint64(link.headword) << 8) | link.sense;
        const qint64 textKey = (senseKey << 24) ^ link.example;
        if (seen.contains(textKey))
            continue;
        const QList<int> tokens = m_tokensOfLink.value(l);
        const bool insidePhrase = !tokens.isEmpty() && std::all_of(tokens.begin(), tokens.end(), [&](int t) {
            return m_phraseTokens.contains((qint64(link.example) << 16) | t);
        });
        // A word inside a phrase of the books shares the phrase's sentence only where the
        // translation shows the word's own sense ("accustomed" in "accustomed to": 习惯了; not
        // "fed" of "feed" in "fed up").
        if (insidePhrase && ChineseEvidence(m_model.headwords[link.headword].senses[link.sense].pieces,
                                            m_model.examples[link.example].chinese) == 0)
            continue;
        seen.insert(textKey);
        candidates[senseKey].append(l);
    }
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
        QList<int>& list = it.value();
        QHash<int, int> nandu;
        QSet<int> witnessed; // texts whose translation shows the sense: taken first
        for (int l : list) {
            const Link& link = m_model.links[l];
            nandu.insert(l, exampleNandu(link.example, link.headword));
            if (ChineseEvidence(m_model.headwords[link.headword].senses[link.sense].pieces,
                                m_model.examples[link.example].chinese) > 0)
                witnessed.insert(l);
        }
        std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
            const ExampleText& ea = m_model.examples[m_model.links[a].example];
            const ExampleText& eb = m_model.examples[m_model.links[b].example];
            if (nandu[a] != nandu[b])
                return nandu[a] < nandu[b];
            if (ea.kind != eb.kind)
                return ea.kind < eb.kind;
            if (ea.tokens.size() != eb.tokens.size())
                return ea.tokens.size() < eb.tokens.size();
            return ea.id < eb.id;
        });
        // Sentences of a comfortable length whose translation shows the sense first; too short
        // ones and those with a miswritten translation never.
        std::array<QList<int>, 4> pools; // by (length outside the preferred range, not witnessed)
        for (int l : std::as_const(list)) {
            const ExampleText& text = m_model.examples[m_model.links[l].example];
            const qsizetype words = wordsOf(text).size();
            if (text.kind == 1 && (words < kMinSentenceWords || HasEvidentChineseTypo(text.chinese)))
                continue;
            const bool comfortable =
                text.kind == 1 && words >= kPreferredMinWords && words <= kPreferredMaxWords;
            pools[(comfortable ? 0 : 2) + (witnessed.contains(l) ? 0 : 1)].append(l);
        }
        QList<int> chosen;
        auto choose = [&](int l) {
            if (chosen.size() >= kExamplesPerSense || chosen.contains(l))
                return;
            const QStringList& words = wordsOf(m_model.examples[m_model.links[l].example]);
            for (int c : std::as_const(chosen)) {
                if (NearDuplicates(words, wordsOf(m_model.examples[m_model.links[c].example])))
                    return;
            }
            chosen.append(l);
        };
        for (const QList<int>& pool : pools) {
            // Spread over the pool from easy to hard, then fill in order.
            const qsizetype n = pool.size();
            const qsizetype want = std::min<qsizetype>(n, kExamplesPerSense - chosen.size());
            for (qsizetype i = 0; i < want; ++i)
                choose(pool[want == 1 ? 0 : (i * (n - 1)) / (want - 1)]);
            for (int l : pool)
                choose(l);
        }
        for (int l : std::as_const(chosen)) {
            Link& link = m_model.links[l];
            link.isExample = true;
            link.exampleNandu = nandu[l];
        }
    }
}
