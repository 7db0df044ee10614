// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

// A button drawn by three pictures: normal, under the pointer, and held down. A click is a press
// and a release of the left button over it.
class PictureButton : public QWidget {
    Q_OBJECT

public:
    enum class State { Normal, Over, Pressed };

    PictureButton(QSize fallbackSize, QWidget* parent);

    // The size follows the normal picture; without one the button keeps its fallback size.
    void setPictures(const QPixmap& normal, const QPixmap& over, const QPixmap& pressed);
    bool hasPictures() const { return m_hasPictures; }
    State state() const { return m_state; }
    void showNormal();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setState(State state);

    QPixmap m_normal;
    QPixmap m_over;
    QPixmap m_pressed;
    bool m_hasPictures = false;
    State m_state = State::Normal;
};
