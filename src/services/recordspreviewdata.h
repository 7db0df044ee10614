// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "previewdata.h"

#include <functional>

class RecDB;
class WordDb;

// Preview's data on the word database and the current user's records, asked for at each call
// (the program opens them only at start-up). While they are not open every operation reports
// its failure and returns its neutral result.
class RecordsPreviewData final : public PreviewData {
public:
    RecordsPreviewData(std::function<WordDb*()> words, std::function<RecDB*()> records);

    qint32 hLastTitleID(const QString& bookName, int bookId) override;
    qint32 hNextTitleID(const QString& bookName, int bookId, qint32 titleId, bool& needFuxi) override;
    qint32 hPrevTitleID(const QString& bookName, int bookId, qint32 titleId) override;
    bool GetYuxiWordInfo(Ask& ask, qint32 titleId, const QString& bookName) override;
    void SetDelWord(const Ask& ask, bool deleted) override;
    int hLearnedCnt() override;

private:
    // Both databases when open; null otherwise.
    bool open() const;

    std::function<WordDb*()> m_words;
    std::function<RecDB*()> m_records;
};
