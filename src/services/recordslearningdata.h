// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningdata.h"
#include "vocabulary.h"

#include <functional>
#include <memory>
#include <QSet>

class RecDB;
class ResultStore;
class WordDb;

// The learning screens' data on the word database and the current user's records. The databases
// are asked for at each call, as the program opens them only at start-up; a call before that throws
// Failure. The result store (which fixes the day the answers count under) lives as long as the
// records connection it writes to.
class RecordsLearningData final : public LearningData {
public:
    RecordsLearningData(std::function<WordDb*()> words, std::function<RecDB*()> records);
    ~RecordsLearningData() override;

    void ChooseOld(Job& job, const QString& selectRange, const QString& bookName, int bookId,
                   LearningItem learnItem, LearningWay learnWay) override;
    void ChooseOld2(Job& job, const KeyedList<Job::AskPtr>& asks1, const QString& bookName, int bookId,
                    LearningItem learnItem) override;
    void SetAskMeanSent(Ask& ask, LearningWay learnWay, LearningItem learnItem) override;
    bool SaveResult(const QString& userName, LearningItem learnItem, LearningWay learnWay, Ask& ask,
                    const User& user) override;
    void SetDelWord1(const Ask& ask, LearningItem learnItem) override;
    void SetDelWord2(const Ask& ask, LearningItem learnItem) override;
    void SetSuxidu(const Ask& ask, float value, LearningItem learnItem) override;
    void GetFirstSent(const QString& wordIds, EntryKind kind, QString& enSent, QString& cnSent) override;
    QString hMoreMean(const QString& bookName, qint32 itemId, qint32 indexId, EntryKind kind) override;
    float hSentLength(qint32 sentId, int sentKind) override;
    SameWordLookup sameWord() override;
    QString programFolder() const override;

private:
    // Both databases; throws Failure while they are not open.
    WordDb& words() const;
    RecDB& records() const;
    ResultStore& resultStore();

    std::function<WordDb*()> m_words;
    std::function<RecDB*()> m_records;
    RecDB* m_storeRecords = nullptr;
    std::unique_ptr<ResultStore> m_store;
    QSet<QString> m_indexedBooks;
};
