// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

#include <functional>
#include <QString>
#include <QStringList>

class FrameView;
class LearningPart;
class Session;
class StartPageView;
struct RunState;

// The learning tab at rest: the first-run book choice, the book and range lists, the learning-way
// buttons, the way back from a group, the start-page message and the status line with the day's
// progress. Learning itself runs in the learning screens behind it (LearningPart); the start page
// hands a chosen learning way over to them and takes the panel back when they return.
class StartPageController final : public Screen {
public:
    using Wait = std::function<void(float seconds)>;

    StartPageController(RunState& run, Session& session, FrameView& frame, StartPageView& view,
                        LearningPart& learning);

    // How the pressed look of a button pauses (WaitSeconds in the program).
    void setWait(Wait wait) { m_wait = std::move(wait); }
    // The learning screens that chosen learning ways are handed over to from now on (tests put a
    // stand-in there).
    void handOverTo(LearningPart& learning) { m_learning = &learning; }

    // ---- Screen
    void runStarted() override;
    void enter() override;
    void leave() override;
    QString useHint() const override;
    void writeStatusLine() override;
    void enterPressed() override;
    void pageButtonClicked(int number) override;
    void hintLineClicked() override;
    void statusLineClicked() override;
    void sinkKeyReleased(int key) override;

    // ---- The panel's events

    // A click on first-run book button `number` (1..5).
    void clickBookButton(int number);
    // The arrows of the book box and the range box: the drop-down list of books or of ranges.
    void showBookList();
    void showRangeList();
    // A click on an entry of the drop-down list.
    void chooseListEntry(const QString& caption);
    // A click on learning-way button `button` (0 全面记忆, 1 浏览预习, 2 回想词义, 3 拼写单词,
    // 4 听写单词).
    void clickLearnWay(int button);
    // The 朗读 box ticked or cleared: automatic speaking on or off, for this run and the next.
    void switchSpeech(bool on);
    // Back to the start page by the return button (`byPageButton` false) or the page button "返 回".
    void returnToStartPage(bool byPageButton);

    // The learning screens return to the start page after a group, with `message` (empty: the
    // message the learner's figures call for).
    void showStartPageAfterLearning(const QString& message);
    // The start-page message: `text` with the advice picture, or without a text the award, praise
    // or advice the learner's figures call for.
    void showStartMessage(const QString& text = QString());

private:
    enum class ListShown { None, Ranges, Books };

    void ShowBookChoice();
    void ShowStartPage(const QString& title, const QString& line);
    // Reads the counts of the current book and derives the medal units; `withExperience` scales
    // the day's target by the learner's learned meanings.
    void readBookFigures(bool withExperience);
    // Makes `bookName` the current book: copies its table into the records first and changes
    // nothing when that fails. True when the book is now the current one.
    bool takeBook(const QString& bookName);
    void chooseRange(const QString& range);
    void chooseBookFromList(const QString& bookName);
    // Drops the running group and shows the start page (a book or range changed meanwhile).
    void abandonGroup();
    void hideList();

    RunState& m_run;
    Session& m_session;
    FrameView& m_frame;
    StartPageView& m_view;
    LearningPart* m_learning;
    Wait m_wait;
    QStringList m_bookButtons;
    ListShown m_listShown = ListShown::None;
};
