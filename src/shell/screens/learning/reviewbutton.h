// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"

// One of the three review buttons under the answer (next, delete, speak): a picture that the
// question screen chooses (normal, hover, grey). Hovering and released mouse buttons are reported.
class ReviewButton : public PaintSurface {
    Q_OBJECT

public:
    ReviewButton(int index, QWidget* parent);
    int index() const { return m_index; }

Q_SIGNALS:
    void hovered(int index, bool over);
    void released(int index, Qt::MouseButton button);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
};
