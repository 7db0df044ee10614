// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewpanel.h"

#include "fonts.h"
#include "screentext.h"
#include "shellcolours.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The entry, in the page's coordinates.
constexpr int kLeft = 10;
// The headword row starts at y 8; the smaller number and phonetic are drawn further down, at y 16
// and y 14.
constexpr int kHeadwordY = 8;
constexpr int kNumberSize = 14;
constexpr int kNumberDown = 8;
constexpr int kHeadwordSize = 22;
constexpr int kPhoneticSize = 16;
constexpr int kPhoneticDown = 6;
constexpr int kGap = 10;
constexpr int kLineSize = 14;
constexpr int kMeaningY = 50;
// The example line (y 80 to 100) and the Chinese sentence's own line below it. The texts after
// the labels start where the widest label ends.
constexpr int kExampleY = 80;
constexpr int kExampleHeight = 21;
// A word's pointing range starts this far left of where it is drawn.
constexpr int kExampleLeadIn = 2;
constexpr int kLabelGap = 6;
constexpr int kOwnLineY = 104;
// The right edge equals the page width in kGeometry (970). showEntry uses it to decide whether the
// Chinese sentence still fits on the example line.
constexpr int kRightEdge = 970;
constexpr int kAidY = 130;
constexpr int kAidSize = 13;

// The familiarity row with the delete box and the note beside it.
constexpr QRect kFamiliarityRect{0, 160, 220, 24};
// The caption's position is in the familiarity row's own coordinates, not the page's.
constexpr QPoint kFamiliarityCaption{kLeft, 4};
constexpr int kDigitY = 3;
constexpr int kDigitSize = 14;
// The hover marker is drawn from (x - 2, kDigitY - 1), so a 12 by 19 box frames the digit's glyph.
constexpr QSize kMarkerSize{12, 19};
// The delete box sits just right of the 220-pixel familiarity row.
constexpr QPoint kDeleteBoxPos{230, 163};
constexpr QRect kFamiliarityNoteRect{300, 160, 600, 24};
constexpr int kNoteSize = 12;

// The spelling box, its right mark, the buttons, the player bar and the note pane.
constexpr QRect kSpellingRect{kLeft, 192, 300, 28};
constexpr int kSpellingSize = 14;
constexpr QRect kRightMarkRect{318, 192, 30, 28};
// The five buttons start at x 10, 95, 180, 265 and 350. Each is 80 wide, so the last ends at 430,
// before the player bar at 450.
constexpr int kButtonsY = 230;
constexpr QSize kButtonSize{80, 26};
constexpr int kButtonStep = 85;
constexpr QRect kPlayerBarRect{450, 228, 420, 30};
constexpr QSize kPlayerButtonSize{36, 26};
// The player buttons lie at x 0, 40, 80 and 120 inside the bar and are 36 wide. The speed radios
// at x 180 and 240 come after them.
constexpr int kPlayerButtonStep = 40;
constexpr int kSpeedX = 180;
constexpr int kSpeedStep = 60;
constexpr QRect kNotesRect{kLeft, 268, 950, 236};
constexpr int kNotesSize = 12;

// The captions are in Button enum order, because the constructor pairs caption i with the signal
// value i.
constexpr std::array<QStringView, PreviewPanel::ButtonCount> kButtonCaptions{u"上一个", u"下一个",
                                                                             u"自动播放", u"拼读", u"朗读"};
// These are in PlayerButton enum order. The Pause caption is swapped for kResumeCaption while
// paused.
constexpr std::array<QStringView, PreviewPanel::PlayerButtonCount> kPlayerCaptions{u"■", u"◀◀", u"❚❚", u"▶▶"};
constexpr std::array<QStringView, PreviewPanel::PlayerButtonCount> kPlayerTips{
    u"停止播放，返回到手动浏览", u"向前播放", u"暂停或继续播放", u"向后播放"};
constexpr QStringView kResumeCaption = u"▶";

