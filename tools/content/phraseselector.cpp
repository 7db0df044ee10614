// SPDX-License-Identifier: GPL-3.0-or-later

#include "phraseselector.h"

#include "difficulty.h"
#include "ecdict.h"
#include "headwordfactory.h"
#include "lemmatizer.h"
#include "meaningparser.h"
#include "sensechooser.h"
#include "wordlists.h"

#include <algorithm>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Counted as spaces plus one, so "make up one's mind" has four words; longer ECDICT entries never
// become candidates.
constexpr int kMaxPhraseWords = 6;
constexpr int kMinSentences = 2;       // a phrase the examples use at least this often
constexpr int kMinSentencesMarked = 1; // … or once, when ECDICT marks it as core vocabulary
// The level contentLevel gives to a word with no exam mark and no frequency band up to 3.
constexpr int kUnlistedLevel = 5;      // a content word no examination lists, not common
constexpr int kScorePerSentence = 10;
constexpr int kScoreOxford = 300;
constexpr int kScorePerCollinsStar = 40;
constexpr int kScoreListed = 100;
constexpr int kCompositionalDivisor = 3;
// Each exam's phrase budget: 0.15 times its headword count, rounded, so 2000 headwords allow 300
// phrases.
constexpr double kPhraseShare = 0.15; // a book's common phrases: this share of its word count

// True when at least one parsed line has no network flag and no domain label; phrases meant only
// for a field are dropped by addBookPhrases.
bool hasGeneralMeaning(const EcdictEntry& entry) {
    for (const MeaningLine& line : ParseTranslation(entry.translation)) {
        if (!line.network && line.domain.isEmpty())
            return true;
    }
    return false;
}

// Every meaning piece of an ECDICT translation.
QStringList allPieces(const EcdictEntry& entry) {
    // Unlike hasGeneralMeaning, this includes network and domain lines.
    QStringList pieces;
    for (const MeaningLine& line : ParseTranslation(entry.translation)) {
        for (const QStringList& group : line.groups)
            pieces += group;
    }
    return pieces;
}

// Any capital or digit rejects the phrase; an empty text passes, but findInExamples first requires
// a space.
bool isLowerPhrase(const QString& text) {
    for (QChar c : text) {
        if (c.isUpper() || c.isDigit())
            return false;
    }
    return true;
}

} // namespace

bool PhraseSelector::isVerbCandidate(const QString& key) const {
    // A token that can be a verb: the form of a base with verb senses, or such a word itself.
    const QStringList forms = formsOfKey(key);
    // The key and every base of it are looked up, and the test is a plain substring search for
    // "v.", "vt." or "vi." in the raw translation.
    for (const QString& form : forms) {
        const EcdictEntry* entry = m_dict.find(form);
        if (entry && (entry->translation.contains(u"v."_s) || entry->translation.contains(u"vt."_s) ||
                      entry->translation.contains(u"vi."_s)))
            return true;
    }
    return false;
}

PhraseSelector::PhraseSelector(const Ecdict& dict, const Lemmatizer& lemmas)
    : m_dict(dict)
    , m_lemmas(lemmas) {}

// Results are cached in m_keyForms and never cleared. The list starts with the key itself, then
// "be" for a be form, then each lower-cased base whose type is not '?', without duplicates: "was"
// gives "was" and "be" first.
QStringList PhraseSelector::formsOfKey(const QString& key) const {
    auto it = m_keyForms.constFind(key);
    if (it != m_keyForms.constEnd())
        return *it;
    QStringList forms{key};
    if (IsBeForm(key))
        forms.append(u"be"_s);
    for (const FormBase& base : m_lemmas.basesOf(key)) {
        const QString lower = base.base.toLower();
        if (base.type != u'?' && !forms.contains(lower))
            forms.append(lower);
    }
    return *m_keyForms.insert(key, forms);
}

