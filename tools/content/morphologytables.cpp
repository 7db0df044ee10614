// SPDX-License-Identifier: GPL-3.0-or-later

#include "morphologytables.h"

#include "ecdict.h"
#include "lemmatizer.h"
#include "meaningparser.h"

using namespace Qt::StringLiterals;

namespace {

// Only the five letters a, e, i, o and u count as vowels, so "y" is a consonant here: in "play"
// the letter before the final y is the vowel a, and the -ied rule below does not apply.
bool isVowel(QChar c) {
    return u"aeiou"_s.contains(c);
}

// True as soon as any sense's word class maps to `family` through WordClassFamily; a headword with
// no senses gives false.
bool hasFamily(const Headword& hw, const QString& family) {
    for (const Sense& s : hw.senses) {
        if (WordClassFamily(s.wordClass) == family)
            return true;
    }
    return false;
}

// Accepts only ASCII a–z, so capitalised names, hyphenated or spaced compounds, apostrophes and
// accented letters are all rejected; an empty word is rejected too.
bool isLowerWord(const QString& word) {
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return true;
}

// A second past form that the lemma list knows and ends in -t where the regular form has -ed:
// learnt, spelt, dreamt.
QStringList tPastForms(const QString& verb, const Lemmatizer& lemmas) {
    QStringList forms;
    QStringList candidates{verb + u't'};
    // When the last two letters are equal, one is dropped before adding t: "spell" gives the
    // candidates "spellt" and "spelt". "learn" gives only "learnt".
    if (verb.size() > 2 && verb.back() == verb[verb.size() - 2])
        candidates.append(verb.chopped(1) + u't');
    for (const QString& candidate : candidates) {
        // A candidate is kept only when the lemmatizer's inLemmaList accepts it for `verb`, so a
        // made-up form such as "spellt" is discarded.
        if (lemmas.inLemmaList(candidate, verb) && !forms.contains(candidate))
            forms.append(candidate);
    }
    return forms;
}

} // namespace

// The rules are tried in order and the first match wins; anything they do not produce counts as
// irregular, and an empty verb never has a regular form.
bool IsRegularPast(const QString& verb, const QString& form) {
    if (verb.isEmpty())
        return false;
    if (form == verb + u"ed"_s)
        return true;
    // "bake" → "baked": after a final e only d is added.
    if (verb.back() == u'e' && form == verb + u'd')
        return true;
    // "carry" → "carried", but not "play" → "plaied", because the letter before y must be a
    // consonant.
    if (verb.size() > 1 && verb.back() == u'y' && !isVowel(verb[verb.size() - 2]) &&
        form == verb.chopped(1) + u"ied"_s)
        return true;
    // Doubling is accepted after any final letter outside aeiou, whatever the stress: "stop" →
    // "stopped".
    if (!isVowel(verb.back()) && form == verb + verb.back() + u"ed"_s)
        return true;
    // "panic" → "panicked".
    if (verb.back() == u'c' && form == verb + u"ked"_s)
        return true;
    return false;
}

bool IsRegularPlural(const QString& noun, const QString& plural) {
    if (noun.isEmpty())
        return false;
    // Checked first, so "photos" is regular even though o is also in the -es group below.
    if (plural == noun + u's')
        return true;
    // Final o joins the -es group so that "hero" → "heroes" also counts as regular.
    const bool sibilant = noun.endsWith(u's') || noun.endsWith(u'x') || noun.endsWith(u'z') ||
                          noun.endsWith(u"ch"_s) || noun.endsWith(u"sh"_s) || noun.endsWith(u'o');
    if (sibilant && plural == noun + u"es"_s)
        return true;
    // "city" → "cities"; "day" → "days" was already accepted by the -s rule.
    if (noun.size() > 1 && noun.back() == u'y' && !isVowel(noun[noun.size() - 2]) &&
        plural == noun.chopped(1) + u"ies"_s)
        return true;
    return false;
}

// Only headwords of kind 1 that are plain lower-case words with a verb sense are examined, and a
// verb needs both past ('p') and participle ('d') forms from the lemmatizer, otherwise it is
// skipped.
QList<IrregularVerb> FindIrregularVerbs(const ContentModel& model, const Lemmatizer& lemmas) {
    QList<IrregularVerb> verbs;
    for (const Headword& hw : model.headwords) {
        if (hw.kind != 1 || !isLowerWord(hw.text) || !hasFamily(hw, u"v"_s))
            continue;
        QStringList past = lemmas.formsOfType(hw.text, u'p');
        QStringList participle = lemmas.formsOfType(hw.text, u'd');
        if (past.isEmpty() || participle.isEmpty())
            continue;
        bool irregular = false;
        // One irregular form in either list is enough: for "go", "went" fails IsRegularPast and
        // marks the verb.
        for (const QString& form : past + participle)
            irregular = irregular || !IsRegularPast(hw.text, form);
        // A -t form marks the verb irregular even when every listed form is regular, and it is
        // added to both lists: "learn" with past "learned" ends up with "learned,learnt".
        const QStringList tForms = tPastForms(hw.text, lemmas);
        for (const QString& form : tForms) {
            if (!past.contains(form))
                past.append(form);
            if (!participle.contains(form))
                participle.append(form);
            irregular = true;
        }
        if (irregular)
            verbs.append({hw.text, past.join(u','), participle.join(u',')});
    }
    return verbs;
}

// Produces one (noun, plural) pair per confirmed plural, so a noun with two irregular plurals
// appears twice.
QList<std::pair<QString, QString>> FindIrregularPlurals(const ContentModel& model, const Ecdict& dict,
                                                        const Lemmatizer& lemmas) {
    QList<std::pair<QString, QString>> plurals;
    for (const Headword& hw : model.headwords) {
        if (hw.kind != 1 || !isLowerWord(hw.text) || !hasFamily(hw, u"n"_s))
            continue;
        for (const QString& plural : lemmas.formsOfType(hw.text, u's')) {
            // An unchanged plural such as "sheep" → "sheep" is skipped along with the regular
            // ones, so zero plurals never reach the table.
            if (!isLowerWord(plural) || plural == hw.text || IsRegularPlural(hw.text, plural))
                continue;
            // ECDICT's inflection field has slips ("sheeps"); a plural counts only when the lemma
            // list or a form entry of ECDICT confirms it.
            bool confirmed = false;
            // The plural's own entry confirms it when its exchange field is exactly "0:" plus the
            // noun, or contains "0:" plus the noun followed by '/'.
            if (const EcdictEntry* entry = dict.find(plural))
                confirmed = entry->exchange.contains(u"0:"_s + hw.text + u'/') ||
                            entry->exchange == u"0:"_s + hw.text;
            // Either source is enough; the lemma list is asked only when the ECDICT check failed.
            confirmed = confirmed || lemmas.inLemmaList(plural, hw.text);
            if (confirmed)
                plurals.append({hw.text, plural});
        }
    }
    return plurals;
}
