// SPDX-License-Identifier: GPL-3.0-or-later

#include "worddbdictionarydata.h"

#include "dictionarylookups.h"
#include "worddb.h"

WordDbDictionaryData::WordDbDictionaryData(const WordDb& words)
    : m_words(words) {}

WordDbDictionaryData::~WordDbDictionaryData() = default;

// The open check comes before the cached lookups, so a closed database yields null even after they
// were built.
const DictionaryLookups* WordDbDictionaryData::lookups() {
    if (!m_words.isOpen())
        return nullptr;
    if (!m_lookups)
        m_lookups = std::make_unique<DictionaryLookups>(m_words);
    return m_lookups.get();
}
