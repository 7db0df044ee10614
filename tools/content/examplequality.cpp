// SPDX-License-Identifier: GPL-3.0-or-later

#include "examplequality.h"

#include "editdistance.h"
#include "sentencetext.h"

#include <algorithm>
#include <QList>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

// Tokens with an empty key are skipped, so the list holds only the keys of the word tokens of the
// normalized text; an empty or punctuation-only text gives an empty list.
QStringList SentenceWords(const QString& english) {
    QStringList words;
    for (const SentenceToken& token : TokenizeEnglish(NormalizeEnglishText(english))) {
        if (!token.key.isEmpty())
            words.append(token.key);
    }
    return words;
}

int WordEditDistance(const QStringList& a, const QStringList& b) {
    return EditDistance(a, b);
}

bool NearDuplicates(const QStringList& a, const QStringList& b) {
    // The lengths alone may already tell them apart.
    if (std::abs(a.size() - b.size()) > kNearDuplicateWords)
        return false;
    // Reached only when the sizes differ by at most kNearDuplicateWords: lists of 10 and 12 words
    // go on to the edit distance, lists of 10 and 14 words do not.
    return WordEditDistance(a, b) <= kNearDuplicateWords;
}

bool HasEvidentChineseTypo(const QString& chinese) {
    // "的" is never written twice in a row, except in "的的确确"; 领居 is the sentence pairs' miswritten
    // 邻居.
    static const QRegularExpression typo(u"的的(?!确)|领居"_s);
    return chinese.contains(typo);
}

bool IsPlaceholderExample(const QString& english, const QString& word) {
    static const QSet<QString> leads = {u"the"_s, u"a"_s,   u"an"_s,  u"to"_s,  u"be"_s,
                                        u"is"_s,  u"are"_s, u"was"_s, u"were"_s};
    QStringList words = SentenceWords(english);
    const QStringList own = SentenceWords(word);
    // One lead word is stripped only when it makes the text exactly one word longer than the
    // headword: "the cathedral" against "cathedral" has 2 = 1 + 1 words and "the" is a lead, so
    // only "cathedral" is compared.
    if (!words.isEmpty() && words.size() == own.size() + 1 && leads.contains(words.first()))
        words.removeFirst();
    // An empty headword list never matches, so a headword without word tokens marks no text as a
    // placeholder.
    return !own.isEmpty() && words == own;
}
