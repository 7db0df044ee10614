// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningrules.h"

#include <QList>
#include <QString>

class Ask;

// The rules of the preview screen that need no widget: how long an entry stays on screen in auto
// play, which familiarity digit is current, what the entry's page shows.

// Auto play's two speeds.
enum class PlaySpeed { Fast = 1, Slow = 2 };

// Milliseconds an entry stays on screen in auto play: 220 per character of the headword and 120
// per character of the meaning, kept within 2.5 to 6 seconds; 4 seconds more when slow. A speed
// that is neither is reported (4110) and gives 0.
int hPlayInterval(const QString& word, const QString& cnMean, int playSpeed);

// The familiarity digit (0 to 5) that a familiarity falls on: d when d <= value < d + 1, the
// highest digit above it. -1 for a negative value (none set).
int FamiliarityDigit(float value);

// The digit of the familiarity row under x (pixels in the row's coordinates): 0 for 77..87, d for
// 77 + 20d .. 86 + 20d; -1 between and beside the digits.
int FamiliarityDigitAt(int x);
// Where digit `digit` of the familiarity row starts.
int FamiliarityDigitX(int digit);

// What the preview page shows of one entry.
struct PreviewPage {
    struct Piece {
        QString text;
        bool red = false;
    };
    qint32 number = 0;     // the entry number in its book
    QList<Piece> headword; // alternately dark blue and red by the memory aid's parts
    QString phonetic;      // without brackets; empty for none
    QString wordClass;
    QString meaning;
    QString exampleLabel;     // 【例句】 or 【搭配】; empty without an example
    QList<LineToken> example; // the English example, the entry's own words red
    QString cnSentence;
    QString memoryAid; // 【技巧】; empty for none
    QString notes;     // the note pane
};

// The headword cut into the parts of its etymon (blank-separated, brackets dropped), alternately
// plain and red; the whole word as one plain piece when there is no etymon or it does not fit.
QList<PreviewPage::Piece> HeadwordPieces(const QString& word, const QString& etymon);

// The notes under the entry: its typical example unless it is the one shown, its other meanings
// for a book entry, and while the learner is new to the book the note on other meanings.
struct PreviewNotes {
    QString firstEnSent;
    QString firstCnSent;
    QString otherMeanings;
    bool withRelayNote = false;
};
QString PreviewNotesText(const PreviewNotes& notes, const QString& shownEnSent);

// The whole page of `ask` with `notes` already composed.
PreviewPage ComposePreviewPage(const Ask& ask, const QString& notes);

// While the entry's title and the learner's previewed entries are both below this, the notes
// begin with the relay note.
inline constexpr int kRelayNoteBelow = 50;
