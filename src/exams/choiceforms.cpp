// SPDX-License-Identifier: GPL-3.0-or-later

#include "choiceforms.h"

#include "formkind.h"
#include "generators.h"
#include "tablelookups.h"
#include "texthelpers.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Phrases are split on this character and joined back with it, so a phrase's words are always
// rejoined with single blanks.
constexpr QChar kBlank = u' ';
// A gap keeps any punctuation that followed the hidden word, so "ran," is shown as "__,".
constexpr QStringView kGap = u"__";
// Entries this short are shown as stored.
constexpr qsizetype kShortestFormed = 3;

// Placeholders of the phrases: list A, and list B = list A and three more.
constexpr std::array<QStringView, 8> kPlaceholdersA{u"oneself", u"do",   u"doing", u"sb",
                                                    u"sth",     u"sb's", u"one's", u"..."};
// These are checked only by the second placeholder rule in phraseForms, where a placeholder is
// taken into the marked words.
constexpr std::array<QStringView, 3> kPlaceholdersBExtra{u"sth.", u"sb.", u"someone"};

bool inListA(const QString& word) {
    return std::find(kPlaceholdersA.begin(), kPlaceholdersA.end(), word) != kPlaceholdersA.end();
}

bool inListB(const QString& word) {
    return inListA(word) || std::find(kPlaceholdersBExtra.begin(), kPlaceholdersBExtra.end(), word) !=
                                kPlaceholdersBExtra.end();
}

// Letters or digits of any script count as word characters, so quotes, apostrophes, hyphens and
// periods at either end of a word are not.
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber();
}

// `word` without the punctuation at its ends.
QString stripped(const QString& word) {
    // Example: "(hello)," is trimmed from both ends to "hello". A word with no letter or digit
    // becomes empty.
    qsizetype first = 0;
    qsizetype last = word.size();
    while (first < last && !isWordCharacter(word[first]))
        ++first;
    while (last > first && !isWordCharacter(word[last - 1]))
        --last;
    // A possessive keeps its apostrophe: "student's" is whole, "students'" keeps none.
    return word.mid(first, last - first);
}

// What is left of `word` after its last letter or digit.
QString trailingPunctuation(const QString& word) {
    // Example: "ran." gives "." and "ran" gives an empty string. A word with no letter or digit is
    // returned whole.
    qsizetype last = word.size();
    while (last > 0 && !isWordCharacter(word[last - 1]))
        --last;
    return word.mid(last);
}

// The sentence's words at the marked positions, in sentence order, stripped.
QStringList markedWords(const QString& enSent, const QList<int>& places) {
    // Uses the same position rule as GapTokens, so the words found here are the ones that
    // GapTokens turns into gaps.
    QStringList words;
    SplitSentence(enSent.trimmed(), words);
    QStringList marked;
    int punctuation = 0;
    for (qsizetype j = 0; j < words.size(); ++j) {
        if (hIsPunct(words[j])) {
            ++punctuation;
            continue;
        }
        // Positions are 1-based and skip the tokens that hIsPunct accepts. In the tokens "He",
        // ",", "ran", the word "ran" is position 2 if the comma is such a token.
        if (places.contains(int(j) + 1 - punctuation))
            marked.append(stripped(words[j]));
    }
    return marked;
}

// The generators can return several forms separated by commas; only the first one, trimmed, is
// used. For example, "a, b" gives "a".
QString firstOf(const QString& forms) {
    return forms.section(u',', 0, 0).trimmed();
}

bool equalsIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// An item matches only when, after trimming, it equals the word exactly, with case counting. An
// empty list matches nothing.
bool inCommaList(const QString& list, const QString& word) {
    if (list.isEmpty())
        return false;
    for (const QString& item : list.split(u','))
        if (item.trimmed() == word)
            return true;
    return false;
}

// A choice of a single-word entry put into the form of `sentenceForm` by the entry's class;
// empty when the class gives it no form.
QString wordForm(const FormTables& tables, const QString& choice, const QString& sentenceForm,
                 const QString& entryWord, const QString& wordClass) {
    // The classes are tested as substrings in a fixed order. Any class text that contains "n."
    // gets the noun forms, even if it also contains "adj." or "v.".
    if (wordClass.contains(u"n."_s)) {
        if (sentenceForm.endsWith(u"'s"_s))
            return choice + u"'s"_s;
        return firstOf(PluralOf(tables, choice));
    }
    // "bigger" ends in "er" and so calls for the comparative. "best" is also caught by its "st"
    // ending.
    if (wordClass.contains(u"adj."_s) || wordClass.contains(u"adv."_s)) {
        if (sentenceForm.endsWith(u"er"_s) || sentenceForm == u"better"_s || sentenceForm == u"worse"_s ||
            sentenceForm == u"less"_s)
            return firstOf(ComparativeOf(choice));
        if (sentenceForm.endsWith(u"st"_s) || sentenceForm == u"best"_s || sentenceForm == u"worst"_s ||
            sentenceForm == u"least"_s)
            return firstOf(SuperlativeOf(choice));
        // An adjective or adverb in any other form gets no form. The empty result makes
        // singleWordForms show every choice as stored.
        return QString();
    }
    // Any other class is treated as a verb. It takes the past form when the sentence word ends in
    // "ed" or is listed for the entry word by hTesuGoqu or hTesuGoqu2. It takes the -ing form for
    // an "ng" ending, and otherwise the form PluralOf gives.
    if (sentenceForm.endsWith(u"ed"_s) || inCommaList(hTesuGoqu(tables, entryWord), sentenceForm) ||
        inCommaList(hTesuGoqu2(tables, entryWord), sentenceForm))
        return firstOf(PastOf(tables, choice));
    if (sentenceForm.endsWith(u"ng"_s))
        return firstOf(IngOf(choice));
    return firstOf(PluralOf(tables, choice));
}

