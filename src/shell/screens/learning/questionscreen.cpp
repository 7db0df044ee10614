// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionscreen.h"

#include "answerbox.h"
#include "ask.h"
#include "choiceoption.h"
#include "familiarityscale.h"
#include "fonts.h"
#include "frameview.h"
#include "guarded.h"
#include "learningcolours.h"
#include "learningrules.h"
#include "picturestore.h"
#include "reviewbutton.h"
#include "screentext.h"
#include "shellcolours.h"
#include "vocabulary.h"

#include <algorithm>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Regions, in coordinates of the learning panel.
constexpr QRect kPanelRect{0, 0, 1000, 549};
constexpr QRect kTitleRect{18, 50, 966, 25};
constexpr QPoint kTitleText{0, 4};
constexpr int kTitleSize = 12;
constexpr QRect kSentLineRect{16, 84, 975, 29};
constexpr QRect kSentBoxRect{11, 122, 967, 34};
constexpr QPoint kNotePos{10, 125};
constexpr QPoint kTranslationPos{18, 125};
constexpr QPoint kAnswerWordPos{23, 118};
constexpr QRect kAnswerAreaRect{15, 156, 967, 106};
constexpr QRect kMoreInfoRect{16, 280, 966, 269};
constexpr QRect kSummaryRect{15, 33, 970, 510};
// The two grey guide lines drawn by LayoutAnswerArea lie at y 77 and 115. They frame the sentence
// line, which spans y 84 to 113.
constexpr int kGuideLineTop = 77;
constexpr int kGuideLineBottom = 115;
constexpr int kGuideLineLeft = 18;
constexpr int kGuideLineRight = 983;
constexpr QPoint kPanelTipPos{399, 235};
constexpr int kPanelTipSize = 12;

// Regions of the answer area.
constexpr QPoint kLineLeft{3, 1};
constexpr QSize kKeyLineSize{600, 31};
constexpr QSize kKeyListSize{958, 31};
// This is the typing box's home position. drawTypedAnswers pushes it right, and ResetFuxiControl
// moves it back here.
constexpr QRect kTypingBoxRect{5, 35, 300, 34};
constexpr QRect kChoicesRect{2, 35, 960, 35};
// These positions are inside the choices' row. ShowChoices sets them again each time the choices
// show.
constexpr std::array<QRect, 3> kChoiceRects{{{10, 0, 60, 35}, {82, 0, 80, 35}, {170, 0, 80, 35}}};
constexpr std::array<QStringView, 3> kChoiceCaptions{u"知道", u"不知道", u"有印象"};
constexpr int kChoiceSize = 14;
// The mark sits 25 pixels after the typed text at y 36, or 8 pixels left of the chosen choice at y
// 37. ShowMark makes this choice.
constexpr QSize kMarkSize{30, 30};
constexpr int kMarkTypedY = 36;
constexpr int kMarkChoiceY = 37;
constexpr int kMarkAfterText = 25;
constexpr int kMarkBeforeChoice = 8;
constexpr std::array<QPoint, 3> kReviewButtonPos{{{2, 77}, {77, 77}, {140, 77}}};
constexpr QSize kReviewButtonSize{72, 26};
constexpr QPoint kScalePos{205, 75};
constexpr QRect kCaptionRect{405, 80, 560, 20};
constexpr int kCaptionSize = 11;

// Texts of the regions.
constexpr int kKeyWordSize = 20;
constexpr int kLabelSize = 14;
constexpr QPoint kLabelPos{5, 7};
constexpr int kKeyWordX = 5;
constexpr int kPhonSize = 16;
constexpr int kQuestionSize = 14;
constexpr int kExampleSize = 18;
constexpr QPoint kExampleStart{2, 2};
// A word's pointing range starts this far left of where it is drawn.
constexpr int kExampleLeadIn = 2;
constexpr int kNoteSize = 14;
constexpr int kMoreInfoSize = 13;
constexpr int kSummarySize = 16;
constexpr int kSmallPieceSize = 12;
constexpr int kSmallPieceY = 8;
// However long the typed answers get, the typing box's x never goes past 660.
constexpr int kTypingBoxMostX = 660;
constexpr int kBoxGap = 8;
// The pointer after a right-click that went on: back onto the choices' row.
constexpr int kRowTolerance = 24;
constexpr int kPointerStepDown = 8;
constexpr int kPointerIntoRow = 21;

const QColor kOrange{255, 165, 0};

// These are indexed by review button index minus one, in the order next, delete, speak.
constexpr std::array<QStringView, 3> kNormalPictures{u"NormalFuxiNext.jpg", u"NormalFuxiDel.jpg",
                                                     u"NormalFuxiSpeak.jpg"};
constexpr std::array<QStringView, 3> kOverPictures{u"OverFuxiNext.jpg", u"OverFuxiDel.jpg",
                                                   u"OverFuxiSpeak.jpg"};
