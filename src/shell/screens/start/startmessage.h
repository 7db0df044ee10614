// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bookfigures.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The message of the start page: a picture and up to three lines that praise, advise or announce
// a new medal. These functions choose the message from the learner's figures and lay it out; the
// main window reads the figures and draws the result.

inline constexpr QStringView kAdvicePicture = u"Advice.jpg";
inline constexpr QStringView kPraisePicture = u"Praise.jpg";
inline constexpr QStringView kFlowerPicture = u"Flower.jpg";
inline constexpr QStringView kCriticizePicture = u"Criticize.jpg";

struct StartMessage {
    QString text; // empty: no message
    QString picture;
    bool operator==(const StartMessage&) const = default;
};

// A medal award the book's points have reached: `count` suns, moons or stars (the largest unit
// reached). It is announced once per user; its option (for example "3Moon") remembers that.
struct MedalAward {
    enum class Unit { None, Star, Moon, Sun };
    Unit unit = Unit::None;
    int count = 0;

    bool reached() const { return unit != Unit::None && count > 0; }
    QString optionName() const;
    StartMessage message() const;
};

// The award `bookPoints` reach with the book's medal units; none for a book without stars.
MedalAward ReachedAward(int bookPoints, const MedalUnits& units);

// Up to this many learned meanings the learner is advised to preview first.
inline constexpr int kPreviewAdviceMaxLearned = 257;

// The advice to start with preview.
StartMessage PreviewAdvice();

// The day's verdict for a learner past the preview advice: `todayPoints` and `lastDayPoints` (the
// points of the last day of use) against the day's target. Praise when either day came near the
// target, advice or criticism by the last day's points, nothing when that day earned none.
StartMessage DailyMessage(int todayPoints, int lastDayPoints, int dailyTarget);

// The lines the message is drawn in: pieces of 44 characters, at most three; a piece that starts
// with a closing quotation mark, a comma or a full stop gives that mark to the line before.
QStringList StartMessageLines(const QString& text);

// Where the first line is drawn on the start page: lower the fewer lines there are.
int StartMessageTop(qsizetype lineCount);
