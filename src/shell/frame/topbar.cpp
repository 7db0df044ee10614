// SPDX-License-Identifier: GPL-3.0-or-later

#include "topbar.h"

#include "fonts.h"
#include "hintline.h"
#include "picturebutton.h"
#include "picturestore.h"
#include "screentext.h"
#include "shellcolours.h"
#include "tabmarker.h"
#include "tabs.h"
#include "vocabulary.h"

#include <QMouseEvent>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr QPoint kMinimisePos{950, 6};
constexpr QSize kMinimiseSize{21, 20};
constexpr QPoint kClosePos{973, 5};
constexpr QSize kCloseSize{22, 21};

constexpr QRect kLinkRect{908, 31, 80, 24};
constexpr QPoint kLinkCaption{22, 6};
constexpr QPoint kLinkUnderlineFrom{22, 19};
constexpr QPoint kLinkUnderlineTo{73, 19};
constexpr int kLinkCaptionSize = 10;

constexpr QRect kHintRect{11, 64, 980, 16};
constexpr int kHintFontSize = 12;

} // namespace

TopBar::TopBar(PictureStore& pictures, QWidget* parent)
    : PaintSurface(parent)
    , m_pictures(pictures)
    , m_hintLine(new HintLine(this))
    , m_hoverMarker(new TabMarker(TabMarker::Look::Hover, this))
    , m_pressedMarker(new TabMarker(TabMarker::Look::Pressed, this))
    , m_minimise(new PictureButton(kMinimiseSize, this))
    , m_close(new PictureButton(kCloseSize, this))
    , m_link(new PaintSurface(this)) {
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    setBackground(pictures.picture(u"Maintop.jpg"_s), u"Maintop.jpg"_s);
    // Draws each caption into the bar's own surface at the same offset the marker uses, so a
    // marker laid over a tab shows the caption in the same place.
    for (const TabInfo& tab : kTabs) {
        DrawText(*this, tab.caption.toString(), kTabCaptionSize, ShellColours::RoyalBlue,
                 tab.markerX + kTabCaptionX, kTabTop + kTabCaptionY);
    }

    m_hintLine->setGeometry(kHintRect);
    m_hintLine->setFont(ScreenFont(QString(), kHintFontSize, false));
    m_hintLine->setMouseTracking(true);
    // Lets eventFilter see the pointer moving over the hint line, so that it can hide the hover
    // marker there.
    m_hintLine->installEventFilter(this);
    m_hintLine->setText(u"操作提示："_s);

    // Keeps the pressed marker stacked above the hover marker.
    m_pressedMarker->raise();
    // Only the hover marker's clicks are connected. A click on the pressed marker, the tab already
    // showing, emits no tabClicked.
    connect(m_hoverMarker, &TabMarker::clicked, this, &TopBar::tabClicked);
    connect(m_hoverMarker, &TabMarker::pointerMoved, this, &TopBar::pointerAt);
    // Moving over the pressed marker hides the hover marker, since the pointer's tab is already
    // pressed.
    connect(m_pressedMarker, &TabMarker::pointerMoved, this, [this] {
        hideHoverMarker();
        Q_EMIT pointerMoved();
    });

    m_minimise->move(kMinimisePos);
    m_close->move(kClosePos);
    // The window buttons stay hidden until showWindowButtons.
    m_minimise->hide();
    m_close->hide();
    connect(m_minimise, &PictureButton::clicked, this, &TopBar::minimiseClicked);
    connect(m_close, &PictureButton::clicked, this, &TopBar::closeClicked);

    m_link->setGeometry(kLinkRect);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->installEventFilter(this);
    DrawText(*m_link, u"重要说明"_s, kLinkCaptionSize, ShellColours::Blue, kLinkCaption.x(),
             kLinkCaption.y());
    m_link->addLine(kLinkUnderlineFrom, kLinkUnderlineTo, ShellColours::Black);
    m_link->hide();
}

void TopBar::pressTab(ScreenState formState) {
    m_pressedMarker->placeOn(formState);
    m_pressedMarker->show();
    hideHoverMarker();
}

void TopBar::hideHoverMarker() {
    m_hoverMarker->hide();
}

void TopBar::loadWindowButtonPictures() {
    // The button pictures are loaded once, on the first pointer move or on showWindowButtons,
    // whichever comes first.
    if (m_buttonPicturesLoaded)
        return;
    m_buttonPicturesLoaded = true;
    m_minimise->setPictures(m_pictures.picture(u"Minnormal.jpg"_s), m_pictures.picture(u"MinOver.jpg"_s),
                            m_pictures.picture(u"MinPress.jpg"_s));
    m_close->setPictures(m_pictures.picture(u"CloseNormal.jpg"_s), m_pictures.picture(u"CloseOver.jpg"_s),
                         m_pictures.picture(u"ClosePress.jpg"_s));
}

void TopBar::showWindowButtons() {
    loadWindowButtonPictures();
    m_minimise->showNormal();
    m_close->showNormal();
    m_minimise->show();
    m_close->show();
}

void TopBar::pointerAt(QPoint pos) {
    loadWindowButtonPictures();
    // Emitted on every move, even while the tabs are inactive.
    Q_EMIT pointerMoved();
    if (!m_tabsActive)
        return;
    const std::optional<ScreenState> hovered = HitTab(pos.x(), pos.y());
    // There is no hover marker off the tabs or on the tab the pressed marker already covers.
    if (!hovered || (m_pressedMarker->isVisible() && *hovered == m_pressedMarker->formState())) {
        hideHoverMarker();
        return;
    }
    // Re-placing only on a change of tab avoids redrawing the caption on every move. Moving from
    // (30, 40) to (35, 40) stays on the Learn tab, so the visible marker is left alone.
    if (m_hoverMarker->formState() != *hovered || m_hoverMarker->isHidden())
        m_hoverMarker->placeOn(*hovered);
    m_hoverMarker->show();
}

void TopBar::mouseMoveEvent(QMouseEvent* event) {
    // This is the manual drag: while it runs with the left button held, the window's top-left
    // follows the pointer minus the offset taken at the press.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
        return;
    }
    pointerAt(event->position().toPoint());
}

void TopBar::mousePressEvent(QMouseEvent* event) {
    // Emitted for any button, before the button is checked.
    Q_EMIT barPressed();
    if (event->button() != Qt::LeftButton)
        return;
    // Let the window manager move the window; where it cannot (no window manager), follow the
    // pointer by hand.
    QWindow* handle = window()->windowHandle();
    // startSystemMove returns false where the platform cannot move the window itself, and then the
    // manual drag takes over.
    if (handle && handle->startSystemMove())
        return;
    m_dragging = true;
    // The pointer's offset from the window frame's top-left corner, kept so the window does not
    // jump to the pointer when the drag starts.
    m_dragOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TopBar::mouseReleaseEvent(QMouseEvent* /*event*/) {
    m_dragging = false;
}

void TopBar::leaveEvent(QEvent* /*event*/) {
    hideHoverMarker();
}

bool TopBar::eventFilter(QObject* watched, QEvent* event) {
    // Moves over the hint line are not consumed and still reach the hint line.
    if (watched == m_hintLine && event->type() == QEvent::MouseMove) {
        hideHoverMarker();
        Q_EMIT pointerMoved();
    } else if (watched == m_link && event->type() == QEvent::MouseButtonPress) {
        Q_EMIT linkClicked();
        // Consumes the press so that the link itself does not handle it.
        return true;
    }
    return PaintSurface::eventFilter(watched, event);
}