constexpr QStringView kGrayNext = u"GrayFuxiNext.jpg";
constexpr QStringView kGraySpeak = u"GrayFuxiSpeak.jpg";
constexpr std::array<QStringView, 3> kReviewTooltips{
    u"答题后学习下一个（红钩状态时点右键表示稍后再复习一遍当前单词）", u"删除正在学习的单词",
    u"朗读正在学习的单词"};

// One piece of a line printed in its own font, all on one baseline.
struct TextRun {
    QString text;
    qreal size = 12;
    bool bold = false;
    QColor colour;
    QString family; // empty: 宋体
};

// Phonetic text is measured with the phonetic width function. Any other run is measured by
// TextWidth at its size and weight.
int runWidth(const TextRun& run) {
    return run.family == kPhoneticFamily ? hPhonWidth(run.text, run.size)
                                         : TextWidth(run.text, run.size, run.bold);
}

// Prints `runs` left to right from x on a common baseline below y; returns the x after them.
int printRuns(PaintSurface& surface, int x, int y, const QList<TextRun>& runs) {
    // The largest size sets the common baseline. Each run's top is then placed its own ascent
    // above it. With sizes 20 and 12, for example, the 12-point run starts lower than y, and both
    // end on one baseline. Runs follow each other with no gap.
    qreal largest = 0;
    for (const TextRun& run : runs)
        largest = std::max(largest, run.size);
    const int baseline = y + CellAscent(largest);
    for (const TextRun& run : runs) {
        DrawText(surface, run.text, run.size, run.colour, x, baseline - CellAscent(run.size), run.bold,
                 run.family);
        x += runWidth(run);
    }
    return x;
}

// CRLF becomes LF. The span offsets computed on the returned text are then the same offsets
// applied to the box that shows it.
QString plainLines(const QString& text) {
    QString plain = text;
    plain.replace(u"\r\n"_s, u"\n"_s);
    return plain;
}

// The box is read-only, frameless and unfocusable, with no text interaction. It never takes focus
// from the answer box, and its text cannot be selected.
QTextEdit* makeTextBox(QWidget* parent, const QString& name) {
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    return box;
}

// The cursor is anchored at start and extends `length` characters. mergeCharFormat changes only
// the colour, plus bold when asked, so the font already set stays. Bold is only ever added here,
// never removed.
void colourSpan(QTextEdit& box, int start, int length, const QColor& colour, bool bold) {
    QTextCursor cursor(box.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    if (bold)
        format.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(format);
}

} // namespace

// The four paint surfaces are children of the screen, placed in panel coordinates.
QuestionScreen::QuestionScreen(PictureStore& pictures, FrameView& frame, QWidget* parent)
    : PaintSurface(parent)
    , m_pictures(pictures)
    , m_frame(frame)
    , m_title(new PaintSurface(this))
    , m_sentLine(new PaintSurface(this))
    , m_sentBox(new PaintSurface(this))
    , m_answerArea(new PaintSurface(this)) {
    setObjectName(u"QuestionScreen"_s);
    setGeometry(kPanelRect);
    m_title->setObjectName(u"txtTitle"_s);
    m_title->setGeometry(kTitleRect);
    m_sentLine->setObjectName(u"picSent"_s);
    m_sentLine->setGeometry(kSentLineRect);
    m_sentBox->setObjectName(u"txtCnSent"_s);
    m_sentBox->setGeometry(kSentBoxRect);
    // The answer area is built before the more-info and summary boxes. Those two are created later
    // as siblings, so they stack above it until something is raised.
    buildAnswerArea();

    m_moreInfo = makeTextBox(this, u"txtEtymon"_s);
    m_moreInfo->setGeometry(kMoreInfoRect);
    // The background is transparent, so the panel's own drawing shows through the more-info box.
    m_moreInfo->setStyleSheet(u"QTextEdit { background: transparent; }"_s);
    m_moreInfo->viewport()->setAutoFillBackground(false);
    m_moreInfo->setFont(ScreenFont(QString(), kMoreInfoSize, false));

    m_summary = makeTextBox(this, u"txtResult"_s);
    m_summary->setGeometry(kSummaryRect);
    m_summary->setStyleSheet(u"QTextEdit { background: white; }"_s);
    m_summary->setFont(ScreenFont(QString(), kSummarySize, false));
    // The summary stays hidden until showSummary shows it over the question regions at the end of
    // a group.
    m_summary->hide();
}