bool PhraseSelector::isForm(const QString& key, const QString& literal) const {
    // This is the FormTest handed to PhrasePattern: a key stands for a literal when the literal is
    // the key or one of its bases.
    return formsOfKey(key).contains(literal);
}

void PhraseSelector::findInExamples(const ContentModel& model) {
    // In the first pass every lower-case multiword ECDICT entry of at most six words with a valid
    // pattern becomes a candidate; the second pass matches the candidates against the sentences of
    // kind 1.
    for (const EcdictEntry& entry : m_dict.entries()) {
        const QString& text = entry.word;
        if (!text.contains(u' ') || !isLowerPhrase(text))
            continue;
        if (text.count(u' ') + 1 > kMaxPhraseWords)
            continue;
        PhrasePattern pattern(text);
        if (!pattern.isValid())
            continue;
        const QString second = pattern.secondLiteral();
        // The index key is the first fixed word, '|', then the second fixed word or "*": "take
        // care of" is filed under "take|care", "take sb to" under "take|*".
        m_byOpening[pattern.firstLiteral() + u'|' + (second.isEmpty() ? u"*"_s : second)].append(
            int(m_candidates.size()));
        // A verb and a particle or a placeholder ("work on", "take sb to"): a verb phrase.
        const bool verbShape =
            !IsFunctionWord(pattern.firstLiteral()) && (second.isEmpty() || IsFunctionWord(second));
        m_candidates.append({&entry, pattern, {}, verbShape});
    }

    // The lambda captures this and is used only within this call.
    const PhrasePattern::FormTest test = [this](const QString& key, const QString& literal) {
        return isForm(key, literal);
    };
    const QStringList none;
    for (int ex = 0; ex < model.examples.size(); ++ex) {
        const ExampleText& example = model.examples[ex];
        if (example.kind != 1)
            continue;
        const QList<SentenceToken>& tokens = example.tokens;
        for (int t = 0; t < tokens.size(); ++t) {
            const QString& key = tokens[t].key;
            if (key.isEmpty())
                continue;
            // The next keyed token is found by skipping tokens with empty keys, so punctuation
            // does not hide the second word; at the end of a sentence only the "|*" openings are
            // tried.
            int next = t + 1;
            while (next < tokens.size() && tokens[next].key.isEmpty())
                ++next;
            const QStringList nextForms = next < tokens.size() ? formsOfKey(tokens[next].key) : none;
            const bool afterDeterminer = IsDeterminer(PreviousWordKey(tokens, t)) && isVerbCandidate(key);
            const QStringList forms = formsOfKey(key);
            // Every form of the token can open a phrase: "took" gives "took" and "take", so
            // "take|*" and "take|care" are looked up when the next token is "care".
            for (const QString& first : forms) {
                QStringList openings{first + u"|*"_s};
                for (const QString& second : nextForms)
                    openings.append(first + u'|' + second);
                for (const QString& opening : openings) {
                    const auto it = m_byOpening.constFind(opening);
                    if (it == m_byOpening.constEnd())
                        continue;
                    for (int c : *it) {
                        Candidate& candidate = m_candidates[c];
                        // Examples are scanned in increasing order, so checking the last match is
                        // enough to keep at most one match per candidate and example.
                        if (!candidate.matches.isEmpty() && candidate.matches.last().example == ex)
                            continue;
                        // "the work on him" is no "work on": a verb phrase does not follow an article.
                        if (afterDeterminer && candidate.verbShape)
                            continue;
                        // matchAt anchors the pattern's first fixed word at token t.
                        if (const auto matched = candidate.pattern.matchAt(tokens, t, test))
                            candidate.matches.append({ex, *matched});
                    }
                }
            }
        }
    }
}

