// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

class PaintSurface;

// The screen-text helpers: printing a text on a surface and measuring texts the way the screens
// lay them out.

// Prints `text` on `surface` with its top-left at (x, y), in `size` points, `colour`, bold or not,
// in `fontName` (empty means 宋体; 幼圆 becomes 宋体 when it is not installed). The surface keeps
// the text until it is cleared. A failure is reported with code 1490.
void DrawText(PaintSurface& surface, const QString& text, qreal size, const QColor& colour, int x, int y,
              bool bold = false, const QString& fontName = QString());

// Width in pixels of `text` in 宋体 at `size` points. An empty text measures 0 and every "&"
// counts as an "A". Only the sizes 11, 12, 13, 14, 15, 16, 18, 20 and 22 are applied; any other
// size measures with the size applied last (12 before the first call). Failure code 1340.
int TextWidth(const QString& text, qreal size, bool bold);

// Width in pixels of `text` in the bold phonetic font at `size` points.
int hPhonWidth(const QString& text, qreal size);

// The size TextWidth measures with for `size`, given the size applied before: a pure form of the
// size rule above.
qreal AppliedTextWidthSize(qreal size, qreal previous);