void QuestionScreen::buildAnswerArea() {
    m_answerArea->setObjectName(u"picKeyBacks"_s);
    m_answerArea->setGeometry(kAnswerAreaRect);
    m_answerArea->setBackground(m_pictures.picture(u"Keybacks.jpg"_s), u"Keybacks.jpg"_s);

    // The key list and the key line both start at kLineLeft. The key line is created later, so it
    // lies on top. The key list spans the full width, while the key line is 600 pixels wide.
    m_keyList = new PaintSurface(m_answerArea);
    m_keyList->setObjectName(u"picKeys"_s);
    m_keyList->setGeometry(QRect(kLineLeft, kKeyListSize));
    m_keyLine = new PaintSurface(m_answerArea);
    m_keyLine->setObjectName(u"picKey"_s);
    m_keyLine->setGeometry(QRect(kLineLeft, kKeyLineSize));

    m_typingBox = new QWidget(m_answerArea);
    m_typingBox->setObjectName(u"picKeyBack"_s);
    m_typingBox->setGeometry(kTypingBoxRect);
    // The answer box fills the typing box. Hiding or moving the typing box therefore hides or
    // moves the answer box, and answerBoxVisible reads the typing box.
    m_answerBox = new AnswerBox(m_typingBox);
    m_answerBox->setGeometry(QRect(QPoint(0, 0), kTypingBoxRect.size()));

    m_choicesRow = new QWidget(m_answerArea);
    m_choicesRow->setObjectName(u"picYesNo"_s);
    m_choicesRow->setGeometry(kChoicesRect);
    // The choices are numbered 1 to 3. Each option's release is relayed as this screen's
    // choiceReleased signal.
    for (int i = 0; i < 3; ++i) {
        auto* option = new ChoiceOption(i + 1, m_choicesRow);
        option->setObjectName(u"optAns"_s + QString::number(i + 1));
        option->setGeometry(kChoiceRects[std::size_t(i)]);
        connect(option, &ChoiceOption::released, this, &QuestionScreen::choiceReleased);
        m_choices[std::size_t(i)] = option;
    }
    // The row stays hidden until ShowChoices shows it for a meaning question.
    m_choicesRow->hide();

    m_mark = new PaintSurface(m_answerArea);
    m_mark->setObjectName(u"picRight"_s);
    m_mark->resize(kMarkSize);
    m_mark->hide();
    // The tick before a chosen choice belongs to it: a click on it is a click on the choice.
    m_mark->installEventFilter(this);

    for (int i = 0; i < 3; ++i) {
        auto* button = new ReviewButton(i + 1, m_answerArea);
        button->setObjectName(u"picFuxiButton"_s + QString::number(i + 1));
        button->move(kReviewButtonPos[std::size_t(i)]);
        button->resize(kReviewButtonSize);
        button->setToolTip(kReviewTooltips[std::size_t(i)].toString());
        button->hide();
        // Entering a button paints it with its over picture. Leaving it repaints all three with
        // index 0, so at most one button ever shows the over look.
        connect(button, &ReviewButton::hovered, this, [this](int index, bool over) {
            guarded(u"1840 ", u"Index:"_s + QString::number(index) + u","_s,
                    [&] { paintReviewButtons(over ? index : 0); });
        });
        connect(button, &ReviewButton::released, this, &QuestionScreen::reviewButtonReleased);
        m_reviewButtons[std::size_t(i)] = button;
    }

    m_scale = new FamiliarityScale(m_answerArea);
    m_scale->move(kScalePos);
    m_scale->hide();
    // While the pointer is on the scale, no choice or review button keeps its hover look.
    connect(m_scale, &FamiliarityScale::digitClicked, this, &QuestionScreen::scaleDigitClicked);
    connect(m_scale, &FamiliarityScale::pointerMoved, this, [this] {
        for (ChoiceOption* option : m_choices)
            option->setHovered(false);
        paintReviewButtons(0);
    });

    m_caption = new PaintSurface(m_answerArea);
    m_caption->setObjectName(u"Caption"_s);
    m_caption->setGeometry(kCaptionRect);
    // The caption passes mouse events through to whatever lies beneath it in the answer area.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The index is 1-based, like the buttons' own index. The result is the picture name
// paintReviewButtons last set.
QString QuestionScreen::reviewPicture(int index) const {
    return m_reviewPictures[std::size_t(index - 1)];
}

void QuestionScreen::showQuestionScreen() {
    show();
    if (parentWidget())
        lower(); // under the panel's top strip, which stays usable
}

// The sentence line's example layout is emptied together with its drawing, and sentenceLineCleared
// tells listeners that there are no example words to point at any more.
void QuestionScreen::ResetFuxiControl(LearningItem learnItem) {
    guarded(u"1816 ", QString(), [&] {
        m_title->clear();
        m_title->setGeometry(kTitleRect);
        m_sentBox->clear();
        m_sentBox->move(kSentBoxRect.topLeft());
        m_sentLine->clear();
        m_exampleLayout.clear();
        Q_EMIT sentenceLineCleared();
        m_caption->clear();
        m_keyList->clear();
        m_keyLine->clear();
        // This clears the panel's own drawing, such as the panel tip.
        clear();

        m_choicesRow->hide();
        m_scale->hide();
        // A marker digit of −1 with false hides the scale's marker for the new question.
        m_scale->showMarker(-1, false);
        m_frame.hideHint();

        // The typing box is hidden and moved home first, then shown again only for spelling and
        // dictation. A meaning question is thus left without it, and a typed question starts with
        // it back at x 5 after drawTypedAnswers moved it.
        m_typingBox->hide();
        m_typingBox->move(kTypingBoxRect.topLeft());
        if (learnItem == LearningItem::Spelling || learnItem == LearningItem::Dictation)
            m_typingBox->show();
        m_keyLine->move(kLineLeft);
        m_keyList->move(kLineLeft);
        m_keyLine->show();

        // m_chosen is reset below, so until a choice is chosen again, ShowMark finds no place
        // after a choice and the mark's event filter lets clicks through.
        m_answerBox->setAnswer(QString());
        m_moreInfo->clear();
        hideMark();
        m_chosen = 0;
        for (ChoiceOption* option : m_choices) {
            option->setChosen(false);
            // Empty captions leave the options blank until ShowChoices writes them again.
            option->setCaption(QString(), kChoiceSize);
        }
        for (ReviewButton* button : m_reviewButtons)
            button->hide();
    });
}

// The answer area is raised above the other regions. Typed questions get the focus back for the
// answer box. A meaning question only has its choices' row moved home, and ShowChoices shows it
// later.
void QuestionScreen::LayoutAnswerArea(LearningItem learnItem) {
    guarded(u"1500 ", QString(), [&] {
        m_answerArea->move(kAnswerAreaRect.topLeft());
        m_answerArea->show();
        m_answerArea->raise();
        m_moreInfo->setGeometry(kMoreInfoRect);
        addLine(QPoint(kGuideLineLeft, kGuideLineTop), QPoint(kGuideLineRight, kGuideLineTop),
                ShellColours::Grey);
        addLine(QPoint(kGuideLineLeft, kGuideLineBottom), QPoint(kGuideLineRight, kGuideLineBottom),
                ShellColours::Grey);
        if (learnItem == LearningItem::Spelling || learnItem == LearningItem::Dictation) {
            m_choicesRow->hide();
            m_typingBox->show();
            m_frame.restoreFocus();
        } else {
            m_typingBox->hide();
            m_choicesRow->move(kChoicesRect.topLeft());
        }
    });
}

void QuestionScreen::hideAnswerArea() {
    m_answerArea->hide();
}

// The title is redrawn from scratch at offset (0, 4) in navy.
void QuestionScreen::setTitle(const QString& title) {
    m_title->clear();
    DrawText(*m_title, title, kTitleSize, ShellColours::Navy, kTitleText.x(), kTitleText.y());
}

// The word class goes first at x 3. The meaning follows 6 pixels after the class's width, and the
// length hint 20 pixels after both. With a class 30 wide and a meaning 100 wide, for example, the
// meaning starts at 36 and the hint at 150.
void QuestionScreen::DrawMeaningForSpelling(const Ask& ask) {
    guarded(u"1832 ", QString(), [&] {
        constexpr int kClassSize = 14;
        constexpr int kMeaningSize = 12;
        constexpr int kHintSize = 14;
        m_sentLine->clear();
        m_exampleLayout.clear();
        // The line no longer shows an example, so its layout is emptied and listeners are told,
        // the same as on a reset.
        Q_EMIT sentenceLineCleared();
        const int w1 = TextWidth(ask.WordClass, kClassSize, false);
        DrawText(*m_sentLine, ask.WordClass, kClassSize, ShellColours::RoyalBlue, 3, 5);
        DrawText(*m_sentLine, ask.CnMean, kMeaningSize, ShellColours::RoyalBlue, w1 + 6, 8);
        const int w2 = TextWidth(ask.CnMean, kMeaningSize, false);
        DrawText(*m_sentLine, LengthHint(ask), kHintSize, ShellColours::RoyalBlue, w1 + w2 + 20, 7);
    });
}

// Each token is drawn at its laid-out left plus 2, at 18 points. Tokens flagged red are drawn in
// red; the others are drawn in navy.
void QuestionScreen::drawExampleLine(const Ask& ask) {
    m_sentLine->clear();
    const QList<LineToken> tokens = ExampleLineTokens(ask.EnSent, ask.jPlace);
    QStringList texts;
    for (const LineToken& token : tokens)
        texts.append(token.text);
    // The layout that is drawn is the one the pointer is tested against.
    m_exampleLayout =
        LayOutExampleLine(texts, 0, [](const QString& text) { return TextWidth(text, kExampleSize, false); });
    for (qsizetype j = 0; j < tokens.size(); ++j)
        DrawText(*m_sentLine, tokens[j].text, kExampleSize,
                 tokens[j].red ? ShellColours::Red : ShellColours::Navy,
                 m_exampleLayout[j].left + kExampleLeadIn, kExampleStart.y());
}

// A note is placed at (10, 125) in royal blue. A translation is placed at (18, 125) in navy. Both
// use the same size.
void QuestionScreen::showSentenceNote(const QString& text) {
    m_sentBox->clear();
    m_sentBox->move(kNotePos);
    DrawText(*m_sentBox, text, kNoteSize, ShellColours::RoyalBlue, 0, 0);
}

void QuestionScreen::showSentenceTranslation(const QString& cnSent) {
    m_sentBox->clear();
    m_sentBox->move(kTranslationPos);
    DrawText(*m_sentBox, cnSent, kNoteSize, ShellColours::Navy, 0, 0);
}

// All three choices take one colour, chosen by ChoiceToneOf from how often the question was shown.
// Their captions and geometry are restored each time.
void QuestionScreen::ShowChoices(int keyCnts) {
    guarded(u"1838", QString(), [&] {
        const QColor colour = ColourOf(ChoiceToneOf(keyCnts));
        for (std::size_t i = 0; i < m_choices.size(); ++i) {
            ChoiceOption* option = m_choices[i];
            option->setColour(colour);
            option->setCaption(kChoiceCaptions[i].toString(), kChoiceSize);
            option->setGeometry(kChoiceRects[i]);
            option->show();
        }
        m_choicesRow->show();
    });
}

// With 0, no option shows as chosen. The value is kept for ShowMark and for clicks on the mark.
void QuestionScreen::setChosenChoice(int choice) {
    m_chosen = choice;
    for (ChoiceOption* option : m_choices)
        option->setChosen(option->index() == choice);
}

// Values outside 1 to 3 give 0. Otherwise the result is the choice's left edge in screen
// coordinates.
int QuestionScreen::choiceScreenX(int choice) const {
    if (choice < 1 || choice > int(m_choices.size()))
        return 0;
    return m_choices[std::size_t(choice - 1)]->mapToGlobal(QPoint(0, 0)).x();
}

// With the row's top at screen y 400, for example, a pointer at y 410 is moved to 421. A pointer
// at y 300 only steps down to 308. The pointer's x is never changed.
void QuestionScreen::moveChoicePointer() {
    const int rowTop = m_choicesRow->mapToGlobal(QPoint(0, 0)).y();
    const QPoint pointer = QCursor::pos();
    if (pointer.y() < rowTop - kRowTolerance || pointer.y() > rowTop + kRowTolerance)
        QCursor::setPos(pointer.x(), pointer.y() + kPointerStepDown);
    else
        QCursor::setPos(pointer.x(), rowTop + kPointerIntoRow);
}

void QuestionScreen::DrawKeyWord(const Ask& ask, const QString& text, const QString& phonetic, bool meaning,
                                 LearningWay learnWay) {
    guarded(u"1760 ", u"Key:"_s + text + u","_s, [&] {
        m_keyLine->show();
        m_keyLine->raise();
        m_keyLine->clear();
        // With a word-formation note, EtymonParts splits the key. Pieces at even positions are
        // drawn in navy and pieces at odd positions in red, each starting where the one before
        // ended.
        if (!ask.Etymon.isEmpty()) {
            int x = kKeyWordX;
            const QStringList parts = EtymonParts(text, ask.Etymon);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                DrawText(*m_keyLine, parts[i], kKeyWordSize,
                         i % 2 == 0 ? ShellColours::Navy : ShellColours::Red, x, 0, true);
                x += TextWidth(parts[i], kKeyWordSize, true);
            }
        } else {
            DrawText(*m_keyLine, text, kKeyWordSize, ShellColours::Navy, kKeyWordX, 0, true);
        }
        // Questions other than meaning questions show only the key.
        if (!meaning)
            return;
        // The phonetic is placed from the trimmed key's width. With w 100, for example, "[" goes
        // at 120 and the phonetic at 130. If the phonetic is 60 wide, "]" goes at 190.
        const int w = TextWidth(text.trimmed(), kKeyWordSize, true);
        if (!phonetic.isEmpty()) {
            DrawText(*m_keyLine, u"["_s, kPhonSize, ShellColours::RoyalBlue, w + 20, 6, true);
            DrawText(*m_keyLine, phonetic, kPhonSize, ShellColours::RoyalBlue, w + 30, 6, true,
                     kPhoneticFamily.toString());
            DrawText(*m_keyLine, u"]"_s, kPhonSize, ShellColours::RoyalBlue,
                     w + 30 + hPhonWidth(phonetic, kPhonSize), 6, true);
        } else if (learnWay == LearningWay::Meaning) {
            DrawText(*m_keyLine, MeaningQuestionTextsOf(ask).keyQuestion, kQuestionSize, ShellColours::Navy,
                     w + 20, 7);
        }
    });
}

