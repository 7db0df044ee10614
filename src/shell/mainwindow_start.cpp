// The learning screen's start page: the first-run book buttons, the book and range lists, the
// learning-way buttons, the way back from a group, and the start-page message.
#include "bookchoice.h"
#include "bottombar.h"
#include "guarded.h"
#include "vocabulary.h"
#include "learnpanel.h"
#include "mainwindow.h"
#include "mainwindow_p.h"
#include "optionlist.h"
#include "pagebutton.h"
#include "picturebutton.h"
#include "reporter.h"
#include "session.h"
#include "startchoices.h"
#include "startmessage.h"
#include "startpage.h"
#include "timing.h"
#include "useroptions.h"
#include "voicedownload.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace MainWindowTexts;

namespace {

// Title of the message boxes that refuse a range and that stop dictation for an incomplete voice
// library.
const QString kFriendlyTitle = u"友情提示："_s;
// The line the start page shows after a return from a group, in place of kStartLine.
const QString kReturnLine = u"全面记忆：先学习一组单词的词义，然后对该组单词进行拼写。"_s;
const QString kNoBookHint = u"操作提示：操作提示：首先选择一本书，然后选择一种学习方式开始学习。"_s;

// Learners with more dictation items than this are stopped by an incomplete voice library.
constexpr int kDictationVoiceCheck = 100;
// The pressed look of a return button lasts this long.
constexpr float kPressedLook = 0.1f;

} // namespace

void MainWindow::ShowBookChoice() {
    m_learnPanel->showBookChoice(m_session.books());
}

void MainWindow::ShowStartPage(const QString& title, const QString& line) {
    m_learnPanel->startPage()->setTitleAndLine(title, line);
    m_learnPanel->showStartPage();
}

// A given text wins. Without one, the first case that holds is used: an award not yet announced,
// then the comparison of today's points with the last day's against the target for a learner past
// kPreviewAdviceMaxLearned meanings, and otherwise the preview advice.
void MainWindow::showStartMessage(const QString& text) {
    StartPage* page = m_learnPanel->startPage();
    if (!text.isEmpty()) {
        page->showMessage(kAdvicePicture.toString(), text);
        return;
    }
    UserOptions& options = m_session.options();
    StartMessage message;
    const MedalAward award = ReachedAward(m_state.BookPoints, m_state.Medals);
    // The award's option is a flag: while it reads 0 or less the message shows and the option
    // becomes 1. Later calls then fall through to the daily or preview message.
    if (award.reached() && OptionNumber(options.GetOptValue(award.optionName())) <= 0) {
        // Each award is announced once.
        options.SetOptValue(award.optionName(), u"1"_s);
        message = award.message();
    } else if (m_user.LearnMeanCnt > kPreviewAdviceMaxLearned) {
        const int today = m_session.dayPoints(m_session.todayText());
        // The last day is the one named by the option LastRiqi, looked up with the same dayPoints
        // as today.
        const int lastDay = m_session.dayPoints(options.GetOptValue(u"LastRiqi"_s));
        message = DailyMessage(today, lastDay, m_state.DailyTarget);
    } else {
        message = PreviewAdvice();
    }
    page->showMessage(message.picture, message.text);
}

// The medal units and target are derived from ItemCnt as bookCounts leaves it. For example, 600
// items give units of 100, 20 and 4 points and a base target of 5 (600 / 120) for a book whose
// name lacks 高考.
void MainWindow::readBookFigures(bool withExperience) {
    m_session.bookCounts(m_state.LastBook, m_state.WordCnt, m_state.ItemCnt);
    m_state.Medals = MedalUnitsForItems(m_state.ItemCnt);
    m_state.DailyTarget = withExperience ? DailyTarget(m_state.ItemCnt, m_state.LastBook, m_user.LearnMeanCnt)
                                         : DailyTargetBase(m_state.ItemCnt, m_state.LastBook);
}

bool MainWindow::takeBook(const QString& bookName) {
    // Only a book of the catalogue is taken, and only once the user's records hold its table:
    // a book that cannot be copied leaves the current choice as it is.
    const int id = m_session.bookId(bookName);
    // An unknown name is thrown as a Failure to the caller's guarded block rather than returned as
    // false, so false means only that the copy failed.
    if (id == 0)
        throw Failure(u"词库中没有“"_s + bookName + u"”这本书。"_s);
    if (!m_session.copyBookTable(bookName))
        return false;
    // The state and the LastBook option change together, and only after a successful copy.
    m_state.LastBook = bookName;
    m_state.LastBookID = id;
    m_session.options().SetOptValue(u"LastBook"_s, bookName);
    return true;
}

