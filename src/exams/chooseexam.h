// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "examkind.h"
#include "vocabulary.h"

#include <QList>
#include <QString>

// One row a test may draw a question from: the entry's sense IDs as stored (",12,34," or "12")
// and whether it is a word or a phrase.
struct ExamSourceRow {
    QString wordIds;
    EntryKind kind = EntryKind::Word;
};

// Where the questions of a test come from. ExamData answers from the databases; tests give rows.
// Failures are thrown to the caller.
class ExamSource {
public:
    virtual ~ExamSource() = default;
    // The rows of the current book's word table.
    virtual QList<ExamSourceRow> bookRows() = 0;
    // The learned meaning items of the current book (and of the sentence notebook) whose
    // familiarity is at least `minFamiliarity`.
    virtual QList<ExamSourceRow> learnedRows(float minFamiliarity) = 0;
};

// The questions of a test, in the order of the draw: `testCnt` + 20 rows drawn at random
// (DrawDistinct). The book tests draw from the whole book (fewer when it is smaller). The tests of
// learned meanings take the highest familiarity threshold of 2.5, 2, 1.5, 1, 0.5 that more than
// that many items reach (at 0 every learned item), and give no question at all when fewer than
// that many are learned. Each question's WordIDs is the row's list without its outer commas, its
// WordID one of them at random. Failures are thrown to the caller.
QList<Ask> ChooseExam(ExamKind kind, int testCnt, ExamSource& source);
