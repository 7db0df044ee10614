// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"

class PictureStore;

// The hint panel: a grey strip of the window with one short message in white. The screens put it
// where the message belongs; a new message replaces the old one. Hidden until the first message.
class HintPanel : public PaintSurface {
    Q_OBJECT

public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 30;

    HintPanel(PictureStore& pictures, QWidget* parent);

    // Shows the panel in front with `text` as its only content (the picture is loaded on first use).
    void showText(const QString& text);

private:
    PictureStore& m_pictures;
    bool m_pictureLoaded = false;
};
