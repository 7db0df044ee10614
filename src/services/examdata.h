// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "examkind.h"

#include <QList>
#include <QString>

class FormTables;

// What the test screen reads and writes: the questions of a test, the entries of its questions,
// the meaning of a chosen word, the irregular tables for the choice forms, and the result line
// of a finished test. Failures are thrown to the caller unless said otherwise.
class ExamData {
public:
    virtual ~ExamData() = default;

    // The questions of test `kind` (ChooseExam) on book `bookName` (number `bookId`); the book
    // tests need a book of the catalogue.
    virtual QList<Ask> chooseQuestions(ExamKind kind, int testCnt, const QString& bookName, int bookId) = 0;
    // Word, class, meaning, sentence, positions, hard-word notes and the three base choices of a
    // choice question (reported, 7170, and left as it was on a failure).
    virtual void loadChoiceQuestion(Ask& ask) = 0;
    // Word, class and meaning of a spelling question (reported, 7130; empty word on a failure).
    virtual void loadSpellingQuestion(Ask& ask) = 0;
    // Up to five sense lines of `word` (reported, 7200; empty on a failure).
    virtual QString wordMeaning(const QString& word, EntryKind kind) = 0;
    // The irregular tables of the word database.
    virtual const FormTables& formTables() = 0;
    // Stores the result line of a finished test, dated today (reported, 6210).
    virtual void saveExam(const QString& userName, const QString& resultLine) = 0;
    // Puts the missed questions `missed` into the user's next learning group: each entry whose
    // meaning item is learned is saved as a meaning question answered wrongly, through the result
    // save of the learning screens (`memoryCapacity`: the user's Jiyili), so that it comes back as
    // a review soon. Entries not learned yet are left to the book's intake. Returns how many were marked.
    virtual int markForReview(const QList<Ask>& missed, const QString& userName, float memoryCapacity) = 0;
};
