// SPDX-License-Identifier: GPL-3.0-or-later

#include "familiarityscale.h"

#include "learningrules.h"
#include "screentext.h"
#include "shellcolours.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// Six digits, 0 to 5, drawn 20 pixels apart from x 77: 77, 97, …, 177.
constexpr int kDigits = 6;
constexpr int kFirstDigitX = 77;
constexpr int kDigitStep = 20;
constexpr int kDigitY = 4;
constexpr int kDigitSize = 13;
const QColor kDodgerBlue{30, 144, 255};

constexpr QPoint kLabelPos{8, 6};
constexpr int kLabelSize = 12;

// The marker box: 20 pixels per digit from its place over digit 0.
constexpr QRect kMarkerAtZero{74, 4, 17, 20};
// Where the digit is drawn inside an unchosen marker; a chosen one draws it one pixel right and
// down, in the smaller size 12.
constexpr QPoint kMarkerDigit{4, 0};
constexpr QPoint kChosenDigit{5, 1};
constexpr int kChosenSize = 12;
const QColor kMarkerGround{255, 255, 255};
const QColor kMarkerBorder{130, 150, 210};

} // namespace

FamiliarityScale::FamiliarityScale(QWidget* parent)
    : PaintSurface(parent)
    , m_marker(new PaintSurface(this)) {
    setObjectName(u"picSuxiduBack"_s);
    setFixedSize(kSize);
    setMouseTracking(true);
    m_marker->setObjectName(u"SuxiduMarker"_s);
    m_marker->setGeometry(kMarkerAtZero);
    m_marker->setCursor(Qt::PointingHandCursor);
    // The marker is a child widget that takes its own clicks, so the scale watches them in
    // eventFilter.
    m_marker->installEventFilter(this);
    m_marker->hide();
    // A new scale shows no digit in red.
    drawDigits(-1);
}

void FamiliarityScale::drawDigits(int redDigit) {
    m_redDigit = redDigit;
    // Every call wipes the surface and draws the label and all six digits again, so only the
    // newest red digit stays red.
    clear();
    DrawText(*this, u"熟悉度："_s, kLabelSize, ShellColours::Navy, kLabelPos.x(), kLabelPos.y());
    for (int i = 0; i < kDigits; ++i)
        DrawText(*this, QString::number(i), kDigitSize, i == redDigit ? ShellColours::Red : kDodgerBlue,
                 kFirstDigitX + kDigitStep * i, kDigitY);
}

void FamiliarityScale::showMarker(int digit, bool chosen) {
    m_markerDigit = digit;
    // A hidden marker (digit -1) is never counted as chosen.
    m_markerChosen = chosen && digit >= 0;
    if (digit < 0) {
        m_marker->hide();
        return;
    }
    // The marker follows the digits' 20-pixel step: over digit 3 it sits at x 74 + 60 = 134, three
    // pixels left of the digit drawn at 137.
    m_marker->move(kMarkerAtZero.x() + kDigitStep * digit, kMarkerAtZero.y());
    m_marker->clear();
    // The white ground is filled first and the border drawn unfilled over it; then comes the
    // digit.
    m_marker->addRectangle(QRect(QPoint(0, 0), kMarkerAtZero.size()), kMarkerGround);
    m_marker->addRectangle(QRect(QPoint(0, 0), kMarkerAtZero.size()), kMarkerBorder, false);
    if (m_markerChosen)
        DrawText(*m_marker, QString::number(digit), kChosenSize, ShellColours::Red, kChosenDigit.x(),
                 kChosenDigit.y());
    else
        DrawText(*m_marker, QString::number(digit), kDigitSize, ShellColours::RoyalBlue, kMarkerDigit.x(),
                 kMarkerDigit.y());
    m_marker->show();
    // Raised so that it stays above the digits painted on the scale.
    m_marker->raise();
}

void FamiliarityScale::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT pointerMoved();
    const QPoint at = event->position().toPoint();
    const int digit = ScaleDigitAt(at.x(), at.y(), width(), height());
    // The marker is redrawn only when the pointer reaches another digit or when a chosen marker is
    // up; moving then turns it into an unchosen, following marker. A negative digit hides it.
    if (digit != m_markerDigit || m_markerChosen)
        showMarker(digit, false);
}

void FamiliarityScale::leaveEvent(QEvent* /*event*/) {
    // Leaving onto the marker keeps it; leaving the scale hides a marker that was not chosen.
    if (!m_markerChosen && !m_marker->underMouse())
        showMarker(-1, false);
}

bool FamiliarityScale::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_marker && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_markerDigit >= 0)
            Q_EMIT digitClicked(m_markerDigit);
        // Every release on the marker is consumed, whatever the button; only a left release over a
        // shown digit reports it.
        return true;
    }
    return PaintSurface::eventFilter(watched, event);
}
