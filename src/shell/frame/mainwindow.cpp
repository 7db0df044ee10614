// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "backupreminder.h"
#include "bookfigures.h"
#include "bottombar.h"
#include "displaycheck.h"
#include "focussink.h"
#include "fonts.h"
#include "guarded.h"
#include "hintline.h"
#include "hintpanel.h"
#include "operationhints.h"
#include "pagebutton.h"
#include "pagebuttons.h"
#include "picturestore.h"
#include "reporter.h"
#include "runstate.h"
#include "screen.h"
#include "screenpanel.h"
#include "screentext.h"
#include "session.h"
#include "shellcolours.h"
#include "statusline.h"
#include "tabs.h"
#include "timing.h"
#include "topbar.h"
#include "typinghold.h"
#include "useroptions.h"
#include "vocabulary.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The visible shape: everything outside this rounded rectangle is cut away, which hides the
// focus sink and the default button below it.
constexpr QRectF kShapeRect{0, 0, 1001, 700};
constexpr qreal kShapeCornerRadius = 3; // a 6 × 6 corner ellipse
constexpr int kWindowFontSize = 12;

// Controls outside the visible shape.
constexpr QPoint kFocusSinkPos{16, 702};
// At y 702 the button lies below the 700-pixel shape and cannot be seen. It still gets clicked
// from code, because Return in the focus sink and in forwarded boxes is wired to its click().
constexpr QRect kDefaultButtonRect{200, 702, 60, 21};

// In seconds, passed to WaitSeconds after the window is hidden.
constexpr float kCloseButtonPause = 0.1f;
// How far a pressed import/export button moves down.
constexpr QPoint kPressedShift{0, 1};
// In seconds, the pause after the first screen is entered and before the window buttons show.
constexpr float kStartupPause = 0.04f;

// The screen the run starts on.
constexpr ScreenState kFirstScreen = ScreenState::Learn;

const QString kLinkHint = u"操作提示：请点击“学习”标签卡返回到学习窗口。"_s;

} // namespace

