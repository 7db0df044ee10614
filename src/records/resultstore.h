// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <optional>
#include <QDateTime>
#include <QString>

class RecDB;

// What one finished item writes: where it lives, what the group did with it, and the new history
// the interval model gave it.
struct SavedResult {
    LearningItem LearnKind = LearningItem::Meaning;
    qint32 RecID = 0;
    int BookID = 0; // 0: an entry of the sentence notebook
    QString BookName;
    qint32 ItemID = 0;
    qint32 WordID = 0;
    EntryKind Kind = EntryKind::Word;
    qint32 SentID = 0; // the example sentence shown with a meaning question
    int SentKind = 0;
    int Errors = 0;      // wrong answers in this group
    int TimesBefore = 0; // answers saved before this one

    QDateTime Riqi1; // now
    QDateTime Riqi2; // due
    int Cs = 0;
    qint32 Jg = 0;
    float Suxi = 0;
    bool Hg = false;
    float Ljf = 0;
    float Jfs = 0;
    float Sk = 0;
    float Pjf = 0;
    qint32 Pjg = 0;
};

// Writes finished items into the records database. The program keeps one ResultStore beside its
// RecDB for the whole run: it fixes the day under which the day's answers are counted at the
// first save after start, and keeps counting under it past midnight.
class ResultStore {
public:
    explicit ResultStore(RecDB& rec);

    // Stores one finished item in one transaction: the day's answer count (option day + Gesu),
    // the item's record, the familiarity of the entry in its book copy (or the notebook) and the
    // user row's answer counters (css, cds, cwcs; unchanged once css has reached 8888). A failure
    // throws Failure and leaves the database as it was.
    void WriteResult(const QString& userName, const SavedResult& result);

    // The day number (yyyymmdd) the answers are counted under; empty before the first save.
    std::optional<int> dayNumber() const { return m_dayNumber; }

private:
    RecDB& m_rec;
    std::optional<int> m_dayNumber;
};
