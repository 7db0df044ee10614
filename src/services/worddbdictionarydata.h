// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dictionarydata.h"

#include <memory>

class WordDb;

// The dictionary's lookups on the word database. They are built the first time they are asked for
// while the database is open (the program opens it at start-up) and kept for the rest of the run,
// so that what they read once (the headwords of the nearest-word search) is read once.
class WordDbDictionaryData final : public DictionaryData {
public:
    explicit WordDbDictionaryData(const WordDb& words);
    ~WordDbDictionaryData() override;
    WordDbDictionaryData(const WordDbDictionaryData&) = delete;
    WordDbDictionaryData& operator=(const WordDbDictionaryData&) = delete;

    const DictionaryLookups* lookups() override;

private:
    const WordDb& m_words;
    std::unique_ptr<DictionaryLookups> m_lookups;
};
