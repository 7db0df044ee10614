/*
 * Builds the learning panel's child surfaces at fixed positions and repaints them on request. The
 * book and range boxes are cleared and redrawn with one caption each time their text changes. The
 * book choice and the start page share the area below the strip: each show call hides the other,
 * so at most one of them is visible after it. Both start hidden, and the speech check box is
 * placed once in the constructor.
 */
#include "learnpanel.h"

#include "fonts.h"
#include "formstate.h"
#include "screentext.h"
#include "shellcolours.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

// Rectangles in panel coordinates. Both boxes draw their caption at the kBoxCaption offset inside
// themselves, in the kBoxCaptionSize font size.
constexpr QRect kBookBox{52, 5, 183, 22};
constexpr QRect kRangeBox{331, 5, 63, 22};
constexpr QPoint kBoxCaption{4, 4};
constexpr int kBoxCaptionSize = 10;
// Only the position is fixed; the constructor's adjustSize fits the box to its caption in the
// kSpeechFontSize font.
constexpr QPoint kSpeechBoxPos{928, 9};
constexpr int kSpeechFontSize = 10;

constexpr QRect kBookChoice{258, 125, 484, 34};
constexpr QPoint kBookChoiceCaption{1, 5};
constexpr int kTitleSize = 16;

// The title and the line offsets are relative to this rectangle, not to the panel.
constexpr QRect kStartPage{16, 75, 968, 456};
constexpr QPoint kStartTitle{88, 25};
constexpr QPoint kStartLine{323, 258};
constexpr int kStartLineSize = 14;

} // namespace

// Every surface and the check box gets the panel as its Qt parent, so they are deleted along with
// it.
LearnPanel::LearnPanel(PictureStore& pictures, QWidget* parent)
    : ScreenPanel(FormStates::Learn, u"Fuxiback.jpg"_s, pictures, parent)
    , m_bookBox(new PaintSurface(this))
    , m_rangeBox(new PaintSurface(this))
    , m_bookChoice(new PaintSurface(this))
    , m_startPage(new PaintSurface(this))
    , m_speech(new QCheckBox(u"朗读"_s, this)) {
    m_bookBox->setGeometry(kBookBox);
    m_rangeBox->setGeometry(kRangeBox);
    m_speech->move(kSpeechBoxPos);
    m_speech->setFont(ScreenFont(QString(), kSpeechFontSize, false));
    m_speech->adjustSize();
    // With NoFocus, clicking the speech box leaves keyboard focus where it was.
    m_speech->setFocusPolicy(Qt::NoFocus);
    m_bookChoice->setGeometry(kBookChoice);
    // Neither lower surface shows until showBookChoice or showStartPage is called.
    m_bookChoice->hide();
    m_startPage->setGeometry(kStartPage);
    m_startPage->hide();
}

// The box is cleared before drawing so the previous name does not remain underneath. An empty name
// draws the prompt instead.
void LearnPanel::showBook(const QString& bookName) {
    m_bookBox->clear();
    DrawText(*m_bookBox, bookName.isEmpty() ? u"请先选择一本书"_s : bookName, kBoxCaptionSize,
             ShellColours::RoyalBlue, kBoxCaption.x(), kBoxCaption.y());
}

void LearnPanel::showRange(const QString& range) {
    m_rangeBox->clear();
    DrawText(*m_rangeBox, range, kBoxCaptionSize, ShellColours::RoyalBlue, kBoxCaption.x(), kBoxCaption.y());
}

// The start page is hidden first so it cannot remain over or beside the choice.
void LearnPanel::showBookChoice() {
    m_startPage->hide();
    m_bookChoice->clear();
    DrawText(*m_bookChoice, u"学习之前请先选择一本书："_s, kTitleSize, ShellColours::Navy,
             kBookChoiceCaption.x(), kBookChoiceCaption.y(), true);
    m_bookChoice->show();
}

// raise puts the start page above any sibling surface that overlaps its rectangle.
void LearnPanel::showStartPage(const QString& title, const QString& line) {
    m_bookChoice->hide();
    m_startPage->clear();
    DrawText(*m_startPage, title, kTitleSize, ShellColours::Navy, kStartTitle.x(), kStartTitle.y(), true);
    DrawText(*m_startPage, line, kStartLineSize, ShellColours::Navy, kStartLine.x(), kStartLine.y());
    m_startPage->show();
    m_startPage->raise();
}
