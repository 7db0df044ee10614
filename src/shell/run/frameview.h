// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QString>

// What a screen may ask of the main window frame: the top bar's operation-hint line, the bottom
// bar's status line, page buttons and medals, the hint panel, the keyboard focus, the browser and
// the event loop. The main window implements it; screen tests record it.
class FrameView {
public:
    virtual ~FrameView() = default;

    // The operation-hint line of the top bar.
    virtual void ShowUseHint(const QString& text) = 0;
    // The status line of the screen on show, written afresh.
    virtual void refreshStatusLine() = 0;
    // The status line with `text` (and nothing else).
    virtual void showStatus(const QString& text) = 0;
    // The status line at rest on the learning screen: `text` followed by the day's progress bar.
    virtual void showStatusWithDayProgress(const QString& text, int percent) = 0;
    // The medal row for the current book.
    virtual void redrawMedals() = 0;
    // The page buttons of the learning screen: "继 续" and "返 回".
    virtual void showPageButtons(bool continueButton, bool returnButton) = 0;
    // Page button `number` pressed (moved down a pixel) or back.
    virtual void pressPageButton(int number, bool down) = 0;
    // A hint of `kind` (its own rules decide whether and where it shows); kind 14 opens the tip.
    virtual void ShowHint(int kind, const QString& text) = 0;
    virtual void hideHint() = 0;
    virtual bool hintShowing() const = 0;
    // The keyboard to the screen's input box when it can take it, else to the focus sink.
    virtual void restoreFocus() = 0;
    // The keyboard to the focus sink.
    virtual void focusSink() = 0;
    // Opens a web page in the desktop's browser.
    virtual void openPage(const QString& address) = 0;
    // Lets pending window events run.
    virtual void processEvents() = 0;
    // While on, keys typed into the window are dropped (Esc still ends the program): a question that
    // is still being composed cannot be answered, and no key may reach it half-way.
    virtual void holdTyping(bool on) = 0;
    // Switches to the screen of `state` as a click on its tab does.
    virtual void SwitchScreen(ScreenState state) = 0;
};
