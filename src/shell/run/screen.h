// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One screen of the main window (learning, tests, records, dictionary, about, help). The window
// frame calls it when its tab is chosen and left, and passes on the keys it does not handle
// itself. Each screen registers with the window together with its panel.
class Screen {
public:
    virtual ~Screen() = default;

    // The run's start-up has opened the learner's records: the screen shown first sets itself up.
    virtual void runStarted() {}
    // The screen's tab was chosen and its panel is in front.
    virtual void enter() = 0;
    // Another tab is chosen (or the same one again): whatever runs on this screen stops.
    virtual void leave() {}
    // The operation hint while the screen shows.
    virtual QString useHint() const = 0;
    // Writes the screen's status line; the frame has cleared it before.
    virtual void writeStatusLine() {}
    // Enter through the window's default button while the screen shows.
    virtual void enterPressed() {}
    // Gives the keyboard to the screen's own input box. False when it has none showing.
    virtual bool takeFocus() { return false; }
    // The window's "重要说明" link led here (only the help screen is reached that way).
    // `withExplanation`: the review explanation goes in front of the help text.
    virtual void enterByLink(bool /*withExplanation*/) { enter(); }
    // The values a failure report about this screen names ("Name:value," pairs); none by default.
    virtual QString failureContext() const { return QString(); }

    // Clicks and keys of the frame's own parts that a screen may give a meaning to.
    // Page button `number` (1..3) of the bottom bar.
    virtual void pageButtonClicked(int /*number*/) {}
    // The operation-hint line of the top bar.
    virtual void hintLineClicked() {}
    // The status line of the bottom bar.
    virtual void statusLineClicked() {}
    // A key (a Qt::Key) comes up in the focus sink while no input box has the keyboard.
    virtual void sinkKeyReleased(int /*key*/) {}
};
