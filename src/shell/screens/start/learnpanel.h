// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenpanel.h"
#include "startpageview.h"

class BookChoice;
class OptionList;
class PageButton;
class QCheckBox;
class StartPage;

// The learning screen (学习): the strip with the book box, the range box (each with its arrow
// that opens the drop-down list) and the speech box on top, the return bar that covers the boxes
// while a group or preview runs, and below it either the first-run book choice or the start page.
class LearnPanel : public ScreenPanel, public StartPageView {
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
    OptionList* optionList() const { return m_list; }

    // ---- StartPageView
    void showBook(const QString& bookName) override;
    void showRange(const QString& range) override;
    void setSpeechChecked(bool on) override;
    bool speechChecked() const override;
    void showBookChoice(const QStringList& books) override;
    bool bookChoiceShowing() const override;
    void showStartPage() override;
    void hideStartPage() override;
    void setTitleAndLine(const QString& title, const QString& line) override;
    void setLine(const QString& line) override;
    void clearTexts() override;
    void showMessage(const QString& picture, const QString& text) override;
    void hideMessagePicture() override;
    void loadWayPictures() override;
    void showWayButtonNormal(int button) override;
    void showReturnBar() override;
    void hideReturnBar() override;
    void pressReturnButton(bool down) override;
    void showBookList(const QStringList& books) override;
    void showRangeList(const QStringList& ranges) override;
    void hideList() override;

Q_SIGNALS:
    void bookArrowClicked();
    void rangeArrowClicked();
    void returnClicked();

private:
    // A click anywhere else on the window hides the drop-down list.
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    OptionList* m_list;
};