void QuestionScreen::printKeyLine(const QString& text) {
    m_keyLine->show();
    m_keyLine->raise();
    m_keyLine->clear();
    DrawText(*m_keyLine, text, kKeyWordSize, ShellColours::Navy, kKeyWordX, 0, true);
}

// Unlike printKeyLine, the label is drawn without clearing, so it adds to what the line already
// shows.
void QuestionScreen::showKeyLineLabel(const QString& label) {
    m_keyLine->show();
    m_keyLine->raise();
    DrawText(*m_keyLine, label, kLabelSize, ShellColours::Navy, kLabelPos.x(), kLabelPos.y(), true);
}

void QuestionScreen::clearKeyLine() {
    m_keyLine->clear();
}

// Letters that match are drawn in navy and letters that differ in orange. Each letter advances x
// by its own bold width.
void QuestionScreen::drawComparedLetters(const QList<ComparedLetter>& letters) {
    m_keyLine->show();
    m_keyLine->raise();
    m_keyLine->clear();
    int x = kKeyWordX;
    for (const ComparedLetter& letter : letters) {
        const QString text(letter.letter);
        DrawText(*m_keyLine, text, kKeyWordSize, letter.same ? ShellColours::Navy : kOrange, x, 0, true);
        x += TextWidth(text, kKeyWordSize, true);
    }
}

