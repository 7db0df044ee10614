/*
 * Runs the program's frameless main window. The constructor builds the top bar, the screen panels,
 * the bottom bar, the hint panel and its controller, a focus sink and a default button, and
 * connects their signals. The first show queues initialise on the event loop; the start-up opens
 * the session, loads the user and shows the learning panel. SwitchScreen and clickImportantLink
 * change m_state.FormState, drop the question on screen in m_currentAsk, and let ShowPanel show
 * the matching panel from m_panels. ExitProgram runs at most once, guarded by m_exited; it closes
 * the session and then calls m_programEnd.
 */
#include "mainwindow.h"

#include "aboutpanel.h"
#include "backupreminder.h"
#include "bookchoice.h"
#include "bottombar.h"
#include "displaycheck.h"
#include "focussink.h"
#include "fonts.h"
#include "guarded.h"
#include "helppanel.h"
#include "hintline.h"
#include "hintpanel.h"
#include "vocabulary.h"
#include "learnpanel.h"
#include "mainwindow_p.h"
#include "operationhints.h"
#include "optionlist.h"
#include "pagebutton.h"
#include "picturestore.h"
#include "reporter.h"
#include "screenpanel.h"
#include "screentext.h"
#include "session.h"
#include "shellcolours.h"
#include "startchoices.h"
#include "startpage.h"
#include "statusline.h"
#include "tabs.h"
#include "timing.h"
#include "topbar.h"
#include "useroptions.h"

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
// Lies below the visible shape. Enter in the focus sink clicks this button, and its click runs
// enterPressed.
constexpr QRect kDefaultButtonRect{200, 702, 60, 21};

// Pauses passed to WaitSeconds, on closing by the button and between the start-up's steps.
constexpr float kCloseButtonPause = 0.1f;
constexpr float kStartupPause = 0.04f;

// Above this many learned meanings the learning screen's hint says that reviews come first.
constexpr int kExperiencedLearner = 30;

// The entry kind (Ask::Kind) of a phrase question.
constexpr int kPhraseEntry = 2;

} // namespace

// The program end, the backup-file chooser and the URL opener are stored as callables, and the
// code calls them through these members. By default the program end exits the event loop with code
// 0.
MainWindow::MainWindow(QString programFolder, Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_programFolder(std::move(programFolder))
    , m_session(session)
    , m_pictures(std::make_unique<PictureStore>(m_programFolder))
    , m_programEnd([] { QCoreApplication::exit(0); })
    , m_chooseBackupFile(&ChooseBackupFile)
    , m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setWindowTitle(u"语汇宝盒"_s);
    setFixedSize(kWidth, kHeight);
    setFont(ScreenFont(QString(), kWindowFontSize, false));

    // The bottom bar is created after the panels, so as a later sibling it stacks above them
    // wherever they overlap.
    m_topBar = new TopBar(*m_pictures, this);
    m_topBar->move(0, 0);
    buildPanels();
    m_bottomBar = new BottomBar(*m_pictures, this);
    m_bottomBar->move(0, kBottomTop);

    m_hintPanel = new HintPanel(*m_pictures, this);
    m_hints = std::make_unique<OperationHints>(*m_hintPanel, this);
    // The hints call this to get the current situation. A question counts as a phrase question
    // when its Kind is kPhraseEntry (2). Preview applies only on the learning screen with the
    // Preview way.
    m_hints->setSituation([this] {
        HintSituation situation;
        situation.phraseQuestion = m_currentAsk && m_currentAsk->Kind == kPhraseEntry;
        situation.preview = m_state.FormState == ScreenState::Learn && m_state.LearnWay == LearningWay::Preview;
        return situation;
    });
    m_hints->setTipText([this](int kind) { return m_session.hHelpContent(kind); });
    // This reads m_focusSink when called. It must not run before the focus sink is created a few
    // lines below.
    m_hints->setFocusAnswerBox([this] {
        if (QWidget* box = m_focusSink->activeAnswerBox())
            box->setFocus();
    });

    m_focusSink = new FocusSink(this);
    m_focusSink->move(kFocusSinkPos);
    m_defaultButton = new QPushButton(this);
    m_defaultButton->setObjectName(u"cmdDefualt"_s);
    m_defaultButton->setGeometry(kDefaultButtonRect);
    m_defaultButton->setFocusPolicy(Qt::NoFocus);
    // Enter in the focus sink reaches enterPressed through the default button's click.
    connect(m_focusSink, &QLineEdit::returnPressed, m_defaultButton, &QPushButton::click);
    connect(m_defaultButton, &QPushButton::clicked, this, &MainWindow::enterPressed);

    connect(m_topBar, &TopBar::tabClicked, this, &MainWindow::SwitchScreen);
    // Moving the pointer over the top bar gives focus back to the dictionary search or the answer
    // box when either has lost it.
    connect(m_topBar, &TopBar::pointerMoved, this, [this] {
        if (m_state.FormState == ScreenState::Dict && m_dictSearch && !m_dictSearch->hasFocus())
            restoreFocus();
        else if (m_focusSink->activeAnswerBox() && !m_focusSink->activeAnswerBox()->hasFocus())
            restoreFocus();
    });
    connect(m_topBar, &TopBar::barPressed, this, [this] {
        if (QWidget* box = m_focusSink->activeAnswerBox())
            box->setFocus();
    });
    connect(m_topBar, &TopBar::minimiseClicked, this, &MainWindow::minimise);
    connect(m_topBar, &TopBar::closeClicked, this, &MainWindow::closeByButton);
    connect(m_topBar, &TopBar::linkClicked, this, &MainWindow::clickImportantLink);
    connect(m_bottomBar, &BottomBar::pressed, this, &MainWindow::restoreFocus);
    // Only the return page button on the learning screen acts here. It passes true, whereas the
    // panel's return bar passes false.
    connect(m_bottomBar, &BottomBar::pageClicked, this, [this](int number) {
        if (m_state.FormState == ScreenState::Learn && number == kReturnPageButton)
            returnToStartPage(true);
    });

    m_list = new OptionList(this);
    connect(m_list, &OptionList::chosen, this, &MainWindow::chooseListEntry);
    connect(m_learnPanel, &LearnPanel::bookArrowClicked, this, &MainWindow::showBookList);
    connect(m_learnPanel, &LearnPanel::rangeArrowClicked, this, &MainWindow::showRangeList);
    connect(m_learnPanel, &LearnPanel::returnClicked, this, [this] { returnToStartPage(false); });
    connect(m_learnPanel->startPage(), &StartPage::wayClicked, this, &MainWindow::clickLearnWay);
    connect(m_learnPanel->bookChoice(), &BookChoice::bookClicked, this, &MainWindow::clickBookButton);
    // A click anywhere else on the window hides the drop-down list.
    qApp->installEventFilter(this);

    m_topBar->hintLine()->setText(u"操作提示："_s);
    // The window is centred on its screen using the size of the shape, not the widget's own
    // geometry.
    cutWindowShape();
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - QPoint(kShapeRect.width() / 2, kShapeRect.height() / 2));
}