// The grey invitation fills the spelling box until the first click or printable key turns it into
// an empty blue typing box.
const QString kInvitation = u"单击此处可练习拼写"_s;
const QString kInvitationStyle = u"QLineEdit { color: rgb(128, 128, 128); }"_s;
const QString kTypingStyle = u"QLineEdit { color: rgb(0, 0, 255); }"_s;
const QString kRightMarkStyle = u"QLabel { color: rgb(0, 160, 0); }"_s;

constexpr int kHighestDigit = 5;

} // namespace

// Members are initialised in declaration order, which puts m_playerBar before m_fast and m_slow,
// the radios parented to it. Every child is owned by Qt's parent tree.
PreviewPanel::PreviewPanel(QWidget* parent)
    : PaintSurface(parent)
    , m_playerBar(new QWidget(this))
    , m_fast(new QRadioButton(u"快速"_s, m_playerBar))
    , m_slow(new QRadioButton(u"慢速"_s, m_playerBar))
    , m_familiarity(new PaintSurface(this))
    , m_delete(new QCheckBox(u"删除"_s, this))
    , m_familiarityNote(new PaintSurface(this))
    , m_spelling(new QLineEdit(this))
    , m_rightMark(new QLabel(u"✔"_s, this))
    , m_notes(new QTextEdit(this)) {
    setObjectName(u"previewPanel"_s);
    setGeometry(kGeometry);
    setMouseTracking(true);
    // The page starts hidden; showPreview shows it and raises it.
    hide();

    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QPushButton(kButtonCaptions[std::size_t(i)].toString(), this);
        // With NoFocus, clicking a button does not take the keyboard from the spelling box.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(QRect(QPoint(kLeft + i * kButtonStep, kButtonsY), kButtonSize));
        // The emitted int is the index i, which equals the Button enum value because of the
        // caption order.
        connect(button, &QPushButton::clicked, this, [this, i] { Q_EMIT buttonClicked(i); });
        m_buttons[std::size_t(i)] = button;
    }

    m_playerBar->setGeometry(kPlayerBarRect);
    for (int i = 0; i < PlayerButtonCount; ++i) {
        auto* button = new QToolButton(m_playerBar);
        button->setText(kPlayerCaptions[std::size_t(i)].toString());
        button->setToolTip(kPlayerTips[std::size_t(i)].toString());
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(QRect(QPoint(i * kPlayerButtonStep, 0), kPlayerButtonSize));
        connect(button, &QToolButton::clicked, this, [this, i] { Q_EMIT playerButtonClicked(i); });
        m_playerButtons[std::size_t(i)] = button;
    }
    m_fast->move(kSpeedX, 0);
    m_slow->move(kSpeedX + kSpeedStep, 0);
    m_fast->setFocusPolicy(Qt::NoFocus);
    m_slow->setFocusPolicy(Qt::NoFocus);
    // Fast is checked by default. The two radios share a parent, so checking one unchecks the
    // other.
    m_fast->setChecked(true);
    // Only clicked is connected, so the setChecked calls in showPlayerBar never emit speedChosen.
    connect(m_fast, &QRadioButton::clicked, this, [this] { Q_EMIT speedChosen(PlaySpeed::Fast); });
    connect(m_slow, &QRadioButton::clicked, this, [this] { Q_EMIT speedChosen(PlaySpeed::Slow); });
    m_playerBar->hide();

    m_familiarity->setGeometry(kFamiliarityRect);
    m_familiarity->setMouseTracking(true);
    // Mouse tracking delivers MouseMove without a button held, so eventFilter can draw the hover
    // marker.
    m_familiarity->installEventFilter(this);
    m_delete->move(kDeleteBoxPos);
    m_delete->setFocusPolicy(Qt::NoFocus);
    // As with the radios, showDeleted's setChecked does not emit clicked, so only the learner's
    // clicks emit deleteToggled.
    connect(m_delete, &QCheckBox::clicked, this, [this](bool on) { Q_EMIT deleteToggled(on); });
    m_familiarityNote->setGeometry(kFamiliarityNoteRect);
    // The note only draws text; mouse events pass through it to whatever lies beneath.
    m_familiarityNote->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_spelling->setObjectName(u"previewSpelling"_s);
    m_spelling->setGeometry(kSpellingRect);
    m_spelling->setFont(ScreenFont(QString(), kSpellingSize, false));
    // The filter sees clicks and keys before the line edit does. See eventFilter.
    m_spelling->installEventFilter(this);
    // Edits are forwarded unless the panel itself is changing the text.
    connect(m_spelling, &QLineEdit::textEdited, this, [this] {
        if (!m_settingText)
            Q_EMIT spellingEdited();
    });
    // This starts the box in the invitation state, which matches m_invitation's initial true.
    showInvitation();

    m_rightMark->setGeometry(kRightMarkRect);
    m_rightMark->setFont(ScreenFont(QString(), kPhoneticSize, true));
    m_rightMark->setStyleSheet(kRightMarkStyle);
    // The right mark stays hidden until showRightMark(true) is called.
    m_rightMark->hide();

    m_notes->setGeometry(kNotesRect);
    m_notes->setReadOnly(true);
    m_notes->setFocusPolicy(Qt::NoFocus);
    m_notes->setFrameShape(QFrame::NoFrame);
    m_notes->setFont(ScreenFont(QString(), kNotesSize, false));
    // The first draw has no hover marker, and m_digit is -1, so no digit is red yet.
    drawFamiliarityRow(-1);
}

