/*
 * Connects the learning screens to the main window. The constructor builds the question screen
 * inside the learn panel and the progress marks on the bottom bar, then the driver and the input
 * handler, which share `m_answer`. Signals from the window, the bottom bar, the question screen
 * and the answer box are forwarded to `m_input` or `m_driver`, with Qt keys and buttons first
 * turned into `AnswerInput` values. The `LearningHost` calls are all passed through to the main
 * window. The `LearningWindow` calls draw on the window's bars and panels, and the status line is
 * written through a callback the window calls back into.
 */
#include "learningscreen.h"

#include "answerbox.h"
#include "bottombar.h"
#include "focussink.h"
#include "vocabulary.h"
#include "hintline.h"
#include "vocabulary.h"
#include "learningdata.h"
#include "learningrules.h"
#include "learnpanel.h"
#include "mainwindow.h"
#include "mainwindow_p.h"
#include "pagebutton.h"
#include "progressmarks.h"
#include "questionscreen.h"
#include "screentext.h"
#include "startpage.h"
#include "topbar.h"
#include "voicedownload.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QString kGroupStatus = u"本组进度:"_s;
constexpr int kMarksGap = 4;
constexpr int kMarksDown = 3;

AnswerInput::Key keyOf(int key, const QString& text) {
    switch (key) {
    case Qt::Key_Backspace:
        return AnswerInput::Key::Backspace;
    case Qt::Key_Control:
        return AnswerInput::Key::Ctrl;
    case Qt::Key_F6:
        return AnswerInput::Key::F6;
    case Qt::Key_PageUp:
        return AnswerInput::Key::PageUp;
    case Qt::Key_PageDown:
        return AnswerInput::Key::PageDown;
    case Qt::Key_Delete:
        return AnswerInput::Key::Delete;
    default:
        // Enter and every other key fall through to here. Only a key whose text is a single space
        // counts as Blank, so Key_A with "a" gives Other.
        return text == u" "_s ? AnswerInput::Key::Blank : AnswerInput::Key::Other;
    }
}

AnswerInput::Button buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return AnswerInput::Button::Left;
    case Qt::RightButton:
        return AnswerInput::Button::Right;
    // The middle button and any other button give Other.
    default:
        return AnswerInput::Button::Other;
    }
}

} // namespace

LearningScreen::LearningScreen(MainWindow& window, LearningData& data, Speaker& speaker)
    : m_window(window)
    , m_data(data)
    , m_pictures(window.programFolder())
    , m_screen(new QuestionScreen(m_pictures, *this, window.learnPanel()))
    , m_marks(new ProgressMarks(window.bottomBar()))
    , m_driver(*this, data, *m_screen, speaker, m_answer)
    , m_input(*this, data, *m_screen, speaker, m_answer, m_driver) {
    m_screen->hide();
    m_marks->hide();
    // The window keeps this box and this callback until the destructor clears them.
    window.setSummaryBox(m_screen->summary());
    window.setQuestionStatus([this] { writeQuestionStatus(); });

    connect(&window, &MainWindow::groupRequested, this, &LearningScreen::startGroup);
    // Enter acts only while the Learn screen is current.
    connect(&window, &MainWindow::enterPressed, this, [this] {
        if (m_window.state().FormState == ScreenState::Learn)
            m_input.enter();
    });
    connect(&window, &MainWindow::learningScreenReset, this, &LearningScreen::resetScreen);
    connect(window.bottomBar(), &BottomBar::pageClicked, this, &LearningScreen::pageClicked);

    connect(m_screen, &QuestionScreen::choiceReleased, this,
            [this](int choice, Qt::MouseButton button, int x) {
                m_input.choiceReleased(choice, buttonOf(button), x);
            });
    connect(m_screen, &QuestionScreen::reviewButtonReleased, this, [this](int index, Qt::MouseButton button) {
        m_input.reviewButtonReleased(index, buttonOf(button));
    });
    connect(m_screen, &QuestionScreen::scaleDigitClicked, this,
            [this](int digit) { m_input.scaleClicked(digit); });
    // A press on the question screen hands the focus back to where the window puts it.
    connect(m_screen, &QuestionScreen::pressed, &window, &MainWindow::restoreFocus);
    wireAnswerBox();

    // The focus sink is filtered for Delete releases and the status line for clicks; see
    // eventFilter.
    window.focusSink()->installEventFilter(this);
    window.bottomBar()->statusLine()->installEventFilter(this);
    connect(window.topBar()->hintLine(), &HintLine::clicked, this, [this] {
        // A click on the hint line copies the current question's word, and does nothing when no
        // question is showing.
        if (const Job::AskPtr& ask = currentAsk())
            copyToClipboard(ask->Word);
    });
}

