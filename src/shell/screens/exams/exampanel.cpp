// SPDX-License-Identifier: GPL-3.0-or-later

#include "exampanel.h"

#include "examcontroller.h"
#include "examscore.h"
#include "fonts.h"
#include "picturestore.h"
#include "reporter.h"
#include "screenhost.h"
#include "shellcolours.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// One option button is built for each test kind; ExamKind values run 1..4, so each button's id is
// its kind's value.
constexpr int kKinds = 4;
// A word's pointing range starts this far left of where it is drawn.
constexpr int kWordLeadIn = 2;
// Must not exceed the three slots of Row::choices, which every loop over kChoices indexes.
constexpr int kChoices = 3;
// The countdown fires once a second, and each timeout emits countdownTick.
constexpr int kCountdownMs = 1000;

// The four test options along the top of the card.
constexpr QPoint kOptionsPos{24, 8};
// A step of 110 with buttons 104 wide leaves a 6-pixel gap, so option i starts at x = 24 + 110·i
// (the fourth at 354).
constexpr int kOptionStep = 110;
constexpr QSize kOptionSize{104, 24};
constexpr qreal kOptionFontSize = 11;

// The five question rows on their picture, one under the other.
constexpr QPoint kRowsPos{16, 45};
// A step of 100 with rows 94 high leaves a 6-pixel gap, so the fifth row spans y = 445..539.
constexpr int kRowStep = 100;
constexpr QSize kRowSize{968, 94};
// Inside a row: the question line across the top, the choices under it, the note at the bottom.
constexpr QRect kQuestionRect{12, 3, 944, 34};
constexpr qreal kQuestionSize = 13;
constexpr QPoint kChoicesPos{40, 40};
// The three choices sit at x = 40, 300 and 560 inside the row, each 250 wide.
constexpr int kChoiceStep = 260;
constexpr QSize kChoiceSize{250, 24};
constexpr qreal kChoiceFontSize = 12;
// The note's place in choice mode; clearQuestions swaps it for kSpellingHintRect in spelling mode.
constexpr QRect kChoiceNoteRect{36, 68, 920, 20};
constexpr qreal kNoteSize = 9;
// Spelling rows: the hint in small type, the bold answer line under it.
constexpr QRect kSpellingHintRect{36, 38, 920, 18};
// The answer line starts just under the hint (hint y 38..56, answer y 58..88).
constexpr QRect kAnswerRect{36, 58, 420, 30};
constexpr qreal kAnswerSize = 14;

// The report box over the rows, on a light background; its first characters are large.
constexpr QRect kReportRect{16, 45, 968, 494};
constexpr qreal kReportSize = 12;
constexpr qreal kReportLargeSize = 18;
const QString kReportStyle = u"QTextEdit { background: rgb(250, 250, 240); color: rgb(0, 0, 128);"
                             " border: 1px solid rgb(150, 170, 225); }"_s;
// Lets each row's background picture show through its question and note labels.
const QString kTransparentStyle = u"background: transparent;"_s;

// The sentence of a choice question: the words in dark blue, the gaps in blue.
const QColor kSentenceColour{0, 0, 139};

