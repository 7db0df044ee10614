// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small drawing helpers shared by all pictures: fonts, colour mixing, gradients, soft shadows,
// rounded boxes and centred captions.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace imagegen {

// The states a button picture is drawn in.
enum class Look { Normal, Hover, Pressed, Grey };

// Family of every caption drawn into a picture.
QString captionFamily();

QFont captionFont(qreal pixelSize, bool bold = false);

// a blended towards b by t (0 = a, 1 = b).
QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(const QColor& c, int alpha);

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom);

// A soft shadow under a rounded rectangle: `spread` pixels of falloff, moved down by `drop`.
void softShadow(QPainter& p, const QRectF& r, qreal radius, qreal spread, qreal drop, int alpha);

// A rounded box with a fill and a one-pixel edge (drawn on the half pixel, so it stays crisp).
void roundedBox(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill, const QColor& edge);

// A thin light line along the upper inner edge of a rounded box, the glint of a raised surface.
void topGlint(QPainter& p, const QRectF& r, qreal radius, int alpha);

void drawCaption(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour,
                 int flags = Qt::AlignCenter);

// Turns on antialiasing for shapes, text and scaled images.
void prepare(QPainter& p);

} // namespace imagegen
