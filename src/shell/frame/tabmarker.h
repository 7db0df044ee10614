// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"
#include "vocabulary.h"

// One of the two markers that move between the tabs of the top bar: the hover marker lights the
// tab under the pointer, the pressed marker the tab whose screen is showing. The marker is a tab
// of its own, drawn over the bar, that prints the caption of the tab it stands on.
class TabMarker : public PaintSurface {
    Q_OBJECT

public:
    enum class Look { Hover, Pressed };

    TabMarker(Look look, QWidget* parent);

    // Moves the marker onto the tab of `formState` and prints that tab's caption.
    void placeOn(ScreenState formState);
    ScreenState formState() const { return m_formState; }

Q_SIGNALS:
    void clicked(ScreenState formState);
    void pointerMoved(QPoint posInParent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ScreenState m_formState = ScreenState::Startup;
};