// Gives "#rrggbb" for the inline span styles of the rich-text question line.
QString htmlColour(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

// Sets all three roles so one call colours labels (WindowText), line edits (Text) and radio
// buttons (ButtonText) alike.
void setColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

// An exclusive QButtonGroup will not let its checked button be unchecked, so exclusivity is lifted
// while every button is cleared and then restored.
void clearGroup(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

} // namespace

// Builds the options, the five rows and the hidden report box, then calls clearQuestions(false) so
// every row starts hidden in choice layout until the controller fills it.
ExamPanel::ExamPanel(ScreenHost& host, QWidget* parent)
    : ScreenPanel(ScreenState::Exam, u"ExamBack.jpg"_s, host.pictures(), parent)
    , m_host(host)
    , m_options(new QButtonGroup(this))
    , m_report(new QTextEdit(this))
    , m_countdown(new QTimer(this)) {
    for (int i = 0; i < kKinds; ++i) {
        const auto kind = static_cast<ExamKind>(i + 1);
        auto* button = new QRadioButton(ExamCaption(kind), this);
        button->setGeometry(QRect(kOptionsPos + QPoint(kOptionStep * i, 0), kOptionSize));
        button->setFont(ScreenFont(QString(), kOptionFontSize, false));
        button->setFocusPolicy(Qt::NoFocus);
        setColour(button, ShellColours::Navy);
        // The button id equals the ExamKind value, so idClicked's id can be cast straight back to
        // the kind.
        m_options->addButton(button, i + 1);
        m_optionButtons[std::size_t(i)] = button;
    }
    // Emits on every click, including a click on the option that is already checked.
    connect(m_options, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT optionChosen(static_cast<ExamKind>(id)); });

    // m_rows holds five rows, so kExamPageSize must not exceed five.
    for (int panel = 0; panel < kExamPageSize; ++panel)
        buildRow(panel);

    // The report box is created before the rows, so the rows lie above it in stacking order;
    // showReport raises it.
    m_report->setGeometry(kReportRect);
    m_report->setReadOnly(true);
    m_report->setStyleSheet(kReportStyle);
    m_report->setFont(ScreenFont(QString(), kReportSize, false));
    m_report->hide();

    m_countdown->setInterval(kCountdownMs);
    connect(m_countdown, &QTimer::timeout, this, &ExamPanel::countdownTick);
    clearQuestions(false);
}

// Every widget of the row is a child of its frame, so hiding the frame hides the whole row; the
// lambdas capture `panel` by value, so each signal carries its row's index.
void ExamPanel::buildRow(int panel) {
    Row& row = m_rows[std::size_t(panel)];
    row.frame = new PaintSurface(this);
    row.frame->setGeometry(QRect(kRowsPos + QPoint(0, kRowStep * panel), kRowSize));
    row.frame->setBackground(pictures().picture(u"ExamBack1.jpg"_s), u"ExamBack1.jpg"_s);

    row.question = new QLabel(row.frame);
    row.question->setGeometry(kQuestionRect);
    row.question->setFont(ScreenFont(QString(), kQuestionSize, false));
    // Rich text is needed for the coloured spans that showChoiceQuestion writes.
    row.question->setTextFormat(Qt::RichText);
    row.question->setWordWrap(true);
    row.question->setStyleSheet(kTransparentStyle);
    // Both the question and the note are filtered, so eventFilter can send their clicks to the
    // answer line in spelling mode.
    row.question->installEventFilter(this);

    // Each row has its own group, which keeps its three choices exclusive without affecting other
    // rows.
    row.group = new QButtonGroup(row.frame);
    for (int k = 0; k < kChoices; ++k) {
        auto* button = new QRadioButton(row.frame);
        button->setGeometry(QRect(kChoicesPos + QPoint(kChoiceStep * k, 0), kChoiceSize));
        button->setFont(ScreenFont(QString(), kChoiceFontSize, false));
        setColour(button, ShellColours::Navy);
        // Id k (0..2) is what choiceClicked reports as the choice.
        row.group->addButton(button, k);
        row.choices[std::size_t(k)] = button;
    }
    connect(row.group, &QButtonGroup::idClicked, this,
            [this, panel](int k) { Q_EMIT choiceClicked(panel, k); });

    row.answer = new QLineEdit(row.frame);
    row.answer->setGeometry(kAnswerRect);
    row.answer->setFont(ScreenFont(QString(), kAnswerSize, true));
    setColour(row.answer, ShellColours::Navy);
    // textEdited fires only on typing, not on setText, so redisplaying an answer in
    // showSpellingQuestion does not echo back to the controller.
    connect(row.answer, &QLineEdit::textEdited, this,
            [this, panel](const QString& text) { Q_EMIT answerEdited(panel, text); });
    connect(row.answer, &QLineEdit::returnPressed, this, [this, panel] { Q_EMIT answerEntered(panel); });

    // The note gets no geometry here; clearQuestions places it according to the mode.
    row.note = new QLabel(row.frame);
    row.note->setFont(ScreenFont(QString(), kNoteSize, false));
    row.note->setStyleSheet(kTransparentStyle);
    setColour(row.note, ShellColours::Navy);
    row.note->installEventFilter(this);
}

