// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The domain's small closed sets, named once for every layer. Their numbers are what the records
// and the word database store, so they never change; code compares the names, and only the
// storing and reading of a column converts (StoredNumber and the From... functions).

#include <optional>

// What a question asks of an entry; it also chooses the records table of the item.
enum class LearningItem : int {
    None = 0, // preview: no item is asked
    Meaning = 1,
    Spelling = 2,
    Dictation = 3,
};

// How the learner chose to learn on the start page.
enum class LearningWay : int {
    Preview = 1,
    Meaning = 2, // meaning by self-assessment
    Spelling = 3,
    Dictation = 4,
};

// Whether an entry of a book is a word or a phrase.
enum class EntryKind : int {
    Word = 1,
    Phrase = 2,
};

// Whether an example of an entry is a whole sentence or a short collocation.
enum class SentenceKind : int {
    Sentence = 1,
    Collocation = 2,
};

// The screen on show: none until the start-up has run, then the one of the chosen tab.
enum class ScreenState : int {
    Startup = 0,
    Learn = 2,  // 学习
    Exam = 3,   // 评测
    Record = 4, // 记录
    Dict = 5,   // 词典
    About = 7,  // 关于
    Help = 8,   // 帮助
};

// How the typed answer of the attempt on screen stands.
enum class AnswerVerdict {
    NotJudged, // nothing judged yet, or the text was changed since
    Right,
    Wrong,
};

// The number a column stores for a value of one of the sets above.
template <class E> constexpr int StoredNumber(E value) {
    return static_cast<int>(value);
}

// The values of stored numbers; an unknown number gives none.
constexpr std::optional<LearningItem> LearningItemFromStored(int number) {
    if (number >= static_cast<int>(LearningItem::None) && number <= static_cast<int>(LearningItem::Dictation))
        return static_cast<LearningItem>(number);
    return std::nullopt;
}
constexpr std::optional<LearningWay> LearningWayFromStored(int number) {
    if (number >= static_cast<int>(LearningWay::Preview) &&
        number <= static_cast<int>(LearningWay::Dictation))
        return static_cast<LearningWay>(number);
    return std::nullopt;
}
constexpr std::optional<EntryKind> EntryKindFromStored(int number) {
    if (number == static_cast<int>(EntryKind::Word) || number == static_cast<int>(EntryKind::Phrase))
        return static_cast<EntryKind>(number);
    return std::nullopt;
}
constexpr std::optional<SentenceKind> SentenceKindFromStored(int number) {
    if (number == static_cast<int>(SentenceKind::Sentence) ||
        number == static_cast<int>(SentenceKind::Collocation))
        return static_cast<SentenceKind>(number);
    return std::nullopt;
}

// The learning item that a learning way asks (none for preview).
constexpr LearningItem ItemOfWay(LearningWay way) {
    switch (way) {
    case LearningWay::Meaning:
        return LearningItem::Meaning;
    case LearningWay::Spelling:
        return LearningItem::Spelling;
    case LearningWay::Dictation:
        return LearningItem::Dictation;
    case LearningWay::Preview:
        break;
    }
    return LearningItem::None;
}
