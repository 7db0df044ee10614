// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators.h"

#include "guarded.h"
#include "spelling_p.h"
#include "tablelookups.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using namespace spelling;

namespace {

// Words of two or more syllables stressed on the last one, whose final consonant doubles
// (begin → beginning, prefer → preferred). Words ending in a single vowel and "l" double anyway.
constexpr auto kFinalStressed = std::to_array<QStringView>(
    {u"abet",  u"abhor",  u"acquit",  u"admit",    u"allot",  u"begin",  u"commit",   u"concur",   u"confer",
     u"defer", u"deter",  u"embed",   u"emit",     u"equip",  u"forbid", u"forget",   u"format",   u"incur",
     u"infer", u"inset",  u"occur",   u"omit",     u"outbid", u"outwit", u"overlap",  u"permit",   u"prefer",
     u"recur", u"refer",  u"regret",  u"remit",    u"repel",  u"submit", u"transfer", u"transmit", u"unwrap",
     u"upset", u"kidnap", u"worship", u"handicap", u"beget",  u"befit",  u"rebut",    u"compel"});

// Comparison forms that no rule makes: comparative and superlative.
struct IrregularComparison {
    QStringView word;
    QStringView comparative;
    QStringView superlative;
};
constexpr std::array<IrregularComparison, 7> kIrregularComparisons{{
    {u"good", u"better", u"best"},
    {u"well", u"better", u"best"},
    {u"bad", u"worse", u"worst"},
    {u"ill", u"worse", u"worst"},
    {u"little", u"less", u"least"},
    {u"few", u"less", u"least"},
    {u"far", u"farther", u"farthest"},
}};

// "u" after "q" is part of the consonant (quit, equip).
bool vowelAt(const QString& word, qsizetype i) {
    // A negative index gives false, so callers may probe before the start of a word.
    if (i < 0 || !IsVowelChar(word[i]))
        return false;
    // In "quit" the u at index 1 follows q, so the vowel before t is i alone. The word then counts
    // one vowel group, which lets it double (quitting).
    return !(word[i] == u'u' && i > 0 && word[i - 1] == u'q');
}

// The number of runs of vowel letters: the syllables as spelling shows them.
int vowelGroups(const QString& word) {
    // The count is of runs, not letters: "read" has one group (ea) and "begin" has two (e, i).
    int groups = 0;
    bool inGroup = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const bool vowel = vowelAt(word, i);
        if (vowel && !inGroup)
            ++groups;
        inGroup = vowel;
    }
    return groups;
}

// The regular comparison ending: "er"/"est" with "r"/"st" after e and "ier"/"iest" after a
// consonant and y.
QString compared(const QString& adjective, QStringView ending) {
    const QChar last = Last(adjective);
    // The ending's own e is dropped after a final e, so "large" gives "larger" and "largest".
    if (last == u'e')
        return adjective + ending.mid(1);
    if (last != u'y')
        return DoublesFinalConsonant(adjective) ? QString(adjective + last + ending)
                                                : QString(adjective + ending);
    // A vowel before y keeps the y (grey → greyer), while after a consonant the y turns to i
    // (happy → happier).
    if (IsVowelChar(Previous(adjective)))
        return adjective + ending;
    return adjective.chopped(1) + u'i' + ending;
}

} // namespace

bool IsVowelLetter(QStringView text) {
    return text.size() == 1 && IsVowelChar(text.front());
}

bool DoublesFinalConsonant(QStringView word) {
    constexpr qsizetype kShortest = 3; // consonant, vowel, consonant
    // The word is lowered so that capitalised words meet the list and the vowel tests alike.
    const QString w = word.toString().toLower();
    const qsizetype n = w.size();
    if (n < kShortest)
        return false;
    const QChar last = w[n - 1];
    // A final w, x or y never doubles: show → showed, fix → fixed, play → playing.
    if (!last.isLetter() || IsVowelChar(last) || last == u'w' || last == u'x' || last == u'y')
        return false;
    // Exactly one vowel letter must come before the consonant. "stop" passes, while "look" and
    // "read" fail at index n-3.
    if (!vowelAt(w, n - 2) || vowelAt(w, n - 3))
        return false;
    // A word with two groups and no final l, such as "open", goes on to the list; not being
    // listed, it gives false (opened).
    if (vowelGroups(w) == 1 || last == u'l')
        return true;
    for (QStringView stressed : kFinalStressed) {
        if (w == stressed)
            return true;
    }
    return false;
}