// Only the first base whose type is not '?' is tried, even when it has no entry. An exam level
// wins over frequency, and a frequency band is used only up to 3: a word in no exam with band 4
// gets level 5.
int PhraseSelector::contentLevel(const QString& literal) const {
    const EcdictEntry* entry = m_dict.find(literal);
    if (!entry) {
        for (const FormBase& base : m_lemmas.basesOf(literal)) {
            if (base.type != u'?') {
                entry = m_dict.find(base.base);
                break;
            }
        }
    }
    if (!entry)
        return kUnlistedLevel;
    const int level = LowestExamLevel(entry->exams);
    if (level > 0)
        return level;
    const int band = FrequencyBand(FrequencyRank(*entry));
    return band <= 3 ? band : kUnlistedLevel;
}

// Starts from the exams that list the phrase itself, then adds every exam that lists at least one
// content word (or, for a word with no exam mark, one of its bases) and whose level is at least
// the hardest content word's level.
ExamSet PhraseSelector::bookExamsOf(const Candidate& candidate) const {
    ExamSet anyOf = 0;
    int hardest = 0;
    for (const QString& literal : candidate.pattern.literals()) {
        if (IsFunctionWord(literal))
            continue;
        hardest = std::max(hardest, contentLevel(literal));
        const EcdictEntry* entry = m_dict.find(literal);
        ExamSet exams = entry ? entry->exams : 0;
        if (!entry || exams == 0) {
            for (const FormBase& base : m_lemmas.basesOf(literal)) {
                if (const EcdictEntry* b = m_dict.find(base.base))
                    exams |= b->exams;
            }
        }
        anyOf |= exams;
    }
    ExamSet books = candidate.entry->exams;
    if (hardest == 0)
        return books; // only function words: a book takes it only when its list names the phrase
    for (Exam exam : kAllExams) {
        // With hardest level 3, an exam of level 4 that lists one of the content words takes the
        // phrase; an exam of level 2 does not.
        if (HasExam(anyOf, exam) && hardest <= ExamLevel(exam))
            books |= ExamBit(exam);
    }
    return books;
}

bool PhraseSelector::isCompositional(const Candidate& candidate) const {
    // The phrase's Chinese repeats the meaning of every content word ("go back 回去"): the learner
    // who knows the words knows the phrase.
    const std::optional<Headword> phrase = MakePhraseHeadword(*candidate.entry);
    if (!phrase)
        return true;
    // The Chinese pieces of the first sense are joined with a full-width comma, and each content
    // word's meanings are looked for in that text.
    const QString chinese = phrase->senses.first().pieces.join(u"，"_s);
    int content = 0;
    for (const QString& literal : candidate.pattern.literals()) {
        if (IsFunctionWord(literal))
            continue;
        ++content;
        const EcdictEntry* entry = m_dict.find(literal);
        // A content word without its own entry makes the phrase non-compositional, just as one
        // sharing no meaning does.
        if (!entry)
            return false;
        bool shared = false;
        for (const MeaningLine& line : ParseTranslation(entry->translation)) {
            for (const QStringList& group : line.groups) {
                if (ChineseEvidence(group, chinese) > 0)
                    shared = true;
            }
        }
        if (!shared)
            return false;
    }
    // A phrase of function words only is not compositional.
    return content > 0;
}

