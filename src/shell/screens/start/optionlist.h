// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

// The drop-down list `lstOpt` under the book box and the range box of the learning screen. It
// lists the books (ListKind 3) or the learning ranges (ListKind 2); a click on an entry reports
// its caption.
class OptionList : public QListWidget {
    Q_OBJECT

public:
    enum Kind { None = 0, Ranges = 2, Books = 3 };

    explicit OptionList(QWidget* parent);

    // The books under the book box: x 52, 200 wide, one row per book and one spare.
    void showBooks(const QStringList& books);
    // The seven ranges under the range box: x 331, 81 × 111.
    void showRanges(const QStringList& ranges);
    int listKind() const { return m_kind; }

    // Top-left of the list in its parent (the window): under the boxes of the learning panel.
    static QPoint booksPos();
    static QPoint rangesPos();
    static constexpr int kRowHeight = 15;

Q_SIGNALS:
    void chosen(const QString& caption);

private:
    void fill(const QStringList& captions, QPoint pos, QSize size, Kind kind);

    int m_kind = None;
};