// ---- PreviewView

void PreviewPanel::showPreview() {
    show();
    // raise puts the page above its siblings on the learning panel.
    raise();
}

void PreviewPanel::hidePreview() {
    hide();
}

QRect PreviewPanel::exampleBand() {
    // The band spans the full page width, from y 80 through y 100.
    return {0, kExampleY, kGeometry.width(), kExampleHeight};
}

void PreviewPanel::showEntry(const PreviewPage& page) {
    // Both the drawing and the example layout are wiped, so an entry without an example leaves
    // exampleLayout() empty.
    clear();
    m_exampleLayout.clear();
    // Every text after a label starts here. For example, if the label is 56 wide, textX is 10 + 56
    // + 6 = 72.
    const int textX = kLeft + TextWidth(u"【释义】"_s, kLineSize, false) + kLabelGap;
    const QString number = u"【"_s + QString::number(page.number) + u"】"_s;
    DrawText(*this, number, kNumberSize, ShellColours::Navy, kLeft, kHeadwordY + kNumberDown);
    // The headword pieces follow the number directly, each starting where the previous one ended.
    int x = kLeft + TextWidth(number, kNumberSize, false);
    for (const PreviewPage::Piece& piece : page.headword) {
        DrawText(*this, piece.text, kHeadwordSize, piece.red ? ShellColours::Red : ShellColours::Navy, x,
                 kHeadwordY, true);
        x += TextWidth(piece.text, kHeadwordSize, true);
    }
    // The phonetic is drawn only when present, 10 pixels after the headword, in kPhoneticFamily.
    if (!page.phonetic.isEmpty()) {
        const QString phonetic = u"["_s + page.phonetic + u"]"_s;
        DrawText(*this, phonetic, kPhoneticSize, ShellColours::Navy, x + kGap, kHeadwordY + kPhoneticDown,
                 false, kPhoneticFamily.toString());
    }

    const QString meaningLabel = u"【释义】"_s;
    DrawText(*this, meaningLabel, kLineSize, ShellColours::RoyalBlue, kLeft, kMeaningY);
    // When a word class is present, it precedes the meaning with one blank, as in "n. " + meaning.
    DrawText(*this, (page.wordClass.isEmpty() ? QString() : page.wordClass + u" "_s) + page.meaning,
             kLineSize, ShellColours::Black, textX, kMeaningY);

    if (!page.exampleLabel.isEmpty()) {
        DrawText(*this, page.exampleLabel, kLineSize, ShellColours::RoyalBlue, kLeft, kExampleY);
        QStringList texts;
        for (const LineToken& token : page.example)
            texts.append(token.text);
        // The layout that is drawn is the one the pointer is tested against.
        m_exampleLayout = LayOutExampleLine(texts, textX - kExampleLeadIn, [](const QString& text) {
            return TextWidth(text, kLineSize, false);
        });
        x = textX;
        for (qsizetype j = 0; j < page.example.size(); ++j) {
            const LineToken& token = page.example[j];
            // Each word's position comes from the layout rather than the running x, so what is
            // drawn matches what pointer tests use.
            x = m_exampleLayout[j].left + kExampleLeadIn;
            DrawText(*this, token.text, kLineSize, token.red ? ShellColours::Red : ShellColours::Navy, x,
                     kExampleY);
            // After the loop, x lies just past the last word plus one blank.
            x += TextWidth(token.text + u" "_s, kLineSize, false);
        }
        // The Chinese sentence follows on the same line, or on a line of its own when it would
        // pass the right edge.
        const int width = TextWidth(page.cnSentence, kLineSize, false);
        // Example: with x 700 and a 300-wide sentence, 700 + 10 + 300 = 1010 > 970, so the
        // sentence moves to y 104 at textX.
        if (x + kGap + width > kRightEdge)
            DrawText(*this, page.cnSentence, kLineSize, ShellColours::Black, textX, kOwnLineY);
        else
            DrawText(*this, page.cnSentence, kLineSize, ShellColours::Black, x + kGap, kExampleY);
    }
    if (!page.memoryAid.isEmpty()) {
        DrawText(*this, u"【技巧】"_s, kLineSize, ShellColours::RoyalBlue, kLeft, kAidY);
        // The memory aid uses a slightly smaller size (13) than the other lines.
        DrawText(*this, page.memoryAid, kAidSize, ShellColours::Purple, textX, kAidY);
    }
    // The notes are replaced as plain text on each entry, so no markup is interpreted.
    m_notes->setPlainText(page.notes);
}

