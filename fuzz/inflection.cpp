// SPDX-License-Identifier: GPL-3.0-or-later

// The inflection reducers and IsFormOf on any word, over small tables of known words, irregular
// plurals and irregular verbs. The first byte picks the operation; the texts follow, one per line.
#include "formmatch.h"
#include "formtables.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "reducers.h"

#include <QSet>

namespace {

using namespace Qt::StringLiterals;

// A handful of each table, enough for every rule to find a known word now and then.
class SmallFormTables final : public FormTables {
public:
    // Every known word is a headword; listHolds below answers from the same set, whatever list is
    // asked for.
    bool hasHeadword(const QString& word) const override { return m_words.contains(word); }
    // Three answers: an irregular plural gives its singular, "sheep" gives an empty but present
    // text, and anything else gives no entry, so the reducers meet all three cases.
    std::optional<QString> singularOfPlural(const QString& plural) const override {
        if (plural == u"children")
            return u"child"_s;
        if (plural == u"hypotheses")
            return u"hypothesis"_s;
        if (plural == u"sheep")
            return QString();
        return std::nullopt;
    }
    QString pluralOfSingular(const QString& singular) const override {
        return singular == u"child" ? u"children"_s : QString();
    }
    // The first verb in m_verbs whose base is `verb`, found by a linear search.
    std::optional<VerbForms> verbForms(const QString& verb) const override {
        for (const VerbForms& forms : m_verbs) {
            if (forms.word == verb)
                return forms;
        }
        return std::nullopt;
    }
    // Each verb is tested once, so "fled", which is both the past and the participle of flee,
    // yields flee only once.
    QList<VerbForms> verbsWithFormText(const QString& form) const override {
        QList<VerbForms> found;
        for (const VerbForms& forms : m_verbs) {
            if (forms.pastForms.contains(form) || forms.participleForms.contains(form))
                found.append(forms);
        }
        return found;
    }
    bool listHolds(WordList, const QString& word) const override { return m_words.contains(word); }
    // Works both ways between colour and color; every other word gives an empty text.
    QString otherSpelling(const QString& word) const override {
        if (word == u"colour")
            return u"color"_s;
        return word == u"color" ? u"colour"_s : QString();
    }

private:
    // Both spellings of colour are headwords, so a spelling rule can reach a known word from
    // either one.
    QSet<QString> m_words{u"city"_s,  u"knife"_s, u"box"_s,   u"book"_s,   u"child"_s, u"be"_s,   u"lie"_s,
                          u"make"_s,  u"see"_s,   u"run"_s,   u"little"_s, u"far"_s,   u"old"_s,  u"happy"_s,
                          u"large"_s, u"big"_s,   u"study"_s, u"like"_s,   u"play"_s,  u"stop"_s, u"go"_s,
                          u"flee"_s,  u"look"_s,  u"after"_s, u"colour"_s, u"color"_s, u"he"_s};
    // Lie keeps two past and two participle forms joined by a comma, as be does with "was,were",
    // so forms that hold several texts are exercised too.
    QList<VerbForms> m_verbs{{u"go"_s, u"went"_s, u"gone"_s},
                             {u"be"_s, u"was,were"_s, u"been"_s},
                             {u"flee"_s, u"fled"_s, u"fled"_s},
                             {u"lie"_s, u"lay,lied"_s, u"lain,lied"_s}};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once for the whole run rather than once for each input.
    static const SmallFormTables tables;
    FuzzInput input(data, size);
    const uint8_t operation = input.byte();
    // texts[0] holds the text before the first newline, and texts[1] holds the rest, including any
    // further newlines; only IsFormOf reads the second.
    const QStringList texts = input.texts(2);
    // Every byte maps to one of the seven cases, and an empty input gives 0, which is SingularOf
    // on an empty text. The results are dropped, because only a call that does not crash is
    // checked.
    switch (operation % 7) {
    case 0:
        SingularOf(tables, texts[0]);
        break;
    case 1:
        BaseOfIng(tables, texts[0]);
        break;
    case 2:
        BaseOfCompared(tables, texts[0]);
        break;
    case 3:
        BaseOfPast(tables, texts[0]);
        break;
    case 4:
        BeBase(texts[0]);
        break;
    case 5:
        StripClitic(texts[0]);
        break;
    case 6:
        IsFormOf(tables, texts[0], texts[1]);
        break;
    }
    return 0;
}
