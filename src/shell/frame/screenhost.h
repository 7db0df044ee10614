// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frameview.h"

#include <functional>
#include <QPoint>
#include <QString>

class QWidget;
class PictureStore;
class Screen;
class ScreenPanel;

// The main window as the widgets of a screen see it: the frame's services, where a screen's own
// widgets go (its panel, a part of the bottom bar), and which of its boxes take the keyboard.
class ScreenHost : public FrameView {
public:
    // Screen `screen` with its panel `panel` answers the tab of `state`: the panel is placed in the
    // panel area and shown while the screen shows. The window takes the panel as its child; the
    // screen stays its owner's.
    virtual void registerScreen(ScreenState state, Screen& screen, ScreenPanel& panel) = 0;
    // The program folder (with its trailing separator).
    virtual QString programFolder() const = 0;
    // The window's pictures.
    virtual PictureStore& pictures() = 0;
    // Makes `widget` a child of the bottom bar (a screen's own part of it, e.g. progress marks).
    virtual void placeInBottomBar(QWidget* widget) = 0;
    // Where a text written on the status line ends, in bottom-bar coordinates.
    virtual QPoint statusLineEnd(const QString& text) const = 0;
    // A plain hint with the hint panel at `windowPos`.
    virtual void showHintAt(QPoint windowPos, const QString& text) = 0;
    // The answer box of the learning screens: it takes the keyboard whenever it shows.
    virtual void setAnswerBox(QWidget* box) = 0;
    // The learning screen's group-end summary box: while it shows, the "重要说明" link leaves it in
    // front instead of showing the review explanation.
    virtual void setSummaryBox(QWidget* box) = 0;
    // Enter in `box` works as Enter anywhere in the window (the default button).
    virtual void forwardReturn(QWidget* box) = 0;
    // Page button `number` (1..3) of the test screen drawn usable (blue) or not (grey).
    virtual void setPageButtonUsable(int number, bool usable) = 0;
    // Who answers the bottom bar's import/export buttons (numbered 2..4).
    virtual void setDibuReceiver(std::function<void(int)> receive) = 0;
    // The window's one exit routine (ExitProgram): the program ends.
    virtual void exitProgram() = 0;
    // The user's records were closed for good before the program ends (a restore): the frame's
    // parts stop reading his options (the hint line stops flashing).
    virtual void recordsClosed() = 0;
};