void PreviewPanel::drawFamiliarityRow(int hovered) {
    // The whole row is redrawn on each call: the caption, six digits and at most one marker.
    m_familiarity->clear();
    DrawText(*m_familiarity, u"熟悉度："_s, kDigitSize, ShellColours::Navy, kFamiliarityCaption.x(),
             kFamiliarityCaption.y());
    for (int d = 0; d <= kHighestDigit; ++d) {
        const int x = FamiliarityDigitX(d);
        DrawText(*m_familiarity, QString::number(d), kDigitSize,
                 d == m_digit ? ShellColours::Red : ShellColours::Navy, x, kDigitY, d == m_digit);
        if (d == hovered)
            m_familiarity->addRectangle(QRect(QPoint(x - 2, kDigitY - 1), kMarkerSize), ShellColours::Orange,
                                        false);
    }
}

void PreviewPanel::showFamiliarity(int digit) {
    // Storing the digit first makes the redraw show it red. The hover marker is dropped until the
    // next move.
    m_digit = digit;
    drawFamiliarityRow(-1);
}

void PreviewPanel::showDeleted(bool deleted) {
    // setChecked does not emit clicked, so this emits no deleteToggled.
    m_delete->setChecked(deleted);
}

void PreviewPanel::setMarkingVisible(bool visible) {
    m_familiarity->setVisible(visible);
    m_delete->setVisible(visible);
    m_familiarityNote->setVisible(visible);
}

void PreviewPanel::showFamiliarityNote(const QString& text) {
    // Clearing first means an empty text leaves the note blank.
    m_familiarityNote->clear();
    if (!text.isEmpty())
        DrawText(*m_familiarityNote, text, kNoteSize, ShellColours::Red, 0, 4);
}

QString PreviewPanel::spellingText() const {
    // The invitation is never reported as spelling; it reads as an empty box.
    return m_invitation ? QString() : m_spelling->text();
}

