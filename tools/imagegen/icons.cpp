// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "paintkit.h"

#include <QPainterPath>
#include <QPolygonF>

namespace imagegen {

namespace {

// Side of the design square. drawIcon scales by box size over Grid, so in a 48-pixel box each unit
// becomes 2 pixels and (12, 12) lands at the box centre.
constexpr qreal Grid = 24;
// Opacity of the fill inside closed outlines.
constexpr int FillAlpha = 70;

void line(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2) {
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void polyline(QPainter& p, std::initializer_list<QPointF> points) {
    p.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

// Keeps the caller's stroke pen and fills with the colour's own alpha scaled by FillAlpha/255 in
// integer steps: alpha 255 gives 70, alpha 128 gives 128*70/255 = 35. The restore puts the brush
// back to NoBrush for later strokes.
void filledOutline(QPainter& p, const QPainterPath& path, const QColor& colour) {
    p.save();
    p.setBrush(withAlpha(colour, colour.alpha() * FillAlpha / 255));
    p.drawPath(path);
    p.restore();
}

// Full-colour brush under the current pen, so the shape is also stroked and grows by half the
// stroke width unless the caller clears the pen first.
void solid(QPainter& p, const QPainterPath& path, const QColor& colour) {
    p.save();
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

// Two 150-degree arcs of a ring centred on (12, 12), from 30 to 180 and from 210 to 360 degrees,
// leave gaps beside the left and right ends, where the two chevrons sit as arrowheads.
void drawCycle(QPainter& p) {
    const QRectF ring(5, 5, 14, 14);
    QPainterPath upper;
    upper.arcMoveTo(ring, 30);
    upper.arcTo(ring, 30, 150);
    QPainterPath lower;
    lower.arcMoveTo(ring, 210);
    lower.arcTo(ring, 210, 150);
    p.drawPath(upper);
    p.drawPath(lower);
    polyline(p, {{2.6, 9.6}, {5, 12.4}, {7.4, 9.8}});
    polyline(p, {{16.6, 14.2}, {19, 11.6}, {21.4, 14.4}});
}

// Two closed pages mirrored about the spine at x = 12, each with curved top and bottom edges and a
// straight outer edge.
void drawBook(QPainter& p, const QColor& colour) {
    QPainterPath left;
    left.moveTo(12, 7);
    left.cubicTo(9.5, 5.3, 6, 5, 3, 5.8);
    left.lineTo(3, 18.5);
    left.cubicTo(6, 17.7, 9.5, 18, 12, 19.7);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(12, 7);
    right.cubicTo(14.5, 5.3, 18, 5, 21, 5.8);
    right.lineTo(21, 18.5);
    right.cubicTo(18, 17.7, 14.5, 18, 12, 19.7);
    right.closeSubpath();
    filledOutline(p, left, colour);
    filledOutline(p, right, colour);
}

// The 280-degree arc leaves an opening from 230 to 310 degrees at the bottom of the glass; the
// path then runs to the neck at y = 17 and closes back to the arc start.
void drawBulb(QPainter& p, const QColor& colour) {
    const QRectF glass(5.5, 2.5, 13, 13);
    QPainterPath bulb;
    bulb.arcMoveTo(glass, -50);
    bulb.arcTo(glass, -50, 280);
    bulb.lineTo(9.6, 17);
    bulb.lineTo(14.4, 17);
    bulb.closeSubpath();
    filledOutline(p, bulb, colour);
    line(p, 9.6, 19.3, 14.4, 19.3);
    line(p, 10.6, 21.5, 13.4, 21.5);
    polyline(p, {{10, 12}, {11, 10.2}, {12, 12}, {13, 10.2}, {14, 12}});
}

void drawPencil(QPainter& p, const QColor& colour) {
    QPainterPath body;
    body.addPolygon(QPolygonF({{4, 20}, {4.8, 15.6}, {15.6, 4.8}, {19.2, 8.4}, {8.4, 19.2}}));
    body.closeSubpath();
    filledOutline(p, body, colour);
    // Runs parallel to the square end edge from (15.6, 4.8) to (19.2, 8.4), marking off a band of
    // the body.
    line(p, 13.4, 7, 17, 10.6);
    QPainterPath tip;
    tip.addPolygon(QPolygonF({{4, 20}, {4.5, 17.4}, {6.6, 19.5}}));
    tip.closeSubpath();
    solid(p, tip, colour);
}

void drawHeadphones(QPainter& p, const QColor& colour) {
    const QRectF band(4, 4.5, 16, 16);
    QPainterPath arc;
    arc.arcMoveTo(band, 180);
    // A -180 degree span runs clockwise from the left point over the top to the right point,
    // forming the head band.
    arc.arcTo(band, 180, -180);
    p.drawPath(arc);
    QPainterPath cups;
    cups.addRoundedRect(QRectF(2.8, 12.5, 5.2, 8), 1.8, 1.8);
    cups.addRoundedRect(QRectF(16, 12.5, 5.2, 8), 1.8, 1.8);
    solid(p, cups, colour);
}

void drawSpeaker(QPainter& p, const QColor& colour) {
    QPainterPath box;
    box.addPolygon(QPolygonF({{3.5, 9.5}, {7.5, 9.5}, {12.5, 5.2}, {12.5, 18.8}, {7.5, 14.5}, {3.5, 14.5}}));
    box.closeSubpath();
    filledOutline(p, box, colour);
    // Both sound arcs are symmetric about 0 degrees, so they open to the right of the cone.
    QPainterPath near;
    near.arcMoveTo(QRectF(10.2, 8.4, 7.4, 7.2), -42);
    near.arcTo(QRectF(10.2, 8.4, 7.4, 7.2), -42, 84);
    QPainterPath far;
    far.arcMoveTo(QRectF(7.5, 4.5, 14.5, 15), -48);
    far.arcTo(QRectF(7.5, 4.5, 14.5, 15), -48, 96);
    p.drawPath(near);
    p.drawPath(far);
}

void drawTrash(QPainter& p, const QColor& colour) {
    line(p, 4.5, 7, 19.5, 7);
    polyline(p, {{9.5, 7}, {9.5, 4.5}, {14.5, 4.5}, {14.5, 7}});
    QPainterPath can;
    // The can polygon is left open at its top; that edge lies on the lid line at y = 7.
    can.addPolygon(QPolygonF({{6.3, 7}, {7.4, 20}, {16.6, 20}, {17.7, 7}}));
    filledOutline(p, can, colour);
    line(p, 10.2, 10.5, 10.2, 16.5);
    line(p, 13.8, 10.5, 13.8, 16.5);
}

// One bent stroke: down from (19, 5.5), a quadratic corner, then left to (6, 14), where the
// chevron forms the arrowhead.
void drawReturn(QPainter& p) {
    QPainterPath bend;
    bend.moveTo(19, 5.5);
    bend.lineTo(19, 10.5);
    bend.quadTo(19, 14, 15.5, 14);
    bend.lineTo(6, 14);
    p.drawPath(bend);
    polyline(p, {{9.8, 10.2}, {6, 14}, {9.8, 17.8}});
}

void drawQuestion(QPainter& p, const QColor& colour) {
    QPainterPath hook;
    hook.moveTo(8.2, 8.8);
    hook.cubicTo(8.2, 4.6, 15.8, 4.4, 15.8, 8.9);
    hook.cubicTo(15.8, 11.8, 12, 12.1, 12, 15.2);
    p.drawPath(hook);
    QPainterPath dot;
    dot.addEllipse(QPointF(12, 19.2), 1.5, 1.5);
    p.save();
    // With no pen the dot keeps its 1.5 radius instead of growing by the stroke; the restore
    // brings the pen back.
    p.setPen(Qt::NoPen);
    solid(p, dot, colour);
    p.restore();
}

void drawChart(QPainter& p, const QColor& colour) {
    QPainterPath bars;
    // Bars of heights 7, 12 and 16 share the bottom edge y = 20, one unit above the baseline.
    bars.addRoundedRect(QRectF(4, 13, 4, 7), 1, 1);
    bars.addRoundedRect(QRectF(10, 8, 4, 12), 1, 1);
    bars.addRoundedRect(QRectF(16, 4, 4, 16), 1, 1);
    filledOutline(p, bars, colour);
    line(p, 2.5, 21, 21.5, 21);
}

void drawMagnifier(QPainter& p, const QColor& colour) {
    QPainterPath lens;
    lens.addEllipse(QPointF(10.5, 10.5), 6.2, 6.2);
    filledOutline(p, lens, colour);
    QPen handle = p.pen();
    // The handle is half again as thick as the stroke. It starts at (15.3, 15.3), about 6.8 units
    // from the lens centre, just outside the 6.2 rim.
    handle.setWidthF(handle.widthF() * 1.5);
    p.save();
    p.setPen(handle);
    line(p, 15.3, 15.3, 20, 20);
    p.restore();
}

void drawClipboard(QPainter& p, const QColor& colour) {
    QPainterPath board;
    board.addRoundedRect(QRectF(5, 4.5, 14, 16.5), 2, 2);
    filledOutline(p, board, colour);
    QPainterPath clip;
    // The clip spans y 2.8 to 6.2, so it overlaps the board's top edge at 4.5.
    clip.addRoundedRect(QRectF(9, 2.8, 6, 3.4), 1, 1);
    solid(p, clip, colour);
    polyline(p, {{8.5, 13}, {11, 15.5}, {15.5, 10.5}});
}

void drawInfo(QPainter& p, const QColor& colour) {
    QPainterPath ring;
    ring.addEllipse(QPointF(12, 12), 9, 9);
    filledOutline(p, ring, colour);
    line(p, 12, 11, 12, 16.5);
    QPainterPath dot;
    dot.addEllipse(QPointF(12, 7.8), 1.3, 1.3);
    p.save();
    p.setPen(Qt::NoPen);
    solid(p, dot, colour);
    p.restore();
}

} // namespace

// Maps the 24-unit grid onto box; a box that is not square stretches the icon. The pen is set
// after the scale and is not cosmetic, so stroke is in grid units: 2.0 in a 48-pixel box draws 4
// pixels. The final restore undoes transform, pen and brush for the caller.
void drawIcon(QPainter& p, Icon icon, const QRectF& box, const QColor& colour, qreal stroke) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / Grid, box.height() / Grid);
    p.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Open polylines and arcs need no brush; only filledOutline and solid set one, each inside its
    // own save and restore.
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case Icon::Cycle:
        drawCycle(p);
        break;
    case Icon::Book:
        drawBook(p, colour);
        break;
    case Icon::Bulb:
        drawBulb(p, colour);
        break;
    case Icon::Pencil:
        drawPencil(p, colour);
        break;
    case Icon::Headphones:
        drawHeadphones(p, colour);
        break;
    case Icon::Speaker:
        drawSpeaker(p, colour);
        break;
    case Icon::ChevronLeft:
        polyline(p, {{14.5, 6}, {8.5, 12}, {14.5, 18}});
        break;
    case Icon::ChevronRight:
        polyline(p, {{9.5, 6}, {15.5, 12}, {9.5, 18}});
        break;
    case Icon::Check:
        polyline(p, {{5, 12.5}, {10, 17.3}, {19, 7.2}});
        break;
    case Icon::Cross:
        line(p, 6.5, 6.5, 17.5, 17.5);
        line(p, 17.5, 6.5, 6.5, 17.5);
        break;
    case Icon::Trash:
        drawTrash(p, colour);
        break;
    case Icon::Return:
        drawReturn(p);
        break;
    case Icon::Dot: {
        QPainterPath dot;
        dot.addEllipse(QPointF(12, 12), 3.2, 3.2);
        solid(p, dot, colour);
        break;
    }
    case Icon::Question:
        drawQuestion(p, colour);
        break;
    case Icon::Chart:
        drawChart(p, colour);
        break;
    case Icon::Magnifier:
        drawMagnifier(p, colour);
        break;
    case Icon::Clipboard:
        drawClipboard(p, colour);
        break;
    case Icon::Info:
        drawInfo(p, colour);
        break;
    case Icon::Minus:
        line(p, 6.5, 12, 17.5, 12);
        break;
    }
    p.restore();
}

} // namespace imagegen
