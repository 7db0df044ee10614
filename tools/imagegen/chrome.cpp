// SPDX-License-Identifier: GPL-3.0-or-later

#include "chrome.h"

#include "hosts.h"
#include "icons.h"
#include "layout.h"
#include "palette.h"

#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace imagegen {

namespace {

// The name appears in the title band and again in the footer, where the motto follows it.
const QString ProductName = u"语汇宝盒"_s;
const QString Motto = u"快速又轻松"_s;
const QString MedalLabel = u"积分星级："_s;

// Title band: emblem, name and motto.
constexpr QRectF EmblemBox{10, 3, 23, 23};
// The name starts at x 40, right of the emblem box, which ends at x 33.
constexpr qreal NameLeft = 40;
constexpr qreal NameSize = 15;
constexpr qreal MottoSize = 11;
constexpr qreal MottoGap = 10;

// Tab row and hint row.
constexpr QColor TabRowTop{248, 251, 255};
constexpr QColor TabRowBottom{233, 240, 252};
// Each tab separator runs from y 37 to 50.
constexpr int TabSeparatorTop = 37;
constexpr int TabSeparatorBottom = 50;
constexpr QRectF HintFrame{6, 61, 988, 21};
constexpr qreal HintFrameRadius = 5;

// Bottom bar.
constexpr QColor BottomTop{246, 249, 255};
constexpr QColor BottomBottom{228, 236, 250};
// The groove lies at this row: a dark line, then a light line just below it.
constexpr int BottomGroove = 32;
constexpr qreal GrooveRight = 748;
constexpr qreal LabelSize = 12;
constexpr qreal FooterSize = 11;
// The footer box is 240 px wide and ends at this x, with its text aligned right.
constexpr qreal FooterRight = 984;

// Window buttons.
constexpr qreal WindowButtonRadius = 4;
constexpr qreal WindowIconSize = 14;

// Answer area.
constexpr qreal AnswerRadius = 6;
// Height of the rule across the answer area.
constexpr int AnswerDivider = 73;

// Floating strips.
constexpr int AccentWidth = 3;
// Height of the dotted line in the word popup.
constexpr int PopupDivider = 30;

// Three large white circles with alpha 10 to 14, clipped to the band. Two of them have centres
// above its top, so only their lower parts show.
void paintBandDecoration(QPainter& p, const QRectF& band) {
    // Large pale circles give the band some depth without drawing attention.
    p.save();
    p.setClipRect(band);
    p.setPen(Qt::NoPen);
    struct Bubble {
        QPointF centre;
        qreal radius;
        int alpha;
    };
    constexpr Bubble bubbles[] = {{{560, -40}, 70, 12}, {{690, 36}, 46, 10}, {{842, -64}, 110, 14}};
    for (const Bubble& b : bubbles) {
        p.setBrush(QColor(255, 255, 255, b.alpha));
        p.drawEllipse(b.centre, b.radius, b.radius);
    }
    p.restore();
}

} // namespace

