// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentenceforms.h"

#include "texthelpers.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Characters that may stand around a word without being part of it.
constexpr QStringView kSurroundingPunctuation = u".,;:?!\"'()[]“”‘’…";

// A gap is the whole word "..." or "…"; a word with more around it, such as "...,", is not a gap
// and goes through TokenKey like any other word.
bool isGap(const QString& word) {
    return word == u"..."_s || word == u"…"_s;
}

// The tokens of the form: a key per word, an empty text for a gap.
QStringList formKeys(const QString& form) {
    // Each word becomes its key, so "Off," gives "off". A word that is only punctuation also gives
    // an empty key and so would match as a gap; FormProblem reports such forms.
    QStringList keys;
    for (const QString& word : form.split(u' ', Qt::SkipEmptyParts))
        keys.append(isGap(word) ? QString() : TokenKey(word));
    return keys;
}

// Backtracking search over the sentence keys. It keeps references to the sentence keys and the
// form keys, so it must not outlive either.
class Matcher {
public:
    Matcher(const SentenceTokens& sentence, const QStringList& form)
        : m_keys(sentence.keys)
        , m_form(form) {}

    // Matches the form from its word `f` at token `t`; the matched tokens are appended to `out`.
    bool match(qsizetype f, qsizetype t, QList<qsizetype>& out) const {
        // Every form word has been placed; `out` now holds one token index per non-gap word of the
        // form.
        if (f == m_form.size())
            return true;
        // A gap adds nothing to `out`. It tries each next start from `t` upward, including `t`
        // itself, so a gap may be empty. For "put ... off" on "put it off": k=1 ("it") fails, k=2
        // ("off") matches, giving tokens 0 and 2.
        if (m_form[f].isEmpty()) { // a gap: as few tokens as possible
            for (qsizetype k = t; k < m_keys.size(); ++k) {
                if (match(f + 1, k, out))
                    return true;
            }
            return false;
        }
        // Tokens with an empty key are skipped only after the first form word (f > 0), so a match
        // never starts on a punctuation mark.
        while (f > 0 && t < m_keys.size() && m_keys[t].isEmpty())
            ++t;
        if (t >= m_keys.size() || m_keys[t] != m_form[f])
            return false;
        // Appended before recursing and removed on failure, so `out` ends up holding only the
        // tokens of the path that succeeded.
        out.append(t);
        if (match(f + 1, t + 1, out))
            return true;
        out.removeLast();
        return false;
    }

private:
    const QStringList& m_keys;
    const QStringList& m_form;
};

} // namespace

// simplified() trims the text and turns each run of whitespace into one blank, so the replacement
// below sees exactly `. "`; for example `said.  "Go` becomes `said."Go`.
QString NormalizeEnglish(const QString& text) {
    QString result = text.simplified();
    result.replace(u". \""_s, u".\""_s);
    return result;
}

// Punctuation is stripped from both ends only, so an inner apostrophe stays: "don't," → "don't",
// "(Yes!)" → "yes", and "..." → "".
QString TokenKey(const QString& token) {
    qsizetype begin = 0;
    qsizetype end = token.size();
    while (begin < end && kSurroundingPunctuation.contains(token[begin]))
        ++begin;
    while (end > begin && kSurroundingPunctuation.contains(token[end - 1]))
        --end;
    return token.mid(begin, end - begin).toLower();
}

// Tokens that hIsPunct accepts get position 0 and do not advance the count; the others are
// numbered from 1. The key is computed for every token separately from that test.
SentenceTokens TokenizeSentence(const QString& english) {
    SentenceTokens s;
    SplitSentence(english, s.tokens);
    int counted = 0;
    for (const QString& token : s.tokens) {
        s.positions.append(hIsPunct(token) ? 0 : ++counted);
        s.keys.append(TokenKey(token));
    }
    return s;
}

// Checks run in this order and the first problem found is returned; an empty result means the form
// passed all three.
QString FormProblem(const QString& form) {
    const QStringList words = form.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return u"the form is empty"_s;
    if (isGap(words.front()) || isGap(words.back()))
        return u"a form cannot begin or end with \"...\""_s;
    for (const QString& word : words) {
        if (!isGap(word) && TokenKey(word).isEmpty())
            return u"\"%1\" is only punctuation"_s.arg(word);
    }
    return {};
}

// Each start index is tried in turn. On success the next search begins after the last matched
// token, so matches never overlap; on failure it begins one token later. For example, "look" in
// "look, look" gives [[1],[2]].
QList<QList<int>> FindForm(const SentenceTokens& sentence, const QString& form) {
    QList<QList<int>> matches;
    const QStringList keys = formKeys(form);
    // An empty form yields no matches rather than matching everywhere.
    if (keys.isEmpty())
        return matches;
    const Matcher matcher(sentence, keys);
    qsizetype start = 0;
    while (start < sentence.keys.size()) {
        QList<qsizetype> tokens;
        if (!matcher.match(0, start, tokens)) {
            ++start;
            continue;
        }
        QList<int> positions;
        for (qsizetype t : tokens)
            positions.append(sentence.positions[t]);
        matches.append(positions);
        start = tokens.back() + 1;
    }
    return matches;
}
