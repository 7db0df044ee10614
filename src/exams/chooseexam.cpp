// SPDX-License-Identifier: GPL-3.0-or-later

#include "chooseexam.h"

#include "drawdistinct.h"
#include "randomint.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Familiarity thresholds tried in turn: the best-known items first.
constexpr std::array<float, 6> kThresholds{2.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f};

// Example: ",12,34," becomes "12,34", and WordID is 12 or 34 at random. With no IDs at all, WordID
// keeps the value Ask gives it by default.
Ask askOfRow(const ExamSourceRow& row) {
    Ask ask;
    QString ids = row.wordIds.trimmed();
    if (ids.startsWith(u','))
        ids.remove(0, 1);
    if (ids.endsWith(u','))
        ids.chop(1);
    ask.WordIDs = ids;
    const QStringList senses = ids.split(u',', Qt::SkipEmptyParts);
    if (!senses.isEmpty())
        ask.WordID = senses.value(senses.size() == 1 ? 0 : RandomInt(0, int(senses.size()) - 1)).toInt();
    ask.Kind = row.kind;
    return ask;
}

QList<Ask> drawn(const QList<ExamSourceRow>& rows, int n) {
    QList<Ask> asks;
    // DrawDistinct gives numbers counted from 1, so each one is shifted down by one to index the
    // rows.
    for (int number : DrawDistinct(int(rows.size()), n))
        asks.append(askOfRow(rows[number - 1]));
    return asks;
}

} // namespace

QList<Ask> ChooseExam(ExamKind kind, int testCnt, ExamSource& source) {
    const int n = testCnt + kExamSpareQuestions;
    if (!ExamSamplesLearned(kind))
        return drawn(source.bookRows(), n);
    QList<ExamSourceRow> rows;
    // Stops at the first threshold where more than n rows are reached. If none is reached, rows
    // holds the items learned at 0.
    for (float threshold : kThresholds) {
        rows = source.learnedRows(threshold);
        if (rows.size() > n)
            break;
    }
    // At the 0 threshold, exactly n items are still enough to draw from. Only fewer than n gives
    // no questions.
    if (rows.size() < n)
        return {};
    return drawn(rows, n);
}
