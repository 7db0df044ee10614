// SPDX-License-Identifier: GPL-3.0-or-later

#include "tokenresolver.h"

#include "ecdict.h"
#include "lemmatizer.h"
#include "meaningparser.h"
#include "wordlists.h"

using namespace Qt::StringLiterals;

namespace {

bool hasLetter(const QString& text) {
    for (QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

bool hasDigit(const QString& text) {
    for (QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

// True when the token starts a sentence: nothing but punctuation before it, or a sentence end.
bool startsSentence(const QList<SentenceToken>& tokens, int index) {
    // Walks back from the token. A punctuation-only token holding . ? or ! ends a sentence, and
    // other punctuation is skipped. The nearest word then decides by its last character, so after
    // "said:" the next word starts a sentence. Reaching the start also counts.
    for (int i = index - 1; i >= 0; --i) {
        const QString& text = tokens[i].text;
        if (tokens[i].key.isEmpty()) {
            if (text.contains(u'.') || text.contains(u'?') || text.contains(u'!'))
                return true;
            continue;
        }
        const QChar last = text.back();
        return last == u'.' || last == u'?' || last == u'!' || last == u'"' || last == u':';
    }
    return true;
}

// The word a contraction is made on: "don't" → "do", "can't" → "can", "I'm" → "i".
QString contractionStem(const QString& lower) {
    // Contractions whose first word is spelt differently. They are checked before the general
    // rules, because chopping "can't" would give "ca".
    static const QHash<QString, QString> irregular = {
        {u"can't"_s, u"can"_s}, {u"won't"_s, u"will"_s}, {u"shan't"_s, u"shall"_s}, {u"ain't"_s, u"be"_s}};
    if (irregular.contains(lower))
        return irregular.value(lower);
    // "don't" loses "n't" and gives "do".
    if (lower.endsWith(u"n't"_s))
        return lower.chopped(3);
    static const QStringList clitics = {u"s"_s, u"re"_s, u"ll"_s, u"ve"_s, u"d"_s, u"m"_s};
    const qsizetype apostrophe = lower.indexOf(u'\'');
    // A clitic after an apostrophe that is not the first character is cut off: "he's" gives "he"
    // and "i'm" gives "i". Anything else gives an empty stem.
    if (apostrophe > 0 && clitics.contains(lower.mid(apostrophe + 1)))
        return lower.left(apostrophe);
    return {};
}

} // namespace

TokenResolver::TokenResolver(const Ecdict& dict, const Lemmatizer& lemmas)
    : m_dict(dict)
    , m_lemmas(lemmas) {}

void TokenResolver::learnNames(const QList<QList<SentenceToken>>& sentences) {
    QHash<QString, int> capitalised;
    QHash<QString, int> lower;
    for (const QList<SentenceToken>& tokens : sentences) {
        for (int i = 0; i < tokens.size(); ++i) {
            const QString& core = tokens[i].core;
            // Capitals at a sentence start say nothing about names, so those tokens are not
            // counted.
            if (core.isEmpty() || !core[0].isLetter() || startsSentence(tokens, i))
                continue;
            if (core[0].isUpper())
                capitalised[tokens[i].key] += 1;
            else
                lower[tokens[i].key] += 1;
        }
    }
    for (auto it = capitalised.constBegin(); it != capitalised.constEnd(); ++it) {
        // A word is a name only when its capitalised count is strictly higher. With 3 capitalised
        // and 0 lower-case uses "tom" becomes a name, while a tie does not.
        if (it.value() > lower.value(it.key()))
            m_names.insert(it.key());
    }
}

bool TokenResolver::isUsableWord(const QString& word) const {
    // Results are cached in the mutable m_usable, so the const lookups fill it. Words absent from
    // ECDICT are cached as false too.
    const auto it = m_usable.constFind(word);
    if (it != m_usable.constEnd())
        return *it;
    const EcdictEntry* entry = m_dict.find(word);
    bool usable = false;
    if (entry) {
        for (const MeaningLine& line : ParseTranslation(entry->translation)) {
            // One meaning line that is not network-sourced is enough for the word to be usable.
            if (!line.network) {
                usable = true;
                break;
            }
        }
    }
    m_usable.insert(word, usable);
    return usable;
}

ResolvedToken TokenResolver::resolve(const QList<SentenceToken>& tokens, int index) const {
    const SentenceToken& token = tokens[index];
    const QString& core = token.core;
    // Tokens with no letter, or with any digit, resolve to nothing.
    if (core.isEmpty() || !hasLetter(core) || hasDigit(core))
        return {};
    const QString previous = PreviousWordKey(tokens, index);
    if (core[0].isUpper()) {
        if (token.key == u"i"_s || token.key.startsWith(u"i'"_s))
            return {u"I"_s, QChar()};
        const bool allCapitals = core.size() > 1 && core == core.toUpper();
        // Lower case is allowed only for a word not learned as a name, at a sentence start or in
        // all capitals. In mid-sentence "May", lowerAllowed is false, so a usable "May" is kept.
        // In "May I …" at the start, a usable "may" wins instead.
        const bool lowerAllowed = !isName(token.key) && (startsSentence(tokens, index) || allCapitals);
        // "May I …" is the verb, "in May" the month.
        if (isUsableWord(core) && !(lowerAllowed && isUsableWord(token.key)))
            return {core, QChar()};
        if (!lowerAllowed)
            return {};
    }
    // A contraction stands for its first word ("didn't" → do, "I'm" → I), even where ECDICT has an
    // entry for the contraction itself.
    const QString stem = contractionStem(token.key);
    // A contraction stem is tried first. Only when it resolves to nothing is the whole key looked
    // up.
    if (stem == u"i"_s)
        return {u"I"_s, QChar()};
    if (!stem.isEmpty()) {
        const ResolvedToken resolved = resolveLower(stem, previous);
        if (!resolved.headword.isEmpty())
            return resolved;
    }
    return resolveLower(token.key, previous);
}

ResolvedToken TokenResolver::resolveLower(const QString& lower, const QString& previous) const {
    const EcdictEntry* self = m_dict.find(lower);
    const bool selfUsable = self && isUsableWord(lower);

    // The best base: an examination word first, then a pair from the inflection fields, then the
    // commoner word.
    const FormBase* best = nullptr;
    const QList<FormBase> bases = m_lemmas.basesOf(lower);
    // An examination word scores 4 and a typed form (not '?') scores 2. An examination base of
    // unknown type (4) therefore beats a typed non-examination base (2). Because the comparison is
    // strict, ties keep the earlier base.
    auto score = [&](const FormBase& b) {
        const EcdictEntry* e = m_dict.find(b.base);
        int s = 0;
        if (e && e->exams != 0)
            s += 4;
        if (b.type != u'?')
            s += 2;
        return s;
    };
    for (const FormBase& base : bases) {
        if (!isUsableWord(base.base))
            continue;
        if (!best || score(base) > score(*best))
            best = &base;
    }
    // With no usable base, the token is the word itself if usable, otherwise nothing.
    if (!best)
        return selfUsable ? ResolvedToken{lower, QChar()} : ResolvedToken{};
    // If the token is not itself a usable examination word, the base wins outright.
    if (!selfUsable || self->exams == 0)
        return {best->base, best->type};

    // Both the word and an inflected form of another word: decide by the word before it.
    const QChar type = best->type;
    // For types 'p' and 'd', a determiner, linking verb or degree word before the token makes it
    // the word itself. Otherwise it is taken as the form of the base.
    if (type == u'p' || type == u'd') {
        if (IsDeterminer(previous) || IsLinkingVerb(previous) || IsDegreeWord(previous))
            return {lower, QChar()};
        return {best->base, type};
    }
    // For type 'i', only a determiner before the token keeps the word itself.
    if (type == u'i') {
        if (IsDeterminer(previous))
            return {lower, QChar()};
        return {best->base, type};
    }
    // For any other type the word itself is kept.
    return {lower, QChar()};
}
