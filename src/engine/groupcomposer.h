// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "job.h"
#include "keyedlist.h"
#include "vocabulary.h"

#include <QString>

class RecDB;
class WordDb;

// Decides which learning items a group asks: due reviews, due items of the sentence notebook,
// items that fall due within the hour and new entries of the current book (ChooseOld), and the
// follow-up spelling or dictation group over the entries of a finished meaning group (ChooseOld2).
class GroupComposer {
public:
    // The ranges offered on the start page.
    static constexpr QStringView kSmartRange = u"智能安排";
    static constexpr QStringView kFamiliarityRangePrefix = u"熟悉度<";
    static constexpr QStringView kNewWordsRange = u"学新单词";

    // `lastBook`/`lastBookId`: the current book, from which new entries are taken.
    GroupComposer(const WordDb& words, const RecDB& rec, QString lastBook, int lastBookId);

    // Composes the group of learning item `learnItem` (1 meaning, 2 spelling, 3 dictation) in
    // range `selectRange` of book `bookId` into `job.Asks` (replaced): at most 20 questions, none
    // twice, records marked as repeats never. `learnWay` and `changeWay` play no part in the
    // choice. "智能安排": due reviews of the book by shortest interval, then due notebook items,
    // then (meaning groups, when more than 20 meaning items are due within the hour) items due
    // within the hour, then new items of the book in book order, after taking up to 50 new
    // entries into learning when too few are stored. "熟悉度<n": reviewed items of lower
    // familiarity least recently learned first, then never reviewed ones, lowest familiarity first.
    // "学新单词": 50 new entries are taken, then the new items in record order.
    // A failure is reported (5040); the group keeps the questions built before it.
    void ChooseOld(Job& job, const QString& selectRange, int bookId, LearningItem learnItem,
                   LearningWay learnWay, int changeWay) const;

    // Takes entries of the current book into learning (see BookIntake::GetNewWords).
    void GetNewWords(int addCnt, int yuxi, qint32& itemId, EntryKind& kind) const;

    // Composes the follow-up group of learning item `learnItem` (2 spelling, 3 dictation) from
    // `asks1`, the questions of the group just finished, into `job.Asks` (keyed by IndexID): one
    // question per headword, leaving out what hLearnOver says need not be asked and entries
    // without a record of that item. The content is copied; a book entry answered well shows the
    // book's meaning of the headword beside its own ("1) …；2) …"). A failure is reported (5020);
    // the group keeps the questions built before it.
    void ChooseOld2(Job& job, const KeyedList<Job::AskPtr>& asks1, LearningItem learnItem) const;

    // True when the entry of `ask` need not be asked for `learnItem`: never for meaning; for
    // dictation when it has no voice file; for spelling and dictation when the headword's record of
    // that item is passed or deleted. A failure is thrown.
    bool hLearnOver(const Ask& ask, LearningItem learnItem) const;

private:
    const WordDb& m_words;
    const RecDB& m_rec;
    QString m_lastBook;
    int m_lastBookId;
};