// The three replaceable actions get their defaults here; tests swap them through setProgramEnd,
// setBackupFileChooser and setBrowser.
MainWindow::MainWindow(QString programFolder, Session& session, RunState& run, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_programFolder(std::move(programFolder))
    , m_session(session)
    , m_run(run)
    , m_pictures(std::make_unique<PictureStore>(m_programFolder))
    , m_programEnd([] { QCoreApplication::exit(0); })
    , m_chooseBackupFile(&ChooseBackupFile)
    , m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setWindowTitle(u"语汇宝盒"_s);
    setFixedSize(kWidth, kHeight);
    setFont(ScreenFont(QString(), kWindowFontSize, false));

    m_topBar = new TopBar(*m_pictures, this);
    m_topBar->move(0, 0);
    m_bottomBar = new BottomBar(*m_pictures, this);
    m_bottomBar->move(0, kBottomTop);

    m_hintPanel = new HintPanel(*m_pictures, this);
    // OperationHints draws into the hint panel. The callbacks below give it the run's situation,
    // the tip texts and a way back to the answer box.
    m_hints = std::make_unique<OperationHints>(*m_hintPanel, this);
    // The situation is built from m_run at each call, so it reflects the question and learning way
    // current when a hint is shown.
    m_hints->setSituation([this] {
        HintSituation situation;
        situation.phraseQuestion = m_run.currentAsk && m_run.currentAsk->Kind == EntryKind::Phrase;
        situation.preview =
            m_run.state.FormState == ScreenState::Learn && m_run.state.LearnWay == LearningWay::Preview;
        return situation;
    });
    m_hints->setTipText([this](int kind) { return m_session.hHelpContent(kind); });

    m_focusSink = new FocusSink(this);
    m_focusSink->move(kFocusSinkPos);
    m_hints->setFocusAnswerBox([this] {
        if (QWidget* box = m_focusSink->activeAnswerBox())
            box->setFocus();
    });
    m_defaultButton = new QPushButton(this);
    m_defaultButton->setObjectName(u"cmdDefualt"_s);
    m_defaultButton->setGeometry(kDefaultButtonRect);
    // NoFocus keeps the hidden button from taking the keyboard away from the sink or the answer
    // box.
    m_defaultButton->setFocusPolicy(Qt::NoFocus);
    // Return in the sink clicks the hidden default button, and its click becomes enterPressed on
    // the current screen. forwardReturn wires other line edits the same way.
    connect(m_focusSink, &QLineEdit::returnPressed, m_defaultButton, &QPushButton::click);
    connect(m_defaultButton, &QPushButton::clicked, this, [this] {
        if (Screen* screen = currentScreen())
            screen->enterPressed();
    });
    // Lets eventFilter pass the sink's key releases to the current screen.
    m_focusSink->installEventFilter(this);
    m_typingHold = new TypingHold(this);

    connect(m_topBar, &TopBar::tabClicked, this, &MainWindow::SwitchScreen);
    connect(m_topBar, &TopBar::pointerMoved, this, [this] {
        // The keyboard goes back to where the learner types: the answer box, or the screen's own
        // input box (which leaves a box that has it as it is).
        QWidget* box = m_focusSink->activeAnswerBox();
        if (box && !box->hasFocus())
            restoreFocus();
        else if (!box)
            if (Screen* screen = currentScreen())
                screen->takeFocus();
    });
    connect(m_topBar, &TopBar::barPressed, this, [this] {
        if (QWidget* box = m_focusSink->activeAnswerBox())
            box->setFocus();
    });
    connect(m_topBar, &TopBar::minimiseClicked, this, &MainWindow::minimise);
    connect(m_topBar, &TopBar::closeClicked, this, &MainWindow::closeByButton);
    connect(m_topBar, &TopBar::linkClicked, this, &MainWindow::clickImportantLink);
    connect(m_topBar->hintLine(), &HintLine::clicked, this, [this] {
        if (Screen* screen = currentScreen())
            screen->hintLineClicked();
    });
    connect(m_bottomBar, &BottomBar::pressed, this, &MainWindow::restoreFocus);
    connect(m_bottomBar, &BottomBar::pageClicked, this, [this](int number) {
        if (Screen* screen = currentScreen())
            screen->pageButtonClicked(number);
    });
    connect(m_bottomBar, &BottomBar::dibuClicked, this, [this](int number) {
        // The buttons work once the learner's records are open, and not after the exit routine.
        if (!m_dibuReceiver || !m_run.userLoaded || m_run.exited)
            return;
        // The pressed button sits one pixel lower while its dialogs show.
        QPointer<PageButton> button = m_bottomBar->dibuButton(number);
        if (button)
            button->move(button->pos() + kPressedShift);
        // The exit routine may have run during this call, which is why m_run.exited is checked
        // again below.
        m_dibuReceiver(number);
        if (button)
            button->move(button->pos() - kPressedShift);
        // After its dialogs the button is no longer under the pointer.
        if (!m_run.exited)
            DrawDibuButtons(0);
    });
    // Clicks on the status line reach the current screen through eventFilter.
    m_bottomBar->statusLine()->installEventFilter(this);

    // The hint line shows only this prefix until the start-up's ShowPanel sets the first screen's
    // use hint.
    m_topBar->hintLine()->setText(u"操作提示："_s);
    cutWindowShape();
    // Centres the visible 1001 × 700 shape rather than the 1025 × 726 widget, so the cut-away
    // strip does not push the window off-centre. The offset is about (500, 350).
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - QPoint(kShapeRect.width() / 2, kShapeRect.height() / 2));
}

MainWindow::~MainWindow() = default;

void MainWindow::registerScreen(ScreenState state, Screen& screen, ScreenPanel& panel) {
    // Registering a state again replaces its map entry.
    m_screens.insert(state, Registered{&screen, &panel});
    panel.setParent(this);
    // Panels sit from y 83, between the bars. All of them start hidden, so ShowPanel decides which
    // one shows.
    panel.move(0, kPanelTop);
    panel.hide();
    connect(&panel, &ScreenPanel::pressed, this, &MainWindow::restoreFocus);
    connect(&panel, &ScreenPanel::pointerMoved, this, [this] { m_bottomBar->unhoverButtons(); });
    // The first screen's panel and its picture are there from the start.
    if (state == kFirstScreen) {
        panel.loadBackground();
        panel.show();
    }
    // The bars and the hint panel stay above every panel.
    m_bottomBar->raise();
    m_topBar->raise();
    m_hintPanel->raise();
}

Screen* MainWindow::currentScreen() const {
    // QMap::value yields a default Registered for an unregistered state, so this is nullptr then.
    return m_screens.value(m_run.state.FormState).screen;
}

