// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "intervalmodel.h"

#include <QDateTime>

// The learning history of one item between groups: the columns of its record that the answer save
// writes and the next composition copies into the question.
struct ItemRecord {
    int Cs = 0;
    qint32 Jg = 0;
    qint32 Pjg = 0;
    float Suxi = 0.0f;
    float Jfs = 0.0f;
    float Ljf = 0.0f;
    float Pjf = 0.0f;
    float Sk = 0.0f;
    bool Hg = false;
    QDateTime Riqi1; // last save (taken into learning, before the first answer)
    QDateTime Riqi2; // due
};

// The question a group composed at `now` asks: `entry` (identity and content) with the history
// of `record` copied in as the composition does it, a fresh group score of 1 and no progress.
Ask ComposedAsk(const Ask& entry, const ItemRecord& record, const QDateTime& now);

// The record after the answer save wrote `outcome`: scores and familiarity with the three
// decimals their columns keep, the times as date numbers (to the minute).
void WriteOutcome(ItemRecord& record, const ResultOutcome& outcome);
