// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabmarker.h"

#include "screentext.h"
#include "shellcolours.h"
#include "tabs.h"
#include "vocabulary.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Used for the rounded corners and to inset the pressed marker's top line so it stays clear of the
// corners.
constexpr qreal kCornerRadius = 5;

// The marker's face: a tab with rounded upper corners, light for hover and white with a royal
// blue top edge for the pressed tab.
QPixmap markerFace(TabMarker::Look look) {
    QPixmap face(kTabWidth, kTabHeight);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The box reaches one radius below the pixmap, so its lower corners fall outside it and are
    // cut off by the clip. Only the upper corners stay round: with a height of 28 and a radius of
    // 5, the box runs from y 0.5 to 33.5 and the clip ends at 28. The 0.5 offset centres the
    // 1-pixel pen on the pixel grid.
    const QRectF box(0.5, 0.5, kTabWidth - 1, kTabHeight + kCornerRadius);
    path.addRoundedRect(box, kCornerRadius, kCornerRadius);
    QLinearGradient fill(0, 0, 0, kTabHeight);
    if (look == TabMarker::Look::Pressed) {
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(1, QColor(236, 242, 253));
        painter.setPen(QPen(QColor(150, 172, 230), 1));
    } else {
        fill.setColorAt(0, QColor(238, 244, 255));
        fill.setColorAt(1, QColor(214, 226, 250));
        painter.setPen(QPen(QColor(180, 198, 240), 1));
    }
    painter.setBrush(fill);
    painter.setClipRect(QRect(0, 0, kTabWidth, kTabHeight));
    painter.drawPath(path);
    if (look == TabMarker::Look::Pressed) {
        painter.setPen(QPen(ShellColours::RoyalBlue, 2));
        // With a width of 56 and a radius of 5, the line runs from x 5 to 51, the straight part of
        // the top edge.
        painter.drawLine(QPointF(kCornerRadius, 1), QPointF(kTabWidth - kCornerRadius, 1));
    }
    return face;
}

} // namespace

// Mouse tracking makes mouseMoveEvent fire without a button held. The marker starts hidden, and
// placeOn does not show it.
TabMarker::TabMarker(Look look, QWidget* parent)
    : PaintSurface(parent) {
    setFixedSize(kTabWidth, kTabHeight);
    setBackground(markerFace(look));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void TabMarker::placeOn(ScreenState formState) {
    const TabInfo* tab = TabOfState(formState);
    // A state without a tab leaves the marker as it was, including the state it reports.
    if (!tab)
        return;
    m_formState = formState;
    move(tab->markerX, kTabTop);
    // Removes the previous caption before the new tab's caption is printed.
    clear();
    DrawText(*this, tab->caption.toString(), kTabCaptionSize, ShellColours::RoyalBlue, kTabCaptionX,
             kTabCaptionY);
}

void TabMarker::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked(m_formState);
}

void TabMarker::mouseMoveEvent(QMouseEvent* event) {
    // Sends the pointer in the parent's coordinates, so the bar can hit-test it with HitTab just
    // as it does its own moves.
    Q_EMIT pointerMoved(mapToParent(event->position().toPoint()));
}