bool PhraseSelector::isWellFormed(const Candidate& candidate) const {
    static const QSet<QString> badFirst = {
        u"i"_s,    u"you"_s,   u"he"_s,   u"she"_s,  u"we"_s,  u"they"_s, u"it"_s,  u"to"_s, u"would"_s,
        u"will"_s, u"there"_s, u"this"_s, u"that"_s, u"and"_s, u"or"_s,   u"but"_s, u"if"_s, u"when"_s,
        u"what"_s, u"who"_s,   u"is"_s,   u"are"_s,  u"was"_s, u"my"_s,   u"very"_s};
    static const QSet<QString> badLast = {
        u"and"_s, u"or"_s,    u"but"_s, u"the"_s,  u"a"_s,  u"an"_s,  u"my"_s,    u"your"_s, u"his"_s,
        u"her"_s, u"their"_s, u"our"_s, u"its"_s,  u"is"_s, u"are"_s, u"be"_s,    u"was"_s,  u"that"_s,
        u"me"_s,  u"it"_s,    u"him"_s, u"them"_s, u"us"_s, u"you"_s, u"there"_s, u"here"_s, u"this"_s};
    static const QSet<QString> articles = {u"a"_s, u"an"_s, u"the"_s};
    const EcdictEntry& e = *candidate.entry;
    // Phrases in Oxford or an exam list pass every check below.
    if (e.oxford || e.exams != 0)
        return true;
    const QString text = e.word;
    if (text.endsWith(u"..."_s) || text.endsWith(u"…"_s))
        return false;
    const QStringList literals = candidate.pattern.literals();
    // badFirst is tested against the first word of the raw text, placeholders included, and
    // badLast against the last fixed word; a valid pattern has at least two fixed words, so
    // literals.last() exists.
    if (badFirst.contains(text.section(u' ', 0, 0)) || badLast.contains(literals.last()))
        return false;
    // "the time", "a good": an article before one word is no phrase to learn.
    if (literals.size() == 2 && articles.contains(literals.first()) && e.collins == 0)
        return false;
    const bool onlyFunctionWords =
        std::all_of(literals.begin(), literals.end(), [](const QString& w) { return IsFunctionWord(w); });
    // A phrase of function words only ("out of") stays only with Collins stars.
    return !onlyFunctionWords || e.collins > 0;
}

// Catches an inflected phrase whose sentences mean its base phrase: for "taken in" with "take in"
// in ECDICT, if no matched sentence's Chinese shows the phrase's own meanings but some show "take
// in"'s, the candidate reads as its base phrase and is dropped.
bool PhraseSelector::readsAsItsBasePhrase(const Candidate& candidate, const ContentModel& model) const {
    const EcdictEntry& e = *candidate.entry;
    // Oxford or exam-listed phrases are never dropped this way.
    if (e.oxford || e.exams != 0)
        return false;
    const QString first = e.word.section(u' ', 0, 0).toLower();
    const QString rest = e.word.section(u' ', 1);
    const QStringList own = allPieces(e);
    for (const FormBase& base : m_lemmas.basesOf(first)) {
        // Verb forms only: "thanks to" (幸亏) is no form of "thank to".
        const bool verbForm = base.type == u'i' || base.type == u'p' || base.type == u'd';
        const EcdictEntry* basePhrase = verbForm ? m_dict.find(base.base + u' ' + rest) : nullptr;
        if (!basePhrase)
            continue;
        const QStringList baseMeaning = allPieces(*basePhrase);
        int ownWitnesses = 0;
        int baseWitnesses = 0;
        for (const PhraseMatch& match : candidate.matches) {
            const QString& chinese = model.examples[match.example].chinese;
            ownWitnesses += ChineseEvidence(own, chinese) > 0 ? 1 : 0;
            baseWitnesses += ChineseEvidence(baseMeaning, chinese) > 0 ? 1 : 0;
        }
        if (ownWitnesses == 0 && baseWitnesses > 0)
            return true;
    }
    return false;
}

int PhraseSelector::score(const Candidate& candidate) const {
    const EcdictEntry& e = *candidate.entry;
    // For 3 matches, Oxford, 2 Collins stars and an exam mark: 30 + 300 + 80 + 100 = 510.
    int value = kScorePerSentence * int(candidate.matches.size()) + (e.oxford ? kScoreOxford : 0) +
                kScorePerCollinsStar * e.collins + (e.exams != 0 ? kScoreListed : 0);
    if (!e.oxford && isCompositional(candidate))
        value /= kCompositionalDivisor;
    return value;
}

