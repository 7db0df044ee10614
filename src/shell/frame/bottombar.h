// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bookfigures.h"
#include "paintsurface.h"
#include "vocabulary.h"

#include <QList>

class PageButton;
class PictureStore;
class QLabel;

// The bottom bar of the main window: the status line, the medal row, the three page buttons and
// the import/export buttons.
class BottomBar : public PaintSurface {
    Q_OBJECT

public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 67;
    static constexpr int kPageButtons = 3;     // numbered 1..3
    static constexpr int kFirstDibuButton = 2; // numbered 2..4
    static constexpr int kLastDibuButton = 4;

    BottomBar(PictureStore& pictures, QWidget* parent);

    QLabel* statusLine() const { return m_status; }
    PaintSurface* medalRow() const { return m_medals; }
    PageButton* pageButton(int number) const { return m_pages.value(number - 1); }
    PageButton* dibuButton(int number) const { return m_dibu.value(number - kFirstDibuButton); }

    // Shows the medals left to right from the row's start, 19 pixels apart: suns, moons, stars.
    void showMedals(const MedalCounts& counts);

    // The day's progress bar right after the status text, which ends at `x` of the bar: a frame
    // for 100 % and a bar twice `percent` pixels long, with the figure after it.
    void showDayProgress(int x, int percent);
    void hideDayProgress();
    PaintSurface* dayProgress() const { return m_progress; }

    // Paints the page buttons for the screen `formState`, button `hovered` (1..3, 0 none) with its
    // hover picture. On 评测 the three buttons are made visible, on the screens other than 学习
    // they are hidden; on 学习 their visibility is left to the learning screens.
    void DrawPageButtons(ScreenState formState, int hovered);
    // Marks page button `number` usable or not (an unusable caption is grey).
    void setPageButtonUsable(int number, bool usable);
    void hidePageButtons();
    // After a screen change: the middle page button shows "NormMiddle.jpg" on 学习 and
    // "NormSpeak.jpg" elsewhere, and no page button counts as hovered.
    void resetPageButtons(ScreenState formState);
    int hoveredPageButton() const { return m_hoveredPage; }

    // Paints the captions of the import/export buttons, button `hovered` (2..4, 0 none) in red.
    void DrawDibuButtons(int hovered);
    int hoveredDibuButton() const { return m_hoveredDibu; }

    // Repaints hovered page and import/export buttons as not hovered (the pointer left them).
    void unhoverButtons();

Q_SIGNALS:
    void pageClicked(int number);
    void dibuClicked(int number);
    void pressed();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PictureStore& m_pictures;
    QLabel* m_status;
    PaintSurface* m_medals;
    PaintSurface* m_progress;
    QList<PageButton*> m_pages;
    QList<PageButton*> m_dibu;
    QList<bool> m_pageUsable;
    ScreenState m_formState = ScreenState::Startup;
    int m_hoveredPage = 0;
    int m_hoveredDibu = 0;
};

// x of a page-button caption of `length` characters on the test screen.
int PageCaptionX(qsizetype length);
