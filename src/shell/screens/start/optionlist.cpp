// SPDX-License-Identifier: GPL-3.0-or-later

#include "optionlist.h"

#include "fonts.h"

#include <QPainter>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

// Under the boxes of the learning panel (the panel stands at y 83; the boxes end at y 27 of it).
constexpr int kTop = 83 + 27;
constexpr int kBooksLeft = 52;
constexpr int kBooksWidth = 200;
constexpr int kRangesLeft = 331;
constexpr QSize kRangesSize{81, 111};
constexpr qreal kFontSize = 11.25;
const QColor kTextColour{128, 128, 255};
// The caption starts this far from the row's left edge; the list's frame is one pixel.
constexpr int kCaptionLeft = 2;
constexpr int kFrameWidth = 1;

// Draws each row as a list box of the designed size does: the caption from the left edge in the
// list's font, never shortened, on the selection colour when it is selected. The default look
// pads the rows and would cut a 13-character book name in the 200-pixel list.
class RowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        painter->setFont(option.font);
        painter->setPen(selected ? option.palette.highlightedText().color() : kTextColour);
        painter->drawText(QPoint(option.rect.left() + kCaptionLeft,
                                 option.rect.top() + CellAscent(option.font.pointSizeF())),
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const override {
        return {option.rect.width(), OptionList::kRowHeight};
    }
};

} // namespace

OptionList::OptionList(QWidget* parent)
    : QListWidget(parent) {
    setObjectName(u"lstOpt"_s);
    setFont(ScreenFont(QString(), kFontSize, false));
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setFrameShape(QFrame::Box);
    setLineWidth(kFrameWidth);
    setItemDelegate(new RowDelegate(this));
    QPalette p = palette();
    p.setColor(QPalette::Text, kTextColour);
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    hide();
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item)
            Q_EMIT chosen(item->text());
    });
}

QPoint OptionList::booksPos() {
    return {kBooksLeft, kTop};
}

QPoint OptionList::rangesPos() {
    return {kRangesLeft, kTop};
}

void OptionList::showBooks(const QStringList& books) {
    fill(books, booksPos(), QSize(kBooksWidth, kRowHeight * (static_cast<int>(books.size()) + 1)), Books);
}

void OptionList::showRanges(const QStringList& ranges) {
    fill(ranges, rangesPos(), kRangesSize, Ranges);
}

void OptionList::fill(const QStringList& captions, QPoint pos, QSize size, Kind kind) {
    clear();
    for (const QString& caption : captions) {
        auto* item = new QListWidgetItem(caption, this);
        item->setSizeHint(QSize(size.width(), kRowHeight));
    }
    m_kind = kind;
    setGeometry(QRect(pos, size));
    show();
    raise();
}