// Needs findInExamples to have filled the matches first. The returned map has the model index of
// each phrase headword that was touched or added, with its matches.
QHash<int, QList<PhraseMatch>> PhraseSelector::addBookPhrases(ContentModel& model) {
    // Candidates that the examples use often enough, or that ECDICT marks as core vocabulary.
    QList<int> usable;
    QHash<int, int> scores;
    QHash<int, ExamSet> eligible;
    // Without example sentences ECDICT's marks alone choose the phrases.
    const bool haveSentences = std::any_of(model.examples.begin(), model.examples.end(),
                                           [](const ExampleText& t) { return t.kind == 1; });
    // With no sentences of kind 1, a marked phrase needs zero matches.
    const int minMarked = haveSentences ? kMinSentencesMarked : 0;
    for (int c = 0; c < m_candidates.size(); ++c) {
        const Candidate& candidate = m_candidates[c];
        const EcdictEntry& e = *candidate.entry;
        const int used = int(candidate.matches.size());
        const bool marked = e.oxford || e.collins > 0 || e.exams != 0;
        // A candidate stays with two or more matches, or when marked and used at least minMarked
        // times, or when an exam lists it: an unmarked phrase with one match is skipped, a
        // Collins-starred one is kept.
        if (used < kMinSentences && !(marked && used >= minMarked) && e.exams == 0)
            continue;
        if (!hasGeneralMeaning(e) || !isWellFormed(candidate) || readsAsItsBasePhrase(candidate, model))
            continue;
        const ExamSet books = bookExamsOf(candidate);
        // A candidate that no exam could take is dropped here.
        if (books == 0)
            continue;
        usable.append(c);
        eligible.insert(c, books);
        scores.insert(c, score(candidate));
    }

    // Of candidates with the same fixed words ("think about", "think about sth") or the same
    // matches ("in term of", "in terms of") only the best stays: the higher score, then the one
    // the sentences spell exactly, then the plainer text.
    QHash<int, QSet<int>> sentencesOf;
    QHash<int, int> exact;
    for (int c : usable) {
        const Candidate& candidate = m_candidates[c];
        const QStringList literals = candidate.pattern.literals();
        for (const PhraseMatch& m : candidate.matches) {
            sentencesOf[c].insert(m.example);
            // A match is exact when the keys of its fixed tokens equal the fixed words in order:
            // "in terms of" spelled that way is exact, one found through a form of "term" is not.
            bool same = m.tokens.size() == literals.size();
            for (int i = 0; same && i < m.tokens.size(); ++i)
                same = model.examples[m.example].tokens[m.tokens[i]].key == literals[i];
            exact[c] += same ? 1 : 0;
        }
    }
    auto better = [&](int a, int b) {
        if (scores[a] != scores[b])
            return scores[a] > scores[b];
        if (exact[a] != exact[b])
            return exact[a] > exact[b];
        const QString& ta = m_candidates[a].entry->word;
        const QString& tb = m_candidates[b].entry->word;
        return ta.size() != tb.size() ? ta.size() < tb.size() : ta < tb;
    };
    QSet<int> covered;
    QHash<QString, int> bestByLiterals;
    QHash<QString, int> bestByMatches;
    // Each candidate is compared under two keys, its fixed words and its sorted sentence indices
    // ("3,7,"); the loser under either key is marked covered. `covered` only grows, so a candidate
    // that loses under one key stays covered even if it wins the other. Candidates without matches
    // have an empty sentence key and are compared by fixed words only.
    for (int c : usable) {
        const QString literals = m_candidates[c].pattern.literals().join(u' ');
        QList<int> ids = sentencesOf.value(c).values();
        std::sort(ids.begin(), ids.end());
        QString matches;
        for (int id : ids)
            matches += QString::number(id) + u',';
        for (auto* best : {&bestByLiterals, &bestByMatches}) {
            const QString key = best == &bestByLiterals ? literals : matches;
            if (key.isEmpty())
                continue;
            const auto it = best->constFind(key);
            if (it == best->constEnd()) {
                best->insert(key, c);
            } else if (better(c, *it)) {
                covered.insert(*it);
                best->insert(key, c);
            } else {
                covered.insert(c);
            }
        }
    }

    // A phrase whose every match is also a match of a longer usable phrase adds nothing.
    QHash<QString, QList<int>> byLiterals;
    for (int c : usable)
        byLiterals[m_candidates[c].pattern.literals().join(u' ')].append(c);
    // For each candidate b that is not covered, every contiguous run of two or more of its fixed
    // words, shorter than all of them, is looked up: "forward to" inside "look forward to". Such a
    // candidate is covered when its sentences are all sentences of b and no exam lists it.
    for (int b : usable) {
        if (covered.contains(b))
            continue;
        const QStringList lb = m_candidates[b].pattern.literals();
        for (qsizetype from = 0; from < lb.size(); ++from) {
            for (qsizetype length = 2; from + length <= lb.size(); ++length) {
                if (length == lb.size())
                    continue;
                for (int a : byLiterals.value(lb.mid(from, length).join(u' '))) {
                    if (!sentencesOf[a].isEmpty() && sentencesOf[b].contains(sentencesOf[a]) &&
                        m_candidates[a].entry->exams == 0)
                        covered.insert(a);
                }
            }
        }
    }

    // The sort is stable, so candidates with equal scores keep the ECDICT order.
    std::stable_sort(usable.begin(), usable.end(), [&](int a, int b) { return scores[a] > scores[b]; });

    // Each book takes its best phrases up to a share of its words.
    QHash<int, ExamSet> chosenBooks;
    // Each exam picks from the same ranking, so one phrase can be chosen by several exams and
    // gathers all their bits; a budget that rounds to 0 takes nothing.
    for (Exam exam : kAllExams) {
        int words = 0;
        for (const Headword& hw : model.headwords)
            words += hw.kind == 1 && HasExam(hw.exams, exam) ? 1 : 0;
        const int budget = int(std::lround(kPhraseShare * words));
        int taken = 0;
        for (int c : usable) {
            if (taken == budget)
                break;
            if (covered.contains(c) || !HasExam(eligible[c], exam))
                continue;
            chosenBooks[c] |= ExamBit(exam);
            ++taken;
        }
    }

    QHash<int, QList<PhraseMatch>> added;
    for (int c : usable) {
        if (!chosenBooks.contains(c))
            continue;
        const Candidate& candidate = m_candidates[c];
        const int listed = model.find(candidate.entry->word);
        // A phrase already among the headwords only gets its occurrence count and matches; its
        // exams are left as they are, and chosenBooks is not applied to it.
        if (listed >= 0) {
            // A phrase an examination lists already has its headword.
            model.headwords[listed].occurrences = int(sentencesOf.value(c).size());
            added.insert(listed, candidate.matches);
            continue;
        }
        std::optional<Headword> phrase = MakePhraseHeadword(*candidate.entry);
        // The headword's text may differ from the ECDICT word, so it is looked up again to avoid a
        // duplicate.
        if (!phrase || model.find(phrase->text) >= 0)
            continue;
        phrase->exams = chosenBooks[c];
        phrase->occurrences = int(sentencesOf.value(c).size());
        // The difficulty is the hardest content word's level, at least 1, so a phrase of function
        // words gets 1.
        int hardest = 1;
        for (const QString& literal : candidate.pattern.literals()) {
            if (!IsFunctionWord(literal))
                hardest = std::max(hardest, contentLevel(literal));
        }
        phrase->nandu = hardest;
        // The phrase's use count, derived from its occurrences, is split across its senses, and
        // each sense gets its share together with the phrase's difficulty.
        const QList<int> counts =
            SplitUseCount(PhraseUseCount(phrase->occurrences), int(phrase->senses.size()));
        for (int i = 0; i < phrase->senses.size(); ++i) {
            phrase->senses[i].nandu = hardest;
            phrase->senses[i].cnt = counts[i];
        }
        const int index = model.add(std::move(*phrase));
        added.insert(index, candidate.matches);
    }
    return added;
}
