#pragma once

#include "screenpanel.h"

class BookChoice;
class PageButton;
class QCheckBox;
class StartPage;

// The learning screen (学习): the strip with the book box, the range box (each with its arrow
// that opens the drop-down list) and the speech box on top, the return bar that covers the boxes
// while a group or preview runs, and below it either the first-run book choice or the start page.
class LearnPanel : public ScreenPanel {
    Q_OBJECT

public:
    LearnPanel(PictureStore& pictures, QWidget* parent);

    PaintSurface* bookBox() const { return m_bookBox; }
    PaintSurface* rangeBox() const { return m_rangeBox; }
    PageButton* bookArrow() const { return m_bookArrow; }
    PageButton* rangeArrow() const { return m_rangeArrow; }
    BookChoice* bookChoice() const { return m_bookChoice; }
    StartPage* startPage() const { return m_startPage; }
    QCheckBox* speechBox() const { return m_speech; }
    PaintSurface* returnBar() const { return m_returnBar; }
    PageButton* returnButton() const { return m_returnButton; }

    // The book box shows `bookName`, or "请先选择一本书" when none is chosen.
    void showBook(const QString& bookName);
    void showRange(const QString& range);

    // The first-run book choice listing `books`, in place of the start page.
    void showBookChoice(const QStringList& books);
    // The start page in front, in place of the book choice.
    void showStartPage();

    // The return bar with its button "<< 返 回" over the book and range boxes, or hidden.
    void showReturnBar();
    void hideReturnBar();

Q_SIGNALS:
    void bookArrowClicked();
    void rangeArrowClicked();
    void returnClicked();

private:
    PageButton* makeArrow(const QRect& geometry);

    PaintSurface* m_bookBox;
    PaintSurface* m_rangeBox;
    PageButton* m_bookArrow;
    PageButton* m_rangeArrow;
    BookChoice* m_bookChoice;
    StartPage* m_startPage;
    QCheckBox* m_speech;
    PaintSurface* m_returnBar;
    PageButton* m_returnButton;
};
