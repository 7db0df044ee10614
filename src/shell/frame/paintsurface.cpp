// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintsurface.h"

#include "fonts.h"

#include <QPainter>
#include <QPaintEvent>

PaintSurface::PaintSurface(QWidget* parent)
    : QWidget(parent) {}

void PaintSurface::addText(const QString& text, QPoint pos, const QColor& colour, const QString& fontFamily,
                           qreal size, bool bold) {
    PaintItem item;
    item.kind = PaintItem::Kind::Text;
    item.text = text;
    item.pos = pos;
    item.colour = colour;
    item.fontFamily = fontFamily;
    item.size = size;
    item.bold = bold;
    // Each add only stores an item and asks for a repaint; the item is drawn in the next
    // paintEvent.
    append(std::move(item));
}

void PaintSurface::addLine(QPoint from, QPoint to, const QColor& colour) {
    PaintItem item;
    item.kind = PaintItem::Kind::Line;
    item.pos = from;
    item.end = to;
    item.colour = colour;
    append(std::move(item));
}

void PaintSurface::addPicture(QPoint pos, const QPixmap& picture, const QString& name) {
    PaintItem item;
    item.kind = PaintItem::Kind::Picture;
    item.pos = pos;
    item.picture = picture;
    // The picture's name is kept in the text field; texts() reads only Text items, so it never
    // returns picture names.
    item.text = name;
    append(std::move(item));
}

void PaintSurface::addRectangle(const QRect& rect, const QColor& colour, bool filled) {
    PaintItem item;
    item.kind = PaintItem::Kind::Rectangle;
    item.rect = rect;
    item.colour = colour;
    item.filled = filled;
    append(std::move(item));
}

void PaintSurface::setBackground(const QPixmap& picture, const QString& name) {
    m_background = picture;
    m_backgroundName = name;
    // clear() leaves the background and its name alone, so they stay until replaced here.
    update();
}

void PaintSurface::clear() {
    m_items.clear();
    update();
}

QStringList PaintSurface::texts() const {
    QStringList result;
    for (const PaintItem& item : m_items) {
        if (item.kind == PaintItem::Kind::Text)
            result.append(item.text);
    }
    return result;
}

// update() only schedules a repaint, and Qt merges several requests, so many adds in a row are
// drawn in one paint.
void PaintSurface::append(PaintItem item) {
    m_items.append(std::move(item));
    update();
}

void PaintSurface::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The background is drawn first at the top-left corner, and the items follow in the order they
    // were added, each later one over the earlier ones.
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
    for (const PaintItem& item : std::as_const(m_items)) {
        switch (item.kind) {
        case PaintItem::Kind::Text:
            painter.setPen(item.colour);
            painter.setFont(ScreenFont(item.fontFamily, item.size, item.bold));
            // pos is the top-left of the character cell but drawText takes the baseline, so the
            // cell ascent for the size is added; for example, pos (10, 20) with an ascent of 12
            // draws at baseline y 32.
            painter.drawText(QPoint(item.pos.x(), item.pos.y() + CellAscent(item.size)), item.text);
            break;
        case PaintItem::Kind::Line:
            painter.setPen(item.colour);
            painter.drawLine(item.pos, item.end);
            break;
        case PaintItem::Kind::Picture:
            if (!item.picture.isNull())
                painter.drawPixmap(item.pos, item.picture);
            break;
        case PaintItem::Kind::Rectangle:
            if (item.filled) {
                painter.fillRect(item.rect, item.colour);
            } else {
                painter.setPen(item.colour);
                painter.setBrush(Qt::NoBrush);
                // An outline drawn with a one-pixel pen covers one pixel more than the rectangle
                // to the right and below, so the rectangle is shrunk by one; a 10×10 rectangle
                // then covers exactly 10×10 pixels.
                painter.drawRect(item.rect.adjusted(0, 0, -1, -1));
            }
            break;
        }
    }
}
