// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "previewrules.h"

#include <QString>

// The preview page as its controller sees it: the entry, the familiarity row with the delete box,
// the spelling box with its right mark, the five buttons and auto play's player bar. The preview
// panel implements it; tests record it.
class PreviewView {
public:
    virtual ~PreviewView() = default;

    // The page in front of the learning panel, or gone again.
    virtual void showPreview() = 0;
    virtual void hidePreview() = 0;

    virtual void showEntry(const PreviewPage& page) = 0;

    // The familiarity row with digit `digit` (0 to 5; -1 none) as the current one, and the delete
    // box ticked or not; both hidden during auto play.
    virtual void showFamiliarity(int digit) = 0;
    virtual void showDeleted(bool deleted) = 0;
    virtual void setMarkingVisible(bool visible) = 0;
    // The note after a familiarity was set by a typed digit; an empty text removes it.
    virtual void showFamiliarityNote(const QString& text) = 0;

    // The spelling box: its text, its invitation "单击此处可练习拼写" (shown until it is first
    // clicked), whether it takes input, the keyboard.
    virtual QString spellingText() const = 0;
    virtual void setSpellingText(const QString& text) = 0;
    virtual bool showsInvitation() const = 0;
    virtual void setSpellingEnabled(bool enabled) = 0;
    virtual void focusSpelling() = 0;
    // The right mark beside the spelling box.
    virtual void showRightMark(bool shown) = 0;

    // Auto play's player bar with its speed; hidden in manual browsing.
    virtual void showPlayerBar(PlaySpeed speed, bool paused) = 0;
    virtual void hidePlayerBar() = 0;
};
