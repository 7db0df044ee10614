// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"
#include "vocabulary.h"

class PictureStore;

// One screen of the panel area below the top bar (1000 × 549 at (0, 83) of the window), drawn on
// its background picture. The picture is loaded when the panel is first shown.
class ScreenPanel : public PaintSurface {
    Q_OBJECT

public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 549;

    ScreenPanel(ScreenState formState, QString backgroundName, PictureStore& pictures, QWidget* parent);

    ScreenState formState() const { return m_formState; }
    // Loads the background picture on the first call.
    void loadBackground();

Q_SIGNALS:
    void pressed();
    void pointerMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    PictureStore& pictures() { return m_pictures; }

private:
    ScreenState m_formState = ScreenState::Startup;
    QString m_backgroundName;
    PictureStore& m_pictures;
    bool m_loaded = false;
};