void MainWindow::cutWindowShape() {
    QPainterPath shape;
    shape.addRoundedRect(kShapeRect, kShapeCornerRadius, kShapeCornerRadius);
    // toFillPolygon flattens the rounded corners into straight segments and toPolygon rounds them
    // to whole pixels, so the mask follows the corners only approximately.
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void MainWindow::checkDisplay() const {
    guarded(u"1050 ", QString(), [&] {
        const QScreen* screen = this->screen();
        // A missing screen becomes a failure inside guarded instead of reaching CheckDisplay.
        if (!screen)
            throw Failure(u"no screen"_s);
        CheckDisplay(*screen);
    });
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The start-up runs once the window has been painted for the first time, from the event loop.
    if (!m_initialisationQueued) {
        // showEvent comes again whenever the window is shown anew, for example after a minimise.
        // This flag queues the start-up only once.
        m_initialisationQueued = true;
        QTimer::singleShot(0, this, &MainWindow::initialise);
    }
}

void MainWindow::initialise() {
    // The flag is set before the work, so a call that arrives during the start-up's own event
    // processing does nothing.
    if (m_initialised)
        return;
    m_initialised = true;
    try {
        runInitialisation();
    } catch (const ProgramEnd&) {
        ExitProgram();
    }
}

void MainWindow::runInitialisation() {
    guarded(u"1180", QString(), [&] {
        // The font check comes before the session opens, so a missing font ends the run before any
        // records are read.
        if (!hPhoneticFontInstalled()) {
            CurrentReporter().showMessage(u"友情提示: "_s,
                                          u"音标字体可能被其它软件卸载，请尝试卸载本软件后重新安装！"_s);
            ExitProgram();
            return;
        }
        m_session.open();
        MainState& state = m_run.state;
        state.UserName = m_session.userName();
        UserOptions& options = m_session.options();
        // The hint line gets the options only once the session is open; until then it treats all
        // flashes as used.
        m_topBar->hintLine()->setOptions(&options);
        m_hints->setOptions(&options);
        m_session.lastBook(state.LastBookID, state.LastBook);
        m_session.loadProfile(m_run.user);
        // userLoaded gates the bottom-bar buttons and the saving of day points in closeByButton.
        m_run.userLoaded = true;
        state.LearnWays = options.GetOptValue(u"LearnWays"_s);
        state.LearnItem = LearningItem::Meaning;
        state.FullVoice = m_session.hIsFullVoice();
        state.FormState = kFirstScreen;
        Screen* first = currentScreen();
        if (first)
            first->runStarted();
        refreshStatusLine();
        ShowPanel();
        m_topBar->pressTab(kFirstScreen);
        m_topBar->setTabsActive(true);
        DrawDibuButtons(0);
        restoreFocus();
        // Once the learner has answered Yes to the reminder, a failure of a later step is passed
        // over and the start-up goes on to its end.
        const bool backupAnswered = RemindBackup(m_session, m_chooseBackupFile);
        const auto step = [&](auto&& run) {
            if (!backupAnswered) {
                run();
                return;
            }
            try {
                run();
            } catch (const Failure&) {
            } catch (const std::exception&) {
            }
        };
        step([&] {
            if (first)
                first->enter();
        });
        // This flag is set even when entering the screen failed and the failure was passed over
        // after a Yes, so it marks only that the start-up got past this stage.
        m_firstScreenEntered = true;
        step([&] { WaitSeconds(kStartupPause); });
        // The exit routine may have run during the pause; in that case the window buttons are not
        // shown.
        if (m_run.exited)
            return;
        step([&] { m_topBar->showWindowButtons(); });
    });
}

void MainWindow::SwitchScreen(ScreenState state) {
    guarded(u"1846 ", QString(), [&] {
        // Only a state that has a tab and a registered screen is accepted, which keeps
        // currentScreen() non-null at the enter call below.
        if (!TabOfState(state) || !m_screens.contains(state))
            return;
        // What runs on the screen left stops; a hint of it stays behind.
        if (Screen* left = currentScreen())
            left->leave();
        hideHint();
        m_topBar->hideHoverMarker();
        m_topBar->pressTab(state);
        m_focusSink->setFocus();
        // A running group or preview is abandoned.
        m_run.newJob();
        m_bottomBar->hidePageButtons();
        // Set before FormState changes, so it holds the screen the learner came from.
        if (state == ScreenState::Help)
            m_run.state.PrevFormState = m_run.state.FormState;
        m_run.state.FormState = state;
        ShowPanel();
        refreshStatusLine();
        // The exam's page buttons are drawn before it is entered and are not reset afterwards.
        // Every other screen gets its page buttons reset after entering.
        if (state == ScreenState::Exam)
            m_bottomBar->DrawPageButtons(state, 0);
        currentScreen()->enter();
        DrawDibuButtons(0);
        if (state != ScreenState::Exam)
            m_bottomBar->resetPageButtons(state);
        restoreFocus();
    });
}

void MainWindow::ShowPanel() {
    guarded(u"1310 ", QString(), [&] {
        QLabel* status = m_bottomBar->statusLine();
        // The status line goes back to royal blue on every panel change.
        QPalette p = status->palette();
        p.setColor(QPalette::WindowText, ShellColours::RoyalBlue);
        status->setPalette(p);

        const Registered shown = m_screens.value(m_run.state.FormState);
        if (!shown.panel)
            return;
        shown.panel->loadBackground();
        // Hiding every other panel, not only the previous one, keeps a single panel visible even
        // when the change came through the link rather than SwitchScreen.
        for (const Registered& other : std::as_const(m_screens)) {
            if (other.panel && other.panel != shown.panel)
                other.panel->hide();
        }
        shown.panel->show();
        shown.panel->raise();
        // The panel's raise put it above the hint panel, so the hint panel is raised again to stay
        // in front.
        m_hintPanel->raise();
        m_topBar->importantLink()->setVisible(m_run.state.FormState == ScreenState::Learn);
        // Goes through the hint line, where the text already showing neither changes nor flashes.
        ShowUseHint(shown.screen->useHint());
    });
}

void MainWindow::ShowUseHint(const QString& hint) {
    m_topBar->hintLine()->ShowUseHint(hint);
}

void MainWindow::refreshStatusLine() {
    // Clearing first means a screen whose writeStatusLine writes nothing leaves the line empty,
    // with no stale progress bar.
    m_bottomBar->hideDayProgress();
    m_bottomBar->statusLine()->clear();
    if (Screen* screen = currentScreen())
        screen->writeStatusLine();
}

void MainWindow::showStatus(const QString& text) {
    m_bottomBar->hideDayProgress();
    m_bottomBar->statusLine()->setText(text);
}

void MainWindow::showStatusWithDayProgress(const QString& text, int percent) {
    showStatus(text);
    // The bar starts where the text ends. For example, a status line at x 10 with text 120 pixels
    // wide puts it at x 130.
    m_bottomBar->showDayProgress(statusLineEnd(text).x(), percent);
}

QPoint MainWindow::statusLineEnd(const QString& text) const {
    const QLabel* status = m_bottomBar->statusLine();
    return {status->x() + TextWidth(text, status->font().pointSizeF(), false), status->y()};
}

void MainWindow::placeInBottomBar(QWidget* widget) {
    widget->setParent(m_bottomBar);
}

void MainWindow::redrawMedals() {
    guarded(u"1620 ", QString(), [&] {
        MainState& state = m_run.state;
        // Below kMinItemsForMedals items, an empty list is shown and the book's points are not
        // read.
        if (state.ItemCnt < kMinItemsForMedals) {
            m_bottomBar->showMedals({});
            return;
        }
        // BookPoints is refreshed from the session before counting, so the medals follow the
        // stored points of the current book.
        state.BookPoints = m_session.bookPoints(state.LastBookID);
        m_bottomBar->showMedals(CountMedals(state.BookPoints, state.Medals));
    });
}

void MainWindow::showPageButtons(bool continueButton, bool returnButton) {
    m_bottomBar->DrawPageButtons(m_run.state.FormState, 0);
    m_bottomBar->pageButton(kContinuePageButton)->setVisible(continueButton);
    m_bottomBar->pageButton(kReturnPageButton)->setVisible(returnButton);
}

void MainWindow::pressPageButton(int number, bool down) {
    if (PageButton* button = m_bottomBar->pageButton(number))
        button->move(button->pos() + QPoint(0, down ? 1 : -1));
}

void MainWindow::DrawDibuButtons(int hovered) {
    m_bottomBar->DrawDibuButtons(hovered);
}

void MainWindow::clickImportantLink() {
    const Registered help = m_screens.value(ScreenState::Help);
    if (!help.screen)
        return;
    guarded(u"1848 ", help.screen->failureContext(), [&] {
        hideHint();
        // Unlike SwitchScreen, this neither calls leave on the current screen nor starts a new
        // job; only the current question is dropped.
        m_run.state.PrevFormState = m_run.state.FormState;
        m_run.state.FormState = ScreenState::Help;
        m_run.currentAsk.reset();
        m_topBar->pressTab(ScreenState::Help);
        m_topBar->hideHoverMarker();
        refreshStatusLine();
        ShowPanel();
        // The group-end summary keeps its place in front; otherwise the review explanation
        // stays there until the next tab click.
        help.screen->enterByLink(!m_summaryBox || m_summaryBox->isHidden());
        restoreFocus();
        // Set after ShowPanel, so it replaces the Help screen's own use hint.
        ShowUseHint(kLinkHint);
    });
}

void MainWindow::ShowHint(int kind, const QString& text) {
    m_hints->ShowHint(kind, text);
}

void MainWindow::showHintAt(QPoint windowPos, const QString& text) {
    m_hints->showHintAt(windowPos, text);
}

void MainWindow::hideHint() {
    m_hints->hideHint();
}

bool MainWindow::hintShowing() const {
    return m_hints->hintShowing();
}

void MainWindow::restoreFocus() {
    // A screen that takes the focus itself wins. Otherwise the focus goes to the answer box, and
    // last to the sink, so Return and key releases still reach the window.
    if (Screen* screen = currentScreen(); screen && screen->takeFocus())
        return;
    if (QWidget* box = m_focusSink->activeAnswerBox())
        box->setFocus();
    else
        m_focusSink->setFocus();
}

void MainWindow::focusSink() {
    m_focusSink->setFocus();
}

void MainWindow::setAnswerBox(QWidget* box) {
    m_focusSink->setAnswerBox(box);
}

void MainWindow::setPageButtonUsable(int number, bool usable) {
    m_bottomBar->setPageButtonUsable(number, usable);
    // Only the exam screen redraws its page buttons at once, and it keeps the hovered one hovered.
    if (m_run.state.FormState == ScreenState::Exam)
        m_bottomBar->DrawPageButtons(ScreenState::Exam, m_bottomBar->hoveredPageButton());
}

void MainWindow::forwardReturn(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        connect(edit, &QLineEdit::returnPressed, m_defaultButton, &QPushButton::click);
}

void MainWindow::openPage(const QString& address) {
    m_openUrl(QUrl(address));
}

void MainWindow::processEvents() {
    QCoreApplication::processEvents();
}

void MainWindow::holdTyping(bool on) {
    m_typingHold->setOn(on);
}

void MainWindow::minimise() {
    showMinimized();
}

void MainWindow::closeByButton() {
    try {
        // The window disappears before the saving and closing run.
        hide();
        WaitSeconds(kCloseButtonPause);
        // The day's points are stored before the program ends, as on every way out.
        if (m_run.userLoaded && !m_run.exited) {
            guarded(u"1215 ", QString(), [&] { m_session.saveDayPoints(); });
        }
        ExitProgram();
    } catch (...) {
        m_run.exited = true;
        m_programEnd();
    }
}

void MainWindow::ExitProgram() {
    // Esc, the close event, the close button and the screens all reach this routine; the flag lets
    // only the first of them run it.
    if (m_run.exited)
        return;
    m_run.exited = true;
    for (const Registered& registered : std::as_const(m_screens)) {
        try {
            // Each screen's leave is tried on its own, so one failing screen does not stop the
            // others.
            registered.screen->leave();
        } catch (...) {
        }
    }
    m_run.dropGroup();
    try {
        // The options are taken away before the session closes, so the hint line and the hints
        // stop reading and writing them.
        recordsClosed();
        m_session.close();
    } catch (...) {
        // The program ends whatever failed on the way.
    }
    m_programEnd();
}

void MainWindow::recordsClosed() {
    m_topBar->hintLine()->setOptions(nullptr);
    m_hints->setOptions(nullptr);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ExitProgram();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Esc in any text box of the window reaches here (the boxes pass it on) and ends the program.
    if (event->key() == Qt::Key_Escape) {
        ExitProgram();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Auto-repeated releases are skipped, so a held key reports one release to the screen.
    if (watched == m_focusSink && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            if (Screen* screen = currentScreen())
                screen->sinkKeyReleased(key->key());
        }
    } else if (watched == m_bottomBar->statusLine() && event->type() == QEvent::MouseButtonPress) {
        if (Screen* screen = currentScreen())
            screen->statusLineClicked();
    }
    // Events are never consumed here; the sink and the status line still handle them themselves.
    return QWidget::eventFilter(watched, event);
}