void PreviewPanel::setSpellingText(const QString& text) {
    // While the invitation shows, the call is ignored, so the invitation text survives.
    if (m_invitation)
        return;
    // The flag brackets setText so the textEdited handler does not forward this change.
    m_settingText = true;
    m_spelling->setText(text);
    m_settingText = false;
}

void PreviewPanel::setSpellingEnabled(bool enabled) {
    m_spelling->setEnabled(enabled);
}

void PreviewPanel::focusSpelling() {
    // The box takes focus only when the page is visible and the box is enabled.
    if (isVisible() && m_spelling->isEnabled())
        m_spelling->setFocus(Qt::OtherFocusReason);
}

void PreviewPanel::showRightMark(bool shown) {
    m_rightMark->setVisible(shown);
}

void PreviewPanel::showPlayerBar(PlaySpeed speed, bool paused) {
    m_fast->setChecked(speed == PlaySpeed::Fast);
    m_slow->setChecked(speed == PlaySpeed::Slow);
    // The Pause button reads ▶ while paused and ❚❚ otherwise.
    m_playerButtons[Pause]->setText(paused ? kResumeCaption.toString() : kPlayerCaptions[Pause].toString());
    m_playerBar->show();
}

void PreviewPanel::hidePlayerBar() {
    m_playerBar->hide();
}

void PreviewPanel::mouseMoveEvent(QMouseEvent* event) {
    // Moving the pointer hands the keyboard to the box only after practice has begun, while the
    // box is enabled and not already focused.
    if (!m_invitation && m_spelling->isEnabled() && !m_spelling->hasFocus())
        m_spelling->setFocus(Qt::MouseFocusReason);
    PaintSurface::mouseMoveEvent(event);
}

void PreviewPanel::showInvitation() {
    // The flag is set before the text, so spellingText and setSpellingText already treat the box
    // as showing the invitation.
    m_invitation = true;
    m_settingText = true;
    m_spelling->setText(kInvitation);
    m_settingText = false;
    m_spelling->setStyleSheet(kInvitationStyle);
}

bool PreviewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_spelling) {
        // The press is not consumed. It falls through to the base filter, so the line edit still
        // receives the click and places its cursor.
        if (event->type() == QEvent::MouseButtonPress && m_invitation) {
            // The first click turns the invitation into an empty box for typing.
            m_invitation = false;
            m_settingText = true;
            m_spelling->clear();
            m_settingText = false;
            m_spelling->setStyleSheet(kTypingStyle);
        } else if (event->type() == QEvent::KeyPress && m_keyHandler) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A printable key such as 'a' clears the invitation before the handler runs. Arrow
            // keys carry empty text and leave the invitation in place.
            if (m_invitation && !key->text().isEmpty() && key->text().front().isPrint()) {
                // Typing straight into the invitation starts the practice as a click does.
                m_invitation = false;
                m_settingText = true;
                m_spelling->clear();
                m_settingText = false;
                m_spelling->setStyleSheet(kTypingStyle);
            }
            // When the handler returns true, the key is consumed and the line edit never sees it.
            if (m_keyHandler(key->key(), key->text()))
                return true;
        }
    } else if (watched == m_familiarity) {
        if (event->type() == QEvent::MouseMove) {
            // The pointer's x selects the marked digit; between digits FamiliarityDigitAt returns
            // -1 and no marker is drawn.
            drawFamiliarityRow(
                FamiliarityDigitAt(static_cast<QMouseEvent*>(event)->position().toPoint().x()));
        } else if (event->type() == QEvent::Leave) {
            // Leaving the row removes the marker.
            drawFamiliarityRow(-1);
        } else if (event->type() == QEvent::MouseButtonPress) {
            const int digit = FamiliarityDigitAt(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            if (digit >= 0)
                Q_EMIT digitClicked(digit);
            // The press is consumed whether or not it hit a digit.
            return true;
        }
    }
    // Every other event goes to the base class filter.
    return PaintSurface::eventFilter(watched, event);
}
