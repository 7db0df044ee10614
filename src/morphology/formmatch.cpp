// SPDX-License-Identifier: GPL-3.0-or-later

#include "formmatch.h"

#include "generators.h"
#include "guarded.h"
#include "reducers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// A form is at most this many letters longer or shorter than its base.
constexpr qsizetype kLongestLengthGap = 4;

// True when the word part `w` (lower case) is the headword part `h` or one of its forms.
bool partMatches(const FormTables& tables, const QString& h, const QString& w) {
    // These are reductions of the word part. For example, "looked" against "look" matches once
    // BaseOfPast finds "look" to be a known word.
    if (w == h || SingularOf(tables, w) == h || BaseOfPast(tables, w) == h || BaseOfIng(tables, w) == h ||
        StripClitic(w) == h || BaseOfCompared(tables, w) == h || BeBase(w) == h ||
        tables.otherSpelling(w) == h)
        return true;
    if (SingularOf(tables, h) == w)
        return true;
    // IngOf gives an empty text for short heads and on failure. This test keeps that empty text
    // from matching an empty part, which split leaves for a doubled blank.
    const QString ing = IngOf(h);
    if (!ing.isEmpty() && ing == w)
        return true;
    return PluralOf(tables, h) == w || PastOf(tables, h) == w || ComparativeOf(h) == w ||
           SuperlativeOf(h) == w;
}

} // namespace

bool IsFormOf(const FormTables& tables, const QString& headword, const QString& word) {
    if (word == headword)
        return true;
    // This pair is ruled out before any rule runs. ComparativeOf("he") adds r after the final e
    // and gives "her", so the pair would otherwise match.
    if ((headword == u"her"_s && word == u"he"_s) || (headword == u"he"_s && word == u"her"_s))
        return false;
    return guarded(
        u"3185 ", [&] { return u"Word1:"_s + headword + u",Word2:"_s + word + u','; }, false,
        [&] {
            // When the first letters differ, only the whole-word pairs below can match. "be"
            // against "were" holds because BeBase("were") is "be", and "is" against "am" holds
            // because both reduce to "be".
            if (headword.isEmpty() || word.isEmpty() || headword.front() != word.front()) {
                if ((headword == u"go"_s && word == u"went"_s) || (headword == u"eat"_s && word == u"ate"_s))
                    return true;
                const QString be = BeBase(word);
                return be == headword || be == BeBase(headword);
            }
            if (qAbs(headword.size() - word.size()) > kLongestLengthGap)
                return false;
            const QStringList headParts = headword.split(u' ');
            const QStringList wordParts = word.split(u' ');
            if (headParts.size() != wordParts.size())
                return false;
            // Head part i is sought among the word parts from position i on, and the search stops
            // at the first match. Word parts are lowered, but head parts are not.
            for (qsizetype i = 0; i < headParts.size(); ++i) {
                bool matched = false;
                for (qsizetype j = i; j < wordParts.size() && !matched; ++j)
                    matched = partMatches(tables, headParts[i], wordParts[j].toLower());
                if (!matched)
                    return false;
            }
            return true;
        });
}