void QuestionScreen::drawTypedAnswers(const QString& typedAnswers) {
    m_keyList->clear();
    const int blank = TextWidth(u" "_s, kSmallPieceSize, false);
    int x = kKeyWordX;
    // Word pieces are drawn at 20 points. Other pieces are drawn at 12 points, 8 pixels lower.
    // Each piece is followed by the width of a 12-point blank.
    for (const TypedPiece& piece : TypedPieces(typedAnswers)) {
        if (piece.word) {
            DrawText(*m_keyList, piece.text, kKeyWordSize, ShellColours::Navy, x, 0, true);
            x += TextWidth(piece.text, kKeyWordSize, true) + blank;
        } else {
            DrawText(*m_keyList, piece.text, kSmallPieceSize, ShellColours::Navy, x, kSmallPieceY, true);
            x += TextWidth(piece.text, kSmallPieceSize, true) + blank;
        }
    }
    // Both the typing box and the key line follow the typed answers, 8 pixels after them. The box
    // stops at x 660: with the answers ending at x 700, for example, the box sits at 660 and the
    // key line at 700. Ending at 200, both go to 208.
    m_typingBox->move(std::min(x + kBoxGap, kTypingBoxMostX), m_typingBox->y());
    m_keyLine->move(x > kTypingBoxMostX ? x : x + kBoxGap, m_keyLine->y());
}

