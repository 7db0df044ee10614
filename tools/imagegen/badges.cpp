// SPDX-License-Identifier: GPL-3.0-or-later

#include "badges.h"

#include "hosts.h"
#include "icons.h"
#include "layout.h"
#include "paintkit.h"
#include "palette.h"

#include <cmath>
#include <numbers>
#include <QPainterPath>
#include <QRadialGradient>

namespace imagegen {

namespace {

// One whole turn in radians, used to space the sun rays evenly.
constexpr qreal FullTurn = 2 * std::numbers::pi;

// Medals (18 x 18).
constexpr QPointF MedalCentre{9, 9};
// Eight rays 45° apart. Each runs from radius 6.2 to 8.4, leaving a 1.3 gap between the rays and
// the disc of radius 4.9.
constexpr int SunRays = 8;
constexpr qreal SunDisc = 4.9;
constexpr qreal SunRayInner = 6.2;
constexpr qreal SunRayOuter = 8.4;
constexpr qreal MoonRadius = 7.6;
// The bite circle sits 4.2 right of and 2.6 above the centre, since y grows downward. Subtracting
// it from the moon disc leaves a crescent that opens to the upper right.
constexpr QPointF MoonBite{4.2, -2.6};
constexpr qreal MoonBiteRadius = 6.2;
// Tip and notch radii of the five-pointed medal star.
constexpr qreal StarOuter = 8.6;
constexpr qreal StarInner = 3.7;

// Marks (30 x 30).
constexpr QPointF MarkCentre{15, 15};
// The badge disc of radius 12.5 leaves 2.5 px spare in the 30 px picture, and its 17 px glyph fits
// inside it. Stroke marks have no disc, so their 27 px glyph almost fills the picture.
constexpr qreal BadgeRadius = 12.5;
constexpr qreal BadgeGlyph = 17;
constexpr qreal StrokeGlyph = 27;

// Message pictures (100 x 100).
constexpr QPointF MessageCentre{50, 50};
// The backdrop leaves a 3 px margin in the 100 px picture, and the face sits well inside it.
constexpr qreal BackdropRadius = 47;
constexpr qreal FaceRadius = 35;

// Builds a closed star with `points` tips by alternating between the outer and inner radius every
// π/points radians. It starts straight up at −π/2. For example, 5 points give 10 corners 36°
// apart, and 4 points give 8 corners 45° apart.
QPainterPath starPath(const QPointF& centre, qreal outer, qreal inner, int points = 5) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF corner = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

// A four-pointed twinkle used around the message pictures.
void twinkle(QPainter& p, const QPointF& centre, qreal size, const QColor& colour) {
    // The painter is saved and restored so the caller's pen and brush survive.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // An inner radius of 0.3 of the size makes the four arms thin and sharp.
    p.drawPath(starPath(centre, size, size * 0.3, 4));
    p.restore();
}

// The focal point is moved up and left by 0.35 and 0.45 of the radius. The bright `light` colour
// therefore sits toward the upper left, shading through `mid` at 60% to `edge` at the rim, like a
// lit ball. For example, with radius 10 the bright spot is 3.5 left of and 4.5 above the centre.
QRadialGradient litSphere(const QPointF& centre, qreal radius, const QColor& light, const QColor& mid,
                          const QColor& edge) {
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.35, radius * 0.45));
    g.setColorAt(0, light);
    g.setColorAt(0.6, mid);
    g.setColorAt(1, edge);
    return g;
}

