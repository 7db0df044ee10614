// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

// One token of a line of English text as a screen drew it, with the x range (open at both ends)
// in which the pointer is on it.
struct WordBox {
    QString text;
    int left = 0;
    int right = 0;
};
using LineLayout = QList<WordBox>;

// The width in pixels of a text in the line's font.
using TextMeasure = std::function<int(const QString&)>;

// A line of English text (the example line of the learning screens and of preview, the question
// line of a test): the tokens drawn one after another from `originX` + 2, each followed by the
// width of a blank and the next token. A token's range
// reaches two pixels left of where it is drawn.
LineLayout LayOutExampleLine(const QStringList& tokens, int originX, const TextMeasure& width);

// The word under the pointer: its text (a leading double quote removed) and its position as the
// link tables count it (punctuation tokens not counted). Position 0 for no word: past the ends
// of the line, on a punctuation token or on a fill-in blank ("_…").
struct LineHit {
    QString text;
    int position = 0;
};
LineHit HitWordInLine(const LineLayout& layout, int x);
