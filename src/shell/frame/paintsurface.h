// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

// One thing printed on a surface: a text, a line, a picture or a rectangle, with everything
// needed to draw it again.
struct PaintItem {
    enum class Kind { Text, Line, Picture, Rectangle };

    Kind kind = Kind::Text;
    QString text;       // Text: the text; Picture: the picture's file name
    QPoint pos;         // Text: top-left of the character cell; Picture: top-left corner
    QPoint end;         // Line: second end point
    QRect rect;         // Rectangle: the rectangle
    QColor colour;      // Text, Line, Rectangle
    QString fontFamily; // Text: the family asked for (before substitution)
    qreal size = 0;     // Text: points
    bool bold = false;  // Text
    bool filled = true; // Rectangle: filled or outlined
    QPixmap picture;    // Picture
};

// A widget that keeps what is printed on it. Every text, line, picture and rectangle is stored
// as an item and drawn again on each repaint, so the surface holds its content like a printed
// page until it is cleared, and tests can read the items instead of comparing pixels.
// An optional background picture lies under the items and survives clear().
class PaintSurface : public QWidget {
    Q_OBJECT

public:
    explicit PaintSurface(QWidget* parent = nullptr);

    void addText(const QString& text, QPoint pos, const QColor& colour, const QString& fontFamily, qreal size,
                 bool bold);
    void addLine(QPoint from, QPoint to, const QColor& colour);
    // A null picture (a missing file) is kept as an item but draws nothing.
    void addPicture(QPoint pos, const QPixmap& picture, const QString& name = QString());
    void addRectangle(const QRect& rect, const QColor& colour, bool filled = true);

    void setBackground(const QPixmap& picture, const QString& name = QString());
    const QString& backgroundName() const { return m_backgroundName; }

    // Empties the surface (the background stays).
    void clear();

    const QList<PaintItem>& items() const { return m_items; }
    // The texts of the text items, in the order they were printed.
    QStringList texts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void append(PaintItem item);

    QList<PaintItem> m_items;
    QPixmap m_background;
    QString m_backgroundName;
};
