// SPDX-License-Identifier: GPL-3.0-or-later

#include "phrasepattern.h"

#include "wordlists.h"

using namespace Qt::StringLiterals;

namespace {

// These limits become Element::maxTokens; minTokens stays 1, so a slot always takes at least one
// token.
constexpr int kPersonSlot = 3; // "sb" stands for up to three words ("my old friend")
constexpr int kThingSlot = 4;  // "sth" and "..." for up to four

// The first character must be a letter and every character an ASCII letter, an apostrophe or a
// hyphen: "don't" and "well-known" pass, "2nd", "café" and "a/b" fail.
bool isPlainLiteral(const QString& word) {
    if (word.isEmpty() || !word[0].isLetter())
        return false;
    for (QChar c : word) {
        if (!(c.isLetter() && c.unicode() < 0x80) && c != u'\'' && c != u'-')
            return false;
    }
    return true;
}

// A token after which a phrase does not go on: it ends a clause.
bool endsClause(const SentenceToken& token) {
    // A token with empty text is treated as a boundary as well.
    if (token.text.isEmpty())
        return true;
    // Only the last character is checked, so an abbreviation such as "Mr." also ends a clause.
    const QChar last = token.text.back();
    return last == u',' || last == u'.' || last == u';' || last == u':' || last == u'?' || last == u'!';
}

} // namespace

PhrasePattern::PhrasePattern(const QString& phrase) {
    QString text = phrase.toLower();
    // Both ellipsis spellings become a separate word: "sth..." becomes "sth ... " and splits into
    // "sth" and "...".
    text.replace(u"…"_s, u" ... "_s);
    text.replace(u"..."_s, u" ... "_s);
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    int literalCount = 0;
    for (const QString& word : words) {
        Element e;
        if (word == u"sb"_s || word == u"sb."_s || word == u"somebody"_s || word == u"someone"_s) {
            e.kind = Kind::Slot;
            e.maxTokens = kPersonSlot;
        } else if (word == u"sth"_s || word == u"sth."_s || word == u"something"_s || word == u"..."_s) {
            e.kind = Kind::Slot;
            e.maxTokens = kThingSlot;
        } else if (word == u"one's"_s || word == u"sb's"_s || word == u"someone's"_s ||
                   word == u"somebody's"_s) {
            e.kind = Kind::Possessive;
        } else if (word == u"oneself"_s) {
            e.kind = Kind::Reflexive;
        } else if (word == u"doing"_s) {
            e.kind = Kind::Ing;
        } else if (word == u"be"_s) {
            e.kind = Kind::Be;
            e.word = word;
            // "be" counts as a fixed word, although it later matches any form of be.
            ++literalCount;
        } else if (isPlainLiteral(word)) {
            e.kind = Kind::Literal;
            e.word = word;
            ++literalCount;
        } else {
            // Any other word leaves m_valid false for good, whatever was read before; the elements
            // appended so far are kept.
            return;
        }
        if (e.kind != Kind::Literal && e.kind != Kind::Be)
            m_placeholder = true;
        // m_first records the first Literal or Be element; the placeholders before it are never
        // matched.
        if (m_first < 0 && (e.kind == Kind::Literal || e.kind == Kind::Be))
            m_first = int(m_elements.size());
        m_elements.append(e);
    }
    // "look sth" has one fixed word and is invalid; "take care of" has three and is valid.
    m_valid = literalCount >= 2;
}

QStringList PhrasePattern::literals() const {
    QStringList words;
    for (const Element& e : m_elements) {
        if (e.kind == Kind::Literal || e.kind == Kind::Be)
            words.append(e.word);
    }
    return words;
}

QString PhrasePattern::firstLiteral() const {
    return m_first >= 0 ? m_elements[m_first].word : QString();
}

QString PhrasePattern::secondLiteral() const {
    // "look forward to" gives "forward"; "take sb to" gives empty, because a slot follows "take".
    if (m_first < 0 || m_first + 1 >= m_elements.size())
        return {};
    const Element& next = m_elements[m_first + 1];
    return next.kind == Kind::Literal || next.kind == Kind::Be ? next.word : QString();
}

