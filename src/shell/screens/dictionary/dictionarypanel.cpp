// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionarypanel.h"

#include "fonts.h"
#include "frameview.h"
#include "shellcolours.h"
#include "speaker.h"
#include "voicefile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

// The strip above the panel's card holds the query box and its buttons; the card holds the entry
// box on the left and the list on the right.
constexpr QRect kQueryBox{16, 6, 330, 26};
// The five buttons start at 356, 428, 500, 572 and 644; at 64 wide each, an 8-pixel gap separates
// them. The first starts 10 pixels right of the query box's right edge at 346.
constexpr int kButtonTop = 6;
constexpr QSize kButtonSize{64, 26};
constexpr int kFirstButtonLeft = 356;
constexpr int kButtonStep = 72;
// The entry box ends at 724 and the list starts at 740, leaving 16 pixels between them.
constexpr QRect kEntryBox{24, 52, 700, 482};
constexpr QRect kListBox{740, 52, 236, 482};

constexpr qreal kQueryFontSize = 12;
constexpr qreal kButtonFontSize = 11;
constexpr qreal kListFontSize = 15;
// The entry's default style and the sizes of its larger parts.
constexpr qreal kEntryFontSize = 12;
// Only these parts change size; all others keep the 12-point entry font.
constexpr qreal kHeadwordSize = 18;
constexpr qreal kLargerPartSize = 14;

const QString kButtonStyle =
    u"QPushButton { color: rgb(65, 105, 225); background: white; border: 1px solid rgb(178, 195, 230);"
    " border-radius: 4px; }"
    " QPushButton:hover { background: rgb(222, 232, 255); }"
    " QPushButton:pressed { background: rgb(198, 216, 255); padding-top: 1px; }"_s;

const QString kListStyle = u"QListWidget { color: rgb(0, 0, 128); background: transparent; border: none;"
                           " border-left: 1px solid rgb(212, 222, 240); }"
                           " QListWidget::item { padding: 2px 8px; }"
                           " QListWidget::item:hover { background: rgb(222, 232, 255); }"
                           " QListWidget::item:selected { color: white; background: rgb(65, 105, 225); }"_s;

// The width of the query box's drop-down button and the arrow drawn on it.
constexpr int kDropButtonWidth = 22;
// A downward triangle 9 pixels wide and 5 high, centred in the drop-down button.
constexpr qreal kArrowHalfWidth = 4.5;
constexpr qreal kArrowHeight = 5;

// The arrow of the query box's drop-down button. The box's style sheet draws the button without
// one; clicks pass through to the box.
class DropArrow final : public QWidget {
public:
    explicit DropArrow(QWidget* box)
        : QWidget(box) {
        // Clicks pass through the arrow to the box's own drop-down button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Covers the box's right kDropButtonWidth pixels at the box's size of that moment, so the
        // box must be sized before the arrow is made, as the panel's constructor does.
        setGeometry(box->width() - kDropButtonWidth, 0, kDropButtonWidth, box->height());
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ShellColours::RoyalBlue);
        const QPointF centre = QRectF(rect()).center();
        // Upper left, upper right, then the bottom point in the middle.
        p.drawPolygon(QPolygonF{{centre.x() - kArrowHalfWidth, centre.y() - kArrowHeight / 2},
                                {centre.x() + kArrowHalfWidth, centre.y() - kArrowHeight / 2},
                                {centre.x(), centre.y() + kArrowHeight / 2}});
    }
};

// The drop-down width comes from kDropButtonWidth, so the styled button and the DropArrow line up.
// The down-arrow image is switched off, so only DropArrow draws one.
QString queryStyle() {
    return u"QComboBox { color: rgb(0, 0, 128); background: white; border: 1px solid rgb(178, 195, 230);"
           " border-radius: 4px; padding: 0px 4px; }"
           " QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
           " border: none; border-left: 1px solid rgb(212, 222, 240); width: "_s +
           QString::number(kDropButtonWidth) + u"px; } QComboBox::down-arrow { image: none; }"_s;
}

