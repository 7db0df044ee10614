// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The learning tab's start page as its controller sees it: the book and range boxes, the
// first-run book buttons, the start page with its title, line, message and learning-way buttons,
// the return bar shown while learning, and the drop-down list of books or ranges. The learning
// panel implements it; tests record it.
class StartPageView {
public:
    virtual ~StartPageView() = default;

    virtual void showBook(const QString& bookName) = 0;
    virtual void showRange(const QString& range) = 0;
    // The 朗读 box.
    virtual void setSpeechChecked(bool on) = 0;
    virtual bool speechChecked() const = 0;

    // One button per book, in place of the start page.
    virtual void showBookChoice(const QStringList& books) = 0;
    virtual bool bookChoiceShowing() const = 0;

    // The start page in front of the learning panel.
    virtual void showStartPage() = 0;
    // The start page is hidden: a group or preview takes the panel.
    virtual void hideStartPage() = 0;
    virtual void setTitleAndLine(const QString& title, const QString& line) = 0;
    virtual void setLine(const QString& line) = 0;
    virtual void clearTexts() = 0;
    virtual void showMessage(const QString& picture, const QString& text) = 0;
    virtual void hideMessagePicture() = 0;
    virtual void loadWayPictures() = 0;
    // Learning-way button `button` back in its resting look.
    virtual void showWayButtonNormal(int button) = 0;

    // The bar with the return button, shown while a group or preview runs.
    virtual void showReturnBar() = 0;
    virtual void hideReturnBar() = 0;
    // The return button pressed (moved down a pixel) or back.
    virtual void pressReturnButton(bool down) = 0;

    virtual void showBookList(const QStringList& books) = 0;
    virtual void showRangeList(const QStringList& ranges) = 0;
    virtual void hideList() = 0;
};
