// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class PaintSurface;

// A column picture printed on a surface: a caption with a summary at the right end of its line,
// one column per value on a common scale, labels under some columns and an optional target drawn
// as a line across.
struct BarChart {
    QString caption;
    QString summary;
    QList<int> values;
    QStringList labels;          // under the columns; an empty label leaves its column bare
    int target = 0;              // 0: no target line
    QList<QColor> columnColours; // one per value
};

// Prints `chart` inside `area` of `surface`: the caption and summary on its first line, the
// columns on a baseline above the labels, scaled so that the largest value (or the target) fills
// the height. The scale's top value is written at the left of the columns.
void PrintBarChart(PaintSurface& surface, const QRect& area, const BarChart& chart);

// Prints one horizontal bar at `origin` (left end, top), `maxLength` long for `value` == `scale`.
void PrintBar(PaintSurface& surface, QPoint origin, int value, int scale, int maxLength, int thickness,
              const QColor& colour);
