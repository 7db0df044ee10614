// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookchoice.h"

#include "pagebutton.h"
#include "paintsurface.h"
#include "picturestore.h"
#include "screentext.h"
#include "shellcolours.h"

using namespace Qt::StringLiterals;

namespace {

// The widget's place in its parent; the title row is at its top.
constexpr QPoint kPos{258, 125};
constexpr QSize kButtonSize{484, 34};
// Row 0 holds the title and book n sits at y = 60 * n. The widget is 34 + 60 * kMaxBooks high, so
// the last button's 34 rows still fit.
constexpr int kButtonStep = 60;
constexpr QPoint kTitleCaption{1, 5};
constexpr int kTitleSize = 16;
constexpr QPoint kBookCaption{33, 6};
constexpr int kBookCaptionSize = 14;

// The button background when idle and while the pointer is over it.
const QString kNormalPicture = u"BookBack1.jpg"_s;
const QString kHoverPicture = u"BookBack2.jpg"_s;

} // namespace

BookChoice::BookChoice(PictureStore& pictures, QWidget* parent)
    : QWidget(parent)
    , m_pictures(pictures)
    , m_title(new PaintSurface(this)) {
    setObjectName(u"picBooks"_s);
    move(kPos);
    setFixedSize(kButtonSize.width(), kButtonSize.height() + kButtonStep * kMaxBooks);
    m_title->setGeometry(QRect(QPoint(0, 0), kButtonSize));
    // All kMaxBooks buttons are created once and hidden; ShowBookChoice shows only as many as
    // there are books.
    for (int number = 1; number <= kMaxBooks; ++number) {
        auto* button = new PageButton(number, kButtonSize, this);
        button->move(0, kButtonStep * number);
        button->hide();
        connect(button, &PageButton::hovered, this, &BookChoice::hoverButton);
        connect(button, &PageButton::clicked, this, &BookChoice::bookClicked);
        m_buttons.append(button);
    }
}

PageButton* BookChoice::bookButton(int number) const {
    // Numbers outside 1 to the current book count give nullptr, even for buttons that exist but
    // are hidden.
    return number >= 1 && number <= m_books.size() ? m_buttons.value(number - 1) : nullptr;
}

void BookChoice::ShowBookChoice(const QStringList& books) {
    // Books beyond kMaxBooks are dropped.
    m_books = books.mid(0, kMaxBooks);
    m_title->clear();
    DrawText(*m_title, u"请首先选择一本书："_s, kTitleSize, ShellColours::Navy, kTitleCaption.x(),
             kTitleCaption.y(), true);
    // Resetting to 0 makes the next hover repaint, even over the button hovered before.
    m_hovered = 0;
    for (int number = 1; number <= kMaxBooks; ++number) {
        PageButton* button = m_buttons[number - 1];
        if (number > m_books.size()) {
            button->hide();
            continue;
        }
        // Every shown button starts with the idle picture.
        paintButton(number, false);
        button->show();
    }
}

void BookChoice::hoverButton(int number) {
    // Repeated hover reports for the same number skip the repaint.
    if (number == m_hovered)
        return;
    m_hovered = number;
    // Repaints every shown button, so the one hovered before returns to the idle picture. A number
    // matching no shown button leaves them all idle.
    for (int n = 1; n <= m_books.size(); ++n)
        paintButton(n, n == number);
}

void BookChoice::paintButton(int number, bool hovered) {
    PageButton* button = m_buttons[number - 1];
    const QString& picture = hovered ? kHoverPicture : kNormalPicture;
    // The button is rebuilt each time: cleared, given its picture, then the book's name drawn at
    // kBookCaption.
    button->clear();
    button->setBackground(m_pictures.picture(picture), picture);
    DrawText(*button, m_books[number - 1], kBookCaptionSize, ShellColours::Navy, kBookCaption.x(),
             kBookCaption.y());
}