QString PluralOf(const FormTables& tables, const QString& noun) {
    if (noun.size() < 2)
        return {};
    return guarded(
        u"3160 ", [&] { return Context(u"Noun", noun); }, QString(),
        [&]() -> QString {
            // The table is checked first, so an irregular plural listed there wins over every
            // ending rule below.
            const QString irregular = IrregularPluralOf(tables, noun);
            if (!irregular.isEmpty())
                return irregular;
            const QChar last = Last(noun);
            if (last == u'x' || last == u's')
                return noun + u"es"_s;
            // boy → boys; city → cities.
            if (last == u'y')
                return IsVowelChar(Previous(noun)) ? QString(noun + u's')
                                                   : QString(noun.chopped(1) + u"ies"_s);
            if (last == u'f')
                return noun.chopped(1) + u"ves"_s;
            // This is tested after the single-letter endings: church → churches, bush → bushes.
            if (LastTwo(noun) == u"ch" || LastTwo(noun) == u"sh")
                return noun + u"es"_s;
            return noun + u's';
        });
}

QString PastOf(const FormTables& tables, const QString& verb) {
    // Unlike PluralOf, a verb that is too short comes back as given rather than empty.
    if (verb.size() < 2)
        return verb;
    return guarded(
        u"3135 ", [&] { return Context(u"Verb", verb); }, QString(),
        [&]() -> QString {
            // A non-empty irregular text is returned as the table holds it, so it may contain
            // several forms.
            const QString irregular = hTesuGoqu(tables, verb);
            if (!irregular.isEmpty())
                return irregular;
            const QChar last = Last(verb);
            // like → liked. The remaining branches give stop → stopped, look → looked, play →
            // played and study → studied.
            if (last == u'e')
                return verb + u'd';
            if (last != u'y')
                return DoublesFinalConsonant(verb) ? QString(verb + last + u"ed"_s) : QString(verb + u"ed"_s);
            return IsVowelChar(Previous(verb)) ? QString(verb + u"ed"_s)
                                               : QString(verb.chopped(1) + u"ied"_s);
        });
}

QString IngOf(const QString& verb) {
    if (verb.size() < 2)
        return {};
    return guarded(
        u"3140 ", [&] { return Context(u"Verb", verb); }, QString(),
        [&]() -> QString {
            // These are checked first because the general rule keeps the e of "die" (its e follows
            // a vowel) and would give "dieing".
            static constexpr std::array<std::pair<QStringView, QStringView>, 3> kIeVerbs{
                {{u"die", u"dying"}, {u"tie", u"tying"}, {u"lie", u"lying"}}};
            for (const auto& [base, ing] : kIeVerbs) {
                if (verb == base)
                    return ing.toString();
            }
            const QChar last = Last(verb);
            // A final e is dropped only after a consonant: make → making. "see" keeps its e
            // (seeing), and "run" doubles (running).
            if (last != u'e' || IsVowelChar(Previous(verb)))
                return DoublesFinalConsonant(verb) ? QString(verb + last + u"ing"_s)
                                                   : QString(verb + u"ing"_s);
            return verb.chopped(1) + u"ing"_s;
        });
}

QString ComparativeOf(const QString& adjective) {
    if (adjective.size() < 2)
        return adjective;
    return guarded(
        u"3150 ", [&] { return Context(u"Adj", adjective); }, QString(),
        [&]() -> QString {
            // good and well both give "better", and bad and ill both give "worse". Only words not
            // listed go through the ending rules.
            for (const IrregularComparison& c : kIrregularComparisons) {
                if (adjective == c.word)
                    return c.comparative.toString();
            }
            return compared(adjective, u"er");
        });
}

QString SuperlativeOf(const QString& adjective) {
    if (adjective.size() < 2)
        return adjective;
    return guarded(
        u"3145 ", [&] { return Context(u"Adj", adjective); }, QString(),
        [&]() -> QString {
            // This is the same lookup as ComparativeOf but takes the superlative column: far →
            // farthest, while big → biggest comes from the rules.
            for (const IrregularComparison& c : kIrregularComparisons) {
                if (adjective == c.word)
                    return c.superlative.toString();
            }
            return compared(adjective, u"est");
        });
}
