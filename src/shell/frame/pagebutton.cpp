// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagebutton.h"

#include <QMouseEvent>

PageButton::PageButton(int index, QSize size, QWidget* parent)
    : PaintSurface(parent)
    , m_index(index) {
    setFixedSize(size);
    // Mouse tracking delivers move events even with no button held, so hovered is emitted with the
    // button's index on every pointer move over it.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void PageButton::mouseMoveEvent(QMouseEvent* /*event*/) {
    Q_EMIT hovered(m_index);
}

void PageButton::mousePressEvent(QMouseEvent* event) {
    // A left press alone makes a click; no release is waited for, and other buttons do nothing.
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked(m_index);
}
