// SPDX-License-Identifier: GPL-3.0-or-later

#include "bareitemexamples.h"

#include "collocationfinder.h"
#include "examplelinker.h"
#include "examplequality.h"
#include "lemmatizer.h"
#include "meaningparser.h"
#include "postagger.h"
#include "sensechooser.h"
#include "tokenresolver.h"
#include "usageexamples.h"
#include "wordlists.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Packs example, token and headword into one key. The headword takes the low 24 bits, the token
// the 16 bits above it, and the example the rest; example 2, token 3, headword 5 give 2·2^40 +
// 3·2^24 + 5. Keys stay distinct only while headword < 2^24 and token < 2^16.
qint64 tokenKey(int example, int token, int headword) {
    return (qint64(example) << 40) | (qint64(token) << 24) | qint64(headword);
}

// Both bounds are inclusive: a length equal to either limit counts as comfortable.
bool comfortable(qsizetype words) {
    return words >= kPreferredMinWords && words <= kPreferredMaxWords;
}

} // namespace

// The two counters number the examples this class adds; each id is used once and then incremented.
BareItemExamples::BareItemExamples(ContentModel& model, ExampleLinker& linker, const TokenResolver& resolver,
                                   const Lemmatizer& lemmas, const UsageExamples& usage, int nextSentenceId,
                                   int nextCollocationId)
    : m_model(model)
    , m_linker(linker)
    , m_resolver(resolver)
    , m_lemmas(lemmas)
    , m_usage(usage)
    , m_nextSentenceId(nextSentenceId)
    , m_nextCollocationId(nextCollocationId) {}

// Corpus sentences are tried first, and usage examples only when no corpus sentence fits. The two
// counters record which path served each item.
bool BareItemExamples::give(int headword, const Item& item) {
    if (fromCorpus(headword, item)) {
        ++m_fromSentences;
        return true;
    }
    if (fromUsageExamples(headword, item)) {
        ++m_fromUsage;
        return true;
    }
    return false;
}

void BareItemExamples::indexSentences() {
    // Builds the indexes on first use. Later calls return at once as long as the token map holds
    // anything.
    if (!m_tokensByKey.isEmpty())
        return;
    for (int ex = 0; ex < m_model.examples.size(); ++ex) {
        const ExampleText& text = m_model.examples[ex];
        // Only sentences (kind 1) are indexed, not collocations.
        if (text.kind != 1)
            continue;
        for (int t = 0; t < text.tokens.size(); ++t) {
            // Maps each token key to every (example, token) pair where it stands.
            if (!text.tokens[t].key.isEmpty())
                m_tokensByKey[text.tokens[t].key].append({ex, t});
        }
    }
    // Which token a word link stands for: the first token of the sentence with the link's form.
    for (int l = 0; l < m_model.links.size(); ++l) {
        const Link& link = m_model.links[l];
        const ExampleText& text = m_model.examples[link.example];
        if (text.kind != 1 || m_model.headwords[link.headword].kind != 1)
            continue;
        const QString form = link.form.toLower();
        // k counts the tokens that have the link's form. Occurrence 0 ties the link to each such
        // token, and occurrence k only to the k-th one. In "set the set", a link with occurrence 2
        // gets token 2 only.
        int k = 0;
        for (int t = 0; t < text.tokens.size(); ++t) {
            if (text.tokens[t].key != form)
                continue;
            ++k;
            if (link.occurrence == 0 || link.occurrence == k)
                m_linkOfToken.insert(tokenKey(link.example, t, link.headword), l);
        }
    }
}

