// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "examdata.h"
#include "failure.h"
#include "memoryformtables.h"

#include <QStringList>

// Test data in memory: `learned` questions, each the word "word<n>" in the sentence "We saw
// word<n> here." with the choices "word<n>", "other<n>" and "third<n>"; every n-th question
// (`unshowable`) has no sentence and cannot be shown. Records the result lines stored.
class FakeExamData final : public ExamData {
public:
    QList<Ask> chooseQuestions(ExamKind kind, int testCnt, const QString& /*bookName*/,
                               int /*bookId*/) override {
        chosenKinds.append(kind);
        if (chooseFails)
            throw Failure(QStringLiteral("database disk image is malformed"));
        QList<Ask> asks;
        // Too few learned items give no question at all, as the draw does.
        if (learned < testCnt + kExamSpareQuestions)
            return asks;
        for (int i = 1; i <= std::min(learned, testCnt + kExamSpareQuestions); ++i) {
            Ask ask;
            ask.WordID = i;
            ask.WordIDs = QString::number(i);
            asks.append(ask);
        }
        return asks;
    }
    void loadChoiceQuestion(Ask& ask) override {
        if (endProgram)
            throw ProgramEnd();
        const QString n = QString::number(ask.WordID);
        ask.Word = QStringLiteral("word") + n;
        ask.WordClass = QStringLiteral("n.");
        ask.CnMean = QStringLiteral("词") + n;
        ask.CnSent = QStringLiteral("我们在这里看见了词") + n + QStringLiteral("。");
        if (unshowable > 0 && ask.WordID % unshowable == 0)
            return;
        ask.SentID = ask.WordID;
        ask.EnSent = QStringLiteral("We saw word") + n + QStringLiteral(" here.");
        ask.jPlace = {3};
        ask.jLeisiWord = {ask.Word, QStringLiteral("other") + n, QStringLiteral("third") + n};
    }
    void loadSpellingQuestion(Ask& ask) override {
        ask.Word = QStringLiteral("word") + QString::number(ask.WordID);
        ask.WordClass = QStringLiteral("n.");
        ask.CnMean = QStringLiteral("词") + QString::number(ask.WordID);
    }
    QString wordMeaning(const QString& word, EntryKind /*kind*/) override {
        return QStringLiteral("n.意思(") + word + QStringLiteral(")");
    }
    const FormTables& formTables() override { return tables; }
    void saveExam(const QString& userName, const QString& resultLine) override {
        saved.append(userName + QStringLiteral("|") + resultLine);
    }

    int markForReview(const QList<Ask>& missed, const QString& /*userName*/,
                      float /*memoryCapacity*/) override {
        int marked = 0;
        for (const Ask& ask : missed) {
            if (ask.WordID > learnedUpTo)
                continue;
            markedWords.append(ask.Word);
            ++marked;
        }
        return marked;
    }

    // The right choice of question `ask`, as shown.
    static QString rightChoice(const Ask& ask) { return ask.Word; }

    int learned = 70;
    bool chooseFails = false; // the records cannot be read
    bool endProgram = false;  // the word database is found broken: the program ends
    int unshowable = 0;
    MemoryFormTables tables = SampleFormTables();
    QList<ExamKind> chosenKinds;
    QStringList saved;
    int learnedUpTo = 1000;  // questions above this number are not learned yet: not marked
    QStringList markedWords; // words put into the next learning group
};
