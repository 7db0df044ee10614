// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenpanel.h"

#include "picturestore.h"
#include "vocabulary.h"

ScreenPanel::ScreenPanel(ScreenState formState, QString backgroundName, PictureStore& pictures,
                         QWidget* parent)
    : PaintSurface(parent)
    , m_formState(formState)
    , m_backgroundName(std::move(backgroundName))
    , m_pictures(pictures) {
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    // The panel starts hidden; it shows only when the host shows its screen.
    hide();
}

void ScreenPanel::loadBackground() {
    // m_loaded is set before loading, so a missing background is not tried again on later calls.
    if (m_loaded)
        return;
    m_loaded = true;
    setBackground(m_pictures.picture(m_backgroundName), m_backgroundName);
}

// Presses and moves are passed on as signals without the position; mouse tracking makes moves
// arrive with no button held.
void ScreenPanel::mousePressEvent(QMouseEvent* /*event*/) {
    Q_EMIT pressed();
}

void ScreenPanel::mouseMoveEvent(QMouseEvent* /*event*/) {
    Q_EMIT pointerMoved();
}