MainWindow::~MainWindow() = default;

// Panels are stored in m_panels keyed by their formState, and ShowPanel looks them up there. The
// Exam, Record and Dict screens use plain ScreenPanel objects.
void MainWindow::buildPanels() {
    m_learnPanel = new LearnPanel(*m_pictures, this);
    m_aboutPanel = new AboutPanel(*m_pictures, this);
    m_helpPanel = new HelpPanel(m_programFolder, *m_pictures, this);
    const QList<ScreenPanel*> panels{
        m_learnPanel,
        new ScreenPanel(ScreenState::Exam, u"ExamBack.jpg"_s, *m_pictures, this),
        new ScreenPanel(ScreenState::Record, u"RecordBack.jpg"_s, *m_pictures, this),
        new ScreenPanel(ScreenState::Dict, u"FindBack.jpg"_s, *m_pictures, this),
        m_aboutPanel,
        m_helpPanel,
    };
    // Every panel sits under the top bar at kPanelTop. A press on a panel restores focus, and
    // moving the pointer over it clears the bottom bar's hovered buttons.
    for (ScreenPanel* panel : panels) {
        panel->move(0, kPanelTop);
        m_panels.insert(panel->formState(), panel);
        connect(panel, &ScreenPanel::pressed, this, &MainWindow::restoreFocus);
        connect(panel, &ScreenPanel::pointerMoved, this, [this] { m_bottomBar->unhoverButtons(); });
    }
    // The learning panel and its picture are there from the start.
    m_learnPanel->loadBackground();
    m_learnPanel->show();
}

