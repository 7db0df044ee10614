// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningscreen.h"

#include "answerbox.h"
#include "learningcolours.h"
#include "learningdata.h"
#include "learningrules.h"
#include "progressmarks.h"
#include "questionscreen.h"
#include "runstate.h"
#include "screenhost.h"
#include "session.h"
#include "vocabulary.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// statusLineEnd measures this same text, so it also fixes where the marks are placed.
const QString kGroupStatus = u"本组进度:"_s;
constexpr int kMarksGap = 4;
constexpr int kMarksDown = 3;

// Where the plain hints of the learning screens show, in window coordinates.
QPoint HintPosition(HintPlace place) {
    // LongMeaning, and any value this switch does not name, take the fallback position after it.
    switch (place) {
    case HintPlace::Composing:
        return {100, 333};
    case HintPlace::ReviewNoticeMeaning:
        return {23, 276};
    case HintPlace::ReviewNotice:
        return {23, 202};
    case HintPlace::PassNotice:
        return {22, 242};
    case HintPlace::LongMeaning:
        break;
    }
    return {21, 311};
}

// A space arrives as the text " " and maps to Blank; any other key not listed maps to Other.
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
        return text == u" "_s ? AnswerInput::Key::Blank : AnswerInput::Key::Other;
    }
}

AnswerInput::Button buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return AnswerInput::Button::Left;
    case Qt::RightButton:
        return AnswerInput::Button::Right;
    default:
        return AnswerInput::Button::Other;
    }
}

} // namespace

// m_driver and m_input are built from m_services, *m_screen and m_answer, which must already exist
// when they are. C++ builds members in the order they are declared, not the order written here.
// m_marks gets no parent and is placed by the host.
LearningScreen::LearningScreen(ScreenHost& host, RunState& run, Session& session, LearningData& data,
                               Speaker& speaker, QWidget& panel)
    : m_host(host)
    , m_run(run)
    , m_data(data)
    , m_session(session)
    , m_services{run, session, data, speaker, host, *this}
    , m_screen(new QuestionScreen(host.pictures(), host, &panel))
    , m_marks(new ProgressMarks(nullptr))
    , m_driver(m_services, *m_screen, m_answer)
    , m_input(m_services, *m_screen, m_answer, m_driver) {
    // Both widgets start hidden; a group or writeQuestionStatus shows them.
    host.placeInBottomBar(m_marks);
    m_screen->hide();
    m_marks->hide();
    host.setSummaryBox(m_screen->summary());

    // Left and right mouse buttons map to the input's buttons, and any other button becomes Other.
    connect(m_screen, &QuestionScreen::choiceReleased, this,
            [this](int choice, Qt::MouseButton button, int x) {
                m_input.choiceReleased(choice, buttonOf(button), x);
            });
    connect(m_screen, &QuestionScreen::reviewButtonReleased, this, [this](int index, Qt::MouseButton button) {
        m_input.reviewButtonReleased(index, buttonOf(button));
    });
    connect(m_screen, &QuestionScreen::scaleDigitClicked, this,
            [this](int digit) { m_input.scaleClicked(digit); });
    // Any press on the question screen hands focus back through the host.
    connect(m_screen, &QuestionScreen::pressed, this, [this] { m_host.restoreFocus(); });
    wireAnswerBox();
}

LearningScreen::~LearningScreen() {
    // The widgets made here go with the screens; the window keeps no pointer to them.
    m_host.setSummaryBox(nullptr);
    m_host.setAnswerBox(nullptr);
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
    m_host.setAnswerBox(box);
    // Presses without text are dropped, except Backspace, so Ctrl, F6 or PageUp pressed alone
    // never reach keyPress.
    connect(box, &AnswerBox::keyPressed, this, [this](int key, const QString& text) {
        if (!text.isEmpty() || key == Qt::Key_Backspace)
            m_input.keyPress(keyOf(key, text), text);
    });
    connect(box, &QLineEdit::textEdited, this, [this] { m_input.textChanged(); });
    // Releases carry no text, so Space is given a blank here to map to Blank; every other key maps
    // by its code alone.
    connect(box, &AnswerBox::keyReleased, this,
            [this](int key) { m_input.keyRelease(keyOf(key, key == Qt::Key_Space ? u" "_s : QString())); });
    m_host.forwardReturn(box);
    // Commit and preedit text of the input method go through the answer input, whose result is
    // returned to the box.
    box->setInputMethodFilter([this](const QString& commit, const QString& preedit) {
        return m_input.inputMethodText(commit, preedit);
    });
}