LearningScreen::~LearningScreen() {
    // The widgets made here go with the screens; the window keeps no pointer to them.
    m_window.setSummaryBox(nullptr);
    m_window.setQuestionStatus(nullptr);
    m_window.setAnswerBox(nullptr);
    delete m_screen.data();
    delete m_marks.data();
}

QuestionScreen* LearningScreen::questionScreen() const {
    return m_screen.data();
}

ProgressMarks* LearningScreen::progressMarks() const {
    return m_marks.data();
}

void LearningScreen::wireAnswerBox() {
    AnswerBox* box = m_screen->answerBox();
    m_window.setAnswerBox(box);
    connect(box, &AnswerBox::keyPressed, this, [this](int key, const QString& text) {
        // Presses that produce no text are not passed on, except Backspace.
        if (!text.isEmpty() || key == Qt::Key_Backspace)
            m_input.keyPress(keyOf(key, text), text);
    });
    connect(box, &QLineEdit::textEdited, this, [this] {
        m_window.hideList(); // typing closes the drop-down list
        m_input.textChanged();
    });
    connect(box, &AnswerBox::keyReleased, this,
            [this](int key) { m_input.keyRelease(keyOf(key, key == Qt::Key_Space ? u" "_s : QString())); });
    // Return clicks the window's default button.
    connect(box, &QLineEdit::returnPressed, m_window.defaultButton(), &QPushButton::click);
    // Committed and pre-edit text from the input method is handed to the input handler, whose
    // answer is the filter's result.
    box->setInputMethodFilter([this](const QString& commit, const QString& preedit) {
        return m_input.inputMethodText(commit, preedit);
    });
}

void LearningScreen::startGroup() {
    // A group request outside the Learn screen is ignored.
    if (m_window.state().FormState != ScreenState::Learn)
        return;
    m_driver.StartGroup();
}

void LearningScreen::resetScreen() {
    // The driver is abandoned before the answer state is cleared. The review control is then reset
    // for the learning item currently set in the window's state.
    m_driver.abandon();
    m_answer.clearQuestion();
    m_answer.LastKeyChar.clear();
    m_screen->hideSummary();
    m_screen->hideAnswerArea();
    m_screen->ResetFuxiControl(m_window.state().LearnItem);
    m_screen->hide();
    m_marks->hide();
}

void LearningScreen::pageClicked(int number) {
    // The continue button acts only on the Learn screen, once the group has ended.
    if (number == kContinuePageButton && m_window.state().FormState == ScreenState::Learn &&
        m_driver.groupEnded())
        m_driver.continueAfterSummary();
}

void LearningScreen::copyToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

bool LearningScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.focusSink() && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a real Delete release on the Learn screen is passed on, not auto-repeats. The event
        // is never consumed.
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat() &&
            m_window.state().FormState == ScreenState::Learn)
            m_input.sinkKeyRelease(AnswerInput::Key::Delete);
    } else if (watched == m_window.bottomBar()->statusLine() && event->type() == QEvent::MouseButtonPress) {
        // A click on the status line copies the current question's example sentence.
        if (const Job::AskPtr& ask = currentAsk())
            copyToClipboard(ask->EnSent);
    }
    return QObject::eventFilter(watched, event);
}

// ---- LearningHost

MainState& LearningScreen::mainState() {
    return m_window.mutableState();
}

User& LearningScreen::theUser() {
    return m_window.theUser();
}