void MainWindow::cutWindowShape() {
    QPainterPath shape;
    shape.addRoundedRect(kShapeRect, kShapeCornerRadius, kShapeCornerRadius);
    // The rounded path is flattened to a polygon region. Outside the mask the window neither
    // paints nor takes clicks.
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

// A missing screen is thrown as a Failure inside the guarded block, so it ends up on the same path
// as a failure from CheckDisplay.
void MainWindow::checkDisplay() const {
    guarded(u"1050 ", QString(), [&] {
        const QScreen* screen = this->screen();
        if (!screen)
            throw Failure(u"no screen"_s);
        CheckDisplay(*screen);
    });
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The start-up runs once the window has been painted for the first time, from the event loop.
    if (!m_initialisationQueued) {
        // The flag stops later shows, such as a restore after minimising, from queuing the
        // start-up again. The zero-delay timer runs initialise once control returns to the event
        // loop.
        m_initialisationQueued = true;
        QTimer::singleShot(0, this, &MainWindow::initialise);
    }
}

void MainWindow::initialise() {
    if (m_initialised)
        return;
    m_initialised = true;
    // A ProgramEnd thrown anywhere in the start-up is turned into an orderly ExitProgram.
    try {
        runInitialisation();
    } catch (const ProgramEnd&) {
        ExitProgram();
    }
}

void MainWindow::runInitialisation() {
    guarded(u"1180", QString(), [&] {
        m_state.SelectRange = DefaultLearnRange();
        // Without the phonetic font, the start-up shows a message, exits and does nothing more.
        if (!hPhoneticFontInstalled()) {
            CurrentReporter().showMessage(u"友情提示: "_s,
                                          u"音标字体可能被其它软件卸载，请尝试卸载本软件后重新安装！"_s);
            ExitProgram();
            return;
        }
        // The session must be open before the user name, the options, the last book and the
        // profile are read from it.
        m_session.open();
        m_state.UserName = m_session.userName();
        UserOptions& options = m_session.options();
        // Both objects keep a pointer to the session's options. ExitProgram resets those pointers
        // to null before it closes the session.
        m_topBar->hintLine()->setOptions(&options);
        m_hints->setOptions(&options);
        m_session.lastBook(m_state.LastBookID, m_state.LastBook);
        m_session.loadProfile(m_user);
        m_userLoaded = true;
        m_state.LearnWays = options.GetOptValue(u"LearnWays"_s);
        m_state.LearnItem = LearningItem::Meaning;
        // FormState must be Learn before readBookFigures, refreshStatusLine and ShowPanel run,
        // because each of them branches on it.
        m_state.FormState = ScreenState::Learn;
        readBookFigures(true);
        refreshStatusLine();
        ShowPanel();
        m_topBar->pressTab(ScreenState::Learn);
        m_topBar->setTabsActive(true);
        m_learnPanel->startPage()->loadWayPictures();
        DrawDibuButtons(0);
        DrawMedals();
        restoreFocus();
        showStartMessage();
        // Once the learner has answered Yes to the reminder, a failure of a later step is passed
        // over and the start-up goes on to its end.
        const bool backupAnswered = RemindBackup(m_session, m_chooseBackupFile);
        // When the reminder was not answered, each step runs bare. A throw then leaves through
        // guarded and skips the remaining steps.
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
            if (m_state.hasBook())
                ShowStartPage(MainWindowTexts::kStartTitle, MainWindowTexts::kStartLine);
            else
                ShowBookChoice();
        });
        step([&] { WaitSeconds(kStartupPause); });
        // If the program has already exited by this point, the window buttons are not shown.
        if (m_exited)
            return;
        step([&] { m_topBar->showWindowButtons(); });
    });
}

// A state with no tab returns before anything changes.
void MainWindow::SwitchScreen(ScreenState formState) {
    guarded(u"1846 ", QString(), [&] {
        if (!TabOfState(formState))
            return;
        hideList();
        // The review explanation of the "重要说明" link and a hint of the screen left stay behind.
        m_helpPanel->hideExplanation();
        hideHint();
        m_topBar->hideHoverMarker();
        m_topBar->pressTab(formState);
        Q_EMIT learningScreenReset();
        m_focusSink->setFocus();
        // A running group or preview is abandoned.
        m_currentAsk.reset();
        // A fresh Job for the user replaces any running group or preview, after the question on
        // screen has been dropped.
        m_job = std::make_unique<Job>();
        m_job->SetNewJob(m_state.UserName);
        m_bottomBar->hidePageButtons();
        switch (formState) {
        case ScreenState::Learn:
            m_state.FormState = formState;
            ShowPanel();
            refreshStatusLine();
            if (m_state.hasBook())
                m_learnPanel->showStartPage();
            else
                ShowBookChoice();
            m_session.updateLearnCnt(m_user);
            break;
        case ScreenState::Exam:
            m_state.FormState = formState;
            ShowPanel();
            refreshStatusLine();
            DrawPageButtons(0);
            break;
        case ScreenState::Record:
        case ScreenState::Dict:
        case ScreenState::About:
            m_state.FormState = formState;
            ShowPanel();
            refreshStatusLine();
            break;
        // PrevFormState is saved before the switch so that the help opens the topic of the screen
        // being left. For example, when coming from Exam, SelectHelpTopic receives Exam.
        case ScreenState::Help:
            m_state.PrevFormState = m_state.FormState;
            m_state.FormState = formState;
            m_helpPanel->buildTitles();
            refreshStatusLine();
            ShowPanel();
            m_helpPanel->SelectHelpTopic(m_state.PrevFormState);
            break;
        default:
            break;
        }
        DrawDibuButtons(0);
        // The page buttons drawn for Exam in its case above are left as they are; every other
        // screen's page buttons are reset.
        if (formState != ScreenState::Exam)
            m_bottomBar->resetPageButtons(formState);
        restoreFocus();
    });
}