// ---- LearningPart

void LearningScreen::startGroup() {
    // Only the learn state starts a group; in any other state the call is ignored.
    if (m_run.state.FormState != ScreenState::Learn)
        return;
    m_driver.StartGroup();
}

void LearningScreen::startPreview() {
    // Preview has no screen of its own yet: the start page stays where the learner can go on.
}

// The driver is abandoned first so that steps still waiting stop before the screen they would draw
// on is cleared.
void LearningScreen::resetLearning() {
    m_driver.abandon();
    m_answer.clearQuestion();
    m_answer.LastKeyChar.clear();
    m_screen->hideSummary();
    m_screen->hideAnswerArea();
    m_screen->ResetFuxiControl(m_run.state.LearnItem);
    m_screen->hide();
    m_marks->hide();
}

// Returns whether a status was written. Without a current question the marks are hidden, and
// preview shows the book's counts instead of marks. The second check also covers a missing job.
bool LearningScreen::writeQuestionStatus() {
    const MainState& state = m_run.state;
    if (!m_run.currentAsk) {
        m_marks->hide();
        return false;
    }
    if (state.LearnWay == LearningWay::Preview) {
        m_host.showStatus(PreviewStatusText(m_session.reviewCounts(state.LastBookID)));
        m_marks->hide();
        return true;
    }
    const Job::AskPtr& ask = m_run.currentAsk;
    Job* job = m_run.job.get();
    if (!ask || !job) {
        m_marks->hide();
        return false;
    }
    // During a group: its progress, one mark per question.
    m_host.showStatus(kGroupStatus);
    const QPoint end = m_host.statusLineEnd(kGroupStatus);
    // The marks sit just after the end of the status text, 4 pixels to the right and 3 down.
    m_marks->move(end.x() + kMarksGap, end.y() + kMarksDown);
    QList<QColor> colours;
    // The question on screen is found by pointer identity, not by its content.
    for (const MarkTone tone : ProgressMarkTones(*job, ask.get()))
        colours.append(ColourOf(tone));
    m_marks->setColours(colours);
    m_marks->show();
    m_marks->raise();
    return true;
}

void LearningScreen::enterPressed() {
    m_input.enter();
}

// Continue acts only after the group has ended while the learn screen shows.
void LearningScreen::continueClicked() {
    if (m_run.state.FormState == ScreenState::Learn && m_driver.groupEnded())
        m_driver.continueAfterSummary();
}

// Clicking the hint line copies the current word; the status line copies the English example.
void LearningScreen::hintLineClicked() {
    if (const Job::AskPtr& ask = m_run.currentAsk)
        copyToClipboard(ask->Word);
}

void LearningScreen::statusLineClicked() {
    if (const Job::AskPtr& ask = m_run.currentAsk)
        copyToClipboard(ask->EnSent);
}

void LearningScreen::sinkKeyReleased(int key) {
    // Only Delete is passed on, and only while learning.
    if (key == Qt::Key_Delete && m_run.state.FormState == ScreenState::Learn)
        m_input.sinkKeyRelease(AnswerInput::Key::Delete);
}

void LearningScreen::copyToClipboard(const QString& text) {
    // The clipboard can be null, in which case nothing is copied.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

// ---- LearningWindow

void LearningScreen::showProgressMarks(int count) {
    m_marks->showMarks(count);
}

void LearningScreen::showStartPage(const QString& message) {
    // Without a handler set, the message is dropped.
    if (m_returnToStartPage)
        m_returnToStartPage(message);
}

void LearningScreen::showHintAt(HintPlace place, const QString& text) {
    m_host.showHintAt(HintPosition(place), text);
}
