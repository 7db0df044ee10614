// SPDX-License-Identifier: GPL-3.0-or-later

#include "reviewbutton.h"

#include <QMouseEvent>

ReviewButton::ReviewButton(int index, QWidget* parent)
    : PaintSurface(parent)
    , m_index(index) {
    setCursor(Qt::PointingHandCursor);
}

void ReviewButton::enterEvent(QEnterEvent* /*event*/) {
    Q_EMIT hovered(m_index, true);
}

void ReviewButton::leaveEvent(QEvent* /*event*/) {
    Q_EMIT hovered(m_index, false);
}

// Accepting the press keeps it from passing on to the parent.
void ReviewButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

// Reports only a release over the button's own rect; pressing, then dragging off before releasing,
// reports nothing.
void ReviewButton::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()))
        Q_EMIT released(m_index, event->button());
}
