// SPDX-License-Identifier: GPL-3.0-or-later

#include "collocationfinder.h"

#include "difficulty.h"
#include "ecdict.h"
#include "examplelinker.h"
#include "examplequality.h"
#include "headwordfactory.h"
#include "lemmatizer.h"
#include "meaningparser.h"
#include "sensechooser.h"
#include "tokenresolver.h"
#include "wordlists.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPerSense = 2;
constexpr int kMaxWords = 5;
constexpr int kChinesePieces = 3;
constexpr int kLongChinese = 12; // a longer piece is an explanation, kept only as the first
constexpr int kScoreGeneral = 50;
constexpr int kScoreTwoWords = 20;
constexpr int kScoreThreeWords = 10;
constexpr int kScoreShape = 15;      // the headword stands where its word class would
constexpr int kScoreCommonWord = 10; // per other word a learner knows
constexpr int kClearEvidence = 20;   // a contained piece, or two shared characters
constexpr double kCommonRank = 5000;

struct Candidate {
    const EcdictEntry* entry = nullptr;
    QString chinese;
    bool general = false;
    int wordCount = 0;
    QList<int> tokens; // tokens of the headword in the collocation
};

bool isCollocationText(const QString& text) {
    if (!text.contains(u' '))
        return false;
    for (QChar c : text) {
        if (c.isDigit() || c.isUpper() || c == u'/' || c == u'(' || c == u'&' || c == u'+' || c == u'=')
            return false;
    }
    return text.count(u' ') + 1 <= kMaxWords;
}

// The first usable translation line as the collocation's Chinese, and whether it is general.
std::pair<QString, bool> collocationChinese(const EcdictEntry& entry) {
    const QList<MeaningLine> lines = ParseTranslation(entry.translation);
    const MeaningLine* chosen = nullptr;
    for (const MeaningLine& line : lines) {
        if (!line.network && line.domain.isEmpty()) {
            chosen = &line;
            break;
        }
    }
    const bool general = chosen != nullptr;
    if (!chosen) {
        for (const MeaningLine& line : lines) {
            if (!line.network) {
                chosen = &line;
                break;
            }
        }
    }
    if (!chosen)
        return {};
    QStringList pieces;
    for (const QStringList& group : chosen->groups) {
        for (const QString& piece : group) {
            if (pieces.size() < kChinesePieces && (pieces.isEmpty() || piece.size() <= kLongChinese))
                pieces.append(piece);
        }
    }
    return {pieces.join(u"，"_s), general};
}

// The word class the position of a word in a collocation suggests: "abrupt change" (adjective
// before a noun), "change abruptly" (verb first), "a sudden change" (noun last).
QString familyByShape(const QStringList& words, int index) {
    const bool first = index == 0;
    const bool last = index == words.size() - 1;
    if (first && words.size() > 1 && IsFunctionWord(words[1].toLower()))
        return u"v"_s;
    if (last && words.size() > 1)
        return u"n"_s;
    if (first)
        return u"adj"_s;
    return {};
}

bool itemHasExamples(const Headword& hw, int sense, const QSet<int>& exampled) {
    for (const Item& item : hw.items) {
        if (!item.senses.contains(sense))
            continue;
        for (int s : item.senses) {
            if (exampled.contains(s))
                return true;
        }
    }
    return false;
}

} // namespace

int AddCollocationText(ContentModel& model, int id, const QString& english, const QString& chinese) {
    ExampleText text;
    text.id = id;
    text.kind = 2;
    text.english = NormalizeEnglishText(english);
    text.chinese = chinese;
    text.tokens = TokenizeEnglish(text.english);
    model.examples.append(text);
    return int(model.examples.size()) - 1;
}

void LinkCollocationWords(ContentModel& model, ExampleLinker& linker, const TokenResolver& resolver,
                          int example, const QSet<int>& skipTokens) {
    const ExampleText& text = model.examples[example];
    QHash<QString, int> seenKeys;
    for (int t = 0; t < text.tokens.size(); ++t) {
        const QString& key = text.tokens[t].key;
        if (key.isEmpty())
            continue;
        const int k = ++seenKeys[key];
        if (skipTokens.contains(t))
            continue;
        const ResolvedToken resolved = resolver.resolve(text.tokens, t);
        const int h = resolved.headword.isEmpty() ? -1 : model.find(resolved.headword);
        if (h < 0)
            continue;
        const int sense =
            ChooseSense(model.headwords[h], text.chinese, GuessFamily(text.tokens, t, resolved.formType));
        linker.addLink({example, h, sense, text.tokens[t].core, k});
    }
}