Job* LearningScreen::myJob() const {
    return m_window.myJob();
}

void LearningScreen::setMyJob(std::unique_ptr<Job> job) {
    m_window.setMyJob(std::move(job));
}

const Job::AskPtr& LearningScreen::currentAsk() const {
    return m_window.currentAsk();
}

void LearningScreen::setCurrentAsk(Job::AskPtr ask) {
    m_window.setCurrentAsk(std::move(ask));
}

bool LearningScreen::exited() const {
    return m_window.hasExited();
}

// ---- LearningWindow

void LearningScreen::showPageButtons(bool continueButton, bool returnButton) {
    BottomBar* bar = m_window.bottomBar();
    // All page buttons are drawn first, then the continue and return buttons are shown or hidden
    // as asked.
    m_window.DrawPageButtons(0);
    bar->pageButton(kContinuePageButton)->setVisible(continueButton);
    bar->pageButton(kReturnPageButton)->setVisible(returnButton);
}

void LearningScreen::refreshStatusLine() {
    // The window's refresh may call writeQuestionStatus through the callback, which sets the flag
    // when it shows the marks. If the flag is still false afterwards, the marks are hidden, as in
    // preview or when there is no question.
    m_marksWritten = false;
    m_window.refreshStatusLine();
    if (!m_marksWritten)
        m_marks->hide();
}

void LearningScreen::writeQuestionStatus() {
    const MainState& state = m_window.state();
    QLabel* status = m_window.bottomBar()->statusLine();
    // In preview the status line shows the review counts of the last book and no marks.
    if (state.LearnWay == LearningWay::Preview) {
        status->setText(PreviewStatusText(m_data.reviewCounts(state.LastBookID)));
        m_marks->hide();
        return;
    }
    const Job::AskPtr& ask = currentAsk();
    Job* job = myJob();
    // With no question or no group, the status line is left as it was and the flag stays false.
    if (!ask || !job)
        return;
    // During a group: its progress, one mark per question.
    status->setText(kGroupStatus);
    // The marks start just past the label's text: the status line's x, plus the label's width at
    // the line's font size, plus 4, and 3 pixels below its top.
    m_marks->move(status->x() + TextWidth(kGroupStatus, status->font().pointSizeF(), false) + kMarksGap,
                  status->y() + kMarksDown);
    m_marks->setColours(ProgressMarkColours(*job, ask.get()));
    m_marks->show();
    m_marks->raise();
    m_marksWritten = true;
}

void LearningScreen::showProgressMarks(int count) {
    m_marks->showMarks(count);
}

void LearningScreen::redrawMedals() {
    m_window.DrawMedals();
}

void LearningScreen::showStartPage(const QString& message) {
    // Resetting first hides the question screen and the marks. The start page is then shown with
    // both page buttons hidden.
    resetScreen();
    LearnPanel* panel = m_window.learnPanel();
    panel->hideReturnBar();
    panel->showStartPage();
    m_window.showStartMessage(message);
    showPageButtons(false, false);
    // The window's own refresh is called here rather than refreshStatusLine, since resetScreen has
    // already hidden the marks.
    m_window.refreshStatusLine();
}

void LearningScreen::ShowHint(int kind, const QString& text) {
    m_window.ShowHint(kind, text);
}

void LearningScreen::showHintAt(QPoint windowPos, const QString& text) {
    m_window.showHintAt(windowPos, text);
}

void LearningScreen::hideHint() {
    m_window.hideHint();
}

bool LearningScreen::hintShowing() const {
    return m_window.hintShowing();
}

void LearningScreen::ShowUseHint(const QString& text) {
    m_window.ShowUseHint(text);
}

void LearningScreen::openDownloadPage() {
    m_window.openPage(QUrl(kVoiceDownloadPage.toString()));
}

void LearningScreen::focusAnswerBox() {
    m_window.restoreFocus();
}

void LearningScreen::focusSink() {
    m_window.focusSink()->setFocus();
}

void LearningScreen::processEvents() {
    // Runs the events waiting in the queue before the caller goes on.
    QCoreApplication::processEvents();
}
