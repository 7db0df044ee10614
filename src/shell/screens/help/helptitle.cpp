// SPDX-License-Identifier: GPL-3.0-or-later

#include "helptitle.h"

#include "screentext.h"
#include "shellcolours.h"

#include <QMouseEvent>

namespace {

constexpr qreal kCaptionSize = 13;
constexpr QPoint kCaptionPos{13, 7};

} // namespace

// The size is fixed, and the title stays hidden until showAs draws it.
HelpTitle::HelpTitle(int number, QString caption, QWidget* parent)
    : PaintSurface(parent)
    , m_number(number)
    , m_caption(std::move(caption)) {
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    hide();
}

// clear() removes the earlier caption before it is drawn again on the new picture, so a press or
// release does not stack captions.
void HelpTitle::showAs(const QPixmap& picture, const QString& pictureName, bool pressed) {
    m_pressed = pressed;
    setBackground(picture, pictureName);
    clear();
    DrawText(*this, m_caption, kCaptionSize, ShellColours::Black, kCaptionPos.x(), kCaptionPos.y(), true);
    show();
}

void HelpTitle::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release inside the title counts; releasing outside after pressing gives
    // no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(m_number);
}
