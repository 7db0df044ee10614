// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dictionarylookups.h"
#include "dictionaryview.h"
#include "entrytext.h"
#include "queryhistory.h"

#include <QString>
#include <QStringList>

// The dictionary screen (词典): an English word or phrase, or a Chinese meaning, typed into the
// query box gives a short entry while typing and the full entry with examples on Enter. A word
// that is not found is retried as its other spelling and as its base form (plural, -ing,
// comparison and past forms), then as pinyin of a Chinese meaning; when all fail, the nearest
// headwords are offered. The list beside the entry offers the phrases of the word (and of its
// plural and past form) or the words a Chinese query found. The words found are kept in a history
// to step back and forth through.
//
// The widget reports what the user does through the public operations and implements the view.
// Each operation reports its own failure and leaves the screen usable.
class DictionaryController {
public:
    DictionaryController(const DictionaryLookups& lookups, DictionaryView& view);

    // A key other than Esc pressed in the query box: the next change of its text was typed; the
    // list and the entry are emptied.
    void keyPressedInQuery();
    // Esc in the query box: the program ends through its exit routine.
    void escapeInQuery();
    // The text of the query box changed to `text`: a Chinese query, or a typed English one, shows
    // its short entry.
    void queryTextChanged(const QString& text);
    // Enter, the find button, or a word chosen from the drop-down history: the full entry of the
    // query, with the fallbacks when it is not found (FindWord).
    void find(const QString& text);
    // A click on an entry of the list: its full entry (ShowListEntry).
    void listEntryChosen(const QString& text);
    // The previous and next word of the history, shown in full when it differs from the query.
    void previous();
    void next();
    // The query text goes to the clipboard.
    void copyQuery();
    // The word of the entry on screen is spoken.
    void speakWord();
    // `length` characters of the entry are selected; a long selection moves the focus away.
    void entrySelectionChanged(qsizetype length);
    // Esc in the entry box: the program ends through its exit routine.
    void escapeInEntry();

    QString queryText() const { return m_query; }
    const EntryText& entry() const { return m_entry; }
    const QStringList& list() const { return m_list; }
    const QueryHistory& history() const { return m_history; }

    // A selection longer than this leaves the entry box.
    static constexpr qsizetype kLongestSelection = 50;

private:
    void showShortEntry(const QString& query);
    void showFullEntry(const QString& query);
    // The full English entry of `word`; true when it found a sense with an example.
    bool writeFullEnglishEntry(const QString& word);
    void writeChineseEntry(const QString& chinese, bool withExamples);
    bool writePinyinEntry(const QString& text, bool withExamples);
    void listPhrases(const QString& word, bool withForms);
    void remember(const QString& word);
    void stepTo(const QString& word);

    void setQuery(const QString& text);
    void setEntry(const EntryText& entry);
    void clearEntryAndList();
    void setList(const QStringList& items);
    void addToList(const QStringList& items);

    const DictionaryLookups& m_lookups;
    DictionaryView& m_view;
    QueryHistory m_history;
    QString m_query;
    QString m_spokenWord;
    EntryText m_entry;
    QStringList m_list;
    bool m_typed = false;
};