void QuestionScreen::clearKeyList() {
    m_keyList->clear();
}

void QuestionScreen::printPanelTip(const QString& text) {
    // The panel's own drawing, under the answer area.
    DrawText(*this, text, kPanelTipSize, ShellColours::Navy, kPanelTipPos.x(), kPanelTipPos.y());
}

void QuestionScreen::DrawScale(float value) {
    guarded(u"1820 ", QString(), [&] {
        // ScaleRedDigit turns the familiarity value into the digit that is drawn in red.
        m_scale->drawDigits(ScaleRedDigit(value));
        m_scale->show();
    });
}

void QuestionScreen::showScaleMarker(int digit) {
    m_scale->showMarker(digit, true);
}

void QuestionScreen::setScaleTooltip(const QString& tooltip) {
    m_scale->marker()->setToolTip(tooltip);
}

void QuestionScreen::showReviewButtons(bool goNext, bool hasVoice) {
    // These flags are stored for paintReviewButtons, which also runs on each hover change.
    m_goNext = goNext;
    m_hasVoice = hasVoice;
    for (ReviewButton* button : m_reviewButtons) {
        button->show();
        button->raise();
    }
    paintReviewButtons(0);
}

void QuestionScreen::paintReviewButtons(int hovered) {
    for (ReviewButton* button : m_reviewButtons) {
        const int index = button->index();
        const std::size_t at = std::size_t(index - 1);
        QString name;
        // A greyed next or speak button keeps its grey picture even under the pointer. Only the
        // other buttons switch between their normal and over pictures.
        if (index == 1 && !m_goNext)
            name = kGrayNext.toString();
        else if (index == 3 && !m_hasVoice)
            name = kGraySpeak.toString();
        else
            name = (index == hovered ? kOverPictures[at] : kNormalPictures[at]).toString();
        // A button whose picture name has not changed is skipped, so the picture is not fetched or
        // set again.
        if (m_reviewPictures[at] == name)
            continue;
        m_reviewPictures[at] = name;
        const QPixmap picture = m_pictures.picture(name);
        button->setBackground(picture, name);
        // The button takes the picture's size. When no picture is found, it keeps the size it had,
        // which is 72 × 26 at first.
        if (!picture.isNull())
            button->resize(picture.size());
    }
}

