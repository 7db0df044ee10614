// SPDX-License-Identifier: GPL-3.0-or-later

#include "progressmarks.h"

#include <QPainter>

namespace {

// Each mark is a 14-pixel square with rounded corners; marks start kStep pixels apart, so
// neighbouring marks leave a 6-pixel gap.
constexpr QSize kMarkSize{14, 14};
constexpr qreal kCornerRadius = 3;
const QColor kWaiting{192, 192, 255};
const QColor kBorder{150, 160, 210};

} // namespace

ProgressMarks::ProgressMarks(QWidget* parent)
    : QWidget(parent)
    , m_colours(kMaxMarks, kWaiting) {
    setObjectName(QStringLiteral("GroupMarks"));
    // The width fits the last mark's right edge: 20 × 19 + 14 + 1 = 395, and the height is 15. The
    // extra pixel holds the half-pixel border offset used in paintEvent.
    resize(kStep * (kMaxMarks - 1) + kMarkSize.width() + 1, kMarkSize.height() + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressMarks::showMarks(int count) {
    // Out-of-range counts are clamped: 25 shows 20 marks and −1 shows none.
    m_shown = std::clamp(count, 0, kMaxMarks);
    update();
}

void ProgressMarks::setColours(const QList<QColor>& colours) {
    // Entries past kMaxMarks are ignored. A shorter list leaves the later marks with the colour
    // they had, which is kWaiting at first.
    for (qsizetype i = 0; i < colours.size() && i < kMaxMarks; ++i)
        m_colours[i] = colours[i];
    update();
}

void ProgressMarks::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kBorder);
    for (int i = 0; i < m_shown; ++i) {
        painter.setBrush(m_colours[i]);
        // The 0.5 offset puts the one-pixel border on pixel centres.
        painter.drawRoundedRect(QRectF(QPointF(kStep * i + 0.5, 0.5), QSizeF(kMarkSize)), kCornerRadius,
                                kCornerRadius);
    }
}
