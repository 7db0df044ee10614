#pragma once

#include "screenpanel.h"

class QCheckBox;

// The learning screen (学习): the strip with the book box, the range box and the speech box on
// top, and below it either the first-run book choice or the start page.
class LearnPanel : public ScreenPanel {
    Q_OBJECT

public:
    LearnPanel(PictureStore& pictures, QWidget* parent);

    PaintSurface* bookBox() const { return m_bookBox; }
    PaintSurface* rangeBox() const { return m_rangeBox; }
    PaintSurface* bookChoice() const { return m_bookChoice; }
    PaintSurface* startPage() const { return m_startPage; }
    QCheckBox* speechBox() const { return m_speech; }

    // The book box shows `bookName`, or "请先选择一本书" when none is chosen.
    void showBook(const QString& bookName);
    void showRange(const QString& range);

    // No book chosen yet: the book-choice area with its title.
    void showBookChoice();
    // A book is chosen: the start page with its title and explanation line.
    void showStartPage(const QString& title, const QString& line);

private:
    PaintSurface* m_bookBox;
    PaintSurface* m_rangeBox;
    PaintSurface* m_bookChoice;
    PaintSurface* m_startPage;
    QCheckBox* m_speech;
};