bool BareItemExamples::fromCorpus(int headword, const Item& item) {
    const Headword& hw = m_model.headwords[headword];
    if (hw.kind != 1)
        return false;
    indexSentences();
    // Takes the headword plus the forms the lemmatizer gives for it, deduplicated so no form is
    // searched twice.
    QStringList forms = {hw.text.toLower()};
    for (const auto& [form, type] : m_lemmas.formsOf(hw.text.toLower()))
        forms.append(form);
    forms.removeDuplicates();
    struct Candidate {
        int example;
        int token;
        int sense;
        int evidence;
        qsizetype words;
    };
    QList<Candidate> candidates;
    // An example yields at most one candidate, taken from the first token that passes. Later forms
    // or tokens in the same sentence are skipped.
    QSet<int> seen;
    for (const QString& form : std::as_const(forms)) {
        for (const auto& [example, token] : m_tokensByKey.value(form)) {
            const ExampleText& text = m_model.examples[example];
            const qsizetype words = SentenceWords(text.english).size();
            // Sentences that are too short, and those whose Chinese shows an evident typo, are
            // skipped before any sense is weighed.
            if (seen.contains(example) || words < kMinSentenceWords || HasEvidentChineseTypo(text.chinese))
                continue;
            // The tagger's class must be the sense's, and the translation must show the sense: a
            // token the linker gave to another word is taken back only on both witnesses.
            const QString tag = token < text.tags.size() ? text.tags[token] : QString();
            // A proper-noun tag says only that the word is capitalised ("last August", "the
            // Japanese Parliament"): a noun, if the translation shows the noun's sense.
            const QString tagged = IsProperNounTag(tag) ? u"n"_s : FamilyOfTag(tag);
            // A participle after a form of be or a linking verb may be an adjective ("I'm
            // accustomed to the climate."): the translation decides.
            const bool participle =
                (tag == u"VBN"_s || tag == u"VBD"_s) && IsLinkingVerb(PreviousWordKey(text.tokens, token));
            // The sense with the most evidence wins, and ties keep the earlier sense of
            // item.senses. Evidence 0 never wins, so a sentence whose translation shows none of
            // the senses is dropped.
            int best = -1;
            int bestEvidence = 0;
            for (int s : item.senses) {
                const Sense& sense = hw.senses[s];
                const QString family = WordClassFamily(sense.wordClass);
                // A sense is skipped when the tagger gave no usable class or the classes differ.
                // The one exception: a participle may match an adjective sense.
                if (tagged.isEmpty() || (family != tagged && !(participle && family == u"adj"_s)))
                    continue;
                const int evidence = ChineseEvidence(sense.pieces, text.chinese);
                if (evidence > bestEvidence) {
                    best = s;
                    bestEvidence = evidence;
                }
            }
            if (best < 0)
                continue;
            seen.insert(example);
            candidates.append({example, token, best, bestEvidence, words});
        }
    }
    // Orders comfortable lengths first, then stronger evidence, then shorter sentences.
    // stable_sort keeps the discovery order among equals.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (comfortable(a.words) != comfortable(b.words))
            return comfortable(a.words);
        if (a.evidence != b.evidence)
            return a.evidence > b.evidence;
        return a.words < b.words;
    });
    QList<QStringList> chosen;
    for (const Candidate& c : std::as_const(candidates)) {
        // This cap counts the examples of the whole item, across all its senses.
        if (chosen.size() >= kExamplesPerSense)
            break;
        const QStringList words = SentenceWords(m_model.examples[c.example].english);
        // A sentence that near-duplicates one already taken is passed over and not linked.
        if (std::any_of(chosen.begin(), chosen.end(),
                        [&](const QStringList& other) { return NearDuplicates(words, other); }))
            continue;
        chosen.append(words);
        linkExample(c.example, headword, c.sense, c.token);
    }
    return !chosen.isEmpty();
}

// True when every content word other than the item's own token is a headword whose lowest exam
// level is at or below level. A word with no headword, or with no level, rejects the sentence.
bool BareItemExamples::knownAtLevel(const QList<SentenceToken>& tokens, int own, int level) const {
    bool first = true;
    for (int t = 0; t < tokens.size(); ++t) {
        const SentenceToken& token = tokens[t];
        if (token.key.isEmpty())
            continue;
        // Capitalised words after the first keyed token are taken as names and skipped. The first
        // keyed token may be capitalised just because it starts the sentence.
        const bool name = !first && token.core.front().isUpper();
        first = false;
        if (t == own || name || IsFunctionWord(token.key))
            continue;
        const ResolvedToken resolved = m_resolver.resolve(tokens, t);
        const int h = resolved.headword.isEmpty() ? -1 : m_model.find(resolved.headword);
        const int wordLevel = h < 0 ? 0 : LowestExamLevel(m_model.headwords[h].exams);
        if (wordLevel == 0 || wordLevel > level)
            return false;
    }
    return true;
}

