// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionarycontroller.h"

#include "entrywriter.h"
#include "generators.h"
#include "guarded.h"
#include "querytext.h"
#include "reducers.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// A word of two letters or fewer lists its phrases while typing only when it is "go"; "the" never.
constexpr qsizetype kShortestListingWord = 3;
// Meanings spelled by one pinyin text that are looked up ("shi" spells hundreds).
constexpr qsizetype kPinyinMeanings = 5;

// The first of several forms separated by "," ("was,were" → "was").
QString firstForm(const QString& forms) {
    // A text without a comma comes back whole.
    return forms.section(u',', 0, 0);
}

} // namespace

DictionaryController::DictionaryController(const DictionaryLookups& lookups, DictionaryView& view)
    : m_lookups(lookups)
    , m_view(view) {}

// m_typed lets the next text change start a lookup for an English query; queryTextChanged clears
// it again, so each key allows one.
void DictionaryController::keyPressedInQuery() {
    m_typed = true;
    clearEntryAndList();
}

void DictionaryController::escapeInQuery() {
    // Through the exit routine like every other way out: ending at once would skip rolling the
    // day over and closing the databases.
    m_view.exitProgram();
}

// The query is stored even when no lookup follows, so copyQuery and stepTo see the current text.
void DictionaryController::queryTextChanged(const QString& text) {
    guarded(u"1020 ", QString(), [&] {
        m_query = text;
        const QString trimmed = text.trimmed();
        // Changes the program makes to an English query start no lookup.
        if (!trimmed.isEmpty() && (IsChineseQuery(trimmed) || m_typed))
            showShortEntry(trimmed);
        m_typed = false;
    });
}

// Fallbacks are tried in order until one produces an entry: the text itself, another spelling, the
// four reduced forms, a pinyin reading, and finally a not-found entry with the nearest headwords.
void DictionaryController::find(const QString& text) {
    guarded(u"1918 ", QString(), [&] {
        m_query = text;
        showFullEntry(text);
        if (!m_entry.isEmpty() || IsChineseQuery(text.trimmed()))
            return;
        const QString q = EnglishQueryText(text);
        if (q.isEmpty())
            return;
        const QString variant = m_lookups.otherSpelling(q);
        if (!variant.isEmpty() && variant != q) {
            setQuery(variant);
            showFullEntry(variant);
            // Shown as "typed=variant" when the other spelling found an entry, so both spellings
            // stay visible.
            if (!m_entry.isEmpty())
                setQuery(q + u'=' + variant);
        }
        const FormTables& forms = m_lookups.forms();
        const std::array<QString (*)(const FormTables&, const QString&), 4> reducers{
            SingularOf, BaseOfIng, BaseOfCompared, BaseOfPast};
        // The check comes before each reducer, so the first reduced form that finds an entry ends
        // the search. Singular comes before -ing, comparative and past.
        for (auto reducer : reducers) {
            if (!m_entry.isEmpty())
                return;
            const QString base = reducer(forms, q);
            if (!base.isEmpty() && base != q) {
                setQuery(base);
                showFullEntry(base);
            }
        }
        if (!m_entry.isEmpty())
            return;
        setQuery(q);
        if (writePinyinEntry(q, true)) {
            m_view.setEntryVisible(true);
            return;
        }
        // The not-found entry is written only when no earlier step left items in the list. A query
        // with a space gets no nearest headwords.
        if (m_list.isEmpty()) {
            const QStringList nearest = q.contains(u' ') ? QStringList() : m_lookups.nearestHeadwords(q);
            setEntry(NotFoundEntry(q, nearest));
            setList(nearest);
            m_view.setEntryVisible(true);
        }
    });
}

// The entry is hidden while it is rebuilt. If the text has no senses, the previous entry stays and
// is shown again, and nothing is added to the history.
void DictionaryController::listEntryChosen(const QString& text) {
    guarded(u"1916 ", QString(), [&] {
        if (text.isEmpty()) {
            clearEntryAndList();
            return;
        }
        m_view.setEntryVisible(false);
        const EntryLookup::FullEntry full = m_lookups.fullEntry(text);
        if (!full.senseIds.isEmpty()) {
            QString past;
            QString participle;
            m_lookups.irregularVerbForms(text, past, participle);
            setEntry(FullEnglishEntry(text, full, past, participle));
            m_spokenWord = text;
        }
        setQuery(text);
        if (!full.senseIds.isEmpty())
            remember(text);
        m_view.setEntryVisible(true);
    });
}

// The history supplies the word, and stepTo ignores it when it equals the current query.
void DictionaryController::previous() {
    guarded(u"1914 ", QString(), [&] {
        if (const auto word = m_history.previous())
            stepTo(*word);
    });
}

void DictionaryController::next() {
    guarded(u"1912 ", QString(), [&] {
        if (const auto word = m_history.next())
            stepTo(*word);
    });
}

void DictionaryController::copyQuery() {
    m_view.copyText(m_query);
}

void DictionaryController::speakWord() {
    if (!m_spokenWord.isEmpty())
        m_view.speak(m_spokenWord);
}

// Selecting more than kLongestSelection characters moves the view away from the entry.
void DictionaryController::entrySelectionChanged(qsizetype length) {
    if (length > kLongestSelection)
        m_view.leaveEntry();
}

void DictionaryController::escapeInEntry() {
    m_view.exitProgram();
}

