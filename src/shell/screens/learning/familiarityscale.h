// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"

// The familiarity scale of the answer area: the digits 0 to 5, the current familiarity in red. A
// small marker box follows the pointer over the digits; a click on it chooses that familiarity.
class FamiliarityScale : public PaintSurface {
    Q_OBJECT

public:
    static constexpr QSize kSize{195, 26};

    explicit FamiliarityScale(QWidget* parent);

    // The digits with `redDigit` (0..5, -1 none) in red.
    void drawDigits(int redDigit);
    int redDigit() const { return m_redDigit; }

    // The marker over `digit` (chosen: the learner's choice in red), or hidden for -1.
    void showMarker(int digit, bool chosen);
    int markerDigit() const { return m_markerDigit; }
    PaintSurface* marker() const { return m_marker; }

Q_SIGNALS:
    void digitClicked(int digit);
    // The pointer moved over the scale.
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PaintSurface* m_marker;
    int m_redDigit = -1;
    int m_markerDigit = -1;
    bool m_markerChosen = false;
};
