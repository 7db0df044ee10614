// SPDX-License-Identifier: GPL-3.0-or-later

// The question screen on real widgets: what each region holds after the drawing operations, at
// which place, in which colour and size.
#include "answerbox.h"
#include "ask.h"
#include "choiceoption.h"
#include "familiarityscale.h"
#include "fonts.h"
#include "frameview.h"
#include "learningcolours.h"
#include "picturestore.h"
#include "qstringprinter.h"
#include "questionscreen.h"
#include "quietframe.h"
#include "reviewbutton.h"
#include "screentext.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// The main window's frame, noted.
class NotedWindow final : public QuietFrame {
public:
    // Counts calls to hideHint, so a test can check how often resetting the answer area hid the
    // hint.
    void hideHint() override { ++hintsHidden; }
    int hintsHidden = 0;
};

// These reference colours are compared with the colours of PaintItem and char formats below:
// (0,0,128), (255,0,0), (65,105,225) and (255,165,0).
const QColor kNavy{0, 0, 128};
const QColor kRed{255, 0, 0};
const QColor kRoyalBlue{65, 105, 225};
const QColor kOrange{255, 165, 0};

class QuestionScreenTest : public ::testing::Test {
protected:
    // The font substitutions are installed once for the suite, before any widget measures text, so
    // TextWidth and the expected positions use the same fonts as the screen.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    // Members are built in declaration order, window and then pictures, before screen takes them
    // both. Every geometry in the tests assumes the 1000 × 549 size set here.
    QuestionScreenTest()
        : pictures(QStringLiteral(YH_APP_DIR "/"))
        , screen(pictures, window, nullptr) {
        screen.resize(1000, 549);
    }

    // Builds a minimal question. A text containing a blank counts as a phrase, otherwise a word.
    // The class n., the meaning 报告, SentKind 1 and NewSuxidu -1 are the same for every word.
    static Ask word(const QString& text) {
        Ask ask;
        ask.Word = text;
        ask.Kind = text.contains(u' ') ? EntryKind::Phrase : EntryKind::Word;
        ask.WordClass = u"n."_s;
        ask.CnMean = u"报告"_s;
        ask.SentKind = 1;
        ask.NewSuxidu = -1;
        return ask;
    }

    // Keeps only the text items, in drawing order, so the indexes used in the tests follow the
    // order in which the screen drew its texts.
    static QList<PaintItem> texts(const PaintSurface& surface) {
        QList<PaintItem> result;
        for (const PaintItem& item : surface.items())
            if (item.kind == PaintItem::Kind::Text)
                result.append(item);
        return result;
    }

    // Declared before screen, which takes a reference to it in its constructor.
    NotedWindow window;
    PictureStore pictures;
    QuestionScreen screen;
};

} // namespace

TEST_F(QuestionScreenTest, RegionsLieWhereTheLayoutPutsThem) {
    // Each rectangle is a widget's geometry and so is relative to that widget's own parent, which
    // is why the key line sits at (3, 1).
    EXPECT_EQ(screen.title()->geometry(), QRect(18, 50, 966, 25));
    EXPECT_EQ(screen.sentenceLine()->geometry(), QRect(16, 84, 975, 29));
    EXPECT_EQ(screen.sentenceBox()->geometry(), QRect(11, 122, 967, 34));
    EXPECT_EQ(screen.answerArea()->geometry(), QRect(15, 156, 967, 106));
    EXPECT_EQ(screen.answerArea()->backgroundName(), u"Keybacks.jpg"_s);
    EXPECT_EQ(screen.keyLine()->geometry(), QRect(3, 1, 600, 31));
    EXPECT_EQ(screen.keyList()->geometry(), QRect(3, 1, 958, 31));
    EXPECT_EQ(screen.typingBox()->geometry(), QRect(5, 35, 300, 34));
    EXPECT_EQ(screen.choicesRow()->geometry(), QRect(2, 35, 960, 35));
    EXPECT_EQ(screen.reviewButton(1)->pos(), QPoint(2, 77));
    EXPECT_EQ(screen.reviewButton(2)->pos(), QPoint(77, 77));
    EXPECT_EQ(screen.reviewButton(3)->pos(), QPoint(140, 77));
    EXPECT_EQ(screen.scale()->geometry(), QRect(205, 75, 195, 26));
    EXPECT_EQ(screen.caption()->pos(), QPoint(405, 80));
    EXPECT_EQ(screen.moreInfo()->pos(), QPoint(16, 280));
    EXPECT_EQ(screen.summary()->geometry().x(), 15);
    EXPECT_EQ(screen.summary()->width(), 970);
    EXPECT_EQ(screen.answerBox()->font().bold(), true);
    // The answer box uses a bold 20.25-point font, which the drawn answer texts are measured
    // against.
    EXPECT_DOUBLE_EQ(screen.answerBox()->font().pointSizeF(), 20.25);
}

