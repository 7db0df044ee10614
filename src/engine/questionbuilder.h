// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "vocabulary.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

class RecDB;
class WordDb;

// Fills the questions of a group. At composition the item's learning history is copied from its
// record (SetOldAsk, SetOldAsk2); when the question is first put on screen its content is fetched
// from the word database (SetAskMeanSent).
//
// Learning items: 1 meaning (MeanRec), 2 spelling (WordRec), 3 dictation (DictRec).
class QuestionBuilder {
public:
    // `rec` gives the records connection and the program folder (for the voice files); both
    // objects must outlive the builder.
    QuestionBuilder(const WordDb& words, const RecDB& rec);

    // Copies record `recId` of learning item `learnKind` into `ask`: identity (WordIDs without the
    // wrapping commas, ItemID when stored, BookID and its book name, TitleID, IndexID, Kind) and
    // history (Times, LastJg, PrevJg, LastSuxidu, Grips, LastGrip, PrevGrip, AverSk when stored,
    // LastDate, JgHours); Grip = 1, Jindu = Jindus = 0. Without a row the ask keeps what it had.
    // A failure is reported (4055) and leaves what was set before it.
    void SetOldAsk(Ask& ask, qint32 recId, LearningItem learnKind) const;

    // Finds the spelling (2) or dictation (otherwise) record of the entry that `ask` already
    // identifies (book entries by ItemID, notebook entries by WordIDs; both by IndexID and Kind)
    // and copies RecID, the history and Del from it. Without a row RecID becomes 0.
    // A failure is reported (4060).
    void SetOldAsk2(Ask& ask, LearningItem learnKind) const;

    // Fills the content of `ask`: headword, meaning, example sentence with the word's places in
    // it, hard-word notes, voice file, word-formation note and phonetic. `learnItem` is the learning
    // item of the group being asked; `learnWay` plays no part. An entry without headword or
    // meaning, a notebook entry without a sentence and a repeated sentence that none of the
    // entry's senses illustrates are flagged Illegal and nothing more is fetched. A book entry
    // whose senses have no example at all is asked without one (SentID 0, no sentence texts).
    // A failure is reported (4005) and leaves what was set before it.
    void SetAskMeanSent(Ask& ask, LearningWay learnWay, LearningItem learnItem) const;

private:
    const WordDb& m_words;
    QSqlDatabase m_records;
    QString m_programFolder;
};

// The hour boundaries between `lastDate` and `now` (09:59 -> 10:00 is one); 0 when `lastDate` is
// not a valid time. Wall-clock hours: a change of daylight saving time does not count.
int JgHours(const QDateTime& lastDate, const QDateTime& now);
