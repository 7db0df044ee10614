// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Line icons drawn on a 24-unit grid and scaled into any square, in the manner of common UI icon
// sets: round caps and joins, a light fill inside closed shapes.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace imagegen {

enum class Icon {
    Cycle,
    Book,
    Bulb,
    Pencil,
    Headphones,
    Speaker,
    ChevronLeft,
    ChevronRight,
    Check,
    Cross,
    Trash,
    Return,
    Dot,
    Question,
    Chart,
    Magnifier,
    Clipboard,
    Info,
    Minus,
};

// Draws `icon` in `colour` into the square `box`; `stroke` is the line width in grid units.
void drawIcon(QPainter& p, Icon icon, const QRectF& box, const QColor& colour, qreal stroke = 2.0);

} // namespace imagegen
