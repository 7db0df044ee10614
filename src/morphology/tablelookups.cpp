// SPDX-License-Identifier: GPL-3.0-or-later

#include "tablelookups.h"

#include "guarded.h"
#include "spelling_p.h"

#include <array>
#include <QStringList>

using namespace Qt::StringLiterals;
using spelling::Context;

namespace {

// Texts that count as known words without a lookup: placeholders and punctuation of phrases.
constexpr std::array<QStringView, 9> kAlwaysKnown{u"sb", u"sb.", u"...", u".", u",", u"'", u"?", u"!", u":"};

// Irregular lookups take no word with an apostrophe ("one's" is never an irregular form).
bool lookable(const QString& word) {
    // The test runs on the text after trimming, so a word such as " one's " is refused as well.
    // The caller then gets an empty result with no failure report, and no table is asked.
    return !word.isEmpty() && !word.contains(u'\'');
}

// True when the comma-separated `forms` holds `form` exactly.
bool listsForm(const QString& forms, const QString& form) {
    // Only whole pieces match. For the list "was,were", the form "were" gives true but "wer" gives
    // false. Pieces are not trimmed, so in the list "was, were" the piece " were" does not equal
    // "were".
    const QStringList pieces = forms.split(u',');
    return pieces.contains(form);
}

} // namespace

bool hIsRightWord(const FormTables& tables, const QString& word) {
    // The trimmed text is used for every test and for the failure context, so " sb " counts as a
    // known word.
    const QString trimmed = word.trimmed();
    // Empty texts and texts that start with a digit return true before the database is asked.
    // front() is reached only for a non-empty text, because || stops at the first true test.
    if (trimmed.isEmpty() || trimmed.front().isDigit())
        return true;
    for (QStringView known : kAlwaysKnown) {
        if (trimmed == known)
            return true;
    }
    // A failure in hasHeadword is reported with the trimmed word as context, and the fallback
    // false is returned, so a failed lookup reads as an unknown word.
    return guarded(
        u"7225  ", [&] { return Context(u"Word", trimmed); }, false,
        [&] { return tables.hasHeadword(trimmed); });
}

bool hIsTesuFusu(const FormTables& tables, const QString& word) {
    // No handler of its own: a failure goes to the caller's.
    return tables.singularOfPlural(word.trimmed()).has_value();
}

QString hTesuNoun(const FormTables& tables, const QString& word) {
    const QString trimmed = word.trimmed();
    if (!lookable(trimmed))
        return {};
    // value_or turns a missing row into an empty text, which is the same result a caller sees
    // after a failure.
    return guarded(
        u"7195 ", [&] { return Context(u"Word", trimmed); }, QString(),
        [&] { return tables.singularOfPlural(trimmed).value_or(QString()); });
}

QString IrregularPluralOf(const FormTables& tables, const QString& word) {
    const QString trimmed = word.trimmed();
    // No handler of its own: a failure goes to the caller's (PluralOf).
    return lookable(trimmed) ? tables.pluralOfSingular(trimmed) : QString();
}

QString hTesuGoqu(const FormTables& tables, const QString& verb) {
    const QString trimmed = verb.trimmed();
    if (!lookable(trimmed))
        return {};
    return guarded(
        u"7185 ", [&] { return Context(u"Word", trimmed); }, QString(),
        [&]() -> QString {
            // The past list is returned as stored, commas included, for example "was,were". A
            // missing row gives an empty text, as a failure does.
            const auto forms = tables.verbForms(trimmed);
            return forms ? forms->pastForms : QString();
        });
}

QString hTesuGoqu2(const FormTables& tables, const QString& verb) {
    const QString trimmed = verb.trimmed();
    if (!lookable(trimmed))
        return {};
    return guarded(
        u"7190 ", [&] { return Context(u"Word", trimmed); }, QString(),
        [&]() -> QString {
            // This is the same lookup as hTesuGoqu, but it returns the participle list of the row,
            // for example "got,gotten".
            const auto forms = tables.verbForms(trimmed);
            return forms ? forms->participleForms : QString();
        });
}

void GetTesuVerb(const FormTables& tables, const QString& verb, QString& pastForms,
                 QString& participleForms) {
    const QString trimmed = verb.trimmed();
    if (!lookable(trimmed))
        return;
    // The context text is built before the call, and there is no fallback value. On a failure or a
    // missing row, both outputs keep whatever the caller put in them.
    guarded(u"7215 ", Context(u"Word", trimmed), [&] {
        const auto forms = tables.verbForms(trimmed);
        if (!forms)
            return;
        // The copies are edited, so the row's own texts stay unchanged. For example, "was,were"
        // becomes "was 或 were", and a single form with no comma is copied as it is.
        const QString orWord = u" 或 "_s;
        pastForms = QString(forms->pastForms).replace(u',', orWord);
        participleForms = QString(forms->participleForms).replace(u',', orWord);
    });
}

QString hTesuVerb(const FormTables& tables, const QString& form) {
    const QString trimmed = form.trimmed();
    if (!lookable(trimmed))
        return {};
    return guarded(
        u"7230  ", [&] { return Context(u"Word", trimmed); }, QString(),
        [&]() -> QString {
            // Each row is checked again with listsForm, so a row counts only when one of its
            // comma-separated pieces equals the form exactly.
            const QList<FormTables::VerbForms> rows = tables.verbsWithFormText(trimmed);
            QString base;
            // A later row overrides an earlier one; past forms are preferred to participles.
            for (const FormTables::VerbForms& row : rows) {
                // The loop never breaks. When two rows both list "went" as a past form, the later
                // row in the list decides the base.
                if (listsForm(row.pastForms, trimmed))
                    base = row.word;
            }
            // The participle pass runs only when no past list matched. For "gone", the past lists
            // find nothing, and a participle list then supplies the base.
            if (base.isEmpty()) {
                for (const FormTables::VerbForms& row : rows) {
                    if (listsForm(row.participleForms, trimmed))
                        base = row.word;
                }
            }
            return base;
        });
}

QString hZidinWord(const FormTables& tables, const QString& phrase, const QString& wordClass) {
    // Nouns is the starting value, so "n." needs no branch of its own. Any other class text
    // returns empty before the database is asked or a failure can be reported.
    FormTables::WordList list = FormTables::WordList::Nouns;
    if (wordClass == u"adj."_s)
        list = FormTables::WordList::Adjectives;
    else if (wordClass == u"v."_s)
        list = FormTables::WordList::Verbs;
    else if (wordClass != u"n."_s)
        return {};
    return guarded(
        u"7180 ", [&] { return u"Phrase:"_s + phrase + u",Cilei:"_s + wordClass + u','; }, QString(),
        [&]() -> QString {
            // Splitting on single spaces can leave empty pieces where spaces are doubled. Those
            // pieces are trimmed and skipped in the loop below.
            QStringList words = phrase.split(u' ');
            // A verb phrase starts with its verb: only the first word is examined.
            if (list == FormTables::WordList::Verbs && words.size() > 1)
                words = words.mid(0, 1);
            for (const QString& piece : words) {
                const QString word = piece.trimmed();
                // The first word the list holds is returned in its trimmed form, so the result
                // never carries surrounding spaces.
                if (!word.isEmpty() && tables.listHolds(list, word))
                    return word;
            }
            return QString();
        });
}