// The status colour is reset on every call, even when no panel matches the state. On the learning
// screen, the book, the range and the speech box are refreshed from the run state, and the return
// bar is hidden.
void MainWindow::ShowPanel() {
    guarded(u"1310 ", QString(), [&] {
        QLabel* status = m_bottomBar->statusLine();
        QPalette p = status->palette();
        p.setColor(QPalette::WindowText, ShellColours::RoyalBlue);
        status->setPalette(p);

        ScreenPanel* shown = m_panels.value(m_state.FormState);
        if (!shown)
            return;
        shown->loadBackground();
        if (m_state.FormState == ScreenState::Learn) {
            m_learnPanel->showBook(m_state.LastBook);
            m_learnPanel->showRange(m_state.SelectRange);
            m_learnPanel->hideReturnBar();
            m_learnPanel->speechBox()->setChecked(m_user.OpenSpeak);
        } else if (m_state.FormState == ScreenState::About) {
            m_aboutPanel->loadIntroduction(m_programFolder);
        }
        // as_const keeps the range-for from detaching the shared container.
        for (ScreenPanel* panel : std::as_const(m_panels)) {
            if (panel != shown)
                panel->hide();
        }
        shown->show();
        shown->raise();
        // The important link is visible only on the learning screen.
        m_topBar->importantLink()->setVisible(m_state.FormState == ScreenState::Learn);
        setShowPanelHint();
    });
}

void MainWindow::setShowPanelHint() {
    switch (m_state.FormState) {
    case ScreenState::Learn:
        // The reviews-first hint depends on the user's LearnMeanCnt alone. With 31 meanings it
        // shows whether or not a book is chosen; with 30 or fewer, the hint depends on whether a
        // book is chosen.
        if (m_user.LearnMeanCnt > kExperiencedLearner)
            ShowUseHint(
                u"操作提示：选择一种学习方式开始学习（若有需要复习的单词，程序会自动安排复习，复习完毕后自动安排学习新词）"_s);
        else if (m_state.hasBook())
            ShowUseHint(MainWindowTexts::kChooseWayHint);
        else
            ShowUseHint(u"操作提示：首先选择一本书，然后选择一种学习方式开始学习。"_s);
        break;
    case ScreenState::Exam:
        ShowUseHint(u"操作提示：请选择一种评测项目开始测验。"_s);
        break;
    case ScreenState::Record:
        ShowUseHint(u"操作提示：在记录窗口可查看学习进度、复习时间、复习数量、词汇积分和测验成绩等。"_s);
        break;
    case ScreenState::Dict:
        ShowUseHint(
            u"操作提示：输入单词或词组可查询其词义，在索引栏点击一个词组可查询其词义。也可输入词义查询单词。"_s);
        break;
    case ScreenState::About:
        ShowUseHint(u"语汇宝盒，快速又轻松！"_s);
        break;
    case ScreenState::Help:
        ShowUseHint(u"操作提示：点击标题查看具体的帮助信息"_s);
        break;
    default:
        break;
    }
}

void MainWindow::ShowUseHint(const QString& hint) {
    m_topBar->hintLine()->ShowUseHint(hint);
}

// The day progress is hidden first, then the first matching case wins. Non-empty text is shown as
// given. A screen other than Learn clears the line. With no book, the no-book text is shown. With
// a question on screen, the line is left to the m_questionStatus callback. Otherwise the book's
// review counts are shown, followed by the day progress.
void MainWindow::refreshStatusLine(const QString& text) {
    QLabel* status = m_bottomBar->statusLine();
    m_bottomBar->hideDayProgress();
    if (!text.isEmpty()) {
        status->setText(text);
        return;
    }
    if (m_state.FormState != ScreenState::Learn) {
        status->clear();
        return;
    }
    if (!m_state.hasBook()) {
        status->setText(NoBookStatusText());
        return;
    }
    // With a question on screen the learning screens write the line themselves.
    if (m_currentAsk) {
        if (m_questionStatus)
            m_questionStatus();
        return;
    }
    const QString rest = RestStatusText(m_session.reviewCounts(m_state.LastBookID));
    status->setText(rest);
    drawDayProgress(rest);
}