// The emblem is drawn on a 24-unit grid scaled by the box width alone, so a box that is not square
// keeps the emblem's shape and it fills the width.
void paintEmblem(QPainter& p, const QRectF& box) {
    p.save();
    p.translate(box.topLeft());
    const qreal unit = box.width() / 24;
    p.scale(unit, unit);
    const QColor gold = palette::Gold;
    const QColor deep = palette::GoldDeep;
    const QColor outline = mix(deep, QColor(120, 60, 0), 0.35);

    // A word card with a letter rising out of the box, behind the lid.
    p.save();
    p.translate(12, 5.5);
    p.rotate(-9);
    p.setPen(QPen(palette::RoyalBlue, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-5.5, -5, 11, 9), 1.2, 1.2);
    p.setPen(QPen(palette::RoyalBlue, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{-2.4, 1.6}, {0, -3.2}, {2.4, 1.6}}));
    p.drawLine(QPointF(-1.3, -0.4), QPointF(1.3, -0.4));
    p.restore();

    p.setPen(QPen(outline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The body comes first, then the lid over its top, then a blue clasp across where they meet.
    p.setBrush(verticalGradient(QRectF(3, 12, 18, 10), mix(gold, Qt::white, 0.25), deep));
    p.drawRoundedRect(QRectF(3.5, 12, 17, 9.5), 2, 2);
    p.setBrush(verticalGradient(QRectF(2, 8, 20, 5), mix(gold, Qt::white, 0.6), gold));
    p.drawRoundedRect(QRectF(2.5, 8, 19, 5), 2, 2);
    p.setBrush(palette::RoyalBlue);
    p.setPen(QPen(mix(palette::Navy, Qt::white, 0.2), 0.8));
    p.drawRoundedRect(QRectF(10, 11, 4, 5), 1, 1);
    p.restore();
}

void paintTopBar(QPainter& p, QSize size) {
    const QRectF band(0, 0, size.width(), layout::TitleBandHeight);
    // The band gets its gradient and bubbles, then a faint white line along its top and a dark
    // line along its last row.
    p.fillRect(band, verticalGradient(band, palette::BandTop, palette::BandBottom));
    paintBandDecoration(p, band);
    p.fillRect(QRectF(0, 0, size.width(), 1), QColor(255, 255, 255, 70));
    p.fillRect(QRectF(0, band.bottom() - 1, size.width(), 1), QColor(20, 40, 120, 90));

    paintEmblem(p, EmblemBox);
    const QFont nameFont = captionFont(NameSize, true);
    const QFontMetricsF nameMetrics(nameFont);
    // The name box is exactly as wide as the name, so the motto follows 10 px after it. A dark
    // copy 1 px lower goes under the white name as a shadow.
    const QRectF nameBox(NameLeft, 0, nameMetrics.horizontalAdvance(ProductName), band.height());
    drawCaption(p, nameBox.translated(0, 1), ProductName, nameFont, QColor(20, 40, 120, 90),
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, nameBox, ProductName, nameFont, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, QRectF(nameBox.right() + MottoGap, 1, 200, band.height()), Motto, captionFont(MottoSize),
                QColor(255, 255, 255, 190), Qt::AlignLeft | Qt::AlignVCenter);

    const QRectF tabRow(0, layout::TabTop, size.width(), layout::TabRowBottom - layout::TabTop);
    p.fillRect(tabRow, verticalGradient(tabRow, TabRowTop, TabRowBottom));
    p.save();
    p.setPen(palette::Rule);
    // TabCount − 1 separators, one between each pair of tabs. The +0.5 centres the 1 px line on a
    // pixel column.
    for (int i = 1; i < layout::TabCount; ++i) {
        const qreal x = layout::TabLeft + i * layout::TabStep + 0.5;
        p.drawLine(QPointF(x, TabSeparatorTop), QPointF(x, TabSeparatorBottom));
    }
    p.restore();
    p.fillRect(QRectF(0, layout::TabRowBottom - 1, size.width(), 1), palette::Rule);

    // The hint row fills the rest of the picture below the tabs and holds the rounded hint frame.
    // A rule closes off the bottom row.
    const QRectF hintRow(0, layout::TabRowBottom, size.width(), size.height() - layout::TabRowBottom);
    p.fillRect(hintRow, palette::Page);
    roundedBox(p, HintFrame, HintFrameRadius, palette::Card, palette::CardEdge);
    p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), palette::Rule);
}