// kind must be one of the four values 1..4, which map to indexes 0..3.
QRadioButton* ExamPanel::option(ExamKind kind) const {
    return m_optionButtons[std::size_t(static_cast<int>(kind) - 1)];
}

// These accessors take panel 0..4 and, for choice, k 0..2.
QWidget* ExamPanel::row(int panel) const {
    return m_rows[std::size_t(panel)].frame;
}

QLabel* ExamPanel::questionLine(int panel) const {
    return m_rows[std::size_t(panel)].question;
}

QRadioButton* ExamPanel::choice(int panel, int k) const {
    return m_rows[std::size_t(panel)].choices[std::size_t(k)];
}

QLineEdit* ExamPanel::answerLine(int panel) const {
    return m_rows[std::size_t(panel)].answer;
}

QLabel* ExamPanel::noteLine(int panel) const {
    return m_rows[std::size_t(panel)].note;
}

bool ExamPanel::countdownRunning() const {
    return m_countdown->isActive();
}

// nullopt clears every option through clearGroup; a kind checks its button, and the exclusive
// group unchecks the one that was checked before.
void ExamPanel::checkOption(std::optional<ExamKind> kind) {
    if (!kind) {
        clearGroup(m_options);
        return;
    }
    option(*kind)->setChecked(true);
}

void ExamPanel::clearQuestions(bool spelling) {
    // Kept for eventFilter, which redirects clicks only in spelling mode.
    m_spelling = spelling;
    for (Row& row : m_rows) {
        row.question->clear();
        row.layout.clear();
        row.note->clear();
        row.note->setGeometry(spelling ? kSpellingHintRect : kChoiceNoteRect);
        row.answer->clear();
        // Answer lines exist in every row but are shown only in spelling mode; in choice mode
        // focusAnswer then finds them hidden.
        row.answer->setVisible(spelling);
        clearGroup(row.group);
        for (QRadioButton* button : row.choices) {
            button->setText(QString());
            button->hide();
        }
        // Rows stay hidden until showChoiceQuestion or showSpellingQuestion shows them.
        row.frame->hide();
    }
}