// The sentence form falls back to the entry's word when no marked word is found, and the shown
// choices start as the stored ones.
ChoiceForms singleWordForms(const FormTables& tables, const Ask& ask, const QStringList& baseForms) {
    ChoiceForms forms{QString(), baseForms};
    const QStringList marked = markedWords(ask.EnSent, ask.jPlace);
    QString sentenceForm = marked.value(0);
    forms.sentenceForm = sentenceForm.isEmpty() ? ask.Word : sentenceForm;
    // When the sentence already uses the word itself (case ignored), nothing needs changing.
    if (sentenceForm.isEmpty() || equalsIgnoringCase(sentenceForm, ask.Word))
        return forms;
    // A capitalised sentence word, such as one at the start of the sentence, is lowered unless the
    // entry's word is itself capitalised.
    if (hIsUpper(sentenceForm) && !hIsUpper(ask.Word))
        sentenceForm = sentenceForm.toLower();
    forms.sentenceForm = sentenceForm;
    QStringList shown;
    for (const QString& choice : baseForms) {
        // The entry's own choice shows exactly what the sentence has, so it always matches the
        // gap. The other choices are formed by the entry's class.
        const QString form = equalsIgnoringCase(choice, ask.Word)
                                 ? sentenceForm
                                 : wordForm(tables, choice, sentenceForm, ask.Word, ask.WordClass);
        // A single choice without a form drops every form made so far. This keeps the three
        // choices in matching forms.
        if (form.isEmpty())
            return forms;
        shown.append(form);
    }
    forms.shown = shown;
    return forms;
}

// The class list that holds the word a form kind changes.
QString classOfKind(int kind) {
    // The default covers the -ing, past, third-person or plural, and too-short kinds. These change
    // the verb of a phrase.
    switch (static_cast<FormKindValue>(kind)) {
    case FormKindValue::IrregularPlural:
    case FormKindValue::Possessive:
        return u"n."_s;
    case FormKindValue::Comparative:
    case FormKindValue::Superlative:
        return u"adj."_s;
    default:
        return u"v."_s;
    }
}

// TooShort leaves the word as it is. Every other kind goes through its generator and keeps only
// the first form.
QString formOfKind(const FormTables& tables, const QString& word, int kind) {
    switch (static_cast<FormKindValue>(kind)) {
    case FormKindValue::IrregularPlural:
        return firstOf(PluralOf(tables, word));
    case FormKindValue::Possessive:
        return word + u"'s"_s;
    case FormKindValue::Comparative:
        return firstOf(ComparativeOf(word));
    case FormKindValue::Superlative:
        return firstOf(SuperlativeOf(word));
    case FormKindValue::IngForm:
        return firstOf(IngOf(word));
    case FormKindValue::PastForm:
        return firstOf(PastOf(tables, word));
    case FormKindValue::ThirdPersonOrPlural:
        return firstOf(PluralOf(tables, word));
    case FormKindValue::TooShort:
        break;
    }
    return word;
}