void paintBottomBar(QPainter& p, QSize size) {
    const QRectF all(0, 0, size.width(), size.height());
    p.fillRect(all, verticalGradient(all, BottomTop, BottomBottom));
    // A rule along the top row with a white highlight under it.
    p.fillRect(QRectF(0, 0, size.width(), 1), palette::Rule);
    p.fillRect(QRectF(0, 1, size.width(), 1), QColor(255, 255, 255, 200));

    // A groove between the status row and the medal row.
    p.fillRect(QRectF(layout::StatusLine.x() - 2, BottomGroove, GrooveRight, 1),
               withAlpha(palette::Rule, 150));
    p.fillRect(QRectF(layout::StatusLine.x() - 2, BottomGroove + 1, GrooveRight, 1),
               QColor(255, 255, 255, 180));

    // The label and the footer are both 20 px tall and centred on the medal row. The label fills
    // the space between the status line and the medals.
    const qreal medalMiddle = layout::MedalTop + layout::MedalSize.height() / 2.0;
    const QRectF labelBox(layout::StatusLine.x(), medalMiddle - 10,
                          layout::MedalLeft - layout::StatusLine.x(), 20);
    drawCaption(p, labelBox, MedalLabel, captionFont(LabelSize), palette::InkSoft,
                Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF footerBox(FooterRight - 240, medalMiddle - 10, 240, 20);
    drawCaption(p, footerBox, ProductName + u" · "_s + Motto, captionFont(FooterSize), palette::InkGrey,
                Qt::AlignRight | Qt::AlignVCenter);
}

void paintWindowButton(QPainter& p, QSize size, WindowButton button, Look look) {
    const QPoint at = button == WindowButton::Minimise ? layout::MinButton : layout::CloseButton;
    // Background comes from the top bar at the button's place. Normal draws no face, only the
    // icon.
    p.drawImage(0, 0, hostPatch(Host::TopBar, QRect(at, size)));
    const QRectF face(0, 0, size.width(), size.height());
    const bool close = button == WindowButton::Close;
    // When pressed, the icon moves 1 px down.
    const int press = look == Look::Pressed ? 1 : 0;
    if (look == Look::Hover)
        roundedBox(p, face, WindowButtonRadius, close ? palette::CloseRed : QColor(255, 255, 255, 56),
                   close ? mix(palette::CloseRed, Qt::white, 0.3) : QColor(255, 255, 255, 90));
    else if (look == Look::Pressed)
        roundedBox(p, face, WindowButtonRadius,
                   close ? mix(palette::CloseRed, Qt::black, 0.22) : QColor(10, 30, 110, 80),
                   QColor(10, 30, 110, 60));
    const QRectF icon(face.center().x() - WindowIconSize / 2, face.center().y() - WindowIconSize / 2 + press,
                      WindowIconSize, WindowIconSize);
    // The icon is slightly transparent (alpha 225) when Normal and opaque otherwise.
    drawIcon(p, close ? Icon::Cross : Icon::Minus, icon,
             QColor(255, 255, 255, look == Look::Normal ? 225 : 255), 2.6);
}

void paintAnswerArea(QPainter& p, QSize size) {
    // The picture is filled with the card colour first, so the corners outside the rounded box
    // show card colour.
    p.fillRect(QRectF(0, 0, size.width(), size.height()), palette::Card);
    const QRectF box(0, 0, size.width(), size.height());
    roundedBox(p, box, AnswerRadius, verticalGradient(box, QColor(252, 253, 255), QColor(243, 247, 254)),
               palette::CardEdge);
    // The rule is inset 8 px from each side.
    p.fillRect(QRectF(8, AnswerDivider, size.width() - 16, 1), withAlpha(palette::CardEdge, 200));
}

void paintHintStrip(QPainter& p, QSize size) {
    const QRectF all(0, 0, size.width(), size.height());
    // Slate gradient, a light line on top, a dark line at the bottom and a 3 px gold bar down the
    // left.
    p.fillRect(all, verticalGradient(all, palette::SlateTop, palette::SlateBottom));
    p.fillRect(QRectF(0, 0, size.width(), 1), QColor(255, 255, 255, 60));
    p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), QColor(20, 30, 60, 90));
    p.fillRect(QRectF(0, 0, AccentWidth, size.height()), palette::Gold);
}

void paintWordPopup(QPainter& p, QSize size) {
    const QRectF all(0, 0, size.width(), size.height());
    p.fillRect(all, verticalGradient(all, QColor(255, 255, 255), QColor(240, 245, 255)));
    // A 2 px blue bar runs along the top. The outline rectangle is inset 0.5 so its 1 px line
    // lands on whole pixels.
    p.fillRect(QRectF(0, 0, size.width(), 2), palette::RoyalBlue);
    p.save();
    p.setPen(QPen(withAlpha(palette::RoyalBlue, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    QPen dots(withAlpha(palette::FieldEdge, 200), 1, Qt::DotLine);
    p.setPen(dots);
    // The dotted line is inset 6 px at each side and offset 0.5 to sit on a pixel row.
    p.drawLine(QPointF(6, PopupDivider + 0.5), QPointF(size.width() - 6, PopupDivider + 0.5));
    p.restore();
}

} // namespace imagegen