TEST_F(QuestionScreenTest, ResetAndLayoutPrepareTheAnswerAreaForTheItem) {
    // Reset and then layout. Resetting hides the hint through the window, so hintsHidden goes to
    // 1, and the layout for spelling shows the typing box and draws the guide lines.
    screen.ResetFuxiControl(LearningItem::Spelling);
    screen.LayoutAnswerArea(LearningItem::Spelling);
    EXPECT_FALSE(screen.typingBox()->isHidden());
    EXPECT_TRUE(screen.choicesRow()->isHidden());
    EXPECT_EQ(window.hintsHidden, 1);
    // The two grey guide lines across the panel.
    ASSERT_EQ(screen.items().size(), 2);
    // Both guide lines run from x 18 to x 983, the first at y 77 and the second at y 115, in
    // (192,192,192).
    EXPECT_EQ(screen.items()[0].pos, QPoint(18, 77));
    EXPECT_EQ(screen.items()[0].end, QPoint(983, 77));
    EXPECT_EQ(screen.items()[1].pos, QPoint(18, 115));
    EXPECT_EQ(screen.items()[0].colour, QColor(192, 192, 192));

    screen.ResetFuxiControl(LearningItem::Meaning);
    screen.LayoutAnswerArea(LearningItem::Meaning);
    EXPECT_TRUE(screen.typingBox()->isHidden());
    // The first showing of the choices gives them the navy tone. The third showing, at
    // ShowChoices(3), gives them red, as ChoiceToneOf does below.
    screen.ShowChoices(1);
    EXPECT_FALSE(screen.choicesRow()->isHidden());
    EXPECT_EQ(screen.choice(1)->caption(), u"知道"_s);
    EXPECT_EQ(screen.choice(2)->caption(), u"不知道"_s);
    EXPECT_EQ(screen.choice(3)->caption(), u"有印象"_s);
    // The choices are 80 px wide with 8 px between them, since 170 = 82 + 80 + 8. The first choice
    // is narrower, at 60 px.
    EXPECT_EQ(screen.choice(2)->geometry(), QRect(82, 0, 80, 35));
    EXPECT_EQ(screen.choice(3)->geometry(), QRect(170, 0, 80, 35));
    EXPECT_EQ(screen.choice(1)->width(), 60);
    EXPECT_EQ(screen.choice(1)->colour(), kNavy);
    screen.ShowChoices(3);
    EXPECT_EQ(screen.choice(3)->colour(), kRed);
}

