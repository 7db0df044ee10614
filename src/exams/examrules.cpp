// SPDX-License-Identifier: GPL-3.0-or-later

#include "examrules.h"

#include "examkind.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSecondsPerMinute = 60;

} // namespace

int PreviousPageStart(int position) {
    // Example: after a full page ending at 15, it goes back to 5, so the next page shows questions
    // 6 to 10.
    if (position % kExamPageSize == 0)
        return position - 2 * kExamPageSize;
    // Example: after a part page ending at 13, it is 13 − 3 − 5 = 5.
    return position - position % kExamPageSize - kExamPageSize;
}

bool CanPageBack(int position) {
    // Positions 1 to 5 are the first page, which has nothing before it.
    return position > kExamPageSize;
}

bool CanPageForward(int position, int questions, int questionCount) {
    // Both bounds apply. Paging stops at the last question drawn and also at the count the test
    // asks.
    return position < questions && position < questionCount;
}

QString CountdownLine(const QString& statusText, int remainingSeconds) {
    // Example: 125 seconds gives "2:5". The seconds are not padded.
    return statusText + u"，剩余时间 "_s + QString::number(remainingSeconds / kSecondsPerMinute) + u":"_s +
           QString::number(remainingSeconds % kSecondsPerMinute);
}

QString SpellingHint(const Ask& ask) {
    // Takes the first character of the whole entry. Lengths are counted in QChar units, and phrase
    // words are split on single blanks.
    const QString first = ask.Word.left(1);
    if (ask.Kind == EntryKind::Phrase) {
        QStringList lengths;
        for (const QString& word : ask.Word.split(u' ', Qt::SkipEmptyParts))
            lengths.append(QString::number(word.size()));
        return u"类型：词组；首字母："_s + first + u" ；单词长度："_s + lengths.join(u"，"_s);
    }
    return u"类型：单词；首字母："_s + first + u" ；单词长度："_s + QString::number(ask.Word.size());
}

QString SpellingTitle(int number, const Ask& ask) {
    return QString::number(number) + u"、"_s + ask.WordClass + ask.CnMean;
}

QString WrongChoiceKey(const QString& shown, const QString& baseForm, const QString& meaning) {
    if (shown == baseForm)
        return shown + u": "_s + meaning;
    return shown + u"("_s + baseForm + u"): "_s + meaning;
}

int ChosenChoice(const QVariantList& shown, const QString& testKey) {
    // An empty answer means the question was not answered, so no choice is chosen.
    if (testKey.isEmpty())
        return -1;
    static const QRegularExpression bracketed(u"\\([^)]*\\)"_s);
    // Example: "ran(run): v.M" gives "ran". The first match wins when two shown choices are equal.
    QString chosen = testKey.section(u':', 0, 0);
    chosen.remove(bracketed);
    chosen = chosen.trimmed();
    for (qsizetype k = 0; k < shown.size(); ++k)
        if (shown[k].toString() == chosen)
            return int(k);
    return -1;
}