// The day's points are saved before today's total is read. The marker starts right after the
// status text: for a status line at x 10 and text 200 wide, it starts at 210.
void MainWindow::drawDayProgress(const QString& statusText) {
    m_session.saveDayPoints();
    const int points = m_session.dayPoints(m_session.todayText());
    const QLabel* status = m_bottomBar->statusLine();
    const int x = status->x() + TextWidth(statusText, status->font().pointSizeF(), false);
    m_bottomBar->showDayProgress(x, TargetPercent(points, m_state.DailyTarget));
}

void MainWindow::DrawMedals() {
    guarded(u"1620 ", QString(), [&] {
        // Below kMinItemsForMedals items, the medal row is drawn empty. Otherwise BookPoints is
        // reloaded from the session on every call.
        if (m_state.ItemCnt < kMinItemsForMedals) {
            m_bottomBar->showMedals({});
            return;
        }
        m_state.BookPoints = m_session.bookPoints(m_state.LastBookID);
        m_bottomBar->showMedals(CountMedals(m_state.BookPoints, m_state.Medals));
    });
}

void MainWindow::DrawPageButtons(int hovered) {
    m_bottomBar->DrawPageButtons(m_state.FormState, hovered);
}

void MainWindow::DrawDibuButtons(int hovered) {
    m_bottomBar->DrawDibuButtons(hovered);
}

void MainWindow::clickImportantLink() {
    // The file name is built before the guarded block so it can go into the block's context text.
    const QString fileName = QDir::toNativeSeparators(m_helpPanel->explanationFilePath());
    guarded(u"1848 ", u"FileName:"_s + fileName + u","_s, [&] {
        hideList();
        hideHint();
        m_state.PrevFormState = m_state.FormState;
        m_state.FormState = ScreenState::Help;
        // Unlike SwitchScreen, this drops the question on screen but neither replaces m_job nor
        // emits learningScreenReset.
        m_currentAsk.reset();
        m_helpPanel->buildTitles();
        m_topBar->pressTab(ScreenState::Help);
        m_topBar->hideHoverMarker();
        refreshStatusLine();
        ShowPanel();
        m_helpPanel->SelectHelpTopic(m_state.PrevFormState);
        restoreFocus();
        // The group-end summary keeps its place in front; otherwise the review explanation
        // stays there until the next tab click.
        if (!m_summaryBox || m_summaryBox->isHidden())
            m_helpPanel->showExplanation();
        ShowUseHint(u"操作提示：请点击“学习”标签卡返回到学习窗口。"_s);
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

// Focus goes to the first that applies: the visible dictionary search on the Dict screen, with its
// cursor at the end and nothing selected; then the focus sink's active answer box; then the focus
// sink itself.
void MainWindow::restoreFocus() {
    if (m_state.FormState == ScreenState::Dict && m_dictSearch && m_dictSearch->isVisible()) {
        m_dictSearch->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(m_dictSearch.data())) {
            edit->deselect();
            edit->end(false);
        }
        return;
    }
    if (QWidget* box = m_focusSink->activeAnswerBox())
        box->setFocus();
    else
        m_focusSink->setFocus();
}

// The focus sink remembers the box; restoreFocus, the top bar press and the hints reach it through
// activeAnswerBox.
void MainWindow::setAnswerBox(QWidget* box) {
    m_focusSink->setAnswerBox(box);
}

void MainWindow::minimise() {
    showMinimized();
}

void MainWindow::closeByButton() {
    // If hiding, pausing or exiting throws, m_exited is set and m_programEnd is called directly,
    // without closing the session.
    try {
        hide();
        WaitSeconds(kCloseButtonPause);
        ExitProgram();
    } catch (...) {
        m_exited = true;
        m_programEnd();
    }
}

// m_exited makes later calls return at once. Failures in dropGroup and in closing are ignored, so
// m_programEnd is reached in every case.
void MainWindow::ExitProgram() {
    if (m_exited)
        return;
    m_exited = true;
    try {
        dropGroup();
    } catch (...) {
    }
    try {
        m_topBar->hintLine()->setOptions(nullptr);
        m_hints->setOptions(nullptr);
        m_session.close();
    } catch (...) {
        // The program ends whatever failed on the way.
    }
    m_programEnd();
}

// Safe to reach after another exit path, because ExitProgram returns at once when m_exited is set;
// the close is then accepted.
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