// Indexes outside 1 to 3 are ignored. The button moves one pixel below its home when pressed and
// back to its home when released.
void QuestionScreen::pressReviewButton(int index, bool down) {
    if (index < 1 || index > int(m_reviewButtons.size()))
        return;
    const QPoint home = kReviewButtonPos[std::size_t(index - 1)];
    m_reviewButtons[std::size_t(index - 1)]->move(home.x(), home.y() + (down ? 1 : 0));
}

void QuestionScreen::showCaption(const QString& text, CaptionTone tone) {
    m_caption->clear();
    DrawText(*m_caption, FittedCaption(text), kCaptionSize, ColourOf(tone), 0, 0);
}

QString QuestionScreen::FittedCaption(const QString& text) {
    // A long text (a deleted entry with its whole meaning) is shortened with "…" to the caption's
    // width; its closing bracket stays so that the note still reads as one.
    const QFontMetrics metrics(ScreenFont(kSongFamily.toString(), kCaptionSize, false));
    if (metrics.horizontalAdvance(text) <= kCaptionRect.width())
        return text;
    // Both an ASCII and a full-width closing bracket count. For a text too wide for the 560-pixel
    // caption, the body is elided to 560 minus the bracket's width, and the bracket is then
    // appended.
    const bool bracketed = text.endsWith(u')') || text.endsWith(u'）');
    const QString body = bracketed ? text.chopped(1) : text;
    const QString closing = bracketed ? text.right(1) : QString();
    return metrics.elidedText(body, Qt::ElideRight,
                              kCaptionRect.width() - metrics.horizontalAdvance(closing)) +
           closing;
}

// The key line is hidden, and the answer is drawn on the key list instead. The key list is moved
// back to the line's left edge, since it may have been moved elsewhere.
void QuestionScreen::ShowMeaningAnswer(const Ask& ask) {
    guarded(u"1550 ", QString(), [&] {
        constexpr int kClassSize = 16;
        constexpr int kMeaningSize = 12;
        m_keyLine->hide();
        m_keyList->clear();
        DrawText(*m_keyList, ask.Word, kKeyWordSize, ShellColours::Navy, kKeyWordX, 0, true);
        int w = TextWidth(ask.Word, kKeyWordSize, true);
        if (!ask.EnPhon.isEmpty()) {
            // The phonetic goes 27 pixels after the word, with "[" at 15. After that, w becomes
            // the x just past the phonetic, where "]" is drawn and from which the class is placed
            // 10 pixels on.
            DrawText(*m_keyList, u"["_s, kPhonSize, ShellColours::RoyalBlue, w + 15, 6, true);
            DrawText(*m_keyList, ask.EnPhon, kPhonSize, ShellColours::RoyalBlue, w + 27, 6, true,
                     kPhoneticFamily.toString());
            w = w + 27 + hPhonWidth(ask.EnPhon, kPhonSize);
            DrawText(*m_keyList, u"]"_s, kPhonSize, ShellColours::RoyalBlue, w, 6, true);
        }
        DrawText(*m_keyList, ask.WordClass, kClassSize, ShellColours::Navy, w + 10, 3, true);
        const int c = TextWidth(ask.WordClass, kKeyWordSize, false);
        DrawText(*m_keyList, ask.CnMean, kMeaningSize, ShellColours::Navy, w + c + 25, 9, true);
        m_keyList->move(kLineLeft.x(), m_keyList->y());
        showSentenceTranslation(ask.CnSent);
    });
}

bool QuestionScreen::ShowMark(const QString& picture) {
    if (picture.isEmpty()) {
        hideMark();
        return false;
    }
    // With a typed answer, the mark goes 25 pixels after the text, measured at 20 points bold from
    // the typing box's x. With the box at 5 and text 80 wide, for example, it goes at 110, y 36.
    // When no answer box shows and choice 2 at x 82 is chosen, it goes at 74, y 37.
    int x = 0;
    int y = kMarkChoiceY;
    if (answerBoxVisible()) {
        x = m_typingBox->x() + TextWidth(m_answerBox->text(), kKeyWordSize, true) + kMarkAfterText;
        y = kMarkTypedY;
    } else if (m_chosen > 0) {
        x = m_choices[std::size_t(m_chosen - 1)]->x() - kMarkBeforeChoice;
    }
    // An x of 0 means there is neither a visible typing box nor a chosen choice, so no mark is
    // shown.
    if (x == 0) {
        hideMark();
        return false;
    }
    m_mark->clear();
    m_mark->setBackground(m_pictures.picture(picture), picture);
    m_mark->move(x, y);
    m_mark->show();
    m_mark->raise();
    m_markShown = true;
    return true;
}

