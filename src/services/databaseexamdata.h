// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "examdata.h"

#include <functional>
#include <memory>

class RecDB;
class WordDb;
class WordDbFormTables;

// The test screen's data on the word database and the current user's records. Both are asked
// for at each call, as the program opens them only at start-up; a call before that throws Failure.
class DatabaseExamData final : public ExamData {
public:
    DatabaseExamData(std::function<WordDb*()> words, std::function<RecDB*()> records);
    ~DatabaseExamData() override;
    DatabaseExamData(const DatabaseExamData&) = delete;
    DatabaseExamData& operator=(const DatabaseExamData&) = delete;

    QList<Ask> chooseQuestions(ExamKind kind, int testCnt, const QString& bookName, int bookId) override;
    void loadChoiceQuestion(Ask& ask) override;
    void loadSpellingQuestion(Ask& ask) override;
    QString wordMeaning(const QString& word, EntryKind kind) override;
    const FormTables& formTables() override;
    void saveExam(const QString& userName, const QString& resultLine) override;
    int markForReview(const QList<Ask>& missed, const QString& userName, float memoryCapacity) override;

private:
    WordDb& words();
    RecDB& records();

    std::function<WordDb*()> m_words;
    std::function<RecDB*()> m_records;
    std::unique_ptr<WordDbFormTables> m_tables;
    const WordDb* m_tablesOf = nullptr;
};
