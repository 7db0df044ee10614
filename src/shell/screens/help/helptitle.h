// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"

// One title button of the help screen: a picture (normal or pressed) with the topic's caption.
class HelpTitle : public PaintSurface {
    Q_OBJECT

public:
    static constexpr int kWidth = 108;
    static constexpr int kHeight = 32;

    HelpTitle(int number, QString caption, QWidget* parent);

    int number() const { return m_number; }
    const QString& caption() const { return m_caption; }
    bool isPressed() const { return m_pressed; }

    // Shows the title on `picture` (named `pictureName`) with its caption; `pressed` tells which
    // of the two pictures it is.
    void showAs(const QPixmap& picture, const QString& pictureName, bool pressed);

Q_SIGNALS:
    void clicked(int number);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_number;
    QString m_caption;
    bool m_pressed = false;
};
