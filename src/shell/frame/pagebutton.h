// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"

// A button of the bottom bar made of a picture and a caption printed on it: one of the three
// page buttons or one of the import/export buttons. Hovering and clicking are reported; what the
// button shows is printed by its owner.
class PageButton : public PaintSurface {
    Q_OBJECT

public:
    PageButton(int index, QSize size, QWidget* parent);

    int index() const { return m_index; }

Q_SIGNALS:
    void hovered(int index);
    void clicked(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_index;
};