TEST_F(QuestionScreenTest, KeyWordIsCutByItsWordFormationNote) {
    Ask report = word(u"report"_s);
    // The word formation note "re (back) port" cuts the word into re and port. The parenthesised
    // gloss isn't drawn, which leaves three texts.
    report.Etymon = u"re (back) port"_s;
    report.EnSent = u"He wrote a report on the trip."_s;
    screen.DrawKeyWord(report, u"report"_s, QString(), true, LearningWay::Meaning);
    const QList<PaintItem> items = texts(*screen.keyLine());
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].text, u"re"_s);
    EXPECT_EQ(items[0].colour, kNavy);
    // The parts start at x 5. Each following part starts at x 5 plus the 20-point bold width of
    // the parts before it.
    EXPECT_EQ(items[0].pos, QPoint(5, 0));
    EXPECT_EQ(items[0].size, 20);
    EXPECT_TRUE(items[0].bold);
    EXPECT_EQ(items[1].text, u"port"_s);
    EXPECT_EQ(items[1].colour, kRed);
    EXPECT_EQ(items[1].pos.x(), 5 + TextWidth(u"re"_s, 20, true));
    EXPECT_EQ(items[2].text, u"在例句中的意思你知道吗？"_s);
    // The question text starts 20 px after the width of the whole word and 7 px lower, because it
    // is drawn in 14 point.
    EXPECT_EQ(items[2].pos, QPoint(TextWidth(u"report"_s, 20, true) + 20, 7));
    EXPECT_EQ(items[2].size, 14);
}

TEST_F(QuestionScreenTest, SpellingMeaningCarriesItsLengthHint) {
    Ask apple = word(u"apple"_s);
    apple.CnMean = u"苹果"_s;
    screen.DrawMeaningForSpelling(apple);
    const QList<PaintItem> items = texts(*screen.sentenceLine());
    ASSERT_EQ(items.size(), 3);
    const int w1 = TextWidth(u"n."_s, 14, false);
    const int w2 = TextWidth(u"苹果"_s, 12, false);
    EXPECT_EQ(items[0].pos, QPoint(3, 5));
    // With the class drawn at x 3, the meaning starts at its width plus 6 and 3 px lower, because
    // the meaning is drawn in 12 point.
    EXPECT_EQ(items[1].pos, QPoint(w1 + 6, 8));
    EXPECT_EQ(items[2].text, u"(a5)"_s);
    // For apple the hint reads (a5). It starts 20 px after the two widths combined and is royal
    // blue like the rest of the line.
    EXPECT_EQ(items[2].pos, QPoint(w1 + w2 + 20, 7));
    for (const PaintItem& item : items)
        EXPECT_EQ(item.colour, kRoyalBlue);
}

TEST_F(QuestionScreenTest, ExampleLineShowsTheWordInRed) {
    Ask apple = word(u"apple"_s);
    apple.EnSent = u"I eat an apple every day."_s;
    // jPlace {4} marks the fourth word of the sentence, apple. It is drawn as item 3 in red, while
    // its neighbours stay navy.
    apple.jPlace = {4};
    screen.drawExampleLine(apple);
    const QList<PaintItem> items = texts(*screen.sentenceLine());
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0].pos, QPoint(2, 2));
    EXPECT_EQ(items[3].text, u"apple"_s);
    EXPECT_EQ(items[3].colour, kRed);
    EXPECT_EQ(items[2].colour, kNavy);
    // The first item is " I", leading blank included, because the second item starts exactly at
    // its 18-point width after x 2.
    EXPECT_EQ(items[1].pos.x(), 2 + TextWidth(u" I"_s, 18, false));
    EXPECT_EQ(items[0].size, 18);
}

TEST_F(QuestionScreenTest, ComparedLettersAndTheMarkAfterTheTypedText) {
    screen.ResetFuxiControl(LearningItem::Spelling);
    screen.LayoutAnswerArea(LearningItem::Spelling);
    // Comparing the typed aple with apple puts four letter texts on the key line. The second
    // letter is navy and the third orange, and each starts after the 20-point bold widths of the
    // letters before it.
    screen.drawComparedLetters(CompareLetters(u"aple"_s, u"apple"_s).letters);
    const QList<PaintItem> letters = texts(*screen.keyLine());
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[1].colour, kNavy);
    EXPECT_EQ(letters[2].colour, kOrange);
    EXPECT_EQ(letters[1].pos.x(), 5 + TextWidth(u"a"_s, 20, true));

    screen.setAnswerText(u"apple"_s);
    ASSERT_TRUE(screen.ShowMark(u"Right12.jpg"_s));
    // After a typed answer, the mark stands 25 px to the right of the answer's 20-point bold width
    // counted from x 5, at y 36.
    EXPECT_EQ(screen.mark()->pos(), QPoint(5 + TextWidth(u"apple"_s, 20, true) + 25, 36));
    EXPECT_EQ(screen.mark()->backgroundName(), u"Right12.jpg"_s);
    EXPECT_TRUE(screen.markShown());
    // An empty picture name hides the mark and reports false.
    EXPECT_FALSE(screen.ShowMark(QString()));
    EXPECT_FALSE(screen.markShown());
}