void ExamPanel::showChoiceQuestion(int panel, int number, const QList<GapToken>& sentence,
                                   const QStringList& choices, int chosen, const QString& note) {
    Row& row = m_rows[std::size_t(panel)];
    // For example, number 3 gives "3、", which opens the line in navy.
    const QString numberText = QString::number(number) + u"、"_s;
    QString html =
        u"<span style=\"color:%1\">"_s.arg(htmlColour(ShellColours::Navy)) + numberText + u"</span>"_s;
    // Where each word stands on the line, measured in the line's font as it lays out the text.
    const QFontMetrics metrics(row.question->font());
    QStringList words;
    for (const GapToken& token : sentence)
        words.append(token.text);
    // The first word starts at the label's content left plus the width of the number prefix, minus
    // kWordLeadIn; if "3、" measures 20 pixels from a content left of 0, the layout starts at 18.
    // Each word is measured with the label's own font.
    row.layout = LayOutExampleLine(
        words, row.question->contentsRect().left() + metrics.horizontalAdvance(numberText) - kWordLeadIn,
        [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    for (const GapToken& token : sentence) {
        // Gap tokens are drawn in blue and the other words in kSentenceColour.
        const QColor& colour = token.gap ? ShellColours::Blue : kSentenceColour;
        // The text is escaped so characters such as < or & are not read as markup; the space
        // inside each span separates the words.
        html += u"<span style=\"color:%1\">"_s.arg(htmlColour(colour)) + token.text.toHtmlEscaped() +
                u" </span>"_s;
    }
    row.question->setText(html);
    for (int k = 0; k < kChoices; ++k) {
        QRadioButton* button = row.choices[std::size_t(k)];
        // value(k) gives an empty string past the end of the list, so a list of two choices leaves
        // the third button empty and hidden.
        button->setText(choices.value(k));
        button->setVisible(!choices.value(k).isEmpty());
    }
    // -1, or any other index outside 0..2, checks nothing and leaves the group as it is.
    if (chosen >= 0 && chosen < kChoices)
        row.choices[std::size_t(chosen)]->setChecked(true);
    row.note->setText(note);
    // A row whose first choice has no text stays hidden.
    row.frame->setVisible(!choices.value(0).isEmpty());
}

// Relies on clearQuestions(true) having put the note in hint position. The layout is cleared, so
// questionLayout is empty for this row, and setText on the answer emits no answerEdited.
void ExamPanel::showSpellingQuestion(int panel, const QString& title, const QString& hint,
                                     const QString& answer) {
    Row& row = m_rows[std::size_t(panel)];
    row.layout.clear();
    row.question->setText(u"<span style=\"color:%1\">"_s.arg(htmlColour(kSentenceColour)) +
                          title.toHtmlEscaped() + u"</span>"_s);
    row.note->setText(hint);
    row.answer->setText(answer);
    row.answer->show();
    row.frame->show();
}

// isVisibleTo checks the line and its frame relative to the panel, so a hidden answer line (choice
// mode, or a hidden row) does not take focus.
void ExamPanel::focusAnswer(int panel) {
    QLineEdit* line = answerLine(panel);
    if (line->isVisibleTo(this))
        line->setFocus();
}

// Writes the text plainly and enlarges its first kExamReportLargeCharacters characters to 18
// points; the cursor then returns to the start so the box opens at the top, and raise puts the box
// above the rows built after it.
void ExamPanel::showReport(const QString& text) {
    m_report->setPlainText(text);
    QTextCursor cursor(m_report->document());
    cursor.setPosition(0);
    // The min keeps the selection inside the document: if the text is shorter than the limit, all
    // of it is enlarged.
    cursor.setPosition(std::min<int>(kExamReportLargeCharacters, int(text.size())), QTextCursor::KeepAnchor);
    QTextCharFormat large;
    large.setFontPointSize(kReportLargeSize);
    cursor.mergeCharFormat(large);
    m_report->moveCursor(QTextCursor::Start);
    m_report->show();
    m_report->raise();
}

void ExamPanel::hideReport() {
    m_report->hide();
}

// Both dialogs go through the current reporter; confirm returns its Yes/No answer.
void ExamPanel::showMessage(const QString& title, const QString& text) {
    CurrentReporter().showMessage(title, text);
}

bool ExamPanel::confirm(const QString& title, const QString& question) {
    return CurrentReporter().askYesNo(title, question);
}

void ExamPanel::startCountdown() {
    m_countdown->start();
}

void ExamPanel::stopCountdown() {
    m_countdown->stop();
}

// The page buttons belong to the host window, not to this panel.
void ExamPanel::setPagingUsable(bool back, bool forward) {
    m_host.setPageButtonUsable(kExamBackButton, back);
    m_host.setPageButtonUsable(kExamForwardButton, forward);
}

// Sends a synthetic Escape press straight to the top-level window, so the window's own Escape
// handling runs before this call returns.
void ExamPanel::exitProgram() {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window(), &escape);
}

// Only mouse presses in spelling mode are taken: returning true keeps the label from seeing the
// press. Everything else goes to ScreenPanel.
bool ExamPanel::eventFilter(QObject* watched, QEvent* event) {
    // In the spelling test a click on the question line or the hint goes to the answer line.
    if (event->type() == QEvent::MouseButtonPress && m_spelling) {
        for (int panel = 0; panel < kExamPageSize; ++panel) {
            const Row& row = m_rows[std::size_t(panel)];
            if (watched == row.question || watched == row.note) {
                focusAnswer(panel);
                return true;
            }
        }
    }
    return ScreenPanel::eventFilter(watched, event);
}