// For an English word without senses, a pinyin reading is tried. If that fails too, the entry
// stays hidden from the first step.
void DictionaryController::showShortEntry(const QString& query) {
    guarded(u"1640 ", QString(), [&] {
        // Hidden while it is rebuilt; an early stop leaves it hidden.
        m_view.setEntryVisible(false);
        const DictionaryQuery read = ReadDictionaryQuery(query);
        switch (read.kind) {
        case DictionaryQuery::Kind::Nothing:
            clearEntryAndList();
            return;
        case DictionaryQuery::Kind::Chinese:
            writeChineseEntry(read.text, false);
            m_view.setEntryVisible(true);
            return;
        case DictionaryQuery::Kind::English:
            break;
        }
        const QString& word = read.text;
        const EntryLookup::ShortEntry entry = m_lookups.shortEntry(word);
        if (entry.senseIds.isEmpty()) {
            if (writePinyinEntry(word, false))
                m_view.setEntryVisible(true);
            return;
        }
        setEntry(ShortEnglishEntry(word, entry));
        setList({});
        if ((word.size() >= kShortestListingWord || word == u"go"_s) && word != u"the"_s)
            listPhrases(word, true);
        m_view.setEntryVisible(true);
    });
}

// Only an English word that found an entry goes into the history. Chinese queries never do.
void DictionaryController::showFullEntry(const QString& query) {
    guarded(u"1630 ", QString(), [&] {
        m_view.setEntryVisible(false);
        const DictionaryQuery read = ReadDictionaryQuery(query);
        switch (read.kind) {
        case DictionaryQuery::Kind::Nothing:
            clearEntryAndList();
            return;
        case DictionaryQuery::Kind::Chinese:
            writeChineseEntry(read.text, true);
            break;
        case DictionaryQuery::Kind::English:
            if (writeFullEnglishEntry(read.text))
                remember(read.text);
            break;
        }
        m_view.focusQuery();
        m_view.setEntryVisible(true);
    });
}

// The list is cleared first, so phrases of the previous word never stay beside this entry. Forms
// of words shorter than three letters add no phrases.
bool DictionaryController::writeFullEnglishEntry(const QString& word) {
    const EntryLookup::FullEntry full = m_lookups.fullEntry(word);
    setList({});
    if (full.senseIds.isEmpty()) {
        // Whatever the short entry showed is not the answer to this lookup.
        setEntry({});
        return false;
    }
    QString past;
    QString participle;
    m_lookups.irregularVerbForms(word, past, participle);
    setEntry(FullEnglishEntry(word, full, past, participle));
    m_spokenWord = word;
    listPhrases(word, word.size() >= kShortestListingWord);
    return true;
}

// The query box shows the Chinese text, and the list shows the English headwords that matched it.
void DictionaryController::writeChineseEntry(const QString& chinese, bool withExamples) {
    setQuery(chinese);
    setList({});
    const ChineseMatches matches = m_lookups.chineseMatches(chinese);
    setEntry(ChineseEntry(chinese, matches, withExamples));
    addToList(matches.headwords);
}

// At most five meanings are looked up. When none of them matches, nothing on screen changes and
// false tells the caller to try its next fallback.
bool DictionaryController::writePinyinEntry(const QString& text, bool withExamples) {
    if (!LooksLikePinyin(text))
        return false;
    const QStringList meanings = m_lookups.meaningsSpelledBy(text).mid(0, kPinyinMeanings);
    ChineseMatches matches;
    for (const QString& meaning : meanings)
        matches.append(m_lookups.chineseMatches(meaning));
    if (matches.isEmpty())
        return false;
    setList({});
    setEntry(ChineseEntry(meanings.join(u'、'), matches, withExamples));
    addToList(matches.headwords);
    return true;
}

// Phrases of the plural and of the first past form are added only when that form differs from the
// word. Duplicates are dropped by addToList.
void DictionaryController::listPhrases(const QString& word, bool withForms) {
    addToList(m_lookups.phrasesOf(word));
    if (!withForms)
        return;
    const QString plural = PluralOf(m_lookups.forms(), word);
    if (!plural.isEmpty() && plural != word)
        addToList(m_lookups.phrasesOf(plural));
    const QString past = firstForm(PastOf(m_lookups.forms(), word));
    if (!past.isEmpty() && past != word)
        addToList(m_lookups.phrasesOf(past));
}

// The view's history is redrawn only when add reports a change.
void DictionaryController::remember(const QString& word) {
    if (m_history.add(word))
        m_view.showHistory(m_history.words());
}

// Stepping to the word already shown would rebuild the same entry, so it is skipped.
void DictionaryController::stepTo(const QString& word) {
    if (word == m_query)
        return;
    setQuery(word);
    showFullEntry(word);
}

void DictionaryController::setQuery(const QString& text) {
    m_query = text;
    m_view.showQuery(text);
}

void DictionaryController::setEntry(const EntryText& entry) {
    m_entry = entry;
    m_view.showEntry(m_entry);
}

void DictionaryController::clearEntryAndList() {
    setEntry({});
    setList({});
}

void DictionaryController::setList(const QStringList& items) {
    m_list = items;
    m_view.showList(m_list);
}

// New items are appended in order and duplicates skipped. The view is redrawn only when at least
// one item was added.
void DictionaryController::addToList(const QStringList& items) {
    bool changed = false;
    for (const QString& item : items) {
        if (!m_list.contains(item)) {
            m_list.append(item);
            changed = true;
        }
    }
    if (changed)
        m_view.showList(m_list);
}
