// SPDX-License-Identifier: GPL-3.0-or-later

#include "learnpanel.h"

#include "bookchoice.h"
#include "fonts.h"
#include "optionlist.h"
#include "pagebutton.h"
#include "picturebutton.h"
#include "picturestore.h"
#include "screentext.h"
#include "shellcolours.h"
#include "startpage.h"
#include "vocabulary.h"

#include <QApplication>
#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

// The drop-down list uses the same left edges as the boxes (52 and 331). Each arrow sits just
// right of its box: the book box ends at x 234 and its arrow starts at 235, and the range box ends
// at 393 and its arrow at 395.
constexpr QRect kBookBox{52, 5, 183, 22};
constexpr QRect kBookArrow{235, 5, 17, 22};
constexpr QRect kRangeBox{331, 5, 63, 22};
constexpr QRect kRangeArrow{395, 5, 17, 22};
constexpr QPoint kBoxCaption{4, 4};
constexpr int kBoxCaptionSize = 10;
constexpr QPoint kSpeechBoxPos{928, 9};
constexpr int kSpeechFontSize = 10;

// The arrow: a small triangle pointing down, drawn line by line in the middle of its field.
constexpr int kArrowHalfWidth = 4;
constexpr int kArrowTop = 9;

// The return bar covers both boxes and their arrows; its ground is the strip of the panel's own
// picture further right, where nothing is drawn.
constexpr QRect kReturnBar{15, 3, 411, 25};
constexpr int kReturnBarGroundX = 500;
constexpr QSize kReturnButtonSize{75, 23};
constexpr QPoint kReturnCaption{9, 5};
constexpr int kReturnCaptionSize = 10;

} // namespace

// Members are initialized in declaration order, so m_returnBar exists before m_returnButton is
// built on it. Being its child, the return button shows and hides together with the bar.
LearnPanel::LearnPanel(PictureStore& pictures, QWidget* parent)
    : ScreenPanel(ScreenState::Learn, u"Fuxiback.jpg"_s, pictures, parent)
    , m_bookBox(new PaintSurface(this))
    , m_rangeBox(new PaintSurface(this))
    , m_bookArrow(makeArrow(kBookArrow))
    , m_rangeArrow(makeArrow(kRangeArrow))
    , m_bookChoice(new BookChoice(pictures, this))
    , m_startPage(new StartPage(pictures, this))
    , m_speech(new QCheckBox(u"朗读"_s, this))
    , m_returnBar(new PaintSurface(this))
    , m_returnButton(new PageButton(0, kReturnButtonSize, m_returnBar))
    , m_list(new OptionList(this)) {
    m_list->hide();
    // Every event of the application passes through eventFilter below, which is how a click
    // outside the drop-down list closes it.
    qApp->installEventFilter(this);
    m_bookBox->setObjectName(u"picBook"_s);
    m_bookBox->setGeometry(kBookBox);
    m_rangeBox->setObjectName(u"picRange"_s);
    m_rangeBox->setGeometry(kRangeBox);
    connect(m_bookArrow, &PageButton::clicked, this, &LearnPanel::bookArrowClicked);
    connect(m_rangeArrow, &PageButton::clicked, this, &LearnPanel::rangeArrowClicked);

    m_speech->move(kSpeechBoxPos);
    m_speech->setFont(ScreenFont(QString(), kSpeechFontSize, false));
    m_speech->adjustSize();
    // A click on the speech box leaves keyboard focus where it was.
    m_speech->setFocusPolicy(Qt::NoFocus);
    m_bookChoice->hide();
    m_startPage->setObjectName(u"picStart"_s);
    m_startPage->hide();

    m_returnBar->setObjectName(u"picReturnBack"_s);
    m_returnBar->setGeometry(kReturnBar);
    m_returnBar->hide();
    m_returnButton->setObjectName(u"picReturn"_s);
    // The button sits at the bar's top-left corner, which is (15, 3) of the panel.
    m_returnButton->move(0, 0);
    DrawText(*m_returnButton, u"<< 返 回"_s, kReturnCaptionSize, ShellColours::Navy, kReturnCaption.x(),
             kReturnCaption.y());
    connect(m_returnButton, &PageButton::clicked, this, &LearnPanel::returnClicked);
}

PageButton* LearnPanel::makeArrow(const QRect& geometry) {
    auto* arrow = new PageButton(0, geometry.size(), this);
    arrow->move(geometry.topLeft());
    const int middle = geometry.width() / 2;
    // Example for a 17-pixel field: middle is 8, row 0 runs from x 4 to 12 at y 9, and row 4 is
    // the single point x 8 at y 13. The five rows make the triangle.
    for (int row = 0; row <= kArrowHalfWidth; ++row) {
        arrow->addLine(QPoint(middle - kArrowHalfWidth + row, kArrowTop + row),
                       QPoint(middle + kArrowHalfWidth - row, kArrowTop + row), ShellColours::RoyalBlue);
    }
    return arrow;
}

