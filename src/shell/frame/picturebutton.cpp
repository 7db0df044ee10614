// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebutton.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(QSize fallbackSize, QWidget* parent)
    : QWidget(parent) {
    setFixedSize(fallbackSize);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& over, const QPixmap& pressed) {
    m_normal = normal;
    m_over = over;
    m_pressed = pressed;
    // hasPictures becomes true even when all three pictures given are null.
    m_hasPictures = true;
    // Only a non-null normal picture sets the size; otherwise the fallback size from the
    // constructor stays.
    if (!normal.isNull())
        setFixedSize(normal.size());
    update();
}

void PictureButton::showNormal() {
    setState(State::Normal);
}

void PictureButton::setState(State state) {
    m_state = state;
    update();
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    // There is no fallback to the normal picture: a null picture for the current state leaves the
    // button undrawn.
    const QPixmap& picture = m_state == State::Pressed ? m_pressed
                             : m_state == State::Over  ? m_over
                                                       : m_normal;
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void PictureButton::enterEvent(QEnterEvent* /*event*/) {
    setState(State::Over);
}

void PictureButton::leaveEvent(QEvent* /*event*/) {
    setState(State::Normal);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    // Presses with other buttons leave the state unchanged.
    if (event->button() == Qt::LeftButton)
        setState(State::Pressed);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only after a left press on this button; a release of another button, or one
    // without a press, changes nothing.
    if (event->button() != Qt::LeftButton || m_state != State::Pressed)
        return;
    // Qt sends the release to the widget that got the press even when the pointer has left it, so
    // the position decides: a release outside cancels the click and shows the normal picture.
    const bool inside = rect().contains(event->position().toPoint());
    setState(inside ? State::Over : State::Normal);
    if (inside)
        Q_EMIT clicked();
}
