// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintkit.h"

#include "palette.h"

#include <QPainterPath>
#include <QString>

using namespace Qt::StringLiterals;

namespace imagegen {

// The single face for captions; main refuses to run when it is not installed, and captionFont asks
// for it.
QString captionFamily() {
    return u"Noto Sans CJK SC"_s;
}

QFont captionFont(qreal pixelSize, bool bold) {
    QFont font;
    font.setFamilies({captionFamily()});
    // Pixel sizes are whole numbers: 12.6 becomes 13.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Linear blend per channel, alpha included, then rounded: t = 0 gives a, t = 1 gives b, and red 0
// to 255 at t = 0.25 gives qRound(63.75) = 64.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    const auto blend = [t](int x, int y) { return qRound(x + (y - x) * t); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()),
                  blend(a.alpha(), b.alpha()));
}

QColor withAlpha(const QColor& c, int alpha) {
    QColor result = c;
    result.setAlpha(alpha);
    return result;
}

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void softShadow(QPainter& p, const QRectF& r, qreal radius, qreal spread, qreal drop, int alpha) {
    // Layers of growing rounded rectangles: the inside receives every layer, the outer rim only
    // the last one, which gives a falloff close enough to a blur at these small sizes.
    const int layers = qMax(1, qRound(spread * 2));
    p.save();
    p.setPen(Qt::NoPen);
    const QColor shade(palette::Shadow);
    // Largest layer first. With spread 3 there are 6 layers, each at alpha/6; for alpha 60 the
    // centre is covered six times at 10, the outer rim once. qMax keeps each layer at least 1 when
    // alpha is below the layer count.
    for (int i = layers; i >= 1; --i) {
        const qreal grow = spread * i / layers;
        // drop shifts every layer down, so more shadow shows below the shape than above it.
        const QRectF layer = r.adjusted(-grow, -grow + drop, grow, grow + drop);
        p.setBrush(withAlpha(shade, qMax(1, alpha / layers)));
        p.drawRoundedRect(layer, radius + grow, radius + grow);
    }
    p.restore();
}

void roundedBox(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill, const QColor& edge) {
    p.save();
    p.setBrush(fill);
    if (edge.alpha() == 0)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(edge, 1));
    // The half-pixel inset centres the 1-pixel edge on the outermost pixel row inside r instead of
    // splitting it across r's border.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void topGlint(QPainter& p, const QRectF& r, qreal radius, int alpha) {
    p.save();
    QPainterPath outer;
    outer.addRoundedRect(r.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    QPainterPath lower;
    lower.addRoundedRect(r.adjusted(1, 2, -1, -1), radius - 1, radius - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    // The inner rectangle starts one pixel lower, so the difference is a 1-pixel sliver along the
    // top curve, white at the given alpha.
    p.drawPath(outer.subtracted(lower));
    p.restore();
}

void drawCaption(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour,
                 int flags) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

void prepare(QPainter& p) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

} // namespace imagegen