// The sentence form starts as the phrase itself. It stays that way when no words are marked or
// when the phrase matches the sentence.
ChoiceForms phraseForms(const FormTables& tables, const Ask& ask, const QStringList& baseForms) {
    ChoiceForms forms{ask.Word, baseForms};
    QStringList marked = markedWords(ask.EnSent, ask.jPlace);
    if (marked.isEmpty())
        return forms;
    const QStringList phraseWords = ask.Word.split(kBlank, Qt::SkipEmptyParts);
    const qsizetype markedCount = marked.size();

    // A placeholder of the phrase that stands between two of the marked words goes between them.
    QStringList sentenceWords = marked;
    // Example: for the phrase "look sth up" with the marked words "looked" and "up", "sth" is at p
    // = 1. It falls between the two marked words, so the sentence words become "looked sth up".
    if (phraseWords.size() > markedCount) {
        const auto placeholder = std::find_if(phraseWords.begin(), phraseWords.end(), inListA);
        const qsizetype p = placeholder - phraseWords.begin();
        if (placeholder != phraseWords.end() && p >= 1 && p <= markedCount - 1)
            sentenceWords.insert(p, *placeholder);
    }
    // Two words or more missing: the first placeholder (not the last word) is taken into the
    // marked words themselves, so that the words after it line up with the phrase.
    if (phraseWords.size() >= markedCount + 2) {
        // The last word of the phrase is never taken. When a placeholder is found, the sentence
        // words are rebuilt from the marked words, so this step replaces any insertion made by the
        // step above.
        const auto placeholder = std::find_if(phraseWords.begin(), phraseWords.end() - 1, inListB);
        if (placeholder != phraseWords.end() - 1) {
            // Here marked still holds markedCount words, so the index is capped at the end of the
            // list.
            const qsizetype p = std::min(placeholder - phraseWords.begin(), marked.size());
            marked.insert(p, *placeholder);
            sentenceWords = marked;
        }
    }
    forms.sentenceForm = sentenceWords.join(kBlank);

    // The phrase is compared with the words as they stand in the sentence form, placeholders
    // included, so that a placeholder put between the marked words lines the others up.
    qsizetype differs = -1;
    // Only the common length is compared. If all those words agree, differs stays -1 and the
    // choices are shown as stored.
    for (qsizetype i = 0; i < std::min(phraseWords.size(), sentenceWords.size()); ++i) {
        if (!equalsIgnoringCase(phraseWords[i], sentenceWords[i])) {
            differs = i;
            break;
        }
    }
    if (differs < 0)
        return forms;
    const QString storedWord = phraseWords[differs];
    const QString formInSentence = sentenceWords[differs];
    // Classifies the sentence word by its ending and the tables. TooShort means no inflection is
    // tried for choices that do not share the changed word.
    const int kind = FormKind(tables, formInSentence);

    QStringList shown;
    for (const QString& choice : baseForms) {
        if (equalsIgnoringCase(choice, ask.Word)) {
            shown.append(forms.sentenceForm);
            continue;
        }
        QStringList words = choice.split(kBlank, Qt::SkipEmptyParts);
        // The search is exact and case-sensitive. Example: with stored word "look" and sentence
        // word "looked", the choice "look into sth" becomes "looked into sth".
        const qsizetype same = words.indexOf(storedWord);
        if (same >= 0) {
            words[same] = formInSentence;
        } else if (kind != static_cast<int>(FormKindValue::TooShort)) {
            // Finds the choice's word of the class the form kind changes. If it is missing, or if
            // it is not one of the choice's words, every choice is shown as stored.
            const QString changed = hZidinWord(tables, choice, classOfKind(kind));
            const qsizetype at = changed.isEmpty() ? -1 : words.indexOf(changed);
            if (at < 0)
                return forms;
            const QString form = formOfKind(tables, changed, kind);
            if (form.isEmpty())
                return forms;
            words[at] = form;
        }
        // With the TooShort kind and no shared word, the choice is shown unchanged.
        shown.append(words.join(kBlank));
    }
    forms.shown = shown;
    return forms;
}

} // namespace

// Tokens that hIsPunct accepts stay as they are and are not counted. A marked word becomes "__"
// followed by its trailing punctuation.
QList<GapToken> GapTokens(const QString& enSent, const QList<int>& places) {
    QStringList words;
    SplitSentence(enSent.trimmed(), words);
    QList<GapToken> tokens;
    int punctuation = 0;
    for (qsizetype j = 0; j < words.size(); ++j) {
        if (hIsPunct(words[j])) {
            ++punctuation;
            tokens.append({words[j], false});
            continue;
        }
        if (places.contains(int(j) + 1 - punctuation))
            tokens.append({kGap.toString() + trailingPunctuation(words[j]), true});
        else
            tokens.append({words[j], false});
    }
    return tokens;
}

// Every token is joined with a blank, punctuation tokens included. So "He", "__", "." gives "He __
// .".
QString GapTitle(const QList<GapToken>& tokens) {
    QStringList texts;
    for (const GapToken& token : tokens)
        texts.append(token.text);
    return texts.join(kBlank);
}

// kShortestFormed is 3, so an entry of one or two characters skips forming. Its sentence form is
// the word itself.
ChoiceForms ChoiceFormsOf(const FormTables& tables, const Ask& ask, const QStringList& baseForms) {
    if (ask.Word.size() < kShortestFormed)
        return {ask.Word, baseForms};
    if (ask.Kind == EntryKind::Phrase)
        return phraseForms(tables, ask, baseForms);
    return singleWordForms(tables, ask, baseForms);
}

// The comparison counts case. Example: sentence form "ran", word "run", class "v." and meaning M
// give "ran(run): v.M".
QString ChoiceAnswer(const Ask& ask, const QString& sentenceForm) {
    if (sentenceForm != ask.Word)
        return sentenceForm + u"("_s + ask.Word + u"): "_s + ask.WordClass + ask.CnMean;
    return sentenceForm + u": "_s + ask.WordClass + ask.CnMean;
}