TEST_F(QuestionScreenTest, MarkOfAChoiceStandsBeforeIt) {
    screen.ResetFuxiControl(LearningItem::Meaning);
    screen.LayoutAnswerArea(LearningItem::Meaning);
    screen.ShowChoices(1);
    EXPECT_FALSE(screen.ShowMark(u"Right1.jpg"_s)) << "no choice chosen: x = 0 hides it";
    screen.setChosenChoice(2);
    ASSERT_TRUE(screen.ShowMark(u"error.jpg"_s));
    // The mark of a choice sits 8 px left of the chosen choice's x (82 − 8 = 74), at y 37.
    EXPECT_EQ(screen.mark()->pos(), QPoint(82 - 8, 37));
    EXPECT_TRUE(screen.choice(2)->isChosen());
    EXPECT_FALSE(screen.choice(1)->isChosen());
}

TEST_F(QuestionScreenTest, TypedAnswersPushTheTypingBoxRight) {
    screen.ResetFuxiControl(LearningItem::Dictation);
    // The typed answer is drawn as two texts: the word in 20 point bold at (5, 0), then the rest
    // in 12 point, 8 px lower and one 12-point blank further on.
    screen.drawTypedAnswers(u"apple n.苹果"_s);
    const QList<PaintItem> items = texts(*screen.keyList());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].size, 20);
    EXPECT_EQ(items[0].pos, QPoint(5, 0));
    EXPECT_EQ(items[1].size, 12);
    const int blank = TextWidth(u" "_s, 12, false);
    EXPECT_EQ(items[1].pos, QPoint(5 + TextWidth(u"apple"_s, 20, true) + blank, 8));
    // total is the second text's x plus its bold 12-point width plus one blank. The typing box and
    // the key line both move to total + 8.
    const int total = items[1].pos.x() + TextWidth(u"n.苹果"_s, 12, true) + blank;
    EXPECT_EQ(screen.typingBox()->x(), total + 8);
    EXPECT_EQ(screen.keyLine()->x(), total + 8);

    screen.drawTypedAnswers(u"hippopotamus hippopotamus hippopotamus hippopotamus hippopotamus"_s);
    // A long list of answers would push the typing box past 660, so the box is held at 660 while
    // the key line still moves on.
    EXPECT_EQ(screen.typingBox()->x(), 660) << "the box stops at 660";
    EXPECT_GT(screen.keyLine()->x(), 660);

    // Resetting for another item returns the typing box to x 5 and the key line to x 3.
    screen.ResetFuxiControl(LearningItem::Spelling);
    EXPECT_EQ(screen.typingBox()->x(), 5);
    EXPECT_EQ(screen.keyLine()->x(), 3);
}

