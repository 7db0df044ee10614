// SPDX-License-Identifier: GPL-3.0-or-later

#include "hintpanel.h"

#include "picturestore.h"
#include "screentext.h"

using namespace Qt::StringLiterals;

namespace {

const QString kBackground = u"Hintback2.jpg"_s;
constexpr qreal kTextSize = 12;
constexpr QPoint kTextPos{6, 6};
const QColor kTextColour{255, 255, 255};

} // namespace

HintPanel::HintPanel(PictureStore& pictures, QWidget* parent)
    : PaintSurface(parent)
    , m_pictures(pictures) {
    setObjectName(u"picHint2"_s);
    setFixedSize(kWidth, kHeight);
    hide();
}

void HintPanel::showText(const QString& text) {
    // The background is fetched once, on the first message rather than in the constructor, so a
    // panel that never shows never asks the store for it.
    if (!m_pictureLoaded) {
        m_pictureLoaded = true;
        setBackground(m_pictures.picture(kBackground), kBackground);
    }
    show();
    raise();
    // clear() runs before DrawText so that the new text is the panel's only content.
    clear();
    DrawText(*this, text, kTextSize, kTextColour, kTextPos.x(), kTextPos.y());
}
