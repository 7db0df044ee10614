// SPDX-License-Identifier: GPL-3.0-or-later

#include "choiceoption.h"

#include "fonts.h"
#include "shellcolours.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The round mark's 14-pixel box; the caption starts at x 20, to the right of the mark's right edge
// at 2 + 14 = 16.
constexpr QRect kMarkRect{2, 10, 14, 14};
// The chosen dot is the mark shrunk by 4 pixels on every side: the 14-pixel circle at (2, 10)
// becomes a 6-pixel dot at (6, 14).
constexpr int kDotInset = 4;
constexpr QPoint kCaptionPos{20, 8};
const QColor kMarkBorder{90, 110, 170};

} // namespace

ChoiceOption::ChoiceOption(int index, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
    , m_colour(ShellColours::Navy) {
    // Asks for hover and move events, so the pointer's entering and leaving reach enterEvent and
    // leaveEvent, which turn the caption blue and back.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

void ChoiceOption::setCaption(const QString& caption, qreal size) {
    m_caption = caption;
    m_size = size;
    update();
}

void ChoiceOption::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

QColor ChoiceOption::shownColour() const {
    return m_hovered ? ShellColours::Blue : m_colour;
}

void ChoiceOption::setChosen(bool chosen) {
    m_chosen = chosen;
    update();
}

void ChoiceOption::setHovered(bool hovered) {
    m_hovered = hovered;
    update();
}

void ChoiceOption::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kMarkBorder);
    painter.setBrush(Qt::white);
    painter.drawEllipse(kMarkRect);
    if (m_chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ShellColours::Navy);
        painter.drawEllipse(kMarkRect.adjusted(kDotInset, kDotInset, -kDotInset, -kDotInset));
    }
    painter.setPen(shownColour());
    painter.setFont(ScreenFont(QString(), m_size, false));
    // drawText takes a baseline point, so the ascent for this size is added to make the caption's
    // top sit at y 8.
    painter.drawText(QPoint(kCaptionPos.x(), kCaptionPos.y() + CellAscent(m_size)), m_caption);
}

void ChoiceOption::enterEvent(QEnterEvent* /*event*/) {
    setHovered(true);
    // Only entering is reported; leaving changes the colour but emits nothing.
    Q_EMIT hovered(m_index);
}

void ChoiceOption::leaveEvent(QEvent* /*event*/) {
    setHovered(false);
}

void ChoiceOption::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the widget, after pressing here and dragging off, reports nothing; the x
    // passed on is the screen x, not the widget x.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT released(m_index, event->button(), event->globalPosition().toPoint().x());
}
