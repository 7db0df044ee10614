// SPDX-License-Identifier: GPL-3.0-or-later

#include "reducers.h"

#include "guarded.h"
#include "spelling_p.h"
#include "tablelookups.h"

#include <array>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;
using spelling::Context;

namespace {

// Comparison forms whose base no ending rule finds.
constexpr auto kIrregularCompared = std::to_array<std::pair<QStringView, QStringView>>({
    {u"less", u"little"},
    {u"least", u"little"},
    {u"further", u"far"},
    {u"furthest", u"far"},
    {u"farther", u"far"},
    {u"farthest", u"far"},
    {u"older", u"old"},
    {u"oldest", u"old"},
    {u"elder", u"old"},
    {u"eldest", u"old"},
});

// Words whose apostrophe belongs to them.
constexpr auto kKeepsApostrophe = std::to_array<QStringView>(
    {u"o'clock", u"bull's-eye", u"ma'am", u"bos'n", u"Parkinson's", u"Alzheimer's", u"one's"});

// The first candidate that is a known word, or the last candidate tried when none is.
QString firstKnown(const FormTables& tables, std::initializer_list<QString> candidates) {
    // When no candidate is known, the last one tried comes back, and callers test it again through
    // hIsRightWord or knownOr. Every call in this file passes at least one candidate.
    QString tried;
    for (const QString& candidate : candidates) {
        tried = candidate;
        if (hIsRightWord(tables, candidate))
            return candidate;
    }
    return tried;
}

// The result of a reducer: the candidate when it is a non-empty known word, else the word.
QString knownOr(const FormTables& tables, const QString& candidate, const QString& word) {
    // An empty candidate is turned down before any lookup.
    return !candidate.isEmpty() && hIsRightWord(tables, candidate) ? candidate : word;
}

} // namespace

QString SingularOf(const FormTables& tables, const QString& word) {
    const QString w = word.trimmed();
    // Words of two characters or fewer, such as "is" or "us", come back trimmed without a lookup.
    if (w.size() <= 2)
        return w;
    return guarded(
        u"3165 ", [&] { return Context(u"Word", w); }, QString(),
        [&]() -> QString {
            QString candidate;
            // The -ies and -ves tests come before -es, since both of those also end in -es.
            // "boxes" tries "box" first, and "horses" falls to "horse" when "hors" is unknown.
            if (w.endsWith(u"ies"_s))
                candidate = w.chopped(3) + u'y';
            else if (w.endsWith(u"ves"_s))
                candidate = firstKnown(tables, {w.chopped(3) + u'f', w.chopped(3) + u"fe"_s, w.chopped(1)});
            else if (w.endsWith(u"es"_s))
                candidate = firstKnown(tables, {w.chopped(2), w.chopped(1)});
            else if (w.endsWith(u's'))
                candidate = w.chopped(1);
            // An irregular plural whose endings look regular (hypotheses, analyses) is found in the
            // table when the ending rules give no known word.
            if (candidate.isEmpty() || !hIsRightWord(tables, candidate))
                candidate = hTesuNoun(tables, w);
            return knownOr(tables, candidate, w);
        });
}

QString BaseOfIng(const FormTables& tables, const QString& word) {
    const QString w = word.trimmed();
    if (w.isEmpty())
        return {};
    // "being" and "lying" are answered before any lookup, because the stems "be" and "ly" would
    // try "bee" and "lye" first.
    if (w == u"being"_s)
        return u"be"_s;
    if (w == u"lying"_s)
        return u"lie"_s;
    return guarded(
        u"3170 ", [&] { return Context(u"Word", w); }, QString(),
        [&]() -> QString {
            constexpr qsizetype kDoubledShortest = 6; // "running": a base of at least two letters
            if (!w.endsWith(u"ing"_s))
                return w;
            const QString stem = w.chopped(3);
            // The form with e is tried first: "making" gives "make", and "seeing" tries "seee" and
            // then "see".
            QString candidate = firstKnown(tables, {stem + u'e', stem});
            // This runs only when neither candidate is known; "running" drops four characters and
            // gives "run".
            if (!hIsRightWord(tables, candidate) && w.size() >= kDoubledShortest)
                candidate = w.chopped(4);
            return knownOr(tables, candidate, w);
        });
}

QString BaseOfCompared(const FormTables& tables, const QString& word) {
    const QString w = word.trimmed();
    if (w.isEmpty())
        return {};
    // The irregular forms are looked up before the length test, with no table involved.
    for (const auto& [form, base] : kIrregularCompared) {
        if (w == form)
            return base.toString();
    }
    constexpr qsizetype kLongestKept = 3;
    // Short words such as "her" stay as they are, so the -er rule never cuts them down to one
    // letter.
    if (w.size() <= kLongestKept)
        return w;
    return guarded(
        u"3175 ", [&] { return Context(u"Word", w); }, QString(),
        [&]() -> QString {
            QString candidate;
            // -iest and -ier are tested before -est and -er. "largest" tries "larg", "large" and
            // then "lar", and "biggest" reaches "big" as its third candidate.
            if (w.endsWith(u"iest"_s))
                candidate = w.chopped(4) + u'y';
            else if (w.endsWith(u"est"_s))
                candidate = firstKnown(tables, {w.chopped(3), w.chopped(2), w.chopped(4)});
            else if (w.endsWith(u"ier"_s))
                candidate = w.chopped(3) + u'y';
            else if (w.endsWith(u"er"_s))
                candidate = firstKnown(tables, {w.chopped(2), w.chopped(1), w.chopped(3)});
            // A word with none of these endings leaves the candidate empty and comes back
            // unchanged. Unlike SingularOf and BaseOfPast, there is no table fallback here.
            return knownOr(tables, candidate, w);
        });
}

QString BaseOfPast(const FormTables& tables, const QString& word) {
    const QString w = word.trimmed();
    if (w.size() <= 2)
        return w;
    return guarded(
        u"3180 ", [&] { return Context(u"Word", w); }, QString(),
        [&]() -> QString {
            QString candidate;
            // studied → study directly. Otherwise "liked" tries "like" first, "played" falls to
            // "play", and "stopped" reaches "stop" after "stoppe" and "stopp".
            if (w.endsWith(u"ied"_s))
                candidate = w.chopped(3) + u'y';
            else if (w.endsWith(u"ed"_s))
                candidate = firstKnown(tables, {w.chopped(1), w.chopped(2), w.chopped(3)});
            // An irregular past that looks regular (fled, fed, led) is found in the table when the
            // ending rules give no known word.
            if (candidate.isEmpty() || !hIsRightWord(tables, candidate))
                candidate = hTesuVerb(tables, w);
            return knownOr(tables, candidate, w);
        });
}

QString BeBase(const QString& word) {
    // The word is lowered before comparing, so "Were" also gives "be", and every word comes back
    // in lower case.
    const QString lower = word.toLower();
    for (QStringView be : {u"is", u"are", u"am", u"was", u"were"}) {
        if (lower == be)
            return u"be"_s;
    }
    return lower;
}

QString StripClitic(const QString& word) {
    // The kept words are matched exactly, case included.
    for (QStringView kept : kKeepsApostrophe) {
        if (word == kept)
            return word;
    }
    const qsizetype apostrophe = word.indexOf(u'\'');
    // In "he's" the apostrophe is at index 2, which gives "he"; an apostrophe at index 0 leaves
    // the word whole.
    return apostrophe > 0 ? word.left(apostrophe) : word;
}