bool PhrasePattern::matchesOne(const Element& e, const SentenceToken& token, const FormTest& isForm) const {
    const QString& key = token.key;
    // A token with an empty key never matches, not even a slot.
    if (key.isEmpty())
        return false;
    switch (e.kind) {
    case Kind::Literal:
        // A function word must appear exactly as written, while a content word also matches any
        // form that isForm accepts ("took" for "take").
        return key == e.word || (!IsFunctionWord(e.word) && isForm(key, e.word));
    case Kind::Be:
        return IsBeForm(key);
    case Kind::Possessive:
        return IsPossessive(key);
    case Kind::Reflexive:
        return IsReflexive(key);
    case Kind::Ing:
        // The key must be longer than four characters, so "doing" passes but "sing" and "king" do
        // not.
        return key.size() > 4 && key.endsWith(u"ing"_s);
    case Kind::Slot:
        return true;
    }
    return false;
}

// Matches by backtracking from element `element` at token `token`; `matched` collects the indices
// of the fixed elements only, and on failure it is left as it was on entry.
bool PhrasePattern::matchFrom(const QList<SentenceToken>& tokens, int element, int token,
                              const FormTest& isForm, QList<int>& matched) const {
    // Tokens after the last element are ignored, so a match only needs a prefix of the rest of the
    // sentence.
    if (element == m_elements.size())
        return true;
    const Element& e = m_elements[element];
    if (e.kind == Kind::Slot) {
        int taken = 0;
        // The slot tries the shortest fill first. A trailing slot ("look forward to sth") is
        // therefore satisfied by one token, because the next call finds no elements left.
        for (int t = token; t < tokens.size() && taken < e.maxTokens; ++t) {
            if (tokens[t].key.isEmpty())
                return false;
            ++taken;
            if (taken >= e.minTokens && matchFrom(tokens, element + 1, t + 1, isForm, matched))
                return true;
            // A clause-ending token may be the slot's last word, but the slot never grows past it.
            if (endsClause(tokens[t]))
                return false;
        }
        return false;
    }
    // A non-slot element must sit on exactly this token; words are never skipped between two fixed
    // elements.
    if (token >= tokens.size() || !matchesOne(e, tokens[token], isForm))
        return false;
    const bool last = element + 1 == m_elements.size();
    // A fixed word that ends a clause may only be the last element: "take care, of" does not
    // match.
    if (!last && endsClause(tokens[token]))
        return false;
    const bool fixed = e.kind == Kind::Literal || e.kind == Kind::Be;
    if (fixed)
        matched.append(token);
    if (matchFrom(tokens, element + 1, token + 1, isForm, matched))
        return true;
    if (fixed)
        matched.removeLast();
    return false;
}

std::optional<QList<int>> PhrasePattern::matchAt(const QList<SentenceToken>& tokens, int start,
                                                 const FormTest& isForm) const {
    // An invalid pattern or a start past the end gives no match without searching.
    if (!m_valid || start >= tokens.size())
        return std::nullopt;
    QList<int> matched;
    // Placeholders before the first fixed word ("sb's …") are not looked for.
    if (matchFrom(tokens, m_first, start, isForm, matched))
        return matched;
    return std::nullopt;
}

QString PhrasePattern::formOf(const QList<SentenceToken>& tokens, const QList<int>& matched) {
    QString form;
    for (int i = 0; i < matched.size(); ++i) {
        if (i > 0) {
            bool gap = false;
            // Only tokens with a key count as a gap, so punctuation between two matched words
            // still joins them with a single space.
            for (int t = matched[i - 1] + 1; t < matched[i]; ++t) {
                if (!tokens[t].key.isEmpty())
                    gap = true;
            }
            // With matched tokens "make", "up", "mind" and "his" between the last two, the form is
            // "make up ... mind"; an empty `matched` gives an empty string.
            form += gap ? u" ... "_s : u" "_s;
        }
        form += tokens[matched[i]].core;
    }
    return form;
}