void MainWindow::clickBookButton(int number) {
    guarded(u"1120", QString(), [&] {
        if (!m_userLoaded)
            return;
        // Button numbers start at 1, so button 1 takes entry 0 of the book choice's list. A number
        // outside the list gives an empty name, and the click does nothing.
        const QString name = m_learnPanel->bookChoice()->books().value(number - 1);
        if (name.isEmpty() || !takeBook(name))
            return;
        // A first choice aims at the book's plain daily target.
        readBookFigures(false);
        DrawMedals();
        refreshStatusLine();
        m_learnPanel->showBook(m_state.LastBook);
        ShowStartPage(kStartTitle, kStartLine);
        ShowUseHint(kChooseWayHint);
    });
}

void MainWindow::showBookList() {
    guarded(u"1060 ", QString(), [&] {
        // ListKind records which list is open, so chooseListEntry can tell whether a clicked
        // caption is a book or a range.
        m_list->showBooks(m_session.books());
        m_state.ListKind = OptionList::Books;
    });
}

void MainWindow::showRangeList() {
    guarded(u"1080 ", QString(), [&] {
        m_list->showRanges(LearnRanges());
        m_state.ListKind = OptionList::Ranges;
    });
}

void MainWindow::hideList() {
    m_list->hide();
}

void MainWindow::chooseListEntry(const QString& caption) {
    guarded(u"1100", QString(), [&] {
        if (!m_userLoaded)
            return;
        // With a ListKind that is neither Ranges nor Books, a click on an entry has no effect.
        if (m_state.ListKind == OptionList::Ranges)
            chooseRange(caption);
        else if (m_state.ListKind == OptionList::Books)
            chooseBookFromList(caption);
    });
}

void MainWindow::chooseRange(const QString& range) {
    // Choosing the range already selected only closes the list, so a running group is not
    // abandoned when nothing changed.
    if (range == m_state.SelectRange) {
        hideList();
        return;
    }
    // A refused range leaves SelectRange, the shown range and any running group as they were.
    if (RangeRefused(range, m_user.LearnMeanCnt)) {
        CurrentReporter().showMessage(kFriendlyTitle,
                                      u"学习数量太少，至少学习或筛选100个有效词义后才能选择这个学习范围!"_s);
        hideList();
        return;
    }
    m_state.SelectRange = range;
    m_learnPanel->showRange(range);
    hideList();
    // A running group was built under the old range, so it is dropped and the start page returns.
    if (groupRunning())
        abandonGroup();
}

void MainWindow::chooseBookFromList(const QString& bookName) {
    // Choosing the current book only closes the list, so neither the table copy nor the group drop
    // happens.
    if (bookName == m_state.LastBook) {
        hideList();
        return;
    }
    if (!takeBook(bookName)) {
        hideList();
        return;
    }
    m_learnPanel->showBook(m_state.LastBook);
    // Unlike a first-run choice, a change of book scales the target by experience. For example,
    // 600 items and 350 learned meanings give 5 × 0.8 = 4.
    readBookFigures(true);
    DrawMedals();
    refreshStatusLine();
    // While the first-run book buttons still show, the start page replaces them.
    if (m_learnPanel->bookChoice()->isVisible())
        ShowStartPage(kStartTitle, kStartLine);
    hideList();
    if (groupRunning())
        abandonGroup();
}

bool MainWindow::groupRunning() const {
    // A group counts as running only while it still holds questions; a group with none left counts
    // like no group.
    return m_job && m_job->Asks.count() > 0;
}

void MainWindow::dropGroup() {
    m_currentAsk.reset();
    m_job.reset();
}

// Unlike returnToStartPage, this keeps the start page's texts, only resets the line, and chooses
// its hint by whether a book is chosen.
void MainWindow::abandonGroup() {
    Q_EMIT learningScreenReset();
    m_learnPanel->hideReturnBar();
    StartPage* page = m_learnPanel->startPage();
    page->setLine(kStartLine);
    m_learnPanel->showStartPage();
    page->hideMessagePicture();
    m_bottomBar->pageButton(kContinuePageButton)->hide();
    m_bottomBar->pageButton(kReturnPageButton)->hide();
    // The group is dropped before refreshStatusLine, so the status line is written with no group
    // running.
    dropGroup();
    refreshStatusLine();
    ShowUseHint(m_state.hasBook() ? u"操作提示：更改选项后，请重新选择一种学习方式开始学习。"_s
                                  : kNoBookHint);
}

