#include "examplequality.h"

#include "sentencetext.h"

#include <algorithm>
#include <QList>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QStringList SentenceWords(const QString& english) {
    QStringList words;
    for (const SentenceToken& token : TokenizeEnglish(NormalizeEnglishText(english))) {
        if (!token.key.isEmpty())
            words.append(token.key);
    }
    return words;
}

int WordEditDistance(const QStringList& a, const QStringList& b) {
    QList<int> previous(b.size() + 1);
    QList<int> current(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

bool NearDuplicates(const QStringList& a, const QStringList& b) {
    // The lengths alone may already tell them apart.
    if (std::abs(a.size() - b.size()) > kNearDuplicateWords)
        return false;
    return WordEditDistance(a, b) <= kNearDuplicateWords;
}

bool HasEvidentChineseTypo(const QString& chinese) {
    // "的" is never written twice in a row, except in "的的确确"; 领居 is the sentence pairs' miswritten
    // 邻居.
    static const QRegularExpression typo(u"的的(?!确)|领居"_s);
    return chinese.contains(typo);
}