// Every part starts from the black 12-point entry font, and each case changes only what differs.
// Phonetic replaces the whole font with the phonetic family at 14 points.
QTextCharFormat formatOf(EntryText::Part part) {
    QTextCharFormat format;
    format.setFont(ScreenFont(QString(), kEntryFontSize, false));
    format.setForeground(ShellColours::Black);
    switch (part) {
    case EntryText::Part::Plain:
        break;
    case EntryText::Part::Headword:
        format.setFontPointSize(kHeadwordSize);
        break;
    case EntryText::Part::Phonetic:
        format.setFont(ScreenFont(kPhoneticFamily.toString(), kLargerPartSize, false));
        break;
    case EntryText::Part::WordClass:
        format.setFontPointSize(kLargerPartSize);
        format.setForeground(ShellColours::Red);
        break;
    case EntryText::Part::Sense:
        format.setForeground(ShellColours::Navy);
        break;
    case EntryText::Part::FoundWord:
        format.setForeground(ShellColours::Red);
        break;
    case EntryText::Part::EnglishExample:
        format.setFontPointSize(kLargerPartSize);
        break;
    }
    return format;
}

} // namespace

QueryLine::QueryLine(QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(u"cmbFindWordLine"_s);
    // Lets an input method compose text, such as Chinese, in the query line.
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

void QueryLine::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Escape is consumed and reported, never passed to the line edit.
    if (key == Qt::Key_Escape) {
        event->accept();
        Q_EMIT escapePressed();
        return;
    }
    // Enter belongs to the window's default button; it is no typing.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        Q_EMIT keyPressed();
    QLineEdit::keyPressEvent(event);
}

EntryBox::EntryBox(QWidget* parent)
    : QTextEdit(parent) {
    setObjectName(u"txtDict"_s);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    // Escape is consumed and reported, as in the query line; other keys go to the text box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Q_EMIT escapePressed();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// m_line is made with m_query as parent and installed as its line edit, so m_query must be built
// first, as the initialiser order gives.
DictionaryPanel::DictionaryPanel(PictureStore& pictures, FrameView& frame, Speaker& speaker,
                                 QString programFolder, QWidget* parent)
    : ScreenPanel(ScreenState::Dict, u"FindBack.jpg"_s, pictures, parent)
    , m_frame(frame)
    , m_speaker(speaker)
    , m_programFolder(std::move(programFolder))
    , m_query(new QComboBox(this))
    , m_line(new QueryLine(m_query))
    , m_entry(new EntryBox(this))
    , m_list(new QListWidget(this)) {
    m_query->setObjectName(u"cmbFindWord"_s);
    m_query->setGeometry(kQueryBox);
    m_query->setEditable(true);
    m_query->setLineEdit(m_line);
    // The history is filled by the program alone, and typing completes nothing.
    m_query->setInsertPolicy(QComboBox::NoInsert);
    m_query->setCompleter(nullptr);
    m_query->setFont(ScreenFont(QString(), kQueryFontSize, false));
    m_query->setStyleSheet(queryStyle());
    // The combo box's style sheet draws the border, so the line edit shows none.
    m_line->setFrame(false);
    // The arrow belongs to the combo box as its child; no pointer is kept.
    new DropArrow(m_query);

    m_find = makeButton(u"查询"_s, u"开始查询"_s, kFirstButtonLeft);
    m_previous = makeButton(u"上一个"_s, u"查询上一个单词"_s, kFirstButtonLeft + kButtonStep);
    m_next = makeButton(u"下一个"_s, u"查询下一个单词"_s, kFirstButtonLeft + 2 * kButtonStep);
    m_copy = makeButton(u"复制"_s, u"复制正在查询的单词"_s, kFirstButtonLeft + 3 * kButtonStep);
    m_speak = makeButton(u"朗读"_s, u"朗读单词"_s, kFirstButtonLeft + 4 * kButtonStep);

    m_entry->setGeometry(kEntryBox);
    m_entry->setReadOnly(true);
    m_entry->setFrameShape(QFrame::NoFrame);
    m_entry->setFont(ScreenFont(QString(), kEntryFontSize, false));
    // The entry box takes the keyboard only when clicked.
    m_entry->setFocusPolicy(Qt::ClickFocus);
    QPalette p = m_entry->palette();
    p.setColor(QPalette::Base, Qt::transparent); // the card of the picture shows through
    m_entry->setPalette(p);
    m_entry->viewport()->setAutoFillBackground(false);

    m_list->setObjectName(u"lstPhrase"_s);
    m_list->setGeometry(kListBox);
    // Items show sorted whatever order showList gives them in.
    m_list->setSortingEnabled(true);
    m_list->setFont(ScreenFont(QString(), kListFontSize, false));
    m_list->setStyleSheet(kListStyle);
    // The list never takes the keyboard; its items still answer clicks.
    m_list->setFocusPolicy(Qt::NoFocus);

    connect(m_line, &QueryLine::keyPressed, this, &DictionaryPanel::queryKeyPressed);
    connect(m_line, &QueryLine::escapePressed, this, &DictionaryPanel::queryEscapePressed);
    connect(m_line, &QLineEdit::textChanged, this, &DictionaryPanel::queryTextChanged);
    connect(m_query, &QComboBox::textActivated, this, &DictionaryPanel::historyWordChosen);
    // Find sends the text now in the query line, typed or chosen.
    connect(m_find, &QPushButton::clicked, this, [this] { Q_EMIT findRequested(m_line->text()); });
    connect(m_previous, &QPushButton::clicked, this, &DictionaryPanel::previousClicked);
    connect(m_next, &QPushButton::clicked, this, &DictionaryPanel::nextClicked);
    connect(m_copy, &QPushButton::clicked, this, &DictionaryPanel::copyClicked);
    connect(m_speak, &QPushButton::clicked, this, &DictionaryPanel::speakClicked);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { Q_EMIT listEntryChosen(item->text()); });
    connect(m_entry, &EntryBox::escapePressed, this, &DictionaryPanel::entryEscapePressed);
    // Sends the selection's length in characters, 0 once nothing is selected.
    connect(m_entry, &QTextEdit::selectionChanged, this,
            [this] { Q_EMIT entrySelectionChanged(m_entry->textCursor().selectedText().size()); });
}

