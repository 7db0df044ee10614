// SPDX-License-Identifier: GPL-3.0-or-later

#include "queryhistory.h"

bool QueryHistory::add(const QString& word) {
    // A word already present is not appended again, so the words keep the order in which they were
    // first found.
    const bool added = !m_words.contains(word);
    if (added)
        m_words.append(word);
    moveTo(word);
    return added;
}

void QueryHistory::moveTo(const QString& word) {
    const qsizetype at = m_words.indexOf(word);
    if (at >= 0)
        m_cursor = at;
}

std::optional<QString> QueryHistory::previous() {
    if (m_words.isEmpty())
        return std::nullopt;
    // At the first word the cursor stays put and the same word is returned again.
    if (m_cursor > 0)
        --m_cursor;
    return m_words[m_cursor];
}

std::optional<QString> QueryHistory::next() {
    if (m_words.isEmpty())
        return std::nullopt;
    // At the last word the cursor stays put and that word is returned again.
    if (m_cursor < m_words.size() - 1)
        ++m_cursor;
    return m_words[m_cursor];
}