void MainWindow::clickLearnWay(int button) {
    guarded(u"1070 ", QString(), [&] {
        // AutoLearn is cleared first. A button that maps to no learning way therefore leaves it
        // off while the earlier way and item stay in the state.
        m_state.AutoLearn = false;
        hideList();
        const LearnWayChoice choice = LearnWayOfButton(button, m_state.LearnWays);
        // LearnWay 0 from LearnWayOfButton means this button starts nothing.
        if (choice.LearnWay == 0)
            return;
        m_state.LearnWay = choice.LearnWay;
        m_state.LearnItem = choice.LearnItem;
        m_state.ItemSequence = choice.ItemSequence;
        m_state.AutoLearn = choice.AutoLearn;
        StartPage* page = m_learnPanel->startPage();
        page->wayButton(button)->showNormal();

        // This check applies only to the dictation button with the speech box checked. A learner
        // past 100 dictation items without a full voice library gets the message and the download
        // page, the ShowNoVoice counter rises by one, and no group starts.
        if (button == kDictationButton && m_user.LearnDictCnt > kDictationVoiceCheck &&
            m_learnPanel->speechBox()->isChecked() && !m_state.FullVoice) {
            const QString address = kVoiceDownloadPage.toString();
            CurrentReporter().showMessage(kFriendlyTitle,
                                          u"语音库不完整，无法进行听写练习, 请到 "_s + address + u" 下载!"_s);
            m_openUrl(QUrl(address));
            UserOptions& options = m_session.options();
            m_state.NoVoiceHints = OptionNumber(options.GetOptValue(u"ShowNoVoice"_s)) + 1;
            options.SetOptValue(u"ShowNoVoice"_s, QString::number(m_state.NoVoiceHints));
            return;
        }

        page->hide();
        m_learnPanel->showReturnBar();
        // Preview has its own signal; every other way asks for a group of the way and item just
        // stored in the state.
        if (m_state.LearnWay == LearningWay::Preview)
            Q_EMIT previewRequested();
        else
            Q_EMIT groupRequested();
    });
}

void MainWindow::returnToStartPage(bool byPageButton) {
    guarded(byPageButton ? u"1190 " : u"1230", QString(), [&] {
        // The button moves down a pixel for a moment: the pressed look.
        QWidget* button = byPageButton ? static_cast<QWidget*>(m_bottomBar->pageButton(kReturnPageButton))
                                       : static_cast<QWidget*>(m_learnPanel->returnButton());
        const QPoint rest = button->pos();
        // The button is moved down a pixel and back around a wait of kPressedLook seconds.
        // m_exited is checked after the wait, so an exit during it stops the rest.
        button->move(rest + QPoint(0, 1));
        WaitSeconds(kPressedLook);
        button->move(rest);
        if (m_exited)
            return;

        m_learnPanel->hideReturnBar();
        Q_EMIT learningScreenReset();
        m_learnPanel->showStartPage();
        // The status line is raised over the start page that was just brought to the front.
        m_bottomBar->statusLine()->raise();
        StartPage* page = m_learnPanel->startPage();
        // Unlike abandonGroup, the title and message texts are cleared before the return line is
        // set.
        page->clearTexts();
        page->setLine(kReturnLine);
        page->hideMessagePicture();
        // Only the page-button path hides the page buttons; the return bar's button leaves them as
        // they are.
        if (byPageButton) {
            m_bottomBar->pageButton(kContinuePageButton)->hide();
            m_bottomBar->pageButton(kReturnPageButton)->hide();
        }
        dropGroup();
        refreshStatusLine();
        if (!byPageButton)
            ShowUseHint(u"操作提示：请选择一种方式进行学习。"_s);
        else
            ShowUseHint(m_state.hasBook() ? kChooseWayHint : kNoBookHint);
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // While the list is open, a press on any other widget of this window closes it, and presses on
    // the list or its children keep it open. The event then goes on through the base filter.
    if (event->type() == QEvent::MouseButtonPress && m_list && m_list->isVisible()) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget && widget->window() == this && widget != m_list && !m_list->isAncestorOf(widget))
            hideList();
    }
    return QWidget::eventFilter(watched, event);
}