void paintSun(QPainter& p) {
    const QColor deep = palette::GoldDeep;
    // The rays are drawn first with a round-capped 1.5 pen. Then the pen changes to the thinner
    // disc outline.
    p.setPen(QPen(deep, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < SunRays; ++i) {
        const qreal angle = FullTurn * i / SunRays;
        const QPointF dir(std::cos(angle), std::sin(angle));
        p.drawLine(MedalCentre + dir * SunRayInner, MedalCentre + dir * SunRayOuter);
    }
    p.setPen(QPen(mix(deep, Qt::black, 0.1), 0.8));
    // The disc fades from pale yellow through gold to deep gold at its rim.
    p.setBrush(litSphere(MedalCentre, SunDisc, QColor(255, 244, 170), palette::Gold, deep));
    p.drawEllipse(MedalCentre, SunDisc, SunDisc);
}

void paintMoon(QPainter& p) {
    QPainterPath disc;
    disc.addEllipse(MedalCentre, MoonRadius, MoonRadius);
    QPainterPath bite;
    bite.addEllipse(MedalCentre + MoonBite, MoonBiteRadius, MoonBiteRadius);
    // The crescent is a single path, so one pen outlines both its outer and inner curves.
    const QPainterPath crescent = disc.subtracted(bite);
    p.setPen(QPen(palette::SilverDeep, 0.9));
    p.setBrush(litSphere(MedalCentre, MoonRadius, Qt::white, palette::Silver, palette::SilverDeep));
    p.drawPath(crescent);
}

void paintStar(QPainter& p) {
    // The star is moved down 0.6 to balance it. Its top tip reaches 8.6 above its centre, but its
    // lower tips reach only 8.6·sin 54° ≈ 6.96 below, so unshifted it would sit about 0.8 too
    // high.
    const QPainterPath star = starPath(MedalCentre + QPointF(0, 0.6), StarOuter, StarInner);
    p.setPen(QPen(mix(palette::GoldDeep, Qt::black, 0.05), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient stays centred on MedalCentre, not on the shifted star centre.
    p.setBrush(
        litSphere(MedalCentre, StarOuter, QColor(255, 250, 200), QColor(255, 214, 60), palette::GoldDeep));
    p.drawPath(star);
}

// How a mark is drawn. `badge` true means a lit disc with a white glyph; false means a coloured
// glyph stroke with a drop shadow.
struct MarkStyle {
    QColor colour;
    Icon glyph;
    bool badge;
};

// Meaning marks get a badge and typed marks do not. Quick, slow and wrong choose the colour, and
// only the wrong marks use a cross. A value outside the enum gets a value-initialised style, whose
// badge is false.
MarkStyle styleOf(Mark mark) {
    switch (mark) {
    case Mark::MeaningQuick:
        return {palette::Right, Icon::Check, true};
    case Mark::TypedQuick:
        return {palette::Right, Icon::Check, false};
    case Mark::MeaningSlow:
        return {palette::Slow, Icon::Check, true};
    case Mark::TypedSlow:
        return {palette::Slow, Icon::Check, false};
    case Mark::MeaningWrong:
        return {palette::Wrong, Icon::Cross, true};
    case Mark::TypedWrong:
        return {palette::Wrong, Icon::Cross, false};
    }
    return {};
}

// The backdrop shades from the tint mixed with white at the centre to the plain tint at the rim.
// The radius is shrunk by 0.5 so the 1 px outline stays inside the 47 px circle.
void backdrop(QPainter& p, const QColor& tint) {
    p.save();
    p.setPen(QPen(mix(tint, Qt::white, 0.1), 1));
    QRadialGradient g(MessageCentre, BackdropRadius);
    g.setColorAt(0, mix(tint, Qt::white, 0.6));
    g.setColorAt(1, tint);
    p.setBrush(g);
    p.drawEllipse(MessageCentre, BackdropRadius - 0.5, BackdropRadius - 0.5);
    p.restore();
}

// A translucent shadow ellipse, 2.5 lower and 1 px flatter, goes under the face. The gradient's
// rim stop lies halfway between `mid` and `edge`, so the outline stroke stays darker than the
// fill.
void face(QPainter& p, const QPointF& centre, const QColor& light, const QColor& mid, const QColor& edge) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(palette::Shadow, 30));
    p.drawEllipse(centre + QPointF(0, 2.5), FaceRadius, FaceRadius - 1);
    p.setPen(QPen(edge, 1.6));
    p.setBrush(litSphere(centre, FaceRadius, light, mid, mix(mid, edge, 0.5)));
    p.drawEllipse(centre, FaceRadius, FaceRadius);
    p.restore();
}

void paintPraise(QPainter& p) {
    backdrop(p, QColor(255, 238, 196));
    // The face is set 2 px below the picture centre.
    const QPointF c(50, 52);
    face(p, c, QColor(255, 246, 190), QColor(255, 206, 72), QColor(224, 150, 30));
    const QColor brown(110, 62, 20);
    p.setPen(QPen(brown, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Eyes closed with joy.
    for (const qreal x : {38.0, 62.0}) {
        QPainterPath eye;
        eye.moveTo(x - 6, 47);
        eye.quadTo(x, 39, x + 6, 47);
        p.drawPath(eye);
    }
    p.setPen(Qt::NoPen);
    // Semi-transparent pink ovals make the cheeks.
    p.setBrush(QColor(255, 130, 120, 110));
    p.drawEllipse(QPointF(30, 58), 6, 4);
    p.drawEllipse(QPointF(70, 58), 6, 4);
    // The top lip dips slightly; the path then curves down to y 76 and back, forming an open grin.
    QPainterPath mouth;
    mouth.moveTo(36, 57);
    mouth.quadTo(50, 60, 64, 57);
    mouth.quadTo(62, 76, 50, 76);
    mouth.quadTo(38, 76, 36, 57);
    p.setPen(QPen(brown, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 52, 36));
    p.drawPath(mouth);
    p.save();
    // Clipping to the mouth keeps only the upper part of the tongue ellipse. Its centre at y 77
    // lies below the mouth's lowest point at 76.
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 120, 120));
    p.drawEllipse(QPointF(50, 77), 9, 6);
    p.restore();
    twinkle(p, QPointF(15, 20), 6, palette::Gold);
    twinkle(p, QPointF(86, 18), 4.5, palette::GoldDeep);
    twinkle(p, QPointF(88, 82), 5, palette::Gold);
}

void paintCriticism(QPainter& p) {
    backdrop(p, QColor(222, 230, 248));
    const QPointF c(50, 52);
    face(p, c, QColor(246, 248, 255), QColor(206, 218, 244), QColor(128, 148, 200));
    const QColor ink(52, 62, 98);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    // The brows slant with their inner ends lower, at y 42 against 38 outside.
    p.drawLine(QPointF(31, 38), QPointF(43, 42));
    p.drawLine(QPointF(69, 38), QPointF(57, 42));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(39, 49), 3.4, 3.8);
    p.drawEllipse(QPointF(61, 49), 3.4, 3.8);
    // White catchlights sit up and right of each pupil.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(40.2, 47.8), 1.1, 1.1);
    p.drawEllipse(QPointF(62.2, 47.8), 1.1, 1.1);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(39, 69);
    // The control point lies above the ends, so the mouth curves down into a frown.
    mouth.quadTo(50, 60, 61, 69);
    p.drawPath(mouth);
    // A drop of sweat at the temple.
    QPainterPath drop;
    // A teardrop whose point is at the top, drawn as two mirrored cubic curves.
    drop.moveTo(77, 28);
    drop.cubicTo(73, 35, 72, 39, 77, 40);
    drop.cubicTo(82, 39, 81, 35, 77, 28);
    p.setPen(QPen(QColor(70, 140, 220), 1.2));
    p.setBrush(QColor(150, 200, 255));
    p.drawPath(drop);
}