void QuestionScreen::hideMark() {
    m_mark->hide();
    m_markShown = false;
}

void QuestionScreen::ShowMoreInfo(const QString& text) {
    const QString plain = plainLines(text);
    m_moreInfo->clear();
    m_moreInfo->setFont(ScreenFont(QString(), kMoreInfoSize, false));
    m_moreInfo->setTextColor(ShellColours::Navy);
    m_moreInfo->setPlainText(plain);
    // The whole text is first coloured navy. Each span then gets its tone's colour, and the cursor
    // returns to the start so the box shows its top.
    colourSpan(*m_moreInfo, 0, int(plain.size()), ShellColours::Navy, false);
    for (const TextSpan& span : MoreInfoSpans(plain))
        colourSpan(*m_moreInfo, span.start, span.length, ColourOf(span.tone), false);
    m_moreInfo->moveCursor(QTextCursor::Start);
}

void QuestionScreen::ShowAnswerWord(const Ask& ask, LearningItem learnItem) {
    guarded(u"1740 ", QString(), [&] {
        constexpr int kSpellingWordSize = 20;
        constexpr int kDictationWordSize = 18;
        constexpr int kBracketSize = 14;
        constexpr int kMeaningSize = 12;
        m_sentBox->clear();
        m_sentBox->move(kAnswerWordPos);
        const QString phonetic = ask.EnPhon;
        QList<TextRun> runs;
        const auto phoneticRuns = [&](const QString& closing) {
            runs.append({u" ["_s, kBracketSize, true, ShellColours::Blue, QString()});
            runs.append({phonetic, kPhonSize, true, ShellColours::Blue, kPhoneticFamily.toString()});
            runs.append({closing, kBracketSize, true, ShellColours::Blue, QString()});
        };
        // Spelling shows the word at 20 points with an optional phonetic. Dictation with a
        // phonetic adds the class and meaning after it. Dictation without a phonetic shows the
        // word followed by the sentence's translation.
        if (learnItem == LearningItem::Spelling) {
            runs.append({ask.Word, kSpellingWordSize, true, ShellColours::Red, QString()});
            if (!phonetic.isEmpty())
                phoneticRuns(u"]"_s);
        } else if (!phonetic.isEmpty()) {
            runs.append({ask.Word, kDictationWordSize, true, ShellColours::Red, QString()});
            phoneticRuns(u"] "_s);
            runs.append({ask.WordClass + ask.CnMean, kMeaningSize, false, ShellColours::Navy, QString()});
        } else {
            runs.append({ask.Word, kDictationWordSize, true, ShellColours::Red, QString()});
            runs.append({u" "_s + ask.CnSent, kMeaningSize, false, ShellColours::Navy, QString()});
        }
        printRuns(*m_sentBox, 0, 0, runs);
    });
}

QString QuestionScreen::answerText() const {
    return m_answerBox->text();
}

void QuestionScreen::setAnswerText(const QString& text) {
    m_answerBox->setAnswer(text);
}

// isHidden reflects only the two widgets' own hide state. The result is therefore the same whether
// or not the screen itself is currently on screen.
bool QuestionScreen::answerBoxVisible() const {
    return !m_typingBox->isHidden() && !m_answerArea->isHidden();
}

void QuestionScreen::showSummary(const QString& text) {
    const QString plain = plainLines(text);
    m_summary->setFont(ScreenFont(QString(), kSummarySize, false));
    m_summary->setPlainText(plain);
    // Everything is drawn in black first. Then only the first occurrence of the summary heading is
    // made red and bold. If the heading is absent, the text stays black.
    colourSpan(*m_summary, 0, int(plain.size()), ShellColours::Black, false);
    const QString heading = GroupSummaryHeading();
    const qsizetype at = plain.indexOf(heading);
    if (at >= 0)
        colourSpan(*m_summary, int(at), int(heading.size()), ShellColours::Red, true);
    m_summary->moveCursor(QTextCursor::Start);
    m_summary->show();
    m_summary->raise();
}

void QuestionScreen::hideSummary() {
    m_summary->hide();
}

bool QuestionScreen::eventFilter(QObject* watched, QEvent* event) {
    // A release on the mark while a choice is chosen counts as a release on that choice, with the
    // button and screen x. The event is consumed. Any other event on the mark passes on.
    if (watched == m_mark && event->type() == QEvent::MouseButtonRelease && m_chosen > 0) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Q_EMIT choiceReleased(m_chosen, mouse->button(), mouse->globalPosition().toPoint().x());
        return true;
    }
    return PaintSurface::eventFilter(watched, event);
}

void QuestionScreen::mousePressEvent(QMouseEvent* event) {
    // Accepting the event keeps the press from reaching the parent, and pressed is emitted
    // instead.
    event->accept();
    Q_EMIT pressed();
}