CollocationFinder::CollocationFinder(const Ecdict& dict, const Lemmatizer& lemmas,
                                     const TokenResolver& resolver)
    : m_dict(dict)
    , m_lemmas(lemmas)
    , m_resolver(resolver) {}

int CollocationFinder::addCollocations(ContentModel& model, ExampleLinker& linker, int firstId) {
    // Headwords that need collocations, by every lower-case form they can take.
    QHash<int, QSet<int>> missing; // headword → senses without an example
    QHash<int, QSet<int>> withExamples;
    for (const Link& link : model.links) {
        if (link.isExample)
            withExamples[link.headword].insert(link.sense);
    }
    QHash<QString, QList<int>> wordByForm;
    QHash<QString, QList<int>> phraseByText;
    for (int h = 0; h < model.headwords.size(); ++h) {
        const Headword& hw = model.headwords[h];
        if (hw.exams == 0)
            continue;
        QSet<int> senses;
        for (int s = 0; s < hw.senses.size(); ++s) {
            if (!withExamples.value(h).contains(s))
                senses.insert(s);
        }
        if (senses.isEmpty())
            continue;
        missing.insert(h, senses);
        if (hw.kind == 2) {
            phraseByText[hw.text.toLower()].append(h);
            continue;
        }
        wordByForm[hw.text.toLower()].append(h);
        for (const auto& [form, type] : m_lemmas.formsOf(hw.text))
            wordByForm[form].append(h);
    }

    QHash<int, QList<Candidate>> candidates;
    for (const EcdictEntry& entry : m_dict.entries()) {
        if (!isCollocationText(entry.word) || model.find(entry.word) >= 0)
            continue;
        const QStringList words = entry.word.split(u' ', Qt::SkipEmptyParts);
        QHash<int, QList<int>> found;
        for (int i = 0; i < words.size(); ++i) {
            for (int h : wordByForm.value(words[i].toLower()))
                found[h].append(i);
        }
        for (int from = 0; from < words.size(); ++from) {
            for (int length = 2; from + length <= words.size() && length < words.size(); ++length) {
                for (int h : phraseByText.value(words.mid(from, length).join(u' ').toLower())) {
                    for (int i = from; i < from + length; ++i)
                        found[h].append(i);
                }
            }
        }
        // "the latter", "be intimate", "a trifle": the headword with an article or be is a
        // placeholder of a collocation, not one.
        for (auto it = found.begin(); it != found.end();) {
            if (IsPlaceholderExample(entry.word, model.headwords[it.key()].text))
                it = found.erase(it);
            else
                ++it;
        }
        if (found.isEmpty())
            continue;
        const auto [chinese, general] = collocationChinese(entry);
        // An entry with a subject field or a slang mark on any line ("expansion slot 扩充插槽\n[计]
        // 扩充插槽", "thigh bone [医] 股骨") is a term of that field: no collocation for learners.
        const QList<MeaningLine> lines = ParseTranslation(entry.translation);
        if (std::any_of(lines.begin(), lines.end(),
                        [](const MeaningLine& line) { return !line.domain.isEmpty(); }))
            continue;
        // … and so is one whose Chinese notes slang inside a line ("picture framing 画框，(美国俚语)绞索").
        if (entry.translation.contains(u"俚"_s))
            continue;
        // A specialist term of more than two words ("intermediate thermal medium tank") or one
        // explained rather than translated ("grand mufti 大穆夫提(从前在耶路撒冷…)") teaches nothing.
        if (chinese.isEmpty() || (!general && words.size() > 2) ||
            chinese.section(u'，', 0, 0).size() > kLongChinese)
            continue;
        for (auto it = found.constBegin(); it != found.constEnd(); ++it)
            candidates[it.key()].append({&entry, chinese, general, int(words.size()), it.value()});
    }

    int id = firstId;
    QList<int> order = missing.keys();
    std::sort(order.begin(), order.end());
    for (int h : order) {
        const Headword& hw = model.headwords[h];
        QList<Candidate> list = candidates.value(h);
        // Each candidate goes to the sense it fits best; each missing sense takes its best two.
        QHash<int, QList<std::pair<int, int>>> bySense; // sense → (score, candidate)
        for (int c = 0; c < list.size(); ++c) {
            const Candidate& cand = list[c];
            const QStringList words = cand.entry->word.split(u' ', Qt::SkipEmptyParts);
            const QString family = hw.kind == 1 ? familyByShape(words, cand.tokens.first()) : QString();
            const int sense = ChooseSense(hw, cand.chinese, family);
            if (!missing[h].contains(sense))
                continue;
            const int evidence = ChineseEvidence(hw.senses[sense].pieces, cand.chinese);
            // An idiom ("sad sack" 冒失鬼, "go solid for" 团结一致地赞成) whose Chinese shows no
            // meaning of the sense teaches another meaning than the one asked.
            if (evidence == 0)
                continue;
            // A sense learned in an item that has example sentences takes only collocations that
            // clearly show it.
            if (evidence < kClearEvidence && itemHasExamples(hw, sense, withExamples.value(h)))
                continue;
            int score = evidence;
            score += cand.general ? kScoreGeneral : 0;
            score += cand.wordCount == 2 ? kScoreTwoWords : cand.wordCount == 3 ? kScoreThreeWords : 0;
            if (!family.isEmpty() && WordClassFamily(hw.senses[sense].wordClass) == family)
                score += kScoreShape;
            // "alternative delegate" before "apostolic delegate": the other words should be known,
            // and a rare one ("malignant hyperthermia", "conical rotating screen") makes the
            // collocation a specialist term that teaches nothing.
            bool rareWord = false;
            for (int i = 0; i < words.size(); ++i) {
                if (cand.tokens.contains(i) || IsFunctionWord(words[i].toLower()))
                    continue;
                const EcdictEntry* other = m_dict.find(words[i].toLower());
                const double rank = other ? FrequencyRank(*other) : kUnknownRank;
                // Every other word is one the learner has met: of the same book level or a lower one.
                const int level = other ? LowestExamLevel(other->exams) : 0;
                if (level == 0 || level > LowestExamLevel(hw.exams))
                    rareWord = true;
                else if (rank <= kCommonRank)
                    score += kScoreCommonWord;
            }
            if (!rareWord)
                bySense[sense].append({score, c});
        }
        QList<int> senses = bySense.keys();
        std::sort(senses.begin(), senses.end());
        for (int sense : senses) {
            QList<std::pair<int, int>>& ranked = bySense[sense];
            std::stable_sort(ranked.begin(), ranked.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            for (int r = 0; r < ranked.size() && r < kPerSense; ++r) {
                const Candidate& cand = list[ranked[r].second];
                const int example = AddCollocationText(model, id++, cand.entry->word, cand.chinese);
                const ExampleText& text = model.examples[example];
                // The headword's own tokens: a word once, a phrase as the run of its words.
                QList<int> ownTokens = cand.tokens;
                if (hw.kind == 1)
                    ownTokens = {cand.tokens.first()};
                QSet<int> own;
                QStringList form;
                for (int t : ownTokens) {
                    if (t < text.tokens.size() && !text.tokens[t].key.isEmpty()) {
                        own.insert(t);
                        form.append(text.tokens[t].core);
                    }
                }
                if (own.isEmpty())
                    continue;
                // Which match of the form this is: earlier tokens with the same key come first.
                int occurrence = 1;
                const int firstOwn = ownTokens.first();
                for (int t = 0; t < firstOwn; ++t) {
                    if (hw.kind == 1 && text.tokens[t].key == text.tokens[firstOwn].key)
                        ++occurrence;
                }
                const int link = linker.addLink({example, h, sense, form.join(u' '), occurrence});
                LinkCollocationWords(model, linker, m_resolver, example, own);
                model.links[link].isExample = true;
                model.links[link].exampleNandu = linker.exampleNandu(example, h);
            }
        }
    }
    return id;
}