bool BareItemExamples::fromUsageExamples(int headword, const Item& item) {
    const Headword& hw = m_model.headwords[headword];
    if (hw.kind != 1 || m_usage.isEmpty())
        return false;
    // The item's own lowest exam level is the ceiling for the other words of each usage example.
    const int level = LowestExamLevel(hw.exams);
    bool found = false;
    QSet<QString> families; // one sense per word class: the usage examples cannot tell senses apart
    for (int s : item.senses) {
        const QString family = WordClassFamily(hw.senses[s].wordClass);
        if (family.isEmpty() || families.contains(family))
            continue;
        families.insert(family);
        struct Candidate {
            QString english;
            int token;
            qsizetype words;
        };
        QList<Candidate> candidates;
        for (const QString& english : m_usage.of(hw.text, family)) {
            const QList<SentenceToken> tokens = TokenizeEnglish(english);
            const qsizetype words = SentenceWords(english).size();
            // Single-word entries and placeholder examples are skipped.
            if (words < 2 || IsPlaceholderExample(english, hw.text))
                continue;
            int own = -1;
            // The first token that resolves to the headword is the one linked. If none does, the
            // example is dropped.
            for (int t = 0; t < tokens.size() && own < 0; ++t) {
                if (m_resolver.resolve(tokens, t).headword == hw.text)
                    own = t;
            }
            if (own >= 0 && knownAtLevel(tokens, own, level))
                candidates.append({english, own, words});
        }
        // Sentences first, of a comfortable length first; then collocations.
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            const bool sa = a.words >= kMinSentenceWords;
            const bool sb = b.words >= kMinSentenceWords;
            if (sa != sb)
                return sa;
            if (comfortable(a.words) != comfortable(b.words))
                return comfortable(a.words);
            return a.words < b.words;
        });
        QList<QStringList> chosen;
        for (const Candidate& c : std::as_const(candidates)) {
            // This cap applies per word class, unlike the corpus path, whose cap applies per item.
            if (chosen.size() >= kUsageExamplesPerSense)
                break;
            const QStringList words = SentenceWords(c.english);
            if (std::any_of(chosen.begin(), chosen.end(),
                            [&](const QStringList& other) { return NearDuplicates(words, other); }))
                continue;
            chosen.append(words);
            // Examples reaching kMinSentenceWords are stored as sentences (kind 1), and shorter
            // ones as collocations (kind 2).
            const int example =
                addExample(c.words >= kMinSentenceWords ? 1 : 2, c.english, kUsageExampleCredit.toString());
            linkExample(example, headword, s, c.token);
        }
        found = found || !chosen.isEmpty();
    }
    return found;
}

// Returns the example's index in m_model.examples, not its id.
int BareItemExamples::addExample(int kind, const QString& english, const QString& credit) {
    if (kind == 2) {
        // Collocations go through AddCollocationText, and the credit is set afterwards on the
        // entry it returns.
        const int example = AddCollocationText(m_model, m_nextCollocationId++, english, QString());
        m_model.examples[example].credit = credit;
        return example;
    }
    ExampleText text;
    text.id = m_nextSentenceId++;
    text.kind = 1;
    text.english = NormalizeEnglishText(english);
    text.credit = credit;
    text.tokens = TokenizeEnglish(text.english);
    m_model.examples.append(text);
    return int(m_model.examples.size()) - 1;
}

// Reuses a link already made for this token and headword, moving it to the chosen sense, or else
// adds a new one. Either way, the link is then marked as an example.
void BareItemExamples::linkExample(int example, int headword, int sense, int token) {
    const ExampleText& text = m_model.examples[example];
    int link = m_linkOfToken.value(tokenKey(example, token, headword), -1);
    if (link >= 0) {
        m_model.links[link].sense = sense;
    } else {
        // Which match of the form this is, counted over the tokens with the same key.
        int occurrence = 0;
        // Counts the tokens with the same key: in "the cat saw the dog", token 3 gives matches 2
        // and occurrence 2. A sole match stores occurrence 0, which indexSentences reads as every
        // token of the form.
        int matches = 0;
        for (int t = 0; t < text.tokens.size(); ++t) {
            if (text.tokens[t].key == text.tokens[token].key) {
                ++matches;
                if (t == token)
                    occurrence = matches;
            }
        }
        link = m_linker.addLink(
            {example, headword, sense, text.tokens[token].core, matches > 1 ? occurrence : 0});
    }
    m_model.links[link].isExample = true;
    // The example's Nandu comes from the linker and is computed after the link is set.
    m_model.links[link].exampleNandu = m_linker.exampleNandu(example, headword);
}