QPushButton* DictionaryPanel::makeButton(const QString& caption, const QString& toolTip, int left) {
    auto* button = new QPushButton(caption, this);
    button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    button->setToolTip(toolTip);
    button->setFont(ScreenFont(QString(), kButtonFontSize, false));
    button->setStyleSheet(kButtonStyle);
    // Clicking a button leaves the keyboard where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void DictionaryPanel::showQuery(const QString& text) {
    // Blocking signals keeps the program's own setText from firing queryTextChanged as typing
    // would.
    const QSignalBlocker blocker(m_line);
    m_line->setText(text);
}

void DictionaryPanel::showEntry(const EntryText& entry) {
    // Blocking signals keeps clearing and refilling the box from firing selectionChanged.
    const QSignalBlocker blocker(m_entry);
    m_entry->clear();
    QTextCursor cursor(m_entry->document());
    // Runs are inserted in order, each with the format of its part.
    for (const EntryText::Run& run : entry.runs())
        cursor.insertText(run.text, formatOf(run.part));
    // Puts the caret at the start so the entry shows from its top.
    cursor.movePosition(QTextCursor::Start);
    m_entry->setTextCursor(cursor);
}

void DictionaryPanel::setEntryVisible(bool visible) {
    m_entry->setVisible(visible);
}

void DictionaryPanel::showList(const QStringList& items) {
    m_list->clear();
    m_list->addItems(items);
}

void DictionaryPanel::showHistory(const QStringList& words) {
    // Refilling the drop-down list leaves the query text and the caret as they are.
    const QString text = m_line->text();
    const int caret = m_line->cursorPosition();
    const QSignalBlocker boxBlocker(m_query);
    const QSignalBlocker lineBlocker(m_line);
    m_query->clear();
    m_query->addItems(words);
    // Index -1 leaves no history item chosen, and the saved text and caret are put back because
    // clearing and adding items change the line.
    m_query->setCurrentIndex(-1);
    m_line->setText(text);
    m_line->setCursorPosition(caret);
}

void DictionaryPanel::focusQuery() {
    // When the line already has the keyboard, the caret stays where it is; otherwise it goes to
    // the end with nothing selected.
    if (m_line->hasFocus())
        return;
    m_line->setFocus();
    m_line->end(false);
}

void DictionaryPanel::copyText(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    // The clipboard is cleared first, then given the plain text.
    clipboard->clear();
    clipboard->setText(text);
}

void DictionaryPanel::speak(const QString& word) {
    // The voice file found under the program folder goes to SpeakWord with the word, which returns
    // without waiting.
    m_speaker.SpeakWord(FindVoiceFile(m_programFolder, word), word);
}

void DictionaryPanel::leaveEntry() {
    // Hands the keyboard to the frame's focus sink.
    m_frame.focusSink();
}

void DictionaryPanel::exitProgram() {
    // Sends a synthetic Escape key press to the top-level window, so this takes the same path as
    // Escape pressed in the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window(), &escape);
}
