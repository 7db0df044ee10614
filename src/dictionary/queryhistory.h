// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// The words found in the dictionary, in the order they were first found, each once, and a cursor
// for stepping back and forth through them.
class QueryHistory {
public:
    // Adds `word` unless it is there already; returns true when it was added. Either way the cursor
    // moves to it, so that "previous" steps back from the word on screen.
    bool add(const QString& word);
    // Moves the cursor to `word` when the history holds it.
    void moveTo(const QString& word);
    // The word one step back (not before the first), or nullopt when the history is empty.
    std::optional<QString> previous();
    // The word one step forward (not past the last), or nullopt when the history is empty.
    std::optional<QString> next();

    const QStringList& words() const { return m_words; }
    qsizetype cursor() const { return m_cursor; }

private:
    QStringList m_words;
    qsizetype m_cursor = 0;
};