void LearnPanel::showBook(const QString& bookName) {
    m_bookBox->clear();
    DrawText(*m_bookBox, bookName.isEmpty() ? u"请先选择一本书"_s : bookName, kBoxCaptionSize,
             ShellColours::RoyalBlue, kBoxCaption.x(), kBoxCaption.y());
}

void LearnPanel::showRange(const QString& range) {
    m_rangeBox->clear();
    DrawText(*m_rangeBox, range, kBoxCaptionSize, ShellColours::RoyalBlue, kBoxCaption.x(), kBoxCaption.y());
}

// showBookChoice and showStartPage each hide the other, so at most one of them shows below the
// strip.
void LearnPanel::showBookChoice(const QStringList& books) {
    m_startPage->hide();
    m_bookChoice->ShowBookChoice(books);
    m_bookChoice->show();
    m_bookChoice->raise();
}

void LearnPanel::showStartPage() {
    m_bookChoice->hide();
    m_startPage->show();
    m_startPage->raise();
}

void LearnPanel::showReturnBar() {
    // An empty background name means the ground has not been set yet. If the panel picture is
    // missing, the bar stays bare and the next call tries again.
    if (m_returnBar->backgroundName().isEmpty()) {
        loadBackground();
        // The ground is the 411 × 25 piece of the picture at (500, 3): the same height and size as
        // the bar, taken from further right.
        const QPixmap ground = pictures().picture(u"Fuxiback.jpg"_s);
        if (!ground.isNull())
            m_returnBar->setBackground(
                ground.copy(QRect(QPoint(kReturnBarGroundX, kReturnBar.y()), kReturnBar.size())),
                u"Fuxiback.jpg"_s);
    }
    m_returnBar->show();
    m_returnBar->raise();
}

void LearnPanel::hideReturnBar() {
    m_returnBar->hide();
}

void LearnPanel::setSpeechChecked(bool on) {
    m_speech->setChecked(on);
}

bool LearnPanel::speechChecked() const {
    return m_speech->isChecked();
}

bool LearnPanel::bookChoiceShowing() const {
    return m_bookChoice->isVisible();
}

void LearnPanel::hideStartPage() {
    m_startPage->hide();
}

void LearnPanel::setTitleAndLine(const QString& title, const QString& line) {
    m_startPage->setTitleAndLine(title, line);
}

void LearnPanel::setLine(const QString& line) {
    m_startPage->setLine(line);
}

void LearnPanel::clearTexts() {
    m_startPage->clearTexts();
}

void LearnPanel::showMessage(const QString& picture, const QString& text) {
    m_startPage->showMessage(picture, text);
}

void LearnPanel::hideMessagePicture() {
    m_startPage->hideMessagePicture();
}

void LearnPanel::loadWayPictures() {
    m_startPage->loadWayPictures();
}

void LearnPanel::showWayButtonNormal(int button) {
    // The call is skipped when the start page returns no button for `button`.
    if (PictureButton* way = m_startPage->wayButton(button))
        way->showNormal();
}

// Each call moves the button one pixel, so presses and releases must pair up. For example, (0, 0)
// becomes (0, 1) when pressed and (0, 0) again when released; two downs in a row leave it two
// pixels low.
void LearnPanel::pressReturnButton(bool down) {
    m_returnButton->move(m_returnButton->pos() + QPoint(0, down ? 1 : -1));
}

void LearnPanel::showBookList(const QStringList& books) {
    // showBooks places the list at (52, 110) of the window. With the panel at (0, 83), the move
    // below puts it at (52, 27), just under the boxes.
    m_list->showBooks(books);
    // The list's places are given in window coordinates; the panel sits below the top bar.
    m_list->move(m_list->pos() - pos());
    m_list->raise();
}

void LearnPanel::showRangeList(const QStringList& ranges) {
    m_list->showRanges(ranges);
    // For ranges, (331, 110) becomes (331, 27) the same way.
    m_list->move(m_list->pos() - pos());
    m_list->raise();
}

void LearnPanel::hideList() {
    m_list->hide();
}

bool LearnPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only presses while the list is open matter. A press on a widget of another window, or on a
    // non-widget object, keeps the list open. The press is then handed on to ScreenPanel's filter
    // rather than stopped here.
    if (event->type() == QEvent::MouseButtonPress && m_list->isVisible()) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget && widget->window() == window() && widget != m_list && !m_list->isAncestorOf(widget))
            hideList();
    }
    return ScreenPanel::eventFilter(watched, event);
}
