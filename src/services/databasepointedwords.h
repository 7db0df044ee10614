// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pointedwords.h"

#include <functional>
#include <memory>

class RecDB;
class WordDb;
class WordDbFormTables;

// Point-and-translate's data on the word database and the current user's records, asked for at
// each call (the program opens them only at start-up).
class DatabasePointedWords final : public PointedWords {
public:
    DatabasePointedWords(std::function<WordDb*()> words, std::function<RecDB*()> records);
    ~DatabasePointedWords() override;

    PointedWord wordAt(qint32 sentId, int sentKind, int position) override;
    CollectOutcome collect(qint32 sentId, int sentKind, const QString& word,
                           const QString& shownMean) override;

private:
    std::function<WordDb*()> m_words;
    std::function<RecDB*()> m_records;
    std::unique_ptr<WordDbFormTables> m_tables;
    const WordDb* m_tablesOf = nullptr;
};