TEST_F(QuestionScreenTest, ScaleMarksTheFamiliarityAndFollowsThePointer) {
    // A familiarity of 2.5 turns digit 2 red. The other digits keep the colour (30,144,255), as
    // digit 0 shows.
    screen.DrawScale(2.5f);
    EXPECT_EQ(screen.scale()->redDigit(), 2);
    QList<PaintItem> digits;
    for (const PaintItem& item : texts(*screen.scale()))
        if (item.text.size() == 1)
            digits.append(item);
    // Only single-character texts are kept, which leaves the scale's six digits and skips its
    // longer texts.
    ASSERT_EQ(digits.size(), 6);
    EXPECT_EQ(digits[2].colour, kRed);
    EXPECT_EQ(digits[2].pos, QPoint(117, 4));
    EXPECT_EQ(digits[0].colour, QColor(30, 144, 255));
    EXPECT_EQ(digits[0].size, 13);

    screen.show();
    // A pointer at x 140 lies over digit 3, so the marker moves to (74 + 60, 4).
    QTest::mouseMove(screen.scale(), QPoint(140, 13));
    EXPECT_EQ(screen.scale()->markerDigit(), 3);
    EXPECT_EQ(screen.scale()->marker()->geometry().topLeft(), QPoint(74 + 60, 4));
    int clicked = -1;
    // A click on the marker emits scaleDigitClicked with the digit the marker stands on.
    QObject::connect(&screen, &QuestionScreen::scaleDigitClicked, [&](int digit) { clicked = digit; });
    QTest::mouseClick(screen.scale()->marker(), Qt::LeftButton);
    EXPECT_EQ(clicked, 3);
    // showScaleMarker draws one red 12-point digit at (5, 1) inside the marker.
    screen.showScaleMarker(3);
    const QList<PaintItem> marker = texts(*screen.scale()->marker());
    ASSERT_EQ(marker.size(), 1);
    EXPECT_EQ(marker[0].colour, kRed);
    EXPECT_EQ(marker[0].size, 12);
    EXPECT_EQ(marker[0].pos, QPoint(5, 1));
}

TEST_F(QuestionScreenTest, ReviewButtonsAreGreyUntilTheyCanAct) {
    // With both flags false, Next and Speak are grey and Del stays normal. With both true, Next
    // and Speak become normal.
    screen.showReviewButtons(false, false);
    EXPECT_EQ(screen.reviewPicture(1), u"GrayFuxiNext.jpg"_s);
    EXPECT_EQ(screen.reviewPicture(2), u"NormalFuxiDel.jpg"_s);
    EXPECT_EQ(screen.reviewPicture(3), u"GrayFuxiSpeak.jpg"_s);
    screen.showReviewButtons(true, true);
    EXPECT_EQ(screen.reviewPicture(1), u"NormalFuxiNext.jpg"_s);
    EXPECT_EQ(screen.reviewPicture(3), u"NormalFuxiSpeak.jpg"_s);
    // The hovered signal of button 1 switches its picture to the Over variant.
    Q_EMIT screen.reviewButton(1)->hovered(1, true);
    EXPECT_EQ(screen.reviewPicture(1), u"OverFuxiNext.jpg"_s);
    // Pressing a button moves it 1 px down, and releasing it moves it back.
    screen.pressReviewButton(2, true);
    EXPECT_EQ(screen.reviewButton(2)->pos(), QPoint(77, 78));
    screen.pressReviewButton(2, false);
    EXPECT_EQ(screen.reviewButton(2)->pos(), QPoint(77, 77));
}

TEST_F(QuestionScreenTest, AnswerWordWithItsPhoneticOnOneBaseline) {
    Ask apple = word(u"apple"_s);
    apple.EnPhon = u"ˈæpl"_s;
    screen.ShowAnswerWord(apple, LearningItem::Spelling);
    // Showing the answer word moves the sentence box to (23, 118).
    EXPECT_EQ(screen.sentenceBox()->pos(), QPoint(23, 118));
    const QList<PaintItem> items = texts(*screen.sentenceBox());
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].text, u"apple"_s);
    EXPECT_EQ(items[0].colour, kRed);
    EXPECT_EQ(items[0].size, 20);
    EXPECT_EQ(items[1].text, u" ["_s);
    EXPECT_EQ(items[1].colour, QColor(0, 0, 255));
    EXPECT_EQ(items[2].fontFamily, u"Kingsoft Phonetic Plain"_s);
    // Each text's top plus its cell ascent gives its baseline, so the 14-point bracket and the
    // 20-point word must sum to the same y.
    EXPECT_EQ(items[1].pos.y() + CellAscent(14), items[0].pos.y() + CellAscent(20)) << "one baseline";

    // For dictation the word shrinks to 18 point, and a fifth text, the class and meaning n.报告,
    // follows in navy.
    screen.ShowAnswerWord(apple, LearningItem::Dictation);
    const QList<PaintItem> dictation = texts(*screen.sentenceBox());
    ASSERT_EQ(dictation.size(), 5);
    EXPECT_EQ(dictation[0].size, 18);
    EXPECT_EQ(dictation[4].text, u"n.报告"_s);
    EXPECT_EQ(dictation[4].colour, kNavy);
}