void paintAdvice(QPainter& p) {
    backdrop(p, QColor(214, 240, 236));
    const QPointF bulbCentre(50, 44);
    const qreal glass = 22;
    p.save();
    p.setPen(Qt::NoPen);
    // The glow reaches 1.9 times the glass radius and fades to full transparency.
    QRadialGradient glow(bulbCentre, glass * 1.9);
    glow.setColorAt(0, QColor(255, 236, 140, 170));
    glow.setColorAt(1, QColor(255, 236, 140, 0));
    p.setBrush(glow);
    p.drawEllipse(bulbCentre, glass * 1.9, glass * 1.9);
    p.restore();

    p.setPen(QPen(QColor(232, 166, 30), 3, Qt::SolidLine, Qt::RoundCap));
    // Five rays 30° apart, from −150° to −30°, which all point upward because y grows downward.
    // Each starts 5 beyond the glass and is 6 long.
    for (const qreal angle : {-150.0, -120.0, -90.0, -60.0, -30.0}) {
        const qreal a = qDegreesToRadians(angle);
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(bulbCentre + dir * (glass + 5), bulbCentre + dir * (glass + 11));
    }

    QPainterPath bulb;
    const QRectF glassBox(bulbCentre.x() - glass, bulbCentre.y() - glass, 2 * glass, 2 * glass);
    // The arc starts at −55° (lower right, at about (62.6, 62)) and sweeps 290° counter-clockwise
    // to 235° (lower left). This leaves a 70° gap at the bottom, which the two lines to (41, 74)
    // and (59, 74) and the closing line turn into the neck.
    bulb.arcMoveTo(glassBox, -55);
    bulb.arcTo(glassBox, -55, 290);
    bulb.lineTo(41, 74);
    bulb.lineTo(59, 74);
    bulb.closeSubpath();
    p.setPen(QPen(QColor(214, 146, 20), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(
        litSphere(bulbCentre, glass, QColor(255, 252, 220), QColor(255, 222, 92), QColor(246, 180, 40)));
    p.drawPath(bulb);
    p.setPen(QPen(QColor(200, 120, 10), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A zigzag filament inside the glass.
    p.drawPolyline(QPolygonF({{43, 62}, {46, 52}, {50, 60}, {54, 52}, {57, 62}}));

    const QColor metal(120, 136, 170);
    p.setPen(Qt::NoPen);
    // The gradient box is 1 px taller than the screw base drawn in it. Two light lines across the
    // base suggest threads, and a darker cap goes below.
    p.setBrush(verticalGradient(QRectF(40, 74, 20, 14), QColor(176, 188, 214), metal));
    p.drawRoundedRect(QRectF(40, 74, 20, 13), 3, 3);
    p.setPen(QPen(QColor(236, 240, 248), 1.4));
    p.drawLine(QPointF(41.5, 78.5), QPointF(58.5, 78.5));
    p.drawLine(QPointF(41.5, 82.5), QPointF(58.5, 82.5));
    p.setPen(Qt::NoPen);
    p.setBrush(metal.darker(115));
    p.drawRoundedRect(QRectF(45, 86.5, 10, 4), 2, 2);
}

void paintFlower(QPainter& p) {
    backdrop(p, QColor(253, 226, 234));
    const QColor stem(70, 160, 90);
    p.setPen(QPen(stem, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stalk;
    stalk.moveTo(50, 50);
    // The stalk starts at the flower's heart, so the petals and centre drawn later cover its top.
    stalk.cubicTo(50, 66, 46, 78, 48, 92);
    p.drawPath(stalk);
    p.setPen(QPen(stem.darker(115), 1));
    p.setBrush(verticalGradient(QRectF(26, 64, 24, 16), QColor(140, 210, 130), stem));
    QPainterPath leftLeaf;
    leftLeaf.moveTo(48, 78);
    leftLeaf.cubicTo(40, 64, 28, 66, 24, 70);
    leftLeaf.cubicTo(30, 78, 40, 82, 48, 78);
    p.drawPath(leftLeaf);
    QPainterPath rightLeaf;
    rightLeaf.moveTo(49, 84);
    rightLeaf.cubicTo(56, 70, 68, 70, 74, 73);
    rightLeaf.cubicTo(68, 82, 58, 88, 49, 84);
    p.drawPath(rightLeaf);

    const QPointF heart(50, 38);
    constexpr int Petals = 6;
    // Each petal is drawn in a frame moved to the heart and turned 60° further than the last. The
    // same ellipse above the origin therefore lands all the way round. save/restore resets the
    // transform for every petal.
    for (int i = 0; i < Petals; ++i) {
        p.save();
        p.translate(heart);
        p.rotate(360.0 * i / Petals);
        QRadialGradient petal(QPointF(0, -12), 14);
        petal.setColorAt(0, QColor(255, 196, 214));
        petal.setColorAt(1, QColor(240, 86, 128));
        p.setPen(QPen(QColor(214, 64, 104), 1));
        p.setBrush(petal);
        p.drawEllipse(QPointF(0, -13), 8.5, 13);
        p.restore();
    }
    p.setPen(QPen(QColor(220, 150, 20), 1.2));
    // The centre disc covers the inner ends of the petals.
    p.setBrush(litSphere(heart, 8, QColor(255, 246, 170), QColor(255, 206, 60), QColor(236, 160, 30)));
    p.drawEllipse(heart, 8, 8);
    twinkle(p, QPointF(16, 22), 5.5, palette::Gold);
    twinkle(p, QPointF(84, 20), 4, palette::Gold);
    twinkle(p, QPointF(85, 60), 5, QColor(255, 150, 180));
}

} // namespace

void paintMedal(QPainter& p, QSize size, Medal medal) {
    // The matching patch of the bottom bar is copied in first so the medal shows its real
    // background. `size` only sets how much background is copied; the medal itself is drawn in
    // fixed 18 x 18 coordinates.
    p.drawImage(0, 0, hostPatch(Host::BottomBar, QRect(QPoint(layout::MedalLeft, layout::MedalTop), size)));
    p.save();
    switch (medal) {
    case Medal::Sun:
        paintSun(p);
        break;
    case Medal::Moon:
        paintMoon(p);
        break;
    case Medal::Star:
        paintStar(p);
        break;
    }
    p.restore();
}

void paintMark(QPainter& p, QSize size, Mark mark) {
    // The answer-area background under the mark's place comes first, as for the medals.
    p.drawImage(0, 0, hostPatch(Host::AnswerArea, QRect(layout::MarkPlace, size)));
    const MarkStyle style = styleOf(mark);
    // Badge: a translucent shadow disc, 1.2 lower and 0.6 larger, then the lit disc, then the
    // white glyph.
    if (style.badge) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(palette::Shadow, 40));
        p.drawEllipse(MarkCentre + QPointF(0, 1.2), BadgeRadius + 0.6, BadgeRadius + 0.6);
        p.setBrush(litSphere(MarkCentre, BadgeRadius, mix(style.colour, Qt::white, 0.45), style.colour,
                             mix(style.colour, Qt::black, 0.18)));
        p.drawEllipse(MarkCentre, BadgeRadius, BadgeRadius);
        p.restore();
        const QRectF glyph(MarkCentre.x() - BadgeGlyph / 2, MarkCentre.y() - BadgeGlyph / 2, BadgeGlyph,
                           BadgeGlyph);
        drawIcon(p, style.glyph, glyph, Qt::white, 3.4);
    } else {
        // Stroke: a translucent copy of the glyph 1 px lower goes first, then the coloured glyph
        // over it.
        const QRectF glyph(MarkCentre.x() - StrokeGlyph / 2, MarkCentre.y() - StrokeGlyph / 2, StrokeGlyph,
                           StrokeGlyph);
        drawIcon(p, style.glyph, glyph.translated(0, 1), withAlpha(palette::Shadow, 40), 3.6);
        drawIcon(p, style.glyph, glyph, style.colour, 3.2);
    }
}

void paintMessage(QPainter& p, QSize size, Message message) {
    // The message picture's place is given relative to the start page, so both top-left corners
    // are added to find it in the learning panel.
    const QPoint at = layout::StartPage.topLeft() + layout::MessagePicture.topLeft();
    p.drawImage(0, 0, hostPatch(Host::LearningPanel, QRect(at, size)));
    p.save();
    switch (message) {
    case Message::Advice:
        paintAdvice(p);
        break;
    case Message::Praise:
        paintPraise(p);
        break;
    case Message::Flower:
        paintFlower(p);
        break;
    case Message::Criticism:
        paintCriticism(p);
        break;
    }
    p.restore();
}

} // namespace imagegen
