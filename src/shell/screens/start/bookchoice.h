// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class PageButton;
class PaintSurface;
class PictureStore;

// The first-run book choice of the learning screen: a title and one button per book of the word
// database, 60 pixels apart from (258, 125) of the learning panel. The button under the pointer
// shows the hover picture.
class BookChoice : public QWidget {
    Q_OBJECT

public:
    // At most this many books have a button.
    static constexpr int kMaxBooks = 5;

    BookChoice(PictureStore& pictures, QWidget* parent);

    // Lists `books` (at most five) under the title "请首先选择一本书：".
    void ShowBookChoice(const QStringList& books);

    PaintSurface* title() const { return m_title; }
    // Book button `number` (1..books); null beyond.
    PageButton* bookButton(int number) const;
    const QStringList& books() const { return m_books; }
    // The button showing the hover picture; 0 for none.
    int hoveredButton() const { return m_hovered; }

    // Repaints button `number` with the hover picture and the others normal.
    void hoverButton(int number);

Q_SIGNALS:
    void bookClicked(int number);

private:
    void paintButton(int number, bool hovered);

    PictureStore& m_pictures;
    PaintSurface* m_title;
    QList<PageButton*> m_buttons;
    QStringList m_books;
    int m_hovered = 0;
};