TEST_F(QuestionScreenTest, SummaryHeadingIsBoldAndRed) {
    // The counts 1, 1, 2, 2 appear in that order as 优秀, 良好, 一般 and 差.
    screen.showSummary(GroupSummaryText({1, 1, 2, 2}));
    EXPECT_FALSE(screen.summary()->isHidden());
    QTextCursor cursor(screen.summary()->document());
    const QString plain = screen.summary()->toPlainText();
    const qsizetype at = plain.indexOf(GroupSummaryHeading());
    ASSERT_GE(at, 0);
    // A QTextCursor reports the format of the character before its position, so at + 1 reads the
    // heading's first character.
    cursor.setPosition(int(at) + 1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), kRed);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.setPosition(int(plain.indexOf(u"优秀"_s)) + 1);
    EXPECT_NE(cursor.charFormat().foreground().color(), kRed);
    EXPECT_TRUE(plain.contains(u"优秀：1个，良好：1个，一般：2个，差：2个。"_s));
}

// Every line of the summary fits the box: no line is wrapped by the box, so a line break falls only
// where the text puts one, at its punctuation.
TEST_F(QuestionScreenTest, SummaryLinesAreNeverBrokenByTheBox) {
    screen.showSummary(GroupSummaryText({12, 3, 4, 1}));
    // Processing events lets the box lay out, so its viewport has its real width before that width
    // is read.
    QCoreApplication::processEvents();
    QTextDocument* document = screen.summary()->document();
    // Wrapping the document at the viewport's width reproduces the box's own wrapping, so any
    // block with more than one line was broken by the box.
    document->setTextWidth(screen.summary()->viewport()->width());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        ASSERT_NE(block.layout(), nullptr);
        EXPECT_LE(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    EXPECT_TRUE(screen.summary()->toPlainText().contains(u"本组单词下一次的复习时间"_s));
}

// The caption line shortens a long note to its width and keeps the note's closing bracket.
TEST_F(QuestionScreenTest, LongCaptionsAreShortenedToTheLine) {
    const QString shortNote = u" (已经删除 apple)"_s;
    // A note that already fits is returned unchanged.
    EXPECT_EQ(QuestionScreen::FittedCaption(shortNote), shortNote);
    const QString longNote = u" (已经删除 abandon 的词义项的学习： "_s +
                             QString(u"放弃；抛弃；遗弃；中止；沉溺于；放纵；完全屈服于"_s).repeated(3) +
                             u")"_s;
    const QString fitted = QuestionScreen::FittedCaption(longNote);
    EXPECT_TRUE(fitted.startsWith(u" (已经删除 abandon"_s));
    EXPECT_TRUE(fitted.endsWith(u"…)"_s)) << fitted.toStdString();
    // The fitted caption's width is measured in 11-point 宋体 and must not exceed the caption
    // widget's width.
    EXPECT_LE(QFontMetrics(ScreenFont(u"宋体"_s, 11, false)).horizontalAdvance(fitted),
              screen.caption()->width());
    screen.showCaption(longNote, CaptionTone::Warning);
    // showCaption stores the shortened text, not the long one, as the caption's only text.
    EXPECT_EQ(screen.caption()->texts(), QStringList{fitted});
}

TEST_F(QuestionScreenTest, MoreInfoColoursItsHeadings) {
    MoreInfo info;
    info.firstEnSent = u"I eat an apple."_s;
    info.firstCnSent = u"我吃苹果。"_s;
    info.etymonMean = u"记住它"_s;
    screen.ShowMoreInfo(MoreInfoText(info));
    QTextCursor cursor(screen.moreInfo()->document());
    // Position 1 lies in the first heading, which is purple (128,0,128). Position 8 lies in the
    // navy text after it.
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(128, 0, 128));
    cursor.setPosition(8);
    EXPECT_EQ(cursor.charFormat().foreground().color(), kNavy);
    // The word formation hint follows a blank line, under its heading 记忆技巧.
    EXPECT_TRUE(screen.moreInfo()->toPlainText().contains(u"\n\n记忆技巧：记住它"_s));
}

