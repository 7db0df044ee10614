// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintsurface.h"
#include "vocabulary.h"

#include <QPoint>

class HintLine;
class PictureButton;
class PictureStore;
class TabMarker;

// The top bar of the main window: its picture with the six tab captions, the hover and pressed
// tab markers, the minimise and close buttons, the "重要说明" link and the operation-hint line.
// Dragging the bar moves the window.
class TopBar : public PaintSurface {
    Q_OBJECT

public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 83;

    TopBar(PictureStore& pictures, QWidget* parent);

    HintLine* hintLine() const { return m_hintLine; }
    TabMarker* hoverMarker() const { return m_hoverMarker; }
    TabMarker* pressedMarker() const { return m_pressedMarker; }
    PictureButton* minimiseButton() const { return m_minimise; }
    PictureButton* closeButton() const { return m_close; }
    PaintSurface* importantLink() const { return m_link; }

    // Tabs answer the pointer only once a user is loaded.
    void setTabsActive(bool active) { m_tabsActive = active; }
    // Puts the pressed marker on the tab of `formState`.
    void pressTab(ScreenState formState);
    void hideHoverMarker();
    // The minimise and close buttons in their normal pictures.
    void showWindowButtons();

    // The tab hover rule for the pointer at `pos` of the bar.
    void pointerAt(QPoint pos);

Q_SIGNALS:
    void tabClicked(ScreenState formState);
    void pointerMoved();
    void barPressed();
    void minimiseClicked();
    void closeClicked();
    void linkClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadWindowButtonPictures();

    PictureStore& m_pictures;
    HintLine* m_hintLine;
    TabMarker* m_hoverMarker;
    TabMarker* m_pressedMarker;
    PictureButton* m_minimise;
    PictureButton* m_close;
    PaintSurface* m_link;
    bool m_tabsActive = false;
    bool m_buttonPicturesLoaded = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
