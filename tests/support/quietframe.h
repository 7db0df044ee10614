// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frameview.h"

// A window frame that shows nothing: the base of the test and benchmark doubles of the frame, which
// override only what they note.
class QuietFrame : public FrameView {
public:
    void ShowUseHint(const QString&) override {}
    void refreshStatusLine() override {}
    void showStatus(const QString&) override {}
    void showStatusWithDayProgress(const QString&, int) override {}
    void redrawMedals() override {}
    void showPageButtons(bool, bool) override {}
    void pressPageButton(int, bool) override {}
    void ShowHint(int, const QString&) override {}
    void hideHint() override {}
    bool hintShowing() const override { return false; }
    void restoreFocus() override {}
    void focusSink() override {}
    void openPage(const QString&) override {}
    void processEvents() override {}
    void holdTyping(bool) override {}
    void SwitchScreen(ScreenState) override {}
};