TEST_F(QuestionScreenTest, AnswerBoxReportsKeysButNotTheProgramsOwnChanges) {
    screen.ResetFuxiControl(LearningItem::Spelling);
    screen.LayoutAnswerArea(LearningItem::Spelling);
    screen.show();
    QStringList seen;
    // The press handler records the box's text at that moment. "press a box:" shows the key is
    // reported before the a reaches the box.
    QObject::connect(screen.answerBox(), &AnswerBox::keyPressed, [&](int, const QString& text) {
        seen << u"press "_s + text + u" box:"_s + screen.answerText();
    });
    QObject::connect(screen.answerBox(), &QLineEdit::textEdited,
                     [&](const QString& text) { seen << u"edit "_s + text; });
    QObject::connect(screen.answerBox(), &AnswerBox::keyReleased, [&](int key) {
        if (key == Qt::Key_A)
            seen << u"release a"_s;
    });
    screen.answerBox()->setFocus();
    QTest::keyClick(screen.answerBox(), Qt::Key_A);
    // Setting the text from the program emits no textEdited, so nothing is added to seen. The
    // cursor is left at the end, position 3.
    screen.setAnswerText(u"xyz"_s);
    EXPECT_EQ(seen, (QStringList{u"press a box:"_s, u"edit a"_s, u"release a"_s}));
    EXPECT_EQ(screen.answerText(), u"xyz"_s);
    EXPECT_EQ(screen.answerBox()->cursorPosition(), 3);

    bool refused = false;
    // A filter that returns false refuses text committed by an input method.
    screen.answerBox()->setInputMethodFilter([&](const QString&, const QString&) {
        refused = true;
        return false;
    });
    // An input-method event that only commits text, as an input method sends after composing.
    QInputMethodEvent event(QString(), {});
    event.setCommitString(u"苹果"_s);
    QCoreApplication::sendEvent(screen.answerBox(), &event);
    EXPECT_TRUE(refused);
    EXPECT_EQ(screen.answerText(), u"xyz"_s) << "the input method's text stays out";
}

// The colours the widgets give the tones that the learning rules choose.
TEST(LearningColours, ChoicesGrowWarmerWithEachShowing) {
    // The tone grows with each showing: 1 is navy, 2 purple and 3 red, and later showings such as
    // 7 stay red.
    EXPECT_EQ(ColourOf(ChoiceToneOf(1)), QColor(0, 0, 128));
    EXPECT_EQ(ColourOf(ChoiceToneOf(2)), QColor(128, 0, 128));
    EXPECT_EQ(ColourOf(ChoiceToneOf(3)), QColor(255, 0, 0));
    EXPECT_EQ(ColourOf(ChoiceToneOf(7)), QColor(255, 0, 0));
}

TEST(LearningColours, ProgressMarksFollowScreenProgressAndDeletion) {
    EXPECT_EQ(ColourOf(MarkTone::OnScreen), QColor(255, 165, 0));
    EXPECT_EQ(ColourOf(MarkTone::Progressed), QColor(128, 128, 255));
    EXPECT_EQ(ColourOf(MarkTone::Deleted), QColor(255, 255, 255));
    EXPECT_EQ(ColourOf(MarkTone::Waiting), QColor(192, 192, 255));
}

TEST(LearningColours, MoreInfoHeadingsPurpleAndTheNoteBlue) {
    EXPECT_EQ(ColourOf(SpanTone::Heading), QColor(128, 0, 128));
    EXPECT_EQ(ColourOf(SpanTone::Note), QColor(0, 0, 255));
}
