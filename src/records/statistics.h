// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QString>
#include <QStringList>

class RecDB;

// The figures of the records screen, the status line, the start page and the user profile, all
// computed from the records tables when asked for, except the daily snapshots SaveJifen stores as
// options. "For the book" means the rows of that book together with the notebook's (BookID 0).

// The records screen (GetLearnedSum).
struct LearnedSums {
    QString TodaySum;      // "词义: a；拼写: w；听写: d" answered today
    int WordFuxiCnt = 0;   // words met in the most advanced item
    int PhraseFuxiCnt = 0; // phrases likewise
    QString FuxiCnt;       // "词义: m；拼写: w；听写: d" reviewed at least once
    int Suxi[6] = {};      // meaning items by familiarity band: <0.8, <1.8, <2.8, <3.8, <4.8, ≥4.8
};

// The status line (GetReviewCnt).
struct ReviewCounts {
    int BookCnt = 0;   // meaning reviews of the book due now
    int NoteCnt = 0;   // notebook meaning items due now
    int WordCnt = 0;   // as WordFuxiCnt
    int PhraseCnt = 0; // as PhraseFuxiCnt
};

// Fills `sums` for the book; on a failure (reported, 6215) the figures computed so far stay.
void GetLearnedSum(RecDB& rec, int bookID, LearnedSums& sums);
// Fills `counts` for the book; on a failure (reported, 6078) the counts computed so far stay.
void GetReviewCnt(RecDB& rec, int bookID, ReviewCounts& counts);
// Meaning items of kind 1 (words) or 2 (phrases) of the book due now; 0 on a failure (6073).
int hReviewMeanCnt(RecDB& rec, int bookID, EntryKind kind);
// The largest count of items met so far in any of the three learning items; 0 on a failure (6070).
int hLearnedCnt(RecDB& rec);

// Vocabulary points of the book: deleted meaning items plus a fifth of the familiarity of the
// others. Failures are thrown to the caller.
int hJifen(RecDB& rec, int bookID);
// Stores today's snapshot over all books: deleted meaning items (day + Sancu) and familiarity sum
// of all three items (day + Jifen). Failures are thrown to the caller.
void SaveJifen(RecDB& rec);
// The points earned on the day given as date text: 0.14 per answer saved that day plus the items
// deleted since the snapshot of the day before; never below 0. Failures (a text that is no date
// among them) are thrown to the caller.
int hJifen1(RecDB& rec, const QString& riqi);

// Memory rate: the average capped score per answer; 0 without answers or on a failure (6070).
float hJiyilu(RecDB& rec, const QString& userName);
// Memory capacity: 0 until the user's answer count has reached its cap of 8888, then
// 0.7 × (1 − reviews with errors / answers) + 0.3 × average capped score. 0 on a failure (6065).
float hJiyili(RecDB& rec, const QString& userName);

// Adds a test result dated today (6210 on a failure).
void SaveExam(RecDB& rec, const QString& userName, const QString& examGrade);
// The last 12 test results, newest first: result texts and dates as "2026年12月11日". On a
// failure (6240) the lists keep what was read.
void GetExamGrade(RecDB& rec, QStringList& examGrades, QStringList& examDates);
